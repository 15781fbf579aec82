#include "DocumentTesting.h"

#include "catalogue/ItemCatalogue.h"

#include <vector>

namespace document {
namespace {

using namespace documenttest;
using fixture::SyntheticState;

// Game entry g: its item code, and its quantity 256 bytes further on.
constexpr int code(int entry) { return 12308 + entry; }
constexpr int quantity(int entry) { return 12564 + entry; }

void setEntry(SyntheticState &state, int entry, quint8 itemCode, quint8 count) {
  state.set(code(entry), itemCode).set(quantity(entry), count);
}

std::vector<int> entryOf(const QByteArray &bytes, int entry) {
  return {bytesAt(bytes, code(entry))[0], bytesAt(bytes, quantity(entry))[0]};
}

// Gaps, an unknown code, entries that count as empty although one of their
// bytes is set, the last scanned entry and the first one never scanned.
SyntheticState sparseInventory() {
  SyntheticState state;
  setEntry(state, 1, 193, 0); // a code without a quantity: empty
  setEntry(state, 3, 189, 5);
  setEntry(state, 10, 240, 2); // unknown code
  setEntry(state, 20, 0, 7);   // a quantity without a code: empty
  setEntry(state, 241, 191, 1);
  setEntry(state, 242, 192, 9); // beyond the scan
  return state;
}

TEST(InventoryFieldsTest, LoadShowsNonEmptyEntriesInOrderInTheFirstSlots) {
  const StateForm form = formOf(imageOf(sparseInventory()));
  const struct {
    const char *item;
    const char *quantity;
  } shown[] = {{"Bramble Salve", "5"}, {"ERROR UNKNOWN ITEM", "2"}, {"Moss Poultice", "1"}};
  for (int slot = 0; slot < 36; ++slot) {
    SCOPED_TRACE(testing::Message() << "slot " << slot);
    const bool filled = slot < 3;
    EXPECT_EQ(form.inventory[slot].item.text,
              filled ? QString::fromLatin1(shown[slot].item) : catalogue::nothingText);
    EXPECT_EQ(form.inventory[slot].quantity,
              filled ? QString::fromLatin1(shown[slot].quantity) : QStringLiteral("0"));
  }
}

// A slot that showed an entry saves into that entry; slots that were empty
// take the entries that were empty, lowest first. Nothing lands on an entry
// no slot stands for.
TEST(InventoryFieldsTest, SlotsSaveIntoTheEntriesTheyStandFor) {
  const StateImage image = imageOf(sparseInventory());
  StateForm form = formOf(image);
  form.inventory[0].quantity = QStringLiteral("6");
  form.inventory[1].quantity = QStringLiteral("4"); // unknown code, item untouched
  form.inventory[2].item = {0, QStringLiteral("Clear Broth"), -1, true};
  form.inventory[3].item = {0, QStringLiteral("Honey Draught"), -1, true};
  form.inventory[3].quantity = QStringLiteral("2");

  const Patch patch = savedPatch(form, image);
  SyntheticState expected = sparseInventory();
  setEntry(expected, 3, 189, 6);
  setEntry(expected, 10, 240, 4);
  setEntry(expected, 241, 192, 1);
  setEntry(expected, 0, 190, 2); // the first entry that was empty at the load
  // Everything else is as it was: no item moved, doubled or lost.
  EXPECT_EQ(firstDifference(image.patched(patch), expected.bytes()), 0);
  EXPECT_FALSE(writtenPositions(patch).contains(code(242)));
  EXPECT_FALSE(writtenPositions(patch).contains(quantity(242)));
}

// A slot that looked empty holds "Nothing" even when its entry still has a
// code without a quantity; giving it a quantity stores what the slot shows.
TEST(InventoryFieldsTest, AnEmptySlotGivenAQuantityStoresNothingNotAHiddenCode) {
  SyntheticState stored;
  setEntry(stored, 0, 200, 0);
  const StateImage image = imageOf(stored);

  StateForm untouched = formOf(image);
  EXPECT_EQ(entryOf(savedBytes(untouched, image), 0), (std::vector<int>{200, 0}));

  StateForm counted = formOf(image);
  counted.inventory[0].quantity = QStringLiteral("3");
  EXPECT_EQ(entryOf(savedBytes(counted, image), 0), (std::vector<int>{0, 3}));
}

// More than 36 items, with a gap among them: the slots show the first 36,
// and the later entries are out of the editor's reach whatever the slots do.
TEST(InventoryFieldsTest, EntriesNoSlotShowsAreNeverWritten) {
  SyntheticState stored;
  for (int entry = 0; entry < 50; ++entry)
    if (entry != 5)
      setEntry(stored, entry, static_cast<quint8>(91 + entry), static_cast<quint8>(entry + 1));
  const StateImage image = imageOf(stored);
  StateForm form = formOf(image);
  EXPECT_EQ(form.inventory[5].item.text, catalogue::itemNameOf(91 + 6));
  EXPECT_EQ(form.inventory[35].item.text, catalogue::itemNameOf(91 + 36));
  for (auto &slot : form.inventory) {
    slot.item = {0, catalogue::nothingText, -1, true};
    slot.quantity = QStringLiteral("0");
  }

  const QByteArray saved = savedBytes(form, image);
  for (int entry = 0; entry < 50; ++entry) {
    SCOPED_TRACE(testing::Message() << "entry " << entry);
    const bool shown = entry <= 36 && entry != 5;
    if (shown)
      EXPECT_EQ(entryOf(saved, entry), (std::vector<int>{0, 0}));
    else
      EXPECT_EQ(entryOf(saved, entry), entryOf(image.bytes(), entry));
  }
}

// Picking every slot's item again, with gaps before many items, must not
// shift items up and so leave copies behind: the file stays as it was.
TEST(InventoryFieldsTest, RepickingEverySlotChangesNoEntry) {
  SyntheticState stored;
  for (int entry = 5; entry < 45; ++entry)
    setEntry(stored, entry, static_cast<quint8>(entry + 184), 1); // known items only
  const StateImage image = imageOf(stored);
  StateForm form = formOf(image);
  for (auto &slot : form.inventory)
    slot.item.edited = true;
  EXPECT_EQ(firstDifference(savedBytes(form, image), image.bytes()), 0);
}

// The item or quantity a slot cannot store stops the save, naming the slot.
TEST(InventoryFieldsTest, ASlotThatCannotBeStoredNamesItself) {
  struct Case {
    int slot;
    const char *item; // nullptr: left as loaded
    const char *quantity;
    const char *field;
    const char *text;
  };
  const Case cases[] = {
      {2, "           ::ITEMS::", "1", "Item slot 3", "           ::ITEMS::"},
      {2, "", "1", "Item slot 3", ""},
      {35, "Bramble salve", "1", "Item slot 36", "Bramble salve"},
      {1, "ERROR UNKNOWN ITEM", "2", "Item slot 2", "ERROR UNKNOWN ITEM"},
      {0, nullptr, "256", "Item slot 1 quantity", "256"},
      {7, nullptr, "", "Item slot 8 quantity", ""},
      {7, "Bramble Salve", "-1", "Item slot 8 quantity", "-1"},
  };
  const StateImage image = imageOf(sparseInventory());
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << ": " << c.field);
    StateForm form = formOf(image);
    if (c.item)
      form.inventory[c.slot].item = {0, QString::fromLatin1(c.item), -1, true};
    form.inventory[c.slot].quantity = QString::fromLatin1(c.quantity);
    const auto error = saveError(form, image);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->field, QString::fromLatin1(c.field));
    EXPECT_EQ(error->text, QString::fromLatin1(c.text));
  }
}

} // namespace
} // namespace document
