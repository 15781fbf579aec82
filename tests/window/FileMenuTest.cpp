// File > Open, Save and Save As as a user drives them, with the dialogs
// answered by the test: what reaches the file, and what never does.
#include "WindowFixture.h"

#include "fixture/SampleState.h"
#include "window/BattlePage.h"
#include "window/CharacterPage.h"
#include "window/ItemsPage.h"
#include "window/PartyColumn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTabBar>

#include <unistd.h>

using FileMenuTest = WindowTest;

namespace {

// The one message a successful Save shows; the tests compare the whole message list against it.
const QString saved = QStringLiteral("File has been saved");

// The first global box in the party column holds the money.
QString money(window::Form1 &form) { return form.partyColumn->globals[0]->text(); }

} // namespace

TEST_F(FileMenuTest, OpenShowsTheStateAndRemembersItsPath) {
  // Money takes three bytes at 14439; the boxes must then show 13744, 68710 and the four bytes
  // from 4118 in that order, and the five bytes at 14391 form the first character's name.
  const QString path = write(fixture::SyntheticState()
                                 .setNumber(14439, 3, 1234567)
                                 .set(13744, 12)
                                 .set(68710, 200)
                                 .set(4118, {1, 2, 3, 4})
                                 .set(14391, {0xA0, 0xA1, 0xA2, 0x00, 0x00}));
  prompts->openAnswer = path;
  form.mnuFileOpen_Click();

  EXPECT_EQ(prompts->dialogTitles, QStringList{"Open"});
  // The dialog must offer exactly this filter text.
  EXPECT_EQ(prompts->lastFilter, "Zsnes Save State Files (*.zs*)");
  EXPECT_TRUE(prompts->messages.isEmpty()) << prompts->messages.join('|').toStdString();
  EXPECT_TRUE(form.gameLoaded());
  EXPECT_EQ(form.stateFilePath(), path);
  EXPECT_EQ(money(form), "1234567");
  QStringList shown;
  for (QLineEdit *box : form.partyColumn->globals)
    shown << box->text();
  EXPECT_EQ(shown, QStringList({"1234567", "12", "200", "1", "2", "3", "4"}));
  EXPECT_EQ(form.characterPage->txtCharName[0]->text(), "ABC  ");
  // Pim's weapon list starts with its empty row.
  EXPECT_EQ(form.characterPage->equipment[2][4]->itemText(0), "");
  EXPECT_EQ(form.characterPage->equipment[2][4]->itemText(1), "Nothing");
}

TEST_F(FileMenuTest, CancelAndUnreadableFilesChangeNothing) {
  const QString good = write(fixture::SyntheticState().setNumber(14439, 3, 777));
  ASSERT_TRUE(form.openStateFile(good));
  prompts->messages.clear();

  // An empty answer stands for Cancel: no message appears and nothing changes.
  prompts->openAnswer.clear(); // Cancel
  form.mnuFileOpen_Click();
  EXPECT_TRUE(prompts->messages.isEmpty());

  // A missing file and a folder must both fail to open, each with one message, while the earlier
  // file's path and money stay in place.
  for (const QString &bad : {folder.filePath("missing.zst"), folder.path()}) {
    prompts->openAnswer = bad;
    form.mnuFileOpen_Click();
    EXPECT_EQ(form.stateFilePath(), good) << bad.toStdString();
    EXPECT_EQ(money(form), "777");
  }
  // One message per failed open; the cancel above adds none.
  ASSERT_EQ(prompts->messages.size(), 2);
  EXPECT_TRUE(prompts->messages[0].contains("missing.zst"));
}

TEST_F(FileMenuTest, AFailedFirstOpenLeavesNoGameLoaded) {
  EXPECT_FALSE(form.openStateFile(folder.filePath("missing.zst")));
  EXPECT_FALSE(form.gameLoaded());
  EXPECT_TRUE(form.stateFilePath().isEmpty());
}

TEST_F(FileMenuTest, OtherVersionsWarnQuotingTheHeaderAndStillLoad) {
  struct Case {
    std::initializer_list<quint8> header; // positions 24 to 26
    const char *quoted;
  };
  // Each header differs from 0?6, so each must give exactly one warning quoting positions 24 to
  // 26, yet still load, as the 9 shown in the second global box proves.
  const std::array<Case, 2> cases{{{{'0', '.', '5'}, "0.5"}, {{'1', '4', '3'}, "143"}}};
  for (const Case &c : cases) {
    prompts->messages.clear();
    const QString path = write(fixture::SyntheticState().set(24, c.header).set(13744, 9));
    ASSERT_TRUE(form.openStateFile(path));
    ASSERT_EQ(prompts->messages.size(), 1);
    EXPECT_TRUE(prompts->messages[0].endsWith(QStringLiteral("is ") + c.quoted))
        << prompts->messages[0].toStdString();
    EXPECT_EQ(form.partyColumn->globals[1]->text(), "9");
  }
  // Whatever stands between the digits, 0?6 is the expected version.
  prompts->messages.clear();
  // Setting only the middle position must give no warning at all.
  ASSERT_TRUE(form.openStateFile(write(fixture::SyntheticState().set(25, 'x'))));
  EXPECT_TRUE(prompts->messages.isEmpty());
}

TEST_F(FileMenuTest, SaveWithoutEditsLeavesTheFileIdentical) {
  const QString path = write(fixture::sampleState());
  const QByteArray before = contents(path);
  ASSERT_TRUE(form.openStateFile(path));
  form.mnuFileSave_Click();
  // Save must report success and write back exactly the bytes it read.
  EXPECT_EQ(prompts->messages, QStringList{saved});
  EXPECT_EQ(contents(path), before);
}

TEST_F(FileMenuTest, SaveWritesMoneyAndNothingElse) {
  const QString path = write(fixture::sampleState());
  const QByteArray before = contents(path);
  ASSERT_TRUE(form.openStateFile(path));
  type("Money", "1234567");
  ASSERT_TRUE(form.saveStateFile(form.stateFilePath()));
  QByteArray expected = before;
  // 1234567 is 0x12D687, stored low byte first at 0-based 14438 to 14440, which is the 1-based
  // 14439 used when opening.
  expected[14438] = char(0x87);
  expected[14439] = char(0xD6);
  expected[14440] = char(0x12);
  EXPECT_EQ(contents(path), expected);
}

// Money is typed first in every case, so a save that wrote fields as it went would alter the file;
// instead the file must stay identical, one problem must be reported naming the field and its
// text, and the window must show the bad field.
TEST_F(FileMenuTest, AFieldThatCannotBeStoredStopsTheWholeSave) {
  struct Case {
    const char *field;
    const char *text;
    int tab;       // the page that must show, or -1 for the character page
    int character; // the character that must show, or -1
  };
  // 256 does not fit the single byte the save count takes, "abc" is no number, and 300 and -1 are
  // out of range for their fields.
  const std::array<Case, 4> cases{{
      {"Number of Saves", "256", -1, -1},
      {"Velka Level", "abc", -1, 1},
      {"Enemy 3 Fire", "300", 3, -1},
      {"Item slot 30 quantity", "-1", 2, -1},
  }};
  const QString path = write(fixture::sampleState());
  const QByteArray before = contents(path);
  for (const Case &c : cases) {
    ASSERT_TRUE(form.openStateFile(path));
    form.tbsOptions->setCurrentIndex(3); // the battle editor's page
    if (!form.battlePage->battleEditor->isChecked())
      form.battlePage->battleEditor->click();
    ASSERT_TRUE(form.battlePage->battleEditor->isChecked());
    // Dariel and tab 0 are shown before typing, so ending on Velka, or on tab 3 or 2, proves the
    // window moved to the bad field.
    form.selectCharacter("Dariel");
    form.tbsOptions->setCurrentIndex(0);
    type("Money", "4321"); // an earlier field that would be written first
    type(c.field, c.text);
    prompts->messages.clear();

    // Counts the reports marked as problems, so the test can tell one problem from an ordinary
    // message.
    prompts->problems = 0;
    EXPECT_FALSE(form.saveStateFile(form.stateFilePath())) << c.field;
    ASSERT_EQ(prompts->messages.size(), 1) << c.field;
    EXPECT_EQ(prompts->problems, 1) << c.field;
    EXPECT_TRUE(prompts->messages[0].contains(c.field)) << prompts->messages[0].toStdString();
    EXPECT_TRUE(prompts->messages[0].contains(c.text));
    EXPECT_EQ(contents(path), before) << c.field;
    if (c.character >= 0) {
      EXPECT_EQ(form.currentCharacter(), c.character) << c.field;
    }
    if (c.tab >= 0) {
      EXPECT_EQ(form.tbsOptions->currentIndex(), c.tab) << c.field;
    }
  }
}

TEST_F(FileMenuTest, SaveAsWritesACompleteCopyAndSaveKeepsTheOpenedFile) {
  const QString original = write(fixture::sampleState());
  const QByteArray before = contents(original);
  ASSERT_TRUE(form.openStateFile(original));
  type("Number of Saves", "99");

  prompts->saveAsAnswer = folder.filePath("copy.zst");
  form.mnuFileSaveAs_Click();
  QByteArray expected = before;
  // Save As writes the edit to the copy only, while the opened file and the remembered path stay
  // as they were.
  expected[13743] = 99;
  EXPECT_EQ(contents(prompts->saveAsAnswer), expected);
  EXPECT_EQ(contents(original), before);
  EXPECT_EQ(form.stateFilePath(), original);

  type("Number of Saves", "98");
  form.mnuFileSave_Click();
  expected[13743] = 98;
  EXPECT_EQ(contents(original), expected);
  // The later Save goes to the opened file, so the copy keeps 99.
  EXPECT_EQ(contents(prompts->saveAsAnswer)[13743], 99);
}

// Before any open, Save and Save As do nothing: no file is created and no message appears, even
// with a Save As answer ready.
TEST_F(FileMenuTest, NothingIsSavedOrCreatedBeforeAnOpen) {
  prompts->saveAsAnswer = folder.filePath("new.zst");
  form.mnuFileSave_Click();
  form.mnuFileSaveAs_Click();
  EXPECT_FALSE(QFile::exists(prompts->saveAsAnswer));
  EXPECT_TRUE(prompts->messages.isEmpty());
}

TEST_F(FileMenuTest, AReadOnlyFileOpensAndItsSaveReportsTheError) {
  // Root ignores file permissions, so a read-only file would not stay read-only for the test.
  if (geteuid() == 0)
    GTEST_SKIP() << "root may write any file";
  const QString path = write(fixture::sampleState());
  const QByteArray before = contents(path);
  // Opening needs only read access; the later save must fail, report one message other than
  // success, and leave the bytes untouched.
  QFile::setPermissions(path, QFileDevice::ReadOwner);
  ASSERT_TRUE(form.openStateFile(path));
  type("Money", "5");
  EXPECT_FALSE(form.saveStateFile(path));
  ASSERT_EQ(prompts->messages.size(), 1);
  EXPECT_NE(prompts->messages[0], saved);
  EXPECT_EQ(contents(path), before);
}
