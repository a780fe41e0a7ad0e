#include "design/widgets/number_boxes.h"

#include "design/model/number_rule.h"
#include "design/widgets/focus_rules.h"
#include "design/widgets/refusal_signal.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

#include <climits>
#include <optional>
#include <utility>

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace design {

namespace {

// The property that marks a box under the number rule.
constexpr char kNumberRuleProperty[] = "kzNumberRule";

// The width of a text as the files count it: CP932 bytes, a full-width character two.
int typedWidth(const QString& text) { return platform::cp932Width(text.toStdString()); }

QString halfWidth(const QString& text) { return QString::fromStdString(halfWidthNumberText(text.toStdString())); }

// The box's text has already changed when its validator is asked during a change: the width
// before the change is the one of its last accepted text, kept as each change is accepted. A
// text that the program sets (the box not modified since) is never refused: the box would
// take it as invalid input and from then on keep what is typed past the limit. Asked about
// another text than the box's, the limit answers for that text typed into the box as it is.
// A number box refuses no keystroke and has no width limit: it takes the full-width forms and
// the minus signs of a number as half-width ones, and what it is left with is judged whole.
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit* box, int limit, bool number)
        : QValidator(box),
          box_(box),
          limit_(limit > 0 && !number ? limit : INT_MAX),
          number_(number),
          before_(typedWidth(box->text())) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& now) { before_ = typedWidth(now); });
    }
    State validate(QString& text, int& pos) const override {
        if (number_) {
            if (text != box_->text() || !box_->isModified()) return Acceptable;
            // The line ends and tabs of a pasted value copied from a table or a text go (no
            // key types them into a box). A full-width character and its half-width form are
            // one character each.
            for (qsizetype i = text.size() - 1; i >= 0; --i)
                if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\t')) {
                    text.remove(i, 1);
                    if (i < pos) --pos;
                }
            const QString half = halfWidth(text);
            // A sign of another form is one character as "-" is: the cursor stays where it was.
            if (half.size() == text.size()) text = half;
            return Acceptable;
        }
        if (text != box_->text()) {
            const int width = typedWidth(text);
            return width > limit_ && width > typedWidth(box_->text()) ? Invalid : Acceptable;
        }
        if (!box_->isModified()) return Acceptable;
        const int width = typedWidth(text);
        return width > limit_ && width > before_ ? Invalid : Acceptable;
    }

private:
    QLineEdit* box_;
    int limit_;
    bool number_;
    int before_;
};

void setTypingLimit(QLineEdit* box, int limit, bool number) {
    // A box limited again keeps only its last validator.
    if (auto* earlier = dynamic_cast<const TypingLimit*>(box->validator())) delete earlier;
    box->setValidator(new TypingLimit(box, limit, number));
}

// The leaving half of the rule. The box's held text is the one the program set last or the one
// the box was last left with; a text the user changed since is "edited". A change by the user
// raises textEdited and then textChanged, one by the program textChanged only.
class NumberRule : public QObject {
public:
    NumberRule(QLineEdit* box, FocusOutFormat format)
        : QObject(box), box_(box), format_(std::move(format)), held_(box->text()), current_(box->text()) {
        connect(box, &QLineEdit::textEdited, this, [this] {
            userChange_ = true;
            if (!edited_) held_ = current_;
            edited_ = true;
        });
        connect(box, &QLineEdit::textChanged, this, [this](const QString& now) {
            if (!userChange_) {
                held_ = now;
                edited_ = false;
            }
            userChange_ = false;
            current_ = now;
        });
    }

    std::function<void()> refused;  // heard after a refusal of the text left
    std::function<void()> taken;    // heard after an edited text was taken
    bool edited() const { return edited_; }
    std::optional<std::pair<double, double>> bounds;  // the numbers the box takes, as shown

    bool settle(bool* wasEdited = nullptr) {
        if (wasEdited) *wasEdited = edited_;
        QString t = box_->text();
        if (edited_) {
            // A text the user changed is taken whole, with the blanks around it gone, or refused
            // whole: the box shows again the text it held, and the sign says so.
            const QString left = QString::fromStdString(leftNumberText(t.toStdString()));
            if ((!left.isEmpty() && !enteredNumber(left.toStdString())) || !withinBounds(left)) {
                box_->setText(held_);
                signalRefusal(box_, {QString(), t, held_});
                if (refused) refused();
                return false;
            }
            if (left != t) box_->setText(left);
            t = left;
        }
        const bool whole = t.isEmpty() || enteredNumber(t.toStdString()).has_value();
        const bool wasEditedNow = edited_;
        edited_ = false;
        // A number that the program put there is shown in the format too, whatever its size.
        if (format_ && (whole || controlValue(t.toStdString()))) {
            const QString shown = format_(t);
            if (shown != t) box_->setText(shown);
        }
        held_ = box_->text();
        if (wasEditedNow && taken) taken();
        return true;
    }

private:
    // Whether the number that the box would show for `t` lies within its bounds.
    bool withinBounds(const QString& t) const {
        if (!bounds || t.isEmpty()) return true;
        const std::optional<double> v = controlValue((format_ ? format_(t) : t).toStdString());
        return !v || (*v >= bounds->first && *v <= bounds->second);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // (The focus loss that a box's end sends comes once it is no longer a line edit.)
        if (watched != box_ || !qobject_cast<QLineEdit*>(watched)) return false;
        switch (event->type()) {
        case QEvent::FocusOut:
            if (focusMovedAway(static_cast<QFocusEvent*>(event))) settle();
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !settle()) return true;
            break;
        }
        default: break;
        }
        return false;
    }

private:
    QLineEdit* box_;
    FocusOutFormat format_;
    QString held_, current_;
    bool userChange_ = false;  // textEdited came, its textChanged not yet
    bool edited_ = false;      // changed by the user since it was held
};

NumberRule* ruleOf(const QLineEdit* box) {
    if (!box || !box->property(kNumberRuleProperty).toBool()) return nullptr;
    for (QObject* child : box->children())
        if (auto* rule = dynamic_cast<NumberRule*>(child)) return rule;
    return nullptr;
}

}  // namespace

void numberRule(QLineEdit* box, FocusOutFormat format) {
    if (NumberRule* earlier = ruleOf(box)) {
        box->removeEventFilter(earlier);
        delete earlier;
    } else {
        // Taking the focus, the box selects its text from its start.
        selectAllOnFocus(box);
    }
    setTypingLimit(box, 0, true);
    auto* rule = new NumberRule(box, std::move(format));
    box->installEventFilter(rule);
    box->setProperty(kNumberRuleProperty, true);
}

namespace {

// Leaves the box of an editable list when the list loses the focus or takes Enter.
class ListBoxLeaving : public QObject {
public:
    ListBoxLeaving(QComboBox* list) : QObject(list), list_(list) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_ || !list_->lineEdit()) return false;
        if (event->type() == QEvent::FocusOut && focusMovedAway(static_cast<QFocusEvent*>(event)))
            settleNumberBox(list_->lineEdit());
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !settleNumberBox(list_->lineEdit())) return true;
        }
        return false;
    }

private:
    QComboBox* list_;
};

}  // namespace

void numberRule(QComboBox* list, FocusOutFormat format) {
    if (!list->lineEdit()) return;
    numberRule(list->lineEdit(), std::move(format));
    list->installEventFilter(new ListBoxLeaving(list));
}

void numberTyping(QLineEdit* editor) { setTypingLimit(editor, 0, true); }

void numberBounds(QLineEdit* box, double lowest, double highest) {
    if (NumberRule* rule = ruleOf(box)) rule->bounds = std::pair{lowest, highest};
}

void whenLeaveRefused(QLineEdit* box, std::function<void()> hear) {
    if (NumberRule* rule = ruleOf(box)) rule->refused = std::move(hear);
}

void whenLeft(QLineEdit* box, std::function<void()> hear) {
    if (NumberRule* rule = ruleOf(box)) rule->taken = std::move(hear);
}

bool hasNumberRule(const QWidget* control) { return control && control->property(kNumberRuleProperty).toBool(); }

bool settleNumberBox(QLineEdit* box, bool* edited) {
    if (edited) *edited = false;
    NumberRule* rule = ruleOf(box);
    return !rule || rule->settle(edited);
}

bool settleNumberBoxes(QWidget* root) {
    bool all = true;
    if (!root) return all;
    // Only a box the user changed since it held its text, or the one with the focus (which a
    // click elsewhere would leave), is left: any other keeps the text the program gave it (a
    // value shown with more decimals than the box's leaving format keeps them).
    for (QLineEdit* e : root->findChildren<QLineEdit*>()) {
        NumberRule* rule = ruleOf(e);
        if (!rule) continue;
        const QWidget* focus = e->window()->focusWidget();
        const bool focused = focus && (focus == e || e->focusProxy() == focus);
        if ((rule->edited() || focused) && !rule->settle()) all = false;
    }
    return all;
}

double boxNumber(QLineEdit* box, double empty) {
    settleNumberBox(box);
    return controlNumber(box->text().toStdString(), empty);
}

std::optional<double> boxValue(QLineEdit* box) {
    settleNumberBox(box);
    return controlValue(box->text().toStdString());
}

namespace {

QString numberTextOf(const QString& text, const char* pattern) {
    return QString::fromStdString(platform::formatPattern(controlNumber(text.toStdString()), pattern));
}

QString numberTextWhenNumberOf(const QString& text, const char* pattern) {
    const std::optional<double> value = controlValue(text.toStdString());
    return value ? QString::fromStdString(platform::formatPattern(*value, pattern)) : text;
}

}  // namespace

QString numberText(const QString& text) { return numberTextOf(text, "0.000"); }

QString numberTextWhenNumber(const QString& text) { return numberTextWhenNumberOf(text, "0.000"); }

FocusOutFormat numberTextIn(const char* pattern) {
    return [pattern](const QString& text) { return numberTextOf(text, pattern); };
}

FocusOutFormat numberTextWhenNumberIn(const char* pattern) {
    return [pattern](const QString& text) { return numberTextWhenNumberOf(text, pattern); };
}

QString wholeNumberTextWhenNumber(const QString& text) {
    const std::optional<double> value = controlValue(text.toStdString());
    return value ? QString::number(platform::roundHalfEven(*value)) : text;
}


void limitTyping(QLineEdit* box, int limit) {
    // A number box keeps its number typing, which no width limits.
    setTypingLimit(box, limit, hasNumberRule(box));
}

}  // namespace design
