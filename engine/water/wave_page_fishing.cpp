// The fishing-port intensity sections of the wave force page: the Goda formula of the 2015
// standard and the formulas of the 2003 and earlier standard (crest and trough), whose long
// forms are written once per page.
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/water/wave_page.h"

namespace engine {

namespace {

const WaveSet& waveOf(int tide) { return waveConditions.perTide[static_cast<std::size_t>(tide)]; }

// One row of rule text: `code` is matched against the record's rule, and `second`, where present,
// is a format taking the depth ratio and then the resulting λ1.
struct LambdaRuleText {
    int code;
    const char* form;
    const char* lines;
    const char* rule;
    const char* second;   // nullptr: no second line
};

// Rows with a calculation line take the 3-line form, those without it the 2-line form.
// Neighbouring rules meet at their limits: at 1.0 rows 11 and 12 both give 1.4, at 2.0 rows 12 and
// 13 give 1.0, and at 3.0 rows 23 and 24 give 0.8. A changed row must keep its form, range text
// and format in step.
constexpr LambdaRuleText kLambdaRules[] = {
    {11, "$0  VEZ_HTG03.PFM   VEZ_HTG03.PZK", "$2  3行.PFM", "0≦h/Ho'≦1.0 より", "0.4×%1.3f+1.0 = %1.3f"},
    {12, "$0  VEZ_HTG03.PFM   VEZ_HTG03.PZK", "$2  3行.PFM", "1.0＜h/Ho'≦2.0 より", "-0.4×%1.3f+1.8 = %1.3f"},
    {13, "$0  VEZ_HTG03.PFM   VEZ_HTG03.PZK", "$2  2行.PFM", "h/Ho'＞2.0 より  λ$S1$Z = 1.0", nullptr},
    {21, "$0  VEZ_HTG04.PFM   VEZ_HTG04.PZK", "$2  2行.PFM", "h/Ho'≦1.0 より  λ$S1$Z = 1.0", nullptr},
    {22, "$0  VEZ_HTG04.PFM   VEZ_HTG04.PZK", "$2  3行.PFM", "1.0＜h/Ho'≦2.0 より", "-0.2×%1.3f+1.2 = %1.3f"},
    {23, "$0  VEZ_HTG04.PFM   VEZ_HTG04.PZK", "$2  2行.PFM", "2.0＜h/Ho'≦3.0 より   λ$S1$Z = 0.8", nullptr},
    {24, "$0  VEZ_HTG04.PFM   VEZ_HTG04.PZK", "$2  3行.PFM", "3.0＜h/Ho'≦5.5 より", "0.08×%1.3f+0.56 = %1.3f"},
    {25, "$0  VEZ_HTG04.PFM   VEZ_HTG04.PZK", "$2  2行.PFM", "h/Ho'＞5.5 より  λ$S1$Z = 1.0", nullptr},
};

}  // namespace

// Prints the section in three parts: the input values, the rule that gave λ1, and the formula
// values with their results. Direction 1 gets a short form with three values instead. The numbers
// come from the record and the wave set; nothing is recalculated.
void writeFishingPortGodaIntensity(PageWriter& w, int tide, int direction, const WavePressureResult& r) {
    // With this switch at 1 the section is left out whole, its heading included.
    if (pressureIntensities.intensitySwitch == 1) return;
    const WaveSet& ws = waveOf(tide);
    const double w0 = condition.seawaterUnitWeight;
    put(w, "$M%d 波圧強度", {waveSectionLevel()});
    if (direction == 1) {
        w.line("$0  VEZ_HTG05.PFM");
        put(w, "00  %6.3f", {ws.h13});
        put(w, "01  %7.3f", {r.troughPressure});
        put(w, "02  %6.3f", {ws.lambda0});
        return;
    }
    const bool impulsive = ws.impulsiveBreaking != 0;
    if (!impulsive) {
        w.line("$0  VEZ_HTG01.PFM   VEZ_HTG01.PZK");
        w.line("$0  VEZ_HTG11.PFM");
    } else {
        w.line("$0  VEZ_HT08.PFM    VEZ_HT08.PZK");
    }
    put(w, "00  %7.3f", {r.depthH});
    put(w, "01  %7.3f", {r.depthHb});
    put(w, "02  %7.3f", {r.depthHPrime});
    put(w, "03  %7.3f", {r.depthD});
    put(w, "04  %7.3f", {w0});
    put(w, "05  %7.3f", {ws.h13});
    put(w, "06  %7.3f", {r.waveLength});
    put(w, "07  %7.3f", {ws.incidentAngle});
    put(w, "08  %7.3f", {r.lambda1});
    put(w, "09  %7.3f", {r.lambda2});
    put(w, "10  %7.3f", {ws.lambda0});
    for (const LambdaRuleText& rule : kLambdaRules) {
        // Codes in the table are distinct, so at most one row prints; a code not listed prints no
        // rule lines.
        if (rule.code != r.fishingPortLambdaRule) continue;
        w.line(rule.form);
        w.line(rule.lines);
        w.line(cformat("00          h/Ho'=%1.3f/%1.3f = %1.3f    ",
                       {r.depthH, r.deepWaterWaveHeight, r.depthToDeepWaterRatio}) +
               rule.rule);
        // For code 11 and a ratio of 0.500 this reads 0.4×0.500+1.0 = 1.200; rows without a second
        // line state λ1 in the rule text itself.
        if (rule.second)
            w.line("01          λ$S1$Z = " + cformat(rule.second, {r.depthToDeepWaterRatio, r.lambda1}));
    }
    w.line(impulsive ? "$0  VEZ_HT09.PFM    VEZ_HT07.PZK" : "$0  VEZ_HTG02.PFM   VEZ_HTG02.PZK");
    put(w, "00  %6.3f", {ws.incidentAngle});
    put(w, "01  %6.3f", {ws.h13});
    put(w, "02  %6.3f", {r.etaStar});
    put(w, "03  %6.3f", {r.depthH});
    put(w, "04  %7.3f", {r.waveLength});
    put(w, "05  %6.3f", {r.alpha1});
    put(w, "06  %6.3f", {r.depthHb});
    put(w, "07  %6.3f", {r.depthD});
    put(w, "08  %6.3f", {r.alpha2});
    put(w, "09  %6.3f", {r.depthHPrime});
    put(w, "10  %6.3f", {r.alpha3});
    put(w, "11  %5.3f", {w0});
    put(w, "12  %7.3f", {r.p1});
    put(w, "13  %7.3f", {r.p2});
    put(w, "14  %7.3f", {r.p3});
    put(w, "15  %5.3f", {r.lambda1});
    put(w, "16  %5.3f", {r.lambda2});
    put(w, "17  %6.3f", {r.alphaI});
    put(w, "18  %6.3f", {r.alphaStar});
    put(w, "19  %6.3f", {r.alpha2First});
    put(w, "20  %6.3f", {r.alpha2Second});
    put(w, "21  %5.3f", {ws.lambda0});
}

// Prints one of seven formula kinds. The long form appears the first time a kind is used on the
// page, the short form with the case's results each time. `crestFlags` belongs to the caller and
// must start at 0 for each page.
void writeFishingPortCrestIntensity(PageWriter& w, int tide, const WavePressureResult& r, int& crestFlags) {
    if (pressureIntensities.intensitySwitch == 1) return;
    const WaveSet& ws = waveOf(tide);
    const double w0 = condition.seawaterUnitWeight, H = r.designWaveHeight, beta = ws.incidentAngle;
    const double tideLevel = condition.tideLevels[tide];
    const int h2 = waveSectionLevel();
    const int kind = r.fishingPortFormulaKind;
    // Leaves before the shift and the flag update, so an unknown kind writes nothing and marks
    // nothing.
    if (kind < 0 || kind > 6) return;
    // Kind 3 owns the bit of value 8, so each kind keeps its own first-use mark: flags of 9 mean
    // kinds 0 and 3 are done.
    const int bit = 1 << kind;
    const bool longForm = (crestFlags & bit) == 0;
    crestFlags |= bit;
    switch (kind) {
    case 0: {
        // Switch 4 at zero picks the 07/08 pair of forms, otherwise 09/10; the long and short
        // forms must come from the same pair.
        const bool partial = waveConditions.waveSwitches[4] == 0;
        put(w, "$M%d 波圧強度  (重複波 h=%6.3fm ＞ 2H=%6.3fm)", {h2, r.depthD, 2 * H});
        const auto four = [&] {
            put(w, "00  %6.3f", {w0});
            put(w, "01  %6.3f", {r.depthH});
            put(w, "02  %6.3f", {H});
            put(w, "03  %7.3f", {r.waveLength});
        };
        if (longForm) {
            w.line(partial ? "$0  VEZ_HTB07.PFM    VEZ_HTB07.PZK" : "$0  VEZ_HTB09.PFM    VEZ_HTB09.PZK");
            four();
            put(w, "08  %4.2f", {ws.alpha1});
        }
        w.line(partial ? "$0  VEZ_HTB08.PFM    VEZ_HTB08.PZK" : "$0  VEZ_HTB10.PFM    VEZ_HTB10.PZK");
        four();
        put(w, "04  %6.3f", {r.pressureTopHeight});
        put(w, "05  %7.3f", {r.partialBreakingPressure});
        put(w, "06  %7.3f", {r.p2});
        put(w, "07  %7.3f", {r.p1});
        put(w, "08  %4.2f", {ws.alpha1});
        // This kind adds H as well as the stored height: tide 1.5, H 3.0 and height 0.8 print
        // +5.300.
        put(w, "09  %+7.3f", {tideLevel + H + r.pressureTopHeight});
        put(w, "10  %+7.3f", {tideLevel});
        return;
    }
    case 1:
        put(w, "$M%d 波圧強度  (砕波 h=%6.3fm ≦ 2H=%6.3fm)", {h2, r.depthD, 2 * H});
        if (longForm) {
            w.line("$0  VEZ_HTB11.PFM");
            put(w, "00  %6.3f", {beta});
            put(w, "01  %6.3f", {w0});
            put(w, "03  %6.3f", {r.formulaWaveHeight});
            put(w, "06  %4.2f", {ws.alpha1});
            put(w, "10  %4.2f", {ws.alpha2});
        }
        w.line("$0  VEZ_HTB12.PFM");
        put(w, "01  %6.3f", {w0});
        put(w, "03  %6.3f", {r.formulaWaveHeight});
        if (beta >= 45.0) {
            w.line("05  β≧45°");
            put(w, "09  %4.2f", {ws.alpha2});
        } else {
            w.line("05  β＜45°");
            put(w, "07   × cos$U2$Z%6.3f", {beta});
            put(w, "09  %4.2f", {ws.alpha1});
        }
        put(w, "08  %7.3f", {r.p1});
        break;
    case 2:
        put(w, "$M%d 波圧強度  (沿い波)", {h2});
        if (longForm) {
            w.line("$0  VEZ_HTB13.PFM");
            put(w, "00  %6.3f", {w0});
            put(w, "01  %6.3f", {H});
        }
        w.line("$0  VEZ_HTB14.PFM");
        put(w, "00  %6.3f", {w0});
        put(w, "01  %6.3f", {H});
        put(w, "02  %7.3f", {r.p1});
        break;
    case 3:
        put(w, "$M%d 波圧強度  (消波工で被覆)", {h2});
        if (longForm) {
            w.line("$0  VEZ_HTB15.PFM");
            put(w, "00  %6.3f", {beta});
            put(w, "01  %6.3f", {w0});
            put(w, "02  %6.3f", {H});
        }
        w.line("$0  VEZ_HTB16.PFM");
        put(w, "01  %6.3f", {w0});
        put(w, "02  %6.3f", {H});
        if (beta >= 45.0) {
            w.line("03  β≧45°");
            w.line("04  0.7");
            // Fills the cosine field with ten blanks, as the factor here is 0.7 with no cosine;
            // below 45° it is 1.0 times cos β.
            put(w, "05  %10s", {""});
        } else {
            w.line("03  β＜45°");
            w.line("04  1.0");
            put(w, "05  × cos%6.3f", {beta});
        }
        put(w, "06  %7.3f", {r.p1});
        break;
    case 4:
        put(w, "$M%d 波圧強度  (直立消波ブロック)", {h2});
        if (longForm) {
            w.line("$0  VEZ_HTB17.PFM");
            put(w, "01  %6.3f", {w0});
            put(w, "02  %6.3f", {H});
            put(w, "03  %6.3f", {beta});
        }
        w.line("$0  VEZ_HTB18.PFM");
        put(w, "01  %6.3f", {w0});
        put(w, "02  %6.3f", {H});
        put(w, "03  %6.3f", {beta});
        put(w, "04  %7.3f", {r.p1});
        break;
    // After the range check just kinds 5 and 6 get here; they share their values and differ in
    // heading and forms.
    default: {
        const bool chamber = kind == 5;
        put(w, chamber ? "$M%d 波圧強度  (遊水部付き消波工を有する場合)" : "$M%d 波圧強度  (潜堤を有する場合)", {h2});
        if (longForm) {
            w.line(chamber ? "$0  VEZ_HTB19.PFM" : "$0  VEZ_HTB21.PFM");
            put(w, "01  %6.3f", {w0});
            put(w, "02  %6.3f", {H});
        }
        w.line(chamber ? "$0  VEZ_HTB20.PFM" : "$0  VEZ_HTB22.PFM");
        put(w, "01  %6.3f", {w0});
        put(w, "02  %6.3f", {H});
        put(w, "03  %7.3f", {r.p1});
        break;
    }
    }
    // Closing lines for kinds 1 to 6. The top is the tide level plus the stored height, without H:
    // 1.5 and 0.8 give +2.300.
    put(w, "10  %+7.3f", {tideLevel + r.pressureTopHeight});
    put(w, "11  %+7.3f", {tideLevel});
}

// Follows the crest writer's first-use scheme with flags of its own, value 1 for kind 0 and value
// 2 for kind 1. Other kinds get the heading alone.
void writeFishingPortTroughIntensity(PageWriter& w, const WavePressureResult& r, int& troughFlags) {
    if (pressureIntensities.intensitySwitch == 1) return;
    const double w0 = condition.seawaterUnitWeight, H = r.designWaveHeight;
    put(w, "$M%d 波圧強度", {waveSectionLevel()});
    if (r.fishingPortFormulaKind == 0) {
        const auto four = [&] {
            put(w, "00  %6.3f", {w0});
            put(w, "01  %6.3f", {r.depthH});
            put(w, "02  %6.3f", {H});
            put(w, "03  %7.3f", {r.waveLength});
        };
        if ((troughFlags & 1) == 0) {
            troughFlags |= 1;
            w.line("$0  VEZ_HTB23.PFM    VEZ_HTB23.PZK");
            four();
        }
        w.line("$0  VEZ_HTB24.PFM    VEZ_HTB24.PZK");
        four();
        put(w, "04  %6.3f", {r.pressureTopHeight});
        put(w, "05  %7.3f", {r.p1});
        put(w, "06  %7.3f", {r.p2});
    } else if (r.fishingPortFormulaKind == 1) {
        const auto three = [&] {
            put(w, "00  %6.3f", {w0});
            put(w, "01  %6.3f", {H});
            put(w, "02  %7.3f", {r.troughPressure});
        };
        // A separate bit, so a page mixing both kinds still writes each long form once.
        if ((troughFlags & 2) == 0) {
            troughFlags |= 2;
            w.line("$0  VEZ_HTB25.PFM");
            three();
        }
        w.line("$0  VEZ_HTB26.PFM");
        three();
    }
}

}  // namespace engine
