// A text box of the forms that shows a value wider than the box on further lines, broken
// between characters (or at a blank), as many as the box's height holds: for the long names
// that no one-line box of a width the window allows would show whole. In all else it is the
// forms' one-line box: its text, signals, focus events, validator and maximum length are the
// line edit's, so no line break can be typed or stored and the page binds it as any box.
#pragma once
#include <QLineEdit>
#include <QString>

#include <string_view>
#include <utility>

class QTextLayout;

namespace design::form {

class WrappingBox : public QLineEdit {
public:
    explicit WrappingBox(QWidget* parent = nullptr);

    // The rectangle the lines stand in: inside the frame, the text margins and the room the
    // line edit keeps for its cursor (2 pixels left and right, 1 above and below).
    QRect textArea() const;
    // The lines the value takes at the box's width, and the lines the box's height shows.
    int linesNeeded() const;
    int linesShown() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    // The text laid out in lines of the text area's width; where its first line is drawn
    // (the lines shown centred in the box's height, or from the first line shown).
    void layOut(QTextLayout& layout, const QString& text) const;
    QPointF origin(const QTextLayout& layout, int cursorLine) const;
    int positionAt(const QPoint& point) const;
    // The value with the text being composed at the cursor, and the cursor's place in it.
    std::pair<QString, int> shownText() const;

    QString preedit_;
    int preeditCursor_ = 0;
    int anchor_ = -1;            // where a selection with the mouse started
    mutable int firstLine_ = 0;  // the first line shown, while the value needs more than fit
};

// A wrapping box of the forms at a twip rectangle, named, with the forms' text margins; it
// shows its value from the start while it is not edited (showValueFromStart).
QLineEdit* wrappingBox(QWidget* parent, std::string_view name, int x, int y, int w, int h);

}  // namespace design::form
