#pragma once

#include <QString>

class QGroupBox;
class QWidget;

namespace window {

// A "Note" frame holding a short warning. The text wraps inside the frame's
// design width, and the frame grows downwards when the font needs more lines
// than its design height holds, so the text is never cut off. Geometry in
// twips; the text stands 120 twips in from the frame's sides and 240 down.
QGroupBox *addNote(QWidget *page, const QString &frameName, const QString &labelName,
                   const QString &text, int left, int top, int width, int height);

} // namespace window
