/*
 * Decodes and encodes the option page: the flag boxes, the pendant list and the auto-revive list.
 * A flag shows checked only when its entry reads back and its first byte is 255. The save writes a
 * flag's bytes only when it is checked, and writes each list only when it was edited, so untouched
 * options keep the loaded bytes.
 */
#include "document/OptionFields.h"

#include "document/CharacterFields.h"

namespace document {

namespace {

int autoRevivePosition(int character) { return characterRecord(character) + autoReviveRecordByte; }

// A byte matching no pendant state shows as row 0, "No Pendant"; while the list stays unedited,
// the save does not overwrite that byte.
int pendantRowOf(quint8 value) {
  for (std::size_t row = 0; row < pendantStates.size(); ++row)
    if (pendantStates[row].value == value)
      return static_cast<int>(row);
  return 0;
}

} // namespace

QStringList pendantRows() {
  QStringList rows;
  for (const PendantState &state : pendantStates)
    rows << QString::fromLatin1(state.text);
  return rows;
}

QStringList autoReviveRows() { return {QStringLiteral("No"), QStringLiteral("Yes")}; }

OptionForm readOptions(const StateImage &image) {
  OptionForm form;
  for (std::size_t i = 0; i < optionFlags.size(); ++i) {
    const OptionFlag &flag = optionFlags[i];
    form.flags[i].checked = flag.readBack && image.byteAt(flag.positions[0]) == 255;
  }
  const quint8 pendant = image.byteAt(pendantPosition);
  form.pendant = {pendantRowOf(pendant), {}, pendant, false};
  const quint8 revive = image.byteAt(autoRevivePosition(autoReviveShownCharacter));
  // Only 255 counts as on; any other byte, nonzero or not, shows "No".
  form.autoRevive = {revive == autoReviveOn ? 1 : 0, {}, revive, false};
  return form;
}

void writeOptions(const OptionForm &form, FieldWriter &writer) {
  for (std::size_t i = 0; i < optionFlags.size(); ++i) {
    if (!form.flags[i].checked)
      continue;
    for (const int position : optionFlags[i].positions)
      if (position != 0)
        writer.writeByte(position, optionFlags[i].value);
  }
  // The two lists write only when changed since the load; untouched, the
  // pendant byte and the seven revive bytes keep whatever they held.
  if (form.pendant.edited) {
    const auto row = static_cast<std::size_t>(form.pendant.row);
    // A row past the table, or a negative row that turns into a huge size_t, falls back to the
    // first state instead of indexing out of range.
    writer.writeByte(pendantPosition, pendantStates[row < pendantStates.size() ? row : 0].value);
  }
  if (form.autoRevive.edited) {
    const quint8 value = form.autoRevive.row == 1 ? autoReviveOn : 0;
    for (int character = 0; character < characterCount; ++character)
      writer.writeByte(autoRevivePosition(character), value);
  }
}

} // namespace document
