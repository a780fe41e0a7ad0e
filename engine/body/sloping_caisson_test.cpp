// Sloping-top caisson: member table, filling pieces, check file and weight elements.
// The reference block is the design example of a three-room caisson with a 45 degree
// slope; values quoted to six decimals are the example's, the others are worked out by hand
// in the comments beside them.
#include "engine/body/sloping_caisson.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/body/body_test_fixture.h"
#include "engine/body/elements.h"
#include "engine/core/engine_data.h"
#include "platform/cp932.h"
#include "platform/textfile.h"

namespace engine {
namespace {

constexpr double k6 = 6e-7;   // six decimals

FillLayer layer(const char* name, double a, double b, double c) {
    FillLayer f;
    f.layerName = name;
    f.layerThickness[0] = a;
    f.layerThickness[1] = b;
    f.layerThickness[2] = c;
    f.saturatedUnitWeight = 20.0;
    f.wetUnitWeight = 18.0;
    f.partialFactorClass = 2;
    return f;
}

// The example block, placed at (0, 0).
BlockRecord exampleBlock() {
    BlockRecord b;
    b.kind = kBlockSlopingTopCaisson;
    b.name = "上部斜面";
    b.partialFactorClass = 0;
    b.footingType = 1;
    b.footingLength = 1.5;
    b.footingHeight = 1.0;
    b.footingHaunch = 0.5;
    b.caissonHeight = 15;
    b.bottomSlabThickness = 1;
    b.slopeHeight = 4;
    b.firstPartitionDrop = 1.5;
    b.caissonWidth = 12;
    b.frontWallThickness = 0.5;
    b.rearWallThickness = 0.45;
    b.partitionThicknessAcross = 0.25;
    b.slopedWallThickness = 0.6;
    b.caissonLength = 10;
    b.sideWallThicknessAlong = 0.4;
    b.partitionThicknessAlong = 0.25;
    b.meterLength = 0;
    b.haunchLeg = 0.3;
    b.slopedHaunchThickness = 0.35;
    b.endHaunchLength = 2;
    b.haunchKind = 0;
    b.slopeAngle = 45;
    b.roomsAcross = 3;
    b.roomWidths[0] = 4.0;
    b.roomWidths[1] = 3.55;
    b.roomWidths[2] = 3.0;
    b.roomsAlong = 2;
    b.roomLengths[0] = 4.5;
    b.roomLengths[1] = 4.45;
    b.aboveWaterUnitWeight = 24.5;
    b.caissonSubmergedUnitWeight = 14.4;
    b.fillLayerCount = 2;
    b.fillLayers[0] = layer("上層", 2.0, 2.5, 3.0);
    b.fillLayers[1] = layer("下層", 12.0, 11.5, 11.0);
    return b;
}

class SlopingCaissonTest : public test::BodyTest {
protected:
    void SetUp() override {
        BodyTest::SetUp();
        block(0) = exampleBlock();
        blockTable.drawingOrder[0] = 0;
    }
    CaissonMemberTable members(const BlockRecord& b) {
        CaissonMemberTable t;
        buildSlopingTopCaissonMembers(b, slopingTopGeometry(b), t);
        return t;
    }
    std::vector<MergedPieceTable> pieces(const BlockRecord& b) {
        std::vector<MergedPieceTable> t(static_cast<std::size_t>(b.fillLayerCount));
        buildSlopingTopCaissonFillPieces(b, slopingTopGeometry(b), t);
        return t;
    }
};

// Element lists are large: kept off the stack.
std::unique_ptr<ElementList> newList() {
    auto l = std::make_unique<ElementList>();
    resetElementList(*l);
    return l;
}

const CaissonMember* findMember(const CaissonMemberTable& t, const std::string& name, int nth = 0) {
    for (int i = 0; i < t.count; ++i)
        if (t.rows[i].name == name && nth-- == 0) return &t.rows[i];
    return nullptr;
}

TEST_F(SlopingCaissonTest, DerivedValuesOfTheExample) {
    const SlopingTopGeometry g = slopingTopGeometry(block(0));
    EXPECT_NEAR(g.w, 0.848528, k6);
    EXPECT_NEAR(g.e, 0.348528, k6);
    EXPECT_NEAR(g.yF, 10.651472, k6);
    EXPECT_NEAR(g.yP, 13.5, k6);
    // Room centres: 1.5 + 0.5 + 2 = 4; 6.25 + 1.775 = 8.025; 10.05 + 1.5 = 11.55.
    EXPECT_NEAR(g.c[0], 4.0, 1e-12);
    EXPECT_NEAR(g.c[1], 8.025, 1e-12);
    EXPECT_NEAR(g.c[2], 11.55, 1e-12);
    EXPECT_NEAR(g.xR2, 9.8, 1e-12);
}

// Member rows of the example: from the example (six decimals) and by hand.
struct MemberCase {
    const char* name;
    int nth;          // which row of that name
    int divisor, count;
    double B, L, H, x, y;
    double tol;
};

TEST_F(SlopingCaissonTest, MemberRowsOfTheExample) {
    const std::vector<MemberCase> cases = {
        {"底版            ", 0, 1, 1, 12, 10, 1, 7.5, 0.5, 1e-12},
        {"前壁 鉛直部     ", 0, 1, 1, 0.5, 10, 9.825736, 1.748522, 5.913383, k6},
        {"前壁 傾斜部     ", 0, 1, 1, 0.6, 10, 5.903301, 3.841823, 12.911655, k6},
        // Rear wall 0.45 x 14 at x = 1.5 + 12 - 0.225.
        {"後壁            ", 0, 1, 1, 0.45, 10, 14, 13.275, 8, 1e-12},
        {"側壁(三角)      ", 0, 2, 2, 4.348528, 0.4, 4.348528, 4.899019, 12.100981, k6},
        // Cross partitions: one (NL - 1) of thickness tq = 0.25.
        {"隔壁横断側(三角)", 0, 2, 1, 4.348528, 0.25, 4.348528, 4.899019, 12.100981, k6},
        // First partition: 15 - 1 - 1.5 = 12.5 high, at 6.0 + 0.125; length 4.5 + 4.45.
        {"隔壁縦断側(第1) ", 0, 1, 1, 0.25, 8.95, 12.5, 6.125, 7.25, 1e-12},
        // Second: behind room B, 8.025 + 1.775 + 0.125 = 9.925.
        {"隔壁縦断側(第2) ", 0, 1, 1, 0.25, 8.95, 14, 9.925, 8, 1e-12},
        {"水平ハンチ 横断 ", 0, 2, 4, 8.75, 0.3, 0.3, 7.427857, 1.1, k6},
        // Corner haunches 4 * 3 * 2 = 24 at the mean room centre 23.575 / 3.
        {"隅角ハンチ      ", 0, 3, 24, 0.3, 0.3, 0.3, 23.575 / 3, 1.1125, 1e-12},
        {"鉛直ハンチ鉛直部", 0, 2, 4, 0.3, 0.3, 9.586480, 2.099661, 5.793350, k6},
        {"鉛直ハンチ傾斜部", 0, 2, 4, 0.3, 0.3, 6.241659, 4.307735, 12.793001, k6},
        {"鉛直ハンチ第1隔壁", 0, 2, 8, 0.3, 0.3, 12.5, 6.125, 7.25, 1e-12},
        {"鉛直ハンチB室港内", 0, 2, 4, 0.3, 0.3, 14, 9.7, 8, 1e-12},
        {"鉛直ハンチC室～", 0, 2, 8, 0.3, 0.3, 14, 11.55, 8, 1e-12},
        // Footings on both sides: their common centre is the body's middle.
        {"フーチング      ", 0, 1, 2, 1.5, 10, 1, 7.5, 0.5, 1e-12},
        {"フーチングハンチ", 0, 2, 2, 0.5, 10, 0.5, 7.5, 1 + 0.5 / 3, 1e-12},
    };
    const CaissonMemberTable t = members(block(0));
    // Without end haunches (kind 0) every row but row 18 is written.
    EXPECT_EQ(t.count, 22);
    EXPECT_EQ(findMember(t, "鉛直ハンチ前壁端部"), nullptr);
    for (const MemberCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CaissonMember* m = findMember(t, c.name, c.nth);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->divisor, c.divisor);
        EXPECT_EQ(m->count, c.count);
        EXPECT_NEAR(m->B, c.B, c.tol);
        EXPECT_NEAR(m->L, c.L, c.tol);
        EXPECT_NEAR(m->H, c.H, c.tol);
        EXPECT_NEAR(m->centroidX, c.x, c.tol);
        EXPECT_NEAR(m->centroidY, c.y, c.tol);
        EXPECT_DOUBLE_EQ(m->centroidZ, 5.0);
        EXPECT_DOUBLE_EQ(m->unitWeight, 24.5);
    }
    // Every padded member name fills its 16 bytes.
    for (int i = 0; i < t.count; ++i) {
        if (t.rows[i].name.back() == ' ') {
            EXPECT_EQ(platform::cp932Width(t.rows[i].name), 16) << t.rows[i].name;
        }
    }
}

const MergedPiece* findPiece(const MergedPieceTable& t, int code, int nth = 0) {
    for (int i = 0; i < t.count; ++i)
        if (t.rows[i].pieceCode == code && nth-- == 0) return &t.rows[i];
    return nullptr;
}

TEST_F(SlopingCaissonTest, FillingPiecesOfTheExample) {
    const std::vector<MergedPieceTable> t = pieces(block(0));
    ASSERT_EQ(t.size(), 2u);
    // Top layer: the space of rooms A and B under the slope, above the first partition.
    const MergedPiece* fill = findPiece(t[0], 0);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->name, "上層");
    EXPECT_EQ(fill->divisor, 1);
    EXPECT_EQ(fill->count, 1);
    EXPECT_NEAR(fill->B, 4.201472, k6);
    EXPECT_DOUBLE_EQ(fill->L, 4.5);
    EXPECT_NEAR(fill->H, 1.5, 1e-12);
    EXPECT_NEAR(fill->centroidX, 7.676950, k6);
    EXPECT_NEAR(fill->centroidY, 14.205373, k6);
    // Its first haunch piece: along the slope, both rooms along merged.
    const MergedPiece* haunch = findPiece(t[0], 1);
    ASSERT_NE(haunch, nullptr);
    EXPECT_EQ(haunch->name, "      鉛直ハンチ");
    EXPECT_EQ(haunch->divisor, -2);
    EXPECT_EQ(haunch->count, 4);
    EXPECT_NEAR(haunch->B, 0.494975, k6);
    EXPECT_DOUBLE_EQ(haunch->L, 0.3);
    EXPECT_NEAR(haunch->H, 2.0, 1e-12);
    EXPECT_NEAR(haunch->centroidX, 5.513520, k6);
    EXPECT_NEAR(haunch->centroidY, 14.0, 1e-12);
    EXPECT_NEAR(haunch->centroidZ, 5.0125, 1e-12);

    // Lower layer, room C (band 12 .. 1): 3.0 x 4.5 x 11 at its centre 11.55, height 6.5.
    bool roomC = false;
    for (int i = 0; i < t[1].count; ++i) {
        const MergedPiece& p = t[1].rows[i];
        if (p.pieceCode == 0 && std::fabs(p.B - 3.0) < 1e-9 && p.L == 4.5 && std::fabs(p.H - 11) < 1e-9) {
            roomC = true;
            EXPECT_EQ(p.count, 1);
            EXPECT_NEAR(p.centroidX, 11.55, 1e-9);
            EXPECT_NEAR(p.centroidY, 6.5, 1e-9);
        }
    }
    EXPECT_TRUE(roomC);
    // The corner haunches at the slab: 4 in each of the 3 x 2 rooms, legs 0.3, at the
    // mean room centre 23.575 / 3 and 1 + 3 * 0.3 / 8 high.
    const MergedPiece* corner = findPiece(t[1], 4);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->name, "    隅角部ハンチ");
    EXPECT_EQ(corner->divisor, -3);
    EXPECT_EQ(corner->count, 24);
    EXPECT_NEAR(corner->B, 0.3, 1e-12);
    EXPECT_NEAR(corner->centroidX, 23.575 / 3, 1e-9);
    EXPECT_NEAR(corner->centroidY, 1.1125, 1e-12);
    // The top layer does not reach the slab: no horizontal haunch piece.
    EXPECT_EQ(findPiece(t[0], 2), nullptr);
    EXPECT_EQ(findPiece(t[0], 4), nullptr);
}

TEST_F(SlopingCaissonTest, WeightElementsOfTheExample) {
    auto listp = newList();
    ElementList& list = *listp;
    EXPECT_EQ(computeSlopingTopCaissonWeight(0, list, 3.0, 0), 0);
    ASSERT_EQ(list.count, 3);   // the body and two fill layers
    const ElementRecord& body = list.elements[0];
    EXPECT_EQ(body.name, "上部斜面");
    EXPECT_EQ(body.part, 0);
    EXPECT_EQ(body.caltype, kCalcByMembers);
    EXPECT_EQ(body.materialClass, 0);
    EXPECT_DOUBLE_EQ(body.meterLength, 10.0);   // m-equivalent length 0: the caisson length
    EXPECT_EQ(body.rowCount, 22);
    const ElementRow& wall = body.rows[1];
    EXPECT_EQ(wall.name, "前壁 鉛直部     ");
    EXPECT_DOUBLE_EQ(wall.base, 0.5);
    EXPECT_DOUBLE_EQ(wall.height, 9.826);
    EXPECT_DOUBLE_EQ(wall.length, 10);
    EXPECT_DOUBLE_EQ(wall.x, 1.749);
    EXPECT_DOUBLE_EQ(wall.y, 5.913);
    EXPECT_DOUBLE_EQ(wall.unitWeight, 24.5);

    const ElementRecord& top = list.elements[1];
    EXPECT_EQ(top.name, "上層");
    EXPECT_EQ(top.part, 1);
    EXPECT_EQ(top.materialClass, 2);
    ASSERT_GE(top.rowCount, 2);
    EXPECT_EQ(top.rows[0].name, "上層");
    EXPECT_DOUBLE_EQ(top.rows[0].base, 4.201);
    EXPECT_DOUBLE_EQ(top.rows[0].unitWeight, 20.0);
    // Only the first row of a piece code carries the name.
    EXPECT_TRUE(top.rows[1].name.empty());

    // Placement moves every row; the water level changes nothing.
    block(0).placementX = 2.0;
    block(0).placementY = -10.0;
    auto movedp = newList();
    ElementList& moved = *movedp;
    computeSlopingTopCaissonWeight(0, moved, -50.0, 0);
    EXPECT_DOUBLE_EQ(moved.elements[0].rows[1].x, 3.749);
    EXPECT_DOUBLE_EQ(moved.elements[0].rows[1].y, -4.087);
    EXPECT_EQ(moved.elements[2].rowCount, list.elements[2].rowCount);
}

TEST_F(SlopingCaissonTest, CheckFileListsMembersAndPieces) {
    auto listp = newList();
    ElementList& list = *listp;
    computeSlopingTopCaissonWeight(0, list, 0.0, 0);
    const auto bytes = platform::readFileBytes(folder_ / "上部斜面ケーソン.CSV");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_NE(bytes->find("\r\n"), std::string::npos);
    const auto lines = platform::readTextLines(folder_ / "上部斜面ケーソン.CSV");
    ASSERT_TRUE(lines.has_value());
    const std::vector<std::string>& l = *lines;
    ASSERT_GT(l.size(), 30u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "上部斜面ケーソン");
    EXPECT_EQ(l[2], ",名称,,B,L,H,係数,個数,V,x,y,z");
    EXPECT_EQ(l[3], ",底版            ,,12.000000,10.000000,1.000000,1,1,,7.500000,0.500000,5.000000");
    // 22 member rows, two empty lines, the fill part.
    EXPECT_EQ(l[25], "");
    EXPECT_EQ(l[26], "");
    EXPECT_EQ(l[27], "中詰材");
    EXPECT_EQ(l[28], "中詰材No,名称,sw,B,L,H,係数,個数,V,x,y,z");
    EXPECT_EQ(l[29], "0,上層,0,4.201472,4.500000,1.500000,1,1,,7.676950,14.205373,5.000000");
    // The first haunch line of the top layer (piece code 1, after its fill volumes).
    bool haunch = false;
    for (const std::string& s : l)
        if (s == "0,      鉛直ハンチ,1,0.494975,0.300000,2.000000,-2,4,,5.513520,14.000000,5.012500") haunch = true;
    EXPECT_TRUE(haunch);
}

TEST_F(SlopingCaissonTest, OneRoomAlongTwoAcrossNoFootingShortEndHaunches) {
    BlockRecord& b = block(0);
    b.footingType = 5;
    b.haunchKind = 1;          // rectangular slope haunch, short haunches at the wall's ends
    b.roomsAcross = 2;
    b.caissonWidth = 12 - 3.25;
    b.roomsAlong = 1;
    b.caissonLength = 5.3;
    b.fillLayers[0] = layer("上層", 2.0, 2.5, 0);
    b.fillLayers[1] = layer("下層", 12.0, 11.5, 0);
    const CaissonMemberTable t = members(b);
    // No cross partitions (one room along), no second partition and no rooms from C on.
    EXPECT_EQ(findMember(t, "隔壁横断側(四角)"), nullptr);
    EXPECT_EQ(findMember(t, "隔壁縦断側(第2) "), nullptr);
    EXPECT_EQ(findMember(t, "鉛直ハンチC室～"), nullptr);
    // 2 * NL - 2 = 0 haunches at the front wall, two short end haunches of height hE.
    EXPECT_EQ(findMember(t, "鉛直ハンチ鉛直部")->count, 0);
    EXPECT_EQ(findMember(t, "鉛直ハンチ傾斜部")->count, 0);
    const CaissonMember* end = findMember(t, "鉛直ハンチ前壁端部");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->count, 2);
    EXPECT_DOUBLE_EQ(end->H, 2);
    EXPECT_DOUBLE_EQ(end->centroidY, 2);            // 1 + 2 / 2
    EXPECT_NEAR(end->centroidX, 0.6, 1e-12);         // no footing: 0 + 0.5 + 0.3 / 3
    EXPECT_DOUBLE_EQ(findMember(t, "底版            ")->centroidX, 8.75 / 2);
    // Footing rows stay in the table with count 0 ...
    EXPECT_EQ(findMember(t, "フーチング      ")->count, 0);
    EXPECT_EQ(findMember(t, "フーチングハンチ")->count, 0);

    // ... and reach the check file but not the element.
    auto listp = newList();
    ElementList& list = *listp;
    computeSlopingTopCaissonWeight(0, list, 0.0, 0);
    const ElementRecord& body = list.elements[0];
    for (int i = 0; i < body.rowCount; ++i) {
        EXPECT_NE(body.rows[i].name, "フーチング      ");
        EXPECT_NE(body.rows[i].name, "鉛直ハンチ鉛直部");
    }
    const auto lines = platform::readTextLines(folder_ / "上部斜面ケーソン.CSV");
    ASSERT_TRUE(lines.has_value());
    bool footing = false;
    for (const std::string& s : *lines)
        if (s.rfind(",フーチング      ,,", 0) == 0 && s.find(",1,0,,") != std::string::npos) footing = true;
    EXPECT_TRUE(footing);

    // Pieces: room A's front corners are both end corners, so no piece along the slope;
    // the short end haunches (h - d = 0.3 wide, from the slab up to 1 + 2 = 3 m) are in the
    // lower layer: band 13 .. 1, height 2, at 1 + 2 / 2.
    const std::vector<MergedPieceTable> p = pieces(b);
    const MergedPiece* shortHaunch = nullptr;
    for (int i = 0; i < p[1].count; ++i)
        if (p[1].rows[i].pieceCode == 1 && std::fabs(p[1].rows[i].H - 2) < 1e-9 &&
            std::fabs(p[1].rows[i].centroidY - 2) < 1e-9)
            shortHaunch = &p[1].rows[i];
    ASSERT_NE(shortHaunch, nullptr);
    EXPECT_EQ(shortHaunch->count, 2);
    EXPECT_NEAR(shortHaunch->centroidX, 0.6, 1e-12);
    for (int i = 0; i < p[0].count; ++i)
        EXPECT_FALSE(p[0].rows[i].pieceCode == 1 && p[0].rows[i].centroidX < 2.0)
            << "room A front-wall corner piece in the top layer";
}

TEST_F(SlopingCaissonTest, LayerWithoutPiecesStillGetsItsElement) {
    block(0).fillLayerCount = 3;
    block(0).fillLayers[2] = layer("空層", 0, 0, 0);
    auto listp = newList();
    ElementList& list = *listp;
    computeSlopingTopCaissonWeight(0, list, 0.0, 0);
    ASSERT_EQ(list.count, 4);
    EXPECT_EQ(list.elements[3].name, "空層");
    EXPECT_EQ(list.elements[3].rowCount, 0);
    EXPECT_EQ(list.elements[3].part, 1);
}

TEST_F(SlopingCaissonTest, DataTheCaissonCannotBeComputedWithEndsTheRun) {
    struct Case {
        const char* what;
        void (*change)(BlockRecord&);
    };
    const std::vector<Case> cases = {
        {"one room across", [](BlockRecord& b) { b.roomsAcross = 1; }},
        {"no room along", [](BlockRecord& b) { b.roomsAlong = 0; }},
        {"vertical slope", [](BlockRecord& b) { b.slopeAngle = 90; }},
        {"flat slope", [](BlockRecord& b) { b.slopeAngle = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        block(0) = exampleBlock();
        c.change(block(0));
        notifier_.shown.clear();
        auto listp = newList();
        ElementList& list = *listp;
        const EngineExit e = expectRunEnds([&] { computeSlopingTopCaissonWeight(0, list, 0.0, 0); });
        EXPECT_EQ(e.status, -1);
        ASSERT_EQ(notifier_.shown.size(), 1u);
        EXPECT_EQ(notifier_.shown[0].caption, "上部斜面ケーソン");
        EXPECT_EQ(list.count, 0);
    }
}

}  // namespace
}  // namespace engine
