/*
 * Pushes a DataSet to its extremes in place: more tide levels, ground kinds and block kinds in
 * use, an anchor, the longest texts and the widest numbers. The functions share no state but the
 * DataSet, so their order matters. Those that bring tide levels, sections or blocks into use
 * derive them from entries already there and belong first. fillLongTexts comes next, because it
 * also sets the force row counts, and fillWideNumbers last, because it visits mostly the entries
 * that counts and block types mark as in use. Functions that add or resize blocks end with
 * auditFinishBlocks, which renews letters, outlines and label points.
 */
#include "design/audit/audit_data.h"

#include "design/model/defaults.h"
#include "design/model/block_outline.h"

#include <algorithm>

namespace design::audit {

namespace {

// Wide values of each kind.
constexpr double kWideLevel = -999.999;      // levels, positive upwards
constexpr double kWideLength = 999.999;      // lengths, heights, widths
constexpr double kWideX = -999.999;          // x positions (left of the origin allowed)
constexpr double kWideForce = -9999.999;     // forces and moments (either sign)
constexpr double kWidePressure = 9999.999;   // pressures, resistances
constexpr double kWideUnitWeight = 99.999;   // unit weights
constexpr double kWideFactor = -9.99;        // partial factors (a negative one passes)
constexpr double kWideRatio = 0.999;         // coefficients and ratios below 1
// Just below 90 degrees, where the tangent has no finite value.
constexpr double kWideAngle = 89.999;        // angles
// Values of the boxes that take at most 7 characters as typed (levels of the design
// conditions, the block editors' placement) and at most 6 (the caisson editors' dimensions):
// read from a data file they show whole all the same.
constexpr double kWideLevel7 = kWideLevel;
// 999.999 is seven characters, one more than a box of six takes by typing; in the same way
// -999.999 is eight against seven.
constexpr double kWideLength6 = kWideLength;

// Makes entry `to` a full twin of entry `from`, modes and switches included. The fields are named
// one by one, so a field added to the arrays has to be added here too, or the target keeps its old
// value. Neither index is checked: both must lie within the arrays.
template <std::size_t N>
void auditCopyWave(WaveParameterArrays<N>& w, std::size_t from, std::size_t to) {
    w.breakingEffect[to] = w.breakingEffect[from];
    w.significantWaveHeight[to] = w.significantWaveHeight[from];
    w.maximumWaveHeight[to] = w.maximumWaveHeight[from];
    w.waveLengthMode[to] = w.waveLengthMode[from];
    w.wavePeriod[to] = w.wavePeriod[from];
    w.waveLength[to] = w.waveLength[from];
    w.incidenceAngle[to] = w.incidenceAngle[from];
    w.frontGroundLevel[to] = w.frontGroundLevel[from];
    w.offshoreGroundLevel[to] = w.offshoreGroundLevel[from];
    w.impulsivePressure[to] = w.impulsivePressure[from];
    w.impulsiveDepthSource[to] = w.impulsiveDepthSource[from];
    w.impulsiveDepth[to] = w.impulsiveDepth[from];
    w.impulsiveWaveLength[to] = w.impulsiveWaveLength[from];
    w.lambdaMode[to] = w.lambdaMode[from];
    w.lambdaFactors[to] = w.lambdaFactors[from];
    w.pressureAlpha1[to] = w.pressureAlpha1[from];
    w.pressureAlpha2[to] = w.pressureAlpha2[from];
    w.maximumHeightWithin5H[to] = w.maximumHeightWithin5H[from];
    w.lambda0[to] = w.lambda0[from];
    w.lambdaCalculation[to] = w.lambdaCalculation[from];
    w.equivalentDeepWaterHeight[to] = w.equivalentDeepWaterHeight[from];
}

// Writes the measured values and leaves breakingEffect, waveLengthMode, impulsivePressure,
// impulsiveDepthSource, lambdaMode and lambdaCalculation as the data set has them, so the choices
// made there survive.
template <std::size_t N>
void auditWideWave(WaveParameterArrays<N>& w, std::size_t i) {
    w.significantWaveHeight[i] = kWideLength;
    w.maximumWaveHeight[i] = kWideLength;
    w.wavePeriod[i] = kWideLength;
    w.waveLength[i] = kWideLength;
    w.incidenceAngle[i] = kWideAngle;
    w.frontGroundLevel[i] = kWideLevel;
    w.offshoreGroundLevel[i] = kWideLevel;
    w.impulsiveDepth[i] = kWideLength;
    w.impulsiveWaveLength[i] = kWideLength;
    for (double& f : w.lambdaFactors[i]) f = kWideRatio;
    w.pressureAlpha1[i] = kWideRatio;
    w.pressureAlpha2[i] = kWideRatio;
    w.maximumHeightWithin5H[i] = kWideLength;
    w.lambda0[i] = kWideRatio;
    w.equivalentDeepWaterHeight[i] = kWideLength;
}

// The row's name is left alone, so the texts of fillLongTexts stay in place when the numbers are
// widened after it.
void auditWideForceRow(OtherForceRow& r) {
    r.verticalForce = kWideForce;
    r.horizontalForce = kWideForce;
    r.positionX = kWideX;
    r.positionY = kWideLevel;
    r.verticalMoment = kWideForce;
    r.horizontalMoment = kWideForce;
    for (double& f : r.partialFactors) f = kWideFactor;
}

// Takes the header that the block parts have in common, so one function serves polygons, caissons,
// upright blocks and sloping-top caissons. The name is not touched.
void auditWideHeader(BlockPartHeader& h) {
    h.placementX = kWideLevel7;
    h.placementY = kWideLevel7;
    for (double& u : h.unitWeights) u = kWideUnitWeight;
}

// Fills the layers and rooms in use, so the counts must be final before the call. A count above
// the limit is cut at the limit, and a count of zero leaves its arrays as they were.
void auditWideRooms(RoomedBlockFields& r) {
    for (int k = 0; k < r.fillingLayerCount && k < kFillingLayersMax; ++k) {
        // The thickness is written for all room entries of the layer, whatever the room counts
        // say.
        for (double& t : r.fillingLayerThickness[static_cast<std::size_t>(k)]) t = kWideLength6;
        r.fillingSaturatedUnitWeight[static_cast<std::size_t>(k)] = kWideUnitWeight;
        r.fillingWetUnitWeight[static_cast<std::size_t>(k)] = kWideUnitWeight;
        r.fillingSubmergedUnitWeight[static_cast<std::size_t>(k)] = kWideUnitWeight;
    }
    for (int k = 0; k < r.roomCountTransverse && k < kRoomsMax; ++k)
        r.roomWidthsTransverse[static_cast<std::size_t>(k)] = kWideLength6;
    for (int k = 0; k < r.roomCountLongitudinal && k < kRoomsMax; ++k)
        r.roomWidthsLongitudinal[static_cast<std::size_t>(k)] = kWideLength6;
}

// The most rooms a caisson takes either way, each with a layer thickness of its own.
void auditTenRooms(RoomedBlockFields& r) {
    // Sets the counts without any widths. The rooms that this brings into use still hold their old
    // values until auditWideRooms runs, which therefore has to follow.
    r.roomCountTransverse = kRoomsMax;
    r.roomCountLongitudinal = kRoomsMax;
    r.fillingThicknessPerRoom = 1;
}

// The letters, labels and outlines of the blocks after slots were filled.
void auditFinishBlocks(DataSet& ds) {
    // Numbers the occupied slots without gaps: with blocks in slots 0, 2 and 5 the letter indexes
    // are 0, 1 and 2, and BlockCount becomes 3. BlockCount is thus no bound for slot numbers,
    // which is why the loops over blocks here run through all used slots and test the type.
    int16_t count = 0;
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        if (ds.blocks.slots[static_cast<std::size_t>(s)].blockType == kBlockEmpty) continue;
        ds.blocks.BlockLetterIndex[static_cast<std::size_t>(s)] = count++;
        // Outline and label point are derived from the block's fields, so they go stale whenever a
        // placement or a dimension changes.
        buildBlockOutline(ds, s);
        computeBlockLabelPoint(ds, s);
    }
    ds.blocks.BlockCount = count;
}

// Returns the lowest empty slot, or -1 when all are taken, which the caller must test before using
// it as an index. A slot stops being free once its blockType is set, so repeated calls move on to
// the next one.
int auditFreeSlot(const DataSet& ds) {
    for (int s = 0; s < kBlockSlotsUsed; ++s)
        if (ds.blocks.slots[static_cast<std::size_t>(s)].blockType == kBlockEmpty) return s;
    return -1;
}

}  // namespace

// A negative count gives an empty text; without the max it would turn into a huge unsigned length.
std::string halfWidthText(int count, char letter) { return std::string(static_cast<std::size_t>(std::max(0, count)), letter); }

// The limit is in code page bytes, and an odd one is rounded down: 15 bytes give 7 characters,
// which fill 14. A limit below 2 gives an empty text.
std::string fullWidthText(int bytes) {
    // Kanji and kana of the kinds the names hold, two bytes each in the system's code page.
    static const char* const kChars[] = {"既", "往", "最", "高", "潮", "位", "満", "ケ", "ー", "ソ",
                                         "ン", "蓋", "中", "詰", "砂", "防", "波", "堤", "鋼", "矢"};
    std::string out;
    // The characters repeat after twenty, so a text for 58 bytes has 29 characters and starts over
    // at the 21st. The divisor must match the length of the table.
    for (int i = 0; i < bytes / 2; ++i) out += kChars[i % 20];
    return out;
}

// Fills gaps only: in sections whose first bearing method is 1, entries of the mound geometry that
// are exactly 0 become 5.0 at even indexes and 1.5 at odd ones. Values already given are kept, so
// a second call changes nothing. After fillWideNumbers no entry is 0 any more and the call has no
// effect.
void addExcavationWidths(DataSet& ds) {
    for (int s = 0; s < ds.groundSections.GroundSectionCount && s < kGroundSectionsUsed; ++s) {
        GroundSection& g = ds.groundSections.sections[static_cast<std::size_t>(s)];
        if (g.bearingMethod[0] != 1) continue;
        for (int i = 0; i < 8; ++i)
            if (g.moundGeometry[static_cast<std::size_t>(i)] == 0) g.moundGeometry[static_cast<std::size_t>(i)] = i % 2 ? 1.5 : 5.0;
    }
}

// Levels 0 and 1 must be filled in beforehand, since levels 2 and 3 are built from them. With
// levels of 2.0 and 0.0 the new ones are 2.7 and -0.7.
void useEveryTideLevel(DataSet& ds) {
    ds.tideLevels.names[2] = "H.H.W.L.";
    ds.tideLevels.names[3] = "L.L.W.L.";
    ds.tideLevels.levels[2] = ds.tideLevels.levels[0] + 0.7;
    ds.tideLevels.levels[3] = ds.tideLevels.levels[1] - 0.7;
    // Level 2 takes the waves of level 0, and level 3 those of level 1.
    for (std::size_t t = 2; t < 4; ++t) auditCopyWave(ds.waves, t - 2, t);
    for (std::size_t t = 0; t < 4; ++t) {
        ds.tideLevels.inUse[t] = 1;
        for (auto& action : ds.activeCases.caseSwitch[t])
            for (std::size_t d = 0; d < 2; ++d) action[d] = 1;
        // Entry 0 is the source of the tsunami values. Level 1 receives them as well, although it
        // keeps its own waves.
        if (t == 0) continue;
        TsunamiConditions& ts = ds.tsunami;
        ts.formula[t] = ts.formula[0];
        ts.amplitude[t] = ts.amplitude[0];
        ts.frontCorrection[t] = ts.frontCorrection[0];
        ts.backCorrection[t] = ts.backCorrection[0];
        ts.frontRise[t] = ts.frontRise[0];
        ts.backRise[t] = ts.backRise[0];
    }
}

// Section 0 serves as the sand pattern and has to be complete before the call. Sections 1 to 4 are
// overwritten with copies of it, and then get their own kind and the values which that kind needs;
// the rest, such as the bearing methods, stays as in section 0.
void useEveryGroundKind(DataSet& ds) {
    GroundSectionTable& t = ds.groundSections;
    const GroundSection sand = t.sections[0];
    for (std::size_t s = 1; s < 5; ++s) t.sections[s] = sand;
    // B sand over clay, C clay: the clay's strength 30 kN/m2 at -20.0 m, 2 kN/m2 more a metre.
    for (std::size_t s : {1u, 2u}) {
        GroundSection& g = t.sections[s];
        g.groundKind = s == 1 ? 2 : 3;
        g.embedment = {4.0, 4.0, 4.0, 4.0};
        // The order is increase per metre, strength, reference level. At -25.0 m, five metres
        // below the reference, the strength comes to 30 + 2 x 5 = 40 kN/m2.
        g.cohesion = {2.0, 30.0, -20.0};
        g.unitWeights = {{{18.0, 10.0}, {16.0, 6.0}, {18.0, 10.0}}};
    }
    // D sand over sand piles, E sand piles: replacement ratio 0.3, the piles' φ 30 degrees.
    for (std::size_t s : {3u, 4u}) {
        GroundSection& g = t.sections[s];
        g.groundKind = s == 3 ? 4 : 5;
        // The last three values repeat the clay of sections 1 and 2: increase per metre, strength
        // and reference level.
        g.scp = {0.3, 30.0, 10.0, 15.7, 18.4, 2.0, 30.0, -20.0};
    }
    // The new sections count from here on: addExcavationWidths and fillWideNumbers go by this
    // number, so they reach the copies only when called later.
    t.GroundSectionCount = 5;
}

// Turns section 0 itself into rock instead of adding a section, and leaves GroundSectionCount
// alone. After useEveryGroundKind the sand of section 0 is therefore replaced, while sections 1 to
// 4 keep their kinds.
void useRockGround(DataSet& ds) {
    GroundSection& g = ds.groundSections.sections[0];
    g.groundKind = 6;
    g.rockBearing = {1000.0, 1500.0, 1200.0};
}

// Switches the anchor check on with a complete set of ordinary values. fillWideNumbers does not
// touch the anchor, so these stay as they are whichever of the two runs first.
void useAnchor(DataSet& ds) {
    AnchorConditions& a = ds.anchor;
    a.anchorCheck = 1;
    a.anchorKind = 0;
    a.anchorAngle = 60.0;
    a.anchorX = 8.0;
    a.anchorY = 2.0;
    a.anchorSpacing = 2.0;
    a.allowableBondStress = {1.0, 1.5, 1.5, 0};
    a.peripheralFriction = 0.6;
    a.lengthRoundingUnit = 0.5;
    a.minimumLength = 3.0;
    a.safetyFactor = {2.5, 1.5, 1.5, 0};
    // Set over the whole capacity, so the flags do not depend on how many check points are in use.
    for (std::size_t k = 0; k < kCheckPointCapacity; ++k) a.checkPointTension[k] = 1;
}

// Adds one block of each listed kind that the data set lacks. An existing caisson is the pattern
// for the cellular and the sloping-top block; without one the function returns with the data set
// unchanged, and not even the missing rectangle is added.
void useEveryBlockKind(DataSet& ds) {
    bool kinds[10] = {};
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        const int16_t k = ds.blocks.slots[static_cast<std::size_t>(s)].blockType;
        // The type comes from the data, so it is checked against the array before it serves as an
        // index.
        if (k >= 0 && k < 10) kinds[k] = true;
    }
    // Points into the slot array itself. It stays good during the loop below because new blocks
    // are written into empty slots, never over the caisson.
    const CaissonBlockPart* caisson = nullptr;
    for (int s = 0; s < kBlockSlotsUsed && !caisson; ++s)
        if (ds.blocks.slots[static_cast<std::size_t>(s)].blockType == kBlockCaisson)
            caisson = &ds.blocks.slots[static_cast<std::size_t>(s)].caisson;
    if (!caisson) return;
    for (int16_t kind : {kBlockArbitrary, kBlockRectangle, kBlockCellular, kBlockUpright, kBlockSlopingTopCaisson}) {
        if (kinds[kind]) continue;
        const int slot = auditFreeSlot(ds);
        // When the slots run out, the kinds later in the list are left out. The loop is left by
        // break so that the blocks already added still get their letters and outlines.
        if (slot < 0) break;
        BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
        // The slot is cleared first and typed afterwards; the other way round the clearing would
        // overwrite the type.
        b = clearedBlockRecord();
        b.blockType = kind;
        // Beside the section, 30 m to the right.
        if (kind == kBlockRectangle) {
            PolygonBlockPart& p = b.polygon;
            p.name = "方塊";
            p.placementX = 30.0;
            p.vertexCount = 4;
            // For a rectangle the first entry holds the size, not a corner: 2.0 wide and 1.0 high,
            // although vertexCount is 4.
            p.vertexX[0] = 2.0;  // width
            p.vertexY[0] = 1.0;  // height
        } else if (kind == kBlockArbitrary) {
            PolygonBlockPart& p = b.polygon;
            p.name = "三角形";
            p.placementX = 35.0;
            // In a free polygon 0 is a real coordinate, as the triangle's first corner shows, so
            // the entries after the third are marked with kUnsetCoordinate instead of being left
            // at zero.
            std::fill(p.vertexX.begin(), p.vertexX.end(), kUnsetCoordinate);
            std::fill(p.vertexY.begin(), p.vertexY.end(), kUnsetCoordinate);
            p.vertexCount = 3;
            p.vertexX[0] = 0, p.vertexY[0] = 0;
            p.vertexX[1] = 2, p.vertexY[1] = 0;
            p.vertexX[2] = 0, p.vertexY[2] = 1;
        } else if (kind == kBlockCellular) {
            // The copy brings the room counts along. fillWideNumbers raises a caisson to the most
            // rooms, more than a cellular block keeps, so this function has to run before it.
            b.caisson = *caisson;
            b.caisson.name = "セルラー";
            b.caisson.footingType = 5;
            b.caisson.placementX = 40.0;
        } else if (kind == kBlockUpright) {
            UprightBlockPart& u = b.upright;
            u.name = "消波ブロック";
            u.placementX = 60.0;
            u.width = u.height = u.length = 2.0;
            u.unitWeights[0] = 12.4;
            u.unitWeights[1] = 6.9;
        } else {
            SlopingTopCaissonPart& k = b.slopingTop;
            // The casts limit the assignment to the rooms and filling layers that both types
            // inherit. The remaining dimensions belong to the two types separately and are carried
            // over one by one below.
            static_cast<RoomedBlockFields&>(k) = static_cast<const RoomedBlockFields&>(*caisson);
            k.name = "上部斜面ケーソン";
            k.placementX = 65.0;
            k.height = caisson->height;
            k.width = caisson->width;
            k.length = caisson->length;
            k.bottomSlabThickness = caisson->bottomSlabThickness;
            // A sloping-top caisson has separate front and rear walls; both take the caisson's one
            // transverse side wall thickness.
            k.frontWallThickness = k.rearWallThickness = caisson->sideWallThicknessTransverse;
            k.partitionThicknessTransverse = caisson->partitionThicknessTransverse;
            k.sideWallThicknessLongitudinal = caisson->sideWallThicknessLongitudinal;
            k.partitionThicknessLongitudinal = caisson->partitionThicknessLongitudinal;
            // The slope takes the upper third: a caisson 15 m high gets a slope height of 5 m.
            k.slopeHeight = caisson->height / 3;
            k.slopingWallThickness = caisson->sideWallThicknessTransverse;
            k.slopeAngle = 30.0;
        }
    }
    auditFinishBlocks(ds);
}

// The letter matters for half-width text alone; full-width text has its own characters. Names are
// written for the blocks and filling layers present at the time of the call, so blocks added later
// keep short names.
void fillLongTexts(DataSet& ds, bool fullWidth, char letter) {
    // Limits in bytes, as the fields state them: tide names 15, block and layer names 16,
    // other-force names 20, the job name 60 (58 in its box), the report names 30 (the
    // longest title that the report headings take).
    auto text = [fullWidth, letter](int bytes) {
        return fullWidth ? fullWidthText(bytes) : halfWidthText(bytes, letter);
    };
    ds.header.DataComment = text(58);
    for (std::size_t t = 0; t < 4; ++t) ds.tideLevels.names[t] = text(15);
    for (auto& row : ds.caseTitles.titles)
        for (std::string& title : row) title = text(30);
    for (int cs = 0; cs < kLoadCasesUsed; ++cs) {
        auto& rows = ds.otherForces.rows[static_cast<std::size_t>(cs)];
        // Gives each case exactly two rows in use. Rows beyond the second drop out, and a row that
        // was unused before still has its old numbers until fillWideNumbers widens it.
        ds.otherForces.rowCounts[static_cast<std::size_t>(cs)] = 2;
        for (std::size_t r = 0; r < 2; ++r) rows[r].name = text(20);
    }
    for (int cs = 0; cs < kLimitStateCasesUsed; ++cs) {
        auto& rows = ds.limitStateForces.rows[static_cast<std::size_t>(cs)];
        ds.limitStateForces.rowCounts[static_cast<std::size_t>(cs)] = 2;
        for (std::size_t r = 0; r < 2; ++r) rows[r].name = text(20);
    }
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(s)];
        // The name sits in the part that belongs to the block's type, so the type decides which
        // part is written; the other parts of the record stay untouched.
        switch (b.blockType) {
        case kBlockArbitrary:
        case kBlockRectangle:
            b.polygon.name = text(16);
            break;
        case kBlockCaisson:
        case kBlockCellular:
            b.caisson.name = text(16);
            for (int k = 0; k < b.caisson.fillingLayerCount && k < kFillingLayersMax; ++k)
                b.caisson.fillingLayerNames[static_cast<std::size_t>(k)] = text(16);
            break;
        case kBlockUpright:
            b.upright.name = text(16);
            break;
        case kBlockLayered:
            b.layered.name = text(16);
            break;
        case kBlockSlopingTopCaisson:
            b.slopingTop.name = text(16);
            for (int k = 0; k < b.slopingTop.fillingLayerCount && k < kFillingLayersMax; ++k)
                b.slopingTop.fillingLayerNames[static_cast<std::size_t>(k)] = text(16);
            break;
        default:
            break;
        }
    }
}

// Replaces numbers and leaves the texts, modes and switches. The counts stay too, apart from the
// rooms of caissons. The result tests width and is no workable design: the tide levels, for
// instance, all become the same -999.999. Column 0 of the H19 factor rows keeps its value.
void fillWideNumbers(DataSet& ds) {
    DesignConditions& c = ds.conditions;
    for (std::size_t t = 0; t < 4; ++t) ds.tideLevels.levels[t] = kWideLevel;
    c.designSeismicCoefficients[0] = kWideRatio;
    c.SeawaterUnitWeight = kWideUnitWeight;
    for (double* level : {&c.waveUpperLimitLevel, &c.waveLowerLimitLevel, &c.backLowerLimitLevel,
                          &c.backUpperLimitLevel, &c.pressureReductionUpperLevel, &c.pressureReductionLowerLevel,
                          &c.dynamicPressureGroundOutside, &c.dynamicPressureGroundInside})
        *level = kWideLevel7;
    c.pressureReductionRate = kWideRatio;
    c.upliftAboveTideHeight = kWideLength;
    c.upliftReductionFactor = kWideRatio;
    c.reactionWidth = kWideLength;
    c.pullOutEarthPressureK = kWideRatio;
    c.pullOutFrictionF = kWideRatio;
    c.pullOutSurcharge = kWidePressure;
    // Upper and lower level are equal here, so these load layers have no height.
    for (std::size_t k = 0; k < 4; ++k) {
        c.pullOutLoadLayers.upperLevel[k] = kWideLevel;
        c.pullOutLoadLayers.lowerLevel[k] = kWideLevel;
        c.pullOutLoadLayers.unitWeightAboveWater[k] = kWideUnitWeight;
        c.pullOutLoadLayers.unitWeightUnderWater[k] = kWideUnitWeight;
    }

    // Waves, tsunami, limit-state waves.
    WaveConditions& w = ds.waves;
    for (std::size_t t = 0; t < 4; ++t) auditWideWave(w, t);
    w.depthHPrimeLevel = kWideLevel;
    w.depthDLevel = kWideLevel;
    w.impulsiveDepthDLevel = kWideLevel;
    w.moundShoulderWidth = kWideLength;
    w.seaBedSlope = kWideLength;
    // The wave sets are filled over their whole capacity, whereas the force rows and check points
    // further down are filled as far as they are in use.
    for (std::size_t i = 0; i < kUltimateSetCapacity; ++i) {
        auditWideWave(ds.limitStateWaves.ultimateSets, i);
        // setLevel is not among the fields that auditWideWave writes, so it is set separately.
        ds.limitStateWaves.ultimateSets.setLevel[i] = kWideLevel;
    }
    for (std::size_t i = 0; i < kFatigueSetCapacity; ++i) {
        auditWideWave(ds.limitStateWaves.fatigueSets, i);
        ds.limitStateWaves.fatigueSets.setLevel[i] = kWideLevel;
    }
    TsunamiConditions& ts = ds.tsunami;
    for (std::size_t t = 0; t < 4; ++t) {
        ts.amplitude[t] = kWideLength;
        for (std::size_t d = 0; d < 2; ++d) {
            ts.frontRise[t][d] = kWideLevel;
            ts.backRise[t][d] = kWideLevel;
        }
        ts.coveredTanimotoGroundLevel[t] = kWideLevel;
    }

    // Check points with their provisional back fill.
    for (int k = 0; k < ds.checkPoints.CheckPointCount && k < kCheckPointsUsed; ++k) {
        CheckPointRecord& p = ds.checkPoints.records[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < 2; ++i) {
            p.pointX[i] = kWideX;
            p.pointLevel[i] = kWideLevel;
        }
        p.frontToeX = p.rearToeX = kWideX;
        p.frontToeY = p.rearToeY = kWideLevel;
        p.frictionCoefficient = kWideRatio;
        // Filled by position: a level, two lengths, two unit weights, two angles. A change in the
        // order of the members would put values of the wrong kind here without an error, as all
        // are doubles.
        p.provisionalBackfillValues = {kWideLevel, kWideLength, kWideLength, kWideUnitWeight, kWideUnitWeight,
                                       kWideAngle, kWideAngle};
        p.moundWidthAtPosition = kWideLength;
        p.moundThickness = kWideLength;
        p.apparentSeismicCoefficient = kWideRatio;
    }

    // Other forces: the rows in use of every case.
    for (int cs = 0; cs < kLoadCasesUsed; ++cs)
        for (int r = 0; r < ds.otherForces.rowCounts[static_cast<std::size_t>(cs)] && r < kForceRowsUsed; ++r)
            auditWideForceRow(ds.otherForces.rows[static_cast<std::size_t>(cs)][static_cast<std::size_t>(r)]);
    for (int cs = 0; cs < kLimitStateCasesUsed; ++cs)
        for (int r = 0; r < ds.limitStateForces.rowCounts[static_cast<std::size_t>(cs)] && r < kLimitStateRowsUsed; ++r)
            auditWideForceRow(ds.limitStateForces.rows[static_cast<std::size_t>(cs)][static_cast<std::size_t>(r)]);

    // Ground sections.
    for (int s = 0; s < ds.groundSections.GroundSectionCount && s < kGroundSectionsUsed; ++s) {
        GroundSection& g = ds.groundSections.sections[static_cast<std::size_t>(s)];
        for (auto& pair : g.unitWeights) pair = {kWideUnitWeight, kWideUnitWeight};
        for (double& e : g.embedment) e = kWideLength;
        g.bearing.shapeFactor = kWideRatio;
        g.bearing.nGamma = 9999.99;
        g.bearing.nQ = 9999.99;
        g.bearing.frictionAngle = kWideAngle;
        g.bearing.meanN = 999.9;
        // Same order as in useEveryGroundKind: increase per metre, strength, level.
        g.cohesion = {kWideUnitWeight, kWidePressure, kWideLevel};
        g.scp = {kWideRatio, kWideAngle, kWideUnitWeight, 9999.99, 9999.99, kWideUnitWeight, kWidePressure, kWideLevel};
        for (double& m : g.moundGeometry) m = kWideLength;
        g.rockBearing = {kWidePressure, kWidePressure, kWidePressure};
        NValueLayerTable& n = g.nLayers;
        for (int k = 0; k < n.count; ++k) {
            const auto i = static_cast<std::size_t>(k);
            n.level[i] = kWideLevel;
            n.nValue[i] = 999.9;
            n.thickness[i] = kWideLength;
            n.unitWeight[i] = kWideUnitWeight;
            n.overburden[i] = kWidePressure;
            n.frictionAngle[i] = kWideAngle;
        }
    }

    // Blocks.
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(s)];
        switch (b.blockType) {
        case kBlockArbitrary:
        case kBlockRectangle:
            auditWideHeader(b.polygon);
            // The corner coordinates, or the size of a rectangle, are kept, so a polygon moves to
            // the wide placement but does not change its shape.
            b.polygon.weightLength = kWideLength;
            b.polygon.mEquivalentLength = kWideLength;
            break;
        case kBlockCaisson:
        case kBlockCellular: {
            CaissonBlockPart& k = b.caisson;
            auditWideHeader(k);
            // A caisson takes up to ten rooms either way (the editor then stands its room
            // boxes in two columns), each with its own layer thickness; a cellular block
            // keeps at most eight.
            if (b.blockType == kBlockCaisson) auditTenRooms(k);
            // Comes after the room counts are raised, so that the added rooms get widths too. The
            // widths no longer add up to the block: ten rooms of 999.999 make 9999.99, against a
            // width of 999.999.
            auditWideRooms(k);
            for (double* v : {&k.height, &k.bottomSlabThickness, &k.footingHeight, &k.width, &k.footingLength,
                              &k.sideWallThicknessTransverse, &k.partitionThicknessTransverse, &k.length,
                              &k.sideWallThicknessLongitudinal, &k.partitionThicknessLongitudinal,
                              &k.mEquivalentLength, &k.haunchWidth, &k.haunchHeight, &k.footingHaunch})
                *v = kWideLength6;
            break;
        }
        case kBlockUpright:
            auditWideHeader(b.upright);
            b.upright.concreteVolume = kWideLength;
            b.upright.actualWeight = kWidePressure;
            b.upright.width = b.upright.height = b.upright.length = kWideLength6;
            break;
        case kBlockSlopingTopCaisson: {
            SlopingTopCaissonPart& k = b.slopingTop;
            auditWideHeader(k);
            auditTenRooms(k);
            auditWideRooms(k);
            for (double* v : {&k.height, &k.bottomSlabThickness, &k.slopeHeight, &k.width, &k.frontWallThickness,
                              &k.rearWallThickness, &k.partitionThicknessTransverse, &k.slopingWallThickness,
                              &k.length, &k.sideWallThicknessLongitudinal, &k.partitionThicknessLongitudinal,
                              &k.mEquivalentLength, &k.footingLength, &k.footingHeight})
                *v = kWideLength6;
            break;
        }
        default:
            break;
        }
    }
    // Placements and dimensions have changed, so the outlines and label points are computed again.
    // No block was added or removed.
    auditFinishBlocks(ds);

    // Partial factors, the berm, the dimension points.
    for (H19FactorRow* row : {&ds.h19Factors.frictionCoefficient, &ds.h19Factors.horizontalWaveForce,
                              &ds.h19Factors.verticalWaveForce, &ds.h19Factors.uplift,
                              &ds.h19Factors.structuralAnalysisFactor, &ds.h19Factors.seismicCoefficient,
                              &ds.h19Factors.slidingResistance})
        for (std::size_t i = 1; i < kH19ColumnCapacity; ++i) (*row)[i] = kWideFactor;
    BermConditions& berm = ds.berm;
    berm.crestWidth = kWideLength;
    berm.crestLevel = kWideLevel;
    berm.slopeGradient = kWideLength;
    berm.wallFrictionAngle = kWideAngle;
    berm.loadSharingRatio = kWideRatio;
    for (auto& tide : berm.maxResistance) tide.fill(kWidePressure);
    for (auto& tide : berm.frictionForce) tide.fill(kWidePressure);
    DimensionPointTable& dim = ds.dimensionPoints;
    for (std::size_t set = 0; set < kDimensionSetCapacity; ++set)
        for (int k = 0; k < dim.pointCounts[set]; ++k) {
            // All points of a set land on the same spot, so the distance between any two of them
            // is 0.
            dim.pointX[set][static_cast<std::size_t>(k)] = kWideX;
            dim.pointY[set][static_cast<std::size_t>(k)] = kWideLevel;
        }
}

}  // namespace design::audit
