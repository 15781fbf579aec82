#pragma once

#include <QComboBox>
#include <QString>

namespace window {

// Selects the first row whose text equals text exactly. When no row does,
// the list is marked with the tooltip background and shows row 0; the mark
// stays until the next call, so the user sees which lists could not show
// their stored value. Returns whether a row matched.
bool selectEntryByText(QComboBox *list, const QString &text);

// The row of the text the list shows, or 0 when no row carries it.
int indexOfShownText(const QComboBox *list);

bool isMarked(const QComboBox *list);

} // namespace window
