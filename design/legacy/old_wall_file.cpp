/*
 * Walks an old wall-composition file item by item in file order, then repairs what old versions
 * stored differently. WallItems::run reads the block records first, and their kinds and counts,
 * with those of the shape table, decide how many items the version-gated appendices hold, so no
 * section can be moved or skipped. OldWallLayout supplies the differences between the two file
 * families, which lets one walk serve both. Where a version lacks an item, run sets a default on
 * reading for some of them; applyOldWallFixups handles the rest after the read and needs the main
 * data's conditions by then.
 */
#include "design/legacy/old_wall_file.h"

#include "design/model/block_outline.h"
#include "design/model/upgrades.h"

namespace design::legacy {

namespace {

constexpr int kLayers = 8;  // filling layers and cell columns of the fixed groups
constexpr int kPolyVertices = 118;

// Both kinds keep their data in rec.caisson, so sections that concern filling treat them alike.
bool caissonLike(int16_t kind) { return kind == kBlockCaisson || kind == kBlockCellular; }

// Carries the walk, the data set, the layout and the version through one run. The first three are
// held by reference and have to outlive the object.
class WallItems {
public:
    WallItems(ItemWalk& w, DataSet& ds, const OldWallLayout& l, int version) : w(w), d(ds), L(l), v(version) {}
    void run();

private:
    void materialClass(int16_t& m);
    void caisson(CaissonBlockPart& k, bool keep);
    // Upright and layered blocks share these items but are separate types, so the common header
    // goes in as BlockPartHeader and the remaining fields one by one.
    void upright(BlockPartHeader& h, double& volume, double& weight, double& width, double& height, double& length,
                 std::array<double, kSmallOutlineCapacity>& xs, std::array<double, kSmallOutlineCapacity>& ys,
                 double& faceSlope);
    void polygon(PolygonBlockPart& p);
    void slit(SlitShape& s);
    void shapes();
    template <class F>
    void slotsOf(int16_t kind, F f);

    ItemWalk& w;
    DataSet& d;
    const OldWallLayout& L;
    int v;
};

void WallItems::run() {
    BlockTable& b = d.blocks;
    w.dropI16(2);  // 1, 2
    w.end();
    // Reading recounts the used slots from zero. A negative block type marks an empty slot, which
    // may lie between used ones: types 4, -1, 8 give a count of 2.
    if (w.reading()) b.BlockCount = 0;
    for (int s = 0; s < kBlockSlotsUsed; ++s) {  // 3
        BlockRecord& rec = b.slots[s];
        w.i16(rec.blockType);
        w.end();
        if (w.reading() && rec.blockType >= 0) ++b.BlockCount;
        switch (rec.blockType) {
        case kBlockCaisson:
        case kBlockCellular: caisson(rec.caisson, true); break;
        case kBlockUpright: {
            UprightBlockPart& u = rec.upright;
            upright(u, u.concreteVolume, u.actualWeight, u.width, u.height, u.length, u.outlineX, u.outlineY,
                    u.faceSlope);
            // Unused items are still consumed in their exact number; a wrong number would shift
            // everything after them.
            w.dropReals(223);
            w.end();
            w.dropI16(5);
            w.end();
            break;
        }
        case kBlockLayered: {
            LayeredBlockPart& l = rec.layered;
            upright(l, l.concreteVolume, l.actualWeight, l.width, l.height, l.length, l.outlineX, l.outlineY,
                    l.faceSlope);
            // A layered record keeps two integers ahead of the 223 unused reals and drops three
            // behind them, where an upright record drops all five at the end. The shape index
            // can't be checked yet, as the shape table comes later in the file.
            w.i16(l.shapeIndex);
            w.i16(l.facingRight);
            w.end();
            w.dropReals(223);
            w.end();
            w.dropI16(3);
            w.end();
            break;
        }
        default:
            // Without catalogueRecord in the layout, a catalogue block falls through to the
            // polygon record, as do empty slots and the other kinds without a case above.
            if (rec.blockType == kBlockUprightCatalogue && L.catalogueRecord) {
                // The catalogue block keeps its kind only: its record is read into a part
                // that is thrown away.
                CaissonBlockPart dropped;
                caisson(dropped, false);
            } else {
                polygon(rec.polygon);
            }
            break;
        }
    }
    const bool lettersInFile = v >= 2200;  // 4
    if (lettersInFile) {
        for (int s = 0; s < kBlockSlotsUsed; ++s) {
            if (L.lettersRead)
                w.index(b.BlockLetterIndex[s], 0, kBlockSlotsUsed - 1, "block letters");
            else
                w.dropI16();
        }
        w.end();
    }
    // Letters are numbered here when the file has none or the layout drops them. Only used slots
    // take a number: types 4, -1, 8 get letters 0 and 1, and the middle slot keeps what it had.
    if (w.reading() && !(lettersInFile && L.lettersRead)) {
        int16_t next = 0;
        for (int s = 0; s < kBlockSlotsUsed; ++s)
            if (b.slots[s].blockType >= 0) b.BlockLetterIndex[s] = next++;
    }
    if (v >= 2200) shapes();  // 5
    // Every slot has eight integers here whatever its kind, so the other kinds must drop theirs.
    // The pull-out switches below work the same way but are kept for cellular blocks alone.
    if (v >= 3000)            // 6
        for (int s = 0; s < kBlockSlotsUsed; ++s) {
            BlockRecord& rec = b.slots[s];
            if (caissonLike(rec.blockType))
                w.i16s(rec.caisson.fillingMaterialClass, kLayers);
            else
                w.dropI16(kLayers);
            w.end();
        }
    if (v >= 3007)  // 7
        for (int s = 0; s < kBlockSlotsUsed; ++s) {
            BlockRecord& rec = b.slots[s];
            if (rec.blockType == kBlockCellular)
                w.i16s(rec.caisson.fillingPullOutSwitch, kLayers);
            else
                w.dropI16(kLayers);
            w.end();
        }
    // Unlike the two sections before, this one holds nothing for other kinds of block, and the
    // number of thickness rows follows the fillingLayerCount read with the record.
    if (v >= L.perCellThicknesses) {  // 8
        for (int s = 0; s < kBlockSlotsUsed; ++s) {
            if (!caissonLike(b.slots[s].blockType)) continue;
            CaissonBlockPart& k = b.slots[s].caisson;
            for (int l = 0; l < k.fillingLayerCount; ++l) {
                // Column 0 is read again here and replaces the value that came with the block
                // record.
                w.reals(k.fillingLayerThickness[l], kLayers);
                w.end();
            }
            w.i16(k.fillingThicknessPerRoom);
            w.end();
        }
    } else if (w.reading()) {
        // One thickness per layer: every cell column across takes that of column 0.
        for (int s = 0; s < kBlockSlotsUsed; ++s) {
            if (!caissonLike(b.slots[s].blockType)) continue;
            CaissonBlockPart& k = b.slots[s].caisson;
            // With three cells across and 2.5 in column 0 of a layer, columns 1 and 2 become 2.5
            // as well. Columns past the cell count are not touched.
            for (int l = 0; l < k.fillingLayerCount; ++l)
                for (int c = 1; c < k.roomCountTransverse; ++c)
                    k.fillingLayerThickness[l][c] = k.fillingLayerThickness[l][0];
            k.fillingThicknessPerRoom = 0;
        }
    }
    // Both lengths become 1.0 when the file is too old to give them, for the same two kinds that
    // would otherwise carry them.
    if (v >= L.weightLengths) {  // 9
        for (int s = 0; s < kBlockSlotsUsed; ++s) {
            PolygonBlockPart& p = b.slots[s].polygon;
            if (b.slots[s].blockType != kBlockArbitrary && b.slots[s].blockType != kBlockRectangle) continue;
            w.real(p.weightLength);
            w.real(p.mEquivalentLength);
            w.end();
        }
    } else if (w.reading()) {
        for (int s = 0; s < kBlockSlotsUsed; ++s)
            if (b.slots[s].blockType == kBlockArbitrary || b.slots[s].blockType == kBlockRectangle)
                b.slots[s].polygon.weightLength = b.slots[s].polygon.mEquivalentLength = 1.0;
    }
    // Before 2200 no shape table is walked, so there are no shapes to extend. The extra column
    // comes as one run of layerCount values, using the count read in shapes().
    if (v >= 2200 && v >= L.shapeFourthColumn) {  // 10
        for (int k = 0; k < d.shapes.shapeCount; ++k) {
            BlockShape& sh = d.shapes.entries[k];
            w.i16(sh.centroidPerLayer);
            w.reals(sh.layerCentroidX, sh.layerCount);
            w.end();
        }
    }
    if (v >= L.cellularSlits)  // 11
        slotsOf(kBlockCellular, [this](CaissonBlockPart& k) {
            w.i16(k.sideWallMode);
            w.end();
            // The order of this list is the order in the file.
            for (SlitShape* s : {&k.outsideWallSlit, &k.insideWallSlit, &k.spareSlit, &k.transversePartitionSlit})
                slit(*s);
        });
    if (v >= L.topBand)  // 12
        slotsOf(kBlockCaisson, [this](CaissonBlockPart& k) {
            w.i16(k.topBandPresent);
            w.real(k.topBandHeight);
            w.real(k.topBandHaunchHeight);
            w.real(k.topBandSideWallThickness);
            w.real(k.topBandPartitionThickness);
            w.end();
            w.i16(k.constructionPitchCount);
            // Eight pitches are in the file whatever constructionPitchCount says.
            w.reals(k.constructionPitches, kLayers);
            w.end();
        });
    // Depth and lowered partitions are separate passes over the caissons because their gates can
    // differ: in the old data layout a 3028 file has the depth only and the flags start at 3029,
    // while in the sibling layout both start at 3027.
    if (v >= L.topBandDepth)  // 13
        slotsOf(kBlockCaisson, [this](CaissonBlockPart& k) {
            w.real(k.topBandDepthFromTop);
            w.end();
        });
    if (v >= L.lowersPartitions)  // 14
        slotsOf(kBlockCaisson, [this](CaissonBlockPart& k) {
            w.i16(k.topBandLoweredPartitions);
            w.end();
        });
    // The zero test is needed because v >= 0 would let every version in. kOldDataWallLayout has 0
    // here, so its walk goes straight on to the last item.
    if (L.fifthSlit && v >= L.fifthSlit)  // 15 (sibling file)
        slotsOf(kBlockCellular, [this](CaissonBlockPart& k) { slit(k.transverseSideWallSlit); });
    // These kinds belong to the index rows read in shapes() and use the same numbering from 1, so
    // segmentCount must already be known.
    if (v >= 2200 && v >= L.segmentKinds)  // the last item
        for (int k = 0; k < d.shapes.shapeCount; ++k) {
            BlockShape& sh = d.shapes.entries[k];
            for (int r = 1; r <= sh.segmentCount; ++r) w.i16(sh.segmentKind[r]);
            w.end();
        }
    // Placed last so that the blocks and the shape table are both complete.
    if (w.reading()) checkShapeIndexes(w, d);
}

// Calls f with the caisson part of each slot of the given kind, in slot order; other slots take no
// items from the file. Meant for the kinds that use that part.
template <class F>
void WallItems::slotsOf(int16_t kind, F f) {
    for (int s = 0; s < kBlockSlotsUsed; ++s)
        if (d.blocks.slots[s].blockType == kind) f(d.blocks.slots[s].caisson);
}

// When the layout does not take the class, the integer is still consumed and m keeps the value it
// had.
void WallItems::materialClass(int16_t& m) {
    if (L.materialClassRead)
        w.i16(m);
    else
        w.dropI16();
}

// A caisson or cellular record (also the dropped record of a catalogue block, whose outline
// always has 74 points a side).
void WallItems::caisson(CaissonBlockPart& k, bool keep) {
    // The counts of a kept record are checked against their tables; a dropped one sizes nothing.
    auto count = [&](int16_t& n, int max, const char* what) {
        if (keep)
            w.count(n, max, what);
        else
            w.i16(n);
    };
    w.i16(k.footingType);  // 1
    if (keep)              // 2
        materialClass(k.materialClass);
    else
        w.dropI16();
    w.end();
    w.trimmedLine(k.name);  // 3
    w.real(k.placementX);   // 4
    w.real(k.placementY);
    // Upright records have their volume in this place and polygon records spareValue; a caisson
    // keeps nothing from it.
    w.dropReals();
    w.end();
    w.reals(k.unitWeights, 6);  // 5
    w.end();
    w.real(k.labelX);  // 6
    w.real(k.labelY);
    w.real(k.centroidX);  // 7
    w.real(k.centroidY);
    w.end();
    count(k.roomCountTransverse, kRoomsMax, "cells across");  // 8
    count(k.roomCountLongitudinal, kRoomsMax, "cells along");
    w.end();
    // Sixteen reals in file order, closed by a single end(). A new entry or a swap in this list
    // changes the layout.
    for (double* r : {&k.height, &k.bottomSlabThickness, &k.footingHeight, &k.verticalReserve,       // 9
                      &k.width, &k.footingLength, &k.sideWallThicknessTransverse,                    // 10
                      &k.partitionThicknessTransverse, &k.length, &k.sideWallThicknessLongitudinal,  // 11
                      &k.partitionThicknessLongitudinal, &k.mEquivalentLength, &k.haunchWidth,       // 12
                      &k.haunchHeight, &k.footingHaunch, &k.haunchReserve})
        w.real(*r);
    w.end();
    // Eight widths are stored in each direction, however many cells the counts give.
    w.reals(k.roomWidthsTransverse, kLayers);  // 13
    w.end();
    w.reals(k.roomWidthsLongitudinal, kLayers);  // 14
    w.end();
    count(k.fillingLayerCount, kFillingLayersMax, "filling layers");  // 15
    w.end();
    for (int l = 0; l < kLayers; ++l) w.trimmedLine(k.fillingLayerNames[l]);  // 16
    // Only column 0 is filled here. Section 8 of run() later reads all the columns or copies this
    // one across.
    for (int l = 0; l < kLayers; ++l) w.real(k.fillingLayerThickness[l][0]);  // 17
    w.end();
    w.reals(k.fillingSaturatedUnitWeight, kLayers);  // 18
    w.end();
    w.reals(k.fillingWetUnitWeight, kLayers);  // 19
    w.end();
    w.reals(k.fillingSubmergedUnitWeight, kLayers);  // 20
    w.end();
    // The coordinates fill their full run whatever the counts say: a kept record has 74 x and 74 y
    // values in version 2129 and 148 of each from 2130. The same number limits both outline
    // counts.
    const int points = keep && v >= 2130 ? 148 : 74;
    count(k.outerOutlineCount, points, "outline points");  // 21
    w.end();
    w.reals(k.outlineX, points);  // 22
    w.end();
    w.reals(k.outlineY, points);
    w.end();
    count(k.outlineCount, points, "outline points");  // 23
    w.end();
}

// The items of kinds 4 and 8 up to the face slope.
void WallItems::upright(BlockPartHeader& h, double& volume, double& weight, double& width, double& height,
                        double& length, std::array<double, kSmallOutlineCapacity>& xs,
                        std::array<double, kSmallOutlineCapacity>& ys, double& faceSlope) {
    w.dropI16();
    materialClass(h.materialClass);
    w.end();
    w.trimmedLine(h.name);
    w.real(h.placementX);
    w.real(h.placementY);
    w.real(volume);
    w.end();
    w.reals(h.unitWeights, 6);
    w.end();
    w.real(h.labelX);
    w.real(h.labelY);
    w.real(h.centroidX);
    w.real(h.centroidY);
    w.end();
    w.real(weight);
    w.real(width);
    w.real(height);
    w.real(length);
    w.end();
    w.reals(xs, 4);
    w.reals(ys, 4);
    w.real(faceSlope);
    w.end();
}

// The polygon record, which every kind without a record of its own carries (an empty slot
// too, whose values are read into the polygon group while the slot stays empty).
void WallItems::polygon(PolygonBlockPart& p) {
    w.dropI16();
    materialClass(p.materialClass);
    w.end();
    w.trimmedLine(p.name);
    w.real(p.placementX);
    w.real(p.placementY);
    w.real(p.spareValue);
    w.end();
    w.reals(p.unitWeights, 6);
    w.end();
    w.real(p.labelX);
    w.real(p.labelY);
    w.real(p.centroidX);
    w.real(p.centroidY);
    w.end();
    // The count tells how many vertices are in use, not how many are stored: 118 x and 118 y
    // values follow in any case.
    w.count(p.vertexCount, kPolyVertices, "vertices");
    w.i16(p.spareFlag);
    w.end();
    w.reals(p.vertexX, kPolyVertices);
    w.end();
    w.reals(p.vertexY, kPolyVertices);
    w.end();
    w.dropI16(3);
    w.end();
}

// All values are present even when the slit is not, so the present flag must not be used to skip
// them.
void WallItems::slit(SlitShape& s) {
    w.i16(s.present);
    w.real(s.depthFromTop);
    w.real(s.openingHeight);
    w.end();
    w.reals(s.openingWidths, 8);
    w.end();
}

// The shape table: per shape its name and kind, its numbers, the outline rows (three
// columns), the pairs and the index rows (two integers), pairs and rows numbered from 1.
void WallItems::shapes() {
    ShapeTable& t = d.shapes;
    const int n = w.count(t.shapeCount, static_cast<int>(kShapeTableCapacity), "block shapes");
    w.end();
    for (int k = 0; k < n; ++k) {
        BlockShape& s = t.entries[k];
        w.line(s.name);
        w.line(s.kind);
        for (double* x : {&s.width, &s.height, &s.depth, &s.volume, &s.centroidX, &s.centroidY}) w.real(*x);
        // Drops nothing in the old data layout (6 - 6) and one real in the sibling layout (7 - 6).
        w.dropReals(L.shapeNumberReals - 6);
        w.end();
        const int rows = w.count(s.layerCount, kShapeLayerMax, "outline rows of a block shape");
        w.end();
        // Outline rows are stored from index 0, unlike the pairs and index rows below.
        for (int r = 0; r < rows; ++r) {
            w.real(s.layerHeight[r]);
            w.real(s.layerDeltaVolume[r]);
            w.real(s.layerVolume[r]);
            w.end();
        }
        const int pairs = w.count(s.pointCount, kShapePointMax, "pairs of a block shape");
        w.end();
        // Numbering from 1 means the last pair sits at index pairs, so the point arrays need an
        // entry at kShapePointMax itself. The segment arrays have the same need at
        // kShapeSegmentMax.
        for (int p = 1; p <= pairs; ++p) {
            w.real(s.pointX[p]);
            w.real(s.pointY[p]);
            w.end();
        }
        const int lines = w.count(s.segmentCount, kShapeSegmentMax, "index rows of a block shape");
        w.end();
        for (int r = 1; r <= lines; ++r) {
            w.i16(s.segmentStart[r]);
            w.i16(s.segmentEnd[r]);
            w.end();
        }
    }
}

}  // namespace

// Walks only; applyOldWallFixups is a separate call for the caller to make after reading.
void walkOldWallFile(ItemWalk& w, DataSet& ds, const OldWallLayout& layout, int version) {
    WallItems(w, ds, layout, version).run();
    w.end();
}

// The first limit is inclusive and the others are exclusive: in the old data layout version 3032
// still gets the weight fix, while 3028 no longer has its caissons rebuilt.
void applyOldWallFixups(DataSet& ds, const OldWallLayout& layout, int version) {
    if (version <= layout.layeredWeightFixUpTo)
        for (int s = 0; s < kBlockSlotsUsed; ++s) {
            LayeredBlockPart& l = ds.blocks.slots[s].layered;
            // Entry 0 is the wet weight and entry 1 the submerged one: 22.6 with seawater at 10.1
            // gives 12.5. SeawaterUnitWeight must therefore be loaded first.
            if (ds.blocks.slots[s].blockType == kBlockLayered)
                l.unitWeights[1] = l.unitWeights[0] - ds.conditions.SeawaterUnitWeight;
        }
    // Files before 3000 have no section with the filling material classes.
    if (version < 3000) deriveMaterialClasses(ds);
    // In both layouts this limit equals topBandDepth, so the caissons rebuilt are those from files
    // without a band depth. Cellular blocks are not included.
    if (version < layout.rebuildCaissonsBelow)
        for (int s = 0; s < kBlockSlotsUsed; ++s)
            if (ds.blocks.slots[s].blockType == kBlockCaisson) buildBlockOutline(ds, s);
}

// Valid indexes run from 0 to shapeCount - 1: with three shapes, 2 passes and 3 fails. With an
// empty table every layered block fails.
void checkShapeIndexes(const ItemWalk& w, const DataSet& ds) {
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        const BlockRecord& b = ds.blocks.slots[s];
        if (b.blockType == kBlockLayered && (b.layered.shapeIndex < 0 || b.layered.shapeIndex >= ds.shapes.shapeCount))
            w.fail("shape index of a block");
    }
}

}  // namespace design::legacy
