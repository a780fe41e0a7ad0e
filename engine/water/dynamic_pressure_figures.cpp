/*
 * Draws the dynamic pressure diagrams of the table computed beforehand and saves them as one
 * figure list. The largest stored pressure is found first, because one pressure scale serves all
 * the figures and makes their diagrams comparable. The writer then goes through tide levels,
 * variants and directions, draws the wall section and sets a diagram on each face that has water
 * depth. A diagram is traced downwards in short steps from the still water level or a submerged
 * crest, with the reduction applied inside the band. With hatching on, the same trace runs twice,
 * first as filled strips and then as outline with values.
 */
#include "engine/water/dynamic_pressure_figures.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/anchor_tables.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/figures.h"
#include "engine/core/marks.h"
#include "engine/core/page_file.h"
#include "engine/core/section_drawing.h"
#include "engine/water/dynamic_pressure.h"

namespace engine {

namespace {

int tr(double v) { return drawingUnits(v); }

// Maps levels and pressures to figure units: s is units per metre, m units per kN/m2, and y0 the
// figure height of level ymin. Figure y grows downwards, so a higher level gives a smaller y.
struct Frame {
    double s = 0, m = 0, ymin = 0;
    int y0 = 0;
    int y(double z) const { return y0 - tr((z - ymin) * s); }
};

// The records that a tide level's variant draws, by its status.
std::vector<int> directionsOf(int status) {
    // Status 3 means that both directions were checked but the direction-0 record serves both, so
    // it yields one figure, as status 1 does.
    if (status == 1 || status == 3) return {0};
    if (status == 2) return {1};
    if (status == 4) return {0, 1};
    return {};
}

// One pass over the diagram of one face. The struct holds references to the figure list, record
// and frame, so it must not outlive them; the writer uses it as a temporary.
struct FaceDrawing {
    FigureList& f;
    const DynamicPressureResult& r;
    int face;
    int xb;
    const Frame& fr;
    bool hatch;

    int sign() const { return face == 0 ? -1 : 1; }
    // Unreduced intensity, worked out again at any level because the record holds pressures at the
    // check points and crest only. With khd 0.1, unit weight 10, H 9 and z 4 m below the water, it
    // is 0.875 x 1 x sqrt(36) = 5.25. At or above the water level the product is not positive and
    // the result is 0, which keeps sqrt from a negative argument.
    double p(double z) const {
        const double depth = r.depth[face] * (r.tideLevel - z);
        return depth > 0 ? 0.875 * r.khd * condition.seawaterUnitWeight * std::sqrt(depth) : 0.0;
    }
    bool reductionOn() const { return condition.pressureReductionMode == 1; }
    double rate() const { return condition.pressureReductionRate; }
    double upper() const { return condition.pressureReductionTop; }
    double lower() const { return condition.pressureReductionBottom; }
    // Both limits are excluded, so the jumps at them have to be drawn separately in draw().
    bool inBand(double z) const { return reductionOn() && z > lower() && z < upper(); }
    double shown(double z) const { return inBand(z) ? rate() * p(z) : p(z); }
    int x(double pressure) const { return xb + sign() * tr(pressure * fr.m); }

    // Advances the trace from (cx, cy) to (nx, ny) and updates the caller's position. The hatched
    // pass emits the strip between wall and curve as a four-cornered area, the other pass just the
    // curve line. Steps that round to the same point are dropped.
    void segment(int& cx, int& cy, int nx, int ny) {
        if (nx == cx && ny == cy) return;
        if (hatch) {
            const FigureColour c{hatchColours.colours[7].r, hatchColours.colours[7].g, hatchColours.colours[7].b};
            f.raw("D  4  0  1  " + colourText(c) + " 1  " + colourText(c) + " 1");
            for (const auto& [px, py] : {std::pair{xb, cy}, std::pair{cx, cy}, std::pair{nx, ny}, std::pair{xb, ny}})
                f.vertex(px, py);
        } else {
            f.line(cx, cy, nx, ny, 0, 1);
        }
        cx = nx;
        cy = ny;
    }

    // A pressure's level line from the wall to the diagram and its shelf beyond, whose
    // values (`texts`, each with its shelf's dx and dy) stand on it: free texts of the level's
    // group that name its lines, one family with every other level's values, so that a value
    // that must leave its shelf (levels closer than a value is high) stays nearer its own.
    struct Shelved {
        int dx, dy;
        std::string text;
    };
    void level(int xp, int yl, std::initializer_list<Shelved> texts, bool fromWall = false) {
        f.beginGroup();
        if (fromWall) f.line(xb, yl, xp, yl, 0, 1);
        else f.line(xp, yl, xb, yl, 0, 1);
        f.line(xp + sign() * 30, yl, xp + sign() * 510, yl, 0, 1);
        for (const Shelved& s : texts) {
            // Callers pass an empty text where a value does not apply, and its place on the shelf
            // stays free.
            if (s.text.empty()) continue;
            // On face 0 dx is a real distance to the left of the curve: with xp 600 and dx 480 the
            // text starts at 120, on the shelf from 570 to 90. On face 1 dx just selects an offset
            // of 90 or 60.
            figure_geometry::FreeText t =
                figure_geometry::freeTextAt(face == 0 ? xp - s.dx : xp + (s.dx == 480 ? 90 : 60), yl + s.dy, 60, s.text);
            t.names = {{double(xp), double(yl), double(xb), double(yl)},
                       {double(xp + sign() * 30), double(yl), double(xp + sign() * 510), double(yl)}};
            t.family = kPressureValues;
            // A value and the reduced one under it stand 6 units apart about their shelf; a value
            // that moves keeps off its level's lines too.
            t.textRoom = 0;
            t.mayTouchOwnLines = false;
            f.freeText(std::move(t));
        }
        f.endGroup();
    }

    // Traces the curve from top to bottom, then, in the outline pass, adds the level lines and
    // values of the check points and band limits.
    void draw() {
        const int n = static_cast<int>(r.points.size()) < checkPointCount ? static_cast<int>(r.points.size()) : checkPointCount;
        if (n <= 0) return;
        const double L = r.tideLevel;
        const double top = r.crestSubmerged == 1 ? r.crestLevel : L;
        // The diagram ends at the lower end of the last check point in use, so the curve reaches
        // the other points only if none of them lies deeper.
        const double bottom = r.points[static_cast<std::size_t>(n - 1)].lowerEndLevel[face];
        int cx = xb, cy = fr.y(L);
        if (!hatch) f.line(xb, fr.y(bottom), xb, fr.y(top), 0, 1);
        if (r.crestSubmerged == 1) {
            // With a submerged crest nothing acts above it, so the trace starts at the crest with
            // the pressure already there instead of at zero on the water level.
            const int xp = x(r.deductionPressure[face]);
            if (!hatch) level(xp, fr.y(top), {{480, -12, cformat("%7.3f kN/m\\U2", {r.deductionPressure[face]})}}, true);
            cx = xp;
            cy = fr.y(top);
        }
        // A step of 10 units at the section scale; with 100 units per metre it is 0.1 m.
        const double step = 10.0 / fr.s;
        // A limit at or above the water level causes no jump in the curve, so it is not looked
        // for.
        const bool useU = reductionOn() && upper() < L - 0.0001;
        const bool useV = reductionOn() && lower() < L - 0.0001;
        bool passedU = false, passedV = false, drawDash = true;
        int bandStep = 0, dashX = 0, dashY = 0;
        for (double z = top - step; z > bottom; z -= step) {
            // The upper limit falls between two steps. The trace runs to the full pressure there
            // and resumes at the reduced one on the same level; without this the jump would be
            // smeared into a slope. It is tested before the lower limit because the trace meets it
            // first.
            if (useU && !passedU && z < upper()) {
                passedU = true;
                const int yu = fr.y(upper());
                segment(cx, cy, x(p(upper())), yu);
                if (!hatch) f.line(x(rate() * p(upper())), yu, x(p(upper())), yu, 0, 1);
                cx = x(rate() * p(upper()));
                cy = yu;
                dashX = x(p(upper()));
                dashY = yu;
            }
            // The reverse jump: the reduced curve ends at the lower limit and the trace goes on
            // from the full pressure.
            if (useV && !passedV && z < lower()) {
                passedV = true;
                const int yv = fr.y(lower());
                segment(cx, cy, x(rate() * p(lower())), yv);
                if (!hatch) f.line(x(p(lower())), yv, x(rate() * p(lower())), yv, 0, 1);
                cx = x(p(lower()));
                cy = yv;
            }
            segment(cx, cy, x(shown(z)), fr.y(z));
            if (!hatch && inBand(z)) {
                if (bandStep % 3 == 0) {
                    if (drawDash) f.line(dashX, dashY, x(p(z)), fr.y(z), 0, 1);
                    dashX = x(p(z));
                    dashY = fr.y(z);
                    drawDash = !drawDash;
                }
                ++bandStep;
            }
        }
        // Unlike inBand, a bottom exactly on the lower limit counts as reduced, since the band
        // reaches down to the end of the curve.
        const bool bottomReduced = reductionOn() && bottom >= lower() && bottom < upper();
        segment(cx, cy, x(bottomReduced ? rate() * p(bottom) : p(bottom)), fr.y(bottom));
        if (hatch) return;
        for (int i = 0; i < n; ++i) {
            const DynamicPressurePoint& pt = r.points[static_cast<std::size_t>(i)];
            if (std::fabs(pt.pressure[face]) < 0.0001) continue;
            const int xp = x(pt.pressure[face]), yl = fr.y(pt.lowerEndLevel[face]);
            const double z = pt.lowerEndLevel[face];
            // The stored pressure stands on the shelf; inside the band the reduced one follows
            // below it in brackets.
            level(xp, yl, {{480, -6, cformat("%7.3f kN/m\\U2", {pt.pressure[face]})},
                           {510, 66, reductionOn() && z > lower() && z < upper() ? cformat("(%7.3f kN/m\\U2)", {rate() * p(z)}) : ""}});
        }
        if (!reductionOn()) return;
        for (double at : {upper(), lower()}) {
            if (at > L - 0.0001) continue;
            const int xp = x(p(at)), yl = fr.y(at);
            bool atPoint = false;
            for (int i = 0; i < n; ++i)
                atPoint = atPoint || std::fabs(r.points[static_cast<std::size_t>(i)].lowerEndLevel[face] - at) < 0.0001;
            // When a check point lies on the limit, its own level line already shows the full
            // pressure, so just the bracketed reduced value is added.
            level(xp, yl, {{480, -6, atPoint ? "" : cformat("%7.3f kN/m\\U2", {p(at)})},
                           {510, 66, cformat("(%7.3f kN/m\\U2)", {rate() * p(at)})}});
        }
    }
};

}  // namespace

// Goes through directionsOf, so records that the status does not put in use cannot influence the
// scale.
double findMaxDynamicPressure() {
    double pmax = 0;
    for (const DynamicPressureTideSet& set : dynamicPressureTable)
        for (int v = 0; v < kSeismicVariants; ++v)
            for (int d : directionsOf(set.status[v]))
                for (const DynamicPressurePoint& p : set.records[v][d].points)
                    for (int k = 0; k < kFaces; ++k) pmax = std::fabs(p.pressure[k]) > pmax ? std::fabs(p.pressure[k]) : pmax;
    return pmax;
}

int writeDynamicPressureFigures() {
    computeSectionExtent();
    const ExtentValues& e = BlockExtent;
    const double width = e.maxX - e.minX, height = e.maxY - e.minY;
    FigureList f;
    const std::string name = pageFileName(kPageDynamicPressure, "DOSUI", ".PZA");
    // Both extents are divisors of the scale. A degenerate section gives a list without figures,
    // which is still saved.
    if (width >= 0.0001 && height >= 0.0001) {
        Frame fr;
        // The smaller ratio makes the section fit both limits: 10 m wide and 20 m high gives
        // min(150, 90) = 90 units per metre.
        fr.s = 1500.0 / width < 1800.0 / height ? 1500.0 / width : 1800.0 / height;
        // The largest pressure is drawn 300 units long: at a maximum of 20 kN/m2 the scale is 15,
        // and 10 kN/m2 takes 150 units.
        const double pmax = findMaxDynamicPressure();
        // With no dynamic pressure at any check point the diagrams stay empty (scale 0).
        fr.m = pmax > 0.0001 ? 300.0 / pmax : 0.0;
        fr.ymin = e.minY;
        const int fh = tr(height * fr.s);
        // Leaves 200 units above the section and 200 below it, hence the fh + 400 of the figure
        // height.
        fr.y0 = fh + 200;
        const int u = tr(width * fr.s);
        for (int t = 0; t < kTideCount; ++t) {
            const DynamicPressureTideSet& set = dynamicPressureTable[static_cast<std::size_t>(t)];
            if (set.tideStatus != 1) continue;
            for (int v = 0; v < kSeismicVariants; ++v) {
                if (set.status[v] == 0 || (v > 0 && set.coefficient[v].differsFromCharacteristic == 0)) continue;
                for (int d : directionsOf(set.status[v])) {
                    const DynamicPressureResult& r = set.records[v][d];
                    // The name carries tide, variant and direction, and the page builds the same
                    // names for its references, so both formats must change together.
                    f.beginFigure(cformat("DSU%1d%1d%1d.PZK", {t, v, d}), (fh + 400) / 100);
                    f.placeFreeTexts({0, 0, double(figure_geometry::kFigureWidthUnits), (fh + 400) / 100 * 100.0});
                    if (condition.HatchingSwitch == 1) drawHatchedBlocks(f, 1000, fr.y0, fr.s, e.minX, e.minY);
                    drawWallSection(f, 1000, fr.y0, fr.s, e.minX, e.minY);
                    for (int face = 0; face < kFaces; ++face) {
                        if (r.depthPositive[face] != 1) continue;
                        // The section spans 1000 to 1000 + u, so either diagram starts 100 units
                        // clear of it.
                        const int xb = face == 0 ? 900 : u + 1100;
                        // The hatching goes first so that outline and values are added after it.
                        if (condition.HatchingSwitch == 1) FaceDrawing{f, r, face, xb, fr, true}.draw();
                        FaceDrawing{f, r, face, xb, fr, false}.draw();
                    }
                    drawCheckPointLevels(f, u + 1900, fr.y0, fr.s, e.minY, -1, d, t, 0);
                    f.endFigure();
                }
            }
        }
    }
    if (!f.save(programFile(name))) tellOutputNotWritten(name, "図ファイル (" + name + ") が作成できません。");
    return 0;
}

}  // namespace engine
