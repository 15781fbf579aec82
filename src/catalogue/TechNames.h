#pragma once

// The names of the techs, kept apart from the code that builds the tech lists
// out of them. Internal to the catalogue library.

#include "catalogue/TechCatalogue.h"

#include <array>

namespace catalogue::detail {

struct SingleTechName {
  const char *name; // plain ASCII
  bool starred;     // the row shows a "*" straight after the name
};

// Techs 1 to 8 of each character, by character index.
extern const std::array<std::array<SingleTechName, singleTechRowCount - 1>, characterCount>
    singleTechNames;

// Techs 1 to 3 of each pair, in the order of techPairs().
extern const std::array<std::array<const char *, dualTechRowCount - 1>, techPairCount>
    dualTechNames;

struct TripleTechName {
  const char *control;
  const char *label;
};

// In the file's order of the triple-tech flags.
extern const std::array<TripleTechName, tripleTechCount> tripleTechNames;

} // namespace catalogue::detail
