#include "design/shell/runner.h"

#include "platform/files.h"
#include "platform/process.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <thread>

namespace design {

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
    if (!child.start(*program, args, programFolder)) return -1;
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
