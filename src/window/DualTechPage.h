#pragma once

#include "document/StateForm.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;

namespace window {

class Dialog;

// The "Dual/Triple Tech" page: a list of dual techs learned for each pair of
// characters, with the pair's portraits beside it, and a box per triple tech.
class DualTechPage : public QWidget {
  Q_OBJECT
public:
  explicit DualTechPage(QWidget *parent = nullptr);

  void clearLists(); // also unchecks the triple-tech boxes
  void fillLists(Dialog &progress);

  void showForm(const document::StateForm &form);
  void readForm(document::StateForm &form) const;

  std::array<QComboBox *, 15> dualTech{};   // pair order: darielVelka .. pimOstra
  std::array<QCheckBox *, 10> tripleTech{}; // file order: chkDF, chkL, chkAI, ...

private:
  void changeEvent(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void fitCaptions();

  QLabel *tripleHeading_ = nullptr;
  std::array<QLabel *, 10> tripleCaption_{}; // the tech's name right of each box
};

} // namespace window
