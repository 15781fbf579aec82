/*
 * Converts between text typed into fields and stored numbers, and between signed 32-bit numbers
 * and their four little-endian bytes. Every text converter goes through wholeNumberOf and then
 * refuses any value outside its range.
 */
#include "document/Conversions.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <limits>

namespace document {

std::int32_t bytesToLong(const ByteBuffer &bytes) {
  // {0xFF, 0xFF, 0xFF, 0xFF} joins to 0xFFFFFFFF, and the cast turns that into -1.
  const quint32 joined = quint32{bytes[0]} | quint32{bytes[1]} << 8 | quint32{bytes[2]} << 16 |
                         quint32{bytes[3]} << 24;
  return static_cast<std::int32_t>(joined);
}

ByteBuffer longToBytes(std::int32_t value) {
  const auto bits = static_cast<quint32>(value);
  return {static_cast<quint8>(bits), static_cast<quint8>(bits >> 8),
          static_cast<quint8>(bits >> 16), static_cast<quint8>(bits >> 24)};
}

std::optional<double> wholeNumberOf(QStringView text) {
  // This accepts " +12 ", "3." and ".5" but refuses "1e3", "1,000", tabs and the empty text; after
  // rounding, "2.5" gives 2 and "3.5" gives 4.
  static const QRegularExpression decimal(QStringLiteral(R"(^ *[+-]?(\d+\.?\d*|\.\d+) *$)"));
  const QString owned = text.toString();
  if (!decimal.match(owned).hasMatch())
    return std::nullopt;
  bool ok = false;
  const double value = owned.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value))
    return std::nullopt;
  // std::nearbyint rounds half to even under the default rounding mode.
  return std::nearbyint(value);
}

std::optional<quint32> textToUnsigned(QStringView text, quint32 maximum) {
  const auto number = wholeNumberOf(text);
  // The range is checked after rounding: with a maximum of 255, "255.4" gives 255, while "255.5"
  // rounds to 256 and is refused.
  if (!number || *number < 0 || *number > maximum)
    return std::nullopt;
  return static_cast<quint32>(*number);
}

std::optional<quint8> textToByte(QStringView text) {
  const auto number = textToUnsigned(text, 255);
  if (!number)
    return std::nullopt;
  return static_cast<quint8>(*number);
}

std::optional<std::int32_t> textToLong(QStringView text) {
  const auto number = wholeNumberOf(text);
  if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
      *number > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(*number);
}

} // namespace document
