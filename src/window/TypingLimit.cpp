#include "window/TypingLimit.h"

#include <QLineEdit>
#include <QValidator>

namespace window {

namespace {

class TypingLimitValidator : public QValidator {
public:
  TypingLimitValidator(QLineEdit *box, int limit, QRegularExpression allowed)
      : QValidator(box), box_(box), limit_(limit), allowed_(std::move(allowed)) {}

  State validate(QString &input, int &) const override {
    // Only growth past the limit is refused: shortening an over-long value works.
    if (limit_ > 0 && input.size() > limit_ && input.size() > box_->text().size())
      return Invalid;
    if (!allowed_.pattern().isEmpty())
      for (const QChar character : input)
        if (!allowed_.match(QString(character)).hasMatch())
          return Invalid;
    return Acceptable;
  }

private:
  QLineEdit *box_;
  int limit_;
  QRegularExpression allowed_;
};

} // namespace

void limitTyping(QLineEdit *box, int limit, const QRegularExpression &allowed) {
  box->setValidator(new TypingLimitValidator(box, limit, allowed));
}

} // namespace window
