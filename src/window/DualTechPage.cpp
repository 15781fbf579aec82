/*
 * Builds the "Dual/Triple Tech" page: a list for each character pair with its two portraits, and a
 * check box with a caption for each triple tech. Boxes are created in screen reading order but
 * stored by catalogue position, with tripleIndexOf linking the two orders. fitCaptions sizes and
 * centres the captions from the boxes' geometry; it runs after construction and again on a font
 * change. A caption click is routed through eventFilter to its box. A load runs clearLists, then
 * fillLists, then showForm; readForm records the rows, checks and edited flags.
 */
#include "window/DualTechPage.h"

#include "catalogue/TechCatalogue.h"
#include "document/FieldNames.h"
#include "window/Dialog.h"
#include "window/EditTracking.h"
#include "window/ListOperations.h"
#include "window/PageLabels.h"
#include "window/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace window {

namespace {

// The first eight pairs stand in the left column, the last seven in the
// right; the two portraits of a pair stand left of its list.
struct PairColumn {
  // The pair index at which this column begins; rows in the column count from it.
  int firstPair;
  int listLeft;
  int listWidth;
};

// Pairs 0 to 7 fill the left column and pairs 8 and up the right one.
constexpr std::array<PairColumn, 2> pairColumns{{{0, 840, 1575}, {8, 3480, 1455}}};

constexpr int firstListTop = 120;
// Vertical step between lists. Pair 10 is row 2 of the right column, so its top is 120 + 480 * 2 =
// 1080.
constexpr int listPitch = 480;
constexpr int listHeight = 315;
// Already in pixels: it is passed to the portrait rectangle without pixels().
constexpr int portraitPixels = 20;
// Left edges of the pair's two portraits, measured back from the list.
constexpr std::array<int, 2> portraitOffsets{660, 330};

// Where each triple-tech box stands, by its control name: three columns,
// read row by row, and chk3D alone below.
struct BoxPlace {
  const char *control;
  int left;
  int top;
};

// Listed in reading order, which differs from the catalogue order used to index tripleTech.
constexpr std::array<BoxPlace, catalogue::tripleTechCount> boxPlaces{{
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

constexpr int pageWidth = 5055;
constexpr int boxColumnWidth = 1800;
constexpr int boxSize = 255;
// Caption offsets and margins are layout units, converted where used.
constexpr int captionOffset = 300; // from the box's left edge
constexpr int captionMargin = 60;  // kept free before the next column

// Any pair below the right column's first pair goes to the left column.
const PairColumn &columnOf(int pair) {
  return pair < pairColumns[1].firstPair ? pairColumns[0] : pairColumns[1];
}

// Finds a triple tech's catalogue position by comparing control names; gives -1 if none matches.
int tripleIndexOf(const char *control) {
  const auto &techs = catalogue::tripleTechs();
  for (std::size_t t = 0; t < techs.size(); ++t)
    if (qstrcmp(techs[t].control, control) == 0)
      return static_cast<int>(t);
  return -1;
}

} // namespace

// Dual lists are built in pair order, and each list's portraits are placed from its own geometry
// right after it is created.
DualTechPage::DualTechPage(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("dualTechPage"));
  resize(pixels(5055), pixels(6015));

  for (int p = 0; p < catalogue::techPairCount; ++p) {
    const catalogue::TechPair &pair = catalogue::techPairs()[p];
    const PairColumn &column = columnOf(p);
    // The row within the column, times the pitch, below the first list's top.
    const int top = firstListTop + listPitch * (p - column.firstPair);

    auto *list = new QComboBox(this);
    list->setObjectName(QString::fromLatin1(pair.control));
    list->setAccessibleName(document::dualTechName(p));
    showPickedRowInToolTip(list);
    place(list, column.listLeft, top, column.listWidth, listHeight);
    trackUserEdits(list);
    dualTech[p] = list;

    // Centres the 20-pixel portraits vertically on the list, working in pixels from its actual
    // geometry.
    const int portraitTop = list->y() + (list->height() - portraitPixels) / 2;
    const std::array<int, 2> characters{pair.first, pair.second};
    // The first character's portrait stands 660 units left of the list, the second 330.
    for (std::size_t i = 0; i < characters.size(); ++i)
      addPortrait(this, characters[i],
                  {pixels(column.listLeft - portraitOffsets[i]), portraitTop, portraitPixels,
                   portraitPixels});
  }

  tripleHeading_ = new QLabel(QStringLiteral("Triple Tech"), this);
  tripleHeading_->setObjectName(QStringLiteral("tripleTechLabel"));
  tripleHeading_->move(pixels(120), pixels(4080));

  // Made in reading order, so Tab walks the boxes row by row.
  for (const BoxPlace &boxPlace : boxPlaces) {
    // Every place must name a tech in the catalogue; the assertion checks this in debug builds.
    const int t = tripleIndexOf(boxPlace.control);
    Q_ASSERT(t >= 0);
    const QString &label = catalogue::tripleTechs()[t].label;

    auto *box = new QCheckBox(this);
    box->setObjectName(QString::fromLatin1(boxPlace.control));
    box->setAccessibleName(label);
    place(box, boxPlace.left, boxPlace.top, boxSize, boxSize);
    trackUserEdits(box);
    // Stored by catalogue position t, so tripleTech follows catalogue order whatever the screen
    // order is.
    tripleTech[t] = box;

    auto *caption = new QLabel(label, this);
    caption->setObjectName(QString::fromLatin1(boxPlace.control) + QStringLiteral("Label"));
    caption->setBuddy(box);
    caption->installEventFilter(this); // a click on the name toggles the box
    tripleCaption_[t] = caption;
  }
  // Runs after every box is placed, since it reads their geometry.
  fitCaptions();
}

// Captions are sized from their text in the current font, so a font change needs a refit.
void DualTechPage::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    fitCaptions();
}

// A left-button release on a caption clicks its box if the box is enabled and consumes the event.
// click() emits clicked, so the box is marked edited as if it were clicked directly.
bool DualTechPage::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
    for (std::size_t t = 0; t < tripleCaption_.size(); ++t)
      if (watched == tripleCaption_[t] && tripleTech[t]->isEnabled()) {
        tripleTech[t]->click();
        return true;
      }
  return QWidget::eventFilter(watched, event);
}

// A tech's name must not run into the next column (or off the page): it
// gets the room up to there and is centred on its box.
void DualTechPage::fitCaptions() {
  // The heading gets the page width less the left margin on both sides: 5055 - 240 = 4815 units.
  fitLabel(tripleHeading_, pixels(pageWidth - 2 * boxPlaces[0].left));
  for (const BoxPlace &boxPlace : boxPlaces) {
    const int t = tripleIndexOf(boxPlace.control);
    QLabel *caption = tripleCaption_[t];
    const int captionLeft = boxPlace.left + captionOffset;
    // Example: chkTR at 3720 is clipped by the page, min(5520, 5055) = 5055, so its caption at
    // 4020 gets 5055 - 60 - 4020 = 975. chkDF gets 1920 - 60 - 420 = 1440.
    const int columnRight = std::min(boxPlace.left + boxColumnWidth, pageWidth);
    fitLabel(caption, pixels(columnRight - captionMargin - captionLeft));
    const QRect box = tripleTech[t]->geometry();
    // Vertically centred on the box using the box's pixel geometry.
    caption->move(pixels(captionLeft), box.top() + (box.height() - caption->height()) / 2);
  }
}

// Empties the pair lists and unchecks the boxes, clearing every edited flag.
void DualTechPage::clearLists() {
  for (QComboBox *list : dualTech) {
    list->clear();
    setEdited(list, false);
  }
  for (QCheckBox *box : tripleTech) {
    box->setChecked(false);
    setEdited(box, false);
  }
}

// Fills each pair list, selects its first row and widens its popup to fit the rows. Progress
// advances once by the pair count after all lists are filled.
void DualTechPage::fillLists(Dialog &progress) {
  for (int p = 0; p < catalogue::techPairCount; ++p) {
    dualTech[p]->addItems(catalogue::dualTechRows(p));
    dualTech[p]->setCurrentIndex(0);
    widenPopupToRows(dualTech[p]);
  }
  progress.advanceProgress(catalogue::techPairCount);
}

// Dual choices are restored by their stored row index, not matched by text.
void DualTechPage::showForm(const document::StateForm &form) {
  for (int p = 0; p < catalogue::techPairCount; ++p) {
    dualTech[p]->setCurrentIndex(form.techs.dual[p].row);
    setEdited(dualTech[p], false);
  }
  for (int t = 0; t < catalogue::tripleTechCount; ++t) {
    tripleTech[t]->setChecked(form.techs.triple[t].checked);
    setEdited(tripleTech[t], false);
  }
}

void DualTechPage::readForm(document::StateForm &form) const {
  for (int p = 0; p < catalogue::techPairCount; ++p) {
    document::Choice &choice = form.techs.dual[p];
    // The row comes from indexOfShownText rather than currentIndex.
    choice.row = indexOfShownText(dualTech[p]);
    choice.text = dualTech[p]->currentText();
    choice.edited = isEdited(dualTech[p]);
  }
  for (int t = 0; t < catalogue::tripleTechCount; ++t) {
    form.techs.triple[t].checked = tripleTech[t]->isChecked();
    form.techs.triple[t].edited = isEdited(tripleTech[t]);
  }
}

} // namespace window
