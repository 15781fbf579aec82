/*
 * Keeps an edited flag as a dynamic property on each control. Only user-signal handlers set it to
 * true (activated, textEdited, clicked); everything else must call setEdited itself.
 */
#include "window/EditTracking.h"

#include <QLineEdit>

namespace window {

namespace {
const char *editedProperty = "editedSinceLoad";
}

void trackUserEdits(QComboBox *list) {
  QObject::connect(list, &QComboBox::activated, list, [list] { setEdited(list, true); });
  if (QLineEdit *typed = list->lineEdit())
    QObject::connect(typed, &QLineEdit::textEdited, list, [list] { setEdited(list, true); });
}

void trackUserEdits(QCheckBox *box) {
  QObject::connect(box, &QCheckBox::clicked, box, [box] { setEdited(box, true); });
}

void setEdited(QWidget *control, bool edited) { control->setProperty(editedProperty, edited); }

// A control that never had the flag set reads as false.
bool isEdited(const QWidget *control) { return control->property(editedProperty).toBool(); }

} // namespace window
