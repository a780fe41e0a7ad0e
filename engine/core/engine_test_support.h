// Helpers of the engine's tests: a scratch program folder, CP932 files, the basic fixture.
#pragma once
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/entry.h"
#include "platform/notifier.h"
#include "platform/textfile.h"

namespace engine::test {

namespace fs = std::filesystem;

inline fs::path fixturePath(const std::string& name) { return fs::path(KZ_TESTDATA_DIR) / "engine" / name; }

// An unreadable fixture fails the test but still returns an empty list, so check the size before
// indexing.
inline std::vector<std::string> fixtureLines(const std::string& name = "basic.CAL") {
    auto lines = platform::readTextLines(fixturePath(name));
    EXPECT_TRUE(lines.has_value()) << name;
    return lines ? *lines : std::vector<std::string>{};
}

// A fresh program folder with empty anchor tables.
class ScratchFolder {
public:
    // The process id keeps test programs running side by side apart, and the counter separates
    // folders within one process. Leftovers under a reused id are removed first.
    ScratchFolder() {
        static int counter = 0;
        path_ = fs::temp_directory_path() /
                ("kz_engine_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::remove_all(path_);
        fs::create_directories(path_);
        for (const char* table : {"TIBULANK.DAT", "EHDANK.DAT"}) write(table, {"表", "製品", "0"});
    }
    // The error_code form keeps a failed removal from throwing out of a destructor. Pass this
    // object by reference, because the destructor of a copy would delete the folder too.
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    // A failed ASSERT leaves only this function; the calling test goes on.
    void write(const std::string& name, const std::vector<std::string>& lines) const {
        ASSERT_TRUE(platform::writeTextLines(path_ / name, lines)) << name;
    }
    void writeBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path_ / name, std::ios::binary);
        out << bytes;
    }
    // An unreadable file looks the same as an empty one here; use exists() to tell a missing file.
    std::vector<std::string> read(const std::string& name) const {
        auto lines = platform::readTextLines(path_ / name);
        return lines ? *lines : std::vector<std::string>{};
    }
    bool exists(const std::string& name) const { return fs::exists(path_ / name); }

private:
    fs::path path_;
};

// One in-process run of the engine.
struct EngineRun {
    platform::RecordingNotifier notifier;
    platform::NullProgress progress;
    platform::FixedClock clock{platform::makeTime(2026, 4, 3, 9, 5, 7)};
    // Differs from the 0 and 1 a run ends with, so a run that never happened shows.
    int exitCode = -99;

    // The arguments are joined with spaces into one command: {"TRIAL"} starts the tsunami trial,
    // none a normal run. Boxes of earlier runs aren't cleared from the notifier.
    int run(const ScratchFolder& folder, std::vector<std::string> args = {}) {
        exitCode = runEngine(args, folder.path(), notifier, progress, clock);
        return exitCode;
    }
    // The caption must match whole, the text only in part.
    bool boxWith(const std::string& caption, const std::string& text) const {
        for (const auto& b : notifier.shown)
            if (b.caption == caption && b.text.find(text) != std::string::npos) return true;
        return false;
    }
};

// Runs `program` of the build in `folder` (its console form, standard streams on /dev/null);
// its exit code.
inline int runProgramIn(const fs::path& folder, const char* program) {
    const fs::path path = fs::path(KZ_PROGRAM_DIR) / program;
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    // The child leaves through _exit, so that it neither flushes the test program's copied output
    // buffers nor runs its exit handlers. Codes 126 and 127 tell a failed folder change and a
    // failed start.
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0) _exit(126);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    // A death by signal is reported as 128 plus its number, so signal 11 gives 139; -1 means that
    // fork or waitpid failed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Opens the engine's services on a folder, for calling single steps.
struct EngineContextScope {
    platform::RecordingNotifier notifier;
    platform::NullProgress progress;
    platform::FixedClock clock{platform::makeTime(2026, 4, 3, 9, 5, 7)};
    // Zeroes the engine's tables and stores pointers to the members above, so keep this object
    // alive while steps are called. A step that ends the run throws EngineExit, which runEngine
    // would catch but this scope does not.
    explicit EngineContextScope(const fs::path& folder) { openEngineContext(folder, notifier, progress, clock); }
};

}  // namespace engine::test
