#include "platform/files.h"

#include <algorithm>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

char foldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return true;
}

}  // namespace

bool wildcardMatchNoCase(std::string_view pattern, std::string_view name) {
    // Iterative match with back-tracking to the last "*".
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || foldAscii(pattern[p]) == foldAscii(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::optional<fs::path> findFileNoCase(const fs::path& dir, std::string_view name) {
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    fs::path exact = dir / fs::path(std::string(name));
    if (fs::exists(exact, ec)) return exact;
    std::optional<fs::path> found;
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (equalNoCase(entry, name)) {
            fs::path p = dir / entry;
            // Several spellings of one name: take the first in name order, so the choice is stable.
            if (!found || p.filename().string() < found->filename().string()) found = p;
        }
    }
    return found;
}

fs::path resolveNoCase(const fs::path& dir, std::string_view name) {
    if (auto f = findFileNoCase(dir, name)) return *f;
    return dir / fs::path(std::string(name));
}

fs::path resolvePathNoCase(const fs::path& path) {
    std::string name = path.filename().string();
    if (name.empty()) return path;
    return resolveNoCase(path.parent_path(), name);
}

std::vector<fs::path> globNoCase(const fs::path& dir, std::string_view pattern) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        std::string entry = it->path().filename().string();
        if (wildcardMatchNoCase(pattern, entry)) out.push_back(dir / entry);
    }
    std::sort(out.begin(), out.end());
    return out;
}

int removeMatching(const fs::path& dir, std::string_view pattern) {
    int count = 0;
    for (const auto& p : globNoCase(dir, pattern)) {
        std::error_code ec;
        if (fs::remove(p, ec)) ++count;
    }
    return count;
}

fs::path executableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec);
    return exe.parent_path();
}

std::optional<fs::path> findProgram(const fs::path& dir, std::string_view windowsName) {
    std::string_view stem = windowsName;
    if (stem.size() > 4 && equalNoCase(stem.substr(stem.size() - 4), ".exe"))
        stem.remove_suffix(4);
    for (std::string_view candidate : {stem, windowsName}) {
        auto f = findFileNoCase(dir, candidate);
        std::error_code ec;
        if (f && fs::is_regular_file(*f, ec) && ::access(f->c_str(), X_OK) == 0) return f;
    }
    return std::nullopt;
}

}  // namespace platform
