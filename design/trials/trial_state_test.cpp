// The element sets, the element file and what the trial window takes from the data set.
#include "design/trials/trial_state.h"

#include "design/model/defaults.h"
#include "common/outline.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace design {
namespace {

using Lines = std::vector<std::string>;

TEST(TrialElementFile, LinesOfTheSets) {
    TrialElementTable t;
    resetAllTrialElements(t);
    // Check point 0: slot 3 moves its vertices 5 and 7, slot 1 moves; check point 1 moves
    // the rear toe of check point 0 and the front toe and negative point of check point 2;
    // check point 2: a kind-0 entry without a vertex; check point 3: nothing.
    t.sets[0].blockElementKind[3] = kPointsMoved;
    t.sets[0].pointMoveFlags[5][3] = 1;
    t.sets[0].pointMoveFlags[7][3] = 1;
    t.sets[0].blockElementKind[1] = kBlockMoved;
    t.sets[1].blockElementKind[0] = kMembersDeformed;
    t.sets[1].moveRearToe[0] = 1;
    t.sets[1].moveFrontToe[2] = 1;
    t.sets[1].moveNegativeCheckPoint[2] = 1;
    t.sets[2].blockElementKind[4] = kPointsMoved;
    const TrialSettings s{1, 20, 0.05, 1};
    const Lines expected = {"1", "20", "0.05",   "1",          "4",                       // settings, n
                            "0", "2",  "1,1",    "3,0,2,5,7,", "0",                       // check point 0
                            "1", "1",  "0,2",    "2",          "0,0,0,1,0", "2,0,1,0,1",  // check point 1
                            "2", "1",  "4,0,0,", "0",                                     // check point 2
                            "3", "0",  "0"};                                              // check point 3
    EXPECT_EQ(trialElementFileLines(s, t, 4), expected);

    const TrialElementFileRead back = parseTrialElementFile(expected);
    ASSERT_EQ(back.status, TrialElementFileRead::Ok) << back.line;
    EXPECT_EQ(back.settings, s);
    EXPECT_EQ(back.table, t);
}

TEST(TrialElementFile, BlockLinesGoToTheNamedSetAndMarksToTheGroupsPosition) {
    // One group whose first line names check point 2: its block line goes to set 2, its
    // mark line to set 0 (the first group).
    const auto r = parseTrialElementFile({"0", "3", "0.1", "0", "1", "2", "1", "5,1", "1", "4,1,0,0,0", "", ""});
    ASSERT_EQ(r.status, TrialElementFileRead::Ok);
    EXPECT_EQ(r.table.sets[2].blockElementKind[5], kBlockMoved);
    EXPECT_EQ(r.table.sets[0].blockElementKind[5], kNoElement);
    EXPECT_EQ(r.table.sets[0].moveCheckPoint[4], 1);
    EXPECT_EQ(r.table.sets[2].moveCheckPoint[4], 0);
}

TEST(TrialElementFile, DamagedFilesAreRefusedWithTheirLine) {
    const Lines good = {"0", "3", "0.1", "0", "1", "0", "1", "3,0,1,5,", "0"};
    ASSERT_EQ(parseTrialElementFile(good).status, TrialElementFileRead::Ok);
    struct Case {
        const char* what;
        Lines lines;
        int line;
    };
    const Case cases[] = {
        {"empty file", {}, 1},
        {"ends in the settings", {"0", "3"}, 3},
        {"text for the pitch", {"0", "3", "abc", "0", "0"}, 3},
        {"an infinite pitch", {"0", "3", "1e999", "0", "0"}, 3},
        {"a negative trial count", {"0", "-1", "0.1", "0", "0"}, 2},
        {"16 check points", {"0", "3", "0.1", "0", "16"}, 5},
        {"check point 15", {"0", "3", "0.1", "0", "1", "15", "0", "0"}, 6},
        {"slot 20", {"0", "3", "0.1", "0", "1", "0", "1", "20,1", "0"}, 8},
        {"kind 3", {"0", "3", "0.1", "0", "1", "0", "1", "3,3", "0"}, 8},
        {"vertex 121", {"0", "3", "0.1", "0", "1", "0", "1", "3,0,1,121,", "0"}, 8},
        {"vertex line without its last comma", {"0", "3", "0.1", "0", "1", "0", "1", "3,0,1,5", "0"}, 9},
        {"fewer vertices than counted", {"0", "3", "0.1", "0", "1", "0", "1", "3,0,2,5,"}, 8},
        {"a mark flag of 2", {"0", "3", "0.1", "0", "1", "0", "0", "1", "0,2,0,0,0"}, 9},
        {"a short mark line", {"0", "3", "0.1", "0", "1", "0", "0", "1", "0,1,0"}, 10},
        {"a group too many", {"0", "3", "0.1", "0", "1", "0", "0", "0", "1", "0", "0"}, 9},
    };
    for (const Case& c : cases) {
        const auto r = parseTrialElementFile(c.lines);
        EXPECT_EQ(r.status, TrialElementFileRead::Damaged) << c.what;
        EXPECT_EQ(r.line, c.line) << c.what;
        EXPECT_EQ(r.table, parseTrialElementFile({"0", "0", "0", "0", "0"}).table) << c.what << ": table cleared";
    }
}

TEST(TrialElements, ValidationAndReset) {
    TrialElementTable t;
    resetAllTrialElements(t);
    t.sets[0].blockElementKind[2] = kPointsMoved;  // no vertex: dropped
    t.sets[0].moveCheckPoint[0] = 1;               // marks are no elements
    EXPECT_FALSE(validateTrialElements(t));
    EXPECT_EQ(t.sets[0].blockElementKind[2], kNoElement);
    EXPECT_EQ(t.sets[0].hasElements, 0);

    t.sets[1].blockElementKind[2] = kPointsMoved;
    t.sets[1].pointMoveFlags[120][2] = 1;
    t.sets[3].blockElementKind[0] = kMembersDeformed;
    EXPECT_TRUE(validateTrialElements(t));
    const int expected[4] = {0, 1, 0, 1};
    for (int p = 0; p < 4; ++p) EXPECT_EQ(t.sets[p].hasElements, expected[p]) << p;

    resetTrialElements(t, 1);
    EXPECT_EQ(t.sets[1], TrialElementSet());
    EXPECT_EQ(t.sets[3].blockElementKind[0], kMembersDeformed) << "other sets stay";
}

TEST(TrialWindowData, PitchTextShowsTheDecimalsItNeeds) {
    const std::pair<double, const char*> cases[] = {{0, "0.0"}, {0.1, "0.1"},     {0.05, "0.05"},
                                                    {1, "1.0"}, {-0.25, "-0.25"}, {0.3, "0.3"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(trialPitchText(v), text) << v;
}

TEST(TrialPitch, HeldToWholeMillimetresAsWritten) {
    struct Case {
        double metres;
        std::optional<long long> millimetres;
    };
    // Rounded at the fourth decimal of the value as written, a tie away from zero; a pitch
    // other than 0 that rounds to 0, or one beyond 1000 m, is refused.
    const Case cases[] = {
        {0, 0},
        {0.1, 100},
        {0.05, 50},
        {-0.25, -250},
        {0.0015, 2},
        {-0.0015, -2},
        {0.00149, 1},
        {2.0005, 2001},  // held in binary a little below 2.0005
        {1.23456, 1235},
        {0.0005, 1},
        {0.0004, std::nullopt},
        {-0.0004, std::nullopt},
        {1e-12, std::nullopt},
        {1000, 1000000},
        {-1000, -1000000},
        {1000.0004, std::nullopt},
        {1e300, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases) {
        const auto p = trialPitchOf(c.metres);
        ASSERT_EQ(p.has_value(), c.millimetres.has_value()) << c.metres;
        if (p) {
            EXPECT_EQ(p->millimetres, *c.millimetres) << c.metres;
        }
    }
    EXPECT_EQ(trialPitchText(trialPitchOf(0.0015)->metres()), "0.002");
}

TEST(TrialPitch, TheElementFilesPitchIsHeldToMillimetresUnlessRefused) {
    auto pitchRead = [](const char* text) {
        const auto r = parseTrialElementFile({"0", "3", text, "0", "0"});
        EXPECT_EQ(r.status, TrialElementFileRead::Ok) << text;
        return r.settings.trialPitch;
    };
    EXPECT_EQ(pitchRead("0.1"), 0.1);
    EXPECT_EQ(pitchRead("0.0015"), 0.002);
    EXPECT_EQ(pitchRead("0.12345"), 0.123);
    EXPECT_EQ(pitchRead("0.0004"), 0.0004) << "kept as written: the trial refuses it";
}

TEST(TrialWindowData, RectanglesBecomeShapesWithTheirCorners) {
    DataSet ds;
    resetDataToDefaults(ds);
    BlockRecord& b = ds.blocks.slots[2];
    b.blockType = kBlockRectangle;
    b.polygon.placementX = 1.5;
    b.polygon.placementY = -2.0;
    b.polygon.vertexX[0] = 4.0;  // width
    b.polygon.vertexY[0] = 3.0;  // height
    ds.blocks.BlockCount = 3;
    convertRectanglesToShapes(ds);
    EXPECT_EQ(b.blockType, kBlockArbitrary);
    ASSERT_EQ(b.polygon.vertexCount, 4);
    // The four corners relative to the placement point: a 4 x 3 box from (0, 0).
    std::vector<std::pair<double, double>> corners;
    for (int j = 0; j < 4; ++j) corners.emplace_back(b.polygon.vertexX[j], b.polygon.vertexY[j]);
    std::sort(corners.begin(), corners.end());
    const std::vector<std::pair<double, double>> box = {{0, 0}, {0, 3}, {4, 0}, {4, 3}};
    EXPECT_EQ(corners, box);
}

TEST(TrialWindowData, CaseLabels) {
    DataSet ds;
    resetDataToDefaults(ds);
    ds.tideLevels.names[0] = "H.W.L.";
    ds.tideLevels.names[1] = "L.W.L.";
    const auto labels = trialCaseLabels(ds);
    EXPECT_EQ(labels[0], "H.W.L. 波圧時 波の山");
    EXPECT_EQ(labels[9], "L.W.L. 地震時 港内側");
    EXPECT_EQ(labels[11], "L.W.L. 津波時 引き波");
}

TEST(TrialWindowData, ViewExtentsAndMargins) {
    DataSet ds;
    resetDataToDefaults(ds);
    // No block: x and level 0..10; a span of exactly 10 m gets the 15 % margins: greatest
    // 10 + 0.15 x 10 = 11.5, least 0 - 0.15 x (11.5 - 0) = -1.725.
    TrialViewExtents e = computeTrialViewExtents(ds);
    EXPECT_DOUBLE_EQ(e.viewMaxX, 11.5);
    EXPECT_DOUBLE_EQ(e.viewMinX, -1.725);
    EXPECT_DOUBLE_EQ(e.viewMaxY, 11.5);

    // A shape spanning 9.99 m across and 2 m up: 1 m on each side.
    BlockRecord& b = ds.blocks.slots[0];
    b.blockType = kBlockArbitrary;
    b.polygon.placementX = 1;
    b.polygon.placementY = -1;
    b.polygon.vertexCount = 5;  // vertex 4 not in use
    const double xs[4] = {0, 9.99, 9.99, 0}, ys[4] = {0, 0, 2, 2};
    for (int j = 0; j < 4; ++j) b.polygon.vertexX[j] = xs[j], b.polygon.vertexY[j] = ys[j];
    b.polygon.vertexX[4] = b.polygon.vertexY[4] = kUnsetCoordinate;
    e = computeTrialViewExtents(ds);
    EXPECT_DOUBLE_EQ(e.sectionMinX, 1);
    EXPECT_DOUBLE_EQ(e.sectionMaxX, 10.99);
    EXPECT_DOUBLE_EQ(e.viewMinX, 0);
    EXPECT_DOUBLE_EQ(e.viewMaxX, 11.99);
    EXPECT_DOUBLE_EQ(e.viewMinY, -2);
    EXPECT_DOUBLE_EQ(e.viewMaxY, 2);
}

}  // namespace
}  // namespace design
