#include "engine/body/caisson_outline_buoyancy.h"

#include <cmath>

#include "engine/core/engine_data.h"
#include "engine/core/rounding.h"

namespace engine {

namespace {

constexpr double kTol = 0.0001;
constexpr double kPi = 3.141592653589793;

double round3(double v) { return roundToUnit(v, 0.001, 0); }

// What every outline row shares: the length along the wall and the water's unit weight.
struct OutlineElement {
    ElementRecord& e;
    double length;
    double gammaWater;

    void row(const char* name, double base, double height, int divisor, int pieces, double x, double y) {
        if (pieces == 0) return;
        ElementRow& r = appendRow(e);
        r.name = name;
        r.base = base;
        r.height = height;
        r.length = length;
        r.divisor = divisor;
        r.pieces = pieces;
        r.unitWeight = gammaWater;
        r.x = round3(x);
        r.y = round3(y);
    }
};

OutlineElement openElement(int slot, ElementList& list) {
    const BlockRecord& b = block(slot);
    ElementRecord& e = appendElement(list);
    e.blockSlot = slot;
    e.name = elementName(b.name);
    e.materialClass = -1;
    e.deductFlag = 0;
    e.part = 0;
    e.caltype = kCalcByOutline;
    double length = 1.0;
    if (std::fabs(b.meterLength) >= kTol) {
        length = b.caissonLength;
        e.meterLength = b.meterLength;
        e.perLength = 1;
    } else {
        e.meterLength = 1.0;
        e.perLength = 0;
    }
    return OutlineElement{e, length, b.aboveWaterUnitWeight - b.caissonSubmergedUnitWeight};
}

// Footings on both sides (types 1 and 2) count twice, on one side once, none (type 5) not.
int footingPieces(int type) {
    switch (type) {
    case 1:
    case 2: return 2;
    case 3:
    case 4:
    case 6:
    case 7: return 1;
    default: return 0;
    }
}

bool horizontalFooting(int type) { return type == 1 || type == 3 || type == 6; }

// The footing and its haunch below the level. `state` tells the rows: 0 footing and full
// haunch, 1 footing and the wet part of the haunch (haunch A and B), 2 the wet part of the
// footing only. `dry` is the part of the haunch above the water, `hf` the wet footing height.
void footingRows(OutlineElement& out, const BlockRecord& b, double XB, int state, double hf, double dry) {
    const int type = b.footingType;
    const int n = footingPieces(type);
    if (n == 0) return;
    const double X = b.placementX, Y = b.placementY, B = b.caissonWidth;
    const double fw = b.footingLength, fh = b.footingHeight, hh = b.footingHaunch;
    const double hw = hh - dry;
    // Footing.
    double xf = XB + B / 2;
    if (type == 3 || type == 4) xf = X + fw / 2;
    if (type == 6 || type == 7) xf = X + B + fw / 2;
    out.row("フーチング", fw, hf, 1, n, xf, Y + hf / 2);
    if (state == 2) return;

    // Haunch: the triangle of the wet height and, when the water cuts it, the part under
    // its dry top (a rectangle against the face).
    const bool flat = horizontalFooting(type);
    const double dryRun = flat ? dry : (hh != 0 ? fw * dry / hh : 0.0);   // width of the dry part's foot
    const double baseA = flat ? hw : fw - dryRun;
    double xA = XB + B / 2, xB = XB + B / 2;
    switch (type) {
    case 3: xA = X + fw - dry - hw / 3; xB = X + fw - dry / 2; break;
    case 4: xA = X + 2 * (fw - dryRun) / 3; xB = X + fw - dryRun / 2; break;
    case 6: xA = X + B + dry + hw / 3; xB = X + B + dry / 2; break;
    case 7: xA = X + B + dryRun + (fw - dryRun) / 3; xB = X + B + dryRun / 2; break;
    default: break;
    }
    const double yA = Y + fh + hw / 3;
    if (state == 0) {
        out.row("フーチングハンチ", baseA, hw, 2, n, xA, yA);
    } else {
        out.row("フーチングハンチA", baseA, hw, 2, n, xA, yA);
        out.row("フーチングハンチB", dryRun, hw, 1, n, xB, Y + fh + hw / 2);
    }
}

double seaFace(const BlockRecord& b) {
    return (b.footingType >= 1 && b.footingType <= 4) ? b.placementX + b.footingLength : b.placementX;
}

}  // namespace

int computeCaissonBuoyancyByOutline(int slot, ElementList& list, double L) {
    const BlockRecord& b = block(slot);
    const double Y = b.placementY, H = b.caissonHeight, B = b.caissonWidth;
    const double top = Y + H, footTop = Y + b.footingHeight, haunchTop = footTop + b.footingHaunch;
    int state = 0;
    if (L > top) state = 0;
    else if (L > haunchTop) state = 1;
    else if (L > footTop) state = 2;
    else if (L > Y) state = 3;
    else return -1;

    const double XB = seaFace(b);
    const double hc = state == 0 ? H : L - Y;
    const double hf = state == 3 ? L - Y : b.footingHeight;
    const double dry = state == 2 ? haunchTop - L : 0.0;
    OutlineElement out = openElement(slot, list);
    out.row("ケーソン  ", B, hc, 1, 1, XB + B / 2, Y + hc / 2);
    footingRows(out, b, XB, state <= 1 ? 0 : (state == 2 ? 1 : 2), hf, dry);
    return 0;
}

int computeSlopingTopCaissonBuoyancyByOutline(int slot, ElementList& list, double L) {
    const BlockRecord& b = block(slot);
    const double Y = b.placementY, H = b.caissonHeight, B = b.caissonWidth, hs = b.slopeHeight;
    const double top = Y + H, slopeFoot = top - hs;
    const double footTop = Y + b.footingHeight, haunchTop = footTop + b.footingHaunch;
    int state = 0;
    if (L > top + kTol) state = 0;
    else if (L > slopeFoot + kTol) state = 1;
    else if (L > haunchTop + kTol) state = 2;
    else if (L > footTop + kTol) state = 3;
    else if (L > Y + kTol) state = 4;
    else return -1;

    const double XB = seaFace(b);
    const double a = hs / std::tan(b.slopeAngle * kPi / 180.0);   // horizontal run of the sloped face
    OutlineElement out = openElement(slot, list);
    if (state <= 1) {
        out.row("直立部", B, H - hs, 1, 1, XB + B / 2, Y + (H - hs) / 2);
        // Under the sloped face: the triangle between the face and the vertical through its
        // top end, and the rectangle behind it, up to the water or to the crown.
        const double hw = state == 0 ? hs : L - slopeFoot;
        const double run = state == 0 ? a : a * hw / hs;
        out.row("傾斜部 三角", run, hw, 2, 1, XB + 2 * run / 3, slopeFoot + hw / 3);
        out.row("傾斜部 四角", B - run, hw, 1, 1, XB + run + (B - run) / 2, slopeFoot + hw / 2);
    } else {
        out.row("直立部", B, L - Y, 1, 1, XB + B / 2, Y + (L - Y) / 2);
    }
    const double hf = state == 4 ? L - Y : b.footingHeight;
    const double dry = state == 3 ? haunchTop - L : 0.0;
    footingRows(out, b, XB, state <= 2 ? 0 : (state == 3 ? 1 : 2), hf, dry);
    return 0;
}

}  // namespace engine
