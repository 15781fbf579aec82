#include "document/InventoryFields.h"

#include "catalogue/ItemCatalogue.h"
#include "document/FieldNames.h"

namespace document {

namespace {

constexpr int codePosition(int entry) { return inventoryCodeStart + entry; }
constexpr int quantityPosition(int entry) { return inventoryQuantityStart + entry; }

bool entryIsEmpty(const StateImage &image, int entry) {
  return image.byteAt(codePosition(entry)) == 0 || image.byteAt(quantityPosition(entry)) == 0;
}

// What a slot showed at the load: its entry's item and quantity, or
// "Nothing" and "0" when it was empty.
InventorySlotForm shownSlot(const StateImage &image, const InventoryLayout &layout, int slot) {
  const int entry = layout.entry[slot];
  const quint8 code = image.byteAt(codePosition(entry));
  if (!layout.showsItem[slot])
    return {{0, catalogue::nothingText, code, false}, QStringLiteral("0")};
  return {{0, catalogue::itemNameOf(code), code, false},
          QString::number(image.byteAt(quantityPosition(entry)))};
}

} // namespace

InventoryLayout inventoryLayout(const StateImage &image) {
  InventoryLayout layout;
  int slot = 0;
  for (int entry = 0; entry < inventoryScannedEntries && slot < inventorySlotCount; ++entry) {
    if (!entryIsEmpty(image, entry)) {
      layout.entry[slot] = entry;
      layout.showsItem[slot] = true;
      ++slot;
    }
  }
  // Fewer than 36 items means every scanned entry was looked at, so there
  // are at least 242 - 35 empty entries to hand out.
  for (int entry = 0; slot < inventorySlotCount; ++entry) {
    if (entryIsEmpty(image, entry))
      layout.entry[slot++] = entry;
  }
  return layout;
}

std::array<InventorySlotForm, inventorySlotCount> readInventory(const StateImage &image,
                                                                const ProgressStep &progress) {
  const InventoryLayout layout = inventoryLayout(image);
  std::array<InventorySlotForm, inventorySlotCount> form;
  for (int slot = 0; slot < inventorySlotCount; ++slot)
    form[slot] = shownSlot(image, layout, slot);
  // The scan steps once per entry it looked at before the slots ran out.
  const int lastShown = layout.showsItem.back() ? layout.entry.back() + 1 : inventoryScannedEntries;
  for (int entry = 0; entry < lastShown; ++entry)
    progress(1);
  return form;
}

void writeInventory(const std::array<InventorySlotForm, inventorySlotCount> &form,
                    const StateImage &loaded, FieldWriter &writer) {
  const InventoryLayout layout = inventoryLayout(loaded);
  for (int slot = 0; slot < inventorySlotCount; ++slot) {
    const int entry = layout.entry[slot];
    const InventorySlotForm &shown = form[slot];
    const bool quantityChanged = shown.quantity != shownSlot(loaded, layout, slot).quantity;
    // An empty slot given a quantity stores the item it shows, not a hidden
    // code left behind in its entry.
    const bool keepCode = !shown.item.edited && (layout.showsItem[slot] || !quantityChanged);
    if (keepCode) {
      writer.keep(codePosition(entry), 1);
    } else if (const auto code = catalogue::itemCodeOf(shown.item.text)) {
      writer.writeByte(codePosition(entry), *code);
    } else {
      writer.fail({itemSlotName(slot), shown.item.text,
                   QStringLiteral("is not an item name: pick an item from the list")});
    }
    if (quantityChanged)
      writer.writeNumber(itemQuantityName(slot), shown.quantity, quantityPosition(entry), 1);
    else
      writer.keep(quantityPosition(entry), 1);
  }
}

} // namespace document
