#include "platform/replacement_batch.h"

#include "platform/files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The batches that live, innermost first through their `outer_` links.
ReplacementBatch* g_innermostBatch = nullptr;

// The file system cannot exchange or refuse names in one step (an older kernel, some
// network file systems): a plain rename does the work without the way back.
bool batchRenameUnsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

void removeQuietly(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
}

}  // namespace

ReplacementBatch::ReplacementBatch() : outer_(g_innermostBatch) { g_innermostBatch = this; }

ReplacementBatch::~ReplacementBatch() { discard(); }

bool ReplacementBatch::hold(const fs::path& beside, const fs::path& target) {
    ReplacementBatch* batch = g_innermostBatch;
    if (batch == nullptr) return false;
    for (Held& h : batch->held_) {
        if (h.target != target) continue;
        removeQuietly(h.beside);
        h.beside = beside;
        return true;
    }
    batch->held_.push_back({beside, target});
    return true;
}

ReplaceResult ReplacementBatch::commit() {
    // From here on files go in place one by one again.
    leave();
    std::vector<Held> held = std::move(held_);
    held_.clear();

    // How each file went in place, so that a later failure can put it back.
    enum class Placed { Exchanged, New, OverOld };
    std::vector<Placed> placed;
    placed.reserve(held.size());
    for (std::size_t i = 0; i < held.size(); ++i) {
        const Held& h = held[i];
        struct stat st {};
        const bool exists = ::lstat(h.target.c_str(), &st) == 0;
        // An existing target changes places with its new file (the old one then stands
        // beside, to be removed once every file is in place); a missing one is made.
        int rc = ::renameat2(AT_FDCWD, h.beside.c_str(), AT_FDCWD, h.target.c_str(),
                             exists ? RENAME_EXCHANGE : RENAME_NOREPLACE);
        Placed how = exists ? Placed::Exchanged : Placed::New;
        if (rc != 0 && batchRenameUnsupported(errno)) {
            rc = ::rename(h.beside.c_str(), h.target.c_str());
            how = exists ? Placed::OverOld : Placed::New;
        }
        if (rc == 0) {
            placed.push_back(how);
            continue;
        }
        const int why = errno;
        // Every file put in place goes back to what it replaced, last first; one written over
        // its target without an exchange cannot.
        for (std::size_t j = placed.size(); j-- > 0;) {
            const Held& back = held[j];
            if (placed[j] == Placed::Exchanged)
                ::renameat2(AT_FDCWD, back.beside.c_str(), AT_FDCWD, back.target.c_str(), RENAME_EXCHANGE);
            else if (placed[j] == Placed::New)
                ::rename(back.target.c_str(), back.beside.c_str());
        }
        for (const Held& rest : held) removeQuietly(rest.beside);
        return {ReplaceError::WriteFailed, h.target, {WriteError::At::Writing, why}};
    }
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (placed[i] == Placed::Exchanged) removeQuietly(held[i].beside);
        // A name the folder did not have: the run's reading of the folder learns it.
        if (placed[i] == Placed::New) noteFileMade(held[i].target);
    }
    return {};
}

void ReplacementBatch::leave() {
    if (!active_) return;
    for (ReplacementBatch** link = &g_innermostBatch; *link != nullptr; link = &(*link)->outer_)
        if (*link == this) {
            *link = outer_;
            break;
        }
    active_ = false;
}

void ReplacementBatch::discard() {
    leave();
    for (const Held& h : held_) removeQuietly(h.beside);
    held_.clear();
}

ReplaceResult closeWriters(std::initializer_list<TextWriter*> writers) {
    ReplaceResult failed;
    for (TextWriter* w : writers) {
        if (!w->isOpen()) continue;
        if (!failed.ok()) {
            w->discard();
            continue;
        }
        if (!w->close()) failed = {ReplaceError::WriteFailed, w->path(), lastWriteFailure().error};
    }
    return failed;
}

}  // namespace platform
