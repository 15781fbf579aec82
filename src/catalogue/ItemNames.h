#pragma once

// The display texts of the catalogue's items, kept apart from the code that
// builds lists out of them. Internal to the catalogue library.

#include "catalogue/ItemCatalogue.h"

#include <array>

namespace catalogue::detail {

struct ItemName {
  quint8 code;
  const char *text; // plain ASCII
};

// Every known item but the empty slot (code 0), in ascending code order.
extern const std::array<ItemName, knownItemCount - 1> itemNames;

} // namespace catalogue::detail
