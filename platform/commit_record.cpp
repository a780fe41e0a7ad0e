#include "platform/commit_record.h"

#include "platform/beside_files.h"
#include "platform/files.h"

#include <cerrno>
#include <charconv>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::commit {

namespace {

// The record's bytes: a head, then five fields per file (target, beside, aside, new file, old
// file), each ended by a NUL (a name holds every byte but that one).
constexpr std::string_view kRecordHead = "kz commit 1";

std::string idText(const std::optional<FileId>& id) {
    if (!id) return "-";
    return std::to_string(static_cast<unsigned long long>(id->device)) + ":" +
           std::to_string(static_cast<unsigned long long>(id->inode));
}

bool idFromText(std::string_view text, std::optional<FileId>& id) {
    if (text == "-") {
        id.reset();
        return true;
    }
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    unsigned long long device = 0, inode = 0;
    const auto a = std::from_chars(text.data(), text.data() + colon, device);
    const auto b = std::from_chars(text.data() + colon + 1, text.data() + text.size(), inode);
    if (a.ec != std::errc() || a.ptr != text.data() + colon || b.ec != std::errc() || b.ptr != text.data() + text.size())
        return false;
    id = FileId{static_cast<dev_t>(device), static_cast<ino_t>(inode)};
    return true;
}

std::string encodeRecord(const std::vector<Entry>& entries) {
    std::string out(kRecordHead);
    out += '\0';
    for (const Entry& e : entries) {
        for (const fs::path* p : {&e.target, &e.beside, &e.aside}) {
            out += p->native();
            out += '\0';
        }
        out += idText(e.made);
        out += '\0';
        out += idText(e.old);
        out += '\0';
    }
    return out;
}

bool decodeRecord(std::string_view bytes, std::vector<Entry>& entries) {
    std::vector<std::string_view> fields;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\0');
        if (end == std::string_view::npos) return false;  // cut short
        fields.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    if (fields.empty() || fields[0] != kRecordHead || (fields.size() - 1) % 5 != 0) return false;
    entries.clear();
    for (std::size_t i = 1; i < fields.size(); i += 5) {
        Entry e;
        e.target = std::string(fields[i]);
        e.beside = std::string(fields[i + 1]);
        e.aside = std::string(fields[i + 2]);
        std::optional<FileId> made;
        if (!idFromText(fields[i + 3], made) || !made || !idFromText(fields[i + 4], e.old)) return false;
        if (e.target.empty() || e.beside.empty() || e.aside.empty()) return false;
        e.made = *made;
        entries.push_back(std::move(e));
    }
    return true;
}

// Moves the file at `from` onto `to` (what stands there goes); the run's reading of the
// folder learns the name.
bool recordMoveOnto(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    noteFileMade(to);
    return true;
}

void recordRemoveName(const fs::path& name) {
    if (::unlink(name.c_str()) == 0) noteFolderChange(name, FolderChange::Removed);
}

// The record's bytes read through its descriptor; nullopt when a read fails.
std::optional<std::string> recordBytes(int fd) {
    std::string bytes;
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

// A record of `folder` that this user made, open for reading and writing; -1 otherwise.
int openRecord(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // a folder some file systems cannot sync
    const int why = errno;
    ::close(fd);
    errno = why;
    return ok;
}

// Puts the new file in its target's place where it is not yet (a run that had put the others
// in place): false when it is no longer there.
bool recordRedo(const Entry& e) {
    if (placed(e)) return true;
    return idOf(e.beside) == e.made && recordMoveOnto(e.beside, e.target);
}

// Whether the old file of the entry can still be put back (or there was none).
bool oldAtHand(const Entry& e) {
    if (!e.old) return true;
    for (const fs::path* p : {&e.target, &e.beside, &e.aside})
        if (idOf(*p) == e.old) return true;
    return false;
}

bool newAtHand(const Entry& e) { return placed(e) || idOf(e.beside) == e.made; }

// Makes the set of a record whole: every file back as it was; or, where the commit had put
// every new file in place (or an old one is gone), every new file in place. False when
// neither could be done.
bool settleEntries(const std::vector<Entry>& entries) {
    bool allPlaced = true, oldsAtHand = true, newsAtHand = true;
    for (const Entry& e : entries) {
        allPlaced = allPlaced && placed(e);
        oldsAtHand = oldsAtHand && oldAtHand(e);
        newsAtHand = newsAtHand && newAtHand(e);
    }
    bool whole = true;
    if (!allPlaced && oldsAtHand) {
        for (const Entry& e : entries) whole = undo(e) && whole;
        return whole;
    }
    if (!allPlaced && !newsAtHand) return false;
    for (const Entry& e : entries) whole = recordRedo(e) && whole;
    if (whole)
        for (const Entry& e : entries) finish(e);
    return whole;
}

}  // namespace

std::optional<FileId> idOf(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

bool placed(const Entry& e) { return idOf(e.target) == e.made; }

bool undo(const Entry& e) {
    bool back = true;
    const std::optional<FileId> atTarget = idOf(e.target);
    if (atTarget != e.old) {
        if (!e.old) {
            // A target that was new: the new file goes from it.
            if (atTarget == e.made) recordRemoveName(e.target);
        } else if (idOf(e.beside) == e.old) {
            back = recordMoveOnto(e.beside, e.target);  // the two had changed places
        } else if (idOf(e.aside) == e.old) {
            back = recordMoveOnto(e.aside, e.target);  // moved aside
        } else {
            back = false;
        }
    }
    // The new file, and a second name of the old one left aside.
    if (idOf(e.beside) == e.made) recordRemoveName(e.beside);
    if (e.old && idOf(e.aside) == e.old && idOf(e.target) == e.old) recordRemoveName(e.aside);
    return back;
}

void finish(const Entry& e) {
    for (const fs::path* p : {&e.beside, &e.aside}) {
        const std::optional<FileId> at = idOf(*p);
        if (at && (at == e.old || at == e.made)) recordRemoveName(*p);
    }
}

Record::~Record() {
    if (fd_ >= 0) ::close(fd_);
}

bool Record::write(const fs::path& folder, const std::vector<Entry>& entries) {
    const std::string bytes = encodeRecord(entries);
    fs::path beside;
    bool locked = false;
    const int fd = beside::makeFile(folder, beside::kFilePrefix, 0600, beside, locked);
    if (fd < 0) return false;
    const auto fail = [&] {
        const int why = errno;
        ::unlink(beside.c_str());
        ::close(fd);
        errno = why;
        return false;
    };
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail();
        done += static_cast<std::size_t>(n);
    }
    // On the disk before its name stands, and its name before the first file moves.
    if (::fdatasync(fd) != 0) return fail();
    const fs::path record = folder / beside::freshName(beside::kRecordPrefix, !locked);
    if (!beside::renameToNew(beside, record)) return fail();
    path_ = record;
    fd_ = fd;  // holds the lock on the record until it goes
    syncFolder(folder);
    return true;
}

void Record::remove() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

void settleRecordsIn(const fs::path& folder) {
    for (const std::string& name : fileNamesNoCase(folder, std::string(beside::kRecordPrefix) + "*")) {
        beside::NameParts parts;
        if (!beside::parseName(name, beside::kRecordPrefix, parts)) continue;
        const fs::path file = folder / name;
        const int fd = openRecord(file);
        if (fd < 0) continue;
        std::vector<Entry> entries;
        if (beside::leftByEndedRun(fd, parts)) {
            const std::optional<std::string> bytes = recordBytes(fd);
            // A set made whole again needs its record no more; one that is not keeps it, so that
            // its files stay for the next try.
            if (bytes && decodeRecord(*bytes, entries) && settleEntries(entries)) recordRemoveName(file);
        }
        ::close(fd);
    }
}

std::vector<FileId> filesOfStandingRecords(const fs::path& folder) {
    std::vector<FileId> files;
    for (const std::string& name : fileNamesNoCase(folder, std::string(beside::kRecordPrefix) + "*")) {
        beside::NameParts parts;
        if (!beside::parseName(name, beside::kRecordPrefix, parts)) continue;
        const int fd = ::open((folder / name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        const std::optional<std::string> bytes = recordBytes(fd);
        ::close(fd);
        std::vector<Entry> entries;
        if (!bytes || !decodeRecord(*bytes, entries)) continue;
        for (const Entry& e : entries) {
            files.push_back(e.made);
            if (e.old) files.push_back(*e.old);
        }
    }
    return files;
}

}  // namespace platform::commit
