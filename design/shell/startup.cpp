/*
 * Brings the program up step by step and gives the caller everything that must outlive the start:
 * the instance lock, the splash window and the main window. A missing companion program, a second
 * instance or a certain answer of the update checker ends the start early, with no main window and
 * the exit code set. The caller has to keep the result while the program runs, since dropping it
 * releases the lock and destroys the windows.
 */
#include "design/shell/startup.h"

#include "design/shell/engine_runs.h"

#include "design/shell/installation.h"
#include "design/shell/runner.h"
#include "design/shell/settings.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/screen_fit.h"
#include "design/widgets/twips.h"
#include "platform/desktop/qt_translations.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLockFile>
#include <QPalette>
#include <QScreen>
#include <QStandardPaths>

namespace design {

SplashWindow::SplashWindow(const std::string& versionText) {
    setObjectName("frmSplash");
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    resize(px(4800), px(3000));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(p);
    setAutoFillBackground(true);
    auto* product = new QLabel(QString::fromUtf8(kAppTitle.data(), static_cast<int>(kAppTitle.size())), this);
    product->setObjectName("lblProductName");
    QFont f1 = product->font();
    f1.setPointSize(18);
    f1.setBold(true);
    f1.setItalic(true);
    product->setFont(f1);
    product->setStyleSheet("color: white;");
    // No layout manages the labels, so each is sized by hand, after its font and style are set.
    product->adjustSize();
    product->move(px(1830), px(960));
    auto* version = new QLabel(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ ") + QString::fromStdString(versionText), this);
    version->setObjectName("lblVersion");
    QFont f2 = version->font();
    f2.setPointSize(12);
    f2.setBold(true);
    version->setFont(f2);
    version->setStyleSheet("color: white;");
    version->adjustSize();
    version->move(px(3180), px(1620));
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        move(g.center() - rect().center());
    }
}

// Closing only hides the window, as it is not set to delete itself; the start-up result still owns
// it, and a later close is harmless.
void SplashWindow::keyPressEvent(QKeyEvent* event) {
    event->accept();
    close();
}

// Defined here, where QLockFile is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
SingleInstanceGuard::SingleInstanceGuard() = default;
SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::acquire() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    lock_ = std::make_unique<QLockFile>(QDir(dir).filePath("kzpn_v6.lock"));
    // With 0 a lock never goes stale by age, so a long-running instance keeps it. tryLock(0) then
    // answers at once instead of waiting for the holder.
    lock_->setStaleLockTime(0);
    return lock_->tryLock(0);
}

StartupResult startProgram(const std::filesystem::path& programFolder, ShellNotifier& notifier, platform::Clock* clock,
                           const std::vector<Installer>& installers) {
    StartupResult result;
    form::applyProgramFont();
    // Qt's own buttons and dialogs speak Japanese, as the program's captions do.
    platform::installQtTranslations();
    // Every window of the program, from the splash window on, stays on the screen.
    keepWindowsOnScreen();
    // 1. The companion programs.
    if (auto missing = firstMissingCompanion(programFolder)) {
        notifier.show("エラー", missingCompanionText(*missing), platform::Buttons::Ok, platform::Icon::Error);
        result.exitCode = 1;
        return result;
    }
    // 2. The version text.
    const std::string version = readVersionText(programFolder);
    // 3. The splash window.
    result.splash = std::make_unique<SplashWindow>(version);
    result.splash->show();
    // The steps below run on without returning to an event loop, so the splash is painted here at
    // once.
    result.splash->repaint();
    QApplication::processEvents();
    // 4. One instance only.
    result.guard = std::make_unique<SingleInstanceGuard>();
    if (!result.guard->acquire()) {
        notifier.show("ロードエラー", "このアプリケーションは既に起動しています。", platform::Buttons::Ok,
                      platform::Icon::Error);
        result.guard.reset();
        result.splash.reset();
        result.exitCode = 1;
        return result;
    }
    // 5-7. The update checker.
    const bool check = readVerCheckFlag();
    // The flag goes along as a word: with no stored setting the command is "Uprelay.exe False".
    // Only exit code 3 ends the start, as a normal end with code 0; any other result goes on to
    // the main window.
    const int code = runChildProgram(programFolder, std::string("Uprelay.exe ") + (check ? "True" : "False"), 0);
    if (code == 3) {
        result.splash.reset();
        result.guard.reset();
        result.exitCode = 0;
        return result;
    }
    // 8. The main window; its load closes the splash window.
    MainWindow::Environment env;
    env.programFolder = programFolder;
    env.notifier = &notifier;
    env.versionText = version;
    env.clock = clock;
    // The raw pointer stays valid when the result is moved to the caller, because only the owning
    // pointer moves. The splash must not be destroyed while the main window can still call this.
    SplashWindow* splash = result.splash.get();
    env.closeSplash = [splash] { splash->close(); };
    result.window = std::make_unique<MainWindow>(env);
    installRunCommands(*result.window, notifier, programFolder);
    for (const Installer& install : installers) install(*result.window, notifier);
    result.window->load();
    result.window->show();
    return result;
}

}  // namespace design
