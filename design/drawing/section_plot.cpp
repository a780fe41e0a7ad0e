/*
 * Exports the section of a data set as a text plot file, then has an external converter program
 * run on it to make a DXF drawing. writeSectionPlot drives the sequence: it finds the plot origin,
 * passes that origin and one open writer to the functions that add blocks, tide levels and mound,
 * then writes a job file and runs the converter. The origin has to come first, because every
 * drawing step shifts its coordinates by it. Both files are closed before the converter starts. A
 * file-level flag refuses a second export while the converter is being waited for.
 */
#include "design/drawing/section_plot.h"
#include "platform/write_failure_reason.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "design/drawing/block_figures.h"
#include "design/drawing/section_view.h"
#include "design/model/fixedtext.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/numtext.h"
#include "platform/process.h"
#include "platform/textfile.h"

namespace design {

namespace fs = std::filesystem;

namespace {

// These must agree with writePlotHeader, which names layers 21 to 24 from kNames[n - 21]. Layers 1
// to 20 belong to the block letters.
constexpr int kMoundLayer = 21, kOutsideBlockLayer = 22, kInsideBlockLayer = 23, kTideLayer = 24;

// True only while the converter runner executes. The wait loop there processes user events, so the
// export command can arrive again before the first call has returned.
bool exportRunning = false;

}  // namespace

std::string plotNumber(double value) { return platform::formatReal15(value); }

// Coordinates are written as given, so callers transform them to plot units first.
std::string plotLineRecord(int layer, double x1, double y1, double x2, double y2)
{
    return "DL0," + std::to_string(layer) + ",-1,-1,-1," + plotNumber(x1) + "," + plotNumber(y1) + "," +
           plotNumber(x2) + "," + plotNumber(y2);
}

std::string plotTextRecord(int layer, double x, double y, std::string_view text)
{
    return "VJ0," + std::to_string(layer) + ",-1,-1,-1," + plotNumber(x) + "," + plotNumber(y) + ",2,2,0,0," +
           std::string(text);
}

void writePlotHeader(platform::TextWriter& file)
{
    file.line("Morvane断面図");
    file.line("SC100,0,0");
    file.line("EM0,0,420,297");
    file.line("SZ420,297");
    file.line("LT1,1,1,1,DOT10-10");
    file.line("LT2,2,2,2,HIDDEN20-20");
    file.line("LT10,1,3,3,CENTER100-10");
    file.line("LT10,1,4,4,PHANTOM100-10");
    static const char* kNames[4] = {"マウンド", "根固ブロック港外側", "根固ブロック港内側", "潮位"};
    // Layers 1 to 20 take the letters A to T: n = 1 gives 'A' + 0. A block with letter index 0 is
    // drawn on layer 0 + 1 = 1, so the names here and the layer sum in plotBlockOutlines have to
    // change together.
    for (int n = 1; n <= 24; ++n) {
        const std::string name = n <= 20 ? "ブロック形状" + std::string(1, static_cast<char>('A' + n - 1)) : kNames[n - 21];
        file.line("LY7,0,25," + std::to_string(n) + "," + name);
    }
}

void computeSectionPlotOrigin(const DataSet& ds, double& x0, double& y0)
{
    // The smallest x and smallest y are sought separately and may come from different blocks. With
    // no extent points at all, both stay at 9999.9.
    x0 = y0 = 9999.9;
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot) {
        forEachBlockExtentPoint(ds, slot, [&](double x, double y) {
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
        });
    }
}

void plotBlockOutlines(platform::TextWriter& file, const DataSet& ds, double x0, double y0)
{
    const PlotTransform t{x0, y0};
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot) {
        const BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
        double lx = 0, ly = 0;
        if (b.blockType == kBlockUprightCatalogue || !blockLabelPoint(ds, slot, lx, ly)) continue;
        const int layer = ds.blocks.BlockLetterIndex[static_cast<std::size_t>(slot)] + 1;
        for (const FigureSegment& s : blockFigure(ds, slot).segments) {
            // Added after the transform, so it is in plot units: shorten 0.05 gives 0.5, moving
            // the start right and the end left by that much. Only x is changed, so the segment is
            // taken to run from left to right.
            const double d = s.shorten * 1000 / 100;
            file.line(plotLineRecord(layer, t.X(s.x1) + d, t.Y(s.y1), t.X(s.x2) - d, t.Y(s.y2)));
        }
        // The letter is moved 1 unit left and down from the label point, half of the 2,2 that
        // plotTextRecord writes.
        file.line(plotTextRecord(layer, t.X(lx) - 2.0 / 2, t.Y(ly) - 2.0 / 2, blockLetter(ds, slot)));
    }
}

namespace {

// A level mark: the text at (0, y + 0.2) above a line from (-2, y) to (18, y).
void levelMark(platform::TextWriter& file, int layer, double y, const std::string& text)
{
    // The x values bypass the transform, so all level marks line up whatever the section's origin
    // is. The caller passes y already transformed.
    file.line(plotTextRecord(layer, 0, y + 0.2, text));
    file.line(plotLineRecord(layer, -2, y, 18, y));
}

std::string levelText(double level) { return formatNumberFixed(level, 8, 3, 1, 0); }

}  // namespace

void plotTideLevels(platform::TextWriter& file, const DataSet& ds, double x0, double y0)
{
    const PlotTransform t{x0, y0};
    for (int i = 0; i < kTideLevelsUsed; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (ds.tideLevels.inUse[k] != 1) continue;
        levelMark(file, kTideLayer, t.Y(ds.tideLevels.levels[k]),
                  ds.tideLevels.names[k] + "  " + levelText(ds.tideLevels.levels[k]));
    }
    // Written whatever the inUse flags say, unlike the levels in the loop.
    levelMark(file, kTideLayer, t.Y(ds.conditions.waveUpperLimitLevel),
              "天端高 " + levelText(ds.conditions.waveUpperLimitLevel));
}

namespace {

// Held in section coordinates; the line lambda in plotMoundAndFootProtection transforms them when
// writing.
struct Point {
    double x, y;
};

}  // namespace

std::optional<std::vector<double>> readMoundNumbers(const fs::path& path, bool strict)
{
    std::optional<std::vector<std::string>> lines = platform::readTextLines(path);
    if (!lines) return std::nullopt;
    // Trailing blank lines are dropped before counting, so they cannot make a file of 24 numbers
    // look longer.
    if (strict)
        while (!lines->empty() && platform::trimAscii(lines->back()).empty()) lines->pop_back();
    // Strict reading takes 24 lines or at least 26, since 25 would leave the last pair incomplete;
    // otherwise 24 is enough. Lines after the 26th are ignored.
    if (lines->size() < 24 || (strict && lines->size() == 25)) return std::nullopt;
    std::vector<double> values;
    for (std::size_t i = 0; i < std::min<std::size_t>(lines->size(), 26); ++i) {
        const std::optional<double> v = platform::parseReal((*lines)[i]);
        if (!v || !std::isfinite(*v)) {
            if (i >= 24 && !strict) break;  // the plot reads past numbers 24 and 25
            return std::nullopt;
        }
        values.push_back(*v);
    }
    return values;
}

// All checks come before the first record, so any result other than Written leaves the plot file
// as it was.
MoundPlot plotMoundAndFootProtection(platform::TextWriter& file, const DataSet& ds, double x0, double y0)
{
    if (ds.working.DataName == kUntitled) return MoundPlot::NotApplicable;
    const fs::path path = platform::resolvePathNoCase(fs::path(ds.working.DataPathStem + ".SBB"));
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return MoundPlot::NotApplicable;
    const std::optional<std::vector<double>> n = readMoundNumbers(path);
    if (!n) return MoundPlot::Unreadable;
    const int count = ds.checkPoints.CheckPointCount;
    if (count < 1 || count > kCheckPointsUsed) return MoundPlot::NoCheckPoint;
    // The last check point places the mound: its point 0 is the inner edge, from which the inside
    // block extends right, and point 1 the outer edge, from which the outside block extends left.
    const CheckPointRecord& cp = ds.checkPoints.records[static_cast<std::size_t>(count - 1)];
    const double xc = cp.pointX[0], yc = cp.pointLevel[0], xn = cp.pointX[1], yn = cp.pointLevel[1];
    const std::vector<double>& v = *n;
    // Indexes up to 22 are valid here, because a successful read returns at least 24 values.
    const double sOut = v[0], nOut = v[1], sIn = v[2], nIn = v[3], zWall = v[4];
    const double cOut = v[15], bOut = v[16], cIn = v[17], bIn = v[18];
    const double wOut = v[19], hOut = v[20], wIn = v[21], hIn = v[22];

    // Both width and height must exceed 0.0001 for a block to exist; otherwise the mound starts
    // directly at the check point's edge.
    const bool outsideBlock = wOut > 0.0001 && hOut > 0.0001;
    const bool insideBlock = wIn > 0.0001 && hIn > 0.0001;
    const Point outside[4] = {{xn, yn}, {xn, yn + hOut}, {xn - wOut, yn + hOut}, {xn - wOut, yn}};
    const Point inside[4] = {{xc, yc}, {xc + wIn, yc}, {xc + wIn, yc + hIn}, {xc, yc + hIn}};

    // The outline is walked from the outer edge out to the shoulder, down to the base, across to
    // the inner side and back up, so the order of the points is the shape.
    std::vector<Point> mound;
    const double xs = outsideBlock ? xn - wOut : xn;
    if (cOut > zWall) mound.push_back({xs, zWall});
    mound.push_back({xs, cOut});
    mound.push_back({xs - sOut, cOut});
    // Example with xs = 0, sOut = 5, cOut = -3, bOut = -6: nOut = 2 puts the foot at -5 - 3 * 2 =
    // -11, level -6. With nOut = -2 the slope rises outward instead, from (-5, -6) up to (-11,
    // -3). Zero gives a vertical side.
    if (nOut >= 0.0001) {
        mound.push_back({xs - sOut - (cOut - bOut) * nOut, bOut});
    } else {
        mound.push_back({xs - sOut - (cOut - bOut) * std::fabs(nOut), cOut});
        mound.push_back({xs - sOut, bOut});
    }
    const double xh = insideBlock ? xc + wIn : xc;
    const double xe = xh + sIn;
    // The same two cases as outside, but walked from the base upward, so here the base point comes
    // before the top point.
    if (nIn < 0.0001) {
        mound.push_back({xe, bIn});
        mound.push_back({xe + (cIn - bIn) * std::fabs(nIn), cIn});
    } else {
        mound.push_back({xe + (cIn - bIn) * nIn, bIn});
    }
    mound.push_back({xe, cIn});
    mound.push_back({xh, cIn});
    if (cIn > zWall) mound.push_back({xh, zWall});

    const PlotTransform t{x0, y0};
    auto line = [&](int layer, Point a, Point b) { file.line(plotLineRecord(layer, t.X(a.x), t.Y(a.y), t.X(b.x), t.Y(b.y))); };
    for (std::size_t k = 1; k < mound.size(); ++k) line(kMoundLayer, mound[k - 1], mound[k]);
    // Closes the outline. Several points are added unconditionally, so front and back exist.
    line(kMoundLayer, mound.back(), mound.front());
    int layer = kMoundLayer;
    if (outsideBlock) {
        for (int k = 0; k < 4; ++k) line(kOutsideBlockLayer, outside[k], outside[(k + 1) % 4]);
        layer = kOutsideBlockLayer;
    }
    if (insideBlock) {
        for (int k = 0; k < 4; ++k) line(kInsideBlockLayer, inside[k], inside[(k + 1) % 4]);
        layer = kInsideBlockLayer;
    }
    // The marks go on the layer drawn last: inside block, else outside block, else mound.
    levelMark(file, layer, t.Y(cOut), "       " + levelText(cOut));
    levelMark(file, layer, t.Y(bOut), "       " + levelText(bOut));
    return MoundPlot::Written;
}

// If the program is not found or does not start, started stays false and exitCode means nothing.
ConverterRun runConverter(const fs::path& programFolder)
{
    ConverterRun run;
    const std::optional<fs::path> program = platform::findProgram(programFolder, kConverterProgram);
    if (!program) return run;
    std::error_code ec;
    // This changes the folder for the whole process, and it is not restored afterwards.
    fs::current_path(programFolder, ec);  // the program folder is the current folder of every run
    platform::ChildProcess child;
    if (!child.start(*program, {}, programFolder)) return run;
    run.started = true;
    while (true) {
        const std::optional<int> code = child.poll();
        // Keeps the windows responsive during the wait. It is skipped when there is no Qt
        // application object, so the function also works without one.
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
        if (code) {
            run.exitCode = *code;
            return run;
        }
        // The pause keeps the loop from occupying a processor; it repeats until the program ends.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool sectionPlotExportRunning() { return exportRunning; }

void writeSectionPlot(const DataSet& ds, platform::Notifier& notifier, const ConverterRunner& runner)
{
    if (exportRunning) return;
    const fs::path folder(ds.working.ProgramFolder);
    auto cannotWrite = [&](const fs::path& path) {
        notifier.show("エラー", platform::withWriteFailureReason("ファイル[" + path.string() + "]を作成できません。", path),
                      platform::Buttons::Ok, platform::Icon::Error);
    };

    const fs::path plotPath = platform::resolveNoCase(folder, kSectionPlotFile);
    {
        platform::TextWriter file;
        if (!file.openReplacing(plotPath)) return cannotWrite(plotPath);
        writePlotHeader(file);
        double x0 = 0, y0 = 0;
        computeSectionPlotOrigin(ds, x0, y0);
        plotBlockOutlines(file, ds, x0, y0);
        plotTideLevels(file, ds, x0, y0);
        const MoundPlot mound = plotMoundAndFootProtection(file, ds, x0, y0);
        // Buffered output can fail as late as closing, so the result is checked before anything
        // else is reported.
        if (!file.close()) return cannotWrite(plotPath);
        // Only a warning: the export goes on with blocks and tide levels. NotApplicable passes
        // silently, since an untitled set or a missing .SBB file is a normal case.
        if (mound == MoundPlot::Unreadable || mound == MoundPlot::NoCheckPoint) {
            const std::string why = mound == MoundPlot::Unreadable
                                        ? "ファイル[" + ds.working.DataPathStem + ".SBB]の数値が読めないため、"
                                        : "検討点がないため、";
            notifier.show("Warning", why + "マウンドと根固ブロックは断面図に描きません。", platform::Buttons::Ok,
                          platform::Icon::Warning);
        }
    }

    const fs::path jobPath = platform::resolveNoCase(folder, kConverterJobFile);
    {
        platform::TextWriter job;
        if (!job.openReplacing(jobPath)) return cannotWrite(jobPath);
        job.line("0.000000");
        job.line("0.000000");
        job.line("ＭＳ ゴシック");
        job.line((folder / kSectionPlotFile).string());
        // An untitled data set has no folder of its own: its drawing goes under the program
        // folder's "untitled" stem, never beside the file that was open last.
        const WorkingValues& w = ds.working;
        job.line(outputFileStem(w.DataName, w.DataPathStem, w.ProgramFolder) + "-断面図.DXF");
        if (!job.close()) return cannotWrite(jobPath);
    }

    // Set just around the runner, so that a repeated command returns at the top of this function
    // instead of rewriting files the converter is reading.
    exportRunning = true;
    const ConverterRun run = runner(folder);
    exportRunning = false;
    // The converter shows its own failures; one that never started or that was killed
    // could not, so the design program says so before the closing box.
    const std::string program(kConverterProgram);
    if (!run.started) {
        notifier.show("エラー", "変換プログラム[" + program + "]を起動できませんでした。", platform::Buttons::Ok,
                      platform::Icon::Error);
    } else if (run.exitCode != 0 && run.exitCode != 1 && run.exitCode != 255) {
        notifier.show("エラー", "変換プログラム[" + program + "]が異常終了しました。", platform::Buttons::Ok,
                      platform::Icon::Error);
    }
    notifier.show(kSectionPlotCaption, "DXF-Make END", platform::Buttons::Ok, platform::Icon::None);
}

}  // namespace design
