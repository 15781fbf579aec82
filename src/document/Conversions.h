#pragma once

#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace document {

// Four transfer bytes, lowest first.
using ByteBuffer = std::array<quint8, 4>;

// The little-endian join of four bytes into a signed 32-bit number.
std::int32_t bytesToLong(const ByteBuffer &bytes);

// The four little-endian bytes of a signed 32-bit number (two's complement).
ByteBuffer longToBytes(std::int32_t value);

// Decimal text as users type it: surrounding spaces allowed, an optional sign,
// an optional fraction rounded to the nearest whole number (a tie to the even
// one). Anything else, the empty text included, gives no number.
std::optional<double> wholeNumberOf(QStringView text);

// The text as an unsigned byte 0..255, or nothing.
std::optional<quint8> textToByte(QStringView text);

// The text as a signed 32-bit number, or nothing.
std::optional<std::int32_t> textToLong(QStringView text);

// The text as a number 0..maximum, or nothing. Fields use this so that a value
// which does not fit is refused instead of losing its high bytes.
std::optional<quint32> textToUnsigned(QStringView text, quint32 maximum);

// The largest value a field of this many bytes holds.
constexpr quint32 maximumOfWidth(int width) {
  return width >= 4 ? 0xFFFFFFFFu : (quint32{1} << (8 * width)) - 1;
}

} // namespace document
