#include "DocumentTesting.h"

#include "document/CharacterFields.h"

#include <optional>
#include <vector>

namespace document {
namespace {

using namespace documenttest;
using fixture::SyntheticState;

// Positions as the game lays them out: character k's 80-byte record and its
// 6-byte name entry.
constexpr int record(int k) { return 12823 + 80 * k; }
constexpr int nameEntry(int k) { return 14391 + 6 * k; }

// A text field of the form, so that one table can name fields of any group.
using TextField = QString &(*)(StateForm &);

QString &money(StateForm &form) { return form.globals.numbers[0]; }
QString &numberOfSaves(StateForm &form) { return form.globals.numbers[1]; }
QString &silverPoints(StateForm &form) { return form.globals.numbers[2]; }
QString &timeSeconds(StateForm &form) { return form.globals.numbers[3]; }
QString &timeTensOfSeconds(StateForm &form) { return form.globals.numbers[4]; }
QString &timeMinutes(StateForm &form) { return form.globals.numbers[5]; }
QString &timeHours(StateForm &form) { return form.globals.numbers[6]; }

template <int k, CharacterNumber row> QString &character(StateForm &form) {
  return form.characters[k].numbers[row];
}

struct KnownBytes {
  const char *what;
  TextField field;
  int position;
  std::vector<int> bytes;
  const char *text;
};

const KnownBytes knownBytes[] = {
    {"money", money, 14439, {0x87, 0xD6, 0x12}, "1234567"},
    {"money, seven nines", money, 14439, {0x7F, 0x96, 0x98}, "9999999"},
    {"money, largest", money, 14439, {0xFF, 0xFF, 0xFF}, "16777215"},
    {"number of saves", numberOfSaves, 13744, {0xC8}, "200"},
    {"silver points", silverPoints, 68710, {0xFF}, "255"},
    {"play time byte 0", timeSeconds, 4118, {1}, "1"},
    {"play time byte 1", timeTensOfSeconds, 4119, {2}, "2"},
    {"play time byte 2", timeMinutes, 4120, {3}, "3"},
    {"play time byte 3", timeHours, 4121, {4}, "4"},
    {"Dariel HP", character<0, HPCur>, record(0), {0xE7, 0x03}, "999"},
    {"Velka Max HP", character<1, HPMax>, record(1) + 2, {0xFF, 0xFF}, "65535"},
    {"Ostra MP", character<2, MpCur>, record(2) + 4, {0xFF}, "255"},
    {"Kesh Max MP", character<3, MpMax>, record(3) + 6, {0x2A}, "42"},
    {"Pim Power", character<4, Pwr>, record(4) + 8, {0x11}, "17"},
    {"Tova Stamina", character<5, Stam>, record(5) + 9, {0x12}, "18"},
    {"Wendar Speed", character<6, Spd>, record(6) + 10, {0x13}, "19"},
    {"Dariel Magic", character<0, Mag>, record(0) + 11, {0x14}, "20"},
    {"Velka Hit", character<1, Hit>, record(1) + 12, {0x15}, "21"},
    {"Ostra Evade", character<2, Ev>, record(2) + 13, {0x16}, "22"},
    {"Kesh Magic Defence", character<3, MDef>, record(3) + 14, {0x17}, "23"},
    {"Pim Level", character<4, Lvl>, record(4) + 15, {0x63}, "99"},
    {"Tova XP", character<5, Xp>, record(5) + 16, {0x7F, 0x96, 0x98}, "9999999"},
    {"Wendar Next Lvl", character<6, XpNext>, record(6) + 40, {0x34, 0x12}, "4660"},
    {"Dariel Tech Left", character<0, TechLeft>, record(0) + 42, {0x01, 0x02}, "258"},
};

// Each field reads its bytes in its own width and order, and a typed value
// is written back as those same bytes.
TEST(GlobalAndCharacterFieldsTest, FieldsReadAndWriteTheirBytes) {
  for (const KnownBytes &c : knownBytes) {
    SCOPED_TRACE(c.what);
    const int width = static_cast<int>(c.bytes.size());

    SyntheticState stored;
    for (int i = 0; i < width; ++i)
      stored.set(c.position + i, static_cast<quint8>(c.bytes[i]));
    StateForm read = formOf(imageOf(stored));
    EXPECT_EQ(c.field(read), QString::fromLatin1(c.text));

    // Other bytes beforehand, so that the write shows.
    SyntheticState other;
    fill(other, c.position, width, 0x5A);
    const StateImage before = imageOf(other);
    StateForm typed = formOf(before);
    c.field(typed) = QString::fromLatin1(c.text);
    EXPECT_EQ(bytesAt(savedBytes(typed, before), c.position, width), c.bytes);
  }
}

// Tech Left alone is stored high byte first, in every record.
TEST(GlobalAndCharacterFieldsTest, TechLeftIsHighByteFirstForEveryCharacter) {
  SyntheticState stored;
  for (int k = 0; k < 7; ++k)
    stored.set(record(k) + 42, {0x01, 0x02});
  const StateImage image = imageOf(stored);
  StateForm form = formOf(image);
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(form.characters[k].numbers[TechLeft], QStringLiteral("258")) << "character " << k;
    form.characters[k].numbers[TechLeft] = QStringLiteral("513");
  }
  const QByteArray saved = savedBytes(form, image);
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(bytesAt(saved, record(k) + 42, 2), (std::vector<int>{0x02, 0x01}))
        << "character " << k;
}

// A value that does not fit its field stops the save at that field instead
// of storing its low bytes; the error names the field as the window does.
TEST(GlobalAndCharacterFieldsTest, AValueThatDoesNotFitStopsTheSaveAtItsField) {
  struct Case {
    TextField field;
    const char *name;
    const char *text;
    const char *largest; // the range the error tells the user
  };
  const Case cases[] = {
      {money, "Money", "16777216", "16777215"},
      {money, "Money", "-1", "16777215"},
      {numberOfSaves, "Number of Saves", "256", "255"},
      {silverPoints, "Silver Points", "", "255"},
      {timeHours, "Play time hours", "abc", "255"},
      {character<0, HPCur>, "Dariel HP", "65536", "65535"},
      {character<1, HPMax>, "Velka Max HP", "70000", "65535"},
      {character<2, MpCur>, "Ostra MP", "256", "255"},
      {character<3, Xp>, "Kesh XP", "16777216", "16777215"},
      {character<4, XpNext>, "Pim Next Lvl", "65536", "65535"},
      {character<5, TechLeft>, "Tova Tech Left", "65536", "65535"},
      {character<6, Lvl>, "Wendar Level", "256", "255"},
      {character<0, Lvl>, "Dariel Level", "1e3", "255"},
      {character<6, MDef>, "Wendar Magic Defence", "-1", "255"},
  };
  const StateImage image = imageOf(SyntheticState());
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " = \"" << c.text << '"');
    StateForm form = formOf(image);
    c.field(form) = QString::fromLatin1(c.text);
    const auto error = saveError(form, image);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->field, QString::fromLatin1(c.name));
    EXPECT_EQ(error->text, QString::fromLatin1(c.text));
    EXPECT_TRUE(error->reason.contains(QString::fromLatin1(c.largest)))
        << error->reason.toStdString();
  }
}

// A name the user left alone keeps its five bytes, even those the game's
// character set cannot show; a changed name goes through that set. Byte 5 of
// the entry is not part of the name and is never written.
TEST(GlobalAndCharacterFieldsTest, NamesKeepTheirBytesUnlessChanged) {
  struct Case {
    const char *what;
    int character;
    std::vector<int> stored; // the six bytes of the name entry
    const char *shown;
    std::optional<const char *> typed;
    std::vector<int> saved; // the first five bytes after the save
  };
  const Case cases[] = {
      {"plain, untouched",
       0,
       {0xA0, 0xA1, 0xA2, 0x00, 0x00, 0x77},
       "ABC  ",
       std::nullopt,
       {0xA0, 0xA1, 0xA2, 0x00, 0x00}},
      {"bytes outside the set, untouched",
       1,
       {0xA0, 0xDF, 0xBB, 0x00, 0xFF, 0x77},
       "A b  ",
       std::nullopt,
       {0xA0, 0xDF, 0xBB, 0x00, 0xFF}},
      {"bytes outside the set, retyped the same",
       2,
       {0xDF, 0xDF, 0xDF, 0xDF, 0xDF, 0x77},
       "     ",
       "     ",
       {0xDF, 0xDF, 0xDF, 0xDF, 0xDF}},
      {"bytes outside the set, shortened",
       3,
       {0xA0, 0xDF, 0xBB, 0x00, 0xFF, 0x77},
       "A b  ",
       "A b",
       {0xA0, 0x00, 0xBB, 0x00, 0x00}},
      {"two characters",
       4,
       {0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0x77},
       "DEFGH",
       "Al",
       {0xA0, 0xC5, 0x00, 0x00, 0x00}},
      {"every run of the set, too long",
       5,
       {0, 0, 0, 0, 0, 0x77},
       "     ",
       "Ze9!xyz",
       {0xB9, 0xBE, 0xDD, 0xDE, 0xD1}},
      {"emptied",
       6,
       {0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0x77},
       "DEFGH",
       "",
       {0x00, 0x00, 0x00, 0x00, 0x00}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    SyntheticState stored;
    for (int i = 0; i < 6; ++i)
      stored.set(nameEntry(c.character) + i, static_cast<quint8>(c.stored[i]));
    const StateImage image = imageOf(stored);
    StateForm form = formOf(image);
    EXPECT_EQ(form.characters[c.character].name, QString::fromLatin1(c.shown));
    if (c.typed)
      form.characters[c.character].name = QString::fromLatin1(*c.typed);

    const Patch patch = savedPatch(form, image);
    const QByteArray saved = image.patched(patch);
    EXPECT_EQ(bytesAt(saved, nameEntry(c.character), 5), c.saved);
    EXPECT_FALSE(writtenPositions(patch).contains(nameEntry(c.character) + 5));
  }
}

// An equipment list nobody touched writes back the code it was read from,
// even one its rows lack; the window then shows "Nothing" on a marked list,
// and that shown text must not be what is saved.
TEST(GlobalAndCharacterFieldsTest, UntouchedEquipmentKeepsCodesItsListCannotShow) {
  struct Case {
    const char *what;
    int character;
    int slot; // helm, armour, weapon, relic
    quint8 code;
  };
  const Case cases[] = {
      {"unknown code", 0, 2, 27},
      {"highest byte", 1, 2, 255},
      {"another character's weapon", 2, 2, 17},
      {"an armour in the helm slot", 3, 0, 95},
      {"a helm in the relic slot", 6, 3, 124},
      {"Dariel's sword for Pim", 4, 2, 4},
      {"unknown relic", 5, 3, 188},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const int position = record(c.character) + 36 + c.slot;
    const StateImage image = imageOf(SyntheticState().set(position, c.code));
    StateForm form = formOf(image);
    form.characters[c.character].equipment[c.slot].text = QStringLiteral("Nothing");
    EXPECT_EQ(bytesAt(savedBytes(form, image), position), std::vector<int>{c.code});
  }
}

// A list the user picked from writes the picked item's code; a text that
// names no item (a header row, Pim's empty top row, typed junk) stops the save
// at that slot.
TEST(GlobalAndCharacterFieldsTest, PickedEquipmentWritesItsCodeOrNamesTheSlot) {
  struct Case {
    int character;
    int slot; // helm, armour, weapon, relic
    const char *text;
    std::optional<int> code;
    const char *failingField;
  };
  const Case cases[] = {
      {0, 2, "Moor Brand", 4, nullptr},
      {1, 0, "Straw Bonnet", 124, nullptr},
      {2, 1, "Ringlet Shirt", 95, nullptr},
      {3, 3, "Lucky Acorn", 150, nullptr},
      {6, 2, "Nothing", 0, nullptr},
      {4, 2, "", std::nullopt, "Pim Weapon"},
      {3, 1, "           ::ARMOUR::", std::nullopt, "Kesh Armour"},
      {5, 3, "lucky acorn", std::nullopt, "Tova Relic"},
      {6, 0, "ERROR UNKNOWN ITEM", std::nullopt, "Wendar Helm"},
  };
  SyntheticState stored;
  for (int k = 0; k < 7; ++k)
    fill(stored, record(k) + 36, 4, 200);
  const StateImage image = imageOf(stored);
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.character << ", " << c.text);
    StateForm form = formOf(image);
    Choice &choice = form.characters[c.character].equipment[c.slot];
    choice.text = QString::fromLatin1(c.text);
    choice.edited = true;
    if (c.code) {
      const QByteArray saved = savedBytes(form, image);
      EXPECT_EQ(bytesAt(saved, record(c.character) + 36 + c.slot), std::vector<int>{*c.code});
    } else {
      const auto error = saveError(form, image);
      ASSERT_TRUE(error.has_value());
      EXPECT_EQ(error->field, QString::fromLatin1(c.failingField));
      EXPECT_EQ(error->text, QString::fromLatin1(c.text));
    }
  }
}

} // namespace
} // namespace document
