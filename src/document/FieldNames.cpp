/*
 * Builds the accessible names that controls carry and save errors quote, from catalogue character
 * names and 1-based numbers. Slot, enemy and fighter indexes arrive 0-based, so slot 11 reads
 * "Item slot 12".
 */
#include "document/FieldNames.h"

#include "catalogue/TechCatalogue.h"

namespace document {

QString characterFieldName(int character, const QString &caption) {
  return catalogue::characterNames()[character] + QLatin1Char(' ') + caption;
}

QString itemSlotName(int slot) { return QStringLiteral("Item slot %1").arg(slot + 1); }

// Built on itemSlotName, so a quantity box's name always begins with its slot's name.
QString itemQuantityName(int slot) { return itemSlotName(slot) + QStringLiteral(" quantity"); }

QString enemyFieldName(int enemy, const QString &caption) {
  return QStringLiteral("Enemy %1 %2").arg(enemy + 1).arg(caption);
}

QString partyFighterName(int fighter) { return QStringLiteral("Character %1 HP").arg(fighter + 1); }

QString dualTechName(int pair) {
  const auto &techPair = catalogue::techPairs()[pair];
  const auto &names = catalogue::characterNames();
  return QStringLiteral("%1 and %2 Dual Techs").arg(names[techPair.first], names[techPair.second]);
}

} // namespace document
