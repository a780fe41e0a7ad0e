// The old main data file of the two older generations: *.QJ2 (the data version as its first
// item, 2000 to 4004) and *.QJK (no version item; taken as 1000 and refined to 1120 or 1130
// by where the file ends).
//
// The file has no section markers: every item is positional, and the items that a later
// version added follow the older ones behind a gate on DataVersion. An item the file lacks
// gives its target the value the data set needs instead. The walk is in two parts: the
// items of every generation up to version 2312 (old_main_file.cpp) and those that versions
// 3002 to 4004 appended (old_main_file_later.cpp).
#pragma once
#include "design/legacy/item_walk.h"
#include "design/model/dataset.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace design::legacy {

// What the old main file carries for the steps after it and the data set has no place for.
struct OldMainExtras {
    // Three reals read once for all tide levels: the lambda factors of every tide level of
    // files before version 3004.
    std::array<double, 3> singleTriple{};
    // 1 when the file predates version 2200 and lacks the harbour-outside ground level of
    // the dynamic water pressure and the upper level of wave-pressure action: both come from
    // the drawn wall when the whole data set has been read.
    int16_t takeLevelsFromSection = 0;
    // The keep-sign switch of each force row [load case][row]: a row copied to the second
    // direction keeps the sign of its horizontal force when it is not 0.
    std::array<std::array<int16_t, kForceRowCapacity>, kLoadCaseCapacity> keepSign{};
};

// The texts of the main file's boxes.
inline constexpr FileTexts kMainFileTexts{"データファイル(基本条件)をオープンできません。ファイルを確認して下さい。",
                                          "基本条件データ読み込み中にエラーが発生しました。"};

// The whole main file, in file order. Reading starts with DataVersion 2000 for a path ending
// in "2" and 1000 otherwise; writing writes the file of DataVersion (1120 or 1130 for the
// oldest generation).
void walkOldMainFile(ItemWalk& w, DataSet& ds, OldMainExtras& extras);

// Reads the old main data file at `path` over the data set (reset by the caller) and sets
// DataVersion. A file that cannot be opened or read shows the main file's box and returns
// the failure; the data set then holds what was read before it.
FileError readOldMainFile(DataSet& ds, const std::filesystem::path& path, OldMainExtras& extras,
                          platform::Notifier& notifier);

// The state of the main file's walk, shared by its two parts.
struct MainFileWalk {
    ItemWalk& w;
    DataSet& d;
    OldMainExtras& x;
    int version() const { return d.working.DataVersion; }
    // A group of version `v` on that is also skipped when the file has already ended.
    bool from(int v) const { return version() >= v && !w.ended(); }
    // A group of one 16-bit item from version `v` on, which a file without it gives
    // `skipped` (or leaves as it is).
    void oneItem(int v, int16_t& target, std::optional<int16_t> skipped = std::nullopt) {
        if (from(v)) {
            w.i16(target);
            w.end();
        } else if (w.reading() && skipped) {
            target = *skipped;
        }
    }
    // The point counts of the dimension sets first .. first + n - 1, then the x of their
    // points 0 to 49, set after set, then the y.
    void dimensionSets(int first, int n) {
        DimensionPointTable& dp = d.dimensionPoints;
        for (int set = first; set < first + n; ++set)
            w.count(dp.pointCounts[set], static_cast<int>(kDimensionPointCapacity), "dimension points");
        w.end();
        for (auto* coordinates : {&dp.pointX, &dp.pointY})
            for (int set = first; set < first + n; ++set) {
                w.reals((*coordinates)[set], 50);
                w.end();
            }
    }
};

// The parts of the walk (for the two source files).
void walkOldMainItems(ItemWalk& w, DataSet& ds, OldMainExtras& extras);       // blocks A to E
void walkOldMainLaterItems(ItemWalk& w, DataSet& ds, OldMainExtras& extras);  // block F

// One force row of the later blocks: name, the forces and their point, the keep-sign
// switch, five partial factors and the flags of the 15 check points.
void walkFullForceRow(ItemWalk& w, OtherForceRow& row, int16_t& keepSign, bool trimName);

}  // namespace design::legacy
