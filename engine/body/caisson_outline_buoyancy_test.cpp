// Buoyancy of caissons and sloping-top caissons from their outline. Archimedes: the rows'
// volumes add up to the area of the cross-section below the water level (worked out by
// hand, independently of the row split), times the unit weight of the water.
#include "engine/body/caisson_outline_buoyancy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/body/body_test_fixture.h"
#include "engine/body/elements.h"
#include "engine/core/engine_data.h"

namespace engine {
namespace {

constexpr double kGammaW = 10.1;   // 24.0 - 13.9

class OutlineBuoyancyTest : public test::BodyTest {
protected:
    void SetUp() override {
        BodyTest::SetUp();
        list = std::make_unique<ElementList>();
        resetElementList(*list);
    }
    // B 10, H 15, base at -10, sea-side end at x 0.
    BlockRecord& body(int kind, int footingType) {
        BlockRecord& b = block(3);
        b.kind = kind;
        b.name = "本体";
        b.footingType = footingType;
        b.placementX = 0;
        b.placementY = -10;
        b.caissonHeight = 15;
        b.caissonWidth = 10;
        b.caissonLength = 20;
        b.meterLength = 0;
        b.aboveWaterUnitWeight = 24.0;
        b.caissonSubmergedUnitWeight = 13.9;
        if (kind == kBlockSlopingTopCaisson) {
            b.slopeHeight = 4;
            b.slopeAngle = 45;
        }
        return b;
    }
    void footing(double fw, double fh, double hh) {
        block(3).footingLength = fw;
        block(3).footingHeight = fh;
        block(3).footingHaunch = hh;
    }
    // Runs the routine and completes the element.
    const ElementRecord& run(double level) {
        const int before = list->count;
        const int rc = block(3).kind == kBlockCaisson ? computeCaissonBuoyancyByOutline(3, *list, level)
                                                       : computeSlopingTopCaissonBuoyancyByOutline(3, *list, level);
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(list->count, before + 1);
        ElementRecord& e = list->elements[static_cast<std::size_t>(list->count - 1)];
        sumElementList(e);
        return e;
    }
    std::unique_ptr<ElementList> list;
};

struct VolumeCase {
    const char* what;
    int kind, footingType;
    double fw, fh, hh;
    double level;
    double volume;      // m3 per m below the level, by hand
    int rows;
};

TEST_F(OutlineBuoyancyTest, DisplacedVolumeBelowTheLevel) {
    const std::vector<VolumeCase> cases = {
        // Body only: 10 x 10 below level 0.
        {"caisson, no footing, level 0", kBlockCaisson, 5, 0, 0, 0, 0.0, 100.0, 1},
        // Footings 1 x 1 on both sides with haunches of legs 0.5: fully under water
        // 150 + 2 + 2 x 0.125.
        {"caisson, both footings, submerged", kBlockCaisson, 1, 1, 1, 0.5, 20.0, 152.25, 3},
        {"caisson, level at the top", kBlockCaisson, 1, 1, 1, 0.5, 5.0, 152.25, 3},
        // Level -8.75 cuts the haunches 0.25 above the footing: each wet haunch part is
        // the integral of (0.5 - u) over 0 .. 0.25 = 0.09375; body 10 x 1.25; footings 2.
        {"caisson, level in the haunches", kBlockCaisson, 1, 1, 1, 0.5, -8.75, 12.5 + 2 + 0.1875, 4},
        // Level -9.5 in the footings: body 10 x 0.5, footings 2 x 0.5.
        {"caisson, level in the footings", kBlockCaisson, 1, 1, 1, 0.5, -9.5, 5 + 1, 2},
        // Sea-side sloped footing fw 2, fh 1, haunch 1; level -8.5: haunch width 2 (1 - u)
        // integrated over 0 .. 0.5 = 0.75; footing 2; body 10 x 1.5.
        {"caisson, sea-side sloped footing", kBlockCaisson, 4, 2, 1, 1, -8.5, 15 + 2 + 0.75, 4},
        // Land-side level footing fw 1.5, fh 0.8, haunch 0.6, submerged: 150 + 1.2 + 0.18.
        {"caisson, land-side footing", kBlockCaisson, 6, 1.5, 0.8, 0.6, 6.0, 151.38, 3},
        // Sloping top: the sloped face runs from (0, 1) to (4, 5); the air in front of it is
        // the triangle 4 x 4 / 2 = 8. Submerged: 150 - 8.
        {"sloping top, submerged", kBlockSlopingTopCaisson, 5, 0, 0, 0, 20.0, 142.0, 3},
        // Level 3: 10 x 13 less the air below 3, the integral of (y - 1) over 1 .. 3 = 2.
        {"sloping top, level on the slope", kBlockSlopingTopCaisson, 5, 0, 0, 0, 3.0, 128.0, 3},
        {"sloping top, level below the slope", kBlockSlopingTopCaisson, 5, 0, 0, 0, 0.0, 100.0, 1},
        // With footings on both sides as above: 142 + 2 + 0.25.
        {"sloping top with footings", kBlockSlopingTopCaisson, 1, 1, 1, 0.5, 20.0, 144.25, 5},
        {"sloping top, level in the haunches", kBlockSlopingTopCaisson, 1, 1, 1, 0.5, -8.75, 12.5 + 2 + 0.1875, 4},
    };
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.what);
        body(c.kind, c.footingType);
        footing(c.fw, c.fh, c.hh);
        const ElementRecord& e = run(c.level);
        EXPECT_EQ(e.rowCount, c.rows);
        EXPECT_NEAR(e.sumVolume, c.volume, 1e-9);
        // Row weights are rounded to 0.001 each.
        EXPECT_NEAR(e.sumWeight, c.volume * kGammaW, 0.001 * e.rowCount);
        EXPECT_EQ(e.caltype, kCalcByOutline);
        EXPECT_EQ(e.materialClass, -1);
        EXPECT_EQ(e.blockSlot, 3);
        for (int i = 0; i < e.rowCount; ++i) EXPECT_DOUBLE_EQ(e.rows[i].unitWeight, kGammaW);
    }
}

TEST_F(OutlineBuoyancyTest, RowsOfACaissonCutInItsHaunches) {
    // Footing type 1, level -8.75 between the footing top -9 and the haunch top -8.5.
    body(kBlockCaisson, 1);
    footing(1, 1, 0.5);
    const ElementRecord& e = run(-8.75);
    ASSERT_EQ(e.rowCount, 4);
    EXPECT_EQ(e.rows[0].name, "ケーソン  ");
    EXPECT_DOUBLE_EQ(e.rows[0].height, 1.25);
    EXPECT_EQ(e.rows[1].name, "フーチング");
    EXPECT_EQ(e.rows[1].pieces, 2);
    EXPECT_EQ(e.rows[2].name, "フーチングハンチA");
    EXPECT_DOUBLE_EQ(e.rows[2].base, 0.25);
    EXPECT_DOUBLE_EQ(e.rows[2].height, 0.25);
    EXPECT_EQ(e.rows[2].divisor, 2);
    EXPECT_EQ(e.rows[3].name, "フーチングハンチB");
    EXPECT_DOUBLE_EQ(e.rows[3].base, 0.25);
    EXPECT_EQ(e.rows[3].divisor, 1);
    // Both-sided footings: every part centred on the body, XB + B / 2 = 1 + 5.
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(e.rows[i].x, 6.0) << i;
    EXPECT_DOUBLE_EQ(e.centreX, 6.0);
    EXPECT_EQ(e.perLength, 0);
    EXPECT_DOUBLE_EQ(e.rows[0].length, 1.0);
}

TEST_F(OutlineBuoyancyTest, CentreOfBuoyancyOfASeaSideSlopedFooting) {
    // Type 4, fw 2, fh 1, haunch 1, level -8.5. By hand, about x = 0: body 15 at 7,
    // footing 2 at 1, haunch part: the double integral of x over 2u <= x <= 2, 0 <= u <= 0.5
    // is 1 - 1/12 = 0.916667. Rows: haunch A 0.25 at 2/3, B 0.5 at 1.5.
    body(kBlockCaisson, 4);
    footing(2, 1, 1);
    const ElementRecord& e = run(-8.5);
    double moment = 0;
    for (int i = 0; i < e.rowCount; ++i) moment += e.rows[i].volume * e.rows[i].x;
    EXPECT_NEAR(moment, 105 + 2 + 0.916667, 0.0002);
    EXPECT_NEAR(e.rows[2].x, 0.667, 1e-12);
    EXPECT_NEAR(e.rows[3].x, 1.5, 1e-12);
}

TEST_F(OutlineBuoyancyTest, SlopingTopCentreOfBuoyancy) {
    // Submerged: rectangle 150 at x 5 less the air triangle 8 at x 4/3:
    // (750 - 32/3) / 142 = 5.206573.
    body(kBlockSlopingTopCaisson, 5);
    const ElementRecord& e = run(20.0);
    EXPECT_NEAR(e.centreX, 5.206573, 0.001);
    EXPECT_EQ(e.rows[1].name, "傾斜部 三角");
    EXPECT_EQ(e.rows[2].name, "傾斜部 四角");
}

TEST_F(OutlineBuoyancyTest, LevelsAtTheLimits) {
    // Caisson: exact comparisons. At its base nothing; just above, a thin body row.
    body(kBlockCaisson, 5);
    EXPECT_EQ(computeCaissonBuoyancyByOutline(3, *list, -10.0), -1);
    EXPECT_EQ(computeCaissonBuoyancyByOutline(3, *list, -12.0), -1);
    EXPECT_EQ(list->count, 0);

    // Sloping top: 0.0001 tolerance. 0.00005 above the base is still dry; 0.00005 above
    // the crown is still on the slope, whose rows then reach hs' = 4.00005.
    body(kBlockSlopingTopCaisson, 5);
    EXPECT_EQ(computeSlopingTopCaissonBuoyancyByOutline(3, *list, -9.99995), -1);
    EXPECT_EQ(list->count, 0);
    const ElementRecord& e = run(5.00005);
    ASSERT_EQ(e.rowCount, 3);
    EXPECT_NEAR(e.rows[1].height, 4.00005, 1e-12);
    EXPECT_NEAR(e.rows[1].base, 4.00005, 1e-9);

    // The m-equivalent length: rows take the caisson length, the element divides by it.
    body(kBlockCaisson, 5).meterLength = 20;
    const ElementRecord& m = run(0.0);
    EXPECT_DOUBLE_EQ(m.rows[0].length, 20);
    EXPECT_EQ(m.perLength, 1);
    EXPECT_NEAR(m.weightPerMetre, 100 * kGammaW, 1e-9);
}

}  // namespace
}  // namespace engine
