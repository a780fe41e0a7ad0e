#include "engine/stability/reaction_figure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/run_values.h"
#include "engine/core/section_polygons.h"
#include "engine/stability/anchors.h"
#include "engine/stability/reaction_placement.h"
#include "figure_geometry/geometry.h"

namespace engine {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kHeadLength = 25, kHeadWidth = 12;
constexpr int kDimensionOffset = 75;
constexpr int kLeader = 300;

int truncUnits(double v) { return drawingUnits(v); }

double baseLevelOf(int direction) {
    const int n = usedCheckPoints();
    if (n <= 0) return 0;
    const CheckPointRecord& p = checkPoints[static_cast<std::size_t>(n - 1)];
    return direction == 0 ? p.checkLevel : p.negativePressureLevel;
}

std::string pressureText(const char* name, double p) { return cformat("%s%s kN/m\\U2", {name, cformat("%1.3f", {p})}); }

// The arrows of a reaction diagram into a figure list or a draft.
template <class Canvas>
int reactionArrows(int left, int right, int baseY, int leftY, int rightY, int spacing, Canvas& list) {
    const int w = right - left;
    if (static_cast<double>(w) < 1.5 * spacing) return -1;
    if constexpr (std::is_same_v<Canvas, FigureDraft>) list.drawing(FigurePart::DiagramArrow);
    int x = w % spacing < 1 ? left + spacing : left + (spacing + w % spacing) / 2;
    for (; x < right; x += spacing) {
        const int edge = leftY + truncUnits(static_cast<double>(rightY - leftY) * (x - left) / w);
        if (edge - baseY > kHeadLength)
            list.arrow(x, edge, x, baseY, kHeadLength, kHeadWidth, 1);
        else
            list.line(x, baseY, x, edge, 0, 2);
    }
    return 0;
}

}  // namespace

int drawReactionArrows(int left, int right, int baseY, int leftY, int rightY, int spacing, FigureList& list) {
    return reactionArrows(left, right, baseY, leftY, rightY, spacing, list);
}

ReactionFigureSetup setupReactionFigure(int direction, const BottomReaction& r, const GroundSectionBearing& g) {
    ReactionFigureSetup st;
    st.x.assign(18, 0.0);
    st.level.assign(18, 0.0);
    const double s = direction == 1 ? 1.0 : -1.0;
    const double k = r.rawDistributionKind > 2 ? -1.0 : 1.0;
    const double y = baseLevelOf(direction);
    const double B = r.baseWidth;
    const double h = B < 3 ? B : 3.0;
    auto set = [&](int i, double x, double lv) {
        st.x[static_cast<std::size_t>(i)] = x;
        st.level[static_cast<std::size_t>(i)] = lv;
    };
    set(0, B, y);
    set(1, 0, y);
    set(2, B, y + h);
    set(3, 0, y + h);
    set(4, B / 2, y);
    set(5, B / 2 - s * r.eccentricity, y);

    const double ds1 = g.ds1;
    const double t2 = g.layer1TopLevel - g.layer2TopLevel;
    st.layer1 = (std::fabs(g.layer1.pressure1) >= 0.0001 || std::fabs(g.layer1.pressure2) >= 0.0001) && ds1 >= 0.0001;
    st.layer2 = st.layer1 && (std::fabs(g.layer2.pressure1) >= 0.0001 || std::fabs(g.layer2.pressure2) >= 0.0001) &&
                t2 >= 0.0001;
    const double p1 = r.edgePressure1, p2 = r.edgePressure2;
    double l = p1 / 2 / 0.7;
    if (st.layer1) l = p1 / ds1 / 0.7;
    if (st.layer2) l = std::max(p1 / ds1 / 0.7, g.layer1.pressure1 / t2 / 0.7);
    // A reaction without edge pressure has no height to scale: the diagram is drawn flat.
    if (!(l > 1e-9) || !std::isfinite(l)) l = 1;
    st.pressureScale = l;

    st.p1Left = s * k == 1;
    const double b = r.reactionWidth;
    if (st.p1Left) {
        set(6, 0, y);
        set(7, b, y);
        set(8, b, y - p2 / l);
        set(9, 0, y - p1 / l);
    } else {
        set(6, B - b, y);
        set(7, B, y);
        set(8, B, y - p1 / l);
        set(9, B - b, y - p2 / l);
    }
    const double tan1 = std::tan(r.frontSpreadAngle);
    // A layer spread from the top corners (i, i+1) of the diagram above, `depth` down.
    auto spread = [&](int from, int at, double depth, double top, const SpreadReaction& layer) {
        const double width = layer.spreadWidth;
        if (direction == 1) {
            set(at, st.x[static_cast<std::size_t>(from)] - depth * tan1, top);
            set(at + 1, st.x[static_cast<std::size_t>(at)] + width, top);
        } else {
            set(at + 1, st.x[static_cast<std::size_t>(from + 1)] + depth * tan1, top);
            set(at, st.x[static_cast<std::size_t>(at + 1)] - width, top);
        }
        const double left = st.p1Left ? layer.pressure1 : layer.pressure2;
        const double right = st.p1Left ? layer.pressure2 : layer.pressure1;
        set(at + 2, st.x[static_cast<std::size_t>(at + 1)], top - right / l);
        set(at + 3, st.x[static_cast<std::size_t>(at)], top - left / l);
    };
    st.count = 10;
    if (st.layer1) {
        spread(6, 10, ds1, y - ds1, g.layer1);
        st.count = 14;
    }
    if (st.layer2) {
        spread(10, 14, t2, y - ds1 - t2, g.layer2);
        st.count = 18;
    }
    st.xmin = st.levelMin = 999;
    st.xmax = st.levelMax = -999;
    for (int i = 0; i < st.count; ++i) {
        st.xmin = std::min(st.xmin, st.x[static_cast<std::size_t>(i)]);
        st.xmax = std::max(st.xmax, st.x[static_cast<std::size_t>(i)]);
        st.levelMin = std::min(st.levelMin, st.level[static_cast<std::size_t>(i)]);
        st.levelMax = std::max(st.levelMax, st.level[static_cast<std::size_t>(i)]);
    }
    const double xe = st.xmax - st.xmin, le = st.levelMax - st.levelMin;
    st.scale = std::min(xe > 0 ? 2500 / xe : 1e9, le > 0 ? 2500 / le : 1e9);
    if (st.scale >= 1e9) st.scale = 1;
    st.xOrigin = direction == 1 ? 600 : 400;
    const int height = truncUnits((st.levelMax - st.levelMin) * st.scale);
    st.heightLine = height / 100 + 5;
    st.X.assign(18, 0);
    st.Y.assign(18, 0);
    for (int i = 0; i < st.count; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        st.X[ii] = truncUnits((st.x[ii] - st.xmin) * st.scale) + st.xOrigin;
        st.Y[ii] = height + 200 - truncUnits((st.level[ii] - st.levelMin) * st.scale);
    }
    return st;
}

namespace {

// The pressure labels of a diagram whose top line lies at `topY`: turned 90° beside its two
// lower corners, p1 on the side of step 4 of the setup, each naming the ends of its
// ordinate (the diagram's edge at that end), from either of which a leader may start. The base diagram's stand where the drawing rules put them
// unless something there meets them; a layer's are free, each wishing for that place, the
// lines from its corner its own there.
void pressureLabels(FigureDraft& f, bool p1Left, int topY, int leftX, int leftY, int rightX, int rightY, const char* n1,
                    const char* n2, double p1, double p2, bool layer) {
    const std::string left = pressureText(p1Left ? n1 : n2, p1Left ? p1 : p2);
    const std::string right = pressureText(p1Left ? n2 : n1, p1Left ? p2 : p1);
    using S = FigureDraft::Segment;
    const double lx = leftX, ly = leftY, rx = rightX, ry = rightY, ty = topY;
    const int diagram = f.part(FigureDraft::PartKind::Diagram, {S{lx, ty, rx, ty}, S{rx, ty, rx, ry}, S{rx, ry, lx, ly}, S{lx, ly, lx, ty}});
    f.drawing(FigurePart::PressureLabel);
    const figure_geometry::Point l{leftX, leftY}, r{rightX, rightY};
    // Each in a group of its own, with its leader if it gets one.
    f.beginGroup();
    const int leftText = layer ? f.freeText(leftX - 5, leftY + 25, left, 90) : f.settledText(leftX - 5, leftY + 25, left, 90);
    f.names(leftText, f.part(FigureDraft::PartKind::Ordinate, {S{lx, ty, lx, ty}, S{lx, ly, lx, ly}}, diagram), &l);
    f.beginGroup();
    const int rightText =
        layer ? f.freeText(rightX + 55, rightY + 25, right, 90) : f.settledText(rightX + 55, rightY + 25, right, 90);
    f.names(rightText, f.part(FigureDraft::PartKind::Ordinate, {S{rx, ty, rx, ty}, S{rx, ry, rx, ry}}, diagram), &r);
    f.endGroup();
}

// The load inclination at the resultant's foot (x5, y5): its line, its arc (a chord when
// short) and the θ text, free, clear of both.
void inclination(FigureDraft& f, double s, double theta, int x5, int y5) {
    const double phi = (90 - s * theta) * kPi / 180;
    const int ex = x5 + truncUnits(100 * std::cos(phi)), ey = y5 - truncUnits(100 * std::sin(phi));
    f.beginGroup();
    f.drawing(FigurePart::InclinationLine);
    f.line(x5, y5, ex, ey, 0, 2);
    const int vx = x5, vy = y5 - kDimensionOffset;
    const int ax = x5 + truncUnits(kDimensionOffset * std::cos(phi)), ay = y5 - truncUnits(kDimensionOffset * std::sin(phi));
    f.drawing(FigurePart::InclinationArc);
    if (std::hypot(ax - vx, ay - vy) < 25) f.line(vx, vy, ax, ay, 0, 2);
    else f.angleMark(x5, y5, vx, vy, ax, ay);
    const int text = f.freeText(ex + 10, ey - 10, cformat("θ=%1.1fﾟ", {theta}), 0, true);
    // It names the line and the arc (the chord); a leader starts at the point of either nearest
    // to it.
    using S = FigureDraft::Segment;
    std::vector<S> parts{{double(x5), double(y5), double(ex), double(ey)}};
    if (std::hypot(ax - vx, ay - vy) >= 25) {
        const figure_geometry::Arc arc = figure_geometry::arcOf({{x5, y5}, {vx, vy}, {ax, ay}, 2});
        // The arc by its chords of every eighth piece (near enough for a reach of 100).
        const auto chords = figure_geometry::arcChords(arc);
        for (std::size_t c = 0; c < chords.size(); c += 8) {
            const std::size_t last = std::min(c + 7, chords.size() - 1);
            parts.push_back({chords[c][0], chords[c][1], chords[last][2], chords[last][3]});
        }
    } else {
        parts.push_back({double(vx), double(vy), double(ax), double(ay)});
    }
    f.names(text, f.part(FigureDraft::PartKind::Inclination, std::move(parts)));
    f.endGroup();
}

// A level leader of 300 units from x at y, its text "%1.3f m" ending at its right end.
void levelLeader(FigureDraft& f, int x, int y, double level) {
    f.beginGroup();
    f.drawing(FigurePart::LevelLeader);
    const int leader = f.line(x, y, x + kLeader, y, 0, 1);
    const std::string t = cformat("%1.3f m", {level});
    const int text = f.settledText(x + kLeader - figure_geometry::textLength(t, kReactionTextSize), y - 5, t, 0, leader);
    // Off its leader, it stands with it.
    f.names(text, f.part(FigureDraft::PartKind::Level, {{double(x), double(y), double(x + kLeader), double(y)}}));
    f.endGroup();
}

void drawReactionFigure(FigureDraft& f, int direction, const BottomReaction& r, const GroundSectionBearing& g,
                        const ReactionFigureSetup& st) {
    const auto& X = st.X;
    const auto& Y = st.Y;
    const double s = direction == 1 ? 1.0 : -1.0;
    const double k = r.rawDistributionKind > 2 ? -1.0 : 1.0;
    auto L = [&](int a, int b, int kind = 0, int width = 2) {
        return f.line(X[static_cast<std::size_t>(a)], Y[static_cast<std::size_t>(a)], X[static_cast<std::size_t>(b)],
                      Y[static_cast<std::size_t>(b)], kind, width);
    };
    // 1. The wall base.
    f.drawing(FigurePart::Wall, 0);
    L(0, 1);
    L(1, 3);
    L(2, 0);
    const int baseY = Y[1], topY = Y[3];

    // 2. The anchor through the base, when the anchor method holds the wall with uplift.
    if (condition.anchorCheck == 1 && anchorDesign.tensionInUse == 1 && condition.upliftConsidered == 1) {
        const double alpha = condition.anchorAngle * kPi / 180;
        const double t = std::tan(alpha);
        if (std::fabs(t) > 1e-9) {
            const int n = usedCheckPoints();
            const double seaToe = n > 0 ? checkPoints[static_cast<std::size_t>(n - 1)].negativePressureX : 0;
            const double y = st.level[1];
            // Where the anchor line from its head crosses the base level, from the sea-side toe.
            const double xb = condition.anchorX + (condition.anchorY - y) / t - seaToe;
            const int Xb = truncUnits((xb - st.xmin) * st.scale) + st.xOrigin;
            const int Xt = Xb - truncUnits((baseY - topY) / t);
            f.beginGroup();
            f.drawing(FigurePart::Anchor);
            const int anchor = f.line(Xb, baseY, Xt, topY, 0, 2);
            f.turnedText(Xt, topY, "グラウンドアンカー", 360 - static_cast<int>(condition.anchorAngle), anchor);
            f.line(Xb, baseY, Xb + truncUnits(100 / t), baseY + 100, 1, 2);
            f.endGroup();
        }
    }

    // 3. The reaction diagram, its arrows and the edge pressures.
    f.drawing(FigurePart::Diagram);
    L(6, 7);
    L(7, 8);
    L(8, 9);
    L(9, 6);
    reactionArrows(X[6], X[7], Y[6], Y[9], Y[8], 100, f);
    pressureLabels(f, st.p1Left, Y[6], X[9], Y[9], X[8], Y[8], "p\\D1=", "p\\D2=", r.edgePressure1, r.edgePressure2, false);

    // 4. The layers.
    int rightmost = X[0];
    auto layer = [&](int from, int at, const SpreadReaction& lr) {
        f.drawing(FigurePart::SpreadLine, at == 10 ? 1 : 2);
        L(from, at);
        L(from + 1, at + 1);
        f.drawing(FigurePart::Diagram);
        L(at, at + 1);
        L(at + 1, at + 2);
        L(at + 2, at + 3);
        L(at + 3, at);
        const auto a = static_cast<std::size_t>(at);
        reactionArrows(X[a], X[a + 1], Y[a], Y[a + 3], Y[a + 2], 100, f);
        pressureLabels(f, st.p1Left, Y[a], X[a + 3], Y[a + 3], X[a + 2], Y[a + 2], "p\\D1'=", "p\\D2'=", lr.pressure1,
                       lr.pressure2, true);
        const int lower = std::max(Y[a + 2], Y[a + 3]) + kDimensionOffset;
        f.beginGroup();
        f.extension(X[a], Y[a + 3], lower + 25);
        f.extension(X[a + 1], Y[a + 2], lower + 25);
        f.dimension(X[a], X[a + 1], lower, cformat("%1.3fm", {lr.spreadWidth}));
        f.endGroup();
        rightmost = X[a + 1];
    };
    if (st.layer1) layer(6, 10, g.layer1);
    if (st.layer2) layer(10, 14, g.layer2);
    f.drawing(FigurePart::Wall, 0);

    // 5. The centre line and the resultant line.
    const int clTop = topY - 50;
    f.beginGroup();
    f.drawing(FigurePart::CentreLine);
    const int centreLine = f.line(X[4], clTop, X[4], Y[4], 3, 2);
    f.endGroup();
    f.drawing(FigurePart::ResultantLine);
    f.line(X[5], (baseY + topY) / 2, X[5], Y[5], 1, 2);

    // 6. Dimensions above the base line; a wide x text beside the end away from p1.
    const int p1Edge = st.p1Left ? 1 : 0;
    int row = baseY - 33;
    const std::string xText = r.rawDistributionKind == 2 ? cformat("x=%1.3fm", {r.resultantPosition})
                              : k < 0                    ? cformat("x'=%1.3fm", {r.loadHalfWidth})
                                                         : cformat("x=%1.3fm", {r.loadHalfWidth});
    f.dimension(X[static_cast<std::size_t>(p1Edge)], X[5], row, xText, !st.p1Left);
    row -= 100;
    f.dimension(X[5], X[4], row, cformat("e=%1.3fm", {r.eccentricity}));
    if (r.distributionKind == 1 || r.distributionKind == 4) {
        row -= 100;
        f.beginGroup();
        f.dimension(X[6], X[7], row, cformat("b'=%1.3fm", {r.reactionWidth}));
        const int inner = st.p1Left ? X[7] : X[6];
        f.extension(inner, baseY, row - 25);
        f.endGroup();
    }
    row -= 100;
    const int bText = f.dimension(X[1], X[0], row, cformat("b=%1.3fm", {r.baseWidth}));

    // 7. The load inclination.
    if (std::fabs(r.inclinationDeg) > 0.00001) inclination(f, s, r.inclinationDeg, X[5], Y[5]);

    // 8. Level leaders at the right.
    const int lx = std::max(X[0], rightmost) + 100;
    levelLeader(f, lx, baseY, st.level[1]);
    if (st.layer1) levelLeader(f, lx, Y[10], g.layer1TopLevel);
    if (st.layer2) levelLeader(f, lx, Y[14], g.layer2TopLevel);

    // 9. The centre-line mark.
    f.centreMark(X[4], clTop, centreLine, bText);
}

}  // namespace


namespace {

// The highest level of the wall's block outlines (m); `fallback` when no block is drawn.
double wallCrestLevel(double fallback) {
    double top = -1e30;
    const auto& table = std::as_const(SectionOutlineTable);
    for (std::size_t i = 0; i < 20; ++i) {
        const SectionPolygon& p = table[i];
        for (int k = 0; k < p.count; ++k) top = std::max(top, p.y[k]);
    }
    return top > -1e29 ? top : fallback;
}

// The mound and excavation of a section around the wall base, in metres: the wall from
// its base (level y, 0..B) to its crest, the reaction diagram and the layer-1 diagram as in
// the ordinary figure, the mound top and slopes, the excavation and the sea bed.
struct MoundFigure {
    std::vector<double> x, level;
    std::vector<int> X, Y;
    std::vector<bool> used;
    bool layer1 = false, excavation = false, moundSlopes = false;
    bool p1Left = true;
    double scale = 1, xmin = 0, levelMin = 0;
    int xOrigin = 0, height = 0, heightLine = 0;
    double pressureScale = 1;
};

enum MoundPoint : int {
    kBaseRight = 0, kBaseLeft, kCrestRight, kCrestLeft, kCentre, kResultant,
    kDiagram0, kDiagram1, kDiagram2, kDiagram3,
    kLayer0, kLayer1, kLayer2, kLayer3,
    kMoundLeft, kMoundRight, kSlopeFootLeft, kSlopeFootRight,
    kExcavationLeft, kExcavationRight, kExcavationTopLeft, kExcavationTopRight,
    kLoadPoint, kMoundPoints
};

// DS1 below 0.0001 (a wall standing on the sea bed without a mound) gives no layer-1 leg:
// the figure is drawn without the spread and the layer-1 diagram, its pressure scale taken
// as in the ordinary figure without a layer (p1 / 2 / 0.9).
MoundFigure setupMoundFigure(int direction, const BottomReaction& r, const GroundSectionBearing& g, const GroundSection& gs,
                             int scaleTarget, int xOrigin) {
    MoundFigure m;
    m.x.assign(kMoundPoints, 0.0);
    m.level.assign(kMoundPoints, 0.0);
    m.used.assign(kMoundPoints, false);
    auto set = [&](int i, double x, double lv) {
        m.x[static_cast<std::size_t>(i)] = x;
        m.level[static_cast<std::size_t>(i)] = lv;
        m.used[static_cast<std::size_t>(i)] = true;
    };
    const double s = direction == 1 ? 1.0 : -1.0;
    const double k = r.rawDistributionKind > 2 ? -1.0 : 1.0;
    const double y = baseLevelOf(direction);
    const double B = r.baseWidth;
    const double ds1 = g.ds1, ds2 = g.ds2;
    const double l1 = gs.moundShoulders[0], s1 = gs.moundShoulders[1], l2 = gs.moundShoulders[2], s2 = gs.moundShoulders[3];
    const double tl1 = gs.moundShoulders[4], ts1 = gs.moundShoulders[5], tl2 = gs.moundShoulders[6], ts2 = gs.moundShoulders[7];
    const double seabed = y - ds1 + ds2;
    set(kBaseRight, B, y);
    set(kBaseLeft, 0, y);
    const double crest = wallCrestLevel(y + (B < 3 ? B : 3.0));
    set(kCrestRight, B, crest);
    set(kCrestLeft, 0, crest);
    set(kCentre, B / 2, y);
    set(kResultant, B / 2 - s * r.eccentricity, y);
    set(kLoadPoint, B / 2 - s * r.loadEccentricity, y);

    m.layer1 = (std::fabs(g.layer1.pressure1) >= 0.0001 || std::fabs(g.layer1.pressure2) >= 0.0001) && ds1 >= 0.0001;
    const double p1 = r.edgePressure1, p2 = r.edgePressure2;
    double l = ds1 >= 0.0001 ? p1 / ds1 / 0.9 : p1 / 2 / 0.9;
    if (!(l > 1e-9) || !std::isfinite(l)) l = 1;
    m.pressureScale = l;
    m.p1Left = s * k == 1;
    const double b = r.reactionWidth;
    if (m.p1Left) {
        set(kDiagram0, 0, y);
        set(kDiagram1, b, y);
        set(kDiagram2, b, y - p2 / l);
        set(kDiagram3, 0, y - p1 / l);
    } else {
        set(kDiagram0, B - b, y);
        set(kDiagram1, B, y);
        set(kDiagram2, B, y - p1 / l);
        set(kDiagram3, B - b, y - p2 / l);
    }
    if (m.layer1) {
        const double t = std::tan(r.frontSpreadAngle), w = g.layer1.spreadWidth;
        if (direction == 1) {
            set(kLayer0, m.x[kDiagram0] - ds1 * t, y - ds1);
            set(kLayer1, m.x[kLayer0] + w, y - ds1);
        } else {
            set(kLayer1, m.x[kDiagram1] + ds1 * t, y - ds1);
            set(kLayer0, m.x[kLayer1] - w, y - ds1);
        }
        const double left = m.p1Left ? g.layer1.pressure1 : g.layer1.pressure2;
        const double right = m.p1Left ? g.layer1.pressure2 : g.layer1.pressure1;
        set(kLayer2, m.x[kLayer1], y - ds1 - right / l);
        set(kLayer3, m.x[kLayer0], y - ds1 - left / l);
    }
    m.excavation = ds2 >= 0.0001;
    if (m.excavation) {
        set(kExcavationLeft, -tl1, y - ds1);
        set(kExcavationRight, B + tl2, y - ds1);
        set(kExcavationTopLeft, -tl1 - ts1, seabed);
        set(kExcavationTopRight, B + tl2 + ts2, seabed);
    }
    if (!m.excavation || ds1 > ds2) {
        m.moundSlopes = true;
        const double foot = m.excavation ? seabed : y - ds1;
        set(kMoundLeft, -l1, y);
        set(kMoundRight, B + l2, y);
        set(kSlopeFootLeft, -l1 - s1, foot);
        set(kSlopeFootRight, B + l2 + s2, foot);
    } else {
        // The mound fills the excavation up to the base level; its top meets the slopes.
        set(kMoundLeft, -tl1 - ds1 * ts1 / ds2, y);
        set(kMoundRight, B + tl2 + ds1 * ts2 / ds2, y);
    }
    double xmin = 999, xmax = -999, lmin = 999, lmax = -999;
    for (int i = 0; i < kMoundPoints; ++i) {
        if (!m.used[static_cast<std::size_t>(i)]) continue;
        xmin = std::min(xmin, m.x[static_cast<std::size_t>(i)]);
        xmax = std::max(xmax, m.x[static_cast<std::size_t>(i)]);
        lmin = std::min(lmin, m.level[static_cast<std::size_t>(i)]);
        lmax = std::max(lmax, m.level[static_cast<std::size_t>(i)]);
    }
    const double xe = xmax - xmin, le = lmax - lmin;
    m.scale = std::min(xe > 0 ? scaleTarget / xe : 1e9, le > 0 ? scaleTarget / le : 1e9);
    if (m.scale >= 1e9) m.scale = 1;
    m.xmin = xmin;
    m.levelMin = lmin;
    m.xOrigin = xOrigin;
    m.height = truncUnits(le * m.scale);
    m.X.assign(kMoundPoints, 0);
    m.Y.assign(kMoundPoints, 0);
    for (int i = 0; i < kMoundPoints; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        m.X[ii] = truncUnits((m.x[ii] - xmin) * m.scale) + xOrigin;
        m.Y[ii] = m.height + 200 - truncUnits((m.level[ii] - lmin) * m.scale);
    }
    return m;
}

struct Chain {
    int from, to;
    double value;
};

// A chain of dimensions along one row with vertical extension lines at every end, left out
// where they pass a text.
void dimensionChain(FigureDraft& f, const MoundFigure& m, const std::vector<Chain>& chain, int row) {
    for (const Chain& c : chain) {
        const int x1 = m.X[static_cast<std::size_t>(c.from)], x2 = m.X[static_cast<std::size_t>(c.to)];
        f.beginGroup();
        f.extension(x1, m.Y[static_cast<std::size_t>(c.from)], row);
        f.extension(x2, m.Y[static_cast<std::size_t>(c.to)], row);
        f.dimension(x1, x2, row, cformat("%1.3fm", {c.value}));
        f.endGroup();
    }
}

// The elements shared by the two mound figures: wall, reaction diagram, the layer-1 spread
// (shoulder figure), mound and excavation, centre and resultant lines, x, e, b', b, θ and
// the centre-line mark. Returns the row of the b dimension.
int drawMoundCommon(FigureDraft& f, int direction, const BottomReaction& r, const MoundFigure& m, bool thinDiagram) {
    const auto& X = m.X;
    const auto& Y = m.Y;
    auto L = [&](int a, int b, int kind = 0, int width = 2) {
        return f.line(X[static_cast<std::size_t>(a)], Y[static_cast<std::size_t>(a)], X[static_cast<std::size_t>(b)],
                      Y[static_cast<std::size_t>(b)], kind, width);
    };
    // The wall.
    f.drawing(FigurePart::Wall, 0);
    L(kBaseRight, kBaseLeft);
    L(kBaseLeft, kCrestLeft);
    L(kCrestLeft, kCrestRight);
    L(kCrestRight, kBaseRight);
    const int baseY = Y[kBaseLeft], topY = Y[kCrestLeft];
    // The mound top beside the wall and its slopes; the excavation and the sea bed.
    f.drawing(FigurePart::Mound);
    L(kMoundLeft, kBaseLeft);
    L(kBaseRight, kMoundRight);
    if (m.moundSlopes) {
        L(kMoundLeft, kSlopeFootLeft);
        L(kMoundRight, kSlopeFootRight);
    }
    if (m.excavation) {
        L(kExcavationLeft, kExcavationRight);
        L(kExcavationLeft, kExcavationTopLeft);
        L(kExcavationRight, kExcavationTopRight);
        const int seaKind = thinDiagram ? 1 : 0;
        if (m.moundSlopes && thinDiagram) L(kSlopeFootLeft, kSlopeFootRight, 1, 2);
        f.line(X[kExcavationTopLeft] - 100, Y[kExcavationTopLeft], X[kExcavationTopLeft], Y[kExcavationTopLeft], seaKind, 2);
        f.line(X[kExcavationTopRight], Y[kExcavationTopRight], X[kExcavationTopRight] + 100, Y[kExcavationTopRight], seaKind, 2);
    }
    // The reaction diagram.
    f.drawing(FigurePart::Diagram);
    if (thinDiagram) {
        L(kDiagram0, kDiagram1, 1, 1);
        L(kDiagram1, kDiagram2, 1, 1);
        L(kDiagram2, kDiagram3, 1, 1);
        L(kDiagram3, kDiagram0, 1, 1);
        using S = FigureDraft::Segment;
        auto at = [&](int i) { return std::pair<double, double>{X[static_cast<std::size_t>(i)], Y[static_cast<std::size_t>(i)]}; };
        const auto [x0, y0] = at(kDiagram0);
        const auto [x1, y1] = at(kDiagram1);
        const auto [x2, y2] = at(kDiagram2);
        const auto [x3, y3] = at(kDiagram3);
        f.part(FigureDraft::PartKind::Diagram, {S{x0, y0, x1, y1}, S{x1, y1, x2, y2}, S{x2, y2, x3, y3}, S{x3, y3, x0, y0}});
    } else {
        L(kDiagram0, kDiagram1);
        L(kDiagram1, kDiagram2);
        L(kDiagram2, kDiagram3);
        L(kDiagram3, kDiagram0);
        reactionArrows(X[kDiagram0], X[kDiagram1], Y[kDiagram0], Y[kDiagram3], Y[kDiagram2], 100, f);
        pressureLabels(f, m.p1Left, Y[kDiagram0], X[kDiagram3], Y[kDiagram3], X[kDiagram2], Y[kDiagram2], "p\\D1=", "p\\D2=",
                       r.edgePressure1, r.edgePressure2, false);
    }
    // Centre line and resultant line.
    const int clTop = topY - 50;
    f.beginGroup();
    f.drawing(FigurePart::CentreLine);
    const int centreLine = f.line(X[kCentre], clTop, X[kCentre], baseY, 3, 2);
    f.endGroup();
    f.drawing(FigurePart::ResultantLine);
    f.line(X[kResultant], (baseY + topY) / 2, X[kResultant], baseY, 1, 2);
    // x, e, b' and b above the base line; a wide x text beside the end away from p1.
    const double k = r.rawDistributionKind > 2 ? -1.0 : 1.0;
    const int p1Edge = m.p1Left ? kBaseLeft : kBaseRight;
    int row = baseY - 33;
    const std::string xText = r.rawDistributionKind == 2 ? cformat("x=%1.3fm", {r.resultantPosition})
                              : k < 0                    ? cformat("x'=%1.3fm", {r.loadHalfWidth})
                                                         : cformat("x=%1.3fm", {r.loadHalfWidth});
    f.dimension(X[static_cast<std::size_t>(p1Edge)], X[kResultant], row, xText, !m.p1Left);
    row -= 100;
    f.dimension(X[kResultant], X[kCentre], row, cformat("e=%1.3fm", {r.eccentricity}));
    if (r.distributionKind == 1 || r.distributionKind == 4) {
        row -= 100;
        f.beginGroup();
        f.dimension(X[kDiagram0], X[kDiagram1], row, cformat("b'=%1.3fm", {r.reactionWidth}));
        const int inner = m.p1Left ? X[kDiagram1] : X[kDiagram0];
        f.extension(inner, baseY, row - 25);
        f.endGroup();
    }
    row -= 100;
    const int bText = f.dimension(X[kBaseLeft], X[kBaseRight], row, cformat("b=%1.3fm", {r.baseWidth}));
    f.centreMark(X[kCentre], clTop, centreLine, bText);
    // θ.
    const double s = direction == 1 ? 1.0 : -1.0;
    if (std::fabs(r.inclinationDeg) > 0.00001) inclination(f, s, r.inclinationDeg, X[kResultant], Y[kResultant]);
    return row;
}

// The mound chain on the b row: s1, l1, l2 and s2 from the left slope foot to the right one.
void moundChain(FigureDraft& f, const MoundFigure& m, const GroundSection& gs, double ds1, double ds2, int bRow) {
    if (ds1 - ds2 > 0.0001 && m.moundSlopes)
        dimensionChain(f, m,
                       {{kSlopeFootLeft, kMoundLeft, gs.moundShoulders[1]},
                        {kMoundLeft, kBaseLeft, gs.moundShoulders[0]},
                        {kBaseRight, kMoundRight, gs.moundShoulders[2]},
                        {kMoundRight, kSlopeFootRight, gs.moundShoulders[3]}},
                       bRow);
}

// The excavation chain on `row`, its extension lines from the excavation drawn `shift`
// units lower: ts1, tl1, B, tl2 and ts2.
void excavationChain(FigureDraft& f, const MoundFigure& m, const GroundSection& gs, int row, int shift) {
    MoundFigure e = m;
    for (int& y : e.Y) y += shift;
    e.X[kBaseLeft] = m.X[kBaseLeft];
    e.Y[kBaseLeft] = e.Y[kExcavationLeft];
    e.Y[kBaseRight] = e.Y[kExcavationRight];
    dimensionChain(f, e,
                   {{kExcavationTopLeft, kExcavationLeft, gs.moundShoulders[5]},
                    {kExcavationLeft, kBaseLeft, gs.moundShoulders[4]},
                    {kBaseLeft, kBaseRight, m.x[kBaseRight] - m.x[kBaseLeft]},
                    {kBaseRight, kExcavationRight, gs.moundShoulders[6]},
                    {kExcavationRight, kExcavationTopRight, gs.moundShoulders[7]}},
                   row);
}

void drawShoulderFigure(FigureDraft& f, int direction, const BottomReaction& r, const GroundSectionBearing& g,
                        const GroundSection& gs, const MoundFigure& m) {
    const int bRow = drawMoundCommon(f, direction, r, m, false);
    const auto& X = m.X;
    const auto& Y = m.Y;
    int lower = Y[kBaseLeft];
    if (m.layer1) {
        auto L = [&](int a, int b) {
            f.line(X[static_cast<std::size_t>(a)], Y[static_cast<std::size_t>(a)], X[static_cast<std::size_t>(b)],
                   Y[static_cast<std::size_t>(b)], 0, 2);
        };
        f.drawing(FigurePart::SpreadLine, 1);
        L(kDiagram0, kLayer0);
        L(kDiagram1, kLayer1);
        f.drawing(FigurePart::Diagram);
        L(kLayer0, kLayer1);
        L(kLayer1, kLayer2);
        L(kLayer2, kLayer3);
        L(kLayer3, kLayer0);
        reactionArrows(X[kLayer0], X[kLayer1], Y[kLayer0], Y[kLayer3], Y[kLayer2], 100, f);
        pressureLabels(f, m.p1Left, Y[kLayer0], X[kLayer3], Y[kLayer3], X[kLayer2], Y[kLayer2], "p\\D1'=", "p\\D2'=",
                       g.layer1.pressure1, g.layer1.pressure2, true);
        lower = std::max(Y[kLayer2], Y[kLayer3]);
        const int row = lower + kDimensionOffset;
        f.beginGroup();
        f.extension(X[kLayer0], Y[kLayer3], row + 25);
        f.extension(X[kLayer1], Y[kLayer2], row + 25);
        f.dimension(X[kLayer0], X[kLayer1], row, cformat("%1.3fm", {g.layer1.spreadWidth}));
        f.endGroup();
        f.drawing(FigurePart::Wall, 0);
    }
    moundChain(f, m, gs, g.ds1, g.ds2, bRow);
    if (g.ds2 > 0.0001 && m.excavation) excavationChain(f, m, gs, lower + 200, 0);
    int right = X[kBaseRight];
    for (int i : {kMoundRight, kSlopeFootRight, kExcavationTopRight, kLayer1})
        if (m.used[static_cast<std::size_t>(i)]) right = std::max(right, X[static_cast<std::size_t>(i)]);
    levelLeader(f, right + 100, Y[kBaseLeft], m.level[kBaseLeft]);
    if (m.layer1) levelLeader(f, right + 100, Y[kLayer0], g.layer1TopLevel);
}

// The finite upper layer: three panels stacked downwards, each the mound and excavation
// with its band: the equivalent load q over 2b' at the base and q' over the spread widths at
// the top of the lower layer (panel 1), the overburden σ over the reach (panel 2) and the
// equivalent pressure over the equivalent widths (panel 3). The excavation chain stands on
// the row nearest its excavation that crosses nothing of the middle panel: above the
// excavation of the upper panel (its extension lines rising from it), or above or below the
// excavation of the lowest panel.
void drawFiniteLayerFigure(FigureDraft& f, int direction, const BottomReaction& r, const GroundSectionBearing& g,
                           const GroundSection& gs, const MoundFigure& m, int height) {
    const int bRow = drawMoundCommon(f, direction, r, m, true);
    const auto& X = m.X;
    const auto& Y = m.Y;
    const double sc = m.scale, l = m.pressureScale;
    const int baseY = Y[kBaseLeft];
    const int layerDepth = truncUnits(g.ds1 * sc);
    // Each band's label stands as near beside the band's right end as it stands clear of
    // everything else, upright or level.
    int panelOf = 1;
    auto band = [&](int left, int right, int y, int depth, const std::string& text) {
        f.drawing(FigurePart::Diagram, panelOf);
        f.line(left, y, right, y, 0, 2);
        f.line(right, y, right, y + depth, 0, 2);
        f.line(right, y + depth, left, y + depth, 0, 2);
        f.line(left, y + depth, left, y, 0, 2);
        reactionArrows(left, right, y, y + depth, y + depth, 100, f);
        using S = FigureDraft::Segment;
        const double l = left, r = right, t = y, b = y + depth;
        // Its edges, named as edges (a leader to its label starts on one of them).
        const int outline = f.part(FigureDraft::PartKind::Diagram, {S{l, t, r, t}, S{l, b, r, b}, S{l, t, l, b}, S{r, t, r, b}});
        f.drawing(FigurePart::PressureLabel);
        f.beginGroup();
        f.names(f.bandLabel(text, left, y, right, y + depth), outline);
        f.endGroup();
        f.drawing(FigurePart::Mound);
        return y + depth;
    };
    auto unitsX = [&](double x) { return truncUnits((x - m.xmin) * sc) + m.xOrigin; };
    const FiniteLayer& fl = g.finite;
    // Side 1 is the side towards which the load leans and the load point lies off the
    // centre: the harbour inside (right) for direction 0, the outside (left) for direction 1.
    // The spread widths and the equivalent widths are measured from the load point, the
    // reaches (B/2 + l + s/2) from the centre of the wall.
    const double side1 = direction == 1 ? -1.0 : 1.0;
    const double load = m.x[kLoadPoint], wallCentre = m.x[kCentre];
    // The left and right ends in units of a band of width w1 on side 1 and w2 on side 2 of x.
    auto ends = [&](double x, double w1, double w2) {
        const int a = unitsX(x + side1 * w1), b = unitsX(x - side1 * w2);
        return std::pair<int, int>{std::min(a, b), std::max(a, b)};
    };
    // Dimensions of the two parts of a band, from x outwards, one row below the band.
    auto bandDimensions = [&](double x, double w1, double w2, int row) {
        const int at = unitsX(x), e1 = unitsX(x + side1 * w1), e2 = unitsX(x - side1 * w2);
        f.dimension(std::min(at, e1), std::max(at, e1), row, cformat("%1.3fm", {w1}));
        f.dimension(std::min(at, e2), std::max(at, e2), row, cformat("%1.3fm", {w2}));
    };
    // Panel 1: q over 2b' at the base, the spread to the lower layer, q' there.
    const double halfWidth = r.equivalentWidth / 2;
    const int qDepth = truncUnits(r.equivalentLoad / l * sc);
    const auto [qLeft, qRight] = ends(load, halfWidth, halfWidth);
    band(qLeft, qRight, baseY, qDepth, cformat("ｑ=%1.3f kN/m\\U2", {r.equivalentLoad}));
    const int lowerTop = baseY + layerDepth;
    const auto [sLeft, sRight] = ends(load, fl.spreadWidth1, fl.spreadWidth2);
    f.drawing(FigurePart::SpreadLine);
    f.line(qLeft, baseY, sLeft, lowerTop, 0, 2);
    f.line(qRight, baseY, sRight, lowerTop, 0, 2);
    const int q1Depth = truncUnits(fl.lowerLoad / l * sc);
    const int panel1 = band(sLeft, sRight, lowerTop, q1Depth, cformat("ｑ'=%1.3f kN/m\\U2", {fl.lowerLoad}));
    bandDimensions(load, fl.spreadWidth1, fl.spreadWidth2, panel1 + kDimensionOffset);
    // Panels 2 and 3: the mound again below, each band on its own top of the lower layer.
    auto panel = [&](int top, double from, double w1, double w2, double value, const std::string& text) {
        const int shift = top - baseY;
        f.drawing(FigurePart::Mound, ++panelOf);
        auto LS = [&](int a, int b, int kind) {
            f.line(X[static_cast<std::size_t>(a)], Y[static_cast<std::size_t>(a)] + shift, X[static_cast<std::size_t>(b)],
                   Y[static_cast<std::size_t>(b)] + shift, kind, 2);
        };
        LS(kMoundLeft, kMoundRight, 0);
        if (m.moundSlopes) {
            LS(kMoundLeft, kSlopeFootLeft, 0);
            LS(kMoundRight, kSlopeFootRight, 0);
        }
        if (m.excavation) {
            LS(kExcavationLeft, kExcavationRight, 0);
            LS(kExcavationLeft, kExcavationTopLeft, 0);
            LS(kExcavationRight, kExcavationTopRight, 0);
        }
        const int bandTop = top + layerDepth;
        const auto [xl, xr] = ends(from, w1, w2);
        const int depth = truncUnits(value / l * sc);
        const int bottom = band(xl, xr, bandTop, depth, text);
        bandDimensions(from, w1, w2, bottom + kDimensionOffset);
        return bottom;
    };
    const int panel2 = panel(panel1, wallCentre, fl.reachOut1, fl.reachOut2, fl.upperOverburden,
                             cformat("ｑ\\DR=%1.3f kN/m\\U2", {fl.upperOverburden}));
    const int panel3 = panel(panel2, load, fl.equivalentWidth1, fl.equivalentWidth2, fl.equivalentPressure,
                             cformat("ｑ\\DG=%1.3f kN/m\\U2", {fl.equivalentPressure}));
    // The resultant line down through the panels to 150 units below the last band.
    f.drawing(FigurePart::ResultantLine, 0);
    f.line(X[kResultant], baseY, X[kResultant], panel3 + 150, 1, 2);
    moundChain(f, m, gs, g.ds1, g.ds2, bRow);
    if (g.ds2 > 0.0001 && m.excavation) {
        const int seaBed = std::min(Y[kExcavationTopLeft], Y[kExcavationTopRight]);
        const int bottom = std::max(Y[kExcavationLeft], Y[kExcavationRight]);
        const int lowest = panel2 - baseY;
        // Upwards from the upper panel's sea bed; in the lowest panel upwards from its sea bed
        // (below the middle panel's dimensions), and downwards below its band's dimensions.
        f.excavationChain([&m, &gs](FigureDraft& d, int row, int shift) { excavationChain(d, m, gs, row, shift); },
                          {{seaBed - 10, 75, -5, 0, seaBed},
                           {seaBed + lowest - 10, panel2 + kDimensionOffset + 150, -5, lowest, seaBed + lowest},
                           {std::max(bottom + lowest, panel3 + kDimensionOffset) + 100, height - 25, 5, lowest,
                            bottom + lowest}},
                          seaBed - 75);
    }
    int right = X[kBaseRight];
    for (int i : {kMoundRight, kSlopeFootRight, kExcavationTopRight})
        if (m.used[static_cast<std::size_t>(i)]) right = std::max(right, X[static_cast<std::size_t>(i)]);
    levelLeader(f, right + 100, baseY, m.level[kBaseLeft]);
    levelLeader(f, right + 100, lowerTop, m.level[kBaseLeft] - g.ds1);
    if (std::fabs(g.ds2) > 0) levelLeader(f, right + 100, lowerTop - truncUnits(g.ds2 * sc), m.level[kBaseLeft] - g.ds1 + g.ds2);
}

}  // namespace

int writeGroundReactionFigure(FigureList& list, int caseIndex, int direction, int section, const BottomReaction& reaction,
                              const GroundSectionBearing& bearing) {
    const int verdict = bearing.limitShoulderVerdict;
    FigureDraft draft;
    int heightLine = 0;
    if (verdict == 1 || verdict == 2 || verdict == 3) {
        const GroundSection& gs = groundSections[static_cast<std::size_t>(std::clamp(section, 0, kGroundSections - 1))];
        const bool finite = verdict == 1;
        const MoundFigure m = setupMoundFigure(direction, reaction, bearing, gs, finite ? 3000 : 2500, finite ? 300 : 200);
        heightLine = m.height / 100 + 7;
        if (finite) heightLine = m.height / 100 + 15 + (bearing.ds2 > 0.0001 ? 1 : 0);
        if (finite)
            drawFiniteLayerFigure(draft, direction, reaction, bearing, gs, m, heightLine * 100);
        else
            drawShoulderFigure(draft, direction, reaction, bearing, gs, m);
        draft.place(heightLine * 100);
    } else {
        const ReactionFigureSetup st = setupReactionFigure(direction, reaction, bearing);
        heightLine = st.heightLine;
        drawReactionFigure(draft, direction, reaction, bearing, st);
        draft.place(heightLine * 100);
    }
    const std::string name = cformat("JIB%02d%c.PZK", {caseIndex, static_cast<char>('A' + section)});
    list.raw(name);
    list.raw(cformat("46 %d", {heightLine}));
    std::vector<DrawnRecord>* drawn = nullptr;
    if (drawnReactionFigures) drawn = &drawnReactionFigures->emplace_back(DrawnFigure{name, {}}).records;
    draft.write(list, drawn);
    list.endFigure();
    return 0;
}

}  // namespace engine
