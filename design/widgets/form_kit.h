// The form kit: the controls of the design program's pages and dialogs, placed in twips and
// named with the system's control names, so that a form is a short table of controls plus
// its handlers. A control array element "X(i)" is the object "X_i".
#pragma once
#include "design/widgets/twips.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

class QAbstractButton;
class QButtonGroup;
class QObject;
class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace design::form {

QString u(std::string_view utf8);

// The font of the program's windows: the stand-in of the system's "ＭＳ Ｐゴシック" at 9 points
// (the proportional IPA Gothic). Set once for the whole application before any window is
// built, so that every form measures its texts at the same font.
QFont programFont();
void applyProgramFont();

// "X" and 3 -> "X_3": the object name of element 3 of the control array X.
QString controlName(std::string_view name, int index);

QRect pxRect(int x, int y, int w, int h);
QRect pxRect(const TwipRect& r);
// Places a widget at a twip rectangle (a width or height of 0 keeps the widget's own).
void place(QWidget* widget, int x, int y, int w = 0, int h = 0);
// Makes a dialog a fixed window of the form's size in twips, with its name and caption: a
// title bar with the close box only, modal, not resizable.
void fixedDialog(QDialog* dialog, std::string_view name, std::string_view caption, int w, int h);

QLabel* label(QWidget* parent, std::string_view name, std::string_view caption, int x, int y, int w = 0, int h = 0);
// A text box of the forms; it shows its value from the start (showValueFromStart).
QLineEdit* lineEdit(QWidget* parent, std::string_view name, int x, int y, int w, int h);
QRadioButton* option(QWidget* parent, std::string_view name, std::string_view caption, int x, int y, int w = 0,
                     int h = 0);
QCheckBox* checkBox(QWidget* parent, std::string_view name, std::string_view caption, int x, int y, int w = 0,
                    int h = 0);
QPushButton* commandButton(QWidget* parent, std::string_view name, std::string_view caption, int x, int y, int w,
                           int h);
QGroupBox* frame(QWidget* parent, std::string_view name, std::string_view caption, int x, int y, int w, int h);
QComboBox* comboBox(QWidget* parent, std::string_view name, int x, int y, int w, int h);
// A button caption longer than the button is wide wraps onto more lines, as the forms' button
// captions do: a centred label "<button>_caption" over the button, `sideMargin` pixels inside
// its left and right edges, which leaves the clicks to the button. The button's own text is
// cleared.
QLabel* wrapButtonCaption(QPushButton* button, const QString& caption, int sideMargin = 2);

// A box whose value is wider than the box shows the value from its first character while it
// is not being edited, so that a sign or the start of a name is never hidden: whenever the
// program moves the cursor of a box without the focus (setting its text puts the cursor at
// the end), and whenever the box loses the focus to another control, the cursor goes back to
// the start. A box that loses the focus only because its window does keeps its place.
void showValueFromStart(QLineEdit* box);

// A box or a one-line label whose text is wider than itself shows the text cut with an
// ellipsis "…" at its right end, so that a cut value never reads as another value (a level
// of "-10015.999" as "10015.999", "-1234.500" as "-1234.50"). Only the picture changes: the
// control's text stays whole, and a box that is being edited (it has the focus) shows its
// whole text to scroll through. The kit's boxes and labels are marked so when made; other
// boxes and labels are marked by this call.
void markCutText(QWidget* control);
// The text that the control shows for `text` (its own text when null): the text cut with "…"
// where the control is marked and the text is wider than its room, the whole text otherwise.
QString shownText(const QWidget* control, const QString* text = nullptr);

// An exclusive option group of the buttons, with the ids 0, 1, ... in the order given.
QButtonGroup* optionGroup(QObject* owner, std::initializer_list<QAbstractButton*> buttons);
// Unchecks every button of an exclusive group (it may then stand with none selected).
void clearOptions(QButtonGroup* group);

// WrappedEdit: a box that shows a long value on several lines (wrapping_box.h).
enum class Kind { Label, LineEdit, Option, CheckBox, Button, Frame, ComboBox, WrappedEdit };

// One control of a form table: positions and sizes in twips, relative to the parent
// (`parent` names an earlier Frame of the same table, empty for the form itself).
struct Control {
    const char* name;
    Kind kind;
    const char* caption;
    int x, y, w = 0, h = 0;
    const char* parent = "";
};

// The controls of a form built from its table, looked up by name.
class Form {
public:
    Form() = default;
    Form(QWidget* owner, std::initializer_list<Control> table);
    void add(QWidget* owner, std::initializer_list<Control> table);

    QWidget* widget(std::string_view name) const;
    QLabel* label(std::string_view name) const;
    QLineEdit* edit(std::string_view name) const;
    QRadioButton* option(std::string_view name) const;
    QCheckBox* check(std::string_view name) const;
    QPushButton* button(std::string_view name) const;
    QGroupBox* frame(std::string_view name) const;
    QComboBox* combo(std::string_view name) const;

private:
    std::map<std::string, QWidget*, std::less<>> controls_;
};

}  // namespace design::form
