// The wave and tsunami condition checks before a run, and the Goda switch file.
#include "design/model/fixedtext.h"
#include "platform/write_failure_reason.h"
#include "design/shell/input_check.h"
#include "design/shell/installation.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <cmath>

namespace design {

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// The values the boxes name, whole also when of no ordinary size.
std::string f8(double v) { return platform::boxValueText(v, formatNumberFixed(v, 8, 3, 1, 0)); }
// Three decimals are enough for the slope end coordinates of W11, the only place this is used;
// depths and levels go through f8.
std::string f3(double v) { return platform::boxValueText(v, platform::formatPattern(v, "0.000")); }

// The depths of one tide.
struct Depths {
    // The first four are tide level minus a ground level, so they are positive under water. hB
    // runs the other way, crest level minus tide, and is positive when the crest stands above the
    // water.
    double h, hb, d, hPrime, hB;
};

// With a tide of 1.5 and a front ground level of -10.0, h is 11.5. depthDLevel serves both d and
// hB, so hB is d with its sign turned: a level of 2.0 at that tide gives d = -0.5 and hB = 0.5.
Depths depthsOf(const DataSet& ds, int t) {
    const double level = ds.tideLevels.levels[t];
    const WaveConditions& w = ds.waves;
    return {level - w.frontGroundLevel[t], level - w.offshoreGroundLevel[t], level - w.depthDLevel,
            level - w.depthHPrimeLevel, w.depthDLevel - level};
}

std::string tideName(const DataSet& ds, int t) { return ds.tideLevels.names[t]; }

// The line helpers end in a newline so that the checks can append one per tide and fault. An empty
// string then means that no depth failed.
std::string lineH(const DataSet& ds, int t, double v) { return " " + tideName(ds, t) + "時  水深h = " + f8(v) + "\n"; }
std::string lineHb(const DataSet& ds, int t, double v) { return " " + tideName(ds, t) + "時  水深hb = " + f8(v) + "\n"; }
std::string lineD(const DataSet& ds, int t, double v) { return "  " + tideName(ds, t) + "時  水深d = " + f8(v) + "\n"; }
std::string lineHPrime(const DataSet& ds, int t, double v) {
    return "  " + tideName(ds, t) + "時  水深h' = " + f8(v) + "\n";
}
std::string lineHB(const DataSet& ds, int t, double v) {
    return "  " + tideName(ds, t) + "時  消波工天端 hB = " + f8(v) + "\n";
}

// Only the value 1 turns a case on. Any other value counts as off, including the 2 that
// checkFishingPortOldWaves writes into the trough switches.
bool crestOn(const DataSet& ds, int t) { return ds.activeCases.caseSwitch[t][0][0] == 1; }
bool troughOn(const DataSet& ds, int t) { return ds.activeCases.caseSwitch[t][0][1] == 1; }

// Only the quantity selected by waveLengthMode has to be filled in: the length in mode 1, the
// period otherwise. Zero and negative values both count as missing.
bool waveDataMissing(const WaveConditions& w, int t) {
    return w.waveLengthMode[t] == 1 ? w.waveLength[t] < 0.00001 : w.wavePeriod[t] < 0.00001;
}

void errorBox(InputCheckContext& c, const std::string& caption, const std::string& text) {
    c.notifier.show(caption, text, Buttons::Ok, Icon::Error);
}
// Only Yes lets the check go on; whatever else the notifier returns is taken as a refusal.
bool askContinue(InputCheckContext& c, const std::string& caption, const std::string& text) {
    return c.notifier.show(caption, text, Buttons::YesNo, Icon::Warning, 1) == Answer::Yes;
}

// Shared by the port and fishing port checks, which ask this when the two levels differ by more
// than 0.0001.
std::string bottomMismatchText(double hPrimeLevel, double bottom) {
    return "h'：直立壁底面の高さと、登録した壁体の底面高さが一致しません。\n  h'の地盤高 = " + f8(hPrimeLevel) +
           "\n  壁体底面高 = " + f8(bottom) + "\n\nこのまま処理を続けますか？";
}

// Writes the switch line; false (after a box naming the file) when it cannot be written.
bool writeGodaSwitch(InputCheckContext& c, int value) {
    const auto path = platform::resolveNoCase(c.programFolder, kGodaSwitchFile);
    // The box below is reached only when writing failed; success is silent.
    if (platform::writeTextLines(path, {godaSwitchLine(value)})) return true;
    c.notifier.show(std::string(kAppTitle),
                    platform::withWriteFailureReason("ファイル[" + std::string(kGodaSwitchFile) + "]を書き込めません。\n [" +
                                                         path.string() + "]",
                                                     path) +
                        "\n\n負の水深の扱いを記録できないため、処理を中止します。",
                    Buttons::Ok, Icon::Error);
    // The caller turns this into a result of 1, so the run does not go ahead with the user's
    // choice unrecorded.
    return false;
}

}  // namespace

// Returns 0 when the run may go on and 1 when it must stop. W1 to W8 return at the first failure.
// W9 to W11 only set the result and carry on, so several boxes can follow one another. Only tides
// whose crest case is on are examined; crestFlag governs W9 and W11 alone.
int16_t checkPortWaveDepths(InputCheckContext& c, int16_t crestFlag) {
    const DataSet& ds = c.ds;
    const WaveConditions& w = ds.waves;
    // Intensity source 1 skips all the checks here, except when a sloping top formula is chosen,
    // which still needs them.
    if (ds.intensities.intensitySource == 1 && w.slopingTopFormula == 0) return 0;
    // A sloping top formula overrides the pressure formula and is checked as formula 0. W1 and W2
    // then apply, and W12 cannot, because it needs formula 2.
    const int formula = w.slopingTopFormula != 0 ? 0 : w.portPressureFormula;
    const double bottom = c.section.wallBottomLevel();

    if (formula == 0) {
        std::string lines;                                                            // W1
        for (int t = 0; t < kTideLevelsUsed; ++t) {
            if (!crestOn(ds, t)) continue;
            const Depths z = depthsOf(ds, t);
            // The limit is just above zero, so a dry point fails as well as a negative depth:
            // ground at -5.0 and a tide of -5.0 give h = 0.0, which is listed.
            if (z.h < 0.0001) lines += lineH(ds, t, z.h);
            if (z.hb < 0.0001) lines += lineHb(ds, t, z.hb);
        }
        if (!lines.empty()) {
            errorBox(c, "波浪条件:港湾基準-合田式",
                     "水深がマイナス値になります。\n" + lines + "\n各水深における地盤高、潮位の設定を確認して下さい。");
            return 1;
        }
        // lines is empty again at this point, since W1 returns when it has found something. That
        // is what allows W2 to reuse it.
        for (int t = 0; t < kTideLevelsUsed; ++t) {                                   // W2
            if (!crestOn(ds, t)) continue;
            const Depths z = depthsOf(ds, t);
            if (z.d < 0.0001) lines += lineD(ds, t, z.d);
            if (z.hPrime < 0.0001) lines += lineHPrime(ds, t, z.hPrime);
        }
        if (!lines.empty()) {
            // Unlike h and hb, a failing d or h' leaves the user a choice. Yes records 0 and No
            // records 1 in the switch file, while any other answer stops the run so that the data
            // can be changed.
            const Answer a = c.notifier.show(
                "波浪条件:港湾基準-合田式",
                "水深がマイナス値になります。α2=0.0 , α3=0.0として計算を行いますか？\n" + lines +
                    "\n[はい]       α2=0.0 , α3=0.0として計算する。(適用には十分注意して下さい)\n"
                    "[いいえ]     マイナス水深で計算する。(適用には十分注意して下さい)\n"
                    "[キャンセル] データを変更する。",
                Buttons::YesNoCancel, Icon::Warning, 2);
            if (a == Answer::Yes) {
                // The switch has to be on disk before the checks continue; a failed write ends
                // them even though the user agreed to calculate.
                if (!writeGodaSwitch(c, 0)) return 1;
            } else if (a == Answer::No) {
                if (!writeGodaSwitch(c, 1)) return 1;
            } else {
                return 1;
            }
        }
    } else if (formula == 1) {
        // Formula 1 is checked for h alone. The box names no tide, so the first failing one is
        // enough to stop.
        for (int t = 0; t < kTideLevelsUsed; ++t) {                                   // W3
            if (crestOn(ds, t) && depthsOf(ds, t).h < 0.0001) {
                errorBox(c, "波浪条件:港湾基準-谷本･小島",
                         "水深hがマイナス値になります。\n水深hにおける地盤高、潮位の設定を確認して下さい。");
                return 1;
            }
        }
    } else if (formula == 2) {
        const char* caption = "波浪条件:港湾基準-消波工不完全被覆時";
        std::string lines;                                                            // W4
        // Here h' is a plain error along with h and hb, with no offer to calculate anyway. d is
        // not tested, because its level is read as the crest level for hB in W5.
        for (int t = 0; t < kTideLevelsUsed; ++t) {
            if (!crestOn(ds, t)) continue;
            const Depths z = depthsOf(ds, t);
            if (z.h < 0.0001) lines += lineH(ds, t, z.h);
            if (z.hb < 0.0001) lines += lineHb(ds, t, z.hb);
            if (z.hPrime < 0.0001) lines += lineHPrime(ds, t, z.hPrime);
        }
        if (!lines.empty()) {
            errorBox(c, caption, "水深がマイナス値になります。\n" + lines + "\n各水深における地盤高、潮位の設定を確認して下さい。");
            return 1;
        }
        for (int t = 0; t < kTideLevelsUsed; ++t) {                                   // W5
            if (!crestOn(ds, t)) continue;
            const Depths z = depthsOf(ds, t);
            // A crest level of 2.0 with a tide of 2.5 gives hB = -0.5 and is listed; a crest
            // exactly at the tide is listed too.
            if (z.hB < 0.0001) lines += lineHB(ds, t, z.hB);
        }
        // incompleteCoverAnyCrest waives this requirement, and the lines collected are then
        // dropped without a box.
        if (!lines.empty() && !c.incompleteCoverAnyCrest) {
            errorBox(c, caption,
                     "消波工不完全被覆時の波力計算では、消波工天端の高さhBは検討潮位より上(hB>0.0)に位置する必要があります。\n" +
                         lines + "\n");
            return 1;
        }
        for (int t = 0; t < kTideLevelsUsed; ++t) {                                   // W6
            // One tide with its crest case on and the impulsive pressure set to 0 is enough to
            // stop; tides that are off may keep that setting.
            if (crestOn(ds, t) && w.impulsivePressure[t] == 0) {
                errorBox(c, caption, "消波工不完全被覆時の波力計算では、衝撃砕波力は「考慮する」として下さい。");
                return 1;
            }
        }
        // The width is not kept per tide, so it is tested once, even when no crest case is on.
        if (w.moundShoulderWidth < 0.0001) {                                          // W7
            errorBox(c, caption, "消波工不完全被覆時の波力計算では、消波工天端幅BMを入力して下さい。");
            return 1;
        }
    }

    int16_t result = 0;
    // From here on the checks are common to all the formulas. A formula value other than 0, 1 or 2
    // would come straight here without any depth test.
    for (int t = 0; t < kTideLevelsUsed; ++t) {                                       // W8
        if (crestOn(ds, t) && waveDataMissing(w, t)) {
            errorBox(c, "波浪条件", "周期又は波長の設定を確認して下さい。");
            return 1;
        }
    }
    // A refusal sets the result but does not return, so W10 and W11 still report their own faults.
    if (crestFlag == 1 && std::fabs(w.depthHPrimeLevel - bottom) > 0.0001) {          // W9
        if (!askContinue(c, "波浪条件:港湾基準-合田式", bottomMismatchText(w.depthHPrimeLevel, bottom))) result = 1;
    }
    for (int t = 0; t < kTideLevelsUsed; ++t) {                                       // W10
        // Hmax matters only where lambdaMode is 1. The break keeps the same box from appearing
        // once for each tide.
        if (crestOn(ds, t) && w.lambdaMode[t] == 1 && w.maximumWaveHeight[t] < 0.00001) {
            errorBox(c, "波浪条件:港湾基準", "補正係数λの計算にはHmaxが必要です。設定を確認して下さい。");
            result = 1;
            break;
        }
    }
    // Both coordinates must coincide for this to fail, meaning that the slope has shrunk to a
    // point. A vertical or a level slope passes.
    if (w.slopingTopFormula == 1 && crestFlag == 1 &&                                 // W11
        std::fabs(w.slopeLowerEnd[0] - w.slopeUpperEnd[0]) < 0.0001 &&
        std::fabs(w.slopeLowerEnd[1] - w.slopeUpperEnd[1]) < 0.0001) {
        errorBox(c, "検討点：斜面部",
                 "上部斜面堤の斜面部構成点の設定を確認して下さい。\n  斜面部下端(" + f3(w.slopeLowerEnd[0]) + " , " +
                     f3(w.slopeLowerEnd[1]) + ")" + "  斜面部上端(" + f3(w.slopeUpperEnd[0]) + " , " +
                     f3(w.slopeUpperEnd[1]) + ")");
        result = 1;
    }
    // Asked only when W9 to W11 found nothing, so this box never follows another failure of this
    // function.
    if (result == 0 && formula == 2 && ds.conditions.upliftMode != 2) {               // W12
        errorBox(c, "設計条件：揚圧力",
                 "消波工不完全被覆時の波力式を使用する場合、\n"
                 "[設計条件]-[揚圧力]-[揚圧力その２]に関する設定は「全ての検討面で波圧強度を使用」として下さい。");
        result = 1;
    }
    return result;
}

// Returns 0 or 1 like the port check, but no group ends it early: G1 to G4 all run and one pass
// can show every fault. Past the first return, a single failure or refusal is enough for 1.
int16_t checkFishingPortGoda(InputCheckContext& c, int16_t crestFlag) {
    const DataSet& ds = c.ds;
    const WaveConditions& w = ds.waves;
    if (ds.intensities.intensitySource == 1) return 0;
    const char* caption = "波浪条件:漁港基準-合田式";
    int16_t result = 0;
    std::string lines;                                                                // G1
    for (int t = 0; t < kTideLevelsUsed; ++t) {
        if (!crestOn(ds, t)) continue;
        const Depths z = depthsOf(ds, t);
        if (z.h < 0.0001) lines += lineH(ds, t, z.h);
        if (z.hb < 0.0001) lines += lineHb(ds, t, z.hb);
    }
    if (!lines.empty()) {
        errorBox(c, caption, "水深がマイナス値になります。\n" + lines + "\n各水深における地盤高、潮位の設定を確認して下さい。");
        result = 1;
    }
    std::string negative;                                                             // G2
    for (int t = 0; t < kTideLevelsUsed; ++t) {
        if (!crestOn(ds, t)) continue;
        const Depths z = depthsOf(ds, t);
        // The limit lies below zero here, so a d or h' of exactly 0.0 passes without a question,
        // whereas G1 rejects an h or hb of 0.0. A d of -0.5 is listed.
        if (z.d < -0.0001) negative += lineD(ds, t, z.d);
        if (z.hPrime < -0.0001) negative += lineHPrime(ds, t, z.hPrime);
    }
    // The question is put only when there is something to list, because the second operand is not
    // evaluated otherwise.
    if (!negative.empty() &&
        !askContinue(c, caption,
                     "水深がマイナス値になります。計算を行いますか？\n" + negative +
                         "\n計算を行う場合、α2=0.0 , α3=0.0として計算します。\n(適用には十分注意して下さい)"))
        result = 1;
    const double bottom = c.section.wallBottomLevel();                                // G3
    if (crestFlag == 1 && std::fabs(w.depthHPrimeLevel - bottom) > 0.0001 &&
        !askContinue(c, caption, bottomMismatchText(w.depthHPrimeLevel, bottom)))
        result = 1;
    // The flags gather over all the tides first, so that one box can name each kind of missing
    // value once.
    bool missing = false, lambda0 = false, deepWater = false;                         // G4
    for (int t = 0; t < kTideLevelsUsed; ++t) {
        if (!crestOn(ds, t)) continue;
        missing = missing || waveDataMissing(w, t);
        lambda0 = lambda0 || w.lambda0[t] < 0.00001;
        // H0' is required only where lambdaCalculation is 1 or 2; with other values it may stay
        // empty.
        deepWater = deepWater || ((w.lambdaCalculation[t] == 1 || w.lambdaCalculation[t] == 2) &&
                                  w.equivalentDeepWaterHeight[t] < 0.00001);
    }
    if (missing || lambda0 || deepWater) {
        std::string items;
        if (missing) items += "・周期T又は波長Lが入力されていません。";
        if (lambda0) items += "\n・波高の補正係数λ0が入力されていません。";
        if (deepWater) items += "\n・換算沖波波高H0'が入力されていません。(補正係数λ1～λ3の計算)";
        errorBox(c, "波浪条件:漁港基準", "以下の設定を確認して下さい。\n" + items);
        result = 1;
    }
    return result;
}

// The data set is not const here because O1 may switch cases off. O1 has to come first: the loops
// after it read the same switches and must see them as changed.
int16_t checkFishingPortOldWaves(InputCheckContext& c) {
    DataSet& ds = c.ds;
    const WaveConditions& w = ds.waves;
    if (ds.intensities.intensitySource == 1) return 0;
    const auto& o = w.fishingPortOptions;
    // o[3] counts for O1 but not for the branch further down, so with o[3] alone the crest and
    // trough cases go through O4 and O5.
    const bool special = o[0] == 1 || o[1] == 1 || o[3] == 1 || o[5] == 1 || o[6] == 1;
    bool anyTrough = false;
    for (int t = 0; t < kTideLevelsUsed; ++t) anyTrough = anyTrough || troughOn(ds, t);
    if (special && anyTrough && w.troughCheckMode == 0) {                             // O1
        c.notifier.show("設計条件",
                        "消波工あり、沿い波、直立消波、遊水部付き、潜堤の波圧式の場合、\n"
                        "波の谷に対応する波圧式がないので処理をキャンセルします。",
                        Buttons::Ok, Icon::Warning);
        // The trough cases go off at every tide, not only where they were on. This is a correction
        // with a notice and leaves the result at 0.
        for (int t = 0; t < kTideLevelsUsed; ++t) ds.activeCases.caseSwitch[t][0][1] = 2;
        // The callback is optional and runs after the switches have changed, so it finds the new
        // values.
        if (c.troughCasesSwitchedOff) c.troughCasesSwitchedOff();
    }
    int16_t result = 0;
    const char* depthText = "水深h、または、dがマイナス値になります。\n各水深における地盤高、潮位の設定を確認して下さい。";
    if (o[0] == 1 || o[1] == 1 || o[5] == 1 || o[6] == 1) {
        bool negative = false, missing = false;
        for (int t = 0; t < kTideLevelsUsed; ++t) {
            // When O1 has just switched the troughs off, this loop skips every tide. It has work
            // to do only when troughCheckMode is not 0 and a trough case is on.
            if (!troughOn(ds, t)) continue;
            const Depths z = depthsOf(ds, t);
            negative = negative || z.h < 0.0001 || z.d < 0.0001;
            missing = missing || waveDataMissing(w, t);
        }
        if (negative) {                                                               // O2
            errorBox(c, "波浪条件:漁港基準-波の谷", depthText);
            result = 1;
        }
        if (missing) {                                                                // O3
            errorBox(c, "波浪条件:漁港基準-波の谷", "周期又は波長の設定を確認して下さい。");
            result = 1;
        }
    } else {
        bool negative = false, missing = false;
        for (int t = 0; t < kTideLevelsUsed; ++t) {
            // In this branch a tide counts when either its crest or its trough case is on.
            if (!crestOn(ds, t) && !troughOn(ds, t)) continue;
            const Depths z = depthsOf(ds, t);
            // Zero depth passes here, while the trough branch above rejects it.
            negative = negative || z.h < -0.0001 || z.d < -0.0001;
            missing = missing || waveDataMissing(w, t);
        }
        if (negative) {                                                               // O4
            errorBox(c, "波浪条件:漁港基準", depthText);
            result = 1;
        }
        if (missing) {                                                                // O5
            errorBox(c, "波浪条件:漁港基準", "周期又は波長の設定を確認して下さい。");
            result = 1;
        }
    }
    return result;
}

// The tsunami cases sit under index 2 of the switch. T1 and T2 are questions, and a refusal
// returns at once. The other four are errors that add up, so each kind is shown once however many
// tides have it.
int16_t checkTsunamiLevels(InputCheckContext& c) {
    const DataSet& ds = c.ds;
    const TsunamiConditions& ts = ds.tsunami;
    const double bottom = c.section.wallBottomLevel();
    auto push = [&](int t) { return ds.activeCases.caseSwitch[t][2][0] == 1; };
    auto pull = [&](int t) { return ds.activeCases.caseSwitch[t][2][1] == 1; };
    auto level = [&](int t) { return ds.tideLevels.levels[t]; };
    auto formula = [&](int t) { return ts.formula[t][0]; };
    // The two groups need different input: formulas 2, 3 and 4 the correction factors, formulas 0,
    // 1 and 5 the wave amplitude.
    auto hydrostatic = [&](int t) { return formula(t) == 2 || formula(t) == 3 || formula(t) == 4; };
    auto tanimoto = [&](int t) { return formula(t) == 0 || formula(t) == 1 || formula(t) == 5; };

    bool t1 = false, t2 = false, t3 = false, t4 = false, t5 = false, t6 = false;
    for (int t = 0; t < kTideLevelsUsed; ++t) {
        if ((push(t) || pull(t)) && level(t) < bottom) t1 = true;
        // A tide with only the pull case on is compared with the wall bottom and nothing more.
        if (!push(t)) continue;
        // The front rise counts only for the hydrostatic group, the back rise for every formula.
        // With the bottom at -5.0, a tide of 0.5 and a back rise of -6.0 put the rear water at
        // -5.5, which raises the question.
        if ((hydrostatic(t) && level(t) + ts.frontRise[t][0] < bottom) || level(t) + ts.backRise[t][0] < bottom) t2 = true;
        if (tanimoto(t) && ts.amplitude[t] < 0.0001) t3 = true;
        // The absolute value means that only a factor of practically zero fails; a negative one is
        // accepted.
        if (hydrostatic(t) && (std::fabs(ts.frontCorrection[t][0]) < 0.0001 || std::fabs(ts.backCorrection[t][0]) < 0.0001))
            t4 = true;
        // Formula 5 takes α and λ either as entered or as computed. Entered values must be
        // positive; in the computed case the next test wants a positive water depth instead.
        if (formula(t) == 5 && ts.coveredTanimotoComputed[t] == 0 &&
            (ts.coveredTanimotoAlpha[t] < 0.0001 || ts.coveredTanimotoLambda[t] < 0.0001))
            t5 = true;
        if (formula(t) == 5 && ts.coveredTanimotoComputed[t] == 1 && level(t) - ts.coveredTanimotoGroundLevel[t] < 0.0001)
            t6 = true;
    }
    if (t1 && !askContinue(c, "津波諸元", "検討潮位が壁体底面より低く設定されています。\nこのまま処理を続けますか？"))
        return 1;
    if (t2 && !askContinue(c, "津波諸元",
                           "津波検討時のηまたはηBにより、前面または背面水位が壁体底面より低くなります。\n"
                           "このまま処理を続けますか？"))
        return 1;
    int16_t result = 0;
    if (t3) {
        errorBox(c, "津波諸元", "[谷本式、修正谷本式、谷本式(消波被覆)]\n津波高aI(振幅)の設定を確認して下さい。");
        result = 1;
    }
    if (t4) {
        errorBox(c, "津波諸元", "[静水圧差式、水工研提案式]\n補正係数の設定を確認して下さい。");
        result = 1;
    }
    if (t5) {
        errorBox(c, "津波諸元", "谷本式(消波被覆時)のαまたはλが0.0です。設定を確認して下さい。");
        result = 1;
    }
    if (t6) {
        errorBox(c, "津波諸元", "谷本式(消波被覆時)の水深hが0.0です。設定を確認して下さい。");
        result = 1;
    }
    return result;
}

}  // namespace design
