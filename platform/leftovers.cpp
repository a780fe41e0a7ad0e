#include "platform/leftovers.h"

#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// True while a process of that number runs (one of another user's counts as well).
bool processRuns(long pid) {
    if (pid <= 0) return true;  // no process of its own: never a leftover
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

}  // namespace

int removeLeftoversIn(const std::filesystem::path& folder) {
    const std::string dir = folder.empty() ? std::string(".") : folder.string();
    // The names of the writers' pattern (a standing reading of the folder answers where the
    // engine or the converter made one for its run).
    const std::vector<std::string> names = fileNamesNoCase(folder, ".kz~*");
    if (names.empty()) return 0;
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return 0;
    const long self = static_cast<long>(::getpid());
    int removed = 0;
    for (const std::string& name : names) {
        long pid = 0;
        if (!besideFileName(name, pid) || pid == self) continue;
        struct stat st {};
        if (::fstatat(dfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || processRuns(pid)) continue;
        if (::unlinkat(dfd, name.c_str(), 0) == 0) {
            ++removed;
            noteFolderChange(folder / name, FolderChange::Removed);
        }
    }
    ::close(dfd);
    return removed;
}

void removeKilledRunLeftovers(const std::filesystem::path& programFolder) {
    removeLeftoversIn(programFolder);
    // The data file's folder, where the exports and the trials' files go.
    const auto bytes = readFileBytes(resolveNoCase(programFolder, "DT_PATH"));
    if (!bytes) return;
    std::string line = bytes->substr(0, bytes->find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) return;
    const std::filesystem::path stem = programFolder / cp932ToUtf8(line);
    std::error_code ec;
    const std::filesystem::path data = std::filesystem::weakly_canonical(stem.parent_path(), ec);
    const std::filesystem::path here = std::filesystem::weakly_canonical(programFolder, ec);
    if (!data.empty() && data != here) removeLeftoversIn(data);
}

}  // namespace platform
