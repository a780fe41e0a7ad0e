// The slit boxes without widgets: which record each column edits, the in-use flag, the values
// read from the boxes' texts, and the spare record left alone.
#include "design/blocks/slit_shape.h"

#include <gtest/gtest.h>

namespace design {
namespace {

std::array<std::string, kSlitBoxes> zeros() {
    std::array<std::string, kSlitBoxes> t;
    t.fill("0.000");
    return t;
}

TEST(SlitBoxes, ColumnsShowTheirRecords) {
    SlitRecords r{};
    r[0].depthFromTop = 3;         // outside side wall: column 2
    r[1].openingHeight = 1.5;      // inside side wall: column 0
    r[2].depthFromTop = 99;        // spare: no column
    r[3].openingWidths[7] = 0.25;  // partition across: column 1, cell 8
    r[4].openingWidths[0] = 2;     // side wall across: column 3, cell 1
    const auto t = slitBoxTexts(r);
    EXPECT_EQ(t[1], "1.500");
    EXPECT_EQ(t[19], "0.250");
    EXPECT_EQ(t[20], "3.000");
    EXPECT_EQ(t[32], "2.000");
    for (const std::string& s : t) EXPECT_NE(s, "99.000");
}

TEST(SlitBoxes, StoreTable) {
    struct Case {
        const char* what;
        int box;  // the one box that is not "0.000"
        const char* text;
        int record;  // the record it lands in
        int16_t inUse;
        double stored;  // the value of that box in its record
    };
    const Case cases[] = {
        {"depth alone", 0, "1", 1, 0, 1},
        {"height above 0.0001", 11, "0.001", 3, 1, 0.001},
        {"height of exactly 0.0001", 21, "0.0001", 0, 0, 0.0001},
        {"negative width", 35, "-0.5", 4, 0, -0.5},
        {"full-width number", 22, "１．５", 0, 1, 1.5},
        {"letters", 13, "abc", 3, 0, 0},
        {"width of cell 8", 39, "0.3", 4, 1, 0.3},
    };
    for (const Case& c : cases) {
        SlitRecords r{};
        r[static_cast<std::size_t>(c.record)].present = c.inUse ? 0 : 1;  // the flag is rewritten
        r[2].depthFromTop = 7;
        r[2].present = 1;
        auto t = zeros();
        t[static_cast<std::size_t>(c.box)] = c.text;
        storeSlitBoxes(t, r);
        const SlitShape& s = r[static_cast<std::size_t>(c.record)];
        EXPECT_EQ(s.present, c.inUse) << c.what;
        const int row = c.box % 10;
        const double got = row == 0   ? s.depthFromTop
                           : row == 1 ? s.openingHeight
                                      : s.openingWidths[static_cast<std::size_t>(row - 2)];
        EXPECT_EQ(got, c.stored) << c.what;
        EXPECT_EQ(r[2].depthFromTop, 7) << "the spare record is kept: " << c.what;
        EXPECT_EQ(r[2].present, 1) << c.what;
    }
}

}  // namespace
}  // namespace design
