#include "window/ItemsPage.h"

#include "PageLayoutChecks.h"
#include "catalogue/ItemCatalogue.h"
#include "document/FieldNames.h"
#include "window/Dialog.h"
#include "window/EditTracking.h"
#include "window/ListOperations.h"
#include "window/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace window {
namespace {

using document::inventorySlotCount;
using pagelayout::rectOn;

// Where the scroll rule puts the box for a scroll value: 120 - value twips.
int boxTopFor(int value) { return static_cast<int>(std::lround((120 - value) / 15.0)); }

QColor markColour() { return QPalette().color(QPalette::ToolTipBase); }

class ItemsPageTest : public ::testing::Test {
protected:
  void load() {
    page.clearLists();
    page.fillLists(progress);
  }

  // The form the decoder makes for an empty inventory.
  static document::StateForm emptyInventory() {
    document::StateForm form;
    for (auto &slot : form.inventory)
      slot = {{0, catalogue::nothingText, 0, false}, QStringLiteral("0")};
    return form;
  }

  document::StateForm shown() const {
    document::StateForm form;
    page.readForm(form);
    return form;
  }

  bool rowInsideFrame(int slot) const {
    const QRect frame = page.itemFrame->rect();
    return frame.contains(rectOn(page.itemFrame, page.comboItems[slot])) &&
           frame.contains(rectOn(page.itemFrame, page.itemAmount[slot]));
  }

  ItemsPage page;
  Dialog progress;
};

TEST_F(ItemsPageTest, BuildsThirtySixNamedRowsOnOneSharedListModel) {
  const QAbstractItemModel *shared = page.comboItems[0]->model();
  for (int k = 0; k < inventorySlotCount; ++k) {
    SCOPED_TRACE(testing::Message() << "slot " << k);
    const QComboBox *list = page.comboItems[k];
    const QLineEdit *quantity = page.itemAmount[k];
    EXPECT_EQ(list->objectName(), QStringLiteral("comboItems%1").arg(k));
    EXPECT_EQ(quantity->objectName(), QStringLiteral("itemAmount%1").arg(k));
    EXPECT_EQ(list->accessibleName(), document::itemSlotName(k));
    EXPECT_EQ(quantity->accessibleName(), document::itemQuantityName(k));
    EXPECT_TRUE(list->isEditable());
    EXPECT_EQ(list->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(list->model(), shared);
    EXPECT_EQ(quantity->maxLength(), QLineEdit().maxLength()) << "no typing limit";
    // Row k stands 360 twips below row k - 1, inside the scrolled box.
    EXPECT_EQ(list->parentWidget(), page.itemPBox);
    EXPECT_EQ(quantity->parentWidget(), page.itemPBox);
    EXPECT_EQ(list->y(), pixels(360 * k));
    EXPECT_EQ(quantity->y(), pixels(360 * k));
    EXPECT_LT(list->x(), quantity->x());
    EXPECT_EQ(list->count(), 0) << "lists start with no rows";
  }
  EXPECT_EQ(page.itemPBox->parentWidget(), page.itemFrame);
  EXPECT_EQ(page.itemScrollBar->parentWidget(), page.itemFrame);
  EXPECT_EQ(page.itemScrollBar->orientation(), Qt::Vertical);
  EXPECT_EQ(page.itemScrollBar->singleStep(), 500);
  EXPECT_EQ(page.itemScrollBar->pageStep(), 500);
}

TEST_F(ItemsPageTest, EachLoadFillsTheSharedRowsOnceWithNothingSelected) {
  const int rows = catalogue::inventoryRows().size();
  for (int load = 1; load <= 2; ++load) {
    SCOPED_TRACE(testing::Message() << "load " << load);
    page.comboItems[3]->lineEdit()->setText(QStringLiteral("typed"));
    setEdited(page.comboItems[3], true);
    page.itemAmount[5]->setText(QStringLiteral("12"));

    page.clearLists();
    for (int k = 0; k < inventorySlotCount; ++k) {
      EXPECT_EQ(page.comboItems[k]->count(), 0);
      EXPECT_EQ(page.itemAmount[k]->text(), QStringLiteral("0"));
      EXPECT_FALSE(isEdited(page.comboItems[k]));
    }

    const double before = progress.value();
    page.fillLists(progress);
    EXPECT_EQ(progress.value() - before, 232) << "one step per item code 0 to 231";
    EXPECT_EQ(rows, 227);
    for (int k = 0; k < inventorySlotCount; ++k) {
      EXPECT_EQ(page.comboItems[k]->count(), rows) << "slot " << k;
      EXPECT_EQ(page.comboItems[k]->currentIndex(), 0) << "slot " << k;
      EXPECT_EQ(page.comboItems[k]->currentText(), catalogue::nothingText) << "slot " << k;
    }
  }
}

TEST_F(ItemsPageTest, ScrollRuleSetsTheRangeOnTheFirstChangeAndMovesTheBoxInTwips) {
  EXPECT_EQ(page.itemScrollBar->minimum(), 0);
  EXPECT_EQ(page.itemScrollBar->maximum(), 7300) << "before the first change";
  EXPECT_EQ(page.itemPBox->y(), pixels(120));

  // The first change asks for the old maximum: the new range clamps it.
  struct Step {
    int requested;
    int value;
  };
  const Step steps[] = {{7300, 7288}, {500, 500}, {3650, 3650}, {7288, 7288}, {0, 0}};
  for (const Step &step : steps) {
    SCOPED_TRACE(testing::Message() << "scrolled to " << step.requested);
    page.itemScrollBar->setValue(step.requested);
    EXPECT_EQ(page.itemScrollBar->maximum(), 7288);
    EXPECT_EQ(page.itemScrollBar->value(), step.value);
    EXPECT_EQ(page.itemPBox->y(), boxTopFor(step.value));
  }
  EXPECT_EQ(page.itemPBox->y(), pixels(120)) << "back at 0 the box is where it started";

  page.itemScrollBar->setValue(page.itemScrollBar->maximum());
  EXPECT_TRUE(rowInsideFrame(inventorySlotCount - 1)) << "the last row shows at the end";
}

TEST_F(ItemsPageTest, ScrollingKeepsSelectionsQuantitiesAndMarks) {
  load();
  document::StateForm form = emptyInventory();
  form.inventory[0] = {{0, catalogue::itemNameOf(5), 5, false}, QStringLiteral("3")};
  form.inventory[1] = {{0, catalogue::unknownItemText, 240, false}, QStringLiteral("9")};
  form.inventory[35] = {{0, catalogue::itemNameOf(150), 150, false}, QStringLiteral("255")};
  page.showForm(form);
  QComboBox *marked = page.comboItems[1];
  const document::StateForm before = shown();

  for (const int value : {500, 7288, 2000, 0}) {
    SCOPED_TRACE(testing::Message() << "scrolled to " << value);
    page.itemScrollBar->setValue(value);
    const document::StateForm now = shown();
    for (int k = 0; k < inventorySlotCount; ++k) {
      EXPECT_EQ(now.inventory[k].item.text, before.inventory[k].item.text) << "slot " << k;
      EXPECT_EQ(now.inventory[k].item.row, before.inventory[k].item.row) << "slot " << k;
      EXPECT_EQ(now.inventory[k].quantity, before.inventory[k].quantity) << "slot " << k;
      EXPECT_FALSE(now.inventory[k].item.edited) << "slot " << k;
    }
    EXPECT_TRUE(isMarked(marked));
    EXPECT_EQ(marked->palette().color(QPalette::Base), markColour());
  }

  QTest::keyClick(marked, Qt::Key_Down); // the user picks the next row
  EXPECT_EQ(marked->currentIndex(), 1);
  EXPECT_TRUE(isEdited(marked));
  EXPECT_EQ(marked->palette().color(QPalette::Base), markColour()) << "the mark outlives a pick";
  EXPECT_FALSE(isMarked(page.comboItems[0]));
}

TEST_F(ItemsPageTest, ShowFormAndReadFormRoundTripEverySlot) {
  load();
  const QStringList &rows = catalogue::inventoryRows();
  struct SlotCase {
    QString item;
    int stored;
    QString quantity;
    QString shownText; // what the list shows and the save reads
    bool marked;
  };
  const SlotCase cases[] = {
      {catalogue::itemNameOf(1), 1, "1", catalogue::itemNameOf(1), false},
      {catalogue::itemNameOf(231), 231, "255", catalogue::itemNameOf(231), false},
      {catalogue::nothingText, 0, "0", catalogue::nothingText, false},
      {catalogue::unknownItemText, 240, "7", catalogue::nothingText, true},
      {catalogue::itemNameOf(100), 100, "", catalogue::itemNameOf(100), false},
  };
  document::StateForm form = emptyInventory();
  for (int k = 0; k < inventorySlotCount; ++k) {
    const SlotCase &c = cases[k % std::size(cases)];
    form.inventory[k] = {{0, c.item, c.stored, false}, c.quantity};
  }
  setEdited(page.comboItems[0], true);
  page.showForm(form);

  const document::StateForm read = shown();
  for (int k = 0; k < inventorySlotCount; ++k) {
    const SlotCase &c = cases[k % std::size(cases)];
    SCOPED_TRACE(testing::Message() << "slot " << k << ", item " << c.item.toStdString());
    const document::Choice &item = read.inventory[k].item;
    EXPECT_EQ(item.text, c.shownText);
    EXPECT_EQ(item.row, rows.indexOf(c.shownText));
    EXPECT_FALSE(item.edited) << "a load is no user edit";
    EXPECT_EQ(read.inventory[k].quantity, c.quantity);
    EXPECT_EQ(isMarked(page.comboItems[k]), c.marked);
    const QString tip = page.comboItems[k]->toolTip();
    EXPECT_EQ(tip.contains(QString::number(c.stored)), c.marked) << tip.toStdString();
  }
}

TEST_F(ItemsPageTest, TypedNamesAreReadAsTypedAndNeverBecomeRows) {
  load();
  page.showForm(emptyInventory());
  QLineEdit *typing = page.comboItems[4]->lineEdit();
  typing->selectAll();
  QTest::keyClicks(typing, QStringLiteral("Mystery Blade"));
  QTest::keyClick(typing, Qt::Key_Return);

  const document::StateForm read = shown();
  EXPECT_EQ(read.inventory[4].item.text, QStringLiteral("Mystery Blade"));
  EXPECT_TRUE(read.inventory[4].item.edited);
  for (int k = 0; k < inventorySlotCount; ++k) {
    EXPECT_EQ(page.comboItems[k]->count(), 227) << "slot " << k;
    if (k != 4) {
      EXPECT_EQ(read.inventory[k].item.text, catalogue::nothingText) << "slot " << k;
      EXPECT_FALSE(read.inventory[k].item.edited) << "slot " << k;
    }
  }

  page.showForm(emptyInventory());
  EXPECT_FALSE(isEdited(page.comboItems[4])) << "the next load starts untouched";
  EXPECT_EQ(page.comboItems[4]->currentText(), catalogue::nothingText);
}

TEST_F(ItemsPageTest, SlotOfNamesTheRowOfEachControl) {
  for (int k = 0; k < inventorySlotCount; ++k) {
    EXPECT_EQ(page.slotOf(page.comboItems[k]), k);
    EXPECT_EQ(page.slotOf(page.comboItems[k]->lineEdit()), k) << "where the typing happens";
    EXPECT_EQ(page.slotOf(page.itemAmount[k]), k);
  }
  const QList<const QWidget *> others = {&page, page.itemFrame, page.itemPBox, page.itemScrollBar};
  for (const QWidget *other : others)
    EXPECT_EQ(page.slotOf(other), -1) << other->objectName().toStdString();
  EXPECT_EQ(page.slotOf(nullptr), -1);
}

TEST_F(ItemsPageTest, ScrollToSlotBringsTheRowIntoTheFrameAndLeavesShownRowsAlone) {
  for (const int slot : {35, 0, 20, 12, 35, 30, 1}) {
    SCOPED_TRACE(testing::Message() << "slot " << slot);
    const int before = page.itemScrollBar->value();
    const bool alreadyShown = rowInsideFrame(slot);
    page.scrollToSlot(slot);
    EXPECT_TRUE(rowInsideFrame(slot));
    if (alreadyShown) {
      EXPECT_EQ(page.itemScrollBar->value(), before);
    }
    EXPECT_LE(page.itemScrollBar->value(), 7288);
  }
}

TEST_F(ItemsPageTest, TabbingIntoAHiddenRowScrollsItIntoView) {
  page.show();
  QApplication::setActiveWindow(&page);
  page.itemAmount[30]->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), page.itemAmount[30]);
  EXPECT_TRUE(rowInsideFrame(30));
  page.comboItems[2]->setFocus();
  EXPECT_TRUE(rowInsideFrame(2));
}

TEST(ItemsPageLayoutTest, TheNoteShowsWholeBesideTheRows) {
  for (const pagelayout::WindowFont &font : pagelayout::windowFonts) {
    SCOPED_TRACE(font.label);
    pagelayout::PageInFont<ItemsPage> built(font);
    ItemsPage &page = *built.page;
    auto *note = page.findChild<QGroupBox *>(QStringLiteral("Frame3"));
    auto *text = page.findChild<QLabel *>(QStringLiteral("Label56"));
    ASSERT_NE(note, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(note->title(), QStringLiteral("Note"));
    EXPECT_EQ(text->text(), QStringLiteral("Currently only the first 35 slots are editable."));
    pagelayout::expectCleanLayout(&page, {note, text, page.itemFrame});
    EXPECT_TRUE(QRect(QPoint(), pagelayout::pageSize).contains(page.itemFrame->geometry()));
    EXPECT_TRUE(page.itemFrame->rect().contains(page.itemScrollBar->geometry()));
    const QList<const QWidget *> row = {page.comboItems[0], page.itemAmount[0]};
    for (const QWidget *control : row)
      EXPECT_LT(rectOn(page.itemFrame, control).right(), page.itemScrollBar->x());
  }
}

} // namespace
} // namespace window
