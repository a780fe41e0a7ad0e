// The report pages and figures of the floating examination: the example caisson's report
// read back from its page and figure files, and tables of the section and block cases.
#include "design/checks/floating_pages.h"

#include <gtest/gtest.h>

#include "design/checks/floating_test_support.h"
#include "design/model/block_outline.h"
#include "design/shell/test_support.h"
#include "platform/textfile.h"

namespace design {
namespace {

namespace fs = std::filesystem;
using design::testing::exampleCaisson;

// Each expected line in order, others between them allowed; the index after the last.
::testing::AssertionResult inOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected,
                                   std::size_t from = 0) {
    // The cursor only moves forward and a matched line is used up: an expected text given twice
    // needs two such lines in the page, and a line that stands before the previous match no longer
    // counts.
    std::size_t at = from;
    for (const std::string& e : expected) {
        while (at < lines.size() && lines[at] != e) ++at;
        if (at == lines.size()) return ::testing::AssertionFailure() << "missing in order: \"" << e << "\"";
        ++at;
    }
    return ::testing::AssertionSuccess();
}

// Compares whole lines, trailing blanks included: "$R   5" does not find "$R   5 ".
bool has(const std::vector<std::string>& lines, const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
}

// A calculation of the example caisson (outline built) whose pages go into a page file.
struct Report {
    std::unique_ptr<design::testing::Run> run = design::testing::runOn(exampleCaisson());
    test::TempFolder folder;
    std::vector<std::string> page;
    std::vector<fs::path> unwritten;

    // The order matters: the outline is built first because the figures are drawn from it, and the
    // page file is closed before it is read back. A failed ASSERT leaves only this method, so the
    // test then goes on with an empty page and its own line checks fail.
    void centred() {
        buildBlockOutline(*run->data, 0);
        platform::TextWriter file(folder.path() / "22FYJ00.PDT");
        FloatingReportPages pages(file, folder.path());
        calcFloatingCentred(run->inputs, run->state, FloatingServices{*run->data, pages, run->boxes, "t"});
        ASSERT_TRUE(file.close());
        // Copied out because the page writer, which keeps the list, ends with this method.
        unwritten = pages.unwrittenFigures();
        page = *platform::readTextLines(folder.path() / "22FYJ00.PDT");
    }
    std::vector<std::string> figure(const char* name) { return *platform::readTextLines(folder.path() / name); }
};

// The numbers are those of the example caisson's calculation (worked in the calculation's
// own tests): W 30465.720, footings 33.800 m3, d 9.321, I = 20 x 16^3 / 12 = 6826.667,
// GM -0.433 against 0.466; after 0.78 of stabiliser GM 0.530 against 0.522.
TEST(FloatingPages, ExampleCaissonCentredReport) {
    // The printed numbers of the first pass follow from each other. V = 30465.720 / 10.1 =
    // 3016.408, and less the footings' 33.800 over 16 x 20 this gives d = 9.321. GM = I / V - (Gy
    // - Cy) = 6826.667 / 3016.408 - (7.310 - 4.614) = 2.263 - 2.696 = -0.433, and the criterion is
    // 0.05 x 9.321 = 0.466. GM is below both 0 and the criterion, so the verdict is OUT and a
    // second pass with stabiliser follows.
    Report r;
    r.centred();
    EXPECT_TRUE(r.unwritten.empty());
    // 11 caisson rows: 2 x 11 + 6 = 28.
    EXPECT_TRUE(inOrder(
        r.page, {"$M0 ケーソン浮遊時の安定計算", "$0  1行.PFM", "$R   28 ", "$0  2行.PFM",
                 "01   ケーソン 重量・重心   γ=24.000 (kN/m$U3$Z)", "$0  VEY_FU00.PFM", "$H  VEY_FU00.PFM",
                 "$0  VEY_FU01.PFM", "03  16.000×20.000× 0.800     ", "03   0.200× 0.200×17.200×1/2",
                 // the body with the caisson alone: 5 rows
                 "$R   5 ", "01   全体の重量・重心", "$2  VEY_FU10.PFM", "01  ケーソン      ", "$0  VEY_FU05.PFM",
                 "01   30465.720", "04    33.800", "05  10.1", "06  16.000", "07  20.000", "08   9.321",
                 // freeboard 18 - 9.321 = 8.679 >= 1.000; no clearance block
                 "$0  VEY_FU14.PFM", "01   18.000", "03   8.679", "04  ≧  1.000", "05  ≧  1.000 (m) ･････ OK",
                 "06   0.000", "01   浮力・浮心", "$0  VEY_FU07.PFM", "01  L・B", "02  20.000", "03  16.000",
                 "04    6826.667", "05       0.000", "$0  VEY_FU08.PFM", "04  -0.433", "06   0.466", "05  ＜", "07  ＜",
                 "08  OUT", "$0" + std::string(18, ' ') + "M_FU000.PZK",
                 // the loaded pass
                 "$1  2行.PFM", "00  不安定であるため、安定材を投入する。", "08  10.435", "04   0.530", "06   0.522",
                 "05  ＞", "07  ≧", "08  OK", "$0" + std::string(18, ' ') + "M_FU001.PZK"}));
    EXPECT_FALSE(has(r.page, "$0  VEY_FU16.PFM"));  // mound depth 0
    // Both passes go into one report, so the title stands once; the loaded pass opens with "$1
    // 2行.PFM" instead.
    EXPECT_EQ(std::count(r.page.begin(), r.page.end(), "$M0 ケーソン浮遊時の安定計算"), 1);

    // Scale 2000 / 18 (height 18 over width 18); G at Gx 9.000: u = 9 x 111.1 + 500 = 1500,
    // v = trunc((18 - 7.31) x 111.1) + 200 = 1387; M at 7.310 - 0.433 = 6.877: v = 1435;
    // C at Cy 4.614: v = trunc(13.386 x 111.1) + 200 = 1687.
    const auto fig = r.figure("M_FU000.PZK");
    // Fatal, because the next two checks index the first two lines.
    ASSERT_GE(fig.size(), 2u);
    EXPECT_EQ(fig[0], "M_FU000.PZK");
    EXPECT_EQ(fig[1], "46  26");
    EXPECT_TRUE(inOrder(fig, {"A 1500 1387  10 2", "Gy=7.310", "A 1500 1435  10 2", "-0.433", "A 1500 1687  10 2",
                              "Cy=4.614", "Gx=Cx=9.000", "d = 9.321", "1.000", "16.000", "18.000"}));
    EXPECT_FALSE(has(fig, "0.780m"));  // the first pass has no layers
    // The loaded pass: 0.78 of stabiliser in each of the four rooms across.
    const auto loaded = r.figure("M_FU001.PZK");
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "0.780m"), 4);
}

// Rows that all get printed: each has a volume of 1. The sizes keep their defaults, since the
// section tests look at the row count, the names and the divisor only.
CaissonMemberTable tableOf(int rows) {
    CaissonMemberTable t;
    for (int i = 0; i < rows; ++i) {
        // The pointer is used only until the next append.
        MemberRow* r = t.append();
        r->memberName = "側壁";
        // The notes alternate, so no row has the same pair of names as the row before it and none
        // is taken for a continuation.
        r->memberNote = i % 2 ? "港内" : "港外";
        r->memberShapeDivisor = 1;
        r->memberVolume = 1;
    }
    return t;
}

TEST(FloatingPages, MemberSectionRowCountsAndContinuations) {
    const FloatingLayerSettings set;
    const std::array<std::string, 4> names{"a", "b", "c", "d"};
    // Two lines a row and six more: 2 x 21 + 6 = 48 is the largest count tried that still gets a
    // "$R" line, and 2 x 1 + 6 = 8 the smallest.
    for (const auto& [rows, line] : std::vector<std::pair<int, const char*>>{{21, "$R   48 "}, {1, "$R   8 "}}) {
        PageLines out;
        writeMemberTablePart(out, tableOf(rows), kMembersCaisson, set, names);
        EXPECT_EQ(out.front(), line);
    }
    PageLines out;
    writeMemberTablePart(out, tableOf(22), kMembersCaisson, set, names);
    EXPECT_EQ(out.front(), "$0  2行.PFM");  // 2 x 22 + 6 = 50: no count
    out.clear();
    // An empty table writes nothing at all, not even its heading.
    writeMemberTablePart(out, CaissonMemberTable{}, kMembersCaisson, set, names);
    EXPECT_TRUE(out.empty());

    // Row 1 left out (no volume); row 2 has row 1's names: a continuation without names.
    CaissonMemberTable t = tableOf(3);
    // 0.0001 itself is still too small: a row needs more volume than this to be printed.
    t.rows[1].memberVolume = 0.0001;
    // As built, row 2 has the note of row 0. With row 1's note it becomes a continuation of row 1
    // although that row is not printed, so the names are compared with the previous row of the
    // table and not with the last one printed.
    t.rows[2].memberNote = t.rows[1].memberNote;
    // The sign of the divisor does not reach the page: -4 prints as "1/4".
    t.rows[2].memberShapeDivisor = -4;
    out.clear();
    // 0.00002 lies just above the limit of 0.00001, so the mat note must close the section.
    writeMemberTablePart(out, t, kMembersBuoyancy, set, names, 0.00002);
    // Row 0 is the one row with names (VEY_FU01) and row 2 the one continuation (VEY_FU03); row 1
    // gives neither.
    EXPECT_EQ(std::count(out.begin(), out.end(), "$0  VEY_FU01.PFM"), 1);
    EXPECT_EQ(std::count(out.begin(), out.end(), "$0  VEY_FU03.PFM"), 1);
    EXPECT_TRUE(has(out, "03   0.000× 0.000× 0.000×1/4"));
    EXPECT_EQ(out.back(), "00    ※ケーソンの項目は、ケーソン部の摩擦増大マットを含む");
}

// Cases of the blocks after the tables, on the example caisson's state with values set.
struct BlockCase {
    // The cases below fill these members by position, so a new member goes at the end or every
    // case has to be changed.
    const char* what;
    int16_t footingType = 1;
    // With 0 the mat table stays empty; above 0 it gets one row and this total.
    double matWeight = 0;
    int16_t matSwitch = 0;
    double freeboardAllowable = 1.0;
    double gm = 0.5;
    // The caisson is 16 wide, so 20 makes the length the larger side and 16 makes the two equal.
    double length = 20.0;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

TEST(FloatingPages, BlockFormsAndVerdicts) {
    // The GM case sits on a limit: a GM of 0 prints "＞" in field 05, where the example's -0.433
    // printed "＜", but against the criterion of 0.4 field 07 prints "＜", and the verdict is OUT.
    // With B = L the heading puts B first; L leads only when it is larger.
    const std::vector<BlockCase> cases = {
        {"no footing, with a mat",
         5,
         100,
         1,
         1.0,
         0.5,
         20,
         {"$0  VEY_FU13.PFM", "$0  VEY_FU19.PFM"},
         {"$0  VEY_FU12.PFM", "04     2.560"}},
        {"mat counted under the footing", 1, 100, 1, 1.0, 0.5, 20, {"$0  VEY_FU12.PFM", "09     0.960"}, {}},
        {"mat not counted", 1, 100, 0, 1.0, 0.5, 20, {"$0  VEY_FU05.PFM", "04     2.560"}, {"$0  VEY_FU12.PFM"}},
        // 0.000005: above 0 (VEY_FU12, the corrected heading), not above 0.0001 nor 0.00001
        {"a mat of almost no weight",
         1,
         0.000005,
         1,
         1.0,
         0.5,
         20,
         {"$0  VEY_FU12.PFM", "$0  VEY_FU14.PFM", "01   全体の重量・重心(摩擦増大マット厚分補正)"},
         {"$0  VEY_FU19.PFM", "00    ※ケーソンの項目は、ケーソン部の摩擦増大マットを含む"}},
        {"freeboard allowance 0", 1, 0, 0, 0.0, 0.5, 20, {"06   0.000"}, {"04  ≧  0.000"}},
        {"GM 0", 1, 0, 0, 1.0, 0.0, 20, {"05  ＞", "07  ＜", "08  OUT"}, {}},
        {"B = L", 1, 0, 0, 1.0, 0.5, 16, {"01  B・L"}, {"01  L・B"}},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh caisson and a fresh state, so nothing set for one case
        // reaches the next. No calculation runs: the page writer gets only the values set here.
        CaissonBlockPart k = exampleCaisson();
        k.footingType = c.footingType;
        k.length = c.length;
        DataSet ds = design::testing::dataSetWith(k);
        FloatingStabilityInputs in = design::testing::defaultInputs();
        in.matUnderFootingSwitch = c.matSwitch;
        FloatingCalculationState s;
        // A footing row as the calculation names it, 1.0 x 1.6 x 0.8, 2 pieces: Vf 2.560 and,
        // under a mat of 0.3, Vm = 1.0 x 0.3 x 1.6 x 2 = 0.960.
        setMemberRow(*s.caissonTable.append(), "フーチング", "", 1.0, 1.6, 0.8, 1, 2, 0, 0, 24);
        // Given directly, because the section leaves out rows of almost no volume and the block
        // prints this figure as Vf.
        s.caissonTable.rows[0].memberVolume = 2.56;  // 1.0 x 1.6 x 0.8 x 2
        // Without weight the mat table must stay empty, as the mat section is written for any
        // table that has rows.
        if (c.matWeight > 0) {
            setMemberRow(*s.frictionMatTable.append(), "摩擦増大    ", "     マット ", 18, 20, 0.3, 1, 1, 9, 0.15, 20);
            // The total and the load in the summary are set to the same weight by hand. They do
            // not follow from the row's sizes, which lets a case choose a weight as small as
            // 0.000005 with a mat of normal thickness.
            s.frictionMatTable.totalWeight = c.matWeight;
            s.summary.loadWeight[kLoadMat] = c.matWeight;
        }
        s.summary.loadWeight[kLoadCaisson] = 30000;
        s.record.freeboardAllowable = c.freeboardAllowable;
        // Well above the allowance of 1.0, so the freeboard verdict itself is not what these cases
        // vary.
        s.record.freeboard = 8.0;
        s.record.metacentricHeight = c.gm;
        // The default GM of 0.5 passes this and a GM of 0 fails it.
        s.record.gmCriterion = 0.4;
        // Pass 0 is the state before loading.
        const PageLines out = floatingPagesCentred(FloatingPageInput{ds, 0, in, s}, 0);
        for (const std::string& l : c.present) EXPECT_TRUE(has(out, l)) << l;
        for (const std::string& l : c.absent) EXPECT_FALSE(has(out, l)) << l;
    }
}

TEST(FloatingPages, FreeSurfaceTableOfThreeGroups) {
    DataSet ds = design::testing::dataSetWith(exampleCaisson());
    FloatingStabilityInputs in = design::testing::defaultInputs();
    FloatingCalculationState s;
    s.record.freeSurfaceApplied = 1;
    // The count decides how many rows are printed, not their contents: only the first group is
    // filled below, and the other two still print as rows of zeros.
    s.record.freeSurfaceGroupCount = 3;
    // Not the sum of the groups, which is 4.0. The total row must show the record's own figure.
    s.record.freeSurfaceInertia = 12.5;
    // In member order: width 3.6, length 3.68, two distances, 4 rooms, io 1, e 2, e^2 A 3 and i 4.
    // The values differ so that a swapped column shows: fields 04 to 07 must read 4, 1, 2, 3.
    s.record.freeSurfaceGroups[0] = {3.6, 3.68, 0, 0, 4, 1.0, 2.0, 3.0, 4.0};
    const PageLines out = floatingPagesCentred(FloatingPageInput{ds, 0, in, s}, 1);
    // L (20) > B (16): the along size first.
    EXPECT_TRUE(inOrder(out, {"$R  13",
                              "$0  VEY_FU20.PFM",
                              "01  L・B",
                              "05      12.500",
                              "$0  2行.PFM",
                              "01       海水注入隔室断面2次モーメント",
                              "$0  VEY_FU21.PFM",
                              "01    L  ",
                              "02    B  ",
                              "03   数",
                              "07    e$U2$ZA  ",
                              "$0  VEY_FU21.PFM",
                              "01   3.680",
                              "02   3.600",
                              "03    4",
                              "04     4.000",
                              "05     1.000",
                              "06     2.000",
                              "07     3.000",
                              "03  Σi",
                              "04    12.500",
                              "$0  1行.PFM",
                              "00         ※ i = io + e$U2$ZA",
                              "$0  VEY_FU08.PFM"}));
    EXPECT_EQ(std::count(out.begin(), out.end(), "$0  VEY_FU21.PFM"), 5);  // heading, 3 groups, total
}

}  // namespace
}  // namespace design

namespace design {
namespace {

// A caisson of 8 with footings of 1 (10 x 10 outline, one room with its floor at 1) in
// slot 3: scale min(3000 / 10, 2000 / 10) = 200 units a metre, v(y) = trunc((10 - y) x
// 200) + 200, the floor at v = 2000.
struct FigureCase {
    // Slot 3 rather than 0, so that the slot digits in the figure name ("03") are tested too.
    DataSet ds = design::testing::dataSetWith(exampleCaisson(), 3);
    FloatingStabilityInputs in = design::testing::defaultInputs();
    FloatingCalculationState s;
    test::TempFolder folder;

    // Sets the outline point by point instead of building it, so the coordinates in the figure can
    // be worked out by hand.
    FigureCase() {
        CaissonBlockPart& k = ds.blocks.slots[3].caisson;
        k.width = 8;
        k.footingLength = 1;
        k.placementX = 0;
        k.placementY = 0;
        // Points 0 to 3 are the outer rectangle. The room's points start at index 4: down the left
        // wall from (1, 10), along the floor at y = 1 and up to (9, 10).
        k.outerOutlineCount = 4;
        k.roomCountTransverse = 1;
        // The room takes 14 points whatever its shape, 4 + 14 = 18. The repeated ones fall
        // together at the two lower corners and leave them square.
        const std::array<std::pair<double, double>, 18> pts = {{{0, 0},
                                                                {10, 0},
                                                                {10, 10},
                                                                {0, 10},
                                                                {1, 10},
                                                                {1, 1},
                                                                {1, 1},
                                                                {1, 1},
                                                                {1, 1},
                                                                {1, 1},
                                                                {1, 1},
                                                                {9, 1},
                                                                {9, 1},
                                                                {9, 1},
                                                                {9, 1},
                                                                {9, 1},
                                                                {9, 1},
                                                                {9, 10}}};
        for (std::size_t i = 0; i < pts.size(); ++i) {
            k.outlineX[i] = pts[i].first;
            k.outlineY[i] = pts[i].second;
        }
        // The same x as the centre of buoyancy below, so the figure prints one joint text
        // "Gx=Cx=5.000".
        s.summary.centreX = 5;
        s.summary.centreY = 4;
        s.displacementTable.gravityCentreX = 5;
        s.displacementTable.gravityCentreY = 2;
        s.record.draft = 4;
        // Puts M at 4 + 1 = 5. G, M and C then lie at v = 1400, 1200 and 1800, each 200 units from
        // its neighbour.
        s.record.metacentricHeight = 1;
    }
    // Draws into this case's own folder and reads the file back. Slot 3 and number 1 give
    // M_FU031.PZK.
    std::vector<std::string> figure(int16_t number = 1) {
        platform::TextWriter page(folder.path() / "p.PDT");
        EXPECT_TRUE(writeFloatingFigure(page, folder.path(), FloatingPageInput{ds, 3, in, s}, number));
        page.close();
        char name[32];
        std::snprintf(name, sizeof name, "M_FU03%d.PZK", number);
        return *platform::readTextLines(folder.path() / name);
    }
};

// Counts the "Y" lines with the given ending. The length is tested first: for a line shorter than
// the ending the subtraction would wrap round and compare would throw.
long countEnding(const std::vector<std::string>& lines, const std::string& end) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.size() >= end.size() && l.compare(l.size() - end.size(), end.size(), end) == 0 && l[0] == 'Y';
    });
}

TEST(FloatingFigure, LayerDimensionsShortAndLong) {
    struct Case {
        const char* what;
        double stabiliser1, stabiliser2;
        long smallOutside, smallBetween, bigBetween;  // arrows (20, 15, kind 1), (20, 15, kind 2), (30, 18, kind 2)
    };
    // stabiliser 1 of 0.25: v(1.25) = 1950, 50 units; of 0.2525: v = trunc(1749.5) + 200 = 1949,
    // 51 units. stabiliser 2 of 0.3975 alone: v = trunc(1720.5) + 200 = 1920, 80 units; of
    // 0.4025: 81 units. The arrows of G, GM, C, d and the widths are (30, 18).
    const std::vector<Case> cases = {
        {"stabiliser 1 of 50 units", 0.25, 0, 2, 0, 0},
        {"stabiliser 1 of 51 units", 0.2525, 0, 0, 1, 0},
        {"stabiliser 2 of 80 units", 0, 0.3975, 2, 0, 0},
        {"stabiliser 2 of 81 units", 0, 0.4025, 0, 0, 1},
    };
    // The figure without layers already has arrows of the large kind. Their number is taken off
    // below, so that only the arrow of a layer is counted.
    long baseBig = 0;
    {
        FigureCase f;
        baseBig = countEnding(f.figure(), "  30  18   2");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FigureCase f;
        // The figure takes the layers from the settings; the member tables stay empty here.
        f.s.settings.stabiliser1Thickness = c.stabiliser1;
        f.s.settings.stabiliser2Thickness = c.stabiliser2;
        const auto fig = f.figure();
        // A layer too thin for its arrow gets two small arrows from outside, a thicker one gets a
        // single arrow between its edges. Stabiliser 1 changes over above 50 units to a small
        // arrow, stabiliser 2 above 80 units to a large one.
        EXPECT_EQ(countEnding(fig, "  20  15   1"), c.smallOutside);
        EXPECT_EQ(countEnding(fig, "  20  15   2"), c.smallBetween);
        EXPECT_EQ(countEnding(fig, "  30  18   2") - baseBig, c.bigBetween);
    }
}

TEST(FloatingFigure, WidthChainCentresAndNames) {
    struct Case {
        int16_t footingType;
        std::vector<std::string> widths;  // the chain's texts in order, the overall width last
    };
    // Type 5 has no footing, type 3 one and type 1 two, so the overall width is 8, 8 + 1 = 9 or 8
    // + 2 x 1 = 10. Without a footing the single width is also the overall one and is not
    // repeated.
    for (const Case& c : std::vector<Case>{
             {5, {"8.000"}}, {3, {"1.000", "8.000", "9.000"}}, {1, {"1.000", "8.000", "1.000", "10.000"}}}) {
        SCOPED_TRACE(c.footingType);
        FigureCase f;
        // Only the type changes and the outline stays 10 wide, so the chain must come from the
        // caisson's type and sizes and not from the drawn points.
        f.ds.blocks.slots[3].caisson.footingType = c.footingType;
        const auto fig = f.figure();
        // The chain is the last of the figure: its texts close the file.
        std::vector<std::string> texts;
        // A "K" line is followed by its text on the next line; the bound keeps i + 1 inside the
        // file.
        for (std::size_t i = 0; i + 1 < fig.size(); ++i)
            if (fig[i][0] == 'K') texts.push_back(fig[i + 1]);
        // Fatal, because stepping back from the end below needs at least this many texts.
        ASSERT_GE(texts.size(), c.widths.size());
        EXPECT_EQ(std::vector<std::string>(texts.end() - static_cast<long>(c.widths.size()), texts.end()), c.widths);
    }

    FigureCase equal;
    EXPECT_TRUE(has(equal.figure(), "Gx=Cx=5.000"));
    FigureCase apart;
    // One metre from Cx = 5, so the two centres get a text each.
    apart.s.summary.centreX = 4;
    const auto fig = apart.figure();
    EXPECT_TRUE(inOrder(fig, {"Gx=4.000", "Cx=5.000"}));  // the smaller x on the upper line

    // A centred report of two passes: M_FU030 and M_FU031, each named in the page.
    FigureCase pages;
    {
        // The file is declared before the writer that refers to it, so it outlives the writer.
        // Both end with the block, before the page is read back.
        platform::TextWriter file(pages.folder.path() / "p.PDT");
        FloatingReportPages writer(file, pages.folder.path());
        // Both passes print the same state. What differs is the pass number, which becomes the
        // last digit of the figure name.
        const FloatingPageInput input{pages.ds, 3, pages.in, pages.s};
        writer.writeFloatingPagesCentred(input, 0);
        writer.writeFloatingPagesCentred(input, 1);
        EXPECT_TRUE(writer.unwrittenFigures().empty());
    }
    const auto page = *platform::readTextLines(pages.folder.path() / "p.PDT");
    EXPECT_TRUE(inOrder(page, {"$0" + std::string(18, ' ') + "M_FU030.PZK", "$1  2行.PFM",
                               "$0" + std::string(18, ' ') + "M_FU031.PZK"}));
    EXPECT_TRUE(fs::exists(pages.folder.path() / "M_FU030.PZK"));
    EXPECT_TRUE(fs::exists(pages.folder.path() / "M_FU031.PZK"));

    // No outline: no figure and no line.
    FigureCase none;
    none.ds.blocks.slots[3].caisson.outerOutlineCount = 0;
    none.s.summary.centreY = 0;
    none.s.record.metacentricHeight = 0;
    platform::TextWriter file(none.folder.path() / "p.PDT");
    // True means that no write failed, not that a figure exists: with no outline there is nothing
    // to write.
    EXPECT_TRUE(writeFloatingFigure(file, none.folder.path(), FloatingPageInput{none.ds, 3, none.in, none.s}, 0));
    file.close();
    // The page file exists but has no line, so the page never names a figure that is not there.
    EXPECT_TRUE(platform::readTextLines(none.folder.path() / "p.PDT")->empty());
    EXPECT_FALSE(fs::exists(none.folder.path() / "M_FU030.PZK"));
}

}  // namespace
}  // namespace design

namespace design {
namespace {

TEST(FloatingPages, OffCentreReportBalancesTheMoments) {
    DataSet ds = design::testing::dataSetWith(exampleCaisson());
    FloatingStabilityInputs in = design::testing::defaultInputs();
    // The record's freeSurfaceApplied stays 0 and it has no groups, yet the off-centre report must
    // still print the free-surface table, with its heading and total rows.
    in.seawaterSwitch = 1;
    FloatingCalculationState s;
    // Gives a table one printable row and sets its total weight and centre by hand. The row index
    // 0 is right because each table is empty when it is passed in.
    auto totals = [](CaissonMemberTable& t, double w, double x) {
        setMemberRow(*t.append(), "x", "", 1, 1, 1, 1, 1, x, 0, w);
        t.rows[0].memberVolume = 1;
        t.totalWeight = w;
        t.gravityCentreX = x;
    };
    totals(s.caissonTable, 1000, 9);
    totals(s.ballastTable, 200, 2.5);
    totals(s.stabiliser1Table, 50, 9.25);
    totals(s.displacementTable, 1250, 7.81);
    // Room 1 prints as "A室" and half-room side 1 as "港外側" in the ballast heading.
    s.settings.ballastRoom = 1;
    s.settings.halfRoomSide = 1;
    s.settings.ballastThickness = 0.5;
    s.settings.ballastUnitWeight = 22.6;
    // The same weight and centre as the displacement table, so both sides of the "≒" line read
    // 1250.000×7.810.
    s.summary.sumWeight = 1250;
    s.summary.centreX = 7.81;
    PageLines out = floatingPagesOffCentre(FloatingPageInput{ds, 0, in, s});
    EXPECT_TRUE(inOrder(out, {"$M0 ケーソン浮遊時の安定計算", "$0  1行.PFM",
                              "01   バラスト材 重量・重心    A室港外側に コンクリート を 0.500m 投入する  γ=22.60 "
                              "(kN/m$U3$Z)",
                              "$0  VEY_FU06.PFM", "01  1000.000×9.000 + 200.000×2.500 + 50.000×9.250 = 1250.000×7.810",
                              "02  1250.000×7.810 ≒ 1250.000×7.810", "$0  VEY_FU20.PFM", "$0  2行.PFM",
                              "$0  VEY_FU21.PFM", "04    i   ", "03  Σi", "$0  VEY_FU08.PFM"}));
    // There is one pass only, so the heading of the loaded pass must not appear.
    EXPECT_FALSE(has(out, "$1  2行.PFM"));
    EXPECT_FALSE(has(out, "05    io  "));  // four columns only
    EXPECT_EQ(std::count(out.begin(), out.end(), "$0  1行.PFM"), 1);  // no closing note

    // Stabiliser 2 of exactly 0.0001: the three-line balance.
    s.settings.stabiliser2Thickness = 0.0001;
    // The thickness in the settings picks the longer form, and 0.0001 already counts. The
    // stabiliser 2 table is empty, so its term prints as 0.000×0.000.
    out = floatingPagesOffCentre(FloatingPageInput{ds, 0, in, s});
    EXPECT_TRUE(
        inOrder(out, {"$0  VEY_FU15.PFM", "01  1000.000×9.000 + 200.000×2.500",
                      "02     + 50.000×9.250 + 0.000×0.000 = 1250.000×7.810", "03  1250.000×7.810 ≒ 1250.000×7.810"}));
    // No ballast room: no balance.
    s.settings.ballastRoom = 0;
    // Stabiliser 2 is still set here, so the missing ballast room alone suppresses both forms of
    // the balance.
    out = floatingPagesOffCentre(FloatingPageInput{ds, 0, in, s});
    EXPECT_FALSE(has(out, "$0  VEY_FU15.PFM"));
    EXPECT_FALSE(has(out, "$0  VEY_FU06.PFM"));
}

}  // namespace
}  // namespace design
