// The fill earth-pressure step of the calculation chain: finds for every active case and
// check point the column of cellular blocks standing on the check level, and fills its
// FillPressurePoint from the formulas of fill_pressure.cpp, the stability forces and the
// weight and buoyancy sums with the deductible fill left out.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/body/checkpoint_loads.h"
#include "engine/body/weight_step.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "engine/core/steps.h"
#include "engine/earth/fill_pressure.h"
#include "engine/stability/stability_records.h"

namespace engine {

// Picks the cellular blocks that stand on a check level, stacks them into one column and works out
// the fill pressure, wall friction and pull-out check of that column. computeFillPressure clears
// the shared fillPressureCases, asks stackColumn for the block slots and hands them to
// computePoint, which fills the point's record stage by stage. The stages must keep their order,
// since each reads what the earlier ones left in the record. The stability forces and the weight
// and buoyancy tables are only read here, so they have to be filled beforehand. Input that cannot
// be computed ends the run instead of returning an error.
std::array<FillPressureCase, kCaseCount> fillPressureCases{};

namespace {

// Each sweep places at most one block, and a sweep that places none leaves the top unchanged, so
// all later ones fail too. The cap turns that endless loop into the warning box.
inline constexpr int kMaxStackSweeps = 1000;

double rnd(double v) { return roundToUnit(v, 0.001, 0); }
// Levels are compared with a tolerance because a top level is a sum of bottom and height and need
// not equal the typed level bit for bit.
bool equal(double a, double b) { return std::fabs(a - b) < 0.0001; }

double frontFaceX(const BlockRecord& b) {
    return b.placementX + (b.footingType >= 1 && b.footingType <= 4 ? b.footingLength : 0.0);
}

// A limit of the tables or a column block without fill: a fatal input error that names it.
[[noreturn]] void stopOnFill(int caseIdx, int k, FillStatus st, int slot) {
    std::string what;
    switch (st) {
    case FillStatus::TooManyTerms:
        what = cformat("中詰めへの載荷重の項が %d を超えます(載荷重の層、蓋コンクリート等の層が多すぎます)。",
                       {kMaxSurchargeTerms});
        break;
    case FillStatus::TooManyPoints:
        what = cformat("中詰め土圧分布の点が %d を超えます。", {kMaxProfilePoints});
        break;
    case FillStatus::TooManyLevels:
        what = cformat("積み重なるセルラーブロックが多すぎます(中詰め境界が %d を超えます)。", {kMaxFillLevels});
        break;
    case FillStatus::TooManyArms:
        // The letter follows the drawing order, 0 giving A, not the slot number. The arm limit is
        // halved because each room has two wall faces and so takes two arms.
        what = cformat("セルラーブロック %c の室数(横断方向)が %d を超えます。",
                       {static_cast<char>('A' + blockTable.drawingOrder[static_cast<std::size_t>(slot)]),
                        kMaxFrictionArms / 2});
        break;
    case FillStatus::NoFillLayer:
        what = cformat("セルラーブロック %c に抜出SWが 1 (自重控除する,載荷重としない)の中詰め層がありません。",
                       {static_cast<char>('A' + blockTable.drawingOrder[static_cast<std::size_t>(slot)])});
        break;
    case FillStatus::Ok: break;
    }
    fatalError(caseName(caseIdx) + "  " + checkPointName(k) + "\n" + what +
               "\n中詰め土圧を計算できません。データを確認して下さい。");
}

// The column of cellular blocks of check point k for direction d, topmost first; empty when
// no cellular block stands on the check level. A block that neither stands on the level nor
// stacks on the column ends the run.
std::vector<int> stackColumn(int k, int d) {
    const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(k)];
    // Direction 0 is checked at the check level and direction 1 at the negative-pressure level, so
    // one check point can have a different column in each direction.
    const double level = d == 0 ? cp.checkLevel : cp.negativePressureLevel;
    int base = -1;
    std::vector<int> candidates;
    for (int s = 0; s < kBlockSlots; ++s) {
        if (block(s).kind != kBlockCellular || cp.memberFlags[s] != 1) continue;
        // The last slot on the level becomes the base. An earlier one returns to the candidates
        // and must then fit on top of the column like the others, or the sweeps run out.
        if (equal(block(s).placementY, level)) {
            if (base >= 0) candidates.push_back(base);
            base = s;
        } else {
            candidates.push_back(s);
        }
    }
    if (base < 0) return {};
    // A block of the same level as a later base goes back into slot order among the candidates.
    std::sort(candidates.begin(), candidates.end());
    std::vector<int> column{base};
    std::vector<bool> used(candidates.size(), false);
    std::size_t usedCount = 0;
    int sweeps = 0;
    while (usedCount < candidates.size()) {
        if (++sweeps > kMaxStackSweeps) {
            showBox("Warning", "中詰め土圧計算不可能", platform::Icon::Warning);
            endWithoutStatusFile();
        }
        // The top is read anew in each sweep, because an insertion changes the front of the
        // column.
        const BlockRecord& top = block(column.front());
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (used[i]) continue;
            const BlockRecord& b = block(candidates[i]);
            // A block fits when its placementX meets the front face of the top block and its
            // bottom meets the top level: on a block with bottom -5.0 and height 3.0 it must start
            // at -2.0.
            if (equal(b.placementX, frontFaceX(top)) && equal(b.placementY, top.placementY + top.caissonHeight)) {
                column.insert(column.begin(), candidates[i]);
                used[i] = true;
                ++usedCount;
                // After an insertion `top` still refers to the block below, so the remaining
                // candidates have to wait for the next sweep.
                break;
            }
        }
    }
    return column;
}

// With WeightSingleListFlag at 1 the weights of every tide are read from table 0. The buoyancy in
// collectFillMoments does not pass through here and is chosen by its own rules.
const CheckPointLoadRecord& weightRecordOf(bool deducted, int t, int m, int j) {
    const int tide = WeightSingleListFlag == 1 ? 0 : t;
    const CheckPointLoadTable& table = checkPointLoadTables()[static_cast<std::size_t>(tide)];
    const auto& groups = deducted ? table.fillDeductedWeightGroups : table.weightGroups;
    return groups[static_cast<std::size_t>(m)][static_cast<std::size_t>(j)];
}

double directionMoment(const CheckPointLoadRecord& r, int d) { return d == 0 ? r.sumMomentX1 : r.sumMomentX2; }

void collectFillMoments(int caseIdx, int t, int a, int d, int k, FillPressurePoint& p) {
    const CheckPointForces& f = stabilityCase(caseIdx).checkPoints[static_cast<std::size_t>(k)];
    // Method slots 0 and 2 take the characteristic sums and slot 1 the overturning sums; the
    // horizontal moments below follow the same pattern.
    const double v[kMethodSlots] = {f.sumVMoment[kCharacteristic], f.sumVMoment[kOverturning],
                                    f.sumVMoment[kCharacteristic]};
    const double h[kMethodSlots] = {f.sumHMoment[kCharacteristic], f.sumHMoment[kOverturning],
                                    f.sumHMoment[kCharacteristic]};
    const auto& tables = checkPointLoadTables();
    const auto ki = static_cast<std::size_t>(k);
    const int formula = tsunamiConditions.sets[t][d].tsunamiFormula;
    for (int s = 0; s < kMethodSlots; ++s) {
        // Only slot 1 under calculation method 1 leaves group 0: a = 0, 1, 2 give groups 2, 6 and
        // 10.
        const int g = s == 1 && condition.calculationMethod == 1 ? 2 + 4 * a : 0;
        const auto gi = static_cast<std::size_t>(g);
        p.verticalMoment[s] = v[s];
        p.horizontalMomentSource[s] = h[s];
        // The moment of the deductible fill is found as a difference: the sum with all weights
        // less the sum with that fill left out. The buoyancy below is found the same way.
        p.fillWeightMoment[s] =
            directionMoment(weightRecordOf(false, t, g, k), d) - directionMoment(weightRecordOf(true, t, g, k), d);
        const CheckPointLoadTable& tt = tables[static_cast<std::size_t>(t)];
        // For a = 2 the tsunami formula decides: 3 sets the fill buoyancy to zero, 2 takes the
        // whole-section sums of table 0 whatever the tide, and other values use the buoyancy group
        // of the tide.
        if (a == 2 && formula == 3) {
            p.fillBuoyancyMoment[s] = 0;
        } else if (a == 2 && formula == 2) {
            p.fillBuoyancyMoment[s] = directionMoment(tables[0].wholeSectionGroup[ki], d) -
                                      directionMoment(tables[0].fillDeductedWholeSectionGroup[ki], d);
        } else {
            p.fillBuoyancyMoment[s] = directionMoment(tt.buoyancyGroups[gi][ki], d) -
                                      directionMoment(tt.fillDeductedBuoyancyGroups[gi][ki], d);
        }
        // The fill is taken out with its weight reduced by its buoyancy: a vertical moment of
        // 1000, fill weight 400 and fill buoyancy 150 leave 1000 - (400 - 150) = 750.
        p.netVerticalMoment[s] = p.verticalMoment[s] - (p.fillWeightMoment[s] - p.fillBuoyancyMoment[s]);
        p.horizontalMoment[s] = p.horizontalMomentSource[s];
    }
}

void computePoint(int caseIdx, int t, int a, int d, int k, const std::vector<int>& slots, FillPressurePoint& p) {
    const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(k)];
    std::vector<const BlockRecord*> column;
    for (int s : slots) column.push_back(&block(s));
    // This test must precede the loop that writes columnBlocks. A column has one level more than
    // it has blocks, so two blocks need three levels.
    if (column.size() > static_cast<std::size_t>(kMaxColumnBlocks) ||
        column.size() + 1 > static_cast<std::size_t>(kMaxFillLevels))
        stopOnFill(caseIdx, k, FillStatus::TooManyLevels, slots.front());
    p.columnBlockCount = static_cast<int>(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) p.columnBlocks[i] = slots[i];
    p.pointTideLevel = condition.tideLevels[t];
    p.earthPressureCoefficient = condition.pullOutEarthPressureCoefficient;
    p.wallFrictionCoefficient = condition.pullOutFrictionCoefficient;

    // Each block is first tried alone in a scratch record, so that a missing fill layer or too
    // many rooms is reported with the letter of the block concerned. The calls for the whole
    // column below can only pass the topmost slot.
    for (std::size_t i = 0; i < column.size(); ++i) {
        FillPressurePoint one;
        const BlockRecord* single[1] = {column[i]};
        if (computeFillLevels(single, one) == FillStatus::NoFillLayer)
            stopOnFill(caseIdx, k, FillStatus::NoFillLayer, slots[i]);
        if (2 * column[i]->roomsAcross > kMaxFrictionArms) stopOnFill(caseIdx, k, FillStatus::TooManyArms, slots[i]);
    }
    FillStatus st = computeFillLevels(column, p);
    if (st != FillStatus::Ok) stopOnFill(caseIdx, k, st, slots.front());
    const int loads = std::clamp(condition.pullOutLoadCount, 0, 3);
    st = computeSurcharge(*column.front(), std::span<const PullOutLoad>(condition.pullOutLoads, loads),
                          condition.pullOutSurcharge, p.pointTideLevel, p.surcharge);
    if (st != FillStatus::Ok) stopOnFill(caseIdx, k, st, slots.front());
    st = computeFillPressureProfile(p, p.profile, p.pointTideLevel, p.surcharge.surchargeTotal,
                                    p.earthPressureCoefficient);
    if (st != FillStatus::Ok) stopOnFill(caseIdx, k, st, slots.front());
    st = computeFillFriction(column, p.profile, p.frictionBlocks, p.wallFrictionCoefficient, d, cp.checkX,
                             cp.negativePressureX);
    if (st != FillStatus::Ok) stopOnFill(caseIdx, k, st, slots.front());
    double sum = 0;
    for (int i = 0; i < p.columnBlockCount; ++i) sum += p.frictionBlocks[i].frictionMoment;
    p.sumFrictionMoment = rnd(sum);
    // Only method 1 applies a factor: a = 1 reads column 6, while a = 0 and a = 2 share column 2.
    // The factor acts on the friction sum already rounded to 0.001, and the product is rounded
    // again.
    p.frictionMomentFactor = condition.calculationMethod == 1 ? condition.h19Factors[10][a == 1 ? 6 : 2] : 1.0;
    p.designFrictionMoment = rnd(p.frictionMomentFactor * p.sumFrictionMoment);

    collectFillMoments(caseIdx, t, a, d, k, p);

    double structureFactor = 1.0;
    if (condition.calculationMethod == 1) {
        if (a == 0) structureFactor = condition.pullOutAnalysisFactor;
        else structureFactor = condition.h19Factors[14][a == 1 ? 6 : 10];
    }
    checkFillPullOut(p, condition.safetyFactors[10][a], structureFactor,
                     condition.h30PullOutFactors[static_cast<std::size_t>(a)]);
    // Set last, so a point marked as computed has passed through all stages.
    p.pointComputed = 1;
}

}  // namespace

int resetFillPressure() {
    for (FillPressureCase& c : fillPressureCases) {
        c.caseComputed = 0;
        c.points.clear();
    }
    return 0;
}

int computeFillPressure() {
    resetFillPressure();
    const int n = std::clamp(checkPointCount, 0, kCheckPoints);
    for (int c = 0; c < kCaseCount; ++c) {
        // The case number is 6t + 2a + d: case 9 is t = 1, a = 1, d = 1.
        const int t = c / 6, a = (c % 6) / 2, d = c % 2;
        if (condition.activeCases[t][c % 6] != 1) continue;
        FillPressureCase& fc = fillPressureCases[static_cast<std::size_t>(c)];
        for (int k = 0; k < n; ++k) {
            const std::vector<int> column = stackColumn(k, d);
            // Without a base block the point is skipped, and a case whose points are all skipped
            // keeps caseComputed at 0.
            if (column.empty()) continue;
            computePoint(c, t, a, d, k, column, fc.points[static_cast<std::size_t>(k)]);
            fc.caseComputed = 1;
        }
    }
    return 0;
}

}  // namespace engine
