// What a killed run left behind: the files its writers had made beside their targets
// (".kz~<pid>~<hex>", platform/textfile.h), removed by the next run of a program in the folder.
#pragma once
#include <filesystem>

namespace platform {

// Removes from `folder` the files made beside their targets by processes that no longer run:
// only names of the writers' pattern that are regular files of this user. A link, a folder,
// another user's file and a file of a process that still runs (the engine starts the
// converter while its own files are open) stay. Returns how many were removed.
int removeLeftoversIn(const std::filesystem::path& folder);

// Each program's start: the leftovers of the program folder and of the folder of the data
// file that DT_PATH names.
void removeKilledRunLeftovers(const std::filesystem::path& programFolder);

}  // namespace platform
