// The fixed figures as the viewer reads them: whole, at one scale, labelled with the
// symbols of their forms, their charts on the lines the pages print, and installed as the
// build wrote them.
#include "tools/fixed_figures/fixed_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "platform/textfile.h"
#include "viewer/figure.h"
#include "viewer/layout.h"

namespace tools {
namespace {

// The returned figure lives in `keep`, so the caller must hold that vector as long as it uses the
// reference. A file that does not parse to exactly one figure is reported by name without stopping
// the test; with no figure at all the shared empty one comes back, so the caller's checks run on
// no records rather than on a missing element.
const viewer::Figure& parsedFigure(const FixedFigure& f, std::vector<viewer::Figure>& keep) {
    keep = viewer::parseFigures(f.lines, f.name);
    EXPECT_EQ(keep.size(), 1u) << f.name;
    static const viewer::Figure none;
    return keep.empty() ? none : keep.front();
}

// Texts go in whole, with marks such as \D still in them, and a text drawn twice counts once. A
// lookup therefore matches a full label only: "h'" does not stand in for "h".
std::set<std::string> textsOf(const viewer::Figure& figure) {
    std::set<std::string> texts;
    for (const auto& r : figure.records)
        if (auto t = std::get_if<viewer::TextRecord>(&r)) texts.insert(t->text);
    return texts;
}

TEST(FixedFigures, EachReadsWholeAndIsDrawnAtTheCommonScale) {
    const auto figures = fixedFigures();
    // Adding or removing a figure means changing this count too; a wrong count ends the test
    // before the loop.
    ASSERT_EQ(figures.size(), 54u);
    std::set<std::string> names;
    for (const FixedFigure& f : figures) {
        SCOPED_TRACE(f.name);
        // insert() reports false for a name already seen. The name is also the file name in the
        // program folder and the key of the byName maps below, so two figures of one name would
        // share one file and one entry.
        EXPECT_TRUE(names.insert(f.name).second) << "twice";
        std::vector<viewer::Figure> keep;
        const viewer::Figure& fig = parsedFigure(f, keep);
        EXPECT_EQ(fig.name, f.name);
        EXPECT_EQ(fig.unreadRecords, 0);
        // The first number of the height line, which Sketch::lines() writes as 46 for every
        // sketch.
        EXPECT_EQ(fig.kind, 46);
        const viewer::Point extent = viewer::figureExtent(fig);
        // Within the width that fills the text width, so that every figure has the same
        // scale (and the same size of labels and arrows) on the sheet.
        EXPECT_LE(extent.x + 100, viewer::SheetGeometry::kFigureWidthUnits);
        EXPECT_DOUBLE_EQ(viewer::figureScale(fig),
                         viewer::SheetGeometry::kTextWidth / viewer::SheetGeometry::kFigureWidthUnits);
        // Sketch::lines() rounds up to whole hundreds and leaves 100 to 199 units below the lowest
        // point it recorded, so the 50 asked for here holds as long as the drawing calls report
        // their lowest points.
        EXPECT_GE(fig.heightUnits, extent.y + 50) << "the height line takes in every record";
        EXPECT_LE(fig.heightUnits, 2200) << "small enough to stand beside its form";
        for (const auto& r : fig.records) {
            if (auto t = std::get_if<viewer::TextRecord>(&r)) {
                EXPECT_GE(t->at.x, 0) << t->text;
                // A text is placed by its lower left corner and y grows downwards, so its top edge
                // is at y - h; a negative value would put it above the sheet's upper edge.
                EXPECT_GE(t->at.y - t->h, 0) << t->text;
                // The right end is measured with the same textWidth() that places centred and
                // right-aligned labels, at the size the record itself carries.
                EXPECT_LE(t->at.x + Sketch::textWidth(t->text, t->h), viewer::SheetGeometry::kFigureWidthUnits)
                    << t->text;
            }
        }
        if (f.name != "VEX_GM99.PZK") {
            EXPECT_GT(fig.records.size(), 20u);
        }
    }
}

// The symbols that each sketch must show: those its form prints.
TEST(FixedFigures, EachSketchCarriesTheSymbolsOfItsForm) {
    // Each string must equal one whole text record, marks and spaces included: "H - R" is not met
    // by "H-R". Texts beyond those listed are allowed, and a figure without an entry is not
    // checked here.
    const std::map<std::string, std::vector<std::string>> symbols = {
        {"VEZ_HT06.PZK", {"h", "h\\Db", "h'", "d", "H", "L", "β", "5H\\D1\\D/\\D3"}},
        {"VEZ_HT07.PZK", {"h", "h'", "d", "h\\Dc", "η\\U*", "p\\D1", "p\\D2", "p\\D3", "p\\Du"}},
        {"VEZ_HTG02.PZK", {"h", "h'", "d", "h\\Dc", "η\\U*", "p\\D1", "p\\D2", "p\\D3", "p\\Du"}},
        {"VEZ_HTG01.PZK", {"h", "h\\Db", "h'", "d", "H\\D1\\D/\\D3", "L", "β"}},
        {"VEZ_HTB31.PZK", {"h", "h'", "H", "L", "β"}},
        {"VEZ_HTB32.PZK", {"η\\U*", "p\\D1", "p\\D3", "h", "h'"}},
        {"VEZ_HTB34.PZK", {"h", "h'", "p\\D1", "p\\D3"}},
        {"VEZ_HTB37.PZK", {"B", "B\\Du", "p\\Du", "η\\U*", "h'"}},
        {"VEZ_HTB07.PZK", {"H+δ\\D0", "δ\\D0", "p\\D1", "p\\D2", "h"}},
        {"VEZ_HTB10.PZK", {"H+δ\\D0", "δ\\D0", "p\\D1", "p\\D2", "h"}},
        {"VEZ_HTB23.PZK", {"H-δ\\D0", "p\\D1", "p\\D2", "h"}},
        {"VEZ_HTB41.PZK", {"η\\U* = 3a\\DI", "a\\DI", "p\\D1", "h"}},
        {"VEX_SH00.PZK", {"B\\DM", "h", "d", "H", "L"}},
        {"VEX_HTF00.PZK", {"領域1", "領域2", "領域3", "h\\DB", "h\\DC", "dp"}},
        {"VEX_HTF01.PZK", {"h\\DB", "h\\DC", "dp"}},
        {"VEZ_DS00.PZK", {"p\\Dd\\Dw", "P\\Dd\\Dw", "h\\Dd\\Dw", "H", "y", "Y", "k\\Dh", "検討点"}},
        {"VEZ_SJ01.PZK", {"B", "e", "V", "p\\D1", "p\\D2"}},
        {"VEZ_HK23.PZK", {"B", "e", "V\\D2", "p\\D1", "p\\D2", "x", "b"}},
        {"VEZ_SJ11.PZK", {"H", "V", "θ"}},
        {"VEZ_SJ81.PZK", {"H - R", "V", "θ"}},
        {"VEZ_SJ61.PZK", {"N\\D1", "φ\\D1", "p\\Dv\\Do'", "z"}},
        {"VEY_JBK0.PZK", {"b", "D", "B'", "α\\D1", "α\\D2", "p\\D1", "p\\D2", "p\\D1'", "p\\D2'", "Σγh"}},
        {"VEZ_SJ23.PZK", {"B", "2b", "D", "l", "s", "l + s/2", "L\\Dn", "30°+θ\\D1", "30°-θ\\D2"}},
        {"VEY_JG22.PZK", {"B", "2b", "D", "L\\Dn", "30°+θ\\D1", "30°-θ\\D2"}},
        {"VEY_JG27.PZK", {"q", "q'", "σ", "2b", "e", "L\\D1", "L\\D2", "w\\D1", "w\\D2", "q\\De", "B\\D1", "B\\D2", "D"}},
        {"VEZ_SJ32.PZK", {"q'", "σ", "L\\D1", "L\\D2", "w\\D1", "w\\D2", "q\\De", "B\\D1", "B\\D2", "e"}},
        {"VEY_JG28.PZK", {"q\\De", "B\\D1 + B\\D2"}},
        {"VEZ_HK00.PZK", {"B", "x", "V", "H", "O", "2b' = 2x", "q = V / 2b'"}},
        {"VEZ_HK04.PZK", {"B", "x", "2b' = 2(B - x)"}},
        {"VEZ_HK12.PZK", {"B", "x", "2b' = B"}},
        {"VEZ_HK01.PZK", {"q\\Dd = γ・q", "2b' = 2x"}},
        {"VEX_ZN04.PZK", {"d\\D1", "d\\D2", "d\\D4", "h", "ζ", "δ"}},
        {"VEX_ZN06.PZK", {"W", "P", "R", "θ'", "δ", "d\\D1", "d\\D2", "d\\D4", "h"}},
        {"VEX_ZN12.PZK", {"θ", "Ws", "R", "d\\D1", "d\\D2", "d\\D4", "h\\D1", "θ+φ"}},
        {"VEX_ZN13.PZK", {"b", "h", "W"}},
        {"VEX_ZN14.PZK", {"d\\D1", "d\\D2", "h\\D1", "W", "H", "h"}},
    };
    std::map<std::string, FixedFigure> byName;
    for (FixedFigure& f : fixedFigures()) byName[f.name] = std::move(f);
    for (const auto& [name, wanted] : symbols) {
        SCOPED_TRACE(name);
        // Checked before byName[name], which would otherwise insert an empty figure under the
        // missing name and hide the real cause.
        ASSERT_TRUE(byName.count(name));
        std::vector<viewer::Figure> keep;
        const std::set<std::string> texts = textsOf(parsedFigure(byName[name], keep));
        // EXPECT rather than ASSERT, so that one run names each symbol the sketch lacks.
        for (const std::string& w : wanted) EXPECT_TRUE(texts.count(w)) << w;
    }
}

// The charts of λ: the broken line through the points that the page's formulas give
// (worked by hand), at the chart's axes (x from 900, 2400 units for the x range; y up from
// 1350, 1000 units for the y range).
TEST(FixedFigures, TheChartsOfLambdaFollowThePrintedFormulas) {
    // The points are in the chart's own values, not in drawing units; xMax and yMax are the values
    // at the far ends of the axes and give the scale for the conversion below.
    struct Case {
        const char* name;
        double xMax, yMax;
        std::vector<std::pair<double, double>> points;
    } cases[] = {
        // 0.4·1 + 1.0 = 1.4; −0.4·2 + 1.8 = 1.0; then 1.0.
        {"VEZ_HTG03.PZK", 4.0, 1.6, {{0, 1.0}, {1, 1.4}, {2, 1.0}, {4, 1.0}}},
        // 1.0 up to 1; −0.2·2 + 1.2 = 0.8; 0.8 up to 3; 0.08·5.5 + 0.56 = 1.0.
        {"VEZ_HTG04.PZK", 7.0, 1.2, {{0, 1.0}, {1, 1.0}, {2, 0.8}, {3, 0.8}, {5.5, 1.0}, {7, 1.0}}},
        // 1.0 up to 0.3; 1.2 − 0.6·2/3 = 0.8; then 0.8.
        {"VEZ_HTB27.PZK", 1.0, 1.2, {{0, 1.0}, {0.3, 1.0}, {0.6, 0.8}, {1.0, 0.8}}},
    };
    std::map<std::string, FixedFigure> byName;
    for (FixedFigure& f : fixedFigures()) byName[f.name] = std::move(f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<viewer::Figure> keep;
        const viewer::Figure& fig = parsedFigure(byName[c.name], keep);
        std::vector<viewer::Point> marks;
        std::vector<std::pair<viewer::Point, viewer::Point>> curve;
        for (const auto& r : fig.records) {
            // The points of the chart are picked out by style 2, which Sketch::circle() writes for
            // a filled circle, and the curve by line width 4. Any other filled circle or line of
            // that width in these charts would upset the counts and the order.
            if (auto m = std::get_if<viewer::CircleRecord>(&r); m && m->style == 2) marks.push_back(m->centre);
            if (auto l = std::get_if<viewer::LineRecord>(&r); l && l->width == 4) curve.push_back({l->a, l->b});
        }
        // The loop below indexes both lists by point number, so the counts must match first: n
        // points give n marks and n - 1 lines.
        ASSERT_EQ(marks.size(), c.points.size());
        ASSERT_EQ(curve.size(), c.points.size() - 1);
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            // For the second point of VEZ_HTG03.PZK, (1, 1.4): x = 900 + 1/4 · 2400 = 1500 and y =
            // 1350 - 1.4/1.6 · 1000 = 475. The offset is rounded to a whole unit before it is
            // added, as in 2/7 · 2400 = 685.7, which gives 900 + 686 = 1586.
            const int x = 900 + static_cast<int>(std::lround(c.points[i].first / c.xMax * 2400));
            const int y = 1350 - static_cast<int>(std::lround(c.points[i].second / c.yMax * 1000));
            EXPECT_EQ(marks[i].x, x) << i;
            EXPECT_EQ(marks[i].y, y) << i;
            // Line i - 1 leads from point i - 1 to point i, so its end must lie on mark i; the
            // first point has no line ending on it.
            if (i > 0) {
                EXPECT_EQ(curve[i - 1].second.x, x);
                EXPECT_EQ(curve[i - 1].second.y, y);
            }
        }
    }
}

TEST(FixedFigures, TheProgramFolderHoldsEachAsTheBuildWroteIt) {
    for (const FixedFigure& f : fixedFigures()) {
        const auto installed = platform::readTextLines(std::filesystem::path(KZ_PROGRAM_DIR) / f.name);
        ASSERT_TRUE(installed) << f.name << " is not in the program folder";
        // The comparison is line by line and exact, so a drawing changed without writing the
        // program folder again fails here.
        EXPECT_EQ(*installed, f.lines) << f.name;
    }
}

}  // namespace
}  // namespace tools
