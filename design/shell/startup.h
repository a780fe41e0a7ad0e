// The start of the design program: the companion programs, the version text, the splash
// window, the single-instance guard and the update checker, then the main window.
#pragma once
#include "design/shell/mainwindow.h"
#include "design/shell/shell_notifier.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QLockFile;

namespace design {

// The splash window: shown while the program starts; any key closes it.
class SplashWindow : public QWidget {
public:
    explicit SplashWindow(const std::string& versionText);
protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Refuses a second running instance of the design program (per user).
class SingleInstanceGuard {
public:
    SingleInstanceGuard();
    ~SingleInstanceGuard();
    // True when no other instance holds the guard; this one holds it from then on.
    bool acquire();
private:
    std::unique_ptr<QLockFile> lock_;
};

struct StartupResult {
    std::unique_ptr<SingleInstanceGuard> guard;
    std::unique_ptr<SplashWindow> splash;
    std::unique_ptr<MainWindow> window;  // null when the program ends at start-up
    int exitCode = 0;                    // the program's exit code when it ends at start-up
};

// Installs a page or window of the program into the main window's hooks (pages.h). It runs
// once the main window is built and before its load, so the load's fill reaches every page.
using Installer = std::function<void(MainWindow& window, ShellNotifier& notifier)>;

// Runs the start-up in the program folder; the boxes go through `notifier`, which lives as
// long as the main window. On success the installers have run and the main window is
// loaded and shown.
StartupResult startProgram(const std::filesystem::path& programFolder, ShellNotifier& notifier,
                           platform::Clock* clock = nullptr, const std::vector<Installer>& installers = {});

}  // namespace design
