#pragma once

#include "document/FieldTable.h"
#include "document/FieldWriter.h"
#include "document/StateForm.h"

#include <array>

namespace document {

// Money, silver points, play time and the number of saves, in load order.
// The four play-time boxes stand on screen highest position first.
inline constexpr std::array<NumberField, 7> globalFields{{
    {"txtMoney", "Money", 14439, 3},
    {"txtNOSaves", "Number of Saves", 13744, 1},
    {"txtSilverPts", "Silver Points", 68710, 1},
    {"txtTimeSM", "Play time seconds", 4118, 1},
    {"txtTimeST", "Play time tens of seconds", 4119, 1},
    {"txtTimeM", "Play time minutes", 4120, 1},
    {"txtTimeH", "Play time hours", 4121, 1},
}};

// Typed money is capped at seven digits; larger stored values still show whole.
inline constexpr int moneyTypingLimit = 7;

GlobalForm readGlobalFields(const StateImage &image);
void writeGlobalFields(const GlobalForm &form, FieldWriter &writer);

} // namespace document
