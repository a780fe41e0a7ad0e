#include "platform/leftovers.h"

#include "platform/beside_files.h"
#include "platform/commit_record.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

int leftoversRemoveIn(const std::filesystem::path& folder, const std::vector<commit::FileId>& spared) {
    const std::string dir = folder.empty() ? std::string(".") : folder.string();
    // The names of the writers' pattern (a standing reading of the folder answers where the
    // engine or the converter made one for its run).
    const std::vector<std::string> names = fileNamesNoCase(folder, ".kz~*");
    if (names.empty()) return 0;
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return 0;
    int removed = 0;
    for (const std::string& name : names) {
        beside::NameParts parts;
        if (!beside::parseName(name, beside::kFilePrefix, parts)) continue;
        struct stat st {};
        if (::fstatat(dfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (std::find(spared.begin(), spared.end(), commit::FileId{st.st_dev, st.st_ino}) != spared.end()) continue;
        // Opened for writing, to try the lock that its writer holds while it lives.
        const int fd = ::openat(dfd, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {};
        const bool same = ::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino;
        if (same && beside::leftByEndedRun(fd, parts) && ::unlinkat(dfd, name.c_str(), 0) == 0) {
            ++removed;
            noteFolderChange(folder / name, FolderChange::Removed);
        }
        ::close(fd);
    }
    ::close(dfd);
    return removed;
}

}  // namespace

void recoverInterruptedCommits(const std::filesystem::path& programFolder) { commit::settleRecordsIn(programFolder); }

int removeLeftoversIn(const std::filesystem::path& folder) {
    return leftoversRemoveIn(folder, commit::filesOfStandingRecords(folder));
}

void removeKilledRunLeftovers(const std::filesystem::path& programFolder) {
    // The files of a commit whose record still stands wait for it to be made whole.
    const std::vector<commit::FileId> spared = commit::filesOfStandingRecords(programFolder);
    leftoversRemoveIn(programFolder, spared);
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
    if (!data.empty() && data != here) leftoversRemoveIn(data, spared);
}

}  // namespace platform
