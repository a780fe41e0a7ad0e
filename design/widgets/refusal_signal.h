// The one sign of a refused entry. A control that takes a number refuses a text it is left with
// that is no whole number of ordinary size (and a grid a pasted field that is none); every such
// refusal is drawn in the control's window, so that a slip never changes a value unnoticed: the
// control framed in red and, beneath it, a short text that names the field, the text refused
// and the value the control keeps. The sign stands until the control is edited again (or
// another refusal in the window takes its place). The program's beep comes with it.
#pragma once
#include <QRect>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace design {

// What a refusal tells: the field's name (empty: the name the sign finds for the control, its
// label's caption), the text refused and the text the control keeps (empty: an empty control).
struct Refusal {
    QString field;
    QString refused;
    QString kept;
};

// Draws the sign for `control` (a box, or a grid with `area` the refused cell, in the control's
// own coordinates) and gives the beep, or the installed listener's call in its place.
void signalRefusal(QWidget* control, const Refusal& what, const QRect& area = {});

// Takes the sign away where it stands for `control` (the control was edited again).
void clearRefusal(QWidget* control);

// The sign that the window shows now (visible), or null; the control it stands for.
QLabel* refusalSign(const QWidget* window);
QWidget* refusalSignControl(const QLabel* sign);

// The text of the sign: "「field」の「refused」は数値として受け付けられません。kept のままです。"
QString refusalText(const Refusal& what);

// The name a sign gives a control: its accessible name, else the caption of the label beside
// it (to its left on its line, or above it), else the title of its frame, else its object name.
QString refusalFieldName(const QWidget* control);

// Hears every refusal besides the drawn sign, in place of the beep (tests); an empty function
// gives the beep again.
void setRefusalListener(std::function<void(QWidget*)> listener);

}  // namespace design
