// Element tables of the weight and buoyancy pages: the block size announced before each
// table, and the rows of the layouts whose lines depend on the data.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/body/body_test_fixture.h"
#include "engine/body/element_tables.h"
#include "engine/core/engine_data.h"
#include "platform/textfile.h"

namespace engine {
namespace {

ElementRecord makeElement(int caltype, int perLength, int rows, double weight = 10.0) {
    ElementRecord e;
    e.blockSlot = 0;
    e.name = "要素";
    e.caltype = caltype;
    e.perLength = perLength;
    e.rowCount = rows;
    for (int m = 0; m < rows; ++m) {
        ElementRow& r = e.rows[static_cast<std::size_t>(m)];
        r.name = "部材";
        r.divisor = 1;
        r.pieces = 1;
    }
    e.sumWeight = weight;
    return e;
}

class ElementTablesTest : public test::BodyTest {
protected:
    std::vector<std::string> write(const ElementList& list, int mode) {
        const auto path = folder_ / "table.PDT";
        {
            PageWriter w(path);
            writeElementTables(w, list, mode);
        }
        const auto lines = platform::readTextLines(path);
        return lines ? *lines : std::vector<std::string>{};
    }
};

TEST_F(ElementTablesTest, BlockSizeByLayout) {
    struct Case {
        const char* what;
        int caltype, perLength, rows, mode;
        bool first;
        bool caissonTopBand;
        int expected;   // -1: no "$R" line
    };
    const Case cases[] = {
        {"P1 first", 0, 0, 1, 0, true, false, 1 + 2 + 1},
        {"P1 later", 0, 0, 1, 1, false, false, 1 + 2 + 2},
        {"P2 of 30 pieces, later", 0, 0, 30, 0, false, false, 30 + 2 + 1 + 2},
        {"P2 of 48 pieces: 53, not announced", 0, 0, 48, 0, false, false, -1},
        {"P2 of 44 pieces, later: 49", 0, 0, 44, 0, false, false, 49},
        {"P3 first", 0, 1, 1, 0, true, false, 1 + 3 + 1},
        {"P4 weight, later", 0, 1, 10, 0, false, false, 2 * 10 + 3 + 1 + 2},
        {"P4 buoyancy, later", 0, 1, 10, 1, false, false, 10 + 3 + 1 + 2},
        {"M2 of 12 rows, first", 1, 0, 12, 0, true, false, 2 * 12 + 9},
        {"M2 of 12 rows, later", 1, 1, 12, 0, false, false, 2 * 12 + 10},
        {"M2 of 25 rows, always announced", 1, 0, 25, 0, true, false, 59},
        {"M1 never", 1, 0, 12, 0, true, true, -1},
        {"V1 first", 2, 1, 1, 0, true, false, 4},
        {"V1 later", 2, 1, 1, 0, false, false, 5},
        {"S1 never", 3, 1, 4, 1, true, false, -1},
        {"S2 first", 3, 0, 1, 1, true, false, 4},
        {"S2 later", 3, 0, 1, 1, false, false, 5},
        {"S3 first", 3, 0, 3, 1, true, false, 3 + 4},
        {"S3 later", 3, 0, 3, 1, false, false, 3 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        blockTable.blocks[0].kind = c.caissonTopBand ? kBlockCaisson : kBlockRectangle;
        blockTable.blocks[0].topBandOn = c.caissonTopBand ? 1 : 0;
        const ElementRecord e = makeElement(c.caltype, c.perLength, c.rows);
        EXPECT_EQ(elementBlockSize(e, c.mode, c.first), c.expected);

        // As written: the first element of a list is the first table, a second copy the later one.
        auto list = std::make_unique<ElementList>();
        list->count = c.first ? 1 : 2;
        list->elements[0] = e;
        list->elements[1] = e;
        const auto lines = write(*list, c.mode);
        const auto rLines = std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("$R  ", 0) == 0; });
        if (c.expected < 0) {
            EXPECT_EQ(rLines, 0);
        } else {
            EXPECT_NE(std::find(lines.begin(), lines.end(), "$R  " + std::to_string(c.expected)), lines.end());
        }
    }
}

// An element of (almost) no weight is left out; the next one is still the first table.
TEST_F(ElementTablesTest, WeightlessElementIsLeftOut) {
    blockTable.blocks[0].kind = kBlockRectangle;
    auto list = std::make_unique<ElementList>();
    list->count = 2;
    list->elements[0] = makeElement(0, 0, 1, 0.00005);
    list->elements[0].name = "空";
    list->elements[1] = makeElement(0, 0, 1, 5.0);
    const auto lines = write(*list, 0);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "$R  4");
    EXPECT_EQ(lines[1], "$0  1行Z.PFM");
    EXPECT_EQ(lines[2], "00  《A:要素》 ");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "00  《A:空》 "), 0);

    list->count = 0;
    EXPECT_TRUE(write(*list, 0).empty());
}

TEST_F(ElementTablesTest, DivisorTextsAndPieceCounts) {
    blockTable.blocks[0].kind = kBlockCaisson;
    blockTable.blocks[0].topBandOn = 1;
    blockTable.drawingOrder[0] = 2;   // letter C

    // Polygon pieces: the divisor before the dimensions.
    ElementRecord p = makeElement(0, 0, 2);
    p.rows[0].divisor = 2;
    p.rows[0].base = 3.0;
    p.rows[0].height = 1.5;
    p.rows[0].unitWeight = 22.6;
    auto listPtr = std::make_unique<ElementList>();
    ElementList& list = *listPtr;
    list.count = 1;
    list.elements[0] = p;
    auto lines = write(list, 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "02  1/2× 3.000× 1.500×22.600"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "02        0.000× 0.000× 0.000"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "01        底辺 × 高さ ×γ-γ'"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "$H  VEZ_BK11.PFM"), lines.end());
    EXPECT_EQ(lines.back(), "$H  ");

    // Member table of a caisson with a top band: names once per run of equal rows, the
    // divisor after the dimensions by its magnitude.
    ElementRecord m = makeElement(1, 0, 3);
    m.rows[0].name = m.rows[1].name = m.rows[2].name = "側壁";
    m.rows[0].subName = m.rows[1].subName = "縦断側";
    m.rows[2].subName = "横断側";
    m.rows[1].divisor = -2;
    m.rows[0].unitWeight = 24.5;
    list.elements[0] = m;
    lines = write(list, 0);
    EXPECT_EQ(lines[1], "00  《C:要素》  γ= 24.500(kN/m$U3$Z)");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  VEZ_BK52.PFM"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  VEZ_BK53.PFM"), 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "01  側壁        "), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "03   0.000× 0.000× 0.000×1/2"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "01  1m当り重量 W(kN/m)   (L= 1.000m)"), lines.end());

    // Outline pieces over a length: one piece ends line 11 with four blanks, three pieces
    // with the sign and the count in two columns.
    ElementRecord s = makeElement(3, 1, 2);
    s.rows[1].pieces = 3;
    list.elements[0] = s;
    lines = write(list, 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "11        0.000× 0.000× 0.000× 0.000    "), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "11        0.000× 0.000× 0.000× 0.000× 3"), lines.end());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  VEZ_BK38.PFM"), 1);
}

}  // namespace
}  // namespace engine
