/*
 * Builds a titled group box holding a word-wrapped label, sized from twip geometry, where the
 * measured text height may override the design height.
 */
#include "window/NoteFrame.h"

#include "window/Twips.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace window {

QGroupBox *addNote(QWidget *page, const QString &frameName, const QString &labelName,
                   const QString &text, int left, int top, int width, int height) {
  auto *note = new QGroupBox(QStringLiteral("Note"), page);
  note->setObjectName(frameName);
  auto *label = new QLabel(text, note);
  label->setObjectName(labelName);
  label->setWordWrap(true);
  const QRect textRect = twipRect(120, 240, width - 240, height - 360);
  // The label takes the taller of the design text area and the height its wrapped text needs at
  // that width.
  const int textHeight = std::max(textRect.height(), label->heightForWidth(textRect.width()));
  label->setGeometry(textRect.x(), textRect.y(), textRect.width(), textHeight);
  const QRect noteRect = twipRect(left, top, width, height);
  // The frame keeps its design height unless the label's bottom plus 120 twips of margin reaches
  // below it.
  note->setGeometry(noteRect.x(), noteRect.y(), noteRect.width(),
                    std::max(noteRect.height(), textRect.y() + textHeight + pixels(120)));
  return note;
}

} // namespace window
