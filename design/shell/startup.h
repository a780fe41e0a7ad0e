// The start of the design program: the companion programs, the version text, the splash
// window, the single-instance guard and the update checker, then the main window.
#pragma once
#include "design/shell/mainwindow.h"
#include "design/shell/shell_notifier.h"

#include <QWidget>

#include <filesystem>
#include <memory>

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
    std::unique_ptr<MainWindow> window;   // null when the program ends at start-up
    int exitCode = 0;                     // the program's exit code when it ends at start-up
};

// Runs the start-up in the program folder; the boxes go through `notifier`. On success the
// main window is loaded and shown.
StartupResult startProgram(const std::filesystem::path& programFolder, ShellNotifier& notifier,
                           platform::Clock* clock = nullptr);

}  // namespace design
