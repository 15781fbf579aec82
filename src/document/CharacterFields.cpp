/*
 * Reads and writes one character's entries in a state image: the name, the numeric record fields,
 * the four equipment bytes and the single-tech byte. Reading turns bytes into form text. Writing
 * turns that text back into bytes through a FieldWriter, keeps the loaded bytes of anything the
 * user left untouched and fails any field whose text cannot be stored. writeCharacter needs the
 * image the form was read from, because the name is compared with the loaded one.
 */
#include "document/CharacterFields.h"

#include "catalogue/NameEncoding.h"
#include "document/FieldNames.h"
#include "document/TechMasks.h"

namespace document {

namespace {

QString fieldName(int character, const char *caption) {
  return characterFieldName(character, QString::fromLatin1(caption));
}

void writeName(const QString &name, int character, const StateImage &loaded, FieldWriter &writer) {
  const int position = characterName(character);
  // An untouched name keeps its bytes, even those the game's set cannot show.
  if (name == readName(loaded, character)) {
    writer.keep(position, characterNameLength);
    return;
  }
  for (int i = 0; i < characterNameLength; ++i) {
    // A place past the end of the name gets an empty view and so 0x00, and so does a character
    // outside the set. "Ann" writes 0xA0, 0xC7, 0xC7, 0x00, 0x00, and any characters past the
    // fifth are dropped.
    const QStringView character = i < name.size() ? QStringView(name).mid(i, 1) : QStringView();
    writer.writeByte(position + i, catalogue::nameByteOf(character));
  }
}

} // namespace

QString readName(const StateImage &image, int character) {
  QString name;
  for (int i = 0; i < characterNameLength; ++i)
    name += catalogue::nameCharOf(image.byteAt(characterName(character) + i));
  return name;
}

CharacterForm readCharacter(const StateImage &image, int character) {
  CharacterForm form;
  const int record = characterRecord(character);
  form.name = readName(image, character);
  for (std::size_t i = 0; i < characterNumberFields.size(); ++i) {
    const NumberField &field = characterNumberFields[i];
    form.numbers[i] =
        QString::number(readNumber(image, record + field.position, field.width, field.order));
  }
  for (std::size_t i = 0; i < equipmentFields.size(); ++i) {
    // Any byte loads; a code outside the catalogue shows unknownItemText.
    const quint8 code = image.byteAt(record + equipmentFields[i].position);
    form.equipment[i] = {0, catalogue::itemNameOf(code), code, false};
  }
  const quint8 techByte = image.byteAt(singleTechStart + character);
  form.singleTech = {rowOfMask(singleTechMasks, techByte), {}, techByte, false};
  return form;
}

void writeCharacter(const CharacterForm &form, int character, const StateImage &loaded,
                    FieldWriter &writer) {
  const int record = characterRecord(character);
  writeName(form.name, character, loaded, writer);
  for (std::size_t i = 0; i < characterNumberFields.size(); ++i) {
    const NumberField &field = characterNumberFields[i];
    writer.writeNumber(fieldName(character, field.caption), form.numbers[i],
                       record + field.position, field.width, field.order);
  }
  for (std::size_t i = 0; i < equipmentFields.size(); ++i) {
    const Choice &choice = form.equipment[i];
    const int position = record + equipmentFields[i].position;
    // An untouched slot keeps its byte, so an unknown code survives a save. Edited text that is a
    // header or unknownItemText has no code, so that field fails instead.
    if (!choice.edited) {
      writer.keep(position, 1);
    } else if (const auto code = catalogue::itemCodeOf(choice.text)) {
      writer.writeByte(position, *code);
    } else {
      writer.fail({fieldName(character, equipmentFields[i].caption), choice.text,
                   QStringLiteral("is not an item: pick an item or \"Nothing\"")});
    }
  }
  const int techPosition = singleTechStart + character;
  // The byte is rewritten from the chosen row's mask only after an edit; otherwise the loaded byte
  // is kept, whatever its value.
  if (form.singleTech.edited)
    writer.writeByte(techPosition, maskOfRow(singleTechMasks, form.singleTech.row));
  else
    writer.keep(techPosition, 1);
}

} // namespace document
