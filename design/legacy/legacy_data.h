// The reader of the data sets of the two older generations: the old main data file and up
// to four side files under its stem (old_main_file.h, old_side_files.h, old_wall_file.h).
#pragma once
#include "design/legacy/item_walk.h"
#include "design/model/dataset.h"

#include <filesystem>

namespace platform {
class Notifier;
}

namespace design::legacy {

// Reads an old data set over `ds` (reset to its defaults by the caller): the main file, the
// completion of its data, the intensity file, the wall-composition file with its fix-ups,
// the check-point file with the upgrades of old versions, and from version 4000 the
// tsunami-trial file; then, for files before version 2200, the harbour-outside ground level
// of the dynamic water pressure and the upper level of wave-pressure action from the lowest
// and the highest level of the wall. DataVersion is left as the file gave it.
//
// A file that cannot be opened or read shows its box (caption "OpenError" or "ReadError",
// the text, the path) and ends the reading: the result tells what went wrong, and `ds` then
// holds a partly read data set that the caller discards.
FileError readLegacyDataFiles(DataSet& ds, const std::filesystem::path& path, platform::Notifier& notifier);

}  // namespace design::legacy
