/*
 * Label and combo-box helpers shared by the pages: a character portrait label, and a caption
 * fitter that shrinks the font in half-point steps down to 6.5 points before wrapping. Two aids
 * serve narrow lists: a widened popup, and a tooltip that follows the selected row.
 */
#include "window/PageLabels.h"

#include "catalogue/TechCatalogue.h"
#include "window/Portraits.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>

#include <QFontInfo>
#include <QLabel>
#include <algorithm>

namespace window {

namespace {
// Below this size a caption is hard to read; wrapping is the better choice.
constexpr double smallestPointSize = 6.5;
constexpr double pointSizeStep = 0.5;
} // namespace

QLabel *addPortrait(QWidget *parent, int character, const QRect &geometry) {
  // character indexes characterNames directly, so it must be a valid character index.
  const QString &name = catalogue::characterNames()[character];
  auto *portrait = new QLabel(parent);
  portrait->setPixmap(portraitIcon(character).pixmap(geometry.size()));
  portrait->setToolTip(name);
  portrait->setAccessibleName(name + QStringLiteral(" portrait"));
  portrait->setGeometry(geometry);
  return portrait;
}

void fitLabel(QLabel *label, int maxWidth) {
  label->setFont(QFont()); // inherit the page's font again
  label->setWordWrap(false);
  label->setMinimumSize(0, 0);
  label->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  label->adjustSize();
  QFont font = label->font();
  if (font.pointSizeF() <= 0) // a font given in pixels shrinks in points just as well
    font.setPointSizeF(QFontInfo(font).pointSizeF());
  // For example, from 9 points the font tries 8.5, 8, 7.5, 7 and 6.5, and it stops once another
  // step would go below 6.5.
  while (label->width() > maxWidth && font.pointSizeF() - pointSizeStep >= smallestPointSize) {
    font.setPointSizeF(font.pointSizeF() - pointSizeStep);
    label->setFont(font);
    label->adjustSize();
  }
  if (label->width() > maxWidth) {
    label->setWordWrap(true);
    label->setFixedWidth(maxWidth);
    // A fixed width and a height from heightForWidth make every wrapped line show.
    label->setFixedHeight(label->heightForWidth(maxWidth));
  }
}

void widenPopupToRows(QComboBox *list) {
  QAbstractItemView *rows = list->view();
  // The margin covers both view borders and a vertical scroll bar, so the widest row still fits
  // when the popup scrolls.
  const int frame = 2 * rows->frameWidth() + rows->verticalScrollBar()->sizeHint().width();
  rows->setMinimumWidth(std::max(list->width(), rows->sizeHintForColumn(0) + frame));
}

void showPickedRowInToolTip(QComboBox *list) {
  const auto showRow = [list](const QString &row) {
    const QString name = list->accessibleName();
    list->setToolTip(row.isEmpty() ? name : name + QStringLiteral(": ") + row);
  };
  showRow(list->currentText());
  // With the list as context, the connection ends when the list is destroyed.
  QObject::connect(list, &QComboBox::currentTextChanged, list, showRow);
}

} // namespace window
