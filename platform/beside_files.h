// The files that the writers of this layer make beside their targets, and the records of the
// sets they put in place: their names, their locks, and whether one that a folder holds is a
// run's that has ended. For the writers (textfile.cpp, replacement_batch.cpp) and the removal
// of what killed runs left (leftovers.cpp) only.
//
// A name is ".kz~<pid>~<16 hex digits>" (a record's ".kzc~..."), the hex part drawn at
// random. The maker holds an open-file-description lock on the file as long as it stands
// under that name, so that no run of a program, on this machine or another that shares the
// folder, takes it for a leftover while it lives. Where the file system keeps no locks the
// name also carries the machine ("~<host>.<pid namespace>"): a run then only takes the files
// of its own machine whose process no longer runs.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace platform::beside {

namespace fs = std::filesystem;

inline constexpr std::string_view kFilePrefix = ".kz~";     // a file written beside its target
inline constexpr std::string_view kRecordPrefix = ".kzc~";  // the record of a set put in place

// This machine as the names carry it: its host name and its PID namespace.
const std::string& thisMachine();

// This process's number, its real user and its effective group, asked of the system once: a
// process of these programs keeps its ids, and the child of a fork asks anew (its number is
// its own, and it may take other ids before it writes).
long thisProcess();
uid_t thisUser();
gid_t thisGroup();

// What a name of the pattern tells: the process that made it and its machine (empty for a
// name without one: the pattern of earlier versions, or a file system that keeps locks).
struct NameParts {
    long pid = 0;
    std::string machine;
};
bool parseName(std::string_view name, std::string_view prefix, NameParts& parts);

// Takes a write lock of the open file description on the whole file without waiting: 0, or
// the errno (EAGAIN or EACCES: another description holds a lock on it).
int tryLock(int fd);
// The lock could not be taken because the file system keeps no locks.
bool locksMissing(int error);

// A new name of the pattern, with this machine where `withMachine`. (The names a test gives
// through tryBesideNamesFirst come first for the files beside their targets.)
std::string freshName(std::string_view prefix, bool withMachine);

// The file system cannot exchange two names or refuse to replace one in the same step (an
// older kernel, a FUSE or network file system), or a test says so (pretendExchangeUnsupported).
bool renameUnsupported(int error);
bool exchangeUnsupportedForTests();
// The file system makes no second name of a file.
bool hardLinksMissing(int error);

// Gives the file at `from` the name `to` where nothing stands at `to` (nothing there is ever
// replaced): false with errno (EEXIST when something stands there).
bool renameToNew(const fs::path& from, const fs::path& to);

// Makes a new file of the pattern in `folder` exclusively (never opening a name that stands,
// never following a link), open for writing with `mode`, and locks it (`locked` says whether
// the file system let it). -1 with errno when none can be made.
int makeFile(const fs::path& folder, std::string_view prefix, mode_t mode, fs::path& made, bool& locked);

// Whether the file of that name, open as `fd` (for writing), is one a run left that has ended:
// its lock taken now (and held until `fd` closes), or, where the file system keeps no locks, a
// name of this machine (or without one) whose process no longer runs. A file of another
// machine and one of a process that runs here are never taken.
bool leftByEndedRun(int fd, const NameParts& parts);

// Whether the process of that number runs on this machine (one of another user counts).
bool processRuns(long pid);

}  // namespace platform::beside
