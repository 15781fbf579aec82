#pragma once

#include <QString>

class QWidget;

namespace window {

// Every question the window asks the user goes through here, so that tests
// can answer file dialogs and message boxes without a person.
class UserPrompts {
public:
  virtual ~UserPrompts() = default;

  // A path chosen in the open dialog, or an empty text on Cancel.
  virtual QString openPath(const QString &title, const QString &filter) = 0;
  // A path chosen in the save dialog, or an empty text on Cancel.
  virtual QString saveAsPath(const QString &title, const QString &filter) = 0;
  // A modal message with an OK button and the application's title.
  virtual void message(const QString &text) = 0;
  // The same, for something that went wrong: shown with a warning sign.
  virtual void problem(const QString &text) = 0;
};

// The real dialogs and message boxes, parented to the main window.
class DialogPrompts : public UserPrompts {
public:
  explicit DialogPrompts(QWidget *parent) : parent_(parent) {}

  QString openPath(const QString &title, const QString &filter) override;
  QString saveAsPath(const QString &title, const QString &filter) override;
  void message(const QString &text) override;
  void problem(const QString &text) override;

private:
  QWidget *parent_;
  // The open and save dialogs start where the user last chose a file.
  QString folder_;
};

} // namespace window
