#pragma once

#include "document/StateForm.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabBar;

namespace window {

// The "Current Battle" page: the party fighters' HP and thirteen values of
// each of seven enemies, one enemy at a time behind a tab strip. Everything
// is read-only until "Enable battle editor:" is checked, and only then does
// a save write the battle.
class BattlePage : public QWidget {
  Q_OBJECT
public:
  explicit BattlePage(QWidget *parent = nullptr);

  void showForm(const document::StateForm &form); // keeps the switch and the tab
  void readForm(document::StateForm &form) const;

  // The enemy panel a control stands on, or -1; and showing that panel.
  int enemyOf(const QWidget *control) const;
  void showEnemy(int enemy);

  void battleEditor_Click();
  void tbsEnemies_Click();

  QCheckBox *battleEditor = nullptr;
  std::array<QLineEdit *, document::partyFighterCount> chr{};      // chr1 .. chr3
  std::array<QLabel *, document::partyFighterCount> partyLabels{}; // Label44 .. Label46
  // Indexed by the rows of document::enemyFields, then by enemy.
  std::array<std::array<QLineEdit *, document::enemyCount>, 13> enemyFields{};
  // Captions of the enemy fields but the "/" separator, per row and enemy.
  std::array<std::array<QLabel *, document::enemyCount>, 12> enemyLabels{};
  QTabBar *tbsEnemies = nullptr;
  std::array<QWidget *, document::enemyCount> enemyOptions{};
};

} // namespace window
