// The tsunami water-level time history: the import of a history file chosen by the user
// and the summary of the history (extremes of the front and back levels and the ten
// largest level differences of the push and of the pull direction).
//
// The history file is a text of items separated by commas or line ends: the number of
// rows n, the time step (s), then n rows of two items, the front and the back level (m).
// Anything after the n-th row is ignored.
#pragma once
#include "design/model/dataset.h"
#include "common/trial_window.h"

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

// Rebuilds the differences of rows 0 to rowCount - 1 and the summary fields.
void summariseWaterLevelHistory(WaterLevelHistory& history);
void summariseWaterLevelHistory();  // on data()

}  // namespace design
