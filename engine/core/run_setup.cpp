/*
 * Prepares the shared state of a run: switches, page numbers, labels, wall bottom, caisson range
 * and active cases. The functions pass their results on through globals, so their order matters.
 * The switch files come before the block outlines, whose rounding uses RoundingWideningSwitch;
 * findWallBottomLevel() comes before checkCheckPointLevels(), and copyTideLabels() before
 * buildTideLabels().
 */
#include "engine/core/run_setup.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "engine/core/steps.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// Line `lineNumber` (1-based) of a switch file, nullopt when the file does not open or
// holds fewer lines.
std::optional<std::string> switchFileLine(std::string_view name, int lineNumber) {
    auto lines = platform::readTextLines(programFile(name));
    if (!lines || static_cast<int>(lines->size()) < lineNumber) return std::nullopt;
    return (*lines)[static_cast<std::size_t>(lineNumber - 1)];
}

// Leading-integer conversion of the first `characters` characters of a line.
int leadingInteger(const std::string& line, int characters) {
    const std::string head = platform::cutToCp932Width(line, characters);
    const long value = platform::atoiC(head);
    return static_cast<int>(value);
}

int readSwitch(std::string_view name, int lineNumber, int characters, int defaultValue) {
    auto line = switchFileLine(name, lineNumber);
    // The default stands only for a file that does not open or is too short; a line that is there
    // is converted, whatever it holds.
    if (!line) return defaultValue;
    return leadingInteger(*line, characters);
}

// Gives a number with its sign shown, padded on the left: 1.5 with width 7 and 3 decimals becomes
// "1.500", then "+1.500", then " +1.500". A longer text is kept whole.
std::string signedFixed(double value, int width, int decimals) {
    std::string s = fixedText(value, decimals, "潮位");
    if (s.empty() || s[0] != '-') s.insert(s.begin(), '+');
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

}  // namespace

void clearBlockShapes() {
    blockShapes.clear();
    blockShapeCount = 0;
}

void readPageNumberTable() {
    auto lines = platform::readTextLines(programFile("PDT_NO.DAT"));
    if (!lines) {
        // Without the file each entry is its own page number.
        for (int k = 0; k < kPageNumbers; ++k) PageNumberTable[static_cast<std::size_t>(k)] = k;
        return;
    }
    // With the file, entries beyond its last line stay 0, and lines beyond kPageNumbers are
    // ignored.
    PageNumberTable.fill(0);
    const std::size_t n = std::min<std::size_t>(lines->size(), kPageNumbers);
    for (std::size_t k = 0; k < n; ++k)
        PageNumberTable[k] = static_cast<int>(platform::atoiC(platform::cutToCp932Width((*lines)[k], 8)));
}

void readSwitchFiles() {
    cornerHaunchSwitch = readSwitch("KESON", 1, 4, 1);
    BackFillLayoutSwitch = readSwitch("URAGOMEZ.DAT", 2, 8, 0);
    GodaDepthSwitch = readSwitch("SETGOUDA.DAT", 1, 8, 0);
    RoundingWideningSwitch = readSwitch("MARUME.DAT", 2, 8, 0);
    // The label is text, so it is cut to its width and not converted; an empty first line gives an
    // empty label, not the default.
    if (auto label = switchFileLine("SETSHOSANM.DAT", 1))
        CheckRatioLabel = platform::cutToCp932Width(*label, kCheckRatioLabelWidth);
    else
        CheckRatioLabel = "作用耐力比";
    readPageNumberTable();
}

void writeCheckPointLabelFile() {
    // Besides writing the file, this sets the prefix for the rest of the run, even when the file
    // cannot be written.
    CheckPointLabelPrefix = "Sec.";
    const std::vector<std::string> lines = {
        platform::formatInt(condition.checkPointNotation, 8, true),
        platform::padToCp932Width(CheckPointLabelPrefix, 8, true),
    };
    outputWritten(platform::writeTextLines(programFile("KENTOH"), lines), "KENTOH");
}

// Gives the half-open index range, first to end - 1, of the points that blockOutlinePoint() can be
// asked for. Stored counts are clamped so that a bad one cannot lead past the arrays. A rectangle
// has its four corners at indexes 10 to 13, and a kind not listed gets an empty range.
std::pair<int, int> blockOutlineRange(int slot) {
    const BlockRecord& b = block(slot);
    switch (b.kind) {
    case kBlockArbitrary: return {0, std::clamp(b.vertexCount, 0, kMaxVertices)};
    case kBlockRectangle: return {10, 14};
    case kBlockCaisson:
    case kBlockCellular:
    case kBlockSlopingTopCaisson: return {0, std::clamp(b.outlineCount, 0, kMaxOutlinePoints)};
    case kBlockUprightByDimensions:
    case kBlockUprightByLayers: return {0, 4};
    default: return {0, 0};
    }
}

// The index is not checked here, so it must come from blockOutlineRange() for the same slot. Only
// arbitrary blocks have the placement added to their points; the other kinds are taken as stored.
std::pair<double, double> blockOutlinePoint(int slot, int index) {
    const BlockRecord& b = block(slot);
    const auto i = static_cast<std::size_t>(index);
    switch (b.kind) {
    case kBlockArbitrary: return {b.vertexX[i] + b.placementX, b.vertexY[i] + b.placementY};
    case kBlockRectangle: return {b.vertexX[i], b.vertexY[i]};
    case kBlockUprightByDimensions:
    case kBlockUprightByLayers: return {b.outlineX[i], b.outlineY[i]};
    default:
        // The remaining kinds are rounded to 0.001, or to 0.01 when RoundingWideningSwitch is 1,
        // so that switch can move the wall bottom level.
        return {roundToUnit(b.outlineX[i], 0.001, 0), roundToUnit(b.outlineY[i], 0.001, 0)};
    }
}

void findWallBottomLevel() {
    // A start value above any expected level; it remains when no block in use has an outline
    // point.
    WallBottomLevel = 999.999;
    for (int slot = 0; slot < kBlockSlots; ++slot) {
        // A negative kind marks a slot to be passed over.
        if (block(slot).kind < 0) continue;
        const auto [first, end] = blockOutlineRange(slot);
        for (int i = first; i < end; ++i) {
            const double y = blockOutlinePoint(slot, i).second;
            if (y < WallBottomLevel) WallBottomLevel = y;
        }
    }
}

void checkCheckPointLevels() {
    // Every check (stability, bottom reaction, result files, exports) works at the check
    // points, the bottom reaction at the last one: a data set without one cannot run.
    if (checkPointCount < 1) fatalError("検討点が設定されていません。\n検討点を設定してから計算して下さい。\n");
    for (int k = 0; k < checkPointCount; ++k) {
        const CheckPointRecord& p = checkPoints[static_cast<std::size_t>(k)];
        for (double level : {p.checkLevel, p.negativePressureLevel}) {
            // The tolerance accepts a level that differs from the bottom only by rounding. With
            // the bottom at -10.0 the limit is -10.0001: -10.00005 passes and -10.001 ends in the
            // error.
            if (WallBottomLevel - 0.0001 > level)
                fatalError("検討面が壁体底面より下にあるので波圧計算が出来ません。\n");
        }
    }
}

void findCaissonInUse() {
    CaissonInUse = 0;
    // Stays -1 when no caisson is found, so the slot may be used as an index only while
    // CaissonInUse is 1.
    caissonSlot = -1;
    // The search ends at the first caisson, in slot order, that is a member at one or more check
    // points; a caisson that belongs to none is passed over.
    for (int slot = 0; slot < kBlockSlots && !CaissonInUse; ++slot) {
        if (block(slot).kind != kBlockCaisson) continue;
        for (int k = 0; k < checkPointCount; ++k) {
            if (checkPoints[static_cast<std::size_t>(k)].memberFlags[slot] == 1) {
                CaissonInUse = 1;
                caissonSlot = slot;
                break;
            }
        }
    }
    // Without a caisson the cut range is left as it was, so CaissonInUse has to be tested before
    // the range is used.
    if (!CaissonInUse) return;
    const BlockRecord& c = block(caissonSlot);
    CaissonCutRange = CaissonCutRangeValues{};
    if (condition.caissonCutMode == 1) {
        const double X = c.placementX, B = c.caissonWidth, F = c.footingLength;
        auto& r = CaissonCutRange;
        r.valid = 1;
        r.reactionSea = X;
        // The reaction range covers the footings, and the uplift range the width B between them.
        // With X = 0, B = 10 and F = 1.5, types 1 and 2 give reaction 0 to 13 and uplift 1.5 to
        // 11.5; types 3 and 4 give 0 to 11.5 and 1.5 to 11.5; types 6 and 7 give 0 to 11.5 and 0
        // to 10; other types give 0 to 10 for both.
        switch (c.footingType) {
        case 1:
        case 2:
            r.reactionHarbour = X + B + 2 * F;
            r.upliftSea = X + F;
            r.upliftHarbour = X + B + F;
            break;
        case 3:
        case 4:
            r.reactionHarbour = X + B + F;
            r.upliftSea = X + F;
            r.upliftHarbour = X + B + F;
            break;
        case 6:
        case 7:
            r.reactionHarbour = X + B + F;
            r.upliftSea = X;
            r.upliftHarbour = X + B;
            break;
        default:
            r.reactionHarbour = X + B;
            r.upliftSea = X;
            r.upliftHarbour = X + B;
            break;
        }
    } else if (condition.caissonCutMode == 2) {
        // The values are given by position, so this line depends on the order of the members in
        // CaissonCutRangeValues.
        CaissonCutRange = {1, condition.caissonCutReactionX[0], condition.caissonCutReactionX[1],
                           condition.caissonCutUpliftX[0], condition.caissonCutUpliftX[1]};
    } else {
        CaissonCutRange.valid = 0;
    }
}

void applySafetyFactorOverride() {
    if (condition.calculationMethod != 0) return;
    // Overwrites the first factor of each row in condition itself, so whatever reads or prints the
    // factors later sees 1.0 and not the data set's value.
    for (auto& row : condition.h19Factors) row[0] = 1.0;
    otherForces.rows.forEachInUse([](auto& caseRows) {
        for (auto& row : caseRows) row.forceFactors[0] = 1.0;
    });
}

void deriveActiveCases() {
    ActiveActions = ActiveActionFlags{};
    DirectionsUsed = 0;
    DirectionsUsedByTide = {};
    RockSeatedSwitch = 0;
    bool anyDirection0 = false, anyDirection1 = false;
    for (int t = 0; t < kTideCount; ++t) {
        int byTide = 0;
        for (int a = 0; a < kActionCount; ++a) {
            // Each action has two neighbouring columns, one per direction: action 1 uses columns 2
            // and 3.
            const bool on0 = condition.activeCases[t][a * 2] == 1;
            const bool on1 = condition.activeCases[t][a * 2 + 1] == 1;
            if (on0 || on1) {
                ActiveActions.byTide[static_cast<std::size_t>(a)][static_cast<std::size_t>(t)] = 1;
                ActiveActions.any[static_cast<std::size_t>(a)] = 1;
            }
            // Bit 1 stands for direction 0 and bit 2 for direction 1, collected over the tide's
            // actions. A tide whose only active case is column 3 gets 2; if another tide has 1,
            // DirectionsUsed becomes 3.
            if (on0) byTide |= 1;
            if (on1) byTide |= 2;
        }
        DirectionsUsedByTide[static_cast<std::size_t>(t)] = byTide;
        anyDirection0 = anyDirection0 || (byTide & 1);
        anyDirection1 = anyDirection1 || (byTide & 2);
    }
    DirectionsUsed = (anyDirection0 ? 1 : 0) + (anyDirection1 ? 2 : 0);
    RockSeatedSwitch = (condition.designStandard == 2 && waveConditions.waveSwitches[2] == 1) ? 1 : 0;
}

void resetRunState() {
    resetWavePressureResults();
    resetElementLists();
    resetDynamicWaterPressure();
    resetOtherForces();
    resetStabilityTables();
    resetBearingRecords();
    resetBackFillResults();
    resetFillPressure();
}

void copyTideLabels() {
    for (int t = 0; t < kTideCount; ++t)
        TideLabel[static_cast<std::size_t>(t)] = condition.tideNames[static_cast<std::size_t>(t)];
}

void buildTideLabels() {
    for (int t = 0; t < kTideCount; ++t) {
        const auto i = static_cast<std::size_t>(t);
        // Joins name and level, so "H.W.L." at 1.5 becomes "H.W.L. +1.500". The cut is made at the
        // end, so a long name costs digits of the level.
        TideLevelLabel[i] = platform::cutToCp932Width(
            TideLabel[i] + signedFixed(condition.tideLevels[t], 7, 3), kTideLabelBytes - 1);
    }
}

}  // namespace engine
