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
    bool running() const { return pid_ > 0 && !exitCode_; }
    // Exit code once ended (a signal death gives 128 + signal), nullopt while running.
    std::optional<int> poll();
    int wait();
private:
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

// Starts and waits; -1 when the program cannot be started.
int runAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& workingDir);

}  // namespace platform
