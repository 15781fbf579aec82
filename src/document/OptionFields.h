#pragma once

#include "document/FieldWriter.h"
#include "document/StateForm.h"

#include <QStringList>

#include <array>

namespace document {

// A story or mini-game flag. Checked, it writes `value` at each position;
// unchecked it writes nothing, so the editor never clears a flag. Only the
// collections with `readBack` are shown as they stand in the file; the others
// always load unchecked.
struct OptionFlag {
  const char *control;
  const char *caption;
  std::array<int, 2> positions; // 0 marks an unused second position
  quint8 value;
  bool readBack;
};

// In save order: instant boosts come after infinite ones, so with both
// checked the boost bytes end at 0.
inline constexpr std::array<OptionFlag, 10> optionFlags{{
    {"chkTunnips", "Have all Tumblekins", {68721, 0}, 255, true},
    {"chkClones", "Have all Clones", {68722, 0}, 255, true},
    {"chkAllDolls", "Have all Dolls", {68944, 0}, 255, true},
    {"chkAllPortals", "All portals open", {68794, 0}, 255, false},
    {"chkAllCats", "Have all Cats", {68711, 0}, 255, false},
    {"chkRace1", "Race 1 Score Max", {68932, 68933}, 255, false},
    {"chkRace2", "Race 2 Score Max", {68934, 68935}, 255, false},
    {"chkRace3", "Race 3 Score Max", {68936, 68937}, 255, false},
    {"chkInfinateBoost", "Infinite Speed Boosts", {3278, 3279}, 3, false},
    {"chkInstantBoost", "Instant Speed Boosts", {3278, 3279}, 0, false},
}};

inline constexpr int pendantPosition = 68628;

struct PendantState {
  const char *text;
  quint8 value;
};

inline constexpr std::array<PendantState, 6> pendantStates{{
    {"No Pendant", 0x03},
    {"Normal Pendant", 0xA2},
    {"Can Open Vault of Ages", 0xA5},
    {"Can Open Vault of Ages (II)", 0xAB},
    {"Can Open Sunken Ark", 0xAE},
    {"Can Open Everything", 0xD5},
}};

// Auto revive lives in byte 31 of every character record; the load looks at
// Velka's, the save sets all seven.
inline constexpr int autoReviveRecordByte = 31;
inline constexpr int autoReviveShownCharacter = 1;
inline constexpr quint8 autoReviveOn = 255;

QStringList pendantRows();
QStringList autoReviveRows(); // "No", "Yes"

OptionForm readOptions(const StateImage &image);
void writeOptions(const OptionForm &form, FieldWriter &writer);

} // namespace document
