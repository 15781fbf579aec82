// The main window as a user meets it: start-up, switching pages and
// characters, the menus and their shortcuts.
#include "WindowFixture.h"

#include "document/CharacterFields.h"
#include "window/BattlePage.h"
#include "window/CharacterPage.h"
#include "window/PartyColumn.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <array>

using MainWindowTest = WindowTest;

namespace {

// Every element of a control array is visible to the window only for the
// shown character.
template <typename Array> int visibleElement(const Array &controls, const QWidget &window) {
  int visible = -1;
  for (std::size_t k = 0; k < controls.size(); ++k) {
    if (controls[k]->isVisibleTo(&window)) {
      if (visible != -1)
        return -2; // more than one
      visible = static_cast<int>(k);
    }
  }
  return visible;
}

void expectCharacterShown(const window::CharacterPage &page, const QWidget &window, int k) {
  EXPECT_EQ(visibleElement(page.port, window), k);
  EXPECT_EQ(visibleElement(page.txtCharName, window), k);
  for (const auto &controls : page.numbers)
    EXPECT_EQ(visibleElement(controls, window), k);
  for (const auto &controls : page.equipment)
    EXPECT_EQ(visibleElement(controls, window), k);
}

} // namespace

TEST_F(MainWindowTest, StartsOnDarielsPageWithNothingLoaded) {
  EXPECT_EQ(form.windowTitle(), "Aldermoor SSE");
  EXPECT_FALSE(form.gameLoaded());
  EXPECT_TRUE(form.stateFilePath().isEmpty());
  EXPECT_EQ(form.currentCharacter(), 0);
  expectCharacterShown(*form.characterPage, form, 0);
  EXPECT_TRUE(form.characterPage->txtCharName[0]->text().isEmpty());
  EXPECT_EQ(form.characterPage->equipment[2][0]->count(), 0);

  EXPECT_EQ(form.tbsOptions->currentIndex(), 0);
  EXPECT_EQ(visibleElement(form.picOptions, form), 0);

  EXPECT_FALSE(form.characterPage->checkConst->isEnabled());
  EXPECT_FALSE(form.characterPage->checkConst->isChecked());
  EXPECT_FALSE(form.characterPage->Label13->isEnabled());
  EXPECT_FALSE(form.battlePage->battleEditor->isChecked());
  EXPECT_FALSE(form.battlePage->chr[0]->isEnabled());
}

TEST_F(MainWindowTest, CharacterButtonsSwitchThePageAndKeepEdits) {
  const std::array<const char *, 7> buttons{"Command2", "Command6", "Command4", "Command7",
                                            "Command3", "Command1", "Command5"};
  for (int k = 0; k < 7; ++k) {
    auto *button = form.findChild<QToolButton *>(buttons[k]);
    ASSERT_NE(button, nullptr) << buttons[k];
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(form.currentCharacter(), k) << buttons[k];
    expectCharacterShown(*form.characterPage, form, k);
  }

  form.selectCharacter("Pim");
  type("Pim Level", "42");
  form.selectCharacter("Dariel");
  form.selectCharacter("Pim");
  EXPECT_EQ(form.characterPage->numbers[document::Lvl][4]->text(), "42");

  // A name that is no character leaves the page where it is.
  form.selectCharacter("pim");
  EXPECT_EQ(form.currentCharacter(), 4);
  expectCharacterShown(*form.characterPage, form, 4);
}

TEST_F(MainWindowTest, TabsShowExactlyTheirOwnPage) {
  for (const int tab : {4, 3, 1, 2, 0, 3}) {
    form.tbsOptions->setCurrentIndex(tab);
    EXPECT_EQ(visibleElement(form.picOptions, form), tab);
    for (std::size_t page = 0; page < form.picOptions.size(); ++page)
      EXPECT_EQ(form.picOptions[page]->isEnabled(), static_cast<int>(page) == tab);
  }
}

TEST_F(MainWindowTest, MenusCarryTheirAccessKeysAndShortcuts) {
  struct MenuItem {
    const char *menu;
    const char *item;
    const char *text;
    QKeySequence shortcut;
  };
  const std::array<MenuItem, 8> items{{
      {"mnuFile", "mnuFileOpen", "&Open", QKeySequence("Ctrl+O")},
      {"mnuFile", "mnuFileSave", "&Save", QKeySequence("Ctrl+S")},
      {"mnuFile", "mnuFileSaveAs", "Save &As", QKeySequence()},
      {"mnuFile", "mnuFileExit", "E&xit", QKeySequence("Ctrl+Q")},
      {"mnuPresets", "mnuPresetsMax", "&Everyone Lvl 99", QKeySequence()},
      {"mnuPresets", "mnuPresetsMaxMny", "&Max Money", QKeySequence()},
      {"mnuPresets", "mnuPresetsTechs", "All &Techs", QKeySequence()},
      {"mnuHelp", "mnuHelpAbout", "&About", QKeySequence()},
  }};
  QStringList menuTitles;
  for (QAction *action : form.menuBar()->actions())
    menuTitles << action->text();
  EXPECT_EQ(menuTitles, QStringList({"&File", "&Presets", "&Help"}));
  for (const MenuItem &item : items) {
    auto *menu = form.findChild<QMenu *>(item.menu);
    ASSERT_NE(menu, nullptr) << item.menu;
    auto *action = menu->findChild<QAction *>(item.item);
    if (!action)
      for (QAction *candidate : menu->actions())
        if (candidate->objectName() == item.item)
          action = candidate;
    ASSERT_NE(action, nullptr) << item.item;
    EXPECT_EQ(action->text(), item.text);
    EXPECT_EQ(action->shortcut(), item.shortcut) << item.item;
  }
}

TEST_F(MainWindowTest, AboutNamesTheVersion) {
  form.mnuHelpAbout_Click();
  ASSERT_EQ(prompts->messages.size(), 1);
  EXPECT_TRUE(prompts->messages[0].startsWith("Version 1.0."));
}

TEST_F(MainWindowTest, TypingLimitsStopKeysButNeverCutStoredValues) {
  ASSERT_TRUE(form.openStateFile(
      write(fixture::SyntheticState().setNumber(14439, 3, 16777215).set(12823, {0x10, 0x27}))));
  // Stored values wider than their boxes show whole.
  EXPECT_EQ(form.partyColumn->globals[0]->text(), "16777215");
  EXPECT_EQ(form.characterPage->numbers[document::HPCur][0]->text(), "10000");

  struct Case {
    const char *field;
    const char *typed;
    const char *shown;
  };
  // Names take only what the game can store, five at most.
  const std::array<Case, 3> cases{{
      {"Dariel Name", "Ab?c!de", "Abc!d"},
      {"Dariel Level", "123", "12"},
      {"Money", "123456789", "1234567"},
  }};
  for (const Case &c : cases) {
    auto *box = qobject_cast<QLineEdit *>(control(c.field));
    ASSERT_NE(box, nullptr);
    box->clear();
    QTest::keyClicks(box, c.typed);
    EXPECT_EQ(box->text(), c.shown) << c.field;
  }

  // An over-long stored value can be shortened but not lengthened.
  ASSERT_TRUE(form.openStateFile(write(fixture::SyntheticState().setNumber(14439, 3, 16777215))));
  auto *money = form.partyColumn->globals[0];
  money->setCursorPosition(8);
  QTest::keyClicks(money, "9");
  EXPECT_EQ(money->text(), "16777215");
  QTest::keyClick(money, Qt::Key_Backspace);
  EXPECT_EQ(money->text(), "1677721");
}

TEST_F(MainWindowTest, EveryEditableControlHasItsOwnAccessibleName) {
  QStringList names;
  for (QWidget *widget : form.findChildren<QWidget *>()) {
    const bool editable =
        qobject_cast<QComboBox *>(widget) || qobject_cast<QCheckBox *>(widget) ||
        (qobject_cast<QLineEdit *>(widget) && !qobject_cast<QComboBox *>(widget->parentWidget()));
    if (!editable)
      continue;
    EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
    names << widget->accessibleName();
  }
  names.sort();
  for (qsizetype i = 1; i < names.size(); ++i)
    EXPECT_NE(names[i], names[i - 1]);
  // A few as the user knows them.
  for (const char *name : {"Dariel Level", "Wendar Relic", "Enemy 3 Fire", "Item slot 12",
                           "Item slot 36 quantity", "Character 1 HP", "Pendant", "Money"})
    EXPECT_TRUE(names.contains(name)) << name;
}
