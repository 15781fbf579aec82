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
#include "window/PanelSwitch.h"
#include "window/PartyColumn.h"
#include "window/Presets.h"
#include "window/TechsPage.h"
#include "window/Twips.h"
#include "window/UserPrompts.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>

#include <algorithm>

namespace window {

namespace {

const QString stateFileFilter = QStringLiteral("Zsnes Save State Files (*.zs*)");
const QString aboutText = QStringLiteral(
    "Version 1.0.\nAldermoor SSE, made by players for players: edit your state, keep your save.");
const QString presetGuardText = QStringLiteral("Please load a game before using presets.");

// The busy pointer for the length of a load or save, put back however it ends.
class BusyPointer {
public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer &) = delete;
  BusyPointer &operator=(const BusyPointer &) = delete;
};

QFrame *addLine(QWidget *parent, QFrame::Shape shape, int left, int top, int width, int height) {
  auto *line = new QFrame(parent);
  line->setFrameShape(shape);
  line->setFrameShadow(QFrame::Sunken);
  place(line, left, top, width, height);
  return line;
}

} // namespace

Form1::Form1(QWidget *parent)
    : QMainWindow(parent), prompts_(std::make_unique<DialogPrompts>(this)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Aldermoor SSE"));
  QFont compact = font();
  compact.setPixelSize(11);
  setFont(compact);

  auto *central = new QWidget(this);
  central->setFixedSize(pixels(12870), pixels(6765));
  setCentralWidget(central);

  partyColumn = new PartyColumn(central);
  partyColumn->setGeometry(0, 0, pixels(2520), pixels(6765));
  connect(partyColumn, &PartyColumn::characterClicked, this,
          [this](int k) { selectCharacter(catalogue::characterNames()[k]); });
  addLine(central, QFrame::VLine, 2520 - 15, 0, 30, 6840);

  characterPage = new CharacterPage(central);
  place(characterPage, 2640, 120, 4695, 6015);
  addLine(central, QFrame::VLine, 7440 - 15, 0, 30, 6765);

  buildTabs(central);
  buildMenus();
  progressDialog = new Dialog(this);

  // Start-up: Dariel's page, no game loaded, the level constraint off for
  // good (the character page sees to that) and the battle editor off (the
  // battle page sees to that).
  selectCharacter(catalogue::characterNames()[0]);
  setGameLoaded(false);
  setFixedSize(sizeHint());
}

Form1::~Form1() = default;

void Form1::setPrompts(std::unique_ptr<UserPrompts> prompts) { prompts_ = std::move(prompts); }

void Form1::buildTabs(QWidget *central) {
  // The pages sit in a frame below the tabs, as one tabbed panel.
  auto *panelFrame = new QFrame(central);
  panelFrame->setFrameShape(QFrame::StyledPanel);
  place(panelFrame, 7560, 420, 5295, 6195);

  tbsOptions = new QTabBar(central);
  tbsOptions->setObjectName(QStringLiteral("tbsOptions"));
  tbsOptions->setAccessibleName(QStringLiteral("Pages"));
  tbsOptions->setDrawBase(false);
  tbsOptions->setExpanding(false);
  tbsOptions->setUsesScrollButtons(false);
  tbsOptions->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 5px; }"));
  for (const char *caption :
       {"Techs", "Dual/Triple Tech", "Items", "Current Battle", "Other Settings"})
    tbsOptions->addTab(QString::fromLatin1(caption));
  place(tbsOptions, 7560, 120, 5295, 315);

  techsPage = new TechsPage(central);
  dualTechPage = new DualTechPage(central);
  itemsPage = new ItemsPage(central);
  battlePage = new BattlePage(central);
  otherSettingsPage = new OtherSettingsPage(central);
  picOptions = {techsPage, dualTechPage, itemsPage, battlePage, otherSettingsPage};
  for (std::size_t i = 0; i < picOptions.size(); ++i) {
    picOptions[i]->setObjectName(QStringLiteral("picOptions%1").arg(i));
    place(picOptions[i], 7680, 480, 5055, 6015);
  }
  connect(tbsOptions, &QTabBar::currentChanged, this, &Form1::tbsOptions_Click);
  // The first tab's page shows from the start.
  tbsOptions_Click();
}

void Form1::buildMenus() {
  QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  file->addAction(QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                  &Form1::mnuFileOpen_Click)
      ->setObjectName(QStringLiteral("mnuFileOpen"));
  file->addSeparator();
  file->addAction(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                  &Form1::mnuFileSave_Click)
      ->setObjectName(QStringLiteral("mnuFileSave"));
  file->addAction(QStringLiteral("Save &As"), this, &Form1::mnuFileSaveAs_Click)
      ->setObjectName(QStringLiteral("mnuFileSaveAs"));
  file->addSeparator();
  file->addAction(QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this,
                  &Form1::mnuFileExit_Click)
      ->setObjectName(QStringLiteral("mnuFileExit"));

  QMenu *presets = menuBar()->addMenu(QStringLiteral("&Presets"));
  presets->setObjectName(QStringLiteral("mnuPresets"));
  presets->addAction(QStringLiteral("&Everyone Lvl 99"), this, &Form1::mnuPresetsMax_Click)
      ->setObjectName(QStringLiteral("mnuPresetsMax"));
  presets->addAction(QStringLiteral("&Max Money"), this, &Form1::mnuPresetsMaxMny_Click)
      ->setObjectName(QStringLiteral("mnuPresetsMaxMny"));
  presets->addAction(QStringLiteral("All &Techs"), this, &Form1::mnuPresetsTechs_Click)
      ->setObjectName(QStringLiteral("mnuPresetsTechs"));

  QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  help->addAction(QStringLiteral("&About"), this, &Form1::mnuHelpAbout_Click)
      ->setObjectName(QStringLiteral("mnuHelpAbout"));
}

void Form1::tbsOptions_Click() { panelSwitch(tbsOptions, picOptions); }

void Form1::selectCharacter(const QString &name) {
  const auto &names = catalogue::characterNames();
  const auto match = std::find(names.begin(), names.end(), name);
  if (match != names.end())
    currentCharacter_ = static_cast<int>(match - names.begin());
  characterPage->showCharacter(currentCharacter_);
}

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
    prompts_->message(problem->reason);
    return false;
  }
  const document::StateImage image = std::get<document::StateImage>(std::move(read));

  stateFilePath_ = path;
  setGameLoaded(true);
  progressDialog->show();
  if (const auto warning = document::versionWarning(image))
    prompts_->message(*warning);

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
    prompts_->message(error->message());
    return false;
  }
  std::optional<document::FileProblem> problem;
  {
    BusyPointer busy;
    problem = document::writeStateFile(path, bytes);
  }
  if (problem) {
    prompts_->message(problem->reason);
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

void Form1::mnuFileOpen_Click() {
  const QString path = prompts_->openPath(QStringLiteral("Open"), stateFileFilter);
  if (!path.isEmpty())
    openStateFile(path);
}

void Form1::mnuFileSave_Click() { saveStateFile(stateFilePath_); }

void Form1::mnuFileSaveAs_Click() {
  if (!gameLoaded_)
    return;
  const QString path = prompts_->saveAsPath(QStringLiteral("Save As"), stateFileFilter);
  if (!path.isEmpty())
    saveStateFile(path);
}

void Form1::mnuFileExit_Click() {
  progressDialog->close();
  close();
}

void Form1::mnuHelpAbout_Click() { prompts_->message(aboutText); }

bool Form1::presetsAllowed() {
  if (!gameLoaded_)
    prompts_->message(presetGuardText);
  return gameLoaded_;
}

void Form1::mnuPresetsMax_Click() {
  if (presetsAllowed())
    applyEveryoneLevel99(*characterPage);
}

void Form1::mnuPresetsMaxMny_Click() {
  if (presetsAllowed())
    applyMaxMoney(*partyColumn);
}

void Form1::mnuPresetsTechs_Click() {
  if (presetsAllowed())
    applyAllTechs(*techsPage, *dualTechPage);
}

} // namespace window
