/*
 * Checks the battle page: a tab bar over seven enemy panels, each holding thirteen number boxes in
 * two columns, plus party-fighter boxes and one checkbox that switches the editable controls on
 * and off. Helpers list the switched and unswitched controls, build a form in which every text is
 * distinct, and assert that exactly one panel is both visible and enabled. Each test builds a
 * fresh page, fills it with showForm and reads it back with readForm. The tests check that filling
 * the page, switching the editor and changing tab leave each other's state alone.
 */
#include "window/BattlePage.h"

#include "PageLayoutChecks.h"
#include "document/BattleFields.h"
#include "document/FieldNames.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace window {
namespace {

using document::enemyCount;
using document::partyFighterCount;

// Must equal the entries in fieldPlaces and the rows of page.enemyFields; the naming test asserts
// each row against document::enemyFields, so this order has to follow that list.
constexpr int enemyFieldCount = 13;

// The control's own switch, whatever its panel's: hidden panels are disabled
// as a whole, yet their fields must follow the battle editor.
bool ownEnabled(const QWidget *control) { return control->isEnabledTo(control->parentWidget()); }

// Where each enemy field shows, keyed by its control, with its caption.
struct FieldPlace {
  // Object-name prefix: the box of enemy e is this plus e, e.g. eFire6 for the seventh panel.
  const char *control;
  // Text of the label found directly to the box's left.
  const char *caption;
  // Only order counts: equal rows must share a y, and a smaller row must lie higher.
  int screenRow;
  // Equal columns must share an x; a smaller column must end before a larger column's caption
  // begins.
  int column;
};

// HP and its maximum share row 0; the left column then runs down to PWR at row 6, and DEF plus the
// four elements fill rows 2 to 6 of column 2.
constexpr FieldPlace fieldPlaces[enemyFieldCount] = {
    {"eHP", "HP:", 0, 0},           {"eHPMax", "/", 0, 1},      {"eMPWR", "M PWR:", 1, 0},
    {"eSPD", "SPD:", 2, 0},         {"eHIT", "HIT%:", 3, 0},    {"eEVADE", "EVADE%:", 4, 0},
    {"eMDEF", "M DEF:", 5, 0},      {"ePWR", "PWR:", 6, 0},     {"eDEF", "DEF:", 2, 2},
    {"eLight", "Lightning:", 3, 2}, {"eShad", "Shadow:", 4, 2}, {"eIce", "Ice:", 5, 2},
    {"eFire", "Fire:", 6, 2},
};

// The "/" labels are found by their text; they belong to the unswitched controls, which stay
// enabled whatever the switch says.
QList<QLabel *> separators(const BattlePage &page) {
  QList<QLabel *> found;
  for (QWidget *panel : page.enemyOptions)
    for (QLabel *label : panel->findChildren<QLabel *>())
      if (label->text() == QStringLiteral("/"))
        found << label;
  return found;
}

// Every control the battle editor switches: 3 + 91 boxes and 3 + 84 captions.
QList<QWidget *> switchedControls(const BattlePage &page) {
  QList<QWidget *> controls;
  // Only membership and count matter to the tests, not the order of this list.
  for (int f = 0; f < partyFighterCount; ++f)
    controls << page.partyLabels[f] << page.chr[f];
  for (const auto &boxes : page.enemyFields)
    for (QLineEdit *box : boxes)
      controls << box;
  for (const auto &labels : page.enemyLabels)
    for (QLabel *label : labels)
      controls << label;
  return controls;
}

// The controls the battle editor leaves as they are.
QList<QWidget *> unswitchedControls(const BattlePage &page) {
  // Three of the five fixed widgets are looked up by object name, and a failed lookup gives
  // nullptr, which the start-up test asserts against before use.
  QList<QWidget *> controls = {page.tbsEnemies, page.battleEditor,
                               page.findChild<QWidget *>(QStringLiteral("Label58")),
                               page.findChild<QWidget *>(QStringLiteral("Frame4")),
                               page.findChild<QWidget *>(QStringLiteral("Label57"))};
  for (QLabel *separator : separators(page))
    controls << separator;
  return controls;
}

// isVisibleTo judges visibility relative to the page, so the check holds whether or not the page
// is ever shown on screen.
void expectOnlyPanelShown(const BattlePage &page, int shown) {
  EXPECT_EQ(page.tbsEnemies->currentIndex(), shown);
  for (int e = 0; e < enemyCount; ++e) {
    EXPECT_EQ(page.enemyOptions[e]->isVisibleTo(&page), e == shown) << "panel " << e;
    EXPECT_EQ(page.enemyOptions[e]->isEnabled(), e == shown) << "panel " << e;
  }
}

// Every text differs: fighter f gets 60000+f, and enemy e's row r gets 100*e+r, so enemy 3's Ice
// (row 11) reads 311 and a box filled from the wrong slot shows at once. Note that the form
// indexes [enemy][row], while page.enemyFields indexes [row][enemy].
document::StateForm numberedForm() {
  document::StateForm form;
  for (int f = 0; f < partyFighterCount; ++f)
    form.battle.party[f] = QString::number(60000 + f);
  for (int e = 0; e < enemyCount; ++e)
    for (int row = 0; row < enemyFieldCount; ++row)
      form.battle.enemies[e][row] = QString::number(100 * e + row);
  return form;
}

TEST(BattlePageTest, BuildsNamedFieldsOnSevenPanelsBehindSevenTabs) {
  BattlePage page;
  ASSERT_EQ(page.tbsEnemies->count(), enemyCount);
  for (int e = 0; e < enemyCount; ++e) {
    EXPECT_EQ(page.tbsEnemies->tabText(e), QStringLiteral("Enemy %1").arg(e + 1));
    EXPECT_EQ(page.enemyOptions[e]->objectName(), QStringLiteral("enemyOptions%1").arg(e));
  }
  for (int f = 0; f < partyFighterCount; ++f) {
    EXPECT_EQ(page.chr[f]->objectName(), QStringLiteral("chr%1").arg(f + 1));
    EXPECT_EQ(page.chr[f]->accessibleName(), document::partyFighterName(f));
    EXPECT_EQ(page.partyLabels[f]->text(), QStringLiteral("Character %1:").arg(f + 1));
    EXPECT_EQ(pagelayout::captionLeftOf(page.chr[f]), page.partyLabels[f]);
  }
  EXPECT_TRUE(page.battleEditor->text().isEmpty());
  EXPECT_EQ(page.battleEditor->accessibleName(), QStringLiteral("Enable battle editor"));
  ASSERT_NE(pagelayout::captionLeftOf(page.battleEditor), nullptr);
  EXPECT_EQ(pagelayout::captionLeftOf(page.battleEditor)->text(),
            QStringLiteral("Enable battle editor:"));

  for (int row = 0; row < enemyFieldCount; ++row) {
    const document::NumberField &field = document::enemyFields[row];
    const FieldPlace &place = fieldPlaces[row];
    // Stops the loop if the document's field order drifts from fieldPlaces, since every later
    // check keys on the row index.
    ASSERT_STREQ(field.control, place.control);
    for (int e = 0; e < enemyCount; ++e) {
      SCOPED_TRACE(testing::Message() << field.control << " of enemy " << e);
      const QLineEdit *box = page.enemyFields[row][e];
      EXPECT_EQ(box->objectName(), QStringLiteral("%1%2").arg(place.control).arg(e));
      EXPECT_EQ(box->accessibleName(), document::enemyFieldName(e, field.caption));
      EXPECT_EQ(box->parentWidget(), page.enemyOptions[e]);
      // Comparing with a default QLineEdit asserts that no limit was set, whatever Qt's default
      // happens to be.
      EXPECT_EQ(box->maxLength(), QLineEdit().maxLength()) << "no typing limit";
      const QLabel *caption = pagelayout::captionLeftOf(box);
      ASSERT_NE(caption, nullptr);
      EXPECT_EQ(caption->text(), QString::fromLatin1(place.caption));
    }
  }
}

// Compares every ordered pair of fields on enemy 0's panel; when a's column is larger than b's, no
// x claim is made, because the reverse pair covers it.
TEST(BattlePageTest, FieldsStandInTwoColumnsOfSevenRows) {
  BattlePage page;
  const auto &boxes = page.enemyFields;
  for (int a = 0; a < enemyFieldCount; ++a)
    for (int b = 0; b < enemyFieldCount; ++b) {
      const FieldPlace &pa = fieldPlaces[a];
      const FieldPlace &pb = fieldPlaces[b];
      SCOPED_TRACE(testing::Message() << pa.control << " against " << pb.control);
      const QWidget *boxA = boxes[a][0];
      const QWidget *boxB = boxes[b][0];
      if (pa.screenRow == pb.screenRow)
        EXPECT_EQ(boxA->y(), boxB->y());
      else
        EXPECT_EQ(boxA->y() < boxB->y(), pa.screenRow < pb.screenRow);
      if (pa.column < pb.column) {
        EXPECT_LT(boxA->geometry().right(), pagelayout::captionLeftOf(boxB)->x());
      } else if (pa.column == pb.column) {
        EXPECT_EQ(boxA->x(), boxB->x());
      }
    }
}

TEST(BattlePageTest, StartsOnEnemyOneWithTheEditorOffAndEveryFieldReadOnly) {
  BattlePage page;
  expectOnlyPanelShown(page, 0);
  EXPECT_FALSE(page.battleEditor->isChecked());
  const QList<QWidget *> switched = switchedControls(page);
  // 181 is the control count given in switchedControls' comment; the unswitched list holds the
  // five fixed widgets plus one separator per panel.
  ASSERT_EQ(switched.size(), 94 + 87);
  for (const QWidget *control : switched)
    EXPECT_FALSE(ownEnabled(control)) << control->objectName().toStdString();
  const QList<QWidget *> unswitched = unswitchedControls(page);
  ASSERT_EQ(unswitched.size(), 5 + enemyCount);
  for (const QWidget *control : unswitched) {
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(ownEnabled(control)) << control->objectName().toStdString();
  }
}

// Fills the page first so the test can check that switching never touches the shown texts.
TEST(BattlePageTest, TheSwitchEnablesEveryPanelAtOnceAndLeavesTheRestAsItWas) {
  BattlePage page;
  page.showForm(numberedForm());
  // A separator greyed out by someone else stays greyed out: the switch
  // leaves it alone rather than forcing it either way.
  QLabel *greyedSeparator = separators(page)[4];
  greyedSeparator->setEnabled(false);

  struct Switching {
    const char *how;
    std::function<void(QCheckBox *)> act;
    bool on;
  };
  // The steps run in order on one page, each starting where the last one left off; the last step
  // uses setChecked, so the controls must follow the checked state itself and not only user
  // clicks.
  const Switching steps[] = {
      {"click on", [](QCheckBox *box) { box->click(); }, true},
      {"click off", [](QCheckBox *box) { box->click(); }, false},
      {"space bar on", [](QCheckBox *box) { QTest::keyClick(box, Qt::Key_Space); }, true},
      {"set off by the program", [](QCheckBox *box) { box->setChecked(false); }, false},
  };
  for (const Switching &step : steps) {
    SCOPED_TRACE(step.how);
    step.act(page.battleEditor);
    ASSERT_EQ(page.battleEditor->isChecked(), step.on);
    for (const QWidget *control : switchedControls(page))
      EXPECT_EQ(ownEnabled(control), step.on) << control->objectName().toStdString();
    for (const QWidget *control : unswitchedControls(page))
      EXPECT_EQ(ownEnabled(control), control != greyedSeparator)
          << control->objectName().toStdString();
    // Switching must neither change the tab nor clear what showForm filled in.
    expectOnlyPanelShown(page, 0);
    document::StateForm read;
    page.readForm(read);
    EXPECT_EQ(read.battle.enemies, numberedForm().battle.enemies) << "texts stay";
  }
}

TEST(BattlePageTest, EachEnemyTabShowsItsPanelOnly) {
  BattlePage page;
  // Repeated tabs check that clicking the tab already shown keeps the same single panel.
  for (const int tab : {3, 3, 6, 0, 5}) {
    SCOPED_TRACE(testing::Message() << "clicked Enemy " << tab + 1);
    // Clicking the centre of the tab's rectangle lets the tab bar's own click handling, rather
    // than setCurrentIndex, drive the panel change.
    QTest::mouseClick(page.tbsEnemies, Qt::LeftButton, {}, page.tbsEnemies->tabRect(tab).center());
    expectOnlyPanelShown(page, tab);
  }
  for (const int enemy : {2, 2, 6, 1}) {
    SCOPED_TRACE(testing::Message() << "showEnemy " << enemy);
    page.showEnemy(enemy);
    expectOnlyPanelShown(page, enemy);
  }
}

TEST(BattlePageTest, ShowFormFillsEveryFieldAndKeepsTheSwitchAndTheTab) {
  struct Case {
    bool editorOn;
    int tab;
  };
  // The switch and the tab are set before showForm, which must keep both; readForm must then
  // return the switch and every text unchanged.
  for (const Case c : {Case{false, 0}, Case{true, 4}, Case{false, 6}, Case{true, 0}}) {
    SCOPED_TRACE(testing::Message() << "editor " << c.editorOn << ", tab " << c.tab);
    BattlePage page;
    page.battleEditor->setChecked(c.editorOn);
    page.showEnemy(c.tab);
    const document::StateForm form = numberedForm();
    page.showForm(form);

    EXPECT_EQ(page.battleEditor->isChecked(), c.editorOn);
    expectOnlyPanelShown(page, c.tab);
    for (const QWidget *control : switchedControls(page))
      EXPECT_EQ(ownEnabled(control), c.editorOn) << control->objectName().toStdString();
    for (int e = 0; e < enemyCount; ++e)
      for (int row = 0; row < enemyFieldCount; ++row)
        EXPECT_EQ(page.enemyFields[row][e]->text(), form.battle.enemies[e][row]);
    for (int f = 0; f < partyFighterCount; ++f)
      EXPECT_EQ(page.chr[f]->text(), form.battle.party[f]);

    document::StateForm read;
    page.readForm(read);
    EXPECT_EQ(read.battle.editorOn, c.editorOn);
    EXPECT_EQ(read.battle.party, form.battle.party);
    EXPECT_EQ(read.battle.enemies, form.battle.enemies);
  }
}

// A panel, and each box and caption on it, map to that panel's index; party controls, the switch,
// the tab bar, the page itself and nullptr all give -1.
TEST(BattlePageTest, EnemyOfFindsThePanelOfEveryControlOnIt) {
  BattlePage page;
  for (int e = 0; e < enemyCount; ++e) {
    EXPECT_EQ(page.enemyOf(page.enemyOptions[e]), e);
    for (const auto &boxes : page.enemyFields)
      EXPECT_EQ(page.enemyOf(boxes[e]), e) << boxes[e]->objectName().toStdString();
    for (const auto &labels : page.enemyLabels)
      EXPECT_EQ(page.enemyOf(labels[e]), e) << labels[e]->objectName().toStdString();
  }
  const QList<const QWidget *> others = {page.chr[0], page.partyLabels[2], page.battleEditor,
                                         page.tbsEnemies, &page};
  for (const QWidget *other : others)
    EXPECT_EQ(page.enemyOf(other), -1) << other->objectName().toStdString();
  EXPECT_EQ(page.enemyOf(nullptr), -1);
}

TEST(BattlePageLayoutTest, EveryPanelAndAllSevenTabsFitThePage) {
  // Repeats the whole check for every font in pagelayout::windowFonts.
  for (const pagelayout::WindowFont &font : pagelayout::windowFonts) {
    SCOPED_TRACE(font.label);
    pagelayout::PageInFont<BattlePage> built(font);
    BattlePage &page = *built.page;
    page.showForm(numberedForm());
    const QTabBar *tabs = page.tbsEnemies;
    // The last tab's right edge must lie within the bar, so every tab caption fits.
    EXPECT_LE(tabs->tabRect(enemyCount - 1).right(), tabs->width() - 1) << "Enemy 7 shows";
    for (int e = 0; e < enemyCount; ++e) {
      SCOPED_TRACE(testing::Message() << "panel " << e);
      page.showEnemy(e);
      // Besides the general layout check, the HP and HP-maximum boxes (rows 0 and 1) must be wider
      // than "65535" by at least 8 pixels.
      pagelayout::expectCleanLayout(&page);
      // A 16-bit value shows whole in its box.
      for (const QLineEdit *box : {page.enemyFields[0][e], page.enemyFields[1][e]})
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(QStringLiteral("65535")) + 8);
    }
  }
}

} // namespace
} // namespace window
