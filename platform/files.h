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
// match wins. nullopt when there is none.
std::optional<fs::path> findFileNoCase(const fs::path& dir, std::string_view name);

// The existing entry matching `name` ignoring case, or dir / name (spelt as given) when
// none exists: use it to open for reading or to create.
fs::path resolveNoCase(const fs::path& dir, std::string_view name);

// Resolves a path whose last component may differ in case ("dir/VEXJKN.CAL").
fs::path resolvePathNoCase(const fs::path& path);

// The regular files of `dir` that match a wildcard pattern ("*", "?") ignoring case,
// sorted by name.
std::vector<fs::path> globNoCase(const fs::path& dir, std::string_view pattern);

// The names of those files, in the same order: for a caller that looks at many of them,
// as a name costs less than a path.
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
