// Files written anew as one set: a run that writes several files that belong together (a
// trial's) puts them in place together, or leaves every one of them as it was.
//
// While a ReplacementBatch lives, every file that this layer writes anew over its target
// (RewrittenFile::openReplacing, TextWriter::openReplacing, replaceFile, writeTextLines) is
// written whole beside its target as usual but is not put in place when it is closed: it
// waits beside the target, held by the batch. `commit` puts all of them in place; the end of
// the batch without a commit (a file of the set that failed, a run given up) removes every
// file it holds, and the targets stay as they were, byte for byte.
#pragma once
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/textfile.h"

namespace platform {

class ReplacementBatch {
public:
    ReplacementBatch();
    // The commit keeps its record in `recordFolder` (the program folder) while it runs: a run
    // killed in the middle of it leaves the set for the next run of a program there to make
    // whole (recoverInterruptedCommits, leftovers.h). Without a folder (or where the folder
    // takes no record: read-only, full) a commit has no record.
    explicit ReplacementBatch(const std::filesystem::path& recordFolder);
    ~ReplacementBatch();  // without a commit: as discard()
    ReplacementBatch(const ReplacementBatch&) = delete;
    ReplacementBatch& operator=(const ReplacementBatch&) = delete;

    // Puts every file held in its target's place, in the order they were closed: each new file
    // changes places with the one it replaces, or, where the file system cannot exchange two
    // names, the old file is first given a second name of the writers' pattern beside it (or
    // moved there), so that every step can be undone. When one cannot be put in place, every
    // file goes back to what it was, every file held is removed, and the result names the
    // target and why (notRestored names any target that could not be put back). Later files
    // written anew are put in place one by one again, as without a batch.
    ReplaceResult commit();
    // After a commit that failed: the targets that still hold their new file, as what they held
    // could not be put back (empty when every file is as it was).
    const std::vector<std::filesystem::path>& notRestored() const { return notRestored_; }
    // Removes every file held (their targets stay as they were) and takes no more.
    void discard();
    // The number of files held.
    std::size_t size() const { return held_.size(); }

    // The writer's last step (textfile.cpp): while a batch lives, the innermost one takes the
    // file written whole at `beside` for `target` and this returns true; false when no batch
    // lives, and the writer puts the file in place itself. A target handed twice keeps the
    // later file. `lockFd`, when not -1, holds the lock on the file beside; the batch closes it
    // once the file has gone in place or away.
    static bool hold(const std::filesystem::path& beside, const std::filesystem::path& target, int lockFd = -1);

private:
    void leave();  // no longer takes files
    struct Held {
        std::filesystem::path beside, target;
        int lockFd = -1;
    };
    std::vector<Held> held_;
    std::vector<std::filesystem::path> notRestored_;
    std::filesystem::path recordFolder_;
    ReplacementBatch* outer_ = nullptr;
    bool active_ = true;
};

// For tests: called before each system call of a commit that changes a name (the record's
// too), with the target it concerns (the record's own name for the record); an errno it
// returns fails that step as if the system had given it (0: the step goes on). Empty lifts it.
void watchCommitSteps(std::function<int(const std::filesystem::path& target)> watch);

// Closes the writers (those not open are passed over) while a batch lives: each file written
// whole waits in the batch. At the first one that cannot be written whole the others are
// discarded unwritten and the result names it (WriteFailed).
ReplaceResult closeWriters(std::initializer_list<TextWriter*> writers);

}  // namespace platform
