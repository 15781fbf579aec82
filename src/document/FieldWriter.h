#pragma once

#include "document/FieldTable.h"
#include "document/Patch.h"
#include "document/StateImage.h"

#include <QString>

#include <optional>

namespace document {

// The first field of a save whose text cannot be stored.
struct FieldError {
  QString field;  // the control's accessible name, e.g. "Dariel Level"
  QString text;   // what the field holds
  QString reason; // e.g. "is not a whole number from 0 to 255"

  QString message() const;
};

// Collects the byte writes of one save in save order. The first failing
// field stops the collection: later writes are ignored and the save is
// abandoned as a whole, so no partial patch ever reaches a file.
class FieldWriter {
public:
  explicit FieldWriter(const StateImage &loaded) : loaded_(loaded) {}

  bool failed() const { return error_.has_value(); }
  const std::optional<FieldError> &error() const { return error_; }
  const Patch &patch() const { return patch_; }

  void writeByte(int position, quint8 value);

  // Writes back the bytes the load read at these positions.
  void keep(int position, int width);

  // Converts text to a number that fits width bytes and writes it in order.
  void writeNumber(const QString &field, const QString &text, int position, int width,
                   ByteOrder order = ByteOrder::LittleEndian);

  void fail(FieldError error);

private:
  const StateImage &loaded_;
  Patch patch_;
  std::optional<FieldError> error_;
};

} // namespace document
