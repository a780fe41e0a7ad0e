// How a plot line becomes a record code and its fields.
#include "converter/plot_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp932.h"

using converter::RecordCode;
using converter::recordCode;
using converter::splitPlotFields;

namespace {

// The match is on exact bytes: lower-case "dl" is Other, and so is a line shorter than two bytes,
// such as "D" or the empty line.
TEST(PlotRecord, CodeIsTheFirstTwoBytesAsTheyAre) {
    struct Case {
        std::string line;
        RecordCode code;
    } cases[] = {
        {"SC100,0,0", RecordCode::SC}, {"DL0,1", RecordCode::DL},   {"LD0", RecordCode::LD},
        {"CO note", RecordCode::CO},   {"dl0,1", RecordCode::Other}, {"D", RecordCode::Other},
        {"", RecordCode::Other},       {"#断面図-本体", RecordCode::Other},
        {platform::utf8ToCp932("ブロック形状図"), RecordCode::Other}, {"P 0,0,0", RecordCode::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(recordCode(c.line), c.code) << c.line;
}

TEST(PlotRecord, FieldsSplitAtCommasTheLastTakesTheRest) {
    struct Case {
        std::string line;
        int count;
        std::vector<std::string> fields;
    } cases[] = {
        {"SC100,0,0", 3, {"100", "0", "0"}},
        {"VJ0,1,2,a,b,c", 4, {"0", "1", "2", "a,b,c"}},
        {"SZ420", 2, {"420", ""}},            // missing fields are empty
        {"EM", 4, {"", "", "", ""}},
        {"LT 1, 2,x", 3, {" 1", " 2", "x"}},   // nothing is trimmed
    };
    // The VJ case asks for 4 fields, so the split stops after three commas and "a,b,c" stays
    // whole.
    for (const Case& c : cases) EXPECT_EQ(splitPlotFields(c.line, c.count), c.fields) << c.line;
}

TEST(PlotRecord, LongFieldIsCutWithoutSplittingACharacter) {
    // 127 kanji (254 bytes) and one more: the 255th byte would be half a character.
    std::string text;
    // Each kanji is two bytes in CP932, so the text is 256 bytes, one over the limit.
    for (int k = 0; k < 128; ++k) text += platform::utf8ToCp932("漢");
    const std::vector<std::string> f = splitPlotFields("VJ" + text + ",x", 2);
    EXPECT_EQ(f[0].size(), 254u);
    // The bytes cut from the first field are dropped and do not spill into the next one, which
    // still starts after the comma.
    EXPECT_EQ(f[1], "x");
    // With a count of 1 the field is also the last one, and the limit holds there too; single-byte
    // letters let the cut fall at exactly 255.
    const std::vector<std::string> g = splitPlotFields("VJ" + std::string(300, 'a'), 1);
    EXPECT_EQ(g[0].size(), 255u);
}

}  // namespace
