// The slope-stability data file in its four layouts, written from one document and read
// back by the test's own reader of the layout.
#include "design/checks/rlp_document.h"

#include "design/checks/rlp_test_reader.h"
#include "design/shell/test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace design {
namespace {

using Lines = std::vector<std::string>;

// A document whose variable fields all differ from the fixed texts around them.
RlpDocument sampleDocument() {
    RlpDocument d;
    d.runDate = {26, 12, 17};
    d.runTime = {9, 5, 59};
    d.jobName = "堤-ビショップ-H.W.L.-波圧時-波の山";
    d.seismicCoefficient = 0.15;
    d.seismicSwitch = 1;
    // Index k in the four load arrays is one load: here a spread load from 10.186 to 18, a load
    // whose two ends are both at 18, and an unused third of zeros.
    d.loadXmin = {10.186, 18, 0};
    d.loadXmax = {18, 18, 0};
    d.loadAtXmin = {498.371, 12.5, 0};
    d.loadAtXmax = {498.371, 12.5, 0};
    d.forceX = {0, 18, 10.186};
    d.forceY = {0, -14.5, -16};
    d.forceH = {0, 30.25, 1630.475};
    d.largestSafetyFactor = 10;
    d.allowableSafetyFactor = 1.2;
    d.roundingSwitch = 0;
    d.waterUnitWeight = 10.1;
    d.centreXRange = {20, 28, 0.5};
    d.centreYRange = {0, 8, 0.5};
    d.slipDirection = 3;
    d.passPoint = {1, 10.186, -16};
    d.bishopFormula = 1;
    d.partialFactorSwitch = 1;
    d.partialFactors[7] = 0.96;
    d.partialFactors[12] = 1.1;
    d.surchargeDrawing = {{{1, -1, 1}, {-1, 1, -1}}};
    d.decimals = {3, 3, 3, 2, 3, 3, 3, 3};
    // Gives (0, -16), (1.5, -17), (3, -18) and (4.5, -19), numbered by index.
    for (int k = 0; k < 4; ++k) d.points.push_back({static_cast<int16_t>(k), k * 1.5, -16.0 - k});
    // Lies on point 3 and has number -1, and the last segment below runs from 3 to 3 with kind -1.
    // This is the state mergeCoincidentPoints leaves behind, so the test shows that merged points
    // and segments are still written.
    d.points.push_back({-1, 4.5, -19});
    d.segments = {{1, 0, 1}, {2, 1, 2}, {-1, 3, 3}};
    // Filled by position: number, colour slot, colour, label x and y, six soil values, four
    // extents, four drawing attributes. The colour is negative to check that the sign survives.
    d.blocks.push_back({0, 0, -7311296, 5.5, -18, {20, 18, 10, 0, 20, 35}, {29, -18, -16, -20}, {0, 4, 0, 1}});
    // Its number is 2 although it stands at index 1, so a writer that counted the blocks instead
    // of using their number would be noticed. Three empty soil entries exercise the fixed text.
    d.blocks.push_back({2,
                        2,
                        -8355712,
                        19,
                        -15.5,
                        {22.6, 22.6, 12.5, std::nullopt, std::nullopt, std::nullopt},
                        {20, 18, -15, -16},
                        {3, 4, 0, 0}});
    return d;
}

// Changes nothing but the version, so differences between two outputs come from the layout alone.
RlpDocument withVersion(int version) {
    RlpDocument d = sampleDocument();
    d.version = version;
    return d;
}

Lines items(const std::string& line) { return test::rlpItems(line); }

// An item that cannot be read becomes a number that no expectation here uses, so the comparison
// fails instead of the test ending on an empty optional.
double real(const std::string& item) { return test::rlpReal(item).value_or(-12345.678); }

class RlpDocumentTest : public ::testing::Test {
protected:
    // Uses EXPECT because ASSERT returns without a value and cannot stand in a function that
    // returns one. The file name carries the version, so a loop over the layouts does not
    // overwrite its own files.
    test::RlpRead write(const RlpDocument& d) {
        const auto path = folder.path() / ("v" + std::to_string(d.version) + ".RLP");
        EXPECT_TRUE(writeRlpDocument(path, d));
        return test::readRlpFile(path);
    }
    test::TempFolder folder;
};

TEST_F(RlpDocumentTest, EachLayoutIsWellFormedAndReadsBackTheDocument) {
    for (int version : {3200, 3300, 3400, 3401}) {
        SCOPED_TRACE(version);
        const RlpDocument d = withVersion(version);
        const test::RlpRead r = write(d);
        // The checks below look up records by number, which makes sense only for a file the reader
        // accepted, hence ASSERT.
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.version, version);
        EXPECT_EQ(r.line(4), "26,12,17");
        EXPECT_EQ(r.line(5), "9,5,59");
        EXPECT_EQ(r.line(6), d.jobName);
        EXPECT_EQ(r.line(7), "2");
        EXPECT_EQ(r.line(8), "0.150000,1");
        // Pairs a record number with the array it must hold. The pointers refer to d, which lives
        // until the end of the loop body.
        const std::pair<int, const std::array<double, 3>*> loads[] = {
            {9, &d.loadXmin}, {10, &d.loadXmax}, {11, &d.loadAtXmin}, {12, &d.loadAtXmax},
            {13, &d.forceX},  {14, &d.forceY},   {15, &d.forceH}};
        for (const auto& [record, values] : loads) {
            // The x of the horizontal forces is missing in 3200. The record numbers stay the same
            // in each layout, so a missing record leaves a gap and does not shift the later ones.
            if (record == 13 && version == 3200) continue;
            const Lines got = items(r.line(record));
            ASSERT_EQ(got.size(), 3u) << record;
            for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(real(got[k]), (*values)[k]) << record;
        }
        EXPECT_EQ(r.values.count(13), version == 3200 ? 0u : 1u);
        EXPECT_EQ(r.values.count(16), version == 3401 ? 1u : 0u);
        // The other layouts have a fixed range in this place, so the document's value of 10 can be
        // checked only here.
        if (version == 3200) {
            EXPECT_EQ(r.line(21), "10.000000");
        }
        EXPECT_EQ(r.line(24), "1.2,0.1");
        EXPECT_EQ(r.line(25), "1,0");
        EXPECT_EQ(r.line(28), " 10.1 ");
        EXPECT_EQ(r.line(41), "1");
        EXPECT_EQ(r.line(42), "20,28,0.5");
        EXPECT_EQ(r.line(43), "0,8,0.5");
        EXPECT_EQ(r.line(47), "3");
        EXPECT_EQ(r.line(48), "1,10.186,-16");
        EXPECT_EQ(r.line(49), "1");
        // The straight-slip section of the layout.
        EXPECT_EQ(r.values.count(52), version == 3200 ? 1u : 0u);
        // Records 52 and 61 are the first of the old and the new straight-slip section; exactly
        // one of them may be present.
        EXPECT_EQ(r.values.count(61), version == 3200 ? 0u : 1u);
        if (version == 3200) {
            EXPECT_EQ(r.line(52), "2,0");
        } else {
            // The sample leaves straightSlip at its defaults, so these are the default lists
            // joined by commas. Record 65 is the fifth list, {1, 90}, and 67 the seventh, {2}.
            EXPECT_EQ((Lines{r.line(61), r.line(62), r.line(63), r.line(64), r.line(65), r.line(67)}),
                      (Lines{"2,0", "0,0", "0,0,0,0", "0,0,0,0", "1,90", "2"}));
        }
        // The partial factors: the switch, then 32 lines, two of them carrying a value.
        const Lines& factors = r.values.at(75);
        ASSERT_EQ(factors.size(), 33u);
        EXPECT_EQ(factors[0], "1");
        for (std::size_t k = 1; k <= 32; ++k)
            EXPECT_EQ(factors[k], k == 8 ? "0.96" : k == 13 ? "1.1" : "1.000000") << k;
        EXPECT_EQ(r.values.count(76), version >= 3400 ? 1u : 0u);
        EXPECT_EQ(r.values.at(82), (Lines{"3.000000,2.000000,3.000000,2.000000,3.000000,0.050000,0.050000,0.000000",
                                          "0.100000,2.500000,0.000000,0.000000,0.000000,0.000000,1.000000,-1.000000"}));
        // The paper records and the display range exclude each other: 3200 has the first, the
        // later layouts the second.
        EXPECT_EQ(r.values.count(84), version == 3200 ? 1u : 0u);
        EXPECT_EQ(r.values.count(86), version == 3200 ? 0u : 1u);
        EXPECT_EQ(r.values.at(89), (Lines{"1,-1,1", "-1,1,-1"}));
        EXPECT_EQ(r.line(94), "3,3,3,2,3,3,3,3");
        EXPECT_EQ(r.values.count(98), version == 3200 ? 0u : 1u);
        EXPECT_EQ(r.values.count(100), version == 3200 ? 0u : 1u);

        // The terrain.
        ASSERT_EQ(r.points.size(), d.points.size());
        for (std::size_t k = 0; k < d.points.size(); ++k) {
            EXPECT_EQ(r.points[k][0], std::to_string(d.points[k].number));
            EXPECT_EQ(real(r.points[k][1]), d.points[k].x);
            EXPECT_EQ(real(r.points[k][2]), d.points[k].y);
        }
        EXPECT_EQ(r.values.at(97), (Lines{"1,0,1,1", "2,1,2,1", "-1,3,3,1"}));
        ASSERT_EQ(r.blocks.size(), 2u);
        const Lines& b = r.blocks[1];
        // Outside 3200 the two colour lines stand between the block number and the label, which
        // moves the label from index 1 to 3.
        const std::size_t label = version == 3200 ? 1 : 3;
        EXPECT_EQ(b[0], "2");
        if (version != 3200) {
            EXPECT_EQ((Lines{b[1], b[2]}), (Lines{"1,2", "-8355712"}));
        }
        EXPECT_EQ(b[label], "19,-15.5");
        EXPECT_EQ((Lines(b.begin() + static_cast<long>(label) + 1, b.begin() + static_cast<long>(label) + 7)),
                  (Lines{"22.6", "22.6", "12.5", "0.000000", "0.000000", "0.000000"}));
        // Counted from the end, because 3400 and 3401 have two lines more in the middle of a block
        // than 3300. The four attributes are the last lines in 3200; in the other layouts one
        // closing "1" follows them.
        const std::size_t attributes = b.size() - (version == 3200 ? 4 : 5);
        EXPECT_EQ((Lines(b.begin() + static_cast<long>(attributes), b.begin() + static_cast<long>(attributes) + 4)),
                  (Lines{"3", "4", "0", "0"}));
        if (version == 3200) {
            // In 3200 the number is at 0, the label at 1, soil at 2 to 7, zeros at 8 to 11, "-1"
            // at 12 and the repeated label at 13, so the extents start at 14.
            EXPECT_EQ((Lines{b[14], b[15]}), (Lines{"20,18", "-15,-16"}));
        }
    }
}

TEST_F(RlpDocumentTest, RealsAreWrittenWithAtMostFifteenSignificantDigits) {
    // Values that carry the noise of the arithmetic before them are written as the data
    // file writes its reals: "-19.2", not "-19.200000000000003".
    RlpDocument d = withVersion(3400);
    const double minus19_2 = std::stod("-19.200000000000003");
    const double six65 = std::stod("6.649999999999999");
    const double twelve5 = std::stod("12.500000000000002");
    // These three checks prove that the inputs really differ from the short numbers. Without them
    // the test could pass on values that carry no noise at all.
    ASSERT_NE(minus19_2, -19.2);
    ASSERT_NE(six65, 6.65);
    ASSERT_NE(twelve5, 12.5);
    // Adds sums that binary arithmetic does not give exactly, and a third, which has no short form
    // and must be cut to fifteen digits.
    d.points = {{0, minus19_2, six65}, {1, twelve5, -0.1 - 0.2}, {2, 0.1 + 0.2, 1.0 / 3}};
    d.segments = {{1, 0, 1}, {1, 1, 2}};
    d.loadXmin = {minus19_2, six65, twelve5};
    d.passPoint = {1, twelve5, minus19_2};
    d.allowableSafetyFactor = 1.1 + 0.2;
    // The expected text is "1", not "1.000000", which also shows that the factor came from the
    // document and not from the fixed text.
    d.partialFactors[0] = 0.7 + 0.2 + 0.1;
    // Keeps the first sample block; only its label and soil values are replaced below.
    d.blocks.resize(1);
    d.blocks[0].labelX = six65;
    d.blocks[0].labelY = minus19_2;
    d.blocks[0].soil = {twelve5, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 30.0 + 0.1 + 0.2};
    const test::RlpRead r = write(d);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.points.size(), 3u);
    EXPECT_EQ(r.points[0], (Lines{"0", "-19.2", "6.65"}));
    EXPECT_EQ(r.points[1], (Lines{"1", "12.5", "-0.3"}));
    EXPECT_EQ(r.points[2], (Lines{"2", "0.3", "0.333333333333333"}));
    EXPECT_EQ(r.line(9), "-19.2,6.65,12.5");
    EXPECT_EQ(r.line(48), "1,12.5,-19.2");
    EXPECT_EQ(r.line(24), "1.3,0.1");
    EXPECT_EQ(r.values.at(75)[1], "1");
    ASSERT_EQ(r.blocks.size(), 1u);
    const Lines& b = r.blocks[0];
    EXPECT_EQ(b[3], "6.65,-19.2");
    // In 3400 the soil lines are b[4] to b[9], so these are the first and the last of the six, the
    // two that were set.
    EXPECT_EQ((Lines{b[4], b[9]}), (Lines{"12.5", "30.3"}));
}

TEST_F(RlpDocumentTest, Layout3401DiffersFrom3400OnlyInItsFirstLineAndThePh2Range) {
    const Lines a = rlpDocumentLines(withVersion(3400));
    Lines b = rlpDocumentLines(withVersion(3401));
    // The two extra lines are the caption and the value of the PH2max record.
    ASSERT_EQ(b.size(), a.size() + 2);
    EXPECT_EQ(b[0], "3401   $バージョン番号");
    const auto at = std::find(b.begin(), b.end(), "$   [H30港湾]水平外力 PH2max(kN/m) :(0)Min,(1)Max,(2)Δ");
    ASSERT_NE(at, b.end());
    EXPECT_EQ(*(at + 1), "100,9999,100");
    // With that pair removed and the first line made equal, the whole rest must match, so a
    // further difference between the two rows of the layout table would show up here.
    b.erase(at, at + 2);
    b[0] = a[0];
    EXPECT_EQ(b, a);
}

// An export over an earlier one on a disk that fills up: the failure is reported and the
// earlier export stays as it was, with nothing left beside it.
TEST_F(RlpDocumentTest, AnExportCutShortLeavesTheEarlierOneWhole) {
    const auto path = folder.path() / "c.RLP";
    // A run of one letter cannot be mistaken for any part of an export, so a partly overwritten
    // file would be noticed.
    const std::string earlier(3000, 'e');
    {
        std::ofstream out(path, std::ios::binary);
        out << earlier;
    }
    platform::failWritesAfter(1000);
    // The result is kept and checked later, so that the write limit is lifted before the first
    // expectation and before the write at the end, which must succeed.
    const bool written = writeRlpDocument(path, withVersion(3400));
    platform::failWritesAfter(std::nullopt);
    EXPECT_FALSE(written);
    EXPECT_EQ(platform::readFileBytes(path), earlier);
    // A temporary file left in the folder would make the count 2.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++files;
    EXPECT_EQ(files, 1);
    EXPECT_TRUE(writeRlpDocument(path, withVersion(3400)));
    EXPECT_NE(platform::readFileBytes(path), earlier);
}

TEST_F(RlpDocumentTest, TheFileBytes) {
    RlpDocument d = withVersion(3300);
    // Empties the factor so that the fixed text of record 24 is tested; the other tests set a
    // value.
    d.allowableSafetyFactor.reset();
    d.method = RlpMethod::StraightSlip;
    d.textSizes[0][0] = 2.5;
    const auto path = folder.path() / "b.RLP";
    ASSERT_TRUE(writeRlpDocument(path, d));
    const auto bytes = platform::readFileBytes(path);
    // The bytes are dereferenced below, so the test must stop here when the file could not be
    // read.
    ASSERT_TRUE(bytes);
    // CP932 and CR LF from the first line to the last.
    const std::string first = platform::utf8ToCp932("3300   $バージョン番号\r\n");
    // Starts with a line end so that the closing caption must be a line of its own, and ends with
    // one so that the file must too.
    const std::string last = platform::utf8ToCp932("\r\n$   データエンド\r\n");
    EXPECT_EQ(bytes->substr(0, first.size()), first);
    EXPECT_EQ(bytes->substr(bytes->size() - last.size()), last);
    const test::RlpRead r = test::readRlpBytes(*bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.line(7), "5");
    EXPECT_EQ(r.line(24), "1.000000,0.100000");
    EXPECT_EQ(r.line(82), "2.500000,2.000000,3.000000,2.000000,3.000000,0.050000,0.050000,0.000000");
    // Records without value lines.
    EXPECT_TRUE(r.values.at(20).empty());
    EXPECT_TRUE(r.values.at(27).empty());
    EXPECT_TRUE(r.values.at(72).empty());
    // Removes only the first CR and expects the reader to refuse the file. This shows that its
    // ok() elsewhere also vouches for the line ends.
    std::string noCr = *bytes;
    noCr.erase(noCr.find('\r'), 1);
    EXPECT_FALSE(test::readRlpBytes(noCr).ok());
}

}  // namespace
}  // namespace design
