// The tables that the build laid into the program folder, read back by the engine's own
// readers; sample rows against values worked out independently of the model's code.
#include "tools/wave_tables/wave_table_generator.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/engine_test_support.h"
#include "engine/water/random_wave_reference_test.h"
#include "engine/water/wave_tables.h"
#include "platform/textfile.h"

namespace tools {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// The tables are read once for the whole suite and the tests only look at them, so the order of
// the tests does not matter.
class GeneratedTables : public ::testing::Test {
protected:
    // The readers take no folder argument, so the scope that names the program folder is created
    // before they run.
    static void SetUpTestSuite() {
        scope = new test::EngineContextScope(fs::path(KZ_PROGRAM_DIR));
        readKsSaihaTable(0);   // 1/10
        readKsTables();
        readLambda0Table();
        readKsBishoTable();
    }
    static void TearDownTestSuite() { delete scope; }
    static test::EngineContextScope* scope;
    // Bound anew for each test object, which is after the suite setup has read the tables.
    const DesignWaveTables& t = designWaveTables();
};
test::EngineContextScope* GeneratedTables::scope = nullptr;

TEST_F(GeneratedTables, FilesAreCp932WithCrLf) {
    for (const char* name : {"Ramuda0.csv", "Ks_Saiha.csv", "Ks_Saiha_2P.csv", "Ks_A.csv", "Ks_B.csv", "Ks_2PB.csv",
                             "Ks_Bisho.csv"}) {
        const auto bytes = platform::readFileBytes(fs::path(KZ_PROGRAM_DIR) / name);
        ASSERT_TRUE(bytes.has_value()) << name;
        // Guards the subtraction below: with fewer than two bytes, size() - 2 would wrap around.
        ASSERT_GE(bytes->size(), 2u);
        EXPECT_EQ(bytes->substr(bytes->size() - 2), "\r\n") << name;
        // Each line feed must follow a carriage return, so one bare line end in the middle of a
        // file is found too.
        for (std::size_t i = 0; i < bytes->size(); ++i)
            if ((*bytes)[i] == '\n') {
                ASSERT_EQ((*bytes)[i - 1], '\r') << name << " byte " << i;
            }
    }
    // "小振幅波" in CP932.
    const auto b = platform::readFileBytes(fs::path(KZ_PROGRAM_DIR) / "Ks_B.csv");
    // The same title in UTF-8 has other bytes, so this shows that the text was converted. The loop
    // above has already asserted that Ks_B.csv can be read, hence no check before the dereference.
    EXPECT_NE(b->find("\x8f\xac\x90\x55\x95\x9d\x94\x67"), std::string::npos);
}

TEST_F(GeneratedTables, SmallAmplitudeCurvesFollowLinearTheory) {
    ASSERT_EQ(t.smallAmplitudeShoaling.count, 300);
    // Both ends and the quarter points of the 300 samples. Only the last, at h/L0 = 1.0, lies
    // above the 0.6 from which the expected value is taken as 1.
    for (int i : {0, 75, 150, 225, 299}) {
        const CurvePoint& p = t.smallAmplitudeShoaling.points[static_cast<std::size_t>(i)];
        const double expected = p.x > 0.6 ? 1.0 : reference::exactLinearKs(p.x);
        // 5e-5 is the largest rounding error of a four-decimal value; the second term grows with
        // the coefficient, so an expected 2.5 allows 7.5e-5 in all.
        EXPECT_NEAR(p.y, expected, 5e-5 + 1e-5 * expected) << "h/L0 " << p.x;
    }
    EXPECT_NEAR(t.smallAmplitudeShoaling.points[0].x, 0.001, 1e-9);
    EXPECT_NEAR(t.smallAmplitudeShoaling.points[299].x, 1.0, 1e-9);
    // Curve 0 of the shoaling diagram is small-amplitude theory too; the inset as well.
    const auto& c0 = t.shoalingCurves[0];
    // Makes index 100 valid in the loop that follows, and count - 1 with it.
    ASSERT_GT(c0.count, 100);
    for (int i : {0, 100, c0.count - 1})
        EXPECT_NEAR(c0.points[static_cast<std::size_t>(i)].y, reference::exactLinearKs(c0.points[static_cast<std::size_t>(i)].x),
                    1e-4);
    ASSERT_GT(t.deepShoaling.count, 100);
    for (int i : {0, 50, 100}) {
        const CurvePoint& p = t.deepShoaling.points[static_cast<std::size_t>(i)];
        EXPECT_NEAR(p.y, p.x > 0.6 ? 1.0 : reference::exactLinearKs(p.x), 1e-4) << p.x;
        // Matches the generator's rule of leaving out points above the axis of the inset.
        EXPECT_LE(p.y, 1.0);
    }
}

TEST_F(GeneratedTables, ShoalingCurvesFollowShuto) {
    // Curves 1..7: H0'/L0 = 0.0005, 0.001, 0.002, 0.005, 0.01, 0.02, 0.04.
    const double sigmas[] = {0, 0.0005, 0.001, 0.002, 0.005, 0.01, 0.02, 0.04};
    // Starts at 1 because curve 0 follows linear theory and is checked in the test above. The 0 at
    // the head of sigmas only keeps its indices equal to the curve numbers.
    for (int b = 1; b < kShoalingCurves; ++b) {
        const reference::ShutoReference ref(sigmas[b]);
        const auto& c = t.shoalingCurves[static_cast<std::size_t>(b)];
        ASSERT_GT(c.count, 10) << b;
        for (int i : {0, c.count / 2, c.count - 1}) {
            const CurvePoint& p = c.points[static_cast<std::size_t>(i)];
            const double expected = ref.ks(p.x);
            // Half a per cent plus the rounding of four decimals: an expected 2.0 may be off by
            // 0.01005.
            EXPECT_NEAR(p.y, expected, 0.005 * expected + 5e-5) << "curve " << b << " h/L0 " << p.x;
            EXPECT_LE(p.y, 3.0);
        }
    }
}

TEST_F(GeneratedTables, SurfZoneTablesFollowGodasModel) {
    // Rows x = 0.02 i; row 49 is h/H0' = 1.0, row 149 is 3.0. Columns 0.005 .. 0.05.
    struct Case { int slopeClass, row, column; };
    // The cases take the first, a middle and the last slope class, at depths of 1.0, 2.0 and 3.0;
    // row 99 is the 2.0.
    for (const Case& c : {Case{0, 49, 1}, Case{3, 149, 0}, Case{5, 49, 5}, Case{5, 99, 2}}) {
        const SlopeCurveBlock& h = t.breakingHeight[static_cast<std::size_t>(c.slopeClass)];
        const SlopeCurveBlock& l = t.lambda0[static_cast<std::size_t>(c.slopeClass)];
        ASSERT_EQ(h.count, 200);
        ASSERT_EQ(l.count, 200);
        // The reference model runs at the depth read from the table, and the next line checks that
        // this depth belongs to the row.
        const double d = h.rows[static_cast<std::size_t>(c.row)][0];
        EXPECT_NEAR(d, 0.02 * (c.row + 1), 1e-12);
        reference::GodaReference ref{kSteepnessColumnValues[static_cast<std::size_t>(c.column)],
                                     kSlopeDenominators[static_cast<std::size_t>(c.slopeClass)]};
        const RandomBreakingResult r = ref.run(d);
        // Column 0 of a row holds the depth, so the value for steepness column c stands at 1 + c.
        // The tolerance is just over half a unit of the fourth decimal.
        EXPECT_NEAR(h.rows[static_cast<std::size_t>(c.row)][1 + c.column], r.significantHeightRatio, 5.1e-5)
            << c.slopeClass << " " << d;
        EXPECT_NEAR(l.rows[static_cast<std::size_t>(c.row)][1 + c.column],
                    r.maximumHeightRatio / r.significantHeightRatio, 5.1e-5)
            << c.slopeClass << " " << d;
    }
}

TEST_F(GeneratedTables, AttenuationLineIsWhereTheHeightFallsTwoPerCent) {
    // Slope 1/10 (read for slope class 0): rows for the 20 steepnesses, the six columns among them.
    int columnsFound = 0;
    // The steepnesses are at least 0.001 apart, ten times the tolerance, so a column can match no
    // more than one row and a total of 6 means that each was found.
    for (const AttenuationPoint& p : t.attenuationLine) {
        ASSERT_GT(p.steepness, 0);
        for (double s : kSteepnessColumnValues)
            if (std::fabs(p.steepness - s) < 0.0001) ++columnsFound;
    }
    EXPECT_EQ(columnsFound, 6);
    // These rows hold the steepnesses 0.005, 0.01, 0.03 and 0.05.
    for (int i : {0, 5, 13, 19}) {
        const AttenuationPoint& p = t.attenuationLine[static_cast<std::size_t>(i)];
        reference::GodaReference ref{p.steepness, 10};
        const RandomBreakingResult r = ref.run(p.relativeDepth);
        // Closes the circle: the depth that the generator found by bisection is put into the
        // reference model, which must give the 0.98 again.
        EXPECT_NEAR(r.reductionRatio, 0.98, 0.001) << p.steepness;
        EXPECT_NEAR(p.heightRatio, r.significantHeightRatio, 0.001) << p.steepness;
    }
    // Samples without an attenuation depth or outside the diagram are left out, so a line may have
    // fewer than its 40 samples; this asks for at least 6.
    for (int slot : {0, 2, 5}) EXPECT_GT(t.slopeAttenuation[static_cast<std::size_t>(slot)].count, 5) << slot;
}

}  // namespace
}  // namespace tools
