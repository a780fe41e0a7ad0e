// qmscal: the calculation engine. Its current folder is the program folder; the one
// command word selects the run mode.
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/desktop_forms.h"
#include "engine/core/entry.h"
#include "engine/core/run_values.h"
#include "platform/desktop_loader.h"
#include "platform/files.h"
#include "platform/leftovers.h"
#include "platform/notifier.h"

int main(int argc, char** argv) {
    // A run is short and its memory small (a few megabytes): memory freed goes back to the
    // allocator, not to the system, and large buffers come from the heap too, so that the
    // pages and figures built one after another reuse the memory of the last instead of
    // having the system hand out fresh pages for each.
    ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    std::error_code ec;
    const auto cwd = std::filesystem::current_path(ec);
    const std::filesystem::path folder = ec ? std::filesystem::path(".") : cwd;
    // One reading of the program folder serves the whole run: the leftovers of a killed run
    // and the look-ups of names spelt otherwise than on disk.
    const platform::FolderListing programFolderNames(folder);
    platform::recoverInterruptedCommits(folder);
    platform::removeKilledRunLeftovers(folder);
    // On a desktop the window and the boxes are Qt windows from the modules beside the
    // program; a console run, a script or the silent dimension-trial step keeps the console
    // form and never loads Qt.
    std::string command;
    for (std::size_t i = 0; i < args.size(); ++i) command += (i ? " " : "") + args[i];
    const int mode = engine::runModeFromCommand(command);
    std::unique_ptr<platform::Notifier> desktopNotifier;
    std::unique_ptr<platform::Progress> desktopProgress;
    if (mode != engine::kModeDimensionTrial && platform::desktopWanted()) {
        engine::WindowPlacement placement = engine::readWindowPlacement(folder);
        placement.cancelButton = mode == engine::kModeTsunamiTrial || mode == engine::kModeTideTrial;
        desktopNotifier = platform::loadDesktopNotifier(platform::executableFolder());
        if (desktopNotifier) desktopProgress = engine::loadDesktopProgress(platform::executableFolder(), placement);
    }
    platform::ConsoleNotifier consoleNotifier;
    platform::ConsoleProgress consoleProgress;
    platform::Notifier& notifier = desktopNotifier ? *desktopNotifier : consoleNotifier;
    platform::Progress& progress = desktopProgress ? *desktopProgress : consoleProgress;
    platform::SystemClock clock;
    return engine::runEngine(args, folder, notifier, progress, clock);
}
