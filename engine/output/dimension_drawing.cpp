#include "engine/output/dimension_drawing.h"

#include <cmath>

#include "engine/core/dt_path.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/output/plot_file.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/textfile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr double kPlotScale = 10;   // paper mm per metre
constexpr const char* kPlotFileName = "寸法図.PLT";
constexpr const char* kJobFileName = "DXF_CONV.TMP";
constexpr const char* kBoxCaption = "寸法図";

struct Mapper {
    double ox, oy;
    const ViewBox* box;
    double X(double x) const { return ox + (x - box->minX) * kPlotScale; }
    double Y(double y) const { return oy + (y - box->minY) * kPlotScale; }
};

Mapper mapperOf(const PlotLayout& l, const ViewExtents& e, BlockView v) {
    switch (v) {
    case BlockView::Section: return {l.sectionX, l.sectionY, &e.section};
    case BlockView::Side: return {l.sideX, l.sideY, &e.side};
    default: return {l.planX, l.planY, &e.plan};
    }
}

void plotLine(std::vector<std::string>& out, const Mapper& m, const ViewLine& l) {
    switch (l.kind) {
    case ViewLine::Marker:
        out.push_back(l.marker);
        return;
    case ViewLine::Plain:
        out.push_back(plotLineRecord(m.X(l.x1), m.Y(l.y1), m.X(l.x2), m.Y(l.y2), l.hidden));
        return;
    case ViewLine::Anchored:
        out.push_back(plotLineRecord(m.X(l.ax) + l.x1 * kPlotScale, m.Y(l.ay) + l.y1 * kPlotScale,
                                     m.X(l.ax) + l.x2 * kPlotScale, m.Y(l.ay) + l.y2 * kPlotScale, false));
        return;
    case ViewLine::SplitAtX: {
        const double E = m.X(l.splitX);
        const double X1 = m.X(l.x1), Y1 = m.Y(l.y1), X2 = m.X(l.x2), Y2 = m.Y(l.y2);
        if (X1 >= E && X2 >= E) {
            out.push_back(plotLineRecord(X1, Y1, X2, Y2, false));
        } else if (X1 < E && X2 < E) {
            out.push_back(plotLineRecord(X1, Y1, X2, Y2, true));
        } else {
            const double Yc = Y1 + (E - X1) * (Y2 - Y1) / (X2 - X1);
            out.push_back(plotLineRecord(X1, Y1, E, Yc, X1 < E));
            out.push_back(plotLineRecord(E, Yc, X2, Y2, X2 < E));
        }
        return;
    }
    }
}

// A drawing that was not made is an output of the run that is missing, and so is the work
// file (`workFile`, when given) that kept it from being made. `why` is the reason the
// closing list gives for the drawing, when it is not that of this program's own writing.
void tellDrawingNotMade(const std::string& dxf, const std::string& reason, const std::string& workFile = {},
                        const std::string& why = {}) {
    const std::string text = "寸法図 (" + dxf + ") が作成できませんでした。\n" + reason;
    if (!workFile.empty()) tellOutputNotWritten(workFile, text, platform::Icon::Warning, kBoxCaption);
    tellOutputNotWritten(dxf, text, platform::Icon::Warning, kBoxCaption, why);
}

// What the converter said of a run that ended failed (the text of its last box, on its
// standard output), without the line ends around it.
std::string converterReport(std::string said) {
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r')) said.pop_back();
    while (!said.empty() && (said.front() == '\n' || said.front() == '\r')) said.erase(said.begin());
    return said;
}

// Writes the job file and runs the converter for one drawing; tells the user when the
// drawing was not made.
void convert(const std::string& dxf) {
    const fs::path job = platform::resolveNoCase(programFolder(), kJobFileName);
    {
        platform::TextWriter out;
        out.openReplacing(job);
        const auto lines = converterJobLines(kPlotFileName, dxf);
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) out.line(lines[i]);
        out.write(lines.back());
        if (!out.isOpen() || !out.close()) {
            tellDrawingNotMade(dxf, "変換指示ファイル (" + std::string(kJobFileName) + ") が作成できません。", kJobFileName);
            return;
        }
    }
    const auto program = platform::findProgram(programFolder(), "Drawout.exe");
    if (!program) {
        tellDrawingNotMade(dxf, "変換プログラム (Drawout) がプログラムフォルダにありません。");
        return;
    }
    std::error_code ec;
    fs::path dxfPath(dxf);
    if (dxfPath.is_relative()) dxfPath = programFolder() / dxfPath;
    // An older drawing of the same name stays until the converter replaces it; a drawing
    // whose time did not change was not made by this run.
    const bool existed = fs::exists(dxfPath, ec);
    const auto before = existed ? fs::last_write_time(dxfPath, ec) : fs::file_time_type{};
    // A converter that could not write the drawing says why on its standard output.
    std::string said;
    const int code = platform::runAndWait(*program, {}, programFolder(), said);
    if (code != 0) {
        const std::string report = converterReport(said);
        if (code > 0 && !report.empty()) {
            // The reason proper stands on the last line of its box ("can not write <path>"
            // above it); the closing list names it beside the drawing.
            const std::size_t lastLine = report.rfind('\n');
            tellDrawingNotMade(dxf, "変換プログラム (Drawout): " + report, {},
                               lastLine == std::string::npos ? report : report.substr(lastLine + 1));
            return;
        }
        tellDrawingNotMade(dxf, code < 0 ? "変換プログラム (Drawout) を起動できません。"
                                         : "変換プログラム (Drawout) が異常終了しました (終了コード " +
                                               std::to_string(code) + ")。");
        return;
    }
    const bool made = fs::exists(dxfPath, ec) && (!existed || fs::last_write_time(dxfPath, ec) != before);
    if (!made) tellDrawingNotMade(dxf, "変換プログラム (Drawout) が図面を書き出しませんでした。");
}

}  // namespace

PlotLayout layoutDimensionPlot(const ViewExtents& e) {
    PlotLayout l;
    l.planX = 10;
    l.planY = 10;
    l.sectionX = 10;
    l.sectionY = std::trunc(e.plan.height() * kPlotScale) + 30;
    l.sideX = std::trunc(e.section.width() * kPlotScale) + 30;
    l.sideY = l.sectionY;
    return l;
}

std::vector<std::string> dimensionPlotLines(const BlockRecord& b) {
    std::vector<std::string> out = dimensionPlotHeader();
    const BlockViewPoints points = buildBlockViewPoints(b);
    const ViewExtents extents = computeBlockViewExtents(b, points);
    const PlotLayout layout = layoutDimensionPlot(extents);
    for (const ViewLine& l : blockViewLines(b, points)) plotLine(out, mapperOf(layout, extents, l.view), l);
    return out;
}

int writeDimensionDrawing() {
    const std::string stem = dataPathStemOrEnd("データパスファイル[DT_PATH]がオープンできません。");
    for (int slot = 0; slot < kBlockSlots; ++slot) {
        const BlockRecord& b = block(slot);
        if (!hasBlockViews(b.kind)) continue;
        const std::string dxf = dimensionDrawingName(stem, slot);
        const fs::path plot = platform::resolveNoCase(programFolder(), kPlotFileName);
        if (!platform::writeTextLines(plot, dimensionPlotLines(b))) {
            tellDrawingNotMade(dxf, "作図ファイル (" + std::string(kPlotFileName) + ") が作成できません。", kPlotFileName);
            continue;
        }
        convert(dxf);
    }
    return 0;
}

}  // namespace engine
