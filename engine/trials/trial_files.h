// The result files of a trial as one set: they are written beside their targets and go in
// place together once every one of them was written whole (a normal end, or a confirmed
// cancel); a trial stopped by a file that cannot be opened or written, or by any other fatal
// error, leaves every file of the last trial as it was, byte for byte.
#pragma once
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/textfile.h"

namespace engine {

// Which trial a set belongs to: the texts of its boxes.
struct TrialSet {
    const char* cannotOpen;   // "...がオープンできません。" (the file follows in brackets)
    const char* cannotWrite;  // "...が書き込めません。"
    bool pagesToo;            // the set holds pages the report viewer shows
    std::vector<std::filesystem::path> targets;   // every file of the set, for the box
};

// Ends the trial at a file of its set that could not be opened (`opening`) or written whole:
// the box (caption "error") names it and the reason `why` the system gave, and says what stands
// of the last trial: its files as they were (or that there were none), or the files that could
// not be put back (`notRestored`, after a commit that failed), then status -1.
[[noreturn]] void failTrialSet(const TrialSet& set, const std::filesystem::path& file, bool opening,
                               const platform::WriteError& why,
                               const std::vector<std::filesystem::path>& notRestored = {});

// Opens a file of the set beside its target; the trial ends so when it cannot.
void openTrialFile(const TrialSet& set, platform::TextWriter& w, const std::filesystem::path& target);

// Ends the trial as soon as one of its open files can no longer be written (a full disk): the
// first such file is named with the reason.
void checkTrialFilesWritable(const TrialSet& set, std::initializer_list<const platform::TextWriter*> files);

// Closes the open files of the set (and writes `more` into the same set, when given) and puts
// them all in place together, the record of the commit in the program folder; at the first
// that cannot be written whole none is, and the trial ends with failTrialSet.
void closeTrialSet(const TrialSet& set, std::initializer_list<platform::TextWriter*> files,
                   const std::function<platform::ReplaceResult()>& more = {});

}  // namespace engine
