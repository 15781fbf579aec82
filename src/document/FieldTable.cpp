/*
 * Reads unsigned numbers of one or more bytes from a state image by 1-based position, in either
 * byte order.
 */
#include "document/FieldTable.h"

namespace document {

quint32 readNumber(const StateImage &image, int position, int width, ByteOrder order) {
  quint32 value = 0;
  for (int i = 0; i < width; ++i)
    value |= quint32{image.byteAt(position + i)} << byteShift(i, width, order);
  return value;
}

} // namespace document
