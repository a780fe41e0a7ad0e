// The tsunami trial's window over the water-level time history, as the design program checks
// it before a run and the engine walks it in the trial.
#pragma once

#include <string>
#include <vector>

namespace design {

// Where a time of the history lies against the tsunami trial's window (its start and end
// time): both bounds inclusive within 0.0001 s. The trial walks the rows in their order,
// passing over those before the window and ending at the first after it.
enum class WindowPlace { Before, Inside, After };
WindowPlace trialWindowPlace(double time, double startTime, double endTime);
// The rows the trial computes: of the first `rowCount` times, those inside the window before
// the first one after it.
int trialWindowRowCount(const std::vector<double>& times, int rowCount, double startTime, double endTime);

// A time of the trial window as a box shows it: as the data file holds it (at most 15
// significant digits), with at least one decimal ("600.0", "600.0002", "-0.5"), so that a
// bound just off a row of the history does not read as the row's time.
std::string trialWindowTimeText(double time);

}  // namespace design
