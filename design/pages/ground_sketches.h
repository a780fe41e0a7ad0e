// The sketches of the ground page's section frame (pic_gm4), one per picture number of the
// kinds: the wall crossing the water level on the rubble mound, the ground below with its
// layers, and the dimension arrows of the page's depth fields.
//   1 sandy ground; 2 sandy over clayey ground (ＤN1, ＤN2); 3 clayey ground (ＤN1, ＤN2 in
//   the places of ＤS1, ＤS2); 4 sandy over SCP-improved ground; 5 the mound on SCP-improved
//   ground; 8 as 1 with the mound and excavation widths; 9 as 8 on clayey ground; 10 the
//   wall on a rubble layer of thickness ＤS1 on rock.
#pragma once
#include "design/drawing/canvas.h"

namespace design {

inline constexpr int kGroundSketchWidth = 5415;  // 361 pixels
// 175 pixels; pictures 8 and 9 are 199 pixels high.
int groundSketchHeight(int picture);

// Draws the picture in white on black (the ground assumed black), the water level in cyan.
// Numbers without a picture draw nothing.
void drawGroundSketch(Canvas& canvas, int picture);

}  // namespace design
