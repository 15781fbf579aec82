#pragma once

#include "document/Progress.h"

#include <QDialog>

class QProgressBar;

namespace window {

// The small "Importing File" window the load shows while it fills the lists
// and reads the fields.
class Dialog : public QDialog {
  Q_OBJECT
public:
  explicit Dialog(QWidget *parent = nullptr);

  void advanceProgress(int n);
  void resetProgress();
  double value() const { return progress_.value(); }

private:
  void showValue();

  document::Progress progress_;
  QProgressBar *pBar_;
};

} // namespace window
