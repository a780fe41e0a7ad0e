/*
 * Writes the wave and tsunami force pages, then runs the pressure figures and the check point CSV
 * files. One routine serves both pages: it walks 24 report positions, turns each into a tide,
 * action and direction, and keeps the active cases of its action. Each case's stored record goes
 * to the section writers that suit the design standard and formula. Settings come from shared
 * engine globals, and all sections write to one open page, so call order is text order.
 */
#include "engine/water/wave_page.h"

#include <cmath>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/water/wave_csv.h"
#include "engine/water/wave_figures.h"
#include "platform/cp932.h"

namespace engine {

namespace {

constexpr int kHeadingBytes = 255;

// Report position i to (tide, action, direction) by the case order of the data set.
void decodeCase(int i, int& t, int& a, int& d) {
    // Each order maps 0..23 one to one onto 4 tides, 3 actions and 2 directions; just the nesting
    // differs. Position 13 gives tide 1, action 1, direction 1 in order 1; tide 2, action 1,
    // direction 1 in order 2; and tide 2, action 0, direction 1 in the default order, where the
    // tide is outermost.
    switch (condition.headingOrder) {
    case 1:
        t = i % 4;
        a = i / 8;
        d = (i % 8) / 4;
        break;
    case 2:
        t = (i % 8) / 2;
        a = i / 8;
        d = i % 2;
        break;
    default:
        t = i / 6;
        a = (i % 6) / 2;
        d = i % 2;
        break;
    }
}

std::string actionTitle(int action) {
    // A method outside 0..2 falls back to title 0, which keeps the index off the direction titles
    // at 6 and 7.
    const int m = condition.calculationMethod >= 0 && condition.calculationMethod <= 2 ? condition.calculationMethod : 0;
    return condition.caseTitles[static_cast<std::size_t>(action)][static_cast<std::size_t>(m)];
}

// Which check points the uplift reduction names (n check points, 0 the uppermost).
bool reductionTargets(int k, int n) {
    // With n = 4, target 1 names points 0 to 2, target 2 points 0 and 3, target 3 point 3 and
    // target 4 point 0; other values name all four.
    switch (condition.upliftReductionTarget) {
    case 1: return k != n - 1;
    case 2: return k == 0 || k == n - 1;
    case 3: return k == n - 1;
    case 4: return k == 0;
    default: return true;
    }
}

// 1 every status 1, 2 every status 2, 3 every status 3, 4 every status 4, else 0 (1 with no
// check points).
int upliftClass(const WavePressureResult& r) {
    const int n = checkPointCount;
    if (n <= 0) return 1;
    for (int cls = 1; cls <= 4; ++cls) {
        bool all = true;
        for (int k = 0; k < n && all; ++k) all = r.uplift[static_cast<std::size_t>(k)].upliftStatus == cls;
        if (all) return cls;
    }
    return 0;
}

void noUpliftMessage(PageWriter& w, std::string_view text) {
    put(w, "$M%d 揚圧力", {waveSectionLevel()});
    w.line("$0  2行.PFM");
    w.line(text);
}

void writeUpliftReductionBlock(PageWriter& w, int direction, const WavePressureResult& r) {
    w.line("$0  1行.PFM");
    w.line("00    揚圧力強度の低減");
    const int n = checkPointCount;
    for (int k = 0; k < n; ++k) {
        if (!reductionTargets(k, n)) continue;
        const CheckPointUplift& u = r.uplift[static_cast<std::size_t>(k)];
        w.line("$2  1行.PFM");
        const double level = checkPointLevelFor(k, direction);
        std::string text = condition.checkPointNotation != 0
                               ? cformat("00      %s%d(%+7.3fm)", {CheckPointLabelPrefix, k + 1, level})
                               : cformat("00      %c点(%+7.3fm)", {static_cast<char>('a' + k), level});
        // Mode 1 shows the factor as a multiplier, such as 0.500 × 40.000 = 20.000; other modes
        // show it as a divisor, such as 1/3.0 × 30.000 = 10.000. The result is a stored value, not
        // worked out here.
        if (condition.upliftReductionMode == 1)
            text += cformat("   p$Su$Z = %5.3f × %7.3f = %7.3f (kN/m$U2$Z)",
                            {condition.upliftReductionFactor, u.unreducedIntensity, u.frontToeIntensity});
        else
            text += cformat("   p$Su$Z = 1/%3.1f × %7.3f = %7.3f (kN/m$U2$Z)",
                            {condition.upliftReductionFactor, u.unreducedIntensity, u.frontToeIntensity});
        w.line(text);
    }
    w.line("$2  2行.PFM");
}

// One page: the wave page (action 0) or the tsunami page (action 2).
void writeForcePage(int pageAction) {
    const bool tsunamiPage = pageAction == 2;
    PageWriter w(kPageWavePressure, tsunamiPage ? "TSUNAMI" : "HAATSU");
    if (!w.isOpen()) return;
    const std::string title = tsunamiPage ? "津波波力の算定" : "波力の算定";
    w.header(title);
    w.heading(0, title);
    w.line("$1  1行.PFM");

    std::array<std::array<std::string, 2>, 3> headings;
    for (int a = 0; a < 3; ++a)
        for (int d = 0; d < 2; ++d) headings[static_cast<std::size_t>(a)][static_cast<std::size_t>(d)] = waveCaseHeading(a, d);

    bool firstCase = true;
    // Starting at -1, which no case has, makes the first printed case count as a change.
    int previousTide = -1, previousAction = -1;
    // These live for the whole page: the crest and trough writers set bits here to remember which
    // long forms are already out.
    int crestFlags = 0, troughFlags = 0;
    const bool given = pressureIntensities.intensitySwitch == 1;
    const int h1 = condition.headingPrint == 1 ? 1 : 0;

    if (!tsunamiPage && waveConditions.waveFormulaKind == 2 && !given) {
        w.line("$0  VEX_HTF00.PFM");
        w.line("$0                  VEX_HTF00.PZK");
        w.line("$0  2行.PFM");
        w.line("$0  VEX_HTF01.PFM   VEX_HTF01.PZK");
        w.line("$0  1行.PFM");
        w.line("00   合田式");
        w.line("$2  VEZ_HT08.PFM    VEZ_HT08.PZK");
        w.line("$0  VEX_SH00.PFM    VEX_SH00.PZK");
        // The lines above have already opened the page, so the first case takes the form lines of
        // a later one.
        firstCase = false;
    }

    for (int i = 0; i < 24; ++i) {
        int t = 0, a = 0, d = 0;
        decodeCase(i, t, a, d);
        if (a != pageAction) continue;
        // The switches hold two directions per action, so action 2, direction 1 is entry 5 of its
        // tide.
        if (condition.activeCases[t][a * 2 + d] != 1) continue;
        // Figure numbers run 0 to 7 for the wave page and 8 to 15 for the tsunami page; tide 3,
        // direction 1 gives 7 or 15.
        const int r = tsunamiPage ? 8 + 2 * t + d : 2 * t + d;
        const WavePressureResult& rec = wavePressureResult(tsunamiPage ? 1 : 0, t, d);

        // The group is the tide in order 0 and the action otherwise. As a page holds one action,
        // the other orders see a change just at the first printed case. The previous values are
        // updated after the two skips above, so inactive cases start no group.
        const bool changed = condition.headingOrder == 0 ? t != previousTide : a != previousAction;
        previousTide = t;
        previousAction = a;
        const std::string& tideName = condition.tideNames[static_cast<std::size_t>(t)];
        const double tideLevel = condition.tideLevels[t];
        if (changed && h1 == 1) {
            if (condition.headingOrder == 0)
                put(w, "$M1 %s%+7.3fm", {tideName, tideLevel});
            else
                put(w, "$M1 %s", {actionTitle(a)});
            w.line(firstCase ? "$0  1行.PFM" : "$1  1行.PFM");
        }
        const std::string& heading = headings[static_cast<std::size_t>(a)][static_cast<std::size_t>(d)];
        if (condition.headingOrder == 0)
            put(w, "$M%d %s%+7.3fm %s", {h1 + 1, tideName, tideLevel, heading});
        else
            put(w, "$M%d %s %s%+7.3fm", {h1 + 1, heading, tideName, tideLevel});
        // With level-1 headings on, a case that opens a group directly follows the group heading
        // and takes the "$0" line; later cases of the group take "$1".
        if (h1 == 1)
            w.line(changed ? "$0  1行.PFM" : "$1  1行.PFM");
        else
            w.line(firstCase ? "$0  1行.PFM" : "$1  1行.PFM");

        if (!tsunamiPage) writeWaveLengthSection(w, t, rec);
        if (tsunamiPage) {
            writeTsunamiPressureIntensity(w, rec.tsunami);
        } else if (condition.designStandard == 1) {
            // The incomplete-cover section serves direction 0 alone; direction 1 of the same
            // formula goes to the port writer.
            if (waveConditions.waveFormulaKind == 2 && d == 0)
                writeIncompleteCoverIntensity(w, rec.incompleteCover);
            else
                writePortPressureIntensity(w, t, d, rec);
        } else if (waveConditions.fishingPortFormula == 1) {
            writeFishingPortGodaIntensity(w, t, d, rec);
        } else if (d == 0) {
            writeFishingPortCrestIntensity(w, t, rec, crestFlags);
        } else {
            writeFishingPortTroughIntensity(w, rec, troughFlags);
        }

        put(w, "$0                  HZU%02d.PZK", {r});

        // Kept in a variable because the design value table below has to follow the same choice as
        // the force table.
        const bool sloping = a == 0 && d == 0 && waveConditions.slopingTopFormula > 0;
        if (sloping)
            writeSlopingTopWaveForceTable(w, rec);
        else
            writeWaveForceTable(w, d, rec);
        w.line("$0  2行.PFM");
        if (condition.calculationMethod == 1) writeWaveForceDesignValueTable(w, caseIndex(t, a, d), a, d, sloping);

        const int cls = upliftClass(rec);
        const int tkState = LambdaZeroByTide[static_cast<std::size_t>(t)];
        bool caseEnded = false;
        if (tsunamiPage) {
            if (cls == 3) {
                noUpliftMessage(w, "00     静水圧差式のため揚圧力は考慮しない");
                caseEnded = true;
            } else if (cls == 4) {
                noUpliftMessage(w, "00     岩着構造物のため揚圧力は考慮しない");
                caseEnded = true;
            } else {
                writeTsunamiUpliftIntensity(w, d, rec);
            }
        } else if (condition.designStandard == 1) {
            if (tkState == 1) {
                noUpliftMessage(w, "00    ※ 波圧低減係数λ=0.0のため、揚圧力は作用しない");
                caseEnded = true;
            } else if (tkState == 2) {
                noUpliftMessage(w, "00     ※ 波圧作用高(η$U*$Z)が底面より低いため、揚圧力は作用しない");
                caseEnded = true;
            } else {
                writePortUpliftIntensity(w, t, d, rec);
            }
        } else if (RockSeatedSwitch == 1) {
            noUpliftMessage(w, "00     岩着構造物のため揚圧力は考慮しない");
            caseEnded = true;
        } else if (waveConditions.fishingPortFormula == 1) {
            writeFishingPortGodaUpliftIntensity(w, t, d, rec);
        } else {
            writeFishingPortUpliftIntensity(w, t, d, rec);
        }

        // An ended case already has its wave force tables but gets no uplift reduction, force
        // table or design values after the message.
        if (!caseEnded) {
            if (!tsunamiPage && condition.upliftReductionMode != 0) writeUpliftReductionBlock(w, d, rec);
            writeUpliftForceTable(w, d, rec);
            w.line("$0  2行.PFM");
            if (condition.calculationMethod == 1) writeUpliftDesignValueTable(w, caseIndex(t, a, d), t, a, d);
        }
        firstCase = false;
    }
    w.end();
}

}  // namespace

std::string waveCaseHeading(int action, int direction) {
    const auto& titles = condition.caseTitles[static_cast<std::size_t>(action)];
    const std::string join = actionTitle(action) + "－" + titles[direction == 0 ? 6u : 7u];
    return platform::cutToCp932Width(join, kHeadingBytes);
}

double checkPointLevelFor(int checkPoint, int direction) {
    const CheckPointRecord& p = checkPoints[static_cast<std::size_t>(checkPoint)];
    return direction == 0 ? p.checkLevel : p.negativePressureLevel;
}

// Counts from 1 or from the letter a: check point 2 becomes the prefix and "3", or "c点". The
// reduction block builds the same labels itself.
std::string waveCheckPointLabel(int checkPoint) {
    if (condition.checkPointNotation != 0) return CheckPointLabelPrefix + std::to_string(checkPoint + 1);
    return std::string(1, static_cast<char>('a' + checkPoint)) + "点";
}

// One below the case heading, which writeForcePage puts at level 2 with level-1 headings on and at
// 1 without them; hence 3 or 2.
int waveSectionLevel() { return (condition.headingPrint == 1 ? 1 : 0) + 2; }

int writeWaveForcePage() {
    if (ActiveActions.any[0] != 0) writeForcePage(0);
    return 0;
}

int writeTsunamiForcePage() {
    if (ActiveActions.any[2] != 0) writeForcePage(2);
    return 0;
}

int writeWavePressureOutputs() {
    writeWaveForcePage();
    writeTsunamiForcePage();
    writeWavePressureFigures();
    writeTsunamiPressureFigures();
    writeCheckPointPressureCsv();
    writeCheckPointUpliftCsv();
    return 0;
}

}  // namespace engine
