#include "platform/textfile.h"

#include "platform/cp932.h"
#include "platform/replacement_batch.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::optional<std::string> readFileBytes(const fs::path& path) {
    // A folder opens as a stream but cannot be read; the file buffer reports a failed read
    // (a folder, an I/O error midway) by throwing. Either is a file that cannot be read.
    std::error_code ec;
    if (fs::is_directory(path, ec)) return std::nullopt;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return bytes;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
}

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) end = bytes.size();
        std::size_t len = end - start;
        if (len > 0 && bytes[start + len - 1] == '\r') --len;
        lines.emplace_back(bytes.substr(start, len));
        start = next;
    }
    return lines;
}

std::optional<std::vector<std::string>> readTextLines(const fs::path& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    std::vector<std::string> lines = splitLines(*bytes);
    for (auto& l : lines) l = cp932ToUtf8(l);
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
// whether it exists and its permissions.
struct TextfileTarget {
    ReplaceError error = ReplaceError::None;
    fs::path target;
    bool exists = false;
    fs::perms perms = fs::perms::none;
};

TextfileTarget textfileReplaceTarget(const fs::path& path) {
    std::error_code ec;
    TextfileTarget t;
    t.target = path;
    if (fs::is_symlink(path, ec)) {
        const fs::path real = fs::weakly_canonical(path, ec);
        if (ec) return {ReplaceError::CannotOpen, path};
        t.target = real;
    }
    const fs::file_status st = fs::status(t.target, ec);
    t.exists = !ec && fs::exists(st);
    if (t.exists) {
        constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        if (!fs::is_regular_file(st) || (st.permissions() & anyWrite) == fs::perms::none ||
            ::access(t.target.c_str(), W_OK) != 0)
            t.error = ReplaceError::CannotOpen;
        t.perms = st.permissions();
    }
    return t;
}

// A short name beside the target, so that a target whose name is as long as the system
// allows still works.
fs::path textfileTempBeside(const fs::path& target) {
    static const std::string prefix = ".kz~" + std::to_string(static_cast<long>(::getpid())) + "~";
    static int writes = 0;
    return target.parent_path() / (prefix + std::to_string(++writes));
}

// The spares of the living SpareFiles: files that replacements put aside, by folder; a
// spare is taken out while a file is written over it.
struct TextfileSpares {
    int users = 0;
    std::vector<fs::path> files;
};
TextfileSpares& textfileSpares() {
    static TextfileSpares spares;
    return spares;
}

std::optional<fs::path> takeSpareBeside(const fs::path& target) {
    TextfileSpares& s = textfileSpares();
    if (s.users == 0) return std::nullopt;
    const fs::path folder = target.parent_path();
    for (auto it = s.files.rbegin(); it != s.files.rend(); ++it) {
        if (it->parent_path() != folder) continue;
        fs::path spare = *it;
        s.files.erase(std::next(it).base());
        return spare;
    }
    return std::nullopt;
}

// Keeps a file put aside as a spare while spares are kept; removes it otherwise.
void keepOrRemove(const fs::path& file) {
    TextfileSpares& s = textfileSpares();
    if (s.users > 0) {
        s.files.push_back(file);
        return;
    }
    std::error_code ec;
    fs::remove(file, ec);
}

// The room left under the full-disk test hook, or none.
std::optional<std::uintmax_t> textfileWriteBudget;

// Takes a closed file's size from the room of the test hook: false when it did not fit.
bool textfileFits(std::streamoff written) {
    if (!textfileWriteBudget) return true;
    const auto size = static_cast<std::uintmax_t>(written);
    if (size > *textfileWriteBudget) {
        *textfileWriteBudget = 0;
        return false;
    }
    *textfileWriteBudget -= size;
    return true;
}

}  // namespace

void failWritesAfter(std::optional<std::uintmax_t> bytes) { textfileWriteBudget = bytes; }

RewrittenFile::RewrittenFile(RewrittenFile&& other) noexcept
    : out_(std::move(other.out_)),
      path_(std::move(other.path_)),
      oldSize_(other.oldSize_),
      replacing_(std::move(other.replacing_)),
      exceptionsAtOpen_(other.exceptionsAtOpen_) {
    other.oldSize_ = 0;
    other.replacing_.reset();
}

RewrittenFile::~RewrittenFile() {
    if (unwinding()) discard();
    else close();
}

bool RewrittenFile::unwinding() const { return replacing_ && std::uncaught_exceptions() > exceptionsAtOpen_; }

RewrittenFile& RewrittenFile::operator=(RewrittenFile&& other) noexcept {
    if (this != &other) {
        close();
        out_ = std::move(other.out_);
        path_ = std::move(other.path_);
        oldSize_ = other.oldSize_;
        replacing_ = std::move(other.replacing_);
        exceptionsAtOpen_ = other.exceptionsAtOpen_;
        other.oldSize_ = 0;
        other.replacing_.reset();
    }
    return *this;
}

bool RewrittenFile::open(const fs::path& path) {
    close();
    out_.clear();
    path_ = path;
    oldSize_ = 0;
    // An existing file opens for update (its bytes stay until written over); a missing one,
    // or one that cannot be read back, is made or cut as usual.
    out_.open(path, std::ios::binary | std::ios::in | std::ios::out);
    if (out_.is_open()) {
        out_.seekp(0, std::ios::end);
        oldSize_ = out_.tellp();
        out_.seekp(0);
        if (!out_ || oldSize_ < 0) {
            out_.close();
            oldSize_ = 0;
        }
    }
    if (!out_.is_open()) {
        out_.clear();
        out_.open(path, std::ios::binary | std::ios::out | std::ios::trunc);
    }
    return out_.is_open();
}

bool RewrittenFile::openReplacing(const fs::path& target) {
    close();
    out_.clear();
    path_ = target;
    oldSize_ = 0;
    const TextfileTarget t = textfileReplaceTarget(target);
    if (t.error != ReplaceError::None) return false;
    path_ = t.target;
    // Over a spare, where a file stands to be replaced (a new name is made anew): written
    // over in place and cut to its length when closed, as open() does.
    if (std::optional<fs::path> spare = t.exists ? takeSpareBeside(t.target) : std::nullopt) {
        out_.open(*spare, std::ios::binary | std::ios::in | std::ios::out);
        if (out_.is_open()) {
            out_.seekp(0, std::ios::end);
            oldSize_ = out_.tellp();
            out_.seekp(0);
            if (out_ && oldSize_ >= 0) {
                replacing_ = Replacement{*spare, true, t.perms, true};
                exceptionsAtOpen_ = std::uncaught_exceptions();
                return true;
            }
            out_.close();
        }
        out_.clear();
        oldSize_ = 0;
        std::error_code ec;
        fs::remove(*spare, ec);
    }
    Replacement r{textfileTempBeside(t.target), t.exists, t.perms, false};
    out_.open(r.temp, std::ios::binary | std::ios::out | std::ios::trunc);
    if (!out_.is_open()) {
        out_.clear();
        std::error_code ec;
        fs::remove(r.temp, ec);
        return false;
    }
    replacing_ = std::move(r);
    exceptionsAtOpen_ = std::uncaught_exceptions();
    return true;
}

bool RewrittenFile::close() {
    if (!out_.is_open()) {
        replacing_.reset();
        return false;
    }
    out_.flush();
    const std::streamoff written = out_.tellp();
    bool ok = out_.good() && written >= 0;
    out_.close();
    ok = ok && !out_.fail() && textfileFits(written);
    std::error_code ec;
    if (replacing_) {
        const Replacement r = std::move(*replacing_);
        replacing_.reset();
        const std::streamoff spareSize = oldSize_;
        oldSize_ = 0;
        if (ok && r.overSpare && written < spareSize) {
            fs::resize_file(r.temp, static_cast<std::uintmax_t>(written), ec);
            ok = !ec;
        }
        if (ok && r.exists) {
            fs::permissions(r.temp, r.perms, ec);
            ok = !ec;
        }
        // A file of a set waits beside its target until the whole set is written.
        if (ok && ReplacementBatch::hold(r.temp, path_)) return true;
        if (ok && r.exists && textfileSpares().users > 0 &&
            ::renameat2(AT_FDCWD, r.temp.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE) == 0) {
            // The file replaced now stands under the short name: the next spare, unless it has
            // other names or another owner (writing over it would change them, or fail).
            struct stat st {};
            if (::stat(r.temp.c_str(), &st) == 0 && st.st_nlink == 1 && st.st_uid == ::geteuid())
                keepOrRemove(r.temp);
            else
                fs::remove(r.temp, ec);
            return true;
        }
        if (ok) {
            fs::rename(r.temp, path_, ec);
            ok = !ec;
        }
        if (!ok) keepOrRemove(r.temp);
        return ok;
    }
    if (ok && written < oldSize_) {
        fs::resize_file(path_, static_cast<std::uintmax_t>(written), ec);
        ok = !ec;
    }
    oldSize_ = 0;
    return ok;
}

void RewrittenFile::discard() {
    if (!replacing_) return;
    out_.close();
    keepOrRemove(replacing_->temp);
    replacing_.reset();
    oldSize_ = 0;
}

SpareFiles::SpareFiles() { ++textfileSpares().users; }

SpareFiles::~SpareFiles() {
    TextfileSpares& s = textfileSpares();
    if (--s.users > 0) return;
    for (const fs::path& file : s.files) {
        std::error_code ec;
        fs::remove(file, ec);
    }
    s.files.clear();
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
    write("\r\n");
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
    const TextfileTarget t = textfileReplaceTarget(path);
    if (t.error != ReplaceError::None) return {t.error, t.target};
    TextWriter out;
    if (!out.openReplacing(t.target)) return {ReplaceError::CannotOpen, t.target};
    // An exception out of `write` discards the new file as it unwinds `out`.
    if (!write(out)) {
        // Nothing takes the target's place: the new file is dropped unfinished.
        out.discard();
        return {ReplaceError::WriteFailed, t.target};
    }
    if (!out.close()) return {ReplaceError::WriteFailed, t.target};
    return {};
}

}  // namespace platform
