// The one signal of a refused entry. A control that takes a number refuses a keystroke or a
// paste that cannot become a number, and a text it is left with that is no whole number of
// ordinary size; every such refusal gives this signal, so that a slip never changes a value
// unnoticed.
#pragma once
#include <functional>

class QWidget;

namespace design {

// Gives the signal for `control` (the box, or for a cell of a grid the grid): the program's
// beep, or the installed listener's call in its place.
void signalRefusal(QWidget* control);

// Hears every signal in place of the beep (tests and the input audit); an empty function
// gives the beep again.
void setRefusalListener(std::function<void(QWidget*)> listener);

}  // namespace design
