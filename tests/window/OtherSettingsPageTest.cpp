#include "window/OtherSettingsPage.h"

#include "PageLayoutChecks.h"
#include "document/OptionFields.h"
#include "window/EditTracking.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace window {
namespace {

using document::optionFlags;
using pagelayout::rectOn;

constexpr int flagCount = 10;

// The boxes top to bottom as the page shows them; the last five stand in
// the "Bike Race" frame.
constexpr const char *screenOrder[flagCount] = {
    "chkTunnips", "chkClones", "chkAllCats", "chkAllDolls",      "chkAllPortals",
    "chkRace1",   "chkRace2",  "chkRace3",   "chkInfinateBoost", "chkInstantBoost",
};

const QLabel *captionAbove(const QWidget *list) {
  for (const QLabel *label : list->parentWidget()->findChildren<QLabel *>())
    if (label->x() == list->x() && label->geometry().bottom() < list->y() &&
        list->y() - label->geometry().bottom() < list->height())
      return label;
  return nullptr;
}

int pageTop(const OtherSettingsPage &page, const QWidget *control) {
  return rectOn(&page, control).top();
}

void pickNextRow(QComboBox *list) { QTest::keyClick(list, Qt::Key_Down); }

document::StateForm readBack(const OtherSettingsPage &page) {
  document::StateForm form;
  page.readForm(form);
  return form;
}

TEST(OtherSettingsPageTest, BuildsCaptionedBoxesInTheirScreenOrder) {
  OtherSettingsPage page;
  int previousTop = -1;
  for (int row = 0; row < flagCount; ++row) {
    SCOPED_TRACE(screenOrder[row]);
    const QCheckBox *box = page.findChild<QCheckBox *>(QString::fromLatin1(screenOrder[row]));
    ASSERT_NE(box, nullptr);
    const auto flag = std::find_if(optionFlags.begin(), optionFlags.end(), [&](const auto &f) {
      return QLatin1String(f.control) == QLatin1String(screenOrder[row]);
    });
    ASSERT_NE(flag, optionFlags.end());
    EXPECT_EQ(page.flags[flag - optionFlags.begin()], box) << "flags follow the save order";
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(box->accessibleName(), QString::fromLatin1(flag->caption));
    const QLabel *caption = pagelayout::captionLeftOf(box);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QString::fromLatin1(flag->caption) + QLatin1Char(':'));

    const auto *frame = qobject_cast<const QGroupBox *>(box->parentWidget());
    EXPECT_EQ(frame != nullptr && frame->title() == QStringLiteral("Bike Race"), row >= 5);
    EXPECT_GT(pageTop(page, box), previousTop);
    previousTop = pageTop(page, box);
  }
}

TEST(OtherSettingsPageTest, BuildsTwoPickOnlyListsOfOneWidthInTheRightColumn) {
  OtherSettingsPage page;
  struct ListCase {
    QComboBox *list;
    const char *name;
    const char *caption;
  };
  for (const ListCase &c : {ListCase{page.autoRevive, "Auto Revive", "Auto Revive:"},
                            ListCase{page.comboPendant, "Pendant", "Pendant:"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.list->isEditable());
    EXPECT_EQ(c.list->accessibleName(), QString::fromLatin1(c.name));
    ASSERT_NE(captionAbove(c.list), nullptr);
    EXPECT_EQ(captionAbove(c.list)->text(), QString::fromLatin1(c.caption));
    for (const QCheckBox *box : page.flags)
      if (box->parentWidget() == &page) {
        EXPECT_GT(c.list->x(), box->geometry().right()) << box->objectName().toStdString();
      }
  }
  EXPECT_EQ(page.autoRevive->width(), page.comboPendant->width());
  EXPECT_EQ(page.autoRevive->x(), page.comboPendant->x());
  EXPECT_LT(page.autoRevive->y(), page.comboPendant->y());
}

TEST(OtherSettingsPageTest, BeforeTheFirstLoadListsAreEmptyAndBoxesUnchecked) {
  OtherSettingsPage page;
  EXPECT_EQ(page.autoRevive->count(), 0);
  EXPECT_EQ(page.comboPendant->count(), 0);
  for (const QCheckBox *box : page.flags)
    EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
}

TEST(OtherSettingsPageTest, ResetControlsRefillsTheListsAndUnchecksEveryBox) {
  OtherSettingsPage page;
  for (int load = 1; load <= 2; ++load) {
    SCOPED_TRACE(testing::Message() << "load " << load);
    for (QCheckBox *box : page.flags)
      box->click();
    pickNextRow(page.autoRevive);
    pickNextRow(page.comboPendant);

    page.resetControls();
    for (const QCheckBox *box : page.flags)
      EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    struct Expected {
      const QComboBox *list;
      QStringList rows;
    };
    for (const Expected &e : {Expected{page.autoRevive, {"No", "Yes"}},
                              Expected{page.comboPendant, document::pendantRows()}}) {
      QStringList rows;
      for (int row = 0; row < e.list->count(); ++row)
        rows << e.list->itemText(row);
      EXPECT_EQ(rows, e.rows);
      EXPECT_EQ(e.list->currentIndex(), 0);
      EXPECT_FALSE(isEdited(e.list));
    }
  }
}

TEST(OtherSettingsPageTest, ShowFormAndReadFormRoundTrip) {
  struct Case {
    const char *label;
    unsigned flagBits; // bit i: optionFlags[i] checked
    int pendantRow;
    int autoReviveRow;
  };
  const Case cases[] = {
      {"all clear", 0x000, 0, 0},
      {"all set", 0x3FF, 5, 1},
      {"collections only", 0x007, 3, 0},
      {"cats and boosts", 0x310, 2, 1},
  };
  OtherSettingsPage page;
  page.resetControls();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    document::StateForm form;
    for (int i = 0; i < flagCount; ++i)
      form.options.flags[i].checked = (c.flagBits >> i) & 1u;
    form.options.pendant = {c.pendantRow, {}, 0, false};
    form.options.autoRevive = {c.autoReviveRow, {}, 0, false};
    setEdited(page.comboPendant, true);
    page.showForm(form);

    const document::StateForm read = readBack(page);
    for (int i = 0; i < flagCount; ++i)
      EXPECT_EQ(read.options.flags[i].checked, form.options.flags[i].checked)
          << optionFlags[i].control;
    EXPECT_EQ(read.options.pendant.row, c.pendantRow);
    EXPECT_EQ(read.options.pendant.text, document::pendantRows()[c.pendantRow]);
    EXPECT_FALSE(read.options.pendant.edited) << "a load is no user edit";
    EXPECT_EQ(read.options.autoRevive.row, c.autoReviveRow);
    EXPECT_EQ(read.options.autoRevive.text, document::autoReviveRows()[c.autoReviveRow]);
    EXPECT_FALSE(read.options.autoRevive.edited);
  }
}

TEST(OtherSettingsPageTest, OnlyAUserPickMarksAListEdited) {
  OtherSettingsPage page;
  page.resetControls();
  struct ListCase {
    const char *name;
    QComboBox *list;
    document::Choice document::OptionForm::*choice;
  };
  for (const ListCase &c :
       {ListCase{"pendant", page.comboPendant, &document::OptionForm::pendant},
        ListCase{"auto revive", page.autoRevive, &document::OptionForm::autoRevive}}) {
    SCOPED_TRACE(c.name);
    c.list->setCurrentIndex(1); // as a load or a preset would
    EXPECT_FALSE((readBack(page).options.*c.choice).edited);
    c.list->setCurrentIndex(0);

    pickNextRow(c.list);
    const document::Choice picked = readBack(page).options.*c.choice;
    EXPECT_TRUE(picked.edited);
    EXPECT_EQ(picked.row, 1);
    EXPECT_EQ(picked.text, c.list->itemText(1));

    page.showForm(document::StateForm());
    EXPECT_FALSE((readBack(page).options.*c.choice).edited) << "the next load starts untouched";
  }
}

TEST(OtherSettingsPageLayoutTest, CaptionsAndListRowsShowWhole) {
  for (const pagelayout::WindowFont &font : pagelayout::windowFonts) {
    SCOPED_TRACE(font.label);
    pagelayout::PageInFont<OtherSettingsPage> built(font);
    OtherSettingsPage &page = *built.page;
    page.resetControls();
    pagelayout::expectCleanLayout(&page);
    for (const QComboBox *list : {page.autoRevive, page.comboPendant}) {
      QStyleOptionComboBox option;
      option.initFrom(list);
      option.subControls = QStyle::SC_All;
      const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, list);
      for (const QString &row : document::pendantRows())
        EXPECT_LE(list->fontMetrics().horizontalAdvance(row), field.width())
            << list->objectName().toStdString() << " cuts " << row.toStdString();
    }
  }
}

} // namespace
} // namespace window
