// qmscal: the calculation engine. Its current folder is the program folder; the one
// command word selects the run mode.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/entry.h"
#include "platform/notifier.h"

int main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    platform::ConsoleNotifier notifier;
    platform::ConsoleProgress progress;
    platform::SystemClock clock;
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    return engine::runEngine(args, ec ? std::filesystem::path(".") : folder, notifier, progress, clock);
}
