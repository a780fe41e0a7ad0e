// What the tests of the check windows share (included by tests only): a named data set, the
// texts of the boxes shown since a point, the items of a line of VEXHSK.DAT and the data set
// of the slope-stability exports; the printed report is design/shell/test_support.h's.
#pragma once
#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/fixedtext.h"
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

// A data set named "堤" in the data folder that works in the program folder, with entry
// `pageEntry` of the page numbers equal to itself.
inline void nameCheckDataSet(DataSet& ds, const std::filesystem::path& programFolder,
                             const std::filesystem::path& dataFolder, int pageEntry) {
    ds.working.ProgramFolder = programFolder.string();
    ds.working.DataName = "堤";
    ds.working.DataPathStem = (dataFolder / "堤").string();
    ds.working.PageNumberTable[static_cast<std::size_t>(pageEntry)] = static_cast<int16_t>(pageEntry);
}

inline std::vector<std::string> boxTextsSince(const platform::RecordingNotifier& notifier, std::size_t first = 0) {
    std::vector<std::string> out;
    for (std::size_t i = first; i < notifier.shown.size(); ++i) out.push_back(notifier.shown[i].text);
    return out;
}
inline std::vector<std::string> boxTextsSince(const ScriptedShellNotifier& notifier, std::size_t first = 0) {
    return boxTextsSince(notifier.boxes, first);
}

// The comma-separated items of a line, as they stand.
using design::commaItems;

// The data set of the slope-stability exports' tests: the defaults, named 堤 in the folder,
// the safety-factor method, seawater of 10.1, no job comment.
inline void setExportDataSet(DataSet& ds, const std::filesystem::path& folder) {
    resetDataToDefaults(ds);
    ds.working.DataName = "堤";
    ds.working.DataPathStem = (folder / "堤").string();
    ds.conditions.CalculationMethod = 0;
    ds.conditions.SeawaterUnitWeight = 10.1;
    ds.header.DataComment = "";
}

}  // namespace design::test
