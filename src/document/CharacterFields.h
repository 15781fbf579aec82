#pragma once

#include "catalogue/ItemCatalogue.h"
#include "document/FieldTable.h"
#include "document/FieldWriter.h"
#include "document/StateForm.h"

#include <array>

namespace document {

// Each character has an 80-byte record, a 6-byte name entry (5 used) and a
// single-tech byte; character k's entries follow character 0's at these strides.
inline constexpr int characterRecordStart = 12823;
inline constexpr int characterRecordSize = 80;
inline constexpr int characterNameStart = 14391;
inline constexpr int characterNameStride = 6;
inline constexpr int characterNameLength = 5;
inline constexpr int singleTechStart = 13387;

constexpr int characterRecord(int character) {
  return characterRecordStart + characterRecordSize * character;
}
constexpr int characterName(int character) {
  return characterNameStart + characterNameStride * character;
}

// Numeric fields of the record, by distance from the record's start, in load
// order. Tech Left alone is stored high byte first.
inline constexpr std::array<NumberField, 15> characterNumberFields{{
    {"txtHPCur", "HP", 0, 2},
    {"txtHPMax", "Max HP", 2, 2},
    {"txtMpCur", "MP", 4, 1},
    {"txtMpMax", "Max MP", 6, 1},
    {"txtPwr", "Power", 8, 1},
    {"txtStam", "Stamina", 9, 1},
    {"txtSpd", "Speed", 10, 1},
    {"txtMag", "Magic", 11, 1},
    {"txtHit", "Hit", 12, 1},
    {"txtEv", "Evade", 13, 1},
    {"txtMDef", "Magic Defence", 14, 1},
    {"txtLvl", "Level", 15, 1},
    {"txtXp", "XP", 16, 3},
    {"txtXpNext", "Next Lvl", 40, 2},
    {"techLeft", "Tech Left", 42, 2, ByteOrder::BigEndian},
}};

// Index of a row in characterNumberFields, for the window and the presets.
enum CharacterNumber {
  HPCur,
  HPMax,
  MpCur,
  MpMax,
  Pwr,
  Stam,
  Spd,
  Mag,
  Hit,
  Ev,
  MDef,
  Lvl,
  Xp,
  XpNext,
  TechLeft
};

struct EquipmentField {
  catalogue::EquipmentSlot slot;
  const char *control;
  const char *caption;
  int position; // distance from the record's start
};

// The four equipment slots, in load order.
inline constexpr std::array<EquipmentField, 4> equipmentFields{{
    {catalogue::EquipmentSlot::Helm, "helm", "Helm", 36},
    {catalogue::EquipmentSlot::Armour, "armour", "Armour", 37},
    {catalogue::EquipmentSlot::Weapon, "weapon", "Weapon", 38},
    {catalogue::EquipmentSlot::Relic, "relic", "Relic", 39},
}};

inline const QString nameCaption = QStringLiteral("Name");
inline const QString singleTechCaption = QStringLiteral("Techs");

// The five name bytes shown as text, one character per byte.
QString readName(const StateImage &image, int character);

CharacterForm readCharacter(const StateImage &image, int character);
void writeCharacter(const CharacterForm &form, int character, const StateImage &loaded,
                    FieldWriter &writer);

} // namespace document
