// The record of a set of files put in place together (replacement_batch.cpp): written beside
// the program's other files before the first file of the set moves and removed when the last
// has, so that a run killed in between leaves the set to the next run of any program in that
// folder (recoverInterruptedCommits, leftovers.h), which finds it whole again. For this layer
// only.
//
// Each file of the set is found by what stands at three names: its target, the name beside
// it where the new file was written (which holds the old one once the two have changed
// places), and a name of the writers' pattern where the old file is moved aside on a file
// system that cannot exchange two names. The record holds the three and the identities (device
// and inode) of the new and the old file, so that the state of each file can be read off the
// folder whatever step the run reached.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace platform::commit {

namespace fs = std::filesystem;

struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};
// The file at the name (a link itself, not followed); nullopt when nothing stands there.
std::optional<FileId> idOf(const fs::path& path);

struct Entry {
    fs::path target, beside, aside;
    FileId made;                // the new file
    std::optional<FileId> old;  // the file it replaces; none where the target was new
};

// True when the new file stands at its target.
bool placed(const Entry& e);
// Puts back what stood at the target before (or takes the new file away from a target that
// was new) and removes the new file: false when the old file is no longer there to put back,
// so that the target holds the new one.
bool undo(const Entry& e);
// The whole set stands: removes the old file from beside its target (and a second name of the
// new file).
void finish(const Entry& e);

// The record of a commit in progress, written durably through the writers' own rules: beside
// its name first, made exclusively, and locked from the start to its removal.
class Record {
public:
    Record() = default;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    ~Record();
    // False with errno when it could not be written whole into `folder`.
    bool write(const fs::path& folder, const std::vector<Entry>& entries);
    // The commit has ended: the record goes (a no-op when none was written).
    void remove();
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
    int fd_ = -1;
};

// The commits of `folder` whose runs ended before they did: each set is put back as it was, or
// finished where every new file already stood. Records of runs that live (or of another
// machine where the file system keeps no locks) stay.
void settleRecordsIn(const fs::path& folder);

// The files named by the records that still stand in `folder`: no run removes them.
std::vector<FileId> filesOfStandingRecords(const fs::path& folder);

}  // namespace platform::commit
