// The force and moment tables and the uplift sections of the wave and tsunami force pages.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/run_values.h"
#include "engine/water/wave_design_values.h"
#include "engine/water/wave_page.h"
#include "engine/water/wave_sloping_top.h"

namespace engine {

namespace {

// "01  a点(+1.000m)" / "01  Sec.1(+1.000m)".
std::string labelLine(int k, int direction) {
    const double level = checkPointLevelFor(k, direction);
    // Labels count from 1 in the numbered notation and from "a" in the lettered one, while k
    // counts from 0: k = 2 gives 3 or "c". The cast in the lettered form is needed because 'a' + k
    // is an int and %c is given a char.
    if (condition.checkPointNotation != 0) return cformat("01  %s%d(%+7.3fm)", {CheckPointLabelPrefix, k + 1, level});
    return cformat("01  %c点(%+7.3fm)", {static_cast<char>('a' + k), level});
}

// θ of the sloping top in degrees, as the run keeps it beside the radians.
double slopingTopAngle() {
    // The angle is worked out afresh from points A and B on each call. slopeAngle gives radians,
    // and only the printed value is in degrees.
    SlopeGeometry g;
    g.x1 = waveConditions.slopingTopPointA[0];
    g.z1 = waveConditions.slopingTopPointA[1];
    g.x2 = waveConditions.slopingTopPointB[0];
    g.z2 = waveConditions.slopingTopPointB[1];
    return slopeAngle(g) * 180.0 / std::numbers::pi;
}

// In this file the answer only changes captions: the (特性値) in the titles and the k in the symbols.
// The figures printed are the same either way.
bool partialFactors2007() { return condition.calculationMethod == 1; }

// Brings the run's count into 0 to kResultCheckPoints. Every loop over check points here takes its
// limit from this function, so an index into a result record never goes below zero or past that
// limit.
int pointCount() { return checkPointCount < 0 ? 0 : (checkPointCount > kResultCheckPoints ? kResultCheckPoints : checkPointCount); }

// The d·w check points of a record.
bool anyHydrostatic(const WavePressureResult& r) {
    // Only points within pointCount() are looked at, so a flag left in a later entry has no
    // effect, and a run without points gives false.
    for (int k = 0; k < pointCount(); ++k)
        if (r.uplift[static_cast<std::size_t>(k)].hydrostatic == 1) return true;
    return false;
}

// The note is written under option 0 only. With two check points it appears if neither is
// hydrostatic, but if one is, at least three points are needed.
void intensityNote(PageWriter& w, int option, const WavePressureResult& r) {
    const int n = pointCount();
    if (option == 0 && (anyHydrostatic(r) ? n > 2 : n > 1)) w.line("$0  VEZ_HT31.PFM");
}

// The list of the check points whose intensity is the hydrostatic d·w. `fishingOld`: the
// 2003 formulas (w0 in place of 1.03×9.81, front-toe intensity tested).
void hydrostaticList(PageWriter& w, int direction, const WavePressureResult& r, std::string_view form, bool fishingOld) {
    // Without a hydrostatic point not even the heading is written, so callers can call this
    // without testing first.
    if (!anyHydrostatic(r)) return;
    w.line(form);
    for (int k = 0; k < pointCount(); ++k) {
        const CheckPointUplift& u = r.uplift[static_cast<std::size_t>(k)];
        if (u.hydrostatic != 1) continue;
        w.line("$0  1行.PFM");
        const double level = checkPointLevelFor(k, direction);
        std::string text = condition.checkPointNotation != 0
                               ? cformat("00      %s%d (%+7.3fm 面)", {CheckPointLabelPrefix, k + 1, level})
                               : cformat("00      %c点 (%+7.3fm 面)", {static_cast<char>('a' + k), level});
        // The test decides between a formula and "作用しない". A limit of 0.00001 rather than zero also
        // sends rounding remainders and negative intensities to the second.
        const double tested = fishingOld ? u.frontToeIntensity : u.partIntensity[0];
        if (tested <= 0.00001) {
            text += "  作用しない";
        } else {
            // The product printed in front has no reduction in it, so the unreduced intensity is
            // preferred as its result. The front-toe value stands in when the unreduced one is
            // 0.0001 or less.
            const double shown = u.unreducedIntensity > 0.0001 ? u.unreducedIntensity : u.frontToeIntensity;
            // The two forms take different numbers of values: w0 is a printed value in the first,
            // while 1.03×9.81 is fixed text in the second. Format and value list must be changed
            // together.
            if (fishingOld)
                text += cformat("  p$Su$Z =%7.3f × %6.3f =%7.3f (kN/m$U2$Z)",
                                {u.hydrostaticDepth, condition.seawaterUnitWeight, shown});
            else
                text += cformat("  p$Su$Z =%7.3f × 1.03×9.81 =%7.3f (kN/m$U2$Z)", {u.hydrostaticDepth, shown});
        }
        w.line(text);
    }
    w.line("$0  1行.PFM");
}

// Writes the product behind one piece's force into slot 02; the caller adds force, lever and
// moment. The blanks in the second format take the width of "1/2 ×", so the figures of triangles
// and rectangles stand in the same columns.
void pieceLine(PageWriter& w, bool triangle, double pressure, double height, bool trailingBlank) {
    put(w, triangle ? "02  1/2 ×%8.3f ×%7.3f%s" : "02        %8.3f ×%7.3f%s", {pressure, height, trailingBlank ? " " : ""});
}

// Writes how the coefficients of the sloping top were found. Formula 1 shows the candidates and
// limits of λV and then of λS, formula 3 shows λSFS from Hmax/h, and any other formula writes
// nothing. All values come ready from the record.
void writeSlopingBlocks(PageWriter& w, const WavePressureResult& r) {
    const int formula = waveConditions.slopingTopFormula;
    if (formula == 1) {
        w.line("$0  VEX_RMV3.PFM");
        w.line("$0  VEX_RMV4.PFM");
        put(w, "00  %6.3f", {r.slopeToeHeight});
        put(w, "01  %7.3f", {r.waveLength});
        put(w, "02  %6.3f", {r.lambdaUprightFirst});
        put(w, "03  %6.3f", {r.lambdaUprightSecond});
        {
            // The terms of the second candidate of λV, which its line does not name.
            const QuantityScope h("λV の算定 設計波高 H");
            put(w, "04  %7.3f", {r.designWaveHeight});
        }
        {
            // The braces end the scope after one put, so that this name goes with slot 05 alone
            // and not with the λV value after it.
            const QuantityScope l("λV の算定 波長 L");
            put(w, "05  %7.3f", {r.waveLength});
        }
        {
            const QuantityScope lambda("λV の算定値");
            put(w, "06  %6.3f", {r.lambdaUprightThird});
        }
        put(w, "07  %6.3f", {r.lambdaUprightUnclamped});
        // Slot 08 appears only when the lower limit changed the result. With 0.812 before the
        // limit and 0.900 after it the line reads →0.900; with equal values it is left out.
        if (std::fabs(r.lambdaUprightUnclamped - r.lambdaUpright) > 0.0001)
            put(w, "08   →%6.3f (=λ$SV$Zの下限値)", {r.lambdaUpright});
        w.line("$0  VEX_RMS3.PFM");
        w.line("$0  VEX_RMS4.PFM");
        put(w, "00  %7.3f", {r.designWaveHeight});
        put(w, "01  %7.3f", {r.waveLength});
        put(w, "02  %5.2f", {slopingTopAngle()});
        put(w, "03  %6.3f", {r.lambdaSlopingRaw});
        put(w, "04  %6.3f", {r.lambdaSlopingLower});
        put(w, "05  %6.3f", {r.lambdaSlopingUpper});
        put(w, "06  %6.3f", {r.lambdaSloping});
    } else if (formula == 3) {
        w.line("$0  VEX_RMS5.PFM");
        put(w, "01  %6.3f", {r.maxWaveHeight});
        put(w, "02  %6.3f", {r.depthH});
        put(w, "03  %5.3f", {r.satoHeightToDepth});
        // The rule number arrives in the record and only picks the text here. Rules 1 and 2 have
        // their own branches, and any other number prints 1.0 as fixed text without reading
        // lambdaSloping.
        if (r.satoRule == 1) {
            w.line("$0  1行.PFM");
            w.line("00      λ$SFS$Z = 2.0");
        } else if (r.satoRule == 2) {
            // The sloping line joins the two constant rules: at Hmax/h = 0.35 it gives -3.5/3 +
            // 19/6 = 2.0, and at 0.65 it gives -6.5/3 + 19/6 = 1.0.
            w.line("$0  3行.PFM");
            w.line("00      λ$SFS$Z = -10Hmax/(3h)+19/6");
            put(w, "01           = -10×%1.3f/(3×%1.3f)+19/6", {r.maxWaveHeight, r.depthH});
            put(w, "02           = %1.3f", {r.lambdaSloping});
        } else {
            w.line("$0  1行.PFM");
            w.line("00      λ$SFS$Z = 1.0");
        }
    }
}

// Writes one total row of the sloping top table. The caption takes slot 01 and slot 02 stays
// unfilled, since a sum over several pieces has no single product to show.
void subtotal(PageWriter& w, std::string_view caption, double force, double lever, double moment) {
    w.line("$0  VEZ_HTB03.PFM");
    w.line("01  " + std::string(caption));
    put(w, "03  %10.3f", {force});
    put(w, "04  %8.3f", {lever});
    put(w, "05  %12.3f", {moment});
}

}  // namespace

// Lists, for each check point, the pressure pieces, then the total force and moment, then the row
// that carries the moment on to the next point. Nothing is summed here; the figures are those of
// the record.
void writeWaveForceTable(PageWriter& w, int direction, const WavePressureResult& r) {
    const int n = pointCount();
    // Row count handed to blockSize before the table starts: 4 fixed rows, one transfer row
    // between neighbouring points, and the pieces plus a total for each point. Two points with 3
    // and 5 pieces give 4 + 1 + 4 + 6 = 15. A row added below has to be counted here too.
    int rows = 4 + (n > 0 ? n - 1 : 0);
    for (int k = 0; k < n; ++k) rows += r.forces[static_cast<std::size_t>(k)].pieceCount() + 1;
    w.blockSize(rows);
    const int h2 = waveSectionLevel();
    put(w, partialFactors2007() ? "$M%d 波圧合力およびモーメント(特性値)" : "$M%d 波圧合力およびモーメント", {h2});
    w.line("$0  1行.PFM");
    std::string reduction;
    if (condition.pressureReductionMode == 1)
        reduction = cformat("(低減係数 %1.3f  低減範囲 %1.3fm～%1.3fm)",
                            {condition.pressureReductionRate, condition.pressureReductionTop, condition.pressureReductionBottom});
    w.line("00    " + reduction);
    w.line("$0  VEZ_HTB01.PFM");
    if (partialFactors2007()) {
        w.line("01  P$SHk$Z");
        w.line("02  P$SHk$Z・y");
    } else {
        w.line("01  P$SH$Z");
        w.line("02  P$SH$Z・y");
    }
    w.line("03  y");
    for (int k = 0; k < n; ++k) {
        const CheckPointForceTable& f = r.forces[static_cast<std::size_t>(k)];
        for (const ForcePiece& p : f.pieces) {
            w.line("$0  VEZ_HTB02.PFM");
            put(w, "01  %d", {p.pieceNumber});
            // Kind 3 is printed as a triangle with the factor 1/2, every other kind as a plain
            // product.
            pieceLine(w, p.pieceKind == 3, p.piecePressure, p.pieceHeight, true);
            put(w, "03  %10.3f", {p.pieceForce});
            put(w, "04  %8.3f", {p.pieceLever});
            put(w, "05  %12.3f", {p.pieceMoment});
        }
        w.line("$0  VEZ_HTB03.PFM");
        w.line(labelLine(k, direction));
        put(w, "03  %10.3f", {f.totalForce});
        put(w, "05  %12.3f", {f.totalMoment});
        // The last point has no next one to carry a moment to, so n points give n - 1 of these
        // rows, as counted in the block size above.
        if (k < n - 1) {
            w.line("$0  VEZ_HTB04.PFM");
            put(w, "04  %8.3f", {f.leverToNext});
            put(w, "05  %12.3f", {f.transferMoment});
        }
    }
}

// For each check point this writes the pieces, the subtotals of the sloping and upright parts,
// both forces after their λ, the two components of the sloping force, and last the horizontal
// totals. The order follows the calculation, each block starting from figures shown before it.
void writeSlopingTopWaveForceTable(PageWriter& w, const WavePressureResult& r) {
    const int n = pointCount();
    const int h2 = waveSectionLevel();
    const int formula = waveConditions.slopingTopFormula;
    for (int k = 0; k < n; ++k) {
        const SlopingTopForces& s = r.slopingTop[static_cast<std::size_t>(k)];
        // The λ blocks hold for the whole section, so they are written once, ahead of the first
        // point and outside its block size. The first block also carries the title and is counted
        // one row longer than the later ones.
        if (k == 0) {
            writeSlopingBlocks(w, r);
            w.line("$0  1行.PFM");
            w.blockSize(s.pieceCount() + 7);
            put(w, partialFactors2007() ? "$M%d 波圧合力及びモーメント(特性値)" : "$M%d 波圧合力及びモーメント", {h2});
            w.line("$0  1行.PFM");
            w.line("$0  1行Z.PFM");
        } else {
            w.blockSize(s.pieceCount() + 6);
            w.line("$0  2行Z.PFM");
        }
        // This table has no direction argument; levels are taken for direction 0.
        const double level = checkPointLevelFor(k, 0);
        if (condition.checkPointNotation != 0)
            put(w, "00    %s%d < %+7.3fm 面 >", {CheckPointLabelPrefix, k + 1, level});
        else
            put(w, "00    %c点 < %+7.3fm 面 >", {static_cast<char>('a' + k), level});
        w.line("$0  VEZ_HTB01.PFM");
        if (partialFactors2007()) {
            w.line("01  P$SHk$Z");
            w.line("02  P$SHk$Z・y");
        } else {
            w.line("01  P");
            w.line("02  P・y");
        }
        w.line("03  y");
        // Remembers whether the subtotal of the sloping part was written between the pieces, so
        // that it is not missing when all the pieces belong to one part.
        bool slopingWritten = false;
        for (int j = 0; j < s.pieceCount(); ++j) {
            const SlopingPiece& p = s.pieces[static_cast<std::size_t>(j)];
            w.line("$0  VEZ_HTB02.PFM");
            put(w, "01  %2d", {j + 1});
            pieceLine(w, p.pieceKind == 3, p.piecePressure, p.pieceHeight, false);
            put(w, "03  %10.3f", {p.pieceForce});
            put(w, "04  %8.3f", {p.pieceLever});
            put(w, "05  %12.3f", {p.pieceMoment});
            // A change of piecePart marks the end of the sloping pieces: with parts 0, 0, 1 the
            // subtotal follows the second piece. This needs the pieces grouped by part with the
            // sloping ones first. The test on j + 1 comes first to keep the look-ahead inside the
            // list.
            if (j + 1 < s.pieceCount() && s.pieces[static_cast<std::size_t>(j + 1)].piecePart != p.piecePart) {
                subtotal(w, "斜面部に作用する波力 P$S2$Z", s.partForce[0], s.partLever[0], s.partMoment[0]);
                slopingWritten = true;
            }
        }
        // With no change of part, or no pieces at all, the subtotal is written here, so it still
        // stands before that of the upright part.
        if (!slopingWritten) subtotal(w, "斜面部に作用する波力 P$S2$Z", s.partForce[0], s.partLever[0], s.partMoment[0]);
        subtotal(w, "直立部に作用する波力 P$S1$Z", s.partForce[1], s.partLever[1], s.partMoment[1]);

        // Formula 1 has two forms, one for λV equal to 1 within 0.0001 and one for any other
        // value. The five slots filled below are the same for every form, so a new form has to
        // offer them too.
        if (formula != 1)
            w.line("$0  VEX_RMP7.PFM");
        else
            w.line(std::fabs(r.lambdaUpright - 1) >= 0.0001 ? "$0  VEX_RMP0.PFM" : "$0  VEX_RMP5.PFM");
        put(w, "00  %6.3f", {r.lambdaUpright});
        put(w, "01  %9.3f", {s.partForce[1]});
        put(w, "02  %9.3f", {s.uprightForce});
        put(w, "03  %7.3f", {s.uprightLever});
        put(w, "04  %10.3f", {s.uprightMoment});
        w.line(formula == 3 ? "$0  VEX_RMP6.PFM" : formula == 1 ? "$0  VEX_RMP1.PFM" : "$0  VEX_RMP8.PFM");
        put(w, "00  %6.3f", {r.lambdaSloping});
        put(w, "01  %8.3f", {s.partForce[0]});
        put(w, "02  %8.3f", {s.slopingForce});
        // One angle serves both component blocks below. Each starts again from the sloping force
        // after λ and ends with its own lever and moment.
        const double theta = slopingTopAngle();
        w.line("$0  VEX_RMP2.PFM");
        put(w, "00  %8.3f", {s.slopingForce});
        put(w, "01  %5.2f", {theta});
        put(w, "02  %8.3f", {s.slopingHorizontalForce});
        put(w, "03  %7.3f", {s.slopingLever});
        put(w, "04  %10.3f", {s.slopingHorizontalMoment});
        w.line("$0  VEX_RMP3.PFM");
        put(w, "00  %8.3f", {s.slopingForce});
        put(w, "01  %5.2f", {theta});
        put(w, "02  %8.3f", {s.slopingVerticalForce});
        put(w, "03  %7.3f", {s.slopingVerticalLever});
        put(w, "04  %10.3f", {s.slopingVerticalMoment});
        // Closing block: upright and horizontal sloping force before their total, then the same
        // for the moments. The vertical component has no place in it. The totals are read from the
        // record, not added here.
        w.line("$0  VEX_RMP4.PFM");
        put(w, "00  %10.3f", {s.uprightForceCopy});
        put(w, "01  %10.3f", {s.slopingHorizontalForce});
        put(w, "02  %10.3f", {s.horizontalForce});
        put(w, "03  %10.3f", {s.uprightMoment});
        put(w, "04  %10.3f", {s.slopingHorizontalMoment});
        put(w, "05  %10.3f", {s.horizontalMoment});
    }
}

// With intensitySwitch at 1 the whole section is dropped, title and hydrostatic list included. The
// other uplift intensity sections keep both and leave out only their formula block.
void writeTsunamiUpliftIntensity(PageWriter& w, int direction, const WavePressureResult& r) {
    if (pressureIntensities.intensitySwitch == 1) return;
    const TsunamiPressureValues& v = r.tsunami;
    put(w, "$M%d 揚圧力強度", {waveSectionLevel()});
    switch (v.formula) {
    case 0:
    case 1:
    case 5:
        w.line(v.formula == 5 ? "$0  VEZ_HTB45.PFM" : "$0  VEZ_HTB40.PFM");
        put(w, "01  %7.4f", {v.amplitude});
        put(w, "02  %7.3f", {v.upliftPressure});
        put(w, "03  %3.1f", {v.alpha});
        put(w, "04  %4.2f", {v.lambda});
        // The block for the back side appears only when the water there falls, with 0.0001 as the
        // margin for rounding: a rise of -0.5 prints it, a rise of 0 does not.
        if (v.backRise < -0.0001) {
            w.line("$2  VEZ_HTB48.PFM");
            put(w, "01  %7.3f", {v.backRise});
            put(w, "02  %7.3f", {v.backUplift});
        }
        w.line("$2  1行.PFM");
        break;
    case 2:
    // These formulas print no intensity block of their own and go straight to the hydrostatic
    // list.
    case 4:
        break;
    // Any remaining formula code ends here, with the statement that the wave pressure intensities
    // in front and behind serve as the uplift intensity.
    default:
        w.line("$0  2行.PFM");
        w.line("00    前背面の波圧強度を揚圧力強度とする");
        break;
    }
    hydrostaticList(w, direction, r, "$0  VEZ_HT38.PFM", false);
}

// Formula code 1 has a block of its own and ends the section there, so neither the uplift mode nor
// the hydrostatic list applies to it. Otherwise the mode, the intensity switch and the direction
// decide what is printed.
void writePortUpliftIntensity(PageWriter& w, int tide, int direction, const WavePressureResult& r) {
    put(w, "$M%d 揚圧力強度", {waveSectionLevel()});
    if (r.formulaCode == 1) {
        w.line("$0  VEZ_HTB37.PFM   VEZ_HTB37.PZK");
        put(w, "01  %6.3f", {r.upliftBaseWidth});
        put(w, "02  %6.3f", {r.etaStar});
        put(w, "03  %6.3f", {r.depthHPrime});
        {
            const QuantityScope limit("揚圧力の作用幅 Bu の上限");
            put(w, "04  %6.3f", {r.upliftWidthLimit});
        }
        put(w, "05  %6.3f", {r.upliftWidth});
        put(w, "06  %7.3f", {r.pu});
        // The sign is part of the text, so the value goes in without it: h' = -1.5 gives "-
        // 1.500" and 1.5 gives "+  1.500".
        put(w, r.depthHPrime < 0 ? "07  - %6.3f" : "07  + %6.3f", {std::fabs(r.depthHPrime)});
        return;
    }
    const int option = condition.upliftMode;
    // Under option 2 the fixed block replaces the whole formula only if no point is hydrostatic.
    // One such point is enough to carry on, because its list has to follow.
    if (option == 2 && !anyHydrostatic(r)) {
        w.line("$0  VEZ_HT35.PFM");
        return;
    }
    if (pressureIntensities.intensitySwitch != 1) {
        if (direction == 0) {
            // Under incomplete cover pu is region 3's: its α1, α3 and λ go with it.
            const bool cover = waveConditions.waveFormulaKind == 2;
            const IncompleteCoverValues& v = r.incompleteCover;
            w.line("$0  VEZ_HT22.PFM");
            w.line("$0  VEZ_HT23.PFM");
            put(w, "01  %6.3f", {waveConditions.perTide[static_cast<std::size_t>(tide)].incidentAngle});
            put(w, "02  %6.3f", {cover ? v.alpha1 : r.alpha1});
            put(w, "03  %6.3f", {cover ? v.alpha3 : r.alpha3});
            // Index 2 is region 3, since the regions are counted from zero.
            put(w, "04  %5.3f", {cover ? v.regionLambda1[2] : r.lambda3});
            put(w, "05  %6.3f", {r.designWaveHeight});
            put(w, "06  %6.3f", {r.pu});
        } else {
            // This direction prints only the wave height and pu. Its slots start at 00, not at 01
            // as in the other branch.
            w.line("$0  VEZ_HT24.PFM");
            w.line("$0  VEZ_HT25.PFM");
            put(w, "00  %6.3f", {r.designWaveHeight});
            put(w, "01  %7.3f", {r.pu});
        }
        intensityNote(w, option, r);
    }
    hydrostaticList(w, direction, r, "$0  VEZ_HT38.PFM", false);
}

void writeFishingPortUpliftIntensity(PageWriter& w, int tide, int direction, const WavePressureResult& r) {
    put(w, "$M%d 揚圧力強度", {waveSectionLevel()});
    const int kind = r.fishingPortFormulaKind;
    // The fishing port mode can replace the general uplift mode: kind 0 then counts as option 2
    // and kind 1 as option 1, while other kinds keep the general one. Only the local copy changes,
    // so other pages still read the original setting.
    int option = condition.upliftMode;
    if (condition.fishingUpliftMode == 1 && kind == 0) option = 2;
    else if (condition.fishingUpliftMode == 1 && kind == 1) option = 1;
    if (option == 2 && !anyHydrostatic(r)) {
        w.line("$0  VEZ_HT35.PFM");
        return;
    }
    if (pressureIntensities.intensitySwitch != 1) {
        const double w0 = condition.seawaterUnitWeight;
        // Set only by the branches that print a formula, so the note at the end never follows a
        // case without one.
        bool noteAfter = false;
        // Kind 0 fills the same five slots in both directions and differs only in the form named
        // before the call, which therefore has to come first.
        const auto standing = [&] {
            put(w, "01  %6.3f", {w0});
            put(w, "02  %6.3f", {r.designWaveHeight});
            // Water depth at the wall: a tide level of +2.0 over a wall bottom at -8.0 gives
            // 10.000.
            put(w, "03  %6.3f", {condition.tideLevels[tide] - WallBottomLevel});
            put(w, "04  %7.3f", {r.waveLength});
            put(w, "05  %7.3f", {r.pu});
        };
        if (direction == 0) {
            if (kind == 0) {
                w.line("$0  VEZ_HT26.PFM");
                standing();
                noteAfter = true;
            } else if (kind >= 1 && kind <= 6) {
                w.line("$0  VEZ_HT27.PFM");
                // The coefficient is fixed text, 1.25 for kinds 1 and 4 and 1.00 for 2, 3, 5 and
                // 6. It has to agree with the one behind r.pu, which is not calculated here.
                w.line(kind == 1 || kind == 4 ? "01  1.25" : "01  1.00");
                put(w, "02  %6.3f", {w0});
                put(w, "03  %6.3f", {r.designWaveHeight});
                put(w, "04  %7.3f", {r.pu});
                noteAfter = true;
            } else {
                w.line("$0  VEZ_HT35.PFM");
            }
        } else if (kind == 0) {
            w.line("$0  VEZ_HT28.PFM");
            standing();
            noteAfter = true;
        } else if (kind == 1) {
            // No coefficient is printed in this direction, so w0 moves up to slot 01. Kinds other
            // than 0 and 1 get neither a formula nor the note here.
            w.line("$0  VEZ_HT29.PFM");
            put(w, "01  %6.3f", {w0});
            put(w, "02  %6.3f", {r.designWaveHeight});
            put(w, "03  %7.3f", {r.pu});
            noteAfter = true;
        }
        // Unlike intensityNote, two points are enough here even if one is hydrostatic. The option
        // tested is the one after the replacement above.
        if (noteAfter && option == 0 && pointCount() > 1) w.line("$0  VEZ_HT31.PFM");
    }
    hydrostaticList(w, direction, r, "$0  VEZ_HT32.PFM", true);
}

void writeFishingPortGodaUpliftIntensity(PageWriter& w, int tide, int direction, const WavePressureResult& r) {
    put(w, "$M%d 揚圧力強度", {waveSectionLevel()});
    const int option = condition.upliftMode;
    if (option == 2 && !anyHydrostatic(r)) {
        w.line("$0  VEZ_HT35.PFM");
        return;
    }
    if (pressureIntensities.intensitySwitch != 1) {
        // Wave height H1/3, angle and λ0 come from the wave set of this tide, while pu and the α
        // and λ values beside them come from the result record. Both must belong to the same tide.
        const WaveSet& ws = waveConditions.perTide[static_cast<std::size_t>(tide)];
        if (direction == 0) {
            w.line("$0  VEZ_HTG06.PFM");
            w.line("$0  VEZ_HTG07.PFM");
            put(w, "01  %6.3f", {ws.incidentAngle});
            put(w, "02  %6.3f", {r.alpha1});
            put(w, "03  %6.3f", {r.alpha3});
            put(w, "04  %5.3f", {r.lambda3});
            put(w, "05  %6.3f", {ws.h13});
            put(w, "06  %6.3f", {r.pu});
            put(w, "07  %6.3f", {ws.lambda0});
        } else {
            w.line("$0  VEZ_HTG08.PFM");
            w.line("$0  VEZ_HTG09.PFM");
            put(w, "00  %6.3f", {ws.h13});
            put(w, "01  %7.3f", {r.pu});
            put(w, "02  %6.3f", {ws.lambda0});
        }
        intensityNote(w, option, r);
    }
    hydrostaticList(w, direction, r, "$0  VEZ_HT38.PFM", false);
}

// Chooses one of two layouts for all points together. If any point has more than one uplift part,
// every part gets a row and every point a total; otherwise each point takes a single row.
void writeUpliftForceTable(PageWriter& w, int direction, const WavePressureResult& r) {
    const int n = pointCount();
    bool perPiece = false;
    int sum = 0;
    for (int k = 0; k < n; ++k) {
        const int c = r.uplift[static_cast<std::size_t>(k)].partCount;
        sum += c;
        if (c > 1) perPiece = true;
    }
    const int h2 = waveSectionLevel();
    const bool m1 = partialFactors2007();
    // Part counts of 1, 2 and 1 give 3 totals + 4 parts + 4 fixed rows = 11, while three points of
    // one part each give 3 + 4 = 7.
    w.blockSize(perPiece ? n + sum + 4 : n + 4);
    put(w, m1 ? "$M%d 揚圧力およびモーメント(特性値)" : "$M%d 揚圧力およびモーメント", {h2});
    w.line("$0  1行.PFM");
    if (perPiece) {
        w.line("$0  VEZ_HTB01.PFM");
        w.line(m1 ? "01  P$SUk$Z" : "01  P$SU$Z");
        w.line(m1 ? "02  P$SUk$Z・x" : "02  P$SU$Z・x");
        w.line("03  x");
        for (int k = 0; k < n; ++k) {
            const CheckPointUplift& u = r.uplift[static_cast<std::size_t>(k)];
            // The second test keeps j inside the part arrays, whatever count the record holds.
            for (int j = 0; j < u.partCount && j < kMaxUpliftParts; ++j) {
                w.line("$0  VEZ_HTB02.PFM");
                put(w, "01  %d", {j + 1});
                put(w, "02  1/2 ×%8.3f ×%7.3f", {u.partIntensity[j], u.partWidth[j]});
                put(w, "03  %10.3f", {u.partForce[j]});
                put(w, "04  %8.3f", {u.partLever[j]});
                put(w, "05  %12.3f", {u.partMoment[j]});
            }
            w.line("$0  VEZ_HTB03.PFM");
            w.line(labelLine(k, direction));
            put(w, "03  %10.3f", {u.totalForce});
            put(w, "05  %12.3f", {u.totalMoment});
        }
        return;
    }
    w.line("$0  VEZ_HTB05.PFM");
    w.line(m1 ? "01  P$SUk$Z" : "01  P$SU$Z");
    w.line(m1 ? "02  P$SUk$Z・x" : "02  P$SU$Z・x");
    for (int k = 0; k < n; ++k) {
        const CheckPointUplift& u = r.uplift[static_cast<std::size_t>(k)];
        w.line("$0  VEZ_HTB06.PFM");
        w.line(labelLine(k, direction));
        // Status 2 prints "not considered" and status 1 "does not act" in place of the product.
        // The lever is left out as well, but force and moment are still printed from the record.
        if (u.upliftStatus == 2 || u.upliftStatus == 1) {
            w.line(u.upliftStatus == 2 ? "02  考慮しない             " : "02  作用しない             ");
            put(w, "03  %10.3f", {u.partForce[0]});
            put(w, "05  %12.3f", {u.partMoment[0]});
        } else {
            put(w, "02  1/2 ×%8.3f ×%7.3f", {u.partIntensity[0], u.partWidth[0]});
            put(w, "03  %10.3f", {u.partForce[0]});
            put(w, "04  %8.3f", {u.partLever[0]});
            put(w, "05  %12.3f", {u.partMoment[0]});
        }
    }
}

namespace {

// The wave-force values of every check point of a case; false when the stability forces
// are not there.
bool designValuesOfCase(int caseIdx, std::vector<WaveDesignValues>& out) {
    // Starts from one blank entry per point, so nothing of an earlier case remains. After a false
    // return the list may be partly filled and must not be used; both callers give up before
    // writing a line.
    out.assign(static_cast<std::size_t>(pointCount()), WaveDesignValues{});
    for (int k = 0; k < pointCount(); ++k)
        if (!waveDesignValues(caseIdx, k, out[static_cast<std::size_t>(k)])) return false;
    return true;
}

}  // namespace

// Writes the design values in three steps: sliding, overturning, and bearing for the last point
// only. It returns false before the first line if there are no points or no values, so no half
// table reaches the page.
bool writeWaveForceDesignValueTable(PageWriter& w, int caseIdx, int action, int direction, bool sloping) {
    std::vector<WaveDesignValues> v;
    const int n = pointCount();
    if (n == 0 || !designValuesOfCase(caseIdx, v)) return false;
    // The heading and row forms for a sloping top are counted one row longer. Three points give g
    // = 6 with it and 5 without; the sliding table then takes 9 or 8 rows and the overturning
    // table 7 or 6.
    const int g = sloping ? n + 3 : n + 2;
    const char* head = sloping ? "$0  VEX_GM01.PFM" : "$0  VEX_GM03.PFM";
    const char* row = sloping ? "$0  VEX_GM02.PFM" : "$0  VEX_GM04.PFM";
    // Heading of a table with horizontal values in slots 02 to 04 and vertical ones in 05 to 07,
    // each side with its unit. The sliding table writes these slots itself, because its title
    // stands between row count and heading.
    const auto block = [&](int rows, const char* title, const char* hk, const char* hd, const char* vk,
                           const char* vd, const char* unit) {
        put(w, "$R  %2d", {rows});
        w.line(head);
        w.line(title);
        w.line(hk);
        w.line("03  γ$SPH$Z");
        w.line(hd);
        w.line(std::string("09  ") + unit);
        w.line(vk);
        w.line("06  γ$SPV$Z");
        w.line(vd);
        w.line(std::string("12  ") + unit);
        w.line("16  水平波力");
        w.line("19  鉛直波力");
    };

    put(w, "$R  %2d", {g + 3});
    put(w, "$M%d 波圧合力およびモーメント(設計用値)", {waveSectionLevel()});
    w.line("$0  1行.PFM");
    w.line(head);
    w.line("01   [滑動用]");
    w.line("02  P$SHk$Z");
    w.line("03  γ$SPH$Z");
    w.line("04  P$SHd$Z");
    w.line("09  (kN/m)");
    w.line("05  P$SVk$Z");
    w.line("06  γ$SPV$Z");
    w.line("07  P$SVd$Z");
    w.line("12  (kN/m)");
    w.line("16  水平波力");
    w.line("19  鉛直波力");
    for (int k = 0; k < n; ++k) {
        const WaveDesignValues& x = v[static_cast<std::size_t>(k)];
        w.line(row);
        w.line(labelLine(k, direction));
        put(w, "02  %10.3f", {x.horizontal[0]});
        // The first argument names the load: 1 horizontal, 2 vertical, 3 uplift. The last names
        // the check: 1 sliding, 2 overturning, 3 bearing with mean values, 4 bearing. The value
        // arrays use the same check numbers as index, with the characteristic value at 0, so
        // factor and result must carry the same number.
        put(w, "03  %4.2f", {waveFactor(1, action, 1)});
        put(w, "04  %10.3f", {x.horizontal[1]});
        put(w, "05  %10.3f", {x.vertical[0]});
        put(w, "06  %4.2f", {waveFactor(2, action, 1)});
        put(w, "07  %10.3f", {x.vertical[1]});
    }

    w.line("$0  1行.PFM");
    block(g + 1, "01   [転倒用]", "02  P$SHk$Z・y", "04  P$SHd$Z・y", "05  P$SVk$Z・x", "07  P$SVd$Z・x", "(kN・m/m)");
    for (int k = 0; k < n; ++k) {
        const WaveDesignValues& x = v[static_cast<std::size_t>(k)];
        w.line(row);
        w.line(labelLine(k, direction));
        put(w, "02  %10.3f", {x.horizontalMoment[0]});
        put(w, "03  %4.2f", {waveFactor(1, action, 2)});
        // Check 2 is overturning, hence index 2 for the design moments on both sides; index 1
        // belongs to sliding.
        put(w, "04  %10.3f", {x.horizontalMoment[2]});
        put(w, "05  %10.3f", {x.verticalMoment[0]});
        put(w, "06  %4.2f", {waveFactor(2, action, 2)});
        put(w, "07  %10.3f", {x.verticalMoment[2]});
    }

    // The bearing lines use the last check point alone. The early return for n == 0 is what makes
    // n - 1 a valid index.
    const WaveDesignValues& last = v[static_cast<std::size_t>(n - 1)];
    w.line("$0  1行.PFM");
    w.line("$0  1行.PFM");
    w.line("00   [支持力用:平均値]");
    const char* figure = "$2  1行.PFM             VEX_GM99.PZK";
    w.line(figure);
    put(w, "00    P$SH$Z    = μ$SPH$Z/P$SHk$Z・P$SHk$Z    = %5.3f ×%10.3f = %10.3f (kN/m)",
        {waveFactor(1, action, 3), last.horizontal[0], last.horizontal[3]});
    w.line(figure);
    put(w, "00    P$SH$Z・y = μ$SPH$Z/P$SHk$Z・P$SHk$Z・y = %5.3f ×%10.3f = %10.3f (kN・m/m)",
        {waveFactor(1, action, 3), last.horizontalMoment[0], last.horizontalMoment[3]});
    // The vertical mean values are written only for a sloping top, although the tables above keep
    // their vertical columns in both cases.
    if (sloping) {
        w.line(figure);
        put(w, "00    P$SV$Z    = μ$SPV$Z/P$SVk$Z・P$SVk$Z    = %5.3f ×%10.3f = %10.3f (kN/m)",
            {waveFactor(2, action, 3), last.vertical[0], last.vertical[3]});
        w.line(figure);
        put(w, "00    P$SV$Z・x = μ$SPV$Z/P$SVk$Z・P$SVk$Z・x = %5.3f ×%10.3f = %10.3f (kN・m/m)",
            {waveFactor(2, action, 3), last.verticalMoment[0], last.verticalMoment[3]});
    }
    w.line("$2  1行.PFM");
    w.line("$0  4行.PFM");
    w.line("00   [支持力用]");
    // Check 4 is shown for the horizontal force only; no moment line goes with it.
    put(w, "01    P$SHd$Z = γ$SPH$Z・P$SHk$Z = %4.2f ×%10.3f = %10.3f (kN/m)",
        {waveFactor(1, action, 4), last.horizontal[0], last.horizontal[4]});
    return true;
}

// The uplift counterpart of the wave force table, with load number 3 in every factor and the same
// early false return before anything is written.
bool writeUpliftDesignValueTable(PageWriter& w, int caseIdx, int, int action, int direction) {
    std::vector<WaveDesignValues> v;
    const int n = pointCount();
    if (n == 0 || !designValuesOfCase(caseIdx, v)) return false;
    // Same row counts as the wave force table without a sloping top, n + 5 here and n + 3 for
    // overturning, so three points give 8 and 6. The forms are the same too, but only slots 02 to
    // 04 and the first unit are filled.
    put(w, "$R  %d", {n + 5});
    put(w, "$M%d 揚圧力およびモーメント(設計用値)", {waveSectionLevel()});
    w.line("$0  1行.PFM");
    w.line("$0  VEX_GM03.PFM");
    w.line("01   [滑動用]");
    w.line("02  P$SUk$Z");
    w.line("03  γ$SPU$Z");
    w.line("04  P$SUd$Z");
    w.line("09  (kN/m)");
    for (int k = 0; k < n; ++k) {
        const WaveDesignValues& x = v[static_cast<std::size_t>(k)];
        w.line("$0  VEX_GM04.PFM");
        w.line(labelLine(k, direction));
        put(w, "02  %10.3f", {x.uplift[0]});
        put(w, "03  %4.2f", {waveFactor(3, action, 1)});
        put(w, "04  %10.3f", {x.uplift[1]});
    }
    w.line("$0  1行.PFM");
    put(w, "$R  %d", {n + 3});
    w.line("$0  VEX_GM03.PFM");
    w.line("01   [転倒用]");
    w.line("02  P$SUk$Z・x");
    w.line("03  γ$SPU$Z");
    w.line("04  P$SUd$Z・x");
    w.line("09  (kN・m/m)");
    for (int k = 0; k < n; ++k) {
        const WaveDesignValues& x = v[static_cast<std::size_t>(k)];
        w.line("$0  VEX_GM04.PFM");
        w.line(labelLine(k, direction));
        put(w, "02  %10.3f", {x.upliftMoment[0]});
        put(w, "03  %4.2f", {waveFactor(3, action, 2)});
        put(w, "04  %10.3f", {x.upliftMoment[2]});
    }
    w.line("$0  1行.PFM");
    // As with the wave force, bearing takes the last point only: index 0 is the characteristic
    // value and index 3 the mean one, printed with the factor of check 3 between them.
    const WaveDesignValues& last = v[static_cast<std::size_t>(n - 1)];
    w.line("$0  1行.PFM");
    w.line("00    [支持力用:平均値]");
    w.line("$2  1行.PFM             VEX_GM99.PZK");
    put(w, "00    P$SU$Z    = μ$SPU$Z/P$SUk$Z・P$SUk$Z    = %5.3f×%10.3f = %10.3f (kN/m)",
        {waveFactor(3, action, 3), last.uplift[0], last.uplift[3]});
    w.line("$2  3行.PFM             VEX_GM99.PZK");
    put(w, "00    P$SU$Z・x = μ$SPU$Z/P$SUk$Z・P$SUk$Z・x = %5.3f×%10.3f = %10.3f (kN・m/m)",
        {waveFactor(3, action, 3), last.upliftMoment[0], last.upliftMoment[3]});
    return true;
}

}  // namespace engine
