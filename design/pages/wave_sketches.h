// The sketches of the wave conditions page: the section with the still-water level and the
// sea-bed positions whose levels the page asks for. Picture 6 (port and Goda fishing-port
// variants) shows A (depth hb, seaward), B (depth h, in front of the wall), C (depth d, the
// crown of the mound or armour) and D (depth h', the foot of the wall); picture 7 (older
// fishing-port formulas) shows A (depth h) and B (depth d) only.
#pragma once
#include "design/drawing/canvas.h"

namespace design {

// Both pictures are 210 x 210 pixels.
inline constexpr int kWaveSketchTwips = 3150;

// Draws picture 6 or 7 on a canvas of kWaveSketchTwips square (white ground assumed).
void drawWaveSketch(Canvas& canvas, int picture);

}  // namespace design
