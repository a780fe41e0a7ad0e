/*
 * Converts hand-entered pressure intensities between stored records and grid text, and derives
 * uplift from the pressure rows. A caller copies out the eight records of one action, shows them
 * through the row builders, stores edited cells back into a record and finally applies all eight
 * to the table. Derivation reads the record's rows and their count, so edited pressure rows must
 * be stored before it runs. Even tabs stand for crest or push and odd tabs for trough or pull
 * throughout, which decides captions, hints, load cases and signs. Nothing is kept between calls:
 * all state lives in the arguments.
 */
#include "design/dialogs/pressure_intensity.h"

#include "design/model/fixedtext.h"
#include "design/model/number_rule.h"
#include "design/model/data_rounding.h"
#include "design/shell/input_check.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

std::string fixed3(double v) { return platform::formatPattern(v, "0.000"); }

double number(const IntensityCellText& cell, int r, int c) { return controlNumber(cell(r, c)); }

// Limits the stored count to 0 through the capacity, so a negative or oversized count cannot lead
// the loops outside `segments`. `side` is not checked and must be a valid index.
int rowsOf(const PressureIntensityRecord& r, int side) {
    return std::clamp<int>(r.segmentCount[static_cast<std::size_t>(side)], 0,
                           static_cast<int>(kIntensitySegmentCapacity));
}

}  // namespace

// Returns copies, so edits reach the table only through `applyIntensityRecords` with the same
// `htSw`. Zero selects waves and any other value tsunami.
IntensityRecords intensityRecordsOf(const PressureIntensityTable& t, int htSw) {
    const auto& src = htSw == 0 ? t.waveRecords : t.tsunamiRecords;
    IntensityRecords out;
    std::copy_n(src.begin(), kIntensityTabs, out.begin());
    return out;
}

void applyIntensityRecords(const IntensityRecords& records, int htSw, PressureIntensityTable& t) {
    auto& dst = htSw == 0 ? t.waveRecords : t.tsunamiRecords;
    std::copy(records.begin(), records.end(), dst.begin());
}

double& upliftOf(PressureIntensityRecord& r, int c, int kind, int face) {
    return r.uplift[static_cast<std::size_t>(c)][static_cast<std::size_t>(2 * kind + face)];
}

double upliftOf(const PressureIntensityRecord& r, int c, int kind, int face) {
    return r.uplift[static_cast<std::size_t>(c)][static_cast<std::size_t>(2 * kind + face)];
}

// Tsunami tab 5, for example, gives (5 / 2) x 6 + 4 + 1 = 17. The largest result is 18 + 4 + 1 =
// 23, which stays within the 24 case switches; offsets 2 and 3 of each group of six are never
// produced.
int intensityLoadCase(int htSw, int tab) { return (tab / 2) * 6 + (htSw == 0 ? 0 : 2) * 2 + tab % 2; }

std::string intensityTabCaption(int htSw, int tab, const std::string& tideName, const std::string& levelText) {
    static const char* const kDirections[2][2] = {{" 波の山", " 波の谷"}, {" 押し波", " 引き波"}};
    return tideName + " " + formatNumberFixed(controlNumber(levelText), 1, 3, 1, 0) + "m" +
           kDirections[htSw == 0 ? 0 : 1][tab % 2];
}

int firstEnabledIntensityTab(int htSw, const std::array<bool, 24>& cases) {
    for (int i = 0; i < kIntensityTabs; ++i)
        if (cases[static_cast<std::size_t>(intensityLoadCase(htSw, i))]) return i;
    return -1;
}

// The positive direction turns round between even and odd tabs, so a stored value has no direction
// without its tab. The uplift hints follow the same rule.
std::string intensityHint(int tab) {
    return tab % 2 == 0 ? "→向きを＋、←向きを－で入力" : "←向きを＋、→向きを－で入力";
}

std::string upliftHint(int tab) { return tab % 2 == 0 ? "↑向きを＋、↓向きを－で入力" : "↓向きを＋、↑向きを－で入力"; }

std::string upliftRowLabel(const DataSet& ds, int c) {
    const CheckPointRecord& p = ds.checkPoints.records[static_cast<std::size_t>(c)];
    const bool sec = ds.report.checkPointNotation == 1;
    std::string s = sec ? "Sec." + std::to_string(c + 1) : std::string(1, static_cast<char>('a' + c));
    // A negative index marks an unused slot, so the label ends here, before its level is read.
    if (p.index < 0) return s;
    if (!sec) s += "点";
    return s + " (" + formatNumberFixed(p.pointLevel[0], 7, 3, 0, 0) + "m)";
}

int intensityGridDataRows(const PressureIntensityRecord& r, int side) {
    return std::max(kIntensityGridRows, rowsOf(r, side));
}

// The leading tab leaves column 0 empty and puts the values in columns 1 to 4, where
// `storeIntensityRows` reads them. Only filled rows are returned, so there can be fewer than
// `intensityGridDataRows` asks for, even none.
std::vector<std::string> intensityGridRows(const PressureIntensityRecord& r, int side) {
    std::vector<std::string> out;
    const auto& segs = r.segments[static_cast<std::size_t>(side)];
    for (int k = 0; k < rowsOf(r, side); ++k) {
        const PressureSegment& s = segs[static_cast<std::size_t>(k)];
        out.push_back("\t" + fixed3(s.upperLevel) + "\t" + fixed3(s.lowerLevel) + "\t" + fixed3(s.upperIntensity) +
                      "\t" + fixed3(s.lowerIntensity));
    }
    return out;
}

// Unused slots get a row too, which keeps grid row c + 1 tied to slot c when the cells are stored.
std::vector<std::string> upliftGridRows(const PressureIntensityRecord& r, int kind, const DataSet& ds) {
    std::vector<std::string> out;
    for (int c = 0; c < kUpliftGridRows; ++c)
        out.push_back(upliftRowLabel(ds, c) + "\t" + fixed3(upliftOf(r, c, kind, 0)) + "\t" +
                      fixed3(upliftOf(r, c, kind, 1)));
    return out;
}

void storeIntensityRows(const IntensityCellText& cell, int filled, PressureIntensityRecord& r, int side) {
    const int n = std::clamp(filled, 0, static_cast<int>(kIntensitySegmentCapacity));
    auto& segs = r.segments[static_cast<std::size_t>(side)];
    for (int k = 0; k < n; ++k) {
        PressureSegment& s = segs[static_cast<std::size_t>(k)];
        // Grid row 0 is skipped, so data row k is read from grid row k + 1.
        s.upperLevel = number(cell, k + 1, 1);
        s.lowerLevel = number(cell, k + 1, 2);
        s.upperIntensity = number(cell, k + 1, 3);
        s.lowerIntensity = number(cell, k + 1, 4);
    }
    // The count decides which rows are in use: old values beyond it stay in the record, but the
    // readers here stop before them.
    r.segmentCount[static_cast<std::size_t>(side)] = static_cast<int16_t>(n);
}

void storeUpliftRows(const IntensityCellText& cell, PressureIntensityRecord& r, int kind) {
    for (int c = 0; c < kUpliftGridRows; ++c) {
        upliftOf(r, c, kind, 0) = number(cell, c + 1, 1);
        upliftOf(r, c, kind, 1) = number(cell, c + 1, 2);
    }
}

void storeBuoyancy(int selectedOption, const std::string& front, const std::string& back, PressureIntensityRecord& r) {
    // Mode 3 survives a round trip: `shownBuoyancyOption` returns 3 and storing 3 gives 3 again.
    // The two levels are stored whatever the mode.
    r.buoyancyMode = static_cast<int16_t>(selectedOption >= 0 && selectedOption <= 2 ? selectedOption : 3);
    r.buoyancyFrontLevel = controlNumber(front);
    r.buoyancyBackLevel = controlNumber(back);
}

int shownBuoyancyOption(const PressureIntensityRecord& r) {
    return r.buoyancyMode >= 0 && r.buoyancyMode <= 3 ? r.buoyancyMode : 0;
}

// Expects rows ordered from the top down without gaps, since only each lower end is tested; at a
// shared boundary the upper row wins. `value` is written only when the result is true. A row from
// level 3 to 1 with intensities 10 to 20 gives, at level 2, (20 - 10) / (1 - 3) x (2 - 3) + 10 =
// 15.
bool intensityAtLevel(const PressureIntensityRecord& r, int side, double z, bool crown, double& value) {
    const int n = rowsOf(r, side);
    if (n == 0) return false;
    const auto& segs = r.segments[static_cast<std::size_t>(side)];
    const double top = segs[0].upperLevel;
    if (crown ? z > top : z >= top) return false;
    for (int k = 0; k < n; ++k) {
        const PressureSegment& s = segs[static_cast<std::size_t>(k)];
        if (z < s.lowerLevel) continue;
        // A row without height has no slope: its upper intensity holds.
        value = s.lowerLevel == s.upperLevel
                    ? s.upperIntensity
                    : (s.lowerIntensity - s.upperIntensity) / (s.lowerLevel - s.upperLevel) * (z - s.upperLevel) +
                          s.upperIntensity;
        return true;
    }
    // The level lies below the lowest row.
    return false;
}

void deriveUplift(const DataSet& ds, int htSw, int tab, int kind, PressureIntensityRecord& r) {
    const bool crown = kind == 1;
    const bool even = tab % 2 == 0;
    const int points = std::clamp<int>(ds.checkPoints.CheckPointCount, 0, kCheckPointsUsed);
    for (int face = 0; face < 2; ++face) {
        // Bottom: tsunami outside on pull, inside on push; crown: outside on even, inside on odd.
        const bool negate = crown ? (face == 0 ? even : !even) : (htSw != 0 && (face == 0 ? !even : even));
        for (int c = 0; c < points; ++c) {
            const CheckPointRecord& p = ds.checkPoints.records[static_cast<std::size_t>(c)];
            // The crown level is common to all points, so each gets the same crown uplift on a
            // given face; the bottom level is the point's own.
            const double z = crown ? ds.conditions.waveUpperLimitLevel : p.frontToeY;
            double v = 0;
            // Where the rows give no intensity, the uplift already in the record stays; it is not
            // reset to zero.
            if (!intensityAtLevel(r, face, z, crown, v)) continue;
            double step = 0.001;
            v = roundValueToStep(v, step, 0, ds.report.RoundingSwitches);
            // The sign is applied after rounding, so it does not affect the rounded size. Zero is
            // left alone to avoid storing a negative zero.
            upliftOf(r, c, kind, face) = negate && v != 0 ? -v : v;
        }
    }
}

std::string upliftQuestion(int kind) {
    return kind == 0 ? "波圧強度より各検討面の底面揚圧力強度を書き換えますか？"
                     : "波圧強度より各検討面の天端揚圧力強度を書き換えますか？";
}

}  // namespace design
