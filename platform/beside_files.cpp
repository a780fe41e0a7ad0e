/*
 * Makes uniquely named files next to their targets and judges later whether one was left by a run
 * that has ended. Creation draws a name, opens it exclusively and tries a lock; where locks are
 * missing it starts over with a name that carries the machine. Judging goes the other way: a name
 * is parsed into process number and machine, then the lock, the machine and the process are tested
 * in turn. Both sides share the cached process ids, the machine string and two switches that
 * simulate a file system without locks or exclusive renames.
 */
#include "platform/beside_files.h"

#include "platform/textfile.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::vector<std::string>& besideNamesFirst() {
    static std::vector<std::string> names;
    return names;
}

bool g_pretendNoLocks = false;
bool g_pretendNoExchange = false;

// The ids of this process once asked (-1 until then, and again in a child of fork); the
// writers of several threads may ask at once.
std::atomic<long long> g_processId{-1}, g_processUser{-1}, g_processGroup{-1};

// A real id is never negative once widened to long long, so -1 can mean "not asked". Threads that
// ask at once store the same value, and nothing else depends on it, so relaxed order is enough.
long long besideProcessId(std::atomic<long long>& id, long long (*ask)()) {
    // Registered once, before the first id is stored, so a forked child cannot go on using its
    // parent's numbers.
    static const bool forgetInChild = [] {
        ::pthread_atfork(nullptr, nullptr, [] {
            g_processId = -1;
            g_processUser = -1;
            g_processGroup = -1;
        });
        return true;
    }();
    (void)forgetInChild;
    long long value = id.load(std::memory_order_relaxed);
    if (value < 0) {
        value = ask();
        id.store(value, std::memory_order_relaxed);
    }
    return value;
}

}  // namespace

void tryBesideNamesFirst(std::vector<std::string> names) { besideNamesFirst() = std::move(names); }

void pretendLocksUnsupported(bool unsupported) { g_pretendNoLocks = unsupported; }

void pretendExchangeUnsupported(bool unsupported) { g_pretendNoExchange = unsupported; }

namespace beside {

long thisProcess() {
    return static_cast<long>(besideProcessId(g_processId, [] { return static_cast<long long>(::getpid()); }));
}
uid_t thisUser() {
    return static_cast<uid_t>(besideProcessId(g_processUser, [] { return static_cast<long long>(::getuid()); }));
}
gid_t thisGroup() {
    return static_cast<gid_t>(besideProcessId(g_processGroup, [] { return static_cast<long long>(::getegid()); }));
}

// The hex part of a name is drawn at random, so that nobody can make it beforehand (and one
// that stands is passed by).
std::string freshName(std::string_view prefix, bool withMachine) {
    std::vector<std::string>& first = besideNamesFirst();
    // Given names are used up in order and returned as they are, whatever `withMachine` says.
    if (prefix == kFilePrefix && !first.empty()) {
        std::string name = std::move(first.front());
        first.erase(first.begin());
        return name;
    }
    static std::mt19937_64 draw{[] {
        std::random_device seed;
        return (static_cast<std::uint64_t>(seed()) << 32) ^ seed();
    }()};
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(draw()));
    std::string name(prefix);
    name += std::to_string(thisProcess());
    name += '~';
    name += hex;
    if (withMachine) name += "~" + thisMachine();
    return name;
}

namespace {

int openNew(const fs::path& file, mode_t mode) {
    // O_CLOEXEC matters for the lock too: a program started by exec would otherwise keep the open
    // file description, and so the lock, alive.
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

}  // namespace

const std::string& thisMachine() {
    static const std::string machine = [] {
        char host[256] = {};
        // The last byte is kept out of the call because a truncated host name may come back
        // without its NUL.
        if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
        std::string m;
        for (const char* c = host; *c != '\0' && m.size() < 64; ++c) {
            const bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                               *c == '-' || *c == '_' || *c == '.';
            // Replacing other bytes keeps "/" and the separator "~" out of file names: "my host~1"
            // becomes "my_host_1".
            m += plain ? *c : '_';
        }
        if (m.empty()) m = "_";
        // Processes of another PID namespace on the same host have numbers of their own.
        struct stat ns {};
        if (::stat("/proc/self/ns/pid", &ns) == 0) m += "." + std::to_string(static_cast<unsigned long long>(ns.st_ino));
        return m;
    }();
    return machine;
}

// After the prefix, "4711~00ff~box.5" gives pid 4711 and machine "box.5"; "4711~00ff" gives an
// empty machine. `parts` is written only on success.
bool parseName(std::string_view name, std::string_view prefix, NameParts& parts) {
    if (name.substr(0, prefix.size()) != prefix) return false;
    name.remove_prefix(prefix.size());
    const std::size_t cut = name.find('~');
    // At most nine digits, so the number stays below 1000000000 and fits even a 32-bit long.
    if (cut == 0 || cut == std::string_view::npos || cut > 9 || cut + 1 == name.size()) return false;
    long value = 0;
    for (char c : name.substr(0, cut)) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    std::string_view rest = name.substr(cut + 1);
    const std::size_t machineAt = rest.find('~');
    const std::string_view hex = rest.substr(0, machineAt);
    if (hex.empty()) return false;
    for (char c : hex)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    std::string machine;
    if (machineAt != std::string_view::npos) {
        machine = std::string(rest.substr(machineAt + 1));
        if (machine.empty()) return false;
    }
    parts.pid = value;
    parts.machine = std::move(machine);
    return true;
}

int tryLock(int fd) {
    if (g_pretendNoLocks) return ENOLCK;
    // Zeroed start and length cover the whole file however it grows, and an open-file-description
    // lock requires l_pid to be 0.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &whole) == 0 ? 0 : errno;
}

bool locksMissing(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL; }

int makeFile(const fs::path& folder, std::string_view prefix, mode_t mode, fs::path& made, bool& locked) {
    locked = false;
    bool withMachine = false;
    for (int attempt = 0; attempt < 32; ++attempt) {
        made = folder / freshName(prefix, withMachine);
        const int fd = openNew(made, mode);
        if (fd < 0) {
            // Only a name already taken is worth another draw; other errors go to the caller with
            // errno intact.
            if (errno != EEXIST) return -1;
            continue;
        }
        if (withMachine) return fd;
        const int why = tryLock(fd);
        if (!locksMissing(why)) {
            locked = why == 0;
            return fd;
        }
        // No locks here: the file goes again under a name that carries the machine.
        ::unlink(made.c_str());
        ::close(fd);
        // Later attempts skip the lock and leave `locked` false, which tells the caller to put the
        // machine into further names for this file.
        withMachine = true;
    }
    errno = EEXIST;
    return -1;
}

bool renameUnsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

bool exchangeUnsupportedForTests() { return g_pretendNoExchange; }

bool hardLinksMissing(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK || error == EXDEV;
}

bool renameToNew(const fs::path& from, const fs::path& to) {
    if (!exchangeUnsupportedForTests() &&
        ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // errno here is still that of renameat2: a real refusal such as EEXIST ends the call, and only
    // a missing feature leads on to link.
    if (!exchangeUnsupportedForTests() && !renameUnsupported(errno)) return false;
    // Without the exclusive rename: a second name, which is never made over one that stands,
    // then the first goes.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (!hardLinksMissing(errno)) return false;
    // A plain rename would replace what stands at `to`, so it is reached only when lstat reports
    // ENOENT.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT) return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool processRuns(long pid) {
    if (pid <= 0) return true;  // no process of its own: never a leftover
    // Signal 0 delivers nothing and only probes; EPERM means the process exists under another
    // user, so ESRCH alone counts as gone.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

bool leftByEndedRun(int fd, const NameParts& parts) {
    const int why = tryLock(fd);
    if (why != 0 && !locksMissing(why)) return false;  // its maker holds it
    // A process number means nothing on another machine, so this test must come before
    // processRuns. Getting the lock is not enough by itself: the process must be gone as well.
    if (!parts.machine.empty() && parts.machine != thisMachine()) return false;
    if (parts.pid == thisProcess()) return false;
    return !processRuns(parts.pid);
}

}  // namespace beside
}  // namespace platform
