/*
 * Helpers over combo boxes. selectEntryByText picks a row by exact, case-sensitive text and
 * records on the list itself whether the text was missing, using its palette and a dynamic
 * property. isMarked reads that property back, and indexOfShownText maps the shown text to a row.
 */
#include "window/ListOperations.h"

#include <QPalette>

namespace window {

namespace {
const char *markedProperty = "markedAsUnlisted";
}

bool selectEntryByText(QComboBox *list, const QString &text) {
  const int row = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  const bool found = row >= 0;
  list->setCurrentIndex(found ? row : 0);
  QPalette palette = list->palette();
  const QColor background =
      found ? QPalette().color(QPalette::Base) : QPalette().color(QPalette::ToolTipBase);
  palette.setColor(QPalette::Base, background);
  // A missing text tints the button area as well as the base, so the whole box shows the mark.
  palette.setColor(QPalette::Button, found ? QPalette().color(QPalette::Button) : background);
  list->setPalette(palette);
  list->setAutoFillBackground(!found);
  list->setProperty(markedProperty, !found);
  // The page explains a marked list in its tooltip; a found row needs none.
  if (found)
    list->setToolTip(QString());
  return found;
}

int indexOfShownText(const QComboBox *list) {
  const int row = list->findText(list->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  return row >= 0 ? row : 0;
}

bool isMarked(const QComboBox *list) { return list->property(markedProperty).toBool(); }

} // namespace window
