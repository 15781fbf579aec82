#include "catalogue/ItemCatalogue.h"

#include "catalogue/ItemNames.h"

#include <QHash>

#include <array>
#include <span>

namespace catalogue {

namespace {

// The inventory lists group the items under these header rows, each in front
// of its category's first code. The leading spaces are part of the text, so
// they must stay exactly as they are.
struct CategoryHeader {
  quint8 firstCode;
  const char *text;
};

constexpr std::array<CategoryHeader, 14> categoryHeaders{{
    {1, "::DARIEL'S SWORDS::"},
    {17, "   ::VELKA'S BOWS::"},
    {31, "   ::OSTRA'S GUNS::"},
    {46, "   ::KESH'S ARMS::"},
    {59, "   ::PIM'S BLADES::"},
    {68, "    ::TOVA'S FISTS::"},
    {75, "::WENDAR'S SCYTHES::"},
    {91, "           ::ARMOUR::"},
    {124, "           ::HELMS::"},
    {149, "           ::RELICS::"},
    {189, "           ::ITEMS::"},
    {205, "           ::TABS::"},
    {208, "::PREHISTORIC MONEY::"},
    {212, "  ::SCENARIO ITEMS::"},
}};

// Every code above this one is unknown, so the inventory pass stops here.
constexpr int lastItemCode = 231;

// An ascending run of item codes, both ends included.
struct CodeRun {
  quint8 first;
  quint8 last;
};

// Weapon lists by character index. Dariel's and Pim's later weapons have codes
// past Wendar's scythes, so their lists join several runs in the game's order.
constexpr std::array<CodeRun, 4> darielWeapons{{{1, 15}, {79, 79}, {16, 16}, {83, 85}}};
constexpr std::array<CodeRun, 1> velkaWeapons{{{17, 26}}};
constexpr std::array<CodeRun, 1> ostraWeapons{{{31, 41}}};
constexpr std::array<CodeRun, 1> keshWeapons{{{46, 57}}};
constexpr std::array<CodeRun, 2> pimWeapons{{{59, 67}, {80, 82}}};
constexpr std::array<CodeRun, 1> tovaWeapons{{{68, 72}}};
constexpr std::array<CodeRun, 1> wendarWeapons{{{75, 78}}};

constexpr std::array<std::span<const CodeRun>, 7> weaponRuns{
    darielWeapons, velkaWeapons, ostraWeapons, keshWeapons, pimWeapons, tovaWeapons, wendarWeapons,
};

// Armour, helms and relics are shared by everyone.
constexpr std::array<CodeRun, 1> armourRuns{{{91, 122}}};
constexpr std::array<CodeRun, 1> helmRuns{{{124, 147}}};
constexpr std::array<CodeRun, 1> relicRuns{{{149, 187}}};

std::span<const CodeRun> runsOf(EquipmentSlot slot, int character) {
  switch (slot) {
  case EquipmentSlot::Helm:
    return helmRuns;
  case EquipmentSlot::Armour:
    return armourRuns;
  case EquipmentSlot::Weapon:
    return weaponRuns[std::size_t(character)];
  case EquipmentSlot::Relic:
    return relicRuns;
  }
  return {};
}

bool isCharacterIndex(int character) {
  return character >= 0 && character < int(weaponRuns.size());
}

// The display text of every byte value, built once from the name table.
const std::array<QString, 256> &namesByCode() {
  static const std::array<QString, 256> names = [] {
    std::array<QString, 256> table;
    table.fill(unknownItemText);
    table[0] = nothingText;
    for (const detail::ItemName &item : detail::itemNames)
      table[item.code] = QString::fromLatin1(item.text);
    return table;
  }();
  return names;
}

// The reverse look-up; only catalogue texts are in it, so headers and the
// unknown-item text find nothing.
const QHash<QString, quint8> &codesByName() {
  static const QHash<QString, quint8> codes = [] {
    QHash<QString, quint8> table;
    table.reserve(knownItemCount);
    table.insert(nothingText, 0);
    for (const detail::ItemName &item : detail::itemNames)
      table.insert(QString::fromLatin1(item.text), item.code);
    return table;
  }();
  return codes;
}

} // namespace

QString itemNameOf(quint8 code) { return namesByCode()[code]; }

std::optional<quint8> itemCodeOf(const QString &text) {
  const auto found = codesByName().constFind(text);
  if (found == codesByName().constEnd())
    return std::nullopt;
  return found.value();
}

QList<quint8> equipmentCodes(EquipmentSlot slot, int character) {
  QList<quint8> codes;
  if (!isCharacterIndex(character))
    return codes;
  for (const CodeRun &run : runsOf(slot, character)) {
    for (int code = run.first; code <= run.last; ++code)
      codes.append(quint8(code));
  }
  return codes;
}

QStringList equipmentRows(EquipmentSlot slot, int character) {
  QStringList rows;
  if (!isCharacterIndex(character))
    return rows;
  rows.append(nothingText);
  for (quint8 code : equipmentCodes(slot, character))
    rows.append(itemNameOf(code));
  return rows;
}

const QStringList &inventoryRows() {
  static const QStringList rows = [] {
    QStringList list;
    for (int code = 0; code <= lastItemCode; ++code) {
      const QString header = categoryHeaderBefore(quint8(code));
      if (!header.isEmpty())
        list.append(header);
      const QString name = itemNameOf(quint8(code));
      if (name != unknownItemText)
        list.append(name);
    }
    return list;
  }();
  return rows;
}

QString categoryHeaderBefore(quint8 code) {
  for (const CategoryHeader &header : categoryHeaders) {
    if (header.firstCode == code)
      return QString::fromLatin1(header.text);
  }
  return {};
}

} // namespace catalogue
