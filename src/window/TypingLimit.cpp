#include "window/TypingLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace window {

namespace {

// Refuses characters outside `allowed` and growth past the limit, however
// the text arrives (typed, pasted, dropped).
class TypingLimitValidator : public QValidator {
public:
  TypingLimitValidator(QLineEdit *box, int limit, QRegularExpression allowed)
      : QValidator(box), limit_(limit), allowed_(std::move(allowed)), shown_(box->text()) {
    // The box's text before an edit; validate() only sees the text after it.
    connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { shown_ = text; });
  }

  State validate(QString &input, int &) const override {
    // Only growth past the limit is refused: shortening an over-long value works.
    if (limit_ > 0 && input.size() > limit_ && input.size() > shown_.size())
      return Invalid;
    if (!allowed_.pattern().isEmpty())
      for (const QChar character : input)
        if (!allowed_.match(QString(character)).hasMatch())
          return Invalid;
    return Acceptable;
  }

private:
  int limit_;
  QRegularExpression allowed_;
  QString shown_;
};

// A box whose stored value is already longer than its limit holds text its
// validator calls invalid, and the line edit then stops undoing refused
// edits; keys and pastes that would make the text longer are stopped here.
class TypingLimitFilter : public QObject {
public:
  TypingLimitFilter(QLineEdit *box, int limit) : QObject(box), box_(box), limit_(limit) {}

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == box_ && event->type() == QEvent::KeyPress) {
      const auto *key = static_cast<QKeyEvent *>(event);
      const bool paste = key->matches(QKeySequence::Paste);
      const bool printable = paste || (!key->text().isEmpty() && key->text().at(0).isPrint());
      const qsizetype inserted =
          paste ? QApplication::clipboard()->text().size() : key->text().size();
      const qsizetype after = box_->text().size() - box_->selectedText().size() + inserted;
      if (printable && after > limit_ && after > box_->text().size())
        return true;
    }
    return QObject::eventFilter(watched, event);
  }

private:
  QLineEdit *box_;
  int limit_;
};

} // namespace

void limitTyping(QLineEdit *box, int limit, const QRegularExpression &allowed) {
  box->setValidator(new TypingLimitValidator(box, limit, allowed));
  if (limit > 0)
    box->installEventFilter(new TypingLimitFilter(box, limit));
}

} // namespace window
