// The sign of a refused entry. A control that takes a number refuses a text it is left with
// that is no whole number of ordinary size (and a grid a pasted field that is none); every such
// refusal is drawn in the control's window, so that a slip never changes a value unnoticed: the
// control framed in red and, beside it, a short text that names the field, the text refused
// and the value the control keeps. The refusal lives with its control: it stands until the
// user edits that control again (in a grid, that cell) or the window's data set is replaced
// (clearRefusals), whatever the program puts into the control meanwhile, and an action of the
// window asks for it before it reads the window (action_guard.h). Each refused control has a
// sign of its own; a sign is shown while its control is shown and hidden while it is hidden
// (a page changed). The program's beep comes with it.
#pragma once
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QWidget;

namespace design {

// What a refusal tells: the field's name (empty: the name the sign finds for the control, its
// captions), the text refused and the text the control keeps (empty: an empty control); in a
// grid, the cell refused.
struct Refusal {
    QString field;
    QString refused;
    QString kept;
    int row = -1, column = -1;
};

// Records the refusal of `control` (a box, or a grid with `area` the refused cell, in the
// control's own coordinates), draws its sign and gives the beep, or the installed listener's
// call in its place.
void signalRefusal(QWidget* control, const Refusal& what, const QRect& area = {});

// The control was edited again: its refusals (those of every cell of a grid) go with their signs.
void clearRefusal(QWidget* control);
// A grid's cell was edited again.
void clearRefusalOfCell(QWidget* control, int row, int column);
// The data set of the window was replaced: every refusal in it goes.
void clearRefusals(QWidget* window);

// The controls inside `root` (or `root` itself) that hold a refusal, the one refused first first;
// the cell refused of a grid's first refusal.
std::vector<QWidget*> refusedControls(const QWidget* root);
bool holdsRefusal(const QWidget* control);
bool refusedCell(const QWidget* control, int* row, int* column);
// Draws the control's sign again where the control stands now and puts it above the others.
void showRefusal(QWidget* control);

// The sign drawn last that the window shows now (visible), or null; every sign it shows; the
// control a sign stands for.
QLabel* refusalSign(const QWidget* window);
std::vector<QLabel*> refusalSigns(const QWidget* window);
QWidget* refusalSignControl(const QLabel* sign);

// The text of the sign: "「field」の「refused」は数値として受け付けられません。kept のままです。"
QString refusalText(const Refusal& what);

// The name a sign gives a control: its accessible name, else the captions around it: the title
// of its frame, the caption of the label beside it (to its left on its line) and the heading
// above it (the label over its column), those it has, in that order ("安全率 滑動 波圧時"), else
// its object name.
QString refusalFieldName(const QWidget* control);

// Hears every refusal besides the drawn sign, in place of the beep (tests); an empty function
// gives the beep again.
void setRefusalListener(std::function<void(QWidget*)> listener);

}  // namespace design
