/*
 * Reads single bytes by 1-based position and builds a patched copy of the file's bytes.
 */
#include "document/StateImage.h"

namespace document {

quint8 StateImage::byteAt(int position) const {
  const qsizetype offset = qsizetype{position} - 1;
  if (offset < 0 || offset >= bytes_.size())
    return 0;
  return static_cast<quint8>(bytes_.at(offset));
}

QByteArray StateImage::patched(const Patch &patch) const {
  QByteArray result = bytes_;
  for (const ByteWrite &write : patch) {
    const qsizetype offset = qsizetype{write.position} - 1;
    // A write at position 10 into a 6-byte file appends 10 - 6 = 4 zero bytes, making offset 9 the
    // new last byte.
    if (offset >= result.size())
      result.append(offset + 1 - result.size(), '\0');
    result[offset] = static_cast<char>(write.value);
  }
  return result;
}

} // namespace document
