// kzpn_v6, the design program.
#include "design/export/threejs_export.h"
#include "design/legacy/legacy_install.h"
#include "design/results/results_window.h"
#include "design/shell/startup.h"
#include "platform/files.h"

#include <QApplication>
#include <clocale>

#include <vector>

namespace {

// The pages and windows of the program, each installing itself into the main window's
// hooks: one line each.
// clang-format off
const std::vector<design::Installer> kInstallers = {
    design::installThreeJsExport,
    design::installResultsWindow,
    design::installLegacyImport,
};
// clang-format on

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Number text is read and written in the "C" locale.
    std::setlocale(LC_NUMERIC, "C");
    design::QtShellNotifier notifier;
    auto started = design::startProgram(platform::executableFolder(), notifier, nullptr, kInstallers);
    if (!started.window) return started.exitCode;
    notifier.setParent(started.window.get());
    return app.exec();
}
