// The boxes of the design program's pages and dialogs: the number rule of every box that takes
// a number (design/model/number_rule.h gives the rule without a widget), the focus habits of
// the boxes and the typing limit of a box's width.
#pragma once
#include <QString>

#include <functional>
#include <optional>

#include "platform/numtext.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace design {

// The text a box shows after it was left, from the text it was left with: a whole number
// (half-width, of ordinary size), the empty text, or a number that the program put there.
using FocusOutFormat = std::function<QString(const QString&)>;

// The number rule of a box:
// - typing and pasting are never refused and no width limits them: the box shows what is typed,
//   the full-width digits, signs, point and "ｅ" of an input method and the minus signs of
//   another form ("ー" as a sign, "−", a dash) as their half-width forms;
// - when the box is left (the focus moves to another control of the window, Enter, or a
//   reader settles it), a text that the user changed is taken whole, without the blanks
//   around it, where it is a whole number of ordinary size (or nothing); any other text ("1,5",
//   "1e", "1e999", "1e15") is refused whole: the box shows again the text it held and the
//   refusal's sign (refusal_signal.h) says so. A text taken is shown as `format` gives it (as
//   typed without a format), and from then on is the text the box holds. Enter on a refused
//   text goes no further (a dialog's default button is not pressed);
// - the box selects its whole text when it takes the focus, from its start, so that a text
//   wider than the box shows its sign and first digits.
// A text that the program sets is never refused.
void numberRule(QLineEdit* box, FocusOutFormat format = {});
// The number rule of an editable list's box: the rule of its line edit, the list's own focus
// loss and Enter leaving it as well (the list takes the focus events of its box).
void numberRule(QComboBox* list, FocusOutFormat format = {});
// The typing half of the rule alone, for the editor of a grid's number cell, whose leaving the
// grid rules.
void numberTyping(QLineEdit* editor);
// The numbers a box under the number rule takes: a text the user left whose number, as the
// box's format shows it, lies outside lowest..highest (a count beyond the 16 bits of the field
// that keeps it, a rank beyond those a report prints) is refused as a text that is no number
// is: the box shows again the text it held, with the sign.
void numberBounds(QLineEdit* box, double lowest, double highest);
// The bounds of the whole numbers that a 16-bit field keeps.
using platform::kInt16Lowest, platform::kInt16Highest;
// Calls `hear` each time the box, under the number rule, refuses the text it is left with (a
// window that must not compute from a value the user did not see, the straight-slip window).
void whenLeaveRefused(QLineEdit* box, std::function<void()> hear);
// Calls `hear` each time the box, under the number rule, takes a text the user changed, once
// it shows it in its format (as the focus leaves it, on Enter, or as a reader settles it).
void whenLeft(QLineEdit* box, std::function<void()> hear);
// True for a box under the number rule (the input audit finds the number boxes so).
bool hasNumberRule(const QWidget* control);
// Leaves the box as the focus leaving it would; false when its text was refused. A box without
// the number rule is left as it is. `edited` (optional) tells whether the user had changed the
// text since the box held it.
bool settleNumberBox(QLineEdit* box, bool* edited = nullptr);
// Settles every number box inside `root` that the user changed since it held its text, and the
// one with the focus, before a page or a dialog reads its boxes; false when one of them was
// refused. Any other box keeps the text the program gave it.
bool settleNumberBoxes(QWidget* root);

// The number a box shows, once settled: the whole text as a number, `empty` for an empty box.
double boxNumber(QLineEdit* box, double empty = 0.0);
// The same, nullopt for an empty box.
std::optional<double> boxValue(QLineEdit* box);

// Two focus-out formats of the number boxes, three decimals ("0.000", a tie rounded away from
// zero): a number, the empty text as 0; or a number only, the empty text staying empty.
QString numberText(const QString& text);
QString numberTextWhenNumber(const QString& text);
// The same two in another pattern of platform::formatPattern ("###0.00", "0").
FocusOutFormat numberTextIn(const char* pattern);
FocusOutFormat numberTextWhenNumberIn(const char* pattern);
// A number only, shown as the whole number it is used as (a half to the even one); any
// other text (the empty one) stays as it is.
QString wholeNumberTextWhenNumber(const QString& text);


// A typing limit of `limit` half-width characters for a box of text, counted as the files
// count them (a full-width character takes two): unlike QLineEdit's own limit it never cuts a
// text set by the program and lets the user shorten a longer text; only typing that would make
// the text wider than the limit is refused. A limit of 0 limits no width. A box under the
// number rule has no typing limit: a longer number is taken and shown in its format.
void limitTyping(QLineEdit* box, int limit);

}  // namespace design
