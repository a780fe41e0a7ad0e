// The magnifying glass of the zoom modes: the pointer over a picture and the images of the
// zoom buttons.
#pragma once
#include <QCursor>
#include <QPixmap>

namespace design {

// A glass of `size` pixels square, its lens in the upper left; `sign` +1 puts a plus sign in
// the lens, -1 a minus sign, 0 nothing.
QPixmap magnifierPixmap(int size, int sign = 0);

// The 32 x 32 pointer of the zoom modes with its hot spot at (hotX, hotY).
QCursor magnifierCursor(int hotX, int hotY);

}  // namespace design
