// Drawing of the section view: the blocks by kind (through the segment generator of
// block_figures.h), their placement crosses and letters, and the overlays (reference mark,
// check points, dimension points, tide levels with the crest and installation captions,
// slope points, anchor, grid), on a canvas with the view's transform.
//
// Nothing here changes the data set, except drawTideLevels (and so paintSection), which
// sets the crest height to the top of the wall when its mode is automatic.
#pragma once

#include <cstdint>

#include "design/drawing/canvas.h"
#include "design/drawing/section_view.h"
#include "design/model/dataset.h"

namespace design {

// Colour mode of the block drawers: 0 normal (white), 1 highlighted (yellow), 2 background
// (grey); any other value keeps the canvas's foreground colour.
using ColourMode = int16_t;

// Draws the block of a slot (any kind but 5) with the given transform: its lines in the
// colour of the mode, then light red vertex dots at pen width 2; the pen is left solid
// and 1 pixel wide.
void drawBlockByType(const DataSet& ds, int slot, ColourMode mode, const DrawTransform& t, Canvas& c);

void drawBlockOnSection(const DataSet& ds, const SectionViewState& v, int slot, ColourMode mode, Canvas& c);
void drawBlockLabel(const DataSet& ds, const SectionViewState& v, int slot, ColourMode mode, Canvas& c);
void drawReferenceMark(const SectionViewState& v, int mode, Canvas& c);
void drawCheckPointBlocks(const DataSet& ds, const SectionViewState& v, int checkPoint, Canvas& c);
// Marks 0 to lastMark of a check point: 0 the check point with its label and friction
// coefficient, 1 the front toe, 2 the rear toe, 3 the negative check point.
void drawCheckPointMark(const DataSet& ds, const SectionViewState& v, int checkPoint, int mode, int lastMark,
                        Canvas& c);
void drawDimensionPoints(const DataSet& ds, const SectionViewState& v, Canvas& c);
// Sets the crest height to the wall's top when the crest height mode is 0 (automatic).
void drawTideLevels(DataSet& ds, const SectionViewState& v, Canvas& c);
void drawSlopePoints(const DataSet& ds, const SectionViewState& v, Canvas& c);
void drawAnchorOnSection(const DataSet& ds, const SectionViewState& v, Canvas& c);
void drawSectionGrid(const SectionViewState& v, Canvas& c);

// The editing state of the section page that the paint follows (-1 = none).
struct SectionPaintModes {
    int editMode = -1;            // wall composition: 1 selected, 3 and 4 move/copy
    int checkPointMode = -1;      // 0 check point chosen, 6-8 placing a toe or point
    int dimensionMode = -1;       // 0 dimension points shown
    int selectedBlock = -1;
    int currentCheckPoint = -1;
    bool checkPointSubPageVisible = false;
    int checkPointSubPage = 0;    // 0 points, 1 provisional back-fill, 2 slope points
};

// The whole picture in the order of the section page's paint (the canvas already cleared
// to black): grid, blocks, tide levels, selection, check-point overlays or slope points,
// dimension points, side captions, anchor.
void paintSection(DataSet& ds, const SectionViewState& v, const SectionPaintModes& modes, Canvas& c);

}  // namespace design
