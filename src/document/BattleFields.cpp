/*
 * Moves the battle slots between a state image and the battle form: thirteen fields for each
 * enemy, then each party fighter's current HP.
 */
#include "document/BattleFields.h"

#include "document/FieldNames.h"

namespace document {

BattleForm readBattle(const StateImage &image, const ProgressStep &progress) {
  BattleForm form;
  for (int enemy = 0; enemy < enemyCount; ++enemy) {
    for (std::size_t i = 0; i < enemyFields.size(); ++i) {
      const NumberField &field = enemyFields[i];
      form.enemies[enemy][i] =
          QString::number(readNumber(image, enemySlot(enemy) + field.position, field.width));
    }
    // Each enemy reports one step and the party reports three together, so a read reports ten
    // steps, one per battle slot.
    progress(1);
  }
  for (int fighter = 0; fighter < partyFighterCount; ++fighter)
    form.party[fighter] =
        QString::number(readNumber(image, partySlot(fighter), partyHitPoints.width));
  progress(3);
  return form;
}

void writeBattle(const BattleForm &form, FieldWriter &writer) {
  if (!form.editorOn)
    return;
  for (int enemy = 0; enemy < enemyCount; ++enemy) {
    for (std::size_t i = 0; i < enemyFields.size(); ++i) {
      const NumberField &field = enemyFields[i];
      // Enemy 0's slot is partySlot(3) = 27204 + 3 × 128 = 27588, so its HIT% field, 55 bytes in,
      // is byte 27643.
      writer.writeNumber(enemyFieldName(enemy, QString::fromLatin1(field.caption)),
                         form.enemies[enemy][i], enemySlot(enemy) + field.position, field.width);
    }
  }
  for (int fighter = 0; fighter < partyFighterCount; ++fighter)
    writer.writeNumber(partyFighterName(fighter), form.party[fighter], partySlot(fighter),
                       partyHitPoints.width);
}

} // namespace document
