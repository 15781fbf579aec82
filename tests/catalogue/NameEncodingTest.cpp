/*
 * Checks the mapping between the game's one-byte name characters and text: nameCharOf turns a byte
 * into a one-character string, nameByteOf turns text back into a byte, and isNameCharacter says
 * whether a character belongs to the table. Fixed cases pin the ends of each run. A sweep of all
 * 256 bytes checks the round trip. A sweep of the whole 16-bit range checks that exactly 63
 * characters are accepted and that they map to distinct bytes.
 */
#include "catalogue/NameEncoding.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

#include <set>

namespace catalogue {
namespace {

// The game's table runs from 0xA0 ("A") to 0xDE ("!") without gaps.
constexpr int firstTableByte = 0xA0;
// 0xDE - 0xA0 + 1 gives the 63 table bytes counted below: 26 capitals (0xA0 to 0xB9), 26 small
// letters (0xBA to 0xD3), 10 digits (0xD4 to 0xDD) and the exclamation mark.
constexpr int lastTableByte = 0xDE;

struct ShownCase {
  quint8 byte;
  const char *shown;
};

// Both ends of each run, then bytes just below the table (0x9F), just above it (0xDF) and at the
// ends of the byte range, all of which show as a space.
constexpr ShownCase shownCases[] = {
    {0xA0, "A"}, {0xB9, "Z"}, {0xBA, "a"}, {0xC2, "i"}, {0xD3, "z"}, {0xD4, "0"},
    {0xDD, "9"}, {0xDE, "!"}, {0x00, " "}, {0x9F, " "}, {0xDF, " "}, {0xFF, " "},
};

TEST(NameEncodingTest, ShowsTableBytesAsTheirCharactersAndOthersAsSpace) {
  for (const ShownCase &c : shownCases) {
    SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << int(c.byte));
    EXPECT_EQ(nameCharOf(c.byte), QString::fromLatin1(c.shown));
  }
}

struct StoredCase {
  const char16_t *text;
  quint8 byte;
};

// Each neighbour of a run's ends in ASCII must fall outside the table, and so
// must letters and digits outside ASCII (e acute, fullwidth A, Arabic-Indic 0).
constexpr StoredCase storedCases[] = {
    {u"A", 0xA0},      {u"Z", 0xB9},      {u"a", 0xBA}, {u"z", 0xD3},  {u"0", 0xD4},
    {u"9", 0xDD},      {u"!", 0xDE},      {u"@", 0x00}, {u"[", 0x00},  {u"`", 0x00},
    {u"{", 0x00},      {u"/", 0x00},      {u":", 0x00}, {u"\"", 0x00}, {u" ", 0x00},
    {u"?", 0x00},      {u".", 0x00},      {u"", 0x00},  {u"AB", 0x00}, {u"\u00E9", 0x00},
    {u"\uFF21", 0x00}, {u"\u0660", 0x00},
};

TEST(NameEncodingTest, StoresTableCharactersCaseSensitivelyAndOthersAsZero) {
  for (const StoredCase &c : storedCases) {
    const QString text = QString::fromUtf16(c.text);
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(int(nameByteOf(text)), int(c.byte));
  }
}

// Zero is the fallback in both directions, so byte 0 shows as a space and that space stores back
// as 0, which is the value expected for any byte outside the table.
TEST(NameEncodingTest, EveryByteRoundTripsOrBecomesZero) {
  int tableBytes = 0;
  for (int byte = 0; byte <= 255; ++byte) {
    SCOPED_TRACE(testing::Message() << "byte " << byte);
    const QString shown = nameCharOf(quint8(byte));
    // Every byte, inside the table or not, must show as exactly one character, so the front() call
    // below is always valid.
    ASSERT_EQ(shown.size(), 1);
    const bool inTable = byte >= firstTableByte && byte <= lastTableByte;
    tableBytes += inTable ? 1 : 0;
    EXPECT_EQ(int(nameByteOf(shown)), inTable ? byte : 0);
    EXPECT_EQ(isNameCharacter(shown.front()), inTable);
  }
  EXPECT_EQ(tableBytes, 63);
}

TEST(NameEncodingTest, AcceptsExactlyAsciiLettersDigitsAndExclamationMark) {
  std::set<int> storedBytes;
  // Covers every 16-bit code unit, surrogates included, so every character a single QChar can hold
  // is checked.
  for (int unicode = 0; unicode <= 0xFFFF; ++unicode) {
    const QChar character{char16_t(unicode)};
    const bool expected = (unicode >= 'A' && unicode <= 'Z') ||
                          (unicode >= 'a' && unicode <= 'z') ||
                          (unicode >= '0' && unicode <= '9') || unicode == '!';
    ASSERT_EQ(isNameCharacter(character), expected) << "U+" << std::hex << unicode;
    if (expected)
      storedBytes.insert(nameByteOf(QStringView(&character, 1)));
  }
  // Distinct bytes: no two characters share a place in the table.
  EXPECT_EQ(storedBytes.size(), 63u);
}

} // namespace
} // namespace catalogue
