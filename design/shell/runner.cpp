#include "design/shell/runner.h"

#include "platform/desktop_loader.h"
#include "platform/files.h"
#include "platform/process.h"

#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QWidget>
#include <chrono>
#include <thread>

namespace design {

namespace {

// The child's environment entry that names the window the user started it from, on an X
// desktop: the child's windows stay in front of that window. Empty where there is none.
std::vector<std::string> ownerWindowEnvironment() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return {};
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    QWidget* from = QApplication::activeModalWidget();
    if (!from) from = QApplication::activeWindow();
    if (!from)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow*>(w) && w->isVisible()) from = w;
    if (!from || !from->window()->isVisible()) return {};
    return {std::string(platform::kOwnerWindowVariable) + "=" + std::to_string(from->window()->winId())};
}

}  // namespace

std::vector<std::string> splitCommandLine(std::string_view commandLine) {
    std::vector<std::string> words;
    std::string word;
    for (char c : commandLine) {
        if (c == ' ') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

int runChildProgram(const std::filesystem::path& programFolder, std::string_view commandLine,
                    int pauseMs) {
    std::error_code ec;
    std::filesystem::current_path(programFolder, ec);
    auto words = splitCommandLine(commandLine);
    if (words.empty()) return -1;
    auto program = platform::findProgram(programFolder, words.front());
    if (!program) return -1;
    std::vector<std::string> args(words.begin() + 1, words.end());
    platform::ChildProcess child;
    if (!child.start(*program, args, programFolder, ownerWindowEnvironment())) return -1;
    auto pump = [] {
        if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
    };
    pump();
    for (;;) {
        auto code = child.poll();
        pump();
        if (code) return *code;
        // Without a pause the loop still yields the processor briefly, so that a long run
        // of the engine does not keep a core busy with polling.
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs > 0 ? pauseMs : 1));
    }
}

}  // namespace design
