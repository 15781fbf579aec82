#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace catalogue {

// Every one-byte item code has a display text; 213 codes are known items
// (code 0 is the empty slot "Nothing"), the other 43 answer unknownItemText.
inline constexpr int knownItemCount = 213;
inline const QString nothingText = QStringLiteral("Nothing");
inline const QString unknownItemText = QStringLiteral("ERROR UNKNOWN ITEM");

QString itemNameOf(quint8 code);

// The code whose display text equals text exactly (case-sensitive, no
// trimming). Headers, unknownItemText and any other text give no code.
std::optional<quint8> itemCodeOf(const QString &text);

enum class EquipmentSlot { Helm, Armour, Weapon, Relic };

// Rows of a character's equipment list: "Nothing", then the slot's items in
// list order. Pim's weapon list gets its extra empty top row from the window,
// not from here. A character index outside 0 to 6 gives no rows.
QStringList equipmentRows(EquipmentSlot slot, int character);

// The codes behind equipmentRows after "Nothing", in row order.
QList<quint8> equipmentCodes(EquipmentSlot slot, int character);

// The 227 rows every inventory list holds: "Nothing", then the known items in
// code order with the 14 category headers in front of their first codes.
const QStringList &inventoryRows();

// The header text shown before a category's first code, or an empty text.
QString categoryHeaderBefore(quint8 code);

} // namespace catalogue
