// The solids of a caisson (kind 2) or cellular block (kind 3) in the scene script: the
// shell (base slab, outer walls, partitions, the vertical, horizontal and corner haunches
// of every cell, the footings), the top-band widening and the top-band haunches, all in
// the block's group, and the filling of every cell in its second group.
//
// Points are (x, s, y): x the section's horizontal coordinate (the sea side towards
// smaller x), s along the caisson from 0 at the outer face of its right side wall to L at
// that of its left side wall, y the level. Each member run is built as statements apart
// from the script's text (so that it can be counted and measured) and printed afterwards.
// A cellular block differs from a caisson through its data alone (no base slab).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "design/export/scene_statements.h"
#include "design/model/dataset.h"

namespace design {

// How the members of a caisson-type block are drawn: the shell grey at 0.8, the fillings
// opaque in the colours of their layers.
inline constexpr SceneColour kShellColour{192, 192, 192};
inline constexpr double kShellDisplayValue = 0.8;
inline constexpr double kFillingDisplayValue = 1.0;

// The reasons told for a caisson-type block that the scene leaves out.
inline constexpr const char* kTooManyCells = "室数が10を超えるため、立体を描いていません。";
inline constexpr const char* kNoFinitePoints = "寸法から立体の座標を求められないため、立体を描いていません。";

// The member runs, each opened by the comment lines of its members.
SolidRun caissonShellRun(const CaissonBlockPart& k);
SolidRun caissonTopBandWideningRun(const CaissonBlockPart& k);  // empty without a top band
SolidRun caissonTopBandHaunchRun(const CaissonBlockPart& k);    // empty without a top band
SolidRun caissonFillingRun(const CaissonBlockPart& k);          // from the comment "中詰材"

// Writes the block in slot `slot`: its group (the block letter) with the shell and the
// top band, then its filling group (the letter and "2") with an empty line, the comment
// line and the fillings; both groups enter the list. A block that is left out writes
// nothing: the result is false and `reason` says why (more than ten cells across or along,
// or dimensions from which no finite point follows).
bool writeCaissonSolids(SceneLines& out, const DataSet& ds, int slot, int16_t blockNumber, GroupNameList& groups,
                        std::string& reason);

// ---------------------------------------------------------------------------------------
// Pieces that the sloping-top caisson shares with the caisson.

// Builds the statements of a run in one colour and display value (display flag 0).
class MemberRun {
public:
    MemberRun(SolidRun& run, SceneColour colour, double displayValue)
        : run_(run), colour_(colour), displayValue_(displayValue) {}
    void comment(const std::string& member);
    void solid(SolidKind kind, std::vector<ScenePoint> points, double length = 0, int16_t axis = kSweepUp);
    void setColour(SceneColour colour) { colour_ = colour; }

private:
    SolidRun& run_;
    SceneColour colour_;
    double displayValue_;
};

// One cell: its faces across (xa, xb) and along (sa, sb) and its sizes w (across) and l
// (along), as entered.
struct CellBox {
    double xa = 0, xb = 0, sa = 0, sb = 0, w = 0, l = 0;
};

// The cells of a block, placed from the sea-side face of the first cell (originX) and the
// inner face of the right side wall (firstS) by the cell sizes and partition thicknesses
// alone: xa(i) = xa(i-1) + w[i-1] + pA, xb(i) = xa(i) + w[i]; likewise along.
struct CellLayout {
    int across = 0, along = 0;
    std::array<double, kRoomsMax> xa{}, xb{}, sa{}, sb{}, w{}, l{};
    CellBox cell(int i, int j) const;
};
CellLayout layCells(const RoomedBlockFields& f, int across, int along, double originX, double pA, double firstS,
                    double pL);

// The four horizontal haunches of a cell on the slab top yS (legs h), and its four corner
// haunches.
void addHorizontalHaunches(MemberRun& run, const CellBox& c, double h, double yS);
void addCornerHaunches(MemberRun& run, const CellBox& c, double h, double yS);

// The footings of footing type ft (1 to 7), drawn in the plane s = 0 and swept along the
// length L: the sea-side one at the toe (X0, Y0), the harbour-side one from xR.
struct FootingValues {
    int ft = 5;
    double X0 = 0, Y0 = 0, xR = 0, fL = 0, fH = 0, fh = 0, L = 0;
};
void addFootings(MemberRun& run, const FootingValues& f);

// A point in plan (x, s), and a cell's plans.
struct PlanPoint {
    double x = 0, s = 0;
};
using PlanRing = std::array<PlanPoint, 8>;
using PlanRectangle = std::array<PlanPoint, 4>;

// The eight-point ring (xf, sa+h), (xf+d, sa), (xr-h, sa), (xr, sa+h), (xr, sb-h),
// (xr-h, sb), (xf+d, sb), (xf, sb-h); with xf = xa, d = h and xr = xb the cell's full
// ring, cut back by the haunch leg h at its corners.
PlanRing cellRing(double xf, double d, double xr, double sa, double sb, double h);
// The floor rectangle of a cell: its inner face moved in by h on every side.
PlanRectangle floorRectangle(const CellBox& c, double h);

// Points of a plan at level y, appended to `points`.
void appendAt(std::vector<ScenePoint>& points, std::span<const PlanPoint> plan, double y);

// The ring within the bottom haunch at level z: full-ring point m moved towards floor
// corner m / 2 by (top - z) / h, with `top` the haunch's top level.
PlanRing ringInBottomHaunch(const PlanRing& full, const PlanRectangle& floor, double top, double z, double h);

// The piece of a filling layer within a cell's bottom haunch (from the full ring at the
// haunch's top `haunchTop` down to the floor rectangle at the slab top, legs h): its upper
// face the full ring at the haunch's top, or the ring at the layer's top when that lies
// inside the haunch; its lower face the ring at the layer's bottom when that lies inside,
// else the floor rectangle at `slabTop`.
void addBottomHaunchPiece(MemberRun& run, const PlanRing& full, const PlanRectangle& floor, double haunchTop,
                          double slabTop, double h, double top, bool topInside, double bottom, bool bottomInside);

// Writes the two groups of a caisson-type block: the shell group (the block letter) with
// its run, then the filling group (the letter and "2") with an empty line and its run;
// both names enter the list. When a number of either run is not finite nothing is written
// and the result is false with the reason told.
bool writeShellAndFillingGroups(SceneLines& out, int16_t blockNumber, GroupNameList& groups, const SolidRun& shell,
                                const SolidRun& filling, std::string& reason);

// One filling layer of a cell column, from the crest down: its top and bottom and
// thickness, its colour, and whether it is drawn. The layers are cut to the span from the
// crest to the slab top: a layer that lies 0.001 or more above the crest (only a negative
// thickness puts it there) or wholly below the slab top is not drawn; one that reaches
// above the crest is drawn from the crest, one that reaches below the slab top down to it.
// Every layer takes its colour, drawn or not.
struct FillingLayer {
    double top = 0, bottom = 0, thickness = 0;
    SceneColour colour;
    bool drawn = true;
};
std::vector<FillingLayer> fillingLayers(const RoomedBlockFields& f, int column, double crest, double slabTop);

}  // namespace design
