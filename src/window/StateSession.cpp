// The two whole-file operations of the main window: opening a state into its
// controls and saving the controls back, and showing a field a save refused.
#include "window/Form1.h"

#include "catalogue/TechCatalogue.h"
#include "document/StateCodec.h"
#include "document/StateFile.h"
#include "document/VersionCheck.h"
#include "window/BattlePage.h"
#include "window/CharacterPage.h"
#include "window/Dialog.h"
#include "window/DualTechPage.h"
#include "window/ItemsPage.h"
#include "window/OtherSettingsPage.h"
#include "window/PartyColumn.h"
#include "window/TechsPage.h"
#include "window/UserPrompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>

#include <algorithm>

namespace window {

namespace {

// The busy pointer for the length of a load or save, put back however it ends.
class BusyPointer {
public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer &) = delete;
  BusyPointer &operator=(const BusyPointer &) = delete;
};

} // namespace

bool Form1::openStateFile(const QString &path) {
  if (path.isEmpty())
    return false;
  auto read = [&] {
    BusyPointer busy;
    return document::readStateFile(path);
  }();
  // Nothing has changed yet: a file that cannot be read leaves the window,
  // the remembered path and the loaded game as they were.
  if (const auto *problem = std::get_if<document::FileProblem>(&read)) {
    prompts_->problem(problem->reason);
    return false;
  }
  const document::StateImage image = std::get<document::StateImage>(std::move(read));

  stateFilePath_ = path;
  setGameLoaded(true);
  progressDialog->show();
  if (const auto warning = document::versionWarning(image))
    prompts_->problem(*warning);

  BusyPointer busy;
  progressDialog->resetProgress();
  resetLists();
  fillCatalogueLists();
  progressDialog->resetProgress();
  const document::StateForm form =
      document::readState(image, [this](int n) { progressDialog->advanceProgress(n); });
  showForm(form);
  loadedImage_ = image;
  progressDialog->hide();
  return true;
}

bool Form1::saveStateFile(const QString &path) {
  // Nothing to save before a state is opened: no file is created.
  if (path.isEmpty() || !gameLoaded_)
    return false;
  std::variant<document::Patch, document::FieldError> encoded;
  QByteArray bytes;
  {
    BusyPointer busy;
    encoded = document::writeState(readForm(), loadedImage_);
    if (const auto *patch = std::get_if<document::Patch>(&encoded)) {
      // The opened file as it is now, with the fields applied; should it have
      // gone, the state as it was opened.
      const auto current = document::readStateFile(stateFilePath_);
      const auto *image = std::get_if<document::StateImage>(&current);
      bytes = (image ? *image : loadedImage_).patched(*patch);
    }
  }
  if (const auto *error = std::get_if<document::FieldError>(&encoded)) {
    revealField(error->field);
    prompts_->problem(error->message());
    return false;
  }
  std::optional<document::FileProblem> problem;
  {
    BusyPointer busy;
    problem = document::writeStateFile(path, bytes);
  }
  if (problem) {
    prompts_->problem(problem->reason);
    return false;
  }
  prompts_->message(QStringLiteral("File has been saved"));
  return true;
}

void Form1::resetLists() {
  characterPage->clearLists();
  itemsPage->clearLists();
  techsPage->clearLists();
  dualTechPage->clearLists();
  otherSettingsPage->resetControls();
}

void Form1::fillCatalogueLists() {
  progressDialog->advanceProgress(1);
  characterPage->fillEquipmentLists(*progressDialog);
  itemsPage->fillLists(*progressDialog);
  techsPage->fillLists(*progressDialog);
  dualTechPage->fillLists(*progressDialog);
}

void Form1::showForm(const document::StateForm &form) {
  partyColumn->showForm(form);
  characterPage->showForm(form);
  techsPage->showForm(form);
  dualTechPage->showForm(form);
  battlePage->showForm(form);
  itemsPage->showForm(form);
  otherSettingsPage->showForm(form);
}

document::StateForm Form1::readForm() const {
  document::StateForm form;
  partyColumn->readForm(form);
  characterPage->readForm(form);
  techsPage->readForm(form);
  dualTechPage->readForm(form);
  battlePage->readForm(form);
  itemsPage->readForm(form);
  otherSettingsPage->readForm(form);
  return form;
}

void Form1::revealField(const QString &accessibleName) {
  const auto controls = findChildren<QWidget *>();
  const auto found = std::find_if(controls.begin(), controls.end(), [&](const QWidget *control) {
    return control->accessibleName() == accessibleName;
  });
  if (found == controls.end())
    return;
  QWidget *control = *found;
  if (const int character = characterPage->characterOf(control); character >= 0)
    selectCharacter(catalogue::characterNames()[character]);
  for (std::size_t i = 0; i < picOptions.size(); ++i)
    if (picOptions[i]->isAncestorOf(control))
      tbsOptions->setCurrentIndex(static_cast<int>(i));
  if (const int enemy = battlePage->enemyOf(control); enemy >= 0)
    battlePage->showEnemy(enemy);
  if (const int slot = itemsPage->slotOf(control); slot >= 0)
    itemsPage->scrollToSlot(slot);
  control->setFocus();
  if (auto *box = qobject_cast<QLineEdit *>(control))
    box->selectAll();
}

} // namespace window
