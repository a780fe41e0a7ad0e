// The partial-factor file: the lines written for a new data set, the way back, the earlier
// version, and files that are not ours, cut or damaged, which leave the table as it was.
#include "design/dialogs/partial_factor_file.h"

#include "design/model/defaults.h"
#include "design/shell/test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace design {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

const fs::path kFixtures = fs::path(KZ_TESTDATA_DIR) / "factors";

H19PartialFactorTable newDataSetFactors() {
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    return ds->h19Factors;
}

// A table that differs from a new data set's in every cell the file holds, but not in
// column 13 and state 3.
H19PartialFactorTable zeroedFactors() {
    H19PartialFactorTable t = newDataSetFactors();
    auto zero = [](auto& row, int n) {
        for (int i = 0; i < n; ++i) row[i] = 0;
    };
    for (H19FactorRow* r :
         {&t.frictionCoefficient, &t.horizontalWaveForce, &t.verticalWaveForce, &t.uplift, &t.structuralAnalysisFactor,
          &t.seismicCoefficient, &t.dynamicWaterPressure, &t.slidingResistance})
        zero(*r, 13);
    for (int k = 0; k < 4; ++k) zero(t.tideLevel[k], 13), zero(t.unitWeight[k], 13);
    for (ActionValues* a : {&t.surchargeQ, &t.sliceWeight, &t.tanPhi, &t.cohesion, &t.slipStructuralFactor,
                            &t.sandyBearingResistance, &t.clayeyBearingResistance})
        zero(*a, 3);
    t.backFillSlidingResistance = t.backFillStructuralFactor = t.pullOutStructuralFactor = 0;
    return t;
}

TEST(PartialFactorFile, NewDataSetWritesItsFactorsAndReadsThemBack) {
    test::TempFolder folder;
    const fs::path file = folder.path() / "new.psf";
    const H19PartialFactorTable factors = newDataSetFactors();
    ASSERT_TRUE(writePartialFactorFile(file, factors));

    const std::string bytes = readFile(file);
    const std::vector<std::string> lines = platform::splitLines(bytes);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 11), "\"QMS0002\"\r\n");
    // The factors of a new data set, in the file's order of rows.
    const std::pair<int, const char*> expected[] = {
        {1, "\"QMS0002\""},
        {2, "1,0.79,1,1,1,1,1,1,1,1,1,1,1"},           // friction
        {3, "1,1.04,1.15,0.74,1.12,1,1,1,1,1,1,1,1"},  // horizontal wave force
        {4, "1,1.04,1.15,0.74,1,1,1,1,1,1,1,1,1"},     // vertical wave force
        {6, "1,1.03,1.04,1,1,1,1,1,1,1,1,1,1"},        // tide level 0
        {12, "1,1.01,1,1.02,1,1,1,1,1,1,1,1,1"},       // sand fill
        {14, "1,1,1,1,1,1,1,1,1,1,1,1,1"},             // sliding resistance
        {15, "1,1,1,1,1,1.2,1.1,1,1,1.2,1.2,1,1"},     // structural analysis
        {18, "0.91,1,1"},                              // Bishop surcharge
        {20, "0.96,1,1"},                              // Bishop tan phi
        {23, "1,1.2,1"},                               // back-fill gamma r, gamma a, pull-out
        {24, "0.4,0.4,0.4,0.66,0.66,0.66"},            // bearing sandy, clayey
    };
    for (auto [line, text] : expected) EXPECT_EQ(lines[line - 1], text) << "line " << line;
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));

    H19PartialFactorTable read = zeroedFactors();
    ASSERT_EQ(readPartialFactorFile(file, read), PartialFactorRead::Read);
    EXPECT_TRUE(read == factors) << "every cell the file holds comes back";

    // Blanks around an item, and a real without a digit before its point.
    std::string loose = bytes;
    loose.replace(loose.find("0.79"), 4, " .79 ");
    writeFile(file, loose);
    read = zeroedFactors();
    ASSERT_EQ(readPartialFactorFile(file, read), PartialFactorRead::Read);
    EXPECT_TRUE(read == factors);

    // A version that begins with "QMS" but is not the earlier one reads as the current one.
    std::string v3 = bytes;
    v3.replace(1, 7, "QMS0003");
    writeFile(file, v3);
    read = zeroedFactors();
    ASSERT_EQ(readPartialFactorFile(file, read), PartialFactorRead::Read);
    EXPECT_TRUE(read == factors);
}

TEST(PartialFactorFile, EarlierVersionLeavesTsunamiAndSlidingResistance) {
    H19PartialFactorTable t = newDataSetFactors();
    t.frictionCoefficient[9] = 0.7;
    t.frictionCoefficient[13] = 5;
    t.slidingResistance[9] = 0.9;
    t.dynamicWaterPressure[12] = 0.8;
    t.surchargeQ[2] = 0.85;
    t.sandyBearingResistance[2] = 0.45;
    t.clayeyBearingResistance[2] = 0.65;
    const H19PartialFactorTable before = t;
    ASSERT_EQ(readPartialFactorFile(kFixtures / "earlier_version.psf", t), PartialFactorRead::Read);

    // Read: the values of the fixture file, nine columns and two states.
    EXPECT_EQ(t.frictionCoefficient[1], 0.81);
    EXPECT_EQ(t.horizontalWaveForce[4], 1.13);
    EXPECT_EQ(t.tideLevel[3][2], 1.42);
    EXPECT_EQ(t.unitWeight[2][3], 1.03);
    EXPECT_EQ(t.structuralAnalysisFactor[5], 1.3);  // the structural row comes right after the unit weights
    EXPECT_EQ(t.seismicCoefficient[8], 1.03);
    EXPECT_EQ(t.dynamicWaterPressure[6], 1.05);
    EXPECT_EQ(t.surchargeQ[0], 0.92);
    EXPECT_EQ(t.slipStructuralFactor[1], 1.06);
    EXPECT_EQ(t.backFillSlidingResistance, 1.01);
    EXPECT_EQ(t.backFillStructuralFactor, 1.25);
    EXPECT_EQ(t.pullOutStructuralFactor, 1.3);
    EXPECT_EQ(t.sandyBearingResistance[1], 0.42);
    EXPECT_EQ(t.clayeyBearingResistance[0], 0.67);
    // Kept: the tsunami columns, the sliding-resistance row, state 2 and column 13.
    EXPECT_EQ(t.frictionCoefficient[9], 0.7);
    EXPECT_EQ(t.frictionCoefficient[13], 5);
    EXPECT_EQ(t.dynamicWaterPressure[12], 0.8);
    EXPECT_TRUE(t.slidingResistance == before.slidingResistance);
    EXPECT_EQ(t.surchargeQ[2], 0.85);
    EXPECT_EQ(t.sandyBearingResistance[2], 0.45);
    EXPECT_EQ(t.clayeyBearingResistance[2], 0.65);
}

TEST(PartialFactorFile, BadFilesLeaveTheTableAsItWas) {
    test::TempFolder folder;
    const fs::path good = folder.path() / "good.psf";
    ASSERT_TRUE(writePartialFactorFile(good, newDataSetFactors()));
    const std::string bytes = readFile(good);
    const std::vector<std::string> lines = platform::splitLines(bytes);
    auto joined = [&](std::size_t count) {
        std::string out;
        for (std::size_t i = 0; i < count; ++i) out += lines[i] + "\r\n";
        return out;
    };
    std::string abc = bytes, huge = bytes;
    abc.replace(abc.find("0.79"), 4, "abc");
    huge.replace(huge.find("0.79"), 4, "1e999");

    struct Case {
        const char* what;
        const char* content;  // null: no file
        std::string text;
        PartialFactorRead result;
    };
    const Case cases[] = {
        {"missing", nullptr, "", PartialFactorRead::Failed},
        {"empty", "", "", PartialFactorRead::Failed},
        {"first item only", "", "\"QMS0002\"\r\n", PartialFactorRead::Failed},
        {"cut short", "", joined(10), PartialFactorRead::Failed},
        {"cut in a line", "", bytes.substr(0, bytes.size() - 8), PartialFactorRead::Failed},
        {"not a number", "", abc, PartialFactorRead::Failed},
        {"beyond a double", "", huge, PartialFactorRead::Failed},
        {"version in small letters", "", "\"qms0002\"" + bytes.substr(9), PartialFactorRead::NotOurFile},
        {"another program's file", "", "\"KZP0002\"" + bytes.substr(9), PartialFactorRead::NotOurFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = folder.path() / "bad.psf";
        fs::remove(file);
        if (c.content) writeFile(file, c.text);
        H19PartialFactorTable t = zeroedFactors();
        t.frictionCoefficient[1] = 0.5;
        const H19PartialFactorTable before = t;
        EXPECT_EQ(readPartialFactorFile(file, t), c.result);
        EXPECT_TRUE(t == before);
    }
}

TEST(PartialFactorFile, FailedWriteKeepsTheEarlierFile) {
    test::TempFolder folder;
    const fs::path file = folder.path() / "kept.psf";
    writeFile(file, "earlier file\r\n");
    // The stream fails after ten lines.
    auto failsAfterTen = [](platform::TextWriter& out, const std::vector<std::string>& lines) {
        for (std::size_t i = 0; i < 10 && i < lines.size(); ++i) out.line(lines[i]);
        return false;
    };
    EXPECT_FALSE(writePartialFactorFile(file, newDataSetFactors(), failsAfterTen));
    EXPECT_EQ(readFile(file), "earlier file\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "nothing is left beside it";
    // A whole write replaces it.
    EXPECT_TRUE(writePartialFactorFile(file, newDataSetFactors()));
    EXPECT_EQ(platform::splitLines(readFile(file)).size(), 24u);
}

}  // namespace
}  // namespace design
