#include "design/widgets/number_boxes.h"

#include "platform/cp932.h"
#include "platform/numtext.h"

#include <climits>

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QValidator>

namespace design {

namespace {

// The width of a text as the files count it: CP932 bytes, a full-width character two.
int typedWidth(const QString& text) { return platform::cp932Width(text.toStdString()); }

// The box's text has already changed when its validator is asked during a change: the width
// before the change is the one of its last accepted text, kept as each change is accepted. A
// text that the program sets (the box not modified since) is never refused: the box would
// take it as invalid input and from then on keep what is typed past the limit. Asked about
// another text than the box's, the limit answers for that text typed into the box as it is.
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit* box, int limit, BoxTyping typing)
        : QValidator(box),
          box_(box),
          limit_(limit > 0 ? limit : INT_MAX),
          typing_(typing),
          before_(typedWidth(box->text())) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& now) { before_ = typedWidth(now); });
    }
    State validate(QString& text, int&) const override {
        const int width = typedWidth(text);
        const bool notNumber = typing_ == BoxTyping::Number && !numberTyping(text);
        if (text != box_->text())
            return notNumber || (width > limit_ && width > typedWidth(box_->text())) ? Invalid : Acceptable;
        return box_->isModified() && (notNumber || (width > limit_ && width > before_)) ? Invalid : Acceptable;
    }

private:
    QLineEdit* box_;
    int limit_;
    BoxTyping typing_;
    int before_;
};

class NumberBoxWatcher : public QObject {
public:
    NumberBoxWatcher(QLineEdit* box, FocusOutFormat format) : QObject(box), box_(box), format_(std::move(format)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::FocusIn) {
            // After the mouse press that brought the focus, which would place the cursor.
            QTimer::singleShot(0, box_, [b = box_] { b->selectAll(); });
        } else if (watched == box_ && event->type() == QEvent::FocusOut && format_) {
            const QString shown = format_(box_->text());
            if (shown != box_->text()) box_->setText(shown);
        }
        return false;
    }

private:
    QLineEdit* box_;
    FocusOutFormat format_;
};

}  // namespace

void watchNumberBox(QLineEdit* box, FocusOutFormat format) {
    box->installEventFilter(new NumberBoxWatcher(box, std::move(format)));
}

double boxNumber(const QLineEdit* box) { return platform::leadingNumber(box->text().toStdString()); }

QString numberText(const QString& text) {
    return QString::fromStdString(platform::formatPattern(platform::leadingNumber(text.toStdString()), "0.000"));
}

QString numberTextWhenNumber(const QString& text) {
    const auto value = platform::parseReal(text.toStdString());
    return value ? QString::fromStdString(platform::formatPattern(*value, "0.000")) : text;
}

bool numberTyping(const QString& text) {
    // Sign, digits with at most one point, then an exponent once a digit stands before it.
    static const QRegularExpression number(
        QStringLiteral("^ *[+-]?([0-9]*\\.?[0-9]*|([0-9]+\\.?[0-9]*|\\.[0-9]+)[eE][+-]?[0-9]*) *$"));
    return number.match(text).hasMatch();
}

void limitTyping(QLineEdit* box, int limit, BoxTyping typing) {
    // A box limited again keeps only its last validator.
    if (auto* earlier = dynamic_cast<const TypingLimit*>(box->validator())) delete earlier;
    box->setValidator(new TypingLimit(box, limit, typing));
}

}  // namespace design
