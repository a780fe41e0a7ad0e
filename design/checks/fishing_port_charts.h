// The eccentric inclined load check by the fishing-port standard of 1999, without widgets:
// the four N charts (FAI30.CSV to FAI45.CSV, one per friction angle 30, 35, 40 and 45
// degrees), the reading of N from them for a row's point (|ε|, tanθ) and angle φ, and the
// computation of every row of VEXHSK.DAT: tanθ = H / V, |ε| = |2e / B|, N, the bearing
// capacity q = γa'·B·N / 2 and the safety factor F = q·B / V. No Qt.
#pragma once
#include "design/model/data_rounding.h"
#include "design/results/eccentric_load_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace design {

inline constexpr int kChartCount = 4;              // 30, 35, 40 and 45 degrees
inline constexpr int kChartCurveCapacity = 25;     // curves of one chart
inline constexpr int kChartPointCapacity = 125;    // points of one curve
inline constexpr int kChartCheckRowCapacity = 25;  // rows of the check

// A point of a chart in chart units: x = |ε| x 100 (0 to 100), y = tanθ x 100 (0 to 80).
struct ChartPoint {
    double x = 0, y = 0;
};

// A curve of constant N. A horizontal line meets the curves of a chart at increasing x in
// their order, and each curve's first point is its highest.
struct ChartCurve {
    double n = 0;
    double labelX = 0, labelY = 0;   // where the N value is written, in chart units
    std::vector<ChartPoint> points;  // 1 to 125
};

// The four charts, index 0 to 3 for 30, 35, 40 and 45 degrees; each holds up to 25 curves.
struct ChartCurveTable {
    std::array<std::vector<ChartCurve>, kChartCount> charts;
};

// The chart file names by chart index.
inline constexpr std::array<std::string_view, kChartCount> kChartFileNames = {"FAI30.CSV", "FAI35.CSV", "FAI40.CSV",
                                                                              "FAI45.CSV"};
// The angle of a chart.
inline constexpr std::array<double, kChartCount> kChartPhi = {30, 35, 40, 45};

// What the check holds of one row besides VEXHSK.DAT's values.
struct ChartCheckRow {
    double tanTheta = 0;     // H / V rounded to 0.001
    double absEpsilon = 0;   // |2e / B|, the sign dropped after rounding to 0.001
    double phi = 0;          // the angle N is read for (degrees)
    int16_t chartCount = 1;  // 1 when φ is a chart's angle, else 2
    std::array<int16_t, 2> chartIndex{};
    double phiLow = 0, phiHigh = 0;  // the angles of the two charts when chartCount is 2
    std::array<double, 2> chartN{};  // N read from each chart in use
    double n = 0;                    // the factor used: from the file, computed or typed
    double q = 0;                    // bearing capacity (kN/m2)
    double f = 0;                    // safety factor (結果F漁港)
};

using ChartCheckTable = std::array<ChartCheckRow, kChartCheckRowCapacity>;

// The row that the chart windows show.
struct GraphSelection {
    int row = 0, tide = 0, pattern = 0, section = 0;
};

// ---- The chart files ------------------------------------------------------------------

struct ChartFileRead {
    enum Status { Ok, CannotOpen, Damaged };
    Status status = Ok;
    int line = 0;  // Damaged: the 1-based line where the file stops making sense
    std::vector<ChartCurve> curves;
};

// Reads the lines of a chart file: the curve count, then per curve its N value, point
// count, label x, label y and its points as pairs x, y, items in order regardless of line
// breaks. Damaged: an item that is not a number, a file that ends early, more than 25
// curves or a curve of fewer than 1 or more than 125 points.
ChartFileRead parseChartFile(const std::vector<std::string>& lines);

// The four charts read whole, or the box that tells the first file that failed.
struct ChartFilesRead {
    bool whole = false;
    ChartCurveTable table;
    std::string message;  // empty when whole
};

// Reads FAI30.CSV to FAI45.CSV (any case of the names) from the folder, stopping at the
// first that is missing or damaged.
ChartFilesRead readChartFiles(const std::filesystem::path& folder);

// True for the curves whose N value the charts do not write beside them: curves 2 and 6 of
// the 40-degree chart, 2, 4, 6 and 8 of the 45-degree chart.
bool chartLabelSkipped(int chart, int curve);

// ---- Reading N -------------------------------------------------------------------------

// N read from chart c (0 to 3) at (|ε|, tanθ), rounded to 0.1 when the second curve of the
// pair has an N of 1 or more, else to 0.01. A chart without a pair of curves, or a point that
// the distances cannot place (a zero denominator), reads 0.
double readNFromChart(const ChartCurveTable& charts, int c, double absEpsilon, double tanTheta,
                      const RoundingSwitches& sw);

// Chooses the charts for the row's φ and reads N from them; with keep flag 0 an N that is
// not 0 stays (the chart readings are read anew). A point outside the charts (|ε| outside
// 0 to 1, tanθ below 0 or above 0.6, 0.7 or 0.8 by φ) gets N 0 and keeps its old readings.
void computeRowN(ChartCheckRow& row, const ChartCurveTable& charts, int keepFlag, const RoundingSwitches& sw);

// q = γa'·B·N / 2 rounded to 0.001 and F = q·B / V rounded down to 0.001, from the row's N.
void computeBearing(ChartCheckRow& row, double v, double b, double gammaA, const RoundingSwitches& sw);

// The inputs that every row's computation shares.
struct ChartRowInputs {
    const ChartCurveTable* charts = nullptr;
    double gammaA = 0;  // submerged unit weight of the rubble mound of section A
    RoundingSwitches sw{1, 0};
};

// Computes a row at the window's opening (keep flag 0): tanθ, |ε|, N, q and F. Returns the
// box text for a V or B of 0 (and leaves the row as it was), else nothing.
std::optional<std::string> computeChartRow(ChartCheckRow& row, const EccentricLoadRow& loads, const ChartRowInputs& in);

// A row whose N is below 0 (typed, kept from the file, or extrapolated beyond the charts
// from an angle far below 30 or above 45 degrees) or whose values are no finite numbers
// (an angle or N too large for the arithmetic) gives no bearing capacity to report: the
// window shows no φ, N or F for it and makes no page while it stands.
bool chartRowRefused(const ChartCheckRow& row);

// The box of such rows, naming each by its label.
std::string chartRowRefusalText(const std::vector<std::string>& labels);

// The column values of VEXHSK.DAT that the check keeps in its own rows.
inline constexpr int kEclN = 14;
inline constexpr int kEclPhi = 16;
inline constexpr int kEclV = 4, kEclH = 5, kEclB = 6, kEclE = 9;

// Takes φ, N and F of the file's rows into the check's rows; the rest of each check row
// starts at zero.
void takeChartColumns(ChartCheckTable& table, const EccentricLoadFile& file);
// The file with φ, N and F of the check's rows in place of its own.
EccentricLoadFile withChartColumns(const EccentricLoadFile& file, const ChartCheckTable& table);

}  // namespace design
