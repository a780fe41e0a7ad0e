/*
 * Writes one RLP document per load case of the straight-line slip check. writeSlopeDataFiles tests
 * the layout, the data set and the mound, then goes through the cases; for each, slipRlpDocument
 * takes the wall's bottom ends from the last check point, has buildSlipTerrain lay out the ground,
 * and fills in loads, factors, slip line and blocks. The terrain comes first because its start
 * point, span centre and numbered points place the loads, the line and the blocks. x grows from
 * the harbour outside to the inside, and direction 1 mirrors the formulas of direction 0.
 */
#include "design/checks/slip_rlp.h"

#include "design/checks/bishop_rlp.h"
#include "design/shell/datafiles.h"
#include "design/shell/installation.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/numtext.h"

#include <cmath>

namespace design {

namespace fs = std::filesystem;
using platform::Buttons;
using platform::Icon;

namespace {

// The slip inputs in the places of the slope-stability exports' inputs that the terrain
// reads.
SlopeExportInputs terrainInputs(const SlipInputs& in) {
    // Zeroed first, so a place that gets no value below holds 0.
    SlopeExportInputs t{};
    auto set = [&](SlopeInput k, double v) { t[static_cast<std::size_t>(k)] = v; };
    set(kSiOutsideShoulderWidth, in.outsideShoulderWidth);
    set(kSiOutsideSlopeGradient, in.outsideSlope);
    set(kSiInsideShoulderWidth, in.insideShoulderWidth);
    set(kSiInsideSlopeGradient, in.insideSlope);
    set(kSiWallBottomLevel, in.wallBottomLevel);
    set(kSiOutsideMoundCrestLevel, in.outsideCrestLevel);
    set(kSiOutsideMoundBottomLevel, in.outsideBottomLevel);
    set(kSiInsideMoundCrestLevel, in.insideCrestLevel);
    set(kSiInsideMoundBottomLevel, in.insideBottomLevel);
    set(kSiOutsideBlockWidth, in.outsideBlockWidth);
    set(kSiOutsideBlockHeight, in.outsideBlockHeight);
    set(kSiInsideBlockWidth, in.insideBlockWidth);
    set(kSiInsideBlockHeight, in.insideBlockHeight);
    set(kSiBlockUnitWeight, in.blockSaturatedWeight);
    return t;
}

std::string trimmedName(const std::string& name) { return platform::trimAscii(name); }

}  // namespace

SlipTerrain buildSlipTerrain(const SlipInputs& in, const SlipLoadCase& c, TerrainPoint wallInside,
                             TerrainPoint wallOutside, const RoundingSwitches& rounding) {
    auto rnd = [&](double v, double step, int16_t mode) { return roundValueToStep(v, step, mode, rounding); };
    const double xR = wallInside.x, yR = wallInside.y, xL = wallOutside.x;
    SlipTerrain s;
    s.direction = c.pattern % 2;
    const double w = in.slipStart == 0 ? c.B : c.bPrime;
    // The span w is measured back from the wall end on the slip side, and the slip starts at the
    // span's far end. Direction 0 with xR 0 and B 20: span -20 to 0, m -10, xs -20, r 10.
    const double xa = s.direction == 0 ? xR - w : xL, xb = s.direction == 0 ? xR : xL + w;
    s.m = (xa + xb) / 2;
    s.xs = s.direction == 0 ? xa : xb;
    s.r = s.direction == 0 ? rnd(xR, 1, 0) + 10 : rnd(xL, 1, 0) - 10;
    s.yb = rnd(yR + 1, 1, 0);
    // Distance from the start point (xs, yR) to (r, yb), used below for the depth of the ground.
    // With the numbers above and yR -10: yb -9, d = sqrt(30² + 1²) = 30.02.
    s.d = std::sqrt((s.r - s.xs) * (s.r - s.xs) + (s.yb - yR) * (s.yb - yR));

    const SlopeExportInputs t = terrainInputs(in);
    MoundTerrain& m = s.terrain;
    auto& pt = m.points;
    // Must precede the boundaries, which are derived from points 3, 4, 7 and 8.
    placeMoundPoints(pt, wallOutside, wallInside, {s.xs, yR}, t, rounding);
    auto set = [&](int k, double x, double y) {
        pt[static_cast<std::size_t>(k)].x = x;
        pt[static_cast<std::size_t>(k)].y = y;
    };
    auto X = [&](int k) { return pt[static_cast<std::size_t>(k)].x; };
    auto Y = [&](int k) { return pt[static_cast<std::size_t>(k)].y; };

    // The boundary on the slip side stands 1.5 |r - xs| beyond r and at least 50 m beyond
    // that side's toe, the other one 50 m beyond the other toe; the bottom 1.5 d below yb
    // and at least 50 m below the top of the slip-side boundary; each on a multiple of 10 m.
    const double y5 = outsideSideFlat(t) ? Y(3) : Y(4);
    // The boundary continues the level of point 7 on a flat side, otherwise that of the toe, point
    // 8.
    const double y9 = insideSideFlat(t) ? Y(7) : Y(8);
    auto bottomBelow = [&](double top) {
        double yb = rnd(s.yb - 1.5 * s.d, 1, 1);
        // Tested before the rounding to 10 m. With yb -9, d 30.02 and top -15 the first value is
        // about -54, only 39 m down, so -65 goes into the rounding.
        if (top - yb < 50) yb = top - 50;
        return rnd(yb, 10, 2);
    };
    if (s.direction == 0) {
        // With r 10 and xs -20 this gives 55; a toe at x 19 is then only 36 m away, so the next
        // line moves the boundary to 69 before it is rounded to 10 m.
        double x9 = rnd(s.r + 1.5 * (s.r - s.xs), 1, 2);
        if (x9 - X(8) < 50) x9 = X(8) + 50;
        x9 = rnd(x9, 10, 2);
        const double bottom = bottomBelow(y9);
        const double x5 = rnd(X(4) - 50, 10, 2);
        set(9, x9, y9);
        set(10, x9, bottom);
        set(5, x5, y5);
        set(6, x5, bottom);
    } else {
        // Here xs lies to the right of r, so the difference is taken the other way round to stay
        // positive and the boundary moves towards smaller x.
        double x5 = rnd(s.r - 1.5 * (s.xs - s.r), 1, 2);
        if (X(4) - x5 < 50) x5 = X(4) - 50;
        x5 = rnd(x5, 10, 2);
        const double bottom = bottomBelow(y5);
        const double x9 = rnd(X(8) + 50, 10, 2);
        set(5, x5, y5);
        set(6, x5, bottom);
        set(9, x9, y9);
        set(10, x9, bottom);
    }
    // Last, once boundary points 5, 6, 9 and 10 are in place.
    completeMoundTerrain(m, t);
    return s;
}

RlpDocument slipRlpDocument(const SlipState& state, const SlipInputs& in, const SlipLoadCase& c, const DataSet& ds) {
    // Needs at least one check point. In the last record index 0 is the inside end of the wall
    // bottom and index 1 the outside end.
    const CheckPointRecord& cp = ds.checkPoints.records[static_cast<std::size_t>(ds.checkPoints.CheckPointCount - 1)];
    const double yR = cp.pointLevel[0];
    const SlipTerrain s =
        buildSlipTerrain(in, c, {cp.pointX[0], yR}, {cp.pointX[1], cp.pointLevel[1]}, ds.report.RoundingSwitches);
    const int action = slipAction(c.pattern);
    const auto a = static_cast<std::size_t>(action);
    const int method = slipMethod(ds.conditions.CalculationMethod);
    const auto& pt = s.terrain.points;
    auto X = [&](int k) { return pt[static_cast<std::size_t>(k)].x; };
    auto Y = [&](int k) { return pt[static_cast<std::size_t>(k)].y; };

    RlpDocument doc;
    doc.version = 3400;
    doc.runDate = {state.stamp.runDate[0], state.stamp.runDate[1], state.stamp.runDate[2]};
    doc.runTime = {state.stamp.runTime[0], state.stamp.runTime[1], state.stamp.runTime[2]};
    const std::string& comment = ds.header.DataComment;
    // tideIndex must be 0 to 3 and pattern 0 to 5, as both index the name arrays;
    // writeSlopeDataFiles skips other cases before calling.
    doc.jobName = (comment.empty() ? "直線すべり-" : comment + "-直線すべり-") +
                  trimmedName(state.tideNames[static_cast<std::size_t>(c.tideIndex)]) + "-" +
                  trimmedName(state.caseNames[static_cast<std::size_t>(c.pattern)]);
    doc.method = RlpMethod::StraightSlip;
    doc.seismicSwitch = 0;
    if (action == 1) {
        doc.seismicAsItem = true;
        doc.seismicCoefficient = in.seismicCoefficient;
    }
    // The vertical load acts at the centre of the loaded span; the horizontal one at the
    // start point, at the wall bottom.
    doc.loadXmin = {s.m, 0, 0};
    // Both ends of the load are the same x, so V acts at one point; only the first of the three
    // places is filled.
    doc.loadXmax = {s.m, 0, 0};
    doc.loadAtXmin = {c.V, 0, 0};
    doc.loadAtXmax = {c.V, 0, 0};
    doc.forceX = {0, 0, s.xs};
    doc.forceY = {0, 0, in.wallBottomLevel};
    doc.forceH = {0, 0, c.H};
    // The same caseFactors entry serves all three methods: as allowable factor here, as partial
    // factor 9 under method 1 and as partial factor 21 under method 2.
    if (method == 0) doc.allowableSafetyFactor = in.caseFactors[a];
    doc.roundingSwitch = ds.report.RoundingSwitches[0];
    doc.waterUnitWeight = ds.conditions.SeawaterUnitWeight;
    doc.bishopUsed = 2;
    doc.slipDirection = s.direction == 0 ? 2 : 3;
    doc.passPoint = {1, s.xs, yR};
    doc.bishopFormula = action == 2 ? 1 : 2;
    const int toe = s.direction == 0 ? 8 : 4;
    // The line runs from the start point at the wall bottom to the toe of the slip-side mound,
    // point 8 inside or 4 outside.
    doc.straightSlip = {{{1, 0}, {1, 1}, {s.xs, 0, X(toe), 0}, {yR, 0, Y(toe), 0}, {1, 1}, {1}, {1}, {2}}};
    doc.partialFactorSwitch = method;
    if (method == 1) {
        doc.partialFactors[9] = in.caseFactors[a];
    } else if (method == 2) {
        doc.partialFactors[19] = in.resistanceFactors[a];
        doc.partialFactors[20] = in.actionFactors[a];
        doc.partialFactors[21] = in.caseFactors[a];
    }
    doc.surchargeDrawing = {{{1, 1, 1}, {1, 1, 1}}};
    if (method == 1) doc.decimals = {3, 3, 3, 2, 3, 3, 3, 3};
    doc.points.assign(pt.begin(), pt.end());
    doc.segments = s.terrain.segments;

    // The mound, then the foot-protection blocks of the sides that have one.
    doc.blocks.push_back({0,
                          0,
                          -7311296,
                          (X(4) + X(8)) / 2,
                          (Y(0) + Y(4)) / 2,
                          {in.rubbleSaturatedWeight, 0.0, in.rubbleSubmergedWeight, 0.0, 0.0, in.rubbleFrictionAngle},
                          {},
                          {0, 4, 0, 1}});
    const double g = in.blockSaturatedWeight;
    // The third weight is derived from the data set's seawater weight, not from
    // blockSubmergedWeight: 22.6 less 10.1 gives 12.5. The last three places are left without a
    // value, which differs from 0.
    const std::array<std::optional<double>, 6> blockSoil{
        g, g, g - ds.conditions.SeawaterUnitWeight, std::nullopt, std::nullopt, std::nullopt};
    // The position given is the middle of the block: halfway between top and away in x, halfway
    // between away and bottom in y.
    auto footBlock = [&](int number, int slot, int top, int away, int bottom) {
        doc.blocks.push_back(
            {number, slot, -8355712, (X(top) + X(away)) / 2, (Y(away) + Y(bottom)) / 2, blockSoil, {}, {3, 4, 0, 0}});
    };
    // A weightless block is left out. The outside block keeps number 2 and slot 3 even when there
    // is no inside one.
    if (s.terrain.insideCode >= 4 && g > 0.0001) footBlock(1, 2, 11, 12, 13);
    if (s.terrain.outsideCode >= 4 && g > 0.0001) footBlock(2, 3, 15, 16, 17);
    return doc;
}

void writeSlopeDataFiles(const SlipState& state, const SlipInputs& in, const DataSet& ds, int16_t version,
                         platform::Notifier& notifier) {
    if (version != 2) return;  // the dialog asks for the layout 3400 only
    // Both checks stand before the loop, so a refusal leaves no file written.
    if (!exportableDataSet(ds, notifier)) return;
    if (!moundAccepted(in.outsideCrestLevel, in.outsideBottomLevel, in.insideCrestLevel, in.insideBottomLevel,
                       in.outsideShoulderWidth, in.insideShoulderWidth, notifier))
        return;
    std::string names;
    for (int i = 0; i < state.caseCount && i < kSlipCaseCapacity; ++i) {
        const SlipLoadCase& c = state.cases[static_cast<std::size_t>(i)];
        if (c.tideIndex < 0 || c.tideIndex > 3 || c.pattern < 0 || c.pattern > 5) continue;  // none is read
        // The tide's number, counted from 1, goes before its name and keeps files apart when two
        // tides share a name: tide 0 named H.W.L. gives "1H.W.L.".
        const std::string tail = "-直線すべり-" + std::to_string(c.tideIndex + 1) +
                                 trimmedName(state.tideNames[static_cast<std::size_t>(c.tideIndex)]) + "-" +
                                 trimmedName(state.caseNames[static_cast<std::size_t>(c.pattern)]) + ".RLP";
        const std::string path = ds.working.DataPathStem + tail;
        names += "\n" + ds.working.DataName + tail;
        // Stops the whole run, as a failed write does below; files of earlier cases stay in the
        // folder and the closing message is not shown.
        if (dataPathTooLong(path)) {
            showPathTooLong(notifier);
            return;
        }
        const fs::path file = platform::resolvePathNoCase(fs::path(path));
        if (!writeRlpDocument(file, slipRlpDocument(state, in, c, ds))) {
            showCannotWrite(notifier, file);
            return;
        }
    }
    notifier.show(std::string(kAppTitle),
                  "直線すべりデータ(RLP：Tallowen６Ver1.0) 作成終了\nデータフォルダを確認して下さい。\n" + names,
                  Buttons::Ok, Icon::None);
}

}  // namespace design
