// Helpers of the section-editing pages' tests (included by tests only): a view of 64 twips a
// metre with the picture's top-left corner at (-1, 10) m, so that every point used is a whole
// number of twips; rectangles on the section. (Presses on the picture and looks at its colours:
// design/drawing/section_picture_test_support.h.)
#pragma once
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <string>

#include "design/drawing/section_picture_test_support.h"
#include "design/drawing/section_view.h"
#include "design/drawing/section_widget.h"
#include "design/model/dataset.h"
#include "design/model/block_outline.h"

namespace design::test {

inline void setTestView(SectionViewState& v) {
    v.scale = 64;
    v.xMin = -1;
    v.yMax = 10;
    v.xMax = v.xMin + v.pictureWidth / v.scale;
    v.yMin = v.yMax - v.pictureHeight / v.scale;
}

// A rectangle of w x h m with its lower sea-side corner at (x, y), its label and centre of
// gravity at its centre, named "R<slot>", with the next letter.
inline void addRectangle(DataSet& ds, int slot, double x, double y, double w = 4, double h = 2) {
    BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
    b.blockType = kBlockRectangle;
    b.polygon.name = "R" + std::to_string(slot);
    b.polygon.placementX = x;
    b.polygon.placementY = y;
    b.polygon.vertexX[0] = w;
    b.polygon.vertexY[0] = h;
    buildBlockOutline(ds, slot);
    computeBlockLabelPoint(ds, slot);
    b.polygon.centroidX = b.polygon.labelX;
    b.polygon.centroidY = b.polygon.labelY;
    ds.blocks.BlockLetterIndex[static_cast<std::size_t>(slot)] = ds.blocks.BlockCount++;
}

}  // namespace design::test
