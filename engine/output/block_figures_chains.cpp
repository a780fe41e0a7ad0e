// View titles and dimension chains of the block figures.
#include <cmath>
#include <numeric>

#include "engine/core/checklist_format.h"
#include "engine/output/block_figure_draft.h"
#include "engine/output/block_figures.h"

namespace engine {

namespace {

// Pen width of the ticks and dimension lines drawn here; it becomes the last field of their "L"
// records.
constexpr int kTickWidth = 2;

// Metres to figure units. Lengths that must meet on the drawing should be added in metres first
// and converted once, as sumUnits does; converting each part on its own can leave them a unit
// apart.
int T(const FigureLayout& l, double v) { return drawingUnits(v * l.s); }
// trunc(k x m), formed in double precision (4.6m of m = 50 is 229).
int km(const FigureLayout& l, double k) { return static_cast<int>(std::trunc(k * l.m)); }

void tick(BlockFigureDraft& fig, int x1, int y1, int x2, int y2) { fig.line(x1, y1, x2, y2, 0, kTickWidth); }

// The end of segment `last`, measured from the start of the chain. The metres are added before the
// one conversion, so rounding errors do not pile up along a chain of many short segments.
int sumUnits(const FigureLayout& l, const std::vector<double>& seg, std::size_t last) {
    double sum = 0;
    for (std::size_t i = 0; i <= last && i < seg.size(); ++i) sum += seg[i];
    return T(l, sum);
}

// Converts the same sum as sumUnits does for the last segment, so a row's end tick falls exactly
// where its chain ends. An empty chain has length 0.
int totalUnits(const FigureLayout& l, const std::vector<double>& seg) {
    return seg.empty() ? 0 : sumUnits(l, seg, seg.size() - 1);
}

// Start puts the label's beginning at the segment's start, so a long label runs on over the next
// segment; End puts its end at the segment's end, so it reaches back over the previous one.
enum class Place { Centre, Start, End };

// Where a label of width tw goes on a segment of sv units: inside when it fits, else on
// the side with more room.
Place placeLabel(const FigureLayout& l, const std::vector<double>& seg, int r, int sv, int tw) {
    const int n = static_cast<int>(seg.size());
    // The room for a label that spills over segment k: that segment's units plus the labelled
    // one's. A zero segment adds nothing, although the chain skips it when drawing.
    auto at = [&](int k) { return T(l, seg[static_cast<std::size_t>(k)]) + sv; };
    const int next = r < n - 1 ? at(r + 1) : sv + 200;
    // Beyond the last segment 200 free units are assumed. The space before counts the same for the
    // first two segments; only from the third on is the real previous segment measured.
    const int prev = r >= 2 ? at(r - 1) : sv + 200;
    if (tw < sv) return Place::Centre;
    // Spilling needs a margin of m / 2, one character. With 0.100 between 2.000 and 0.500 at 100
    // units a metre and m = 50, the label is 125 wide, next is 60 and prev 210: 125 + 25 exceeds
    // 60 but not 210, so the result is End.
    if (tw + l.m / 2 < next) return Place::Start;
    if (tw + l.m / 2 < prev) return Place::End;
    // Both sums contain sv, so it is taken off once: this is the length of the three segments
    // together.
    if (tw < next + prev - sv) return Place::Centre;
    // Not even three segments hold the label, so the second neighbours decide: it leans towards
    // the longer one and stays centred when they are equal.
    const int next2 = r < n - 2 ? at(r + 2) : sv + 200;
    const int prev2 = r >= 3 ? at(r - 2) : sv + 200;
    if (next2 < prev2) return Place::End;
    if (prev2 < next2) return Place::Start;
    return Place::Centre;
}

// Each character is m / 2 wide, so "2.000" at m = 50 takes 125 units. size() counts bytes, which
// equals characters only for ASCII text such as the numbers of the chains.
int labelWidth(const FigureLayout& l, const std::string& text) {
    return static_cast<int>(text.size()) * l.m / 2;
}

// Levels of one horizontal row: y is the dimension line, tick1 and tick2 are the y values between
// which its two end ticks run. The inner ticks do not use them; the chain sets those around y.
struct HRow {
    int x0, y, tick1, tick2;
};

// Draws the line and its two outer ticks, and leaves the inner ticks and labels to
// writeDimensionChain. All of it lies between beginRow and endRow, so the draft takes it as one
// row. A null marker writes no marker line, as for the side view and the plan.
void horizontalRow(BlockFigureDraft& fig, const FigureLayout& l, const char* marker, const HRow& r,
                   const std::vector<double>& seg, int d) {
    if (marker) fig.raw(marker);
    fig.beginRow();
    const int end = r.x0 + totalUnits(l, seg);
    tick(fig, r.x0, r.tick1, r.x0, r.tick2);
    tick(fig, end, r.tick1, end, r.tick2);
    tick(fig, r.x0, r.y, end, r.y);
    writeDimensionChain(fig, l, r.x0, r.y, seg, d);
    fig.endRow();
}

// The upright counterpart of HRow: x is the dimension line, y0 its lower end, and tick1 and tick2
// are x values.
struct VRow {
    int x, y0, tick1, tick2;
};

// Works as horizontalRow does, but y grows downwards in the figure, so the upper end is y0 minus
// the chain's length.
void verticalRow(BlockFigureDraft& fig, const FigureLayout& l, const char* marker, const VRow& r,
                 const std::vector<double>& seg, int d) {
    if (marker) fig.raw(marker);
    fig.beginRow();
    const int end = r.y0 - totalUnits(l, seg);
    tick(fig, r.tick1, r.y0, r.tick2, r.y0);
    tick(fig, r.tick1, end, r.tick2, end);
    tick(fig, r.x, r.y0, r.x, end);
    writeVerticalDimensionChain(fig, l, r.x, r.y0, seg, d);
    fig.endRow();
}

// A view's title under it, placed as a free text: where a view's chains reach the frame (a
// figure of tall views), it rises into the frame by steps of a third of its height.
void title(BlockFigureDraft& fig, const FigureLayout& l, int originX, double viewWidth, int y, const char* text) {
    // The shift of 200 is fixed whatever the text, so it centres only titles of about one width;
    // the three used here have the same pattern of characters and gaps.
    const int x = originX + T(l, viewWidth) / 2 - 200;
    figure_geometry::FreeText t = figure_geometry::freeTextAt(x, y, 80, text);
    constexpr int kRise = 25, kRises = 12;
    // Further places in order of rise, 25 to 300 units above the first. A plan title due at y 6100
    // under a frame line at 6000 ends up at 5975, the fifth of them.
    for (int k = 1; k <= kRises; ++k) t.spots.push_back({{x, y - k * kRise}, 0, false});
    fig.freeText(std::move(t));
}

// The two entries of the sea-side footing in a bottom chain.
void seaFootingEntries(std::vector<double>& seg, int ft, double f, double k) {
    if (ft == 2 || ft == 4) {
        seg.push_back(f);
        seg.push_back(0);
    } else if (ft == 1 || ft == 3) {
        seg.push_back(f - k);
        seg.push_back(k);
    } else {
        seg.push_back(0);
        seg.push_back(0);
    }
}

// Mirror of the sea side: the haunch k comes first because here the wall lies before the footing.
// Types 1 and 2 have footings on both sides, 6 and 7 on the land side only.
void landFootingEntries(std::vector<double>& seg, int ft, double f, double k) {
    if (ft == 1 || ft == 6) {
        seg.push_back(k);
        seg.push_back(f - k);
    } else if (ft == 2 || ft == 7) {
        seg.push_back(0);
        seg.push_back(f);
    } else {
        seg.push_back(0);
        seg.push_back(0);
    }
}

double seaFooting(int ft, double f) { return ft >= 1 && ft <= 4 ? f : 0.0; }
double landFooting(int ft, double f) { return ft == 1 || ft == 2 || ft == 6 || ft == 7 ? f : 0.0; }

// Rooms with haunches: per room w, width - 2w, w, and the partition between rooms.
void haunchedRooms(std::vector<double>& seg, const double* widths, int n, double w, double partition) {
    for (int i = 0; i < n; ++i) {
        if (i > 0) seg.push_back(partition);
        seg.push_back(w);
        seg.push_back(widths[i] - 2 * w);
        seg.push_back(w);
    }
}

// The upper chain: outer walls, rooms and partitions, narrowed by the top band.
std::vector<double> upperChain(const double* widths, int n, double firstWall, double lastWall, double partition,
                               bool band, double bs, double bp) {
    std::vector<double> seg;
    if (n <= 0) {
        seg.push_back(firstWall);
        seg.push_back(lastWall);
        return seg;
    }
    if (!band) {
        seg.push_back(firstWall);
        for (int i = 0; i < n; ++i) {
            if (i > 0) seg.push_back(partition);
            seg.push_back(widths[i]);
        }
        seg.push_back(lastWall);
        return seg;
    }
    seg.push_back(firstWall + bs);
    // A single room has an outer wall on both sides and so loses bs twice; otherwise the first
    // room meets a wall and a partition.
    seg.push_back(n == 1 ? widths[0] - 2 * bs : widths[0] - bs - bp);
    for (int j = 1; j < n; ++j) {
        seg.push_back(2 * bp + partition);
        seg.push_back(widths[j] - bp - (j == n - 1 ? bs : bp));
    }
    seg.push_back(lastWall + bs);
    return seg;
}

// Limits a room count from the record to 0 to kMaxRooms before it is used to index the room size
// arrays.
int rooms(int n) { return n < 0 ? 0 : n > kMaxRooms ? kMaxRooms : n; }

}  // namespace

void writeDimensionChain(BlockFigureDraft& fig, const FigureLayout& l, int x0, int y, const std::vector<double>& seg,
                         int d) {
    const int n = static_cast<int>(seg.size());
    int xp = x0, q = 1;
    for (int r = 0; r < n; ++r) {
        const double v = seg[static_cast<std::size_t>(r)];
        // A skipped segment leaves xp and q alone, so the next label still starts at the last
        // drawn end and takes the side that was due.
        if (!(v > 0)) continue;
        const int sv = T(l, v);
        const int e = x0 + sumUnits(l, seg, static_cast<std::size_t>(r));
        // The last entry gets no tick, since the row's own end tick closes it. When zeros follow
        // the last drawn segment, its tick falls on that end tick.
        if (r < n - 1) tick(fig, e, y - km(l, 0.2), e, y + km(l, 0.2));
        const std::string text = cformat("%1.3f", {v});
        const int tw = labelWidth(l, text);
        // The label's y is its lower edge: 0.4m above the line, or 1.4m below it, which is the
        // character height plus the same gap. For a line at 500 and m = 50 that is 480 or 570.
        const int yl = q > 0 ? y - km(l, 0.4) : y + km(l, 1.4);
        int xt = 0;
        switch (placeLabel(l, seg, r, sv, tw)) {
        case Place::Centre: xt = (xp + e) / 2 - tw / 2; break;
        case Place::Start: xt = xp; break;
        case Place::End: xt = e - tw; break;
        }
        // The line's level and the segment's two ends go along with the label, so that the placing
        // can move it and still tie it to its own dimension.
        fig.value(xt, yl, l.m, text, false, y, xp, e);
        q *= d;
        xp = e;
    }
}

void writeVerticalDimensionChain(BlockFigureDraft& fig, const FigureLayout& l, int x, int y0, const std::vector<double>& seg,
                                 int d) {
    const int n = static_cast<int>(seg.size());
    int yp = y0, q = 1;
    for (int r = 0; r < n; ++r) {
        const double v = seg[static_cast<std::size_t>(r)];
        if (!(v > 0)) continue;
        const int sv = T(l, v);
        const int e = y0 - sumUnits(l, seg, static_cast<std::size_t>(r));
        if (r < n - 1) tick(fig, x - km(l, 0.2), e, x + km(l, 0.2), e);
        const std::string text = cformat("%1.3f", {v});
        const int tw = labelWidth(l, text);
        // Turned labels have their lower edge on the right, so x - 0.4m stands left of the line
        // and x + 1.4m right of it.
        const int xl = q > 0 ? x - km(l, 0.4) : x + km(l, 1.4);
        int yt = 0;
        switch (placeLabel(l, seg, r, sv, tw)) {
        // A turned label starts at its lower end and runs upwards, so half its width is added to
        // the middle, where the horizontal chain subtracts it. For the same reason End is e + tw.
        case Place::Centre: yt = (yp + e) / 2 + tw / 2; break;
        case Place::Start: yt = yp; break;
        case Place::End: yt = e + tw; break;
        }
        fig.value(xl, yt, l.m, text, true, x, e, yp);
        q *= d;
        yp = e;
    }
}

// Goes through section, side view and plan in turn: title first, then rows at fixed multiples of m
// away from the view, so that rows on one side do not meet. Rows of one view share its origin and
// scale, which keeps their ticks in line with the drawn edges.
void writeCaissonDimensions(BlockFigureDraft& fig, const BlockRecord& b, const ViewExtents& e, const FigureLayout& l) {
    const int ft = b.footingType;
    const double f = b.footingLength, k = b.footingHaunch, w = b.verticalHaunch;
    const double B = b.caissonWidth, H = b.caissonHeight, L = b.caissonLength;
    const int nc = rooms(b.roomsAcross), nl = rooms(b.roomsAlong);
    const bool band = b.topBandOn == 1;
    const double bs = b.bandSideWallWidening, bp = b.bandPartitionWidening;
    const int Xs = l.sectionX, Ys = l.sectionY, Xd = l.sideX, Yd = l.sideY, Xp = l.planX, Yp = l.planY;
    // y grows downwards and the origins are lower left corners, so a view's upper edge is its
    // origin minus its height.
    const int top = Ys - T(l, e.section.height()), top2 = Yd - T(l, e.side.height());
    const int m = l.m;

    title(fig, l, Xs, e.section.width(), Ys + 5 * m + 100, "断  面  図");

    std::vector<double> bottom;
    seaFootingEntries(bottom, ft, f, k);
    // Option 2 leaves out the sea-side wall and option 1 the land-side wall. The entry stays in
    // the chain as a zero, which is neither ticked nor labelled.
    const double seaWall = b.sideWallOption == 2 ? 0.0 : b.sideWallThicknessAcross;
    const double landWall = b.sideWallOption == 1 ? 0.0 : b.sideWallThicknessAcross;
    bottom.push_back(seaWall);
    haunchedRooms(bottom, b.roomWidths, nc, w, b.partitionThicknessAcross);
    bottom.push_back(landWall);
    landFootingEntries(bottom, ft, f, k);
    horizontalRow(fig, l, "#断面図-下側寸法", {Xs, Ys + km(l, 2), Ys + km(l, 1.8), Ys + km(l, 2.2)}, bottom, -1);

    // The upper chain measures the caisson body only, so with a sea-side footing it starts f
    // further in; the overall row above starts at the footing's tip.
    const int upperStart = ft >= 1 && ft <= 4 ? Xs + T(l, f) : Xs;
    horizontalRow(fig, l, "#断面図-上側－下 寸法",
                  {upperStart, top - km(l, 2), top - km(l, 1.8), top - km(l, 1.8) - km(l, 0.4)},
                  upperChain(b.roomWidths, nc, seaWall, landWall, b.partitionThicknessAcross, band, bs, bp), -1);
    const std::vector<double> overall = {seaFooting(ft, f), B, landFooting(ft, f)};
    horizontalRow(fig, l, "#断面図-上側－上 寸法", {Xs, top - km(l, 4.2), top - km(l, 4), top - km(l, 4) - km(l, 0.4)},
                  overall, +1);
    const int right = Xs + T(l, e.section.width());
    // The last height is what remains of H, so the row always ends at the caisson's top.
    verticalRow(fig, l, "#断面図-右側－左 寸法", {right + km(l, 2.4), Ys, right + km(l, 2.2), right + km(l, 2.2) + km(l, 0.4)},
                {b.footingHeight, k, H - b.footingHeight - k}, -1);

    title(fig, l, Xd, e.side.width(), Yd + 5 * m + 100, "側  面  図");
    std::vector<double> sideBottom;
    sideBottom.push_back(b.sideWallThicknessAlong);
    haunchedRooms(sideBottom, b.roomLengths, nl, w, b.partitionThicknessAlong);
    sideBottom.push_back(b.sideWallThicknessAlong);
    horizontalRow(fig, l, nullptr, {Xd, Yd + km(l, 2), Yd + km(l, 1.8), Yd + km(l, 2.2)}, sideBottom, -1);
    horizontalRow(fig, l, nullptr, {Xd, top2 - km(l, 2), top2 - km(l, 1.8), top2 - km(l, 1.8) - km(l, 0.4)},
                  upperChain(b.roomLengths, nl, b.sideWallThicknessAlong, b.sideWallThicknessAlong,
                             b.partitionThicknessAlong, band, bs, bp),
                  -1);
    horizontalRow(fig, l, nullptr, {Xd, top2 - km(l, 4.2), top2 - km(l, 4), top2 - km(l, 4) - km(l, 0.4)}, {L}, +1);
    const int sideRight = Xd + T(l, e.side.width());
    const double s = b.bottomSlabThickness, v = b.horizontalHaunch;
    std::vector<double> heights;
    // The clear height between lower haunch and band haunch is the remainder, so both lists add up
    // to H. With H = 10, slab 0.5, haunch 0.2, band haunch 0.2, band 0.6 and depth 0.1 it is 8.4.
    if (band)
        heights = {s, v, H - s - v - b.bandHeight - b.bandHaunchHeight - b.bandDepthFromCrown, b.bandHaunchHeight,
                   b.bandHeight, b.bandDepthFromCrown};
    else
        heights = {s, v, H - s - v};
    verticalRow(fig, l, nullptr, {sideRight + km(l, 2.4), Yd, sideRight + km(l, 2.2), sideRight + km(l, 2.2) + km(l, 0.4)},
                heights, -1);
    if (b.kind == kBlockCaisson)
        verticalRow(fig, l, nullptr,
                    {sideRight + km(l, 4.6), Yd, sideRight + km(l, 4.4), sideRight + km(l, 4.4) + km(l, 0.4)}, {H}, -1);

    title(fig, l, Xp, e.plan.width(), Yp + 6 * m + 100, "平  面  図");
    horizontalRow(fig, l, nullptr, {Xp, Yp + km(l, 2), Yp + km(l, 1.8), Yp + km(l, 2.2)}, overall, +1);
    // Type 5 has no footing, and the row above already shows B. Types 1 and 2 add f on both sides:
    // B = 7 and f = 1 give 9.
    if (ft != 5) {
        const double whole = ft == 1 || ft == 2 ? B + 2 * f : B + f;
        horizontalRow(fig, l, nullptr, {Xp, Yp + km(l, 4.2), Yp + km(l, 4), Yp + km(l, 4) + km(l, 0.4)}, {whole}, -1);
    }
    const int planRight = Xp + T(l, e.plan.width());
    verticalRow(fig, l, nullptr, {planRight + km(l, 2.4), Yp, planRight + km(l, 2.2), planRight + km(l, 2.2) + km(l, 0.4)},
                {L}, +1);
}

void writeSlopingTopCaissonDimensions(BlockFigureDraft& fig, const BlockRecord& b, const ViewExtents& e,
                                      const FigureLayout& l) {
    const int ft = b.footingType;
    // One haunch leg serves for both the horizontal and the upright haunch entries here, where the
    // caisson has a separate value for each.
    const double f = b.footingLength, k = b.footingHaunch, w = b.haunchLeg;
    const double B = b.caissonWidth, H = b.caissonHeight, L = b.caissonLength;
    const double hs = b.slopeHeight;
    const int nc = rooms(b.roomsAcross), nl = rooms(b.roomsAlong);
    const double alpha = slopeRadians(b);
    // ee is the slope's horizontal run. The slope angle must not be 0, as its tangent is the
    // divisor. A height of 3 at 45 degrees gives a run of 3.
    const double ee = hs / std::tan(alpha), C = slopedWallWidth(b);
    const double f0 = seaFooting(ft, f);
    const int Xs = l.sectionX, Ys = l.sectionY, Xd = l.sideX, Yd = l.sideY, Xp = l.planX, Yp = l.planY;
    const int top = Ys - T(l, e.section.height()), top2 = Yd - T(l, e.side.height());
    const int m = l.m;

    title(fig, l, Xs, e.section.width(), Ys + 5 * m + 100, "断  面  図");
    std::vector<double> bottom;
    seaFootingEntries(bottom, ft, f, k);
    bottom.push_back(b.frontWallThickness);
    haunchedRooms(bottom, b.roomWidths, nc, w, b.partitionThicknessAcross);
    bottom.push_back(b.rearWallThickness);
    landFootingEntries(bottom, ft, f, k);
    horizontalRow(fig, l, "#断面図-下側寸法", {Xs, Ys + km(l, 2), Ys + km(l, 1.8), Ys + km(l, 2.2)}, bottom, -1);

    const int start = Xs + T(l, f0);
    // This extra row for the slope lies nearest the view, so the room chain and the overall row
    // stand 2.4m further out than on the plain caisson.
    horizontalRow(fig, l, "#断面図-上側－下 寸法", {start, top - m, top - km(l, 0.8), top - km(l, 0.8) - km(l, 0.4)},
                  {ee, C, B - ee - C}, +1);
    // Offsets are truncated term by term: with m = 50 the upper tick end is 210 + 20 = 230 above
    // the view, where km(l, 4.6) would give 229.
    horizontalRow(fig, l, "#断面図-上側－下 寸法",
                  {start, top - km(l, 4.4), top - km(l, 4.2), top - km(l, 4.2) - km(l, 0.4)},
                  upperChain(b.roomWidths, nc, b.frontWallThickness, b.rearWallThickness, b.partitionThicknessAcross,
                             false, 0, 0),
                  -1);
    const std::vector<double> overall = {f0, B, landFooting(ft, f)};
    horizontalRow(fig, l, "#断面図-上側－上 寸法",
                  {Xs, top - km(l, 6.6), top - km(l, 6.4), top - km(l, 6.4) - km(l, 0.4)}, overall, +1);
    const int right = Xs + T(l, e.section.width());
    verticalRow(fig, l, "#断面図-右側－左 寸法", {right + km(l, 2.4), Ys, right + km(l, 2.2), right + km(l, 2.2) + km(l, 0.4)},
                {b.footingHeight, k, H - b.footingHeight - k}, -1);
    // The slope begins at height H - hs on the front face; its height is dimensioned just left of
    // that face, with the ticks running outwards.
    const int yG = Ys - T(l, H - hs);
    const int xF = Xs + T(l, f0) - km(l, 0.1);
    fig.raw("#断面図-左側－傾斜部 寸法");
    {
        fig.beginRow();
        const int end = yG - T(l, hs);
        tick(fig, xF, yG, xF - km(l, 0.4), yG);
        tick(fig, xF, end, xF - km(l, 0.4), end);
        tick(fig, xF - km(l, 0.2), yG, xF - km(l, 0.2), end);
        writeVerticalDimensionChain(fig, l, xF - km(l, 0.2), yG, {hs}, -1);
        fig.endRow();
    }
    // Drops of up to 0.1 mm count as none and get no row.
    if (b.firstPartitionDrop > 0.0001) {
        const double drop = b.firstPartitionDrop;
        const int yI = Ys - T(l, H - drop);
        const double w0 = nc > 0 ? b.roomWidths[0] : 0.0;
        // Just right of the first partition: footing, front wall, first room and partition added
        // in metres before the conversion. The row then runs from H - drop up to the caisson's
        // top.
        const int xo = Xs + T(l, f0 + b.frontWallThickness + w0 + b.partitionThicknessAcross) + km(l, 0.1);
        fig.raw("#断面図-第1隔壁部 寸法");
        fig.beginRow();
        const int end = yI - T(l, drop);
        tick(fig, xo, yI, xo + km(l, 0.5), yI);
        tick(fig, xo, end, xo + km(l, 0.5), end);
        tick(fig, xo + km(l, 0.2), yI, xo + km(l, 0.2), end);
        writeVerticalDimensionChain(fig, l, xo + km(l, 0.2), yI, {drop}, -1);
        fig.endRow();
    }

    // Slope angle and slope thickness.
    const int xI = Xs + T(l, f0) + km(l, 0.1), yJ = yG;
    // The end of an arm of length m along the slope; the sine is subtracted because y grows
    // downwards. At 45 degrees and m = 50 it lies 35 right of the corner and 35 above it.
    const int armX = xI + static_cast<int>(std::trunc(std::cos(alpha) * m));
    const int armY = yJ - static_cast<int>(std::trunc(std::sin(alpha) * m));
    // The three points are the end of the level arm, the corner and the end of the sloping arm.
    fig.raw(cformat("P %4d %4d %4d %4d %4d %4d %1d", {xI + m, yJ, xI, yJ, armX, armY, 2}));
    tick(fig, xI, yJ, xI + km(l, 1.2), yJ);
    // The angle names its mark; the thickness its line.
    figure_geometry::FreeText angle = figure_geometry::freeTextAt(((xI + m) + armX) / 2 + 12, yJ, m, cformat("%5.2f度", {b.slopeAngle}));
    // The mark is named by its corner alone, as a segment of no length.
    angle.names = {{double(xI), double(yJ), double(xI), double(yJ)}};
    fig.freeText(std::move(angle));
    // The middle of the outer slope face, in metres with y upwards from the section's bottom.
    const double p1x = f0 + ee / 2, p1y = H - hs / 2;
    // Adding three quarters of a turn gives the direction square to the slope, down into the wall.
    // At 45 degrees with t = 0.8 the line runs 0.566 to the right and 0.566 down.
    const double beta = alpha + 4.71238898038469, t = b.slopedWallThickness;
    const double p2x = p1x + t * std::cos(beta), p2y = p1y + t * std::sin(beta);
    const int x1 = Xs + T(l, p1x), y1 = Ys - T(l, p1y), x2 = Xs + T(l, p2x), y2 = Ys - T(l, p2y);
    tick(fig, x1, y1, x2, y2);
    // The label's angle is the thickness line's direction in whole degrees, 315 for a slope of 45.
    figure_geometry::FreeText thickness = figure_geometry::freeTextAt(
        (x1 + x2) / 2 - m, (y1 + y2) / 2 - m, m, cformat("%1.3f", {t}), static_cast<int>(std::trunc(b.slopeAngle + 270)));
    thickness.names = {{double(x1), double(y1), double(x2), double(y2)}};
    fig.freeText(std::move(thickness));

    title(fig, l, Xd, e.side.width(), Yd + 5 * m + 100, "側  面  図");
    std::vector<double> sideBottom;
    sideBottom.push_back(b.sideWallThicknessAlong);
    haunchedRooms(sideBottom, b.roomLengths, nl, w, b.partitionThicknessAlong);
    sideBottom.push_back(b.sideWallThicknessAlong);
    horizontalRow(fig, l, nullptr, {Xd, Yd + km(l, 2), Yd + km(l, 1.8), Yd + km(l, 2.2)}, sideBottom, -1);
    horizontalRow(fig, l, nullptr, {Xd, top2 - km(l, 2), top2 - km(l, 1.8), top2 - km(l, 1.8) - km(l, 0.4)},
                  upperChain(b.roomLengths, nl, b.sideWallThicknessAlong, b.sideWallThicknessAlong,
                             b.partitionThicknessAlong, false, 0, 0),
                  -1);
    horizontalRow(fig, l, nullptr, {Xd, top2 - km(l, 4.2), top2 - km(l, 4), top2 - km(l, 4) - km(l, 0.4)}, {L}, +1);
    const int sideRight = Xd + T(l, e.side.width());
    const double s = b.bottomSlabThickness;
    verticalRow(fig, l, nullptr, {sideRight + km(l, 2.4), Yd, sideRight + km(l, 2.2), sideRight + km(l, 2.2) + km(l, 0.4)},
                {s, w, H - s - w}, -1);
    verticalRow(fig, l, nullptr, {sideRight + km(l, 4.6), Yd, sideRight + km(l, 4.4), sideRight + km(l, 4.4) + km(l, 0.4)},
                {H}, -1);

    title(fig, l, Xp, e.plan.width(), Yp + 6 * m + 100, "平  面  図");
    horizontalRow(fig, l, nullptr, {Xp, Yp + km(l, 2), Yp + km(l, 1.8), Yp + km(l, 2.2)}, overall, +1);
    if (ft != 5) {
        const double whole = ft == 1 || ft == 2 ? B + 2 * f : B + f;
        horizontalRow(fig, l, nullptr, {Xp, Yp + km(l, 4.2), Yp + km(l, 4), Yp + km(l, 4) + km(l, 0.4)}, {whole}, -1);
    }
    const int planRight = Xp + T(l, e.plan.width());
    verticalRow(fig, l, nullptr, {planRight + km(l, 2.4), Yp, planRight + km(l, 2.2), planRight + km(l, 2.2) + km(l, 0.4)},
                {L}, +1);
}

}  // namespace engine
