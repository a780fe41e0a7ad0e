#include "platform/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <string>
#include <system_error>

namespace platform {
namespace {

char foldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return true;
}

// Whether an entry of `folder` of the given dirent type is a regular file: a link, or an
// entry of a file system that leaves the type out, is looked at.
bool regularEntry(const std::string& folder, std::string_view name, unsigned char type) {
    if (type == DT_REG) return true;
    if (type != DT_UNKNOWN && type != DT_LNK) return false;
    struct stat st {};
    const std::string full = folder + "/" + std::string(name);
    return ::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string folderText(const fs::path& dir) { return dir.empty() ? std::string(".") : dir.string(); }

// Calls `visit(name, type)` for each entry of `dir` but "." and "..", with its dirent type.
// The folder is read with readdir: the run looks names up in the program folder many times,
// and building a path object per entry cost more than the rest of a lookup.
template <typename Visit>
void forEachEntry(const fs::path& dir, Visit visit) {
    DIR* d = ::opendir(folderText(dir).c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name(e->d_name);
        if (name == "." || name == "..") continue;
        visit(name, e->d_type);
    }
    ::closedir(d);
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

namespace {
thread_local FolderListing* currentListing = nullptr;
}  // namespace

FolderListing::FolderListing(const fs::path& dir) : dir_(dir), outer_(currentListing) {
    // In the order the folder gives them: a look-up goes through every name anyway, and
    // sorting the names of a large folder cost more than the look-ups of a run.
    forEachEntry(dir, [&](std::string_view entry, unsigned char type) {
        names_.emplace_back(entry);
        types_.push_back(type);
    });
    currentListing = this;
}

FolderListing::~FolderListing() { currentListing = outer_; }

bool FolderListing::regularFile(std::size_t i) const { return regularEntry(folderText(dir_), names_[i], types_[i]); }

const FolderListing* FolderListing::of(const fs::path& dir) {
    for (const FolderListing* l = currentListing; l; l = l->outer_)
        if (l->dir() == dir) return l;
    return nullptr;
}

void FolderListing::note(std::string_view name, FolderChange change) {
    const auto at = std::find(names_.begin(), names_.end(), name);
    const auto index = static_cast<std::size_t>(at - names_.begin());
    const bool listed = at != names_.end();
    // What this layer's writers make is a regular file.
    if (change == FolderChange::Made && listed) types_[index] = DT_REG;
    if (change == FolderChange::Made && !listed) {
        names_.emplace_back(name);
        types_.push_back(DT_REG);
    }
    if (change == FolderChange::Removed && listed) {
        names_.erase(at);
        types_.erase(types_.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void noteFolderChange(const fs::path& path, FolderChange change) {
    if (change == FolderChange::Passing) return;
    const fs::path dir = path.parent_path();
    const std::string name = path.filename().string();
    for (FolderListing* l = currentListing; l; l = l->outer_)
        if (l->dir() == dir) l->note(name, change);
}

void noteFileMade(const fs::path& path) { noteFolderChange(path, FolderChange::Made); }

std::optional<fs::path> findFileNoCase(const fs::path& dir, std::string_view name) {
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    fs::path exact = dir / fs::path(std::string(name));
    if (fs::exists(exact, ec)) return exact;
    // Several spellings of one name: take the first in name order, so the choice is stable.
    std::optional<std::string> found;
    if (const FolderListing* listing = FolderListing::of(dir)) {
        for (const std::string& entry : listing->names())
            if (equalNoCase(entry, name) && (!found || entry < *found)) found = entry;
    } else {
        forEachEntry(dir, [&](std::string_view entry, unsigned char) {
            if (equalNoCase(entry, name) && (!found || entry < *found)) found = std::string(entry);
        });
    }
    if (!found) return std::nullopt;
    return dir / *found;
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

bool regularFileNoCase(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(resolvePathNoCase(path), ec);
}

std::vector<std::string> fileNamesNoCase(const fs::path& dir, std::string_view pattern) {
    std::vector<std::string> names;
    if (const FolderListing* listing = FolderListing::of(dir)) {
        for (std::size_t i = 0; i < listing->names().size(); ++i)
            if (wildcardMatchNoCase(pattern, listing->names()[i]) && listing->regularFile(i))
                names.push_back(listing->names()[i]);
    } else {
        const std::string folder = folderText(dir);
        forEachEntry(dir, [&](std::string_view entry, unsigned char type) {
            if (wildcardMatchNoCase(pattern, entry) && regularEntry(folder, entry, type)) names.emplace_back(entry);
        });
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<fs::path> globNoCase(const fs::path& dir, std::string_view pattern) {
    std::vector<fs::path> out;
    for (const std::string& name : fileNamesNoCase(dir, pattern)) out.push_back(dir / name);
    return out;
}

int removeMatching(const fs::path& dir, std::string_view pattern) {
    int count = 0;
    for (const auto& p : globNoCase(dir, pattern)) {
        std::error_code ec;
        if (fs::remove(p, ec)) {
            ++count;
            noteFolderChange(p, FolderChange::Removed);
        }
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
    if (stem.size() > 4 && equalNoCase(stem.substr(stem.size() - 4), ".exe")) stem.remove_suffix(4);
    for (std::string_view candidate : {stem, windowsName}) {
        auto f = findFileNoCase(dir, candidate);
        std::error_code ec;
        if (f && fs::is_regular_file(*f, ec) && ::access(f->c_str(), X_OK) == 0) return f;
    }
    return std::nullopt;
}

}  // namespace platform
