#pragma once

#include "document/Patch.h"

#include <QByteArray>

namespace document {

// A whole state file held in memory, addressed by 1-based position as the
// field tables are. Positions past the end read as 0, so a short or empty
// file decodes without failing.
class StateImage {
public:
  StateImage() = default;
  explicit StateImage(QByteArray bytes) : bytes_(std::move(bytes)) {}

  quint8 byteAt(int position) const;
  const QByteArray &bytes() const { return bytes_; }

  // These bytes with the patch applied in order; the image grows with zero
  // bytes when a write lies past its end.
  QByteArray patched(const Patch &patch) const;

private:
  QByteArray bytes_;
};

} // namespace document
