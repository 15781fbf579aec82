// The "Techs" and "Dual/Triple Tech" pages: where their controls stand, how
// a load fills and shows them, and which picks count as the user's edits.
#include "catalogue/TechCatalogue.h"
#include "document/CharacterFields.h"
#include "document/FieldNames.h"
#include "window/Dialog.h"
#include "window/DualTechPage.h"
#include "window/EditTracking.h"
#include "window/TechsPage.h"
#include "window/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

using namespace window;

namespace {

// A caption shows its whole text: wide enough on one line, or tall enough
// for the lines it wraps onto. It may shrink below the page's font to fit,
// never stay larger than it.
bool showsWholeText(const QLabel *label) {
  if (label->font().pointSizeF() > label->parentWidget()->font().pointSizeF())
    return false;
  if (label->wordWrap())
    return label->height() >= label->heightForWidth(label->width());
  return label->width() >= label->sizeHint().width() &&
         label->height() >= label->sizeHint().height();
}

QLabel *labelWithText(const QWidget *page, const QString &text) {
  for (QLabel *label : page->findChildren<QLabel *>())
    if (label->text() == text)
      return label;
  return nullptr;
}

bool inRowOf(const QWidget *label, const QWidget *control) {
  return std::abs(label->geometry().center().y() - control->geometry().center().y()) <= 1;
}

// The nearest label in the control's row that ends before it.
QLabel *captionLeftOf(const QWidget *page, const QWidget *control) {
  QLabel *nearest = nullptr;
  for (QLabel *label : page->findChildren<QLabel *>())
    if (inRowOf(label, control) && label->x() < control->x() &&
        (!nearest || label->x() > nearest->x()))
      nearest = label;
  return nearest;
}

// The nearest label in the control's row that starts after it.
QLabel *captionRightOf(const QWidget *page, const QWidget *control) {
  QLabel *nearest = nullptr;
  for (QLabel *label : page->findChildren<QLabel *>())
    if (inRowOf(label, control) && label->x() > control->geometry().right() &&
        (!nearest || label->x() < nearest->x()))
      nearest = label;
  return nearest;
}

// Fonts the page must lay out without cutting a caption: the toolkit's
// default, a compact one and a large one.
const std::array<double, 3> pointSizes{0.0, 7.0, 14.0};

void usePointSize(QWidget *page, double pointSize) {
  QFont font;
  if (pointSize > 0)
    font.setPointSizeF(pointSize);
  page->setFont(font);
}

document::StateForm formWithTechs() {
  document::StateForm form;
  constexpr std::array<int, 7> singleRows{8, 0, 3, 7, 1, 5, 2};
  for (int k = 0; k < document::characterCount; ++k) {
    form.characters[k].singleTech.row = singleRows[k];
    form.characters[k].numbers[document::TechLeft] = QString::number(258 * k);
  }
  for (int p = 0; p < catalogue::techPairCount; ++p)
    form.techs.dual[p].row = (p * 2 + 1) % catalogue::dualTechRowCount;
  for (int t = 0; t < catalogue::tripleTechCount; ++t)
    form.techs.triple[t].checked = t % 3 == 0;
  return form;
}

// ---- Techs page --------------------------------------------------------

struct SingleTechPlace {
  const char *list;
  const char *techLeft;
  int listLeft;
  int listTop;
  int boxLeft;
};

constexpr std::array<SingleTechPlace, 7> singleTechPlaces{{
    {"sglTechDariel", "techLeft0", 960, 720, 1800},
    {"sglTechVelka", "techLeft1", 960, 1680, 1800},
    {"sglTechOstra", "techLeft2", 960, 2640, 1800},
    {"sglTechKesh", "techLeft3", 960, 3600, 1800},
    {"sglTechPim", "techLeft4", 3480, 720, 4320},
    {"sglTechTova", "techLeft5", 3480, 1680, 4320},
    {"sglTechWendar", "techLeft6", 3480, 2640, 4320},
}};

TEST(TechsPage, EachCharacterHasItsListAndTechLeftBoxInPlace) {
  TechsPage page;
  for (int k = 0; k < document::characterCount; ++k) {
    const SingleTechPlace &place = singleTechPlaces[k];
    SCOPED_TRACE(place.list);
    ASSERT_EQ(page.findChild<QComboBox *>(place.list), page.sglTech[k]);
    ASSERT_EQ(page.findChild<QLineEdit *>(place.techLeft), page.techLeft[k]);
    EXPECT_FALSE(page.sglTech[k]->isEditable());
    EXPECT_EQ(page.sglTech[k]->geometry(), twipRect(place.listLeft, place.listTop, 1455, 315));
    EXPECT_EQ(page.techLeft[k]->geometry(), twipRect(place.boxLeft, place.listTop - 360, 615, 285));
    EXPECT_EQ(page.sglTech[k]->accessibleName(),
              document::characterFieldName(k, document::singleTechCaption));
    EXPECT_EQ(page.techLeft[k]->accessibleName(), document::characterFieldName(k, "Tech Left"));
  }
}

TEST(TechsPage, TechLeftCaptionsFitBeforeTheirBoxInEveryFont) {
  TechsPage page;
  for (double pointSize : pointSizes) {
    usePointSize(&page, pointSize);
    SCOPED_TRACE(pointSize);
    for (int k = 0; k < document::characterCount; ++k) {
      SCOPED_TRACE(k);
      const QLabel *caption = captionLeftOf(&page, page.techLeft[k]);
      ASSERT_NE(caption, nullptr);
      EXPECT_EQ(caption->text(), QStringLiteral("Tech Left:"));
      EXPECT_EQ(caption->x(), page.sglTech[k]->x());
      EXPECT_TRUE(showsWholeText(caption));
      EXPECT_LT(caption->geometry().right(), page.techLeft[k]->x());
    }
  }
}

TEST(TechsPage, FillGivesEveryListItsNineRowsShowingNoTech) {
  TechsPage page;
  Dialog progress;
  for (int load = 0; load < 2; ++load) { // a second load must not add rows
    page.clearLists();
    const double before = progress.value();
    page.fillLists(progress);
    EXPECT_EQ(progress.value() - before, 7);
    for (int k = 0; k < document::characterCount; ++k) {
      EXPECT_EQ(page.sglTech[k]->count(), 9);
      EXPECT_EQ(page.sglTech[k]->currentText(), catalogue::noTechText);
      EXPECT_EQ(page.sglTech[k]->itemText(8), catalogue::singleTechRows(k)[8]);
    }
  }
}

TEST(TechsPage, ShownFormReadsBackWithRowsTextsAndTechLeft) {
  TechsPage page;
  Dialog progress;
  page.fillLists(progress);
  const document::StateForm shown = formWithTechs();
  page.showForm(shown);

  document::StateForm read;
  page.readForm(read);
  for (int k = 0; k < document::characterCount; ++k) {
    const document::CharacterForm &character = read.characters[k];
    const int row = shown.characters[k].singleTech.row;
    EXPECT_EQ(character.singleTech.row, row);
    EXPECT_EQ(character.singleTech.text, catalogue::singleTechRows(k)[row]);
    // The narrow list may cut the row; its tooltip shows it whole.
    EXPECT_TRUE(page.sglTech[k]->toolTip().endsWith(character.singleTech.text)) << k;
    EXPECT_FALSE(character.singleTech.edited);
    EXPECT_EQ(character.numbers[document::TechLeft], QString::number(258 * k));
  }
}

TEST(TechsPage, OnlyTheUsersPickMarksAListEditedUntilTheNextShowOrClear) {
  TechsPage page;
  Dialog progress;
  page.fillLists(progress);
  page.showForm(formWithTechs());
  QComboBox *velka = page.sglTech[1]; // row 0 shown

  QTest::keyClick(velka, Qt::Key_Down);
  document::StateForm read;
  page.readForm(read);
  EXPECT_EQ(read.characters[1].singleTech.row, 1);
  EXPECT_TRUE(read.characters[1].singleTech.edited);
  for (int k : {0, 2, 3, 4, 5, 6})
    EXPECT_FALSE(read.characters[k].singleTech.edited) << k;

  page.showForm(formWithTechs());
  EXPECT_FALSE(isEdited(velka));
  QTest::keyClick(velka, Qt::Key_Down);
  page.clearLists();
  EXPECT_FALSE(isEdited(velka));
  EXPECT_EQ(velka->count(), 0);
}

// ---- Dual/Triple Tech page ---------------------------------------------

struct PairPlace {
  int pair;
  const char *list;
  int left;
  int top;
  int width;
};

// The ends of each column, where a wrong split would show first.
constexpr std::array<PairPlace, 4> pairPlaces{{
    {0, "darielVelka", 840, 120, 1575},
    {7, "velkaPim", 840, 3480, 1575},
    {8, "velkaTova", 3480, 120, 1455},
    {14, "pimOstra", 3480, 3000, 1455},
}};

struct BoxPlace {
  const char *box;
  int left;
  int top;
};

// Reading order, row by row.
constexpr std::array<BoxPlace, 10> boxPlaces{{
    {"chkDF", 120, 4440},
    {"chkFZ", 1920, 4440},
    {"chkTR", 3720, 4440},
    {"chkL", 120, 4800},
    {"chkDS", 1920, 4800},
    {"chkT", 3720, 4800},
    {"chkAI", 120, 5160},
    {"chkGK", 1920, 5160},
    {"chkFK", 3720, 5160},
    {"chk3D", 120, 5520},
}};

// The order of the triple-tech bytes in the state file.
const std::array<const char *, 10> tripleFileOrder{"chkDF", "chkL",  "chkAI", "chkFK", "chkFZ",
                                                   "chkDS", "chkGK", "chkTR", "chkT",  "chk3D"};

TEST(DualTechPage, PairListsStandInTwoColumnsInPairOrder) {
  DualTechPage page;
  for (int p = 0; p < catalogue::techPairCount; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(page.dualTech[p]->objectName(), catalogue::techPairs()[p].control);
    EXPECT_EQ(page.dualTech[p]->accessibleName(), document::dualTechName(p));
    EXPECT_FALSE(page.dualTech[p]->isEditable());
  }
  for (const PairPlace &place : pairPlaces) {
    SCOPED_TRACE(place.list);
    ASSERT_EQ(page.findChild<QComboBox *>(place.list), page.dualTech[place.pair]);
    EXPECT_EQ(page.dualTech[place.pair]->geometry(),
              twipRect(place.left, place.top, place.width, 315));
  }
}

TEST(DualTechPage, EachPairListHasItsTwoPortraitsToItsLeft) {
  DualTechPage page;
  const auto &names = catalogue::characterNames();
  for (int p = 0; p < catalogue::techPairCount; ++p) {
    const QComboBox *list = page.dualTech[p];
    QStringList beside;
    for (QLabel *label : page.findChildren<QLabel *>())
      if (!label->pixmap().isNull() && label->geometry().right() < list->x() &&
          list->x() - label->x() <= 60 &&
          label->geometry().intersects(QRect(0, list->y(), page.width(), list->height())))
        beside.append(label->toolTip());
    const auto &pair = catalogue::techPairs()[p];
    EXPECT_EQ(beside.size(), 2) << p;
    EXPECT_TRUE(beside.contains(names[pair.first])) << p;
    EXPECT_TRUE(beside.contains(names[pair.second])) << p;
  }
}

TEST(DualTechPage, TripleTechBoxesStandInTheirRowsAndKeepFileOrder) {
  DualTechPage page;
  for (std::size_t t = 0; t < tripleFileOrder.size(); ++t)
    EXPECT_EQ(page.tripleTech[t]->objectName(), tripleFileOrder[t]);

  for (const BoxPlace &place : boxPlaces) {
    SCOPED_TRACE(place.box);
    const auto *box = page.findChild<QCheckBox *>(place.box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry(), twipRect(place.left, place.top, 255, 255));
    EXPECT_TRUE(box->text().isEmpty());
    const auto t =
        std::find(tripleFileOrder.begin(), tripleFileOrder.end(), std::string_view(place.box)) -
        tripleFileOrder.begin();
    EXPECT_EQ(box->accessibleName(), catalogue::tripleTechs()[t].label);
  }
  const QLabel *heading = labelWithText(&page, QStringLiteral("Triple Tech"));
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->y(), pixels(4080));
}

TEST(DualTechPage, TechNamesFitBesideTheirBoxesInEveryFont) {
  DualTechPage page;
  for (double pointSize : pointSizes) {
    usePointSize(&page, pointSize);
    SCOPED_TRACE(pointSize);
    for (const BoxPlace &place : boxPlaces) {
      SCOPED_TRACE(place.box);
      const auto *box = page.findChild<QCheckBox *>(place.box);
      const QLabel *caption = captionRightOf(&page, box);
      ASSERT_NE(caption, nullptr);
      EXPECT_EQ(caption->text(), box->accessibleName());
      EXPECT_TRUE(showsWholeText(caption));
      // Up to the next column's box, or to the page's edge.
      const int columnEnd = place.left < 3720 ? pixels(place.left + 1800) : page.width();
      EXPECT_LT(caption->geometry().right(), columnEnd);
    }
    const QLabel *heading = labelWithText(&page, QStringLiteral("Triple Tech"));
    EXPECT_TRUE(showsWholeText(heading));
  }
}

TEST(DualTechPage, FillGivesEveryListFourRowsAndClearUnchecksTheBoxes) {
  DualTechPage page;
  Dialog progress;
  page.fillLists(progress);
  page.showForm(formWithTechs());
  for (QCheckBox *box : page.tripleTech)
    QTest::keyClick(box, Qt::Key_Space);

  page.clearLists();
  const double before = progress.value();
  page.fillLists(progress);
  EXPECT_EQ(progress.value() - before, 15);
  for (QComboBox *list : page.dualTech) {
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentText(), catalogue::noTechText);
  }
  for (QCheckBox *box : page.tripleTech) {
    EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_FALSE(isEdited(box)) << box->objectName().toStdString();
  }
}

TEST(DualTechPage, ShownFormReadsBackWithRowsTextsAndBoxes) {
  DualTechPage page;
  Dialog progress;
  page.fillLists(progress);
  const document::StateForm shown = formWithTechs();
  page.showForm(shown);

  document::StateForm read;
  page.readForm(read);
  for (int p = 0; p < catalogue::techPairCount; ++p) {
    const int row = shown.techs.dual[p].row;
    EXPECT_EQ(read.techs.dual[p].row, row) << p;
    EXPECT_EQ(read.techs.dual[p].text, catalogue::dualTechRows(p)[row]) << p;
    EXPECT_TRUE(page.dualTech[p]->toolTip().endsWith(read.techs.dual[p].text)) << p;
    EXPECT_FALSE(read.techs.dual[p].edited) << p;
  }
  for (int t = 0; t < catalogue::tripleTechCount; ++t) {
    EXPECT_EQ(read.techs.triple[t].checked, shown.techs.triple[t].checked) << t;
    EXPECT_FALSE(read.techs.triple[t].edited) << t;
  }
}

// The user may pick a list row with the keyboard, or toggle a box by itself
// or by clicking the tech's name; each marks only that control edited.
TEST(DualTechPage, UserPicksMarkTheirControlEditedUntilTheNextShow) {
  DualTechPage page;
  Dialog progress;
  page.fillLists(progress);
  const document::StateForm shown = formWithTechs();
  page.showForm(shown);

  QComboBox *pimOstra = page.dualTech[14];
  QCheckBox *chkL = page.tripleTech[1];
  QCheckBox *chkFK = page.tripleTech[3];
  QTest::keyClick(pimOstra, Qt::Key_Up);
  QTest::keyClick(chkL, Qt::Key_Space);
  QTest::mouseClick(captionRightOf(&page, chkFK), Qt::LeftButton);

  document::StateForm read;
  page.readForm(read);
  EXPECT_EQ(read.techs.dual[14].row, shown.techs.dual[14].row - 1);
  EXPECT_TRUE(read.techs.dual[14].edited);
  EXPECT_NE(read.techs.triple[1].checked, shown.techs.triple[1].checked);
  EXPECT_TRUE(read.techs.triple[1].edited);
  EXPECT_NE(read.techs.triple[3].checked, shown.techs.triple[3].checked);
  EXPECT_TRUE(read.techs.triple[3].edited);
  int editedCount = 0;
  for (const document::Choice &choice : read.techs.dual)
    editedCount += choice.edited;
  for (const document::Check &check : read.techs.triple)
    editedCount += check.edited;
  EXPECT_EQ(editedCount, 3);

  page.showForm(shown);
  EXPECT_FALSE(isEdited(pimOstra));
  EXPECT_FALSE(isEdited(chkL));
  EXPECT_FALSE(isEdited(chkFK));
  EXPECT_EQ(chkL->isChecked(), shown.techs.triple[1].checked);
}

} // namespace
