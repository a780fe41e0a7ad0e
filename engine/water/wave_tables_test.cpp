// Readers of the design-wave diagram tables: layouts, the edge cases of each file, counts
// beyond the tables, and the box of a missing file.
#include "engine/water/wave_tables.h"

#include <gtest/gtest.h>

#include "engine/core/engine_test_support.h"

namespace engine {
namespace {

TEST(WaveTables, BlockFileFillsSlopeClassesInFileOrder) {
    std::array<SlopeCurveBlock, kSlopeClasses> t;
    const std::vector<std::string> lines{"2", "30", "2", "0.5,1.1,1.2,1.3,1.4,1.5,1.6", "1.0,2.1,2.2,2.3,2.4,2.5,2.6",
                                         "99", "1", "0.25,1.75"};
    EXPECT_EQ(parseSlopeCurveBlocks(lines, t), "");
    EXPECT_EQ(t[0].count, 2);   // header 30 is not used: block 0 is slope class 0
    EXPECT_DOUBLE_EQ(t[0].rows[1][0], 1.0);
    EXPECT_DOUBLE_EQ(t[0].rows[1][6], 2.6);
    EXPECT_EQ(t[1].count, 1);   // a row with two numbers: x, the first curve, zeros
    EXPECT_DOUBLE_EQ(t[1].rows[0][0], 0.25);
    EXPECT_DOUBLE_EQ(t[1].rows[0][1], 1.75);
    EXPECT_DOUBLE_EQ(t[1].rows[0][2], 0.0);
    for (int k = 2; k < kSlopeClasses; ++k) EXPECT_EQ(t[static_cast<std::size_t>(k)].count, 0);
    // A file ending early keeps the rows it had.
    EXPECT_EQ(parseSlopeCurveBlocks({"1", "10", "3", "0.1,1", "0.2,2"}, t), "");
    EXPECT_EQ(t[0].count, 2);
    // Counts beyond the tables are refused.
    EXPECT_NE(parseSlopeCurveBlocks({"7"}, t), "");
    EXPECT_NE(parseSlopeCurveBlocks({"1", "10", "801"}, t), "");
    EXPECT_NE(parseSlopeCurveBlocks({"1", "10", "-1"}, t), "");
}

TEST(WaveTables, AttenuationLineKeepsTheTrialSlopeOnly) {
    std::array<AttenuationPoint, kAttenuationRows> t;
    const std::vector<std::string> lines{"3", "10", "2", "0.005,3.1,1.9", "0.01,2.9,1.6",
                                         "20", "1", "0.005,3.5,1.7", "20", "1", "0.007,3.6,1.8"};
    EXPECT_EQ(parseAttenuationLine(lines, 2, t), "");
    // The later block of 1/20 overwrites row 0; row 1 stays zero.
    EXPECT_DOUBLE_EQ(t[0].steepness, 0.007);
    EXPECT_DOUBLE_EQ(t[0].heightRatio, 1.8);
    EXPECT_DOUBLE_EQ(t[1].relativeDepth, 0.0);
    EXPECT_EQ(parseAttenuationLine(lines, 4, t), "");   // no block of 1/50: zeros
    EXPECT_DOUBLE_EQ(t[0].steepness, 0.0);
    EXPECT_NE(parseAttenuationLine({"1", "10", "21"}, 0, t), "");
    EXPECT_EQ(parseAttenuationLine({"1", "15", "21"}, 0, t), "");   // another slope's rows are dropped
}

TEST(WaveTables, ShoalingCurveFiles) {
    std::array<Curve<kCurvePoints>, kShoalingCurves> a;
    EXPECT_EQ(parseShoalingCurves({"2", "x", "2", "0.004,2.5", "0.005,2.2", "y", "1", "0.01,1.4"}, a), "");
    EXPECT_EQ(a[0].count, 2);
    EXPECT_DOUBLE_EQ(a[0].points[1].y, 2.2);
    EXPECT_EQ(a[1].count, 1);
    EXPECT_NE(parseShoalingCurves({"9"}, a), "");

    // Ks_B.csv: every block over the one curve, the last count holds.
    Curve<kCurvePoints> b;
    EXPECT_EQ(parseSingleCurveBlocks({"2", "a", "3", "0.1,0.93", "0.2,0.92", "0.3,0.93", "b", "1", "0.5,0.99"}, b), "");
    EXPECT_EQ(b.count, 1);
    EXPECT_DOUBLE_EQ(b.points[0].x, 0.5);
    EXPECT_DOUBLE_EQ(b.points[1].x, 0.2);   // rows of the first block stay behind the count

    // Ks_2PB.csv: slots by denominator; 25 goes to the slot of 1/100.
    std::array<Curve<kSlopeAttenuationPoints>, kSlopeClasses> pb;
    EXPECT_EQ(parseSlopeAttenuationCurves({"2", "20", "1", "0.01,1.5", "25", "1", "0.02,1.2"}, pb), "");
    EXPECT_EQ(pb[2].count, 1);
    EXPECT_EQ(pb[5].count, 1);
    EXPECT_DOUBLE_EQ(pb[5].points[0].y, 1.2);
    EXPECT_NE(parseSlopeAttenuationCurves({"1", "10", "101"}, pb), "");

    Curve<kCurvePoints> bisho;
    EXPECT_EQ(parsePointList({"2", "0.001,4.4", "1.0,1.0"}, bisho), "");
    EXPECT_EQ(bisho.count, 2);
    EXPECT_NE(parsePointList({"1001"}, bisho), "");
}

TEST(WaveTables, MissingFileEndsTheRunWithItsBox) {
    struct Case { int which; const char* text; };
    const Case cases[] = {
        {0, "H1/3/H0'定義ファイル (Ks_Saiha.csv) が見つかりません。\nインストールが正常に行われていない可能性があります。"},
        {1, "Ks定義ファイル (Ks_A.csv) が見つかりません。"},
        {2, "λ0定義ファイル (ramuda0.csv) が見つかりません。"},
        {3, "Ks定義ファイル (Ks_Bisho.csv) が見つかりません。"},
    };
    for (const Case& c : cases) {
        test::ScratchFolder folder;
        test::EngineContextScope scope(folder.path());
        try {
            switch (c.which) {
            case 0: readKsSaihaTable(0); break;
            case 1: readKsTables(); break;
            case 2: readLambda0Table(); break;
            default: readKsBishoTable(); break;
            }
            ADD_FAILURE() << c.which;
        } catch (const EngineExit& e) {
            EXPECT_EQ(e.status, -1);
        }
        ASSERT_EQ(scope.notifier.shown.size(), 1u);
        EXPECT_EQ(scope.notifier.shown[0].caption, "error");
        EXPECT_EQ(scope.notifier.shown[0].text.rfind(c.text, 0), 0u) << scope.notifier.shown[0].text;
    }
}

TEST(WaveTables, FilesAreFoundIgnoringCaseAndRefusedWhenTheyDoNotFit) {
    test::ScratchFolder folder;
    test::EngineContextScope scope(folder.path());
    folder.write("KS_BISHO.CSV", {"2", "0.001,4.4", "1.0,1.0"});
    readKsBishoTable();
    EXPECT_EQ(designWaveTables().smallAmplitudeShoaling.count, 2);
    folder.write("KS_BISHO.CSV", {"5000"});
    EXPECT_THROW(readKsBishoTable(), EngineExit);
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    EXPECT_NE(scope.notifier.shown[0].text.find("5000"), std::string::npos);
}

}  // namespace
}  // namespace engine
