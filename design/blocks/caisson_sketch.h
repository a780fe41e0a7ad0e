// The explanatory figure of the caisson editors' dimension page (pic_KS2): the fixed sketch
// of the cross section (upper half, with the footings) and the longitudinal section (lower
// half), and the yellow marks of the dimension box that has the focus. The sketch follows
// only the room counts, the footing type and the kind; no entered size moves it. All in
// twips of the picture's inner area, y downwards, through the canvas.
#pragma once

#include "design/blocks/caisson_editor_layout.h"

namespace design {

class Canvas;

// What the figure is drawn from: the two section frames (set by the picture's paint) and the
// choices of the first page.
struct SectionSketch {
    PreviewFrame across, along;  // upper and lower section
    int roomsAcross = 1, roomsAlong = 1;
    int footingType = 1;  // 1..7, "1.両側・水平" .. "7.片側・台形(陸側)"
};
// The sketch for the counts and the footing list index, the lower section starting at
// `half` (half the picture's inner height).
SectionSketch sectionSketch(int roomsAcross, int roomsAlong, int footingIndex, int half);

// set_blk_kayson2_pic / set_blk_cellular2_pic of the caisson and cellular editor.
void drawCaissonSketch(Canvas& canvas, const SectionSketch& s, bool cellular);
// set_blk_lin of the caisson and cellular editor: the marks of dimension box `box` (0..31)
// in the canvas's colour; any other box draws nothing.
void drawCaissonMarks(Canvas& canvas, const SectionSketch& s, bool cellular, int box);

// set_blk_kayson2_pic of the sloping-top caisson editor: the caisson sketch with its
// sea-side top corner cut at 45 degrees.
void drawSlopingCaissonSketch(Canvas& canvas, const SectionSketch& s);
// set_blk_lin of the sloping-top caisson editor: the marks of box `box` (0..38).
void drawSlopingCaissonMarks(Canvas& canvas, const SectionSketch& s, int box);

// Puts the sketches into the editors' picture hooks.
void useCaissonSketch();
void useSlopingCaissonSketch();

}  // namespace design
