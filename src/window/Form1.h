#pragma once

#include "document/StateImage.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QTabBar;

namespace document {
struct StateForm;
}

namespace window {

class BattlePage;
class CharacterPage;
class Dialog;
class DualTechPage;
class ItemsPage;
class OtherSettingsPage;
class PartyColumn;
class TechsPage;
class UserPrompts;

// The editor's main window: the character buttons and game-wide values on
// the left, one character's page in the middle, the tabbed pages on the
// right. It opens a state into its controls and saves them back.
class Form1 : public QMainWindow {
  Q_OBJECT
public:
  explicit Form1(QWidget *parent = nullptr);
  ~Form1() override;

  // Tests answer the window's dialogs and messages through their own prompts.
  void setPrompts(std::unique_ptr<UserPrompts> prompts);

  // Opens a state as File > Open does once a path is chosen; returns whether
  // it loaded. A failed load leaves the window as it was.
  bool openStateFile(const QString &path);

  // Saves into path; returns whether the file was written.
  bool saveStateFile(const QString &path);

  void selectCharacter(const QString &name);
  void setGameLoaded(bool loaded) { gameLoaded_ = loaded; }

  bool gameLoaded() const { return gameLoaded_; }
  const QString &stateFilePath() const { return stateFilePath_; }
  int currentCharacter() const { return currentCharacter_; }

  void mnuFileOpen_Click();
  void mnuFileSave_Click();
  void mnuFileSaveAs_Click();
  void mnuFileExit_Click();
  void mnuHelpAbout_Click();
  void mnuPresetsMax_Click();
  void mnuPresetsMaxMny_Click();
  void mnuPresetsTechs_Click();
  void tbsOptions_Click();

  PartyColumn *partyColumn = nullptr;
  CharacterPage *characterPage = nullptr;
  QTabBar *tbsOptions = nullptr;
  std::array<QWidget *, 5> picOptions{};
  TechsPage *techsPage = nullptr;
  DualTechPage *dualTechPage = nullptr;
  ItemsPage *itemsPage = nullptr;
  BattlePage *battlePage = nullptr;
  OtherSettingsPage *otherSettingsPage = nullptr;
  Dialog *progressDialog = nullptr;

private:
  void buildMenus();
  void buildTabs(QWidget *central);
  void resetLists();
  void fillCatalogueLists();
  void showForm(const document::StateForm &form);
  document::StateForm readForm() const;
  // Shows the control with this accessible name: its character, tab, enemy
  // or inventory row, and gives it the focus.
  void revealField(const QString &accessibleName);
  bool presetsAllowed();

  std::unique_ptr<UserPrompts> prompts_;
  QString stateFilePath_;
  bool gameLoaded_ = false;
  int currentCharacter_ = 0;
  document::StateImage loadedImage_;
};

} // namespace window
