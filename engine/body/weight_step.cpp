/*
 * Computes what the wall weighs at each tide level and hands an earlier result back when a trial
 * repeats the same inputs. computeWallWeights clears the element lists, decides whether one list
 * serves every tide level, runs the block-sharing check, fills and sums the lists, then builds the
 * check point groups and factor flags. While a StepReuse is held, the finished lists and tables
 * are copied into one process-wide store, and a later step with an equal key swaps them into the
 * live tables. The next reset must swap them back before it clears anything, or the stored weights
 * would be lost.
 */
#include "engine/body/weight_step.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <string>

#include "engine/body/buoyancy.h"
#include "engine/body/caisson.h"
#include "engine/body/cellular.h"
#include "engine/body/polygon_block.h"
#include "engine/body/sloping_caisson.h"
#include "engine/body/upright_block.h"
#include "engine/core/csv_file.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "platform/textfile.h"

namespace engine {

int WeightSingleListFlag = 0;
// Row is the check point, column the block. A cell holds -1 for no membership, the row's own index
// for a block that first appears there, the index above for a block handed down, and -99 for a
// block the row above has but this one lacks.
RelatedBlockTableType RelatedBlockTable{};
int RelatedBlockCheckResult = 0;

namespace {

constexpr char kRelatedBlockFile[] = "関連ブロックチェック.csv";

bool reuseActive = false;
// lastGeneration keeps counting when a StepReuse ends, while reuseGeneration falls back to 0, so
// results kept under an earlier number do not match a later trial.
int reuseGeneration = 0, lastGeneration = 0;

// What computeWallWeights leaves behind, kept for the later steps of a trial. A step that
// reuses it borrows the lists and groups (they change places with the cleared ones, so that
// nothing is copied) until the next reset of the element lists gives them back.
struct KeptWeights {
    bool valid = false;
    // True while the live tables hold the kept weights and this store holds the cleared ones.
    // Swapping is its own inverse, so this flag is what tells which side has the real data.
    bool lent = false;
    StepReuseKey key;
    int singleList = 0, relatedResult = 0;
    RelatedBlockTableType related{};
    std::array<ElementList, kTideCount> lists;
    struct Groups {
        std::array<CheckPointLoadGroup, kFactorColumns> weight, fillDeducted;
        std::array<int, kFactorColumns> weightFactorIsOne{}, inertiaFactorIsOne{};
    };
    std::array<Groups, kTideCount> tables;
};

KeptWeights& keptWeights() {
    // Created on first use and not destroyed at exit, so the reference stays usable for the whole
    // life of the process.
    static auto* kept = new KeptWeights();
    return *kept;
}

void keepWeights(const StepReuseKey& key) {
    KeptWeights& k = keptWeights();
    k.key = key;
    k.singleList = WeightSingleListFlag;
    k.relatedResult = RelatedBlockCheckResult;
    k.related = RelatedBlockTable;
    // A real copy, since the current step still needs the live lists. There is room for one set of
    // inputs: a step with another key overwrites what was kept before.
    k.lists = elementListFamilies().WeightLists;
    const auto& tables = checkPointLoadTables();
    for (std::size_t t = 0; t < tables.size(); ++t) {
        k.tables[t].weight = tables[t].weightGroups;
        k.tables[t].fillDeducted = tables[t].fillDeductedWeightGroups;
        k.tables[t].weightFactorIsOne = tables[t].weightFactorIsOne;
        k.tables[t].inertiaFactorIsOne = tables[t].inertiaFactorIsOne;
    }
    k.valid = true;
}

// Puts the kept lists and groups in the place of the cleared ones, or back.
void swapWeights() {
    KeptWeights& k = keptWeights();
    std::swap(elementListFamilies().WeightLists, k.lists);
    auto& tables = checkPointLoadTables();
    for (std::size_t t = 0; t < tables.size(); ++t) {
        std::swap(tables[t].weightGroups, k.tables[t].weight);
        std::swap(tables[t].fillDeductedWeightGroups, k.tables[t].fillDeducted);
    }
    k.lent = !k.lent;
}

// The state computeWallWeights would leave: every list and table cleared, then the kept
// weights in place.
void restoreWeights() {
    const KeptWeights& k = keptWeights();
    // Must come before the swap. Resetting afterwards would return the loan at once and leave this
    // step with empty lists.
    resetElementLists();   // gives back whatever a step before borrowed
    WeightSingleListFlag = k.singleList;
    RelatedBlockCheckResult = k.relatedResult;
    RelatedBlockTable = k.related;
    auto& tables = checkPointLoadTables();
    for (std::size_t t = 0; t < tables.size(); ++t) {
        tables[t].weightFactorIsOne = k.tables[t].weightFactorIsOne;
        tables[t].inertiaFactorIsOne = k.tables[t].inertiaFactorIsOne;
    }
    swapWeights();
}

// Stricter than ==: 0.0 and -0.0 count as different, while a NaN equals itself when the bits
// agree. A needless mismatch costs just a new computation.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

int usedCheckPoints() {
    // Clamped to 0..kCheckPoints, so that loops over the check points stay inside the array
    // whatever count was read.
    return checkPointCount < 0 ? 0 : (checkPointCount > kCheckPoints ? kCheckPoints : checkPointCount);
}

bool nearOne(double v) { return std::fabs(v - 1.0) < 0.0001; }

}  // namespace

bool blockBelongsToCheckPoint(int slot) {
    for (int i = 0; i < usedCheckPoints(); ++i)
        if (checkPoints[static_cast<std::size_t>(i)].memberFlags[slot] == 1) return true;
    return false;
}

int computeBlockWeightsByType(int tide) {
    // Elements are added to the list as it stands; the caller sets its count to 0 first.
    ElementList& list = elementListFamilies().WeightLists[static_cast<std::size_t>(tide)];
    const double level = condition.tideLevels[tide];
    // Goes through the drawing positions and looks for the slots at each one. With slot 3 at
    // position 0, slot 0 at 1 and slot 1 at 2, the elements come out as 3, 0, 1. Slots sharing a
    // position follow in slot order.
    for (int p = 0; p < kBlockSlots; ++p) {
        for (int k = 0; k < kBlockSlots; ++k) {
            BlockRecord& b = block(k);
            if (b.kind < 0 || blockTable.drawingOrder[static_cast<std::size_t>(k)] != p) continue;
            if (!blockBelongsToCheckPoint(k)) continue;
            switch (b.kind) {
            case kBlockArbitrary:
            case kBlockRectangle:
                // The tide level is passed as a horizontal line from x -1000 to x 1000, which
                // divides the polygon into its wet and saturated parts.
                computePolygonBlockWeight(k, list, -1000.0, level, 1000.0, level, 0);
                break;
            case kBlockCaisson: computeCaissonWeight(k, b, list, level, 0); break;
            case kBlockCellular: computeCellularBlockWeight(k, b, list, level, 0); break;
            case kBlockUprightByDimensions: computeDissipatingBlockWeight(k, list, level, 0); break;
            case kBlockUprightByLayers: computeLayerVolumeBlockWeight(k, list, level, 0); break;
            case kBlockSlopingTopCaisson: computeSlopingTopCaissonWeight(k, list, level, 0); break;
            default: break;   // catalogue blocks carry no weight of their own
            }
        }
    }
    return 0;
}

int writeRelatedBlockCheck() {
    const int n = usedCheckPoints();
    // Covers the rows beyond the count in use too, so no cell keeps a value from an earlier call.
    for (int i = 0; i < kCheckPoints; ++i)
        for (int k = 0; k < kBlockSlots; ++k)
            RelatedBlockTable[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] =
                checkPoints[static_cast<std::size_t>(i)].memberFlags[k] == 1 ? i : -1;
    // Check points run from the top down: a check point must hold every block of the one
    // above it, which then passes its sums on.
    for (int i = 1; i < n; ++i)
        for (int k = 0; k < kBlockSlots; ++k)
            if (checkPoints[static_cast<std::size_t>(i - 1)].memberFlags[k] == 1)
                RelatedBlockTable[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] =
                    checkPoints[static_cast<std::size_t>(i)].memberFlags[k] == 1 ? i - 1 : -99;
    // With no or one check point in use there is no pair to compare, and the check passes.
    int result = 1;
    for (int i = 1; i < n; ++i)
        for (int k = 0; k < kBlockSlots; ++k)
            if (RelatedBlockTable[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] == -99) result = 0;

    platform::TextWriter out;
    const auto path = programFile(kRelatedBlockFile);
    if (!out.openReplacing(path)) {
        // The check itself does not depend on the file: tell the user and go on.
        tellOutputNotWritten(kRelatedBlockFile, std::string("関連ブロックチェックファイル (") + kRelatedBlockFile +
                                                    ") がオープンできません。",
                             platform::Icon::None);
        return result;
    }
    {
        // The blocks head the columns, the check points the rows.
        CsvOnWriter table(kRelatedBlockFile, out);
        std::string line;
        for (int k = 0; k < kBlockSlots; ++k) {
            // The comma goes before each letter, which leaves the first column free for the check
            // point names.
            line += ',';
            line += static_cast<char>('A' + k);
        }
        table.heading(line);
        for (int i = 0; i < n; ++i) {
            line = std::string(1, static_cast<char>('a' + i)) + "点,";
            for (int k = 0; k < kBlockSlots; ++k) {
                const int v = RelatedBlockTable[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
                // A block outside the check point gives an empty cell. Each cell ends with a
                // comma, so a row has one more comma than the heading.
                if (v != -1) line += std::to_string(v);
                line += ',';
            }
            table.line(line);
        }
        table.line(result == 1 ? "ブロックチェック  ＯＫ" : "ブロックチェック  ＯＵＴ");
    }
    // The table's scope has ended, so it is gone before the writer closes. A failed close is
    // reported but leaves the result as it is.
    if (!out.close())
        tellOutputNotWritten(kRelatedBlockFile, std::string("関連ブロックチェックファイル (") + kRelatedBlockFile +
                                                    ") に書き込めません。",
                             platform::Icon::None);
    return result;
}

void setPartialFactorFlags() {
    for (CheckPointLoadTable& t : checkPointLoadTables()) {
        for (int c = 0; c < kFactorColumns; ++c) {
            // Rows 8, 9 and 10 must all be within 0.0001 of 1.0; row 11 has no say. The factors do
            // not vary with the tide, so every table gets the same flags.
            t.weightFactorIsOne[static_cast<std::size_t>(c)] =
                (nearOne(condition.h19Factors[8][c]) && nearOne(condition.h19Factors[9][c]) &&
                 nearOne(condition.h19Factors[10][c])) ? 1 : 0;
            t.inertiaFactorIsOne[static_cast<std::size_t>(c)] = nearOne(condition.h19Factors[12][c]) ? 1 : 0;
        }
    }
}

StepReuseKey StepReuseKey::now() {
    StepReuseKey k;
    for (int t = 0; t < kTideCount; ++t) {
        k.tideLevels[t] = condition.tideLevels[t];
        k.tideInUse[t] = condition.tideInUse[t];
    }
    k.wallBottom = WallBottomLevel;
    k.workingTop = WorkingPressureTopLevel;
    return k;
}

bool StepReuseKey::operator==(const StepReuseKey& o) const {
    // Levels of unused tides are compared as well, so changing one also forces a new computation.
    for (int t = 0; t < kTideCount; ++t)
        if (!sameBits(tideLevels[t], o.tideLevels[t]) || tideInUse[t] != o.tideInUse[t]) return false;
    return sameBits(wallBottom, o.wallBottom) && sameBits(workingTop, o.workingTop);
}

StepReuse::StepReuse() {
    // Blocks, check points and factors are not part of the key, so anything kept from before this
    // trial has to be dropped here.
    keptWeights().valid = false;
    clearKeptBuoyancy();
    reuseActive = true;
    reuseGeneration = ++lastGeneration;
}

StepReuse::~StepReuse() {
    reuseActive = false;
    reuseGeneration = 0;
    // A loan still open is closed without a swap: the live tables keep the weights, and the fresh
    // store has lent false, so the next reset exchanges nothing.
    keptWeights() = KeptWeights{};
    clearKeptBuoyancy();
}

bool stepReuseActive() { return reuseActive; }

int stepReuseGeneration() { return reuseGeneration; }

void returnBorrowedResults() {
    // Swapping without an open loan would replace the live weights with the stored ones, hence the
    // test.
    if (keptWeights().lent) swapWeights();
    returnBorrowedBuoyancy();
}

int computeWallWeights() {
    const StepReuseKey key = reuseActive ? StepReuseKey::now() : StepReuseKey{};
    // A hit also skips the block-sharing check, so its CSV file stays as the computing step wrote
    // it.
    if (reuseActive && keptWeights().valid && keptWeights().key == key) {
        restoreWeights();
        return 0;
    }
    resetElementLists();

    // Starts at 1 and falls to 0 at the first member block whose weight varies with the tide. Unit
    // weights of 18 and 20 do that, 20 and 20.00005 do not; a cellular block does so whatever its
    // unit weights.
    WeightSingleListFlag = 1;
    for (int k = 0; k < kBlockSlots; ++k) {
        const BlockRecord& b = block(k);
        if (b.kind < 0 || !blockBelongsToCheckPoint(k)) continue;
        if (((b.kind == kBlockArbitrary || b.kind == kBlockRectangle) &&
             std::fabs(b.wetUnitWeight - b.saturatedUnitWeight) > 0.0001) ||
            b.kind == kBlockCellular)
            WeightSingleListFlag = 0;
    }

    // Needed before computeCheckPointWeights: when the check fails, a check point cannot build on
    // the sums of the one above and adds up its own blocks.
    RelatedBlockCheckResult = writeRelatedBlockCheck();

    ElementListFamilies& f = elementListFamilies();
    if (WeightSingleListFlag == 1) {
        f.WeightLists[0].count = 0;
        computeBlockWeightsByType(0);
        sumElementListAll(f.WeightLists[0]);
    } else {
        for (int t = 0; t < kTideCount; ++t) {
            // Emptied before the test for use, so a tide level that is skipped reads as an empty
            // list.
            f.WeightLists[static_cast<std::size_t>(t)].count = 0;
            if (condition.tideInUse[t] == 2) continue;
            computeBlockWeightsByType(t);
            sumElementListAll(f.WeightLists[static_cast<std::size_t>(t)]);
        }
    }

    computeCheckPointWeights();
    setPartialFactorFlags();
    // Comes last because it copies the groups and flags that the two calls above fill.
    if (reuseActive) keepWeights(key);
    return 0;
}

}  // namespace engine
