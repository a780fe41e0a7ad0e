// Writes the example data sets of this folder as project data files.
//
//   make_examples [output folder]     (default: the current folder)
//
// Each data set is built here from the values an engineer would enter on the pages and
// in the block editors, then saved with saveProjectData like any data set of the design
// program. Rerun it after a change of the file format and commit the files it writes.
#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/block_outline.h"
#include "design/model/projectfile.h"
#include "design/pages/wave_conditions.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using namespace design;

namespace {

// Checks both tide levels for the wave crest and for the earthquake from either side.
void examineWaveAndEarthquake(DataSet& d, int tides) {
    for (int t = 0; t < tides; ++t) {
        d.tideLevels.inUse[t] = 1;
        d.activeCases.caseSwitch[t][0][0] = 1;  // wave crest
        d.activeCases.caseSwitch[t][1][0] = 1;  // earthquake from the harbour outside
        d.activeCases.caseSwitch[t][1][1] = 1;  // earthquake from the harbour inside
    }
}

void setWave(WaveConditions& w, int t, double h13, double hmax, double period, double frontGround,
             double offshoreGround) {
    w.significantWaveHeight[t] = h13;
    w.maximumWaveHeight[t] = hmax;
    w.waveLengthMode[t] = 0;  // computed from the period
    w.wavePeriod[t] = period;
    w.incidenceAngle[t] = 0;
    w.frontGroundLevel[t] = frontGround;
    w.offshoreGroundLevel[t] = offshoreGround;
}

void setRectangle(DataSet& d, int slot, const char* name, double x, double y, double width, double height) {
    BlockRecord& rec = d.blocks.slots[slot];
    rec.blockType = kBlockRectangle;
    PolygonBlockPart& p = rec.polygon;
    p.name = name;
    p.materialClass = kMaterialPlainConcrete;
    p.unitWeights[0] = 22.6;  // wet
    p.unitWeights[1] = 12.5;  // submerged
    p.unitWeights[2] = 22.6;  // saturated
    p.placementX = x;
    p.placementY = y;
    p.vertexCount = 4;
    p.vertexX[0] = width;
    p.vertexY[0] = height;
    p.weightLength = 1.0;
    p.mEquivalentLength = 1.0;
}

// A check point on a horizontal section at `level` whose base runs from the sea-side toe
// `frontX` to the harbour-side toe `rearX`. The waves push the wall towards the harbour, so
// it turns about the harbour-side toe; under the wave trough (negative pressure) and the
// earthquake towards the sea it turns about the sea-side toe.
void setCheckPoint(DataSet& d, int r, double level, double frontX, double rearX, double friction,
                   std::initializer_list<int> blocks) {
    CheckPointRecord& p = d.checkPoints.records[r];
    p.index = static_cast<int16_t>(r);
    p.pointX[0] = rearX;
    p.pointLevel[0] = level;
    p.pointX[1] = frontX;
    p.pointLevel[1] = level;
    p.frontToeX = frontX;
    p.frontToeY = level;
    p.rearToeX = rearX;
    p.rearToeY = level;
    p.frictionCoefficient = friction;
    p.relatedBlockCount = 0;
    for (int s : blocks) {
        p.relatedBlocks[s] = 1;
        ++p.relatedBlockCount;
    }
}

// Sandy ground under a rubble mound `mound` m thick that stands on the sea bed: DS1, from
// the wall bottom down to the foot of the rubble, is the mound's thickness; DS2, the rubble's
// embedment below the sea bed, is 0 (no trench). Without factors the port standard's formula
// gives N gamma and N q from phi; with them (the fishing-port standard) they are entered.
void setSandyGround(GroundSection& g, double phi, double mound, double l1, double s1, double l2, double s2,
                    double nGamma = 0, double nQ = 0) {
    g.groundKind = 1;  // sandy ground
    g.embedment[0] = mound;  // DS1
    g.embedment[1] = 0.0;    // DS2
    g.bearing.frictionAngle = phi;
    const bool entered = nGamma > 0;
    g.bearing.nGamma = nGamma;
    g.bearing.nQ = nQ;
    g.bearing.factorSource = entered ? 0 : 1;  // 0 entered, 1 port-standard formula
    g.bearing.phiFormula = 6;                 // entered phi
    g.moundGeometry = {l1, s1, l2, s2, 0, 0, 0, 0};
    g.bearingMethod = {1, 0};
}

void addPoint(DimensionPointTable& t, int set, double x, double y) {
    int k = t.pointCounts[set]++;
    t.pointX[set][k] = x;
    t.pointY[set][k] = y;
}

void finishBlocks(DataSet& d) {
    int16_t count = 0;
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        if (d.blocks.slots[s].blockType == kBlockEmpty) continue;
        d.blocks.BlockLetterIndex[s] = count++;
        buildBlockOutline(d, s);
        computeBlockLabelPoint(d, s);
    }
    d.blocks.BlockCount = count;
}

// A caisson breakwater of an open-sea harbour: an 18 m high reinforced-concrete caisson of
// 4 x 5 rooms filled with sand under a lid concrete, on a rubble mound whose crest lies at
// -16 m, with a crown concrete up to +5.5 m. Port standard, safety-factor method; waves
// H1/3 = 6.0 m, T1/3 = 11 s at H.W.L. +1.8 m and L.W.L. 0.0 m, and the level-1 earthquake.
void buildCaissonBreakwater(DataSet& d) {
    d.working.DataName = "caisson_breakwater";
    d.header.DataTitle = "caisson_breakwater";
    d.header.DataComment = "例題港 沖防波堤（ケーソン式）標準断面 安定計算";
    d.conditions.DesignStandard = 1;     // port standard
    d.conditions.CalculationMethod = 0;  // safety factors
    d.conditions.designSeismicCoefficients[0] = 0.12;
    // Crown height in automatic mode: the section drawing sets it to the top of the wall.
    d.conditions.waveUpperLimitLevel = 5.5;

    d.tideLevels.levels[0] = 1.8;
    d.tideLevels.levels[1] = 0.0;
    examineWaveAndEarthquake(d, 2);

    WaveConditions& w = d.waves;
    for (int t = 0; t < 2; ++t) setWave(w, t, 6.0, 10.8, 11.0, -20.0, -20.6);
    w.depthHPrimeLevel = -16.0;  // wall bottom
    w.depthDLevel = -14.5;       // crest of the foot-protection blocks
    w.portPressureFormula = 0;   // Goda
    w.moundShoulderWidth = 10.0;
    w.seaBedSlope = 50;

    // A: the caisson. Footings of 1.0 m on both sides, so the body stands at x = 1.0 to 17.0.
    BlockRecord& a = d.blocks.slots[0];
    a.blockType = kBlockCaisson;
    CaissonBlockPart& k = a.caisson;
    k.name = "ケーソン";
    k.footingType = 1;
    k.materialClass = kMaterialReinforcedConcrete;
    k.unitWeights[0] = 24.0;
    k.unitWeights[1] = 13.9;
    k.placementX = 0.0;
    k.placementY = -16.0;
    k.height = 18.0;
    k.bottomSlabThickness = 0.8;
    k.footingHeight = 0.8;
    k.width = 16.0;
    k.footingLength = 1.0;
    k.sideWallThicknessTransverse = 0.5;
    k.partitionThicknessTransverse = 0.2;
    k.length = 20.0;
    k.sideWallThicknessLongitudinal = 0.4;
    k.partitionThicknessLongitudinal = 0.2;
    k.haunchWidth = 0.2;
    k.haunchHeight = 0.2;
    k.footingHaunch = 0.3;
    k.roomCountTransverse = 4;   // (16.0 - 2 x 0.5 - 3 x 0.2) / 4 = 3.6 m
    k.roomCountLongitudinal = 5; // (20.0 - 2 x 0.4 - 4 x 0.2) / 5 = 3.68 m
    for (int r = 0; r < 4; ++r) k.roomWidthsTransverse[r] = 3.6;
    for (int r = 0; r < 5; ++r) k.roomWidthsLongitudinal[r] = 3.68;
    k.fillingThicknessPerRoom = 0;
    k.fillingLayerCount = 2;     // 0.5 + 16.7 = 17.2 m = 18.0 - 0.8 m
    // Layers are listed from the crown down: the lid concrete on top of the sand.
    // One thickness for all rooms: the editor stores room A's value in every room across.
    k.fillingLayerNames[0] = "蓋コンクリート";
    for (int r = 0; r < 4; ++r) k.fillingLayerThickness[0][r] = 0.5;
    k.fillingSaturatedUnitWeight[0] = 22.6;
    k.fillingWetUnitWeight[0] = 22.6;
    k.fillingSubmergedUnitWeight[0] = 12.5;
    k.fillingMaterialClass[0] = kMaterialPlainConcrete;
    k.fillingLayerNames[1] = "中詰砂";
    for (int r = 0; r < 4; ++r) k.fillingLayerThickness[1][r] = 16.7;
    k.fillingSaturatedUnitWeight[1] = 20.0;
    k.fillingWetUnitWeight[1] = 18.0;
    k.fillingSubmergedUnitWeight[1] = 10.0;
    k.fillingMaterialClass[1] = kMaterialFillingSand;

    // B: the crown concrete on the caisson, +2.0 m to +5.5 m.
    setRectangle(d, 1, "上部工", 1.0, 2.0, 16.0, 3.5);
    finishBlocks(d);

    // Check points from the top down: a, the joint between crown and caisson; b, the
    // caisson bottom on the mound (every block above it).
    d.checkPoints.CheckPointCount = 2;
    setCheckPoint(d, 0, 2.0, 1.0, 17.0, 0.5, {1});
    setCheckPoint(d, 1, -16.0, 0.0, 18.0, 0.6, {0, 1});

    // The rubble mound from the caisson bottom (-16.0 m) down to the sea bed (-20.0 m), on
    // which it stands: 4 m thick, 10 m shoulder and 1:2 slope on the sea side, 5 m and 1:1.5
    // on the harbour side, on sand of phi = 30 degrees (bearing factors by the port
    // standard's formula).
    d.groundSections.GroundSectionCount = 1;
    setSandyGround(d.groundSections.sections[0], 30, 4.0, 10.0, 8.0, 5.0, 6.0);

    DimensionPointTable& dim = d.dimensionPoints;
    addPoint(dim, 0, 1.0, 5.5);
    addPoint(dim, 0, 17.0, 5.5);
    addPoint(dim, 1, 0.0, -16.0);
    addPoint(dim, 1, 1.0, -16.0);
    addPoint(dim, 1, 17.0, -16.0);
    addPoint(dim, 1, 18.0, -16.0);
    addPoint(dim, 2, 17.0, -16.0);
    addPoint(dim, 2, 17.0, 2.0);
    addPoint(dim, 2, 17.0, 5.5);
    addPoint(dim, 4, 17.0, 5.5);
    addPoint(dim, 4, 17.0, 2.0);
    addPoint(dim, 4, 0.0, -16.0);
}

// One limit-state wave of a set table: a level and the wave at the wall, with the ground
// levels of the caisson breakwater's waves.
template <std::size_t N>
void setLimitWave(WaveSetTable<N>& s, int i, double level, double h13, double hmax, double period) {
    s.setLevel[i] = level;
    s.significantWaveHeight[i] = h13;
    s.maximumWaveHeight[i] = hmax;
    s.waveLengthMode[i] = 0;  // computed from the period
    s.wavePeriod[i] = period;
    s.incidenceAngle[i] = 0;
    s.frontGroundLevel[i] = -20.0;
    s.offshoreGroundLevel[i] = -20.6;
}

// The caisson breakwater handed over to the caisson member design: the same section with
// the limit-state mode on. Ultimate state H1/3 = 6.0 m (Hmax 10.8 m), serviceability state
// H1/3 = 4.0 m (Hmax 7.2 m), both T = 11 s at H.W.L. +1.8 m and L.W.L. 0.0 m; six fatigue
// waves of H1/3 1.0 to 3.5 m (Hmax 1.8 H1/3) at the mean level +0.9 m. The bottom reaction and
// the uplift are cut to the caisson by its dimensions.
void buildCaissonLimitState(DataSet& d) {
    buildCaissonBreakwater(d);
    d.working.DataName = "caisson_limit_state";
    d.header.DataTitle = "caisson_limit_state";
    d.header.DataComment = "例題港 沖防波堤（ケーソン式）標準断面 限界状態時外力";
    d.report.caissonDesignMethod = 1;
    d.limitStateWaves.caissonDesignMethod = 1;
    LimitStateWaveConditions& l = d.limitStateWaves;
    setLimitWave(l.ultimateSets, 0, 1.8, 6.0, 10.8, 11.0);
    setLimitWave(l.ultimateSets, 1, 0.0, 6.0, 10.8, 11.0);
    setLimitWave(l.ultimateSets, 2, 1.8, 4.0, 7.2, 11.0);
    setLimitWave(l.ultimateSets, 3, 0.0, 4.0, 7.2, 11.0);
    l.ultimateSets.depthHPrimeLevel = -16.0;
    l.ultimateSets.depthDLevel = -14.5;
    l.ultimateSets.moundShoulderWidth = 10.0;
    l.fatigueSetCount = 6;
    for (int i = 0; i < 6; ++i) {
        const double h = 1.0 + 0.5 * i;
        setLimitWave(l.fatigueSets, i, 0.9, h, 1.8 * h, 7.0 + i);
    }
    l.fatigueSets.depthHPrimeLevel = -16.0;
    l.fatigueSets.depthDLevel = -14.5;
    l.fatigueSets.moundShoulderWidth = 10.0;
    d.limitStateForces.caissonRangeCutMode = 1;
}

void setUprightBlock(DataSet& d, int slot, const char* name, double x, double y) {
    BlockRecord& rec = d.blocks.slots[slot];
    rec.blockType = kBlockUpright;
    UprightBlockPart& u = rec.upright;
    u.name = name;
    u.materialClass = kMaterialPlainConcrete;
    u.placementX = x;
    u.placementY = y;
    u.width = 2.5;
    u.height = 2.5;
    u.length = 2.0;
    u.faceSlope = 0;
    // 2.5 x 2.5 x 2.0 m with 45 % voids: V = 12.5 x 0.55 = 6.875 m3, W = 6.875 x 22.6 kN.
    u.concreteVolume = 6.875;
    u.actualWeight = 155.375;
    // Apparent unit weights over the box of 12.5 m3: 155.375 / 12.5 = 12.43 and, submerged,
    // (155.375 - 10.1 x 6.875) / 12.5 = 6.875 kN/m3.
    u.unitWeights[0] = 12.43;
    u.unitWeights[1] = 6.875;
    u.centroidX = x + 1.25;
    u.centroidY = y + 1.25;
}

// A block-type breakwater of a fishing port: a cellular block filled with rubble on a
// mound at -5.0 m, with two tiers of upright wave-dissipating blocks on the sea side and
// concrete blocks behind them up to +3.0 m. Fishing-port standard, safety-factor method;
// waves H1/3 = 3.5 m, T1/3 = 8 s at H.W.L. +1.5 m and L.W.L. 0.0 m, and the level-1
// earthquake.
void buildBlockWall(DataSet& d) {
    d.working.DataName = "block_wall";
    d.header.DataTitle = "block_wall";
    d.header.DataComment = "例題漁港 東防波堤（直立消波ブロック式）標準断面 安定計算";
    d.conditions.DesignStandard = 2;     // fishing-port standard
    d.conditions.CalculationMethod = 0;  // safety factors
    // Uplift by the fishing-port rule: front-wall intensity for standing waves, pu for
    // breaking waves.
    d.conditions.upliftFishingPortRule = 1;
    // Crown height in automatic mode: the section drawing sets it to the top of the wall.
    d.conditions.waveUpperLimitLevel = 3.0;

    d.tideLevels.levels[0] = 1.5;
    d.tideLevels.levels[1] = 0.0;
    examineWaveAndEarthquake(d, 2);

    WaveConditions& w = d.waves;
    // hb five wave heights (17.5 m) offshore on the 1/30 sea bed: -7.0 - 17.5 / 30 = -7.583 m.
    for (int t = 0; t < 2; ++t) setWave(w, t, 3.5, 6.3, 8.0, -7.0, -7.583);
    w.depthHPrimeLevel = -5.0;
    w.depthDLevel = -4.0;
    w.moundShoulderWidth = 5.0;
    w.seaBedSlope = 30;
    w.fishingPortOptions = {1, 2, 2, 0, 0, 0, 0};  // a wave absorber in front, no along-wall waves, not on rock
    // The page of the older fishing-port formulas holds one sea-bed level in front of the
    // wall for every tide level and copies it into the four limit-state rows whenever it
    // stores: the example holds them as stored.
    for (int t = 0; t < 8; ++t) w.frontGroundLevel[t] = -7.0;
    for (int r = 0; r < 4; ++r) d.limitStateWaves.ultimateSets.frontGroundLevel[r] = -7.0;

    // A: cellular block 7.0 x 3.0 m, 2 x 2 cells filled with rubble.
    BlockRecord& a = d.blocks.slots[0];
    a.blockType = kBlockCellular;
    CaissonBlockPart& c = a.caisson;
    c.name = "セルラーブロック";
    c.footingType = 5;  // no footing
    c.materialClass = kMaterialReinforcedConcrete;
    c.unitWeights[0] = 24.0;
    c.unitWeights[1] = 13.9;
    c.placementX = 0.0;
    c.placementY = -5.0;
    c.height = 3.0;
    c.width = 7.0;
    c.sideWallThicknessTransverse = 0.4;
    c.partitionThicknessTransverse = 0.3;
    c.length = 5.0;
    c.sideWallThicknessLongitudinal = 0.4;
    c.partitionThicknessLongitudinal = 0.3;
    c.haunchWidth = 0.15;
    c.roomCountTransverse = 2;   // (7.0 - 0.8 - 0.3) / 2 = 2.95 m
    c.roomCountLongitudinal = 2; // (5.0 - 0.8 - 0.3) / 2 = 1.95 m
    c.roomWidthsTransverse[0] = c.roomWidthsTransverse[1] = 2.95;
    c.roomWidthsLongitudinal[0] = c.roomWidthsLongitudinal[1] = 1.95;
    c.fillingLayerCount = 1;
    c.fillingLayerNames[0] = "中詰石";
    c.fillingLayerThickness[0][0] = c.fillingLayerThickness[0][1] = 3.0;
    c.fillingSaturatedUnitWeight[0] = 20.0;
    c.fillingWetUnitWeight[0] = 18.0;
    c.fillingSubmergedUnitWeight[0] = 10.0;
    c.fillingMaterialClass[0] = kMaterialFillingSand;

    // B, C: upright wave-dissipating blocks; D, E: concrete blocks behind them.
    // Names within the 23 bytes that the pages show.
    setUprightBlock(d, 1, "消波ブロック（下段）", 0.0, -2.0);
    setUprightBlock(d, 2, "消波ブロック（上段）", 0.0, 0.5);
    setRectangle(d, 3, "方塊ブロック（下段）", 2.5, -2.0, 4.5, 2.5);
    setRectangle(d, 4, "方塊ブロック（上段）", 2.5, 0.5, 4.5, 2.5);
    finishBlocks(d);

    // Check points from the top down: the upper tier, the lower tier, the cellular block's
    // bottom on the mound.
    d.checkPoints.CheckPointCount = 3;
    setCheckPoint(d, 0, 0.5, 0.0, 7.0, 0.5, {2, 4});
    setCheckPoint(d, 1, -2.0, 0.0, 7.0, 0.5, {1, 2, 3, 4});
    setCheckPoint(d, 2, -5.0, 0.0, 7.0, 0.6, {0, 1, 2, 3, 4});

    // The mound from the wall bottom (-5.0 m) down to the sea bed (-7.0 m), on which it
    // stands, 2 m thick, on sand of phi = 35 degrees, bearing factors entered as the
    // fishing-port standard has them (N gamma 37.15, N q 33.30).
    d.groundSections.GroundSectionCount = 1;
    setSandyGround(d.groundSections.sections[0], 35, 2.0, 5.0, 4.0, 3.0, 3.0, 37.15, 33.30);

    DimensionPointTable& dim = d.dimensionPoints;
    addPoint(dim, 0, 0.0, 3.0);
    addPoint(dim, 0, 2.5, 3.0);
    addPoint(dim, 0, 7.0, 3.0);
    addPoint(dim, 1, 0.0, -5.0);
    addPoint(dim, 1, 7.0, -5.0);
    addPoint(dim, 4, 7.0, 3.0);
    addPoint(dim, 4, 7.0, -5.0);
}

// The caisson breakwater under a tsunami at H.W.L.: the push wave by Tanimoto's formula
// (amplitude 3.0 m) and the pull wave by the hydrostatic difference (the water in front
// 2.0 m below the still water level, the harbour side at it).
void buildCaissonTsunami(DataSet& d) {
    buildCaissonBreakwater(d);
    d.working.DataName = "caisson_tsunami";
    d.header.DataTitle = "caisson_tsunami";
    d.header.DataComment = "例題港 沖防波堤（ケーソン式）標準断面 津波時安定計算";
    d.activeCases.caseSwitch[0][2][0] = 1;  // push wave
    d.activeCases.caseSwitch[0][2][1] = 1;  // pull wave
    TsunamiConditions& ts = d.tsunami;
    ts.formula[0] = {0, 2};                  // 谷本式, 静水圧差式
    ts.amplitude[0] = 3.0;
    ts.frontRise[0] = {0.0, -2.0};
    ts.backRise[0] = {0.0, 0.0};
    ts.frontCorrection[0] = {1.0, 1.0};
    ts.backCorrection[0] = {1.0, 1.0};

    // The water-level trial at the still water level H.W.L. +1.8 m over a measured-looking
    // history: 20 minutes every 10 s, the front level a wave of 4.2 m amplitude and 10 minutes
    // period (its crest +6.0 m overflows the crown at +5.5 m), the harbour side following
    // one minute later with 1.5 m. Push waves above the still water level by Tanimoto's
    // formula, every other state by the hydrostatic difference: without overflow the form of
    // it that the page offers there (静水圧差式(非越流)), with overflow the plain one; the
    // hidden row 4 holds row 3's code, as the page stores it.
    WaterLevelTrialSettings& wt = d.waterLevelTrial;
    wt.stillWaterLevel = 1.8;
    wt.amplitudeIsFullHeight = 0;   // aI = half the rise
    wt.startTime = 0.0;
    wt.endTime = 1200.0;
    wt.patternFormula = {0, 4, 2, 4, 4, 2};
    WaterLevelHistory& h = d.waterLevelHistory;
    h.fileTitle = "例題 津波水位時系列";
    h.rowCount = 121;
    h.timeStep = 10.0;
    const double pi = 3.14159265358979323846;
    auto mm = [](double v) { return std::round(v * 1000.0) / 1000.0; };
    for (auto* v : {&h.times, &h.frontLevels, &h.backLevels, &h.frontMinusBack, &h.backMinusFront})
        v->assign(static_cast<std::size_t>(h.rowCount) + 1, 0.0);
    for (int i = 0; i < h.rowCount; ++i) {
        const double t = 10.0 * i;
        const auto k = static_cast<std::size_t>(i);
        h.times[k] = t;
        h.frontLevels[k] = mm(1.8 + 4.2 * std::sin(2 * pi * t / 600.0));
        h.backLevels[k] = mm(1.8 + 1.5 * std::sin(2 * pi * (t - 60.0) / 600.0));
    }
}

// The block wall under Goda's formula of the 2015 fishing-port standard, without the wave
// absorber: H = λ0 H1/3 = 1.8 × 3.5 m, λ1 by h/Ho' with Ho' = 4.0 m (normal section).
void buildFishingPortGoda(DataSet& d) {
    buildBlockWall(d);
    // The Goda page keeps the sea-bed level of each tide level's row and makes none of the
    // older page's copies.
    for (int t = 2; t < 8; ++t) d.waves.frontGroundLevel[t] = 0;
    for (int r = 0; r < 4; ++r) d.limitStateWaves.ultimateSets.frontGroundLevel[r] = 0;
    d.working.DataName = "fishing_port_goda";
    d.header.DataTitle = "fishing_port_goda";
    d.header.DataComment = "例題漁港 東防波堤（直立消波ブロック式）標準断面 安定計算（合田式）";
    WaveConditions& w = d.waves;
    w.fishingPortGoda = 1;
    w.fishingPortOptions = {2, 2, 2, 0, 0, 0, 0};
    for (int t = 0; t < 2; ++t) {
        w.lambda0[t] = 1.8;
        w.lambdaCalculation[t] = 1;
        w.equivalentDeepWaterHeight[t] = 4.0;
    }

    // The wave-force trial from H.W.L. +1.5 m down to L.W.L. 0.0 m every 0.1 m: the deep-water
    // wave Ho' 4.0 m, To 8.0 s over the 1/30 sea bed, the sea bed at the wall -7.0 m, h' at
    // -5.0 m and d at -4.0 m as above; λ1 to λ3 computed.
    WaveForceTrialSettings& wf = d.waveForceTrial;
    wf.startTideLevel = 1.5;
    wf.endTideLevel = 0.0;
    wf.tideStep = 0.1;
    wf.depthStep = 0.1;
    wf.deepWaterHeight = 4.0;
    wf.deepWaterPeriod = 8.0;
    wf.chartSlope = 30;
    wf.hbSlope = 30;
    wf.hbEntered = 0;
    wf.frontGroundLevel = -7.0;
    wf.wallBottomLevel = -5.0;
    wf.footProtectionLevel = -4.0;
    wf.incidenceAngle = 0.0;
    wf.waveLengthMode = 0;
    wf.wavePeriod = 8.0;
    wf.lambdaMode = 1;
}

// The block wall with a provisional back fill of rubble against its harbour side at the
// mound check point (fishing-port earth pressure), and the pull-out check of the cellular
// block's rubble fill.
void buildBlockWallBackFill(DataSet& d) {
    buildBlockWall(d);
    d.working.DataName = "block_wall_back_fill";
    d.header.DataTitle = "block_wall_back_fill";
    d.header.DataComment = "例題漁港 東防波堤（直立消波ブロック式）暫定裏込・中詰め抜け出しの検討";
    // c (-5.0 m): rubble up to -1.0 m, 12.0 m wide at the bottom and 4.0 m at the crest,
    // gamma 18.0 / gamma' 10.0 kN/m3, phi 40 degrees, wall friction 15 degrees, k' 0.2.
    CheckPointRecord& c = d.checkPoints.records[2];
    c.provisionalBackfillMethod = 2;   // 漁港基準
    c.provisionalBackfillValues = {-1.0, 12.0, 4.0, 18.0, 10.0, 40.0, 15.0};
    c.apparentSeismicCoefficient = 0.2;
    // The rubble of block A may be drawn out of its cells (抜出SW 1).
    d.blocks.slots[0].caisson.fillingPullOutSwitch[0] = 1;
    d.conditions.cellularPullOutCheck = 1;
}

// The caisson breakwater with a rubble berm against its harbour side: crest -12.0 m, wall
// friction 15 degrees, load-sharing ratio 0.6; at the caisson bottom the berm resists at
// most 800 kN/m with a friction force of 100 kN/m at both tide levels.
void buildCaissonBerm(DataSet& d) {
    buildCaissonBreakwater(d);
    d.working.DataName = "caisson_berm";
    d.header.DataTitle = "caisson_berm";
    d.header.DataComment = "例題港 沖防波堤（ケーソン式）腹付工断面 安定計算";
    BermConditions& b = d.berm;
    b.bermCheck = 1;
    b.bermKind = 0;             // 割石
    b.perTideLevel = 1;
    b.crestWidth = 5.0;
    b.crestLevel = -12.0;
    b.slopeGradient = 1.5;
    b.wallFrictionAngle = 15.0;
    b.loadSharingRatio = 0.6;
    for (int t = 0; t < 2; ++t) {
        b.maxResistance[t][1] = 800.0;
        b.frictionForce[t][1] = 100.0;
    }
}

// The caisson breakwater on clay: the rubble mound 4 m thick (18.0 / 10.0 kN/m3) standing
// on the sea bed (-20.0 m) on clay whose strength is 30 kN/m2 at -20.0 m and grows by
// 2 kN/m2 per metre (clay 16.0 / 6.0 kN/m3; the cover soil 18.0 / 10.0 kN/m3, none above
// the clay as the mound stands on the sea bed).
void buildCaissonClay(DataSet& d) {
    buildCaissonBreakwater(d);
    d.working.DataName = "caisson_clay";
    d.header.DataTitle = "caisson_clay";
    d.header.DataComment = "例題港 沖防波堤（ケーソン式）粘性土地盤 安定計算";
    GroundSection& g = d.groundSections.sections[0];
    g = GroundSection{};
    g.groundKind = 3;  // clayey ground
    g.unitWeights = {{{18.0, 10.0}, {16.0, 6.0}, {18.0, 10.0}}};
    // DN1 from the wall bottom (-16.0 m) down to the clay surface (-20.0 m), which is the sea
    // bed: DN2 = 0. DS1 and DS2 hold the sandy values of the caisson breakwater, as a section
    // whose kind was changed keeps them; the clayey section does not use them.
    g.embedment = {4.0, 0.0, 4.0, 0.0};
    g.cohesion = {2.0, 30.0, -20.0};
    g.moundGeometry = {10.0, 8.0, 5.0, 6.0, 0, 0, 0, 0};
    g.bearingMethod = {0, 0};
    // The safety factor of the clay's bearing capacity that the port standard takes as its
    // rule for the safety-factor method (the design program asks before a run with another).
    for (int a = 0; a < 3; ++a) d.safetyFactors.bearingClayey[a] = 1.5;  // wave, earthquake, tsunami
}

// The caisson breakwater whose sand's friction angle comes from N values by layers (the
// formula with the overburden pressure, φ = 25 + 3.2 √(100 N / (70 + pvo'))): the sand
// top at -20.0 m and six N values down to -28.5 m under one unit weight of 10 kN/m3; the
// thicknesses, pvo', φ, sums and means as the friction-angle dialog computes them, and the
// adopted φ of 36 degrees typed from the mean φ of 36.8 degrees.
void buildCaissonNValue(DataSet& d) {
    buildCaissonBreakwater(d);
    d.working.DataName = "caisson_n_value";
    d.header.DataTitle = "caisson_n_value";
    d.header.DataComment = "例題港 沖防波堤（ケーソン式）N値からφを求める砂質土地盤 安定計算";
    GroundSection& g = d.groundSections.sections[0];
    const double adopted = 36.0;
    g.bearing.phiFormula = 7;
    g.bearing.frictionAngle = adopted;
    const double level[] = {-20.0, -21.0, -22.5, -24.0, -25.5, -27.0, -28.5};
    const double nValue[] = {0, 8, 12, 15, 18, 22, 25};
    const int rows = 7;
    const double unitWeight = 10.0;
    auto halfUp = [](double v, double step) { return std::floor(v / step + 0.5) * step; };
    NValueLayerTable& t = g.nLayers;
    t.count = rows;
    double sumN = 0, sumPhi = 0;
    for (int k = 0; k < rows; ++k) {
        t.level[k] = level[k];
        t.nValue[k] = nValue[k];
        t.unitWeight[k] = unitWeight;
        if (k == 0) continue;
        t.thickness[k] = level[k - 1] - level[k];
        t.overburden[k] = halfUp(t.thickness[k] * unitWeight + t.overburden[k - 1], 0.01);
        t.frictionAngle[k] = halfUp(3.2 * std::sqrt(100 * nValue[k] / (t.overburden[k] + 70)) + 25, 0.1);
        sumN += nValue[k];
        sumPhi += t.frictionAngle[k];
    }
    NValueLayerSummary& m = g.nLayerSummary;
    m.flag = 0;   // one unit weight for all layers
    m.values = {unitWeight, sumN, halfUp(sumN / (rows - 1), 0.1), sumPhi, halfUp(sumPhi / (rows - 1), 0.1), adopted};
}

bool write(const std::filesystem::path& folder, const char* name, void (*build)(DataSet&)) {
    auto d = std::make_unique<DataSet>();
    resetDataToDefaults(*d);
    build(*d);
    // The wave page copies h', d, BM and the fishing-port options into the limit-state and
    // fatigue sets whenever it stores, with the impulsive-pressure level of its own box as
    // the shipped installation shows it (SETSHGKD.DAT): the example holds them as stored.
    copyCommonWaveValues(true, *d);
    auto r = saveProjectData(*d, (folder / name).string(), kSaveDataFile);
    if (!r.ok()) {
        std::fprintf(stderr, "make_examples: %s\n", r.describe().c_str());
        return false;
    }
    std::printf("%s\n", r.path.string().c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    bool ok = write(folder, "caisson_breakwater", buildCaissonBreakwater);
    ok = write(folder, "block_wall", buildBlockWall) && ok;
    ok = write(folder, "caisson_tsunami", buildCaissonTsunami) && ok;
    ok = write(folder, "fishing_port_goda", buildFishingPortGoda) && ok;
    ok = write(folder, "block_wall_back_fill", buildBlockWallBackFill) && ok;
    ok = write(folder, "caisson_limit_state", buildCaissonLimitState) && ok;
    ok = write(folder, "caisson_berm", buildCaissonBerm) && ok;
    ok = write(folder, "caisson_clay", buildCaissonClay) && ok;
    ok = write(folder, "caisson_n_value", buildCaissonNValue) && ok;
    return ok ? 0 : 1;
}
