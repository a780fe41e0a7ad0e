#include "engine/core/fields.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(ConditionFields, SplitCsvField) {
    struct Case { const char* line; int result; const char* field; const char* rest; };
    const Case cases[] = {
        {"  12.5,3", 1, "12.5", ",3"},
        {"\"a\"\"b\",1", 1, "a\"b", ",1"},
        {"\"abc", 1, "abc", ""},                // quote not closed: to the end
        {",,5", 1, "5", ""},                    // empty fields are skipped
        {"\"\",7", 1, "", ",7"},                // a quoted empty field
        {"\"ab\"cd,2", 1, "ab", "cd,2"},        // text after the quote is the next field
        {" -,4", 0, "-", " -,4"},               // a single dash stays on the line
        {"-5,4", 1, "-5", ",4"},
        {"", 1, "", ""},
        {"ケーソン 1", 1, "ケーソン", " 1"},
    };
    for (const auto& c : cases) {
        std::string line = c.line, field = "old";
        EXPECT_EQ(splitCsvField(line, field), c.result) << c.line;
        EXPECT_EQ(field, c.field) << c.line;
        EXPECT_EQ(line, c.rest) << c.line;
    }
}

TEST(ConditionFields, ReadLists) {
    std::string line = "1,2";
    double r[4] = {9, 9, 9, 9};
    EXPECT_EQ(readRealList(line, r, 4), 0);
    EXPECT_EQ(r[0], 1);
    EXPECT_EQ(r[1], 2);
    EXPECT_EQ(r[2], 0);  // missing fields read as 0
    EXPECT_EQ(r[3], 0);

    line = " 3.5, -2.25e1 ,abc,7x";
    EXPECT_EQ(readRealList(line, r, 4), 0);
    EXPECT_EQ(r[0], 3.5);
    EXPECT_EQ(r[1], -22.5);
    EXPECT_EQ(r[2], 0);
    EXPECT_EQ(r[3], 7);

    line = "4,-17,2.9,,8";
    int k[5] = {9, 9, 9, 9, 9};
    EXPECT_EQ(readIntList(line, k, 5), 0);
    EXPECT_EQ(k[0], 4);
    EXPECT_EQ(k[1], -17);
    EXPECT_EQ(k[2], 2);
    EXPECT_EQ(k[3], 8);  // the empty field between the commas is skipped
    EXPECT_EQ(k[4], 0);

    // A dash reads as 0 and the values after it keep their places.
    line = "1,-,3";
    EXPECT_EQ(readIntList(line, k, 3), 0);
    EXPECT_EQ(k[0], 1);
    EXPECT_EQ(k[1], 0);
    EXPECT_EQ(k[2], 3);
}

TEST(ConditionFields, CutToByteWidth) {
    struct Case { std::string text; int size, width; std::string kept; };
    const Case cases[] = {
        {std::string(59, 'a') + "漢", 64, 60, std::string(59, 'a')},  // the kanji would be split
        {std::string(60, 'a') + "漢", 64, 60, std::string(60, 'a')},
        {std::string(70, 'b'), 64, 60, std::string(60, 'b')},
        {"ケーソン", 64, 5, "ケー"},
        {"ﾌﾞﾛｯｸ", 64, 3, "ﾌﾞﾛ"},                    // half-width katakana: one byte each
        {"short", 64, 60, "short"},
        {std::string(20, 'c'), 11, 60, std::string(10, 'c')},  // the record's field holds 10 bytes
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        EXPECT_EQ(cutToByteWidth(t, c.size, c.width), 0);
        EXPECT_EQ(t, c.kept) << c.text;
    }
}

TEST(ConditionFields, LeadBytes) {
    EXPECT_EQ(isShiftJisLeadByte(0x81), 1);
    EXPECT_EQ(isShiftJisLeadByte(0x9F), 1);
    EXPECT_EQ(isShiftJisLeadByte(0xE0), 1);
    EXPECT_EQ(isShiftJisLeadByte(0xFC), 1);
    EXPECT_EQ(isShiftJisLeadByte(0x80), 0);
    EXPECT_EQ(isShiftJisLeadByte(0xA0), 0);
    EXPECT_EQ(isShiftJisLeadByte(0xB1), 0);
    EXPECT_EQ(isShiftJisLeadByte(0xFD), 0);
    EXPECT_EQ(isShiftJisLeadByte('A'), 0);
}

}  // namespace
