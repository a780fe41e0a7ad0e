// A sloping-top caisson in the weight list: the member table of its concrete body, the
// filling pieces of its layers (sloping_caisson_fill.cpp), the check file and the elements.
#include "engine/body/sloping_caisson.h"

#include <cmath>
#include <initializer_list>
#include <new>
#include <string>

#include "engine/core/checklist_format.h"
#include "engine/core/csv_file.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/geometry.h"
#include "engine/core/rounding.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// The engine's value of pi for angles in degrees.
constexpr double kPi = 3.141592653589793;

double round3(double v) { return roundToUnit(v, 0.001, 0); }

std::string blockLabel(const BlockRecord& blk) { return "[" + blk.name + "]"; }

// Area centroid of a quadrilateral given by the points i, j, k, l of the cross-section.
void pointQuadCentroid(const SlopingTopGeometry& g, int i, int j, int k, int l, double& cx, double& cy) {
    double area = 0;
    quadAreaCentroid(g.px[i], g.py[i], g.px[j], g.py[j], g.px[k], g.py[k], g.px[l], g.py[l], area, cx, cy);
}

// Centroid of the haunch prism whose triangle (A, B, A') lies at one end and (C, D, C') at the
// other, the primed points being taken at z = h; given as (x, z, y).
void haunchPrismCentroid(double ax, double ay, double bx, double by, double cx0, double cy0, double dx,
                         double dy, double h, double& cx, double& cy) {
    const double pts[6][3] = {{ax, 0, ay}, {bx, 0, by}, {ax, h, ay},
                              {cx0, 0, cy0}, {dx, 0, dy}, {cx0, h, cy0}};
    double volume = 0, cz = 0, ignored = 0;
    prismVolumeCentroid(pts, volume, cx, ignored, cz);
    cy = cz;
}

CaissonMember member(const char* name, int divisor, int count, double B, double L, double H,
                     double centroidY, double centroidX, double centroidZ) {
    CaissonMember m;
    m.name = name;
    m.divisor = divisor;
    m.count = count;
    m.B = B;
    m.L = L;
    m.H = H;
    m.centroidY = centroidY;
    m.centroidX = centroidX;
    m.centroidZ = centroidZ;
    return m;
}

}  // namespace

double SlopingTopGeometry::xS(double y) const {
    return px[6] + (px[5] - px[6]) * (y - Hc) / (yF - Hc);
}

SlopingTopGeometry slopingTopGeometry(const BlockRecord& blk) {
    SlopingTopGeometry g;
    // Data the caisson cannot be computed with. One room across has no first partition and
    // no room B, which the members and the fill of room A are built on.
    if (blk.roomsAcross < 2 || blk.roomsAcross > kMaxRooms || blk.roomsAlong < 1 ||
        blk.roomsAlong > kMaxRooms)
        fatalError("上部斜面ケーソン" + blockLabel(blk) + "の室数が正しくありません。\n" +
                       "室数は横断方向 2～10、縦断方向 1～10 の範囲で設定して下さい。",
                   kSlopingTopCaissonCaption);
    if (blk.fillLayerCount < 0 || blk.fillLayerCount > kMaxFillLayers)
        fatalError("上部斜面ケーソン" + blockLabel(blk) + "の中詰め層数が0～8の範囲外のため計算できません。",
                   kSlopingTopCaissonCaption);
    g.theta = blk.slopeAngle * kPi / 180.0;
    const double sn = std::sin(g.theta), cs = std::cos(g.theta);
    if (std::fabs(sn) < 1e-9 || std::fabs(cs) < 1e-9)
        fatalError("上部斜面ケーソン" + blockLabel(blk) + "の傾斜角 (" + platform::formatFixed(blk.slopeAngle, 3) +
                       "度) では計算できません。\n傾斜角は 0度＜α＜180度 の範囲で、90度以外の値を設定して下さい。",
                   kSlopingTopCaissonCaption);
    const double tn = std::tan(g.theta);

    g.NA = blk.roomsAcross;
    g.NL = blk.roomsAlong;
    g.footingType = blk.footingType;
    g.haunchKind = blk.haunchKind;
    g.Hc = blk.caissonHeight;
    g.ts = blk.bottomSlabThickness;
    g.hS = blk.slopeHeight;
    g.p1 = blk.firstPartitionDrop;
    g.Bc = blk.caissonWidth;
    g.tF = blk.frontWallThickness;
    g.tR = blk.rearWallThickness;
    g.tp = blk.partitionThicknessAcross;
    g.tS = blk.slopedWallThickness;
    g.Lc = blk.caissonLength;
    g.te = blk.sideWallThicknessAlong;
    g.tq = blk.partitionThicknessAlong;
    g.h = blk.haunchLeg;
    g.hs = blk.slopedHaunchThickness;
    g.hE = blk.endHaunchLength;
    g.lf = blk.footingLength;
    g.hf = blk.footingHeight;
    g.hfh = blk.footingHaunch;
    for (int i = 0; i < kMaxRooms; ++i) {
        g.a[i] = blk.roomWidths[i];
        g.b[i] = blk.roomLengths[i];
    }

    g.xo = (g.footingType >= 1 && g.footingType <= 4) ? g.lf : 0.0;
    g.run = g.hS / tn;
    g.w = g.tS / sn;
    g.e = tn * (g.w - g.tF);
    g.ws = g.hs / sn;
    g.eh = tn * (g.ws - g.h);
    g.y0 = g.Hc - g.hS;
    g.yF = g.y0 - g.e;
    g.yJ = g.yF - g.eh;
    g.hV = g.yF - g.ts;
    g.hVp = g.yJ - g.ts;
    g.hsc = g.hs / cs;
    g.hc = g.h / cs;
    g.sO = g.hS / sn;
    g.sI = (g.hS + g.e) / sn;
    g.sIp = (g.hS + g.e + g.eh) / sn;
    g.yP = g.Hc - g.p1;
    g.yN = g.ts + g.h;

    const int NA = g.NA, NL = g.NL;
    double x = g.xo + g.tF;
    double sumC = 0, sumW = 0, sumWC = 0;
    for (int i = 0; i < NA; ++i) {
        g.c[i] = x + g.a[i] / 2;
        x += g.a[i] + g.tp;
        g.p[i] = g.c[i] + g.a[i] / 2 + g.tp / 2;
        sumC += g.c[i];
        sumW += g.a[i] - 2 * g.h;
        sumWC += (g.a[i] - 2 * g.h) * g.c[i];
        g.sumA += g.a[i];
    }
    g.cMean = sumC / NA;
    // Rooms no wider than their haunches leave nothing to weight: take the plain mean.
    g.cH = std::fabs(sumW) > 1e-12 ? sumWC / sumW : g.cMean;
    if (NA >= 3) {
        double sp = 0, sc = 0;
        for (int i = 1; i <= NA - 2; ++i) sp += g.p[i];
        for (int i = 2; i <= NA - 1; ++i) sc += g.c[i];
        g.pMean = sp / (NA - 2);
        g.cC = sc / (NA - 2);
    }
    double z = g.te;
    for (int j = 0; j < NL; ++j) {
        g.z[j] = z;
        z += g.b[j] + g.tq;
        g.sumL += g.b[j];
    }
    g.xA1 = g.xo + g.tF + g.a[0];
    g.xR2 = g.xA1 + g.tp + g.a[1];

    auto setPoint = [&g](int k, double px, double py) {
        g.px[k] = px;
        g.py[k] = py;
    };
    setPoint(1, g.xo, g.ts);
    setPoint(2, g.xo, g.y0);
    setPoint(3, g.xo + g.run, g.Hc);
    setPoint(4, g.xo + g.tF, g.ts);
    setPoint(5, g.xo + g.tF, g.yF);
    setPoint(6, g.xo + g.run + g.w, g.Hc);
    setPoint(7, g.xo + g.run + g.w + g.ws, g.Hc);
    setPoint(8, g.xo + g.tF + g.h, g.yJ);
    setPoint(9, g.xo + g.tF + g.h, g.ts);
    setPoint(10, g.xo + g.tF, g.yF - g.hsc);
    return g;
}

void buildSlopingTopCaissonMembers(const BlockRecord& blk, const SlopingTopGeometry& g,
                                   CaissonMemberTable& table) {
    clearCaissonMemberTable(table);
    const int NA = g.NA, NL = g.NL, k = g.haunchKind;
    const double zc = g.Lc / 2;
    const double Hc = g.Hc, ts = g.ts, xo = g.xo, h = g.h;
    auto add = [&table](const CaissonMember& m) { appendCaissonMember(table, m, kSlopingTopCaissonCaption); };
    double cx = 0, cy = 0;

    // Bottom slab and the two parts of the front wall.
    add(member("底版            ", 1, 1, g.Bc, g.Lc, ts, ts / 2, xo + g.Bc / 2, zc));
    pointQuadCentroid(g, 1, 2, 5, 4, cx, cy);
    add(member("前壁 鉛直部     ", 1, 1, g.tF, g.Lc, ((g.y0 - ts) + g.hV) / 2, cy, cx, zc));
    pointQuadCentroid(g, 2, 3, 6, 5, cx, cy);
    add(member("前壁 傾斜部     ", 1, 1, g.tS, g.Lc, (g.sO + g.sI) / 2, cy, cx, zc));
    add(member("後壁            ", 1, 1, g.tR, g.Lc, Hc - ts, ts + (Hc - ts) / 2, xo + g.Bc - g.tR / 2, zc));

    // Side walls: below the inner foot of the slope, the triangle under the sloped wall and
    // the rest of the band of the slope.
    const double B5 = g.Bc - g.tF - g.tR, H5 = g.hV;
    const double B6 = g.run + g.w - g.tF, H6 = g.e + g.hS;
    const double B7 = B5 - B6, H7 = g.e + g.hS;
    const double y5 = ts + H5 / 2, x5 = xo + g.tF + B5 / 2;
    const double y6 = ts + g.hV + H6 / 3, x6 = xo + g.tF + 2 * B6 / 3;
    const double y7 = ts + g.hV + H7 / 2, x7 = xo + g.run + g.w + B7 / 2;
    add(member("側壁(四角)      ", 1, 2, B5, g.te, H5, y5, x5, zc));
    add(member("側壁(三角)      ", 2, 2, B6, g.te, H6, y6, x6, zc));
    add(member("側壁(四角)      ", 1, 2, B7, g.te, H7, y7, x7, zc));
    if (NL >= 2) {
        add(member("隔壁横断側(四角)", 1, NL - 1, B5, g.tq, H5, y5, x5, zc));
        add(member("隔壁横断側(三角)", 2, NL - 1, B6, g.tq, H6, y6, x6, zc));
        add(member("隔壁横断側(四角)", 1, NL - 1, B7, g.tq, H7, y7, x7, zc));
    }

    // Partitions along the wall.
    if (NA >= 2) {
        const double H11 = Hc - ts - g.p1;
        add(member("隔壁縦断側(第1) ", 1, 1, g.tp, g.sumL, H11, ts + H11 / 2, g.xA1 + g.tp / 2, zc));
    }
    if (NA >= 3) {
        const double H12 = Hc - ts;
        add(member("隔壁縦断側(第2) ", 1, NA - 2, g.tp, g.sumL, H12, ts + H12 / 2, g.pMean, zc));
    }

    // Horizontal and corner haunches along the slab.
    add(member("水平ハンチ 縦断 ", 2, 2 * NA, h, g.sumL - 2 * h * NL, h, ts + h / 3, g.cMean, zc));
    add(member("水平ハンチ 横断 ", 2, 2 * NL, g.sumA - 2 * h * NA, h, h, ts + h / 3, g.cH, zc));
    add(member("隅角ハンチ      ", 3, 4 * NA * NL, h, h, h, ts + 3 * h / 8, g.cMean, zc));

    // Vertical haunches of room A at the front wall: the vertical part and the part under
    // the sloped wall, by the section of the slope haunch.
    const bool triangle = (k == 0 || k == 2);
    const int n16 = (k == 0 || k == 3) ? 2 * NL : 2 * NL - 2;
    if (triangle) {
        haunchPrismCentroid(g.px[4], g.py[4], g.px[9], g.py[9], g.px[5], g.py[5], g.px[8], g.py[8], h, cx, cy);
        add(member("鉛直ハンチ鉛直部", 2, n16, h, h, (2 * g.hV + g.hVp) / 3, cy, cx, zc));
        haunchPrismCentroid(g.px[5], g.py[5], g.px[8], g.py[8], g.px[6], g.py[6], g.px[7], g.py[7], h, cx, cy);
        add(member("鉛直ハンチ傾斜部", 2, n16, h, h, (2 * g.sI + g.sIp) / 3, cy, cx, zc));
    } else {
        haunchPrismCentroid(g.px[4], g.py[4], g.px[9], g.py[9], g.px[10], g.py[10], g.px[8], g.py[8], h, cx, cy);
        add(member("鉛直ハンチ鉛直部", 2, n16, h, h, (2 * (g.hV - g.hsc) + g.hVp) / 3, cy, cx, zc));
        pointQuadCentroid(g, 5, 6, 7, 10, cx, cy);
        add(member("鉛直ハンチ傾斜部", 1, n16, g.hs, h, (g.sI + g.sIp + g.hc) / 2, cy, cx, zc));
    }
    if (k == 1 || k == 2)
        add(member("鉛直ハンチ前壁端部", 2, 2, h, h, g.hE, ts + g.hE / 2, xo + g.tF + h / 3, zc));
    {
        const double H19 = Hc - ts - g.p1;
        add(member("鉛直ハンチ第1隔壁", 2, 4 * NL, h, h, H19, ts + H19 / 2, g.p[0], zc));
        const double H20 = Hc - ts;
        add(member("鉛直ハンチB室港内", 2, 2 * NL, h, h, H20, ts + H20 / 2, g.xR2 - h / 3, zc));
    }
    if (NA >= 3) {
        const double H21 = Hc - ts;
        add(member("鉛直ハンチC室～", 2, 4 * NL * (NA - 2), h, h, H21, ts + H21 / 2, g.cC, zc));
    }

    // Footing and footing haunch by the footing type.
    int n22 = 0, n23 = 0;
    double x22 = 0, x23 = 0, B23 = 0;
    const double lf = g.lf, hfh = g.hfh, Bc = g.Bc;
    switch (g.footingType) {
    case 1: n22 = 2; x22 = xo + Bc / 2; B23 = hfh; n23 = 2; x23 = xo + Bc / 2; break;
    case 2: n22 = 2; x22 = xo + Bc / 2; B23 = lf; n23 = 2; x23 = xo + Bc / 2; break;
    case 3: n22 = 1; x22 = lf / 2; B23 = hfh; n23 = 1; x23 = lf - hfh / 3; break;
    case 4: n22 = 1; x22 = lf / 2; B23 = lf; n23 = 1; x23 = 2 * lf / 3; break;
    case 6: n22 = 1; x22 = Bc + lf / 2; B23 = hfh; n23 = 1; x23 = Bc + hfh / 3; break;
    case 7: n22 = 1; x22 = Bc + lf / 2; B23 = lf; n23 = 1; x23 = Bc + lf / 3; break;
    default: break;   // 5: no footing
    }
    add(member("フーチング      ", 1, n22, lf, g.Lc, g.hf, g.hf / 2, x22, zc));
    add(member("フーチングハンチ", 2, n23, B23, g.Lc, hfh, g.hf + hfh / 3, x23, zc));

    for (int r = 0; r < table.count; ++r) table.rows[static_cast<std::size_t>(r)].unitWeight = blk.aboveWaterUnitWeight;
}

namespace {

// B, L, H, the divisor and count, the empty V and the centroid of a row of the check file, each
// number formatted in the row so far (named by its column).
void appendMeasures(CsvRow& row, std::initializer_list<double> sizes, int divisor, int count,
                    std::initializer_list<double> centroid) {
    const char* between = "";
    for (double v : sizes) {
        row += between;
        row += fixedText(v, 6);
        between = ",";
    }
    row += "," + std::to_string(divisor) + "," + std::to_string(count) + ",";
    for (double v : centroid) {
        row += ",";
        row += fixedText(v, 6);
    }
}

}  // namespace

bool writeSlopingTopCaissonCsv(const CaissonMemberTable& members,
                               const std::vector<MergedPieceTable>& tables) {
    platform::TextWriter out;
    if (!out.openReplacing(programFile(kSlopingTopCaissonCsv))) return false;
    {
        CsvOnWriter table(kSlopingTopCaissonCsv, out);
        auto i = [](int v) { return std::to_string(v); };
        table.line();
        table.title(0, "上部斜面ケーソン");
        table.heading(",名称,,B,L,H,係数,個数,V,x,y,z");
        for (int r = 0; r < members.count; ++r) {
            const CaissonMember& m = members.rows[static_cast<std::size_t>(r)];
            CsvRow row("," + m.name + ",,");
            appendMeasures(row, {m.B, m.L, m.H}, m.divisor, m.count, {m.centroidX, m.centroidY, m.centroidZ});
            table.line(row);
        }
        table.line();
        table.line();
        table.title(0, "中詰材");
        table.heading("中詰材No,名称,sw,B,L,H,係数,個数,V,x,y,z");
        for (std::size_t layer = 0; layer < tables.size(); ++layer) {
            const MergedPieceTable& t = tables[layer];
            for (int code = 0; code <= 12; ++code) {
                for (int r = 0; r < t.count; ++r) {
                    const MergedPiece& p = t.rows[static_cast<std::size_t>(r)];
                    if (p.pieceCode != code) continue;
                    CsvRow row(i(static_cast<int>(layer)) + "," + p.name + "," + i(p.pieceCode) + ",");
                    appendMeasures(row, {p.B, p.L, p.H}, p.divisor, p.count, {p.centroidX, p.centroidY, p.centroidZ});
                    table.line(row);
                }
            }
        }
    }
    return out.close();
}

int computeSlopingTopCaissonWeight(int slot, ElementList& list, double /*level*/, int /*mode*/) {
    const BlockRecord& blk = block(slot);
    const SlopingTopGeometry g = slopingTopGeometry(blk);

    CaissonMemberTable members;
    buildSlopingTopCaissonMembers(blk, g, members);

    std::vector<MergedPieceTable> layers;
    try {
        layers.resize(static_cast<std::size_t>(blk.fillLayerCount));
    } catch (const std::bad_alloc&) {
        fatalError("メモリー(nkbhl)が確保できません", kSlopingTopCaissonCaption);
    }
    buildSlopingTopCaissonFillPieces(blk, g, layers);

    // The check file is for the user only: the weights do not depend on it.
    if (!writeSlopingTopCaissonCsv(members, layers))
        tellOutputNotWritten(kSlopingTopCaissonCsv, std::string("ファイル (") + kSlopingTopCaissonCsv + ") が作成できません。",
                             platform::Icon::Warning, kSlopingTopCaissonCaption);

    const double meterLength = std::fabs(blk.meterLength) >= 0.0001 ? blk.meterLength : blk.caissonLength;
    auto volumeOf = [](double B, double L, double H, int n, int d) { return d == 0 ? 0.0 : B * L * H * n / d; };

    // The concrete body.
    {
        ElementRecord& e = appendElement(list);
        e.name = elementName(blk.name);
        e.materialClass = blk.partialFactorClass;
        e.blockSlot = slot;
        e.caltype = kCalcByMembers;
        e.meterLength = meterLength;
        e.part = 0;
        for (int r = 0; r < members.count; ++r) {
            const CaissonMember& m = members.rows[static_cast<std::size_t>(r)];
            if (m.count == 0 || std::fabs(volumeOf(m.B, m.L, m.H, m.count, m.divisor)) < 0.0001) continue;
            ElementRow& row = appendRow(e);
            row.name = elementName(m.name);
            row.subName = m.subName;
            row.divisor = m.divisor;
            row.pieces = m.count;
            row.base = round3(m.B);
            row.height = round3(m.H);
            row.length = round3(m.L);
            row.unitWeight = m.unitWeight;
            row.x = round3(blk.placementX + m.centroidX);
            row.y = round3(blk.placementY + m.centroidY);
        }
    }

    // One element per fill layer (also when no piece of it is left), pieces by piece code.
    appendFillLayerElements(list, blk, slot, layers, meterLength, false, true);
    return 0;
}

}  // namespace engine
