/*
 * Computes the diagram tables as lines of text and writes them to a folder. The surf-zone tables
 * sample the random-wave model on an even depth grid, while the shoaling tables sample the
 * shoaling formulas at logarithmic steps. attenuationDepth searches the model for the 0.98 depth
 * and feeds two tables, one in h/H0' and one converted to h/L0. Each table starts with a count,
 * and blocks whose length can vary collect their rows first so that the count can precede them.
 * writeWaveTables builds all the tables before it touches the folder, so a model error leaves no
 * files half replaced.
 */
#include "tools/wave_tables/wave_table_generator.h"

#include <cmath>

#include "engine/water/random_wave.h"
#include "engine/water/wave_tables.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace tools {

using engine::computeRandomWaveBreaking;
using engine::kSlopeDenominators;
using engine::kSteepnessColumnValues;

// No value has more than four decimals, so the four-decimal output of attenuationLineTable loses
// nothing.
const std::vector<double> kAttenuationSteepnesses{0.005, 0.006, 0.007, 0.008, 0.009, 0.01, 0.0125,
                                                  0.015, 0.0175, 0.02, 0.0225, 0.025, 0.0275, 0.03,
                                                  0.0325, 0.035, 0.0375, 0.04, 0.045, 0.05};
// The leading 0 is a marker: it selects the linear formula in shoalingCurveTable, the others the
// nonlinear one.
const std::vector<double> kShoalingCurveSteepnesses{0, 0.0005, 0.001, 0.002, 0.005, 0.01, 0.02, 0.04};

namespace {

// The x axis of the surf-zone diagrams: h/H0' = 0.02, 0.04, ... 4.00.
constexpr int kRelativeDepthRows = 200;
constexpr double kRelativeDepthStep = 0.02;
// The x axes of the shoaling diagrams (logarithmic): h/L0 0.004 .. 0.1 (main), 0.04 .. 1.0
// (inset), 0.001 .. 1.0 (small amplitude), and the top of the main y axis.
constexpr int kCurveSamples = 300;
constexpr double kKsTop = 3.0;
// Steepnesses of the attenuation lines on the shoaling diagram.
constexpr int kSlopeLineSamples = 40;

std::string fx(double v, int decimals) { return platform::formatFixed(v, decimals); }

double logSample(double from, double to, int i, int n) {
    // Equal ratios between neighbours: i = 0 gives from and i = n - 1 gives to, so n must be at
    // least 2. From 0.001 to 1.0 in 300 samples each step is about 2.3 % larger than the last.
    return from * std::pow(to / from, static_cast<double>(i) / (n - 1));
}

double reduction(double d, double steepness, int slope) {
    return computeRandomWaveBreaking(d, steepness, slope).reductionRatio;
}

}  // namespace

double attenuationDepth(double steepness, int slope) {
    // The deepest depth on a 0.25 grid from 15 H0' down where the ratio is at most 0.98,
    // then bisection between it and the grid depth above.
    double upper = 15.0;
    // Runs downward from 14.75 so that the first hit is the deepest; an upward scan could stop at
    // a shallower depth that also meets the limit.
    for (int i = 59; i >= 1; --i) {
        const double d = 0.25 * i;
        if (reduction(d, steepness, slope) <= 0.98) {
            // The ratio at lo is at most 0.98 throughout the bisection. hi starts at the grid
            // depth above, which the previous step found over the limit, or at 15 when the very
            // first step hits.
            double lo = d, hi = upper;
            // 32 halvings shrink the 0.25 interval to about 6e-11, far below the four decimals
            // written.
            for (int k = 0; k < 32; ++k) {
                const double mid = 0.5 * (lo + hi);
                if (reduction(mid, steepness, slope) <= 0.98) lo = mid;
                else hi = mid;
            }
            return lo;
        }
        upper = d;
    }
    // Zero means that no grid depth down to 0.25 reached the limit; both callers test for it.
    return 0;
}

// Fills two tables in one pass, since each model run yields the values of both. The lambda0 lines
// are returned, the breaking heights go to the parameter.
std::vector<std::string> lambda0AndBreakingTables(std::vector<std::string>& heights) {
    std::vector<std::string> lambda0{std::to_string(kSlopeDenominators.size())};
    // Replaces whatever the caller had in heights and gives it the same opening count.
    heights = lambda0;
    for (int slope : kSlopeDenominators) {
        for (auto* t : {&lambda0, &heights}) {
            t->push_back(std::to_string(slope));
            t->push_back(std::to_string(kRelativeDepthRows));
        }
        for (int i = 1; i <= kRelativeDepthRows; ++i) {
            // Multiplied out from i, not summed up, so rounding errors do not build up over the
            // 200 rows.
            const double d = kRelativeDepthStep * i;
            std::string l = fx(d, 2), h = l;
            for (double sigma : kSteepnessColumnValues) {
                const auto r = computeRandomWaveBreaking(d, sigma, slope);
                // Both ratios share the same reference height, so their quotient is maximum over
                // significant height.
                l += "," + fx(r.maximumHeightRatio / r.significantHeightRatio, 4);
                h += "," + fx(r.significantHeightRatio, 4);
            }
            lambda0.push_back(l);
            heights.push_back(h);
        }
    }
    return lambda0;
}

std::vector<std::string> attenuationLineTable() {
    std::vector<std::string> out{std::to_string(kSlopeDenominators.size())};
    for (int slope : kSlopeDenominators) {
        out.push_back(std::to_string(slope));
        out.push_back(std::to_string(kAttenuationSteepnesses.size()));
        for (double sigma : kAttenuationSteepnesses) {
            const double d = attenuationDepth(sigma, slope);
            // A steepness without an attenuation depth still gets a row, with zeros, so each slope
            // keeps the number of rows announced above.
            const double h = d > 0 ? computeRandomWaveBreaking(d, sigma, slope).significantHeightRatio : 0;
            out.push_back(fx(sigma, 4) + "," + fx(d, 4) + "," + fx(h, 4));
        }
    }
    return out;
}

std::vector<std::string> shoalingCurveTable() {
    std::vector<std::string> out{std::to_string(kShoalingCurveSteepnesses.size())};
    for (double sigma : kShoalingCurveSteepnesses) {
        std::vector<std::string> rows;
        for (int i = 0; i < kCurveSamples; ++i) {
            const double q = logSample(0.004, 0.1, i, kCurveSamples);
            // The comparison with 0 is exact because the value comes straight from the literal in
            // the list.
            const double ks = sigma == 0 ? engine::linearShoalingCoefficient(q)
                                         : engine::nonlinearShoalingCoefficient(q, sigma);
            // Dropped points shorten the curve, so the count below is taken from the rows and not
            // from kCurveSamples.
            if (ks > kKsTop) continue;   // above the diagram
            rows.push_back(fx(q, 6) + "," + fx(ks, 4));
        }
        out.push_back("H0'/L0=" + (sigma == 0 ? std::string("0") : platform::formatFixed(sigma, 4)));
        out.push_back(std::to_string(rows.size()));
        out.insert(out.end(), rows.begin(), rows.end());
    }
    return out;
}

std::vector<std::string> deepShoalingTable() {
    std::vector<std::string> rows;
    for (int i = 0; i < kCurveSamples; ++i) {
        const double q = logSample(0.04, 1.0, i, kCurveSamples);
        const double ks = engine::linearShoalingCoefficient(q);
        // Linear shoaling is above 1 in the shallowest part of this range, so the curve begins
        // somewhat deeper than h/L0 = 0.04.
        if (ks > 1.0) continue;   // above the inset's axis
        rows.push_back(fx(q, 6) + "," + fx(ks, 4));
    }
    std::vector<std::string> out{"1", "小振幅波", std::to_string(rows.size())};
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

std::vector<std::string> slopeAttenuationTable() {
    std::vector<std::string> out{std::to_string(kSlopeDenominators.size())};
    for (int slope : kSlopeDenominators) {
        std::vector<std::string> rows;
        for (int i = 0; i < kSlopeLineSamples; ++i) {
            const double sigma = logSample(0.0005, 0.05, i, kSlopeLineSamples);
            const double d = attenuationDepth(sigma, slope);
            // Here a missing depth leaves the point out, whereas attenuationLineTable writes a
            // zero row.
            if (d <= 0) continue;
            // H0'/L0 times h/H0' gives h/L0: steepness 0.01 at depth 2.5 lies at 0.025.
            const double q = sigma * d;
            const double ks = engine::nonlinearShoalingCoefficient(q, sigma);
            if (q < 0.004 || q > 0.1 || ks > kKsTop) continue;   // outside the diagram
            rows.push_back(fx(q, 6) + "," + fx(ks, 4));
        }
        out.push_back(std::to_string(slope));
        out.push_back(std::to_string(rows.size()));
        out.insert(out.end(), rows.begin(), rows.end());
    }
    return out;
}

std::vector<std::string> smallAmplitudeTable() {
    // No sample is filtered out in this table, so the count can be written first.
    std::vector<std::string> out{std::to_string(kCurveSamples)};
    for (int i = 0; i < kCurveSamples; ++i) {
        const double q = logSample(0.001, 1.0, i, kCurveSamples);
        out.push_back(fx(q, 6) + "," + fx(engine::linearShoalingCoefficient(q), 4));
    }
    return out;
}

bool writeWaveTables(const std::filesystem::path& folder, std::string& error) {
    try {
        std::vector<std::string> heights;
        // Must run before the array below is built, because this call fills heights.
        const std::vector<std::string> lambda0 = lambda0AndBreakingTables(heights);
        const std::pair<const char*, std::vector<std::string>> files[] = {
            {"Ramuda0.csv", lambda0},
            {"Ks_Saiha.csv", heights},
            {"Ks_Saiha_2P.csv", attenuationLineTable()},
            {"Ks_A.csv", shoalingCurveTable()},
            {"Ks_B.csv", deepShoalingTable()},
            {"Ks_2PB.csv", slopeAttenuationTable()},
            {"Ks_Bisho.csv", smallAmplitudeTable()},
        };
        std::filesystem::create_directories(folder);
        for (const auto& [name, lines] : files) {
            // Stops at the first file that fails; those written before it remain in the folder.
            if (!platform::writeTextLines(folder / name, lines)) {
                error = (folder / name).string() + " cannot be written";
                return false;
            }
        }
    } catch (const engine::RandomWaveError& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace tools
