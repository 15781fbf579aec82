/*
 * Builds the option page: two right-aligned lists and ten check boxes, five in a left column and
 * five inside a "Bike Race" frame, laid out in twips converted to pixels. The boxes are created in
 * page order from shownRows but stored in flags by their row in document::optionFlags, so showForm
 * and readForm copy checked states index for index with the form. The lists are built before the
 * boxes because the column boxes take their left edge from the auto revive list. resetControls
 * refills both lists; showForm then selects stored rows, and readForm reads back the shown row,
 * its text and the edited flag.
 */
#include "window/OtherSettingsPage.h"

#include "document/OptionFields.h"
#include "window/EditTracking.h"
#include "window/ListOperations.h"
#include "window/PageLabels.h"
#include "window/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <string_view>

namespace window {

namespace {

// The boxes in the order the page shows them, which differs from the save
// order of document::optionFlags (cats come before dolls here). The first
// five stand in the page's left column, the rest in the "Bike Race" frame.
struct FlagRow {
  // control is matched against the names in document::optionFlags; labelNumber gives the caption
  // the object name "Label<n>".
  const char *control;
  int labelNumber;
};

constexpr std::array<FlagRow, 10> shownRows{{
    {"chkTunnips", 99},
    {"chkClones", 100},
    {"chkAllCats", 53},
    {"chkAllDolls", 54},
    {"chkAllPortals", 55},
    {"chkRace1", 48},
    {"chkRace2", 49},
    {"chkRace3", 50},
    {"chkInfinateBoost", 51},
    {"chkInstantBoost", 52},
}};
// The first columnRows entries of shownRows go in the left column; the remaining five fill the
// Bike Race frame.
constexpr std::size_t columnRows = 5;

// Geometry in twips.
constexpr int pageWidth = 5055;
constexpr int margin = 120;
constexpr int rowPitch = 360;
constexpr int firstRowTop = 240;
constexpr int captionLeft = 120;
constexpr int captionGap = 60;
constexpr int columnBoxLeft = 2040;
constexpr int bikeRaceTop = 2160;
constexpr int bikeRaceFirstRow = 360;
constexpr int bikeRaceBoxLeft = 2520;
constexpr int bikeRaceWidth = 3000;
constexpr int frameBottomMargin = 120;
constexpr int listCaptionHeight = 240;
constexpr int listHeight = 315;

struct ListPlace {
  const char *caption;
  int labelNumber;
  const char *name;
  const char *accessibleName;
  int top;
};

// Tops are in twips: the caption stands at top and the list listCaptionHeight (240 twips) below
// it.
constexpr ListPlace autoRevivePlace{"Auto Revive:", 47, "autoRevive", "Auto Revive", 240};
constexpr ListPlace pendantPlace{"Pendant:", 101, "comboPendant", "Pendant", 960};

// Returns optionFlags.size() when no row carries the name, so a miss can be tested; it is
// constexpr so the static_assert below can run it.
constexpr std::size_t flagIndexOf(std::string_view control) {
  for (std::size_t i = 0; i < document::optionFlags.size(); ++i)
    if (document::optionFlags[i].control == control)
      return i;
  return document::optionFlags.size();
}

// Fails when a shown row names no flag or two rows name the same flag, so the constructor's
// lookups never yield the not-found index.
constexpr bool everyFlagShownOnce() {
  std::array<bool, document::optionFlags.size()> shown{};
  for (const FlagRow &row : shownRows) {
    const std::size_t i = flagIndexOf(row.control);
    if (i == shown.size() || shown[i])
      return false;
    shown[i] = true;
  }
  return true;
}
static_assert(everyFlagShownOnce());

// The label is moved first and then shrunk to its text, so its position stays fixed and its size
// follows the font.
QLabel *addCaption(QWidget *parent, const QString &text, int labelNumber, QPoint position) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(QStringLiteral("Label%1").arg(labelNumber));
  label->move(position);
  label->adjustSize();
  return label;
}

// Wide enough to show the longest pendant row whole, in the page's font.
int listPixelWidth(const QComboBox *list) {
  // Rows of both lists are measured, so both lists come out the same width.
  int textWidth = 0;
  for (const QString &row : document::pendantRows() + document::autoReviveRows())
    textWidth = std::max(textWidth, list->fontMetrics().horizontalAdvance(row));
  QStyleOptionComboBox option;
  option.initFrom(list);
  const QSize contents(textWidth, list->fontMetrics().height());
  // The style adds the frame, arrow and margins to the text size, giving the width of the whole
  // control.
  return list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, list).width();
}

// Both lists stand in the page's right column, right-aligned and as wide as
// their longest row.
QComboBox *addList(QWidget *page, const ListPlace &where) {
  auto *list = new QComboBox(page);
  list->setObjectName(QString::fromLatin1(where.name));
  list->setAccessibleName(QString::fromLatin1(where.accessibleName));
  const int width = listPixelWidth(list);
  // The right edge lands margin twips inside the page: 5055 - 120 = 4935 twips, converted to
  // pixels, minus the list's width.
  const int left = pixels(pageWidth - margin) - width;
  list->setGeometry(left, pixels(where.top + listCaptionHeight), width, pixels(listHeight));
  trackUserEdits(list);
  // The caption is left-aligned with its list and stands at where.top, 2 pixels down like the
  // check box rows.
  addCaption(page, QString::fromLatin1(where.caption), where.labelNumber,
             QPoint(left, pixels(where.top) + 2));
  return list;
}

// Clearing the edited mark after the refill starts the list unedited with row 0 selected.
void refill(QComboBox *list, const QStringList &rows) {
  list->clear();
  list->addItems(rows);
  list->setCurrentIndex(0);
  setEdited(list, false);
}

// Selects by row, not by text, so these lists never get the unlisted mark used elsewhere.
void showChoice(QComboBox *list, const document::Choice &choice) {
  list->setCurrentIndex(choice.row);
  setEdited(list, false);
}

// The row is the one whose text the list shows; the byte the load read
// (`stored`) stays as it is.
void readChoice(const QComboBox *list, document::Choice &choice) {
  // Falls back to row 0 when no row carries the shown text.
  choice.row = indexOfShownText(list);
  choice.text = list->currentText();
  choice.edited = isEdited(list);
}

} // namespace

OtherSettingsPage::OtherSettingsPage(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("OtherSettingsPage"));

  autoRevive = addList(this, autoRevivePlace);
  comboPendant = addList(this, pendantPlace);

  auto *bikeRace = new QGroupBox(QStringLiteral("Bike Race"), this);
  bikeRace->setObjectName(QStringLiteral("Frame2"));
  // Frame height is the first-row offset plus one pitch per frame row plus the bottom margin: 360
  // + 360 * 5 + 120 = 2280 twips.
  place(bikeRace, captionLeft, bikeRaceTop, bikeRaceWidth,
        bikeRaceFirstRow + rowPitch * int(shownRows.size() - columnRows) + frameBottomMargin);

  for (std::size_t shown = 0; shown < shownRows.size(); ++shown) {
    // i is the flag's save-order row; the static_assert above guarantees it is found.
    const std::size_t i = flagIndexOf(shownRows[shown].control);
    const document::OptionFlag &flag = document::optionFlags[i];
    const bool inColumn = shown < columnRows;
    QWidget *parent = inColumn ? static_cast<QWidget *>(this) : bikeRace;
    // For example, shown row 2 (chkAllCats) stands at 240 + 720 = 960 twips on the page, and shown
    // row 7 (chkRace3) at 360 + 720 = 1080 twips inside the frame.
    const int top = inColumn ? firstRowTop + rowPitch * int(shown)
                             : bikeRaceFirstRow + rowPitch * int(shown - columnRows);

    auto *box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(flag.control));
    box->setAccessibleName(QString::fromLatin1(flag.caption));
    box->adjustSize();
    // The upper boxes give way to the lists beside them when the font is wide.
    const int boxLeft = inColumn ? std::min(pixels(columnBoxLeft),
                                            autoRevive->x() - pixels(captionGap) - box->width())
                                 : pixels(bikeRaceBoxLeft);
    // A column box ends at most captionGap to the left of the auto revive list, which is why the
    // lists are created before the boxes.
    box->move(boxLeft, pixels(top) + 2);
    // The box is stored by save-order row, not page order, so flags[i] pairs with
    // form.options.flags[i].
    flags[i] = box;

    QLabel *caption =
        addCaption(parent, QString::fromLatin1(flag.caption) + QLatin1Char(':'),
                   shownRows[shown].labelNumber, QPoint(pixels(captionLeft), pixels(top) + 2));
    // The caption gets the space from its left edge to the box, less the gap; fitLabel shrinks or
    // wraps it to fit.
    fitLabel(caption, boxLeft - pixels(captionGap) - caption->x());
  }
}

void OtherSettingsPage::resetControls() {
  for (QCheckBox *box : flags)
    box->setChecked(false);
  // Each refill also clears the list's edited mark and selects row 0.
  refill(autoRevive, document::autoReviveRows());
  refill(comboPendant, document::pendantRows());
}

// Flags are copied by save-order index, and the lists are selected by their stored row.
void OtherSettingsPage::showForm(const document::StateForm &form) {
  for (std::size_t i = 0; i < flags.size(); ++i)
    flags[i]->setChecked(form.options.flags[i].checked);
  showChoice(comboPendant, form.options.pendant);
  showChoice(autoRevive, form.options.autoRevive);
}

void OtherSettingsPage::readForm(document::StateForm &form) const {
  for (std::size_t i = 0; i < flags.size(); ++i)
    form.options.flags[i].checked = flags[i]->isChecked();
  // readChoice leaves the loaded byte in stored untouched; only row, text and edited change.
  readChoice(comboPendant, form.options.pendant);
  readChoice(autoRevive, form.options.autoRevive);
}

} // namespace window
