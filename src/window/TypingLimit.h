#pragma once

#include <QRegularExpression>

class QLineEdit;

namespace window {

// Caps what a user can type into a box at `limit` characters (0: no cap),
// optionally to characters matching `allowed`. Unlike a maximum length, it
// never cuts text the editor puts in the box, so a stored value wider than
// the box is shown whole and saved back unchanged, and can still be edited.
void limitTyping(QLineEdit *box, int limit, const QRegularExpression &allowed = {});

} // namespace window
