// The wrapping text box: its lines, its painting, and the mouse and input method mapped onto
// its lines.
#include "design/widgets/wrapping_box.h"

#include "design/widgets/form_kit.h"

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace design::form {

namespace {

// The line edit's own room around its text: 2 pixels left and right, 1 above and below.
constexpr int kWrapSideRoom = 2, kWrapTopRoom = 1;
// The forms' text margin, as lineEdit() sets it.
constexpr int kWrapMarginAdjust = -1;

// Gives the line that holds a text position, or the last line when the layout finds none for it.
// With no lines at all it returns 0, which is no valid index, so callers check lineCount() before
// they use it.
int wrapLineOf(const QTextLayout& layout, int position) {
    const QTextLine line = layout.lineForTextPosition(position);
    if (line.isValid()) return line.lineNumber();
    return std::max(0, layout.lineCount() - 1);
}

}  // namespace

WrappingBox::WrappingBox(QWidget* parent) : QLineEdit(parent) {
    // Every change may move text between lines: the whole box is drawn again.
    auto redraw = [this] { update(); };
    // Text being composed need not change the value, so inputMethodEvent asks for its own redraw
    // besides these signals.
    connect(this, &QLineEdit::textChanged, this, redraw);
    connect(this, &QLineEdit::cursorPositionChanged, this, redraw);
    connect(this, &QLineEdit::selectionChanged, this, redraw);
}

// Removing a negative text margin widens the rectangle. With side margins of -1, contents 100
// pixels wide become 102 and, less 2 on either side, leave 98 for the text.
QRect WrappingBox::textArea() const {
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).marginsRemoved(textMargins());
    return contents.adjusted(kWrapSideRoom, kWrapTopRoom, -kWrapSideRoom, -kWrapTopRoom);
}

// Breaks the text into lines stacked from y = 0 in the layout's own coordinates; origin() says
// where that zero point stands in the box. Painting, mouse and input method all lay out through
// here, so their line breaks agree for the same text.
void WrappingBox::layOut(QTextLayout& layout, const QString& text) const {
    layout.setText(text);
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    // A box too narrow for its margins still gets a width of 1.
    const qreal width = std::max(1, textArea().width());
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes first: it decides which text the line takes, and so the height added to
        // y below.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

int WrappingBox::linesNeeded() const {
    QTextLayout layout;
    layOut(layout, displayText());
    return std::max(1, layout.lineCount());
}

// Counts whole lines: an area 40 pixels high with a 15 pixel font shows 2, and one of 10 pixels
// still counts as 1.
int WrappingBox::linesShown() const { return std::max(1, textArea().height() / QFontMetrics(font()).height()); }

// Returns the point of the box at which the layout's (0, 0) is drawn. Though const, it updates
// firstLine_, the scroll position kept from call to call. cursorLine must be a valid line index
// whenever the layout has lines.
QPointF WrappingBox::origin(const QTextLayout& layout, int cursorLine) const {
    const QRect area = textArea();
    const int n = layout.lineCount();
    const qreal height = n > 0 ? layout.lineAt(n - 1).y() + layout.lineAt(n - 1).height() : QFontMetrics(font()).height();
    if (n == 0 || height <= area.height()) {
        // All lines fit: they stand in the middle of the box's height, as a one-line box's text.
        firstLine_ = 0;
        return QPointF(area.left(), area.top() + std::floor((area.height() - height) / 2));
    }
    // More lines than fit: from the first line while the box is not edited (the value shows
    // from its first character); while it is, the first lines that show the cursor's.
    auto bottomOf = [&](int i) { return layout.lineAt(i).y() + layout.lineAt(i).height(); };
    if (!hasFocus()) {
        firstLine_ = 0;
    } else {
        // The text may have become shorter since the last call, so the remembered line is first
        // brought back into range.
        firstLine_ = std::clamp(firstLine_, 0, n - 1);
        if (cursorLine < firstLine_) firstLine_ = cursorLine;
        while (firstLine_ < cursorLine && bottomOf(cursorLine) - layout.lineAt(firstLine_).y() > area.height())
            ++firstLine_;
    }
    return QPointF(area.left(), area.top() - layout.lineAt(firstLine_).y());
}

// Returns the text to lay out and the cursor's position in it. With "abcd", the cursor at 2 and
// "xy" being composed with its own cursor at 1, that is "abxycd" and 3.
std::pair<QString, int> WrappingBox::shownText() const {
    const QString value = displayText();
    if (preedit_.isEmpty()) return {value, cursorPosition()};
    const int cursor = cursorPosition();
    return {value.left(cursor) + preedit_ + value.mid(cursor), cursor + preeditCursor_};
}

void WrappingBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);

    // The value with the text being composed at the cursor.
    const int cursor = cursorPosition();
    const auto [text, shownCursor] = shownText();
    QTextLayout layout;
    layOut(layout, text);
    const QPointF at = origin(layout, wrapLineOf(layout, shownCursor));

    // Composed text takes precedence over the selection, whose offsets count in the value without
    // the inserted text.
    QList<QTextLayout::FormatRange> formats;
    if (!preedit_.isEmpty()) {
        QTextLayout::FormatRange composing;
        composing.start = cursor;
        composing.length = static_cast<int>(preedit_.size());
        composing.format.setFontUnderline(true);
        formats.append(composing);
    } else if (hasSelectedText() && hasFocus()) {
        QTextLayout::FormatRange selected;
        selected.start = selectionStart();
        selected.length = static_cast<int>(selectedText().size());
        selected.format.setBackground(palette().brush(QPalette::Highlight));
        selected.format.setForeground(palette().brush(QPalette::HighlightedText));
        formats.append(selected);
    }
    // Only whole lines show: below the last line that the text area holds whole, nothing.
    const QRect area = textArea();
    int bottom = area.bottom() + kWrapTopRoom;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal lineBottom = at.y() + line.y() + line.height();
        if (at.y() + line.y() >= area.top() && lineBottom > area.bottom() + 1) {
            bottom = static_cast<int>(std::floor(at.y() + line.y())) - 1;
            break;
        }
    }
    p.setClipRect(QRect(QPoint(area.left() - kWrapSideRoom, area.top() - kWrapTopRoom),
                        QPoint(area.right() + kWrapSideRoom, bottom)));
    p.setPen(palette().color(QPalette::Text));
    // A value longer than the lines shown, while the box is not being edited, ends its last
    // line shown in "…" where it is cut.
    int last = -1;
    // The + 1 is there because bottom is the last pixel row included: with bottom at 32, a line
    // ending at 33 still counts as shown. If no line fits, last stays -1 and no mark is drawn.
    for (int i = 0; i < layout.lineCount(); ++i)
        if (at.y() + layout.lineAt(i).y() + layout.lineAt(i).height() <= bottom + 1) last = i;
    if (!hasFocus() && last >= 0 && last + 1 < layout.lineCount()) {
        for (int i = 0; i < last; ++i) layout.lineAt(i).draw(&p, at);
        const QTextLine line = layout.lineAt(last);
        const QFontMetrics fm(font());
        // Takes the text from this line's start to the end of the value, not just the line's own
        // part, so that there is something too long for elidedText to cut.
        const QString rest = text.mid(line.textStart());
        QString cut = fm.elidedText(rest, Qt::ElideRight, area.width());
        // In a width too small even for the mark elidedText can return nothing; the mark is then
        // drawn regardless and the clip cuts it.
        if (cut.isEmpty()) cut = QString(QChar(0x2026));
        // drawText takes the baseline at this point, hence the ascent added to the line's top.
        p.drawText(QPointF(at.x() + line.x(), at.y() + line.y() + line.ascent()), cut);
        return;
    }
    layout.draw(&p, at, formats);
    if (hasFocus() && !isReadOnly()) layout.drawCursor(&p, at, shownCursor, 1);
}

// Maps a point in the box to a text position, using the same origin as the painting. A point above
// the first line counts as in that line, one below the last as in the last.
int WrappingBox::positionAt(const QPoint& point) const {
    QTextLayout layout;
    layOut(layout, displayText());
    if (layout.lineCount() == 0) return 0;
    const QPointF at = origin(layout, wrapLineOf(layout, cursorPosition()));
    const qreal y = point.y() - at.y();
    int line = 0;
    for (int i = 1; i < layout.lineCount(); ++i)
        if (y >= layout.lineAt(i).y()) line = i;
    return layout.lineAt(line).xToCursor(point.x() - at.x());
}

void WrappingBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    // The left button is handled here without the base class, which knows the text as a single
    // line and would map the point wrongly.
    if (event->button() != Qt::LeftButton) return;
    const int pos = positionAt(event->position().toPoint());
    if (event->modifiers() & Qt::ShiftModifier) {
        // An existing selection keeps its anchor, so repeated shift-clicks turn about one point.
        // From the cursor at 3, a shift-click at 8 selects 3 to 8, and another at 1 calls
        // setSelection(3, -2), which leaves the cursor at 1.
        if (anchor_ < 0 || !hasSelectedText()) anchor_ = cursorPosition();
        setSelection(anchor_, pos - anchor_);
    } else {
        anchor_ = pos;
        setCursorPosition(pos);
    }
}

void WrappingBox::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) && anchor_ >= 0) {
        const int pos = positionAt(event->position().toPoint());
        // Dragged back to where it began, the selection is empty and just the cursor is placed.
        if (pos == anchor_)
            setCursorPosition(pos);
        else
            setSelection(anchor_, pos - anchor_);
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void WrappingBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The word under the pointer.
    const QString value = displayText();
    const int pos = positionAt(event->position().toPoint());
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, value);
    words.setPosition(pos);
    // In "one two" a double click at position 5 finds the boundaries 4 and 7 and selects "two". A
    // position already on a boundary starts there, so at 3 the space is selected.
    qsizetype start = words.isAtBoundary() ? pos : words.toPreviousBoundary();
    words.setPosition(pos);
    qsizetype end = words.toNextBoundary();
    if (start < 0) start = 0;
    // The finder returns -1 when no boundary follows; the selection then runs to the end of the
    // value.
    if (end < 0) end = value.size();
    // A drag or shift-click that follows extends from the start of the word.
    anchor_ = static_cast<int>(start);
    setSelection(static_cast<int>(start), static_cast<int>(end - start));
}

void WrappingBox::inputMethodEvent(QInputMethodEvent* event) {
    preedit_ = event->preeditString();
    // Without a cursor attribute in the event the cursor stands after the composed text. An empty
    // string ends the composing display.
    preeditCursor_ = static_cast<int>(preedit_.size());
    for (const QInputMethodEvent::Attribute& a : event->attributes())
        if (a.type == QInputMethodEvent::Cursor) preeditCursor_ = std::clamp(a.start, 0, static_cast<int>(preedit_.size()));
    QLineEdit::inputMethodEvent(event);
    update();
}

QVariant WrappingBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query != Qt::ImCursorRectangle) return QLineEdit::inputMethodQuery(query);
    // The input method's window goes beside the cursor on its line.
    const auto [text, shownCursor] = shownText();
    QTextLayout layout;
    layOut(layout, text);
    if (layout.lineCount() == 0) return QLineEdit::inputMethodQuery(query);
    const int lineNumber = wrapLineOf(layout, shownCursor);
    const QPointF at = origin(layout, lineNumber);
    const QTextLine line = layout.lineAt(lineNumber);
    // toAlignedRect rounds outwards to whole pixels: a cursor at x = 23.4 and 1 wide gives a
    // rectangle from 23 to 25.
    return QRectF(at.x() + line.cursorToX(shownCursor), at.y() + line.y(), 1, line.height()).toAlignedRect();
}

QLineEdit* wrappingBox(QWidget* parent, std::string_view name, int x, int y, int w, int h) {
    // The parent, when there is one, owns the box and deletes it.
    auto* box = new WrappingBox(parent);
    if (!name.empty()) box->setObjectName(u(name));
    box->setTextMargins(kWrapMarginAdjust, 0, kWrapMarginAdjust, 0);
    place(box, x, y, w, h);
    showValueFromStart(box);
    return box;
}

}  // namespace design::form
