// Drawout: turns the plot files listed in the job file of its current folder into DXF
// drawings. It has no window of its own; failures are told in message boxes.
#include <filesystem>
#include <memory>
#include <system_error>

#include "converter/drawout.h"
#include "platform/desktop_loader.h"
#include "platform/files.h"
#include "platform/leftovers.h"
#include "platform/notifier.h"

int main() {
    // On a desktop the boxes are windows; in a console, a script or a test they are text.
    std::unique_ptr<platform::Notifier> desktop;
    if (platform::desktopWanted()) desktop = platform::loadDesktopNotifier(platform::executableFolder());
    platform::ConsoleNotifier console;
    platform::Notifier& notifier = desktop ? *desktop : console;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    const std::filesystem::path here = ec ? std::filesystem::path(".") : folder;
    // One reading of the folder serves the run: the leftovers of a killed run and the look-ups
    // of names spelt otherwise than on disk (the job file's). Nothing else writes there while
    // the converter runs: the program that started it waits for it.
    const platform::FolderListing names(here);
    platform::recoverInterruptedCommits(here);
    platform::removeKilledRunLeftovers(here);
    return converter::convertPlotFiles(here, notifier);
}
