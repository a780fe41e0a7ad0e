// The wave force page "%02dHAATSU.PDT" and the tsunami force page "%02dTSUNAMI.PDT": per
// active case the wavelength and design wave height, the pressure intensities of the
// case's formula, its pressure-diagram figure, the force and moment tables and the uplift.
// The writers print the stored values of the wave-pressure records; they compute nothing
// but the choice of forms and lines.
//
// writeWavePressureOutputs is declared with the other steps in engine/core/steps.h.
#pragma once
#include <array>
#include <string>

#include "engine/core/page_file.h"
#include "engine/water/wave_results.h"

namespace engine {

int writeWaveForcePage();
int writeTsunamiForcePage();

// The case heading of an action and direction: the action's title under the calculation
// method, "－" and the direction's title, cut to 255 CP932 bytes on a character boundary.
std::string waveCaseHeading(int action, int direction);

// Level of a check point for a direction: the check point (0) or its negative check point (1).
double checkPointLevelFor(int checkPoint, int direction);

// Label of a check point: "a点" or "Sec.1".
std::string waveCheckPointLabel(int checkPoint);

// The heading level of the sections of a case: the heading-1 switch + 2.
int waveSectionLevel();

// Section writers of one case (the page is open).
void writeWaveLengthSection(PageWriter& w, int tide, const WavePressureResult& r);
void writePortPressureIntensity(PageWriter& w, int tide, int direction, const WavePressureResult& r);
void writeIncompleteCoverIntensity(PageWriter& w, const IncompleteCoverValues& v);
void writeTsunamiPressureIntensity(PageWriter& w, const TsunamiPressureValues& v);
void writeFishingPortGodaIntensity(PageWriter& w, int tide, int direction, const WavePressureResult& r);
void writeFishingPortCrestIntensity(PageWriter& w, int tide, const WavePressureResult& r, int& crestFlags);
void writeFishingPortTroughIntensity(PageWriter& w, const WavePressureResult& r, int& troughFlags);

void writeWaveForceTable(PageWriter& w, int direction, const WavePressureResult& r);
void writeSlopingTopWaveForceTable(PageWriter& w, const WavePressureResult& r);

void writePortUpliftIntensity(PageWriter& w, int tide, int direction, const WavePressureResult& r);
void writeTsunamiUpliftIntensity(PageWriter& w, int direction, const WavePressureResult& r);
void writeFishingPortUpliftIntensity(PageWriter& w, int tide, int direction, const WavePressureResult& r);
void writeFishingPortGodaUpliftIntensity(PageWriter& w, int tide, int direction, const WavePressureResult& r);
void writeUpliftForceTable(PageWriter& w, int direction, const WavePressureResult& r);

// The design values of the 2007 partial-factor method, printed from the stability forces
// of load case `caseIdx` with the partial factors of the case's action. `sloping`: the
// vertical wave force of a sloping-top caisson is printed too. False (nothing written)
// when the stability forces are not there.
bool writeWaveForceDesignValueTable(PageWriter& w, int caseIdx, int action, int direction, bool sloping);
bool writeUpliftDesignValueTable(PageWriter& w, int caseIdx, int tide, int action, int direction);

// The impulsive-coefficient chart "B_SH%02d.PZK" of a tide level, drawn over the contour
// curves of the installation file NAMI. Returns false (and writes nothing) when NAMI is
// missing or unreadable.
bool writeImpulsiveCoefficientChart(int tide, const WavePressureResult& r);

}  // namespace engine
