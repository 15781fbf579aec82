#include "catalogue/ItemCatalogue.h"

#include "CatalogueTestData.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace catalogue {
namespace {

using testdata::asInts;
using testdata::codeRange;
using testdata::joined;

struct EquipmentCase {
  const char *label;
  EquipmentSlot slot;
  int character;
  std::vector<int> codes; // after "Nothing"
};

std::vector<EquipmentCase> equipmentCases() {
  std::vector<EquipmentCase> cases = {
      {"Dariel weapons", EquipmentSlot::Weapon, 0, joined(codeRange(1, 15), {79, 16, 83, 84, 85})},
      {"Velka weapons", EquipmentSlot::Weapon, 1, codeRange(17, 26)},
      {"Ostra weapons", EquipmentSlot::Weapon, 2, codeRange(31, 41)},
      {"Kesh weapons", EquipmentSlot::Weapon, 3, codeRange(46, 57)},
      {"Pim weapons", EquipmentSlot::Weapon, 4, joined(codeRange(59, 67), {80, 81, 82})},
      {"Tova weapons", EquipmentSlot::Weapon, 5, codeRange(68, 72)},
      {"Wendar weapons", EquipmentSlot::Weapon, 6, codeRange(75, 78)},
  };
  // Armour, helms and relics are the same for all seven characters.
  for (int character = 0; character < 7; ++character) {
    cases.push_back({"armour", EquipmentSlot::Armour, character, codeRange(91, 122)});
    cases.push_back({"helms", EquipmentSlot::Helm, character, codeRange(124, 147)});
    cases.push_back({"relics", EquipmentSlot::Relic, character, codeRange(149, 187)});
  }
  return cases;
}

TEST(ItemListsTest, EquipmentListsHoldNothingThenTheSlotsCodesInGameOrder) {
  for (const EquipmentCase &c : equipmentCases()) {
    SCOPED_TRACE(testing::Message() << c.label << ", character " << c.character);
    EXPECT_EQ(asInts(equipmentCodes(c.slot, c.character)), c.codes);

    QStringList expectedRows = {nothingText};
    for (int code : c.codes)
      expectedRows.append(itemNameOf(quint8(code)));
    EXPECT_EQ(equipmentRows(c.slot, c.character), expectedRows);
  }
}

TEST(ItemListsTest, EquipmentRowCountsMatchTheWindowsLists) {
  constexpr int weaponRowCounts[] = {21, 11, 12, 13, 13, 6, 5};
  for (int character = 0; character < 7; ++character) {
    SCOPED_TRACE(testing::Message() << "character " << character);
    EXPECT_EQ(equipmentRows(EquipmentSlot::Weapon, character).size(), weaponRowCounts[character]);
    EXPECT_EQ(equipmentRows(EquipmentSlot::Armour, character).size(), 33);
    EXPECT_EQ(equipmentRows(EquipmentSlot::Helm, character).size(), 25);
    EXPECT_EQ(equipmentRows(EquipmentSlot::Relic, character).size(), 40);
  }
  // Dariel's later swords sit at rows 16 to 20, below code 15.
  const QStringList dariel = equipmentRows(EquipmentSlot::Weapon, 0);
  EXPECT_EQ(dariel.mid(16), QStringList({itemNameOf(79), itemNameOf(16), itemNameOf(83),
                                         itemNameOf(84), itemNameOf(85)}));
}

TEST(ItemListsTest, CharacterOutsideTheCastGivesNoRows) {
  for (int character : {-1, 7, 100}) {
    for (EquipmentSlot slot : {EquipmentSlot::Weapon, EquipmentSlot::Armour}) {
      EXPECT_TRUE(equipmentRows(slot, character).isEmpty()) << character;
      EXPECT_TRUE(equipmentCodes(slot, character).isEmpty()) << character;
    }
  }
}

TEST(ItemListsTest, HeaderStandsBeforeEachCategorysFirstCodeOnly) {
  for (int code = 0; code <= 255; ++code) {
    QString expected;
    for (const testdata::Header &header : testdata::headers) {
      if (header.firstCode == code)
        expected = header.text();
    }
    EXPECT_EQ(categoryHeaderBefore(quint8(code)), expected) << "code " << code;
  }
}

TEST(ItemListsTest, InventoryRowsAreNothingThenKnownCodesInOrderWithHeaders) {
  const QStringList &rows = inventoryRows();
  ASSERT_EQ(rows.size(), 227);
  EXPECT_EQ(rows.front(), nothingText);
  EXPECT_EQ(rows.back(), itemNameOf(231));

  // Rows fixed by counting the game's list by hand: Wendar's header is followed
  // by codes 75 to 85 (grouping follows code order, not ownership).
  struct RowCase {
    int row;
    QString text;
  };
  const RowCase rowCases[] = {
      {1, QStringLiteral("::DARIEL'S SWORDS::")},
      {18, QStringLiteral("   ::VELKA'S BOWS::")},
      {70, QStringLiteral("::WENDAR'S SCYTHES::")},
      {71, itemNameOf(75)},
      {81, itemNameOf(85)},
      {82, QStringLiteral("           ::ARMOUR::")},
      {206, QStringLiteral("  ::SCENARIO ITEMS::")},
      {207, itemNameOf(212)},
  };
  for (const RowCase &c : rowCases)
    EXPECT_EQ(rows[c.row], c.text) << "row " << c.row;

  // Every other row is either an item in ascending code order or a header
  // directly above its category's first code.
  int previousCode = 0;
  int itemRows = 0;
  int headerRows = 0;
  for (qsizetype row = 1; row < rows.size(); ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row << " " << rows[row].toStdString());
    if (const std::optional<quint8> code = itemCodeOf(rows[row])) {
      EXPECT_GT(int(*code), previousCode);
      previousCode = *code;
      ++itemRows;
      continue;
    }
    ++headerRows;
    const auto header = std::find_if(testdata::headers.begin(), testdata::headers.end(),
                                     [&](const auto &h) { return h.text() == rows[row]; });
    ASSERT_NE(header, testdata::headers.end()) << "neither an item nor a header";
    ASSERT_LT(row + 1, rows.size());
    EXPECT_EQ(itemCodeOf(rows[row + 1]), std::optional<quint8>(quint8(header->firstCode)));
  }
  EXPECT_EQ(itemRows, knownItemCount - 1);
  EXPECT_EQ(headerRows, 14);
}

} // namespace
} // namespace catalogue
