// Tsunami pressure by the six formulas (0 谷本式, 1 修正谷本式, 2 静水圧差式, 3 水工研提案式,
// 4 静水圧差式(非越流), 5 谷本式(消波被覆時)) for the push wave (direction 0) and the pull
// wave (direction 1), and the uplift of a tsunami record, as pure functions of named
// inputs. Pressures carry the sign of the case's direction: positive acts in the direction
// of the tsunami of that case. ρ0g = 10.1043 kN/m3.
#pragma once
#include <span>

#include "engine/core/wall_records.h"
#include "engine/core/wave_conditions.h"
#include "engine/water/wave_results.h"

namespace engine {

inline constexpr double kTsunamiRho0g = 10.1043;

struct TsunamiInputs {
    int formula = 0;
    double tideLevel = 0;            // L (m)
    double wallBottomLevel = 0;      // W (m)
    double crestLevel = 0;           // C (m)
    double backCrestLevel = 0;       // m
    double amplitude = 0;            // aI (m), push wave only
    double frontFactor = 0, backFactor = 0;   // αf, αr
    double frontRise = 0, backRise = 0;       // ηf, ηr (m; ηr negative for a drop)
    int coefficientSwitch = 0;       // formula 5: 0 the entered α and λ, else computed
    int lambdaFormula = 0;           // formula 5: 0 "hc/HD=0.6", else "hc/HD=1.0"
    double enteredAlpha = 0, enteredLambda = 0;
    double depthHLevel = 0;          // formula 5: level of the depth h (m)
    int lowerLimit = 0;              // front: 1 the pressure ends at lowerLimitLevel (m)
    double lowerLimitLevel = 0;
    int backLowerLimit = 0;          // back: 1 the pressure ends at backLowerLimitLevel (m)
    double backLowerLimitLevel = 0;
};

// The tsunami block of the record and the front and back profiles of one direction.
// `pushTop` receives the push wave's top level L + 2 aI when it does not overtop (flag 1).
// Returns nullptr, or the name of the quantity whose zero value leaves a division undefined.
const char* tsunamiPressure(const TsunamiInputs& in, int direction, WavePressureResult& record,
                            FlagAndLevel& pushTop);

// User-given intensities of both faces (rows from the top down), cut at the crest C and
// at the lower bound (W, or the lower limit when it is switched on and higher).
struct GivenTsunamiInputs {
    double crestLevel = 0, wallBottomLevel = 0;
    int lowerLimit = 0;
    double lowerLimitLevel = 0;
    std::span<const IntensityRow> frontRows, backRows;
};
void givenTsunamiIntensities(const GivenTsunamiInputs& in, WavePressureResult& record);

// The uplift intensities of every check point: from the profiles (`rockSeated` 1 leaves
// the Tanimoto formulas without uplift) or, when `given` holds the rows of the given table
// (front toe, rear toe, front crest, rear crest per check point), from those.
void tsunamiUpliftIntensity(int direction, bool rockSeated, double crestLevel, WavePressureResult& record,
                            std::span<const CheckPointRecord> points, const double (*given)[4] = nullptr);

// The uplift pieces of every check point: one or two triangles (two when the front and the
// rear intensity differ in sign), plus the crest-level values.
void tsunamiUpliftForces(int direction, WavePressureResult& record, std::span<const CheckPointRecord> points);

}  // namespace engine
