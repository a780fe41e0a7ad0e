// The cross-section as a DXF drawing: the section plot file (line records in paper
// millimetres at 1:100, 20 mm in from the least x and y of the blocks), the converter's
// job file, the run of the drawing converter and the closing box.
//
// The blocks are written through the same segment generator as the section view
// (block_figures.h), so the plot and the screen cannot drift apart.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/model/dataset.h"

namespace platform {
class Notifier;
class TextWriter;
}  // namespace platform

namespace design {

inline constexpr std::string_view kSectionPlotFile = "Morvane断面図.PLT";
inline constexpr std::string_view kConverterJobFile = "DXF_CONV.TMP";
inline constexpr std::string_view kConverterProgram = "DRAWOUT.EXE";
// The application title, the caption of the boxes of the export.
inline constexpr const char* kSectionPlotCaption = "Morvane6";

// Paper millimetres of a point: (value - origin) * 1000 / 100 + 20.
struct PlotTransform {
    double x0 = 0, y0 = 0;
    double X(double x) const { return (x - x0) * 1000 / 100 + 20; }
    double Y(double y) const { return (y - y0) * 1000 / 100 + 20; }
};

// A number of a plot record: the shortest decimal form of at most 15 significant digits.
std::string plotNumber(double value);
// "DL0,<layer>,-1,-1,-1,X1,Y1,X2,Y2" and "VJ0,<layer>,-1,-1,-1,X,Y,2,2,0,0,<text>" (mm).
std::string plotLineRecord(int layer, double x1, double y1, double x2, double y2);
std::string plotTextRecord(int layer, double x, double y, std::string_view text);

// The 32 header lines: title, scale, extent, sheet, line types and the 24 layers.
void writePlotHeader(platform::TextWriter& file);
// The least x and least y of the block outlines (9999.9 each without blocks).
void computeSectionPlotOrigin(const DataSet& ds, double& x0, double& y0);
// Every block in use on the layer of its letter: its lines, then its letter.
void plotBlockOutlines(platform::TextWriter& file, const DataSet& ds, double x0, double y0);
// The marks of the tide levels in use and of the crest height, on layer 24.
void plotTideLevels(platform::TextWriter& file, const DataSet& ds, double x0, double y0);

enum class MoundPlot {
    Written,       // the mound (and the foot-protection blocks that have a size) are written
    NotApplicable, // untitled data set or no side file: nothing to write
    Unreadable,    // the side file holds fewer than 24 numbers or a line that is not one
    NoCheckPoint,  // the data set has no check point to stand the mound on
};
// The numbers of the side file DataPathStem + ".SBB" of the slope-stability inputs: the
// first 24, then numbers 24 and 25 when the file holds them. nullopt when the file cannot be
// read, or holds fewer than 24 lines or a line among the first 24 that is not a number.
// `strict` refuses also a file of exactly 25 lines (blank lines at its end not counted) and
// a 25th or 26th line that is not a number, which the plot reads past.
std::optional<std::vector<double>> readMoundNumbers(const std::filesystem::path& path, bool strict = false);

// The rubble mound and the foot-protection blocks from the side file DataPathStem + ".SBB".
MoundPlot plotMoundAndFootProtection(platform::TextWriter& file, const DataSet& ds, double x0, double y0);

// How the converter ended: not started at all, or with its exit code.
struct ConverterRun {
    bool started = false;
    int exitCode = 0;
};
using ConverterRunner = std::function<ConverterRun(const std::filesystem::path& programFolder)>;

// Starts the converter of the program folder there and waits for it, processing the
// window events between polls (the main window stays usable).
ConverterRun runConverter(const std::filesystem::path& programFolder);

// The export command: plot file, job file, converter run, closing box "DXF-Make END".
// The drawing is the data path's stem + "-断面図.DXF"; an untitled data set's is the
// program folder's "untitled" stem + "-断面図.DXF".
// Does nothing while an export is already running.
void writeSectionPlot(const DataSet& ds, platform::Notifier& notifier, const ConverterRunner& runner = runConverter);

// True while the converter of an export runs: the commands that write the job file (a
// further export, an engine run) are held off until it has ended.
bool sectionPlotExportRunning();

}  // namespace design
