/*
 * Turns the element lists of the blocks into loads at each check point: design weight, inertia
 * force and their moments about the check point and the negative-pressure point.
 * computeCheckPointWeights runs over the tide cases, the factor columns and the variants with and
 * without deducted fill, and picks direct or cumulative summing. Both ways build their records
 * through fillRecord; the cumulative one then passes totals from check point to check point. Check
 * points, block table, factors and element sums are read from shared run data, so they must be in
 * place before the call.
 */
#include "engine/body/checkpoint_loads.h"

#include <cmath>

#include "engine/body/weight_step.h"
#include "engine/core/engine_data.h"
#include "engine/core/rounding.h"

namespace engine {

namespace {

// Rounds to three decimals, so 0.8667 becomes 0.867. Design values are rounded before they are
// summed, which keeps a total equal to the sum of its listed entries.
double round3(double v) { return roundToUnit(v, 0.001, 0); }

// Rows of the partial-factor table: self weight of the four material classes, then the
// seismic coefficient.
constexpr int kFactorRowReinforcedConcrete = 8;
constexpr int kFactorRowSeismic = 12;

// Material class 0 to 3 selects rows 8 to 11, so class 2 reads row 10. A class or column outside
// the table gives the neutral factor 1.0.
double weightFactor(int materialClass, int column) {
    if (column < 0 || column >= kFactorColumns) return 1.0;
    if (materialClass < 0 || materialClass > 3) return 1.0;
    return condition.h19Factors[kFactorRowReinforcedConcrete + materialClass][column];
}

double seismicFactor(int column) {
    if (column < 0 || column >= kFactorColumns) return 1.0;
    return condition.h19Factors[kFactorRowSeismic][column];
}

// The zeroed carry values matter for the last check point, which has no successor and never gets
// its own.
void resetRecord(CheckPointLoadRecord& r) {
    r.count = 0;
    r.entries.clear();
    r.kh = 0;
    r.khFactor = 1.0;
    r.khDesign = 0;
    r.sumWeight = r.sumInertia = 0;
    r.sumMomentX1 = r.sumMomentX2 = 0;
    r.carryArmX1 = r.carryArmX2 = r.carryMomentX1 = r.carryMomentX2 = 0;
    r.sumMomentY1 = r.sumMomentY2 = 0;
    r.carryArmY1 = r.carryArmY2 = r.carryMomentY1 = r.carryMomentY2 = 0;
}

// The -1 for a slot out of range matches no drawing position, so such an element is never listed.
int drawingOrderOf(int slot) {
    if (slot < 0 || slot >= kBlockSlots) return -1;
    return blockTable.drawingOrder[static_cast<std::size_t>(slot)];
}

// Fills the record of check point i with the elements that `counts` accepts, visited in
// drawing order and, within one block, in list order.
template <class Counts>
void fillRecord(const ElementList& list, CheckPointLoadRecord& r, int i, int column,
                int fillDeducted, Counts counts) {
    resetRecord(r);
    const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(i)];
    r.kh = condition.designSeismicCoefficient;
    r.khFactor = seismicFactor(column);
    r.khDesign = round3(r.kh * r.khFactor);
    const int elements = list.count < 0 ? 0 : (list.count > kMaxElements ? kMaxElements : list.count);
    // Scanning the whole list once per drawing position sorts the entries without reordering the
    // list itself.
    for (int p = 0; p < kBlockSlots; ++p) {
        for (int k = 0; k < elements; ++k) {
            const ElementRecord& e = list.elements[static_cast<std::size_t>(k)];
            if (e.blockSlot < 0 || e.blockSlot >= kBlockSlots) continue;
            if (drawingOrderOf(e.blockSlot) != p) continue;
            if (!counts(e.blockSlot)) continue;
            if (std::fabs(e.sumWeight) < 0.0001) continue;
            // With fillDeducted set, elements flagged 1 or higher are left out entirely, not
            // reduced.
            if (fillDeducted != 0 && e.deductFlag >= 1) continue;
            if (r.count >= kMaxLoadEntries) continue;   // a list holds at most as many elements
            CheckPointLoadEntry& q = r.entries[static_cast<std::size_t>(r.count)];
            q.blockSlot = e.blockSlot;
            q.materialClass = e.materialClass;
            q.deductFlag = e.deductFlag;
            q.name = e.name;
            // The letter follows the drawing position, not the entry number: position 2 is C even
            // when nothing was listed for positions 0 and 1.
            q.letter = std::string(1, static_cast<char>('A' + p));
            q.reserved = 0;
            q.weightChar = e.weightPerMetre;
            q.weightBase = e.weightPerMetre;
            q.unitFactor = 1.0;
            q.factor = weightFactor(e.materialClass, column);
            q.weightDesign = round3(q.factor * q.weightBase);
            r.sumWeight += q.weightDesign;
            // The two horizontal arms have opposite signs. With the check point at X 6, the
            // negative-pressure point at X 1 and a centre at 4, they are 2 and 3.
            q.armX1 = cp.checkX - e.centreX;
            q.momentX1 = round3(q.weightDesign * q.armX1);
            r.sumMomentX1 += q.momentX1;
            q.armX2 = e.centreX - cp.negativePressureX;
            q.momentX2 = round3(q.weightDesign * q.armX2);
            r.sumMomentX2 += q.momentX2;
            // Inertia uses the already rounded weight and coefficient; a kh of 0.123 with factor
            // 1.1 enters as 0.135, not 0.1353.
            q.inertia = round3(q.weightDesign * r.khDesign);
            r.sumInertia += q.inertia;
            q.armY1 = round3(e.centreY - cp.checkLevel);
            q.momentY1 = round3(q.inertia * q.armY1);
            r.sumMomentY1 += q.momentY1;
            q.armY2 = round3(e.centreY - cp.negativePressureLevel);
            q.momentY2 = round3(q.inertia * q.armY2);
            r.sumMomentY2 += q.momentY2;
            ++r.count;
        }
    }
}

int usedCheckPoints() {
    return checkPointCount < 0 ? 0 : (checkPointCount > kCheckPoints ? kCheckPoints : checkPointCount);
}

}  // namespace

// Created on first use and never deleted, so references to the tables stay valid until the program
// ends.
std::array<CheckPointLoadTable, kTideCount>& checkPointLoadTables() {
    static auto* tables = new std::array<CheckPointLoadTable, kTideCount>();
    return *tables;
}

// Each check point gathers all its member blocks on its own, so a block may count at several check
// points and nothing is carried over.
void sumCheckPointLoadsDirect(const ElementList& list, CheckPointLoadGroup& group, int column,
                              int fillDeducted) {
    const int n = usedCheckPoints();
    for (int i = 0; i < n; ++i) {
        const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(i)];
        fillRecord(list, group[static_cast<std::size_t>(i)], i, column, fillDeducted,
                   [&](int slot) { return cp.memberFlags[slot] != 0; });
    }
}

// A block is listed at check point i only where row i of the table holds i itself. After the carry
// step the sums also cover the check points before it, while the entries still show only its own
// blocks.
void sumCheckPointLoadsCumulative(const ElementList& list, CheckPointLoadGroup& group,
                                  const RelatedBlockTableType& related, int column,
                                  int fillDeducted) {
    const int n = usedCheckPoints();
    for (int i = 0; i < n; ++i) {
        const auto& row = related[static_cast<std::size_t>(i)];
        fillRecord(list, group[static_cast<std::size_t>(i)], i, column, fillDeducted,
                   [&](int slot) { return row[static_cast<std::size_t>(slot)] == i; });
    }
    // Carry the totals of each check point down to the next one, with the moments of the
    // upper part shifted to the lower check point and negative-pressure point.
    for (int i = 0; i < n; ++i) {
        // Ascending order is essential: the previous record must already hold its full sums and
        // carry moments. For example, weight 100 with moment 300 and checkX moving from 5 to 6
        // adds a carry moment of 100, so 400 is passed on.
        CheckPointLoadRecord& r = group[static_cast<std::size_t>(i)];
        if (i > 0) {
            const CheckPointLoadRecord& a = group[static_cast<std::size_t>(i - 1)];
            r.sumWeight += a.sumWeight;
            r.sumMomentX1 += a.sumMomentX1 + a.carryMomentX1;
            r.sumMomentX2 += a.sumMomentX2 + a.carryMomentX2;
            r.sumInertia += a.sumInertia;
            r.sumMomentY1 += a.sumMomentY1 + a.carryMomentY1;
            r.sumMomentY2 += a.sumMomentY2 + a.carryMomentY2;
        }
        // Must follow the addition above, because the carry moments act on the accumulated weight
        // and inertia.
        if (i < n - 1) {
            const CheckPointRecord& c = checkPoints[static_cast<std::size_t>(i)];
            const CheckPointRecord& d = checkPoints[static_cast<std::size_t>(i + 1)];
            r.carryArmX1 = d.checkX - c.checkX;
            r.carryMomentX1 = round3(r.sumWeight * r.carryArmX1);
            // The difference is reversed against carryArmX1 because armX2 is measured from the
            // reference point to the centre.
            r.carryArmX2 = c.negativePressureX - d.negativePressureX;
            r.carryMomentX2 = round3(r.sumWeight * r.carryArmX2);
            r.carryArmY1 = c.checkLevel - d.checkLevel;
            r.carryMomentY1 = round3(r.sumInertia * r.carryArmY1);
            r.carryArmY2 = c.negativePressureLevel - d.negativePressureLevel;
            r.carryMomentY2 = round3(r.sumInertia * r.carryArmY2);
        }
    }
}

void computeCheckPointWeights() {
    auto& tables = checkPointLoadTables();
    ElementListFamilies& f = elementListFamilies();
    const bool cumulative = RelatedBlockCheckResult == 1;
    // With a single list only the first tide's table is filled; the others keep their previous
    // content.
    const int tides = WeightSingleListFlag == 1 ? 1 : kTideCount;
    for (int t = 0; t < tides; ++t) {
        const ElementList& list = f.WeightLists[static_cast<std::size_t>(t)];
        CheckPointLoadTable& table = tables[static_cast<std::size_t>(t)];
        for (int c = 0; c < kFactorColumns; ++c) {
            for (int deducted = 0; deducted <= 1; ++deducted) {
                CheckPointLoadGroup& g = deducted ? table.fillDeductedWeightGroups[static_cast<std::size_t>(c)]
                                                  : table.weightGroups[static_cast<std::size_t>(c)];
                if (cumulative)
                    sumCheckPointLoadsCumulative(list, g, RelatedBlockTable, c, deducted);
                else
                    sumCheckPointLoadsDirect(list, g, c, deducted);
            }
        }
    }
}

void resetCheckPointLoadGroup(CheckPointLoadGroup& group) { group.clear(); }

// Computing rewrites only the check points in use, so after their number drops, this reset is what
// removes the surplus records.
void resetCheckPointLoads() {
    for (CheckPointLoadTable& t : checkPointLoadTables()) {
        for (auto& g : t.weightGroups) resetCheckPointLoadGroup(g);
        t.weightFactorIsOne.fill(0);
        t.inertiaFactorIsOne.fill(0);
        for (auto& g : t.buoyancyGroups) resetCheckPointLoadGroup(g);
        t.levelFactorDiffers.fill(0);
        resetCheckPointLoadGroup(t.rockSeatedGroup);
        resetCheckPointLoadGroup(t.rockSeatedTsunamiGroup);
        for (auto& g : t.fillDeductedWeightGroups) resetCheckPointLoadGroup(g);
        for (auto& g : t.fillDeductedBuoyancyGroups) resetCheckPointLoadGroup(g);
        resetCheckPointLoadGroup(t.fillDeductedRockSeatedGroup);
        t.buoyancyActs = 0;
        resetCheckPointLoadGroup(t.wholeSectionGroup);
        resetCheckPointLoadGroup(t.fillDeductedWholeSectionGroup);
        for (auto& g : t.pushGroups) resetCheckPointLoadGroup(g);
        for (auto& g : t.pullGroups) resetCheckPointLoadGroup(g);
        for (auto& g : t.fillDeductedPushGroups) resetCheckPointLoadGroup(g);
        for (auto& g : t.fillDeductedPullGroups) resetCheckPointLoadGroup(g);
    }
}

}  // namespace engine
