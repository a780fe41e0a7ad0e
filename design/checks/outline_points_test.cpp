// The outline points file: arbitrary-shape blocks whose vertices are placed by hand, one
// shared corner and one within 0.0001, one vertex unused.
#include "design/checks/outline_points.h"

#include "design/model/defaults.h"
#include "design/shell/test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

namespace design {
namespace {

void arbitrary(DataSet& ds, int slot, double px, double py, std::vector<OutlinePoint> vertices) {
    BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
    b.blockType = kBlockArbitrary;
    b.polygon.placementX = px;
    b.polygon.placementY = py;
    b.polygon.vertexCount = static_cast<int16_t>(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        b.polygon.vertexX[i] = vertices[i].first;
        b.polygon.vertexY[i] = vertices[i].second;
    }
}

TEST(OutlinePoints, DistinctPointsOfTheBlocksInSlotOrder) {
    DataSet ds;
    resetDataToDefaults(ds);
    // Block A at (1, 1): (1, 1), (3, 1), (3, 4); its fourth vertex is unused.
    arbitrary(ds, 0, 1, 1, {{0, 0}, {2, 0}, {2, 3}, {kUnsetCoordinate, kUnsetCoordinate}});
    // Block B at (3, 1): (3, 1) again, (4, 1) new, (3.00005, 4) within 0.0001 of (3, 4).
    arbitrary(ds, 2, 3, 1, {{0, 0}, {1, 0}, {0.00005, 3}});
    // A sloping-top caisson gives nothing.
    ds.blocks.slots[3].blockType = kBlockSlopingTopCaisson;
    ds.blocks.slots[3].slopingTop.outlineCount = 1;
    ds.blocks.slots[3].slopingTop.outlineX[0] = 50;
    test::TempFolder folder;
    ASSERT_TRUE(writeOutlinePointsCsv(ds, folder.path()));
    EXPECT_EQ(platform::readTextLines(folder.path() / "構成点座標.CSV"),
              (std::vector<std::string>{"1,1,1", "2,3,1", "3,3,4", "4,4,1"}));
}

}  // namespace
}  // namespace design
