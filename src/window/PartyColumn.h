#pragma once

#include "document/StateForm.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QToolButton;

namespace window {

// The left column: a picture button per character, then money, silver
// points, play time and the number of saves.
class PartyColumn : public QWidget {
  Q_OBJECT
public:
  explicit PartyColumn(QWidget *parent = nullptr);

  void showForm(const document::StateForm &form);
  void readForm(document::StateForm &form) const;

  // Indexed by character (Command2 is Dariel's button, Command6 Velka's...).
  std::array<QToolButton *, document::characterCount> buttons{};
  // Indexed by the rows of document::globalFields.
  std::array<QLineEdit *, 7> globals{};

signals:
  void characterClicked(int character);
};

} // namespace window
