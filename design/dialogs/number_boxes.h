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

}  // namespace design
