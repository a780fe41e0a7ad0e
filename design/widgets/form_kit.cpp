/*
 * Builds the controls of forms from positions in the form's own units, converted with px, and
 * draws a cut mark on text too wide for its control. Form::add walks a table, hands each row to
 * the matching builder and files the widget under its name, from where the typed lookups fetch it.
 * Line edits and labels also get an event filter that takes over painting while their text does
 * not fit. That filter and shownText share one measurement of the text room, so what is drawn and
 * what shownText reports agree.
 */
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
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>

namespace design::form {

// Passes the length along because a string_view need not end in a zero byte.
QString u(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

namespace {
constexpr int kBoxTextMarginAdjust = -1;
}  // namespace

// The style hint steers Qt to a sans-serif face where the named family is not installed.
QFont programFont() {
    QFont f(QStringLiteral("IPAPGothic"), 9);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

// Call this before building forms: controls without a given size are fitted to their caption once,
// with the font in force at that moment.
void applyProgramFont() { QApplication::setFont(programFont()); }

// Joins name and index with an underscore: "opt" and 2 give "opt_2".
QString controlName(std::string_view name, int index) { return u(name) + "_" + QString::number(index); }

// Converts each of the four values separately, so the right edge lies at px(x) + px(w), which
// rounding can make differ from px(x + w).
QRect pxRect(int x, int y, int w, int h) { return QRect(px(x), px(y), px(w), px(h)); }

QRect pxRect(const TwipRect& r) { return pxRect(r.left, r.top, r.width, r.height); }

// CustomizeWindowHint drops the default title bar buttons, so just the title and the close button
// named here remain. The size is that of the contents, without the window's frame.
void fixedDialog(QDialog* dialog, std::string_view name, std::string_view caption, int w, int h) {
    dialog->setObjectName(u(name));
    dialog->setWindowTitle(u(caption));
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setModal(true);
    dialog->setFixedSize(px(w), px(h));
}

// A width or height of 0 or less means "keep the present one", so callers that want a fitted size
// run adjustSize first. The position is set in either case.
void place(QWidget* widget, int x, int y, int w, int h) {
    if (w > 0 && h > 0)
        widget->setGeometry(pxRect(x, y, w, h));
    else {
        // With w = 0 and h = 300 the width stays as it is and the height becomes px(300).
        if (w > 0 || h > 0) widget->resize(w > 0 ? px(w) : widget->width(), h > 0 ? px(h) : widget->height());
        widget->move(px(x), px(y));
    }
}

namespace {

// Hands back the pointer with its own type, so a builder can name a widget in the same expression
// that creates it. An empty name leaves the object name unset.
template <class W>
W* named(W* w, std::string_view name) {
    if (!name.empty()) w->setObjectName(u(name));
    return w;
}

}  // namespace

QLabel* label(QWidget* parent, std::string_view name, std::string_view caption, int x, int y, int w, int h) {
    auto* l = named(new QLabel(u(caption), parent), name);
    // Has to come before place, which keeps the fitted value for whichever dimension is missing.
    if (w <= 0 || h <= 0) l->adjustSize();
    place(l, x, y, w, h);
    markCutText(l);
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
    // Qt runs the filter installed last first, so the cut mark sees events before the cursor
    // watcher; it consumes nothing but paint events, and the focus loss still gets through.
    markCutText(e);
    return e;
}

namespace {

// The property that marks a control whose cut text shows "…".
constexpr char kCutMarkProperty[] = "kzCutMark";

// A line edit keeps this many pixels of each side of its contents free for its cursor.
constexpr int kBoxCursorRoom = 2;

// Rebuilds the option a line edit paints its panel with, as QLineEdit keeps its own
// initStyleOption protected. Both the measuring and the drawing of a cut text start from it, so a
// change here moves both.
QStyleOptionFrame boxPanelOption(const QLineEdit* box) {
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->rect();
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (box->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
    opt.features = QStyleOptionFrame::None;
    return opt;
}

// The line a box draws its text on: inside its frame and margins, less the cursor's room,
// one line high and placed as the box's vertical alignment places it.
QRect boxTextLine(const QLineEdit* box) {
    const QStyleOptionFrame opt = boxPanelOption(box);
    const QRect r = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).marginsRemoved(box->textMargins());
    const QFontMetrics fm(box->font());
    const int height = std::max(fm.boundingRect(box->displayText()).height(), fm.height());
    // Centres the line, with an odd pixel going above it: 20 pixels of room and a 13 pixel line
    // give (20 - 13 + 1) / 2 = 4 pixels from the top.
    int y = r.y() + (r.height() - height + 1) / 2;
    if (box->alignment() & Qt::AlignTop) y = r.y() + 1;
    if (box->alignment() & Qt::AlignBottom) y = r.y() + r.height() - height - 1;
    return QRect(r.x() + kBoxCursorRoom, y, r.width() - 2 * kBoxCursorRoom, height);
}

// A label that draws its text on one line as plain text (not wrapped, not a picture, not rich
// text) can mark a cut.
bool labelOnOneLine(const QLabel* l) {
    // Automatic text format counts as plain only while Qt would not take the text for rich text;
    // eliding markup could cut through a tag.
    if (l->wordWrap() || !l->pixmap().isNull() || l->text().contains('\n')) return false;
    return l->textFormat() == Qt::PlainText || (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(l->text()));
}

// The room a label draws its text in: its contents less its margin and, for a framed label
// without an indent of its own, half an "x" on the side it is aligned to.
QRect labelTextRect(const QLabel* l) {
    QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int indent = l->indent();
    // A negative indent is Qt's "not set". The margin is subtracted because the rectangle has
    // already lost it: an "x" 8 pixels wide and a margin of 1 give 8 / 2 - 1 = 3. A result of 0 or
    // less moves nothing.
    if (indent < 0 && l->frameWidth() > 0) indent = l->fontMetrics().horizontalAdvance(QChar('x')) / 2 - l->margin();
    if (indent > 0) {
        // Resolves left and right for right-to-left layouts first, so the indent comes off the
        // side the text really touches. Centred text loses nothing.
        const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        if (a & Qt::AlignLeft) cr.setLeft(cr.left() + indent);
        if (a & Qt::AlignRight) cr.setRight(cr.right() - indent);
        if (a & Qt::AlignTop) cr.setTop(cr.top() + indent);
        if (a & Qt::AlignBottom) cr.setBottom(cr.bottom() - indent);
    }
    return cr;
}

// Returns the text itself, unchanged, when it fits; CutTextMark relies on that to tell by
// comparison whether anything was cut.
QString cutWithMark(const QFont& font, const QString& text, int width) {
    const QFontMetrics fm(font);
    if (fm.horizontalAdvance(text) <= width) return text;
    // A room too narrow for the mark itself shows what it holds of the mark.
    const QString cut = fm.elidedText(text, Qt::ElideRight, std::max(0, width));
    return cut.isEmpty() ? QString(QChar(0x2026)) : cut;
}

// Uses displayText for a box, so the comparison is with what the box shows and not with what it
// stores. Other kinds of control give an empty string.
QString ownText(const QWidget* control) {
    if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->displayText();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    return {};
}

// Draws a marked control whose text is cut: its frame as the control draws it, then the text
// cut with "…" where the control draws its text.
class CutTextMark : public QObject {
public:
    explicit CutTextMark(QObject* owner) : QObject(owner) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        const QString shown = shownText(w);
        // Equal texts mean there is nothing to mark, and the control paints itself. Past this
        // point the filter must draw everything, since returning true keeps the control's own
        // paint from running.
        if (shown == ownText(w)) return false;
        QPainter p(w);
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            const QStyleOptionFrame panel = boxPanelOption(box);
            box->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, box);
            const QRect line = boxTextLine(box);
            // The clip takes back the cursor's room on both sides, so glyphs that reach slightly
            // past the line are not shaved off.
            p.setClipRect(line.adjusted(-kBoxCursorRoom, 0, kBoxCursorRoom, 0));
            p.setFont(box->font());
            p.setPen(box->palette().color(QPalette::Text));
            // Where the box itself would start a text of that width (its cursor takes a pixel).
            const int used = qRound(QFontMetricsF(box->font()).horizontalAdvance(shown)) + 1;
            const Qt::Alignment h = QStyle::visualAlignment(box->layoutDirection(), box->alignment());
            int x = line.x();
            // With 91 pixels used in a line of 100, right alignment shifts the start by 100 - 91 -
            // 1 = 8 pixels and centring by 4.
            if (h & Qt::AlignRight) x -= used - line.width() + 1;
            if (h & Qt::AlignHCenter) x -= (used - line.width()) / 2;
            // drawText takes the baseline, hence the ascent added to the top of the line.
            p.drawText(QPoint(x, line.y() + QFontMetrics(box->font()).ascent()), shown);
            return true;
        }
        // The cast holds because markCutText puts this filter on line edits and labels alone, and
        // the boxes have returned above.
        auto* l = static_cast<QLabel*>(w);
        QStyleOptionFrame frame;
        frame.initFrom(l);
        frame.frameShape = l->frameShape();
        frame.rect = l->frameRect();
        const QFrame::Shape shape = l->frameShape();
        // These five shapes are drawn from the label's line and mid-line widths; for another shape
        // the whole frame width goes in as the line width.
        const bool ownWidths = shape == QFrame::Box || shape == QFrame::HLine || shape == QFrame::VLine ||
                               shape == QFrame::StyledPanel || shape == QFrame::Panel;
        frame.lineWidth = ownWidths ? l->lineWidth() : l->frameWidth();
        frame.midLineWidth = ownWidths ? l->midLineWidth() : 0;
        if (l->frameShadow() == QFrame::Sunken) frame.state |= QStyle::State_Sunken;
        if (l->frameShadow() == QFrame::Raised) frame.state |= QStyle::State_Raised;
        if (shape != QFrame::NoFrame) l->style()->drawControl(QStyle::CE_ShapedFrame, &frame, &p, l);
        const int align = static_cast<int>(QStyle::visualAlignment(l->layoutDirection(), l->alignment()));
        l->style()->drawItemText(&p, labelTextRect(l), align, l->palette(), l->isEnabled(), shown, l->foregroundRole());
        return true;
    }
};

}  // namespace

// The property does two jobs: it stops a second call from adding a second filter, and it tells
// shownText that the control cuts its text. Null and other kinds of control are ignored.
void markCutText(QWidget* control) {
    if (!control || control->property(kCutMarkProperty).toBool()) return;
    if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QLabel*>(control)) return;
    control->setProperty(kCutMarkProperty, true);
    control->installEventFilter(new CutTextMark(control));
}

// Answers what the control shows, or would show if it held *text. A null or unmarked control gives
// the text back whole, as does an empty text.
QString shownText(const QWidget* control, const QString* text) {
    const QString t = text ? *text : ownText(control);
    if (!control || !control->property(kCutMarkProperty).toBool() || t.isEmpty()) return t;
    if (auto* box = qobject_cast<const QLineEdit*>(control)) {
        // A box being edited shows its whole text, which the user scrolls through.
        if (box->hasFocus() || box->echoMode() != QLineEdit::Normal) return t;
        return cutWithMark(box->font(), t, boxTextLine(box).width());
    }
    if (auto* l = qobject_cast<const QLabel*>(control)) {
        // Tests t as well, because labelOnOneLine looks at the label's present text and t may be
        // another one.
        if (!labelOnOneLine(l) || t.contains('\n')) return t;
        return cutWithMark(l->font(), t, labelTextRect(l).width());
    }
    return t;
}

namespace {

// Puts the cursor of a box back to its start when the box loses the focus to another control.
class ValueFromStartWatcher : public QObject {
public:
    explicit ValueFromStartWatcher(QLineEdit* box) : QObject(box), box_(box) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::FocusOut) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            // When the window loses the focus or a menu opens, the user comes back to the same
            // box, so the cursor stays where it was.
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) box_->setCursorPosition(0);
        }
        return false;
    }

private:
    QLineEdit* box_;
};

}  // namespace

// Covers two ways a long value could end up scrolled to its end: the filter handles leaving the
// box, and the connection handles text set while the box has no focus.
void showValueFromStart(QLineEdit* box) {
    box->installEventFilter(new ValueFromStartWatcher(box));
    // A selection made on purpose (the whole text, selected as the box takes the focus) stays.
    QObject::connect(box, &QLineEdit::cursorPositionChanged, box, [box](int, int now) {
        // setText leaves the cursor at the end, at 5 for "12345", and this sends it to 0. That
        // move emits the signal again with now = 0, where the first test ends the chain.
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

// Unlike option and checkBox, this does not fit the button to its caption: a missing width or
// height keeps the size the new widget starts with.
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

// Ids run from 0 in the order of the list, so reordering the list changes what checkedId returns.
// The group belongs to owner; the buttons stay with their parents.
QButtonGroup* optionGroup(QObject* owner, std::initializer_list<QAbstractButton*> buttons) {
    auto* g = new QButtonGroup(owner);
    int id = 0;
    for (QAbstractButton* b : buttons) g->addButton(b, id++);
    return g;
}

// An exclusive group does not let its checked button be unchecked, so exclusivity is switched off
// for the loop and then put back as it was.
void clearOptions(QButtonGroup* group) {
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(false);
    group->setExclusive(exclusive);
}

Form::Form(QWidget* owner, std::initializer_list<Control> table) { add(owner, table); }

// Rows are built in order, and a parent is found only if its row came earlier, in this table or in
// a previous call. A null, empty or unknown parent name puts the control on owner.
void Form::add(QWidget* owner, std::initializer_list<Control> table) {
    for (const Control& c : table) {
        QWidget* parent = owner;
        if (c.parent && *c.parent) {
            QWidget* p = widget(c.parent);
            if (p) parent = p;
        }
        QWidget* w = nullptr;
        switch (c.kind) {
        // Form has members called label, option and frame that hide the free builders, so those
        // calls need the form:: prefix.
        case Kind::Label: w = form::label(parent, c.name, c.caption, c.x, c.y, c.w, c.h); break;
        case Kind::LineEdit: w = lineEdit(parent, c.name, c.x, c.y, c.w, c.h); break;
        case Kind::WrappedEdit: w = wrappingBox(parent, c.name, c.x, c.y, c.w, c.h); break;
        case Kind::Option: w = form::option(parent, c.name, c.caption, c.x, c.y, c.w, c.h); break;
        case Kind::CheckBox: w = checkBox(parent, c.name, c.caption, c.x, c.y, c.w, c.h); break;
        case Kind::Button: w = commandButton(parent, c.name, c.caption, c.x, c.y, c.w, c.h); break;
        case Kind::Frame: w = form::frame(parent, c.name, c.caption, c.x, c.y, c.w, c.h); break;
        case Kind::ComboBox: w = comboBox(parent, c.name, c.x, c.y, c.w, c.h); break;
        }
        // A repeated name replaces the entry, so lookups find the later widget; the earlier one
        // still exists under its parent.
        controls_[c.name] = w;
    }
}

QWidget* Form::widget(std::string_view name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

// These lookups return null both for an unknown name and for a control of another type, so label()
// on a button's name gives null.
QLabel* Form::label(std::string_view name) const { return qobject_cast<QLabel*>(widget(name)); }
QLineEdit* Form::edit(std::string_view name) const { return qobject_cast<QLineEdit*>(widget(name)); }
QRadioButton* Form::option(std::string_view name) const { return qobject_cast<QRadioButton*>(widget(name)); }
QCheckBox* Form::check(std::string_view name) const { return qobject_cast<QCheckBox*>(widget(name)); }
QPushButton* Form::button(std::string_view name) const { return qobject_cast<QPushButton*>(widget(name)); }
QGroupBox* Form::frame(std::string_view name) const { return qobject_cast<QGroupBox*>(widget(name)); }
QComboBox* Form::combo(std::string_view name) const { return qobject_cast<QComboBox*>(widget(name)); }

// A push button does not wrap its text, so a label laid over it carries the caption and the
// button's own text becomes empty. The label lets mouse events through, so clicks still reach the
// button.
QLabel* wrapButtonCaption(QPushButton* button, const QString& caption, int sideMargin) {
    auto* label = new QLabel(caption, button);
    button->setText(QString());
    label->setObjectName(button->objectName() + "_caption");
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Taken once from the button's present size, so the button must be placed first. A side margin
    // of 4 on an 80 by 30 button leaves 72 by 28 for the caption.
    label->setGeometry(button->rect().adjusted(sideMargin, 1, -sideMargin, -1));
    return label;
}

}  // namespace design::form
