#pragma once

#include "document/FieldTable.h"
#include "document/FieldWriter.h"
#include "document/Progress.h"
#include "document/StateForm.h"

#include <array>

namespace document {

// Ten 128-byte battle slots: the three party fighters, then seven enemies.
inline constexpr int battleSlotStart = 27204;
inline constexpr int battleSlotSize = 128;

constexpr int partySlot(int fighter) { return battleSlotStart + battleSlotSize * fighter; }
constexpr int enemySlot(int enemy) { return partySlot(partyFighterCount + enemy); }

// The party fighters' current HP, at the start of their slots.
inline constexpr NumberField partyHitPoints{"chr", "HP", 0, 2};

// An enemy's fields, by distance from the slot's start, in load order.
inline constexpr std::array<NumberField, 13> enemyFields{{
    {"eHP", "HP", 0, 2},
    {"eHPMax", "Max HP", 2, 2},
    {"eMPWR", "M PWR", 52, 1},
    {"eSPD", "SPD", 53, 1},
    {"eHIT", "HIT%", 55, 1},
    {"eEVADE", "EVADE%", 56, 1},
    {"eMDEF", "M DEF", 57, 1},
    {"ePWR", "PWR", 58, 1},
    {"eDEF", "DEF", 59, 1},
    {"eLight", "Lightning", 60, 1},
    {"eShad", "Shadow", 61, 1},
    {"eIce", "Ice", 62, 1},
    {"eFire", "Fire", 63, 1},
}};

// Reads every battle field, whether or not the battle editor is on; the
// editor's switch is the window's and is left as it is.
BattleForm readBattle(const StateImage &image, const ProgressStep &progress);

// Writes the battle fields only while the battle editor is on; with it off
// no battle text is even converted.
void writeBattle(const BattleForm &form, FieldWriter &writer);

} // namespace document
