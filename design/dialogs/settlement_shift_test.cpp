// The settlement shift over a data set that holds something of every kind it moves: what
// moves by how much, what stays, and that nothing else changes.
#include "design/dialogs/settlement_shift.h"

#include "design/model/defaults.h"
#include "design/model/block_outline.h"
#include "design/model/projectfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace design {
namespace {

// Small against the 0.5 m and 2 m shifts, so a value that moved by the wrong amount, or did not
// move at all, cannot pass.
constexpr double kTol = 1e-9;

// Returns the first empty slot at or after `from`, or -1 when none is left. The fixture uses the
// result directly as an index, so its example has to leave three slots empty.
int freeSlot(const DataSet& ds, int from) {
    for (int s = from; s < kBlockSlotsUsed; ++s)
        if (ds.blocks.slots[s].blockType == kBlockEmpty) return s;
    return -1;
}

// The lambdas in kExpected capture nothing and cannot see Fixture::caisson, so they look the slot
// up again. This gives the same block only while the shift leaves the block kinds alone.
int firstOfKind(const DataSet& ds, int kind) {
    for (int s = 0; s < kBlockSlotsUsed; ++s)
        if (ds.blocks.slots[s].blockType == kind) return s;
    return -1;
}

// The caisson example with a caisson placed at (5, -12), an arbitrary shape at the origin
// (absolute vertices, one of them not set), one placed at (3, -5), a catalogue block, check
// points with unset points, and every switch of the shift on for one value and off for another.
struct Fixture {
    // Owned by the fixture. The shift works in place, so a test that needs unshifted values again
    // builds a new Fixture.
    std::unique_ptr<DataSet> ds = std::make_unique<DataSet>();
    int caisson = -1, absolute = -1, placed = -1, catalogue = -1;

    Fixture() {
        DataSet& d = *ds;
        // The defaults go in first and the example is read over them, into the same data set. The
        // edits below replace single values of that example.
        resetDataToDefaults(d);
        const auto file = std::filesystem::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3";
        // A constructor returns nothing, so the ASSERT_ macros cannot be used here. EXPECT_
        // records the failure and the set-up carries on.
        EXPECT_TRUE(loadProjectData(d, file).ok());
        caisson = firstOfKind(d, kBlockCaisson);
        EXPECT_GE(caisson, 0);
        // Fixed numbers in place of the example's own, so that the table can expect (5, -12.5)
        // after settling and (7, -12.5) with the sideways shift.
        d.blocks.slots[caisson].caisson.placementX = 5;
        d.blocks.slots[caisson].caisson.placementY = -12;

        absolute = freeSlot(d, 0);
        PolygonBlockPart& a = d.blocks.slots[absolute].polygon;
        d.blocks.slots[absolute].blockType = kBlockArbitrary;
        // Both coordinates within 0.0001 of zero select the branch of moveArbitraryShape that
        // moves the vertices and leaves the placement at the origin.
        a.placementX = a.placementY = 0;
        a.vertexCount = 4;
        // The fourth vertex has only its x unset. One unset coordinate is enough to hold the whole
        // point, so its y must stay at -3.
        a.vertexX = {0, 4, 2, kUnsetCoordinate};
        a.vertexY = {-10, -10, -8, -3};
        // Written after the two assignments above, which replace the whole list. The value is 7
        // and not 9999, so only the vertex count can keep this point from moving.
        a.vertexX[4] = 7;  // beyond the count: not a vertex in use
        a.vertexY[4] = 7;
        a.labelX = 2, a.labelY = -9, a.centroidX = 2, a.centroidY = -9.5;

        placed = freeSlot(d, absolute + 1);
        PolygonBlockPart& p = d.blocks.slots[placed].polygon;
        d.blocks.slots[placed].blockType = kBlockArbitrary;
        // A placement off the origin selects the other branch: the vertices are offsets. The
        // corner (1, 1) lies at (4, -4) and goes to (6, -4.5) through the placement alone.
        p.placementX = 3, p.placementY = -5;
        p.vertexCount = 3;
        p.vertexX = {0, 1, 1};
        p.vertexY = {0, 0, 1};

        catalogue = freeSlot(d, placed + 1);
        d.blocks.slots[catalogue].blockType = kBlockUprightCatalogue;
        // A placement is written although this kind is not moved: if the shift treated the slot as
        // an upright block, (1, 1) would change and the comparison of the slots would fail.
        d.blocks.slots[catalogue].upright.placementX = 1;
        d.blocks.slots[catalogue].upright.placementY = 1;
        // The shift rebuilds the outline of each slot, so the outlines must already match the
        // block data before it runs. Otherwise the rebuild itself would show up as a change.
        for (int s = 0; s < kBlockSlotsUsed; ++s) buildBlockOutline(d, s);

        CheckPointTable& cp = d.checkPoints;
        cp.CheckPointCount = 2;
        // All records get the same crest level, so the method alone decides: record 0 with method
        // 2 moves to -3.5, record 1 with method 1 stays at -3.
        for (CheckPointRecord& r : cp.records) r.provisionalBackfillValues[0] = -3;
        cp.records[0].pointX[0] = 3, cp.records[0].pointLevel[0] = -10;
        cp.records[0].pointX[1] = kUnsetCoordinate, cp.records[0].pointLevel[1] = kUnsetCoordinate;
        // The x is a real value and only the level is unset. The point is held as a whole, so x
        // must stay 5 even under the 2 m sideways shift.
        cp.records[0].frontToeX = 5, cp.records[0].frontToeY = kUnsetCoordinate;  // an empty toe field
        cp.records[0].rearToeX = 7, cp.records[0].rearToeY = -11;
        cp.records[0].provisionalBackfillMethod = 2;
        cp.records[1].provisionalBackfillMethod = 1;
        cp.records[2].pointLevel[0] = -1;  // beyond the count

        d.limitStateWaves.limitStateSwitch = 1;
        // The fatigue sets are limited by this count, so index 1 moves and index 2 stays. The
        // ultimate sets have no count of their own here: the shift passes a fixed 4, so index 3
        // moves and index 4 stays.
        d.limitStateWaves.fatigueSetCount = 2;
        d.limitStateWaves.ultimateSets.frontGroundLevel = {-10, -10, -10, -10, -10};
        d.limitStateWaves.fatigueSets.offshoreGroundLevel = {-20, -20, -20};
        d.waves.frontGroundLevel[4] = -10;  // no fifth tide level

        DesignConditions& c = d.conditions;
        // Only mode 1 marks a limit level that moves. The upper one goes from 3 to 2.5, while the
        // lower one, in mode 0, stays at -9.
        c.waveUpperLimitMode = 1, c.waveUpperLimitLevel = 3;
        c.waveLowerLimitMode = 0, c.waveLowerLimitLevel = -9;
        c.dynamicPressureGroundMode = 2, c.dynamicPressureGroundOutside = -11, c.dynamicPressureGroundInside = -12;
        // Two layers in use: the second one's top goes from 1 to 0.5, and the third one's stays at
        // 4.
        c.cellularPullOutCheck = 1, c.pullOutLoadLayerCount = 2;
        c.pullOutLoadLayers.upperLevel = {2, 1, 4, 4};
        c.pullOutLoadLayers.lowerLevel = {1, 0, 4, 4};

        d.waves.slopingTopFormula = 1;
        // Each end is an x followed by a level. The four numbers differ, so a mixed-up point or
        // coordinate shows in the table.
        d.waves.slopeLowerEnd = {1, 2};
        d.waves.slopeUpperEnd = {3, 4};

        GroundSectionTable& g = d.groundSections;
        // A reference level moves only if both the kind and the gradient allow it. Sections 0 and
        // 4 have a matching kind but a zero gradient, section 3 has a gradient but the wrong kind;
        // only sections 1 and 2 move, by -0.5.
        g.sections[0].groundKind = 3, g.sections[0].cohesion = {0, 20, -15};    // no gradient
        g.sections[1].groundKind = 2, g.sections[1].cohesion = {2.5, 20, -15};  // clayey
        g.sections[2].groundKind = 5, g.sections[2].scp[5] = 1.5, g.sections[2].scp[7] = -18;
        g.sections[3].groundKind = 1, g.sections[3].cohesion = {2.5, 20, -15};  // sandy
        g.sections[4].groundKind = 4, g.sections[4].scp[5] = 0, g.sections[4].scp[7] = -18;

        // The indices count from 0, so row list 23 belongs to case 24. Its second row lies outside
        // the count of 1 and has to stay.
        d.otherForces.rowCounts[23] = 1;
        d.otherForces.rows[23][0].positionX = 1, d.otherForces.rows[23][0].positionY = 1;
        d.otherForces.rows[23][1].positionY = 1;  // beyond the count
        d.limitStateForces.rowCounts[12] = 1;
        d.limitStateForces.rows[12][0].positionY = 1;
        d.trialForces.rowCounts[1] = 1;
        d.trialForces.rows[1][0].positionY = 1;
        d.dimensionPoints.pointCounts[4] = 1;
        d.dimensionPoints.pointY[4][0] = 1;
        d.dimensionPoints.pointY[4][1] = 1;  // beyond the count

        // Zero has no special meaning for the anchor, unlike the placement of an arbitrary shape:
        // (0, 0) goes to (2, -0.5).
        d.anchor.anchorX = 0, d.anchor.anchorY = 0;
    }
};

// One value to watch, read through a plain function pointer, so the lambdas in the table must not
// capture anything.
struct Expected {
    const char* what;
    double (*value)(const DataSet&);
    // The last two columns differ only for x values that move: a level ends up the same in both,
    // and a value that stays has one number three times.
    double before, settled, shifted;  // before; after 0.5 m; after 0.5 m and 2 m sideways
};

// Most groups pair a value that moves with a neighbour that a switch, a kind, a count or the unset
// mark holds back. A new row needs its `before` number set in Fixture or present in the example.
const Expected kExpected[] = {
    // Check point 0: the check point moves, (9999, 9999) and (5, 9999) stay, the rear toe moves.
    {"check point x", [](const DataSet& d) { return d.checkPoints.records[0].pointX[0]; }, 3, 3, 5},
    {"check point level", [](const DataSet& d) { return d.checkPoints.records[0].pointLevel[0]; }, -10, -10.5, -10.5},
    {"negative point x", [](const DataSet& d) { return d.checkPoints.records[0].pointX[1]; }, 9999, 9999, 9999},
    {"negative point level", [](const DataSet& d) { return d.checkPoints.records[0].pointLevel[1]; }, 9999, 9999, 9999},
    {"front toe x", [](const DataSet& d) { return d.checkPoints.records[0].frontToeX; }, 5, 5, 5},
    {"front toe level", [](const DataSet& d) { return d.checkPoints.records[0].frontToeY; }, 9999, 9999, 9999},
    {"rear toe x", [](const DataSet& d) { return d.checkPoints.records[0].rearToeX; }, 7, 7, 9},
    {"rear toe level", [](const DataSet& d) { return d.checkPoints.records[0].rearToeY; }, -11, -11.5, -11.5},
    {"back-fill crest", [](const DataSet& d) { return d.checkPoints.records[0].provisionalBackfillValues[0]; }, -3,
     -3.5, -3.5},
    {"no back-fill", [](const DataSet& d) { return d.checkPoints.records[1].provisionalBackfillValues[0]; }, -3, -3,
     -3},
    {"point 3 (not in use)", [](const DataSet& d) { return d.checkPoints.records[2].pointLevel[0]; }, -1, -1, -1},
    // Blocks.
    {"caisson x", [](const DataSet& d) { return d.blocks.slots[firstOfKind(d, kBlockCaisson)].caisson.placementX; }, 5,
     5, 7},
    {"caisson level", [](const DataSet& d) { return d.blocks.slots[firstOfKind(d, kBlockCaisson)].caisson.placementY; },
     -12, -12.5, -12.5},
    // Levels by their switches.
    {"crown (entered)", [](const DataSet& d) { return d.conditions.waveUpperLimitLevel; }, 3, 2.5, 2.5},
    {"pressure bottom (automatic)", [](const DataSet& d) { return d.conditions.waveLowerLimitLevel; }, -9, -9, -9},
    {"dynamic ground outside", [](const DataSet& d) { return d.conditions.dynamicPressureGroundOutside; }, -11, -11.5,
     -11.5},
    {"dynamic ground inside", [](const DataSet& d) { return d.conditions.dynamicPressureGroundInside; }, -12, -12.5,
     -12.5},
    {"pull-out layer 2 top", [](const DataSet& d) { return d.conditions.pullOutLoadLayers.upperLevel[1]; }, 1, 0.5,
     0.5},
    {"pull-out layer 2 bottom", [](const DataSet& d) { return d.conditions.pullOutLoadLayers.lowerLevel[1]; }, 0, -0.5,
     -0.5},
    {"pull-out layer 3 (not in use)", [](const DataSet& d) { return d.conditions.pullOutLoadLayers.upperLevel[2]; }, 4,
     4, 4},
    {"ultimate set 3 front", [](const DataSet& d) { return d.limitStateWaves.ultimateSets.frontGroundLevel[3]; }, -10,
     -10.5, -10.5},
    {"ultimate set 4 front", [](const DataSet& d) { return d.limitStateWaves.ultimateSets.frontGroundLevel[4]; }, -10,
     -10, -10},
    {"fatigue set 1 offshore", [](const DataSet& d) { return d.limitStateWaves.fatigueSets.offshoreGroundLevel[1]; },
     -20, -20.5, -20.5},
    {"fatigue set 2 offshore", [](const DataSet& d) { return d.limitStateWaves.fatigueSets.offshoreGroundLevel[2]; },
     -20, -20, -20},
    {"fifth tide level's front", [](const DataSet& d) { return d.waves.frontGroundLevel[4]; }, -10, -10, -10},
    {"slope point A x", [](const DataSet& d) { return d.waves.slopeLowerEnd[0]; }, 1, 1, 3},
    {"slope point B level", [](const DataSet& d) { return d.waves.slopeUpperEnd[1]; }, 4, 3.5, 3.5},
    // Ground reference levels: with a gradient only, and only for their kinds.
    {"clayey, no gradient", [](const DataSet& d) { return d.groundSections.sections[0].cohesion[2]; }, -15, -15, -15},
    {"clayey, gradient", [](const DataSet& d) { return d.groundSections.sections[1].cohesion[2]; }, -15, -15.5, -15.5},
    {"SCP, gradient", [](const DataSet& d) { return d.groundSections.sections[2].scp[7]; }, -18, -18.5, -18.5},
    {"sandy", [](const DataSet& d) { return d.groundSections.sections[3].cohesion[2]; }, -15, -15, -15},
    {"sandy over SCP, no gradient", [](const DataSet& d) { return d.groundSections.sections[4].scp[7]; }, -18, -18,
     -18},
    // Forces and dimension points within their counts.
    {"force of case 24", [](const DataSet& d) { return d.otherForces.rows[23][0].positionY; }, 1, 0.5, 0.5},
    {"force beyond the count", [](const DataSet& d) { return d.otherForces.rows[23][1].positionY; }, 1, 1, 1},
    {"limit-state force of case 13", [](const DataSet& d) { return d.limitStateForces.rows[12][0].positionY; }, 1, 0.5,
     0.5},
    {"trial force of the pull case", [](const DataSet& d) { return d.trialForces.rows[1][0].positionY; }, 1, 0.5, 0.5},
    {"dimension point", [](const DataSet& d) { return d.dimensionPoints.pointY[4][0]; }, 1, 0.5, 0.5},
    {"dimension point beyond the count", [](const DataSet& d) { return d.dimensionPoints.pointY[4][1]; }, 1, 1, 1},
    // The anchor of a data set without anchor.
    {"anchor x", [](const DataSet& d) { return d.anchor.anchorX; }, 0, 0, 2},
    {"anchor y", [](const DataSet& d) { return d.anchor.anchorY; }, 0, -0.5, -0.5},
};

TEST(SettlementShiftTest, WhatMovesAndWhatStays) {
    // The run without a sideways shift shows that settling alone leaves the x values where they
    // are.
    for (const SettlementShift shift : {SettlementShift{0.5, 0}, SettlementShift{0.5, 2.0}}) {
        Fixture f;
        SCOPED_TRACE("horizontal shift " + std::to_string(shift.horizontalShift));
        // Checks the starting values too, so that a changed example or fixture is reported as such
        // and not as an error of the shift.
        for (const Expected& e : kExpected) EXPECT_NEAR(e.value(*f.ds), e.before, kTol) << e.what << " before";
        // A copy, not a reference, so it keeps the tide levels from before the shift. They are
        // compared exactly because nothing may be added to them.
        const std::array tides = f.ds->tideLevels.levels;
        applySettlementShift(*f.ds, shift);
        for (const Expected& e : kExpected)
            EXPECT_NEAR(e.value(*f.ds), shift.horizontalShift == 0 ? e.settled : e.shifted, kTol) << e.what;
        EXPECT_EQ(f.ds->tideLevels.levels, tides);
    }
}

TEST(SettlementShiftTest, BlocksMoveWithTheirOutlines) {
    Fixture f;
    // A full copy to measure against: the caisson's outline, label and centroid come from the
    // example, so the test checks differences and not fixed numbers.
    const auto before = std::make_unique<DataSet>(*f.ds);
    applySettlementShift(*f.ds, {0.5, 2.0});
    const DataSet& d = *f.ds;

    // The caisson's outline is rebuilt 2 m to the right and 0.5 m lower.
    const CaissonBlockPart &c0 = before->blocks.slots[f.caisson].caisson, &c = d.blocks.slots[f.caisson].caisson;
    // Stops the test if the outline is missing, since the loop below would otherwise pass without
    // comparing a single corner.
    ASSERT_GT(c.outlineCount, 4);
    EXPECT_EQ(c.outlineCount, c0.outlineCount);
    for (int i = 0; i < c.outlineCount; ++i) {
        EXPECT_NEAR(c.outlineX[i], c0.outlineX[i] + 2.0, kTol) << i;
        EXPECT_NEAR(c.outlineY[i], c0.outlineY[i] - 0.5, kTol) << i;
    }
    EXPECT_NEAR(c.labelY, c0.labelY - 0.5, kTol);
    EXPECT_NEAR(c.centroidX, c0.centroidX + 2.0, kTol);

    // At the origin: the placement stays, the vertices in use move, an unset one stays.
    const PolygonBlockPart& a = d.blocks.slots[f.absolute].polygon;
    EXPECT_EQ(a.placementX, 0);
    EXPECT_EQ(a.placementY, 0);
    // The first three vertices move by (2, -0.5), for example (4, -10) to (6, -10.5). The fourth
    // is unset and the fifth lies beyond the count, so both keep their numbers.
    const double ax[] = {2, 6, 4, kUnsetCoordinate, 7}, ay[] = {-10.5, -10.5, -8.5, -3, 7};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(a.vertexX[i], ax[i], kTol) << i;
        EXPECT_NEAR(a.vertexY[i], ay[i], kTol) << i;
    }
    EXPECT_NEAR(a.labelX, 4, kTol);
    EXPECT_NEAR(a.centroidY, -10, kTol);

    // Placed off the origin: the placement moves, the relative vertices stay.
    const PolygonBlockPart& p = d.blocks.slots[f.placed].polygon;
    EXPECT_NEAR(p.placementX, 5, kTol);
    EXPECT_NEAR(p.placementY, -5.5, kTol);
    // Compared exactly: relative vertices must not be touched, not even by a rounding error.
    EXPECT_EQ(p.vertexX, before->blocks.slots[f.placed].polygon.vertexX);
    EXPECT_EQ(p.vertexY, before->blocks.slots[f.placed].polygon.vertexY);

    // A block of catalogue values stays as it was.
    EXPECT_TRUE(d.blocks.slots[f.catalogue] == before->blocks.slots[f.catalogue]);
}

// Puts back, from `original`, exactly the values the shift may change (and rebuilds the
// outlines), so that any other change shows as a difference.
void restoreMovedValues(DataSet& d, const DataSet& o) {
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        BlockRecord& b = d.blocks.slots[s];
        const BlockRecord& ob = o.blocks.slots[s];
        // Covers just the three points that Mover::part moves. Anything else in a block part that
        // changed is left in place and shows up in the comparison.
        auto header = [](BlockPartHeader& h, const BlockPartHeader& oh) {
            h.placementX = oh.placementX, h.placementY = oh.placementY;
            h.labelX = oh.labelX, h.labelY = oh.labelY;
            h.centroidX = oh.centroidX, h.centroidY = oh.centroidY;
        };
        // Puts back each part of the slot whatever its kind. A move applied to the wrong part is
        // therefore hidden here, and the tests above have to catch it.
        header(b.polygon, ob.polygon);
        b.polygon.vertexX = ob.polygon.vertexX;
        b.polygon.vertexY = ob.polygon.vertexY;
        header(b.caisson, ob.caisson);
        header(b.upright, ob.upright);
        header(b.layered, ob.layered);
        header(b.slopingTop, ob.slopingTop);
        // Must follow the lines above: the outline is derived from the placement and the vertices,
        // so it is rebuilt from the restored values and not copied.
        buildBlockOutline(d, s);
    }
    for (int j = 0; j < kCheckPointsUsed; ++j) {
        CheckPointRecord& r = d.checkPoints.records[j];
        const CheckPointRecord& orr = o.checkPoints.records[j];
        r.pointX = orr.pointX, r.pointLevel = orr.pointLevel;
        r.frontToeX = orr.frontToeX, r.frontToeY = orr.frontToeY, r.rearToeX = orr.rearToeX, r.rearToeY = orr.rearToeY;
        // Only the crest level at index 0 may move, so a change in the other back-fill values
        // stays visible.
        r.provisionalBackfillValues[0] = orr.provisionalBackfillValues[0];
    }
    auto waves = [](auto& w, const auto& ow) {
        w.frontGroundLevel = ow.frontGroundLevel, w.offshoreGroundLevel = ow.offshoreGroundLevel;
        w.depthDLevel = ow.depthDLevel, w.depthHPrimeLevel = ow.depthHPrimeLevel;
    };
    waves(d.waves, o.waves);
    waves(d.limitStateWaves.ultimateSets, o.limitStateWaves.ultimateSets);
    waves(d.limitStateWaves.fatigueSets, o.limitStateWaves.fatigueSets);
    d.waves.slopeLowerEnd = o.waves.slopeLowerEnd, d.waves.slopeUpperEnd = o.waves.slopeUpperEnd;
    d.dimensionPoints.pointX = o.dimensionPoints.pointX, d.dimensionPoints.pointY = o.dimensionPoints.pointY;
    auto forces = [](auto& t, const auto& ot) {
        // Runs over the whole table and not just the rows in use. Only the positions are put back,
        // so a changed force value or row count would still show.
        for (std::size_t c = 0; c < t.rows.size(); ++c)
            for (std::size_t i = 0; i < t.rows[c].size(); ++i) {
                t.rows[c][i].positionX = ot.rows[c][i].positionX;
                t.rows[c][i].positionY = ot.rows[c][i].positionY;
            }
    };
    forces(d.otherForces, o.otherForces);
    forces(d.limitStateForces, o.limitStateForces);
    forces(d.trialForces, o.trialForces);
    DesignConditions& c = d.conditions;
    c.waveUpperLimitLevel = o.conditions.waveUpperLimitLevel;
    c.waveLowerLimitLevel = o.conditions.waveLowerLimitLevel;
    c.dynamicPressureGroundOutside = o.conditions.dynamicPressureGroundOutside;
    c.dynamicPressureGroundInside = o.conditions.dynamicPressureGroundInside;
    c.pullOutLoadLayers.upperLevel = o.conditions.pullOutLoadLayers.upperLevel;
    c.pullOutLoadLayers.lowerLevel = o.conditions.pullOutLoadLayers.lowerLevel;
    for (int s = 0; s < kGroundSectionsUsed; ++s) {
        // Of the soil values only the two reference levels are put back. The gradients and
        // strengths beside them must have survived the shift unchanged.
        d.groundSections.sections[s].cohesion[2] = o.groundSections.sections[s].cohesion[2];
        d.groundSections.sections[s].scp[7] = o.groundSections.sections[s].scp[7];
    }
    d.anchor.anchorX = o.anchor.anchorX, d.anchor.anchorY = o.anchor.anchorY;
}

TEST(SettlementShiftTest, NothingElseChangesAndTheOppositeShiftRestores) {
    for (const char* example : {"caisson_breakwater", "caisson_limit_state", "block_wall", "caisson_clay"}) {
        SCOPED_TRACE(example);
        Fixture f;
        // The first example keeps the fixture's edits, with its mix of switches. For the others
        // the fixture's data are replaced by the file as it stands.
        if (std::string(example) != "caisson_breakwater") {
            resetDataToDefaults(*f.ds);
            ASSERT_TRUE(loadProjectData(
                            *f.ds, std::filesystem::path(KZ_SOURCE_DIR) / "examples" / (std::string(example) + ".QJ3"))
                            .ok());
            for (int s = 0; s < kBlockSlotsUsed; ++s) buildBlockOutline(*f.ds, s);
        }
        const auto original = std::make_unique<DataSet>(*f.ds);
        applySettlementShift(*f.ds, {0.5, 2.0});
        // The values are restored in a second copy, because the shifted data set is still needed
        // for the way back.
        auto restored = std::make_unique<DataSet>(*f.ds);
        restoreMovedValues(*restored, *original);
        EXPECT_TRUE(*restored == *original) << "a value outside the shift's list changed";

        // The opposite shift brings every value back (to rounding: the file's 15 digits).
        EXPECT_NE(projectDataLines(*f.ds, kSaveDataFile), projectDataLines(*original, kSaveDataFile));
        // The way back has to take the same branches as the way out. An arbitrary shape placed at
        // (-2, 0.5) would land on the origin and then have its vertices moved instead, so the
        // examples must not hold such a placement.
        applySettlementShift(*f.ds, {-0.5, -2.0});
        EXPECT_EQ(projectDataLines(*f.ds, kSaveDataFile), projectDataLines(*original, kSaveDataFile));
        for (int s = 0; s < kBlockSlotsUsed; ++s) {
            const CaissonBlockPart &c = f.ds->blocks.slots[s].caisson, &oc = original->blocks.slots[s].caisson;
            // Compared with a tolerance, since adding and then subtracting a shift can leave a
            // difference in the last bits. A slot whose caisson part has no outline passes with
            // nothing to compare.
            for (int i = 0; i < c.outlineCount; ++i) EXPECT_NEAR(c.outlineY[i], oc.outlineY[i], kTol);
        }
    }
}

}  // namespace
}  // namespace design
