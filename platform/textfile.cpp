#include "platform/textfile.h"

#include "platform/beside_files.h"
#include "platform/cp932.h"
#include "platform/replacement_batch.h"

#include "platform/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace platform {

std::optional<std::string> readFileBytes(const fs::path& path) {
    // Read whole, in pieces as large as the file says it is: a folder, a FIFO or a socket (opened
    // without waiting for a writer), or a read that fails midway (an I/O error), is a file that
    // cannot be read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISCHR(st.st_mode))) {
        ::close(fd);
        return std::nullopt;
    }
    if (S_ISCHR(st.st_mode)) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // One byte more than the file says it holds, so that the read that finds its end needs no
    // new room.
    std::string bytes(S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    bytes.resize(used);
    ::close(fd);
    return bytes;
}

namespace {

// Calls `visit` with each line of `bytes`, its line end ("\n", or "\r\n") left out; a last
// line without a line end counts, an empty rest after the last line end does not.
template <typename Visit>
void forEachLine(std::string_view bytes, Visit visit) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) end = bytes.size();
        std::size_t len = end - start;
        if (len > 0 && bytes[start + len - 1] == '\r') --len;
        visit(bytes.substr(start, len));
        start = next;
    }
}

}  // namespace

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    forEachLine(bytes, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::optional<std::vector<std::string>> readTextLines(const fs::path& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    // Each line decoded straight from the file's bytes.
    std::vector<std::string> lines;
    forEachLine(*bytes, [&](std::string_view line) { lines.push_back(cp932ToUtf8(line)); });
    return lines;
}

bool LineReader::open(const fs::path& path) {
    auto lines = readTextLines(path);
    if (!lines) return false;
    setLines(std::move(*lines));
    return true;
}

void LineReader::setLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    pos_ = 0;
}

bool LineReader::next(std::string& line) {
    if (pos_ >= lines_.size()) return false;
    line = lines_[pos_++];
    return true;
}

namespace {

// Bytes gathered before they go to the file.
constexpr std::size_t kWriteChunk = 1 << 16;

// What a file written anew replaces: the file itself (a symbolic link is written through),
// whether it exists, and its mode and group.
struct TextfileTarget {
    WriteError error;
    fs::path target;
    bool exists = false;
    mode_t mode = 0;
    gid_t group = 0;
};

// What stands at `path` (a symbolic link itself where `follow` is false): its type and mode,
// owner and group, and whether it is known to be a file nobody may change (immutable); false
// with errno when nothing can be looked at there. `fixedKnown` is false where the system does
// not say whether the file is immutable.
struct TextfileLook {
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    bool fixedKnown = false;
    bool fixed = false;
};

bool textfileLookAt(const fs::path& path, bool follow, TextfileLook& look) {
    static std::atomic<bool> withoutStatx{false};
    if (!withoutStatx.load(std::memory_order_relaxed)) {
        struct statx sx {};
        if (::statx(AT_FDCWD, path.c_str(), follow ? 0 : AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_MODE | STATX_UID | STATX_GID,
                    &sx) == 0) {
            look.mode = sx.stx_mode;
            look.owner = sx.stx_uid;
            look.group = sx.stx_gid;
            look.fixedKnown = (sx.stx_attributes_mask & STATX_ATTR_IMMUTABLE) != 0;
            look.fixed = (sx.stx_attributes & STATX_ATTR_IMMUTABLE) != 0;
            return true;
        }
        // A system without it (an old kernel, or a sandbox that forbids it): the plain look.
        if (errno != ENOSYS && errno != EPERM) return false;
        withoutStatx.store(true, std::memory_order_relaxed);
    }
    struct stat st {};
    if ((follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) return false;
    look = {st.st_mode, st.st_uid, st.st_gid, false, false};
    return true;
}

TextfileTarget textfileReplaceTarget(const fs::path& path) {
    TextfileTarget t;
    t.target = path;
    TextfileLook st;
    // One look at the name; a symbolic link is followed to the file it names.
    bool found = textfileLookAt(path, false, st);
    if (found && S_ISLNK(st.mode)) {
        std::error_code ec;
        const fs::path real = fs::weakly_canonical(path, ec);
        if (ec) {
            t.error = {WriteError::At::Target, ec.value()};
            return t;
        }
        t.target = real;
        found = textfileLookAt(t.target, true, st);
    }
    if (!found) {
        if (errno != ENOENT) t.error = {WriteError::At::Folder, errno};
        return t;
    }
    t.exists = true;
    t.mode = st.mode & 0777;
    t.group = st.group;
    // The user's own file that its owner may write and that is not immutable may be written:
    // for its owner the owner's bits decide, access lists or not. Any other is asked of the
    // system (groups, access lists, the superuser's rights).
    const bool ownWritable = st.owner == beside::thisUser() && (st.mode & S_IWUSR) != 0 && st.fixedKnown && !st.fixed;
    if (!S_ISREG(st.mode))
        t.error = {WriteError::At::Target, S_ISDIR(st.mode) ? EISDIR : EINVAL};
    else if ((st.mode & 0222) == 0)
        t.error = {WriteError::At::Target, EACCES};  // read-only, also for the superuser
    else if (!ownWritable && ::access(t.target.c_str(), W_OK) != 0)
        t.error = {WriteError::At::Target, errno};
    return t;
}

// Removes a file made beside a target, and then its lock.
void textfileRemoveBeside(const fs::path& beside, int lockFd = -1) {
    if (::unlink(beside.c_str()) == 0) noteFolderChange(beside, FolderChange::Passing);
    if (lockFd >= 0) ::close(lockFd);
}

// The last failure, and the room left under the full-disk test hook.
thread_local WriteFailure textfileLastFailure;
std::optional<std::uintmax_t> textfileWriteBudget;

// Takes a closed file's size from the room of the test hook: false when it did not fit.
bool textfileFits(std::uintmax_t size) {
    if (!textfileWriteBudget) return true;
    if (size > *textfileWriteBudget) {
        *textfileWriteBudget = 0;
        return false;
    }
    *textfileWriteBudget -= size;
    return true;
}

// Whether a file that holds `size` bytes with its next write still fits in the room of the
// test hook; one that does not fills the disk.
bool textfileGrowthFits(std::uintmax_t size) {
    if (!textfileWriteBudget || size <= *textfileWriteBudget) return true;
    *textfileWriteBudget = 0;
    return false;
}

}  // namespace

void failWritesAfter(std::optional<std::uintmax_t> bytes) { textfileWriteBudget = bytes; }

const WriteFailure& lastWriteFailure() { return textfileLastFailure; }

bool besideFileName(std::string_view name, long& pid) {
    beside::NameParts parts;
    if (!beside::parseName(name, beside::kFilePrefix, parts)) return false;
    pid = parts.pid;
    return true;
}

namespace {

// Puts the file made beside its target in its place: with `exchange` (over a file that stands)
// the two change places and the old one goes; otherwise, or where the file system cannot
// exchange them, the new file's name is given to the target.
bool textfilePlace(const fs::path& besideFile, const fs::path& target, bool exchange, std::error_code& ec) {
    ec.clear();
    // On ext4 a rename over an existing file also starts writing the new one out at once,
    // which costs the writer about as much again as the exchange and the removal together.
    if (exchange && !beside::exchangeUnsupportedForTests() &&
        ::renameat2(AT_FDCWD, besideFile.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        textfileRemoveBeside(besideFile);
        return true;
    }
    if (::rename(besideFile.c_str(), target.c_str()) == 0) {
        noteFileMade(target);
        return true;
    }
    ec.assign(errno, std::generic_category());
    return false;
}

// What the file system of a file made beside its target lets the writer leave out: a close
// that cannot fail (nothing of the file is written out then), and where a rename over a file
// costs no more than the exchange.
struct TextfileSystem {
    bool closeCannotFail = false;
    bool renameOverIsCheap = false;
};

// The file just made, open as `fd`: its group and mode, and what its file system lets the
// writer leave out (asked once per mount, by the mount's number that is never given again
// while the system runs; where the system has no such number, asked each time). False with
// errno when the file cannot be looked at.
bool textfileLookAtMade(int fd, gid_t& group, mode_t& mode, TextfileSystem& system) {
    // The mount's unique number (stx_mnt_id where the answer's mask holds this bit).
    constexpr unsigned kMountIdUnique = 0x4000;
    struct statx sx {};
    std::uint64_t mount = 0;
    bool mountKnown = false;
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_TYPE | STATX_MODE | STATX_GID | kMountIdUnique, &sx) == 0) {
        group = sx.stx_gid;
        mode = sx.stx_mode;
        mountKnown = (sx.stx_mask & kMountIdUnique) != 0;
        mount = sx.stx_mnt_id;
    } else {
        if (errno != ENOSYS && errno != EPERM) return false;
        struct stat st {};
        if (::fstat(fd, &st) != 0) return false;
        group = st.st_gid;
        mode = st.st_mode;
    }
    struct Known {
        std::uint64_t mount;
        TextfileSystem system;
    };
    thread_local std::vector<Known> known;
    if (mountKnown)
        for (const Known& k : known)
            if (k.mount == mount) {
                system = k.system;
                return true;
            }
    system = {};
    struct statfs fsInfo {};
    if (::fstatfs(fd, &fsInfo) != 0) return true;
    // Local file systems whose files hold nothing back for the close: ext2/3/4 and tmpfs.
    constexpr decltype(fsInfo.f_type) kExt = 0xEF53, kTmpfs = 0x01021994;
    system.closeCannotFail = fsInfo.f_type == kExt || fsInfo.f_type == kTmpfs;
    system.renameOverIsCheap = fsInfo.f_type == kTmpfs;
    if (mountKnown && known.size() < 16) known.push_back({mount, system});
    return true;
}

}  // namespace

bool putInPlace(const fs::path& besideFile, const fs::path& target, std::error_code& ec) {
    return textfilePlace(besideFile, target, true, ec);
}

std::string writeErrorText(const WriteError& error, const fs::path& target) {
    using At = WriteError::At;
    if (!error.failed()) return {};
    const std::string folder = target.parent_path().empty() ? std::string(".") : target.parent_path().string();
    switch (error.number) {
    case ENOSPC: return "ディスクの空き容量が不足しています。";
    case EDQUOT: return "ディスクの使用量が上限 (クォータ) に達しています。";
    case EROFS: return "ディスクが読み取り専用です (書き込みできないドライブです)。";
    case EIO: return "ディスクの読み書きでエラーが発生しました。";
    case ENAMETOOLONG: return "ファイル名が長すぎます。";
    case EMFILE:
    case ENFILE: return "同時に開けるファイルの数を超えました。";
    case EISDIR: return "同じ名前のフォルダがあります。";
    case EACCES:
    case EPERM:
        if (error.at == At::Target) {
            struct stat st {};
            if (::stat(target.c_str(), &st) == 0 && (st.st_mode & 0222) == 0) return "ファイルが読み取り専用です。";
            return "ファイルに書き込む権限がありません。";
        }
        if (error.at == At::Writing) {
            // Its name could not be given to the new file: in a folder that only lets each user
            // replace their own files, the file is another user's.
            struct stat file {}, dir {};
            if (::lstat(target.c_str(), &file) == 0 && file.st_uid != ::geteuid() && ::stat(folder.c_str(), &dir) == 0 &&
                (dir.st_mode & S_ISVTX) != 0)
                return "ファイルがほかのユーザーのもので、このフォルダでは置き換えられません。";
        }
        return "フォルダ [" + folder + "] に書き込めません (書き込む権限がありません)。";
    case ENOENT:
    case ENOTDIR:
        if (error.at != At::Folder) {
            // The folder stands: what went is the file that was being written.
            struct stat dir {};
            if (::stat(folder.c_str(), &dir) == 0 && S_ISDIR(dir.st_mode))
                return "書き込み中のファイルがなくなりました (ほかのプログラムに削除されました)。";
        }
        return "フォルダ [" + folder + "] がありません。";
    default: break;
    }
    if (error.at == At::Target && error.number == EINVAL) return "ファイルではないものが同じ名前であります。";
    return "書き込み中にエラーが発生しました (エラー番号 " + std::to_string(error.number) + ")。";
}

// The file's bytes on their way to its descriptor: gathered, written in large pieces, the
// first error kept.
struct RewrittenFile::Channel : std::streambuf {
    int fd = -1;
    // A second descriptor of a file made beside its target, which holds the file's lock from
    // the close of `fd` until the file has taken its target's name or gone; -1 otherwise.
    int lockFd = -1;
    bool locked = false;      // `fd` holds the lock on the file
    // Its close cannot fail: `fd` itself keeps the lock until the file has taken its target's
    // name or gone, and is closed then.
    bool closeLater = false;
    bool exchange = true;  // it goes in place by an exchange with the file it replaces
    int error = 0;            // errno of the first write that failed
    std::uintmax_t taken = 0;  // bytes written to the file
    // Small: a text writer hands its bytes over in pieces of its own size, which go to the
    // file at once; a buffer as large would take fresh memory for every file.
    char buffer[8192];
    std::ostream out{this};

    void attach(int descriptor, bool holdsLock, bool closeCannotFail = false, bool byExchange = true) {
        fd = descriptor;
        locked = holdsLock;
        closeLater = holdsLock && closeCannotFail;
        exchange = byExchange;
        lockFd = -1;
        error = 0;
        taken = 0;
        setp(buffer, buffer + sizeof buffer);
        out.clear();
    }
    bool writeOut(const char* p, std::size_t n) {
        if (error) return false;
        if (!textfileGrowthFits(taken + n)) {
            error = ENOSPC;
            return false;
        }
        while (n > 0) {
            const ssize_t w = ::write(fd, p, n);
            if (w < 0) {
                if (errno == EINTR) continue;
                error = errno;
                return false;
            }
            p += w;
            n -= static_cast<std::size_t>(w);
            taken += static_cast<std::uintmax_t>(w);
        }
        return true;
    }
    bool drain() {
        const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
        setp(buffer, buffer + sizeof buffer);
        return writeOut(buffer, n);
    }
    int_type overflow(int_type c) override {
        if (fd < 0 || !drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (fd < 0) return 0;
        const auto size = static_cast<std::size_t>(n);
        if (size <= static_cast<std::size_t>(epptr() - pptr())) {
            std::memcpy(pptr(), s, size);
            pbump(static_cast<int>(size));
            return n;
        }
        if (!drain() || !writeOut(s, size)) return 0;
        return n;
    }
    int sync() override { return fd >= 0 && drain() ? 0 : -1; }
    // Writes what is gathered and closes the descriptor (which tells a failure that shows only
    // then, as on a network file system), keeping the lock of the file in `lockFd`: the errno of
    // the first failure, or 0. Where the close cannot fail the descriptor itself is kept.
    int finish() {
        if (fd < 0) return EBADF;
        drain();
        if (closeLater) {
            lockFd = fd;
            fd = -1;
            return error;
        }
        if (locked) lockFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (::close(fd) != 0 && !error) error = errno;
        fd = -1;
        return error;
    }
    // The lock goes with the descriptor that holds it, once the file needs it no more.
    int takeLock() {
        const int held = lockFd;
        lockFd = -1;
        return held;
    }
};

// The channel's buffer is left as it comes (only what was written is read from it): clearing
// it would take as long as writing a small file.
RewrittenFile::RewrittenFile() : channel_(new Channel) {}

RewrittenFile::RewrittenFile(RewrittenFile&& other) noexcept
    : channel_(std::move(other.channel_)),
      path_(std::move(other.path_)),
      beside_(std::move(other.beside_)),
      error_(other.error_),
      exceptionsAtOpen_(other.exceptionsAtOpen_) {
    other.beside_.clear();
}

RewrittenFile::~RewrittenFile() {
    if (unwinding()) discard();
    else close();
}

bool RewrittenFile::isOpen() const { return channel_ && channel_->fd >= 0; }

bool RewrittenFile::good() const { return isOpen() && channel_->out.good(); }

std::ostream& RewrittenFile::stream() {
    if (!channel_) channel_ = std::make_unique<Channel>();
    return channel_->out;
}

bool RewrittenFile::unwinding() const { return !beside_.empty() && std::uncaught_exceptions() > exceptionsAtOpen_; }

RewrittenFile& RewrittenFile::operator=(RewrittenFile&& other) noexcept {
    if (this != &other) {
        close();
        channel_ = std::move(other.channel_);
        path_ = std::move(other.path_);
        beside_ = std::move(other.beside_);
        error_ = other.error_;
        exceptionsAtOpen_ = other.exceptionsAtOpen_;
        other.beside_.clear();
    }
    return *this;
}

void RewrittenFile::fail(WriteError::At at, int number) {
    error_ = {at, number};
    textfileLastFailure = {path_, error_};
}

bool RewrittenFile::open(const fs::path& path) {
    close();
    path_ = path;
    error_ = {};
    // Without waiting: a FIFO without a reader, or a socket, answers at once.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) {
        const int why = errno == ENXIO ? EINVAL : errno;  // no file to write in (a FIFO, a socket)
        fail(why == EACCES || why == EPERM || why == EISDIR || why == EINVAL ? WriteError::At::Target
                                                                             : WriteError::At::Folder,
             why);
        return false;
    }
    // A file or a device (written as it stands) only; a FIFO that has a reader is not written.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISCHR(st.st_mode))) {
        ::close(fd);
        fail(WriteError::At::Target, EINVAL);
        return false;
    }
    if (S_ISCHR(st.st_mode)) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    noteFileMade(path);
    stream();
    channel_->attach(fd, false);
    return true;
}

bool RewrittenFile::openReplacing(const fs::path& target) {
    close();
    path_ = target;
    error_ = {};
    const TextfileTarget t = textfileReplaceTarget(target);
    path_ = t.target;
    if (t.error.failed()) {
        fail(t.error.at, t.error.number);
        return false;
    }
    // A file that replaces another gets its mode at once when it will have its group (the
    // usual case); otherwise it is unreadable to others until it has the mode and group of the
    // one it replaces. A new one gets the usual mode.
    fs::path beside;
    const mode_t atFirst = !t.exists ? 0666 : t.group == beside::thisGroup() ? t.mode : 0600;
    bool locked = false;
    const int fd = beside::makeFile(t.target.parent_path(), beside::kFilePrefix, atFirst, beside, locked);
    if (fd < 0) {
        fail(WriteError::At::Folder, errno);
        return false;
    }
    TextfileSystem system;
    gid_t madeGroup = 0;
    mode_t madeMode = 0;
    // (A look that fails leaves the group and the mode to be set.)
    textfileLookAtMade(fd, madeGroup, madeMode, system);
    if (t.exists) {
        mode_t mode = t.mode;
        // The group where the user may set it; one it may not keeps no more than others have.
        if (madeGroup != t.group && ::fchown(fd, static_cast<uid_t>(-1), t.group) != 0)
            mode = (mode & ~mode_t{070}) | ((mode & 07) << 3);
        if ((madeMode & 07777) != mode && ::fchmod(fd, mode) != 0) {
            const int why = errno;
            textfileRemoveBeside(beside, fd);
            fail(WriteError::At::Folder, why);
            return false;
        }
    }
    stream();
    // Over a file that stands the two change places where a rename over it costs more; a new
    // one takes its name.
    channel_->attach(fd, locked, system.closeCannotFail,
                     t.exists && !system.renameOverIsCheap);
    beside_ = std::move(beside);
    exceptionsAtOpen_ = std::uncaught_exceptions();
    return true;
}

bool RewrittenFile::close() {
    if (!isOpen()) {
        beside_.clear();
        return false;
    }
    Channel& ch = *channel_;
    if (beside_.empty()) {
        // Written in place: cut to what was written.
        ch.drain();
        if (!ch.error && ::ftruncate(ch.fd, static_cast<off_t>(ch.taken)) != 0) ch.error = errno;
    }
    int why = ch.finish();
    if (!why && !textfileFits(ch.taken)) why = ENOSPC;
    if (beside_.empty()) {
        if (why) fail(WriteError::At::Writing, why);
        return why == 0;
    }
    const fs::path beside = std::move(beside_);
    beside_.clear();
    const int lock = ch.takeLock();
    std::error_code ec;
    // A file of a set waits beside its target until the whole set is written (its lock with it).
    if (!why && ReplacementBatch::hold(beside, path_, lock)) return true;
    if (!why && !textfilePlace(beside, path_, ch.exchange, ec)) why = ec.value();
    if (why) {
        textfileRemoveBeside(beside, lock);
        fail(WriteError::At::Writing, why);
    } else if (lock >= 0) {
        ::close(lock);
    }
    return why == 0;
}

void RewrittenFile::discard() {
    if (beside_.empty()) return;
    // The file goes first, then its descriptor (and with it the lock).
    textfileRemoveBeside(beside_);
    beside_.clear();
    if (isOpen()) {
        ::close(channel_->fd);
        channel_->fd = -1;
    }
}

const WriteError& RewrittenFile::error() const {
    // A write that failed while the file is open (the disk filled) is told before the close.
    if (!error_.failed() && isOpen() && channel_->error) error_ = {WriteError::At::Writing, channel_->error};
    return error_;
}

TextWriter::~TextWriter() {
    // A file that its run gives up while writing it is discarded unwritten.
    if (!file_.unwinding()) flush();
}

TextWriter& TextWriter::operator=(TextWriter&& other) {
    if (this != &other) {
        flush();
        file_ = std::move(other.file_);
        pending_ = std::move(other.pending_);
        other.pending_.clear();
    }
    return *this;
}

void TextWriter::flush() {
    if (!pending_.empty() && file_.isOpen())
        file_.stream().write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
}

void TextWriter::restart() {
    flush();
    file_.close();
    pending_.clear();
    // Room for a whole chunk and the write that completes it, taken once: a buffer that
    // grew by doubling would take fresh memory at each step.
    pending_.reserve(kWriteChunk + kWriteChunk / 16);
}

bool TextWriter::open(const fs::path& path) {
    restart();
    return file_.open(path);
}

bool TextWriter::openReplacing(const fs::path& target) {
    restart();
    return file_.openReplacing(target);
}

void TextWriter::write(std::string_view utf8) {
    if (!file_.isOpen()) return;
    appendUtf8AsCp932(pending_, utf8);
    if (pending_.size() >= kWriteChunk) flush();
}

void TextWriter::writeBytes(std::string_view raw) {
    if (!file_.isOpen()) return;
    flush();
    file_.stream().write(raw.data(), static_cast<std::streamsize>(raw.size()));
}

void TextWriter::line(std::string_view utf8) {
    write(utf8);
    if (file_.isOpen()) pending_ += "\r\n";  // the same bytes in CP932
}

bool TextWriter::close() {
    if (!file_.isOpen()) return false;
    flush();
    return file_.close();
}

void TextWriter::discard() {
    pending_.clear();
    file_.discard();
}

bool writeTextLines(const fs::path& path, const std::vector<std::string>& lines) {
    return replaceFile(path, [&](TextWriter& w) {
               for (const auto& l : lines) w.line(l);
               return true;
           })
        .ok();
}

bool copyFileReplacing(const fs::path& from, const fs::path& to) {
    const std::optional<std::string> bytes = readFileBytes(from);
    if (!bytes) return false;
    return replaceFile(to, [&](TextWriter& w) {
               w.writeBytes(*bytes);
               return true;
           })
        .ok();
}

ReplaceResult replaceFile(const fs::path& path, const std::function<bool(TextWriter&)>& write) {
    TextWriter out;
    if (!out.openReplacing(path)) return {ReplaceError::CannotOpen, out.path(), out.error()};
    const fs::path target = out.path();
    // An exception out of `write` discards the new file as it unwinds `out`.
    if (!write(out)) {
        // Nothing takes the target's place: the new file is dropped unfinished.
        out.discard();
        return {ReplaceError::WriteFailed, target, {}};
    }
    if (!out.close()) return {ReplaceError::WriteFailed, target, out.error()};
    return {};
}

}  // namespace platform
