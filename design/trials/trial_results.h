// The results of one dimension-trial step and what becomes of them: the records read from
// the engine's VEXRES.DAT (through the results window's reader) and VEXHSK.DAT, the pass
// rule, the cells of the trial table GridA and the lines of the trial table file
// (stem + "_SPTrial.CSV"). No Qt.
#pragma once
#include "design/model/dataset.h"
#include "design/results/result_file.h"
#include "design/results/result_view.h"
#include "design/trials/trial_state.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace design {

// The eccentric-load values of a case from VEXHSK.DAT.
struct TrialEccentricLoad {
    double inclination = 0, load = 0, horizontal = 0, width = 0;  // i, q, H, 2b'
    int16_t direction = 0;
};

struct TrialCaseResult {
    int16_t caseIndex = 0;  // -1 when the step's result file has no block for the case
    double tideLevel = 0;
    std::array<ResultFilePoint, kResultCheckPoints> points{};  // the three method lines per point
    double p1 = 0, p2 = 0, b = 0;                              // the bottom reaction
    TrialEccentricLoad eccentric;
};

struct TrialResults {
    int16_t resultCheckPointCount = 0, resultGroundSectionCount = 0, resultMethod = 0;
    std::array<TrialCaseResult, kTrialCases> cases{};
};

// Takes a read VEXRES.DAT: header values and, case by case, the method lines and the
// bottom reaction; a case the file has no block for gets case index -1.
void takeResultFile(const ResultFile& file, TrialResults& results);

// Takes the case lines of VEXHSK.DAT (UTF-8 lines): i, q, H, 2b' and the direction (items
// 18 to 22) of each case line. False (the results as they were, in part) when a line is
// missing, short or holds text where a number is due, or a tide or pattern is out of range.
bool takeEccentricLoadLines(const std::vector<std::string>& lines, TrialResults& results);

enum class TrialReadStatus { Ok, ResultMissing, ResultDamaged, EccentricMissing, EccentricDamaged };

// Reads both files of the program folder into the results.
TrialReadStatus readTrialStepResults(const std::filesystem::path& folder, TrialResults& results);

// ---- The trial table GridA -------------------------------------------------------------

inline constexpr int kTrialTableRows = 33, kTrialTableColumns = 26;

struct TrialTableLayout {
    std::array<std::array<std::string, kTrialTableColumns>, kTrialTableRows> text{};
    std::array<int, kTrialTableColumns> widths{};  // twips, 0 hidden
    std::array<int, kTrialTableRows> heights{};
    int width = 0, height = 0;  // twips: the sums plus 150
};

// The table as the window lays it out when it opens: headings of the switched-on cases,
// two rows per check point in use.
TrialTableLayout trialTableLayout(const DataSet& ds);

struct TrialCell {
    int row = 0, column = 0;
    GridText cell;
    friend bool operator==(const TrialCell&, const TrialCell&) = default;
};

struct TrialStepView {
    std::string trialText;      // "試行回数 3回", cells (0, 0) and (0, 1)
    std::string incrementText;  // "増分 0.3m", cells (1, 0) and (1, 1)
    std::vector<TrialCell> cells;
    bool fail = false;  // a considered check point fails in a present case
};

// What a step shows for check point Q under trial, trial S: the cells of check points
// 0..min(Q, count - 1) in every present case, and the pass rule (considered: every check
// point with method 1, else those whose sets have elements). A verdict code 0 is blue, 1, 4
// and 5 red and fail, 2 and 3 show "--- " in black, any other keeps its colour. The
// increment is what S steps of the pitch moved.
TrialStepView trialStepView(const TrialResults& results, const TrialElementTable& table, int trialMethod, int Q, int S,
                            TrialPitch pitch);

// ---- The trial table file ----------------------------------------------------------

std::filesystem::path trialTableFilePath(const std::string& stem);

std::string trialTableHeader1(const DataSet& ds, const std::array<std::string, kTrialCases>& caseLabels);
std::string trialTableHeader2(const DataSet& ds);
// The row of check point U after trial S (no S: the closing row).
std::string trialTableRow(const DataSet& ds, const TrialResults& results, int U, std::optional<int> S);
// The closing part: an empty line and the row of every check point of the last results.
std::vector<std::string> trialTableClosing(const DataSet& ds, const TrialResults& results);

}  // namespace design
