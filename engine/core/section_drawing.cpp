/*
 * Draws the cross-section of the wall into a FigureList, either as lines with block letters or as
 * coloured polygons, and finds the extent a figure has to cover. The line drawing works from the
 * outline points stored in each block record, whose inner points follow the outer outline in
 * fixed-size groups per room, so the index arithmetic here must match the way those points are
 * built. The coloured drawings take their polygons from the section, shape and fill-piece tables,
 * which have to be filled before they are called. SectionMapping turns section coordinates into
 * drawing units on the way to the figure.
 */
#include "engine/core/section_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/anchor_tables.h"
#include "engine/core/engine_data.h"
#include "engine/core/geometry.h"
#include "engine/core/rounding.h"
#include "engine/core/section_polygons.h"

namespace engine {

// Blocks together with the tide levels in use; BlockExtent holds the blocks alone.
// computeSectionExtent sets both.
ExtentValues SectionExtent;
ExtentValues BlockExtent;

namespace {

constexpr double kPi = 3.141592653589793;

struct Pt {
    double x = 0, y = 0;
};

// The outline points of a block as the figures draw it (empty for kinds 5 and 8).
std::vector<Pt> drawnOutline(const BlockRecord& b, bool rounded) {
    std::vector<Pt> pts;
    // Rounding to 0.001 is applied to the arbitrary and rectangle kinds; the outline points of the
    // other kinds are passed on as stored.
    auto r = [&](double v) { return rounded ? roundToUnit(v, 0.001, 0) : v; };
    switch (b.kind) {
    case kBlockArbitrary: {
        const int n = std::clamp(b.vertexCount, 0, kMaxVertices);
        // Vertices of this kind are relative to the placement point, whereas the rectangle's
        // corners below are already absolute.
        for (int i = 0; i < n; ++i) pts.push_back({r(b.vertexX[i] + b.placementX), r(b.vertexY[i] + b.placementY)});
        break;
    }
    case kBlockRectangle:
        for (int i = 10; i < 14; ++i) pts.push_back({r(b.vertexX[i]), r(b.vertexY[i])});
        break;
    case kBlockCaisson:
    case kBlockCellular:
    case kBlockSlopingTopCaisson: {
        // Stops at the outer outline. The inner points stored after it would otherwise be joined
        // into the closed contour.
        const int n = std::clamp(b.outerOutlineCount, 0, kMaxOutlinePoints);
        for (int i = 0; i < n; ++i) pts.push_back({b.outlineX[i], b.outlineY[i]});
        break;
    }
    case kBlockUprightByDimensions:
        for (int i = 0; i < 4; ++i) pts.push_back({b.outlineX[i], b.outlineY[i]});
        break;
    default: break;
    }
    return pts;
}

// The corner points that bound a block (kinds 4 and 8 both by their four corners).
std::vector<Pt> extentPoints(const BlockRecord& b) {
    std::vector<Pt> pts;
    switch (b.kind) {
    case kBlockArbitrary: {
        const int n = std::clamp(b.vertexCount, 0, kMaxVertices);
        for (int i = 0; i < n; ++i) pts.push_back({b.vertexX[i] + b.placementX, b.vertexY[i] + b.placementY});
        // The placement point counts towards the extent even when no vertex lies on it.
        pts.push_back({b.placementX, b.placementY});
        break;
    }
    // drawnOutline gives nothing for this kind, so its four stored corners are used; without this
    // case the block would not widen the extent.
    case kBlockUprightByLayers:
        for (int i = 0; i < 4; ++i) pts.push_back({b.outlineX[i], b.outlineY[i]});
        break;
    default: pts = drawnOutline(b, false); break;
    }
    return pts;
}

// A point of the block's built outline, or nullptr beyond the points built.
bool outlinePoint(const BlockRecord& b, int index, Pt& p) {
    // Indices are limited by the number of points built as well as by the array size. On false, p
    // keeps its old value, so callers must test the result before using it.
    if (index < 0 || index >= std::min(b.outlineCount, kMaxOutlinePoints)) return false;
    p = {b.outlineX[index], b.outlineY[index]};
    return true;
}

class Drawer {
public:
    Drawer(FigureList& fig, const SectionMapping& m) : fig_(fig), m_(m) {}
    void segment(Pt a, Pt b, int type = 0, int width = 1) { fig_.line(m_.X(a.x), m_.Y(a.y), m_.X(b.x), m_.Y(b.y), type, width); }
    // Drops the segment silently when either end was not built, which lets the callers below run
    // through fixed index patterns without checking each point.
    void segmentByIndex(const BlockRecord& b, int i, int j, int type = 0) {
        Pt p, q;
        if (outlinePoint(b, i, p) && outlinePoint(b, j, q)) segment(p, q, type);
    }
    const SectionMapping& map() const { return m_; }
    FigureList& fig() { return fig_; }

private:
    // Held by reference, so the figure must outlive the Drawer; the mapping is a copy.
    FigureList& fig_;
    SectionMapping m_;
};

bool belongsToCheckPoint(int slot) {
    const int n = std::clamp(checkPointCount, 0, kCheckPoints);
    for (int j = 0; j < n; ++j)
        if (checkPoints[static_cast<std::size_t>(j)].memberFlags[slot] == 1) return true;
    return false;
}

// Counts from the block data are clamped here because they go on to index fixed-size arrays.
int roomsOf(const BlockRecord& b) { return std::clamp(b.roomsAcross, 0, kMaxRooms); }
int layersOf(const BlockRecord& b) { return std::clamp(b.fillLayerCount, 0, kMaxFillLayers); }

// The harbour-outside face of the body: the placement point, moved past a sea-side footing.
double bodyLeft(const BlockRecord& b) { return b.placementX + (b.footingType <= 4 ? b.footingLength : 0.0); }

// Draws the room walls and the fill boundaries of a caisson. Room j owns 14 points from index n +
// 14 * j, joined as an open chain of 13 segments.
void caissonInnerLines(Drawer& d, const BlockRecord& b) {
    const int n = b.outerOutlineCount;
    const int r = roomsOf(b);
    // With a top band over lowered partitions, the chain ends at each shared partition are left
    // out, and the two rooms are joined across its top instead.
    const bool band = b.topBandOn == 1 && b.partitionsLowered == 1;
    for (int j = 0; j < r; ++j) {
        const int base = n + 14 * j;
        for (int k = 1; k <= 13; ++k) {
            if (band && k == 13 && j < r - 1) continue;
            if (band && k == 1 && j > 0) continue;
            d.segmentByIndex(b, base + k - 1, base + k);
        }
    }
    // Joins point 12 of a room to point 1 of the next. With n = 8, rooms 0 and 1 start at 8 and
    // 22, so the line runs from point 20 to point 23.
    if (band)
        for (int j = 0; j + 1 < r; ++j) d.segmentByIndex(b, n + 14 * j + 12, n + 14 * (j + 1) + 1);

    // Filling layers: at each layer boundary the level is crossed with the room's inner faces.
    const int m = layersOf(b);
    // Pairs of point offsets within one room: the left side uses points 0 to 6 and the right side
    // points 7 to 13. The segment from 6 to 7, which links the two sides, is in neither list.
    static const int leftSegments[5][2] = {{0, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 6}};
    static const int rightSegments[5][2] = {{7, 8}, {8, 9}, {9, 10}, {10, 11}, {12, 13}};
    for (int j = 0; j < r; ++j) {
        const int base = n + 14 * j;
        double v = b.placementY + b.caissonHeight;
        // m layers have m - 1 boundaries, so the bottom of the last layer gets no line. From a
        // crown at 5.0 with thicknesses 2, 3 and 4, lines come at 3.0 and 0.0.
        for (int k = 0; k + 1 < m; ++k) {
            v -= b.fillLayers[k].layerThickness[j];
            // The probe line allows for a footing on both sides, so it spans the body whichever
            // side the footing is on.
            const double ax = b.placementX, bx = b.placementX + b.caissonWidth + 2 * b.footingLength;
            auto cross = [&](const int (*segs)[2], Pt& hit) {
                for (int q = 0; q < 5; ++q) {
                    Pt c, e;
                    if (!outlinePoint(b, base + segs[q][0], c) || !outlinePoint(b, base + segs[q][1], e)) continue;
                    double x = 0, y = 0;
                    const int res = intersectSegments(ax, v, bx, v, c.x, c.y, e.x, e.y, x, y);
                    // The first segment in list order that gives 0 or 1 supplies the crossing;
                    // other results move on to the next segment.
                    if (res == 0 || res == 1) {
                        hit = {x, y};
                        return true;
                    }
                }
                return false;
            };
            Pt left, right;
            // A boundary that misses either side is not drawn at all, rather than drawn to a
            // guessed end.
            if (cross(leftSegments, left) && cross(rightSegments, right)) d.segment({left.x, v}, {right.x, v});
        }
    }
}

// Uses line type 1 on all four sides, which sets openings apart from the type 0 wall lines.
void slitRectangle(Drawer& d, double xl, double xr, double top, double bottom) {
    d.segment({xl, top}, {xr, top}, 1);
    d.segment({xr, top}, {xr, bottom}, 1);
    d.segment({xr, bottom}, {xl, bottom}, 1);
    d.segment({xl, bottom}, {xl, top}, 1);
}

// Each room has four points here, used as two separate lines, 0 to 1 and 2 to 3. Points 0 and 2
// also give the left and right ends of the layer lines.
void cellularInnerLines(Drawer& d, const BlockRecord& b) {
    const int n = b.outerOutlineCount;
    const int c = roomsOf(b);
    for (int j = 0; j < c; ++j) {
        d.segmentByIndex(b, n + 4 * j, n + 4 * j + 1);
        d.segmentByIndex(b, n + 4 * j + 2, n + 4 * j + 3);
    }
    const double x = bodyLeft(b);
    const double crown = b.placementY + b.caissonHeight;
    if (b.partitionSlit.present == 1) {
        for (int j = 0; j < std::min(c, 8); ++j) {
            const double w = b.partitionSlit.openingWidths[j];
            Pt p;
            // A width of 0.0001 or less means this room has no opening.
            if (w <= 0.0001 || !outlinePoint(b, n + 4 * j, p)) continue;
            // Centres the opening in the room: a 1.0 opening in a 4.0 room starts 1.5 from the
            // left face. Its top is measured down from the room's point 0, while side-wall slits
            // are measured from the crown.
            const double xl = p.x + (b.roomWidths[j] - w) / 2;
            const double top = p.y - b.partitionSlit.distanceFromTop;
            slitRectangle(d, xl, xl + w, top, top - b.partitionSlit.openingHeight);
        }
    }
    // Only the top and bottom edges are drawn. xl and xr are the two faces of the wall, so the
    // slit's ends lie on them.
    auto sideWallSlit = [&](const SlitOpening& slit, double xl, double xr) {
        if (slit.present != 1) return;
        const double top = crown - slit.distanceFromTop;
        d.segment({xl, top}, {xr, top}, 1);
        d.segment({xl, top - slit.openingHeight}, {xr, top - slit.openingHeight}, 1);
    };
    // The inside wall is at the right end of the body and the outside wall at its left end, both
    // counted from bodyLeft so that a sea-side footing is left out.
    sideWallSlit(b.insideSideWallSlit, x + b.caissonWidth - b.sideWallThicknessAcross, x + b.caissonWidth);
    sideWallSlit(b.outsideSideWallSlit, x, x + b.sideWallThicknessAcross);
    const int m = layersOf(b);
    for (int j = 0; j < c; ++j) {
        Pt a, e;
        if (!outlinePoint(b, n + 4 * j, a) || !outlinePoint(b, n + 4 * j + 2, e)) continue;
        double v = crown;
        for (int k = 0; k + 1 < m; ++k) {
            v -= b.fillLayers[k].layerThickness[j];
            d.segment({a.x, v}, {e.x, v});
        }
    }
}

void shapeBlockLines(Drawer& d, const BlockRecord& b) {
    if (b.shapeIndex < 0 || b.shapeIndex >= std::min(blockShapeCount, kBlockShapes)) return;
    const BlockShape& s = blockShapes[static_cast<std::size_t>(b.shapeIndex)];
    const int points = std::clamp(s.shapePointCount, 0, kShapePoints);
    // A block with facing set is mirrored within its shape width: with width 3, a point at 1 lands
    // 2 from the placement point. Heights are unaffected.
    auto place = [&](int p) {
        const double px = s.pointX[p], py = s.pointY[p];
        return Pt{b.facing != 0 ? b.placementX + s.shapeWidth - px : b.placementX + px, b.placementY + py};
    };
    const int rows = std::clamp(s.shapeRowCount, 0, kShapeRows);
    for (int i = 1; i <= rows; ++i) {
        const ShapeRow& row = s.shapeRows[i];
        // Points and rows are numbered from 1, so 0 is out of range here. A row naming a point
        // outside the shape is skipped and the remaining rows are still drawn.
        if (row.segmentStart < 1 || row.segmentStart > points || row.segmentEnd < 1 || row.segmentEnd > points) continue;
        d.segment(place(row.segmentStart), place(row.segmentEnd), row.segmentKind != 0 ? 1 : 0);
    }
}

// Draws the inner walls from built points, but computes the layer lines from the dimensions,
// because the sloped wall, the lowered first partition and the haunches each change where a line
// ends.
void slopingTopInnerLines(Drawer& d, const BlockRecord& b) {
    const int n = b.outerOutlineCount;
    const int r = roomsOf(b);
    // The front part, across the top of the lowered first partition; only points built.
    for (int k = 1; k <= 7; ++k) d.segmentByIndex(b, n + k - 1, n + k);
    // Later runs have six points each: n + 7 to n + 12, then n + 13 to n + 18. Point n + 7 also
    // ends the front run, so the first two runs meet there.
    for (int j = 0; j + 1 < r; ++j)
        for (int k = 1; k <= 5; ++k) d.segmentByIndex(b, n + 7 + 6 * j + k - 1, n + 7 + 6 * j + k);

    const int m = layersOf(b);
    if (m < 2 || r < 1) return;
    const double theta = b.slopeAngle * kPi / 180;
    const double sinT = std::sin(theta), tanT = std::tan(theta);
    // Both values are divisors below; a zero slope would give infinite positions.
    if (std::fabs(sinT) < 1e-12 || std::fabs(tanT) < 1e-12) return;   // no slope: no layer lines
    const double x0 = bodyLeft(b), y0 = b.placementY;
    const double H = b.caissonHeight, tB = b.bottomSlabThickness, hS = b.slopeHeight, p1 = b.firstPartitionDrop;
    const double tF = b.frontWallThickness, tP = b.partitionThicknessAcross, tS = b.slopedWallThickness;
    const double hN = b.haunchLeg;
    const double* w = b.roomWidths;
    // Levels from the top down: L4 the crown, L1 the top of the lowered first partition, L2 the
    // top of the haunch, L3 the top of the bottom slab.
    const double L4 = y0 + H, L1 = L4 - p1, L3 = y0 + tB, L2 = L3 + hN;
    // Extra drop of the sloped wall's inner face beyond the slope height by the time it reaches
    // the front wall's inner face. tS / sinT is the wall's thickness measured horizontally.
    const double dY = tanT * (tS / sinT - tF);
    // Where the inner face of the sloped wall meets the crown level. At 45 degrees with x0 = 0, hS
    // = 4 and tS / sinT = 0.5, this is 4.5.
    const double xs = x0 + hS / tanT + tS / sinT;
    const double xf = x0 + tF;
    // Level where the sloped inner face meets the front wall's inner face. Continuing with y0 = 0,
    // H = 10 and tF = 0.4, dY is 0.1 and L5 is 5.9.
    const double L5 = y0 + H - hS - dY;
    const SectionMapping& map = d.map();
    for (int room = 0; room < r; ++room) {
        double v = L4;
        for (int k = 0; k + 1 < m; ++k) {
            v -= b.fillLayers[k].layerThickness[room];
            double xl = 0, xr = 0;
            if (room == 0) {
                // Above L5 the left end follows the slope from xs at the crown to xf at L5; below,
                // it stays on the front wall. With xs = 4.5, xf = 0.4 and L5 = 5.9, level 7.95 is
                // halfway and gives 2.45.
                xl = (v > L5 && std::fabs(L5 - L4) > 1e-12) ? xs + (xf - xs) * (v - L4) / (L5 - L4) : xf;
                // Above the lowered partition the first two rooms are one space, so the line runs
                // on to the far side of room 1.
                xr = v > L1 ? x0 + tF + w[0] + tP + w[1] : x0 + tF + w[0];
            } else {
                // Room 0's lines already cross this space; drawing here too would put a second set
                // of lines over it.
                if (room == 1 && v > L1) continue;
                double c = x0 + tF;
                for (int i = 0; i < room; ++i) c += w[i] + tP;
                xl = c;
                xr = c + w[room];
            }
            // Boundaries at or below the top of the bottom slab lie outside the fill.
            if (v - L3 < 0.0001) continue;
            int inset = 0;
            // Within the haunch the room narrows by as much on each side as the line lies below
            // the haunch top, which takes the haunch as having equal legs. The inset is in drawing
            // units, so it is added after mapping.
            if (L2 - v >= 0.0001) inset = drawingUnits(map.s * (L2 - v));
            d.fig().line(map.X(xl) + inset, map.Y(v), map.X(xr) - inset, map.Y(v), 0, 1);
        }
    }
}

FigureColour colourOf(double unitWeight) {
    FigureColour c;
    hatchColourForUnitWeight(unitWeight, c.r, c.g, c.b);
    return c;
}

// Takes a colour by its table entry, without the choice by unit weight that colourOf makes.
FigureColour tableColour(int entry) {
    const HatchColour& h = hatchColours.colours[static_cast<std::size_t>(entry)];
    return {h.r, h.g, h.b};
}

// Slots in drawing order: by letter number, slots of one number in slot order.
std::vector<int> drawingSequence() {
    std::vector<int> slots;
    // A slot whose order number is outside 0 to kBlockSlots - 1 is never reached by this loop and
    // is left out of the coloured drawings. A negative kind marks an empty slot.
    for (int n = 0; n < kBlockSlots; ++n)
        for (int s = 0; s < kBlockSlots; ++s)
            if (block(s).kind >= 0 && blockTable.drawingOrder[static_cast<std::size_t>(s)] == n) slots.push_back(s);
    return slots;
}

// The polygon of a kind-8 block: its shape's outline placed and turned like the block.
SectionPolygon placedShapeOutline(const BlockRecord& b) {
    SectionPolygon p;
    if (b.shapeIndex < 0 || b.shapeIndex >= kBlockShapes) return p;
    const SectionPolygon& s = ShapeOutlineTable[static_cast<std::size_t>(b.shapeIndex)];
    const BlockShape& shape = blockShapes[static_cast<std::size_t>(b.shapeIndex)];
    p.count = std::clamp(s.count, 0, kSectionPolygonVertices);
    for (int i = 0; i < p.count; ++i) {
        // Same mirroring as in shapeBlockLines, so the coloured area and the lines coincide. It
        // also reverses the direction in which the vertices run.
        p.x[i] = b.facing != 0 ? b.placementX + shape.shapeWidth - s.x[i] : b.placementX + s.x[i];
        p.y[i] = b.placementY + s.y[i];
    }
    // The weight, and with it the colour, comes from the block and not from the shared shape.
    p.unitWeight = b.unitWeight;
    p.owner = -1;
    return p;
}

// Refills X and Y from empty, so callers can reuse one pair of vectors for successive polygons.
void mapPolygon(const SectionMapping& m, int n, const double* xs, const double* ys, std::vector<int>& X,
                std::vector<int>& Y) {
    X.clear();
    Y.clear();
    for (int i = 0; i < n; ++i) {
        X.push_back(m.X(xs[i]));
        Y.push_back(m.Y(ys[i]));
    }
}

// Kinds whose interior is looked up in FillPieceTable; the other kinds are coloured by their
// outline alone.
bool hasPieces(int kind) {
    return kind == kBlockCaisson || kind == kBlockCellular || kind == kBlockUprightByCatalogue ||
           kind == kBlockSlopingTopCaisson;
}

}  // namespace

void computeSectionExtent() {
    // Starts with minimum above maximum so that the first point sets both. With no blocks these
    // reversed values stay in BlockExtent.
    ExtentValues e{9999.9, -9999.9, 9999.9, -9999.9};
    for (int slot = 0; slot < kBlockSlots; ++slot) {
        const BlockRecord& b = block(slot);
        if (b.kind < 0) continue;
        for (const Pt& p : extentPoints(b)) {
            if (p.x < e.minX) e.minX = p.x;
            if (p.x > e.maxX) e.maxX = p.x;
            if (p.y < e.minY) e.minY = p.y;
            if (p.y > e.maxY) e.maxY = p.y;
        }
    }
    // Must be stored before the tides are merged in. With blocks up to 4.0 and a tide at 5.2,
    // BlockExtent keeps 4.0 and SectionExtent gets 5.2.
    BlockExtent = e;
    for (int t = 0; t < kTideCount; ++t) {
        // 2 marks a tide that is not in use; other values count. Tides extend the height and never
        // the width.
        if (condition.tideInUse[t] == 2) continue;
        e.minY = std::min(e.minY, condition.tideLevels[t]);
        e.maxY = std::max(e.maxY, condition.tideLevels[t]);
    }
    SectionExtent = e;
}

// Draws for each block its closed outline, then the inner lines of its kind, then its letter.
// Blocks of the catalogue kind are skipped altogether. The result is always 0.
int drawWallSection(FigureList& fig, int x0, int y0, double s, double minX, double minY) {
    Drawer d(fig, SectionMapping{x0, y0, s, minX, minY});
    for (int slot = 0; slot < kBlockSlots; ++slot) {
        const BlockRecord& b = block(slot);
        if (b.kind < 0 || b.kind == kBlockUprightByCatalogue) continue;
        const std::vector<Pt> outline = drawnOutline(b, true);
        // The modulo joins the last point back to the first; an empty outline draws nothing.
        for (std::size_t i = 0; i < outline.size(); ++i) d.segment(outline[i], outline[(i + 1) % outline.size()]);
        switch (b.kind) {
        case kBlockCaisson: caissonInnerLines(d, b); break;
        case kBlockCellular: cellularInnerLines(d, b); break;
        case kBlockUprightByLayers: shapeBlockLines(d, b); break;
        case kBlockSlopingTopCaisson: slopingTopInnerLines(d, b); break;
        default: break;
        }
        int x, y;
        // x and y have no value until this returns true, so they are used inside the branch only.
        if (blockLetterAt(slot, d.map(), x, y)) {
            // Order 0 gives A and 25 gives Z; from 26 the letters start again at A.
            const char letter = static_cast<char>('A' + blockTable.drawingOrder[static_cast<std::size_t>(slot)] % 26);
            // The block's name: off the block's inner lines where they pass its label point,
            // near that point.
            figure_geometry::FreeText t = figure_geometry::freeTextAt(x, y, kBlockLetterSize, std::string(1, letter));
            // The unshifted label point, whereas x and y already carry the offset for the text.
            // Here d is the Drawer, but in the loops below the same name is a distance.
            const double px = d.map().X(b.labelX), py = d.map().Y(b.labelY);
            t.names = {{px, py, px, py}};
            t.family = kBlockNames;
            t.lineRoom = 1;
            // Mostly a partition runs through the label point: beside it first, either way.
            for (const int d : {30, 50, 75})
                for (const int side : {-1, 1}) t.spots.push_back({{x + side * d, y}, 0, false});
            fig.freeText(std::move(t));
        }
    }
    return 0;
}

// Gives the text position of a block's letter. Returns false, leaving x and y untouched, for an
// empty slot, a catalogue block or a block that belongs to no check point.
bool blockLetterAt(int slot, const SectionMapping& m, int& x, int& y) {
    const BlockRecord& b = block(slot);
    if (b.kind < 0 || b.kind == kBlockUprightByCatalogue || !belongsToCheckPoint(slot)) return false;
    const int bytes = 1;
    // Moves the text left by a quarter of the letter size, in whole units: a size of 40 would give
    // 10.
    x = m.X(b.labelX) - (bytes * kBlockLetterSize) / 4;
    y = m.Y(b.labelY) + 20;
    return true;
}

void hatchColourForUnitWeight(double unitWeight, int& r, int& g, int& b) {
    // The limit is met from 0.0001 below, so a weight that carries rounding error, such as
    // 23.99995, still counts as 24.
    auto atLeast = [&](double limit) { return unitWeight > limit || std::fabs(unitWeight - limit) < 0.0001; };
    auto equal = [&](double v) { return std::fabs(unitWeight - v) < 0.0001; };
    int entry = 0;
    // Tested from the heaviest down, since each test has no upper limit: 23.0 takes entry 2 and 18
    // takes entry 3. Below 11 only 10 and 10.1 have a colour, so 10.05 falls through to white.
    if (atLeast(24)) entry = 1;
    else if (atLeast(22.6)) entry = 2;
    else if (atLeast(11)) entry = 3;
    else if (equal(10.1) || equal(10)) entry = 4;
    if (entry == 0) {
        r = g = b = 255;
        return;
    }
    const HatchColour& c = hatchColours.colours[static_cast<std::size_t>(entry)];
    r = c.r;
    g = c.g;
    b = c.b;
}

// Adds each block's outline polygon and then its fill pieces, in letter order, coloured by unit
// weight. The pieces come after the outline they belong to.
int drawHatchedBlocks(FigureList& fig, int x0, int y0, double s, double minX, double minY) {
    const SectionMapping m{x0, y0, s, minX, minY};
    std::vector<int> X, Y;
    for (int slot : drawingSequence()) {
        const BlockRecord& b = block(slot);
        if (b.kind == kBlockUprightByLayers) {
            const SectionPolygon p = placedShapeOutline(b);
            mapPolygon(m, p.count, p.x, p.y, X, Y);
            fig.outlinePolygon(X, Y, colourOf(p.unitWeight));
            continue;
        }
        const SectionPolygon& outline = SectionOutlineTable[static_cast<std::size_t>(slot)];
        mapPolygon(m, std::clamp(outline.count, 0, kSectionPolygonVertices), outline.x, outline.y, X, Y);
        fig.outlinePolygon(X, Y, colourOf(outline.unitWeight));
        if (!hasPieces(b.kind)) continue;
        // The table is not grouped by block, so it is searched in full and matched by owner slot.
        for (std::size_t k = 0; k < FillPieceTable.used(); ++k) {
            // as_const selects the read-only access to the table, since drawing must not alter it.
            const SectionPolygon& piece = std::as_const(FillPieceTable)[k];
            if (piece.owner != slot || piece.count <= 0) continue;
            mapPolygon(m, std::min(piece.count, kSectionPolygonVertices), piece.x, piece.y, X, Y);
            fig.piecePolygon(X, Y, colourOf(piece.unitWeight));
        }
    }
    return 0;
}

// Works like drawHatchedBlocks but cuts each polygon by the line through the two given points and
// fills what is left with one colour, whatever the unit weight.
int drawHatchedBlocksCut(FigureList& fig, int x0, int y0, double s, double minX, double minY, double x1,
                         double y1, double x2, double y2) {
    const SectionMapping m{x0, y0, s, minX, minY};
    const FigureColour submerged = tableColour(10);
    std::vector<int> X, Y;
    // Clipping can add vertices, so the buffers are larger than a source polygon; their size is
    // passed on as the capacity.
    std::vector<double> cx(2 * kSectionPolygonVertices + 2), cy(2 * kSectionPolygonVertices + 2);
    // The part of a polygon below the cutting line; false when nothing is left.
    auto cutAndDraw = [&](const SectionPolygon& p) {
        const int n = std::clamp(p.count, 0, kSectionPolygonVertices);
        if (n == 0) return false;
        int outCount = 0;
        clipPolygonByLine(n, p.x, p.y, x1, y1, x2, y2, outCount, cx.data(), cy.data(), 0,
                          static_cast<int>(cx.size()));
        if (outCount <= 0) return false;
        mapPolygon(m, outCount, cx.data(), cy.data(), X, Y);
        fig.outlinePolygon(X, Y, submerged);
        return true;
    };
    for (int slot : drawingSequence()) {
        const BlockRecord& b = block(slot);
        if (b.kind == kBlockUprightByLayers) {
            // The result is not needed, because this kind has no fill pieces to go on to.
            cutAndDraw(placedShapeOutline(b));
            continue;
        }
        // When nothing of the outline is left, the block's fill pieces are skipped as well.
        if (!cutAndDraw(SectionOutlineTable[static_cast<std::size_t>(slot)])) continue;
        if (!hasPieces(b.kind)) continue;
        for (std::size_t k = 0; k < FillPieceTable.used(); ++k) {
            const SectionPolygon& piece = std::as_const(FillPieceTable)[k];
            if (piece.owner == slot && piece.count > 0) cutAndDraw(piece);
        }
    }
    return 0;
}

}  // namespace engine
