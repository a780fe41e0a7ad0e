// What a killed run left behind: the files its writers had made beside their targets
// (".kz~<pid>~<hex>", platform/textfile.h), removed by the next run of a program in the folder,
// and a set of files it was putting in place together (ReplacementBatch), which that run makes
// whole again first.
#pragma once
#include <filesystem>

namespace platform {

// Makes whole every set of files whose commit a run in `programFolder` had begun and not
// ended (a run killed in the middle of it; its record stands there): every file of the set
// goes back to the last good one, or, where every new file already stood in its target's place
// (the run was removing the old ones), the rest of the old ones go. Each program's start calls
// it before the leftovers go. A commit that still runs (its record locked), or one of another
// machine where the file system keeps no locks, is left alone.
void recoverInterruptedCommits(const std::filesystem::path& programFolder);

// Removes from `folder` the files made beside their targets by runs that have ended: only
// regular files of this user of the writers' pattern whose lock can be taken now without
// waiting (a live writer, on any machine, holds it), and where the file system keeps no locks,
// only those of this machine (or named without one) whose process no longer runs. A link, a
// folder, another user's file, a file of a process that runs here (the engine starts the
// converter while its own files are open), another machine's and a file named by the record of
// a commit that stands stay. Returns how many were removed.
int removeLeftoversIn(const std::filesystem::path& folder);

// Each program's start: the leftovers of the program folder and of the folder of the data
// file that DT_PATH names.
void removeKilledRunLeftovers(const std::filesystem::path& programFolder);

}  // namespace platform
