// kzpn_v6, the design program.
#include "design/installers/program_installers.h"
#include "design/shell/startup.h"
#include "platform/files.h"
#include "platform/leftovers.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv) {
    // On Unix, QApplication takes over the user's locale, so it is built before LC_NUMERIC is set;
    // in the other order a decimal comma could come back.
    QApplication app(argc, argv);
    // Number text is read and written in the "C" locale.
    std::setlocale(LC_NUMERIC, "C");
    platform::recoverInterruptedCommits(platform::executableFolder());
    platform::removeKilledRunLeftovers(platform::executableFolder());
    design::QtShellNotifier notifier;
    auto started = design::startProgram(platform::executableFolder(), notifier, nullptr, design::programInstallers());
    if (!started.window) return started.exitCode;
    // The notifier had to exist before the window, so it gets its parent here.
    notifier.setParent(started.window.get());
    return app.exec();
}
