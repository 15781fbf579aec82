#pragma once

#include "document/StateForm.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;

namespace window {

// The "Other Settings" page: collection, portal and bike-race flags, the
// speed boosts, auto revive and the pendant.
class OtherSettingsPage : public QWidget {
  Q_OBJECT
public:
  explicit OtherSettingsPage(QWidget *parent = nullptr);

  // Unchecks every box and refills both lists with their first row selected.
  void resetControls();

  void showForm(const document::StateForm &form);
  void readForm(document::StateForm &form) const;

  std::array<QCheckBox *, 10> flags{}; // rows of document::optionFlags
  QComboBox *autoRevive = nullptr;
  QComboBox *comboPendant = nullptr;
};

} // namespace window
