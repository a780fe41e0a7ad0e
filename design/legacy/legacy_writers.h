// Test helpers (included by tests only): a data set written as an old data set of a given
// version, the readers' walks serving as writers. Round trips only; the layout tests build
// their files item by item (legacy_fixtures.h).
#pragma once
#include "design/legacy/item_walk.h"
#include "design/legacy/old_main_file.h"
#include "design/legacy/old_side_files.h"
#include "design/legacy/old_wall_file.h"
#include "platform/textfile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace design::legacy::test {

// The lines of a walk run as a writer over `ds`.
inline std::vector<std::string> writtenLines(const std::function<void(ItemWalk&)>& walk) {
    pfile::ItemWriter writer(0);
    ItemWalk w(writer);
    walk(w);
    w.end();
    return writer.lines();
}

// Writes `ds` as the main file stem + ".QJ2" of `version` (2000 to 4004) with its four side
// files; returns the main file's path.
inline std::filesystem::path writeOldDataSet(DataSet ds, int16_t version, const std::filesystem::path& dir,
                                             const std::string& stem) {
    ds.working.DataVersion = version;
    const std::string s = (dir / stem).string();
    OldMainExtras extras;
    platform::writeTextLines(s + ".QJ2", writtenLines([&](ItemWalk& w) { walkOldMainFile(w, ds, extras); }));
    platform::writeTextLines(s + ".QH2", writtenLines([&](ItemWalk& w) { walkOldIntensityFile(w, ds); }));
    platform::writeTextLines(s + ".QB2", writtenLines([&](ItemWalk& w) {
        walkOldWallFile(w, ds, kOldDataWallLayout, version);
    }));
    platform::writeTextLines(s + ".QK2", writtenLines([&](ItemWalk& w) { walkOldCheckPointFile(w, ds); }));
    platform::writeTextLines(s + ".QT2", writtenLines([&](ItemWalk& w) { walkOldTsunamiFile(w, ds); }));
    return s + ".QJ2";
}

}  // namespace design::legacy::test
