/*
 * Computes the design wave in front of a wall at one tide level and, when the wave breaks there,
 * at depths stepping offshore to a point five significant heights out or at a given level.
 * designWaveAtTide takes the inputs from waveForceTrial, lets designWaveOfTide do the work, then
 * writes the finished rows to the summary and detail files and advances the caller's line counts.
 * designWaveOfTide fixes wavelength and steepness once and passes depths to
 * computeDesignWavePoint, which chooses between shoaling and the random-wave breaking model.
 * Rounded intermediate values feed the next step, so the order of the roundings is part of the
 * result. Unusable input travels as RandomWaveError and ends in fatalError.
 */
#include "engine/water/design_wave.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <unordered_map>

#include "engine/core/checklist_format.h"
#include "engine/core/csv_file.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "engine/core/steps.h"
#include "engine/water/random_wave.h"
#include "platform/numtext.h"

namespace engine {

namespace {

// Set by designWaveAtTide after a successful calculation only, so designWaveConstants() gives the
// values of the last tide level that was completed, or the defaults before the first.
DesignWaveConstants lastConstants;

double rounded(double v, int decimals) { return roundToDecimals(v, decimals, 0); }

std::string f6(double v) { return fixedText(v, 6); }

[[noreturn]] void notPositive(const std::string& quantity, double value) {
    throw RandomWaveError(quantity + " が 0 以下 (" + f6(value) + ") のため設計波を計算できません。");
}

// Written as !(value > 0) rather than value <= 0 so that NaN is refused too.
void requirePositive(const std::string& quantity, double value) {
    if (!(value > 0)) notPositive(quantity, value);
}

// Appends ",%.6f" of each value to the row being built, so that each is named by its column.
void appendValues(CsvRow& row, std::initializer_list<double> values) {
    for (const double v : values) row += cformat(",%.6f", {v});
}

// depth, relativeDepth, breakingHeightRatio, shoalingCoefficient, adoptedCoefficient,
// significantHeight, lambda0, maximumHeight and the state text.
void appendPointFields(CsvRow& row, const DesignWavePoint& p) {
    // Eight values and the state text: with a row start such as ",堤前" the depth falls in the third
    // column, under "h" of the detail heading.
    appendValues(row, {p.depth, p.relativeDepth, p.breakingHeightRatio, p.shoalingCoefficient, p.adoptedCoefficient,
                       p.significantHeight, p.lambda0, p.maximumHeight});
    row += ",";
    row += breakingStateText(p.state);
}

// depth, relativeDepth, state text, adoptedCoefficient, significantHeight, lambda0.
void appendSummaryPoint(CsvRow& row, const DesignWavePoint& p) {
    // Fills six columns, the width of the 堤前 group and of the zone maximum's group in the summary
    // headings.
    appendValues(row, {p.depth, p.relativeDepth});
    row += ",";
    row += breakingStateText(p.state);
    appendValues(row, {p.adoptedCoefficient, p.significantHeight, p.lambda0});
}

// Ks by the rule of both branches: small-amplitude theory below deep water when the wave
// is steep and the switch is set, else Shuto's theory (which is linear above h30).
double shoalingOf(double depthToWavelength, double steepness, int smallAmplitudeSwitch, int& kind) {
    // Stays 0 for both the ordinary linear branch and the nonlinear one; 1 marks only the linear
    // theory chosen by the switch in shallow water.
    kind = 0;
    // The limits sit just off 0.09 and 0.04 because the arguments arrive rounded: a ratio of 0.09
    // counts as deep enough for linear theory, while a steepness of 0.04 does not yet count as
    // steep.
    if (depthToWavelength > 0.08999) return linearShoalingCoefficient(depthToWavelength);
    if (steepness > 0.04001 && smallAmplitudeSwitch == 1) {
        kind = 1;
        return linearShoalingCoefficient(depthToWavelength);
    }
    return nonlinearShoalingCoefficient(depthToWavelength, steepness);
}

// The random-wave breaking model depends on its three arguments alone. The tide-level
// trial asks it for the same rounded relative depths level after level (the point in
// front of the wall, five wave heights offshore and the zone between), so its results are
// kept by their exact arguments and computed once.
const RandomBreakingResult& breakingModel(double relativeDepth, double steepness, int slope) {
    // The key holds the bit patterns, so a kept result is reused only for exactly the same
    // arguments, never for a near one. Repeats are found because the callers' ratios are rounded
    // beforehand.
    struct Key {
        std::uint64_t depth, steepness;
        int slope;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::uint64_t>()(k.depth * 0x9E3779B97F4A7C15ULL ^ k.steepness) ^
                   static_cast<std::size_t>(k.slope);
        }
    };
    static std::unordered_map<Key, RandomBreakingResult, KeyHash> kept;
    const Key key{std::bit_cast<std::uint64_t>(relativeDepth), std::bit_cast<std::uint64_t>(steepness), slope};
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    // Clearing ends the life of the references handed out earlier, so a caller must be done with
    // its result before asking again; computeDesignWavePoint is. Mere growth of the map leaves
    // them valid.
    if (kept.size() >= 100000) kept.clear();   // a bound on the memory, never reached by a trial
    return kept.emplace(key, computeRandomWaveBreaking(relativeDepth, steepness, slope)).first->second;
}

}  // namespace

// A deep point (kDeepPoint) also reads as 非砕波; only kBreaking has a text of its own.
const char* breakingStateText(int state) { return state == kBreaking ? "砕波" : "非砕波"; }

// Two heading rows over 26 columns: 7 for the tide and offshore wave, 6 for the wall, 7 for the
// point hb (its level is the extra one) and 6 for the zone maximum. The summary rows are appended
// by position, so a column added here must be added there as well.
const char* const kDesignWaveSummaryHeadings[2] = {
    ",沖波諸元,,,,,,堤前,,,,,,5波高沖,,,,,,,5波高沖区間最大λ0･Hd位置",
    "潮位,Ho',To,Lo,Ho'/Lo,勾配θ,勾配θ(hb用),水深h,h/Ho',砕波？,H1/3/Ho' or Ks,H1/3,λ0,"
    "水深hb,水深hbの標高,h/Ho',砕波？,H1/3/Ho' or Ks,H1/3,λ0,"
    "水深h,h/Ho',砕波？,H1/3/Ho' or Ks,H1/3,λ0"};

namespace {

// A ratio of the depth to a deep-water value, rounded to the trial's decimals, that is not
// positive: the box names the depth, the value it is divided by, the ratio and why it is unusable.
void requireRatio(const char* ratio, const char* divisor, double depth, double by, int decimals, double roundedRatio) {
    // The rounded ratio decides, since that is what the formulas receive; the exact one serves
    // only to explain the refusal.
    if (roundedRatio > 0) return;
    const double exact = depth / by;
    // Short lines: a desktop box wraps a longer one wherever its width ends.
    const std::string head = std::string(ratio) + " (水深 h / " + divisor + ")\n  = " + platform::formatRealShortest(depth) +
                             "m / " + platform::formatRealShortest(by) + "m = " + platform::shortValueText(exact);
    // For example, 0.04 m / 156 m = 0.000256 is positive but becomes 0 at 3 decimals, so the text
    // blames the divisor and not the depth.
    if (exact > 0)
        throw RandomWaveError(head + " は正ですが、\n小数 " + std::to_string(decimals) +
                              " 桁に丸めると 0 になるため、設計波を計算できません。\n(" + divisor +
                              " が水深に比べて大きすぎます。)");
    throw RandomWaveError(head + " が 0 以下のため、\n設計波を計算できません。");
}

}  // namespace

// Fills the point from its depth, which the caller must set first. Returns 1 for a point deeper
// than four offshore wave heights, where the breaking model is not asked, and 0 otherwise.
int computeDesignWavePoint(DesignWavePoint& point, double deepWaterHeight, double deepWaterWaveLength,
                           double steepness, int slope, const DesignWaveDecimals& dec, int smallAmplitudeSwitch) {
    point.relativeDepth = rounded(point.depth / deepWaterHeight, dec.relativeDepth);
    point.depthToWavelength = rounded(point.depth / deepWaterWaveLength, dec.depthToWavelength);
    // Both ratios are checked before the shoaling and breaking formulas see them. If both round to
    // 0, the box names h/L0.
    requireRatio("h/L0", "沖波波長 L0", point.depth, deepWaterWaveLength, dec.depthToWavelength, point.depthToWavelength);
    requireRatio("h/H0'", "換算沖波波高 H0'", point.depth, deepWaterHeight, dec.relativeDepth, point.relativeDepth);
    int kind = 0;
    point.shoalingCoefficient =
        rounded(shoalingOf(point.depthToWavelength, steepness, smallAmplitudeSwitch, kind), dec.shoaling);
    point.shoalingKind = kind;
    // Example: H0' = 5 m and h = 22 m give 4.4, so the wave only shoals. With Ks = 0.95 the
    // significant height is 4.75 m and the maximum 1.8 x 4.75 = 8.55 m.
    if (point.relativeDepth > 4.0) {
        point.adoptedCoefficient = point.shoalingCoefficient;
        point.breakingHeightRatio = 0;
        point.state = kDeepPoint;
        point.lambda0 = 1.8;
        point.significantHeight = rounded(deepWaterHeight * point.adoptedCoefficient, dec.height);
        point.maximumHeight = point.lambda0 * point.significantHeight;
        return 1;
    }
    const RandomBreakingResult& model = breakingModel(point.relativeDepth, steepness, slope);
    // Taken from the model's unrounded ratios, and used even where the shoaling coefficient is
    // adopted below.
    point.lambda0 = rounded(model.maximumHeightRatio / model.significantHeightRatio, dec.lambda0);
    point.breakingHeightRatio = rounded(model.significantHeightRatio, dec.breakingRatio);
    // A reduction of less than 2 % counts as no breaking, and the height then comes from Ks
    // instead of the model's ratio.
    point.state = model.reductionRatio > 0.98 ? kNotBreaking : kBreaking;
    point.adoptedCoefficient = point.state == kNotBreaking ? point.shoalingCoefficient : point.breakingHeightRatio;
    point.significantHeight = rounded(deepWaterHeight * point.adoptedCoefficient, dec.height);
    point.maximumHeight = point.lambda0 * point.significantHeight;
    return 0;
}

// Works on its arguments alone and writes no file: the rows come back in the outcome.
// maximumBefore is returned unchanged as the maximum when the wave does not break at the wall,
// because no zone is searched then.
DesignWaveOutcome designWaveOfTide(double tideLevel, const DesignWaveInputs& in, const DesignWavePoint& maximumBefore,
                                   const DesignWaveFiles& files) {
    requirePositive("換算沖波波高 H0'", in.deepWaterHeight);
    requirePositive("沖波周期 T0", in.deepWaterPeriod);
    requirePositive("海底勾配 s", in.slope);
    requirePositive("水深の刻み Δz", in.depthStep);
    const DesignWaveDecimals& dec = in.decimals;

    DesignWaveOutcome out;
    out.maximum = maximumBefore;
    DesignWaveConstants& c = out.constants;
    // A period of 10 s gives 1.56 x 10 x 10 = 156 m; with H0' = 5 m the steepness is about 0.032.
    c.deepWaterWaveLength = rounded(1.56 * in.deepWaterPeriod * in.deepWaterPeriod, dec.waveLength);
    requirePositive("沖波波長 L0", c.deepWaterWaveLength);
    c.computedSteepness = rounded(in.deepWaterHeight / c.deepWaterWaveLength, dec.steepness);
    double sigma = c.computedSteepness;
    // The clamp keeps the steepness within 0.005 to 0.05: H0' = 9 m over 156 m is about 0.058 and
    // becomes 0.05. The computed value stays in computedSteepness, and the flag tells that the two
    // differ.
    if (in.steepnessClamp == 1) {
        if (sigma < 0.005) {
            sigma = 0.005;
            c.steepnessClamped = 1;
        }
        if (sigma > 0.05) {
            sigma = 0.05;
            c.steepnessClamped = 1;
        }
    }
    c.adoptedSteepness = sigma;
    // Checked after the clamp: a steepness that rounded to 0 has become 0.005 if the clamp is on
    // and is refused only if it is off.
    requirePositive("波形勾配 H0'/L0", sigma);
    const double h0 = in.deepWaterHeight, l0 = c.deepWaterWaveLength;

    auto point = [&](double depth) {
        DesignWavePoint p;
        p.depth = depth;
        requirePositive("水深 h", depth);
        computeDesignWavePoint(p, h0, l0, sigma, in.slope, dec, in.smallAmplitudeSwitch);
        return p;
    };

    out.front = point(tideLevel - in.seabedLevel);
    double hb;
    if (in.hbLevelGiven == 0) {
        requirePositive("hb 用の海底勾配 s_hb", in.hbSlope);
        // The slope is the n of 1:n, so five wave heights offshore deepen the water by 5 H / n.
        // Example: 8 m at the wall, H1/3 = 5 m and n = 30 give 8 + 25 / 30 = 8.833 m, before
        // rounding.
        hb = out.front.depth + 5.0 * out.front.significantHeight / in.hbSlope;
    } else {
        hb = tideLevel - in.hbLevel;
    }
    hb = rounded(hb, dec.depth);
    // Only the depth is filled in for now; the wave at hb is calculated further down if the wall
    // point breaks.
    out.hb = DesignWavePoint{};
    out.hb.depth = hb;

    // The rows, each built in the table of its file: the summary row under the headings at the
    // head of its file, the detail block with headings of its own.
    CsvText summary(files.summary), detail(files.detail);
    // The tables number their lines from what the files already hold, so that a line number
    // belongs to the whole file and not to this tide level's rows.
    summary.continueAfter(files.summaryLines);
    summary.headingsNotWritten({kDesignWaveSummaryHeadings[0], kDesignWaveSummaryHeadings[1]});
    detail.continueAfter(files.detailLines);
    const auto rowOf = [](CsvTable& table, std::string start, const std::function<void(CsvRow&)>& build) {
        // Two tables are open at once, so the one that the row belongs to is put in front before
        // its numbers are formatted; their names come from its headings.
        const ScopeInFront front(table.scope());
        CsvRow row(std::move(start));
        build(row);
        table.line(row);
    };
    const auto lead = [&](CsvRow& row) {
        row += cformat("%.6f", {tideLevel});
        appendValues(row, {h0, in.deepWaterPeriod, l0, sigma});
        row += "," + std::to_string(in.slope) + "," + std::to_string(in.hbSlope);
    };
    const auto done = [&] {
        out.summaryLines = summary.lines();
        out.detailLines = detail.lines();
        return out;
    };

    // Deep points leave here too. Their summary row stops after the depth and level of hb, 15 of
    // the 26 columns, and the detail file gets nothing.
    if (out.front.state != kBreaking) {
        rowOf(summary, {}, [&](CsvRow& row) {
            lead(row);
            appendSummaryPoint(row, out.front);
            appendValues(row, {hb, tideLevel - hb});
        });
        return done();
    }

    out.breaking = 1;
    detail.heading("潮位,Ho',To,Lo,Ho/Lo,海底勾配θ,海底勾配θ(hb用)");
    rowOf(detail, {}, lead);
    detail.heading(",,h,h/Ho',H1/3/Ho',Ks,採用Ks,H1/3,λ0,λ0･H1/3,");
    rowOf(detail, ",堤前", [&](CsvRow& row) { appendPointFields(row, out.front); });

    out.hb = point(hb);
    // The search starts from the offshore end, not from the wall, so the wall point itself never
    // becomes the maximum.
    out.maximum = out.hb;
    const double dz = in.depthStep;
    // Tested before the first step, so that a tiny pitch is refused at once instead of filling the
    // detail table.
    if ((hb - out.front.depth) / dz > kMaxZoneSteps)
        throw RandomWaveError("水深の刻み Δz (" + f6(dz) + "m) が小さすぎるため設計波を計算できません。\n水深 " +
                              f6(out.front.depth) + "m から " + f6(hb) + "m までが " +
                              platform::formatFixed(kMaxZoneSteps, 0) + " 点を超えます。");
    // Starts at the first multiple of the pitch beyond the wall: 8.03 m with a pitch of 0.1 m
    // gives floor(81.3) x 0.1 = 8.1 m. The 0.001 makes up for a quotient such as 80.9999 that
    // should be 81. The end hb is left out because it has its own row; if hb is no deeper than the
    // wall, no step is made.
    for (double z = std::floor((out.front.depth + dz) / dz + 0.001) * dz; z < hb; z += dz) {
        if (in.betweenSteps) in.betweenSteps();
        // At a very large depth the pitch can vanish in the addition (1e16 + 1 == 1e16), and the
        // loop would never end.
        if (z + dz == z) notPositive("水深の刻み Δz (水深 " + f6(z) + "m で進まない)", dz);
        const DesignWavePoint p = point(z);
        // Strictly less: among equal heights the point found first stays, and hb comes before the
        // zone points.
        if (out.maximum.maximumHeight < p.maximumHeight) out.maximum = p;
        rowOf(detail, ",", [&](CsvRow& row) { appendPointFields(row, p); });
    }
    rowOf(detail, ",5波高沖", [&](CsvRow& row) { appendPointFields(row, out.hb); });
    rowOf(detail, ",最大   ", [&](CsvRow& row) { appendPointFields(row, out.maximum); });
    detail.line();

    rowOf(summary, {}, [&](CsvRow& row) {
        lead(row);
        appendSummaryPoint(row, out.front);
        // The second value is the level of hb, tide level less depth: 1.8 - 8.83 = -7.03 m.
        appendValues(row, {out.hb.depth, tideLevel - out.hb.depth, out.hb.relativeDepth});
        row += ",";
        row += breakingStateText(out.hb.state);
        appendValues(row, {out.hb.adoptedCoefficient, out.hb.significantHeight, out.hb.lambda0});
        appendSummaryPoint(row, out.maximum);
    });
    return done();
}

DesignWaveInputs designWaveInputsFromSettings() {
    const WaveForceTrialSettings& w = waveForceTrial;
    DesignWaveInputs in;
    in.seabedLevel = w.seabedLevel;
    in.deepWaterHeight = w.deepWaterHeight;
    in.deepWaterPeriod = w.deepWaterPeriod;
    in.slope = w.seabedSlopeDenominator;
    in.hbSlope = w.hbSlope;
    in.hbLevelGiven = w.hbLevelGiven;
    in.hbLevel = w.hbLevel;
    in.depthStep = w.zoneDepthPitch;
    const int* d = w.trialDecimals;
    // Assigned by position: the order of trialDecimals must stay that of the members of
    // DesignWaveDecimals.
    in.decimals = DesignWaveDecimals{d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8]};
    in.steepnessClamp = w.steepnessClamp;
    in.smallAmplitudeSwitch = w.shoalingMethod;
    // Called once per step of the zone, where a fine pitch can make the calculation long.
    in.betweenSteps = &processPendingMessages;
    return in;
}

const DesignWaveConstants& designWaveConstants() { return lastConstants; }

// maximum goes in as the earlier value and comes out replaced only if the wave breaks at the wall.
// Returns 1 in that case.
int designWaveAtTide(double tideLevel, DesignWavePoint& front, DesignWavePoint& hb, DesignWavePoint& maximum,
                     platform::TextWriter& summaryFile, int& summaryLines, platform::TextWriter& detailFile,
                     int& detailLines) {
    DesignWaveOutcome out;
    try {
        const DesignWaveFiles files{summaryFile.path().filename().string(), detailFile.path().filename().string(),
                                    summaryLines, detailLines};
        // The rows come back only when the whole tide level is done, so an error in mid-zone
        // leaves no partial block in either file.
        out = designWaveOfTide(tideLevel, designWaveInputsFromSettings(), maximum, files);
    } catch (const RandomWaveError& e) {
        fatalError("潮位 " + platform::formatFixed(tideLevel, 3) + "m の設計波\n" + e.what() +
                   "\nデータを確認して下さい。");
    }
    lastConstants = out.constants;
    front = out.front;
    hb = out.hb;
    maximum = out.maximum;
    for (const std::string& l : out.detailLines) detailFile.line(l);
    for (const std::string& l : out.summaryLines) summaryFile.line(l);
    // The counts must grow by exactly the lines written, since the next tide level numbers its
    // rows from them.
    detailLines += static_cast<int>(out.detailLines.size());
    summaryLines += static_cast<int>(out.summaryLines.size());
    return out.breaking;
}

// One set of files shared by every caller, created at the first call and kept until the program
// ends.
TideTrialFiles& tideTrialFiles() {
    static TideTrialFiles files;
    return files;
}

}  // namespace engine
