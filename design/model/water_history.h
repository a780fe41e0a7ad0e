// The tsunami water-level time history: the import of a history file chosen by the user
// and the summary of the history (extremes of the front and back levels and the ten
// largest level differences of the push and of the pull direction).
//
// The history file is a text of items separated by commas or line ends: the number of
// rows n, the time step (s), then n rows of two items, the front and the back level (m).
// Anything after the n-th row is ignored.
#pragma once
#include "design/model/dataset.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform { class Notifier; }

namespace design {

// Imports the history file at `path` into the data set: levels rounded to 0.001, times the
// running sums of the time step rounded to 0.01, the trial window set to the whole history,
// the summary rebuilt. Returns 0 when imported; 1 when the path is empty (the file dialog
// was cancelled) or the file cannot be read, in which case "データが正しく読めない！" is
// shown (not for a cancel) and the history stays as it was.
int16_t importWaterLevelHistory(DataSet& ds, const std::filesystem::path& path,
                                platform::Notifier& notifier);
int16_t importWaterLevelHistory(const std::filesystem::path& path,
                                platform::Notifier& notifier);  // on data()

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

// Rebuilds the differences of rows 0 to rowCount - 1 and the summary fields.
void summariseWaterLevelHistory(WaterLevelHistory& history);
void summariseWaterLevelHistory();  // on data()

}  // namespace design
