#include "DocumentTesting.h"

#include "catalogue/ItemCatalogue.h"
#include "document/CharacterFields.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

namespace document {
namespace {

using namespace documenttest;
using fixture::SyntheticState;

// Every position a save may write, listed from the game's layout: anything
// else in the file belongs to the game and the emulator, not to us.
std::set<int> fieldPositions() {
  std::set<int> positions;
  const auto add = [&positions](int first, int count) {
    for (int i = 0; i < count; ++i)
      positions.insert(first + i);
  };
  add(14439, 3); // money
  add(13744, 1); // number of saves
  add(68710, 1); // silver points
  add(4118, 4);  // play time
  for (int k = 0; k < 7; ++k) {
    add(14391 + 6 * k, 5); // the name, not the entry's sixth byte
    const int record = 12823 + 80 * k;
    add(record + 0, 5);  // HP, max HP, MP (not its high byte 5)
    add(record + 6, 1);  // max MP (not its high byte 7)
    add(record + 8, 11); // power to XP
    add(record + 31, 1); // auto revive
    add(record + 36, 8); // equipment, next level, tech left
    add(13387 + k, 1);   // single techs
  }
  add(13394, 15); // dual techs
  add(13409, 10); // triple techs
  for (int fighter = 0; fighter < 3; ++fighter)
    add(27204 + 128 * fighter, 2);
  for (int enemy = 0; enemy < 7; ++enemy) {
    const int slot = 27588 + 128 * enemy;
    add(slot, 4);
    add(slot + 52, 2); // not slot byte 54
    add(slot + 55, 9);
  }
  add(12308, 36); // an empty inventory's slots stand for its first entries
  add(12564, 36);
  add(68721, 2);
  add(68944, 1);
  add(68794, 1);
  add(68711, 1);
  add(68932, 6);
  add(3278, 2);
  add(68628, 1);
  return positions;
}

// With every control touched, every box ticked and the battle editor on, a
// save writes exactly the field positions: a field at a wrong offset, or a
// stray write, shows here.
TEST(StateCodecTest, ASaveWritesTheFieldPositionsAndNothingElse) {
  const StateImage image = imageOf(SyntheticState());
  StateForm form = formOf(image);
  form.battle.editorOn = true;
  for (auto &character : form.characters) {
    for (auto &slot : character.equipment)
      slot = {0, catalogue::nothingText, -1, true};
    character.singleTech.edited = true;
  }
  for (auto &pair : form.techs.dual)
    pair.edited = true;
  for (auto &triple : form.techs.triple)
    triple = {true, true};
  for (auto &slot : form.inventory)
    slot.item = {0, catalogue::nothingText, -1, true};
  for (auto &flag : form.options.flags)
    flag = {true, true};
  form.options.pendant.edited = true;
  form.options.autoRevive.edited = true;

  const auto written = writtenPositions(savedPatch(form, image));
  const auto expected = fieldPositions();
  std::vector<int> missing, stray;
  std::set_difference(expected.begin(), expected.end(), written.begin(), written.end(),
                      std::back_inserter(missing));
  std::set_difference(written.begin(), written.end(), expected.begin(), expected.end(),
                      std::back_inserter(stray));
  EXPECT_EQ(missing, std::vector<int>{});
  EXPECT_EQ(stray, std::vector<int>{});
}

// A save is all or nothing: with two bad fields it names the one that comes
// first in save order and hands back no writes at all.
TEST(StateCodecTest, ASaveStopsAtTheFirstBadFieldInSaveOrder) {
  using Spoil = void (*)(StateForm &);
  struct Case {
    const char *field;
    const char *text;
    Spoil spoil;
  };
  const Case cases[] = {
      {"Money", "x",
       [](StateForm &f) {
         f.characters[6].numbers[Lvl] = "300";
         f.globals.numbers[0] = "x";
       }},
      {"Number of Saves", "-3",
       [](StateForm &f) {
         f.globals.numbers[2] = "x";
         f.globals.numbers[1] = "-3";
       }},
      {"Dariel Level", "300",
       [](StateForm &f) {
         f.characters[1].numbers[HPCur] = "x";
         f.characters[0].numbers[Lvl] = "300";
       }},
      {"Wendar Relic", "junk",
       [](StateForm &f) {
         f.battle.editorOn = true;
         f.battle.enemies[0][0] = "x";
         f.characters[6].equipment[3] = {0, "junk", -1, true};
       }},
      {"Enemy 7 Fire", "x",
       [](StateForm &f) {
         f.inventory[0].item = {0, "junk", -1, true};
         f.battle.editorOn = true;
         f.battle.enemies[6][12] = "x";
       }},
      {"Item slot 1", "junk",
       [](StateForm &f) {
         f.battle.enemies[6][12] = "x"; // the battle editor is off
         f.inventory[0].item = {0, "junk", -1, true};
       }},
      {"Item slot 2", "junk",
       [](StateForm &f) {
         f.inventory[35].quantity = "x";
         f.inventory[1].item = {0, "junk", -1, true};
       }},
  };
  const StateImage image = imageOf(fixture::SyntheticState());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.field);
    StateForm form = formOf(image);
    c.spoil(form);
    const auto result = writeState(form, image);
    ASSERT_TRUE(std::holds_alternative<FieldError>(result)) << "the save wrote a patch";
    const FieldError &error = std::get<FieldError>(result);
    EXPECT_EQ(error.field, QString::fromLatin1(c.field));
    EXPECT_EQ(error.text, QString::fromLatin1(c.text));
    EXPECT_TRUE(error.message().contains(error.field));
    EXPECT_TRUE(error.message().contains(error.text));
  }
}

} // namespace
} // namespace document
