// The whole program for the result windows' tests (included by tests only): a copy of the
// program folder, the windows under test installed and an example data set opened.
#pragma once
#include "design/shell/page_test_support.h"
#include "design/shell/startup.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace design::test {

struct ExampleProgram {
    TempFolder folder, data;
    ScriptedShellNotifier notifier;
    StartupResult started;
    MainWindow& main() { return *started.window; }
};

// Starts the program with the installers and opens examples/<example>.QJ3 (copied).
inline void startOnExample(ExampleProgram& p, const std::vector<Installer>& installers, const std::string& example) {
    ensureApplication();
    resetServices();
    copyProgramFolder(p.folder.path());
    const std::string file = example + ".QJ3";
    std::filesystem::copy_file(std::filesystem::path(KZ_SOURCE_DIR) / "examples" / file, p.data.path() / file);
    p.started = startProgram(p.folder.path(), p.notifier, nullptr, installers);
    ASSERT_TRUE(p.started.window);
    p.main().openDataFile((p.data.path() / file).string(), 1);
    ASSERT_EQ(p.main().currentFile().name, example);
}

// Starts the program on the example and runs the calculation ("計算実行"): the lines of
// VEXRES.DAT that it wrote.
inline void calculateOnExample(ExampleProgram& p, const std::vector<Installer>& installers, const std::string& example,
                               std::vector<std::string>& results) {
    startOnExample(p, installers, example);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    p.main().menuAction("sakusei")->trigger();
    const auto lines = platform::readTextLines(platform::resolveNoCase(p.folder.path(), "VEXRES.DAT"));
    ASSERT_TRUE(lines) << "the calculation ran";
    results = *lines;
}

// The comma-separated items of a line of a result file, blanks around them dropped.
inline std::vector<std::string> lineItems(const std::string& line) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = line.find(',', from);
        out.push_back(platform::trimAscii(line.substr(from, comma == std::string::npos ? comma : comma - from)));
        if (comma == std::string::npos) return out;
        from = comma + 1;
    }
}

}  // namespace design::test
