#include "window/UserPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace window {

QString DialogPrompts::openPath(const QString &title, const QString &filter) {
  const QString path = QFileDialog::getOpenFileName(parent_, title, folder_, filter);
  if (!path.isEmpty())
    folder_ = QFileInfo(path).absolutePath();
  return path;
}

QString DialogPrompts::saveAsPath(const QString &title, const QString &filter) {
  const QString path = QFileDialog::getSaveFileName(parent_, title, folder_, filter);
  if (!path.isEmpty())
    folder_ = QFileInfo(path).absolutePath();
  return path;
}

void DialogPrompts::message(const QString &text) {
  QMessageBox::information(parent_, QApplication::applicationName(), text, QMessageBox::Ok);
}

void DialogPrompts::problem(const QString &text) {
  QMessageBox::warning(parent_, QApplication::applicationName(), text, QMessageBox::Ok);
}

} // namespace window
