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
#include <initializer_list>
#include <vector>

#include "platform/textfile.h"

namespace platform {

class ReplacementBatch {
public:
    ReplacementBatch();
    ~ReplacementBatch();  // without a commit: as discard()
    ReplacementBatch(const ReplacementBatch&) = delete;
    ReplacementBatch& operator=(const ReplacementBatch&) = delete;

    // Puts every file held in its target's place, in the order they were closed. When one
    // cannot be put in place, those put in place before it go back to what they replaced
    // (where the file system can exchange two names, as local ones can), every file held is
    // removed, and the result names the target. Later files written anew are put in place
    // one by one again, as without a batch.
    ReplaceResult commit();
    // Removes every file held (their targets stay as they were) and takes no more.
    void discard();
    // The number of files held.
    std::size_t size() const { return held_.size(); }

    // The writer's last step (textfile.cpp): while a batch lives, the innermost one takes the
    // file written whole at `beside` for `target` and this returns true; false when no batch
    // lives, and the writer puts the file in place itself. A target handed twice keeps the
    // later file.
    static bool hold(const std::filesystem::path& beside, const std::filesystem::path& target);

private:
    void leave();  // no longer takes files
    struct Held {
        std::filesystem::path beside, target;
    };
    std::vector<Held> held_;
    ReplacementBatch* outer_ = nullptr;
    bool active_ = true;
};

// Closes the writers (those not open are passed over) while a batch lives: each file written
// whole waits in the batch. At the first one that cannot be written whole the others are
// discarded unwritten and the result names it (WriteFailed).
ReplaceResult closeWriters(std::initializer_list<TextWriter*> writers);

}  // namespace platform
