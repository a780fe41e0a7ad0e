// The loads of a floating caisson as member tables (see floating_loads.h).
#include "design/checks/floating_loads.h"

#include <algorithm>

#include "design/checks/floating_records.h"

namespace design {

namespace {

// The names carry their own blanks as padding. kLayerHaunchNames follows rows 1 to 4 of
// writeLayerRows, and kWeightSummaryNames follows FloatingLoad up to kLoadMat; a change of either
// order must be made in both places.
constexpr const char* kBlank12 = "            ";
constexpr const char* kHaunchNote = "      ハンチ";
constexpr const char* kLayerHaunchNames[] = {"     垂直   ", "     水平横 ", "     水平縦 ", "     隅角部 "};
constexpr const char* kWeightSummaryNames[] = {"ケーソン      ", "バラスト材    ", "安定材        ", "安定材２      ",
                                               "摩擦増大マット"};

// The halves are those of a single room across, split at its centre line. Ballast and stabilisers
// are given opposite halves for the same halfRoomSide.
enum class RoomPart { Whole, SeaHalf, LandHalf };

// The five rows of a layer of thickness s whose base lies z0 above the bottom slab, in room
// k across and every room along, from row `first`: the layer taken at its size at the top,
// then the parts of the vertical haunches, of the horizontal haunches across and along and
// of the corner haunches inside it, deducted. The ballast (always on the slab) has rows of
// its own formulas.
void writeLayerRows(const CaissonDimensions& c, CaissonMemberTable& t, int first, int k, double s, double z0,
                    RoomPart part, bool ballast, const std::string& name, double gamma,
                    const std::array<double, kRoomsMax>& roomCentres) {
    // Nothing is written unless all five rows fit, so a layer is not left without its deductions.
    if (first < 0 || first + 5 > static_cast<int>(t.rows.size())) return;
    const int n = c.nL;
    const double w = c.W[static_cast<std::size_t>(k)];
    const double ts = c.s, h = c.h, h2 = c.g;
    // With h = 0.2, z0 = 0 and s = 0.15 the haunch still reaches 0.05 above the layer, so the
    // layer's top is 0.1 narrower than the room. A layer that reaches h or higher has a cut of 0.
    const double cut = z0 + s < h ? h - z0 - s : 0.0;  // haunch left above the layer's top
    // Above the bottom haunches z falls back to 0, so that the leg computed below comes out as the
    // full h of the vertical haunches.
    const double z = z0 > h ? 0.0 : z0;
    // Sums the rooms along, each shortened by e: two rooms of 4 with e = 0.1 give 7.8. A row that
    // uses this sum covers all rooms along, so its piece count does not contain n.
    auto lengths = [&](double e) {
        double sum = 0;
        for (int m = 0; m < n; ++m) sum += c.V[static_cast<std::size_t>(m)] - e;
        return sum;
    };
    const bool half = part != RoomPart::Whole;

    // Index 0 is the layer, 1 the vertical haunches, 2 and 3 the horizontal haunches across and
    // along, 4 the corner haunches. The names, pieces and divisors further down use the same
    // order.
    double width[5], length[5], height[5], cy[5];
    width[0] = half ? (w - 2 * cut) / 2 : w - 2 * cut;
    length[0] = lengths(2 * cut);
    height[0] = s;
    if (ballast) {
        cy[0] = ts + s / 2;
        width[1] = length[1] = h - cut;
        height[1] = s;
        cy[1] = ts + s / 2;
        width[2] = half ? w / 2 - h : w - 2 * h;
        length[2] = height[2] = h2 - cut;
        // The horizontal haunch is a triangle in section standing on the slab, so its centre lies
        // a third of its height up.
        cy[2] = ts + (h2 - cut) / 3;
        width[3] = height[3] = h2 - cut;
        length[3] = lengths(2 * h);
        cy[3] = ts + (h2 - cut) / 3;
        width[4] = length[4] = height[4] = h - cut;
        cy[4] = ts + 3 * (h2 - cut) / 8;
    } else {
        // The leg is the part of the haunch between the layer's base and top. With h = 0.2, z0 =
        // 0.05 and s = 0.1, cut is 0.05 and leg is 0.1.
        const double leg = h - z - cut;    // vertical and corner haunches
        const double leg2 = h2 - z - cut;  // horizontal haunches
        cy[0] = z0 + ts + s / 2;
        width[1] = length[1] = leg;
        height[1] = s;
        cy[1] = z0 + ts + s / 2;
        width[2] = half ? width[0] - leg : width[0] - 2 * leg;
        length[2] = height[2] = leg2;
        cy[2] = z0 + ts + leg2 / 3;
        width[3] = height[3] = leg2;
        length[3] = lengths(2 * cut + 2 * leg);
        cy[3] = z0 + ts + leg2 / 3;
        width[4] = length[4] = height[4] = leg;
        cy[4] = z0 + ts + 3 * leg / 8;
    }

    // Centres across: the room's centre, or a half of the single room measured from its
    // sea-side inner face.
    double cx[5];
    if (!half) {
        for (double& x : cx) x = roomCentres[static_cast<std::size_t>(k)];
    } else {
        // x counts from the outer edge of the sea-side footing where there is one, else from the
        // caisson's sea-side face; the wall c.t comes before the room.
        const double face = c.t + (c.hasSeaSideFooting() ? c.b : 0.0);
        // Rows 1, 3 and 4 of the ballast are placed by the leg h - cut, not by their width.
        auto placed = [&](int r) { return ballast && r != 2 ? h - cut : width[r]; };
        if (part == RoomPart::SeaHalf) {
            // The layer and the haunch across touch the room's centre line, the other parts the
            // wall. With w = 4 and no cut the layer is 2 wide and its centre lies at face + 1; in
            // the land half it lies at face + 3.
            cx[0] = face + w / 2 - width[0] / 2;
            cx[1] = face + cut + placed(1) / 3;
            cx[2] = face + w / 2 - width[2] / 2;
            cx[3] = face + cut + placed(3) / 3;
            cx[4] = face + cut + 5 * placed(4) / 8;
        } else {
            cx[0] = face + w / 2 + width[0] / 2;
            cx[1] = face + w - cut - placed(1) / 3;
            cx[2] = face + w / 2 + width[2] / 2;
            cx[3] = face + w - cut - placed(3) / 3;
            cx[4] = face + w - cut - 5 * placed(4) / 8;
        }
    }

    // A room has four vertical edges and four corners, of which a half holds two. The haunches
    // across keep two pieces per room even in a half, since the half touches both end walls; the
    // haunch along remains on one side only.
    const int pieces[5] = {1, half ? 2 * n : 4 * n, 2 * n, half ? 1 : 2, half ? 2 * n : 4 * n};
    // The minus sign makes the volume negative, so that sumMemberTable deducts weight and moments
    // by plain addition. Four vertical haunches of 0.2 by 0.2 by 1 give 0.04 / -2 * 4 = -0.08.
    const int divisors[5] = {1, -2, -2, -2, -3};
    for (int r = 0; r < 5; ++r) {
        setMemberRow(t.rows[static_cast<std::size_t>(first + r)], r == 0 ? name : kLayerHaunchNames[r - 1],
                     r == 0 ? kBlank12 : kHaunchNote, width[r], length[r], height[r], divisors[r], pieces[r], cx[r],
                     cy[r], gamma);
    }
}

}  // namespace

void clearMemberTable(CaissonMemberTable& table) {
    table.memberCount = 0;
    table.totalVolume = table.totalWeight = table.totalMomentY = table.totalMomentX = 0;
    table.gravityCentreX = table.gravityCentreY = 0;
    for (MemberRow& r : table.rows) r = MemberRow{};
}

// With all thicknesses back at 0 the ballast and stabiliser builders give tables without rows.
void resetLayerSettings(FloatingLayerSettings& settings) {
    settings = FloatingLayerSettings{};
    settings.calculationPitch = 0.01;
}

// The builders fill in sizes, centres and unit weights only; this must run before a table's totals
// or centre are read. Each step works on the rounded result of the one before, the volume first,
// then the weight, then the moments, so a change of order can shift the last digit. The rounded
// centres are written back into the rows.
void sumMemberTable(CaissonMemberTable& table, const RoundingSwitches& sw) {
    table.totalVolume = table.totalWeight = table.totalMomentY = table.totalMomentX = 0;
    // Rows beyond memberCount are left out. They may hold old data or the divisor 0 that
    // buildStabiliserTable writes.
    const int n = std::min<int>(table.memberCount, static_cast<int>(table.rows.size()));
    for (int i = 0; i < n; ++i) {
        MemberRow& r = table.rows[static_cast<std::size_t>(i)];
        r.memberVolume = roundThousandth(
            r.memberWidth * r.memberLength * r.memberHeight / r.memberShapeDivisor * r.memberPieceCount, sw);
        table.totalVolume += r.memberVolume;
        r.memberWeight = roundThousandth(r.memberVolume * r.memberUnitWeight, sw);
        table.totalWeight += r.memberWeight;
        r.memberCentreY = roundThousandth(r.memberCentreY, sw);
        r.memberMomentY = roundThousandth(r.memberWeight * r.memberCentreY, sw);
        table.totalMomentY += r.memberMomentY;
        r.memberCentreX = roundThousandth(r.memberCentreX, sw);
        r.memberMomentX = roundThousandth(r.memberWeight * r.memberCentreX, sw);
        table.totalMomentX += r.memberMomentX;
    }
    if (table.totalWeight != 0) {
        table.gravityCentreX = roundThousandth(table.totalMomentX / table.totalWeight, sw);
        table.gravityCentreY = roundThousandth(table.totalMomentY / table.totalWeight, sw);
    } else {
        table.gravityCentreX = table.gravityCentreY = 0;
    }
}

void buildFrictionMatTable(const CaissonDimensions& c, CaissonMemberTable& table, double thickness, double unitWeight) {
    clearMemberTable(table);
    if (thickness == 0 || unitWeight == 0) return;
    // Type 5 has no footing, types 1 and 2 have one on both sides, and the rest have one on a
    // single side. As x starts at the outer edge of the footprint, the centre is half the width in
    // each case.
    const double width = c.footingType == 5                         ? c.B
                         : c.footingType == 1 || c.footingType == 2 ? c.B + 2 * c.b
                                                                    : c.B + c.b;
    setMemberRow(table.rows[0], "摩擦増大    ", "     マット ", width, c.L, thickness, 1, 1, width / 2, thickness / 2,
                 unitWeight);
    table.memberCount = 1;
}

// memberCount stays 0 and the totals are set directly, so this table must not go through
// sumMemberTable, which would find no rows and set the load to 0.
void setArbitraryLoad(CaissonMemberTable& table, const std::string& name, double weight, double centreX,
                      double centreY) {
    clearMemberTable(table);
    if (weight == 0) return;
    table.rows[0].memberName = name;
    table.totalWeight = weight;
    table.gravityCentreX = centreX;
    table.gravityCentreY = centreY;
    table.totalMomentX = weight * centreX;
    table.totalMomentY = weight * centreY;
}

// roomIndex counts from 0, whereas FloatingLayerSettings::ballastRoom counts from 1. Without a
// layer only memberCount is reset here; the totals become 0 when sumMemberTable runs.
void buildBallastTable(const CaissonDimensions& c, CaissonMemberTable& table, int roomIndex, double thickness,
                       double unitWeight, const std::array<double, kRoomsMax>& roomCentres, int16_t halfRoomSide) {
    if (roomIndex < 0 || roomIndex >= c.nA || thickness == 0) {
        table.memberCount = 0;
        return;
    }
    const RoomPart part = halfRoomSide == 1   ? RoomPart::SeaHalf
                          : halfRoomSide == 2 ? RoomPart::LandHalf
                                              : RoomPart::Whole;
    writeLayerRows(c, table, 0, roomIndex, thickness, 0.0, part, true, "バラスト材  ", unitWeight, roomCentres);
    table.memberCount = 5;
}

void buildStabiliserTable(const CaissonDimensions& c, CaissonMemberTable& table, double thickness, double unitWeight,
                          const std::array<double, kRoomsMax>& roomCentres, int ballastRoomIndex,
                          double ballastThickness, int16_t halfRoomSide, double stabiliser1Thickness, int layer) {
    table.memberCount = 0;
    if (thickness == 0) return;
    // The stabilisers take the half of the single room that the ballast leaves.
    const RoomPart part = halfRoomSide == 1   ? RoomPart::LandHalf
                          : halfRoomSide == 2 ? RoomPart::SeaHalf
                                              : RoomPart::Whole;
    for (int k = 0; k < c.nA; ++k) {
        // Each room starts where the last one ended, so rooms with two rows and rooms with five
        // can follow each other without gaps.
        const int first = table.memberCount;
        if (first + 5 > static_cast<int>(table.rows.size())) return;
        // In the half-room arrangement the stabiliser lies beside the ballast, not on it, and
        // starts from the slab.
        const bool onBallast = k == ballastRoomIndex && halfRoomSide == 0;
        const double below = layer == 0 ? 0.0 : stabiliser1Thickness;
        // With ballast 0.5 and stabiliser 1 of 0.3, stabiliser 2 starts at 0.8 in the ballast room
        // and at 0.3 in the others.
        const double z0 = onBallast ? ballastThickness + below : below;
        const std::string name = std::string("安定材") + static_cast<char>('A' + k) + "室   ";
        writeLayerRows(c, table, first, k, thickness, z0, part, false, name, unitWeight, roomCentres);
        // The three rows of bottom haunches are blanked and left out of the count. The next room
        // writes over them; after the last room they stay behind memberCount, where their divisor
        // of 0 is not used.
        if (z0 >= c.h) {
            // Above the bottom haunches only the layer and the vertical haunches remain.
            for (int r = first + 2; r < first + 5; ++r) {
                MemberRow& row = table.rows[static_cast<std::size_t>(r)];
                row.memberWidth = row.memberLength = row.memberHeight = 0;
                row.memberCentreX = row.memberCentreY = row.memberUnitWeight = 0;
                row.memberPieceCount = 0;
                row.memberShapeDivisor = 0;
            }
            table.memberCount = static_cast<int16_t>(first + 2);
        } else {
            table.memberCount = static_cast<int16_t>(first + 5);
        }
    }
}

// The divisors are all positive here, since each row adds displaced water. As with the other
// builders, volumes and totals follow from sumMemberTable.
void buildDisplacementTable(const CaissonDimensions& c, CaissonMemberTable& table, double draft,
                            const CaissonMemberTable& frictionMat, int16_t matUnderFootingSwitch,
                            double seawaterUnitWeight) {
    clearMemberTable(table);
    const double gw = seawaterUnitWeight, B = c.B, L = c.L, fl = c.b, fh = c.k;
    const double middle = B / 2 + (c.hasSeaSideFooting() ? fl : 0.0);
    setMemberRow(table.rows[0], "ケーソン    ", kBlank12, B, L, draft, 1, 1, middle, draft / 2, gw);
    table.memberCount = 1;

    int pieces = 0;
    double footX = 0, haunchX = 0;
    switch (c.footingType) {
    case 1:
    // Two equal footings lie symmetrically about the body, so one row of two pieces at the body's
    // middle gives the right moment.
    case 2:
        pieces = 2;
        footX = haunchX = middle;
        break;
    case 3:
        pieces = 1;
        footX = fl / 2;
        // The haunch is a triangle with its high side at the body, so its centre lies a third of
        // its width out from there. Types 3 and 6 use the width fh, types 4 and 7 the whole
        // footing width fl.
        haunchX = fl - fh / 3;
        break;
    case 4:
        pieces = 1;
        footX = fl / 2;
        haunchX = 2 * fl / 3;
        break;
    case 6:
        pieces = 1;
        footX = B + fl / 2;
        haunchX = B + fh / 3;
        break;
    case 7:
        pieces = 1;
        footX = B + fl / 2;
        haunchX = B + fl / 3;
        break;
    default: return;  // 5: no footing
    }
    // In types 1, 3 and 6 the haunch is as wide as it is high; in the others it covers the whole
    // footing.
    const bool haunchOnly = c.footingType == 1 || c.footingType == 3 || c.footingType == 6;
    setMemberRow(table.rows[1], "フーチング  ", kBlank12, fl, L, c.f, 1, pieces, footX, c.f / 2, gw);
    setMemberRow(table.rows[2], "フーチング  ", "     ハンチ ", haunchOnly ? fh : fl, L, fh, 2, pieces, haunchX,
                 c.f + fh / 3, gw);
    table.memberCount = 3;

    // This reads the mat's totalWeight, so the mat table must have been summed before. The mat row
    // takes over the footing's plan, pieces and x, with the mat's own thickness and height of
    // centre.
    if (frictionMat.totalWeight > 0 && matUnderFootingSwitch == 1) {
        const double tm = frictionMat.rows[0].memberHeight;
        const MemberRow& foot = table.rows[1];
        setMemberRow(table.rows[3], "摩擦増大    ", "     マット ", foot.memberWidth, foot.memberLength, tm,
                     foot.memberShapeDivisor, foot.memberPieceCount, foot.memberCentreX,
                     frictionMat.rows[0].memberCentreY, foot.memberUnitWeight);
        // y now starts at the underside of the mat, so the footings and their haunches move up by
        // its thickness.
        table.rows[1].memberCentreY += tm;
        table.rows[2].memberCentreY += tm;
        table.memberCount = 4;
    }
}

// The buoyancy of footings and mat enters as a fixed amount, so the draft follows directly without
// iteration. With a weight of 1000, 100 from the footings and a waterplane of 10 by 9 in water of
// 10, it is 900 / 900 = 1; a mat buoyancy of 45 lowers it to 0.95.
double computeDraft(double totalWeight, double footingBuoyancy, double matUnderFootingBuoyancy, double width,
                    double length, double seawaterUnitWeight, int16_t matUnderFootingSwitch) {
    const double a = width * length * seawaterUnitWeight;
    if (a == 0) return 0;
    if (matUnderFootingSwitch == 0) return (totalWeight - footingBuoyancy) / a;
    return (totalWeight - footingBuoyancy - matUnderFootingBuoyancy) / a;
}

// This is the smaller of the two second moments, and so the one with the smaller metacentric
// radius. A plane of 10 by 20 gives 10 * 10 * 10 * 20 / 12 = 1666.667.
double computeWaterplaneInertia(double width, double length, const RoundingSwitches& sw) {
    if (width >= length) return roundThousandth(width * length * length * length / 12, sw);
    return roundThousandth(width * width * width * length / 12, sw);
}

void combineLoadCentres(const CaissonMemberTable& caissonTable, const CaissonMemberTable& ballastTable,
                        const CaissonMemberTable& stabiliser1Table, FloatingWeightSummary& summary,
                        const CaissonMemberTable& frictionMatTable, const CaissonMemberTable& stabiliser2Table,
                        const CaissonMemberTable& arbitraryLoadTable, const RoundingSwitches& sw) {
    // The order is that of FloatingLoad, not of the parameters, where the mat comes before
    // stabiliser 2. Totals and centres are taken as they stand, so the tables built from rows must
    // be summed first.
    const CaissonMemberTable* loads[6] = {&caissonTable,     &ballastTable,     &stabiliser1Table,
                                          &stabiliser2Table, &frictionMatTable, &arbitraryLoadTable};
    const bool mat = frictionMatTable.totalWeight != 0;
    const double tm = frictionMatTable.rows[0].memberHeight;
    summary.sumWeight = summary.sumMomentX = summary.sumMomentY = 0;
    for (int i = 0; i < 6; ++i) {
        const CaissonMemberTable& t = *loads[i];
        const std::size_t u = static_cast<std::size_t>(i);
        // The arbitrary load brings its name in row 0; kWeightSummaryNames has no entry for it.
        summary.loadName[u] = i == kLoadArbitrary ? t.rows[0].memberName : kWeightSummaryNames[i];
        summary.loadWeight[u] = t.totalWeight;
        summary.loadCentreX[u] = t.gravityCentreX;
        summary.loadMomentX[u] = t.totalMomentX;
        // The mat's own centre is already measured from its underside. The other loads are raised
        // and their y moment is formed anew: a weight of 100 at 5 on a mat of 0.1 goes from 500 to
        // 510. The x moments do not change. A load of weight 0 then shows the mat's thickness as
        // its y but adds no moment.
        if (mat && i != kLoadMat) {
            summary.loadCentreY[u] = t.gravityCentreY + tm;
            summary.loadMomentY[u] = roundThousandth(t.totalWeight * summary.loadCentreY[u], sw);
        } else {
            summary.loadCentreY[u] = t.gravityCentreY;
            summary.loadMomentY[u] = t.totalMomentY;
        }
        summary.sumWeight += summary.loadWeight[u];
        summary.sumMomentX += summary.loadMomentX[u];
        summary.sumMomentY += summary.loadMomentY[u];
    }
    // Without any weight there is nothing to divide by, and the centre is set to 0.
    if (summary.sumWeight != 0) {
        summary.centreX = roundThousandth(summary.sumMomentX / summary.sumWeight, sw);
        summary.centreY = roundThousandth(summary.sumMomentY / summary.sumWeight, sw);
    } else {
        summary.centreX = summary.centreY = 0;
    }
}

}  // namespace design
