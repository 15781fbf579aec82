#include "window/TypingLimit.h"

#include <QLineEdit>
#include <QValidator>

namespace window {

namespace {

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

} // namespace

void limitTyping(QLineEdit *box, int limit, const QRegularExpression &allowed) {
  box->setValidator(new TypingLimitValidator(box, limit, allowed));
}

} // namespace window
