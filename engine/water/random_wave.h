// Goda's random-wave shoaling and breaking model, the numerical core of the design wave of
// the tide-level trial: the wavenumber of linear theory, the shoaling coefficient of
// small-amplitude theory and of Shuto's nonlinear theory, and the significant and maximum
// heights of an irregular sea marched shoreward through the surf zone (Rayleigh heights,
// a breaker limit depending on depth and slope, surf beat and wave set-up).
//
// Everything is dimensionless: depths and heights are multiples of the equivalent
// deep-water height H0' (d = h/H0', x = H/H0'), the steepness is sigma = H0'/L0, so that
// h/L0 = sigma * d; the sea-bed slope is tan(theta) = 1/s.
//
// The functions are pure. An iteration that does not settle within its pass limit, or
// arithmetic that the inputs make undefined, throws RandomWaveError; the calling step
// turns it into its fatal box.
#pragma once
#include <array>
#include <stdexcept>
#include <string>

namespace engine {

// What went wrong, in the words of the box ("砕波変形計算（...）").
class RandomWaveError : public std::runtime_error {
public:
    explicit RandomWaveError(const std::string& what) : std::runtime_error(what) {}
};

// Pass limits of the iterations. Each iteration keeps its own stopping rule; the limit only
// guards against an endless loop (ordinary inputs settle within a few passes).
inline constexpr int kWaveNumberPassLimit = 200;
inline constexpr int kShutoThresholdPassLimit = 500;
inline constexpr int kShutoNewtonPassLimit = 200;
inline constexpr int kGridTopPassLimit = 500;
// The shoreward march takes a few dozen passes; far more means the depths do not close.
inline constexpr int kBreakingMarchPassLimit = 100000;

// The depths of Shuto's ranges for one steepness: h30/L0 and Ks there (Ursell number 30),
// h50/L0 and Ks there (Ursell number 50).
struct ShutoThresholds {
    double h30OverL0 = 0;
    double ks30 = 0;
    double h50OverL0 = 0;
    double ks50 = 0;
};

// The surf-zone wave at one depth.
struct RandomBreakingResult {
    double significantHeightRatio = 0;   // H1/3 / H0'
    double maximumHeightRatio = 0;       // Hmax / H0' (mean of the highest 1/250 waves)
    double reductionRatio = 0;           // (H1/3 / H0') / Ks, Ks of Shuto at the depth
};

// Nodes of the numerical height distribution (100 intervals).
inline constexpr int kHeightGridNodes = 101;

// Mean of the highest 1/n of the heights of a density given on the nodes `heights` (node 0
// the top, equal spacing delta downward) and linear between them, area 1.
double highestWavesMean(const std::array<double, kHeightGridNodes>& heights,
                        const std::array<double, kHeightGridNodes>& density, double delta, int n);

// kh of linear theory for h/L0 = depthToWavelength (> 0): the root of kh tanh(kh) = 2 pi h/L0.
double solveWaveNumber(double depthToWavelength);

// Ks of small-amplitude theory at h/L0 (> 0); 1 for h/L0 above 0.6.
double linearShoalingCoefficient(double depthToWavelength);

// The same without the deep-water shortcut (Shuto's thresholds use it).
double linearShoalingCoefficientExact(double depthToWavelength);

// Shuto's thresholds for the steepness H0'/L0 (> 0).
ShutoThresholds shutoThresholds(double steepness);

// Ks of Shuto's theory at h/L0 for the steepness H0'/L0, with the thresholds of that steepness.
double shutoShoalingAtDepth(double depthToWavelength, double steepness, const ShutoThresholds& t);

// Ks of Shuto's theory at h/L0 for the steepness H0'/L0 (computes the thresholds).
double nonlinearShoalingCoefficient(double depthToWavelength, double steepness);

// The decrement of h/H0' from relativeDepth to the next depth of the shoreward march.
double breakingStepSize(double relativeDepth, double steepness);

// The random-breaking wave at the target relative depth h/H0' (> 0) for the steepness
// H0'/L0 (> 0) on the slope 1/slopeDenominator (> 0).
RandomBreakingResult computeRandomWaveBreaking(double targetRelativeDepth, double steepness,
                                               int slopeDenominator);

}  // namespace engine
