// Filling pieces of a caisson's rooms. One filling layer in one room is the prism of the
// layer over a plan taken at a suitable height, less the haunch parts inside it (negative
// divisors): the vertical haunches in the room corners, the horizontal and corner haunches
// at the bottom slab and, with a top band, the inclined band haunch under the band. The
// pieces of all rooms are merged into one table per layer.
#include <cmath>

#include "engine/body/caisson.h"

namespace engine {

namespace {

constexpr double kTol = 0.0001;

// Height code of a layer boundary, tested in this order: on the band's top (11), on its
// underside (7), on the bottom of the band haunch (9), on the top of the slab haunches (2),
// on the slab (4); above the band's top (10), above its underside (6), above the haunch
// bottom (8), above the slab haunches (1), above the slab (3); at or below the slab (5).
int levelCode(double v, bool band, double ztBand, double zu, double zh, double tv, double ts) {
    if (band && std::fabs(v - ztBand) < kTol) return 11;
    if (band && std::fabs(v - zu) < kTol) return 7;
    if (band && std::fabs(v - zh) < kTol) return 9;
    if (std::fabs(v - tv) < kTol) return 2;
    if (std::fabs(v - ts) < kTol) return 4;
    if (band && v > ztBand) return 10;
    if (band && v > zu) return 6;
    if (band && v > zh) return 8;
    if (v > tv) return 1;
    if (v > ts) return 3;
    return 5;
}

// Case of a layer in a room from the codes of its top and bottom; 0: no pieces.
int layerCase(int topCode, int bottomCode) {
    int col = -1;
    switch (bottomCode) {
    case 10: col = 0; break;
    case 11: col = 1; break;
    case 6: col = 2; break;
    case 7: col = 3; break;
    case 8: col = 4; break;
    case 9: col = 5; break;
    case 1: col = 6; break;
    case 2: col = 7; break;
    case 3: col = 8; break;
    case 4: col = 9; break;
    default: return 0;
    }
    static const int kRow10[10] = {17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
    static const int kRow11[10] = {0, 0, 6, 6, 7, 8, 9, 9, 10, 11};
    static const int kRow7[10] = {0, 0, 0, 0, 12, 13, 14, 14, 15, 16};
    static const int kRow9[10] = {0, 0, 0, 0, 0, 0, 1, 1, 2, 4};
    static const int kRow2[10] = {0, 0, 0, 0, 0, 0, 0, 0, 2, 4};
    static const int kRow3[10] = {0, 0, 0, 0, 0, 0, 0, 0, 5, 3};
    switch (topCode) {
    case 10: return kRow10[col];
    case 11: case 6: return kRow11[col];
    case 7: case 8: return kRow7[col];
    case 9: case 1: return kRow9[col];
    case 2: return kRow2[col];
    case 3: return kRow3[col];
    default: return 0;
    }
}

bool among(int c, std::initializer_list<int> set) {
    for (int v : set)
        if (v == c) return true;
    return false;
}

}  // namespace

void buildCaissonFillPieces(const BlockRecord& blk, int layer, int mode,
                            const CaissonRoomPositions& positions, int cornerHaunchSwitchValue,
                            double top[kMaxRooms], double bottom[kMaxRooms],
                            MergedPieceTable& table) {
    table.count = 0;
    if (layer < 0 || layer >= kMaxFillLayers) return;
    const FillLayer& fl = blk.fillLayers[layer];
    const int NA = blk.roomsAcross, NL = blk.roomsAlong;
    if (NA < 1 || NA > kMaxRooms || NL < 1 || NL > kMaxRooms) return;
    const int ft = blk.footingType;
    const double H = blk.caissonHeight, ts = blk.bottomSlabThickness;
    const double B = blk.caissonWidth, lf = blk.footingLength, tw = blk.sideWallThicknessAcross;
    const double tp = blk.partitionThicknessAcross, L = blk.caissonLength;
    const double te = blk.sideWallThicknessAlong, tq = blk.partitionThicknessAlong;
    const double hv = blk.verticalHaunch, hh = blk.horizontalHaunch;
    const double* a = blk.roomWidths;
    const double* bl = blk.roomLengths;
    const double xo = (ft >= 1 && ft <= 4) ? lf : 0.0;
    const bool band = blk.topBandOn == 1;
    const double db = blk.bandDepthFromCrown, hb = blk.bandHeight, hbh = blk.bandHaunchHeight;
    const double ws = blk.bandSideWallWidening, wp = blk.bandPartitionWidening;
    const double tv = ts + hv;
    const double ztBand = H - db;
    const double zu = H - db - hb;
    const double zh = zu - hbh;
    const double r2 = std::sqrt(2.0);
    const double gamma = mode == 0 ? fl.saturatedUnitWeight
                                   : fl.saturatedUnitWeight - fl.submergedUnitWeight;

    // Names: band off (16 bytes) and band on (14 bytes, some with a sub-name).
    const char* const vertName = band ? "    垂直ハンチ" : "      垂直ハンチ";
    const char* const bandHaunchName = "    鉢巻ハンチ";
    const char* const acrossName = band ? "    水平ハンチ" : "    水平横ハンチ";
    const char* const acrossSub = band ? "          法直" : "";
    const char* const alongName = band ? "    水平ハンチ" : "    水平縦ハンチ";
    const char* const alongSub = band ? "          法平" : "";
    const char* const cornerAName = band ? " 隅角部ハンチA" : "   隅角部ハンチA";
    const char* const cornerBName = band ? " 隅角部ハンチB" : "   隅角部ハンチB";
    const char* const cornerName = band ? "  隅角部ハンチ" : "   隅角部ハンチ";

    auto add = [&](int code, const std::string& name, const char* sub, int d, int n, double pB,
                   double pL, double pH, double cy, double cx, double cz) {
        MergedPiece m;
        m.name = name;
        m.subName = sub;
        m.divisor = d;
        m.count = n;
        m.B = pB;
        m.L = pL;
        m.H = pH;
        m.centroidY = cy;
        m.centroidX = cx;
        m.centroidZ = cz;
        m.unitWeight = gamma;
        m.pieceCode = code;
        m.materialClass = fl.partialFactorClass;
        addMergedPiece(table, m);
    };

    // Levels of this layer in every room across.
    for (int i = 0; i < NA; ++i) {
        top[i] = bottom[i];
        bottom[i] = top[i] - fl.layerThickness[i];
    }
    int cases[kMaxRooms] = {};
    for (int i = 0; i < NA; ++i)
        cases[i] = layerCase(levelCode(top[i], band, ztBand, zu, zh, tv, ts),
                             levelCode(bottom[i], band, ztBand, zu, zh, tv, ts));

    auto tLf = [&](int i) { return i == 0 ? ws : wp; };
    auto tRf = [&](int i) { return i == NA - 1 ? ws : wp; };
    auto tNf = [&](int j) { return j == 0 ? ws : wp; };
    auto tFf = [&](int j) { return j == NL - 1 ? ws : wp; };

    double x = xo + tw;
    for (int i = 0; i < NA; ++i) {
        const int cs = cases[i];
        const double tp_i = top[i], bt = bottom[i], c = positions.roomCentres[i];
        const double ai = a[i];
        const double tL = tLf(i), tR = tRf(i);
        double z = te;
        for (int j = 0; j < NL && cs != 0; ++j) {
            const double bj = bl[j];
            const double tN = tNf(j), tF = tFf(j);
            const double zMid = z + bj / 2;

            // A: above the band's top while the partitions stand.
            if (cs >= 17 && cs <= 26 && blk.partitionsLowered == 0) {
                const double hA = cs == 17 ? tp_i - bt : tp_i - ztBand;
                const double yA = cs == 17 ? bt : ztBand;
                add(0, fl.layerName, "", 1, 1, ai, bj, hA, yA + hA / 2, c, zMid);
                add(1, vertName, "", -2, 4, hv, hv, hA, yA + hA / 2, c, zMid);
            }
            // B: below the band.
            if (!among(cs, {6, 7, 12, 17, 18, 19, 20, 21})) {
                const double hB = among(cs, {8, 9, 10, 11, 22, 23, 24, 25, 26}) ? zu - bt
                                                                                : tp_i - bt;
                const bool inHaunch = cs == 3 || cs == 5;
                const double b1 = inHaunch ? ai - 2 * hv + 2 * (tp_i - ts) : ai;
                const double l1 = inHaunch ? bj - 2 * hv + 2 * (tp_i - ts) : bj;
                const double leg = cs == 3 ? tp_i - bt : cs == 5 ? tp_i - ts : hv;
                add(0, fl.layerName, "", 1, 1, b1, l1, hB, bt + hB / 2, c, zMid);
                add(1, vertName, "", -2, 4, leg, leg, hB, bt + hB / 2, c, zMid);
            }
            // C: inside the band, where the band narrows the room.
            if ((cs >= 6 && cs <= 11) || (cs >= 19 && cs <= 26)) {
                double hC = 0;
                if (cs == 6) hC = tp_i - bt;
                else if (cs == 19 || cs == 20) hC = ztBand - bt;
                else if (cs >= 7 && cs <= 11) hC = tp_i - zu;
                else hC = ztBand - zu;
                const double yC = (cs == 6 || cs == 19 || cs == 20) ? bt : zu;
                const double BC = ai - tL - tR, LC = bj - tN - tF;
                const double cx = x + tL + BC / 2, cz = z + tN + LC / 2;
                add(0, fl.layerName, "", 1, 1, BC, LC, hC, yC + hC / 2, cx, cz);
                add(1, vertName, "", -2, 4, hv, hv, hC, yC + hC / 2, cx, cz);
            }
            // D: the layer's bottom inside the band haunch; the prism over the room's plan
            // at the bottom, where the haunch takes the share (1 - u/hbh) of each widening.
            if (cs == 7 || cs == 12 || cs == 21) {
                const double u = zu - bt;
                const double hD = cs == 12 ? tp_i - bt : zu - bt;
                const double BD = ai - tL - tR + u * (tL + tR) / hbh;
                const double LD = bj - tN - tF + u * (tN + tF) / hbh;
                const double cx = x + tL - u * tL / hbh + BD / 2;
                const double cz = z + tN - u * tN / hbh + LD / 2;
                add(0, fl.layerName, "", 1, 1, BD, LD, hD, bt + hD / 2, cx, cz);
                add(1, vertName, "", -2, 4, hv, hv, hD, bt + hD / 2, cx, cz);
            }
            // E: the band haunch inside the layer, deducted.
            if ((cs >= 7 && cs <= 16) || (cs >= 21 && cs <= 26)) {
                const double eTop = (cs >= 12 && cs <= 16) ? tp_i : zu;
                const double eBot = (cs == 7 || cs == 12 || cs == 21) ? bt : zh;
                const double h = eTop - eBot;
                double h0 = eBot - zh;
                if (h0 < kTol) h0 = 0;
                const double gL = h * tL / hbh, gR = h * tR / hbh;
                const double gN = h * tN / hbh, gF = h * tF / hbh;
                const double kL = h0 * tL / hbh, kR = h0 * tR / hbh;
                const double kN = h0 * tN / hbh, kF = h0 * tF / hbh;
                const double yE = zh + h0 + 2 * h / 3;
                const double BE = ai - 2 * hv - gL - gR - kL - kR;
                const double LE = bj - 2 * hv - gN - gF - kN - kF;
                const char* sideN = "     水平 法直";
                const char* sideL = "     水平 法平";
                add(9, bandHaunchName, sideN, -2, 1, BE, gN, h, yE, x + hv + kL + gL + BE / 2,
                    z + kN + gN / 3);
                add(9, bandHaunchName, sideN, -2, 1, BE, gF, h, yE, x + hv + kL + gL + BE / 2,
                    z + bj - kF - gF / 3);
                add(10, bandHaunchName, sideL, -2, 1, gL, LE, h, yE, x + kL + gL / 3,
                    z + hv + kN + gN + LE / 2);
                add(10, bandHaunchName, sideL, -2, 1, gR, LE, h, yE, x + ai - kR - gR / 3,
                    z + hv + kN + gN + LE / 2);
                for (int k = 0; k < 4; ++k) {
                    double px = x, pz = z, ta = gL, tb = gN, oa = kL, ob = kN;
                    switch (k) {
                    case 0: break;
                    case 1: px = x + ai; ta = gR; oa = kR; break;
                    case 2: px = x + ai; pz = z + bj; ta = gR; tb = gF; oa = kR; ob = kF; break;
                    default: pz = z + bj; tb = gF; ob = kF; break;
                    }
                    auto corner = [&](int code, const char* sub, int d, double pB, double pL,
                                      double cy, double p, double q, double r, double s) {
                        double dx = 0, dz = 0;
                        switch (k) {
                        case 0: dx = p; dz = s; break;
                        case 1: dx = -q; dz = r; break;
                        case 2: dx = -p; dz = -s; break;
                        default: dx = q; dz = -r; break;
                        }
                        add(code, bandHaunchName, sub, d, 1, pB, pL, h, cy, px + dx, pz + dz);
                    };
                    const double pa = hv / 2 + oa + ta / 3, pb = hv / 2 + ob + tb / 3;
                    corner(11, "       隅角部A", -2, r2 * hv, (ta + tb) / r2, yE, pa, pa, pb, pb);
                    const double y6 = zh + h0 + 5 * h / 8;
                    corner(12, "       隅角部B", -3, ta, tb, y6, oa + hv + 5 * ta / 8,
                           oa + ta / 4, ob + hv + 5 * tb / 8, ob + tb / 4);
                    corner(12, "       隅角部B", -3, ta, tb, y6, oa + ta / 4,
                           oa + hv + 5 * ta / 8, ob + tb / 4, ob + hv + 5 * tb / 8);
                }
            }
            // F and G: the horizontal haunches along the bottom slab, deducted.
            if (among(cs, {2, 3, 4, 5, 10, 11, 15, 16, 25, 26})) {
                double sh = 0;
                if (among(cs, {4, 11, 16, 26})) sh = hh;
                else if (cs == 3 || cs == 5) sh = tp_i - bt;
                else sh = tv - bt;
                add(2, acrossName, acrossSub, -2, 2, ai - 2 * hv, sh, sh, bt + sh / 3, c, zMid);
                add(3, alongName, alongSub, -2, 2, sh, bj - 2 * hv, sh, bt + sh / 3, c, zMid);
            }
            // H: the corner haunches at the bottom slab, deducted.
            if (among(cs, {2, 5, 10, 15, 25})) {
                const double sc = cs == 5 ? tp_i - bt : tv - bt;
                const double h2 = cs == 5 ? r2 * (tp_i - ts) - 2 * sc / r2 : r2 * hv - 2 * sc / r2;
                add(5, cornerAName, "", -3, 8, sc, sc / r2, sc / r2, bt + 3 * sc / 8, c, zMid);
                add(6, cornerBName, "", -2, 4, sc, sc / r2, h2, bt + sc / 3, c, zMid);
            } else if (among(cs, {3, 4, 11, 16, 26})) {
                const double sk = cs == 3 ? tp_i - bt : hv;
                const double cy = cornerHaunchSwitchValue == 0 ? bt + sk / 3 : bt + 3 * sk / 8;
                add(4, cornerName, "", -3, 4, sk, sk, sk, cy, c, zMid);
            }
            z += bj + tq;
        }
        x += ai + tp;
    }

    // P: above the band's top when the partitions stop at the band: one space.
    if (band && blk.partitionsLowered == 1 && cases[0] >= 17 && cases[0] <= 26) {
        const double hP = cases[0] == 17 ? top[0] - bottom[0] : top[0] - ztBand;
        const double yP = cases[0] == 17 ? bottom[0] : ztBand;
        add(0, fl.layerName, "", 1, 1, B - 2 * tw, L - 2 * te, hP, yP + hP / 2, xo + B / 2, L / 2);
        add(1, "    垂直ハンチ", "", -2, 4, hv, hv, hP, yP + hP / 2, xo + B / 2, L / 2);
    }
}

}  // namespace engine
