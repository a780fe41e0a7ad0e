/*
 * Turns the trial's load rows into a slope-stability data file and a case list for one wave
 * direction per call. The lines are parsed all or nothing into a TrialLoadRead; writeTrialRlp then
 * walks the qualifying rows, builds a terrain for each, widens the range of circle centres and
 * keeps the terrain, strip and loads of the last one. No output is touched until that loop has
 * passed for every qualifying row. The data file is written before the list, and a refusal on the
 * way shows a box and ends the export.
 */
#include "design/checks/trial_rlp.h"

#include "design/checks/bishop_rlp.h"
#include "design/checks/mound_terrain.h"
#include "design/checks/rlp_document.h"
#include "design/model/fixedtext.h"
#include "design/shell/datafiles.h"
#include "design/shell/installation.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace design {

namespace fs = std::filesystem;
using platform::Buttons;
using platform::Icon;

namespace {

constexpr int kTrialItems = 10;

const char* directionName(int direction) { return direction == 0 ? "押し波" : "引き波"; }

// The width is a minimum: shorter numbers are padded on the left and longer ones stand whole, so
// width 1 gives an unpadded number. With no decimals a time is rounded, 12.5 to 13.
std::string fixed(double v, int16_t width, int16_t decimals) { return formatNumberFixed(v, width, decimals, 0, 0); }

// A number that parses but is infinite or NaN is refused as well, since it would otherwise run on
// into the strip ends and the terrain.
std::optional<double> finiteReal(const std::string& item) {
    const auto v = platform::parseReal(item);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// Gives a row only when the whole line is good. The item count is checked first, which keeps the
// indexes into the fixed array and the direct use of items[4] within bounds.
std::optional<TrialLoadRow> rowOf(const std::string& line) {
    const std::vector<std::string> items = commaItems(line);
    if (items.size() != kTrialItems) return std::nullopt;
    std::array<double, kTrialItems> v{};
    for (std::size_t k = 0; k < items.size(); ++k) {
        // Item 4 is the flag. It is parsed as a whole number below, so that 1.5 makes the line bad
        // instead of being cut to 1.
        if (k == 4) continue;
        const auto r = finiteReal(items[k]);
        if (!r) return std::nullopt;
        v[k] = *r;
    }
    const auto flag = platform::parseInt(items[4]);
    // The range is tested before the narrowing to int16_t; without it a large flag could wrap
    // round to 1 and make the row qualify.
    if (!flag || *flag < platform::kInt16Lowest || *flag > platform::kInt16Highest)
        return std::nullopt;
    TrialLoadRow row;
    row.time = v[0];
    row.frontLevel = v[1];
    row.backLevel = v[2];
    row.direction = v[3];
    row.valid = static_cast<int16_t>(*flag);
    row.H = v[5];
    row.q = v[6];
    row.X = v[7];
    row.B = v[8];
    row.i = v[9];
    return row;
}

fs::path trialFile(const DataSet& ds, const char* suffix) {
    return platform::resolvePathNoCase(fs::path(ds.working.DataPathStem + suffix));
}

std::string sidePath(const DataSet& ds, int direction, const char* extension) {
    return ds.working.DataPathStem + "-" + directionName(direction) + extension;
}

}  // namespace

TrialLoadRead readTrialLoadLines(const std::vector<std::string>& lines) {
    TrialLoadRead read;
    read.opened = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A blank line gives no row but still counts in i, so badLine is the line's position in
        // the file and not among the rows.
        if (platform::trimAscii(lines[i]).empty()) continue;
        const auto row = rowOf(lines[i]);
        if (!row) {
            read.badLine = static_cast<int>(i) + 1;
            // Rows read before the bad line are dropped too, so a caller cannot go on with half a
            // trial.
            read.rows.clear();
            return read;
        }
        read.rows.push_back(*row);
    }
    return read;
}

TrialLoadRead readTrialLoadFile(const fs::path& path) {
    const auto lines = platform::readTextLines(path);
    // The empty result has opened false and badLine 0, which lets writeTrialRlp tell a file it
    // could not read from one with a bad line.
    if (!lines) return {};
    return readTrialLoadLines(*lines);
}

// The direction is held as a double and compared exactly: a row with 0.5 belongs to neither wave.
bool trialRowQualifies(const TrialLoadRow& row, int direction) { return row.direction == direction && row.valid == 1; }

std::string trialCaseListLine(const TrialLoadRow& row, double wallBottomLevel, double left, double right,
                              int direction) {
    // Only one end of the strip comes from the caller; the other follows from the row's own width
    // X. A push with right 20 and X 9.5 gives 10.5 to 20 and passes 10.5; a pull with left 2 gives
    // 2 to 11.5 and passes 11.5. A push ignores `left` and a pull ignores `right`.
    const double a = direction == 0 ? right - row.X : left;
    const double b = direction == 0 ? right : left + row.X;
    const double pass = direction == 0 ? a : b;
    std::string line =
        fixed(row.time, 1, 0) + "(s) " + fixed(row.frontLevel, 1, 3) + "(m) " + fixed(row.backLevel, 1, 3) + "(m) ,";
    bool first = true;
    for (double v : {a, b, row.q, wallBottomLevel, row.H, pass, wallBottomLevel}) {
        if (!first) line += ",";
        line += fixed(v, 10, 3);
        first = false;
    }
    return line;
}

bool writeTrialCaseList(double wallBottomLevel, double left, double right, int16_t direction,
                        const std::vector<TrialLoadRow>& rows, const DataSet& ds, platform::Notifier& notifier) {
    const std::string path = sidePath(ds, direction, ".SDD");
    if (dataPathTooLong(path)) {
        showPathTooLong(notifier);
        return false;
    }
    std::vector<std::string> lines;
    for (const TrialLoadRow& row : rows)
        if (trialRowQualifies(row, direction))
            lines.push_back(trialCaseListLine(row, wallBottomLevel, left, right, direction));
    const fs::path file = platform::resolvePathNoCase(fs::path(path));
    if (!platform::writeTextLines(file, lines)) {
        showCannotWrite(notifier, file);
        return false;
    }
    return true;
}

TrialExport writeTrialRlp(int16_t direction, const DataSet& ds, const SlopeExportInputs& in,
                          const std::array<int16_t, 3>& runDate, const std::array<int16_t, 3>& runTime,
                          platform::Notifier& notifier) {
    const std::string app(kAppTitle);
    // Comes before the check point is read further down: with no check point registered the index
    // CheckPointCount - 1 would be -1.
    if (!exportableDataSet(ds, notifier)) return TrialExport::Stopped;
    const fs::path source = trialFile(ds, "_TUBSP.CSV");
    const TrialLoadRead read = readTrialLoadFile(source);
    if (!read.opened) {
        notifier.show(app, "ファイル[" + source.string() + "]が開けません。", Buttons::Ok, Icon::Error);
        return TrialExport::Stopped;
    }
    if (read.badLine != 0) {
        notifier.show(app,
                      "ファイル[" + source.string() + "]の" + std::to_string(read.badLine) +
                          "行目が読めません。\n計算を実行して下さい。",
                      Buttons::Ok, Icon::Error);
        return TrialExport::Stopped;
    }
    // The list's path is as long as the data file's: both are refused before either is
    // written.
    const std::string dataPath = sidePath(ds, direction, ".RLP");
    if (dataPathTooLong(sidePath(ds, direction, ".SDD"))) {
        showPathTooLong(notifier);
        return TrialExport::Stopped;
    }

    // The last registered check point is the one exported.
    const CheckPointRecord& cp = ds.checkPoints.records[static_cast<std::size_t>(ds.checkPoints.CheckPointCount - 1)];
    const double xc = cp.pointX[0], xn = cp.pointX[1], yn = cp.pointLevel[1];
    const double wall = in[kSiWallBottomLevel];
    // Minimum and maximum start crossed over, so the first terrain sets all four bounds as long as
    // its centre window lies within ±999.
    std::array<double, 4> envelope{999, -999, 999, -999};
    std::optional<MoundTerrain> last;
    TrialLoadRow lastRow;
    double left = 0, right = 0, pass = 0;
    const int slipDirection = direction == 0 ? 2 : 3;
    for (const TrialLoadRow& row : read.rows) {
        if (!trialRowQualifies(row, direction)) continue;
        // The loaded strip ends at the check point (push) or starts at the second point
        // (pull); every circle passes its other end.
        left = direction == 0 ? xc - row.X : xn;
        right = direction == 0 ? xc : xn + row.X;
        pass = direction == 0 ? left : right;
        // A second point that would fall exactly on x = -999 is put 5 beyond xn instead; otherwise
        // it lies the wall width B from xn.
        const double x1 = xn + row.B == -999 ? xn + 5 : xn + row.B;
        auto terrain = buildMoundTerrain({xn, yn}, {x1, yn}, {pass, yn}, slipDirection, left, right, in,
                                         ds.conditions.SeawaterUnitWeight, ds.report.RoundingSwitches);
        if (!terrain) {
            notifier.show(app,
                          "[" + std::string(directionName(direction)) + " " + fixed(row.time, 1, 0) +
                              "(s)]のすべり円の中心が求められません。\n検討点と捨石の寸法を確認して下さい。",
                          Buttons::Ok, Icon::Warning);
            return TrialExport::Stopped;
        }
        // Must stay ahead of the move below, which empties `terrain`. Windows of 28..36 and 30..38
        // in x join to 28..38.
        envelope = {std::min(envelope[0], terrain->xMin), std::max(envelope[1], terrain->xMax),
                    std::min(envelope[2], terrain->yMin), std::max(envelope[3], terrain->yMax)};
        last = std::move(terrain);
        lastRow = row;
    }
    // Past this point left, right, pass and lastRow are known to hold the last qualifying row;
    // before it they may still be zeros.
    if (!last) return TrialExport::NoStep;

    const int method = ds.conditions.CalculationMethod;
    RlpDocument doc;
    doc.version = 3200;
    doc.runDate = {runDate[0], runDate[1], runDate[2]};
    doc.runTime = {runTime[0], runTime[1], runTime[2]};
    doc.method = RlpMethod::Bishop;
    doc.loadXmin = {left, 0, 0};
    doc.loadXmax = {right, 0, 0};
    doc.loadAtXmin = {lastRow.q, 0, 0};
    doc.loadAtXmax = {lastRow.q, 0, 0};
    // The strip load uses the first of the three load places and the horizontal force the third,
    // acting at the level of the wall bottom.
    doc.forceY = {0, 0, wall};
    doc.forceH = {0, 0, lastRow.H};
    doc.largestSafetyFactor = 10;
    doc.roundingSwitch = ds.report.RoundingSwitches[0];
    doc.waterUnitWeight = ds.conditions.SeawaterUnitWeight;
    doc.bishopUsed = 1;
    doc.centreXRange = {envelope[0], envelope[1], 2};
    doc.centreYRange = {envelope[2], envelope[3], 2};
    doc.slipDirection = slipDirection;
    doc.passPoint = {1, pass, yn};
    doc.bishopFormula = 2;
    // The tsunami column of the 2007 circular-slip factors, under the 2018 method too.
    if (method == 1 || method == 2) {
        doc.partialFactorSwitch = 1;
        // Index 2 takes the third value of each factor set, such as 0.7 out of {0.96, 0.8, 0.7,
        // 0}.
        setH19SlipFactors(doc, ds, 2);
    }
    doc.textSizes = {{{3, 2, 3, 2, 3, 0.05, 0.05, 1.5}, {0.1, 0, 0, 0, 0, 0, 0.1, -1}}};
    doc.surchargeDrawing = {{{1, 1, 1}, {1, 1, 1}}};
    if (method == 1 || method == 2) doc.decimals = {3, 3, 3, 2, 3, 3, 3, 3};
    doc.points.assign(last->points.begin(), last->points.end());
    doc.segments = last->segments;
    doc.blocks = last->blocks;
    // The foot-protection blocks carry the block's unit weight in all three weight lines.
    for (RlpBlock& b : doc.blocks)
        if (b.number >= 2) {
            b.soil[2] = in[kSiBlockUnitWeight];
            b.drawing = {0, 4, 0, 0};
        }

    const fs::path file = platform::resolvePathNoCase(fs::path(dataPath));
    if (!writeRlpDocument(file, doc)) {
        showCannotWrite(notifier, file);
        return TrialExport::Stopped;
    }
    // The strip handed over is that of the last step, yet it suits every row: a push line uses
    // only `right`, which is xc throughout, and a pull line only `left`, which is xn.
    return writeTrialCaseList(wall, left, right, direction, read.rows, ds, notifier) ? TrialExport::Written
                                                                                     : TrialExport::Stopped;
}

std::string trialExportClosingText(bool pushWritten, bool pullWritten) {
    std::string text = "津波水位トライアル時ビショップデータ(RLP) 作成終了";
    // The reason is given once, followed by one line for each direction that is missing.
    if (!pushWritten || !pullWritten) {
        text += "\n\n偏心傾斜荷重のある時刻がないため、次のデータは作成していません。";
        if (!pushWritten) text += "\n押し波";
        if (!pullWritten) text += "\n引き波";
    }
    return text;
}

}  // namespace design
