#pragma once

#include "document/FieldWriter.h"
#include "document/Progress.h"
#include "document/StateForm.h"

#include <array>

namespace document {

// The game's inventory is two parallel tables: item codes, and the
// quantities 256 positions further on. The editor scans the first 242
// entries and shows the non-empty ones, compacted, in 36 slots.
inline constexpr int inventoryCodeStart = 12308;
inline constexpr int inventoryQuantityStart = 12564;
inline constexpr int inventoryScannedEntries = 242;

// Which game entry each slot stands for. A slot that showed an entry at the
// load is written back to that entry; a slot that was empty takes the next
// entry that was empty at the load, so a save never duplicates or loses an
// item, and entries that no slot shows are never written.
struct InventoryLayout {
  std::array<int, inventorySlotCount> entry{};
  std::array<bool, inventorySlotCount> showsItem{};
};

InventoryLayout inventoryLayout(const StateImage &image);

std::array<InventorySlotForm, inventorySlotCount> readInventory(const StateImage &image,
                                                                const ProgressStep &progress);
void writeInventory(const std::array<InventorySlotForm, inventorySlotCount> &form,
                    const StateImage &loaded, FieldWriter &writer);

} // namespace document
