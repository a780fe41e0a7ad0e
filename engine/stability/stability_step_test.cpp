// The force assembly and the safety factors of the steps, from producer tables filled by
// hand: wave force and uplift (negated, but kept as stored in the trough), weights,
// buoyancy by its kind, inertia and dynamic water pressure in the earthquake case, other
// forces and passive resistance, the design wave rows and friction of the factor columns,
// and the verdicts that follow; expected values worked out by hand.
#include <gtest/gtest.h>

#include "engine/body/buoyancy.h"
#include "engine/body/checkpoint_loads.h"
#include "engine/body/weight_step.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/other_forces.h"
#include "engine/stability/stability_records.h"
#include "engine/stability/stability_step.h"
#include "engine/water/dynamic_pressure.h"
#include "engine/water/wave_results.h"

namespace engine {
namespace {

class StabilityStepTest : public ::testing::Test {
protected:
    void SetUp() override { fill(); }
    void fill() {
        resetEngineData();
        resetCheckPointLoads();
        resetDynamicWaterPressure();
        resetOtherForces();
        for (auto& byTide : WavePressureResults)
            for (auto& byDirection : byTide) byDirection.clear();
        condition.RoundingRuleSwitch = 1;
        RoundingWideningSwitch = 0;
        WeightSingleListFlag = 0;
        for (auto& tide : condition.activeCases)
            for (int& c : tide) c = 2;
        condition.activeCases[0][0] = 1;   // wave crest
        condition.activeCases[0][1] = 1;   // wave trough
        condition.activeCases[0][2] = 1;   // earthquake from the harbour outside
        condition.safetyFactors[0][0] = 1.2;
        condition.safetyFactors[1][0] = 1.2;
        condition.safetyFactors[0][1] = 1.0;
        condition.safetyFactors[1][1] = 1.1;
        condition.frictionDigits = 2;
        for (int row = 0; row < kFactorRows; ++row)
            for (int m = 0; m < kFactorColumns; ++m) condition.h19Factors[row][m] = 1.0;
        condition.h19Factors[0][1] = 1.04;   // friction, sliding column of the wave action
        condition.h19Factors[1][1] = 1.1;    // horizontal wave force
        condition.h19Factors[3][1] = 1.2;    // uplift
        checkPointCount = 1;
        checkPoints[0].frictionCoefficient = 0.6;

        WavePressureResult& crest = wavePressureResult(0, 0, 0);
        crest.forces[0].totalForce = 1000;
        crest.forces[0].totalMoment = 8000;
        crest.uplift[0].totalForce = 300;
        crest.uplift[0].totalMoment = 3600;
        WavePressureResult& trough = wavePressureResult(0, 0, 1);
        trough.forces[0].totalForce = 200;
        trough.forces[0].totalMoment = 1500;
        trough.uplift[0].totalForce = -50;
        trough.uplift[0].totalMoment = -400;

        auto& table = checkPointLoadTables()[0];
        for (int m = 0; m < kFactorColumns; ++m) {
            CheckPointLoadRecord& w = table.weightGroups[m][0];
            w.sumWeight = 3000;
            w.sumMomentX1 = 27000;
            w.sumMomentX2 = 26000;
            w.sumInertia = 360;
            w.sumMomentY1 = 3240;
            w.sumMomentY2 = 3100;
            CheckPointLoadRecord& b = table.buoyancyGroups[m][0];
            b.sumWeight = 800;
            b.sumMomentX1 = 7200;
        }
        BuoyancyKindTable[0][0][0] = kBuoyancyTideLevel;
        BuoyancyKindTable[0][0][1] = kBuoyancyNoneEntered;
        BuoyancyKindTable[0][1][0] = kBuoyancyTideLevel;

        DynamicPressureTideSet& dp = dynamicPressureTable[0];
        dp.status[0] = 3;   // one record serves both directions
        dp.records[0][0].points.resize(1);
        dp.records[0][0].points[0].totalForce = 120;
        dp.records[0][0].points[0].totalMoment = 900;

        OtherForceResult& other = otherForceResults[0];
        other.points.resize(1);
        OtherForceEntry v;
        OtherForceEntry p;
        for (int k = 0; k < 5; ++k) {
            v.designForce[k] = 50;
            v.designMoment[k] = 100;
            p.designForce[k] = 30;
            p.designMoment[k] = 60;
        }
        other.points[0].vertical.add(v);
        other.points[0].passive.add(p);
    }
};

TEST_F(StabilityStepTest, AssemblyOfTheThreeKindsOfCase) {
    condition.calculationMethod = 0;
    assembleStabilityForces();
    checkStabilityWithAnchors();
    // Wave crest: uplift and buoyancy negated; V = −300 + 3000 − 800 + 50 = 1950.
    const StabilityForces& crest = stabilityCase(0);
    const CheckPointForces& c = crest.checkPoints[0];
    EXPECT_DOUBLE_EQ(c.waveH[0], 1000);
    EXPECT_DOUBLE_EQ(c.uplift[0], -300);
    EXPECT_DOUBLE_EQ(c.upliftMoment[0], -3600);
    EXPECT_DOUBLE_EQ(c.buoyancy[0], -800);
    EXPECT_DOUBLE_EQ(c.inertiaH[0], 0);
    EXPECT_DOUBLE_EQ(c.sumV[0], 1950);
    EXPECT_DOUBLE_EQ(c.sumVMoment[0], -3600 + 27000 - 7200 + 100);
    EXPECT_DOUBLE_EQ(c.sumH[0], 1000);
    EXPECT_DOUBLE_EQ(c.passiveResistance[0], 30);
    // Factor column 1: wave force ×1.1, uplift ×1.2, fd = 0.6 × 1.04 = 0.624 → 0.62.
    EXPECT_DOUBLE_EQ(c.waveH[1], 1100);
    EXPECT_DOUBLE_EQ(c.uplift[1], -360);
    EXPECT_DOUBLE_EQ(crest.safety[0].frictionDesign[1], 0.62);
    EXPECT_DOUBLE_EQ(crest.safety[0].requiredSliding[0], 1.2);
    EXPECT_DOUBLE_EQ(crest.safety[0].requiredSliding[1], 1.0);
    // F = (1950 × 0.6 + 30) / 1000 = 1.2 exactly: OK; overturning (16300 + 60) / 8000 =
    // 2.045.
    EXPECT_DOUBLE_EQ(crest.safety[0].slidingFactor[0], 1.2);
    EXPECT_EQ(crest.safety[0].slidingVerdict[0], kVerdictOk);
    EXPECT_NEAR(crest.safety[0].overturningFactor[0], 2.045, 1e-9);
    // Column 1: V = −360 + 3000 − 800 + 50 = 1890, Rs = 1890 × 0.62 + 30 = 1201.8,
    // Sa = 1100: 1.0925 → 1.092, OK against 1.0.
    EXPECT_NEAR(crest.safety[0].slidingFactor[1], 1.092, 1e-9);

    // Wave trough: the uplift keeps its stored sign; buoyancy kind 3 carries none; the
    // weight moment about the negative-pressure point.
    const CheckPointForces& t = stabilityCase(1).checkPoints[0];
    EXPECT_DOUBLE_EQ(t.uplift[0], -50);
    EXPECT_DOUBLE_EQ(t.upliftMoment[0], -400);
    EXPECT_DOUBLE_EQ(t.buoyancy[0], 0);
    EXPECT_DOUBLE_EQ(t.weightMoment[0], 26000);

    // Earthquake: no wave rows; inertia and dynamic pressure; required 1.0 and 1.1.
    const StabilityForces& quake = stabilityCase(2);
    const CheckPointForces& e = quake.checkPoints[0];
    for (int k = 0; k < kValueColumns; ++k) {
        EXPECT_DOUBLE_EQ(e.waveH[k], 0);
        EXPECT_DOUBLE_EQ(e.uplift[k], 0);
    }
    EXPECT_DOUBLE_EQ(e.inertiaH[0], 360);
    EXPECT_DOUBLE_EQ(e.inertiaHMoment[0], 3240);
    EXPECT_DOUBLE_EQ(e.dynamicPressure[0], 120);
    EXPECT_DOUBLE_EQ(e.sumH[0], 480);
    EXPECT_DOUBLE_EQ(quake.safety[0].requiredOverturning[0], 1.1);
    // (3000 − 800) × 0.6 / 480 = 2.75
    EXPECT_DOUBLE_EQ(quake.safety[0].slidingFactor[0], 2.75);

    // Inactive cases keep zero records.
    const StabilityForces& off = stabilityCase(3);
    EXPECT_DOUBLE_EQ(off.checkPoints[0].sumV[0], 0);
    EXPECT_FALSE(caseActive(3));
}

TEST_F(StabilityStepTest, FrictionToThreeDecimalsAndResistanceRoundingOfThe2007Method) {
    condition.frictionDigits = 3;
    condition.calculationMethod = 1;
    checkPoints[0].frictionCoefficient = 0.6003;
    for (int k = 0; k < 5; ++k) otherForceResults[0].points[0].passive.sumForce[k] = 30.0004;
    assembleStabilityForces();
    checkStabilityWithAnchors();
    const StabilityForces& crest = stabilityCase(0);
    EXPECT_DOUBLE_EQ(crest.safety[0].frictionDesign[1], 0.624);   // 0.6003 × 1.04 = 0.62431
    EXPECT_DOUBLE_EQ(crest.safety[0].frictionDesign[0], 0.6);     // 0.6003 → 0.600
    // The 2007 method rounds the resistance to 0.001: 1950 × 0.6 + 30.0004 → 1200.000;
    // the safety-factor method keeps it whole.
    EXPECT_DOUBLE_EQ(crest.checkPoints[0].slidingResistance[0], 1200.0);
    condition.calculationMethod = 0;
    checkStabilityWithAnchors();
    EXPECT_NEAR(crest.checkPoints[0].slidingResistance[0], 1200.0004, 1e-9);
}

TEST_F(StabilityStepTest, PartialFactorsOfThe2018Standard) {
    test::ScratchFolder folder;
    test::EngineContextScope scope(folder.path());
    fill();   // the context starts from empty tables
    // A 12 m wide base at the check point (-10.0 m).
    for (int slot = 0; slot < kBlockSlots; ++slot) block(slot).kind = -1;
    BlockRecord& b = block(0);
    b.kind = kBlockArbitrary;
    b.vertexCount = 4;
    const double xs[4] = {0, 12, 12, 0}, ys[4] = {0, 0, 10, 10};
    for (int i = 0; i < 4; ++i) {
        b.vertexX[i] = xs[i];
        b.vertexY[i] = ys[i];
    }
    b.placementY = -10;
    checkPoints[0].checkLevel = -10;
    checkPoints[0].memberFlags[0] = 1;
    condition.calculationMethod = 2;
    condition.h30StabilityFactors[0][0] = {0.9, 1.1, 1.0};   // sliding γR, γS, m
    condition.h30StabilityFactors[0][1] = {1.0, 1.0, 1.0};   // overturning
    assembleStabilityForces();
    computeH30Stability();
    const H30StabilityResult& h = stabilityCase(0).h30[0];
    // Rd = 0.9 (1950 × 0.6 + 30) = 1080, Sd = 1.1 × 1000 = 1100: 1.0185 → 1.019, OUT.
    EXPECT_DOUBLE_EQ(h.resistanceS, 1080);
    EXPECT_DOUBLE_EQ(h.actionS, 1100);
    EXPECT_NEAR(h.ratioS, 1.019, 1e-9);
    EXPECT_EQ(h.verdictS, kVerdictOut);
    // Rd = 16300 + 60, Sd = 8000: 0.48900 → 0.489, OK.
    EXPECT_NEAR(h.ratioO, 0.489, 1e-9);
    EXPECT_EQ(h.verdictO, kVerdictOk);
    // d = (16360 − 8000) / (1950 + 30) = 4.222, e = 6 − 4.222 = 1.778 ≤ 12/6: OK.
    EXPECT_NEAR(h.resultantDistance, 4.222, 1e-9);
    EXPECT_NEAR(h.baseWidth, 12, 1e-9);
    EXPECT_NEAR(h.eccentricity, 1.778, 1e-9);
    EXPECT_NEAR(h.eccLimit, 2.0, 1e-9);
    EXPECT_EQ(h.eccVerdict, 0);
    // The safety-factor fields stay as reset; the 2018 table is written.
    EXPECT_DOUBLE_EQ(stabilityCase(0).safety[0].slidingFactor[0], 0.0);
    EXPECT_TRUE(folder.exists("各ケースの外力(H30港湾).CSV"));
}

}  // namespace
}  // namespace engine
