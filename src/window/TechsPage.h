#pragma once

#include "document/StateForm.h"
#include "window/ControlArray.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace window {

class Dialog;

// The "Techs" page: for each character its Tech Left box and the list of
// single techs learned. Dariel to Kesh stand in the left column, Pim to
// Wendar in the right.
class TechsPage : public QWidget {
  Q_OBJECT
public:
  explicit TechsPage(QWidget *parent = nullptr);

  void clearLists();
  void fillLists(Dialog &progress);

  void showForm(const document::StateForm &form);
  void readForm(document::StateForm &form) const;

  CharacterControls<QLineEdit> techLeft{}; // techLeft0 .. techLeft6
  CharacterControls<QComboBox> sglTech{};  // sglTechDariel .. sglTechWendar

private:
  void changeEvent(QEvent *event) override;
  void fitCaptions();

  CharacterControls<QLabel> techLeftCaption_{}; // "Tech Left:" above each list
};

} // namespace window
