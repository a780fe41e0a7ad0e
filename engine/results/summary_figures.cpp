/*
 * Draws one summary table per active case as line and text records and writes the page that refers
 * to them. summaryFigureLines walks the cases in heading order, and caseFigure draws each from top
 * to bottom: head, conditions, check points, then bottom reaction and bearing. The drawing
 * functions below the head share one running y, passed by reference, which stands at the last rule
 * or text row drawn and which each of them moves down. Their order therefore fixes the layout, and
 * a row that does not apply leaves no gap. writeResultSummary saves both results and reports a
 * failed write in a box.
 */
#include "engine/results/summary_figures.h"

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/figures.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/results/pending_records.h"
#include "engine/results/result_files.h"
#include "engine/results/summary_common.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/water/wave_results.h"

namespace engine {

namespace {

// Left edges of the eleven columns. The nine source columns are 395 units wide and the two ratio
// columns 282, the last one ending at kRight (4119 - 3837 = 282).
constexpr int kColumnX[11] = {0, 395, 790, 1185, 1580, 1975, 2370, 2765, 3160, 3555, 3837};
constexpr int kRight = 4119;
// Field widths for the printed values, column by column; the ratio columns take 7 characters where
// the others take 10.
constexpr int kColumnWidth[11] = {10, 10, 10, 10, 10, 10, 10, 10, 10, 7, 7};

const char* const kMethodTitles[3] = {"安全率法", "H19部分係数法", "H30部分係数法"};
const char* const kTsunamiFormulas[5] = {" (谷本式)", " (修正谷本式)", " (静水圧差式)", " (水工研提案式)",
                                         " (静水圧差式:非越流時)"};

// Formats drawing calls into records of a list it does not own, so the list must outlive it.
class Figure {
public:
    explicit Figure(FigureList& out) : out_(out) {}
    void line(int x1, int y1, int x2, int y2) { out_.raw(cformat("L %4d %4d %4d %4d %2d %2d", {x1, y1, x2, y2, 0, 1})); }
    void text(int x, int y, const std::string& s) {
        // A text is two consecutive records, the position and then the string, and nothing may
        // come between them.
        out_.raw(cformat("K %4d %4d %4d %4d %4d %2d", {x, y, 75, 75, 0, 2}));
        out_.raw(s);
    }

private:
    FigureList& out_;
};

void headRecords(Figure& f, int method, int action) {
    for (int c = 0; c <= 9; ++c) f.line(kColumnX[c], 760, kColumnX[c], 1235);
    // The rule between the two ratio columns starts at 1045, because the space above it holds one
    // heading common to both. That is why the loop above stops at column 9.
    f.line(3837, 1045, 3837, 1235);
    f.line(0, 760, kRight, 760);
    static const char* const row0[9] = {" 波力水平 ", " 波力鉛直 ", "  揚圧力  ", " 壁体重量 ", "   浮力   ",
                                        "  地震力  ", "  動水圧  ", "  他外力  ", "  他外力  "};
    static const char* const row2[9] = {"    PH    ", "    PV    ", "    PU    ", "    W     ", "    PB    ",
                                        "    WH    ", "    Pdw   ", "    PK    ", "    PKH   "};
    // Only method 0 has required safety factors to show, row 0 for sliding and row 1 for
    // overturning; the ratios of the other methods are held against 1.0.
    const double reqS = method == 0 ? condition.safetyFactors[0][action] : 1.0;
    const double reqO = method == 0 ? condition.safetyFactors[1][action] : 1.0;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c <= 10; ++c) {
            // A cell without a heading is still written as an empty text, so the head gives 5 x 11
            // = 55 text records for every method.
            std::string cell;
            if (c <= 8) {
                if (r == 0) cell = row0[c];
                else if (r == 1) cell = c == 7 ? "  (鉛直)  " : c == 8 ? "  (水平)  " : "";
                else if (r == 2) cell = row2[c];
                else if (r == 3) cell = "   kN/m   ";
                else cell = "  kN･m/m  ";
            } else if (r == 3) {
                cell = c == 9 ? " 滑 動 " : " 転 倒 ";
            } else if (r == 4) {
                cell = cformat("%7.3f", {c == 9 ? reqS : reqO});
            }
            // Texts sit 5 units above the lower edge of their row: row 4 gives 850 + 95 x 4 = 1230
            // over the rule at 1235.
            f.text(kColumnX[c] + 10, 850 + 95 * r, cell);
        }
    f.line(0, 1045, kRight, 1045);
    f.line(0, 1235, kRight, 1235);
}

// Writes the block to the right of the tide list. The longest variants have five rows, the last at
// 90 + 4 x 95 = 470, which stays above the title box starting at 610.
void conditionRecords(Figure& f, int tide, int action, int direction) {
    const int x = 1210;
    int y = 90;
    const auto row = [&](const std::string& s) {
        f.text(x, y, s);
        y += 95;
    };
    if (action == 0) {
        const WavePressureResult& w = wavePressureResult(0, tide, direction);
        const WaveSet& set = waveConditions.perTide[static_cast<std::size_t>(tide)];
        row(" 波浪条件");
        row(cformat("    Ｈ\\DD = %7.3f (m)", {w.designWaveHeight}));
        // The period appears only when waveLengthMode is 0; otherwise the row is left out and the
        // following ones move up.
        if (set.waveLengthMode == 0) row(cformat("    Ｔ  = %7.3f (s)", {set.period}));
        row(cformat("    Ｌ  = %7.3f (m)", {w.waveLength}));
        row(cformat("    β  = %7.3f (ﾟ)", {set.incidentAngle}));
    } else if (action == 1) {
        row(" 設計震度");
        row(cformat("          %7.3f", {condition.designSeismicCoefficient}));
    } else {
        const TsunamiSet& t = tsunamiConditions.sets[tide][direction];
        const int code = t.tsunamiFormula;
        // A code outside 0 to 4 gives no formula name and drops the rows that depend on the
        // formula, leaving only the heading and ηr.
        row(std::string(" 津波諸元  ") + (code >= 0 && code <= 4 ? kTsunamiFormulas[code] : ""));
        if (code == 0 || code == 1) row(cformat("    ai  = %7.3f ", {t.tsunamiAmplitude}));
        if (code >= 2 && code <= 4) row(cformat("    ηf = %7.3f (m)", {t.etaFront}));
        row(cformat("    ηr = %7.3f (m)", {t.etaRear}));
        if (code >= 2 && code <= 4) {
            row(cformat("    αf = %7.3f ", {t.alphaFront}));
            row(cformat("    αr = %7.3f ", {t.alphaRear}));
        }
    }
}

std::string sumsText(int method, const SummarySums& s) {
    // Decimals of the friction value, passed through the * of the format: 0.6 prints as 0.60 with
    // 2 and as 0.600 with 3.
    const int digits = condition.frictionDigits;
    std::string t;
    if (method == 0)
        t = cformat(" ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f  μ=%1.*f", {s.sumV, s.sumH, s.sumMV, s.sumMH, digits, s.friction});
    else if (method == 1)
        t = cformat(s.gammaA ? " ΣV=%1.3f γaΣH=%1.3f ΣMV=%1.3f γaΣMH=%1.3f  fd=%1.*f"
                             : " ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f  fd=%1.*f",
                    {s.sumV, s.sumH, s.sumMV, s.sumMH, digits, s.friction});
    else
        t = cformat(" ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f  f=%1.*f", {s.sumV, s.sumH, s.sumMV, s.sumMH, digits, s.friction});
    // R and Rm are added together even when one of them is zero, as in "R=12.500  Rm=0.000".
    if (s.passive) t += cformat(method == 1 ? "  R=%1.3f Rm=%1.3f" : "  R=%1.3f  Rm=%1.3f", {s.passiveR, s.passiveRm});
    return t;
}

// The back-fill row: text, sliding value, overturning value or "  -----".
struct ExtraRow {
    std::string text, column9, column10;
};

// For methods 0 and 1, resultKind 1 fills both ratio columns, while another kind gives a sliding
// value and a dash. Method 2 does not look at resultKind: its text depends on bermKind, and its
// overturning column is a dash in both forms.
ExtraRow backFillRow(int method, const ResultBackFill& b) {
    const int digits = condition.frictionDigits;
    const auto v = [](double x) { return cformat("%*.3f", {7, x}); };
    const std::string dash = "  -----";
    // The vertical resistance and its moment are named only when the calculation used them.
    const std::string kind1 = b.verticalComponentUsed != 0
                                  ? cformat("〔暫定裏込時〕  R=%1.3f  Rm=%1.3f  Rv=%1.3f  Rvm=%1.3f",
                                            {b.resistance, b.resistanceMoment, b.verticalComponent, b.verticalMoment})
                                  : cformat("〔暫定裏込時〕  R=%1.3f  Rm=%1.3f", {b.resistance, b.resistanceMoment});
    if (method == 0) {
        if (b.resultKind == 1) return {kind1, v(b.slidingSafetyFactor), v(b.overturningSafetyFactor)};
        return {cformat("〔裏込抵抗時〕  R=%1.3f", {b.resistance}), v(b.slidingSafetyFactor), dash};
    }
    if (method == 1) {
        if (b.resultKind == 1) return {kind1, v(b.capacityRatio), v(b.overturningRatioReserved)};
        return {cformat("〔裏込抵抗時〕  Rd=%1.3f  ∑V=%1.3f  γa∑H=%1.3f  fd=%1.*f",
                        {b.designResistance, b.sumVerticalFactored, b.action, digits, b.designFriction}),
                v(b.capacityRatio), dash};
    }
    // With a berm the text leaves out PV, the friction force; the ratio is h30Ratio either way.
    if (condition.bermKind != 0)
        return {cformat("〔港内補強時〕  PH2max=%1.3f  (γ\\DR=%1.2f,γ\\DS=%1.2f,m=%1.2f)",
                        {b.h30Resistance, b.h30ResistanceFactor, b.h30LoadFactor, b.h30AdjustmentFactor}),
                v(b.h30Ratio), dash};
    return {cformat("〔港内補強時〕  PH2max=%1.3f  PV=%1.3f  (γ\\DR=%1.2f,γ\\DS=%1.2f,m=%1.2f)",
                    {b.h30Resistance, b.h30FrictionForce, b.h30ResistanceFactor, b.h30LoadFactor, b.h30AdjustmentFactor}),
            v(b.h30Ratio), dash};
}

// The pull-out check has a single ratio, which goes to the overturning column with a dash under
// sliding. The moment arrays are indexed by method, so 0, 1 and 2 each read their own element.
ExtraRow pullOutRow(int method, const ResultFillPoint& p) {
    const std::string dash = "  -----";
    if (method == 0)
        return {cformat("〔抜出し検討〕  Mf=%1.3f  ∑MV=%1.3f  ∑MH=%1.3f",
                        {p.sumFrictionMoment, p.netVerticalMoment[0], p.horizontalMoment[0]}),
                dash, cformat("%*.3f", {7, p.pullOutSafetyFactor})};
    if (method == 1)
        return {cformat("〔抜出し検討〕  Mfd=%1.3f  ∑MV=%1.3f  γa∑MH=%1.3f",
                        {p.designFrictionMoment, p.netVerticalMoment[1], p.h19DesignAction}),
                dash, cformat("%*.3f", {7, p.h19Ratio})};
    return {cformat("〔抜出し検討〕  Mf=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f  (γ\\DR=%1.2f,γ\\DS=%1.2f,m=%1.2f)",
                    {p.sumFrictionMoment, p.netVerticalMoment[2], p.horizontalMoment[2], p.h30ResistFactor,
                     p.h30LoadFactor, p.h30AdjustFactor}),
            dash, cformat("%*.3f", {7, p.h30Ratio})};
}

// Adds one row under the table. On entry y is the current bottom rule and on return the new one.
// Only the separators of the ratio columns are drawn here, since the text runs across the others;
// the outer borders follow in caseFigure once the final height is known.
void extraRow(Figure& f, int& y, const ExtraRow& r) {
    y += 95;
    f.line(0, y, kRight, y);
    f.text(10, y - 5, r.text);
    f.text(3565, y - 5, r.column9);
    f.text(3847, y - 5, r.column10);
    f.line(3555, y, 3555, y - 95);
    f.line(3837, y, 3837, y - 95);
}

// Draws the block of one check point below y and leaves y at its last rule. From the head's bottom
// at 1235, the title rule falls at 1425, the forces at 1520, the moments at 1615 and the sums at
// 1710; back-fill and pull-out rows add 95 each.
void checkPointRecords(Figure& f, int& y, int method, int i, int j) {
    const StabilityForces& rec = stabilityCase(i);
    const auto ji = static_cast<std::size_t>(j);
    const CheckPointForces p = ji < rec.checkPoints.size() ? rec.checkPoints[ji] : CheckPointForces{};
    const H30StabilityResult h = ji < rec.h30.size() ? rec.h30[ji] : H30StabilityResult{};
    y += 190;
    f.line(0, y, kRight, y);
    std::string title = cformat(" %+1.3f m 面  ", {checkPoints[ji].checkLevel});
    if (method == 2)
        title += cformat("    滑動(γ\\DR=%1.2f,γ\\DS=%1.2f,m=%1.2f)  転倒(γ\\DR=%1.2f,γ\\DS=%1.2f,m=%1.2f)",
                         {h.resistFactorS, h.loadFactorS, h.adjustFactorS, h.resistFactorO, h.loadFactorO,
                          h.adjustFactorO});
    f.text(10, y - 5, title);
    // Forces and moments may come from different columns: with method 1 the first are the sliding
    // values and the second the overturning values.
    const auto kf = static_cast<std::size_t>(summaryForceColumn(method));
    const auto km = static_cast<std::size_t>(summaryMomentColumn(method));
    // The order must match the head's row0 and row2, because a value's position in the array alone
    // decides its column.
    const double forces[9] = {p.waveH[kf], p.waveV[kf], p.uplift[kf], p.weight[kf], p.buoyancy[kf],
                              p.inertiaH[kf], p.dynamicPressure[kf], p.otherV[kf], p.otherH[kf]};
    const double moments[9] = {p.waveHMoment[km], p.waveVMoment[km], p.upliftMoment[km], p.weightMoment[km],
                               p.buoyancyMoment[km], p.inertiaHMoment[km], p.dynamicPressureMoment[km],
                               p.otherVMoment[km], p.otherHMoment[km]};
    for (int row = 0; row < 2; ++row) {
        y += 95;
        for (int c = 0; c <= 10; ++c) {
            const std::string s = c <= 8 ? cformat("%*.3f", {kColumnWidth[c], (row == 0 ? forces : moments)[c]})
                                         : cformat("%*s", {kColumnWidth[c], ""});
            f.text(kColumnX[c] + 10, y - 5, s);
            // The column rules are drawn once, after the moment row, and reach back 190 units to
            // cover both rows. Column 10 is left out because kColumnX has no entry after it; its
            // right edge is the outer border.
            if (row == 1 && c < 10) f.line(kColumnX[c + 1], y - 190, kColumnX[c + 1], y);
        }
    }
    f.line(0, y, kRight, y);
    y += 95;
    f.line(0, y, kRight, y);
    // The ratio columns are blank in the two rows above, since the ratios belong to the sums and
    // not to a single source.
    const SummarySums s = summarySums(method, i, j);
    f.text(10, y - 5, sumsText(method, s));
    f.text(3565, y - 5, cformat("%*.3f", {7, s.sliding}));
    f.text(3847, y - 5, cformat("%*.3f", {7, s.overturning}));
    f.line(3555, y, 3555, y - 95);
    f.line(3837, y, 3837, y - 95);
    // Both rows are optional and independent. Each moves y only when drawn, so the pull-out row
    // takes the back-fill row's place when that one is absent.
    const ResultBackFill b = resultBackFill(i, j);
    if (b.resultKind >= 1) extraRow(f, y, backFillRow(method, b));
    const ResultFillPoint fp = resultFillPoint(i, j);
    if (fp.pointComputed == 1) extraRow(f, y, pullOutRow(method, fp));
}

// Names the top surface of a section. Kinds 2 and 4 fall to the sandy default, which is their
// upper layer; bottomAndBearing names the lower one.
std::string surfaceText(int kind, double level) {
    const char* name = kind == 3 ? "   粘性土面(%+7.3fm)" : kind == 5 ? "   SCP改良面(%+7.3fm)"
                       : kind == 6 ? "   岩盤面(%+7.3fm)" : "   砂質土面(%+7.3fm)";
    return cformat(name, {level});
}

// Lists plain text rows under the table, without rules. The bearing part follows only when there
// is at least one ground section.
void bottomAndBearing(Figure& f, int& y, int i) {
    const BearingResult& b = bearingCase(i);
    const BottomReaction& r = b.reaction;
    const auto row = [&](const std::string& s) {
        y += 95;
        f.text(10, y - 5, s);
    };
    // Two row heights leave an empty row after the table: a table ending at 1710 puts this heading
    // at 1900 - 5 = 1895.
    y += 190;
    f.text(10, y - 5, "  壁体底面反力");
    row(cformat("    P1 =%8.3f (kN/m\\U2)    偏心量 e =%6.3f (m)", {r.edgePressure1, r.eccentricity}));
    row(cformat("    P2 =%8.3f (kN/m\\U2)           x =%6.3f (m)", {r.edgePressure2, r.resultantPosition}));
    row(cformat("     b =%8.3f (m)               θ=%6.1f (度)", {r.reactionWidth, r.inclinationDeg}));
    if (groundSectionCount < 1) return;
    y += 190;
    f.text(10, y - 5, "  地盤支持力");
    for (int q = 0; q < groundSectionCount && q < kGroundSections; ++q) {
        const int kind = groundSections[static_cast<std::size_t>(q)].groundKind;
        const auto qi = static_cast<std::size_t>(q);
        // A section without a result prints the values of a default record, so the list keeps its
        // place for every section.
        const GroundSectionBearing g = qi < b.sections.size() ? b.sections[qi] : GroundSectionBearing{};
        // Letters are needed only to tell several sections apart: q = 0 gives A, q = 1 gives B.
        if (groundSectionCount >= 2) row(cformat("   %c断面", {static_cast<char>('A' + q)}));
        row(surfaceText(kind, g.layer1TopLevel));
        // A finite upper layer is described by two equivalent widths and one pressure, in place of
        // the spread width and the two edge pressures.
        if (g.upperLayerFinite != 0) {
            row(cformat("     L1 =%8.3f (m)       L2 = %8.3f (m)", {g.finite.equivalentWidth1, g.finite.equivalentWidth2}));
            row(cformat("     q\\DG =%8.3f (kN/m\\U2)", {g.finite.equivalentPressure}));
        } else {
            row(cformat("     b' =%8.3f (m)", {g.layer1.spreadWidth}));
            row(cformat("    P1' =%8.3f (kN/m\\U2)   P2' =%8.3f(kN/m\\U2)", {g.layer1.pressure1, g.layer1.pressure2}));
        }
        // Kinds 2 and 4 have two layers and so two qa rows: upperAllowableBearing stands with the
        // upper layer, and allowableBearing follows the lower one. With one layer,
        // allowableBearing is the only value.
        const bool twoLayers = kind == 2 || kind == 4;
        row(cformat("     qa =%8.3f (kN/m\\U2)", {twoLayers ? g.upperAllowableBearing : g.allowableBearing}));
        if (twoLayers) {
            row(cformat(kind == 2 ? "   粘性土面(%+7.3fm)" : "   SCP改良面(%+7.3fm)", {g.layer2TopLevel}));
            row(cformat("     b' =%8.3f (m)", {g.layer2.spreadWidth}));
            row(cformat("    P1' =%8.3f (kN/m\\U2)   P2' =%8.3f(kN/m\\U2)", {g.layer2.pressure1, g.layer2.pressure2}));
            row(cformat("     qa =%8.3f (kN/m\\U2)", {g.allowableBearing}));
        }
        y += 95;   // an empty row before the next section
    }
}

// The height of a case's figure, in hundreds of units.
constexpr int kFigureHeight = 65;

void caseFigure(FigureList& out, int method, int tide, int action, int direction) {
    const int i = caseIndex(tide, action, direction);
    // The name joins case index and method, so case 8 with method 0 is KEKKA80.PZK. It must stay
    // equal to the reference written by summaryFigureLines, or the page points to a figure the
    // list does not have.
    out.beginFigure(cformat("KEKKA%d%d.PZK", {i, method}), kFigureHeight);
    // A value wider than its column stays whole inside its cell, set narrower.
    out.fitTableCells(1 / figure_geometry::figureMmPerUnit(kRight, 100 * kFigureHeight));
    Figure f(out);
    headRecords(f, method, action);
    f.text(10, 90, " 潮  位");
    // One width for all names keeps the level values aligned below each other.
    const int width = summaryTideWidth();
    int y = 185;
    for (int t = 0; t < kTideCount; ++t) {
        if (condition.tideInUse[t] != 1) continue;
        f.text(10, y, cformat("   %*s %+8.3f (m)", {width, TideLabel[static_cast<std::size_t>(t)], condition.tideLevels[t]}));
        y += 95;
    }
    if (pressureIntensities.intensitySwitch == 0) conditionRecords(f, tide, action, direction);
    // Three sides of the title box; the top rule of the head at 760 closes it.
    f.line(0, 760, 0, 610);
    f.line(0, 610, kRight, 610);
    f.line(kRight, 610, kRight, 760);
    // The state name follows condition.calculationMethod, not the method argument, so the two must
    // agree for title and values to match.
    f.text(10, 723, cformat(" 検討潮位：%s  %s", {TideLabel[static_cast<std::size_t>(tide)], summaryCaseTitle(action, direction)}));
    // The ratio heading fills the empty cells above columns 9 and 10; the third form needs a
    // second line for its criterion.
    if (method == 0) {
        f.text(3725, 945, "安全率");
    } else if (method == 1) {
        f.text(3650, 945, "耐力作用比");
    } else {
        f.text(3650, 945, cformat("%10s", {CheckRatioLabel}));
        f.text(3612, 1040, "m･Sd/Rd≦1.0");
    }
    // Starts at the bottom rule of the head and is carried through the check points and the text
    // below them.
    int bottom = 1235;
    for (int j = 0; j < usedCheckPoints(); ++j) checkPointRecords(f, bottom, method, i, j);
    // The outer borders need the final table height, so they come after the check points. They
    // must also come before bottomAndBearing, which moves bottom on; drawn later, they would run
    // down beside the text under the table.
    f.line(0, 760, 0, bottom);
    f.line(kRight, 760, kRight, bottom);
    bottomAndBearing(f, bottom, i);
    out.endFigure();
}

}  // namespace

// Builds the page and the figures in memory without writing a file. With no active case the page
// has only its three opening lines and "$E", and the figure list stays empty.
SummaryFigurePages summaryFigureLines(int method) {
    SummaryFigurePages p;
    // Keeps the index into kMethodTitles in range; the same value goes into the figure names and
    // the drawing.
    const int m = method >= 0 && method <= 2 ? method : 0;
    p.page.push_back(std::string("結果一覧(") + kMethodTitles[m] + ")");
    p.page.push_back(pageStampLine());
    p.page.push_back(std::string("$N0 結果一覧表(") + kMethodTitles[m] + ")");
    // A reference, so the figures are drawn straight into the list that is later saved.
    FigureList& figures = p.list;
    for (int n = 0; n < kCaseCount; ++n) {
        // n is a place in the heading order, not a case index. The position found here is turned
        // back into the index for the activity test, the reference and the figure.
        const CasePosition c = reportCasePosition(condition.headingOrder, n);
        if (!caseActive(caseIndex(c.tide, c.action, c.direction))) continue;
        p.page.push_back(cformat("$1                  KEKKA%d%d.PZK", {caseIndex(c.tide, c.action, c.direction), m}));
        caseFigure(figures, m, c.tide, c.action, c.direction);
    }
    // Taken after the loop, when the last figure is complete.
    p.figures = figures.lines();
    p.page.push_back("$E");
    return p;
}

// The two files are written independently: a failed figure list does not stop the page. The return
// value is 0 in both cases, so a caller learns of a failure only through the box.
int writeResultSummary(int calculationMethod) {
    // Every number of the summary stands in its figures: a box names their list.
    const OutputScope scope(pageFileName(kPageSummaryFigure, "KEKA", ".PZA"));
    const SummaryFigurePages p = summaryFigureLines(calculationMethod);
    // A page or figure list that cannot be created is told in a box naming it.
    const std::string listName = pageFileName(kPageSummaryFigure, "KEKA", ".PZA");
    if (!p.list.save(programFile(listName)))
        tellOutputNotWritten(listName, "図ファイル (" + listName + ") が作成できません。");
    const std::string pageName = pageFileName(kPageSummaryFigure, "KEKA");
    if (!platform::writeTextLines(programFile(pageName), p.page))
        tellOutputNotWritten(pageName, "帳票ファイル (" + pageName + ") が作成できません。");
    return 0;
}

}  // namespace engine
