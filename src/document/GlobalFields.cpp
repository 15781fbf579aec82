/*
 * Reads each global field into decimal text and writes the texts back, pairing form.numbers[i]
 * with globalFields[i] by index.
 */
#include "document/GlobalFields.h"

namespace document {

GlobalForm readGlobalFields(const StateImage &image) {
  GlobalForm form;
  for (std::size_t i = 0; i < globalFields.size(); ++i) {
    const NumberField &field = globalFields[i];
    // No order is passed, so every field is read little-endian, which is the default each entry of
    // globalFields uses.
    form.numbers[i] = QString::number(readNumber(image, field.position, field.width));
  }
  return form;
}

void writeGlobalFields(const GlobalForm &form, FieldWriter &writer) {
  for (std::size_t i = 0; i < globalFields.size(); ++i) {
    const NumberField &field = globalFields[i];
    writer.writeNumber(QString::fromLatin1(field.caption), form.numbers[i], field.position,
                       field.width);
  }
}

} // namespace document
