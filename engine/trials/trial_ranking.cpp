/*
 * Turns a pair of water levels into a side, a governing level and a formula set, derives the rises
 * from that, and builds the falling series of tide levels. The functions keep no state; a step
 * must be classified before its values are computed. Levels closer than 0.0001 count as equal.
 */
#include "engine/trials/trial_ranking.h"

#include <cmath>

namespace engine {

TsunamiStepKind classifyTsunamiStep(double front, double back, double stillWaterLevel, double crestLevel) {
    TsunamiStepKind k;
    k.side = (std::fabs(front - back) < 0.0001 || front > back) ? 0 : 1;
    k.governingLevel = k.side == 0 ? front : back;
    // A level on the crest within the tolerance is no overflow: with the crest at 5.0, 5.00005
    // gives 0 and 5.0002 gives 1.
    k.overflow = (std::fabs(k.governingLevel - crestLevel) >= 0.0001 && k.governingLevel >= crestLevel) ? 1 : 0;
    if (k.side == 0)
        k.formulaSet = k.overflow ? 2 : (front > stillWaterLevel ? 0 : 1);
    else
        k.formulaSet = k.overflow ? 5 : (back > stillWaterLevel ? 3 : 4);
    return k;
}

TsunamiStepValues tsunamiStepValues(const TsunamiStepKind& kind, double front, double back,
                                    double stillWaterLevel, int riseIsAmplitude, int formulaCode) {
    TsunamiStepValues v;
    const double rise = kind.governingLevel - stillWaterLevel;
    v.amplitude = riseIsAmplitude != 0 ? rise : rise * 0.5;
    v.etaFront = front - stillWaterLevel;
    v.etaRear = back - stillWaterLevel;
    if (kind.formulaSet == 0 && (formulaCode == 0 || formulaCode == 1) && v.etaRear > 0.0001) v.etaRear = 0;
    return v;
}

std::vector<double> tideTrialLevels(double startLevel, double endLevel, double pitch,
                                    double (*roundUp)(double value, double unit)) {
    std::vector<double> levels;
    double level = startLevel;
    for (int k = 0;;) {
        if (level < endLevel) level = endLevel;
        levels.push_back(level);
        ++k;
        if (std::fabs(level - endLevel) < 0.0001 || k >= kTideTrialMaxLevels) break;
        level -= pitch;
        // Brings the series onto multiples of the pitch: 2.35 less 0.10 is 2.25, rest 0.05,
        // rounded up to 2.30. Below zero the rest is not positive, so -0.45 stays.
        const double whole = std::trunc(level / pitch);
        const double rest = level - pitch * whole;
        if (rest >= 0.0001) level = roundUp(level, pitch);
    }
    return levels;
}

}  // namespace engine
