// The dividing line of the rock-seated buoyancy: its end points on the block outlines and
// the back point file GANWTL_X.DAT.
#include "engine/body/rock_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/body/body_test_fixture.h"
#include "engine/core/engine_data.h"
#include "engine/core/section_polygons.h"

namespace engine {
namespace {

class RockLineTest : public test::BodyTest {
protected:
    void rectangle(int slot, double x0, double y0, double w, double h) {
        BlockRecord& b = block(slot);
        b.kind = kBlockRectangle;
        b.placementX = x0;
        b.placementY = y0;
        b.vertexX[0] = w;
        b.vertexY[0] = h;
        buildEngineBlockOutline(slot);
    }
    void backPointFile(const std::string& fixture) {
        std::filesystem::copy_file(std::filesystem::path(KZ_TESTDATA_DIR) / "buoyancy" / fixture,
                                   folder_ / "GANWTL_X.DAT");
    }
    void find(double yF, double yK) { findRockSeatedDividingLine(yF, yK, xF, yFo, xK, yKo); }
    double xF = 0, yFo = 0, xK = 0, yKo = 0;
};

TEST_F(RockLineTest, EndPointsOnTheOutlines) {
    rectangle(0, 0, -5, 10, 8);
    find(2.0, 1.0);
    EXPECT_DOUBLE_EQ(xF, 0);
    EXPECT_DOUBLE_EQ(yFo, 2.0);
    EXPECT_DOUBLE_EQ(xK, 10);
    EXPECT_DOUBLE_EQ(yKo, 1.0);

    // A second block behind the first takes the back point to its harbour face; the
    // file is not read when the back level meets a block.
    backPointFile("ganwtl_back_point.DAT");
    rectangle(1, 10, -5, 5, 7);
    find(2.0, 1.0);
    EXPECT_DOUBLE_EQ(xF, 0);
    EXPECT_DOUBLE_EQ(xK, 15);
    EXPECT_DOUBLE_EQ(yKo, 1.0);
}

TEST_F(RockLineTest, BlocksBeyondTheSearchRangeAreNotMet) {
    rectangle(0, 101, -5, 10, 8);
    find(2.0, 1.0);
    EXPECT_DOUBLE_EQ(xF, 9999.9);   // the caller rejects this line
    EXPECT_DOUBLE_EQ(xK, 0);        // no file: (0, 0)
    EXPECT_DOUBLE_EQ(yKo, 0);
}

struct BackPointCase {
    const char* fixture;   // "" no file
    double x, y;
    bool told;             // the file's content is told to be wrong
};

TEST_F(RockLineTest, BackLevelAboveTheWallTakesTheBackPointFile) {
    const std::vector<BackPointCase> cases = {
        {"", 0, 0, false},
        {"ganwtl_back_point.DAT", 12.5, 1.2, false},
        // Only the first 16 characters of a line count.
        {"ganwtl_long_number.DAT", 12.3456789012345, 1.2, false},
        // A file without two numbers leaves the point unset, so the line is rejected.
        {"ganwtl_one_line.DAT", -9999.9, 5.0, true},
        {"ganwtl_not_a_number.DAT", -9999.9, 5.0, true},
    };
    rectangle(0, 0, -5, 10, 8);   // top at 3
    for (const BackPointCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        std::filesystem::remove(folder_ / "GANWTL_X.DAT");
        if (*c.fixture) backPointFile(c.fixture);
        notifier_.shown.clear();
        find(2.0, 5.0);
        EXPECT_DOUBLE_EQ(xF, 0);
        EXPECT_DOUBLE_EQ(xK, c.x);
        EXPECT_DOUBLE_EQ(yKo, c.y);
        EXPECT_EQ(notifier_.shown.size(), c.told ? 1u : 0u);
        if (c.told && !notifier_.shown.empty()) {
            EXPECT_NE(notifier_.shown[0].text.find("GANWTL_X.DAT"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace engine
