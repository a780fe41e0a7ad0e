// Formwork quantities of a sloping-top caisson with triangular haunches that reach the
// ends (haunch kind 0).
#include <algorithm>
#include <cmath>

#include "engine/core/checklist_format.h"
#include "engine/core/entry.h"
#include "engine/earth/formwork.h"

namespace engine {

namespace {

constexpr double kFormworkPi = 3.141592653589793;

// Kinds 5 and 6 are trapezoids with parallel sides a and b at distance h; the other kinds ignore
// b. These two numbers mean something else than in the caisson rows.
struct SlopedRow {
    std::string name;
    double a = 0, b = 0, h = 0;
    int kind = 1;
    int count = 0;
    double area = 0;
};

const char* slopedPrefix(int kind) { return kind >= 4 ? "1/2×" : formulaPrefix(kind); }

double slopedArea(const SlopedRow& r) {
    switch (r.kind) {
    case 5: return (r.a + r.b) * 0.5 * r.h * r.count;
    // A trapezoid lying on a 45-degree chamfer of leg h, whose true width is √2 × h.
    case 6: return (r.a + r.b) * (std::sqrt(2.0) * 0.5) * r.h * r.count;
    default: return basicArea(r.kind, r.a, r.h, r.count);
    }
}

void appendSlopedFormula(std::string& text, const SlopedRow& r) {
    const std::string n = countText(r.count);
    switch (r.kind) {
    case 5: appendFormatted(text, "%s(%6.3f+%6.3f)×%6.3f%s", {slopedPrefix(r.kind), r.a, r.b, r.h, n}); break;
    case 6: appendFormatted(text, "%s(%6.3f+%6.3f)×%6.3f×√2%s", {slopedPrefix(r.kind), r.a, r.b, r.h, n}); break;
    default: appendFormatted(text, "%s%6.3f×%6.3f%s", {slopedPrefix(r.kind), r.a, r.h, n}); break;
    }
}

}  // namespace

int writeSlopingTopCaissonFormwork(const BlockRecord& blk, int slot, FormworkOutput& out) {
    const int ft = blk.footingType, nB = blk.roomsAcross, nL = blk.roomsAlong;
    const double H = blk.caissonHeight, tb = blk.bottomSlabThickness, hs = blk.slopeHeight;
    const double p1 = blk.firstPartitionDrop, B = blk.caissonWidth, tf = blk.frontWallThickness;
    const double tk = blk.rearWallThickness, tp = blk.partitionThicknessAcross, ts = blk.slopedWallThickness;
    const double L = blk.caissonLength, te = blk.sideWallThicknessAlong, tq = blk.partitionThicknessAlong;
    const double c = blk.haunchLeg, lf = blk.footingLength, hf = blk.footingHeight, hh = blk.footingHaunch;
    const double w1 = blk.roomWidths[0], w2 = nB >= 2 ? blk.roomWidths[1] : 0.0;
    const double th = blk.slopeAngle * kFormworkPi / 180;

    const double x0 = ft <= 4 ? lf : 0.0;
    // The sloped wall measures ts square to its face, so ts / sin(th) horizontally. Its inner face
    // therefore meets the front wall's inner face a3 below the outer bend: at 45 degrees with ts =
    // tf = 0.5, a1 is 0.707 and a3 is 0.207.
    const double a1 = ts / std::sin(th);
    const double a3 = std::tan(th) * (a1 - tf);
    // The same step once more for the haunch line, which runs c inside the inner face; its bend
    // lies a further a6 down.
    const double a4 = c / std::sin(th);
    const double a6 = std::tan(th) * (a4 - c);
    const double a7 = hs / std::tan(th);
    const double a9 = H - hs - tb - a3;
    const double a10 = a9 - a6;
    const double a11 = hs / std::sin(th);
    const double a12 = (a3 + hs) / std::sin(th);
    const double a13 = (a3 + hs + a6) / std::sin(th);
    const double Lin = L - 2 * te - (nL - 1) * tq - 2 * nL * c;
    // (P, Q) is the top and (R, S) the lower bend of that haunch line, as distance and height; V
    // and Y are the far sides of the first and second rooms, and X is the top of the first
    // partition.
    const double P = x0 + a7 + a1 + a4, Q = H;
    const double R = x0 + tf + c, S = H - hs - a3 - a6;
    const double V = x0 + tf + w1;
    const double Y = x0 + tf + w1 + tp + w2;
    const double X = H - p1;
    // Only an X above S leads to the interpolation below, and S == Q would make it divide by zero.
    if (X > S && S == Q)
        fatalError("傾斜堤ケーソン〔" + blk.name + "〕の型枠数量が計算できません。\n傾斜部の高さが 0 です。", "型枠計算");
    // Position of the haunch line at height X. With P = 8, R = 2, Q = 10, S = 4 and X = 7 it is 8
    // + 1 × (7 - 10) = 5.
    const double xX = X > S ? P + (R - P) / (S - Q) * (X - Q) : R;
    const bool drop = p1 > 0.0001;
    const bool both = ft == 1 || ft == 2;
    const bool level = ft == 1 || ft == 3 || ft == 6;

    std::vector<SlopedRow> rows;
    auto add = [&](const char* name, double a, double b, double h, int kind, int count) {
        rows.push_back({name, a, b, h, kind, count, 0});
    };
    // Has to stay the first row: the loop below keeps index 0 out of the total, and it is printed
    // in a table of its own.
    add("底面積", both ? B + 2 * lf : (ft == 3 || ft == 4 || ft == 6 || ft == 7) ? B + lf : B, 0, L, 1, 1);
    add("前壁 鉛直部", L, 0, ft >= 1 && ft <= 4 ? H - hs - hf - hh : H - hs, 1, 1);
    add("前壁 傾斜部", L, 0, a11, 1, 1);
    add("後壁", L, 0, (both || ft == 6 || ft == 7) ? H - hf - hh : H, 1, 1);
    add("側壁 (四角)", B, 0, H - hs, 1, 2);
    add("側壁 (三角)", a7, 0, hs, 4, 2);
    add("側壁 (四角)", B - a7, 0, hs, 1, 2);
    add("内側 前壁 鉛直部", Lin, 0, a9 - c, 1, 1);
    add("内側 前壁 傾斜部", Lin, 0, a12, 1, 1);
    add("内側 後壁", Lin, 0, H - tb - c, 1, 1);
    if (nB >= 2) add("内側 縦断側 第1隔壁", Lin, 0, H - tb - p1 - c, 1, 2);
    if (nB >= 3) add("内側 縦断側 第2隔壁～", Lin, 0, H - tb - c, 1, 2 * (nB - 2));
    // Above a lowered first partition the two front rooms form one space, measured to Y. The
    // trapezoid starts at the higher of X and S; the next two rows fill the gap between those
    // levels, as a rectangle or as a trapezoid of the first room.
    if (drop) add("内側 横断側 A,B室台形", Y - c - P, Y - c - xX, X > S ? Q - X : Q - S, 5, 2 * nL);
    if (drop && S > X) add("内側 横断側 A,B室四角", Y - c - R, 0, S - X, 1, 2 * nL);
    if (drop && X > S) add("内側 横断側 A室台形", V - c - xX, V - c - R, X - S, 5, 2 * nL);
    if (std::fabs(p1) < 0.0001) add("内側 横断側 A室台形", V - c - P, V - c - R, Q - S, 5, 2 * nL);
    add("内側 横断側 A室四角", w1 - 2 * c, 0, std::min(S, X) - tb - c, 1, 2 * nL);
    add("内側 横断側 B室四角", w2 - 2 * c, 0, drop ? X - tb - c : H - tb - c, 1, 2 * nL);
    if (nB > 2) {
        double rest = 0;
        for (int k = 2; k < nB && k < kMaxRooms; ++k) rest += blk.roomWidths[k] - 2 * c;
        add("内側 横断側 C室～", rest, 0, H - tb - c, 1, 2 * nL);
    }
    add("水平ハンチ 縦断側", c, 0, Lin, 2, 2 * nB);
    add("水平ハンチ 横断側", c, 0, B - tf - tk - (nB - 1) * tp - 2 * nB * c, 2, 2 * nL);
    add("鉛直ハンチ 前壁鉛直部", a9 - c, a10 - c, c, 6, 2 * nL);
    add("鉛直ハンチ 前壁傾斜部", a12, a13, c, 6, 2 * nL);
    // Either way the upright haunches number four per room, two of the first room's being the
    // front wall rows above. For nL = 1 and nB = 3 the rows from here give 4 + 2 + 4 = 10 when
    // lowered, else 2 + 8 = 10.
    if (drop)
        add("鉛直ハンチ 第1隔壁部", c, 0, H - tb - c - p1, 2, 4 * nL);
    else
        add("鉛直ハンチ 第1隔壁部", c, 0, H - tb - c, 2, 2 * nL);
    if (drop) add("鉛直ハンチ B室港内側", c, 0, H - tb - c, 2, 2 * nL);
    if (drop)
        add("鉛直ハンチ C室～", c, 0, H - tb - c, 2, 4 * nL * (nB - 2));
    else
        add("鉛直ハンチ B室～", c, 0, H - tb - c, 2, 4 * nL * (nB - 1));
    add("隅角部ハンチ", c, 0, c, 3, 4 * nB * nL);
    if (ft != 5) {
        add("フーチング縦断側", L, 0, hf, 1, both ? 2 : 1);
        add("フーチング横断側", lf, 0, hf, 1, both ? 4 : 2);
    }
    if (level) add("フーチングハンチ縦断側", hh, 0, L, 2, ft == 1 ? 2 : 1);
    if (ft != 5) add("フーチングハンチ横断側", level ? hh : lf, 0, hh, 4, both ? 4 : 2);

    // Lengths rounded first, then the area; rows without a count are not listed.
    std::vector<SlopedRow> listed;
    std::vector<LeftOutRow> leftOut;
    double total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SlopedRow r = rows[i];
        if (r.count <= 0) continue;
        // The formula prints lengths to three decimals, so the area is taken from the rounded ones
        // and a reader can recompute it.
        r.a = roundQuantity(r.a);
        r.b = roundQuantity(r.b);
        r.h = roundQuantity(r.h);
        r.area = roundQuantity(slopedArea(r));
        if (i == 0) {
            listed.push_back(r);
            continue;
        }
        if (r.area < 0) {
            leftOut.push_back({r.name, r.area});
            continue;
        }
        total += r.area;
        listed.push_back(r);
    }
    // The first row has a count of 1 and skips the sign test, so the list is not empty here.
    const SlopedRow& bottom = listed.front();

    const FormworkBlockTitle title(out, blk, true);
    writeConcreteTable(slot, out);
    writeFormworkTable(out, 1, total, leftOut, [&] {
        for (std::size_t i = 1; i < listed.size(); ++i) {
            const SlopedRow& r = listed[i];
            writeQuantityRow(out, r.name, ",,", [&](std::string& text, bool) { appendSlopedFormula(text, r); }, r.area);
        }
    });
    const QuantityHeading table("[底面型枠]");
    out.pageLines({"$H  ", "$0  1行.PFM", "00    [底面型枠]", "$0  VEZ_WK00.PFM", "03   数量 (m$U2$Z)",
                   "$0  VEZ_WK01.PFM /F", "01  " + bottom.name});
    out.pageLine("02  ", [&](std::string& text) { appendFormatted(text, "%6.3f×%6.3f", {bottom.a, bottom.h}); });
    out.pageLine("03  ", [&](std::string& text) { appendFormatted(text, "%1.3f", {bottom.area}); });
    out.pageLines({"$0  2行.PFM"});
    return 0;
}

}  // namespace engine
