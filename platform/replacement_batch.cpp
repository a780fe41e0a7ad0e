#include "platform/replacement_batch.h"

#include "platform/beside_files.h"
#include "platform/commit_record.h"
#include "platform/files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The batches that live, innermost first through their `outer_` links.
ReplacementBatch* g_innermostBatch = nullptr;

std::function<int(const fs::path&)>& commitWatch() {
    static std::function<int(const fs::path&)> watch;
    return watch;
}

// Before a step of the commit that changes a name: the errno a test makes it fail with, or 0.
int commitStep(const fs::path& target) {
    const auto& watch = commitWatch();
    return watch ? watch(target) : 0;
}

void batchRemoveHeld(const fs::path& beside, int lockFd) {
    std::error_code ec;
    fs::remove(beside, ec);
    if (lockFd >= 0) ::close(lockFd);
}

fs::path batchAbsolute(const fs::path& p) {
    std::error_code ec;
    const fs::path a = fs::absolute(p, ec);
    return ec ? p : a.lexically_normal();
}

// Puts the new file of `e` in its target's place; 0, or the errno of the step that failed
// (nothing of the entry is then lost: undo puts it back). `exchange` turns false at the first
// file system that cannot exchange two names.
int batchPlace(const commit::Entry& e, bool& exchange) {
    const char* beside = e.beside.c_str();
    const char* target = e.target.c_str();
    if (e.old) {
        if (exchange) {
            if (const int failed = commitStep(e.target)) return failed;
            if (!beside::exchangeUnsupportedForTests() &&
                ::renameat2(AT_FDCWD, beside, AT_FDCWD, target, RENAME_EXCHANGE) == 0)
                return 0;
            if (!beside::exchangeUnsupportedForTests() && !beside::renameUnsupported(errno)) return errno;
            exchange = false;
        }
        // The old file first gets a name of its own beside its target (a second one, where the
        // file system makes them), then the new one takes the target's name.
        if (const int failed = commitStep(e.target)) return failed;
        if (::link(target, e.aside.c_str()) != 0) {
            if (!beside::hardLinksMissing(errno)) return errno;
            if (const int failed = commitStep(e.target)) return failed;
            if (!beside::renameToNew(e.target, e.aside)) return errno;
        }
        if (const int failed = commitStep(e.target)) return failed;
        return ::rename(beside, target) == 0 ? 0 : errno;
    }
    if (const int failed = commitStep(e.target)) return failed;
    return beside::renameToNew(e.beside, e.target) ? 0 : errno;
}

// A lock on the file that `target` names now (the old file, which the commit moves beside its
// target), so that no other run takes it for a leftover; -1 where it cannot be opened.
int batchLockOld(const fs::path& target) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 && beside::tryLock(fd) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

void watchCommitSteps(std::function<int(const fs::path& target)> watch) { commitWatch() = std::move(watch); }

ReplacementBatch::ReplacementBatch() : outer_(g_innermostBatch) { g_innermostBatch = this; }

ReplacementBatch::ReplacementBatch(const fs::path& recordFolder) : ReplacementBatch() { recordFolder_ = recordFolder; }

ReplacementBatch::~ReplacementBatch() { discard(); }

bool ReplacementBatch::hold(const fs::path& beside, const fs::path& target, int lockFd) {
    ReplacementBatch* batch = g_innermostBatch;
    if (batch == nullptr) return false;
    for (Held& h : batch->held_) {
        if (h.target != target) continue;
        batchRemoveHeld(h.beside, h.lockFd);
        h.beside = beside;
        h.lockFd = lockFd;
        return true;
    }
    batch->held_.push_back({beside, target, lockFd});
    return true;
}

ReplaceResult ReplacementBatch::commit() {
    // From here on files go in place one by one again.
    leave();
    std::vector<Held> held = std::move(held_);
    held_.clear();
    notRestored_.clear();
    if (held.empty()) return {};

    // Every file of the set: what stands at its target now, and the name its old file gets
    // where the two cannot change places.
    std::vector<commit::Entry> entries;
    entries.reserve(held.size());
    std::vector<int> locks;  // the lock of every new file, then of every old one
    for (const Held& h : held) locks.push_back(h.lockFd);
    const auto release = [&] {
        for (int fd : locks)
            if (fd >= 0) ::close(fd);
    };
    for (const Held& h : held) {
        commit::Entry e;
        e.target = batchAbsolute(h.target);
        e.beside = batchAbsolute(h.beside);
        e.aside = e.target.parent_path() / beside::freshName(beside::kFilePrefix, h.lockFd < 0);
        struct stat st {};
        const bool made = h.lockFd >= 0 ? ::fstat(h.lockFd, &st) == 0 : ::lstat(h.beside.c_str(), &st) == 0;
        int why = made ? 0 : errno;
        if (made) e.made = {st.st_dev, st.st_ino};
        if (!why && ::lstat(h.target.c_str(), &st) == 0) {
            if (S_ISREG(st.st_mode)) e.old = commit::FileId{st.st_dev, st.st_ino};
            else why = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;  // no longer a file: nothing moves
        } else if (!why && errno != ENOENT) {
            why = errno;
        }
        if (why) {
            for (const Held& rest : held) batchRemoveHeld(rest.beside, -1);
            release();
            const WriteError::At at = why == ENOENT ? WriteError::At::Writing : WriteError::At::Target;
            return {ReplaceError::WriteFailed, h.target, {at, why}};
        }
        entries.push_back(std::move(e));
    }

    // The record first: from here on a run killed at any step leaves the set to the next run.
    // A program folder that takes no record (read-only, full) leaves the commit without one:
    // it is still whole or undone, only not after a kill.
    commit::Record record;
    if (!recordFolder_.empty() && commitStep(recordFolder_) == 0) record.write(recordFolder_, entries);

    bool exchange = true;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const commit::Entry& e = entries[i];
        if (e.old) locks.push_back(batchLockOld(e.target));
        const int why = batchPlace(e, exchange);
        if (!why) continue;
        // Every file goes back to what it was, last first; the new ones go.
        for (std::size_t j = entries.size(); j-- > 0;)
            if (!commit::undo(entries[j])) notRestored_.insert(notRestored_.begin(), held[j].target);
        record.remove();
        release();
        return {ReplaceError::WriteFailed, held[i].target, {WriteError::At::Writing, why}};
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        commitStep(entries[i].target);
        commit::finish(entries[i]);
        // A name the folder did not have: the run's reading of the folder learns it.
        if (!entries[i].old) noteFileMade(held[i].target);
    }
    if (!record.path().empty()) commitStep(record.path());
    record.remove();
    release();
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
    for (const Held& h : held_) batchRemoveHeld(h.beside, h.lockFd);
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
        if (!w->close()) failed = {ReplaceError::WriteFailed, w->path(), w->error()};
    }
    return failed;
}

}  // namespace platform
