#include "platform/textfile.h"

#include "platform/cp932.h"

#include <iterator>
#include <system_error>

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
}  // namespace

RewrittenFile::RewrittenFile(RewrittenFile&& other) noexcept
    : out_(std::move(other.out_)), path_(std::move(other.path_)), oldSize_(other.oldSize_) {
    other.oldSize_ = 0;
}

RewrittenFile& RewrittenFile::operator=(RewrittenFile&& other) noexcept {
    if (this != &other) {
        close();
        out_ = std::move(other.out_);
        path_ = std::move(other.path_);
        oldSize_ = other.oldSize_;
        other.oldSize_ = 0;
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

bool RewrittenFile::close() {
    if (!out_.is_open()) return false;
    out_.flush();
    const std::streamoff written = out_.tellp();
    bool ok = out_.good() && written >= 0;
    out_.close();
    ok = ok && !out_.fail();
    if (ok && written < oldSize_) {
        std::error_code ec;
        fs::resize_file(path_, static_cast<std::uintmax_t>(written), ec);
        ok = !ec;
    }
    oldSize_ = 0;
    return ok;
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

bool TextWriter::open(const fs::path& path) {
    flush();
    file_.close();
    pending_.clear();
    // Room for a whole chunk and the write that completes it, taken once: a buffer that
    // grew by doubling would take fresh memory at each step.
    pending_.reserve(kWriteChunk + kWriteChunk / 16);
    return file_.open(path);
}

void TextWriter::write(std::string_view utf8) {
    if (!file_.isOpen()) return;
    appendUtf8AsCp932(pending_, utf8);
    if (pending_.size() >= kWriteChunk) flush();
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

bool writeTextLines(const fs::path& path, const std::vector<std::string>& lines) {
    TextWriter w;
    if (!w.open(path)) return false;
    for (const auto& l : lines) w.line(l);
    return w.close();
}

ReplaceResult replaceFile(const fs::path& path, const std::function<bool(TextWriter&)>& write) {
    ReplaceResult result;
    std::error_code ec;
    fs::path target = path;
    if (fs::is_symlink(target, ec)) {
        const fs::path real = fs::weakly_canonical(target, ec);
        if (ec) return {ReplaceError::CannotOpen, path};
        target = real;
    }
    const fs::file_status st = fs::status(target, ec);
    const bool exists = !ec && fs::exists(st);
    if (exists) {
        constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        if (!fs::is_regular_file(st) || (st.permissions() & anyWrite) == fs::perms::none ||
            ::access(target.c_str(), W_OK) != 0)
            return {ReplaceError::CannotOpen, target};
    }
    // A short name, so that a target whose name is as long as the system allows still works.
    static int writes = 0;
    const fs::path temp = target.parent_path() /
                          (".kz~" + std::to_string(static_cast<long>(::getpid())) + "~" + std::to_string(++writes));
    TextWriter out;
    if (!out.open(temp)) return {ReplaceError::CannotOpen, target};
    bool written = false;
    try {
        written = write(out);
    } catch (...) {
        out.close();
        fs::remove(temp, ec);
        throw;
    }
    const bool closed = out.close();
    if (!written || !closed) {
        fs::remove(temp, ec);
        return {ReplaceError::WriteFailed, target};
    }
    if (exists) fs::permissions(temp, st.permissions(), ec);
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return {ReplaceError::WriteFailed, target};
    }
    return result;
}

}  // namespace platform
