#include "platform/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <string>
#include <system_error>
#include <unordered_map>

namespace platform {
namespace {

char foldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return true;
}

// Calls `visit(name, isRegularFile)` for each entry of `dir` but "." and "..". The folder
// is read with readdir: the run looks names up in the program folder many times, and
// building a path object per entry cost more than the rest of a lookup.
template <typename Visit>
void forEachEntry(const fs::path& dir, Visit visit) {
    const std::string folder = dir.empty() ? std::string(".") : dir.string();
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name(e->d_name);
        if (name == "." || name == "..") continue;
        visit(name, [&]() {
            if (e->d_type == DT_REG) return true;
            if (e->d_type != DT_UNKNOWN && e->d_type != DT_LNK) return false;
            struct stat st {};
            const std::string full = folder + "/" + std::string(name);
            return ::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode);
        });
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
    forEachEntry(dir, [&](std::string_view entry, auto) { names_.emplace_back(entry); });
    std::sort(names_.begin(), names_.end());
    currentListing = this;
}

FolderListing::~FolderListing() { currentListing = outer_; }

namespace {

// The names of a folder as last read, by their spelling folded to upper case (the first in
// name order of several spellings), with the folder's change time at the reading. A look-up
// takes them while the folder's change time stays (a file made or removed by anyone changes
// it); the files this process makes or removes there keep them up to date (noteFolderChange).
struct FolderNames {
    struct timespec changed {};
    dev_t device = 0;
    ino_t inode = 0;
    std::unordered_map<std::string, std::string> byFolded;
};

thread_local std::unordered_map<std::string, FolderNames> folderNamesRead;

std::string foldedName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = foldAscii(c);
    return folded;
}

std::string folderKey(const fs::path& dir) { return dir.empty() ? std::string(".") : dir.string(); }

bool sameTime(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The names of `dir`, read again when the folder changed since; nullptr when it cannot be read.
const FolderNames* currentFolderNames(const fs::path& dir) {
    const std::string key = folderKey(dir);
    struct stat st {};
    if (::stat(key.c_str(), &st) != 0) {
        folderNamesRead.erase(key);
        return nullptr;
    }
    auto it = folderNamesRead.find(key);
    if (it != folderNamesRead.end() && sameTime(it->second.changed, st.st_mtim) && it->second.device == st.st_dev &&
        it->second.inode == st.st_ino)
        return &it->second;
    FolderNames names;
    names.changed = st.st_mtim;
    names.device = st.st_dev;
    names.inode = st.st_ino;
    forEachEntry(dir, [&](std::string_view entry, auto) {
        auto [at, added] = names.byFolded.try_emplace(foldedName(entry), entry);
        if (!added && entry < at->second) at->second = std::string(entry);
    });
    return &(folderNamesRead[key] = std::move(names));
}

}  // namespace

void noteFolderChange(const fs::path& path, FolderChange change) {
    const std::string key = folderKey(path.parent_path());
    auto it = folderNamesRead.find(key);
    if (it == folderNamesRead.end()) return;
    struct stat st {};
    // A name removed may leave another spelling of it: the folder is read again when asked.
    if (change == FolderChange::Removed || ::stat(key.c_str(), &st) != 0) {
        folderNamesRead.erase(it);
        return;
    }
    FolderNames& names = it->second;
    if (change == FolderChange::Made) {
        const std::string name = path.filename().string();
        auto [at, added] = names.byFolded.try_emplace(foldedName(name), name);
        if (!added && name < at->second) at->second = name;
    }
    names.changed = st.st_mtim;
}

void noteFileMade(const fs::path& path) { noteFolderChange(path, FolderChange::Made); }

std::optional<fs::path> findFileNoCase(const fs::path& dir, std::string_view name) {
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    fs::path exact = dir / fs::path(std::string(name));
    if (fs::exists(exact, ec)) return exact;
    // Several spellings of one name: take the first in name order, so the choice is stable.
    std::optional<std::string> found;
    const FolderListing* listing = currentListing;
    if (listing && listing->dir() != dir) listing = nullptr;
    if (listing) {
        for (const std::string& entry : listing->names())
            if (equalNoCase(entry, name)) {
                found = entry;
                break;
            }
    } else if (const FolderNames* names = currentFolderNames(dir)) {
        auto it = names->byFolded.find(foldedName(name));
        if (it != names->byFolded.end()) found = it->second;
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
    forEachEntry(dir, [&](std::string_view entry, auto isRegularFile) {
        if (wildcardMatchNoCase(pattern, entry) && isRegularFile()) names.emplace_back(entry);
    });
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
