#include "design/widgets/form_kit.h"

#include "design/widgets/wrapping_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace design::form {

QString u(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

namespace {
constexpr int kBoxTextMarginAdjust = -1;
}  // namespace

QFont programFont() {
    QFont f(QStringLiteral("IPAPGothic"), 9);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

void applyProgramFont() { QApplication::setFont(programFont()); }

QString controlName(std::string_view name, int index) { return u(name) + "_" + QString::number(index); }

QRect pxRect(int x, int y, int w, int h) { return QRect(px(x), px(y), px(w), px(h)); }

QRect pxRect(const TwipRect& r) { return pxRect(r.left, r.top, r.width, r.height); }

void fixedDialog(QDialog* dialog, std::string_view name, std::string_view caption, int w, int h) {
    dialog->setObjectName(u(name));
    dialog->setWindowTitle(u(caption));
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setModal(true);
    dialog->setFixedSize(px(w), px(h));
}

void place(QWidget* widget, int x, int y, int w, int h) {
    if (w > 0 && h > 0)
        widget->setGeometry(pxRect(x, y, w, h));
    else {
        if (w > 0 || h > 0) widget->resize(w > 0 ? px(w) : widget->width(), h > 0 ? px(h) : widget->height());
        widget->move(px(x), px(y));
    }
}

namespace {

template <class W>
W* named(W* w, std::string_view name) {
    if (!name.empty()) w->setObjectName(u(name));
    return w;
}

}  // namespace

QLabel* label(QWidget* parent, std::string_view name, std::string_view caption, int x, int y, int w, int h) {
    auto* l = named(new QLabel(u(caption), parent), name);
    if (w <= 0 || h <= 0) l->adjustSize();
    place(l, x, y, w, h);
    return l;
}

QLineEdit* lineEdit(QWidget* parent, std::string_view name, int x, int y, int w, int h) {
    auto* e = named(new QLineEdit(parent), name);
    // The text of a box starts 3 pixels inside its edge, as in the system's boxes, rather
    // than the 4 of the style's frame and margin: a box of the form's width holds the value
    // the form was made for.
    e->setTextMargins(kBoxTextMarginAdjust, 0, kBoxTextMarginAdjust, 0);
    place(e, x, y, w, h);
    showValueFromStart(e);
    return e;
}

namespace {

// Puts the cursor of a box back to its start when the box loses the focus to another control.
class ValueFromStartWatcher : public QObject {
public:
    explicit ValueFromStartWatcher(QLineEdit* box) : QObject(box), box_(box) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::FocusOut) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) box_->setCursorPosition(0);
        }
        return false;
    }

private:
    QLineEdit* box_;
};

}  // namespace

void showValueFromStart(QLineEdit* box) {
    box->installEventFilter(new ValueFromStartWatcher(box));
    // A selection made on purpose (the whole text, selected as the box takes the focus) stays.
    QObject::connect(box, &QLineEdit::cursorPositionChanged, box, [box](int, int now) {
        if (now != 0 && !box->hasFocus() && !box->hasSelectedText()) box->setCursorPosition(0);
    });
}

QRadioButton* option(QWidget* parent, std::string_view name, std::string_view caption, int x, int y, int w, int h) {
    auto* o = named(new QRadioButton(u(caption), parent), name);
    if (w <= 0 || h <= 0) o->adjustSize();
    place(o, x, y, w, h);
    return o;
}

QCheckBox* checkBox(QWidget* parent, std::string_view name, std::string_view caption, int x, int y, int w, int h) {
    auto* c = named(new QCheckBox(u(caption), parent), name);
    if (w <= 0 || h <= 0) c->adjustSize();
    place(c, x, y, w, h);
    return c;
}

QPushButton* commandButton(QWidget* parent, std::string_view name, std::string_view caption, int x, int y, int w,
                           int h) {
    auto* b = named(new QPushButton(u(caption), parent), name);
    place(b, x, y, w, h);
    return b;
}

QGroupBox* frame(QWidget* parent, std::string_view name, std::string_view caption, int x, int y, int w, int h) {
    auto* f = named(new QGroupBox(u(caption), parent), name);
    place(f, x, y, w, h);
    return f;
}

QComboBox* comboBox(QWidget* parent, std::string_view name, int x, int y, int w, int h) {
    auto* c = named(new QComboBox(parent), name);
    place(c, x, y, w, h);
    return c;
}

QButtonGroup* optionGroup(QObject* owner, std::initializer_list<QAbstractButton*> buttons) {
    auto* g = new QButtonGroup(owner);
    int id = 0;
    for (QAbstractButton* b : buttons) g->addButton(b, id++);
    return g;
}

void clearOptions(QButtonGroup* group) {
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(false);
    group->setExclusive(exclusive);
}

Form::Form(QWidget* owner, std::initializer_list<Control> table) { add(owner, table); }

void Form::add(QWidget* owner, std::initializer_list<Control> table) {
    for (const Control& c : table) {
        QWidget* parent = owner;
        if (c.parent && *c.parent) {
            QWidget* p = widget(c.parent);
            if (p) parent = p;
        }
        QWidget* w = nullptr;
        switch (c.kind) {
        case Kind::Label: w = form::label(parent, c.name, c.caption, c.x, c.y, c.w, c.h); break;
        case Kind::LineEdit: w = lineEdit(parent, c.name, c.x, c.y, c.w, c.h); break;
        case Kind::WrappedEdit: w = wrappingBox(parent, c.name, c.x, c.y, c.w, c.h); break;
        case Kind::Option: w = form::option(parent, c.name, c.caption, c.x, c.y, c.w, c.h); break;
        case Kind::CheckBox: w = checkBox(parent, c.name, c.caption, c.x, c.y, c.w, c.h); break;
        case Kind::Button: w = commandButton(parent, c.name, c.caption, c.x, c.y, c.w, c.h); break;
        case Kind::Frame: w = form::frame(parent, c.name, c.caption, c.x, c.y, c.w, c.h); break;
        case Kind::ComboBox: w = comboBox(parent, c.name, c.x, c.y, c.w, c.h); break;
        }
        controls_[c.name] = w;
    }
}

QWidget* Form::widget(std::string_view name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

QLabel* Form::label(std::string_view name) const { return qobject_cast<QLabel*>(widget(name)); }
QLineEdit* Form::edit(std::string_view name) const { return qobject_cast<QLineEdit*>(widget(name)); }
QRadioButton* Form::option(std::string_view name) const { return qobject_cast<QRadioButton*>(widget(name)); }
QCheckBox* Form::check(std::string_view name) const { return qobject_cast<QCheckBox*>(widget(name)); }
QPushButton* Form::button(std::string_view name) const { return qobject_cast<QPushButton*>(widget(name)); }
QGroupBox* Form::frame(std::string_view name) const { return qobject_cast<QGroupBox*>(widget(name)); }
QComboBox* Form::combo(std::string_view name) const { return qobject_cast<QComboBox*>(widget(name)); }

QLabel* wrapButtonCaption(QPushButton* button, const QString& caption, int sideMargin) {
    auto* label = new QLabel(caption, button);
    button->setText(QString());
    label->setObjectName(button->objectName() + "_caption");
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setGeometry(button->rect().adjusted(sideMargin, 1, -sideMargin, -1));
    return label;
}

}  // namespace design::form
