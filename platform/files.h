// File names resolved case-insensitively within their folder (ASCII letters fold).
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

// The existing entry of `dir` whose name equals `name` ignoring ASCII case; an exact
// match wins. nullopt when there is none. (A name not spelt as on disk costs a reading of
// the folder, unless a FolderListing of it stands.)
std::optional<fs::path> findFileNoCase(const fs::path& dir, std::string_view name);

// How this process changed a folder (noteFolderChange).
enum class FolderChange {
    Made,     // the file at the path was made (or put in place)
    Removed,  // the file at the path was removed
    Passing,  // a file of the writers' own pattern beside a target came or went
};

// While it lives, the lookups by name in `dir` on this thread take the names from one reading
// of the folder, made when it is created, instead of reading the folder for each name that
// is not spelt as on disk (a name spelt as on disk is still found at once). The files this
// process makes or removes there through this layer's writers keep it up to date
// (noteFolderChange). For a stretch during which nothing else adds a file to the folder
// that is looked up by another spelling: the engine's run in its program folder.
class FolderListing {
public:
    explicit FolderListing(const fs::path& dir);
    ~FolderListing();
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

    const fs::path& dir() const { return dir_; }
    const std::vector<std::string>& names() const { return names_; }
    // Whether the entry names()[i] is a regular file (a link is followed, as a reading of the
    // folder takes it).
    bool regularFile(std::size_t i) const;

    // The listing of `dir` that stands on this thread, or nullptr.
    static const FolderListing* of(const fs::path& dir);

private:
    friend void noteFolderChange(const fs::path& path, FolderChange change);
    void note(std::string_view name, FolderChange change);
    fs::path dir_;
    std::vector<std::string> names_;  // every entry of the folder, in the order it gave them
    // Per entry of names_: its type as the reading gave it (a dirent d_type; DT_UNKNOWN or
    // DT_LNK are looked at when asked).
    std::vector<unsigned char> types_;
    FolderListing* outer_;            // the listing that stood before (of another folder, say)
};

// Tells the listings that stand of the folder of `path` that this process made or removed
// the file there.
void noteFolderChange(const fs::path& path, FolderChange change);
void noteFileMade(const fs::path& path);

// The existing entry matching `name` ignoring case, or dir / name (spelt as given) when
// none exists: use it to open for reading or to create.
fs::path resolveNoCase(const fs::path& dir, std::string_view name);

// Resolves a path whose last component may differ in case ("dir/VEXJKN.CAL").
fs::path resolvePathNoCase(const fs::path& path);

// True when the path, its last component in any case, names a regular file.
bool regularFileNoCase(const fs::path& path);

// The regular files of `dir` that match a wildcard pattern ("*", "?") ignoring case,
// sorted by name.
std::vector<fs::path> globNoCase(const fs::path& dir, std::string_view pattern);

// The names of those files, in the same order: for a caller that looks at many of them,
// as a name costs less than a path. Taken from the folder's listing where one stands.
std::vector<std::string> fileNamesNoCase(const fs::path& dir, std::string_view pattern);

// Deletes the files of `dir` that match the pattern; returns how many were deleted.
int removeMatching(const fs::path& dir, std::string_view pattern);

// Wildcard match ignoring ASCII case.
bool wildcardMatchNoCase(std::string_view pattern, std::string_view name);

// The program folder: the folder of the running executable.
fs::path executableFolder();

// Finds a program named in the system's texts ("QMSCAL.EXE", "Drawout.exe") in `dir`:
// case-insensitively, with ".exe" dropped. nullopt when it is not there.
std::optional<fs::path> findProgram(const fs::path& dir, std::string_view windowsName);

}  // namespace platform
