// The dimension points by the mouse, on one arbitrary-shape block whose vertex i lies at
// (2i, 0.5i) m, i = 0 .. 59: vertices 2.06 m apart, so that a click within 1 m finds at most
// one. The view is 64 twips a metre with the picture's top-left corner at (-1, 10) m.
#include "design/pages/dimension_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "design/model/defaults.h"

namespace design {
namespace {

class DimensionPoints : public ::testing::Test {
protected:
    void SetUp() override {
        resetDataToDefaults(ds);
        BlockRecord& b = ds.blocks.slots[0];
        b.blockType = kBlockArbitrary;
        b.polygon.vertexCount = 60;
        for (int i = 0; i < 60; ++i) {
            b.polygon.vertexX[static_cast<std::size_t>(i)] = 2.0 * i;
            b.polygon.vertexY[static_cast<std::size_t>(i)] = 0.5 * i;
        }
        ds.blocks.BlockCount = 1;
        v.scale = 64;
        v.xMin = -1;
        v.yMax = 10;
    }

    // A click at a section point (m) with option `option` on.
    bool click(int option, double x, double y, int button = 1) {
        return editDimensionPointsByMouse(ds, v, snMode, option, button, (x - v.xMin) * v.scale, (v.yMax - y) * v.scale,
                                          boxes);
    }
    std::vector<std::pair<double, double>> points(int set) const {
        std::vector<std::pair<double, double>> out;
        const DimensionPointTable& t = ds.dimensionPoints;
        for (int j = 0; j < t.pointCounts[set]; ++j) out.emplace_back(t.pointX[set][j], t.pointY[set][j]);
        return out;
    }

    std::unique_ptr<DataSet> owned = std::make_unique<DataSet>();
    DataSet& ds = *owned;
    SectionViewState v;
    int16_t snMode = 0;
    platform::RecordingNotifier boxes;
};

using Points = std::vector<std::pair<double, double>>;

TEST_F(DimensionPoints, AClickRegistersTheNearestVertexWithin1mOncePerSet) {
    EXPECT_TRUE(click(0, 2.5, 1));  // 0.707 m from the vertex (2, 0.5)
    EXPECT_EQ(snMode, 0);
    EXPECT_FALSE(click(0, 1.75, 0.25)) << "the same vertex again";
    EXPECT_FALSE(click(0, 3, 2.2)) << "1.97 m from (2, 0.5), 1.56 m from (4, 1)";
    EXPECT_TRUE(click(8, 2.25, 0.5)) << "the same vertex into the level set";
    EXPECT_EQ(points(0), (Points{{2, 0.5}}));
    EXPECT_EQ(points(4), (Points{{2, 0.5}}));
    // The right button, and a left click with no option on, change nothing.
    EXPECT_FALSE(click(0, 4, 1, 2));
    EXPECT_FALSE(click(-1, 4, 1));
    EXPECT_FALSE(click(0, 4, 1, 4));
    EXPECT_EQ(points(0).size(), 1u);
    EXPECT_EQ(snMode, 0);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DimensionPoints, FiftyPointsFitTheFiftyFirstIsRefused) {
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(click(2, 2.0 * i, 0.5 * i)) << i;
    EXPECT_FALSE(click(2, 100, 25));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "寸法線用変化点数が最大値(50)に達しています。これ以上の登録はできません。");
    EXPECT_EQ(boxes.shown[0].caption, "Morvane6");
    EXPECT_EQ(boxes.shown[0].icon, platform::Icon::Warning);
    EXPECT_EQ(ds.dimensionPoints.pointCounts[1], 50);
    EXPECT_FALSE(click(2, 0, 0)) << "a vertex already in the full set";
    EXPECT_EQ(boxes.shown.size(), 1u) << "is ignored without a box";
}

TEST_F(DimensionPoints, ClearingTheSecondOfFourKeepsTheOrderAndZeroesTheLastPlace) {
    for (int i = 0; i < 4; ++i) click(4, 2.0 * i, 0.5 * i);
    EXPECT_TRUE(click(5, 2.25, 1));  // 0.56 m from the second point (2, 0.5)
    EXPECT_EQ(points(2), (Points{{0, 0}, {4, 1}, {6, 1.5}}));
    EXPECT_EQ(ds.dimensionPoints.pointX[2][3], 0);
    EXPECT_EQ(ds.dimensionPoints.pointY[2][3], 0);
    EXPECT_FALSE(click(5, 9, 3)) << "farther than 1 m from every point";
    // Of two points within 1 m the nearer goes.
    ds.dimensionPoints.pointCounts[3] = 2;
    ds.dimensionPoints.pointX[3][0] = 0;
    ds.dimensionPoints.pointX[3][1] = 1.5;
    EXPECT_TRUE(click(7, 0.875, 0));
    EXPECT_EQ(points(3), (Points{{0, 0}}));
}

TEST_F(DimensionPoints, ClearAllAsksAndOnlyYesClearsTheSet) {
    click(0, 0, 0);
    click(8, 2, 0.5);
    click(8, 4, 1);
    boxes.scripted = {platform::Answer::No};
    EXPECT_FALSE(clearDimensionSet(ds, 4, boxes));
    EXPECT_EQ(points(4).size(), 2u);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "削除確認");
    EXPECT_EQ(boxes.shown[0].text, "全ての標高位置構成点を削除します。");
    EXPECT_EQ(boxes.shown[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(boxes.shown[0].icon, platform::Icon::Warning);
    boxes.scripted = {platform::Answer::Yes};
    EXPECT_TRUE(clearDimensionSet(ds, 4, boxes));
    EXPECT_EQ(ds.dimensionPoints.pointCounts[4], 0);
    for (int j = 0; j < 51; ++j) EXPECT_EQ(ds.dimensionPoints.pointX[4][j] + ds.dimensionPoints.pointY[4][j], 0);
    EXPECT_EQ(points(0), (Points{{0, 0}}));
    EXPECT_FALSE(clearDimensionSet(ds, 4, boxes)) << "an empty set";
    EXPECT_EQ(boxes.shown.size(), 2u) << "is not asked about";
}

}  // namespace
}  // namespace design
