/*
 * Builds the "Character Settings" frame and moves its values between the controls and a
 * document::StateForm. The constructor makes a name box, fourteen number boxes and four equipment
 * lists for every character, each field at one shared spot, then adds the captions once, since all
 * characters share them. showCharacter makes only one character's set visible. A load runs
 * clearLists, then fillEquipmentLists, then showForm, which picks the stored rows by their text
 * and so needs the rows already in place. readForm copies back each name, number, picked row and
 * edited flag.
 */
#include "window/CharacterPage.h"

#include "catalogue/ItemCatalogue.h"
#include "catalogue/TechCatalogue.h"
#include "document/CharacterFields.h"
#include "document/FieldNames.h"
#include "window/Dialog.h"
#include "window/EditTracking.h"
#include "window/ListOperations.h"
#include "window/PageLabels.h"
#include "window/Portraits.h"
#include "window/Twips.h"
#include "window/TypingLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace window {

namespace {

using document::CharacterNumber;

// Where each number box stands in the frame, with its caption and how many
// characters a user may type (0: no limit). Rows follow the page top down.
struct NumberBox {
  // Indexes both document::characterNumberFields and the page's numbers array, so the order of
  // this table's rows never decides where a box is stored.
  CharacterNumber field;
  const char *label;
  // labelLeft, boxLeft, top and width are layout units that pixels() and place() convert.
  int labelLeft;
  int boxLeft;
  int top;
  int width;
  int typingLimit;
};

// The caption width comes from the gap between labelLeft and boxLeft. For example, HP's "/" at
// 2040 before its box at 2160 gets pixels(120) - 1.
constexpr std::array<NumberBox, 14> numberBoxes{{
    {document::Lvl, "Level:", 1200, 1680, 840, 375, 2},
    {document::HPCur, "HP:", 1200, 1680, 1200, 375, 3},
    {document::HPMax, "/", 2040, 2160, 1200, 375, 3},
    {document::MpCur, "MP:", 1200, 1680, 1560, 375, 3},
    {document::MpMax, "/", 2040, 2160, 1560, 375, 3},
    {document::Xp, "XP:", 1200, 1680, 1920, 1095, 7},
    {document::XpNext, "Next Lvl:", 2880, 3600, 1920, 975, 0},
    {document::Pwr, "PWR.", 1200, 1920, 2520, 375, 2},
    {document::Spd, "SPD.", 2640, 3360, 2520, 375, 2},
    {document::Hit, "HIT.", 1200, 1920, 2880, 375, 2},
    {document::Ev, "EV.", 2640, 3360, 2880, 375, 2},
    {document::Mag, "MAG.", 1200, 1920, 3240, 375, 2},
    {document::Stam, "STAM.", 2640, 3360, 3240, 375, 2},
    {document::MDef, "M DEF:", 1200, 1920, 3600, 375, 2},
}};

// One caption and top edge per equipment list; the lists share their left edge and width.
struct EquipmentRow {
  const char *label;
  int top;
};

// Indexed like document::equipmentFields (helm, armour, weapon, relic); the
// page shows weapon first.
constexpr std::array<EquipmentRow, 4> equipmentRows{
    {{"Helm:", 5160}, {"Armour:", 4800}, {"Weapon:", 4440}, {"Relic:", 5520}}};

// equipmentLeft is also the right bound of every equipment caption.
constexpr int equipmentLeft = 2040;
constexpr int checkConstLeft = 2640;
constexpr int textBoxHeight = 285;
// Lists are 30 units taller than text boxes (315 against 285).
constexpr int listHeight = 315;
// Index into the per-character arrays of the character whose weapon list gets an extra top row.
constexpr int pimCharacter = 4;
// Position of the weapon entry in equipmentRows and in the equipment array.
constexpr std::size_t weaponSlot = 2;

// A caption sits left of its control and keeps clear of it.
QLabel *addCaption(QWidget *parent, const QString &text, int left, int top, int controlLeft) {
  // The caption is moved down 2 pixels from the control's top.
  auto *label = new QLabel(text, parent);
  label->move(pixels(left), pixels(top) + 2);
  // The width runs from the caption's left edge to the control's left edge, less a pixel. For
  // example, "Level:" at 1200 before 1680 gets pixels(480) - 1.
  fitLabel(label, pixels(controlLeft - left) - 1);
  return label;
}

} // namespace

// Creates all seven characters' controls stacked at the same places, so a switch only changes
// which ones are visible.
CharacterPage::CharacterPage(QWidget *parent)
    : QGroupBox(QStringLiteral("Character Settings"), parent) {
  setObjectName(QStringLiteral("Frame1"));
  const auto &names = catalogue::characterNames();
  // Names take only what the game's character set can store, and a space.
  const QRegularExpression nameCharacter(QStringLiteral("^[A-Za-z0-9! ]$"));

  for (int k = 0; k < document::characterCount; ++k) {
    port[k] = new QLabel(this);
    port[k]->setObjectName(QStringLiteral("port%1").arg(k));
    // The pixmap is made at the same 735-unit square that place() gives the label.
    port[k]->setPixmap(portraitIcon(k).pixmap(pixels(735), pixels(735)));
    port[k]->setAccessibleName(names[k] + QStringLiteral(" portrait"));
    place(port[k], 240, 360, 735, 735);

    txtCharName[k] = new QLineEdit(this);
    txtCharName[k]->setObjectName(QStringLiteral("txtCharName%1").arg(k));
    txtCharName[k]->setAccessibleName(document::characterFieldName(k, document::nameCaption));
    // Caps the name at document::characterNameLength and admits only characters that match
    // nameCharacter, one at a time.
    limitTyping(txtCharName[k], document::characterNameLength, nameCharacter);
    place(txtCharName[k], 1440, 360, 1575, textBoxHeight);

    for (std::size_t row = 0; row < numberBoxes.size(); ++row) {
      const NumberBox &box = numberBoxes[row];
      const auto &field = document::characterNumberFields[box.field];
      auto *edit = new QLineEdit(this);
      // The object name is the field's control name followed by the character index.
      edit->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(field.control)).arg(k));
      edit->setAccessibleName(document::characterFieldName(k, QString::fromLatin1(field.caption)));
      // A typingLimit of 0 leaves the box unlimited.
      limitTyping(edit, box.typingLimit);
      place(edit, box.boxLeft, box.top, box.width, textBoxHeight);
      // Stored under box.field, not under the table row.
      numbers[box.field][k] = edit;
    }

    for (std::size_t slot = 0; slot < equipment.size(); ++slot) {
      const auto &field = document::equipmentFields[slot];
      auto *list = new QComboBox(this);
      list->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(field.control)).arg(k));
      list->setAccessibleName(document::characterFieldName(k, QString::fromLatin1(field.caption)));
      // Raised by 15 so that a 315-high list and a 285-high text box share a centre line.
      place(list, equipmentLeft, equipmentRows[slot].top - 15, 1695, listHeight);
      // Picks or typing by the user mark this list as edited.
      trackUserEdits(list);
      equipment[slot][k] = list;
    }
  }

  // Captions are made once, outside the per-character loop, because every character uses the same
  // ones.
  for (const NumberBox &box : numberBoxes)
    addCaption(this, QString::fromLatin1(box.label), box.labelLeft, box.top, box.boxLeft);
  for (const EquipmentRow &row : equipmentRows)
    addCaption(this, QString::fromLatin1(row.label), 1200, row.top, equipmentLeft);

  Label13 = addCaption(this, QStringLiteral("Constrain to Levels:"), 1200, 3960, checkConstLeft);
  Label13->setObjectName(QStringLiteral("Label13"));
  checkConst = new QCheckBox(this);
  checkConst->setObjectName(QStringLiteral("checkConst"));
  checkConst->setAccessibleName(QStringLiteral("Constrain to Levels"));
  place(checkConst, checkConstLeft, 3960, 255, 255);
  // adjustSize replaces the 255 square with the box's own size hint.
  checkConst->adjustSize();
  // The level constraint was never finished: the switch stays off for good.
  Label13->setEnabled(false);
  checkConst->setEnabled(false);

  // Hides every character's controls except character 0's.
  showCharacter(0);
}

// Toggles the portraits directly and every control array through changeControl. The index must lie
// in 0 .. characterCount - 1, since it indexes the arrays unchecked.
void CharacterPage::showCharacter(int character) {
  for (int k = 0; k < document::characterCount; ++k)
    port[k]->setVisible(k == character);
  shownCharacter_ = character;
  changeControl(txtCharName, character);
  for (auto &controls : numbers)
    changeControl(controls, character);
  for (auto &controls : equipment)
    changeControl(controls, character);
}

// Searches the name box, number boxes and lists of every character. Portraits, captions and
// checkConst are not searched, so they give -1.
int CharacterPage::characterOf(const QWidget *control) const {
  for (int k = 0; k < document::characterCount; ++k) {
    if (txtCharName[k] == control)
      return k;
    for (const auto &controls : numbers)
      if (controls[k] == control)
        return k;
    for (const auto &controls : equipment)
      if (controls[k] == control)
        return k;
  }
  return -1;
}

// Clears the edited flag too, so emptying a list never counts as a user change.
void CharacterPage::clearLists() {
  for (auto &controls : equipment)
    for (QComboBox *list : controls) {
      list->clear();
      setEdited(list, false);
    }
  // Pim's weapon list starts with an empty row above "Nothing".
  equipment[weaponSlot][pimCharacter]->addItem(QString());
  equipment[weaponSlot][pimCharacter]->setCurrentIndex(0);
}

// Appends the catalogue rows for each slot and character, and advances the progress bar as it
// goes.
void CharacterPage::fillEquipmentLists(Dialog &progress) {
  for (std::size_t slot = 0; slot < equipment.size(); ++slot) {
    const auto kind = document::equipmentFields[slot].slot;
    // Weapons differ per character; the other slots share one set of rows,
    // and the bar steps once per code of each distinct set.
    const bool perCharacter = kind == catalogue::EquipmentSlot::Weapon;
    for (int k = 0; k < document::characterCount; ++k) {
      QComboBox *list = equipment[slot][k];
      // addItems appends, so rows added by clearLists stay above the catalogue rows.
      list->addItems(catalogue::equipmentRows(kind, k));
      // A list left with no current row after the append is set to its first row.
      if (list->currentIndex() < 0)
        list->setCurrentIndex(0);
      // The bar advances by the code count plus one. Weapon lists advance it for every character;
      // the other slots only for k == 0. A helm set with 30 codes adds 31 once.
      if (perCharacter || k == 0)
        progress.advanceProgress(static_cast<int>(catalogue::equipmentCodes(kind, k).size()) + 1);
    }
  }
}

// Matches each stored equipment choice against the list rows by its text. When no row matches, the
// tooltip names the stored code so the user knows it is kept.
void CharacterPage::showForm(const document::StateForm &form) {
  for (int k = 0; k < document::characterCount; ++k) {
    const document::CharacterForm &character = form.characters[k];
    txtCharName[k]->setText(character.name);
    for (std::size_t field = 0; field < numbers.size(); ++field)
      numbers[field][k]->setText(character.numbers[field]);
    for (std::size_t slot = 0; slot < equipment.size(); ++slot) {
      QComboBox *list = equipment[slot][k];
      const document::Choice &choice = character.equipment[slot];
      const bool listed = selectEntryByText(list, choice.text);
      list->setToolTip(listed ? QString()
                              : QStringLiteral("The state holds item code %1, which this list "
                                               "lacks; it is kept unless you pick a row.")
                                    .arg(choice.stored));
      // Reset after the selection, so a freshly shown state counts as untouched.
      setEdited(list, false);
    }
  }
}

// Writes back the text, row index and edited flag of every list. The edited flag tells the save
// whether to use the picked row or the stored code.
void CharacterPage::readForm(document::StateForm &form) const {
  for (int k = 0; k < document::characterCount; ++k) {
    document::CharacterForm &character = form.characters[k];
    character.name = txtCharName[k]->text();
    for (std::size_t field = 0; field < numbers.size(); ++field)
      character.numbers[field] = numbers[field][k]->text();
    for (std::size_t slot = 0; slot < equipment.size(); ++slot) {
      const QComboBox *list = equipment[slot][k];
      character.equipment[slot].text = list->currentText();
      // The index counts Pim's empty weapon row, if present.
      character.equipment[slot].row = list->currentIndex();
      character.equipment[slot].edited = isEdited(list);
    }
  }
}

} // namespace window
