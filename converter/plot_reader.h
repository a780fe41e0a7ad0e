// The plot file as the converter reads it: lines, record codes, fields, the drawing transform
// and the four passes over one plot file that stream it into a DXF drawing.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "converter/dxf_document.h"
#include "platform/notifier.h"

namespace converter {

namespace fs = std::filesystem;

// The run values of the job file.
struct RunValues {
    double dx = 0.0;
    double dy = 0.0;
    std::string fontFace;   // UTF-8
};

// The end of the converter process with an exit code, raised where the run cannot go on
// (no memory for the tables of a plot file: -1; for a leader's point lists: 1).
struct ConverterExit {
    int code;
};

enum class RecordCode { Other, SC, EM, SZ, LT, LY, DL, LL, AP, EL, GC, AH, VJ, DS, DA, DR, DK, LD, CO };

// The record code of a line: its first two bytes, compared as they are.
RecordCode recordCode(std::string_view line);
bool isDrawingRecord(RecordCode code);

// Longest field, in bytes: a longer field is cut without splitting a character.
constexpr std::size_t kMaxFieldBytes = 255;

// Drops the two code bytes and cuts the rest at commas into `count` fields (CP932 bytes);
// the last field takes the rest of the line, commas included. Missing fields are empty.
std::vector<std::string> splitPlotFields(std::string_view line, int count);

// A plot file read one line at a time (CP932 bytes, line end removed). A last line without
// a line end is a line too.
class PlotFile {
public:
    bool open(const fs::path& path);
    bool next(std::string& line);
    void close();
private:
    std::ifstream in_;
};

// Paper millimetres to drawing units: a point (x, y) becomes ((x + dx) S, (y + dy) S),
// a length l becomes l S.
struct DrawingTransform {
    double dx = 0.0;
    double dy = 0.0;
    int S = 1;
    Point point(double x, double y) const { return {(x + dx) * S, (y + dy) * S}; }
    double length(double l) const { return l * S; }
};

// Converts one plot file into one DXF drawing. Returns 0 when the run goes on (also after
// a plot file that is missing or refused, which is told to the user), or the exit code that
// ends the run (-1 when the DXF cannot be created). Memory failures raise ConverterExit.
class PlotConverter {
public:
    PlotConverter(const RunValues& run, platform::Notifier& notifier);
    int convert(const fs::path& plotPath, const std::string& plotText, const fs::path& dxfPath,
                const std::string& dxfText);
    const DxfConversionState& state() const { return st_; }
    // The plot files that the whole job names: no drawing is ever written over one of them.
    void setJobPlotFiles(std::vector<fs::path> plotFiles) { jobPlotFiles_ = std::move(plotFiles); }
private:
    struct Counted;
    bool countingPass(const fs::path& plotPath, Counted& result);
    bool headerPass(const fs::path& plotPath, const fs::path& dxfPath, const std::string& dxfText);
    void tablePass(const fs::path& plotPath);
    void entityPass(const fs::path& plotPath);
    void collectHatchVertex(const EntityStyle& style, double x, double y, int kind, int closed,
                            int fill);

    RunValues run_;
    platform::Notifier& notifier_;
    DxfConversionState st_;
    std::vector<fs::path> jobPlotFiles_;
    std::vector<double> hatchX_, hatchY_;
    std::size_t hatchCount_ = 0;
};

}  // namespace converter
