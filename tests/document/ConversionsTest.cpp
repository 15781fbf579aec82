/*
 * Tests the conversions used when saving typed values: textToByte for one-byte fields,
 * textToUnsigned with maximumOfWidth for wider unsigned fields, textToLong for signed 32-bit
 * values, and the four-byte pair bytesToLong and longToBytes. Each test is a table of inputs with
 * expected results, where an empty optional means the text is refused.
 */
#include "document/Conversions.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <limits>
#include <optional>

namespace document {
namespace {

// How a typed text converts for a one-byte field: rounded to the nearest
// whole number (a tie to the even one) and refused when it does not fit, so
// that 256 can never be stored as its low byte 0.
TEST(ConversionsTest, TextToByteRoundsAndRefusesWhatDoesNotFit) {
  struct Case {
    const char *text;
    std::optional<int> byte;
  };
  // Ties go to the even number: 12.5 gives 12, 13.5 gives 14 and .5 gives 0, while 255.5 would
  // round to 256 and is refused. Surrounding spaces, a plus sign, leading zeros and a trailing
  // point are accepted; exponents, hex, commas, inner spaces and a lone sign or point are not.
  const Case cases[] = {
      {"0", 0},
      {"255", 255},
      {"12.5", 12},
      {"13.5", 14},
      {"254.5", 254},
      {"0.4", 0},
      {" 7 ", 7},
      {"+9", 9},
      {"007", 7},
      {".5", 0},
      {"7.", 7},
      {"256", std::nullopt},
      {"255.5", std::nullopt},
      {"-1", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"abc", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"1 2", std::nullopt},
      {"1,5", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    const auto byte = textToByte(QString::fromLatin1(c.text));
    ASSERT_EQ(byte.has_value(), c.byte.has_value());
    if (byte) {
      EXPECT_EQ(*byte, *c.byte);
    }
  }
}

// Wider fields refuse a value above what their bytes hold, and any negative one.
TEST(ConversionsTest, TextToUnsignedRefusesValuesBeyondTheFieldWidth) {
  struct Case {
    int width;
    const char *text;
    std::optional<quint32> value;
  };
  // 9999999 fits three bytes because their maximum is 16777215. Each width refuses the value one
  // past its maximum, and every width refuses -1.
  const Case cases[] = {
      {1, "255", 255u},           {1, "256", std::nullopt},       {2, "65535", 65535u},
      {2, "65536", std::nullopt}, {2, "70000", std::nullopt},     {2, "-1", std::nullopt},
      {3, "16777215", 16777215u}, {3, "16777216", std::nullopt},  {3, "9999999", 9999999u},
      {3, "-1", std::nullopt},    {4, "4294967295", 4294967295u}, {4, "4294967296", std::nullopt},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " bytes, " << c.text);
    EXPECT_EQ(textToUnsigned(QString::fromLatin1(c.text), maximumOfWidth(c.width)), c.value);
  }
}

TEST(ConversionsTest, MaximumOfWidthIsTheLargestValueTheBytesHold) {
  // Each value is 2 to the power 8 * width, minus 1; width 4 gives 4294967295, the full range of
  // quint32.
  EXPECT_EQ(maximumOfWidth(1), 255u);
  EXPECT_EQ(maximumOfWidth(2), 65535u);
  EXPECT_EQ(maximumOfWidth(3), 16777215u);
  EXPECT_EQ(maximumOfWidth(4), 4294967295u);
}

TEST(ConversionsTest, TextToLongAcceptsTheSigned32BitRangeOnly) {
  struct Case {
    const char *text;
    std::optional<std::int32_t> value;
  };
  // Spaces around the text are accepted and " -2.5 " gives -2, while one past either end of the
  // int32 range is refused.
  const Case cases[] = {
      {"-1", -1},
      {" -2.5 ", -2},
      {"2147483647", std::numeric_limits<std::int32_t>::max()},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"1e3", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(textToLong(QString::fromLatin1(c.text)), c.value);
  }
}

// The four transfer bytes are little-endian two's complement both ways.
TEST(ConversionsTest, BytesToLongAndLongToBytesAreInverse) {
  struct Case {
    std::int32_t value;
    ByteBuffer bytes;
  };
  // The lowest byte comes first: 1234567 is 0x0012D687, stored as 87 D6 12 00, and -256 is
  // 0xFFFFFF00, stored as 00 FF FF FF.
  const Case cases[] = {
      {0, {0x00, 0x00, 0x00, 0x00}},
      {258, {0x02, 0x01, 0x00, 0x00}},
      {1234567, {0x87, 0xD6, 0x12, 0x00}},
      {16777216, {0x00, 0x00, 0x00, 0x01}},
      {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
      {-256, {0x00, 0xFF, 0xFF, 0xFF}},
      {std::numeric_limits<std::int32_t>::max(), {0xFF, 0xFF, 0xFF, 0x7F}},
      {std::numeric_limits<std::int32_t>::min(), {0x00, 0x00, 0x00, 0x80}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.value);
    // Each row is checked in both directions, so each row shows that the two functions undo each
    // other.
    EXPECT_EQ(longToBytes(c.value), c.bytes);
    EXPECT_EQ(bytesToLong(c.bytes), c.value);
  }
}

} // namespace
} // namespace document
