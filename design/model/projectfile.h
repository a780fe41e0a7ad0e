// The project data file (*.QJ3), its work copies in the program folder (VEXJKN.CAL, the
// engine's condition file, VEXJKN.ORG, VEXJKN.EDT, VEXJKN.STR) and the initial data file
// 初期値.QJ3.
//
// The file is CP932 text with CR LF line ends: a header of 95 + n lines (n the load layers
// of the cellular pull-out check), then 27 sections, each opened by its marker line, in a
// fixed order. The writer always writes data version 6013; the reader reads the sections
// that the version of the file has and keeps the defaults of the others.
//
// Failures are reported to the caller. Writing goes to a temporary file that replaces the
// target only when it is complete.
#pragma once
#include "design/model/dataset.h"
#include "design/model/projectfile_io.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform { class Notifier; }

namespace design {

// Modes of saveProjectData.
inline constexpr int16_t kSaveDataFile = 0;   // name + ".QJ3"
inline constexpr int16_t kSaveWorkCopy = 1;   // program folder / "VEXJKN." + name
inline constexpr int16_t kSaveTemplate = 2;   // name + ".QJ3", the template form

using pfile::FileError;

struct ProjectFileResult {
    FileError error = FileError::None;
    int line = 0;               // 1-based line where reading stopped (0 when not a read error)
    std::string detail;         // what was expected at that line ("実数の値", "寸法線の点の数（0～51）")
    std::string found;          // the bad number or count found there
    std::filesystem::path path; // the file concerned
    bool h30SectionError = false;  // the failure lay inside "#H30港湾基準" (its box was shown)
    std::string why;               // a file that could not be written: the reason the system gave

    bool ok() const { return error == FileError::None; }
    // One line for the user's box, in the system's words: the line and what was expected
    // there ("199 行目：実数の値が必要ですが、ファイルが途中で終わっています。"). The box
    // names the file.
    std::string describe() const;
};

// The path that saveProjectData writes for a name and mode.
std::filesystem::path projectDataPath(const DataSet& ds, std::string_view name, int16_t mode);

// Writes the data set. Mode 0 and 2: to name + ".QJ3"; mode 1: to the program folder +
// "VEXJKN." + name ("CAL", "ORG", "EDT", "STR"). Outside mode 2 the title becomes the data
// name (or stays empty and is written "untitled") and the job name is trimmed, in memory
// as in the file. An existing file is replaced only by a complete new one; a file that may
// not be written (no write permission) is left as it was, and a symbolic link is written
// through to the file it names. A value that has no text (NaN, an infinity) is not saved:
// the save fails, and with a notifier a box names where the value stands.
ProjectFileResult saveProjectData(DataSet& ds, std::string_view name, int16_t mode,
                                  platform::Notifier* notifier = nullptr);
ProjectFileResult saveProjectData(std::string_view name, int16_t mode,
                                  platform::Notifier* notifier = nullptr);  // on data()

// Reads a project data file over the data set (which the caller has reset to the
// defaults). A file that cannot be opened or read leaves the data set as it was; a read
// error inside the file keeps the fields read before it (the rest keeps the reset's
// values, the block outlines are not rebuilt). A read error inside "#H30港湾基準" also
// shows the system's box through `notifier` when one is given.
ProjectFileResult loadProjectData(DataSet& ds, const std::filesystem::path& path,
                                  platform::Notifier* notifier = nullptr);
ProjectFileResult loadProjectData(const std::filesystem::path& path,
                                  platform::Notifier* notifier = nullptr);  // on data()

// The lines of the file that saveProjectData writes (UTF-8, without line ends). The same
// changes to the title and job name are made in `ds`.
std::vector<std::string> projectDataLines(DataSet& ds, int16_t mode);
// Reads file lines (UTF-8) over the data set, as loadProjectData does with a file.
ProjectFileResult readProjectDataLines(DataSet& ds, std::vector<std::string> lines,
                                       platform::Notifier* notifier = nullptr);

// Compares VEXJKN.<ext1> with VEXJKN.<ext2> in the program folder line by line: true when
// they differ. An empty first copy counts as the same as any second copy; a copy that is
// missing counts as different.
bool workFilesDiffer(const std::filesystem::path& programFolder, std::string_view ext1,
                     std::string_view ext2);
bool workFilesDiffer(std::string_view ext1, std::string_view ext2);  // program folder of data()

}  // namespace design
