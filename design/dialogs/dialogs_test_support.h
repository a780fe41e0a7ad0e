// The whole-program fixture of the dialogs' tests (included by tests only): the design
// program started on a copy of the program folder with the installers a test needs, and an
// example data set copied into a folder of its own.
#pragma once
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/shell_notifier.h"
#include "design/shell/startup.h"
#include "design/shell/test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace design::test {

// The engine's check list CHECKLIST.TXT in a program folder, lines joined by LF ("" when
// there is none).
inline std::string checkList(const std::filesystem::path& programFolder) {
    const auto lines = platform::readTextLines(programFolder / "CHECKLIST.TXT");
    std::string text;
    if (lines)
        for (const std::string& l : *lines) text += l + "\n";
    return text;
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureApplication();
        resetServices();
        copyProgramFolder(programFolder.path());
    }
    void TearDown() override {
        started.window.reset();
        resetServices();
    }
    // Starts the program; null when it did not start.
    MainWindow* start(const std::vector<Installer>& installers) {
        started = startProgram(programFolder.path(), notifier, nullptr, installers);
        return started.window.get();
    }
    // Copies examples/<name>.QJ3 into the data folder and opens it.
    std::filesystem::path openExample(MainWindow& w, const std::string& name) {
        const std::filesystem::path file = dataFolder.path() / (name + ".QJ3");
        std::filesystem::copy_file(std::filesystem::path(KZ_SOURCE_DIR) / "examples" / (name + ".QJ3"), file);
        w.openDataFile(file.string(), 1);
        EXPECT_EQ(w.currentFile().name, name);
        return file;
    }
    TempFolder programFolder, dataFolder;
    ScriptedShellNotifier notifier;
    StartupResult started;
};

}  // namespace design::test
