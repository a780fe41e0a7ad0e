// Input check list: the wave conditions (three variants by standard and formula), the
// tsunami conditions and the limit-state waves and forces.
#include <functional>
#include <string>

#include "engine/core/checklist.h"
#include "engine/core/engine_data.h"
#include "platform/numtext.h"

namespace engine {

namespace {

// Builds the wave, tsunami and limit-state sections of the input check list by appending
// fixed-width text to the caller's string. The list functions take their values from shared
// globals such as condition, waveConditions and limitStateWaves, which must be filled beforehand,
// and change none of that data. Each one opens its own section with an "@-" line, so none depends
// on another having run. Tables by tide level go through tideRow, which picks between a value and
// a dash; the limit-state tables loop over their own sets. Inputs that a mode switch makes
// irrelevant are shown as dashes, not as stale numbers.
const char* const kDash = "    ─────";

// Only the code 1 means in use; 2 and the default 0 both count as not in use.
bool tideUsed(int k) { return condition.tideInUse[k] == 1; }

// A cell is 14 columns: two blanks and a field of twelve, so 12.5 prints as 12.500 right-aligned.
// kDash fills the same width with four blanks and five double-width characters (4 + 5 * 2). The
// field width is a minimum, so a longer number pushes the rest of its row to the right.
std::string realCell(double v) { return cformat("  %12.3f", {v}); }

// One row of the per-tide table: the label, then per tide level the dash cell when the
// level is not in use, otherwise the cell the function gives.
// The box of a value names its tide level (the column's heading) and the row's label.
void tideRow(std::string& out, const char* label, const std::function<std::string(const WaveSet&)>& cell) {
    // Labels are padded to 22 columns, counting a Japanese or Greek character as two. With the two
    // leading blanks of a cell the first number field starts at column 24, which is where
    // waveHeader starts the first tide name.
    out += label;
    for (int k = 0; k < kTideCount; ++k) {
        // The scope object has to be a named local declared before the cell is formatted: it lives
        // until the end of the loop pass and so covers the call below. A level named H.W.L. and
        // the label for H1/3 give the name "H.W.L. 波高 H1/3", since the padding of both parts is
        // trimmed.
        const QuantityScope quantity(platform::trimAscii(condition.tideNames[static_cast<std::size_t>(k)]) + " " +
                                     platform::trimAscii(label));
        // The cell function is not called for a level that is not in use, so the contents of that
        // WaveSet do not matter.
        out += tideUsed(k) ? cell(waveConditions.perTide[static_cast<std::size_t>(k)]) : std::string(kDash);
    }
    out += "\n";
}

// Common head of the three wave-condition variants. The four tide names are printed whether or not
// the level is in use; an unused level is recognised only by the dashes below its name.
void waveHeader(std::string& out) {
    const auto& n = condition.tideNames;
    out += "@-2\n\n\n";
    out += "【波浪条件】\n\n";
    out += " ◎ 潮位毎設定項目\n";
    emit(out, "                        %12s  %12s  %12s  %12s  \n", {n[0], n[1], n[2], n[3]});
}

// Written out instead of using tideRow because the level comes from condition.tideLevels, while
// tideRow hands its cell function only a WaveSet.
void tideLevelRow(std::string& out) {
    out += "    潮  位            ";
    for (int k = 0; k < kTideCount; ++k) {
        const QuantityScope quantity(platform::trimAscii(condition.tideNames[static_cast<std::size_t>(k)]) + " 潮位");
        out += tideUsed(k) ? realCell(condition.tideLevels[k]) : std::string(kDash);
    }
    out += "\n";
}

// Shows the wave length choice and the one input that goes with it. Mode 0 calculates the length,
// so the period is listed and the length dashed; mode 1 takes the length as input, so the length
// is listed and the period dashed.
void waveLengthRows(std::string& out) {
    tideRow(out, "    波長SW            ",
            [](const WaveSet& w) { return std::string(w.waveLengthMode == 0 ? "    計算値使用" : "    入力値使用"); });
    tideRow(out, "    周期   T          ",
            [](const WaveSet& w) { return w.waveLengthMode == 1 ? std::string(kDash) : realCell(w.period); });
    tideRow(out, "    波長   L          ",
            [](const WaveSet& w) { return w.waveLengthMode == 0 ? std::string(kDash) : realCell(w.waveLength); });
}

// Shared by both fishing-port variants. The overtopping choice is listed only for a structure
// founded on rock, so the section is one line shorter otherwise.
void rockFoundedItems(std::string& out) {
    const WaveConditions& wc = waveConditions;
    out += "  ◇ 岩着構造物？                            ";
    out += wc.waveSwitches[2] == 1 ? " 岩着\n" : " 岩着でない\n";
    if (wc.waveSwitches[2] == 1) {
        out += "      波圧作用高＝天端高の場合               ";
        out += wc.crownHeightMode == 0 ? "  越波しない\n" : "  越波する\n";
    }
}

}  // namespace

// Port variant: first the table by tide level, then the items common to all levels. It is the only
// one of the three variants that lists Hmax, the breaking effect and the impulsive breaking
// inputs.
void listWavesPort(std::string& out) {
    const WaveConditions& wc = waveConditions;
    waveHeader(out);
    tideLevelRow(out);
    tideRow(out, "    砕波影響          ",
            [](const WaveSet& w) { return std::string(w.breakingEffect == 1 ? "      受けない" : "        受ける"); });
    tideRow(out, "    波高 H1/3         ", [](const WaveSet& w) { return realCell(w.h13); });
    tideRow(out, "    波高 Hmax         ", [](const WaveSet& w) { return realCell(w.hmax); });
    waveLengthRows(out);
    tideRow(out, "    hbでの地盤高      ", [](const WaveSet& w) { return realCell(w.groundLevelAtHb); });
    tideRow(out, "    h での地盤高      ", [](const WaveSet& w) { return realCell(w.groundLevelAtH); });
    tideRow(out, "    入射角β          ", [](const WaveSet& w) { return realCell(w.incidentAngle); });
    tideRow(out, "    衝撃砕波力の考慮  ",
            [](const WaveSet& w) { return std::string(w.impulsiveBreaking == 0 ? "    考慮しない" : "    考慮する  "); });
    // The three impulsive rows narrow down step by step. Without impulsive breaking all three are
    // dashed; with it and depth mode 0 this row says that h and L of the pressure calculation are
    // used and the next two stay dashed; only with both switches non-zero do the entered depth and
    // length appear.
    tideRow(out, "    衝撃砕波時 h,L    ", [](const WaveSet& w) {
        // Both returns must be std::string, because a lambda without a declared return type needs
        // the same type from every return statement.
        if (w.impulsiveBreaking == 0) return std::string(kDash);
        return std::string(w.impulsiveDepthMode == 0 ? " 波圧計算時h,L" : "   入力したh,L");
    });
    tideRow(out, "    衝撃砕波 水深h    ", [](const WaveSet& w) {
        if (w.impulsiveBreaking == 0 || w.impulsiveDepthMode == 0) return std::string(kDash);
        return realCell(w.impulsiveDepth);
    });
    tideRow(out, "    衝撃砕波 波長L    ", [](const WaveSet& w) {
        if (w.impulsiveBreaking == 0 || w.impulsiveDepthMode == 0) return std::string(kDash);
        return realCell(w.impulsiveWaveLength);
    });
    // Mode 0 means the factors were entered, so the three rows below print them. Any other mode
    // means they are calculated, and the rows show dashes because the stored inputs are not used.
    tideRow(out, "    補正係数λ計算    ",
            [](const WaveSet& w) { return std::string(w.lambdaMode == 0 ? "    入力値使用" : "    計算値使用"); });
    static const char* const lambdaLabels[3] = {"    補正係数λ1       ", "    補正係数λ2       ",
                                                "    補正係数λ3       "};
    for (int i = 0; i < 3; ++i)
        tideRow(out, lambdaLabels[i],
                [i](const WaveSet& w) { return w.lambdaMode == 0 ? realCell(w.lambdas[i]) : std::string(kDash); });

    out += "\n";
    out += " ◎ 潮位共通設定項目\n";
    // Formula kind 2, the incompletely covered wave absorber, gives two shared fields another
    // meaning. absorberCrestOrDLevel is then the absorber's crest level instead of the ground
    // level at d, and bermWidth is the absorber's crest width instead of the mound's front
    // shoulder width. The labels must switch together with the kind, or the number is listed under
    // the wrong name.
    const bool incomplete = wc.waveFormulaKind == 2;
    emit(out, incomplete ? "  ◇ 消波工天端の標高     %12.3f\n" : "  ◇ d での地盤高         %12.3f\n",
         {wc.absorberCrestOrDLevel});
    emit(out, "  ◇ h'での地盤高         %12.3f\n", {wc.groundLevelAtHPrime});
    emit(out, incomplete ? "  ◇ 消波工天端の幅 Bm    %12.3f\n" : "  ◇ マウンド前肩幅 Bm    %12.3f\n", {wc.bermWidth});
    out += "  ◇ 使用波圧式                  ";
    // slopingTopFormula is looked at only under kind 0, where 0 is the ordinary formula and the
    // other codes are sloping-top variants. Codes other than 0, 1 and 2 fall through to the last
    // name.
    if (wc.waveFormulaKind == 0) {
        if (wc.slopingTopFormula == 0) out += "合田式\n";
        else if (wc.slopingTopFormula == 1) out += "上部斜面堤波圧式(細山田)\n";
        else if (wc.slopingTopFormula == 2) out += "上部斜面堤波圧式(森平)\n";
        else out += "上部斜面堤波圧式(佐藤)\n";
    } else if (wc.waveFormulaKind == 1) {
        out += "谷本・小島式\n";
    } else if (wc.waveFormulaKind == 2) {
        out += "消波工不完全被覆時\n";
    } else {
        // Only 0, 1 and 2 occur; another code leaves the line without its formula name.
        out += "\n";
    }
}

// Fishing-port variant with the pressure coefficients α1 and α2 by tide level. Most of its common
// items are codes in waveSwitches, whose meaning and polarity differ from index to index.
void listWavesFishingPort(std::string& out) {
    const WaveConditions& wc = waveConditions;
    waveHeader(out);
    tideLevelRow(out);
    // There is a single wave height here, held in the same h13 field that the other variants label
    // H1/3.
    tideRow(out, "    波  高            ", [](const WaveSet& w) { return realCell(w.h13); });
    waveLengthRows(out);
    tideRow(out, "    波圧式係数α1     ", [](const WaveSet& w) { return realCell(w.alpha1); });
    tideRow(out, "    波圧式係数α2     ", [](const WaveSet& w) { return realCell(w.alpha2); });
    tideRow(out, "    入射角β          ", [](const WaveSet& w) { return realCell(w.incidentAngle); });

    out += "\n";
    out += " ◎ 潮位共通設定項目\n";
    // In this variant the ground level at h is one common item, read from the set of tide index 0
    // even if that level is not in use. The other two variants list the same field for each level.
    emit(out, "  ◇ hでの地盤高                             %8.3f\n", {wc.perTide[0].groundLevelAtH});
    emit(out, "  ◇ dでの地盤高                             %8.3f\n", {wc.absorberCrestOrDLevel});
    out += "  ◇ 重複波の部分砕波                        ";
    // Here 0 means that partial breaking is considered, whereas for switches 3, 5 and 6 below 0
    // means that the formula is not used.
    out += wc.waveSwitches[4] == 0 ? " 考慮する\n" : " 考慮しない\n";
    out += "  ◇ 消波工の有無                            ";
    // Three-way code: 1 is an absorber without conditions, 2 is none, and any other value is an
    // absorber used in the breaking zone.
    if (wc.waveSwitches[0] == 1) out += " あり(無条件)\n";
    else if (wc.waveSwitches[0] == 2) out += " なし\n";
    else out += " 砕波領域で使用\n";
    out += "  ◇ 沿い波？                                ";
    out += wc.waveSwitches[1] == 1 ? " 沿い波\n" : " 沿い波でない\n";
    rockFoundedItems(out);
    out += "  ◇ 直立消波ブロック波圧式                  ";
    out += wc.waveSwitches[3] == 0 ? " 使用しない\n" : " 使用する\n";
    out += "  ◇ 遊水部付き消波工を有する場合の波圧式    ";
    out += wc.waveSwitches[5] == 0 ? " 使用しない\n" : " 使用する\n";
    out += "  ◇ 潜堤を有する場合の波圧式                ";
    out += wc.waveSwitches[6] == 0 ? " 使用しない\n" : " 使用する\n";
    out += "  ◇ 消波工あり,沿い波,直立消波ブロック\n";
    out += "     波圧式での「波の谷」検討                ";
    out += wc.troughCheckMode == 0 ? " 計算キャンセル\n" : " 重複波、砕波の負圧式使用\n";
}

// Fishing-port variant for the Goda formula. It replaces α1 and α2 with λ0 and the correction
// factors, and is steered by lambdaCalcMode2, which has three states: 0 entered, 1 calculated for
// the normal case, 2 calculated for the covered case. The port variant uses the two-state
// lambdaMode instead.
void listWavesFishingPortGoda(std::string& out) {
    const WaveConditions& wc = waveConditions;
    waveHeader(out);
    tideLevelRow(out);
    tideRow(out, "    波高 H1/3         ", [](const WaveSet& w) { return realCell(w.h13); });
    tideRow(out, "    係数 λ0          ", [](const WaveSet& w) { return realCell(w.lambda0); });
    waveLengthRows(out);
    tideRow(out, "    hbでの地盤高      ", [](const WaveSet& w) { return realCell(w.groundLevelAtHb); });
    tideRow(out, "    h での地盤高      ", [](const WaveSet& w) { return realCell(w.groundLevelAtH); });
    tideRow(out, "    入射角β          ", [](const WaveSet& w) { return realCell(w.incidentAngle); });
    tideRow(out, "    補正係数λ計算    ",
            [](const WaveSet& w) { return std::string(w.lambdaCalcMode2 == 0 ? "    入力値使用" : "       計算値 "); });
    // The second label line shows blanks, not the dash cell, for a tide level not in use.
    out += "                      ";
    for (int k = 0; k < kTideCount; ++k) {
        const WaveSet& w = wc.perTide[static_cast<std::size_t>(k)];
        // Each of the three texts is 14 columns wide, like a normal cell, so the second line stays
        // under its tide level. Entered factors (mode 0) also give blanks, since the line only
        // qualifies a calculated value.
        if (tideUsed(k) && w.lambdaCalcMode2 == 1) out += "       (通常) ";
        else if (tideUsed(k) && w.lambdaCalcMode2 == 2) out += "    (消波被覆)";
        else out += "              ";
    }
    out += "\n";
    static const char* const lambdaLabels[3] = {"    補正係数λ1       ", "    補正係数λ2       ",
                                                "    補正係数λ3       "};
    for (int i = 0; i < 3; ++i)
        tideRow(out, lambdaLabels[i],
                [i](const WaveSet& w) { return w.lambdaCalcMode2 == 0 ? realCell(w.lambdas[i]) : std::string(kDash); });
    // Runs opposite to the λ rows above: the deepwater wave height is an input of the λ
    // calculation, so it is listed when λ is calculated and dashed when λ is entered.
    tideRow(out, "    換算沖波波高 H0'  ", [](const WaveSet& w) {
        return w.lambdaCalcMode2 == 0 ? std::string(kDash) : realCell(w.equivalentDeepwaterHeight);
    });

    out += "\n";
    out += " ◎ 潮位共通設定項目\n";
    emit(out, "  ◇ d での地盤高         %12.3f\n", {wc.absorberCrestOrDLevel});
    emit(out, "  ◇ h'での地盤高         %12.3f\n", {wc.groundLevelAtHPrime});
    rockFoundedItems(out);
}

// Lists one block for each direction, two lines for each tide level to match the two heading
// lines. With no tsunami case active only the section title appears.
void listTsunamiConditions(std::string& out) {
    out += "@-2\n\n\n";
    out += "【津波諸元】\n";
    for (int d = 0; d < kDirectionCount; ++d) {
        bool on = false;
        // Columns of activeCases are action * 2 + direction, and tsunami is action 2, hence 4 for
        // the push wave and 5 for the pull wave. One level with code 1 is enough to list the
        // direction; code 2 means not checked and does not count.
        for (int k = 0; k < kTideCount; ++k) on = on || condition.activeCases[k][4 + d] == 1;
        if (!on) continue;
        out += d == 0 ? " ◎押し波時\n" : " ◎引き波時\n";
        out += "                津波式              振幅 aI      ηf       ηr       αf       αr   \n";
        out += "                                  α,λ計算       α        λ      λ式   水深h標高 \n";
        // Once a direction is listed, all tide levels are printed, including those whose own case
        // is not active.
        for (int k = 0; k < kTideCount; ++k) {
            const TsunamiSet& t = tsunamiConditions.sets[k][d];
            // The covered-Tanimoto values and the amplitude belong to the push direction.
            const TsunamiSet& push = tsunamiConditions.sets[k][0];
            // The pull direction always lists an amplitude of 0, whatever its own set holds.
            const double amplitude = d == 0 ? t.tsunamiAmplitude : 0.0;
            emit(out, "  %-12s", {condition.tideNames[static_cast<std::size_t>(k)]});
            static const char* const names[6] = {" 谷本式            ", " 修正谷本式        ", " 静水圧差式        ",
                                                 " 水工研提案式      ", " 静水圧差式(非越流)", " 谷本式(消波被覆時)"};
            const int f = t.tsunamiFormula;
            // The range check keeps the index inside the six names. A code outside it leaves the
            // name out, and both flags below become false, so of this line's values only ηr is
            // printed.
            if (f >= 0 && f <= 5) out += names[f];
            // The formula decides which columns carry inputs. Codes 0, 1 and 5 need the amplitude;
            // codes 2, 3 and 4 need ηf, αf and αr; ηr is printed for all. Code 3, for example,
            // gives a dashed amplitude and four numbers.
            const bool tanimoto = f == 0 || f == 1 || f == 5;
            const bool hydrostatic = f == 2 || f == 3 || f == 4;
            // Each value is named by its direction, tide and column.
            const std::string row = std::string(d == 0 ? "津波諸元 押し波時 " : "津波諸元 引き波時 ") +
                                    platform::trimAscii(condition.tideNames[static_cast<std::size_t>(k)]) + " ";
            // Keeps the scope alive while the number is formatted, so the value is named by
            // direction, tide level and column, for example "津波諸元 押し波時 H.W.L. ηr" for a level
            // named H.W.L. The row text is captured by reference and must outlive the lambda,
            // which it does within one loop pass.
            const auto value = [&row](const char* format, double v, const char* name) {
                const QuantityScope quantity(row + name);
                return cformat(format, {v});
            };
            out += tanimoto ? value("   %7.4f", amplitude, "振幅 aI") : std::string("    ------");
            out += hydrostatic ? value("    %6.3f", t.etaFront, "ηf") : std::string("    ------");
            out += value("    %6.3f", t.etaRear, "ηr");
            out += hydrostatic ? value("    %6.3f", t.alphaFront, "αf") : std::string("    ------");
            out += hydrostatic ? value("    %6.3f", t.alphaRear, "αr") : std::string("    ------");
            out += "\n";
            if (f == 5) {
                // Only the push direction takes the stored covered values. For the pull direction
                // a default-constructed set is listed, so its own stored values never reach the
                // text.
                const TsunamiCoveredValues cv =
                    d == 0 ? static_cast<const TsunamiCoveredValues&>(push) : TsunamiCoveredValues{};
                out += "                                   ";
                // Mode 0 prints the entered α and λ and dashes the last two columns. Any other
                // mode dashes α and λ and prints the chosen hc/HD ratio, 0.6 for formula code 0
                // and 1.0 otherwise, with the level of the water depth.
                if (cv.coveredAlphaLambdaMode == 0) {
                    out += "  入力値" + value("   %7.1f", cv.coveredAlpha, "α") + value("   %7.2f", cv.coveredLambda, "λ");
                    out += "    ------    ------\n";
                } else {
                    out += "  計算値    ------    ------";
                    out += cv.coveredLambdaFormula != 0 ? "  hc/HD=1.0" : "  hc/HD=0.6";
                    out += value("  %7.3f", cv.coveredDepthLevel, "水深h標高") + "\n";
                }
            } else {
                // The other formulas have no inputs here, but the dashed line is still written so
                // that each tide level keeps its two lines.
                out += "                                     ------    ------    ------    ------    ------  \n";
            }
        }
        out += "\n";
    }
}

// One table for the port standard and both fishing-port formulas, with rows chosen by standard and
// goda. The rows outside those conditions are common to all. Unlike the tables by tide level there
// is no in-use test: all four sets are printed.
void listLimitStateWaves(std::string& out) {
    const int standard = condition.designStandard;
    const int goda = waveConditions.fishingPortFormula;
    const auto& sets = limitStateWaves.limitStateWaveSets;
    out += "@-2\n\n\n";
    out += "【波浪条件：終局／使用限界時】\n";
    out += "                                終局限界状態                使用限界状態\n";
    out += "                             H.W.L.        L.W.L.        H.W.L.        L.W.L.  \n";
    // The box of a value names its state and tide level (the columns' headings) and the row's label.
    static const char* const columns[4] = {"終局限界状態 H.W.L.", "終局限界状態 L.W.L.", "使用限界状態 H.W.L.",
                                           "使用限界状態 L.W.L."};
    // Counterpart of tideRow for the four limit-state sets; it always calls the cell function, so
    // dashes come only from the modes tested inside the cells.
    auto row = [&](const char* label, const std::function<std::string(const WaveSet&)>& cell) {
        out += label;
        for (int i = 0; i < 4; ++i) {
            const QuantityScope quantity{std::string(columns[i]) + " " + platform::trimAscii(label)};
            out += cell(sets[static_cast<std::size_t>(i)]);
        }
        out += "\n";
    };
    // The level comes from the wave set itself, not from condition.tideLevels as in the tables by
    // tide level.
    row("    潮  位            ", [](const WaveSet& w) { return realCell(w.tideLevel); });
    if (standard == 1)
        row("    砕波影響          ",
            [](const WaveSet& w) { return std::string(w.breakingEffect == 1 ? "      受けない" : "        受ける"); });
    row("    有義波高 H1/3     ", [](const WaveSet& w) { return realCell(w.h13); });
    if (standard == 2 && goda == 1) row("    係数 λ0          ", [](const WaveSet& w) { return realCell(w.lambda0); });
    if (standard == 1) row("    最高波高 Hmax     ", [](const WaveSet& w) { return realCell(w.hmax); });
    row("    波長SW            ",
        [](const WaveSet& w) { return std::string(w.waveLengthMode == 0 ? "    計算値使用" : "    入力値使用"); });
    row("    周期   T          ",
        [](const WaveSet& w) { return w.waveLengthMode == 1 ? std::string(kDash) : realCell(w.period); });
    row("    波長   L          ",
        [](const WaveSet& w) { return w.waveLengthMode == 0 ? std::string(kDash) : realCell(w.waveLength); });
    static const char* const lambdaLabels[3] = {"    補正係数λ1       ", "    補正係数λ2       ",
                                                "    補正係数λ3       "};
    // Port rows, with the same dash rules for impulsive breaking and λ as in listWavesPort.
    if (standard == 1) {
        row("    hbでの地盤高      ", [](const WaveSet& w) { return realCell(w.groundLevelAtHb); });
        row("    h での地盤高      ", [](const WaveSet& w) { return realCell(w.groundLevelAtH); });
        row("    入射角β          ", [](const WaveSet& w) { return realCell(w.incidentAngle); });
        row("    衝撃砕波力の考慮  ",
            [](const WaveSet& w) { return std::string(w.impulsiveBreaking == 0 ? "    考慮しない" : "    考慮する  "); });
        row("    衝撃砕波時 h,L    ", [](const WaveSet& w) {
            if (w.impulsiveBreaking == 0) return std::string(kDash);
            return std::string(w.impulsiveDepthMode == 0 ? " 波圧計算時h,L" : "   入力したh,L");
        });
        row("    衝撃砕波 水深h    ", [](const WaveSet& w) {
            if (w.impulsiveBreaking == 0 || w.impulsiveDepthMode == 0) return std::string(kDash);
            return realCell(w.impulsiveDepth);
        });
        row("    衝撃砕波 波長L    ", [](const WaveSet& w) {
            if (w.impulsiveBreaking == 0 || w.impulsiveDepthMode == 0) return std::string(kDash);
            return realCell(w.impulsiveWaveLength);
        });
        row("    補正係数λ計算    ",
            [](const WaveSet& w) { return std::string(w.lambdaMode == 0 ? "    入力値使用" : "    計算値使用"); });
        for (int i = 0; i < 3; ++i)
            row(lambdaLabels[i],
                [i](const WaveSet& w) { return w.lambdaMode == 0 ? realCell(w.lambdas[i]) : std::string(kDash); });
    }
    if (standard == 2 && goda == 0) {
        row("    波圧式係数α1     ", [](const WaveSet& w) { return realCell(w.alpha1); });
        row("    波圧式係数α2     ", [](const WaveSet& w) { return realCell(w.alpha2); });
        row("    入射角β          ", [](const WaveSet& w) { return realCell(w.incidentAngle); });
    }
    // Goda rows of the fishing-port standard. They follow lambdaCalcMode2, so the factors and the
    // deepwater height are never both shown as numbers in one column.
    if (standard == 2 && goda == 1) {
        row("    hbでの地盤高      ", [](const WaveSet& w) { return realCell(w.groundLevelAtHb); });
        row("    h での地盤高      ", [](const WaveSet& w) { return realCell(w.groundLevelAtH); });
        row("    入射角β          ", [](const WaveSet& w) { return realCell(w.incidentAngle); });
        row("    補正係数λ計算    ", [](const WaveSet& w) {
            if (w.lambdaCalcMode2 == 0) return std::string("    入力値使用");
            return std::string(w.lambdaCalcMode2 == 1 ? "    計算値(通常)" : "    計算値(消波被覆)");
        });
        for (int i = 0; i < 3; ++i)
            row(lambdaLabels[i],
                [i](const WaveSet& w) { return w.lambdaCalcMode2 == 0 ? realCell(w.lambdas[i]) : std::string(kDash); });
        row("    換算沖波波高 H0'  ", [](const WaveSet& w) {
            return w.lambdaCalcMode2 != 0 ? realCell(w.equivalentDeepwaterHeight) : std::string(kDash);
        });
    }
}

// Lists the fatigue waves with one line for each wave instead of one column for each set. The
// table layout depends on standard and goda; other combinations print only the title and the tide
// level. The values are written without a QuantityScope, so they get no name of their own here.
void listFatigueWaves(std::string& out) {
    const int standard = condition.designStandard;
    const int goda = waveConditions.fishingPortFormula;
    const auto& sets = limitStateWaves.fatigueWaveSets;
    int n = limitStateWaves.fatigueWaveCount;
    // The count is forced into 0 to kFatigueWaveSets so that the loops below stay inside the set
    // array; with 0 the headings appear without rows.
    if (n < 0) n = 0;
    if (n > kFatigueWaveSets) n = kFatigueWaveSets;
    out += "@-2\n\n\n";
    out += "【波浪条件：疲労限界時】\n\n";
    // All fatigue waves are listed under one tide level, taken from set 0. It is printed even when
    // the count is 0.
    emit(out, " ◎ 検討潮位            %7.3f (m) \n\n", {sets[0].tideLevel});
    if (standard == 1) {
        out += "                       砕波  波長                                   \n";
        out += " No    H1/3     Hmax   影響   SW     波長    周期   hb地盤高   h地盤高    β  \n";
        for (int i = 0; i < n; ++i) {
            const WaveSet& w = sets[static_cast<std::size_t>(i)];
            emit(out, " %2d", {i + 1});
            emit(out, "  %7.3f", {w.h13});
            emit(out, "  %7.3f", {w.hmax});
            out += w.breakingEffect == 1 ? "  なし" : "  あり";
            out += w.waveLengthMode == 0 ? "  計算" : "  入力";
            // The dash texts here and below have the width of the number they replace: 9 columns
            // for the length (2 + 7) and 8 for the period (2 + 6), double-width characters counted
            // as two. A change to a format needs the same change in its dash text.
            if (w.waveLengthMode == 1) emit(out, "  %7.3f", {w.waveLength});
            else out += "   ───";
            if (w.waveLengthMode == 0) emit(out, "  %6.3f", {w.period});
            else out += "   ── ";
            emit(out, "  %8.3f", {w.groundLevelAtHb});
            emit(out, "  %8.3f", {w.groundLevelAtH});
            emit(out, "  %6.3f", {w.incidentAngle});
            out += "\n";
        }
        out += "\n";
        out += "     衝撃  衝撃砕波     衝撃砕波検討時                                \n";
        out += " No  砕波     h,L       水深h     波長L    λ計算   λ1    λ2    λ3 \n";
        // The second table goes through the same waves again; the number i + 1 ties a line to its
        // counterpart in the first table.
        for (int i = 0; i < n; ++i) {
            const WaveSet& w = sets[static_cast<std::size_t>(i)];
            emit(out, " %2d", {i + 1});
            // All three branches fill 37 columns up to the λ column: the text without impulsive
            // breaking at once, the other two as 6 for the yes mark and 31 for the rest.
            if (w.impulsiveBreaking == 0) {
                out += "  なし     ----     ------    ------ ";
            } else {
                out += "  あり";
                if (w.impulsiveDepthMode == 0) {
                    out += "   通常h,L    ------    ------ ";
                } else {
                    out += "   入力h,L";
                    emit(out, "   %8.3f", {w.impulsiveDepth});
                    emit(out, "  %8.3f", {w.impulsiveWaveLength});
                }
            }
            out += w.lambdaMode == 0 ? "   入力値" : "   計算値";
            if (w.lambdaMode == 0) emit(out, "  %5.3f  %5.3f  %5.3f", {w.lambdas[0], w.lambdas[1], w.lambdas[2]});
            else out += "   ----   ----   ----";
            out += "\n";
        }
    }
    if (standard == 2 && goda == 0) {
        out += "            波長                           \n";
        out += " No     HD   SW    波長   周期    α1   α2     β  \n";
        for (int i = 0; i < n; ++i) {
            const WaveSet& w = sets[static_cast<std::size_t>(i)];
            emit(out, " %2d", {i + 1});
            // The h13 field again serves as the single wave height of this formula, under the
            // heading HD.
            emit(out, " %7.3f", {w.h13});
            out += w.waveLengthMode == 0 ? " 計算" : " 入力";
            if (w.waveLengthMode == 1) emit(out, " %7.3f", {w.waveLength});
            else out += "  ───";
            if (w.waveLengthMode == 0) emit(out, " %6.3f", {w.period});
            else out += "  ── ";
            emit(out, "  %4.2f", {w.alpha1});
            emit(out, "  %4.2f", {w.alpha2});
            emit(out, "  %6.3f", {w.incidentAngle});
            out += "\n";
        }
    }
    if (standard == 2 && goda == 1) {
        out += "                 係数  波長                                   \n";
        out += " No    H1/3      λ0    SW     波長    周期   hb地盤高   h地盤高    β  \n";
        for (int i = 0; i < n; ++i) {
            const WaveSet& w = sets[static_cast<std::size_t>(i)];
            emit(out, " %2d", {i + 1});
            emit(out, "  %7.3f", {w.h13});
            emit(out, "  %7.3f", {w.lambda0});
            out += w.waveLengthMode == 0 ? "  計算" : "  入力";
            if (w.waveLengthMode == 1) emit(out, "  %7.3f", {w.waveLength});
            else out += "   ───";
            if (w.waveLengthMode == 0) emit(out, "  %6.3f", {w.period});
            else out += "   ── ";
            emit(out, "  %8.3f", {w.groundLevelAtHb});
            emit(out, "  %8.3f", {w.groundLevelAtH});
            emit(out, "  %6.3f", {w.incidentAngle});
            out += "\n";
        }
        out += "\n";
        out += "                                            換算沖波\n";
        out += " No     λ計算           λ1    λ2    λ3   波高H0'\n";
        for (int i = 0; i < n; ++i) {
            const WaveSet& w = sets[static_cast<std::size_t>(i)];
            emit(out, " %2d", {i + 1});
            if (w.lambdaCalcMode2 == 0) out += "   入力値使用      ";
            else if (w.lambdaCalcMode2 == 1) out += "   計算値(通常)    ";
            else out += "   計算値(消波被覆)";
            // Either the factors or the deepwater height is printed, never both: mode 0 gives
            // three factors and a dash, modes 1 and 2 give dashes and the height that the λ
            // calculation starts from.
            if (w.lambdaCalcMode2 == 0) {
                emit(out, "  %5.3f  %5.3f  %5.3f", {w.lambdas[0], w.lambdas[1], w.lambdas[2]});
                out += "  -------";
            } else {
                out += "   ----   ----   ----";
                emit(out, "  %7.3f", {w.equivalentDeepwaterHeight});
            }
            out += "\n";
        }
    }
    out += "\n";
}

// Lists the other external forces for each limit-state case. If the row counts add up to 0, one
// sentence replaces the whole list; otherwise every case is listed, and an empty one carries that
// sentence itself.
void listLimitStateForces(std::string& out) {
    out += "@-1\n\n\n";
    out += "【限界状態時－他外力】\n\n";
    int total = 0;
    for (int c = 0; c < kLimitStateForceCases; ++c) total += limitStateForces.rowCount[static_cast<std::size_t>(c)];
    if (total == 0) {
        out += "    その他の外力は作用しない\n";
        out += "\n";
        return;
    }
    // The position is the case index of rowCount and rows: 0 to 3 ultimate, 4 to 7 serviceability,
    // 8 and 9 fatigue, 10 to 12 calm. If kLimitStateForceCases grows without a new name here, the
    // missing entry is a null pointer and appending it is undefined behaviour.
    static const char* const names[kLimitStateForceCases] = {
        "終局限界 H.W.L. 波の山  ", "終局限界 H.W.L. 波の谷  ", "終局限界 L.W.L. 波の山  ", "終局限界 L.W.L. 波の谷  ",
        "使用限界 H.W.L. 波の山  ", "使用限界 H.W.L. 波の谷  ", "使用限界 L.W.L. 波の山  ", "使用限界 L.W.L. 波の谷  ",
        "疲労限界 波の山         ", "疲労限界 波の谷         ", "静穏時 H.W.L.           ", "静穏時 L.W.L.           ",
        "静穏時 疲労限界時潮位   ",
    };
    const int points = checkPointCount < 0 ? 0 : (checkPointCount > kCheckPoints ? kCheckPoints : checkPointCount);
    for (int c = 0; c < kLimitStateForceCases; ++c) {
        // The first case already follows the "@-1" line at the head of the section, so only the
        // later ones write their own.
        if (c > 0) out += "@-1\n";
        out += " ◎ ";
        out += names[c];
        int rows = limitStateForces.rowCount[static_cast<std::size_t>(c)];
        // Only the upper bound needs cutting to the array size; zero and negative counts go to the
        // sentence for no forces.
        if (rows > kLimitStateForceRows) rows = kLimitStateForceRows;
        if (rows <= 0) {
            out += "    その他の外力は作用しない\n";
        } else {
            out += "\n";
            out += "        名    称           鉛直力     水平力      位置X      位置Y  ";
            // Check points are headed by letters, one column each: three points give "abc" above
            // the flag digits of the rows.
            for (int j = 0; j < points; ++j) emit(out, "%c", {'a' + j});
            out += "\n";
            out += "                       受働抵抗SW    M計算    鉛直力M    水平力M\n";
            for (int r = 0; r < rows; ++r) {
                const OtherForceRow& f = limitStateForces.rows[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
                emit(out, "   %-20s  %8.3f   %8.3f   %8.3f   %8.3f  ",
                     {f.forceName, f.verticalForce, f.horizontalForce, f.forceX, f.forceY});
                // Runs over the full capacity and writes blanks beyond the points in use, so the
                // line has the same length for any number of points.
                for (int j = 0; j < kCheckPoints; ++j)
                    out += j < points ? cformat("%1d", {f.checkPointFlags[j]}) : std::string(" ");
                out += "\n";
                out += f.passiveMode != 0 ? "                 受働抵抗  " : "                 水平力    ";
                // Second line of the force. Moments are printed only when they were entered; with
                // mode 0 they are calculated, and dashes stand in their place.
                if (f.momentMode != 0) emit(out, "入力値  %9.3f  %9.3f\n", {f.verticalMoment, f.horizontalMoment});
                else out += "計算値      -----      -----\n";
            }
        }
        out += "\n";
    }
    out += "\n";
}

}  // namespace engine
