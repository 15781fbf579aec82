#pragma once

#include <QRect>

class QComboBox;
class QLabel;
class QWidget;

namespace window {

// A picture of character k (0 = Dariel .. 6 = Wendar) scaled to geometry, in
// pixels, with the character's name as its tooltip, so a user can tell whose
// list stands beside it.
QLabel *addPortrait(QWidget *parent, int character, const QRect &geometry);

// Sizes a caption to its text. A caption wider than maxWidth pixels gets a
// smaller font, and when even the smallest readable font is too wide it
// wraps onto two lines. Fitting starts from the inherited font again, so
// calling it after a font change refits the caption.
void fitLabel(QLabel *label, int maxWidth);

// Opens a narrow list's rows as wide as its longest row, so every row can be
// read in full while picking.
void widenPopupToRows(QComboBox *list);

// A narrow list cuts a long row; its tooltip names the list (by its
// accessible name, so set that first) and shows the whole row picked.
void showPickedRowInToolTip(QComboBox *list);

} // namespace window
