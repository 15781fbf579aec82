#pragma once

#include "document/StateForm.h"
#include "window/ControlArray.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace window {

class Dialog;

// The "Character Settings" frame: one character's values at a time. Every
// control exists seven times, once per character, at the same place; only
// the shown character's element is visible, so switching never loses an edit.
class CharacterPage : public QGroupBox {
  Q_OBJECT
public:
  explicit CharacterPage(QWidget *parent = nullptr);

  // Shows character k: its portrait and element k of every array.
  void showCharacter(int character);
  int shownCharacter() const { return shownCharacter_; }

  // The character a control of this page belongs to, or -1.
  int characterOf(const QWidget *control) const;

  // Empties the equipment lists (Pim's weapon list gets its empty top row).
  void clearLists();
  // Fills the equipment lists from the item catalogue.
  void fillEquipmentLists(Dialog &progress);

  void showForm(const document::StateForm &form);
  void readForm(document::StateForm &form) const;

  CharacterControls<QLineEdit> txtCharName{};
  // Indexed by document::CharacterNumber; Tech Left lives on the Techs page.
  std::array<CharacterControls<QLineEdit>, 14> numbers{};
  // Indexed like document::equipmentFields: helm, armour, weapon, relic.
  std::array<CharacterControls<QComboBox>, 4> equipment{};
  CharacterControls<QLabel> port{};
  QCheckBox *checkConst = nullptr;
  QLabel *Label13 = nullptr;

private:
  int shownCharacter_ = 0;
};

} // namespace window
