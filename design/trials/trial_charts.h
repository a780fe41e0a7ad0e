// The two charts of the tsunami water-level trial, without widgets: the water-level chart
// (front and back level and their difference against time, with the crest level and the
// calculation window) and the safety-factor chart (sliding and overturning of the last check
// point against time, from the trial's detail file). Both draw on two canvases: the frame
// picture, which carries the axis labels in margins of 480 twips left and right, 360 at the
// top and 480 at the bottom, and the plot area inside it, which carries the grid, the
// curves and the legend. No Qt.
#pragma once
#include "design/drawing/canvas.h"
#include "design/model/dataset.h"
#include "design/model/data_rounding.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace design {

// Margins of the plot area within the frame picture (twips).
inline constexpr int kChartLeft = 480, kChartTop = 360, kChartRight = 480, kChartBottom = 480;
// The chart font ("ＭＳ ゴシック" 9 point): a half-width character 90 twips wide, a line 180 high.
inline constexpr int kChartCharWidth = 90, kChartLineHeight = 180;
// Grid lines an axis may have before its values are refused.
inline constexpr int kChartMaxGridLines = 1000;

// Width in twips of a text in the chart font (CP932 bytes times the character width).
int chartTextWidth(const std::string& text);

struct ChartAxes {
    double timeMin = 0, timeMax = 0, timePitch = 1800.0;
    double valueMin = 0, valueMax = 0, valuePitch = 2.0;
};

// Whether the axes can be drawn: both pitches above 0, each maximum above its minimum, and
// at most kChartMaxGridLines steps on either axis.
bool chartAxesUsable(const ChartAxes& axes);

// The plot area's size in twips.
struct ChartSize {
    int width = 0, height = 0;
};

// ---- Water-level chart ------------------------------------------------------------------

// The automatic axes of a history: the raw ranges of the times and of the three level
// series, the pitches 1800 s and 2 m, then the time maximum rounded up to 5 s and the levels
// widened by half a pitch and rounded outwards to the pitch. A time span below 0.0001 s gets
// an axis of 5 s from the least time.
ChartAxes waterLevelAxes(const WaterLevelHistory& history, const RoundingSwitches& switches);

struct WaterLevelChartState {
    ChartAxes axes;
    double calcStart = 0, calcEnd = 0;
    std::array<bool, 3> shown{true, true, true};  // front, back, difference
    double crestLevel = 0;
};

// Draws the whole chart; nothing when the history has no rows, the axes are not usable or
// the plot area has no extent.
void drawWaterLevelChart(Canvas& frame, Canvas& plot, ChartSize size, const WaterLevelHistory& history,
                         const WaterLevelChartState& state);

// The text of the extremes label: seven lines joined by "\n".
std::string waterLevelExtremesText(const WaterLevelHistory& history);
// The push (true) or pull table: its name, the heading and ten lines joined by "\n".
std::string waterLevelDifferenceTable(const WaterLevelHistory& history, bool push);
// A number as the calculation-window labels show it: shortest form, a blank before a value
// that is not negative, no zero before the point between -1 and 1 (" 1200", " .5", "-.5").
std::string chartNumberText(double value);

// ---- Safety-factor chart -----------------------------------------------------------------

struct TrialDetailRows {
    std::vector<double> times;
    int pairs = 0;  // value pairs per row, from the heading's "Fs,Fo," pairs
    // [check point][row]; missing: the file has "----" there
    std::vector<std::vector<double>> sliding, overturning;
    std::vector<std::vector<bool>> slidingMissing, overturningMissing;
    int rowCount() const { return static_cast<int>(times.size()); }
};

// Reads the rows of a detail file (UTF-8 lines): after the heading line that starts with
// "時刻", one row per line up to an empty first field or the end.
TrialDetailRows parseTrialDetails(const std::vector<std::string>& lines);

// The automatic axes: the time range rounded up to 5 s, the value range (values above 100
// cut to 100) rounded to a step of the series 0.1, 0.2, 0.25, 0.5, 1 ... that spans it in
// 3, 4 or 5 steps from the top. Without rows the axes stay at 0 with the pitches; a time
// span below 0.0001 s gets a 5 s axis and the raw values.
ChartAxes factorChartAxes(const TrialDetailRows& rows, const RoundingSwitches& switches);

// Draws the chart of the last check point; nothing when there are no rows, the axes are
// not usable or the plot area has no extent.
void drawFactorChart(Canvas& frame, Canvas& plot, ChartSize size, const TrialDetailRows& rows, const ChartAxes& axes);

}  // namespace design
