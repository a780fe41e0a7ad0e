// What the three sets of wave grids of the wave conditions page share, without widgets: the
// kinds of grid, the layout a builder gives one grid, and the rows a build writes from the
// data set and a store reads back into it.
//
// Every set lays out its three kinds of grid alike: the basic design waves (one row per tide
// level), the limit-state waves (ultimate and serviceability at H.W.L. and L.W.L., each with
// its own tide level) and the fatigue waves (up to 25 wave-height ranks). Columns 0 and 1
// hold the row's label and tide level; each set binds columns 2 on to the fields of one entry
// of the wave arrays (WaveParameterArrays) through a column table of its own:
//
//     struct Columns {
//         static constexpr int kColumns = ...;
//         // The real or the code that column c of entry e shows (null for another column).
//         template <class A> static auto* realOf(A& arrays, int e, int c);
//         template <class A> static auto* codeOf(A& arrays, int e, int c);
//         // The text of a code; nullopt when no item of the list stands for it.
//         static std::optional<std::string> codeText(int c, int16_t code);
//         // The code of a text, with the column's fallback for any other text.
//         static int16_t textCode(int c, std::string_view text);
//     };
#pragma once
#include "design/model/dataset.h"
#include "design/pages/wave_conditions.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace design {

// The kind of wave grid a builder lays out.
enum WaveGridKind : int { kBasicWaves = 0, kLimitStateWaves = 1, kFatigueWaves = 2 };

inline constexpr int kFatigueRanks = 25;
inline constexpr int kHeadingRowHeight = 750;

inline constexpr const char* kLimitStateRowLabels[4] = {"終局限界／H.W.L.", "終局限界／L.W.L.", "使用限界／H.W.L.",
                                                        "使用限界／L.W.L."};

struct GridLockRule {
    int target, controlling;
    const char* text;
};

// The layout of one grid; headings of several lines are joined by CR LF. Every vector holds
// one entry per column.
struct WaveGridLayout {
    int columns = 0;
    int rows = 0;  // the heading row included
    int fixedColumns = 0;
    int dataRowHeight = 0;  // twips
    std::vector<std::string> headings;
    std::vector<int> widths;  // twips; 0 hides the column
    std::vector<bool> shown;
    std::vector<std::string> choices;  // items joined by "|"
    std::vector<std::string> hints;
    std::vector<int> centred;
    std::vector<GridLockRule> locks;
    bool rowNumbering = false;  // column 0 numbers the rows that hold data
};
// A layout of `columns` columns with nothing set but the counts of its kind: 5 rows (26 for
// the fatigue grid), 2 fixed columns in the basic grid and 1 in the others, data rows 270
// high (250 in the fatigue grid), every column shown.
WaveGridLayout emptyWaveGridLayout(int kind, int columns);

// Codes that no item of their column shows, by (row, column): the build shows an empty
// cell, and the store keeps the code while the cell stays as built.
using KeptCodes = std::map<std::pair<int, int>, int16_t>;

struct WaveGridRows {
    std::vector<std::string> rows;  // rows 1 to n: the fields joined by TAB
    KeptCodes kept;
    int rankCountCut = 0;  // fatigue: the rank count of the data set when above 25, else 0
};

// The box that tells of a rank count above 25.
std::string fatigueRankCutMessage();

// The text of a cell (row, column) as the grid shows it.
using CellText = std::function<std::string(int row, int column)>;

// ---------------------------------------------------------------------------------------
// The rows and the store of a set, by its column table.

// The fields of one row: `head` (label and tide level), then columns 2 on of entry e.
template <class Columns, class Arrays>
std::string waveRowText(std::string head, const Arrays& a, int e, int row, KeptCodes& kept) {
    for (int c = 2; c < Columns::kColumns; ++c) {
        head += '\t';
        if (const int16_t* code = Columns::codeOf(a, e, c)) {
            const std::optional<std::string> shown = Columns::codeText(c, *code);
            if (!shown) kept[{row, c}] = *code;
            head += shown.value_or(std::string());
        } else if (const double* real = Columns::realOf(a, e, c)) {
            head += waveNumberText(*real);
        }
    }
    return head;
}

template <class Columns, class Arrays>
void storeWaveRow(Arrays& a, int e, int row, const CellText& cell, const KeptCodes& kept) {
    for (int c = 2; c < Columns::kColumns; ++c) {
        if (int16_t* code = Columns::codeOf(a, e, c)) {
            const std::string text = cell(row, c);
            auto k = kept.find({row, c});
            *code = k != kept.end() && text.empty() ? k->second : Columns::textCode(c, text);
        } else if (double* real = Columns::realOf(a, e, c)) {
            *real = waveNumber(cell(row, c));
        }
    }
}

// The rows a build writes: the four tide levels, the four limit-state rows or the stored
// fatigue ranks (at most 25).
template <class Columns>
WaveGridRows waveGridRows(int kind, const DataSet& ds) {
    WaveGridRows out;
    switch (kind) {
    case kBasicWaves:
        for (int t = 0; t < kTideLevelsUsed; ++t)
            out.rows.push_back(waveRowText<Columns>(
                ds.tideLevels.names[t] + "\t" + waveNumberText(ds.tideLevels.levels[t]), ds.waves, t, t + 1, out.kept));
        break;
    case kLimitStateWaves: {
        const auto& s = ds.limitStateWaves.ultimateSets;
        for (int e = 0; e < 4; ++e)
            out.rows.push_back(waveRowText<Columns>(
                std::string(kLimitStateRowLabels[e]) + "\t" + waveNumberText(s.setLevel[e]), s, e, e + 1, out.kept));
        break;
    }
    default: {
        const int count = ds.limitStateWaves.fatigueSetCount;
        if (count > kFatigueRanks) out.rankCountCut = count;
        const auto& s = ds.limitStateWaves.fatigueSets;
        for (int e = 0; e < std::clamp(count, 0, kFatigueRanks); ++e)
            out.rows.push_back(waveRowText<Columns>(std::to_string(e + 1) + "\t", s, e, e + 1, out.kept));
        break;
    }
    }
    return out;
}

// Stores the grid of a kind: the basic and limit-state grids their four rows (the
// limit-state grid with its tide levels), the fatigue grid its `dataRows` ranks (the rank
// count becomes `dataRows`; the ranks below keep their values). Numbers as the cells
// show them (design/model/number_rule.h), codes by their texts, whatever the lock rules say.
template <class Columns>
void storeWaveGrid(int kind, const CellText& cell, int dataRows, const KeptCodes& kept, DataSet& ds) {
    LimitStateWaveConditions& ls = ds.limitStateWaves;
    switch (kind) {
    case kBasicWaves:
        for (int row = 1; row <= 4; ++row) storeWaveRow<Columns>(ds.waves, row - 1, row, cell, kept);
        break;
    case kLimitStateWaves:
        for (int row = 1; row <= 4; ++row) {
            ls.ultimateSets.setLevel[row - 1] = waveNumber(cell(row, 1));
            storeWaveRow<Columns>(ls.ultimateSets, row - 1, row, cell, kept);
        }
        break;
    default: {
        const int n = std::clamp(dataRows, 0, kFatigueRanks);
        ls.fatigueSetCount = static_cast<int16_t>(n);
        for (int row = 1; row <= n; ++row) storeWaveRow<Columns>(ls.fatigueSets, row - 1, row, cell, kept);
        break;
    }
    }
}

}  // namespace design
