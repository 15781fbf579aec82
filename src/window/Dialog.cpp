/*
 * Runs the "Importing File" window, whose bar mirrors a document::Progress. Each advance or reset
 * pushes the new value to the bar. The bar repaints at once only when the value changed and the
 * window is visible, so a long load still shows its progress.
 */
#include "window/Dialog.h"

#include "window/Twips.h"

#include <QProgressBar>

namespace window {

Dialog::Dialog(QWidget *parent) : QDialog(parent), pBar_(new QProgressBar(this)) {
  setObjectName(QStringLiteral("Dialog"));
  setWindowTitle(QStringLiteral("Importing File"));
  setModal(false);
  setFixedSize(pixels(5970), pixels(600));
  pBar_->setObjectName(QStringLiteral("pBar"));
  pBar_->setAccessibleName(QStringLiteral("Import progress"));
  pBar_->setRange(0, static_cast<int>(progress_.maximum()));
  pBar_->setTextVisible(false);
  place(pBar_, 120, 120, 5775, 375);
}

void Dialog::advanceProgress(int n) {
  progress_.advanceProgress(n);
  showValue();
}

void Dialog::resetProgress() {
  progress_.reset();
  showValue();
}

void Dialog::showValue() {
  const int shown = static_cast<int>(progress_.value());
  // Skipped when unchanged, so repeated small steps cost no repaint.
  if (pBar_->value() != shown) {
    pBar_->setValue(shown);
    if (isVisible())
      pBar_->repaint();
  }
}

} // namespace window
