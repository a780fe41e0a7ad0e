// Per-check-point tables: the block size announced before each table and the rows between
// check points (separators under direct sums, carry rows under chained sums), one table of
// cases over the five writers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/body/body_test_fixture.h"
#include "engine/body/checkpoint_tables.h"
#include "engine/body/weight_step.h"
#include "engine/core/engine_data.h"
#include "platform/textfile.h"

namespace engine {
namespace {

enum class Writer { General, Sliding, Lever, Inertia, Tsunami };

struct Case {
    const char* what;
    Writer writer;
    int t;             // direction mask (tsunami: direction)
    int mode;          // general: 0 weight, 1 buoyancy; lever: check; others: heading level
    int column;        // inertia: factor column
    int points;        // check points, one entry each unless `entries` says otherwise
    int entries;
    int chained;       // RelatedBlockCheckResult
    double carryX1, carryX2, carryY1;
    bool levelsDiffer; // negative-pressure points at other levels than their check points
    int expectedSize;  // the "$R" number
    const char* countedForm;
    int expectedCount; // how often countedForm is written
};

class CheckPointTablesTest : public test::BodyTest {
protected:
    std::vector<std::string> run(const Case& c) {
        auto group = std::make_unique<CheckPointLoadGroup>();
        checkPointCount = c.points;
        RelatedBlockCheckResult = c.chained;
        for (int i = 0; i < c.points; ++i) {
            CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(i)];
            cp.checkLevel = i == 0 ? 0.0 : -static_cast<double>(i);   // a plain zero first, not -0
            cp.negativePressureLevel = c.levelsDiffer ? cp.checkLevel - 0.5 : cp.checkLevel + 0.00005;
            CheckPointLoadRecord& r = (*group)[static_cast<std::size_t>(i)];
            r.count = c.entries;
            for (int j = 0; j < c.entries; ++j) {
                r.entries[static_cast<std::size_t>(j)].letter = "A";
                r.entries[static_cast<std::size_t>(j)].name = "本体";
                r.entries[static_cast<std::size_t>(j)].weightDesign = 10.0;
            }
            r.carryArmX1 = 2.0;
            r.carryMomentX1 = c.carryX1;
            r.carryArmX2 = 3.0;
            r.carryMomentX2 = c.carryX2;
            r.carryMomentY1 = c.carryY1;
        }
        const auto path = folder_ / "table.PDT";
        {
            PageWriter w(path);
            switch (c.writer) {
            case Writer::General: writeCheckPointTable(w, *group, c.t, c.mode, 2); break;
            case Writer::Sliding: writeSlidingDesignTable(w, *group, c.mode, 1); break;
            case Writer::Lever: writeDesignLeverTable(w, *group, c.t, c.mode); break;
            case Writer::Inertia: writeInertiaTable(w, *group, c.t, c.mode, c.column); break;
            case Writer::Tsunami: writeTsunamiCheckPointTable(w, *group, c.t, 0); break;
            }
        }
        const auto lines = platform::readTextLines(path);
        return lines ? *lines : std::vector<std::string>{};
    }
};

TEST_F(CheckPointTablesTest, BlockSizesAndRowsBetweenCheckPoints) {
    const Case cases[] = {
        // One check point with three elements, one direction: 4 + 3 + 1 = 8, written as 10
        // in weight mode and 9 in buoyancy mode.
        {"general weight", Writer::General, 1, 0, 0, 1, 3, 0, 0, 0, 0, false, 10, "$0  VEZ_BV02.PFM", 3},
        {"general buoyancy", Writer::General, 1, 1, 0, 1, 3, 0, 0, 0, 0, false, 9, "$0  VEZ_BV02.PFM", 3},
        // Both directions, direct sums: 5 + 2 + 2 + 1 separator = 10 (+2); one separator.
        {"general both, direct", Writer::General, 3, 0, 0, 2, 1, 0, 0, 0, 0, false, 12, "$0  VEZ_BV08.PFM", 1},
        // Chained sums: a carried moment of 0.00005 gives no carry row (4 + 2 + 2 = 8 + 2).
        {"general tiny carry", Writer::General, 1, 0, 0, 2, 1, 1, 0.00005, 0, 0, false, 10, "$0  VEZ_BV02.PFM", 2},
        {"general carry", Writer::General, 1, 0, 0, 2, 1, 1, 5.0, 0, 0, false, 11, "06       5.000", 1},
        {"general carry row", Writer::General, 1, 0, 0, 2, 1, 1, 5.0, 0, 0, false, 11, "05     2.000", 1},
        // The size counts a carry in either direction; the row needs the direction shown.
        {"general other direction", Writer::General, 2, 0, 0, 2, 1, 1, 5.0, 0, 0, false, 11, "$0  VEZ_BV02.PFM", 2},
        // Sliding: 5 with a heading + (1 + 1 + 1 separator) per check point = 11 (+1);
        // the separator closes every check point, the last one too.
        {"sliding direct", Writer::Sliding, 1, 2, 0, 2, 1, 0, 0, 0, 0, false, 12, "$0  VEZ_BV12.PFM", 2},
        {"sliding chained", Writer::Sliding, 1, 0, 0, 2, 1, 1, 5.0, 0, 0, false, 8, "$0  VEZ_BV12.PFM", 0},
        // Overturning: 3 + 3 + 3 = 9 (+1), one separator between the check points.
        {"overturning direct", Writer::Lever, 1, 1, 0, 2, 1, 0, 0, 0, 0, false, 10, "$0  VEZ_BV16.PFM", 1},
        // Mean bearing, chained with a carry: 4 + 2 + 2 + 1 = 9 (+2); carry row in BV14.
        {"mean bearing carry", Writer::Lever, 1, 0, 0, 2, 1, 1, 5.0, 0, 0, false, 11, "$0  VEZ_BV14.PFM", 3},
        // Under direct sums every check point counts a separator line, the last one too:
        // 4 + (1 + 1 + 1) = 7 (+2).
        {"mean bearing header", Writer::Lever, 3, 0, 0, 1, 1, 0, 0, 0, 0, false, 9, "$0  VEZ_BV22.PFM", 1},
        // Inertia: 2 + 2 + (1 + 1 + 1) + (1 + 1) = 9 (+1); the carry row is written even for
        // a carried moment of 0.
        {"inertia chained", Writer::Inertia, 1, 1, 0, 2, 1, 1, 0, 0, 0, false, 10, "$0  VEZ_BH02.PFM", 3},
        {"inertia direct", Writer::Inertia, 1, 1, 0, 2, 1, 0, 0, 0, 0, false, 10, "$0  VEZ_BH04.PFM", 1},
        // Both directions in use but every level equal within 0.0001: one column, no Kh.
        {"inertia one column", Writer::Inertia, 3, 1, 0, 1, 1, 0, 0, 0, 0, false, 7, "$0  VEZ_BH01.PFM", 1},
        {"inertia no Kh line", Writer::Inertia, 3, 1, 0, 1, 1, 0, 0, 0, 0, false, 7, "00    Kh = 0.000", 0},
        {"inertia two columns", Writer::Inertia, 3, 1, 0, 1, 1, 0, 0, 0, 0, true, 8, "00    Kh = 0.000", 1},
        // A design column with a heading: b = 3, 5 + 2 = 7 (+1).
        {"inertia design heading", Writer::Inertia, 1, 2, 5, 1, 1, 0, 0, 0, 0, false, 8, "$0  1行.PFM", 3},
        {"inertia design no heading", Writer::Inertia, 1, 0, 6, 1, 1, 0, 0, 0, 0, false, 6, "$0  1行.PFM", 2},
        // Tsunami buoyancy: 4 + 3 + 1 = 8 (+1).
        {"tsunami", Writer::Tsunami, 2, 0, 0, 1, 3, 0, 0, 0, 0, false, 9, "$0  VEZ_BV02.PFM", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = run(c);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("$R  ", 0) == 0; }), 1);
        EXPECT_EQ(lines[0], "$R  " + std::to_string(c.expectedSize));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(c.countedForm)), c.expectedCount);
    }
}

TEST_F(CheckPointTablesTest, LabelsFollowTheNotation) {
    EXPECT_EQ(checkPointLabel(2), "c点");
    condition.checkPointNotation = 1;
    CheckPointLabelPrefix = "Sec.";
    EXPECT_EQ(checkPointLabel(2), "Sec.3");
}

TEST_F(CheckPointTablesTest, SlidingTotalsCarryATab) {
    const Case c{"", Writer::Sliding, 1, 1, 0, 1, 1, 0, 0, 0, 0, false, 0, "", 0};
    const auto lines = run(c);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "$M1 重量およびモーメント(設計用値:)");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "05\t     0.000"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "01   a点( +0.000m)"), lines.end());
}

}  // namespace
}  // namespace engine
