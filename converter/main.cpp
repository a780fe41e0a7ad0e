// Drawout: turns the plot files listed in the job file of its current folder into DXF
// drawings. It has no window of its own; failures are told in message boxes.
//
// A run that ends failed also tells the program that started it why: the text of its last
// box goes to standard output (the engine names it in its own box of the drawing).
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "converter/drawout.h"
#include "platform/desktop_loader.h"
#include "platform/files.h"
#include "platform/leftovers.h"
#include "platform/notifier.h"

namespace {

// The boxes of the run, shown by the notifier given; the text of the last one kept.
class KeepingLastBox : public platform::Notifier {
public:
    explicit KeepingLastBox(platform::Notifier& shown) : shown_(shown) {}
    using platform::Notifier::show;
    platform::Answer show(const platform::MessageBoxRequest& box) override {
        last = box.text;
        return shown_.show(box);
    }
    std::string last;
private:
    platform::Notifier& shown_;
};

}  // namespace

int main() {
    // On a desktop the boxes are windows; in a console, a script or a test they are text.
    std::unique_ptr<platform::Notifier> desktop;
    if (platform::desktopWanted()) desktop = platform::loadDesktopNotifier(platform::executableFolder());
    platform::ConsoleNotifier console;
    KeepingLastBox notifier(desktop ? *desktop : console);
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    const std::filesystem::path here = ec ? std::filesystem::path(".") : folder;
    // One reading of the folder serves the run: the leftovers of a killed run and the look-ups
    // of names spelt otherwise than on disk (the job file's). Nothing else writes there while
    // the converter runs: the program that started it waits for it.
    const platform::FolderListing names(here);
    platform::recoverInterruptedCommits(here);
    platform::removeKilledRunLeftovers(here);
    const int code = converter::convertPlotFiles(here, notifier);
    if (code != 0 && !notifier.last.empty()) {
        const std::string said = notifier.last + "\n";
        std::fwrite(said.data(), 1, said.size(), stdout);
        std::fflush(stdout);
    }
    return code;
}
