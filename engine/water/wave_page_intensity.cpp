// The intensity sections of the wave and tsunami force pages: wavelength and design wave
// height, the port-standard formulas, the incomplete cover, the fishing-port formulas and
// the tsunami formulas.
#include <cmath>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/water/wave_page.h"

namespace engine {

namespace {

// Intensities given as input have no derivation to show, so the four section writers below return
// on this test before they print even a heading.
bool givenIntensities() { return pressureIntensities.intensitySwitch == 1; }

// The tide is used as an index as it stands, so callers must pass a valid entry of perTide. The
// result refers to the shared wave conditions and is not a copy.
const WaveSet& waveOf(int tide) { return waveConditions.perTide[static_cast<std::size_t>(tide)]; }

}  // namespace

// Under design standard 1 the port branch applies; under another standard, fishingPortFormula 1
// selects the Goda branch. The wavelength section is dropped just for the remaining fishing-port
// formulas whose kind is not 0, while the design wave height heading is printed in each of these
// cases.
void writeWaveLengthSection(PageWriter& w, int tide, const WavePressureResult& r) {
    if (givenIntensities()) return;
    const int h2 = waveSectionLevel();
    const WaveSet& ws = waveOf(tide);
    const bool port = condition.designStandard == 1;
    const bool fishingGoda = !port && waveConditions.fishingPortFormula == 1;
    if (port || fishingGoda || r.fishingPortFormulaKind == 0) {
        put(w, "$M%d 波  長", {h2});
        // A non-zero mode shows the length alone; mode 0 also shows the depth and the wave period
        // beside it.
        if (ws.waveLengthMode != 0) {
            w.line("$0  VEZ_HT02.PFM");
            put(w, "00  %7.3f", {r.waveLength});
        } else {
            w.line("$0  VEZ_HT01.PFM");
            put(w, "00  %7.3f", {r.waveLength});
            put(w, "01  %6.3f", {r.depthH});
            put(w, "02  %6.3f", {ws.period});
        }
    }
    put(w, "$M%d 設計波高", {h2});
    if (port) {
        // With breaking effect 1 the form takes h13 first, so the design height moves from slot 00
        // to slot 01.
        if (ws.breakingEffect == 1) {
            w.line("$0  VEZ_HT04.PFM");
            put(w, "00  %6.3f", {ws.h13});
            put(w, "01  %7.3f", {r.designWaveHeight});
        } else {
            w.line("$0  VEZ_HT05.PFM");
            put(w, "00  %7.3f", {r.designWaveHeight});
        }
    } else if (!fishingGoda) {
        // The fishing-port Goda branch gets the heading above but no form here, so this function
        // does not print its design height.
        w.line("$0  VEZ_HT03.PFM");
        put(w, "00  %7.3f", {r.designWaveHeight});
    }
}

// Prints the working in calculation order: input factors, the λ rule, the impulsive coefficient
// when it applies, then the pressures. The values arrive finished in the record; what is decided
// here is which form and which notes go with them. A change to a rule in the calculation therefore
// needs the matching form choice here.
void writePortPressureIntensity(PageWriter& w, int tide, int direction, const WavePressureResult& r) {
    if (givenIntensities()) return;
    const int h2 = waveSectionLevel();
    const WaveSet& ws = waveOf(tide);
    const double w0 = condition.seawaterUnitWeight;
    // Any non-zero value picks the impulsive forms, whereas the coefficient working further down
    // is printed for exactly 1.
    const bool impulsive = ws.impulsiveBreaking != 0;
    // This state counts only with formula code 1. State 1 replaces the pressures by a note that λ
    // is 0.0; state 2 keeps the pressures and adds a note after them.
    const int tkState = LambdaZeroByTide[static_cast<std::size_t>(tide)];
    put(w, "$M%d 波圧強度", {h2});
    // Direction 1 is the wave trough: a single pressure and the design height describe it, so none
    // of the crest factors below are printed.
    if (direction == 1) {
        w.line("$0  VEZ_HT10.PFM");
        put(w, "00  %6.3f", {r.designWaveHeight});
        put(w, "01  %7.3f", {r.troughPressure});
        return;
    }
    const bool tanimoto = r.formulaCode == 1;
    if (!tanimoto) {
        w.line(impulsive ? "$0  VEZ_HT08.PFM    VEZ_HT08.PZK" : "$0  VEZ_HT06.PFM    VEZ_HT06.PZK");
        put(w, "00  %7.3f", {r.depthH});
        put(w, "01  %7.3f", {r.depthHb});
        put(w, "02  %7.3f", {r.depthHPrime});
        put(w, "03  %7.3f", {r.depthD});
        put(w, "04  %7.3f", {w0});
        put(w, "05  %7.3f", {r.designWaveHeight});
        put(w, "06  %7.3f", {r.waveLength});
        put(w, "07  %7.3f", {ws.incidentAngle});
        put(w, "08  %7.3f", {r.lambda1});
        put(w, "09  %7.3f", {r.lambda2});
    } else {
        // The two-digit numbers are slots of the named form, not a running count. This form keeps
        // the numbering of the one above and leaves out 01, 03, 04 and 09, so do not renumber the
        // lines.
        w.line("$0  VEZ_HTB31.PFM   VEZ_HTB31.PZK");
        put(w, "00  %7.3f", {r.depthH});
        put(w, "02  %7.3f", {r.depthHPrime});
        put(w, "05  %7.3f", {r.designWaveHeight});
        put(w, "06  %7.3f", {r.waveLength});
        put(w, "07  %7.3f", {ws.incidentAngle});
        put(w, "08  %7.3f", {r.lambda1});
    }

    // A rule of 0 means that there is no λ working to show. The rule number then selects the form,
    // and λ1 is printed as a value under rule 2 but not under the other rules of this branch.
    if (r.lambdaRule > 0) {
        if (!tanimoto) {
            w.line("$0  VEZ_HTB27.PFM   VEZ_HTB27.PZK");
            put(w, "00    Hmax/h = %1.3f/%1.3f = %1.3f", {r.maxWaveHeight, r.depthH, r.heightToDepth});
            w.line(r.lambdaRule == 1 ? "$2  VEZ_HTB28.PFM" : r.lambdaRule == 2 ? "$2  VEZ_HTB29.PFM" : "$2  VEZ_HTB30.PFM");
            put(w, "01  %6.3f", {r.maxWaveHeight});
            put(w, "02  %6.3f", {r.depthH});
            put(w, "03  %5.3f", {r.heightToDepth});
            if (r.lambdaRule == 2) put(w, "04  %5.3f", {r.lambda1});
        } else {
            w.line("$0  VEZ_HTB36.PFM");
            put(w, "02  %6.3f", {r.etaStar});
            put(w, "03  %6.3f", {r.depthH});
            put(w, "04  %7.3f", {r.waveLength});
            put(w, "09  %6.3f", {r.depthHPrime});
            put(w, "15  %5.3f", {r.lambda1});
        }
    }

    if (ws.impulsiveBreaking == 1) {
        // The image name carries the tide index, so tide 0 gives B_SH00.PZK. The chart writer is
        // called next with the same tide, and the page names the image whether or not the chart
        // could be drawn.
        put(w, "$0  VEX_SH00.PFM    %s", {cformat("B_SH%02d.PZK", {tide})});
        writeImpulsiveCoefficientChart(tide, r);
        w.line("$0  VEX_SH01.PFM");
        put(w, "00  %5.3f", {r.bermWidthRatio});
        put(w, "01  %5.3f", {r.impulsiveDepthRatio});
        put(w, "02  %7.4f", {r.delta11});
        put(w, "03  %7.4f", {r.delta22});
        // The factor shown follows the sign of δ11: 15 above zero, 20 for zero and below. It is
        // text for the reader; δ1 itself is already computed, so both places must agree. δ22 works
        // alike with 3.0 and 4.9.
        w.line(r.delta11 > 0 ? "04   15" : "04   20");
        put(w, "05  %7.4f", {r.delta1});
        w.line(r.delta22 > 0 ? "06  3.0" : "06  4.9");
        put(w, "07  %7.4f", {r.delta2});
        put(w, "08  %6.3f", {waveConditions.bermWidth});
        // Zero and negative values are put in brackets. The bracket takes the place of one blank,
        // so the digits stay in the same column: 0.25 gives "09    0.2500" and -0.5 gives "09
        // (-0.5000)".
        put(w, r.delta11 > 0 ? "09   %7.4f" : "09  (%7.4f)", {r.delta11});
        put(w, r.delta22 > 0 ? "10   %7.4f" : "10  (%7.4f)", {r.delta22});
        put(w, "11  %7.3f", {r.impulsiveDepthH});
        put(w, "12  %8.3f", {r.impulsiveWaveLength});
        put(w, "13  %7.3f", {r.impulsiveDepthD});
        // The note explains a depth d that differs from the one in the factor list above. The
        // tolerance keeps rounding differences from triggering it.
        if (std::fabs(r.impulsiveDepthD - r.depthD) > 0.0001) w.line("14   ※ d:消波工天端水深");
        // Zero belongs to the first form here, since the test is strictly greater. The same holds
        // for a height ratio of exactly 2 a few lines below.
        w.line(r.delta2 > 0 ? "$0  VEX_SH03.PFM" : "$0  VEX_SH02.PFM");
        put(w, "00  %7.4f", {r.delta2});
        put(w, "01  %7.4f", {r.delta1});
        put(w, "02  %7.4f", {r.alphaI1});
        w.line(r.heightToDepthD > 2 ? "$0  VEX_SH05.PFM" : "$0  VEX_SH04.PFM");
        put(w, "00  %6.3f", {r.designWaveHeight});
        put(w, "01  %6.3f", {r.impulsiveDepthD});
        put(w, "02  %6.4f", {r.heightToDepthD});
        // A negative αI1 selects a form without values. Zero is not negative, so it still prints
        // the three coefficients.
        if (r.alphaI1 < 0) {
            w.line("$0  VEX_SH07.PFM");
        } else {
            w.line("$0  VEX_SH06.PFM");
            put(w, "00  %6.4f", {r.alphaI0});
            put(w, "01  %6.4f", {r.alphaI1});
            put(w, "02  %6.3f", {r.alphaI});
        }
    }

    if (!tanimoto) {
        // Both forms share the picture VEZ_HT07.PZK; just the form itself changes with the
        // impulsive switch.
        w.line(impulsive ? "$0  VEZ_HT09.PFM    VEZ_HT07.PZK" : "$0  VEZ_HT07.PFM    VEZ_HT07.PZK");
        put(w, "00  %6.3f", {ws.incidentAngle});
        put(w, "01  %6.3f", {r.designWaveHeight});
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
        // Repeats the pressure working with the unit values of η*, p1 to p3 and the two λ, while
        // angle, heights and α factors stay those of the record. The slots differ from the form
        // above: α* sits at 08 and the parts of α2 are absent.
        if (waveConditions.slopingTopFormula == 3 && waveConditions.satoLambdaSwitch == 1) {
            w.line("$0  VEX_RMH0.PFM");
            put(w, "00  %6.3f", {ws.incidentAngle});
            put(w, "01  %6.3f", {r.designWaveHeight});
            put(w, "02  %6.3f", {r.unitEtaStar});
            put(w, "03  %6.3f", {r.depthH});
            put(w, "04  %7.3f", {r.waveLength});
            put(w, "05  %6.3f", {r.alpha1});
            put(w, "06  %6.3f", {r.depthHb});
            put(w, "07  %6.3f", {r.depthD});
            put(w, "08  %6.3f", {r.alphaStar});
            put(w, "09  %6.3f", {r.depthHPrime});
            put(w, "10  %6.3f", {r.alpha3});
            put(w, "11  %5.3f", {w0});
            put(w, "12  %7.3f", {r.unitP1});
            put(w, "13  %7.3f", {r.unitP2});
            put(w, "14  %7.3f", {r.unitP3});
            put(w, "15  %5.3f", {r.unitLambda[0]});
            put(w, "16  %5.3f", {r.unitLambda[1]});
        }
    } else if (tkState == 1) {
        // With λ at 0.0 there is no pressure to derive, so a blank text form with one note stands
        // in for the three forms of the other branch.
        w.line("$0  3行.PFM");
        w.line("02    ※ 波圧低減係数λ=0.0のため、波圧は作用しない");
    } else {
        // Each $ line opens a form and the numbered lines after it fill that form. That is why η*,
        // h, L, α1 and λ1 are printed again under the later $2 forms.
        w.line("$0  VEZ_HTB32.PFM   VEZ_HTB32.PZK");
        put(w, "00  %6.3f", {ws.incidentAngle});
        put(w, "15  %5.3f", {r.lambda1});
        put(w, "01  %6.3f", {r.designWaveHeight});
        put(w, "02  %6.3f", {r.etaStar});
        put(w, "03  %6.3f", {r.depthH});
        put(w, "04  %7.3f", {r.waveLength});
        put(w, "05  %6.3f", {r.alpha1});
        // A submerged bottom uses another form and adds a picture, but both forms take the same
        // slots.
        w.line(r.bottomSubmerged == 1 ? "$2  VEZ_HTB34.PFM   VEZ_HTB34.PZK" : "$2  VEZ_HTB33.PFM");
        put(w, "09  %6.3f", {r.depthHPrime});
        put(w, "02  %6.3f", {r.etaStar});
        put(w, "10  %6.3f", {r.alpha3});
        put(w, "03  %6.3f", {r.depthH});
        put(w, "04  %7.3f", {r.waveLength});
        w.line("$2  VEZ_HTB35.PFM");
        put(w, "00  %6.3f", {ws.incidentAngle});
        put(w, "05  %6.3f", {r.alpha1});
        put(w, "15  %5.3f", {r.lambda1});
        put(w, "01  %6.3f", {r.designWaveHeight});
        put(w, "12  %7.3f", {r.p1});
        put(w, "10  %6.3f", {r.alpha3});
        put(w, "12  %7.3f", {r.p1});   // the form shows p1 twice
        put(w, "14  %7.3f", {r.p3});
    }
    // This comes after the pressures on purpose: in state 2 they are still printed, and the note
    // says why they do not act.
    if (tanimoto && tkState == 2) {
        w.line("$0  2行.PFM");
        w.line("01     ※ 波圧作用高(η$U*$Z)が底面より低いため、波圧は作用しない");
    }
}

// Writes the working as free text on blank line forms instead of filling prepared ones. Factors
// common to the whole section come first, then one block per region with its own λ values and
// pressures.
void writeIncompleteCoverIntensity(PageWriter& w, const IncompleteCoverValues& v) {
    if (givenIntensities()) return;
    put(w, "$M%d 波圧強度(消波工不完全被覆時)", {waveSectionLevel()});
    w.line("$0  1行.PFM");
    w.line("$0  5行.PFM");
    put(w, "00    h = %7.3f (m)                             β= %7.3f (度)", {v.depthH, v.incidenceAngle});
    put(w, "01    h$Sb$Z= %7.3f (m)                             h$SB$Z= %7.3f (m)", {v.depthHb, v.absorberHeight});
    // When this flag is set, the line shows the depth used and, beside it, the negative depth that
    // it replaced.
    if (v.crestAboveWater == 1)
        put(w, "02    d = %7.3f (m) ※d =%7.3f < 0のため      h$SC$Z= %7.3f (m)", {v.depthD, v.negativeDepthD, v.crestHeight});
    else
        put(w, "02    d = %7.3f (m)                             h$SC$Z= %7.3f (m)", {v.depthD, v.crestHeight});
    put(w, "03    h'= %7.3f (m)                             B$SM$Z= %7.3f (m)", {v.depthHPrime, v.impulsiveBermWidth});
    const bool below = v.absorberHeight < 0.0001;
    const char* noteLambda = "00  ※ 消波工天端が静水面より下(h$SB$Z<0)にあるため、領域3の補正係数λ$S1$Zとしてλ$S10$Zを用いる。";
    if (below) {
        // The combined case has to be tested first. Either single test would also match it and
        // would lose half of the explanation.
        if (v.dpOption == 1 && v.lambdaOption == 1) {
            w.line("$0  3行.PFM");
            w.line(noteLambda);
            w.line("01     また、領域2は作用しない(dp=0)ものとし、領域1、3が作用するものとする。");
        } else if (v.dpOption == 1) {
            w.line("$0  3行.PFM");
            w.line("00  ※ 消波工天端が静水面より下(h$SB$Z<0)にあるため、領域2は作用しない(dp=0)とし、");
            w.line("01     領域1,3が作用するものとする。");
        } else if (v.lambdaOption == 1) {
            w.line("$0  2行.PFM");
            w.line(noteLambda);
        }
    }
    w.line("$0  2行.PFM");
    // The depth of region 2 is the smaller of a third of H1/3 and the distance between the two
    // crests. With H1/3 = 3.0, hC = 4.0 and hB = 2.5 the line reads min{3.000/3,(4.000-2.500)} =
    // 1.000. The result is passed in, not computed here.
    put(w, "00    dp = min{H$S1/3$Z/3,(h$SC$Z-h$SB$Z)} = min{%1.3f/3,(%1.3f-%1.3f)} = %1.3f(m)",
        {v.significantWaveHeight, v.crestHeight, v.absorberHeight, v.bandDepth});
    w.line("$0  4行.PFM");
    switch (v.lambda10Rule) {
    case 1: put(w, "00    補正係数λ$S10$Z  H/h  =%6.3f , (H/h≦0.3)より、       λ$S10$Z =%6.3f", {v.heightRatio, v.lambda10}); break;
    case 2: put(w, "00    補正係数λ$S10$Z  H/h  =%6.3f , (0.3＜H/h≦0.6)より、  λ$S10$Z =%6.3f", {v.heightRatio, v.lambda10}); break;
    case 3: put(w, "00    補正係数λ$S10$Z  H/h  =%6.3f , (H/h＞0.6)より、       λ$S10$Z =%6.3f", {v.heightRatio, v.lambda10}); break;
    default: break;
    }
    // Here rule 2 includes both of its limits, 0.0 and 0.35. λ2 further down has the same pattern
    // with 0.7 as its upper limit.
    switch (v.lambda11Rule) {
    case 1: put(w, "01    補正係数λ$S11$Z  h$SB$Z/H =%6.3f , (h$SB$Z/H＜0.0)より、      λ$S11$Z =%6.3f", {v.absorberRatio, v.lambda11}); break;
    case 2: put(w, "01    補正係数λ$S11$Z  h$SB$Z/H =%6.3f , (0.0≦h$SB$Z/H≦0.35)より、λ$S11$Z =%6.3f", {v.absorberRatio, v.lambda11}); break;
    case 3: put(w, "01    補正係数λ$S11$Z  h$SB$Z/H =%6.3f , (0.35＜h$SB$Z/H)より、     λ$S11$Z =%6.3f", {v.absorberRatio, v.lambda11}); break;
    default: break;
    }
    put(w, "02    補正係数λ$S1$Z = λ$S10$Z・λ$S11$Z = %1.3f×%1.3f = %1.3f", {v.lambda10, v.lambda11, v.lambda1});
    w.line("$2  2行.PFM");
    switch (v.lambda2Rule) {
    case 1: put(w, "00    補正係数λ$S2$Z   h$SB$Z/H =%6.3f , (h$SB$Z/H＜0.0)より、      λ$S2$Z  =%6.3f", {v.absorberRatio, v.lambda2}); break;
    case 2: put(w, "00    補正係数λ$S2$Z   h$SB$Z/H =%6.3f , (0.0≦h$SB$Z/H≦0.7)より、 λ$S2$Z  =%6.3f", {v.absorberRatio, v.lambda2}); break;
    case 3: put(w, "00    補正係数λ$S2$Z   h$SB$Z/H =%6.3f , (0.7＜h$SB$Z/H)より、      λ$S2$Z  =%6.3f", {v.absorberRatio, v.lambda2}); break;
    default: break;
    }
    w.line("$0  1行.PFM");
    w.line("00    衝撃砕波力係数 α$SI$Z");
    w.line("$2  1行.PFM");
    put(w, "00     B$SM$Z/L = %5.3f , (h-d)/h = %5.3f ", {v.bermWidthRatio, v.impulsiveDepthRatio});
    w.line("$2  5行.PFM");
    put(w, "00     δ$S11$Z = %7.4f , δ$S22$Z = %7.4f", {v.delta11, v.delta22});
    put(w, "01     δ$S1$Z  = %7.4f , δ$S2$Z  = %7.4f", {v.delta1, v.delta2});
    put(w, "02     α$SI1$Z = %7.4f , α$SI0$Z = %7.4f", {v.alphaI1, v.alphaI0});
    put(w, "03     α$SI$Z  =  %6.3f", {v.alphaI});
    w.line("$0  5行.PFM");
    put(w, "00     α$S1$Z = %1.3f", {v.alpha1});
    // α2 is the smaller of its two parts, and α* is then the larger of α2 and αI. With parts 0.4
    // and 0.3 and αI = 0.5, α2 is 0.3 and α* is 0.5, so the impulsive coefficient governs.
    put(w, "01     α$S2$Z = min{%1.3f,%1.3f} = %1.3f", {v.alpha2First, v.alpha2Second, v.alpha2});
    put(w, "02     α$S3$Z = %1.3f", {v.alpha3});
    put(w, "03     α$U*$Z = max{α$S2$Z,α$SI$Z} = max{%1.3f,%1.3f} = %1.3f", {v.alpha2, v.alphaI, v.alphaStar});
    // Each text starts with 00 because each region opens a form of its own. The order must match
    // the region arrays.
    static const char* const regionLines[3] = {
        "00    領域1 (消波工で被覆されていない部分) %+1.3fm～%+1.3fm ",
        "00    領域2 (消波工で被覆されているが、衝撃砕波力が作用する部分) %+1.3fm～%+1.3fm ",
        "00    領域3 (消波工で被覆されており、衝撃砕波力が作用しない部分) %+1.3fm～%+1.3fm "};
    // Three regions share four boundary levels: region i runs from level i to level i + 1, so
    // regionLevel needs an entry at index 3.
    for (int i = 0; i < 3; ++i) {
        // Region 2 is left out under the same condition that printed the note about dp = 0 above.
        // Change both together, or the page contradicts itself.
        if (i == 1 && below && v.dpOption == 1) continue;
        w.line("$0  7行.PFM");
        put(w, regionLines[i], {v.regionLevel[i], v.regionLevel[i + 1]});
        put(w, "01     λ$S1$Z = %5.3f , λ$S2$Z = %5.3f ", {v.regionLambda1[i], v.regionLambda2[i]});
        put(w, "02     η$U*$Z = %8.3f (m)", {v.regionEtaStar[i]});
        put(w, "03     p$S1$Z  = %8.3f (kN/m$U2$Z)", {v.regionP1[i]});
        put(w, "04     p$S2$Z  = %8.3f (kN/m$U2$Z)", {v.regionP2[i]});
        put(w, "05     p$S3$Z  = %8.3f (kN/m$U2$Z)", {v.regionP3[i]});
        // The uplift intensity belongs to the lowest block, region 3, so the other regions have no
        // such line.
        if (i == 2) put(w, "06     p$Su$Z  = %8.3f (kN/m$U2$Z)", {v.regionPu[i]});
    }
}

// The formula number selects the heading and forms. Formulas 0, 1 and 5 return from their own
// case; 2, 4 and the default break out of the switch and share the water levels and crest lines at
// the end.
void writeTsunamiPressureIntensity(PageWriter& w, const TsunamiPressureValues& v) {
    if (givenIntensities()) return;
    const int h2 = waveSectionLevel();
    // Prints the pressure from a fallen water level behind the wall, and nothing if the level is
    // unchanged or higher. The form expects the size of the drop, so a rise of -1.5 is shown as
    // 1.500.
    const auto dropBlock = [&] {
        if (v.backRise < -0.0001) {
            w.line("$0  VEZ_HTB47.PFM");
            put(w, "01  %7.3f", {std::fabs(v.backRise)});
            put(w, "02  %7.3f", {v.backPressure});
        }
    };
    switch (v.formula) {
    case 0:
    case 1:
        put(w, v.formula == 0 ? "$M%d 波圧強度 [谷本式]" : "$M%d 波圧強度 [修正谷本式]", {h2});
        w.line("$0  VEZ_HTB38.PFM");
        put(w, "01  %7.4f", {v.amplitude});
        put(w, "02  %3.1f", {v.alpha});
        w.line("$0  VEZ_HTB39.PFM");
        put(w, "01  %7.4f", {v.amplitude});
        put(w, "02  %7.3f", {v.frontRise});
        put(w, "03  %7.3f", {v.frontPressure});
        put(w, "04  %3.1f", {v.alpha});
        dropBlock();
        return;
    case 5: {
        put(w, "$M%d 波圧強度 [谷本式：消波被覆時]", {h2});
        // The switch decides between two pairs of forms, 41 with 42 or 43 with 44. The values that
        // fill them are the same.
        const bool computed = v.coefficientSwitch == 1;
        w.line(computed ? "$0  VEZ_HTB41.PFM   VEZ_HTB41.PZK" : "$0  VEZ_HTB43.PFM");
        // λ has two formulas, one for each hc/HD ratio. Both meet 1.0 at their limit:
        // 1.27-1.8×0.15 = 1.00 and 1.36-1.8×0.20 = 1.00, so λ has no jump there.
        const bool first = v.lambdaFormula == 0;
        if (first) {
            w.line("11  hc/H$SD$Z = 0.6の場合");
            w.line("12         1.0             (a$SI$Z/h＜0.15)");
            w.line("13         1.27-1.8(a$SI$Z/h)  (a$SI$Z/h≧0.15)");
        } else {
            w.line("11  hc/H$SD$Z = 1.0の場合");
            w.line("12         1.0             (a$SI$Z/h＜0.20)");
            w.line("13         1.36-1.8(a$SI$Z/h)  (a$SI$Z/h≧0.20)");
        }
        put(w, "01  %7.4f", {v.amplitude});
        put(w, "00  %7.3f", {v.depthH});
        put(w, "02  %3.1f", {v.alpha});
        put(w, "03  %4.2f", {v.lambda});
        w.line(computed ? "$0  VEZ_HTB42.PFM" : "$0  VEZ_HTB44.PFM");
        // The middle range joins the two constants: 1.0+8.0×0.15 = 2.2 and 1.0+8.0×0.25 = 3.0. A
        // ratio of 0.200 prints α = 2.6.
        if (v.alphaRule == 0)
            w.line("08   a$SI$Z/h ＜ 0.15 より         α = 2.2");
        else if (v.alphaRule == 1)
            put(w, "08   0.15 ≦ a$SI$Z/h ＜ 0.25 より α = 1.0+8.0×%1.3f = %3.1f", {v.amplitudeRatio, v.alpha});
        else
            w.line("08   a$SI$Z/h ≧ 0.25 より         α = 3.0");
        // The same rule number stands for a limit of 0.15 with the first formula and 0.20 with the
        // second, so it must be read together with lambdaFormula.
        if (first) {
            if (v.tsunamiLambdaRule == 0)
                w.line("09   a$SI$Z/h ＜ 0.15 より         λ = 1.00");
            else
                put(w, "09   a$SI$Z/h ≧ 0.15 より         λ = 1.27-1.8×%1.3f = %4.2f", {v.amplitudeRatio, v.lambda});
        } else {
            if (v.tsunamiLambdaRule == 0)
                w.line("09   a$SI$Z/h ＜ 0.20 より         λ = 1.00");
            else
                put(w, "09   a$SI$Z/h ≧ 0.20 より         λ = 1.36-1.8×%1.3f = %4.2f", {v.amplitudeRatio, v.lambda});
        }
        put(w, "01  %7.4f", {v.amplitude});
        put(w, "02  %7.3f", {v.frontRise});
        put(w, "03  %7.3f", {v.frontPressure});
        put(w, "04  %3.1f", {v.alpha});
        put(w, "05  %4.2f", {v.lambda});
        put(w, "06  %6.3f", {v.depthH});
        put(w, "07  %6.3f", {v.amplitudeRatio});
        dropBlock();
        return;
    }
    // Both numbers share one heading and form. Slots 04 and 06, which the default form fills with
    // α and a fixed zero, are left out here.
    case 2:
    case 4:
        put(w, "$M%d 波圧強度 [静水圧差式]", {h2});
        w.line("$0  VEZ_HTB49.PFM");
        put(w, "01  %6.3f", {v.frontFactor});
        put(w, "02  %7.3f", {v.frontRise});
        put(w, "03  %7.3f", {v.frontPressure});
        put(w, "05  %7.3f", {v.bottomDepth});
        put(w, "07  %7.3f", {v.crestHeight});
        put(w, "08  %7.3f", {v.effectiveCrestHeight});
        put(w, "09  %7.3f", {v.crestPressure});
        put(w, "10  %7.3f", {v.backRise});
        put(w, "11  %6.3f", {v.backFactor});
        put(w, "12  %7.3f", {v.backPressure});
        put(w, "13  %7.3f", {v.effectiveBackCrestHeight});
        put(w, "14  %7.3f", {v.backCrestPressure});
        put(w, "15  %7.3f", {v.backCrestHeight});
        break;
    default:
        put(w, "$M%d 波圧強度 [水工研提案式]", {h2});
        w.line("$0  VEZ_HTB46.PFM");
        put(w, "01  %7.3f", {v.frontFactor});
        put(w, "02  %7.3f", {v.frontRise});
        put(w, "03  %7.3f", {v.frontPressure});
        put(w, "04  %3.1f", {v.alpha});
        put(w, "05  %7.3f", {v.bottomDepth});
        put(w, "06  %7.3f", {0.0});   // the form's line 06 always shows 0.000
        put(w, "07  %7.3f", {v.crestHeight});
        put(w, "08  %7.3f", {v.effectiveCrestHeight});
        put(w, "09  %7.3f", {v.crestPressure});
        put(w, "10  %7.3f", {v.backRise});
        put(w, "11  %7.3f", {v.backFactor});
        put(w, "12  %7.3f", {v.backPressure});
        put(w, "13  %7.3f", {v.effectiveBackCrestHeight});
        put(w, "14  %7.3f", {v.backCrestPressure});
        put(w, "15  %7.3f", {v.backCrestHeight});
        break;
    }
    // Rises are relative to the tide, so adding the tide level gives the water levels in front and
    // behind. A tide of 1.8 with a rise of 2.5 is shown as +4.300.
    put(w, "20  %+7.3f", {v.tideLevel + v.frontRise});
    put(w, "21  %+7.3f", {v.tideLevel + v.backRise});
    // The minus sign is part of the text, so a negative height is bracketed to keep the two signs
    // apart: -1.0 gives "16  -( -1.000)". The tolerance keeps rounding noise around zero out of
    // brackets.
    put(w, v.effectiveCrestHeight >= -0.0001 ? "16   -%7.3f " : "16  -(%7.3f)", {v.effectiveCrestHeight});
    put(w, v.effectiveBackCrestHeight >= -0.0001 ? "17   -%7.3f " : "17  -(%7.3f)", {v.effectiveBackCrestHeight});
}

}  // namespace engine
