/*
 * Builds the main window and carries out its menu commands. The constructor lays out the party
 * column, the character frame and the tabbed pages, then the menus and the progress dialog; only
 * after that does it select the first character and mark no game loaded, since both touch the
 * built pages. Party-column clicks and menu actions call the handlers here. The preset handlers
 * work on the pages only once a game is loaded, and the file handlers get their paths from the
 * replaceable UserPrompts object.
 */
#include "window/Form1.h"

#include "catalogue/TechCatalogue.h"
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

#include <QFrame>
#include <QMenuBar>
#include <QTabBar>

#include <algorithm>

namespace window {

namespace {

// File dialog filter used by both Open and Save As.
const QString stateFileFilter = QStringLiteral("Zsnes Save State Files (*.zs*)");
const QString aboutText = QStringLiteral(
    "Version 1.0.\nAldermoor SSE, made by players for players: edit your state, keep your save.");
const QString presetGuardText = QStringLiteral("Please load a game before using presets.");

// Draws a sunken separator line; the sizes are layout units passed through place().
QFrame *addLine(QWidget *parent, QFrame::Shape shape, int left, int top, int width, int height) {
  auto *line = new QFrame(parent);
  line->setFrameShape(shape);
  line->setFrameShadow(QFrame::Sunken);
  place(line, left, top, width, height);
  return line;
}

} // namespace

// prompts_ is a DialogPrompts until setPrompts swaps in another UserPrompts.
Form1::Form1(QWidget *parent)
    : QMainWindow(parent), prompts_(std::make_unique<DialogPrompts>(this)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Aldermoor SSE"));
  QFont compact = font();
  // Set on the window, so child widgets created afterwards inherit the 11-pixel font.
  compact.setPixelSize(11);
  setFont(compact);

  auto *central = new QWidget(this);
  central->setFixedSize(pixels(12870), pixels(6765));
  setCentralWidget(central);

  partyColumn = new PartyColumn(central);
  partyColumn->setGeometry(0, 0, pixels(2520), pixels(6765));
  // A click gives an index, which is turned into a name and looked up again by selectCharacter.
  connect(partyColumn, &PartyColumn::characterClicked, this,
          [this](int k) { selectCharacter(catalogue::characterNames()[k]); });
  // A 30-unit-wide line centred on x = 2520, the party column's right edge.
  addLine(central, QFrame::VLine, 2520 - 15, 0, 30, 6840);

  characterPage = new CharacterPage(central);
  place(characterPage, 2640, 120, 4695, 6015);
  addLine(central, QFrame::VLine, 7440 - 15, 0, 30, 6765);

  // Must run after characterPage exists and before selectCharacter, which shows the character
  // page's controls.
  buildTabs(central);
  buildMenus();
  progressDialog = new Dialog(this);

  // Start-up: Dariel's page, no game loaded, the level constraint off for
  // good (the character page sees to that) and the battle editor off (the
  // battle page sees to that).
  selectCharacter(catalogue::characterNames()[0]);
  setGameLoaded(false);
  // Taken after the menus are built, so the fixed size includes the menu bar.
  setFixedSize(sizeHint());
}

Form1::~Form1() = default;

void Form1::setPrompts(std::unique_ptr<UserPrompts> prompts) { prompts_ = std::move(prompts); }

void Form1::buildTabs(QWidget *central) {
  // The pages sit in a frame below the tabs, as one tabbed panel.
  auto *panelFrame = new QFrame(central);
  panelFrame->setFrameShape(QFrame::StyledPanel);
  // The frame starts 120 units left of and 60 above the pages placed inside it.
  place(panelFrame, 7560, 420, 5295, 6195);

  tbsOptions = new QTabBar(central);
  tbsOptions->setObjectName(QStringLiteral("tbsOptions"));
  tbsOptions->setAccessibleName(QStringLiteral("Pages"));
  // Without the tab base or expanding tabs, the frame below serves as the tab panel's border.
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
  // Listed in the same order as the tab captions, so tab i and page i go together.
  picOptions = {techsPage, dualTechPage, itemsPage, battlePage, otherSettingsPage};
  for (std::size_t i = 0; i < picOptions.size(); ++i) {
    picOptions[i]->setObjectName(QStringLiteral("picOptions%1").arg(i));
    // All pages share one rectangle; the tab switch decides which one is visible.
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

// Shows the page matching the current tab and hides the others.
void Form1::tbsOptions_Click() { panelSwitch(tbsOptions, picOptions); }

// A name not in the catalogue leaves the current character unchanged but still reshows it.
void Form1::selectCharacter(const QString &name) {
  const auto &names = catalogue::characterNames();
  const auto match = std::find(names.begin(), names.end(), name);
  if (match != names.end())
    currentCharacter_ = static_cast<int>(match - names.begin());
  characterPage->showCharacter(currentCharacter_);
}

// An empty path, as returned on cancel, opens nothing.
void Form1::mnuFileOpen_Click() {
  const QString path = prompts_->openPath(QStringLiteral("Open"), stateFileFilter);
  if (!path.isEmpty())
    openStateFile(path);
}

void Form1::mnuFileSave_Click() { saveStateFile(stateFilePath_); }

// Without a loaded game, no path is asked for at all.
void Form1::mnuFileSaveAs_Click() {
  if (!gameLoaded_)
    return;
  const QString path = prompts_->saveAsPath(QStringLiteral("Save As"), stateFileFilter);
  if (!path.isEmpty())
    saveStateFile(path);
}

void Form1::mnuFileExit_Click() {
  // The progress dialog is closed along with the main window.
  progressDialog->close();
  close();
}

void Form1::mnuHelpAbout_Click() { prompts_->message(aboutText); }

// Shows the guard message when no game is loaded; the result tells the caller whether to go on.
bool Form1::presetsAllowed() {
  if (!gameLoaded_)
    prompts_->message(presetGuardText);
  return gameLoaded_;
}

// Sets every character to level 99 on the character page.
void Form1::mnuPresetsMax_Click() {
  if (presetsAllowed())
    applyEveryoneLevel99(*characterPage);
}

// Only the party column's controls are changed.
void Form1::mnuPresetsMaxMny_Click() {
  if (presetsAllowed())
    applyMaxMoney(*partyColumn);
}

// Changes both the tech page and the dual/triple tech page.
void Form1::mnuPresetsTechs_Click() {
  if (presetsAllowed())
    applyAllTechs(*techsPage, *dualTechPage);
}

} // namespace window
