/*
 * Collects one save's byte writes into a patch and keeps only the first error. After a failure
 * every write method does nothing, so the error names the earliest bad field in save order.
 */
#include "document/FieldWriter.h"

#include "document/Conversions.h"

namespace document {

QString FieldError::message() const {
  return QStringLiteral("%1: \"%2\" %3.\n\nNothing was saved.").arg(field, text, reason);
}

void FieldWriter::writeByte(int position, quint8 value) {
  if (!failed())
    patch_.push_back({position, value});
}

void FieldWriter::keep(int position, int width) {
  for (int i = 0; i < width; ++i)
    writeByte(position + i, loaded_.byteAt(position + i));
}

void FieldWriter::writeNumber(const QString &field, const QString &text, int position, int width,
                              ByteOrder order) {
  if (failed())
    return;
  const quint32 maximum = maximumOfWidth(width);
  const auto value = textToUnsigned(text, maximum);
  if (!value) {
    fail({field, text, QStringLiteral("is not a whole number from 0 to %1").arg(maximum)});
    return;
  }
  // Each byte takes the value shifted by byteShift and truncated, so little-endian 0x012345 in
  // three bytes writes 0x45, 0x23, 0x01 at position, position+1, position+2.
  for (int i = 0; i < width; ++i)
    writeByte(position + i, static_cast<quint8>(*value >> byteShift(i, width, order)));
}

void FieldWriter::fail(FieldError error) {
  if (!failed())
    error_ = std::move(error);
}

} // namespace document
