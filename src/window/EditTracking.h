#pragma once

#include <QCheckBox>
#include <QComboBox>

namespace window {

// Lists and check boxes remember whether the user (or a preset) changed them
// since the load: an untouched one saves the bytes it was read from, even
// where none of its rows can show them.
void trackUserEdits(QComboBox *list);
void trackUserEdits(QCheckBox *box);

void setEdited(QWidget *control, bool edited);
bool isEdited(const QWidget *control);

} // namespace window
