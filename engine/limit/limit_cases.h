// The force records that the caisson member design takes over: the stability set (four
// wave cases of the normal run), the ultimate/serviceability set (eight limit-state wave
// cases and two calm-sea cases) and the fatigue set (two wave cases per fatigue wave and one
// calm-sea case). Each record copies, right after a calculation chain, the wave data, the
// front pressure profile and the uplift of the wave-pressure results, the forces at the last
// check point and the bottom reaction of its load case, cut to an X range of the caisson
// when the range cut is on.
//
// Units: lengths and levels m, forces kN/m, moments kN·m/m, pressures kN/m2, angles degrees,
// periods s.
#pragma once
#include <array>
#include <vector>

namespace engine {

struct LimitStateCase {
    int primaryCode = 0;     // stability set: tide slot; limit sets: 0 ultimate, 1 serviceability,
                             // 2 calm sea (ultimate/serviceability), 3 fatigue, 4 calm sea (fatigue)
    int secondaryCode = 0;   // stability set: action (0); set 1: tide (0 H.W.L., 1 L.W.L.); set 2: 0
    int direction = 0;       // 0 wave crest, 1 wave trough (0 in calm-sea records)
    double tideLevel = 0;
    double significantWaveHeight = 0, maximumWaveHeight = 0, designWaveHeight = 0;
    double wavePeriod = 0, waveLength = 0;
    double depthH = 0, depthHPrime = 0, depthD = 0, depthHb = 0;
    double waveAngle = 0;
    double lambda1 = 0, lambda2 = 0, lambda3 = 0;
    double etaStar = 0;
    double alpha1 = 0, alpha2 = 0, alpha3 = 0;
    double p1 = 0, p2 = 0, p3 = 0, pn = 0, pu = 0;
    int fishingPressureForm = 0;
    double delta0 = 0, pb = 0, pSingle = 0, p1Trough = 0, p2Trough = 0;
    double waveForceH = 0, waveMomentH = 0, waveForceV = 0, waveMomentV = 0;
    double upliftForce = 0, upliftMoment = 0;
    double wallWeight = 0, wallWeightMoment = 0;
    double buoyancy = 0, buoyancyMoment = 0;
    double otherForceH = 0, otherForceHMoment = 0, otherForceV = 0, otherForceVMoment = 0;
    double totalVertical = 0, totalHorizontal = 0, totalVerticalMoment = 0, totalHorizontalMoment = 0;
    double bottomWidth = 0, resultantPosition = 0, eccentricity = 0;
    double reactionSea = 0, reactionHarbour = 0, reactionWidth = 0;
    int reactionShape = 0;
    // The front pressure profile, top first. The points are computed from the profile's
    // segments (up to twice their number), so the lists take as many as there are.
    int profileCount = 0;
    std::vector<double> profileLevel, profilePressure;
    double upliftFront = 0, upliftBack = 0, upliftWidth = 0;
    double upliftFrontX = 0, upliftBackX = 0;
};

// Set numbers (the record arrays of the driver's calls).
enum LimitStateSetNumber : int {
    kStabilitySet = 0,
    kUltimateServiceabilitySet = 1,
    kFatigueSet = 2,
};

inline constexpr int kStabilitySetCapacity = 16;
inline constexpr int kUltimateServiceabilitySetCapacity = 16;

// A set: the count the driver keeps (the wave-case records; calm records follow it) and
// the records. The fatigue set is sized by the run's fatigue waves (see
// fatigueSetCapacity), the two others hold 16.
struct LimitStateCaseSet {
    int count = 0;
    std::vector<LimitStateCase> records;
};

extern LimitStateCaseSet stabilityCaseSet;
extern LimitStateCaseSet ultimateServiceabilityCaseSet;
extern LimitStateCaseSet fatigueCaseSet;

LimitStateCaseSet& limitStateSet(int set);

// Records the fatigue set needs for n fatigue waves: 8 per group of four waves, the calm
// record after the 2n wave records, and never fewer than the 48 of a set of 23 waves.
int fatigueSetCapacity(int fatigueWaves);

// The maximum and significant wave heights of each tide slot that the records carry (the
// limit-state or fatigue wave the pass placed in the slot; 0 in the normal run and in the
// calm sea).
struct CarriedWaveHeights {
    double significant = 0, maximum = 0;
};
extern std::array<CarriedWaveHeights, 4> carriedWaveHeights;

// Every field 0, no profile points.
void clearLimitStateCase(LimitStateCase& record);

// A linear distribution (x1, y1)-(x2, y2), x1 < x2, cut to the range xa..xb: the values
// at the cut ends and the ends themselves. A range outside x1..x2 extrapolates.
struct ClippedDistribution {
    double ya = 0, yb = 0;
    double xa = 0, xb = 0;
};
ClippedDistribution clipLinearDistribution(double x1, double x2, double y1, double y2, double xa, double xb);

// The front pressure profile points of a list of segments (top level, top pressure,
// bottom level, bottom pressure each): every segment's top point unless it repeats the
// previous segment's bottom level within 0.0001, then its bottom point.
struct ProfileSegmentEnds {
    double topLevel = 0, topPressure = 0, bottomLevel = 0, bottomPressure = 0;
};
void profilePoints(const std::vector<ProfileSegmentEnds>& segments, std::vector<double>& levels,
                   std::vector<double>& pressures);

// True when the records take the harbour form of the wave data (port standard, or fishing
// port with Goda's formula), false for the old fishing-port form.
bool limitStateHarbourForm();

}  // namespace engine
