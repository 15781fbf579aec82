#pragma once

#include <QString>

namespace document {

// The accessible names of the window's controls. Save errors name a field
// the same way, so the window can find and show the control that failed.
QString characterFieldName(int character, const QString &caption); // "Dariel Level"
QString itemSlotName(int slot);                                    // "Item slot 12"
QString itemQuantityName(int slot);                                // "Item slot 12 quantity"
QString enemyFieldName(int enemy, const QString &caption);         // "Enemy 3 Fire"
QString partyFighterName(int fighter);                             // "Character 1 HP"
QString dualTechName(int pair);                                    // "Dariel and Velka Dual Techs"

} // namespace document
