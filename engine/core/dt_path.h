// The data path hand-over file DT_PATH of the program folder: one line, the data file's
// path without extension (or the program folder + "/untitled" for an untitled data set).
// The engine names every file it writes beside the data file by this stem plus a suffix.
#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The longest stem the file may hold, in CP932 bytes.
inline constexpr int kDataPathBytes = 511;

enum class DataPathStatus {
    Ok,
    Missing,    // DT_PATH cannot be opened
    Invalid,    // empty first line, or one longer than kDataPathBytes
};

// Reads the first line of `folder`/DT_PATH (CP932, its line end removed) into `stem`
// (UTF-8). `stem` is left empty unless the status is Ok.
DataPathStatus readDataPathStem(const std::filesystem::path& folder, std::string& stem);

// The stem for a step of the running engine. When DT_PATH cannot be opened the box
// `missingText` (caption "error") is shown and the run ends with status -1; an empty or
// over-long line ends the run the same way with a box that says so.
std::string dataPathStemOrEnd(const std::string& missingText);

}  // namespace engine
