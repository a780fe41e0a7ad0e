// Geometry of the section view: the world rectangle (metres, y up) that the picture shows,
// the scale in twips per metre, the transforms between metres and picture twips, and the
// look-ups that turn a picked position into a block, a block vertex or a dimension point.
#pragma once

#include <cstdint>

#include "design/model/dataset.h"

namespace design {

struct SectionViewState {
    // The world rectangle shown; (xMin, yMax) is the picture's top-left corner.
    double xMin = 0, yMin = 0, xMax = 10, yMax = 10;
    // The block vertex chosen as base point of a block move or copy.
    double refX = 0, refY = 0;
    // The usable size of the picture in twips.
    int32_t pictureWidth = 6795, pictureHeight = 6375;
    double scale = 1;  // twips per metre
    // The bounding box of all blocks before margins, as found by the last fit.
    double blockXMin = 0, blockXMax = 10, blockYMin = 0, blockYMax = 10;
};

// The one view state of the program.
SectionViewState& sectionView();

// Recomputes the extents of all blocks, adds the margins and fits the scale.
void fitSectionView(const DataSet& ds, SectionViewState& v);
void fitSectionView();  // data() and sectionView()
// Steps of the fit before the scale: the block bounding box and the extents with margins.
void fitSectionExtents(const DataSet& ds, SectionViewState& v);
// Fits the current extents into the picture (leaving room for the tide labels on the left).
void computeSectionScale(const DataSet& ds, SectionViewState& v);

// The longest CP932 byte length of the names of the tide levels in use, at least 8.
int16_t longestTideNameBytes(const DataSet& ds);

// The band kept free for the tide labels on the left of the picture, in twips.
int16_t sectionLabelRoom(const DataSet& ds);

// A real truncated towards zero to picture twips (held within +-2^30, NaN as 0).
int32_t truncTwips(double value);
// The same rounding down (towards minus infinity).
int32_t floorTwips(double value);

// World to picture and back, with the view's own transform.
int32_t worldToPictureX(const SectionViewState& v, double x);
int32_t worldToPictureY(const SectionViewState& v, double y);
double pictureToWorldX(const SectionViewState& v, double px);
double pictureToWorldY(const SectionViewState& v, double py);

// The transform of the block drawers: px = offX + trunc((x - originX) * scale),
// py = offY - trunc((y - originY) * scale) (or floor for the layer-volume drawer).
struct DrawTransform {
    double scale = 1;
    double originX = 0, originY = 0;
    int32_t offX = 0, offY = 0;
    bool roundDown = false;
    int32_t px(double x) const;
    int32_t py(double y) const;
};

// The drawer transform of the section view on a picture of the given inner height.
DrawTransform sectionDrawTransform(const SectionViewState& v, int32_t innerHeight);

// The vertices of a block: [first, end). False (and the outputs unchanged) for an empty
// slot or a kind without vertices (5).
bool blockVertexRange(const DataSet& ds, int slot, int& first, int& end);
// Vertex `index` of a block; (9999, 9999) for an arbitrary-shape or rectangle vertex that
// is not in use. False when the slot or index has no vertex.
bool blockVertexCoordinates(const DataSet& ds, int slot, int index, double& x, double& y);

// The shrinking-radius search of the pickers: a candidate offered at (px, py) replaces the
// best so far when it lies within the current radius of (x, y) (a later one at the same
// distance wins), and the radius shrinks to its distance.
struct NearestSearch {
    double r, r2;
    explicit NearestSearch(double radius) : r(radius), r2(radius * radius) {}
    bool offer(double px, double py, double x, double y);
};

// The block whose label point is nearest to (x, y) within `radius` m; -1 when none.
int findNearestBlockLabel(const DataSet& ds, double x, double y, double radius);
// The nearest vertex of any block (onlySlot < 0) or of block onlySlot: 1 with its
// coordinates, or -1 with the outputs untouched.
int findNearestBlockVertex(const DataSet& ds, double x, double y, double radius, int onlySlot,
                           double& vx, double& vy);
// The nearest point of a dimension-point set (0-4); -1 when none.
int findNearestDimensionPoint(const DataSet& ds, double x, double y, double radius, int set);

// The least and greatest x of the member-block vertices that lie at the level of the last
// check point; (9999.999, -9999.999) when none does or when there is no check point.
void wallBottomExtentAtLastCheckPoint(const DataSet& ds, double& minX, double& maxX);

// The part of a block's kind that holds its placement, label and centre-of-gravity points;
// null for an empty slot or kind 5.
const BlockPartHeader* blockPartHeader(const DataSet& ds, int slot);
BlockPartHeader* blockPartHeader(DataSet& ds, int slot);

// The label point of a block (false for an empty slot or kind 5).
bool blockLabelPoint(const DataSet& ds, int slot, double& x, double& y);
// The placement point of a block (false for an empty slot or kind 5).
bool blockPlacementPoint(const DataSet& ds, int slot, double& x, double& y);

}  // namespace design
