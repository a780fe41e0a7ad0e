/*
 * Starts a program with posix_spawn, optionally with its standard output in a pipe, and collects
 * its exit code. The start functions share one path that sets the pid and the pipe's reading end;
 * poll or wait then reaps the child and stores the decoded code, which answers later calls. A
 * child whose output is piped should be drained before wait, since it blocks on a full pipe and
 * would not end.
 */
#include "platform/process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {
namespace {
int decodeStatus(int status) {
    // An exit code lies between 0 and 255, so a program that exits with 137 looks the same as one
    // ended by SIGKILL (128 + 9).
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
}
}  // namespace

ChildProcess::ChildProcess(ChildProcess&& o) noexcept : pid_(o.pid_), output_(o.output_), exitCode_(o.exitCode_) {
    // The source gives up the pid and the descriptor, or its destructor would close the pipe that
    // now belongs here.
    o.pid_ = -1;
    o.output_ = -1;
    o.exitCode_.reset();
}

ChildProcess& ChildProcess::operator=(ChildProcess&& o) noexcept {
    if (this != &o) {
        if (pid_ > 0 && !exitCode_) poll();
        closeOutput();
        pid_ = o.pid_;
        output_ = o.output_;
        exitCode_ = o.exitCode_;
        o.pid_ = -1;
        o.output_ = -1;
        o.exitCode_.reset();
    }
    return *this;
}

ChildProcess::~ChildProcess() {
    // Reap the child if it has already ended; a child still running is left to run (a
    // child whose output is no longer read gets SIGPIPE when it writes more).
    closeOutput();
    if (pid_ > 0 && !exitCode_) poll();
}

void ChildProcess::closeOutput() {
    if (output_ >= 0) ::close(output_);
    output_ = -1;
}

bool ChildProcess::start(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingDir, const std::vector<std::string>& environment) {
    return startWith(program, args, workingDir, environment, false);
}

bool ChildProcess::startReadingOutput(const std::filesystem::path& program, const std::vector<std::string>& args,
                                      const std::filesystem::path& workingDir,
                                      const std::vector<std::string>& environment) {
    return startWith(program, args, workingDir, environment, true);
}

bool ChildProcess::startWith(const std::filesystem::path& program, const std::vector<std::string>& args,
                             const std::filesystem::path& workingDir, const std::vector<std::string>& environment,
                             bool readOutput) {
    // An end counts once poll or wait has seen it, so a finished child that nobody asked about
    // still blocks a new start.
    if (pid_ > 0 && !exitCode_) return false;  // still running
    pid_ = -1;
    closeOutput();
    exitCode_.reset();

    std::string prog = program.string();
    if (program.is_relative() && !workingDir.empty()) {
        // A relative program name means the program in the working folder, not a PATH search.
        prog = (workingDir / program).string();
    }
    std::vector<std::string> argStore;
    argStore.reserve(args.size() + 1);
    argStore.push_back(prog);
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers are taken after argStore has stopped growing, as a reallocation could leave
    // them dangling; it must outlive the spawn.
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    // The output pipe: its writing end becomes the child's standard output (and is closed
    // here once the child has it), its reading end stays with this process alone.
    int pipeEnds[2] = {-1, -1};
    auto closePipe = [&] {
        for (int& fd : pipeEnds)
            if (fd >= 0) ::close(fd);
        pipeEnds[0] = pipeEnds[1] = -1;
    };
    // O_CLOEXEC closes both ends at the child's exec, while the copy that dup2 makes on standard
    // output does not carry the flag and stays open.
    if (readOutput && (::pipe2(pipeEnds, O_CLOEXEC) != 0 ||
                       posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO) != 0)) {
        closePipe();
        posix_spawn_file_actions_destroy(&actions);
        return false;
    }
    std::string dir = workingDir.string();
    if (!dir.empty() && posix_spawn_file_actions_addchdir_np(&actions, dir.c_str()) != 0) {
        closePipe();
        posix_spawn_file_actions_destroy(&actions);
        return false;
    }
    // The child starts with the default SIGINT disposition, whatever the parent does with it.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // The set above counts only with this flag; a SIGINT ignored here would otherwise stay ignored
    // across the exec.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

    // The environment: this program's, but for the variables given, which come after it.
    std::vector<char*> envp;
    // Names are compared up to the first '=': a given "A=x=y" drops an inherited "A=1" but keeps
    // "AB=1".
    auto givenName = [&environment](std::string_view entry) {
        const std::string_view name = entry.substr(0, entry.find('='));
        for (const std::string& e : environment)
            if (std::string_view(e).substr(0, e.find('=')) == name) return true;
        return false;
    };
    for (char** e = environ; e && *e; ++e)
        if (!givenName(*e)) envp.push_back(*e);
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    pid_t pid = -1;
    // The path is taken as it is, with no PATH search. With glibc, a chdir or exec that fails in
    // the child comes back in rc, so a missing folder counts as not started.
    int rc = posix_spawn(&pid, prog.c_str(), &actions, &attr, argv.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    // As long as this process held a writing end, reading would never come to the end of the
    // output.
    if (pipeEnds[1] >= 0) ::close(pipeEnds[1]);
    pipeEnds[1] = -1;
    if (rc != 0) {
        closePipe();
        return false;
    }
    pid_ = pid;
    output_ = pipeEnds[0];
    return true;
}

bool ChildProcess::readOutput(std::string& into, int limitMs) {
    if (output_ < 0) return false;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs < 0 ? 0 : limitMs);
    char buffer[4096];
    for (;;) {
        int wait = -1;
        if (limitMs >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            // A passed deadline becomes 0, since poll takes a negative time as waiting without
            // end.
            wait = left > 0 ? static_cast<int>(left) : 0;
        }
        pollfd p{output_, POLLIN, 0};
        const int ready = ::poll(&p, 1, wait);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return ready == 0;  // time is up, the output goes on
        // poll also reports ready when the last writer has gone; read then gives 0, the end of the
        // output.
        const ssize_t n = ::read(output_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            closeOutput();
            return false;
        }
        into.append(buffer, static_cast<std::size_t>(n));
    }
}

void ChildProcess::kill() {
    // Asking poll first avoids signalling a pid that has been reaped and perhaps given to another
    // process; an unreaped child keeps its pid.
    if (pid_ > 0 && !poll()) ::kill(pid_, SIGKILL);
}

std::optional<int> ChildProcess::poll() {
    if (exitCode_) return exitCode_;
    if (pid_ <= 0) return std::nullopt;
    int status = 0;
    pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        exitCode_ = decodeStatus(status);
    } else if (r < 0 && errno == ECHILD) {
        exitCode_ = -1;  // reaped elsewhere: the exit code is lost
    }
    return exitCode_;
}

int ChildProcess::wait() {
    if (exitCode_) return *exitCode_;
    if (pid_ <= 0) return -1;
    int status = 0;
    for (;;) {
        pid_t r = ::waitpid(pid_, &status, 0);
        if (r == pid_) {
            exitCode_ = decodeStatus(status);
            break;
        }
        // EINTR means that a signal arrived here, not that the child ended, so the wait goes on;
        // other errors store -1 and end it.
        if (r < 0 && errno != EINTR) {
            exitCode_ = -1;
            break;
        }
    }
    return *exitCode_;
}

int runAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& workingDir) {
    ChildProcess p;
    if (!p.start(program, args, workingDir)) return -1;
    return p.wait();
}

int runAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& workingDir, std::string& output) {
    ChildProcess p;
    if (!p.startReadingOutput(program, args, workingDir)) return -1;
    // Reading comes before the wait: a child with more to write than the pipe holds would block,
    // and wait would not return.
    while (p.readOutput(output)) {
    }
    return p.wait();
}

}  // namespace platform
