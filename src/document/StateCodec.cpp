/*
 * Runs every field group's reader and writer in one fixed order. The reader reports progress steps
 * between groups. The writer shares one FieldWriter across all groups, so the first group to fail
 * stops every later write.
 */
#include "document/StateCodec.h"

#include "document/BattleFields.h"
#include "document/CharacterFields.h"
#include "document/GlobalFields.h"
#include "document/InventoryFields.h"
#include "document/OptionFields.h"
#include "document/TechFields.h"

namespace document {

StateForm readState(const StateImage &image, const ProgressStep &progress) {
  StateForm form;
  form.globals = readGlobalFields(image);
  progress(20);
  for (int character = 0; character < characterCount; ++character) {
    form.characters[character] = readCharacter(image, character);
    progress(20);
  }
  progress(1);
  // Dual techs and triple techs advance the bar separately, as two steps.
  form.techs = readTechs(image);
  progress(15);
  progress(10);
  progress(1);
  // The battle and inventory readers take the callback themselves and report their own steps.
  form.battle = readBattle(image, progress);
  form.inventory = readInventory(image, progress);
  form.options = readOptions(image);
  return form;
}

std::variant<Patch, FieldError> writeState(const StateForm &form, const StateImage &loaded) {
  FieldWriter writer(loaded);
  writeGlobalFields(form.globals, writer);
  for (int character = 0; character < characterCount; ++character)
    writeCharacter(form.characters[character], character, loaded, writer);
  writeTechs(form.techs, writer);
  writeBattle(form.battle, writer);
  writeInventory(form.inventory, loaded, writer);
  writeOptions(form.options, writer);
  // Any error drops the whole patch, so a save with one bad field changes nothing.
  if (writer.error())
    return *writer.error();
  return writer.patch();
}

} // namespace document
