// The results of a dimension-trial step, the trial table and the trial table file.
#include "design/trials/trial_results.h"

#include "design/results/eccentric_load_file.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <algorithm>

namespace design {

namespace fs = std::filesystem;

// Carries one trial step from the engine's two files to the trial grid and the trial table file.
// readTrialStepResults fills a TrialResults in two passes, first takeResultFile, which decides
// which cases are present, then takeEccentricLoadLines. From there trialStepView makes grid cells
// and a pass verdict, and trialTableRow and trialTableClosing make file lines. The load case
// index, tide * 6 + case code, ties these together: it is the slot in results.cases and, plus 2,
// the grid column. A case with caseIndex -1 may still hold values of an earlier step, so the index
// has to be tested before they are used.
void takeResultFile(const ResultFile& file, TrialResults& results) {
    results.resultCheckPointCount = file.checkPointCount;
    results.resultGroundSectionCount = file.groundSectionCount;
    results.resultMethod = file.method;
    // Has to run before the block loop, which sets the index again for the cases it finds. The
    // default index of 0 would otherwise count as present.
    for (TrialCaseResult& c : results.cases) c.caseIndex = -1;
    for (const ResultFileBlock& b : file.blocks) {
        // Tide 1 with case code 3 gives 1 * 6 + 3 = 9. If two blocks name the same case, the later
        // one overwrites the earlier.
        const int k = b.tideIndex * 6 + b.caseCode;  // the reader keeps both within range
        TrialCaseResult& c = results.cases[static_cast<std::size_t>(k)];
        c.caseIndex = static_cast<int16_t>(k);
        c.tideLevel = b.tideLevel;
        c.points = b.points;
        c.p1 = b.bottom.pressure1;
        c.p2 = b.bottom.pressure2;
        c.b = b.bottom.width;
    }
}

bool takeEccentricLoadLines(const std::vector<std::string>& lines, TrialResults& results) {
    const EccentricLoadFileRead read = parseEccentricLoadFile(lines);
    // Returns before the first row is stored, so a file the parser refuses leaves the results
    // untouched.
    if (read.status != EccentricLoadFileRead::Ok) return false;
    for (const EccentricLoadRow& row : read.file.rows) {
        // Items 18 to 22 of the row: i, q, H, 2b' and the eccentricity direction.
        const auto& c = row.columns;
        // The braces fill TrialEccentricLoad by position, so their order must stay that of its
        // fields: q goes to load and H to horizontal. The row is stored whether or not the case is
        // present; caseIndex is not touched here.
        results.cases[static_cast<std::size_t>(row.tideIndex() * 6 + row.caseCode())].eccentric = {
            c[17], c[18], c[19], c[20], static_cast<int16_t>(c[21])};
    }
    return true;
}

TrialReadStatus readTrialStepResults(const fs::path& folder, TrialResults& results) {
    // Looked up separately so that an absent file is told apart from one that cannot be read.
    if (!platform::findFileNoCase(folder, "VEXRES.DAT")) return TrialReadStatus::ResultMissing;
    const ResultFileRead read = readResultFile(folder);
    if (read.status != ResultFileRead::Ok) return TrialReadStatus::ResultDamaged;
    // From here on the results hold the new step, even if one of the eccentric-load statuses is
    // returned below. A caller that gets such a status has fresh verdicts next to old or partly
    // replaced eccentric loads.
    takeResultFile(read.file, results);
    const auto hsk = platform::findFileNoCase(folder, "VEXHSK.DAT");
    if (!hsk) return TrialReadStatus::EccentricMissing;
    const auto lines = platform::readTextLines(*hsk);
    if (!lines || !takeEccentricLoadLines(*lines, results)) return TrialReadStatus::EccentricDamaged;
    return TrialReadStatus::Ok;
}

// ---- The trial table GridA -------------------------------------------------------------

namespace {

constexpr int kDefaultWidth = 960, kDefaultHeight = 240;  // the read-only grid's own sizes

// Only the value 1 switches a case on; any other number counts as off.
bool caseSwitchedOn(const DataSet& ds, int k) {
    return ds.activeCases.caseSwitch[static_cast<std::size_t>(caseTide(k))][static_cast<std::size_t>(caseAction(k))]
                                    [static_cast<std::size_t>(caseDirection(k))] == 1;
}

const char* const kActionNames[3] = {"波圧時", "地震時", "津波時"};
const char* const kDirectionNames[3][2] = {{"波の山", "波の谷"}, {"港外側", "港内側"}, {"押し波", "引き波"}};

}  // namespace

// Fixes the grid addresses that trialStepView writes to later: check point i has rows 3 + 2i and 4
// + 2i, load case k has column 2 + k. Cases and check points not in use are hidden by a size of 0
// instead of being left out, so these addresses do not depend on the data set.
TrialTableLayout trialTableLayout(const DataSet& ds) {
    TrialTableLayout t;
    t.widths.fill(kDefaultWidth);
    t.heights.fill(kDefaultHeight);
    t.widths[1] = 510;
    for (int i = 0; i < kTrialSetsUsed; ++i) {
        const int row = 3 + 2 * i;
        t.text[row][0] = t.text[row + 1][0] = "検討点" + checkPointLetter(i);
        t.text[row][1] = "滑動";
        t.text[row + 1][1] = "転倒";
        // The headings are filled in all the same; only the heights hide the pair. With two check
        // points in use, rows 3 to 6 stay visible and row 7 is the first hidden one.
        if (i >= ds.checkPoints.CheckPointCount) t.heights[row] = t.heights[row + 1] = 0;
    }
    for (int k = 0; k < kTrialCases; ++k) {
        const int column = 2 + k;
        if (!caseSwitchedOn(ds, k)) {
            // The heading cells of a hidden column stay empty, as the loop goes on before filling
            // them.
            t.widths[column] = 0;
            continue;
        }
        t.text[0][column] = ds.tideLevels.names[static_cast<std::size_t>(caseTide(k))];
        t.text[1][column] = kActionNames[caseAction(k)];
        t.text[2][column] = kDirectionNames[caseAction(k)][caseDirection(k)];
    }
    t.text[0][0] = t.text[0][1] = " ";
    t.text[1][0] = t.text[1][1] = "  ";
    // Summed after the hiding, so hidden columns and rows add nothing. With two cases switched on
    // the width is 960 + 510 + 2 * 960 = 3390, and 3540 with the 150 added below.
    for (int w : t.widths) t.width += w;
    for (int h : t.heights) t.height += h;
    t.width += 150;
    t.height += 150;
    return t;
}

namespace {

// Codes 2 and 3 pass although they show no value, and so do 0 and negative codes. A code above 5
// fails even though verdictCell gives it no colour of its own.
bool failingCode(int code) { return code == 1 || code > 3; }

GridText verdictCell(const ResultTriple& r) {
    switch (r.judgement) {
    case 0: return {platform::formatPattern(r.value, "0.000"), CellColour::Blue};
    case 1:
    case 4:
    case 5: return {platform::formatPattern(r.value, "0.000"), CellColour::Red};
    case 2:
    case 3: return {"--- ", CellColour::Black};
    default: return {platform::formatPattern(r.value, "0.000"), CellColour::Keep};
    }
}

int methodLine(const TrialResults& r) { return std::clamp<int>(r.resultMethod, 0, kResultMethods - 1); }

}  // namespace

// Cells are produced just for present cases and for check points up to Q, so whoever applies them
// leaves the other grid cells as they are. The fail flag is gathered over the same cells, which
// means that a failure at a check point after Q does not count yet.
TrialStepView trialStepView(const TrialResults& results, const TrialElementTable& table, int trialMethod, int Q, int S,
                            TrialPitch pitch) {
    TrialStepView v;
    v.trialText = "試行回数 " + std::to_string(S) + "回";
    // What the S steps moved, counted in millimetres.
    v.incrementText = "増分 " + platform::formatRealGeneral(static_cast<double>(S * pitch.millimetres) / 1000) + "m";
    const int m = methodLine(results);
    // The count comes from the file, so it is capped at the size of the points array before it
    // serves as a bound.
    const int points = std::min<int>(results.resultCheckPointCount, kResultCheckPoints);
    for (int k = 0; k < kTrialCases; ++k) {
        const TrialCaseResult& c = results.cases[static_cast<std::size_t>(k)];
        if (c.caseIndex < 0) continue;
        for (int i = 0; i < points && i <= Q; ++i) {
            const ResultFilePoint& p = c.points[static_cast<std::size_t>(i)];
            const ResultTriple& sliding = p.sliding[static_cast<std::size_t>(m)];
            const ResultTriple& overturning = p.overturning[static_cast<std::size_t>(m)];
            // Only the verdict depends on this condition. The two cells below are added even for a
            // check point that is not considered.
            if ((trialMethod == 1 || table.sets[static_cast<std::size_t>(i)].hasElements == 1) &&
                (failingCode(sliding.judgement) || failingCode(overturning.judgement)))
                v.fail = true;
            v.cells.push_back({3 + 2 * i, 2 + k, verdictCell(sliding)});
            v.cells.push_back({4 + 2 * i, 2 + k, verdictCell(overturning)});
        }
    }
    return v;
}

// ---- The trial table file ----------------------------------------------------------

fs::path trialTableFilePath(const std::string& stem) {
    return platform::resolvePathNoCase(fs::path(stem + "_SPTrial.CSV"));
}

namespace {

// A line of items, each followed by a comma.
class CsvLine {
public:
    CsvLine& text(const std::string& s) {
        line_ += "\"" + s + "\",";
        return *this;
    }
    CsvLine& empty(int n = 1) {
        // Adds n commas, that is n empty columns. n must not be negative, since the cast would
        // turn it into a huge count; roomsOf guarantees this for the room columns.
        line_.append(static_cast<std::size_t>(n), ',');
        return *this;
    }
    CsvLine& real(double v) {
        line_ += platform::formatReal15(v) + ",";
        return *this;
    }
    CsvLine& integer(int v) {
        line_ += std::to_string(v) + ",";
        return *this;
    }
    const std::string& str() const { return line_; }

private:
    std::string line_;
};

// The caisson and cellular blocks of slots 0..BlockCount-1.
std::vector<const CaissonBlockPart*> wallBlocks(const DataSet& ds) {
    // The pointers lead into ds and hold only as long as its blocks stay in place. Slot order is
    // kept, so both header lines and the rows list the blocks alike.
    std::vector<const CaissonBlockPart*> out;
    const int n = std::clamp<int>(ds.blocks.BlockCount, 0, kTrialSlotsUsed);
    for (int s = 0; s < n; ++s) {
        const BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(s)];
        if (b.blockType == kBlockCaisson || b.blockType == kBlockCellular) out.push_back(&b.caisson);
    }
    return out;
}

// Headers and rows both take the room count from here, which keeps their columns in step. The
// upper limit of 10 makes J the last room letter.
int roomsOf(const CaissonBlockPart& c) { return std::clamp<int>(c.roomCountTransverse, 0, 10); }

}  // namespace

// The columns of the file are three leading ones, two per case, a blank, the block columns, a
// blank, three per case for p1, p2 and b, a blank, and three per case for H, q and 2b'. A label
// stands over the first column of its group, and empty items fill up the rest.
std::string trialTableHeader1(const DataSet& ds, const std::array<std::string, kTrialCases>& caseLabels) {
    CsvLine l;
    l.text("対象検討点").empty().text("試行回数");
    for (int k = 0; k < kTrialCases; ++k)
        if (caseSwitchedOn(ds, k)) l.text(caseLabels[k]).empty();
    l.empty();
    // The name takes one column and the empty items one per room, together the room widths plus
    // the total width that trialTableRow writes. A block of two rooms takes three columns.
    for (const CaissonBlockPart* c : wallBlocks(ds)) l.text(c->name).empty(roomsOf(*c));
    for (int group = 0; group < 2; ++group) {
        l.empty();
        for (int k = 0; k < kTrialCases; ++k)
            if (caseSwitchedOn(ds, k)) l.text(caseLabels[k]).empty(2);
    }
    return l.str();
}

std::string trialTableHeader2(const DataSet& ds) {
    CsvLine l;
    l.empty(3);
    for (int k = 0; k < kTrialCases; ++k)
        if (caseSwitchedOn(ds, k)) l.text("滑動").text("転倒");
    l.empty();
    for (const CaissonBlockPart* c : wallBlocks(ds)) {
        for (int r = 0; r < roomsOf(*c); ++r) l.text(std::string(1, static_cast<char>('A' + r)) + "室");
        l.text("幅");
    }
    l.empty();
    for (int k = 0; k < kTrialCases; ++k)
        if (caseSwitchedOn(ds, k)) l.text("p1").text("p2").text("b");
    l.empty();
    for (int k = 0; k < kTrialCases; ++k)
        if (caseSwitchedOn(ds, k)) l.text("H").text("q").text("2b'");
    return l.str();
}

// The headers choose their case columns by the switches in ds, the row by caseIndex. The values
// stand under their headings when the results hold blocks for exactly the cases switched on.
std::string trialTableRow(const DataSet& ds, const TrialResults& results, int U, std::optional<int> S) {
    const CheckPointRecord& cp = ds.checkPoints.records[static_cast<std::size_t>(std::clamp(U, 0, kTrialSetsUsed - 1))];
    CsvLine l;
    l.text(checkPointLetter(U));
    l.text(trialPointText(cp.pointX[0], cp.pointLevel[0]));
    if (S)
        l.integer(*S);
    else
        l.empty();
    const int m = methodLine(results);
    // Clamped apart from the index used for cp, because the result points and the check point
    // records are arrays with their own bounds.
    const std::size_t u = static_cast<std::size_t>(std::clamp(U, 0, kResultCheckPoints - 1));
    for (const TrialCaseResult& c : results.cases)
        if (c.caseIndex >= 0)
            l.real(c.points[u].sliding[static_cast<std::size_t>(m)].value)
                .real(c.points[u].overturning[static_cast<std::size_t>(m)].value);
    l.empty();
    for (const CaissonBlockPart* c : wallBlocks(ds)) {
        for (int r = 0; r < roomsOf(*c); ++r) l.real(c->roomWidthsTransverse[static_cast<std::size_t>(r)]);
        l.real(c->width);
    }
    l.empty();
    // The bottom reaction and the eccentric loads belong to a case, not to a check point, so they
    // are written once, in the row of the last check point. The other rows end after the blank
    // column.
    if (U == ds.checkPoints.CheckPointCount - 1) {
        for (const TrialCaseResult& c : results.cases)
            if (c.caseIndex >= 0) l.real(c.p1).real(c.p2).real(c.b);
        l.empty();
        for (const TrialCaseResult& c : results.cases)
            if (c.caseIndex >= 0) l.real(c.eccentric.horizontal).real(c.eccentric.load).real(c.eccentric.width);
    }
    return l.str();
}

std::vector<std::string> trialTableClosing(const DataSet& ds, const TrialResults& results) {
    std::vector<std::string> out{""};
    // The number of rows follows the results, not the data set. With a count of 0 the closing part
    // is just the empty line.
    const int n = std::min<int>(results.resultCheckPointCount, kResultCheckPoints);
    for (int U = 0; U < n; ++U) out.push_back(trialTableRow(ds, results, U, std::nullopt));
    return out;
}

}  // namespace design
