// Child programs: started with an argument list (never through a shell), with a working folder.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include <sys/types.h>

namespace platform {

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&& o) noexcept;
    ChildProcess& operator=(ChildProcess&& o) noexcept;
    ~ChildProcess();

    // Starts `program` with `args` (not including argv[0]) in `workingDir`, with this
    // program's environment and the variables of `environment` ("NAME=value") set over it.
    // False when it cannot be started.
    bool start(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& workingDir, const std::vector<std::string>& environment = {});
    // The same, with the program's standard output going into a pipe that readOutput drains
    // (its standard error stays this program's).
    bool startReadingOutput(const std::filesystem::path& program, const std::vector<std::string>& args,
                            const std::filesystem::path& workingDir,
                            const std::vector<std::string>& environment = {});
    // Appends to `into` what the program has written on its standard output, waiting for it
    // at most `limitMs` milliseconds (-1: until the program closes its output). False once
    // the output has ended (or none is read).
    bool readOutput(std::string& into, int limitMs = -1);
    bool running() const { return pid_ > 0 && !exitCode_; }
    // Exit code once ended (a signal death gives 128 + signal), nullopt while running.
    std::optional<int> poll();
    int wait();
    // Ends the program at once (SIGKILL) while it runs.
    void kill();
private:
    bool startWith(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& workingDir, const std::vector<std::string>& environment,
                   bool readOutput);
    void closeOutput();
    pid_t pid_ = -1;
    int output_ = -1;  // the reading end of the output pipe, -1 when none
    std::optional<int> exitCode_;
};

// Starts and waits; -1 when the program cannot be started.
int runAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& workingDir);
// The same, keeping what the program writes on its standard output in `output`.
int runAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& workingDir, std::string& output);

}  // namespace platform
