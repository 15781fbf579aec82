#pragma once

#include "document/StateImage.h"

namespace document {

enum class ByteOrder { LittleEndian, BigEndian };

// One numeric field of a field table. `position` is a 1-based file position
// for fields that occur once, or the distance from the start of the record
// for fields of a repeated record (characters, battle slots).
struct NumberField {
  const char *control; // the window's control for it, e.g. "txtLvl"
  const char *caption; // what users call it, e.g. "Level"
  int position;
  int width; // bytes: 1, 2 or 3
  ByteOrder order = ByteOrder::LittleEndian;
};

// How many bits byte i of a field of this width is shifted by.
constexpr int byteShift(int i, int width, ByteOrder order) {
  return 8 * (order == ByteOrder::LittleEndian ? i : width - 1 - i);
}

// The unsigned number stored at position in the field's width and order.
quint32 readNumber(const StateImage &image, int position, int width,
                   ByteOrder order = ByteOrder::LittleEndian);

} // namespace document
