#pragma once

#include <QtGlobal>

#include <vector>

namespace document {

// One byte to be written at a 1-based file position.
struct ByteWrite {
  int position;
  quint8 value;

  bool operator==(const ByteWrite &) const = default;
};

// The writes of one save, in save order; a later write to a byte wins.
using Patch = std::vector<ByteWrite>;

} // namespace document
