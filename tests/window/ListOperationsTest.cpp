// Selecting a list row by its text, and finding the row a list shows: the
// two list operations every load, save and preset goes through.
#include "window/ListOperations.h"

#include <QComboBox>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

QComboBox *listOf(const QStringList &rows, QWidget *parent) {
  auto *list = new QComboBox(parent);
  list->addItems(rows);
  return list;
}

bool looksMarked(const QComboBox *list) {
  return list->palette().color(QPalette::Base) == QPalette().color(QPalette::ToolTipBase);
}

} // namespace

TEST(ListOperations, SelectsByExactTextOrMarksTheListAndShowsRowZero) {
  QWidget parent;
  QComboBox *list =
      listOf({"Nothing", "Ash Blade", "Ash blade", "Dune Edge", "", "Ash Blade"}, &parent);

  EXPECT_TRUE(window::selectEntryByText(list, "Ash blade"));
  EXPECT_EQ(list->currentIndex(), 2); // case counts
  EXPECT_TRUE(window::selectEntryByText(list, "Ash Blade"));
  EXPECT_EQ(list->currentIndex(), 1); // the first equal row wins
  EXPECT_FALSE(window::isMarked(list));

  list->setToolTip("kept code 27");
  EXPECT_FALSE(window::selectEntryByText(list, "ERROR UNKNOWN ITEM"));
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_TRUE(window::isMarked(list));
  EXPECT_TRUE(looksMarked(list));

  // A pick by hand keeps the mark; the next successful selection clears it.
  list->setCurrentIndex(3);
  EXPECT_TRUE(window::isMarked(list));
  EXPECT_TRUE(window::selectEntryByText(list, "Dune Edge"));
  EXPECT_FALSE(window::isMarked(list));
  EXPECT_FALSE(looksMarked(list));
  EXPECT_TRUE(list->toolTip().isEmpty());
}

TEST(ListOperations, IndexOfShownTextFindsTheFirstEqualRowOrZero) {
  QWidget parent;
  QComboBox *list = listOf({"0 - No Tech", "1 - Ember", "2 - Gale", "1 - Ember"}, &parent);
  list->setCurrentIndex(3);
  EXPECT_EQ(window::indexOfShownText(list), 1);
  list->setCurrentIndex(2);
  EXPECT_EQ(window::indexOfShownText(list), 2);

  list->setEditable(true);
  list->setEditText("typed, not a row");
  EXPECT_EQ(window::indexOfShownText(list), 0);
}
