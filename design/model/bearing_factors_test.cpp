// Tests of the bearing-capacity factors. Formula values worked out independently from
// Nq = (1 + sin phi)/(1 - sin phi) e^(pi tan phi), N gamma = (Nq - 1) tan(1.4 phi):
// phi 30 -> 18.4011, 15.6680; 35 -> 33.2961, 37.1524; 40 -> 64.1952, 93.6907.
// The table fixture holds fictitious values: 30 -> 11.11/22.2, 35 -> 33.33/44.4,
// 40 -> 55.55/66.6, 45 -> 77.77/88.8, as records of 16 characters and a CR LF.
#include "design/model/bearing_factors.h"

#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "platform/notifier.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace design;

namespace {

// KZ_TESTDATA_DIR is a macro the build has to define; the folder below it holds the fictitious
// sj_keisu.
const fs::path kFixtureFolder = fs::path(KZ_TESTDATA_DIR) / "bearing";

// The reset comes first because the formula rounds under the switches of the global data set,
// which another test may have changed. At phi 0 the formula gives Nq = 1 and so N gamma = 0.
TEST(BearingFactorsByFormula, PortStandardValues) {
    resetDataToDefaults();
    struct Case { double phi, nGamma, nQ; };
    const Case cases[] = {{0, 0, 1}, {30, 15.67, 18.40}, {35, 37.15, 33.30}, {40, 93.69, 64.20}};
    for (const Case& c : cases) {
        // Neither factor can be negative here, so a call that stores nothing fails the comparison.
        double g = -1, q = -1;
        bearingFactorsByFormula(c.phi, g, q);
        EXPECT_NEAR(g, c.nGamma, 1e-9) << c.phi;
        EXPECT_NEAR(q, c.nQ, 1e-9) << c.phi;
    }
}

// The fraction is dropped, not rounded: 35.9 reads the record of 35, and 29.99 looks for 29 and
// ends with zeros. The fixture's own values for 40 and 45 differ from 114 and 80, so those cases
// show that the fixed values win over a record that was found.
TEST(BearingFactorsFromTable, LooksUpTheWholeDegree) {
    struct Case { double phi, nGamma, nQ; };
    const Case cases[] = {
        {30, 11.11, 22.2}, {35.9, 33.33, 44.4}, {35, 33.33, 44.4},
        {31, 0, 0},        {29.99, 0, 0},       // angles the table lacks
        {40, 114, 80},     {45.5, 114, 80},     {41, 114, 80},  // 40 and above: fixed values
    };
    for (const Case& c : cases) {
        double g = -1, q = -1;
        platform::RecordingNotifier n;
        EXPECT_TRUE(bearingFactorsFromTable(kFixtureFolder, c.phi, g, q, n)) << c.phi;
        EXPECT_DOUBLE_EQ(g, c.nGamma) << c.phi;
        EXPECT_DOUBLE_EQ(q, c.nQ) << c.phi;
        // An angle the table lacks is an ordinary result and brings up no box.
        EXPECT_TRUE(n.shown.empty());
    }
}

// Gives each test a temporary folder named after it, emptied before use in case an earlier run
// left files behind, and keeps the bytes of the good table so that a test can write a shortened
// copy.
class BearingTableFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kz_bearing_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fixture_ = *platform::readFileBytes(kFixtureFolder / kBearingTableFile);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void writeTable(const std::string& bytes) {
        // Binary mode keeps CR LF as two bytes; a translated line end would shift the fixed-width
        // records. The temporary stream closes at the end of the statement, so the file is
        // complete before the lookup reads it.
        std::ofstream(dir_ / kBearingTableFile, std::ios::binary) << bytes;
    }
    fs::path dir_;
    std::string fixture_;
};

TEST_F(BearingTableFiles, FolderInPlaceOfTheTableCannotBeOpened) {
    fs::create_directories(dir_ / kBearingTableFile);
    double g = 1.5, q = 2.5;
    platform::RecordingNotifier n;
    EXPECT_FALSE(bearingFactorsFromTable(dir_, 30, g, q, n));
    ASSERT_EQ(n.shown.size(), 1u);
    EXPECT_EQ(n.shown[0].caption, "OpenError");
    EXPECT_DOUBLE_EQ(g, 1.5);
    EXPECT_DOUBLE_EQ(q, 2.5);
}

TEST_F(BearingTableFiles, RecordsRunAcrossLineBreaks) {
    // The same records without line breaks of their own (18 characters each), then one
    // final line break: every byte after the header belongs to a record.
    writeTable("header\r\n  30  11.11  22.20  35  33.33  44.40\r\n");
    // After the header, bytes 0-17 are the record of 30 and bytes 18-35 that of 35. The lookup
    // stops at the second, before it reaches the closing line break.
    double g = -1, q = -1;
    platform::RecordingNotifier n;
    EXPECT_TRUE(bearingFactorsFromTable(dir_, 35, g, q, n));
    EXPECT_DOUBLE_EQ(g, 33.33);
    EXPECT_DOUBLE_EQ(q, 44.4);
    EXPECT_TRUE(n.shown.empty());
}

TEST_F(BearingTableFiles, MissingOrCutShortLeavesTheFactors) {
    struct Case { const char* what; bool write; std::size_t cut; double phi; bool ok; const char* caption; };
    // With records of 18 bytes, a cut of 5 leaves 13 bytes of the last one. Angle 31 reads that
    // far and fails, while 30 matches the first record and never sees the damage.
    const Case cases[] = {
        {"missing", false, 0, 30, false, "OpenError"},
        {"cut inside the last record", true, 5, 31, false, "ReadError"},
        {"cut after the angle was found", true, 5, 30, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the table of the previous case, so that the case without a file really finds
        // none.
        fs::remove(dir_ / kBearingTableFile);
        if (c.write) writeTable(fixture_.substr(0, fixture_.size() - c.cut));
        double g = 1.5, q = 2.5;
        platform::RecordingNotifier n;
        EXPECT_EQ(bearingFactorsFromTable(dir_, c.phi, g, q, n), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(g, 11.11);
            EXPECT_TRUE(n.shown.empty());
        } else {
            EXPECT_DOUBLE_EQ(g, 1.5);
            EXPECT_DOUBLE_EQ(q, 2.5);
            ASSERT_EQ(n.shown.size(), 1u);
            EXPECT_EQ(n.shown[0].caption, c.caption);
            // The file with its folder, and the way on without the table.
            const std::string text = n.shown[0].text;
            EXPECT_NE(text.find("\n[" + (dir_ / "sj_keisu").string() + "]\n"), std::string::npos) << text;
            EXPECT_NE(text.find("「計算値（港湾）」とする"), std::string::npos) << text;
        }
    }
}

}  // namespace
