// Line-oriented text files: CP932 on disk, UTF-8 in memory, CR LF line ends.
#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <system_error>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes; nullopt when it cannot be opened or read (a folder, a
// read that fails midway).
std::optional<std::string> readFileBytes(const fs::path& path);

// Splits file bytes into lines: LF ends a line, a trailing CR is stripped; every other byte
// is kept. A last line without a line end is still a line; an empty file gives no lines.
std::vector<std::string> splitLines(std::string_view bytes);

// Reads a CP932 text file as UTF-8 lines; nullopt when it cannot be opened.
std::optional<std::vector<std::string>> readTextLines(const fs::path& path);

// Sequential reader over the lines of a text file (UTF-8), with the 1-based number of the
// line last taken, for error reports.
class LineReader {
public:
    bool open(const fs::path& path);  // false when the file cannot be opened
    void setLines(std::vector<std::string> lines);
    bool next(std::string& line);  // false at end of file
    bool atEnd() const { return pos_ >= lines_.size(); }
    int lineNumber() const { return static_cast<int>(pos_); }
    const std::vector<std::string>& lines() const { return lines_; }
private:
    std::vector<std::string> lines_;
    std::size_t pos_ = 0;
};

// Why a file could not be written: the error the system gave (errno) and what it concerned.
struct WriteError {
    enum class At {
        None,
        Target,   // the file to be replaced may not be written (read-only, another user's)
        Folder,   // no new file could be made in its folder
        Writing,  // writing the new file, or putting it in its target's place, failed
    };
    At at = At::None;
    int number = 0;
    bool failed() const { return at != At::None; }
};

// The reason of a failure in the words of the system's boxes ("ディスクの空き容量が不足
// しています。"); `target` is the file that was to be written. Empty when nothing failed.
std::string writeErrorText(const WriteError& error, const fs::path& target);

// The last failure of a writer of this layer on this thread and the file it concerned, for
// the boxes that tell it.
struct WriteFailure {
    fs::path target;
    WriteError error;
};
const WriteFailure& lastWriteFailure();

// Puts a file written whole beside its target (same folder) in the target's place. Every
// writer that replaces a file ends here. false, with `ec` set, when it could not: the file
// beside then stays for the caller to remove.
bool putInPlace(const fs::path& besideFile, const fs::path& target, std::error_code& ec);

// The name pattern of the files made beside their targets: ".kz~<pid>~<random hex>", where the
// file system keeps no locks followed by "~<machine>". True when `name` is of it; `pid` then
// holds the process that made it.
bool besideFileName(std::string_view name, long& pid);

// For tests: the names tried first (in order) for the next files made beside a target,
// before names of the random kind; an empty list lifts it.
void tryBesideNamesFirst(std::vector<std::string> names);

// For tests: every file system answers the writers' locks with ENOLCK, as one that keeps no
// locks does (false lifts it).
void pretendLocksUnsupported(bool unsupported);
// For tests: every file system answers an exchange of two names (or a rename that may not
// replace) with EINVAL, as a FUSE or network file system may (false lifts it).
void pretendExchangeUnsupported(bool unsupported);

// A file written anew over the one that stands at its path.
//
// Opened with `openReplacing`, the file is written beside its target (same folder, a name of
// its own pattern, made exclusively: a name that exists is never opened and a link there is
// never followed) and takes the target's place when it is closed (or the writer ends) with
// everything written: a new file (never the inode of another) with the mode of the one it
// replaces and its group where the user may set it (otherwise the group gets no more than
// others have); a reader that holds the old file keeps reading its bytes. A write that
// failed, or a `discard`, leaves the target as it was, byte for byte, and removes the new
// file. So does the end of a writer that an exception unwinds (one thrown after the file was
// opened: a run that stops while the file is being written), so that no file is put in place
// cut short. A symbolic link at the target is written through. An existing target that may
// not be written (not a regular file, no write permission, also for the superuser) is left
// alone, never opened. While the new file stands beside its target the writer holds a lock
// on it (leftovers.h), so that no other run takes it for a killed run's.
//
// Opened with `open`, the file at the path is written over in place and cut to the new
// length when it is closed: only for a target that cannot be replaced (a device). A FIFO, a
// socket or a folder there is refused without waiting for a reader.
class RewrittenFile {
public:
    RewrittenFile();
    RewrittenFile(RewrittenFile&& other) noexcept;
    RewrittenFile& operator=(RewrittenFile&& other) noexcept;
    ~RewrittenFile();
    bool open(const fs::path& path);            // binary; false when the file cannot be written
    bool openReplacing(const fs::path& target); // binary; false when no new file can be made
    bool isOpen() const;
    const fs::path& path() const { return path_; }  // of the last open (the target)
    std::ostream& stream();
    bool good() const;
    // Ends the file at what was written (or puts the new file in its target's place); false
    // when writing failed (or nothing was open).
    bool close();
    void discard();  // a file opened with openReplacing ends without touching its target
    // True while an exception thrown since openReplacing unwinds: the file is to be discarded.
    bool unwinding() const;
    // Why the last open or close failed, or a write since the open (At::None when none did).
    const WriteError& error() const;
private:
    struct Channel;
    void fail(WriteError::At at, int number);
    std::unique_ptr<Channel> channel_;
    fs::path path_;
    fs::path beside_;  // the new file while openReplacing's file is written; empty otherwise
    mutable WriteError error_;
    int exceptionsAtOpen_ = 0;  // std::uncaught_exceptions() when openReplacing made the file
};

// Writes UTF-8 text as CP932 with CR LF line ends. The file is created when opened.
// The converted bytes gather in a buffer of the writer's own and go to the file in large
// pieces (and at close, or when the writer ends). `openReplacing` writes beside the target
// and puts the file in its place when closed whole, as RewrittenFile does.
class TextWriter {
public:
    TextWriter() = default;
    explicit TextWriter(const fs::path& path) { open(path); }
    TextWriter(TextWriter&&) = default;
    TextWriter& operator=(TextWriter&& other);
    ~TextWriter();
    bool open(const fs::path& path);
    bool openReplacing(const fs::path& target);            // false when no file can be made
    bool isOpen() const { return file_.isOpen(); }
    const fs::path& path() const { return file_.path(); }  // of the last open (the target)
    void write(std::string_view utf8);                     // text without a line end
    void line(std::string_view utf8 = {});                 // text followed by "\r\n"
    void writeBytes(std::string_view raw);                 // bytes as they stand
    bool close();                                          // false when writing failed
    void discard();  // a writer opened with openReplacing ends without touching its target
    // True while an exception thrown since openReplacing unwinds: the writer's end discards
    // its file (RewrittenFile).
    bool unwinding() const { return file_.unwinding(); }
    bool good() const { return file_.good(); }
    const WriteError& error() const { return file_.error(); }
private:
    void restart();  // the open file closed, the buffer empty and ready
    void flush();
    RewrittenFile file_;
    std::string pending_;
};

// Writes all lines (each ended with CR LF) beside the file and puts them in its place once
// written whole; false when the file cannot be written (the earlier file then stays as it
// was).
bool writeTextLines(const fs::path& path, const std::vector<std::string>& lines);

// Copies a file's bytes over `to` the same way: beside it first, then in its place; a copy
// that fails leaves `to` as it was and nothing beside it.
bool copyFileReplacing(const fs::path& from, const fs::path& to);

// For tests: the files of this layer take `bytes` more bytes in all; a file that would take
// more fails when it is closed with ENOSPC, as on a file system that has filled up, and a write
// that would make one file alone larger than the room left fails at once (the disk fills while
// it is written). nullopt lifts it.
void failWritesAfter(std::optional<std::uintmax_t> bytes);

// Why a file could not be written anew.
enum class ReplaceError {
    None,
    CannotOpen,   // the target may not be written, or no new file can be made beside it
    WriteFailed,  // writing the new file, or putting it in the target's place, failed
};

struct ReplaceResult {
    ReplaceError error = ReplaceError::None;
    fs::path path;  // the file the failure concerns
    WriteError why;  // the error the system gave
    bool ok() const { return error == ReplaceError::None; }
};

// Writes the file at `target` anew without ever leaving it cut short: `write` fills a new
// file beside the target (same folder, a short name of its own), which takes the target's
// place only when `write` returned true and the file was closed whole; otherwise the new
// file is removed and the target stays as it was, byte for byte. A symbolic link is written
// through: the file it names is replaced, the link stays. An existing target that may not be
// written (not a regular file, no write permission, also for the superuser) is left alone.
// The new file keeps the permissions of the one it replaces.
ReplaceResult replaceFile(const fs::path& target, const std::function<bool(TextWriter&)>& write);

}  // namespace platform
