/*
 * Writes the input conditions page as marked-up text, together with the check-conditions figure it
 * refers to. Page and figure are both built from shared engine data such as condition, checkPoints
 * and BlockExtent, so that data must be filled in first. writeInputConditionsPageIn saves the
 * figure, collects the block figure names, runs the dimension drawing and builds the page last,
 * because the page lists those names. The figure builder settles one extent, scale and origin and
 * hands them to the section, its dimensions, the anchor and the check-point marks, which therefore
 * fall on the same places.
 */
#include "engine/core/input_page.h"

#include <algorithm>
#include <cmath>

#include "engine/core/anchor_tables.h"
#include "engine/core/checklist.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/marks.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/core/section_drawing.h"
#include "engine/core/steps.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/textfile.h"

namespace engine {

namespace fs = std::filesystem;

// Until the anchor and drawing steps define them, these stand in for their results.
__attribute__((weak)) int selectedAnchorProduct() { return -1; }
// A weak definition gives way at link time to an ordinary one of the same name. The -1 makes
// writeInputConditionsPageIn drop the names, so the page has no 寸法図 heading.
__attribute__((weak)) int writeBlockFigures(std::vector<std::string>&) { return -1; }
__attribute__((weak)) int writeDimensionDrawing() { return 0; }

namespace {

constexpr double kPi = 3.141592653589793;
// Drawing x of the section's left edge. With at most 1650 units of width the section ends at 2950,
// and the vertical dimensions at 250 and 400 beyond it still stand left of the list at 3450.
constexpr int kX0 = 1300;
// Drawing y of the lowest level; y grows downward. With at most 1800 units of height the highest
// level comes to 800, leaving room under the title band for the upper dimension rows.
constexpr int kY0 = 2600;
// The levels of the figure's mark column: no check point.
constexpr int kMarkedPoints = -2;
// The box its free texts stand in: inside the frame, below the title band.
constexpr figure_geometry::Bounds kConditionFigureBounds{100, 400, 4100, 2990};

// Decimals of friction coefficients: 2, or 3 for every other setting.
int frictionDecimals() { return condition.frictionDigits == 2 ? 2 : 3; }

// One test for the anchor line, the widened extent and the anchor's rows in the list, so that they
// appear or stay away together.
bool anchorDrawn() { return anchorNeededFlag() != 0; }

// The figure writer and the page writer both report a failed save here and still return 0, so a
// caller learns of it only through this message.
void tellUnwritable(const std::string& name) {
    tellOutputNotWritten(name, "帳票ファイル (" + name + ") が作成できません。");
}

// The index counts from 0: point 0 reads "a点" in letter notation and "Sec.1" otherwise.
std::string pointLabel(int i) {
    if (condition.checkPointNotation == 0) return cformat("%c点", {'a' + i});
    return cformat("%s%d", {"Sec.", i + 1});
}

// The anchor's horizontal reach at a level, or false for a horizontal anchor.
bool anchorReach(double level, double& x) {
    // Follows the line that falls from the anchor's head at anchorAngle degrees. A head at (2, 0)
    // with 45 degrees reaches x = (0 + 6) / 1 + 2 = 8 at level -6. A tangent near zero would blow
    // up the division, so x is then left untouched and callers must test the result.
    const double t = std::tan(condition.anchorAngle * kPi / 180);
    if (std::fabs(t) < 1e-12) return false;
    x = (condition.anchorY - level) / t + condition.anchorX;
    return true;
}

}  // namespace

// Appends one column for each action in use and one row for each check. The ground sections decide
// which bearing capacity rows appear; the first three rows are written in every case.
void writeSafetyFactorTable(std::string& page) {
    const ConditionData& c = condition;
    page += "$M1 安全率\n";
    std::vector<int> columns;
    for (int a = 0; a < 3; ++a)
        if (actionInUse(a)) columns.push_back(a);
    // A single column is pushed right by nine blanks, the width of one "    %5.3f" field, so it
    // stands where the second of two columns would.
    const std::string lead = columns.size() == 1 ? std::string(9, ' ') : std::string();
    bool sandy = false, clayey = false, scp = false;
    for (int s = 0; s < std::clamp(groundSectionCount, 0, kGroundSections); ++s) {
        // A ground kind can switch on two rows: 2 counts as sandy and clayey, 4 as sandy and SCP,
        // while 5 is SCP alone. The flags add up over the sections, so mixed ground gets several
        // rows.
        const int k = groundSections[static_cast<std::size_t>(s)].groundKind;
        sandy = sandy || k == 1 || k == 2 || k == 4;
        clayey = clayey || k == 2 || k == 3;
        scp = scp || k == 4 || k == 5;
    }
    page += "$0  1行.PFM\n";
    emit(page, "00                                                  %s", {lead});
    for (int a : columns) emit(page, "   %s", {c.caseTitles[static_cast<std::size_t>(a)][3]});
    page += "\n";
    // The label is itself the format and must hold exactly one %s, which takes the lead blanks.
    // The number r is the first index into safetyFactors, not the row's position on the page.
    auto row = [&](const char* label, int r) {
        page += "$0  2行.PFM\n";
        emit(page, label, {lead});
        for (int a : columns) emit(page, "    %5.3f", {c.safetyFactors[r][a]});
        page += "\n";
    };
    row("00    滑    動                                      %s", 0);
    row("00    転    倒                                      %s", 1);
    row("00    偏心傾斜荷重                                  %s", 7);
    if (sandy) row("00    支 持 力(砂質土地盤)                          %s", 2);
    if (clayey) row("00    支 持 力(粘性土地盤)                          %s", 3);
    if (scp) row("00    支 持 力(ＳＣＰ地盤)                          %s", 4);
    bool toe = false;
    // One column in use above 0.0001 is enough to print the toe pressure block, and then each
    // column gets its value: 0 and 500 print as 0.000 and 500.000.
    for (int a : columns) toe = toe || c.safetyFactors[6][a] > 0.0001;
    if (toe) {
        page += "$0  1行.PFM\n";
        page += "$M1 許容端趾圧\n";
        page += "$0  1行.PFM\n";
        page += "$0  2行.PFM\n";
        emit(page, "00    許容端趾圧(kN/m$U2$Z)                             %s", {lead});
        for (int a : columns) emit(page, "  %7.3f", {c.safetyFactors[6][a]});
        page += "\n";
    }
}

// Only returns the text and writes no file. The order of the appended lines is the order on the
// page, and the closing $E must stay last.
std::string buildInputConditionsPage(const std::vector<std::string>& blockFigures) {
    const ConditionData& c = condition;
    std::string page;
    page += "入力条件\n";
    page += pageStampLine() + "\n";
    page += "$M0 設計条件\n";
    page += "$0  2行.PFM\n";
    page += "$M1 形状寸法\n";
    page += "$0  1行.PFM\n";
    page += "$0  2行.PFM\n";
    emit(page, "00    壁体天端高                                               %7.3f (m)\n", {WorkingPressureTopLevel});
    page += "$0  3行.PFM\n";
    emit(page, "00    壁体底面高                                               %7.3f (m)\n", {WallBottomLevel});
    page += "$M1 潮　位\n";
    page += "$0  1行.PFM\n";
    for (int t = 0; t < kTideCount; ++t) {
        // The page leaves out a tide level only when its flag is 2, whereas the figure's tide
        // table takes only those with flag 1.
        if (c.tideInUse[t] == 2) continue;
        page += "$0  2行.PFM\n";
        emit(page, "00    %-15s                                          %7.3f (m)\n",
             {c.tideNames[static_cast<std::size_t>(t)], c.tideLevels[t]});
    }
    page += "$0  1行.PFM\n";
    // The seismic coefficient is shown only when action 1 is in use; the calculation method
    // changes its heading, not its value.
    if (actionInUse(1)) {
        page += c.calculationMethod == 0 ? "$M1 震　度\n" : "$M1 照査用震度\n";
        page += "$0  1行.PFM\n";
        // The value alone under its heading, which names it.
        const QuantityScope name(c.calculationMethod == 0 ? "震度" : "照査用震度");
        emit(page, "00                                                               %5.3f\n",
             {c.designSeismicCoefficient});
        page += "$0  1行.PFM\n";
    }
    page += "$M1 検討点毎の摩擦係数\n";
    page += "$0  1行.PFM\n";
    // The clamp keeps a count outside the table's range from reading past checkPoints; a negative
    // count lists nothing.
    const int points = std::clamp(checkPointCount, 0, kCheckPoints);
    for (int i = 0; i < points; ++i) {
        const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(i)];
        page += "$0  1行.PFM\n";
        // In "%6.*f" the number of decimals is an argument of its own and must come before the
        // coefficient: 2 and 0.6 print as "  0.60".
        if (c.checkPointNotation == 0)
            emit(page, "00                               %c点 < %+7.3fm 面 >        μ =%6.*f\n",
                 {'a' + i, cp.checkLevel, frictionDecimals(), cp.frictionCoefficient});
        else
            emit(page, "00                               %s%d < %+7.3fm 面 >        μ =%6.*f\n",
                 {"Sec.", i + 1, cp.checkLevel, frictionDecimals(), cp.frictionCoefficient});
    }
    page += "$2  2行.PFM\n";
    // Any method other than 1 or 2 falls through to the safety factor table.
    if (c.calculationMethod == 1) writeH19FactorPage(page, 1);
    else if (c.calculationMethod == 2) writeH30FactorPage(page, 1);
    else writeSafetyFactorTable(page);
    page += "$N1 検討条件図\n";
    // This name must equal the one buildInputConditionsFigure gives to beginFigure, since the page
    // refers to the figure by it.
    page += "$1                  KENTO.PZK\n";
    if (!blockFigures.empty()) {
        page += "$N1 寸法図\n";
        for (const std::string& name : blockFigures) emit(page, "$1                  %s\n", {name});
    }
    page += "$E\n";
    return page;
}

// The band from y 100 to 400 holds the title at the left and the tide table at the right. The
// check-point list starts at its lower line, so moving 400 means changing those parts and
// kConditionFigureBounds too.
void drawConditionFigureFrame(FigureList& fig) {
    fig.line(100, 100, 4100, 100, 0, 3);
    fig.line(4100, 100, 4100, 2990, 0, 3);
    fig.line(4100, 2990, 100, 2990, 0, 3);
    fig.line(100, 2990, 100, 100, 0, 3);
    fig.line(100, 400, 4100, 400, 0, 3);
    fig.text(200, 300, 100, 100, "《 検 討 条 件 図 》");
}

// Builds the table from the frame's right edge leftwards, last tide first, so the tides read in
// index order from left to right. Each column takes 300 units and the labels 350: with two tides
// the column lines stand at 3800 and 3500 and the labels start at 3150.
void drawTideLevelTable(FigureList& fig) {
    int r = 4100;
    for (int t = kTideCount - 1; t >= 0; --t) {
        if (condition.tideInUse[t] != 1) continue;
        const int b = r - 300;
        fig.line(b, 100, b, 400, 0, 2);
        const int x = r - 275;
        const DesignWaveValues& wave = DesignWaveByTide[static_cast<std::size_t>(t)];
        fig.text(x, 155, 50, 50, condition.tideNames[static_cast<std::size_t>(t)]);
        fig.text(x, 215, 50, 50, cformat("%+9.3f", {condition.tideLevels[t]}));
        fig.text(x, 275, 50, 50, cformat(" %8.3f", {wave.height}));
        fig.text(x, 335, 50, 50, cformat(" %8.3f", {wave.length}));
        fig.text(x, 395, 50, 50, cformat(" %8.3f", {waveConditions.perTide[static_cast<std::size_t>(t)].incidentAngle}));
        r = b;
    }
    const int b = r - 350;
    fig.line(b, 100, b, 400, 0, 2);
    const int x = r - 325;
    fig.text(x, 155, 50, 50, "  検討潮位");
    fig.text(x, 215, 50, 50, "潮  位   (m)");
    fig.text(x, 275, 50, 50, "設計波高 (m)");
    fig.text(x, 335, 50, 50, "波  長   (m)");
    fig.text(x, 395, 50, 50, "入射角  (度)");
    // The row lines come last because their left end is known only once the columns are counted.
    for (int y : {160, 220, 280, 340}) fig.line(4100, y, b, y, 0, 2);
}

void drawCheckPointList(FigureList& fig, int x0, int y0, double s, double xmin, double ymin) {
    const ConditionData& c = condition;
    // Even case indexes stand for the crest side and odd ones for the trough side. One active case
    // at any tide level with flag 1 switches on that side's row and mark for all check points.
    bool crest = false, trough = false;
    for (int t = 0; t < kTideCount; ++t) {
        if (c.tideInUse[t] != 1) continue;
        const int* a = c.activeCases[t];
        crest = crest || a[0] == 1 || a[2] == 1 || a[4] == 1;
        trough = trough || a[1] == 1 || a[3] == 1 || a[5] == 1;
    }
    // Must use the same origin, scale and minimum as the section drawing, or the marks would miss
    // the wall's corners.
    const SectionMapping m{x0, y0, s, xmin, ymin};
    // Foot of the last row written. Each row adds 60, so one point with its name and three
    // coordinate rows takes the list from 400 to 640.
    int f = 400;
    const int points = std::clamp(checkPointCount, 0, kCheckPoints);
    for (int i = 0; i < points; ++i) {
        const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(i)];
        for (int k = 0; k <= 4; ++k) {
            if (k == 1 && !crest) continue;
            if (k == 4 && !trough) continue;
            std::string text;
            switch (k) {
            case 0: text = pointLabel(i); break;
            case 1: text = cformat("検討点 (%+7.3f,%+7.3f)", {cp.checkX, cp.checkLevel}); break;
            case 2: text = cformat("前趾点 (%+7.3f,%+7.3f)", {cp.frontToeX, cp.frontToeY}); break;
            case 3: text = cformat("後趾点 (%+7.3f,%+7.3f)", {cp.backToeX, cp.backToeY}); break;
            default: text = cformat("負圧時 (%+7.3f,%+7.3f)", {cp.negativePressureX, cp.negativePressureLevel}); break;
            }
            const int g = f + 60;
            fig.line(4100, g, 3450, g, 0, 2);
            fig.text(3475, f + 55, 50, 50, text);
            f = g;
        }
        const bool letters = c.checkPointNotation == 0;
        // A mark's label is a free text naming the mark.
        auto markLabel = [&](int x, int y, int tx, int ty, const std::string& text) {
            fig.beginGroup();
            fig.circle(x, y, 12, 2);
            figure_geometry::FreeText t = figure_geometry::freeTextAt(tx, ty, 50, text);
            t.names = {{double(x), double(y), double(x), double(y)}};
            t.family = kPointLabels;
            fig.freeText(std::move(t));
            fig.endGroup();
        };
        if (crest) {
            // At scale 165 and with the section's minimum at (0, -5), a check point there maps to
            // (1300, 2600), and its label asks for a place 25 right of and 25 below the mark.
            const int x = m.X(cp.checkX), y = m.Y(cp.checkLevel);
            markLabel(x, y, x + 25, y + 25, letters ? cformat("%c", {'a' + i}) : cformat("%s%d", {"Sec.", i + 1}));
        }
        if (trough) {
            const int x = m.X(cp.negativePressureX), y = m.Y(cp.negativePressureLevel);
            // The label stands left of its mark, and the offset follows its length at 25 units a
            // character: "a'" is 50 wide and "Sec.1'" 150, so both end 25 short of the mark's
            // centre.
            if (letters) markLabel(x, y, x - 75, y + 25, cformat("%c'", {'a' + i}));
            else markLabel(x, y, x - 175, y + 25, cformat("%s%d'", {"Sec.", i + 1}));
        }
    }
    // The list's left edge waits until here because its length depends on how many rows were
    // written.
    fig.line(3450, 400, 3450, f, 0, 2);
    if (anchorDrawn()) {
        auto anchorText = [&](int y, const std::string& text) {
            // A text takes two records, its K line and then the string, so nothing may be written
            // between these two calls.
            fig.raw(cformat("K %4d %4d %4d %4d   0  2", {3475, y, 50, 50}));
            fig.raw(text);
        };
        anchorText(f + 115, "アンカー諸元");
        anchorText(f + 175, cformat("位置(%7.3f,%7.3f)", {c.anchorX, c.anchorY}));
        anchorText(f + 235, cformat("傾角  %7.3f(度)", {c.anchorAngle}));
        anchorText(f + 295, cformat("間隔  %7.3f(m)", {c.anchorSpacing}));
        fig.line(3450, f + 60, 4100, f + 60, 0, 2);
        fig.line(3450, f + 120, 4100, f + 120, 0, 2);
        fig.line(3450, f, 3450, f + 300, 0, 2);
        fig.line(3450, f + 300, 4100, f + 300, 0, 2);
    }
}

void drawAnchorLine(FigureList& fig, int x0, int y0, double s, double xmin, double ymin) {
    const ConditionData& c = condition;
    const SectionMapping m{x0, y0, s, xmin, ymin};
    // The line is drawn to one unit of level below the section's lowest point, so that it runs on
    // past the wall's foot.
    const double yb = ymin - 1;
    double xb = 0;
    // A horizontal anchor has no foot at the level below the wall: it is not drawn.
    if (!anchorReach(yb, xb)) return;
    const int x1 = m.X(c.anchorX), y1 = m.Y(c.anchorY);
    const int x2 = m.X(xb), y2 = m.Y(yb);
    // The anchor's name and its product's, free texts along the anchor, which they name.
    fig.beginGroup();
    fig.line(x1, y1, x2, y2, 0, 4);
    fig.circle(x1, y1, 12, 2);
    const int mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // The text angle counts the other way round from the anchor's and takes whole degrees only:
    // 45.7 gives 360 - 45 = 315.
    const int w = 360 - static_cast<int>(std::trunc(c.anchorAngle));
    auto anchorText = [&](int x, int y, const std::string& text) {
        figure_geometry::FreeText t = figure_geometry::freeTextAt(x, y, 60, text, w);
        t.names = {{double(x1), double(y1), double(x2), double(y2)}};
        // Along its anchor, beside it: the anchor is its own only for its leader.
        t.mayTouchOwnLines = false;
        fig.freeText(std::move(t), FigureList::TextForm::Narrow);
    };
    anchorText(mx + 3, my - 3, "グラウンドアンカー");
    // Direction square to the anchor, used to set the product name 65 units off the line's middle.
    // At 45 degrees theta is 225, both parts truncate to -45, and the text starts 45 left of and
    // 45 below the middle.
    const double theta = (360 - c.anchorAngle - 90) * kPi / 180;
    const int product = selectedAnchorProduct();
    std::string name;
    // The index must lie within both the stored vector and the product count. Otherwise, as with
    // -1, the name stays empty and the figure shows "[]".
    if (product >= 0 && product < static_cast<int>(anchorProducts.products.size()) &&
        product < anchorProducts.anchorProductCount)
        name = anchorProducts.products[static_cast<std::size_t>(product)].productName;
    anchorText(mx + static_cast<int>(std::trunc(65 * std::cos(theta))), my - static_cast<int>(std::trunc(65 * std::sin(theta))),
               cformat("[%s]", {name}));
    fig.endGroup();
}

void buildInputConditionsFigure(FigureList& fig) {
    // Has to run before BlockExtent is read, as the scale and the origin rest on those bounds.
    computeSectionExtent();
    double xmin = BlockExtent.minX, xmax = BlockExtent.maxX;
    double ymin = BlockExtent.minY, ymax = BlockExtent.maxY;
    const bool anchor = anchorDrawn();
    if (xmin > xmax || ymin > ymax) {
        // No block has outline points: a section of nothing around the origin.
        xmin = xmax = ymin = ymax = 0;
    }
    double reach = 0;
    // Widens the section to the right so that the scale leaves room for the anchor, with one unit
    // to spare. The vertical dimensions are placed from xmax and move out with it.
    if (anchor && anchorReach(ymin, reach) && reach + 1 > xmax) xmax = reach + 1;
    // The scale fits the section and the levels of its marks into 1650 by 1800 units, so that
    // a level above the crown (a tide level over a low wall) stays below the title band; a
    // span of zero leaves the other one to decide, and with no span at all one metre takes
    // 100 units.
    double low = ymin, high = ymax;
    // Starts from the section's own range and can only widen it. The arguments must match those of
    // drawCaseLevels below, or a level could be drawn that the scale did not allow for.
    caseLevelRange(kMarkedPoints, 0, 0.0, 0, low, high);
    const double dx = xmax - xmin, dy = high - low;
    double s = 100;
    // A wall 10 wide and 5 high with a tide level 1 above its crown has dy = 6, so s = min(165,
    // 300) = 165 and the width decides.
    if (dx > 0 && dy > 0) s = std::min(1650 / dx, 1800 / dy);
    else if (dx > 0) s = 1650 / dx;
    else if (dy > 0) s = 1800 / dy;
    // The section keeps its lowest point at the bottom of its room, unless a level lies below
    // it (a wall above the low water level): then that level does, and the section stands
    // higher by as much, so that no level's line or mark leaves the frame at its foot.
    const int y0 = kY0 - drawingUnits(s * (ymin - low));

    fig.beginFigure("KENTO.PZK", 30);
    fig.placeFreeTexts(kConditionFigureBounds);
    drawConditionFigureFrame(fig);
    // The levels beside the section take the room the scale leaves them.
    drawCaseLevels(fig, 1050, y0, s, ymin, kMarkedPoints, 0, 0.0, 0);
    if (condition.HatchingSwitch == 1) drawHatchedBlocks(fig, kX0, y0, s, xmin, ymin);
    drawWallSection(fig, kX0, y0, s, xmin, ymin);
    if (anchor) drawAnchorLine(fig, kX0, y0, s, xmin, ymin);
    // Set 0 goes above the section and set 1 below it; sets 2 and 3 stand to its right, 3 further
    // out. A set with fewer than two points draws nothing and its -1 is ignored here.
    drawHorizontalDimension(fig, 0, kX0, y0, s, xmin, ymin, ymax);
    drawHorizontalDimension(fig, 1, kX0, y0, s, xmin, ymin, ymax);
    drawVerticalDimension(fig, 2, kX0, y0, s, xmin, ymin, xmax);
    drawVerticalDimension(fig, 3, kX0, y0, s, xmin, ymin, xmax);
    drawTideLevelTable(fig);
    drawCheckPointList(fig, kX0, y0, s, xmin, ymin);
    fig.endFigure();
}

int writeInputConditionsFigure(const fs::path& folder) {
    FigureList fig;
    buildInputConditionsFigure(fig);
    const std::string name = pageFileName(kPageDesignConditions, "SKJKN", ".PZA");
    if (!fig.save(platform::resolveNoCase(folder, name))) tellUnwritable(name);
    return 0;
}

int writeInputConditionsPageIn(const fs::path& folder) {
    writeInputConditionsFigure(folder);
    std::vector<std::string> figures;
    // A non-zero result also discards names already appended, so the page never lists figures from
    // a failed call.
    if (writeBlockFigures(figures) != 0) figures.clear();
    writeDimensionDrawing();
    const std::string name = pageFileName(kPageDesignConditions, "SKJKN");
    const OutputScope scope(name);
    if (!platform::writeTextLines(platform::resolveNoCase(folder, name), platform::splitLines(buildInputConditionsPage(figures))))
        tellUnwritable(name);
    return 0;
}

int writeInputConditionsPage() { return writeInputConditionsPageIn(programFolder()); }

}  // namespace engine
