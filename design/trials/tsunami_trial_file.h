// The summary file of the tsunami water-level trial (<stem>_TURES.CSV, written by the engine):
// per direction, check and check point the worst time steps in rank order, and per direction
// the steps of the largest bottom reaction. Five versions: a bare check-point count on line 1
// (version 0), or the version lines "#0001" to "#0004". No Qt.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace design {

inline constexpr int kTrialRankSlots = 21;     // rows 0 to 20 of a list
inline constexpr int kTrialRankRowsRead = 20;  // the engine writes at most 20 rows a list
inline constexpr int kTrialCheckPointSlots = 16;
inline constexpr int kTrialCheckPointsRead = 15;

// The tsunami conditions of a time step.
struct TrialStepConditions {
    double time = 0, frontLevel = 0, backLevel = 0;
    int16_t overflow = 0;  // 1 the tsunami overtops the wall
    int16_t formula = 0;   // 0 谷本式 ... 5 谷本式(消波被覆時)
    double ai = 0, etaFront = 0, etaRear = 0, alphaFront = 0, alphaRear = 0, alpha = 0, lambda = 0;
};

struct TrialRankRow {
    double value = 0, valueWithBackfill = 0;
    TrialStepConditions step;
};

struct TrialRankList {
    int16_t count = 0;
    std::array<TrialRankRow, kTrialRankSlots> rows{};
};

struct TrialBottomReactionRow {
    double p1 = 0, p2 = 0, b = 0;
    TrialStepConditions step;
};

struct TrialBottomReactionList {
    int16_t count = 0;
    std::array<TrialBottomReactionRow, kTrialRankSlots> rows{};
};

struct TsunamiTrialData {
    int16_t version = 0;
    int16_t checkPointCount = 0;
    std::array<int16_t, 3> runDate{};  // two-digit year, month, day
    std::array<int16_t, 3> runTime{};  // hour, minute, second
    // [direction 0 push, 1 pull, 2 unused][check point][check 0 sliding, 1 overturning, 2 unused]
    std::array<std::array<std::array<TrialRankList, 3>, kTrialCheckPointSlots>, 3> rank{};
    std::array<TrialBottomReactionList, 3> bottom{};
    int16_t reportRankCount = 0;  // set by the report command

    const TrialRankList& list(int direction, int checkPoint, int check) const {
        return rank[static_cast<std::size_t>(direction)][static_cast<std::size_t>(checkPoint)]
                   [static_cast<std::size_t>(check)];
    }
    TrialRankList& list(int direction, int checkPoint, int check) {
        return rank[static_cast<std::size_t>(direction)][static_cast<std::size_t>(checkPoint)]
                   [static_cast<std::size_t>(check)];
    }
};

// Empties the lists and the bottom-reaction tables (counts and rows) that a file can fill.
void clearTrialResults(TsunamiTrialData& data);

enum class TrialFileStatus {
    Ok,
    Missing,  // no file of that name
    Damaged,  // ends early, or a count beyond the tables (negative, over 20 rows, over 15 points)
};

// Reads the file's text (UTF-8 lines joined by line ends or not: the items are what counts).
// Damaged leaves `data` empty.
TrialFileStatus parseTrialResults(std::string_view text, TsunamiTrialData& data);

// Reads <stem>_TURES.CSV into `data` (cleared first when the file exists).
TrialFileStatus readTrialResultsFile(const std::string& stem, TsunamiTrialData& data);

// The box texts of a missing and of a damaged file.
inline constexpr std::string_view kTrialFileMissingText =
    "水位トライアル結果ファイルが見つかりません。\n計算を実行して下さい。";
inline constexpr std::string_view kTrialFileDamagedText = "水位トライアル結果ファイルが正しく読めません。";

}  // namespace design
