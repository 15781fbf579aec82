#pragma once

#include "document/FieldWriter.h"
#include "document/StateForm.h"

namespace document {

// One byte per pair of characters (dual techs learned, as a mask) in pair
// order, then one byte per triple tech (0x80 when learned).
inline constexpr int dualTechStart = 13394;
inline constexpr int tripleTechStart = 13409;

TechForm readTechs(const StateImage &image);
void writeTechs(const TechForm &form, FieldWriter &writer);

} // namespace document
