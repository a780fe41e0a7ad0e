/*
 * Turns design-wave tables, fixed label sets and one calculated point into drawing records
 * appended to a FigureList. The four draw functions follow one pattern: fix a frame from left and
 * bottom, write the height line, then grid, scales, table curves and labels, and last the marker
 * of the point. Data values pass through px and py mappings that give whole drawing units, with y
 * growing downward, so upward in the data means a smaller number. The two surf-zone diagrams share
 * SurfZoneFrame and its grid; the two shoaling diagrams define their own logarithmic mappings. The
 * label sets are static state that the set functions must fill before drawKsSaihaDiagram and
 * drawKsDiagram read them.
 */
#include "engine/water/wave_diagrams.h"

#include <charconv>
#include <cmath>

#include "engine/core/checklist_format.h"
#include "engine/core/entry.h"
#include "engine/water/wave_tables.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

namespace engine {

namespace {

// Record kinds of the diagrams.
const char* const kFrame = " 0 1";
// The kind strings are appended unchanged behind the last number of a record, so each needs its
// leading blank.
const char* const kBlackGrid = " 0 1 0x000000";
const char* const kGreyGrid = " 0 1 0xC0C0C0";
const char* const kCurve = " 0 2";
const char* const kAttenuation = " 3 2";
const char* const kGuide = " 0 2 0xFF0000";
const char* const kRedBox = " 0 1 0xFF0000";
const char* const kDashedCurve = " 1 2";
const char* const kGreyLine = " 0 1 0x808080";
const char* const kSmallAmplitudeCurve = " 0 3 0x000000";

// Each coordinate takes a field of width 4 and the kind follows directly, for example "L 1575 1500
// 1575  720 0 2 0xFF0000".
void line(FigureList& f, int x1, int y1, int x2, int y2, const char* kind) {
    f.intRecord("L ", {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}}, kind);
}

// A text takes two entries, the K record and then the string itself, and nothing may come between
// them. The kind "    0 2" holds an angle of 0 in its own field of width 4, so the record has the
// same layout as that of rotatedText. The y given is the lower edge of the text.
void text(FigureList& f, int x, int y, int cell, const std::string& t) {
    f.intRecord("K ", {{x, 4}, {y, 4}, {cell, 4}, {cell, 4}}, "    0 2");
    f.raw(t);
}

void rotatedText(FigureList& f, int x, int y, int cell, int angle, const std::string& t) {
    f.intRecord("K ", {{x, 4}, {y, 4}, {cell, 4}, {cell, 4}, {angle, 4}}, " 2");
    f.raw(t);
}

// Width in half cells: a byte counts 1 and a full-width character 2. A text of cell size c is
// therefore len * c / 2 wide, and len * c / 4 is the shift that centres it.
int len(const std::string& t) { return platform::cp932Width(t); }

// A negative number of decimals is taken as 0.
std::string fixed(double v, int decimals) { return fixedText(v, decimals < 0 ? 0 : decimals); }

// "%g": six significant digits in the "C" locale.
std::string general(double v) {
    checkPrintable(v);
    char buf[32];
    // Six significant digits with sign, point and exponent need at most 13 characters, as in
    // "-1.23457e-300", so the conversion cannot run out of the 32-byte buffer. Trailing zeros are
    // dropped: 0.010 gives "0.01" and 1.0 gives "1".
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6).ptr);
}

// Truncation toward zero of a real offset.
int units(double v) { return drawingUnits(v); }

// A text of cell 70 with a box around it (x0 = text x - 5, y0 = text y + 5, height 80).
void boxedText(FigureList& f, int tx, int ty, const std::string& t, const char* boxKind) {
    text(f, tx, ty, 70, t);
    // The width is that of the text plus 5 on either side: "1.50" has 4 bytes, so 4 * 35 + 10 =
    // 150. Since y grows downward, y0 is the lower edge of the box and y0 - 80 the upper one.
    const int x0 = tx - 5, y0 = ty + 5, w = len(t) * 70 / 2 + 10;
    line(f, x0, y0, x0, y0 - 80, boxKind);
    line(f, x0, y0 - 80, x0 + w, y0 - 80, boxKind);
    line(f, x0 + w, y0 - 80, x0 + w, y0, boxKind);
    line(f, x0 + w, y0, x0, y0, boxKind);
}

// The point with its guide lines to the lower and the left axis and its two values.
void pointMarker(FigureList& f, int px, int py, double x, double y, int xDecimals, int yDecimals, int left,
                 int bottom, const char* boxKind) {
    // The vertical guide starts on the lower axis, and its value is centred below it, under the
    // scale numbers.
    line(f, px, bottom, px, py, kGuide);
    const std::string xt = fixed(x, xDecimals);
    boxedText(f, px - len(xt) * 70 / 4, bottom + 175, xt, boxKind);
    line(f, left, py, px, py, kGuide);
    const std::string yt = fixed(y, yDecimals);
    // The value ends 125 to the left of the axis, which leaves room for the scale numbers between
    // them. The 35 is half a cell and centres the text on the guide line.
    boxedText(f, left - len(yt) * 70 / 2 - 125, py + 35, yt, boxKind);
}

// Tests the remainder of a non-negative v. The 0.00001 is added before truncating because a grid
// value such as 0.1 * i can lie a hair below its multiple; truncation would then give one step too
// few and a remainder of nearly a whole step. For v = 0.7 and step 0.5 the quotient truncates to
// 1, the remainder is 0.2 and the answer is false.
bool isMultiple(double v, double step) { return v - step * std::trunc((v + 0.00001) / step) < 0.0001; }

// Lines of the surf-zone diagrams shared by both (x from 0 to 4 at 650 per unit).
struct SurfZoneFrame {
    int left, bottom, right, top;
    // yMin is the data value on the lower edge and sy the number of drawing units per 1.0 of y.
    double yMin, sy;
    int px(double u) const { return left + units(u * 650.0); }
    // Subtracts because y grows downward: with bottom 1500, yMin 1.0 and sy 1300, the value 1.6
    // lies at 1500 - 780 = 720.
    int py(double v) const { return bottom - units((v - yMin) * sy); }
};

void surfZoneVerticalGridAndAxis(FigureList& f, const SurfZoneFrame& fr) {
    // The 1e-9 keeps the line at 4.0 whatever the rounding of 0.1 * i. That makes 40 lines, of
    // which the 8 at multiples of 0.5 are black.
    for (int i = 1; 0.1 * i <= 4.0 + 1e-9; ++i) {
        const double x = 0.1 * i;
        line(f, fr.px(x), fr.bottom, fr.px(x), fr.top, isMultiple(x, 0.5) ? kBlackGrid : kGreyGrid);
    }
    for (int i = 0; 0.5 * i <= 4.05; ++i) {
        const std::string t = fixed(0.5 * i, 1);
        text(f, fr.px(0.5 * i) - len(t) * 50 / 4, fr.bottom + 75, 50, t);
    }
    // The 5 is set by hand instead of calling len, which would count the backslash sequences in
    // the string as width too.
    text(f, fr.left + 1300 - 5 * 70 / 4, fr.bottom + 245, 70, "h/H\\D0\\Z'");
    line(f, fr.left, fr.bottom, fr.left, fr.top, kFrame);
    line(f, fr.left, fr.top, fr.right, fr.top, kFrame);
    line(f, fr.right, fr.top, fr.right, fr.bottom, kFrame);
    line(f, fr.right, fr.bottom, fr.left, fr.bottom, kFrame);
}

// Dash patterns of the lambda0 curves: a segment from point i to i + H every G points.
constexpr int kDashG[6] = {3, 5, 1, 7, 2, 4};
// Each H must be no larger than its G: the drawing loop stops at i < n - G and relies on this to
// keep point i + H inside the table. The third pair, 1 and 1, leaves no gap and gives an unbroken
// curve. The fourth leaves room in its gap for the extra dot from point 5 to point 6.
constexpr int kDashH[6] = {2, 3, 1, 4, 1, 2};

// Log axes: a value that is not above 0 has no position.
bool loggable(double v) { return v > 0 && std::isfinite(v); }

// Tells the user and returns, so the diagram goes on without the points concerned.
void tellLeftOut(const std::string& diagram, const std::string& what) {
    showBox("注意", diagram + "で、対数軸に記入できない値 (" + what + ") を含む点を省略しました。",
            platform::Icon::Warning);
}

}  // namespace

// One set for the whole run, returned by reference so that setKsSaihaDiagramLabels can overwrite
// it in place. Until that has run, the texts are empty and the positions zero.
KsSaihaDiagramLabels& ksSaihaDiagramLabels() {
    static KsSaihaDiagramLabels labels;
    return labels;
}

// Like the set above, this holds default entries until setKsDiagramLabels has run. Their x of 0
// has no place on the logarithmic axis of drawKsDiagram, so the filling must come first.
std::array<DiagramLabel, 13>& ksDiagramLabels() {
    static std::array<DiagramLabel, 13> labels;
    return labels;
}

// The fallback covers the text alone: for a class out of range the drawings carry the caption
// "1/100" but no table curve.
std::string slopeCaption(int slopeClass) {
    static const char* const captions[kSlopeClasses] = {"1/10", "1/15", "1/20", "1/30", "1/50", "1/100"};
    return slopeClass >= 0 && slopeClass < kSlopeClasses ? captions[slopeClass] : "1/100";
}

// Picks the label and arrow positions for one slope class, in data units; they differ by class
// because the curves do. A class out of range takes the last row, in line with slopeCaption. Call
// it again when the slope class changes, since the drawing reads whatever set was stored last.
int setKsSaihaDiagramLabels(int slopeClass) {
    static const char* const texts[8] = {"H\\D0'/L\\D0=0.005", "0.01", "0.02", "0.03", "0.04", "0.05",
                                         "2%減衰線", "(H\\D1\\D/\\D3≒ KsH\\D0')"};
    // Indexed by class, label and x or y, in the order of texts. Labels 3 to 6 stand away from
    // their curves and are tied to them by arrows.
    static const double positions[kSlopeClasses][8][2] = {
        {{1.05, 1.7}, {1.7, 1.55}, {1.45, 1.27}, {1.45, 0.76}, {1.45, 0.61}, {1.45, 0.46}, {2.35, 1.52}, {3.1, 1.25}},
        {{2.13, 1.8}, {1.95, 1.43}, {1.65, 1.2}, {1.65, 0.66}, {1.65, 0.51}, {1.65, 0.36}, {2.65, 1.41}, {3.1, 1.25}},
        {{2.2, 1.72}, {2.05, 1.4}, {1.75, 1.15}, {1.75, 0.66}, {1.75, 0.51}, {1.75, 0.36}, {2.75, 1.41}, {3.2, 1.22}},
        {{2.35, 1.65}, {2.2, 1.36}, {1.9, 1.11}, {1.9, 0.66}, {1.9, 0.51}, {1.9, 0.36}, {3.35, 1.61}, {3.1, 1.25}},
        {{2.51, 1.6}, {2.25, 1.3}, {2.0, 1.09}, {2.0, 0.66}, {2.0, 0.51}, {2.0, 0.36}, {3.45, 1.61}, {3.1, 1.25}},
        {{2.45, 1.6}, {2.3, 1.3}, {2.08, 1.08}, {2.0, 0.66}, {2.0, 0.51}, {2.0, 0.36}, {3.4, 1.85}, {3.2, 1.23}},
    };
    // Each arrow runs from x1, y1 beside a label to x2, y2. The first starts at label 6, the other
    // three at labels 3, 4 and 5, so moving one of these labels means moving the start of its
    // arrow as well.
    static const double arrows[kSlopeClasses][4][4] = {
        {{2.35, 1.57, 2.21, 1.67}, {1.45, 0.8, 1.35, 1.1}, {1.45, 0.65, 1.31, 1.02}, {1.45, 0.5, 1.25, 0.95}},
        {{2.65, 1.5, 2.52, 1.58}, {1.65, 0.7, 1.52, 1.05}, {1.65, 0.55, 1.45, 0.97}, {1.65, 0.4, 1.35, 0.9}},
        {{2.75, 1.49, 2.65, 1.55}, {1.75, 0.7, 1.65, 1.01}, {1.75, 0.55, 1.6, 0.94}, {1.75, 0.4, 1.55, 0.9}},
        {{3.34, 1.65, 3.12, 1.65}, {1.9, 0.7, 1.82, 0.98}, {1.9, 0.55, 1.75, 0.92}, {1.9, 0.4, 1.65, 0.87}},
        {{3.45, 1.65, 3.3, 1.65}, {2.0, 0.7, 1.85, 0.97}, {2.0, 0.55, 1.8, 0.91}, {2.0, 0.4, 1.7, 0.86}},
        {{3.4, 1.85, 3.3, 1.6}, {2.0, 0.7, 1.92, 0.96}, {2.0, 0.55, 1.85, 0.9}, {2.0, 0.4, 1.75, 0.84}},
    };
    const int k = slopeClass >= 0 && slopeClass < kSlopeClasses ? slopeClass : kSlopeClasses - 1;
    KsSaihaDiagramLabels& l = ksSaihaDiagramLabels();
    for (int i = 0; i < 8; ++i) l.labels[i] = {texts[i], positions[k][i][0], positions[k][i][1], 0};
    for (int i = 0; i < 4; ++i) l.arrows[i] = {arrows[k][i][0], arrows[k][i][1], arrows[k][i][2], arrows[k][i][3]};
    return 0;
}

// The positions are h/L0 and Ks on the main axes, and they do not depend on the slope. The x of an
// entry goes through a logarithm when drawn, so it must be above 0. The last four entries are
// turned to run along their curves.
int setKsDiagramLabels() {
    ksDiagramLabels() = {{
        {"0", 0.0051, 1.71, 0},
        {"H\\D0'/L\\D0=0.0005", 0.0045, 1.91, 0},
        {"0.001", 0.0075, 1.71, 0},
        {"0.002", 0.0111, 1.52, 0},
        {"H\\D0'/L\\D0=", 0.011, 2.10, 0},
        {" 0.005 ", 0.011, 2.03, 0},
        {"0.01", 0.017, 1.72, 0},
        {"0.02", 0.0285, 1.42, 0},
        {"0.04", 0.047, 1.22, 0},
        {"H\\D1\\D/\\D3 2%減衰線", 0.0052, 2.85, -45},
        {"tanθ=1/10", 0.0078, 2.30, -40},
        {"1/20", 0.0085, 2.10, -40},
        {"1/100", 0.0085, 2.00, -40},
    }};
    return 0;
}

int drawLambda0Diagram(int slopeClass, double x, double y, int xDecimals, int yDecimals, int left, int bottom,
                       FigureList& f) {
    // The frame is 2600 by 1300: x from 0 to 4 at 650 per unit and lambda0 from 1 to 2 at 1300 per
    // unit.
    const SurfZoneFrame fr{left, bottom, left + 2600, bottom - 1300, 1.0, 1300.0};
    f.raw("46  18");
    // Runs over 1.05 to 1.95; the edges at 1.0 and 2.0 are left to the frame.
    for (int i = 1; 1.0 + 0.05 * i < 2.0; ++i) {
        const double v = 1.0 + 0.05 * i;
        line(f, fr.left, fr.py(v), fr.right, fr.py(v), isMultiple(v, 0.1) ? kBlackGrid : kGreyGrid);
    }
    // The limit lies a quarter step above 2.0, so that rounding cannot drop the last label.
    for (int i = 0; 1.0 + 0.1 * i <= 2.025; ++i) {
        const double v = 1.0 + 0.1 * i;
        const std::string t = fixed(v, 1);
        text(f, fr.left - len(t) * 50 / 2 - 25, fr.py(v) + 25, 50, t);
    }
    text(f, fr.left - 400, fr.bottom - 650 + 35, 70, "λ\\D0\\Z");
    surfZoneVerticalGridAndAxis(f, fr);

    if (slopeClass >= 0 && slopeClass < kSlopeClasses) {
        const SlopeCurveBlock& b = designWaveTables().lambda0[static_cast<std::size_t>(slopeClass)];
        const int n = b.count;
        // Column 0 of a row is h/H0' and column 1 + c is lambda0 for steepness c.
        auto at = [&](int i, int c) {
            const auto& row = b.rows[static_cast<std::size_t>(i)];
            return std::pair<int, int>{fr.px(row[0]), fr.py(row[static_cast<std::size_t>(1 + c)])};
        };
        for (int c = 0; c < kSteepnessColumns; ++c) {
            const int g = kDashG[c], h = kDashH[c];
            // The bound keeps i + g, and so i + h, below n. With 20 points and the pattern 3, 2
            // the segments start at 0, 3, 6, 9, 12 and 15. An empty block draws nothing.
            for (int i = 0; i < n - g; i += g) {
                const auto [x1, y1] = at(i, c);
                const auto [x2, y2] = at(i + h, c);
                line(f, x1, y1, x2, y2, kCurve);
                // The dot of the dash-dot pattern. Its end i + 6 is inside the table because g is
                // 7 here.
                if (c == 3) {
                    const auto [x3, y3] = at(i + 5, c);
                    const auto [x4, y4] = at(i + 6, c);
                    line(f, x3, y3, x4, y4, kCurve);
                }
            }
        }
    }
    const std::string caption = slopeCaption(slopeClass);
    // Sets the text flush right with a margin of 70; the 8 is the byte width of the four
    // full-width characters. With "1/10" the text starts 12 * 35 + 70 = 490 left of the edge.
    text(f, fr.right - (len(caption) + 8) * 70 / 2 - 70, fr.top + 105, 70, "海底勾配" + caption);

    // Legend.
    f.raw("D 4 0 1 0xFFFFFF 1 0xFFFFFF 1");
    // The D record above announces four points, so exactly four corner lines must follow it. They
    // span 310 by 380, kept 10 clear of the right and lower edges.
    f.raw(std::to_string(fr.right - 320) + " " + std::to_string(fr.bottom - 390));
    f.raw(std::to_string(fr.right - 10) + " " + std::to_string(fr.bottom - 390));
    f.raw(std::to_string(fr.right - 10) + " " + std::to_string(fr.bottom - 10));
    f.raw(std::to_string(fr.right - 320) + " " + std::to_string(fr.bottom - 10));
    static const char* const steepness[6] = {"0.005", "0.01", "0.02", "0.03", "0.04", "0.05"};
    // Length of one point step in the legend samples: 6.5 truncated to 6. The samples thus repeat
    // the G and H pattern of the curves at a fixed scale, whatever the spacing of the table rows.
    const int u = static_cast<int>(std::trunc(650 * 0.01));
    for (int c = 0; c < 6; ++c) {
        const int ty = fr.bottom - 260 + 50 * c;
        text(f, fr.right - 150, ty, 50, steepness[c]);
        const int ly = ty - 25, g = kDashG[c], h = kDashH[c];
        // A sample is started when a whole period still ends before right - 160, which keeps it
        // clear of the number at right - 150. For the first pattern a period is 18 and seven
        // dashes fit.
        for (int lx = fr.right - 300; lx < fr.right - 160 - g * u; lx += g * u) {
            line(f, lx, ly, lx + h * u, ly, kCurve);
            if (c == 3) line(f, lx + 5 * u, ly, lx + 6 * u, ly, kCurve);
        }
    }
    text(f, fr.right - 240, fr.bottom - 320, 60, "H\\D0\\Z'/L\\D0\\Z");

    // The marker needs x on the axis: 4.0 still gets one, 0 and 4.01 do not. The value y is not
    // part of the test.
    if (x > 0 && x <= 4.0) pointMarker(f, fr.px(x), fr.py(y), x, y, xDecimals, yDecimals, left, bottom, kRedBox);
    return 0;
}

int drawKsSaihaDiagram(int slopeClass, double x, double y, int xDecimals, int yDecimals, int left, int bottom,
                       FigureList& f) {
    // H1/3/H0' runs from 0 to 2 at 650 per unit, so both axes have the same scale and the frame
    // the same size as that of lambda0.
    const SurfZoneFrame fr{left, bottom, left + 2600, bottom - 1300, 0.0, 650.0};
    f.raw("46  18");
    for (int i = 1; 0.1 * i < 2.0; ++i) {
        const double v = 0.1 * i;
        line(f, fr.left, fr.py(v), fr.right, fr.py(v), isMultiple(v, 0.5) ? kBlackGrid : kGreyGrid);
    }
    for (int i = 0; 0.5 * i <= 2.05; ++i) {
        const std::string t = fixed(0.5 * i, 1);
        text(f, fr.left - len(t) * 50 / 2 - 25, fr.py(0.5 * i) + 25, 50, t);
    }
    // The axis title is built as a fraction: numerator, a bar as a line, denominator.
    text(f, fr.left - 450, fr.bottom - 650 + 35, 70, "H\\D1\\D/\\D3");
    line(f, fr.left - 470, fr.bottom - 615, fr.left - 310, fr.bottom - 615, kBlackGrid);
    text(f, fr.left - 430, fr.bottom - 545, 70, "H\\D0'");
    surfZoneVerticalGridAndAxis(f, fr);

    const DesignWaveTables& t = designWaveTables();
    if (slopeClass >= 0 && slopeClass < kSlopeClasses) {
        const SlopeCurveBlock& b = t.breakingHeight[static_cast<std::size_t>(slopeClass)];
        const int n = b.count;
        for (int c = 0; c < kSteepnessColumns; ++c) {
            auto at = [&](int i) {
                const auto& row = b.rows[static_cast<std::size_t>(i)];
                return std::pair<int, int>{fr.px(row[0]), fr.py(row[static_cast<std::size_t>(1 + c)])};
            };
            // The limit of the solid part: the 2 % attenuation point of this steepness; a
            // steepness without its row is drawn solid throughout.
            double limit = HUGE_VAL;
            // Steepness values are compared with a tolerance because they are reals from a table;
            // the first match decides.
            for (const AttenuationPoint& p : t.attenuationLine)
                if (std::fabs(p.steepness - kSteepnessColumnValues[static_cast<std::size_t>(c)]) < 0.0001) {
                    limit = p.relativeDepth;
                    break;
                }
            if (n <= 0) continue;
            // k is the last point reached by the solid part, and the dashed part starts from it.
            int k = 0;
            // After the first segment each one spans two points: 0-1, 1-3, 3-5 and so on.
            for (int j = 1; j < n; j += 2) {
                const auto [x1, y1] = at(k);
                const auto [x2, y2] = at(j);
                line(f, x1, y1, x2, y2, kCurve);
                k = j;
                // Tested after drawing, so the solid part ends at the first visited point beyond
                // the limit. With x = 0.1, 0.2, ... and a limit of 0.45, point 3 (0.4) goes on and
                // point 5 (0.6) stops.
                if (b.rows[static_cast<std::size_t>(j)][0] > limit) break;
            }
            // Three points drawn, three left out. From k = 5 with 20 points this gives 5-8 and
            // 11-14. If the solid part ran to the end of the table, k is too large for any dash.
            for (int j = k; j < n - 6; j += 6) {
                const auto [x1, y1] = at(j);
                const auto [x2, y2] = at(j + 3);
                line(f, x1, y1, x2, y2, kCurve);
            }
        }
    }
    // The 2 % attenuation line; rows a short file left at zero are passed over.
    const AttenuationPoint* previous = nullptr;
    for (const AttenuationPoint& p : t.attenuationLine) {
        if (p.steepness == 0 && p.relativeDepth == 0 && p.heightRatio == 0) continue;
        if (previous)
            line(f, fr.px(previous->relativeDepth), fr.py(previous->heightRatio), fr.px(p.relativeDepth),
                 fr.py(p.heightRatio), kAttenuation);
        // Set for kept rows alone, so a zero row between two good ones is bridged by a straight
        // line.
        previous = &p;
    }
    text(f, fr.left + 70, fr.top + 105, 70, "海底勾配" + slopeCaption(slopeClass));
    const KsSaihaDiagramLabels& labels = ksSaihaDiagramLabels();
    for (const DiagramLabel& l : labels.labels) text(f, fr.px(l.x), fr.py(l.y), 60, l.text);
    // The arrows use the same mapping as the labels: with left 600 and bottom 1500, the point
    // 2.65, 1.5 becomes 2322, 525.
    for (const DiagramArrow& a : labels.arrows)
        f.intRecord("Y ", {{fr.px(a.x1), 4}, {fr.py(a.y1), 4}, {fr.px(a.x2), 4}, {fr.py(a.y2), 4}}, " 20 12 1");

    if (x > 0 && x <= 4.0) pointMarker(f, fr.px(x), fr.py(y), x, y, xDecimals, yDecimals, left, bottom, kFrame);
    return 0;
}

// Draws two diagrams in one frame. The main one has h/L0 from 0.004 to 0.1 and Ks from 0.8 to 3.0.
// An inset in the upper right corner continues it for larger h/L0, with its scales on the top and
// right edges. An inset point is plotted at h/L0 / 10 and 2 * Ks + 1 of the main axes.
int drawKsDiagram(double x, double y, int xDecimals, int yDecimals, int left, int bottom, FigureList& f) {
    const int right = left + 2800, top = bottom - 1650;
    // 25 is 0.1 / 0.004, so the 2800 units cover exactly the range of the axis. The height works
    // out likewise: 2.2 * 750 = 1650.
    const double sx = 2800.0 / std::log10(25.0);
    auto px = [&](double u) { return left + units((std::log10(u) - std::log10(0.004)) * sx); };
    auto py = [&](double v) { return bottom - units((v - 0.8) * 750.0); };
    bool leftOut = false;

    f.raw("46  22");
    // Up to 2.5 the lines cross the whole width. Above that they break between 0.008 and 0.009,
    // and the line at 2.6 has no right part, which separates the inset from the main grid. The odd
    // last digits in the limits absorb the rounding of 0.1 * i.
    for (int i = 0; 0.9 + 0.1 * i < 3.01; ++i) {
        const double v = 0.9 + 0.1 * i;
        if (v <= 2.50001) {
            line(f, left, py(v), right, py(v), kFrame);
        } else {
            line(f, left, py(v), px(0.008), py(v), kFrame);
            if (v > 2.6001) line(f, px(0.009), py(v), right, py(v), kFrame);
        }
    }
    for (int i = 0; 1.0 + 0.5 * i <= 3.0; ++i) {
        const std::string t = fixed(1.0 + 0.5 * i, 1);
        text(f, left - len(t) * 50 / 2 - 25, py(1.0 + 0.5 * i) + 25, 50, t);
    }
    text(f, left - 400, bottom - 825 + 35, 70, "Ks");

    for (int i = 0; 0.004 + 0.0005 * i <= 0.0081; ++i) {
        const double u = 0.004 + 0.0005 * i;
        line(f, px(u), bottom, px(u), top, kBlackGrid);
    }
    // This line lies in the gap left of the inset, so it stops at 2.5.
    line(f, px(0.0085), bottom, px(0.0085), py(2.5), kBlackGrid);
    // A vertical line right of the gap, left open between 2.5 and 2.7 where the main grid ends and
    // the inset begins.
    auto split = [&](double u) {
        line(f, px(u), bottom, px(u), py(2.5), kBlackGrid);
        line(f, px(u), py(2.7), px(u), top, kBlackGrid);
    };
    for (int i = 0; 0.009 + 0.0005 * i < 0.01; ++i) split(0.009 + 0.0005 * i);
    // The step grows with h/L0, from 0.0005 through 0.001 and 0.002 to 0.005, because equal steps
    // crowd together on a logarithmic axis.
    for (int i = 0; i <= 9; ++i) split(0.01 + 0.001 * i);
    for (int i = 0; i <= 4; ++i) split(0.02 + 0.002 * i);
    for (int i = 0; 0.03 + 0.005 * i < 0.101; ++i) split(0.03 + 0.005 * i);

    for (double u : {0.004, 0.006, 0.008, 0.01, 0.015, 0.02, 0.03, 0.04, 0.06, 0.08, 0.1}) {
        line(f, px(u), bottom, px(u), bottom + 15, kBlackGrid);
        const std::string t = general(u);
        text(f, px(u) - len(t) * 50 / 4, bottom + 75, 50, t);
    }
    text(f, left + 1400 - 70, bottom + 245, 70, "h/L\\D0\\Z");
    line(f, left, bottom, left, top, kFrame);
    line(f, right, bottom, left, bottom, kFrame);

    const DesignWaveTables& t = designWaveTables();
    // A segment between two table points; a point off the logarithmic axis is left out.
    auto segment = [&](const CurvePoint& a, const CurvePoint& b, const char* kind, bool inset) {
        // Ks is on a linear axis here, so x alone is tested. One bad point costs both segments
        // that touch it, and leftOut leads to a single message at the end.
        if (!loggable(a.x) || !loggable(b.x)) {
            leftOut = true;
            return;
        }
        if (inset)
            line(f, px(a.x / 10), py(2 * a.y + 1), px(b.x / 10), py(2 * b.y + 1), kind);
        else
            line(f, px(a.x), py(a.y), px(b.x), py(b.y), kind);
    };
    // Per curve, the Ks down to which its first part is drawn in the broken style.
    static const double thresholds[kShoalingCurves] = {3.0, 3.0, 2.53, 2.08, 1.55, 1.27, 1.1, 0.94};
    for (int b = 0; b < kShoalingCurves; ++b) {
        const auto& curve = t.shoalingCurves[static_cast<std::size_t>(b)];
        const int n = curve.count;
        auto p = [&](int i) { return curve.points[static_cast<std::size_t>(i)]; };
        int c = 1;
        // The start point of a segment decides its style. Curves 0 to 6 get every segment in the
        // dashed kind; the last curve gets the solid kind with every second segment skipped. For
        // curve 5, with Ks of 1.5, 1.4, 1.3, 1.2 and 1.1 against 1.27, three segments are dashed
        // and the last is solid.
        while (c < n && p(c - 1).y >= thresholds[b]) {
            segment(p(c - 1), p(c), b < 7 ? kDashedCurve : kCurve, false);
            c += b < 7 ? 1 : 2;
        }
        for (; c <= n - 1; ++c) segment(p(c - 1), p(c), kCurve, false);
    }
    // By the order in slopeCaption these slots are the slopes 1/10, 1/20 and 1/100, the three that
    // the rotated labels name.
    for (int slot : {0, 2, 5}) {
        const auto& curve = t.slopeAttenuation[static_cast<std::size_t>(slot)];
        for (int i = 1; i < curve.count; ++i)
            segment(curve.points[static_cast<std::size_t>(i - 1)], curve.points[static_cast<std::size_t>(i)],
                    kDashedCurve, false);
    }
    // Upper scale of the inset: each number stands at a tenth of its value on the main axis.
    for (double u : {0.1, 0.15, 0.2, 0.3, 0.4, 0.6, 0.8}) {
        const std::string s = general(u);
        text(f, px(u / 10) - len(s) * 50 / 4, top - 25, 50, s);
    }
    // Written out because general(1.0) would give "1".
    text(f, px(0.1) - len("1.0") * 50 / 4, top - 25, 50, "1.0");
    // Right scale of the inset: 1.0 falls on main Ks 3.0, the top edge, and 0.9 on 2.8.
    for (double v : {1.0, 0.9}) text(f, right + 25, py(2 * v + 1) + 25, 50, fixed(v, 1));
    for (int i = 1; i < t.deepShoaling.count; ++i)
        segment(t.deepShoaling.points[static_cast<std::size_t>(i - 1)], t.deepShoaling.points[static_cast<std::size_t>(i)],
                kCurve, true);
    for (const DiagramLabel& l : ksDiagramLabels())
        rotatedText(f, px(l.x), py(l.y), 50, l.angle, l.text);

    // Below 0.004 there is no marker. From 0.089999 on the point moves to the inset, whose left
    // edge is at 0.009 of the main axis; the limit sits just under 0.09 so that a rounded 0.09
    // counts as inset.
    if (x >= 0.004 && x < 0.089999) {
        pointMarker(f, px(x), py(y), x, y, xDecimals, yDecimals, left, bottom, kFrame);
    } else if (x >= 0.089999) {
        const int ix = px(x / 10), iy = py(2 * y + 1);
        // In the inset the guides run to the top and right edges, where its scales are, so
        // pointMarker cannot be used.
        line(f, ix, top, ix, iy, kGuide);
        const std::string xt = fixed(x, xDecimals);
        boxedText(f, ix - len(xt) * 70 / 4, top - 105, xt, kFrame);
        line(f, right, iy, ix, iy, kGuide);
        boxedText(f, right + 140, iy + 35, fixed(y, yDecimals), kFrame);
    }
    if (leftOut) tellLeftOut("浅水係数図", "h/L0 が 0 以下");
    return 0;
}

int drawKsBishoDiagram(double x, double y, int xDecimals, int yDecimals, int left, int bottom, FigureList& f) {
    const int right = left + 2400;
    const int top = bottom - 1600;
    // Three decades, 0.001 to 1, at 800 units each give the width of 2400. The two decades of Ks,
    // 0.1 to 10, give the height of 1600.
    auto px = [&](double u) { return left + units((std::log10(u) - std::log10(0.001)) * 800.0); };
    auto py = [&](double v) { return bottom - units((std::log10(v) - std::log10(0.1)) * 800.0); };

    f.raw("46  22");
    // Eighteen half steps cover a decade, here 0.15 to 1.0; the next loop does the same for 1.5 to
    // 10.
    for (int k = 1; k <= 18; ++k) line(f, left, py(0.1 + 0.05 * k), right, py(0.1 + 0.05 * k), kGreyLine);
    for (int k = 1; k <= 18; ++k) line(f, left, py(1.0 + 0.5 * k), right, py(1.0 + 0.5 * k), kGreyLine);
    for (double scale : {0.1, 1.0})
        for (int k = 1; k <= 10; ++k) {
            // Numbers near the end of a decade stand too close on a logarithmic scale, so some are
            // passed over.
            if (k == 7 || k == 9) continue;
            const double v = scale * k;
            const std::string t = fixed(v, 1);
            text(f, left - len(t) * 50 / 2 - 25, py(v) + 25, 50, t);
        }
    text(f, left - 500, bottom - 800 + 35, 70, "H/H\\D0'");
    // Each decade is divided in steps of half its starting value, so 0.001 leads to 0.0015, 0.002
    // and on to 0.01.
    for (double start : {0.001, 0.01, 0.1})
        for (int k = 1; k <= 18; ++k) {
            const double u = start + start / 2 * k;
            line(f, px(u), bottom, px(u), top, kGreyLine);
        }
    for (double scale : {0.001, 0.01, 0.1})
        for (int k = 1; k <= 10; ++k) {
            if (k == 4 || k == 6 || k == 8 || k == 9) continue;
            const double u = scale * k;
            const std::string t = general(u);
            text(f, px(u) - len(t) * 50 / 4, bottom + 75, 50, t);
        }
    text(f, left + 1200 - 70, bottom + 266, 70, "h/L\\D0\\Z");
    line(f, left, bottom, left, top, kGreyLine);
    line(f, left, bottom, right, bottom, kGreyLine);

    bool leftOut = false;
    const auto& curve = designWaveTables().smallAmplitudeShoaling;
    for (int i = 1; i < curve.count; ++i) {
        const CurvePoint& a = curve.points[static_cast<std::size_t>(i - 1)];
        const CurvePoint& b = curve.points[static_cast<std::size_t>(i)];
        // Both axes are logarithmic, so both coordinates of both ends must be above 0. A leading
        // zero row costs one segment, and the rest of the curve is still drawn.
        if (!loggable(a.x) || !loggable(a.y) || !loggable(b.x) || !loggable(b.y)) {
            leftOut = true;
            continue;
        }
        line(f, px(a.x), py(a.y), px(b.x), py(b.y), kSmallAmplitudeCurve);
    }
    // Reported apart from the design point below, so one drawing can show two messages.
    if (leftOut) tellLeftOut("小振幅波の浅水係数図", "曲線の h/L0 または Ks が 0 以下");

    // The test is for a position on the axes, not for the frame: a positive finite point outside
    // the printed decades still gets its marker.
    if (loggable(x) && loggable(y))
        pointMarker(f, px(x), py(y), x, y, xDecimals, yDecimals, left, bottom, kFrame);
    else
        tellLeftOut("小振幅波の浅水係数図", "h/L0 = " + fixed(x, xDecimals) + ", Ks = " + fixed(y, yDecimals));
    return 0;
}

}  // namespace engine
