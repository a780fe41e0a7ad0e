/*
 * Draws the wall section with its element lists as figures, for the weight and for the kinds of
 * buoyancy. Each writing function takes a frame from the current section extent, picks the lists
 * by tide level, column or direction, draws one figure per list through drawBodyFigure and saves
 * them together as one figure file. Lines and numbers are placed by one mapping from section
 * coordinates to figure units, so the parts of a figure fit only if they get the same frame. The
 * element lists, load tables and wave results are shared data and must be calculated beforehand.
 */
#include "engine/body/body_figures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/body/buoyancy.h"
#include "engine/body/checkpoint_loads.h"
#include "engine/body/weight_step.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/marks.h"
#include "engine/core/page_file.h"
#include "engine/core/section_drawing.h"
#include "figure_geometry/geometry.h"

namespace engine {

namespace {

constexpr int kLevelColumnX = 900;   // the level labels stand left of this column
constexpr int kSectionX0 = 1100;     // minX of the section is drawn here
// The blank between a block's letter and an element number beside it (a fifth of the
// letters' size).
constexpr int kNameGap = 8;

// Keeps the loops inside the element array if the stored count is negative or too large.
int elementsOf(const ElementList& list) {
    return list.count < 0 ? 0 : (list.count > kMaxElements ? kMaxElements : list.count);
}

bool tideInUse(int t) { return condition.tideInUse[t] != 2; }

// How the blocks of a figure are hatched.
struct Hatching {
    bool cut = false;                  // false: whole blocks (weight figures)
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // the cutting line of a buoyancy figure
};

// One section figure with an element list over it.
void drawBodyFigure(FigureList& fig, const BodyFigureFrame& f, const std::string& name, int caseLabel,
                    double caseLevel, const Hatching& hatching, const ElementList& list, int divisionMode) {
    // The height is passed in hundreds of units here, while the area for the free texts on the
    // next line needs single units, hence the factor of 100.
    fig.beginFigure(name, f.heightHundreds);
    fig.placeFreeTexts({0, 0, double(figure_geometry::kFigureWidthUnits), f.heightHundreds * 100.0});
    drawCaseLevels(fig, kLevelColumnX, f.y0, f.s, f.minY, -1, caseLabel, caseLevel, 0);
    // Without the switch the figure still gets its outline, lines, numbers and dimensions; only
    // the hatching is left out.
    if (condition.HatchingSwitch == 1) {
        if (hatching.cut)
            drawHatchedBlocksCut(fig, kSectionX0, f.y0, f.s, f.minX, f.minY, hatching.x1, hatching.y1, hatching.x2,
                                 hatching.y2);
        else
            drawHatchedBlocks(fig, kSectionX0, f.y0, f.s, f.minX, f.minY);
    }
    drawWallSection(fig, kSectionX0, f.y0, f.s, f.minX, f.minY);
    drawDivisionLines(list, fig, kSectionX0, f.y0, f.s, f.minX, f.minY, f.maxX, divisionMode);
    drawElementNumbers(list, fig, kSectionX0, f.y0, f.s, f.minX, f.minY);
    drawHorizontalDimension(fig, 0, kSectionX0, f.y0, f.s, f.minX, f.minY, f.maxY);
    drawHorizontalDimension(fig, 1, kSectionX0, f.y0, f.s, f.minX, f.minY, f.maxY);
    drawVerticalDimension(fig, 2, kSectionX0, f.y0, f.s, f.minX, f.minY, f.maxX);
    drawVerticalDimension(fig, 3, kSectionX0, f.y0, f.s, f.minX, f.minY, f.maxX);
    fig.endFigure();
}

// A cutting line across the whole section at a water level.
Hatching levelCut(double level) { return Hatching{true, -1000.0, level, 1000.0, level}; }

BodyFigureFrame currentFrame() {
    // Fills the shared SectionExtent that the next line reads, so it has to come first. Without it
    // the frame would follow the extent of an earlier call.
    computeSectionExtent();
    return bodyFigureFrame(SectionExtent.minX, SectionExtent.maxX, SectionExtent.minY, SectionExtent.maxY);
}

// Writes a finished figure list; a list that cannot be written is told to the user and the
// run goes on without it.
void saveFigureList(const FigureList& fig, int entry, const char* stem) {
    const std::string name = pageFileName(entry, stem, ".PZA");
    if (!fig.save(programFile(name))) tellOutputNotWritten(name, "図ファイル (" + name + ") が作成できません。");
}

}  // namespace

// Draws the stored division lines of the elements and then, depending on the mode, one line that
// belongs to the whole list. kDivisionPlain adds none.
int drawDivisionLines(const ElementList& list, FigureList& fig, int x0, int y0, double s, double minX,
                      double minY, double maxX, int mode) {
    const SectionMapping m{x0, y0, s, minX, minY};
    for (int i = 0; i < elementsOf(list); ++i) {
        const ElementRecord& e = list.elements[static_cast<std::size_t>(i)];
        const int lines = std::clamp(e.lineCount, 0, kMaxDivisionLines);
        for (int k = 0; k < lines; ++k) {
            const DivisionLine& l = e.lines[static_cast<std::size_t>(k)];
            fig.line(m.X(l.x1), m.Y(l.y1), m.X(l.x2), m.Y(l.y2), 1, 2);
        }
    }
    if (mode == kDivisionRockSeated) {
        // The ends come from the list itself. The rock-seated figures use the same four values as
        // the cutting line of their hatching, so line and hatching agree.
        fig.line(m.X(list.lineFrontX), m.Y(list.lineFrontY), m.X(list.lineBackX), m.Y(list.lineBackY), 2, 2);
    } else if (mode == kDivisionDesignLevel) {
        // The level line runs 50 units past the section on both sides. With x0 = 1100, s = 100 and
        // a width of 18 the right edge is 2900, and the line goes from 1050 to 2950.
        const int right = x0 + static_cast<int>(std::trunc(s * (maxX - minX)));
        const int y = m.Y(list.designLevel);
        fig.line(x0 - 50, y, right + 50, y, 3, 2);
    }
    return 0;
}

// Numbers the rows of each element from 1, at the centroid of each piece.
int drawElementNumbers(const ElementList& list, FigureList& fig, int x0, int y0, double s, double minX,
                       double minY) {
    const SectionMapping m{x0, y0, s, minX, minY};
    for (int i = 0; i < elementsOf(list); ++i) {
        const ElementRecord& e = list.elements[static_cast<std::size_t>(i)];
        // Must stand before the call of block(), which is then given a slot inside 0..kBlockSlots
        // - 1 only.
        if (e.blockSlot < 0 || e.blockSlot >= kBlockSlots) continue;
        const int kind = block(e.blockSlot).kind;
        // Elements of other block kinds get no numbers, even if they have rows.
        if (kind != kBlockArbitrary && kind != kBlockRectangle) continue;
        const int rows = std::clamp(e.rowCount, 0, kMaxElementRows);
        for (int r = 0; r < rows; ++r) {
            const ElementRow& row = e.rows[static_cast<std::size_t>(r)];
            const std::string text = std::to_string(r + 1);
            // The digit count shifts the text to the left: one digit starts 10 units before the
            // centroid, two digits 20, so longer numbers stay centred. The 20 units added to the
            // vertical position are half of the text size of 40.
            const int b = static_cast<int>(text.size());
            // A piece's number names its centroid: where the block's letter or a division line
            // stands over it (the one piece of a block has its centroid at the block's label
            // point), it moves beside, a letter's width off the letter.
            figure_geometry::FreeText t = figure_geometry::freeTextAt(m.X(row.x) - (b * 40) / 4, m.Y(row.y) + 20, 40, text);
            const double px = m.X(row.x), py = m.Y(row.y);
            // The named area is a rectangle of no size, the centroid itself, because the number
            // belongs to a point.
            t.names = {{px, py, px, py}};
            t.family = kAreaNumbers;
            t.textRoom = kNameGap;
            t.lineRoom = 1;
            fig.freeText(std::move(t));
        }
    }
    return 0;
}

// For a section 18 wide and 20 high the scales are 100 and 90, so s is 90. The height then takes
// 1800 units, y0 becomes 1800 + 450 = 2250, and the figure height is 2750 / 100 = 27 hundreds.
BodyFigureFrame bodyFigureFrame(double minX, double maxX, double minY, double maxY) {
    BodyFigureFrame f;
    f.minX = minX;
    f.maxX = maxX;
    f.minY = minY;
    f.maxY = maxY;
    // The smaller of the two scales that fit width and height into 1800 units. A section
    // without width or height (no block drawn) leaves the other span to decide, and with
    // neither one metre takes 100 units.
    const double dx = maxX - minX, dy = maxY - minY;
    // The tests for a positive span also keep the divisions below from dividing by zero.
    if (dx > 0 && dy > 0)
        f.s = std::min(1800 / dx, 1800 / dy);
    else if (dx > 0)
        f.s = 1800 / dx;
    else if (dy > 0)
        f.s = 1800 / dy;
    else
        f.s = 100;
    // A negative height counts as 0, so y0 does not fall below 450.
    const double span = dy > 0 ? dy : 0.0;
    f.y0 = static_cast<int>(std::trunc(span * f.s)) + 450;
    // The integer division drops the remainder, so the figure can be up to 99 units lower than y0
    // + 500.
    f.heightHundreds = (f.y0 + 500) / 100;
    return f;
}

int writeWeightFigures() {
    const BodyFigureFrame f = currentFrame();
    const ElementListFamilies& fam = elementListFamilies();
    FigureList fig;
    for (int t = 0; t < kTideCount; ++t) {
        // With the flag at 1 there is just the figure of tide 0, drawn whether or not that tide is
        // in use, as in the CSV tables.
        if (WeightSingleListFlag == 1 ? t != 0 : !tideInUse(t)) continue;
        // An empty Hatching has cut = false, so whole blocks are hatched. Label and level are 0
        // because the weight figures show no water level of a case.
        drawBodyFigure(fig, f, cformat("BDV%02d.PZK", {t}), 0, 0.0, Hatching{}, fam.WeightLists[static_cast<std::size_t>(t)],
                       kDivisionPlain);
    }
    saveFigureList(fig, kPageWeight, "JIJYU");
    return 0;
}

int writeBuoyancyFigures() {
    const BodyFigureFrame f = currentFrame();
    const ElementListFamilies& fam = elementListFamilies();
    const auto& tables = checkPointLoadTables();
    FigureList fig;
    for (int t = 0; t < kTideCount; ++t) {
        const auto ti = static_cast<std::size_t>(t);
        // A tide level without acting buoyancy gets no figures, not even for column 0.
        if (!tideInUse(t) || tables[ti].buoyancyActs == 0) continue;
        for (int c = 0; c < kFactorColumns; ++c) {
            // Column 0 is drawn for each tide that gets this far; a later column needs its flag at
            // 1.
            if (c != 0 && tables[ti].levelFactorDiffers[static_cast<std::size_t>(c)] != 1) continue;
            const ElementList& list = fam.BuoyancyLists[static_cast<std::size_t>(c)][ti];
            // The number in the name is the column itself, while the case label is one higher from
            // column 1 on: column 1 has label 2 and column 12 has label 13. "%1d" is a minimum
            // width, so column 12 keeps both digits.
            drawBodyFigure(fig, f, cformat("FDVA%1d%1d.PZK", {t, c}), c == 0 ? 0 : c + 1, list.designLevel,
                           levelCut(list.designLevel), list, kDivisionDesignLevel);
        }
    }
    // The whole section, under a level above every block.
    drawBodyFigure(fig, f, "FDVA-ALL.PZK", 0, 0.0, levelCut(1000.0), fam.WholeSectionList, kDivisionPlain);
    // Saved once after the loops, so all figures share one file; a save inside the loop would
    // write the same name again and again.
    saveFigureList(fig, kPageBuoyancy, "FURYOKUA");
    return 0;
}

int writeTsunamiBuoyancyFigures() {
    const BodyFigureFrame f = currentFrame();
    const ElementListFamilies& fam = elementListFamilies();
    FigureList fig;
    for (int d = 0; d < kDirectionCount; ++d) {
        // Direction 0 is the push and takes the push lists, direction 1 the pull. The kind wanted
        // and the family of lists must be chosen together.
        const int wanted = d == 0 ? kBuoyancyTsunamiPush : kBuoyancyTsunamiPull;
        const auto& family = d == 0 ? fam.TsunamiPushLists : fam.TsunamiPullLists;
        for (int t = 0; t < kTideCount; ++t) {
            const auto ti = static_cast<std::size_t>(t);
            // A tide level is drawn for a direction only if the table holds exactly that
            // direction's tsunami kind.
            if (BuoyancyKindTable[ti][2][static_cast<std::size_t>(d)] != wanted) continue;
            for (int k = 0; k < kTsunamiColumns; ++k) {
                const ElementList& list = family[static_cast<std::size_t>(k)][ti];
                // Column 0 is the reference. Another column is left out if its factor is
                // practically 1: 1.00005 is skipped, 1.05 is drawn. The tolerance avoids an exact
                // comparison of floating-point values.
                if (k != 0 && std::fabs(list.levelFactor - 1.0) < 0.0001) continue;
                // Push and pull differ in the letter of the name and in the case label, -1 or -2,
                // so figures of the same tide and column do not collide.
                drawBodyFigure(fig, f, cformat(d == 0 ? "FDVDA%1d%1d.PZK" : "FDVDB%1d%1d.PZK", {t, k}),
                               d == 0 ? -1 : -2, list.designLevel, levelCut(list.designLevel), list,
                               kDivisionDesignLevel);
            }
        }
    }
    saveFigureList(fig, kPageBuoyancy, "FURYOKUD");
    return 0;
}

int writeRockSeatedBuoyancyFigures() {
    const BodyFigureFrame f = currentFrame();
    const ElementListFamilies& fam = elementListFamilies();
    FigureList fig;
    for (int t = 0; t < kTideCount; ++t) {
        if (!tideInUse(t)) continue;
        const auto ti = static_cast<std::size_t>(t);
        const ElementList& list = fam.RockSeatedLists[ti];
        // Overtopping turns the case label to 0, otherwise it is 1; the level passed on is the
        // front wave action height in both cases.
        const bool overtops = waveResultsForBuoyancy.overtopping[ti] != 0;
        drawBodyFigure(fig, f, cformat("FDVB%02d.PZK", {t}), overtops ? 0 : 1,
                       waveResultsForBuoyancy.frontWaveActionHeight[ti],
                       Hatching{true, list.lineFrontX, list.lineFrontY, list.lineBackX, list.lineBackY}, list,
                       kDivisionRockSeated);
    }
    saveFigureList(fig, kPageBuoyancy, "FURYOKUB");
    return 0;
}

int writeRockSeatedTsunamiBuoyancyFigures() {
    const BodyFigureFrame f = currentFrame();
    const ElementListFamilies& fam = elementListFamilies();
    FigureList fig;
    for (int t = 0; t < kTideCount; ++t) {
        // Case 4 decides here, as it does for the tsunami CSV file.
        if (condition.activeCases[t][4] == 2) continue;
        const auto ti = static_cast<std::size_t>(t);
        const ElementList& list = fam.RockSeatedTsunamiLists[ti];
        // The flag works the other way round from the overtopping flag above: 1 means no overflow
        // and gives label -1, anything else gives 0.
        const bool stays = waveResultsForBuoyancy.tsunamiNoOverflow[ti] == 1;
        drawBodyFigure(fig, f, cformat("FDVC%02d.PZK", {t}), stays ? -1 : 0,
                       waveResultsForBuoyancy.frontTsunamiActionHeight[ti],
                       Hatching{true, list.lineFrontX, list.lineFrontY, list.lineBackX, list.lineBackY}, list,
                       kDivisionRockSeated);
    }
    // The stem differs from those of the other buoyancy figures, which use the same page number
    // and would otherwise get the same file name.
    saveFigureList(fig, kPageBuoyancy, "FURYOKUC");
    return 0;
}

}  // namespace engine
