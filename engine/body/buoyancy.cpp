#include "engine/body/buoyancy.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/body/caisson.h"
#include "engine/body/caisson_outline_buoyancy.h"
#include "engine/body/cellular.h"
#include "engine/body/checkpoint_loads.h"
#include "engine/body/polygon_block.h"
#include "engine/body/rock_line.h"
#include "engine/body/upright_block.h"
#include "engine/body/weight_step.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "engine/core/run_setup.h"
#include "engine/core/steps.h"
#include "platform/numtext.h"

namespace engine {

BuoyancyKindTableType BuoyancyKindTable{};
WaveResultsForBuoyancy waveResultsForBuoyancy{};

namespace {

constexpr double kTol = 0.0001;
constexpr int kTideLevelFactorRow = 4;   // partial-factor rows 4-7: the tide levels

double round3(double v) { return roundToUnit(v, 0.001, 0); }
std::string fixed3(double v) { return platform::formatFixed(v, 3); }

double tideLevel(int t) { return condition.tideLevels[t]; }
double levelFactor(int t, int column) { return condition.h19Factors[kTideLevelFactorRow + t][column]; }
bool tideInUse(int t) { return condition.tideInUse[t] != 2; }
bool caseExamined(int t, int action, int direction) { return condition.activeCases[t][action * 2 + direction] != 2; }
int& kindOf(int t, int action, int direction) {
    return BuoyancyKindTable[static_cast<std::size_t>(t)][static_cast<std::size_t>(action)]
                            [static_cast<std::size_t>(direction)];
}

// Tsunami formulas: 0 谷本式, 1 修正谷本式, 2 静水圧差式, 3 水工研提案式, 4 静水圧差式(非越流),
// 5 谷本式(消波被覆時).
bool tanimotoFamily(int formula) { return formula == 0 || formula == 1 || formula == 5; }

int tsunamiKind(int t, int d, std::vector<InvalidBuoyancySwitch>& invalid) {
    if (pressureIntensities.intensitySwitch == 1) {
        const int sw = pressureIntensities.tsunami[static_cast<std::size_t>(t * 2 + d)].tsunamiBuoyancyMode;
        switch (sw) {
        case 0: return kBuoyancyTideLevel;
        case 1: return kBuoyancyWholeEntered;
        case 2: return kBuoyancyNoneEntered;
        default:
            invalid.push_back({t, d, sw});
            return kBuoyancyNone;
        }
    }
    const int f = tsunamiConditions.sets[t][d].tsunamiFormula;
    if (RockSeatedSwitch == 1) {
        if (tanimotoFamily(f))
            return waveResultsForBuoyancy.tsunamiNoOverflow[static_cast<std::size_t>(t)] == 1
                       ? kBuoyancyRockSeatedTsunami
                       : kBuoyancyWholeRockSeated;
        return f == 2 ? kBuoyancyWholeTsunami : kBuoyancyNoneTsunamiLab;
    }
    if (tanimotoFamily(f)) return kBuoyancyTideLevel;
    if (f == 2) return kBuoyancyWholeTsunami;
    if (f == 3) return kBuoyancyNoneTsunamiLab;
    return d == 0 ? kBuoyancyTsunamiPush : kBuoyancyTsunamiPull;
}

// An entered buoyancy switch outside 0-2 leaves its case without buoyancy, which makes the
// wall look safer than it is: the user is told which cases.
void warnInvalidSwitches(const std::vector<InvalidBuoyancySwitch>& invalid) {
    if (invalid.empty()) return;
    std::string text = "波圧強度の浮力SWが範囲外(0～2)のため、次のケースは浮力を考慮していません。\n";
    for (const InvalidBuoyancySwitch& c : invalid)
        text += "\n 津波時 " + TideLabel[static_cast<std::size_t>(c.tide)] + " " + fixed3(tideLevel(c.tide)) + "m " +
                (c.direction == 0 ? "押し波" : "引き波") + "  浮力SW = " + std::to_string(c.value);
    text += "\n\n波圧強度の浮力SWを見直して下さい。";
    showBox("浮力計算エラー", text, platform::Icon::Warning);
}

// The water level of a buoyancy list: the base level times the tide-level factor of the
// column, rounded; the list keeps all three.
double setListLevel(ElementList& list, double base, double factor) {
    const double level = round3(factor * base);
    list.levelFactor = factor;
    list.baseLevel = base;
    list.designLevel = level;
    return level;
}

void fillAtLevel(ElementList& list, double level) {
    computeBuoyancyElements(level, list, -1000.0, level, 1000.0, level);
    sumElementListAll(list);
}

// The rock-seated buoyancy of tide level t below the line from the front action height to
// the tide level behind the wall; an invalid line is told to the user and gives none.
void fillRockSeated(ElementList& list, int t, double frontHeight, bool tsunami) {
    double xF = 0, yF = 0, xK = 0, yK = 0;
    findRockSeatedDividingLine(frontHeight, tideLevel(t), xF, yF, xK, yK);
    if (xF > xK - kTol) {
        const std::string where = tsunami ? "津波時 " : "波圧時 ";
        const std::string front = tsunami ? " 前面津波作用高(" : " 前面波圧作用高(";
        const std::string back = tsunami ? ")～背後検討水位(" : ")～背後検討潮位(";
        showBox("岩着・非越波時　浮力計算エラー",
                where + TideLabel[static_cast<std::size_t>(t)] + " " + fixed3(tideLevel(t)) +
                    "m\n浮力分割ラインが不正です。 \n" + front + fixed3(xF) + "," + fixed3(yF) + back + fixed3(xK) +
                    "," + fixed3(yK) + ")\n\n岩着時の浮力計算について設定を見直して下さい。");
        return;
    }
    list.lineFrontX = xF;
    list.lineFrontY = yF;
    list.lineBackX = xK;
    list.lineBackY = yK;
    computeBuoyancyElements(tideLevel(t), list, xF, yF, xK, yK);
    sumElementListAll(list);
}

// A caisson counts as submerged when none of its outline points lies above the water line
// at both of its ends (a point within 0.0001 of both levels is not above).
bool caissonSubmerged(int slot, double y1, double y2) {
    const auto [first, end] = blockOutlineRange(slot);
    for (int i = first; i < end; ++i) {
        const double y = blockOutlinePoint(slot, i).second;
        const bool onBoth = std::fabs(y - y1) < kTol && std::fabs(y - y2) < kTol;
        if (y > y1 && y > y2 && !onBoth) return false;
    }
    return true;
}

// The buoyancy at the tide levels and of the whole section (its lists, groups and whether
// it acts), kept for the later steps of a trial; lent to a step as the weights are.
struct KeptBuoyancy {
    bool valid = false;
    bool lent = false;
    StepReuseKey key;
    std::array<std::array<ElementList, kTideCount>, kFactorColumns> lists;
    ElementList wholeSection;
    struct Groups {
        std::array<CheckPointLoadGroup, kFactorColumns> buoyancy, fillDeducted;
        int acts = 0;
    };
    std::array<Groups, kTideCount> tables;
    CheckPointLoadGroup wholeSectionGroup, fillDeductedWholeSectionGroup;
    // The tsunami groups (push, fill-deducted push, pull, fill-deducted pull) of lists that
    // were empty: a list that is empty again gives the same sums, and borrows them.
    struct EmptyListGroup {
        bool empty = false;
        bool lent = false;
        CheckPointLoadGroup group;
    };
    std::array<std::array<std::array<EmptyListGroup, 4>, kTsunamiColumns>, kTideCount> tsunami;
    std::vector<EmptyListGroup*> borrowed;
    std::vector<CheckPointLoadGroup*> borrowedBy;   // the table's group each is lent to
};

// The four tsunami groups of a tide level's table and column, with their lists.
struct TsunamiGroupRef {
    const ElementList& list;
    CheckPointLoadGroup& group;
    int fillDeducted;
};
std::array<TsunamiGroupRef, 4> tsunamiGroups(int t, int s) {
    ElementListFamilies& f = elementListFamilies();
    CheckPointLoadTable& table = checkPointLoadTables()[static_cast<std::size_t>(t)];
    const auto ti = static_cast<std::size_t>(t), si = static_cast<std::size_t>(s);
    return {TsunamiGroupRef{f.TsunamiPushLists[si][ti], table.pushGroups[si], 0},
            TsunamiGroupRef{f.TsunamiPushLists[si][ti], table.fillDeductedPushGroups[si], 1},
            TsunamiGroupRef{f.TsunamiPullLists[si][ti], table.pullGroups[si], 0},
            TsunamiGroupRef{f.TsunamiPullLists[si][ti], table.fillDeductedPullGroups[si], 1}};
}

KeptBuoyancy& keptBuoyancy() {
    static auto* kept = new KeptBuoyancy();
    return *kept;
}

void keepStillWaterBuoyancy(const StepReuseKey& key) {
    KeptBuoyancy& k = keptBuoyancy();
    const ElementListFamilies& f = elementListFamilies();
    const auto& tables = checkPointLoadTables();
    k.key = key;
    k.lists = f.BuoyancyLists;
    k.wholeSection = f.WholeSectionList;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        k.tables[t].buoyancy = tables[t].buoyancyGroups;
        k.tables[t].fillDeducted = tables[t].fillDeductedBuoyancyGroups;
        k.tables[t].acts = tables[t].buoyancyActs;
    }
    k.wholeSectionGroup = tables[0].wholeSectionGroup;
    k.fillDeductedWholeSectionGroup = tables[0].fillDeductedWholeSectionGroup;
    for (int t = 0; t < kTideCount; ++t)
        for (int c = 0; c < kTsunamiColumns; ++c) {
            const auto refs = tsunamiGroups(t, c);
            for (std::size_t g = 0; g < refs.size(); ++g) {
                auto& kept = k.tsunami[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)][g];
                kept.empty = refs[g].list.count <= 0;
                if (kept.empty) kept.group = refs[g].group;
            }
        }
    k.valid = true;
}

// Puts the kept lists and groups in the place of the cleared ones, or back.
void swapStillWaterBuoyancy() {
    KeptBuoyancy& k = keptBuoyancy();
    ElementListFamilies& f = elementListFamilies();
    auto& tables = checkPointLoadTables();
    std::swap(f.BuoyancyLists, k.lists);
    std::swap(f.WholeSectionList, k.wholeSection);
    for (std::size_t t = 0; t < tables.size(); ++t) {
        std::swap(tables[t].buoyancyGroups, k.tables[t].buoyancy);
        std::swap(tables[t].fillDeductedBuoyancyGroups, k.tables[t].fillDeducted);
    }
    std::swap(tables[0].wholeSectionGroup, k.wholeSectionGroup);
    std::swap(tables[0].fillDeductedWholeSectionGroup, k.fillDeductedWholeSectionGroup);
    k.lent = !k.lent;
}

// The lists and groups of steps 2 and 3 as computed (the lists and tables were cleared by
// the step's reset and are not borrowed yet).
void restoreStillWaterBuoyancy() {
    KeptBuoyancy& k = keptBuoyancy();
    auto& tables = checkPointLoadTables();
    for (std::size_t t = 0; t < tables.size(); ++t) tables[t].buoyancyActs = k.tables[t].acts;
    if (!k.lent) swapStillWaterBuoyancy();
}

void sumGroup(const ElementList& list, CheckPointLoadGroup& group, int fillDeducted) {
    if (RelatedBlockCheckResult == 1)
        sumCheckPointLoadsCumulative(list, group, RelatedBlockTable, -1, fillDeducted);
    else
        sumCheckPointLoadsDirect(list, group, -1, fillDeducted);
}

}  // namespace

std::vector<InvalidBuoyancySwitch> decideBuoyancyKinds() {
    std::vector<InvalidBuoyancySwitch> invalid;
    for (auto& byAction : BuoyancyKindTable)
        for (auto& byDirection : byAction) byDirection.fill(kBuoyancyNone);
    for (int index = 0; index < kCaseCount; ++index) {
        const int t = index / 6, a = (index % 6) / 2, d = index % 2;
        int kind = kBuoyancyNone;
        if (!caseExamined(t, a, d)) {
            kind = kBuoyancyNone;
        } else if (a == 0) {
            if (RockSeatedSwitch == 1 && d == 0)
                kind = waveResultsForBuoyancy.overtopping[static_cast<std::size_t>(t)] == 1 ? kBuoyancyWholeRockSeated
                                                                                             : kBuoyancyRockSeatedWave;
            else
                kind = kBuoyancyTideLevel;
        } else if (a == 1) {
            kind = kBuoyancyTideLevel;
        } else {
            kind = tsunamiKind(t, d, invalid);
        }
        kindOf(t, a, d) = kind;
    }
    return invalid;
}

int computeBuoyancyElements(double level, ElementList& list, double x1, double y1, double x2, double y2) {
    for (int p = 0; p < kBlockSlots; ++p) {
        for (int k = 0; k < kBlockSlots; ++k) {
            BlockRecord& b = block(k);
            if (b.kind < 0 || blockTable.drawingOrder[static_cast<std::size_t>(k)] != p) continue;
            if (!blockBelongsToCheckPoint(k)) continue;
            switch (b.kind) {
            case kBlockArbitrary:
            case kBlockRectangle: computePolygonBlockWeight(k, list, x1, y1, x2, y2, 1); break;
            case kBlockCaisson:
                if (condition.caissonBuoyancyMethod == 1 && caissonSubmerged(k, y1, y2))
                    computeCaissonWeight(k, b, list, level, 1);
                else
                    computeCaissonBuoyancyByOutline(k, list, level);
                break;
            case kBlockCellular: computeCellularBlockWeight(k, b, list, level, 1); break;
            case kBlockUprightByDimensions: computeDissipatingBlockWeight(k, list, level, 1); break;
            case kBlockUprightByLayers: computeLayerVolumeBlockWeight(k, list, level, 1); break;
            case kBlockSlopingTopCaisson: computeSlopingTopCaissonBuoyancyByOutline(k, list, level); break;
            default: break;   // catalogue blocks carry no buoyancy of their own
            }
        }
    }
    return 0;
}

void clearKeptBuoyancy() { keptBuoyancy() = KeptBuoyancy{}; }

void returnBorrowedBuoyancy() {
    KeptBuoyancy& k = keptBuoyancy();
    if (k.lent) swapStillWaterBuoyancy();
    for (std::size_t i = 0; i < k.borrowed.size(); ++i) {
        std::swap(*k.borrowedBy[i], k.borrowed[i]->group);
        k.borrowed[i]->lent = false;
    }
    k.borrowed.clear();
    k.borrowedBy.clear();
}

void computeCheckPointBuoyancy(bool stillWater) {
    ElementListFamilies& f = elementListFamilies();
    auto& tables = checkPointLoadTables();
    for (int t = 0; t < kTideCount; ++t) {
        const auto ti = static_cast<std::size_t>(t);
        CheckPointLoadTable& table = tables[ti];
        for (int c = 0; stillWater && c < kFactorColumns; ++c) {
            const auto ci = static_cast<std::size_t>(c);
            sumGroup(f.BuoyancyLists[ci][ti], table.buoyancyGroups[ci], 0);
            sumGroup(f.BuoyancyLists[ci][ti], table.fillDeductedBuoyancyGroups[ci], 1);
        }
        if (RockSeatedSwitch == 1) {
            sumGroup(f.RockSeatedLists[ti], table.rockSeatedGroup, 0);
            sumGroup(f.RockSeatedLists[ti], table.fillDeductedRockSeatedGroup, 1);
            sumGroup(f.RockSeatedTsunamiLists[ti], table.rockSeatedTsunamiGroup, 0);
        }
        for (int s = 0; s < kTsunamiColumns; ++s) {
            const auto refs = tsunamiGroups(t, s);
            for (std::size_t g = 0; g < refs.size(); ++g) {
                // A step that reuses the still water borrows the sums of a list empty then
                // and now (cleared by the step's reset, they change places until the next).
                auto& kept = keptBuoyancy().tsunami[ti][static_cast<std::size_t>(s)][g];
                if (!stillWater && kept.empty && refs[g].list.count <= 0) {
                    if (kept.lent) continue;   // (summed already in this step)
                    std::swap(refs[g].group, kept.group);
                    kept.lent = true;
                    keptBuoyancy().borrowed.push_back(&kept);
                    keptBuoyancy().borrowedBy.push_back(&refs[g].group);
                } else {
                    sumGroup(refs[g].list, refs[g].group, refs[g].fillDeducted);
                }
            }
        }
    }
    if (!stillWater) return;
    sumGroup(f.WholeSectionList, tables[0].wholeSectionGroup, 0);
    sumGroup(f.WholeSectionList, tables[0].fillDeductedWholeSectionGroup, 1);
}

void setLevelFactorFlags() {
    ElementListFamilies& f = elementListFamilies();
    auto& tables = checkPointLoadTables();
    for (int t = 0; t < kTideCount; ++t)
        for (int c = 0; c < kFactorColumns; ++c) {
            const ElementList& l = f.BuoyancyLists[static_cast<std::size_t>(c)][static_cast<std::size_t>(t)];
            tables[static_cast<std::size_t>(t)].levelFactorDiffers[static_cast<std::size_t>(c)] =
                std::fabs(l.designLevel - l.baseLevel) >= kTol ? 1 : 0;
        }
}

int computeBuoyancy() {
    ElementListFamilies& f = elementListFamilies();
    auto& tables = checkPointLoadTables();

    // 1. Which buoyancy acts in each case.
    warnInvalidSwitches(decideBuoyancyKinds());

    // 2. Water at the tide level, per factor column: only above the wall bottom. In a trial
    // whose tide levels stay, the lists of 2 and 3 and their groups are those of its first step.
    const bool reuse = stepReuseActive();
    const StepReuseKey key = reuse ? StepReuseKey::now() : StepReuseKey{};
    const bool reused = reuse && keptBuoyancy().valid && keptBuoyancy().key == key;
    if (reused) restoreStillWaterBuoyancy();
    for (int t = 0; !reused && t < kTideCount; ++t) {
        const auto ti = static_cast<std::size_t>(t);
        const double level = tideLevel(t);
        if (!(std::fabs(level - WallBottomLevel) >= kTol && level >= WallBottomLevel)) {
            tables[ti].buoyancyActs = 0;
            continue;
        }
        tables[ti].buoyancyActs = 1;
        for (int c = 0; c < kFactorColumns; ++c) {
            ElementList& list = f.BuoyancyLists[static_cast<std::size_t>(c)][ti];
            list.count = 0;
            if (!tideInUse(t)) continue;
            fillAtLevel(list, setListLevel(list, level, levelFactor(t, c)));
        }
    }

    // 3. The whole section, under a level 100 m above the top of the wave-pressure action.
    if (!reused) {
        ElementList& list = f.WholeSectionList;
        list.count = 0;
        list.levelFactor = 1.0;
        list.baseLevel = 0;
        list.designLevel = 0;
        fillAtLevel(list, round3(WorkingPressureTopLevel + 100.0));
    }

    // 4. Rock-seated wall, waves not overtopping.
    for (int t = 0; t < kTideCount; ++t) {
        const auto ti = static_cast<std::size_t>(t);
        ElementList& list = f.RockSeatedLists[ti];
        list.count = 0;
        if (caseExamined(t, 0, 0) && kindOf(t, 0, 0) == kBuoyancyRockSeatedWave)
            fillRockSeated(list, t, waveResultsForBuoyancy.frontWaveActionHeight[ti], false);
    }

    // 5. Rock-seated wall, tsunami not overflowing.
    for (int t = 0; t < kTideCount; ++t) {
        const auto ti = static_cast<std::size_t>(t);
        ElementList& list = f.RockSeatedTsunamiLists[ti];
        list.count = 0;
        if (caseExamined(t, 2, 0) &&
            (kindOf(t, 2, 0) == kBuoyancyRockSeatedTsunami || kindOf(t, 2, 1) == kBuoyancyRockSeatedTsunami))
            fillRockSeated(list, t, waveResultsForBuoyancy.frontTsunamiActionHeight[ti], true);
    }

    // 6, 7. Tsunami water levels of the push and the pull wave, per tsunami column.
    for (int d = 0; d < kDirectionCount; ++d) {
        const int wanted = d == 0 ? kBuoyancyTsunamiPush : kBuoyancyTsunamiPull;
        for (int t = 0; t < kTideCount; ++t) {
            if (kindOf(t, 2, d) != wanted) continue;
            const TsunamiSet& set = tsunamiConditions.sets[t][d];
            const double base = tideLevel(t) + (d == 0 ? set.etaFront : set.etaRear);
            for (int s = 0; s < kTsunamiColumns; ++s) {
                auto& family = d == 0 ? f.TsunamiPushLists : f.TsunamiPullLists;
                ElementList& list = family[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)];
                list.count = 0;
                if (!tideInUse(t)) continue;
                fillAtLevel(list, setListLevel(list, base, levelFactor(t, tsunamiFactorColumn(s))));
            }
        }
    }

    // 8. Buoyancy above every check point.
    computeCheckPointBuoyancy(!reused);
    if (reuse && !reused) keepStillWaterBuoyancy(key);
    setLevelFactorFlags();
    return 0;
}

}  // namespace engine
