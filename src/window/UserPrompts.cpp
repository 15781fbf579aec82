#include "window/UserPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace window {

QString DialogPrompts::openPath(const QString &title, const QString &filter) {
  return QFileDialog::getOpenFileName(parent_, title, QString(), filter);
}

QString DialogPrompts::saveAsPath(const QString &title, const QString &filter) {
  return QFileDialog::getSaveFileName(parent_, title, QString(), filter);
}

void DialogPrompts::message(const QString &text) {
  QMessageBox::information(parent_, QApplication::applicationName(), text, QMessageBox::Ok);
}

} // namespace window
