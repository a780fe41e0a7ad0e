// What the whole-program tests of the check windows share (included by tests only): the
// texts of the boxes shown since a point, the items of a line of VEXHSK.DAT, and the report
// of the program folder printed by the viewer and read back as text.
#pragma once
#include "design/shell/shell_notifier.h"
#include "platform/process.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace design::test {

inline std::vector<std::string> boxTextsSince(const ScriptedShellNotifier& notifier, std::size_t first) {
    std::vector<std::string> out;
    for (std::size_t i = first; i < notifier.boxes.shown.size(); ++i) out.push_back(notifier.boxes.shown[i].text);
    return out;
}

// The comma-separated items of a line, as they stand.
inline std::vector<std::string> commaItems(const std::string& line) {
    std::vector<std::string> out;
    std::string item;
    for (char ch : line + ",") {
        if (ch == ',')
            out.push_back(std::exchange(item, {}));
        else
            item += ch;
    }
    return out;
}

// Prints the pages of the folder with `viewplk2007 --pdf` into report.pdf and reads it back
// with pdftotext; the text is empty when either failed (and the test fails).
inline std::string printedReportText(const std::filesystem::path& folder) {
    const std::filesystem::path pdf = folder / "report.pdf", text = folder / "report.txt";
    EXPECT_EQ(platform::runAndWait(folder / "viewplk2007", {"--pdf", pdf.string()}, folder), 0);
    EXPECT_EQ(platform::runAndWait("/usr/bin/pdftotext", {"-layout", pdf.string(), text.string()}, folder), 0);
    const auto bytes = platform::readFileBytes(text);
    EXPECT_TRUE(bytes);
    return bytes ? *bytes : std::string();
}

}  // namespace design::test
