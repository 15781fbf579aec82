#pragma once

#include "catalogue/TechCatalogue.h"

#include <QString>

#include <array>

namespace document {

inline constexpr int characterCount = catalogue::characterCount;
inline constexpr int inventorySlotCount = 36;
inline constexpr int enemyCount = 7;
inline constexpr int partyFighterCount = 3;

// A list's value as the window holds it. Decoding fills `text` (item lists)
// or `row` (tech and option lists) and `stored`, the byte it came from;
// the window reports what it shows and whether the user (or a preset) picked
// a row since the load. A list nobody touched saves the bytes it was read
// from, even where no row can show them.
struct Choice {
  int row = 0;
  QString text;
  int stored = -1;
  bool edited = false;
};

// A check box's value; `edited` as for Choice.
struct Check {
  bool checked = false;
  bool edited = false;
};

struct GlobalForm {
  std::array<QString, 7> numbers; // rows of globalFields
};

struct CharacterForm {
  QString name;
  std::array<QString, 15> numbers; // rows of characterNumberFields
  std::array<Choice, 4> equipment; // rows of equipmentFields
  Choice singleTech;               // row = techs learned
};

struct TechForm {
  std::array<Choice, 15> dual; // row = techs learned, pair order
  std::array<Check, 10> triple;
};

struct BattleForm {
  bool editorOn = false;
  std::array<QString, partyFighterCount> party;
  std::array<std::array<QString, 13>, enemyCount> enemies; // rows of enemyFields
};

struct InventorySlotForm {
  Choice item; // text = the item list's shown (or typed) text
  QString quantity;
};

struct OptionForm {
  std::array<Check, 10> flags; // rows of optionFlags
  Choice pendant;              // row of the pendant table
  Choice autoRevive;           // row 0 "No", 1 "Yes"
};

// Everything the window shows of a state, as texts and rows.
struct StateForm {
  GlobalForm globals;
  std::array<CharacterForm, characterCount> characters;
  TechForm techs;
  BattleForm battle;
  std::array<InventorySlotForm, inventorySlotCount> inventory;
  OptionForm options;
};

} // namespace document
