// The limit-state and trial force grids without widgets: the mode of GaiMode, the rows a
// fill writes in either layout and the store of typed cells.
#include "design/dialogs/limit_state_forces.h"

#include "design/model/defaults.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace design {
namespace {

// Cells typed into a grid, by row and column; the others are empty.
struct Cells {
    std::map<std::pair<int, int>, std::string> text;
    Cells& set(int r, int c, std::string s) {
        text[{r, c}] = std::move(s);
        return *this;
    }
    ForceCellText cell() const {
        return [this](int r, int c) {
            auto it = text.find({r, c});
            return it == text.end() ? std::string() : it->second;
        };
    }
};

// A grid row with the list cells as a new row starts them.
Cells& listed(Cells& g, int r, const char* passive = "水平力", const char* moments = "計算値") {
    return g.set(r, 6, passive).set(r, 7, moments);
}

struct Stored {
    std::array<OtherForceRow, kLimitStateRowCapacity> rows{};
    int16_t count = -1;
};

Stored store(ForceDialogMode mode, const Cells& g, int checkPoints) {
    Stored s;
    for (auto& r : s.rows) r.name = "old";
    storeForceDialogRows(mode, g.cell(), 10, checkPoints, std::span(s.rows.data(), 10), s.count);
    return s;
}

TEST(LimitStateForces, ModeOfGaiMode) {
    EXPECT_EQ(forceDialogMode(0), ForceDialogMode::LimitState);
    for (int m : {1, 2, -1}) EXPECT_EQ(forceDialogMode(m), ForceDialogMode::Trial) << m;
    EXPECT_EQ(forceDialogCaption(ForceDialogMode::LimitState), "限界状態時－他外力");
    EXPECT_EQ(forceDialogCaption(ForceDialogMode::Trial), "水位トライアル時－他外力");
    EXPECT_EQ(forceDialogFrameCaption(ForceDialogMode::LimitState, 12), "静穏時 - 疲労限界時潮位");
    EXPECT_EQ(forceDialogFrameCaption(ForceDialogMode::Trial, 1), "水位トライアル - 引き波時");
    EXPECT_EQ(forceDialogTabOf(11), 5);
    EXPECT_EQ(forceDialogColumnCount(ForceDialogMode::LimitState), 25);
    EXPECT_EQ(forceDialogColumnCount(ForceDialogMode::Trial), 29);
}

// Which rows count as a force: V or H above 0.0001, or with "入力値" MV or MH.
TEST(LimitStateForces, RowsWithoutForceAreDroppedAndTheRestPacked) {
    Cells g;
    listed(g, 1).set(1, 1, "名前だけ");                                   // nothing
    listed(g, 2).set(2, 1, "鉛直").set(2, 2, "12.5");                     // kept
    listed(g, 3).set(3, 8, "7").set(3, 9, "3");                           // computed: dropped
    listed(g, 4, "水平力", "入力値").set(4, 1, "入力M").set(4, 9, "-3");  // entered: kept
    listed(g, 5).set(5, 2, "0.0001").set(5, 3, "-0.0001");                // not above: dropped
    listed(g, 6).set(6, 3, "0.00011");                                    // above: kept
    const Stored s = store(ForceDialogMode::LimitState, g, 0);
    ASSERT_EQ(s.count, 3);
    EXPECT_EQ(s.rows[0].name, "鉛直");
    EXPECT_EQ(s.rows[0].verticalForce, 12.5);
    EXPECT_EQ(s.rows[1].name, "入力M");
    EXPECT_EQ(s.rows[1].momentEntered, 1);
    EXPECT_EQ(s.rows[1].horizontalMoment, -3);
    EXPECT_EQ(s.rows[2].horizontalForce, 0.00011);
    // The rows after the stored ones are new rows.
    for (std::size_t k = 3; k < 10; ++k) EXPECT_EQ(s.rows[k], clearedOtherForceRow()) << k;
}

TEST(LimitStateForces, SwitchesAndFactorsByLayout) {
    // Limit-state layout: switches from column 10, every factor 1.
    Cells lim;
    listed(lim, 1).set(1, 2, "1").set(1, 10, "2").set(1, 11, "0.5").set(1, 12, "1.5").set(1, 13, "1");
    const Stored a = store(ForceDialogMode::LimitState, lim, 3);
    ASSERT_EQ(a.count, 1);
    EXPECT_EQ(a.rows[0].checkPointFlags[0], 2);
    EXPECT_EQ(a.rows[0].checkPointFlags[1], 0) << "0.5 to the even neighbour";
    EXPECT_EQ(a.rows[0].checkPointFlags[2], 2) << "1.5 to the even neighbour";
    EXPECT_EQ(a.rows[0].checkPointFlags[3], 0) << "beyond CheckPointCount";
    for (int f = 0; f < 5; ++f) EXPECT_EQ(a.rows[0].partialFactors[f], 1.0) << f;

    // Trial layout: factors from columns 10-13, switches from column 14.
    Cells tri;
    listed(tri, 1).set(1, 3, "4").set(1, 10, "1.10").set(1, 11, "1.20").set(1, 12, "0.950").set(1, 13, "1.30");
    tri.set(1, 14, "1").set(1, 15, "40000");
    const Stored t = store(ForceDialogMode::Trial, tri, 2);
    ASSERT_EQ(t.count, 1);
    EXPECT_EQ(t.rows[0].partialFactors[0], 1.0);
    EXPECT_EQ(t.rows[0].partialFactors[1], 1.10);
    EXPECT_EQ(t.rows[0].partialFactors[2], 1.20);
    EXPECT_EQ(t.rows[0].partialFactors[3], 0.95);
    EXPECT_EQ(t.rows[0].partialFactors[4], 1.30);
    EXPECT_EQ(t.rows[0].checkPointFlags[0], 1);
    EXPECT_EQ(t.rows[0].checkPointFlags[1], 32767) << "clamped to 16 bits";

    // No check point: every switch 0.
    const Stored none = store(ForceDialogMode::Trial, tri, 0);
    EXPECT_EQ(none.rows[0].checkPointFlags, (std::array<int16_t, kCheckPointCapacity>{}));
}

TEST(LimitStateForces, RowsShowTheirValuesInTheLayoutsDecimals) {
    std::array<OtherForceRow, 2> rows{clearedOtherForceRow(), clearedOtherForceRow()};
    rows[0].name = "  係船力 ";
    rows[0].verticalForce = 1.23456;
    rows[0].momentEntered = 1;
    rows[0].verticalMoment = 2.375;  // 2.38 with two decimals (an exact tie, away from zero)
    rows[0].horizontalMoment = -1.5;
    rows[0].partialFactors = {1, 1.1, 1.2, 0.95, 1.3, 0};
    rows[0].checkPointFlags[0] = 1;
    const auto lim = forceDialogRows(ForceDialogMode::LimitState, rows, 1, 2);
    ASSERT_EQ(lim.size(), 1u);
    EXPECT_EQ(lim[0], "1\t係船力\t1.235\t0.000\t0.000\t0.000\t水平力\t入力値\t2.375\t-1.500\t1\t0");
    const auto tri = forceDialogRows(ForceDialogMode::Trial, rows, 1, 1);
    EXPECT_EQ(tri[0], "1\t係船力\t1.235\t0.000\t0.000\t0.000\t水平力\t入力値\t2.38\t-1.50\t1.10\t1.20\t0.950\t1.30\t1");
    EXPECT_EQ(forceDialogDataRows(0), 10);
    EXPECT_EQ(forceDialogDataRows(11), 11) << "a case read with eleven rows keeps its eleventh";
}

}  // namespace
}  // namespace design
