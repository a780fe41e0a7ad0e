// What the whole-program tests of the check windows share (included by tests only): the
// texts of the boxes shown since a point and the items of a line of VEXHSK.DAT; the printed
// report is design/shell/test_support.h's.
#pragma once
#include "design/shell/shell_notifier.h"
#include "design/shell/test_support.h"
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

}  // namespace design::test
