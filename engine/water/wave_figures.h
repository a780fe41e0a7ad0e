// The pressure-diagram figures of the wave and tsunami cases: "%02dHAATSU.PZA" and
// "%02dTSUNAMI.PZA" with one figure "HZU%02d.PZK" per active case (front pressure, wall
// section, uplift, level marks and, when the case has one, the back pressure).
#pragma once

namespace engine {

int writeWavePressureFigures();
int writeTsunamiPressureFigures();

// The frame shared by the figures of one list: the pressure and level ranges of the
// list's active cases, the section scale and the pressure scale.
struct PressureDiagramFrame {
    int backSide = 0;                  // S0
    double pmin = 0, pmax = 0;         // kN/m2
    double lmin = 0, lmax = 0;         // m
    double top = 0, bottom = 0;        // m
    double sc = 0;                     // units per metre
    double sp = 0;                     // units per kN/m2; 0 when no pressure acts anywhere
    int h = 0;                         // y of the bottom level
};

// The frame of the wave (mode 0) or tsunami (mode 1) list.
PressureDiagramFrame pressureDiagramFrame(int mode);

}  // namespace engine
