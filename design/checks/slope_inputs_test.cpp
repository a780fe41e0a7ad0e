// The slope-stability export inputs without widgets: their defaults, the side file .SBB
// (shared with the section plot, which reads it more leniently) and the box format.
#include "design/checks/slope_inputs.h"

#include "design/drawing/section_plot.h"
#include "design/shell/test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;

// Line k, counted from 1, holds k.5, so a value tells which line it came from: index 23 must read
// 24.5.
std::vector<std::string> numbered(int n) {
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) lines.push_back(std::to_string(i + 1) + ".5");
    return lines;
}

// With -16 as the level, indexes 4, 15 and 17 must follow it while the other entries stay fixed.
TEST(SlopeInputs, DefaultsStandTheWallAndTheMoundCrestsOnTheLowestBlockLevel) {
    const SlopeExportInputs d = defaultSlopeInputs(-16);
    const SlopeExportInputs expected = {0, 2, 0,   2, -16, 35, 20, 18, 20, 0, 45,   20, 18,
                                        0, 0, -16, 0, -16, 0,  0,  0,  0,  0, 22.6, 10, 10};
    EXPECT_EQ(d, expected);
    EXPECT_EQ(defaultSlopeInputs(0)[4], 0);
    EXPECT_STREQ(slopeInputCaptions()[23], "根固ブロックγ（水上）");
}

// Writes each case to the same path and reads it with both readers: readSlopeInputFile, and
// readMoundNumbers with its second argument left at the default. The cases lie around the accepted
// lengths and put a bad line within the first 24 and after them.
TEST(SlopeInputs, TheSideFileIsReadWholeOrNotAtAll) {
    test::TempFolder folder;
    const fs::path path = folder.path() / "a.SBB";
    struct Case {
        std::vector<std::string> lines;
        bool readable;
        bool readByPlot;
        // Expected at index 24; not looked at when the case is unreadable.
        double item24;
    };
    // The position counts from 0, so with(26, 25, ...) spoils the last line.
    auto with = [](int n, int at, const char* text) {
        auto lines = numbered(n);
        lines[static_cast<std::size_t>(at)] = text;
        return lines;
    };
    const Case cases[] = {
        {numbered(26), true, true, 25.5},      {numbered(24), true, true, 10},         // items 24 and 25 take 10
        {numbered(23), false, false, 0},       {numbered(25), false, true, 0},         // the plot reads past the 25th
        {with(26, 2, "abc"), false, false, 0}, {with(26, 25, "abc"), false, true, 0},  // the plot reads past it too
        {with(24, 23, ""), false, false, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(platform::writeTextLines(path, c.lines));
        const auto read = readSlopeInputFile(path);
        EXPECT_EQ(read.has_value(), c.readable) << c.lines.size();
        // Keeps an empty result from being dereferenced; the check above has then already reported
        // the mismatch.
        if (read && c.readable) {
            EXPECT_EQ((*read)[0], 1.5);
            EXPECT_EQ((*read)[23], 24.5);
            EXPECT_EQ((*read)[24], c.item24);
            // Follows from item24: a file of 24 lines gives 10 at both indexes, one of 26 lines
            // its own 26.5.
            EXPECT_EQ((*read)[25], c.item24 == 10 ? 10 : 26.5);
        }
        EXPECT_EQ(readMoundNumbers(path).has_value(), c.readByPlot) << c.lines.size();
    }
    EXPECT_FALSE(readSlopeInputFile(folder.path() / "missing.SBB"));
}

TEST(SlopeInputs, BoxTextsAndTheLinesTheyAreSavedAs) {
    // Blanks around a number are dropped, but a number with a unit behind it counts as text and
    // stays.
    const std::pair<const char*, const char*> shown[] = {
        {"1.5", "1.500"}, {"abc", "abc"}, {"-16", "-16.000"}, {" 2 ", "2.000"}, {"", ""}, {"1.5m", "1.5m"},
    };
    for (const auto& [typed, text] : shown) EXPECT_EQ(formatSlopeBox(typed), text) << typed;
    std::array<std::string, kSlopeInputCount> boxes;
    // Boxes not set below keep this text, so the last line must come out as 10.
    boxes.fill("10.000");
    boxes[0] = "1.500";
    boxes[1] = "abc";
    boxes[2] = "-16.000";
    boxes[3] = "2.5";
    const auto lines = slopeInputLines(boxes);
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[0], "1.5");
    EXPECT_EQ(lines[1], "0") << "a text that is no number is saved as 0";
    EXPECT_EQ(lines[2], "-16");
    EXPECT_EQ(lines[3], "2.5");
    EXPECT_EQ(lines[25], "10");
}

}  // namespace
}  // namespace design
