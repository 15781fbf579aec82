#include "document/TechFields.h"

#include "catalogue/TechCatalogue.h"
#include "document/TechMasks.h"

namespace document {

TechForm readTechs(const StateImage &image) {
  TechForm form;
  for (int pair = 0; pair < catalogue::techPairCount; ++pair) {
    const quint8 byte = image.byteAt(dualTechStart + pair);
    form.dual[pair] = {rowOfMask(dualTechMasks, byte), {}, byte, false};
  }
  for (int triple = 0; triple < catalogue::tripleTechCount; ++triple)
    form.triple[triple] = {image.byteAt(tripleTechStart + triple) == tripleTechLearned, false};
  return form;
}

// Lists and boxes nobody touched keep their bytes, so a byte that is no
// mask, or a triple-tech byte other than 0 and 0x80, survives a save.
void writeTechs(const TechForm &form, FieldWriter &writer) {
  for (int pair = 0; pair < catalogue::techPairCount; ++pair) {
    const Choice &choice = form.dual[pair];
    if (choice.edited)
      writer.writeByte(dualTechStart + pair, maskOfRow(dualTechMasks, choice.row));
    else
      writer.keep(dualTechStart + pair, 1);
  }
  for (int triple = 0; triple < catalogue::tripleTechCount; ++triple) {
    const Check &check = form.triple[triple];
    if (check.edited)
      writer.writeByte(tripleTechStart + triple, check.checked ? tripleTechLearned : 0);
    else
      writer.keep(tripleTechStart + triple, 1);
  }
}

} // namespace document
