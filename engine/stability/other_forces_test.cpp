// Other external forces: the rules of one row at one rotation point, and the lists and sums
// per case and check point against direct sums of the rows that belong to them.
#include "engine/stability/other_forces.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine_data.h"
#include "engine/core/run_setup.h"
#include "platform/cp932.h"

namespace engine {
namespace {

// Builds a row that acts at each check point, with the moment and passive modes left at their
// defaults. The default factors differ from column to column, so a mixed-up column shows in the
// expected values.
OtherForceRow row(const std::string& name, double v, double h, double x, double y,
                  std::array<double, 5> factors = {1.0, 1.1, 1.2, 0.9, 1.05}) {
    OtherForceRow r;
    r.forceName = name;
    r.verticalForce = v;
    r.horizontalForce = h;
    r.forceX = x;
    r.forceY = y;
    for (int k = 0; k < 5; ++k) r.forceFactors[k] = factors[static_cast<std::size_t>(k)];
    for (int& f : r.checkPointFlags) f = 1;
    return r;
}

class OtherForcesTest : public ::testing::Test {
protected:
    // The tests work on the engine's global data, so it is reset before each one to keep rows,
    // counts and case switches from carrying over. The rounding switches are set after the reset
    // so that they hold whatever values the reset assigns.
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
        RoundingWideningSwitch = 0;
    }
};

// The second row has forces of exactly 0.0001 in magnitude, one of each sign: the threshold itself
// still counts as zero, and the sign makes no difference.
TEST_F(OtherForcesTest, RowWithoutForceOrMomentGivesNothing) {
    const OtherForceRow r = row("なし", 0.0, 0.0, 3.0, 1.0);
    EXPECT_FALSE(verticalOtherForce(r, 0, 5.0));
    EXPECT_FALSE(horizontalOtherForce(r, 0.0));
    const OtherForceRow tiny = row("微小", 0.0001, -0.0001, 3.0, 1.0);
    EXPECT_FALSE(verticalOtherForce(tiny, 0, 5.0));
    EXPECT_FALSE(horizontalOtherForce(tiny, 0.0));
}

// A row without force is listed for its entered moment alone. The arm is still worked out, 5 - 3 =
// 2, but does not enter the moment.
TEST_F(OtherForcesTest, EnteredMomentWithoutForce) {
    OtherForceRow r = row("モーメント", 0.0, 0.0, 3.0, 1.0);
    r.momentMode = 1;
    r.verticalMoment = 12.5;
    const auto e = verticalOtherForce(r, 0, 5.0);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->force, 0.0);
    EXPECT_DOUBLE_EQ(e->arm, 2.0);
    EXPECT_EQ(e->moment, 12.5);
    EXPECT_EQ(e->momentGiven, 1);
    // 12.5 x 1.0, 1.1, 1.2, 0.9, 1.05
    const double moments[] = {12.5, 13.75, 15.0, 11.25, 13.125};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(e->designForce[k], 0.0);
        EXPECT_NEAR(e->designMoment[k], moments[k], 1e-12);
    }
    // The moment mode is set for the whole row, yet the horizontal rule needs a horizontal moment
    // above the threshold as well, so the vertical moment does not bring in a horizontal entry.
    EXPECT_FALSE(horizontalOtherForce(r, 0.0)) << "MH is 0";
}

// The same row at X = 3 is seen from xr = 5 in direction 0 and from xr = 1 in direction 1. Both
// arms come out as +2, which fails if the sign is not mirrored. The later parts use values with
// more than three decimals to pin down the order of rounding.
TEST_F(OtherForcesTest, VerticalArmByDirection) {
    const OtherForceRow r = row("載荷", 40.0, 0.0, 3.0, 0.0);
    const auto about5 = verticalOtherForce(r, 0, 5.0);   // direction 0: xr - X
    const auto about1 = verticalOtherForce(r, 1, 1.0);   // direction 1: X - xr
    ASSERT_TRUE(about5 && about1);
    EXPECT_DOUBLE_EQ(about5->arm, 2.0);
    EXPECT_DOUBLE_EQ(about1->arm, 2.0);
    EXPECT_DOUBLE_EQ(about5->moment, 80.0);
    EXPECT_EQ(about5->momentGiven, 0);
    // Arm and moment rounded to 0.001: 17.0 - 3.3333 = 13.6667 -> 13.667; 40 x 13.667 = 546.68
    const auto rounded = verticalOtherForce(row("載荷", 40.0, 0.0, 3.3333, 0.0), 0, 17.0);
    EXPECT_NEAR(rounded->arm, 13.667, 1e-12);
    EXPECT_NEAR(rounded->moment, 546.68, 1e-9);
    // 3.3333 x 2 = 6.6666 -> 6.667; design moment from the rounded moment: 6.667 x 1.1 = 7.3337 -> 7.334
    const auto roundedMoment = verticalOtherForce(row("載荷", 3.3333, 0.0, 3.0, 0.0), 0, 5.0);
    EXPECT_NEAR(roundedMoment->moment, 6.667, 1e-12);
    EXPECT_NEAR(roundedMoment->designMoment[1], 7.334, 1e-12);
    // Design values rounded: 3.0 x 1.1111 = 3.3333 -> 3.333
    const auto factored = verticalOtherForce(row("載荷", 3.0, 0.0, 0.0, 0.0, {1, 1.1111, 1, 1, 1}), 0, 0.0);
    EXPECT_NEAR(factored->designForce[1], 3.333, 1e-12);
}

// Walks the force level Y past the rotation level 1.0. At 0.99995 the distance is -0.00005, inside
// the tolerance, so the force is listed with an arm rounded to 0; at 0.9998 it is -0.0002 and the
// row is dropped.
TEST_F(OtherForcesTest, HorizontalForceByLevelAgainstTheRotationLevel) {
    struct Case {
        const char* what;
        double y;
        int momentGiven;
        bool listed;
        double arm;
    };
    const Case cases[] = {
        {"above", 3.5, 0, true, 2.5},
        {"at the rotation level", 1.0, 0, true, 0.0},
        {"within the tolerance below", 0.99995, 0, true, 0.0},
        {"0.0002 below", 0.9998, 0, false, 0.0},
        {"well below", -2.0, 0, false, 0.0},
        {"well below with an entered moment", -2.0, 1, true, -3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OtherForceRow r = row("水平力", 0.0, 20.0, 0.0, c.y);
        r.momentMode = c.momentGiven;
        // Set in each case, also where the mode says the moment is not entered, so the test shows
        // that it is ignored there and force x arm is used.
        r.horizontalMoment = 7.5;
        const auto h = horizontalOtherForce(r, 1.0);
        // Stops the test on a mismatch, because the checks below read the optional's content.
        ASSERT_EQ(h.has_value(), c.listed);
        if (!h) continue;
        EXPECT_EQ(h->kind, HorizontalKind::Horizontal);
        EXPECT_NEAR(h->entry.arm, c.arm, 1e-12);
        // Above the level this expects 20 x 2.5 = 50. With the entered moment it expects 7.5,
        // although 20 x -3 would be -60.
        EXPECT_NEAR(h->entry.moment, c.momentGiven ? 7.5 : 20.0 * c.arm, 1e-12);
    }
}

// An input of -30 is listed as 30, so the moment is 30 x 1.5 = 45 and the overturning force 30 x
// 1.2 = 36, both positive.
TEST_F(OtherForcesTest, PassiveResistanceIsListedByItsMagnitude) {
    OtherForceRow r = row("受働抵抗", 0.0, -30.0, 0.0, 2.5);
    r.passiveMode = 1;
    const auto h = horizontalOtherForce(r, 1.0);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->kind, HorizontalKind::Passive);
    EXPECT_EQ(h->entry.force, 30.0);
    EXPECT_DOUBLE_EQ(h->entry.arm, 1.5);
    EXPECT_DOUBLE_EQ(h->entry.moment, 45.0);
    EXPECT_NEAR(h->entry.designForce[2], 36.0, 1e-12);
    // Not passive: the sign is kept.
    r.passiveMode = 0;
    EXPECT_EQ(horizontalOtherForce(r, 1.0)->entry.force, -30.0);
}

TEST_F(OtherForcesTest, LongNamesAreCutOnACharacterBoundary) {
    // 14 double-byte characters (28 bytes): 10 fit in 21 bytes.
    const auto a = verticalOtherForce(row("ケーソン上載荷重クレーン走行", 1.0, 0.0, 0.0, 0.0), 0, 0.0);
    EXPECT_EQ(a->name, "ケーソン上載荷重クレ");
    // One single-byte character first: 1 + 10 x 2 = 21 bytes.
    const auto b = verticalOtherForce(row("Aケーソン上載荷重クレーン", 1.0, 0.0, 0.0, 0.0), 0, 0.0);
    // Here the cut uses the full width, while the name before it stops at 20 bytes because half a
    // character may not be kept.
    EXPECT_EQ(b->name, "Aケーソン上載荷重クレ");
    // A name of 8 bytes is under the limit and comes back unchanged.
    const auto c = verticalOtherForce(row("上載荷重", 1.0, 0.0, 0.0, 0.0), 0, 0.0);
    EXPECT_EQ(c->name, "上載荷重");
}

// Three check points, five rows: per list and factor column, the sums equal the direct sums
// over the rows that act at the check point (values chosen so that every product is exact
// to 0.001).
TEST_F(OtherForcesTest, SumsEqualTheDirectSumsOfTheRowsAtEachCheckPoint) {
    std::vector<OtherForceRow> rows = {
        row("上載荷重", 50.0, 0.0, 4.0, 0.0, {1.0, 1.1, 1.2, 0.9, 1.05}),
        row("係留力", 0.0, 20.0, 0.0, 2.0, {1.0, 1.2, 1.3, 1.0, 1.1}),
        row("受働", 0.0, -16.0, 0.0, -4.0, {1.0, 0.8, 0.9, 1.0, 0.75}),
        row("両方", -10.0, 8.0, 10.0, -1.0, {1.0, 1.5, 1.25, 0.5, 2.0}),
        row("点2のみ", 4.0, 0.0, 2.0, 0.0, {1.0, 2.0, 3.0, 4.0, 5.0}),
    };
    // Row 2 has the force -16 and is expected in the passive list as +16.
    rows[2].passiveMode = 1;
    // The flags make the rows differ between the points: row 4 acts at point 2 alone, and row 1 is
    // missing at point 1.
    for (int& f : rows[4].checkPointFlags) f = 0;
    rows[4].checkPointFlags[2] = 1;
    rows[1].checkPointFlags[1] = 0;

    // Direction 0 reads only checkX and checkLevel, so the negative pressure fields need no
    // values.
    std::vector<CheckPointRecord> points(3);
    const double levels[] = {1.0, -2.0, -5.0};
    for (int i = 0; i < 3; ++i) {
        points[static_cast<std::size_t>(i)].checkX = 12.0;
        points[static_cast<std::size_t>(i)].checkLevel = levels[i];
    }
    const auto result = collectOtherForces(rows, points, 0);
    ASSERT_EQ(result.size(), 3u);

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "check point " << i);
        const double yr = levels[i];
        double vF[5] = {}, vM[5] = {}, hF[5] = {}, hM[5] = {}, pF[5] = {}, pM[5] = {};
        int vN = 0, hN = 0, pN = 0;
        // Recomputes the sums straight from the input without the functions under test and without
        // rounding, which agrees with the rounded sums because the products have no more than
        // three decimals.
        for (const OtherForceRow& r : rows) {
            if (r.checkPointFlags[i] == 0) continue;
            for (int k = 0; k < 5; ++k) {
                const double f = r.forceFactors[k];
                // A plain test against zero will do instead of the tolerance, as the forces used
                // here are either 0 or at least 4 in magnitude.
                if (r.verticalForce != 0) {
                    vF[k] += r.verticalForce * f;
                    vM[k] += r.verticalForce * (12.0 - r.forceX) * f;
                }
                // Repeats the level rule without its exception for entered moments, since no row
                // here enters one. The passive row at -4 therefore counts at point 2 (level -5)
                // but not at points 0 and 1.
                if (r.horizontalForce != 0 && r.forceY - yr > -0.0001) {
                    const double force = r.passiveMode ? std::fabs(r.horizontalForce) : r.horizontalForce;
                    (r.passiveMode ? pF : hF)[k] += force * f;
                    (r.passiveMode ? pM : hM)[k] += force * (r.forceY - yr) * f;
                }
            }
            // The comparisons add 0 or 1, which counts the expected entries of each list.
            vN += r.verticalForce != 0;
            hN += r.horizontalForce != 0 && !r.passiveMode && r.forceY - yr > -0.0001;
            pN += r.horizontalForce != 0 && r.passiveMode && r.forceY - yr > -0.0001;
        }
        const OtherForceCheckPoint& got = result[static_cast<std::size_t>(i)];
        EXPECT_EQ(got.vertical.count(), vN);
        EXPECT_EQ(got.horizontal.count(), hN);
        EXPECT_EQ(got.passive.count(), pN);
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(testing::Message() << "column " << k);
            // The vertical sum of column 0 at point 2 is 50 - 10 + 4 = 44, with the moment 400 -
            // 20 + 40 = 420.
            EXPECT_NEAR(got.vertical.sumForce[k], vF[k], 1e-9);
            EXPECT_NEAR(got.vertical.sumMoment[k], vM[k], 1e-9);
            EXPECT_NEAR(got.horizontal.sumForce[k], hF[k], 1e-9);
            EXPECT_NEAR(got.horizontal.sumMoment[k], hM[k], 1e-9);
            EXPECT_NEAR(got.passive.sumForce[k], pF[k], 1e-9);
            EXPECT_NEAR(got.passive.sumMoment[k], pM[k], 1e-9);
        }
    }
    // By hand at check point 0 (level +1.0): vertical 50 (arm 8) and -10 (arm 2) -> sliding
    // 55 - 15 = 40, moments 440 - 30 = 410; the mooring force at +2.0 (arm 1) alone, since
    // the force at -1.0 and the passive resistance at -4.0 lie below.
    EXPECT_NEAR(result[0].vertical.sumForce[1], 40.0, 1e-9);
    EXPECT_NEAR(result[0].vertical.sumMoment[1], 410.0, 1e-9);
    // These counts and names are checked by hand as well, so a mistake shared by the loop above
    // and the code would still show.
    EXPECT_EQ(result[0].horizontal.count(), 1);
    EXPECT_EQ(result[0].horizontal.entries[0].name, "係留力");
    EXPECT_EQ(result[0].passive.count(), 0);
    // Check point 1 (-2.0): the mooring force is switched off there; "両方" at -1.0 (arm 1)
    // and the passive resistance below; check point 2 (-5.0): passive 16 with arm 1.
    EXPECT_EQ(result[1].horizontal.count(), 1);
    EXPECT_EQ(result[1].horizontal.entries[0].name, "両方");
    EXPECT_EQ(result[2].passive.count(), 1);
    // Force 16 at Y = -4 above the level -5 has an arm of 1, and the characteristic factor is 1.0.
    EXPECT_NEAR(result[2].passive.sumMoment[0], 16.0, 1e-12);
    // Entries keep the order of the rows.
    ASSERT_EQ(result[2].vertical.count(), 3);
    // The row that acts only at point 2 stands last in the input and so takes index 2, after the
    // two rows with a vertical force before it.
    EXPECT_EQ(result[2].vertical.entries[2].name, "点2のみ");
}

// Runs the whole step on the global data: one case with an entry, one computed without entries,
// one switched off and one at a tide level not in use. It then changes the input, runs the step
// again and finally empties the table.
TEST_F(OtherForcesTest, StepFillsTheActiveCasesOfTheTideLevelsInUse) {
    checkPointCount = 2;
    for (int i = 0; i < 2; ++i) {
        CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(i)];
        cp.checkX = 17.0;
        cp.checkLevel = i == 0 ? 2.0 : -16.0;
        cp.negativePressureX = 1.0;
        cp.negativePressureLevel = cp.checkLevel;
    }
    condition.tideInUse[0] = 1;
    condition.tideInUse[1] = 2;   // not in use: its cases stay empty
    // Switches the cases off first, so that just the three set below are on.
    for (int t = 0; t < kTideCount; ++t)
        for (int& on : condition.activeCases[t]) on = 2;
    condition.activeCases[0][2] = 1;   // earthquake from the harbour outside
    condition.activeCases[0][3] = 1;   // and from the inside
    // This case is on and has a row as well, so the tide level is the only thing that keeps it
    // empty.
    condition.activeCases[1][2] = 1;
    // Case (0, 0, 0) gets a row without being switched on, which shows that rows alone do not
    // cause a calculation.
    for (int c : {caseIndex(0, 1, 0), caseIndex(0, 1, 1), caseIndex(0, 0, 0), caseIndex(1, 1, 0)}) {
        otherForces.rowCount[static_cast<std::size_t>(c)] = 1;
        otherForces.rows[static_cast<std::size_t>(c)][0] = row("上載荷重", 30.0, 0.0, 9.0, 0.0);
    }
    // With both flags cleared the row acts at neither of the two check points. The case is still
    // computed and gets two records with empty lists, so its flags must stay 0.
    otherForces.rows[caseIndex(0, 1, 1)][0].checkPointFlags[0] = 0;
    otherForces.rows[caseIndex(0, 1, 1)][0].checkPointFlags[1] = 0;
    EXPECT_EQ(computeOtherForces(), 0);

    const OtherForceResult& out = otherForceResults[caseIndex(0, 1, 0)];
    EXPECT_EQ(out.hasAny, 1);
    EXPECT_EQ(out.hasVertical, 1);
    EXPECT_EQ(out.hasHorizontal, 0);
    EXPECT_EQ(out.hasPassive, 0);
    ASSERT_EQ(out.points.size(), 2u);
    EXPECT_DOUBLE_EQ(otherForcesAt(caseIndex(0, 1, 0), 1).vertical.entries[0].arm, 8.0);   // 17 - 9
    // A case whose row acts nowhere, a case switched off and a tide level not in use.
    EXPECT_EQ(otherForceResults[caseIndex(0, 1, 1)].hasAny, 0);
    // Reads a stored record whose list is empty, whereas the case that is switched off further
    // down has no records and is answered with the shared empty one.
    EXPECT_EQ(otherForcesAt(caseIndex(0, 1, 1), 0).vertical.count(), 0);
    EXPECT_EQ(otherForceResults[caseIndex(0, 0, 0)].hasAny, 0);
    EXPECT_EQ(otherForcesAt(caseIndex(0, 0, 0), 0).vertical.count(), 0);
    EXPECT_EQ(otherForceResults[caseIndex(1, 1, 0)].hasAny, 0);
    EXPECT_EQ(otherForcesAt(caseIndex(0, 1, 0), 2).vertical.count(), 0) << "beyond the check points";

    // Direction 1 turns about the negative check point (x 1.0): arm X - 1 = 11 for X 12.
    otherForces.rows[caseIndex(0, 1, 1)][0].checkPointFlags[0] = 1;
    // X moves to 12 so that the arm about the negative check point becomes positive; with X = 9 it
    // would be 8.
    otherForces.rows[caseIndex(0, 1, 1)][0].forceX = 12.0;
    // A second run without a reset in between must replace the earlier results, since the step
    // empties the table itself. The moment becomes 30 x 11 = 330.
    computeOtherForces();
    EXPECT_DOUBLE_EQ(otherForcesAt(caseIndex(0, 1, 1), 0).vertical.entries[0].arm, 11.0);
    EXPECT_DOUBLE_EQ(otherForcesAt(caseIndex(0, 1, 1), 0).vertical.sumMoment[0], 330.0);

    resetOtherForces();
    EXPECT_EQ(otherForceResults[caseIndex(0, 1, 0)].hasAny, 0);
    // The reset drops the point records as well as the flags, so the case looks like one that was
    // not computed.
    EXPECT_TRUE(otherForceResults[caseIndex(0, 1, 0)].points.empty());
}

TEST_F(OtherForcesTest, SafetyFactorMethodTakesTheInputForceAsCharacteristicValue) {
    condition.calculationMethod = 0;
    checkPointCount = 1;
    condition.tideInUse[0] = 1;
    for (int& on : condition.activeCases[0]) on = 2;
    condition.activeCases[0][0] = 1;
    otherForces.rowCount[0] = 1;
    otherForces.rows[0][0] = row("上載荷重", 25.0, 0.0, 0.0, 0.0, {0.8, 1.1, 1.2, 0.9, 1.05});
    // Has to come before the step, because the factors are copied into the entries when they are
    // built and a later change to the rows would not reach them.
    applySafetyFactorOverride();
    computeOtherForces();
    const OtherForceEntry& e = otherForcesAt(0, 0).vertical.entries[0];
    EXPECT_EQ(e.designForce[0], 25.0);
    EXPECT_NEAR(e.designForce[1], 27.5, 1e-12);
}

}  // namespace
}  // namespace engine
