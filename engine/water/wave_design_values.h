// The wave-force values of the stability forces that the wave pages and tables print
// beside the characteristic forces under the 2007 partial-factor method: per load case and
// check point the horizontal wave force PH, the vertical wave force PV and the uplift PU,
// each force and moment in the five value columns (0 characteristic, 1 sliding,
// 2 overturning, 3 mean value, 4 bearing capacity). Units: kN/m and kN·m/m.
//
// The stability library assembles them and supplies waveDesignValues; without it (a build
// of the wave library alone) there are none and the design-value sections are left out.
#pragma once
#include <array>

namespace engine {

struct WaveDesignValues {
    std::array<double, 5> horizontal{}, horizontalMoment{};
    std::array<double, 5> vertical{}, verticalMoment{};
    std::array<double, 5> uplift{}, upliftMoment{};
};

// Fills `out` with the values of load case `caseIndex` (tide x 6 + action x 2 + direction)
// at check point `checkPoint`; false when there are none.
bool waveDesignValues(int caseIndex, int checkPoint, WaveDesignValues& out);

// The partial factor of a row of the 2007 factor table (1 horizontal wave force,
// 2 vertical wave force, 3 uplift) for action `action` and value column k = 1..4
// (sliding, overturning, mean-value ratio, bearing capacity).
double waveFactor(int row, int action, int k);

}  // namespace engine
