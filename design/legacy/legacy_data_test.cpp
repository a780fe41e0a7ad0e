// A whole old data set: the side files in every layout and at their version gates, the
// completion of the main data between them, and the numbers the layouts' rules give. Files
// are built item by item from the layout tables (legacy_fixtures.h).
#include "design/legacy/legacy_data.h"

#include "design/legacy/legacy_fixtures.h"
#include "design/legacy/legacy_test_support.h"
#include "platform/notifier.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace design::legacy {
namespace {

using namespace test;

using Read = Outcome;

// Checks the reader from files on disk to the finished data set. A test builds an OldDataSet, has
// its files written into the folder and passes the main file's path to readLegacyDataFiles. The
// expectations then compare fields of the DataSet with the numbers and texts that the fixture
// recorded under its item labels. Rules that depend on the version are tried on both sides of
// their gate, so an item read too early or too late shows. Where fields are compared, the error
// result is asserted first, because a failed reading leaves a partly filled data set.
class LegacyDataTest : public ::testing::Test {
protected:
    // Each call writes a whole set again under the stem, so a loop over versions works on new
    // files in the same folder. The result comes back whatever the error says, with path, boxes
    // and data together; the caller has to look at error before using the data.
    std::unique_ptr<Read> read(const OldDataSet& set, bool qj2 = true, const std::string& stem = "old") {
        auto r = std::make_unique<Read>();
        r->path = set.write(dir.path(), stem, qj2);
        r->error = readLegacyDataFiles(*r->ds, r->path, r->boxes);
        return r;
    }
    // GoogleTest makes a new fixture object for each test, so tests do not share this member.
    // Loops inside one test do share it and reuse the file names.
    Folder dir;
};

// Returns the caisson part without looking at blockType, so the caller has to name a slot that
// holds a caisson or a cellular block: 0, 1 or 7 with the default kinds.
const CaissonBlockPart& caissonAt(const DataSet& d, int slot) { return d.blocks.slots[slot].caisson; }
// Puts the numbers in the order in which a force row stands in the file, so that the result can be
// compared directly with four neighbouring fixture values.
Values forces(const OtherForceRow& r) { return {r.verticalForce, r.horizontalForce, r.positionX, r.positionY}; }

// Version 4004 lies above every gate of this wall file, so all appendices are present. An appendix
// has entries just for the slots it applies to, without gaps, so an index into its label counts
// matching slots and is not a slot number.
TEST_F(LegacyDataTest, WallFileItemsReachTheirSlots) {
    const OldDataSet set(4004);
    auto r = read(set);
    ASSERT_EQ(r->error, FileError::None);
    EXPECT_TRUE(r->boxes.shown.empty());
    const DataSet& d = *r->ds;
    const OldFile& f = set.wall;
    // Caisson (slot 0): its record, then the appendices of caissons.
    const CaissonBlockPart& k = caissonAt(d, 0);
    EXPECT_EQ(d.blocks.slots[0].blockType, kBlockCaisson);
    EXPECT_EQ(k.footingType, f.at("s0.1"));
    EXPECT_EQ(k.materialClass, f.at("s0.2"));
    // The fixture writes a blank at each end of the name. Block names are expected trimmed, while
    // the shape name further down keeps its blanks.
    EXPECT_EQ(k.name, "ブロック0");
    EXPECT_EQ((Values{k.placementX, k.placementY}), first(f.values.at("s0.4"), 2));
    EXPECT_EQ(first(k.unitWeights, 6), f.values.at("s0.5"));
    EXPECT_EQ((Values{k.labelX, k.labelY, k.centroidX, k.centroidY}), cat({f.values.at("s0.6"), f.values.at("s0.7")}));
    // The fixture keeps integers as doubles too, so the counts are cast before the comparison.
    EXPECT_EQ((Values{double(k.roomCountTransverse), double(k.roomCountLongitudinal)}), f.values.at("s0.8"));
    EXPECT_EQ((Values{k.height, k.bottomSlabThickness, k.footingHeight, k.verticalReserve, k.width, k.footingLength,
                      k.sideWallThicknessTransverse, k.partitionThicknessTransverse, k.length,
                      k.sideWallThicknessLongitudinal, k.partitionThicknessLongitudinal, k.mEquivalentLength,
                      k.haunchWidth, k.haunchHeight, k.footingHaunch, k.haunchReserve}),
              cat({f.values.at("s0.9"), f.values.at("s0.10"), f.values.at("s0.11"), f.values.at("s0.12")}));
    EXPECT_EQ(first(k.roomWidthsTransverse, 8), f.values.at("s0.13"));
    EXPECT_EQ(first(k.roomWidthsLongitudinal, 8), f.values.at("s0.14"));
    // Item 15, fixed at 2 by the fixture. It also sets how many rows of appendix 8 this slot has,
    // which is why layers 0 and 1 differ from the others below.
    EXPECT_EQ(k.fillingLayerCount, 2);
    EXPECT_EQ(k.fillingLayerNames[7], "層7");
    // Layers 0 and 1 take every cell column from the appendix; the others keep item 17.
    EXPECT_EQ(first(k.fillingLayerThickness[1], 8),
              Values(f.values.at("8").begin() + 8, f.values.at("8").begin() + 16));
    // Item 17 has one number per layer, and it lands in cell column 0. Layer 5 lies beyond the
    // count of 2, so no appendix row replaces it.
    EXPECT_EQ(k.fillingLayerThickness[5][0], f.at("s0.17", 5));
    EXPECT_EQ(first(k.fillingSaturatedUnitWeight, 8), f.values.at("s0.18"));
    EXPECT_EQ(first(k.fillingWetUnitWeight, 8), f.values.at("s0.19"));
    EXPECT_EQ(first(k.fillingSubmergedUnitWeight, 8), f.values.at("s0.20"));
    // The two counts come from items 21 and 23, on either side of the coordinates, and do not
    // limit how many are read: all 148 points are expected with counts of 10 and 30.
    EXPECT_EQ(k.outerOutlineCount, 10);
    EXPECT_EQ(k.outlineCount, 30);
    EXPECT_EQ(first(k.outlineX, 148), f.values.at("s0.22x"));
    EXPECT_EQ(first(k.outlineY, 148), f.values.at("s0.22y"));
    EXPECT_EQ(first(k.fillingMaterialClass, 8), first(f.values.at("6"), 8));
    EXPECT_EQ(k.fillingThicknessPerRoom, f.at("8.mode", 0));
    EXPECT_EQ(k.topBandPresent, f.at("12.band", 0));
    EXPECT_EQ((Values{k.topBandHeight, k.topBandHaunchHeight, k.topBandSideWallThickness, k.topBandPartitionThickness}),
              first(f.values.at("12.four"), 4));
    EXPECT_EQ(k.constructionPitchCount, f.at("12.pitches", 0));
    EXPECT_EQ(first(k.constructionPitches, 8), first(f.values.at("12.eight"), 8));
    EXPECT_EQ(k.topBandDepthFromTop, f.at("13", 0));
    EXPECT_EQ(k.topBandLoweredPartitions, f.at("14", 0));
    // The second caisson (slot 7) takes the second entries of the caisson appendices.
    EXPECT_EQ(caissonAt(d, 7).topBandDepthFromTop, f.at("13", 1));
    EXPECT_EQ(first(caissonAt(d, 7).fillingMaterialClass, 8), first(f.values.at("6"), 8, 16));
    // Cellular block (slot 1): pull-out switches, side walls and four slit groups.
    const CaissonBlockPart& c = caissonAt(d, 1);
    EXPECT_EQ(first(c.fillingPullOutSwitch, 8), f.values.at("7"));
    EXPECT_EQ(c.sideWallMode, f.at("11.side"));
    // The groups stand in the order outside wall, inside wall, spare, transverse partition, each
    // with 1 switch, 2 sizes and 8 widths. Group 2 therefore has switch 2, the sizes of group 3
    // start at 3 * 2 = 6, and the widths of group 1 at 8.
    EXPECT_EQ(c.spareSlit.present, f.at("11.switch", 2));
    EXPECT_EQ((Values{c.transversePartitionSlit.depthFromTop, c.transversePartitionSlit.openingHeight}),
              first(f.values.at("11.two"), 2, 6));
    EXPECT_EQ(first(c.insideWallSlit.openingWidths, 8), first(f.values.at("11.eight"), 8, 8));
    EXPECT_EQ(c.transverseSideWallSlit, SlitShape{}) << "the fifth group keeps its defaults";
    // Appendix 12 exists for kind 2 alone, so the cellular block has nothing to read here.
    EXPECT_EQ(c.topBandPresent, 0);
    // Upright block by dimensions (slot 2) and by layer volumes (slot 3).
    const UprightBlockPart& u = d.blocks.slots[2].upright;
    EXPECT_EQ(u.materialClass, f.at("s2.2"));
    EXPECT_EQ(u.name, "消波2");
    EXPECT_EQ((Values{u.placementX, u.placementY, u.concreteVolume}), f.values.at("s2.4"));
    EXPECT_EQ(first(u.unitWeights, 6), f.values.at("s2.5"));
    EXPECT_EQ((Values{u.labelX, u.labelY, u.centroidX, u.centroidY}), cat({f.values.at("s2.6"), f.values.at("s2.7")}));
    EXPECT_EQ((Values{u.actualWeight, u.width, u.height, u.length}), f.values.at("s2.8"));
    EXPECT_EQ(cat({first(u.outlineX, 4), first(u.outlineY, 4)}), cat({f.values.at("s2.9"), f.values.at("s2.10")}));
    EXPECT_EQ(u.faceSlope, f.at("s2.11"));
    const LayeredBlockPart& l = d.blocks.slots[3].layered;
    EXPECT_EQ((Values{l.actualWeight, l.width, l.height, l.length}), f.values.at("s3.8"));
    EXPECT_EQ(first(l.unitWeights, 6), f.values.at("s3.5"));
    // These two items stand in records of kind 8 alone. The fixture fixes them at 0 and 1, so that
    // the index points at an entry of the shape table.
    EXPECT_EQ(l.shapeIndex, 0);
    EXPECT_EQ(l.facingRight, 1);
    // Rectangle (slot 4), arbitrary shape (slot 5) and an empty slot (6) carry the polygon
    // record; the empty slot stays empty and uncounted.
    const PolygonBlockPart& p = d.blocks.slots[4].polygon;
    EXPECT_EQ(p.materialClass, f.at("s4.2"));
    EXPECT_EQ(p.name, "任意4");
    EXPECT_EQ((Values{p.placementX, p.placementY, p.spareValue}), f.values.at("s4.4"));
    EXPECT_EQ(first(p.unitWeights, 6), f.values.at("s4.5"));
    EXPECT_EQ((Values{p.labelX, p.labelY, p.centroidX, p.centroidY}), cat({f.values.at("s4.6"), f.values.at("s4.7")}));
    EXPECT_EQ((Values{double(p.vertexCount), double(p.spareFlag)}), f.values.at("s4.8"));
    EXPECT_EQ(first(p.vertexX, 118), f.values.at("s4.9x"));
    EXPECT_EQ(first(p.vertexY, 118), f.values.at("s4.9y"));
    // Appendix 9 has two values for each slot of kind 0 or 1, in slot order: slot 4 takes entries
    // 0 and 1, slot 5 takes entries 2 and 3.
    EXPECT_EQ((Values{p.weightLength, p.mEquivalentLength}), first(f.values.at("9"), 2));
    EXPECT_EQ(d.blocks.slots[5].polygon.mEquivalentLength, f.at("9", 3));
    EXPECT_EQ(d.blocks.slots[6].blockType, kBlockEmpty);
    EXPECT_EQ(d.blocks.slots[6].polygon.name, "任意6");
    // Slots 0 to 5 and 7 are used. The count is the number of used slots, 7, and not the last used
    // index plus one, which would be 8.
    EXPECT_EQ(d.blocks.BlockCount, 7);
    EXPECT_EQ(first(d.blocks.BlockLetterIndex, 20), f.values.at("letters"));
    // The shape table: texts as read, numbers in the order of the shape file's number line.
    ASSERT_EQ(d.shapes.shapeCount, 2);
    // Entry 1 is checked because its values begin after those of entry 0, so a wrong row count in
    // the first shape would show. Each shape has 2 layer rows of 3 values: layer 1 of shape 1 is
    // row 2 + 1 = 3 and starts at 3 * 3 = 9.
    const BlockShape& s = d.shapes.entries[1];
    EXPECT_EQ(s.name, " 形状1 ");
    EXPECT_EQ(s.kind, "種類1");
    EXPECT_EQ((Values{s.width, s.height, s.depth, s.volume, s.centroidX, s.centroidY}),
              first(f.values.at("shape.numbers"), 6, 6));
    EXPECT_EQ(s.layerCount, 2);
    EXPECT_EQ((Values{s.layerHeight[1], s.layerDeltaVolume[1], s.layerVolume[1], s.layerCentroidX[1]}),
              cat({first(f.values.at("shape.row"), 3, 9), Values{f.at("10.col4", 3)}}));
    EXPECT_EQ(s.pointCount, 3);
    // Points count from 1. With three pairs per shape, pointX[1] is pair 3 of the file, at offset
    // 6, and pointX[3] is pair 5, at offset 10.
    EXPECT_EQ((Values{s.pointX[1], s.pointY[1], s.pointX[3], s.pointY[3]}),
              cat({first(f.values.at("shape.pair"), 2, 6), first(f.values.at("shape.pair"), 2, 10)}));
    EXPECT_EQ(s.segmentCount, 2);
    // Segments count from 1 as well: entry 2 is the second index row of this shape, row 3 of the
    // file, at offset 6. The kind is not part of that row; it comes from the item at the end of
    // the file, one integer per index row.
    EXPECT_EQ((Values{double(s.segmentStart[2]), double(s.segmentEnd[2]), double(s.segmentKind[2])}),
              cat({first(f.values.at("shape.index"), 2, 6), Values{f.at("last", 3)}}));
    EXPECT_EQ(s.centroidPerLayer, f.at("10.extra", 1));
}

// The wall file at each of its gates, read from a file of the version and of the one before.
TEST_F(LegacyDataTest, WallFileGates) {
    // The function `at` gets the data of a file of the gate's version, `before` those of the
    // version just below. Both also get the wall fixture, because the generated numbers differ
    // from file to file.
    struct Gate {
        int version;
        std::function<void(const DataSet&, const OldFile&)> at, before;
    };
    // One entry for each gate of the layout except 3000, from which the file carries the material
    // classes. That gate is covered in WallFixUpsByVersion, since older versions derive the
    // classes from the unit weights.
    const Gate gates[] = {
        {2130,
         [](const DataSet& d, const OldFile& f) {
             // The Y list is compared because it follows the X list: a wrong number of X values
             // would shift it.
             EXPECT_EQ(first(caissonAt(d, 1).outlineY, 148), f.values.at("s1.22y"));
         },
         [](const DataSet& d, const OldFile& f) {
             EXPECT_EQ(first(caissonAt(d, 1).outlineY, 74), f.values.at("s1.22y"));
             // Entry 74 is the first one that the short list of 74 values does not fill.
             EXPECT_EQ(caissonAt(d, 1).outlineY[74], 0);
         }},
        {2200,
         [](const DataSet& d, const OldFile& f) {
             EXPECT_EQ(first(d.blocks.BlockLetterIndex, 20), f.values.at("letters"));
             EXPECT_EQ(d.shapes.shapeCount, 2);
         },
         [](const DataSet& d, const OldFile&) {
             // Letters numbered over the used slots: slots 0-5 and 7 (slot 6 is empty).
             EXPECT_EQ(first(d.blocks.BlockLetterIndex, 8), (Values{0, 1, 2, 3, 4, 5, 0, 6}));
             EXPECT_EQ(d.shapes.shapeCount, 0);
         }},
        {3007,
         [](const DataSet& d, const OldFile& f) {
             EXPECT_EQ(first(caissonAt(d, 1).fillingPullOutSwitch, 8), f.values.at("7"));
         },
         [](const DataSet& d, const OldFile&) {
             EXPECT_EQ(first(caissonAt(d, 1).fillingPullOutSwitch, 8), repeat(8, 0));
         }},
        {3009,
         [](const DataSet& d, const OldFile& f) {
             EXPECT_EQ(first(caissonAt(d, 0).fillingLayerThickness[0], 8), first(f.values.at("8"), 8));
             EXPECT_EQ(caissonAt(d, 0).fillingThicknessPerRoom, f.at("8.mode", 0));
         },
         [](const DataSet& d, const OldFile& f) {
             // Column 0 copied to the other two cell columns across (3 cells), the mode 0.
             const double t0 = f.at("s0.17", 1);
             EXPECT_EQ(first(caissonAt(d, 0).fillingLayerThickness[1], 4), (Values{t0, t0, t0, 0}));
             EXPECT_EQ(caissonAt(d, 0).fillingLayerThickness[2][1], 0) << "layer 2 is not in use";
             EXPECT_EQ(caissonAt(d, 0).fillingThicknessPerRoom, 0);
         }},
        {3011,
         [](const DataSet& d, const OldFile& f) { EXPECT_EQ(d.blocks.slots[5].polygon.weightLength, f.at("9", 2)); },
         [](const DataSet& d, const OldFile&) {
             // A length that the file does not have becomes 1.0 and not 0. One field of each
             // polygon slot is checked.
             EXPECT_EQ(d.blocks.slots[5].polygon.weightLength, 1.0);
             EXPECT_EQ(d.blocks.slots[4].polygon.mEquivalentLength, 1.0);
         }},
        {3013,
         [](const DataSet& d, const OldFile& f) {
             EXPECT_EQ(d.shapes.entries[0].layerCentroidX[0], f.at("10.col4", 0));
         },
         [](const DataSet& d, const OldFile&) { EXPECT_EQ(d.shapes.entries[0].layerCentroidX[0], 0); }},
        {3015,
         [](const DataSet& d, const OldFile& f) {
             EXPECT_EQ(caissonAt(d, 1).outsideWallSlit.present, f.at("11.switch", 0));
         },
         [](const DataSet& d, const OldFile&) { EXPECT_EQ(caissonAt(d, 1).outsideWallSlit, SlitShape{}); }},
        {3027, [](const DataSet& d, const OldFile& f) { EXPECT_EQ(caissonAt(d, 0).topBandHeight, f.at("12.four", 0)); },
         [](const DataSet& d, const OldFile&) { EXPECT_EQ(caissonAt(d, 0).topBandHeight, 0); }},
        {3028,
         [](const DataSet& d, const OldFile& f) { EXPECT_EQ(caissonAt(d, 7).topBandDepthFromTop, f.at("13", 1)); },
         [](const DataSet& d, const OldFile&) { EXPECT_EQ(caissonAt(d, 7).topBandDepthFromTop, 0); }},
        {3029,
         [](const DataSet& d, const OldFile& f) { EXPECT_EQ(caissonAt(d, 0).topBandLoweredPartitions, f.at("14", 0)); },
         [](const DataSet& d, const OldFile&) { EXPECT_EQ(caissonAt(d, 0).topBandLoweredPartitions, 0); }},
        {4003,
         [](const DataSet& d, const OldFile& f) { EXPECT_EQ(d.shapes.entries[0].segmentKind[2], f.at("last", 1)); },
         [](const DataSet& d, const OldFile&) { EXPECT_EQ(d.shapes.entries[0].segmentKind[2], 0); }},
    };
    for (const Gate& g : gates) {
        // Both sides are needed: with the gate's own version alone, a reader whose gate is set too
        // low would still pass.
        for (int version : {g.version, g.version - 1}) {
            SCOPED_TRACE(version);
            const OldDataSet set(version);
            auto r = read(set);
            // The shown text, if there is one, is added to the failure message. On an empty list
            // index 0 would be out of range, hence the condition.
            ASSERT_EQ(r->error, FileError::None) << (r->boxes.shown.empty() ? "" : r->boxes.shown[0].text);
            (version == g.version ? g.at : g.before)(*r->ds, set.wall);
        }
    }
}

// Each loop runs over two neighbouring versions, and the lower one makes the reader replace a
// stored value by a derived one. The items are set so that the derived result differs from the
// stored one; otherwise a missing upgrade would go unnoticed.
TEST_F(LegacyDataTest, WallFixUpsByVersion) {
    // Material classes: read up to 2999 from the unit weights (22.6/22.6/12.5 is class 1 for
    // a caisson, whose saturated weight is its wet one; 20/18/10 class 2 for a layer); from
    // 3000 the record's class item.
    for (int version : {2999, 3000}) {
        SCOPED_TRACE(version);
        const OldDataSet set(version, [](OldDataSet& s) {
            s.wall.set["s0.5"] = {22.6, 12.5, 0, 0, 0, 0};
            s.wall.set["s0.2"] = {3};
            // The two numbers are for layers 0 and 1; layers 2 to 7 get generated weights.
            s.wall.set["s0.18"] = {20, 7};
            s.wall.set["s0.19"] = {18, 7};
            s.wall.set["s0.20"] = {10, 7};
        });
        auto r = read(set);
        ASSERT_EQ(r->error, FileError::None);
        const CaissonBlockPart& k = caissonAt(*r->ds, 0);
        EXPECT_EQ(k.materialClass, version == 2999 ? 1 : 3);
        EXPECT_EQ(k.fillingMaterialClass[0], version == 2999 ? 2 : set.wall.at("6", 0));
        // Layer 1 has the weight 7 in all three states, which is expected to give class 3.
        EXPECT_EQ(k.fillingMaterialClass[1], version == 2999 ? 3 : set.wall.at("6", 1));
        // Slot 2 has generated unit weights, and up to 2999 its class is expected to be 1 although
        // the record holds another number.
        EXPECT_EQ(r->ds->blocks.slots[2].upright.materialClass, version == 2999 ? 1 : set.wall.at("s2.2"));
    }
    // The submerged weight of a layer-volume block up to 3032: 22.6 - 10.1 in 64 bits.
    for (int version : {3032, 3033}) {
        SCOPED_TRACE(version);
        // The derived weight draws on two files: the sea-water unit weight A21 of the main file
        // and the first unit weight in the block's record.
        const OldDataSet set(version, [](OldDataSet& s) {
            s.main.set["A21"] = {10.1};
            s.wall.set["s3.5"] = {22.6, 7.5};
        });
        auto r = read(set);
        ASSERT_EQ(r->error, FileError::None);
        // EXPECT_EQ compares doubles exactly, and 22.6 - 10.1 in doubles is not 12.5. The last
        // digits show that the difference is stored without rounding.
        EXPECT_EQ(r->ds->blocks.slots[3].layered.unitWeights[1], version == 3032 ? 12.500000000000002 : 7.5);
    }
    // Caisson outlines: rebuilt from the dimensions before 3028. A caisson without footing
    // (type 5) placed at (2, -5), 10 wide and 8 high lies in x 2..12, y -5..3.
    for (int version : {3027, 3028}) {
        SCOPED_TRACE(version);
        // The dimensions agree with each other for one room each way: 0.5 + 9 + 0.5 = 10 across
        // and 0.5 + 4 + 0.5 = 5 along. The zeros take away footing, partitions and haunches, so
        // that the outer outline is a plain rectangle.
        const OldDataSet set(version, [](OldDataSet& s) {
            s.wall.set["s0.1"] = {5};
            s.wall.set["s0.4"] = {2, -5, 0};
            s.wall.set["s0.8"] = {1, 1};
            s.wall.set["s0.9"] = {8, 0.5, 0, 0};
            s.wall.set["s0.10"] = {10, 0, 0.5, 0};
            s.wall.set["s0.11"] = {5, 0.5, 0, 0};
            s.wall.set["s0.12"] = {0, 0, 0, 0};
            s.wall.set["s0.13"] = {9};
            s.wall.set["s0.14"] = {4};
        });
        auto r = read(set);
        ASSERT_EQ(r->error, FileError::None);
        const CaissonBlockPart& k = caissonAt(*r->ds, 0);
        if (version == 3028) {
            // From 3028 the stored outline is kept. Its generated numbers form no real shape, so
            // the range checks below do not apply to it.
            EXPECT_EQ(k.outerOutlineCount, 10);
            EXPECT_EQ(first(k.outlineX, 148), set.wall.values.at("s0.22x"));
            continue;
        }
        // min_element and max_element return the end of an empty range, which must not be
        // dereferenced; a count that is too small stops the test here.
        ASSERT_GE(k.outerOutlineCount, 4);
        const auto xs = first(k.outlineX, k.outerOutlineCount), ys = first(k.outlineY, k.outerOutlineCount);
        EXPECT_EQ(*std::min_element(xs.begin(), xs.end()), 2);
        EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), 12);
        EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), -5);
        EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), 3);
    }
}

// The versions are the gates 2200 and 3030, each with the one below. Record 14 is the last of the
// fifteen, so a slip in an earlier record shifts it; its values start at 14 times the width of the
// item, 14 * 20 = 280 for the related blocks.
TEST_F(LegacyDataTest, CheckPointFileAndItsGates) {
    for (int version : {2199, 2200, 3029, 3030}) {
        SCOPED_TRACE(version);
        const OldDataSet set(version);
        auto r = read(set);
        ASSERT_EQ(r->error, FileError::None);
        const OldFile& f = set.checkPoints;
        const CheckPointRecord& p = r->ds->checkPoints.records[14];
        EXPECT_EQ(p.index, f.at("1", 14));
        EXPECT_EQ(p.relatedBlockCount, f.at("3", 14));
        EXPECT_EQ(first(p.relatedBlocks, 20), first(f.values.at("4"), 20, 14 * 20));
        EXPECT_EQ((Values{p.pointX[0], p.pointX[1], p.pointLevel[0], p.pointLevel[1]}),
                  cat({first(f.values.at("5"), 2, 28), first(f.values.at("6"), 2, 28)}));
        EXPECT_EQ((Values{p.frontToeX, p.frontToeY, p.rearToeX, p.rearToeY, p.frictionCoefficient}),
                  first(f.values.at("7"), 5, 70));
        // The fixture gives record j the kind j % 5 + 1, so record 14 has 4 + 1 = 5.
        EXPECT_EQ(p.provisionalBackfillMethod, 5);
        EXPECT_EQ(first(p.provisionalBackfillValues, 7), first(f.values.at("9"), 7, 98));
        // Fields that the version does not have are expected to equal those of a data set that was
        // not read into.
        auto fresh = defaultDataSet();
        const CheckPointRecord& none = fresh->checkPoints.records[14];
        const Values mound = version >= 2200
                                 ? cat({first(f.values.at("mound"), 2, 28), Values{f.at("rubble", 14)}})
                                 : Values{none.moundWidthAtPosition, none.moundThickness, double(none.rubbleOrBlock)};
        EXPECT_EQ((Values{p.moundWidthAtPosition, p.moundThickness, double(p.rubbleOrBlock)}), mound);
        EXPECT_EQ(p.apparentSeismicCoefficient,
                  version >= 3030 ? f.at("seismic", 14) : none.apparentSeismicCoefficient);
        // All fifteen records are filled although two are in use, so record 14 can hold values
        // without being counted.
        EXPECT_EQ(r->ds->checkPoints.CheckPointCount, 2) << "the main file's count";
    }
    // The friction coefficient mu2 of the 2007 standard a (kind 3) read as 1.0 becomes 0.8
    // before version 3039, in every record of that kind, used or not.
    for (int version : {3038, 3039}) {
        SCOPED_TRACE(version);
        const OldDataSet set(version, [](OldDataSet& s) {
            // Each record takes seven values, so entries 5, 12 and 19 are value 5 of records 0, 1
            // and 2. The list ends there, and later records get generated numbers.
            s.checkPoints.set["9"] = {0, 0, 0, 0, 0, 1.0, 0, 0, 0, 0, 0, 0, 1.0, 0, 0, 0, 0, 0, 0, 1.0};
        });
        auto r = read(set);
        ASSERT_EQ(r->error, FileError::None);
        const auto& rec = r->ds->checkPoints.records;
        EXPECT_EQ(rec[2].provisionalBackfillMethod, 3);
        EXPECT_EQ(rec[2].provisionalBackfillValues[5], version == 3038 ? 0.8 : 1.0);
        // Record 7 is of kind 3 too, 7 % 5 + 1, but its value is a generated one and not 1.0. It
        // is still expected as 0.8 before 3039, so the replacement goes by the kind and not by the
        // number read.
        EXPECT_EQ(rec[7].provisionalBackfillValues[5], version == 3038 ? 0.8 : set.checkPoints.at("9", 7 * 7 + 5));
        EXPECT_EQ(rec[0].provisionalBackfillValues[5], 1.0) << "kind 1";
    }
}

TEST_F(LegacyDataTest, IntensityFileByLayout) {
    struct Case {
        int version;
        std::string tag;
        bool oldTable;
    };
    // The cases cover no reading before 2200, the tagged layout up to 3030 and the fixed layout
    // from 3031. The tag has to match exactly: with a blank after it the reading still ends
    // without an error, but the records are not taken.
    const Case cases[] = {{2199, "D_ODERE", false}, {2200, "D_ODERE", true}, {2200, "D_ODERE ", false},
                          {3030, "D_ODERE", true},  {3031, "", true},        {3999, "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " [" + c.tag + "]");
        OldDataSet set(c.version);
        // The constructor has already built an intensity file, and a second build on the same
        // object would add its lines to the first. The build therefore starts from an empty one.
        set.intensity = OldFile{};
        buildOldIntensityFile(set.intensity, c.version < 2200 ? 2200 : c.version, c.tag);
        auto r = read(set);
        ASSERT_EQ(r->error, FileError::None);
        const auto& old = r->ds->oldIntensities.records;
        const OldFile& f = set.intensity;
        if (!c.oldTable) {
            EXPECT_EQ(old, OldIntensityTable{}.records);
            continue;
        }
        // Tagged: records 0, 3 and 7 in turn; fixed: every record 0 to 7.
        const int at = c.version <= 3030 ? 1 : 3;
        const OldIntensityRecord& rec = old[3];
        EXPECT_EQ(rec.segmentCount, 2);
        // Row 1 of the record at position `at`, with two rows to a record: (1 * 2 + 1) * 4 = 12 in
        // the tagged file and (3 * 2 + 1) * 4 = 28 in the fixed one.
        EXPECT_EQ((Values{rec.segments[1].upperLevel, rec.segments[1].lowerLevel, rec.segments[1].upperIntensity,
                          rec.segments[1].lowerIntensity}),
                  first(f.values.at("row"), 4, (at * 2 + 1) * 4));
        EXPECT_EQ((Values{rec.upliftIntensity, rec.upliftSwitch}), first(f.values.at("uplift"), 2, at * 2));
        EXPECT_EQ(old[1].segmentCount, c.version <= 3030 ? 0 : 2);
    }
    // The current layout: wave records, then tsunami records, each as the project data file
    // holds one; the front rows of the wave records come from this file.
    const OldDataSet set(4000);
    auto r = read(set);
    ASSERT_EQ(r->error, FileError::None);
    const OldFile& f = set.intensity;
    const PressureIntensityRecord& wave = r->ds->intensities.waveRecords[0];
    EXPECT_EQ(wave.segmentCount[0], 2);
    // A record has two rows for the first side and one for the second. Row 1 thus ends at entry 7,
    // and the row of the second side starts at entry 8.
    EXPECT_EQ(wave.segments[0][1].lowerIntensity, f.at("row", 7));
    EXPECT_EQ(wave.segments[1][0].upperLevel, f.at("row", 8));
    EXPECT_EQ(first(wave.uplift[14], 4), first(f.values.at("uplift"), 4, 56));
    EXPECT_EQ(wave.buoyancyMode, f.at("buoyancy", 0));
    // Eight wave records come first, so tsunami record 7 is record 15 of the file and its two
    // levels start at 15 * 2 = 30.
    const PressureIntensityRecord& tsunami = r->ds->intensities.tsunamiRecords[7];
    EXPECT_EQ((Values{tsunami.buoyancyFrontLevel, tsunami.buoyancyBackLevel}), first(f.values.at("line"), 2, 30));
}

TEST_F(LegacyDataTest, EnteredIntensitiesOfTheOlderLayoutsBecomeWaveRecords) {
    // Entered intensities (D12 = 1) of versions 2200 to 3999 are converted, with the notice;
    // the front rows of record 3 are the old rows.
    for (int version : {3999, 4000}) {
        SCOPED_TRACE(version);
        // The fixture fixes D12 at 0, so the switch for entered intensities has to be set here.
        const OldDataSet set(version, [](OldDataSet& s) { s.main.set["D12"] = {1}; });
        auto r = read(set);
        ASSERT_EQ(r->error, FileError::None);
        const PressureIntensityRecord& rec = r->ds->intensities.waveRecords[3];
        if (version == 4000) {
            EXPECT_TRUE(r->boxes.shown.empty());
            continue;
        }
        ASSERT_EQ(r->boxes.shown.size(), 1u);
        EXPECT_NE(r->boxes.shown[0].text.find("【強度入力】"), std::string::npos);
        EXPECT_EQ(rec.segmentCount[0], 2);
        // Records 0 to 2 hold two rows each: record 3 starts at row 6.
        EXPECT_EQ(rec.segments[0][0].upperLevel, set.intensity.at("row", 6 * 4));
    }
}

TEST_F(LegacyDataTest, TsunamiTrialFileFromVersion4000) {
    // 3999 does not look for the file; 4000 needs it.
    for (int version : {3999, 4000}) {
        SCOPED_TRACE(version);
        const OldDataSet set(version);
        // read() writes and reads in one step. Here the side file has to be removed in between, so
        // the steps are spelled out.
        auto r = std::make_unique<Read>();
        r->path = set.write(dir.path(), "nots");
        fs::remove(dir / "nots.QT2");
        r->error = readLegacyDataFiles(*r->ds, r->path, r->boxes);
        EXPECT_EQ(r->error, version == 3999 ? FileError::None : FileError::CannotOpen);
        if (version == 4000) {
            ASSERT_EQ(r->boxes.shown.size(), 1u);
            EXPECT_EQ(r->boxes.shown[0].caption, "OpenError");
            EXPECT_EQ(r->boxes.shown[0].text,
                      "データファイル(津波トライアル)をオープンできません。ファイルを確認して下さい。\n[" +
                          (dir / "nots.QT2").string() + "]");
        }
    }
    // Rows with their differences; a history without rows holds one entry.
    for (int rows : {3, 0}) {
        SCOPED_TRACE(rows);
        OldDataSet set(4004);
        // Emptied because the constructor has built a file already. The row values must be set
        // before the build, which turns them into text at once.
        set.tsunami = OldFile{};
        set.tsunami.set["row"] = {0, 1.5, -0.25, 2, 3.0, 0.5, 4, -1.0, -2.0};
        buildOldTsunamiFile(set.tsunami, rows);
        auto r = read(set);
        ASSERT_EQ(r->error, FileError::None);
        const WaterLevelHistory& h = r->ds->waterLevelHistory;
        EXPECT_EQ(h.fileTitle, " 津波波形 ");
        EXPECT_EQ(h.rowCount, rows);
        // There is one entry more than there are rows, so even a history without rows has an entry
        // 0. After three rows the extra time is 0.
        ASSERT_EQ(h.times.size(), static_cast<std::size_t>(rows + 1));
        if (rows == 0) continue;
        EXPECT_EQ(h.times, (Values{0, 2, 4, 0}));
        EXPECT_EQ(h.frontMinusBack[0], 1.75);  // 1.5 - (-0.25)
        EXPECT_EQ(h.backMinusFront[2], -1.0);  // -2.0 - (-1.0)
        EXPECT_EQ(h.maxFrontLevel, 3.0);
    }
}

TEST_F(LegacyDataTest, SecondDirectionRowsOfOldVersions) {
    // Old case 2 is the wave crest of tide level 1 (load case 6); its first row (E3 row 20)
    // is (10, 20, 30, 40). With the trough switched on (A10), version 3037 copies it to load
    // case 7 with the horizontal force turned, unless the row keeps its sign (F11, the third
    // switch of the eight cases' rows).
    for (int keep : {0, 1}) {
        SCOPED_TRACE(keep);
        const OldDataSet set(3037, [keep](OldDataSet& s) {
            // The item covers 8 cases of 10 rows with 4 numbers each. Row 20 is the first row of
            // case 2 and starts at 20 * 4 = 80.
            Values e3 = repeat(80 * 4, 0);
            e3[80] = 10, e3[81] = 20, e3[82] = 30, e3[83] = 40;
            s.main.set["E3"] = e3;
            Values f11 = repeat(28, 0);
            // F11 has one switch for each used row: case 0 has 2 rows and case 1 none, so index 2
            // is the first row of case 2. The 28 entries are the sum of the counts 2, 0, 10, 1, 0,
            // 0, 12 and 3.
            f11[2] = keep;
            s.main.set["F11"] = f11;
        });
        auto r = read(set);
        ASSERT_EQ(r->error, FileError::None);
        const OtherForceTable& of = r->ds->otherForces;
        EXPECT_EQ(of.rowCounts[7], 10);
        EXPECT_EQ(of.rows[7][0].name, "旧外力20");
        EXPECT_EQ(forces(of.rows[7][0]), (Values{10, keep ? 20.0 : -20.0, 30, 40}));
    }
    // A trough that is not examined is emptied; version 3038 keeps the rows as read.
    {
        const OldDataSet set(3037, [](OldDataSet& s) {
            Values a10 = repeat(32, 1);
            a10[5] = 2;  // tide 1, wave, second direction
            s.main.set["A10"] = a10;
        });
        auto r = read(set);
        ASSERT_EQ(r->error, FileError::None);
        EXPECT_EQ(r->ds->otherForces.rowCounts[7], 0);
        EXPECT_EQ(r->ds->otherForces.rows[7][0].name, "");
        // An emptied row goes back to its defaults, which for the partial factors are 1.0 and not
        // 0.
        EXPECT_EQ(first(r->ds->otherForces.rows[7][0].partialFactors, 5), repeat(5, 1.0));
    }
    const OldDataSet set(3038);
    auto r = read(set);
    ASSERT_EQ(r->error, FileError::None);
    // Old case 5 (load case 7) has the fourth row of the sixteen cases, as read.
    EXPECT_EQ(r->ds->otherForces.rowCounts[7], 1);
    EXPECT_EQ(r->ds->otherForces.rows[7][0].name, "F28 行3");
    // The counts of F28 start 1, 2, 0, 0, 0, 1, so three rows come before the row of case 5 and
    // its forces start at 3 * 4 = 12.
    EXPECT_EQ(forces(r->ds->otherForces.rows[7][0]), first(set.main.values.at("F28.f"), 4, 12));
}

TEST_F(LegacyDataTest, CompletionOfOlderMainData) {
    // Version 3020: every force row acts at every check point in use (2); 3021 reads them.
    for (int version : {3020, 3021}) {
        const OldDataSet set(version);
        auto r = read(set);
        ASSERT_EQ(r->error, FileError::None);
        const auto& flags = r->ds->otherForces.rows[6][0].checkPointFlags;
        // The first row of old case 2 follows the two rows of case 0, so its fifteen flags start
        // at 2 * 15 = 30.
        EXPECT_EQ(first(flags, 3), version == 3020 ? (Values{1, 1, 0}) : first(set.main.values.at("F15"), 3, 30));
    }
    // Version 4001: the six trial formulas become 3, with the common coefficients (F29.17):
    // formulas 0-2 the first and second, 3-5 the third and fourth; 4002 reads its own.
    for (int version : {4001, 4002}) {
        const OldDataSet set(version);
        auto r = read(set);
        ASSERT_EQ(r->error, FileError::None);
        const WaterLevelTrialSettings& t = r->ds->waterLevelTrial;
        const Values c = set.main.values.at("F29.17");
        if (version == 4001) {
            EXPECT_EQ(first(t.patternFormula, 6), repeat(6, 3));
            EXPECT_EQ(first(t.frontFactors, 6), (Values{c[0], c[0], c[0], c[2], c[2], c[2]}));
            EXPECT_EQ(first(t.backFactors, 6), (Values{c[1], c[1], c[1], c[3], c[3], c[3]}));
        } else {
            EXPECT_EQ(first(t.patternFormula, 6), set.main.values.at("F31.codes"));
            EXPECT_EQ(first(t.backFactors, 6), set.main.values.at("F31.second"));
        }
    }
    // Old tide cases (wave-formula switch 2 before 4000): the upgrade turns them into
    // tsunami cases and ends with the switch at 0.
    for (int version : {3999, 4000}) {
        const OldDataSet set(version, [](OldDataSet& s) { s.main.set["F4"] = {2}; });
        auto r = read(set);
        ASSERT_EQ(r->error, FileError::None);
        EXPECT_EQ(r->ds->waves.portPressureFormula, version == 3999 ? 0 : 2);
        EXPECT_EQ(r->ds->activeCases.caseSwitch[0][0][0], version == 3999 ? 2 : 1);
    }
}

TEST_F(LegacyDataTest, OldestGenerationReadsItsOwnSideFilesAndBecomesSI) {
    // The main file may have another extension: the side files are found as older.QBX and
    // older.QKT in both rounds.
    for (const std::string name : {"older.QJK", "older.txt"}) {
        SCOPED_TRACE(name);
        OldDataSet set(1000, [](OldDataSet& s) { s.main.set["A21"] = {1.03}; });
        const fs::path p = dir / name;
        // Three files are written one by one. There is no intensity or tsunami file, and the
        // reading must still end without an error.
        set.main.write(p);
        set.wall.write(dir / "older.QBX");
        set.checkPoints.write(dir / "older.QKT");
        auto d = defaultDataSet();
        platform::RecordingNotifier boxes;
        ASSERT_EQ(readLegacyDataFiles(*d, p, boxes), FileError::None);
        // The 1000 given to the fixture just selects the oldest layout. That file has no version
        // line, and with item A31 at its end it is expected to count as 1130.
        EXPECT_EQ(d->working.DataVersion, 1130);
        EXPECT_EQ(d->blocks.slots[0].caisson.name, "ブロック0");
        EXPECT_EQ(d->checkPoints.records[3].index, set.checkPoints.at("1", 3));
        EXPECT_EQ(d->conditions.SeawaterUnitWeight, 10.1) << "converted to SI";
        EXPECT_EQ(d->oldIntensities, OldIntensityTable{}) << "no intensity file before 2200";
    }
}

TEST_F(LegacyDataTest, LevelsFromTheWallForFilesBefore2200) {
    // One upright block whose corners lie at levels -3.5 and 4.25: version 2199 takes the
    // harbour-outside ground level of the dynamic water pressure and the upper level of
    // wave-pressure action from them; 2200 reads both.
    for (int version : {2199, 2200}) {
        SCOPED_TRACE(version);
        OldDataSet set(version);
        std::array<int, 20> kinds{};
        // The braces above leave 0 in every slot, which is the arbitrary-shape kind. With -1 the
        // slots are empty, and no other block adds levels.
        kinds.fill(-1);
        kinds[0] = 4;
        set.wall = OldFile{};
        // Item 10 holds the levels of the four corners. The X list in item 9 stays generated,
        // since it has no part in this rule.
        set.wall.set["s0.10"] = {-3.5, -3.5, 4.25, 4.25};
        buildOldWallFile(set.wall, version, false, kinds);
        auto r = read(set);
        ASSERT_EQ(r->error, FileError::None);
        const DesignConditions& c = r->ds->conditions;
        // D1 and D2 are in the file from 2200 on. The conditional evaluates just the chosen side,
        // so at() is not called for 2199, where it would throw.
        EXPECT_EQ(c.dynamicPressureGroundOutside, version == 2199 ? -3.5 : set.main.at("D1"));
        EXPECT_EQ(c.waveUpperLimitLevel, version == 2199 ? 4.25 : set.main.at("D2"));
    }
}

}  // namespace
}  // namespace design::legacy
