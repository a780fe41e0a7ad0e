// The focus habits of the dialogs' number boxes: the whole text is selected when a box gets
// the focus, and the text is rewritten in the box's format when it loses it.
#pragma once
#include <QString>

#include <functional>

class QLineEdit;

namespace design {

// The text a box shows after it lost the focus, from the text it held.
using FocusOutFormat = std::function<QString(const QString&)>;

// Selects the whole text on focus in; on focus out, when `format` is given, replaces the
// text by format(text) (a text that comes back the same is left untouched).
void watchNumberBox(QLineEdit* box, FocusOutFormat format);

// The box's text as a number: its leading number, 0 when there is none.
double boxNumber(const QLineEdit* box);

// The two focus-out formats of the number boxes, three decimals ("0.000", a tie rounded away
// from zero): any text becomes its leading number (a text without one "0.000"); or only a
// text that is a number as a whole is rewritten, any other text ("", "abc", "1.5m") stays.
QString numberText(const QString& text);
QString numberTextWhenNumber(const QString& text);

// What a box takes from typing: any text, or only text that forms a number (a sign, digits,
// a point, an exponent: "-1.5e+3", and on the way to one "-", ".", "1e").
enum class BoxTyping { Text, Number };

// True when typing may leave `text` in a number box: a number or the start of one, blanks
// around it allowed.
bool numberTyping(const QString& text);

// A typing limit of `limit` half-width characters, counted as the files count them (a
// full-width character takes two): unlike QLineEdit's own limit it never cuts a text set by
// the program ("105.000" in a box of six) and lets the user shorten a longer text; only typing
// that would make the text wider than the limit is refused. A limit of 0 limits no width.
// With BoxTyping::Number, typing that would leave a text other than a number is refused as
// well; a text set by the program is again never refused.
void limitTyping(QLineEdit* box, int limit, BoxTyping typing = BoxTyping::Text);

}  // namespace design
