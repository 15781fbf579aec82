#include "catalogue/NameEncoding.h"

#include <array>

namespace catalogue {

namespace {

// One contiguous run of the game's character set: bytes firstByte onwards
// stand for the ASCII characters firstChar to lastChar.
struct CharacterRun {
  quint8 firstByte;
  char firstChar;
  char lastChar;
};

constexpr std::array<CharacterRun, 4> characterRuns{{
    {0xA0, 'A', 'Z'},
    {0xBA, 'a', 'z'},
    {0xD4, '0', '9'},
    {0xDE, '!', '!'},
}};

// Bytes outside the set show as a space, so a name always shows five places.
constexpr char16_t unknownCharacter = u' ';
// Characters outside the set are stored as 0x00, the game's empty place.
constexpr quint8 unknownByte = 0x00;

} // namespace

QString nameCharOf(quint8 byte) {
  for (const CharacterRun &run : characterRuns) {
    const int offset = byte - run.firstByte;
    if (offset >= 0 && offset <= run.lastChar - run.firstChar)
      return QString(QChar(run.firstChar + offset));
  }
  return QString(QChar(unknownCharacter));
}

quint8 nameByteOf(QStringView character) {
  if (character.size() != 1)
    return unknownByte;
  const char16_t unicode = character.front().unicode();
  for (const CharacterRun &run : characterRuns) {
    if (unicode >= char16_t(run.firstChar) && unicode <= char16_t(run.lastChar))
      return quint8(run.firstByte + (unicode - run.firstChar));
  }
  return unknownByte;
}

bool isNameCharacter(QChar character) {
  return nameByteOf(QStringView(&character, 1)) != unknownByte;
}

} // namespace catalogue
