#include "engine/water/design_wave.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "engine/core/steps.h"
#include "engine/water/random_wave.h"
#include "platform/numtext.h"

namespace engine {

namespace {

DesignWaveConstants lastConstants;

double rounded(double v, int decimals) { return roundToDecimals(v, decimals, 0); }

std::string f6(double v) { return fixedText(v, 6); }

[[noreturn]] void notPositive(const std::string& quantity, double value) {
    throw RandomWaveError(quantity + " が 0 以下 (" + f6(value) + ") のため設計波を計算できません。");
}

void requirePositive(const std::string& quantity, double value) {
    if (!(value > 0)) notPositive(quantity, value);
}

// depth, relativeDepth, breakingHeightRatio, shoalingCoefficient, adoptedCoefficient,
// significantHeight, lambda0, maximumHeight and the state text.
std::string pointFields(const DesignWavePoint& p) {
    return f6(p.depth) + "," + f6(p.relativeDepth) + "," + f6(p.breakingHeightRatio) + "," +
           f6(p.shoalingCoefficient) + "," + f6(p.adoptedCoefficient) + "," + f6(p.significantHeight) + "," +
           f6(p.lambda0) + "," + f6(p.maximumHeight) + "," + breakingStateText(p.state);
}

// depth, relativeDepth, state text, adoptedCoefficient, significantHeight, lambda0.
std::string summaryPoint(const DesignWavePoint& p) {
    return f6(p.depth) + "," + f6(p.relativeDepth) + "," + breakingStateText(p.state) + "," +
           f6(p.adoptedCoefficient) + "," + f6(p.significantHeight) + "," + f6(p.lambda0);
}

// Ks by the rule of both branches: small-amplitude theory below deep water when the wave
// is steep and the switch is set, else Shuto's theory (which is linear above h30).
double shoalingOf(double depthToWavelength, double steepness, int smallAmplitudeSwitch, int& kind) {
    kind = 0;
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
    if (kept.size() >= 100000) kept.clear();   // a bound on the memory, never reached by a trial
    return kept.emplace(key, computeRandomWaveBreaking(relativeDepth, steepness, slope)).first->second;
}

}  // namespace

const char* breakingStateText(int state) { return state == kBreaking ? "砕波" : "非砕波"; }

namespace {

// A ratio of the depth to a deep-water value, rounded to the trial's decimals, that is not
// positive: the box names the depth, the value it is divided by, the ratio and why it is unusable.
void requireRatio(const char* ratio, const char* divisor, double depth, double by, int decimals, double roundedRatio) {
    if (roundedRatio > 0) return;
    const double exact = depth / by;
    // Short lines: a desktop box wraps a longer one wherever its width ends.
    const std::string head = std::string(ratio) + " (水深 h / " + divisor + ")\n  = " + platform::formatRealShortest(depth) +
                             "m / " + platform::formatRealShortest(by) + "m = " + platform::shortValueText(exact);
    if (exact > 0)
        throw RandomWaveError(head + " は正ですが、\n小数 " + std::to_string(decimals) +
                              " 桁に丸めると 0 になるため、設計波を計算できません。\n(" + divisor +
                              " が水深に比べて大きすぎます。)");
    throw RandomWaveError(head + " が 0 以下のため、\n設計波を計算できません。");
}

}  // namespace

int computeDesignWavePoint(DesignWavePoint& point, double deepWaterHeight, double deepWaterWaveLength,
                           double steepness, int slope, const DesignWaveDecimals& dec, int smallAmplitudeSwitch) {
    point.relativeDepth = rounded(point.depth / deepWaterHeight, dec.relativeDepth);
    point.depthToWavelength = rounded(point.depth / deepWaterWaveLength, dec.depthToWavelength);
    requireRatio("h/L0", "沖波波長 L0", point.depth, deepWaterWaveLength, dec.depthToWavelength, point.depthToWavelength);
    requireRatio("h/H0'", "換算沖波波高 H0'", point.depth, deepWaterHeight, dec.relativeDepth, point.relativeDepth);
    int kind = 0;
    point.shoalingCoefficient =
        rounded(shoalingOf(point.depthToWavelength, steepness, smallAmplitudeSwitch, kind), dec.shoaling);
    point.shoalingKind = kind;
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
    point.lambda0 = rounded(model.maximumHeightRatio / model.significantHeightRatio, dec.lambda0);
    point.breakingHeightRatio = rounded(model.significantHeightRatio, dec.breakingRatio);
    point.state = model.reductionRatio > 0.98 ? kNotBreaking : kBreaking;
    point.adoptedCoefficient = point.state == kNotBreaking ? point.shoalingCoefficient : point.breakingHeightRatio;
    point.significantHeight = rounded(deepWaterHeight * point.adoptedCoefficient, dec.height);
    point.maximumHeight = point.lambda0 * point.significantHeight;
    return 0;
}

DesignWaveOutcome designWaveOfTide(double tideLevel, const DesignWaveInputs& in, const DesignWavePoint& maximumBefore) {
    requirePositive("換算沖波波高 H0'", in.deepWaterHeight);
    requirePositive("沖波周期 T0", in.deepWaterPeriod);
    requirePositive("海底勾配 s", in.slope);
    requirePositive("水深の刻み Δz", in.depthStep);
    const DesignWaveDecimals& dec = in.decimals;

    DesignWaveOutcome out;
    out.maximum = maximumBefore;
    DesignWaveConstants& c = out.constants;
    c.deepWaterWaveLength = rounded(1.56 * in.deepWaterPeriod * in.deepWaterPeriod, dec.waveLength);
    requirePositive("沖波波長 L0", c.deepWaterWaveLength);
    c.computedSteepness = rounded(in.deepWaterHeight / c.deepWaterWaveLength, dec.steepness);
    double sigma = c.computedSteepness;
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
        hb = out.front.depth + 5.0 * out.front.significantHeight / in.hbSlope;
    } else {
        hb = tideLevel - in.hbLevel;
    }
    hb = rounded(hb, dec.depth);
    out.hb = DesignWavePoint{};
    out.hb.depth = hb;

    const std::string lead = f6(tideLevel) + "," + f6(h0) + "," + f6(in.deepWaterPeriod) + "," + f6(l0) + "," +
                             f6(sigma) + "," + std::to_string(in.slope) + "," + std::to_string(in.hbSlope);
    const std::string frontPart = summaryPoint(out.front);

    if (out.front.state != kBreaking) {
        out.summaryLines.push_back(lead + "," + frontPart + "," + f6(hb) + "," + f6(tideLevel - hb));
        return out;
    }

    out.breaking = 1;
    auto& detail = out.detailLines;
    detail.push_back("潮位,Ho',To,Lo,Ho/Lo,海底勾配θ,海底勾配θ(hb用)");
    detail.push_back(lead);
    detail.push_back(",,h,h/Ho',H1/3/Ho',Ks,採用Ks,H1/3,λ0,λ0･H1/3,");
    detail.push_back(",堤前," + pointFields(out.front));

    out.hb = point(hb);
    out.maximum = out.hb;
    const double dz = in.depthStep;
    if ((hb - out.front.depth) / dz > kMaxZoneSteps)
        throw RandomWaveError("水深の刻み Δz (" + f6(dz) + "m) が小さすぎるため設計波を計算できません。\n水深 " +
                              f6(out.front.depth) + "m から " + f6(hb) + "m までが " +
                              platform::formatFixed(kMaxZoneSteps, 0) + " 点を超えます。");
    for (double z = std::floor((out.front.depth + dz) / dz + 0.001) * dz; z < hb; z += dz) {
        if (in.betweenSteps) in.betweenSteps();
        if (z + dz == z) notPositive("水深の刻み Δz (水深 " + f6(z) + "m で進まない)", dz);
        const DesignWavePoint p = point(z);
        if (out.maximum.maximumHeight < p.maximumHeight) out.maximum = p;
        detail.push_back(",," + pointFields(p));
    }
    detail.push_back(",5波高沖," + pointFields(out.hb));
    detail.push_back(",最大   ," + pointFields(out.maximum));
    detail.push_back("");

    out.summaryLines.push_back(lead + "," + frontPart + "," + f6(out.hb.depth) + "," + f6(tideLevel - out.hb.depth) +
                               "," + f6(out.hb.relativeDepth) + "," + breakingStateText(out.hb.state) + "," +
                               f6(out.hb.adoptedCoefficient) + "," + f6(out.hb.significantHeight) + "," +
                               f6(out.hb.lambda0) + "," + summaryPoint(out.maximum));
    return out;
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
    in.decimals = DesignWaveDecimals{d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8]};
    in.steepnessClamp = w.steepnessClamp;
    in.smallAmplitudeSwitch = w.shoalingMethod;
    in.betweenSteps = &processPendingMessages;
    return in;
}

const DesignWaveConstants& designWaveConstants() { return lastConstants; }

int designWaveAtTide(double tideLevel, DesignWavePoint& front, DesignWavePoint& hb, DesignWavePoint& maximum,
                     platform::TextWriter& summaryFile, platform::TextWriter& detailFile) {
    DesignWaveOutcome out;
    try {
        out = designWaveOfTide(tideLevel, designWaveInputsFromSettings(), maximum);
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
    return out.breaking;
}

TideTrialFiles& tideTrialFiles() {
    static TideTrialFiles files;
    return files;
}

}  // namespace engine
