// The pictures of the design conditions page: five sketches of the uplift distribution
// beneath a wall (pictures 1 to 5, one per uplift option of opt_a(0..4)) and three of the
// reaction of the mound (pictures 6 to 8: the spread angles when e < 0, the rear spread
// angle, the reaction when e < 0).
#pragma once
#include "design/drawing/canvas.h"

namespace design {

// Every picture is 3600 x 2700 twips (240 x 180 pixels).
inline constexpr int kDesignPictureWidth = 3600, kDesignPictureHeight = 2700;

// Draws picture 1 to 8 (anything else draws nothing) on a canvas of that size.
void drawDesignPicture(Canvas& canvas, int picture);

}  // namespace design
