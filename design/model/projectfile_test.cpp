// Tests of the project data file. Expected texts and line counts are worked out by hand
// from the file layout and from the defaults of a new data set.
#include "design/model/projectfile.h"

#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "platform/notifier.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace design;

namespace {

// Gives each caller its own data set in the state after a reset. The reading tests depend on that
// state: where a file lacks a section, the values checked afterwards are those the reset left or
// those derived for the missing section.
std::unique_ptr<DataSet> newDataSet() {
    auto d = std::make_unique<DataSet>();
    resetDataToDefaults(*d);
    return d;
}

// 1-based index of the line that equals `text`, or 0.
int lineOf(const std::vector<std::string>& lines, const std::string& text, int from = 1) {
    // `from` is 1-based like the result, so the search starts at index from - 1 and includes line
    // `from` itself. A `from` just past the last line makes the loop run zero times and gives 0,
    // the answer for "not found". The whole line must match, so a longer line that only contains
    // the text is passed over.
    for (std::size_t i = static_cast<std::size_t>(from - 1); i < lines.size(); ++i)
        if (lines[i] == text) return static_cast<int>(i) + 1;
    return 0;
}

// Kept in file order, because markerLines looks for each entry only behind the one found before
// it. Entry k is the marker of section k + 1: the first, "#波浪条件", belongs to section 1. Helpers
// that take a 0-based section number index this table directly, while the test tables further down
// count sections from 1.
const char* const kMarkers[27] = {
    "#波浪条件", "#津波条件", "#波浪条件(限界状態時)", "#入力強度", "#壁体構成", "#検討点",
    "#地盤条件", "#他外力", "#寸法", "#水位トライアル", "#水位トライアル2", "#ハッチングSW",
    "#水深ｄの標高(衝撃砕波力用)", "#セルラー抜出し安全率", "#地盤条件その２", "#H30港湾基準",
    "#波浪条件(疲労限界状態－追加分)", "#トライアル", "#アンカー条件その１",
    "#限界状態時外力 範囲切り取り", "#摩擦係数 桁数",
    "#上部斜面堤 佐藤の式 斜面部、直立部でλ別で計算", "#他外力その２", "#アンカー条件その２",
    "#ケーソン室数増加分", "#偏心量eによる転倒照査", "#上部斜面ケーソン"};

// Positions (1-based) of the 27 marker lines, found in order.
std::vector<int> markerLines(const std::vector<std::string>& lines) {
    // The result has one entry per marker, 27 in all, also when some are absent, so that at[k]
    // keeps its meaning for every k.
    std::vector<int> at;
    int from = 1;
    for (const char* m : kMarkers) {
        int k = lineOf(lines, m, from);
        at.push_back(k);
        // The search moves on only after a hit. A missing marker leaves 0 in its place and the
        // next one is still looked for from the last position found, so one absent section does
        // not hide those behind it.
        if (k) from = k + 1;
    }
    return at;
}

// The lines of section k (0-based), without its marker line.
std::vector<std::string> sectionLines(const std::vector<std::string>& lines, int k) {
    auto at = markerLines(lines);
    int begin = at[k];
    // The last section has no marker behind it and runs to the end of the lines.
    int end = k + 1 < 27 ? at[k + 1] - 1 : static_cast<int>(lines.size());
    return {lines.begin() + begin, lines.begin() + end};
}

// Values a user could type: thousandths, so that each one reads back to the same double.
struct Gen {
    // The state of a fixed sequence that starts at 0, so each run produces the same values. The
    // values depend on the order of the calls: a new call in the middle of fullDataSet changes
    // every value generated after it.
    long n = 0;
    // n stays within 0 to 2000002, so the results run from -1000.001 to 1000.001 in steps of
    // 0.001. The first call gives n = 104729 and returns (104729 - 1000001) / 1000 = -895.272.
    // Negative numbers are common, which exercises the sign in the file but makes the values
    // physically meaningless.
    double r() {
        n = (n * 7919 + 104729) % 2000003;
        return static_cast<double>(n - 1000001) / 1000.0;
    }
    // The remainder of a negative number is negative in C++, hence the second step: with mod 7, -5
    // % 7 is -5, adding 7 gives 2, and the last remainder leaves 2. The result lies in 0 to mod -
    // 1, and g.i(2) yields a 0/1 switch. Each call uses up one step of the same sequence as r().
    int16_t i(int mod = 7) { return static_cast<int16_t>((static_cast<long>(r() * 1000) % mod + mod) % mod); }
};

// Handles one level of elements, so tables with two dimensions are passed to it row by row.
template <class A>
void fillReals(Gen& g, A& a) { for (auto& v : a) v = g.r(); }
template <class A>
void fillInts(Gen& g, A& a) { for (auto& v : a) v = g.i(); }

// Sets everything a force row carries. Four lines of the row hold all but passiveResistance, which
// is stored apart in section 23, "#他外力その２". The file has places for five partial factors and 15
// check point flags, and the loops stop at those counts.
void fillRow(Gen& g, OtherForceRow& row, const std::string& name) {
    row.name = name;
    row.verticalForce = g.r();
    row.horizontalForce = g.r();
    row.positionX = g.r();
    row.positionY = g.r();
    row.momentEntered = g.i(2);
    row.verticalMoment = g.r();
    row.horizontalMoment = g.r();
    row.passiveResistance = g.i(2);
    for (int k = 0; k < 5; ++k) row.partialFactors[k] = g.r();
    for (int k = 0; k < 15; ++k) row.checkPointFlags[k] = g.i(2);
}

// Fills a shape to full size. The indexing differs between its tables: the 51 layers start at
// index 0, whereas the 100 points and 200 segments start at index 1 and leave element 0 unused.
// The round trip checks the last elements, pointY[100], segmentKind[200] and layerCentroidX[50],
// which an off-by-one in either scheme would lose.
void fillShape(Gen& g, BlockShape& s, int k) {
    s.name = "形状" + std::to_string(k);
    s.kind = "直立消波";
    s.width = g.r(); s.height = g.r(); s.depth = g.r(); s.volume = g.r();
    s.centroidX = g.r(); s.centroidY = g.r();
    s.centroidPerLayer = 1;
    s.layerCount = 51;
    for (int r = 0; r < 51; ++r) {
        s.layerHeight[r] = g.r(); s.layerDeltaVolume[r] = g.r();
        s.layerVolume[r] = g.r(); s.layerCentroidX[r] = g.r();
    }
    s.pointCount = 100;
    for (int p = 1; p <= 100; ++p) { s.pointX[p] = g.r(); s.pointY[p] = g.r(); }
    s.segmentCount = 200;
    for (int p = 1; p <= 200; ++p) {
        // Each segment joins two neighbouring points, and the remainder keeps the numbers within 1
        // to 100: segment 1 joins points 2 and 3, segment 99 joins 100 and 1, segment 200 joins 1
        // and 2. Its kind alternates, so that segment 200 has kind 0.
        s.segmentStart[p] = static_cast<int16_t>(p % 100 + 1);
        s.segmentEnd[p] = static_cast<int16_t>((p + 1) % 100 + 1);
        s.segmentKind[p] = static_cast<int16_t>(p % 2);
    }
}

// Shared by the caisson and the sloping-top caisson, whose parts both convert to
// RoomedBlockFields. Transverse widths are fixed at 2.5 + k instead of generated, so room 9 is
// 10.5 wide and certainly not 0, which sectionRead uses to tell whether section 25 was read.
void fillFilling(Gen& g, RoomedBlockFields& f, int rooms) {
    f.roomCountTransverse = static_cast<int16_t>(rooms);
    f.roomCountLongitudinal = 3;
    for (int k = 0; k < rooms; ++k) { f.roomWidthsTransverse[k] = 2.5 + k; f.roomWidthsLongitudinal[k] = g.r(); }
    f.fillingThicknessPerRoom = 1;
    f.fillingLayerCount = 9;
    for (int j = 0; j < 9; ++j) {
        // The comma is there on purpose. A name stands alone on its line and has to come back
        // whole, "中詰,8" for the ninth layer, and not be cut at the comma as a list of items would
        // be.
        f.fillingLayerNames[j] = "中詰," + std::to_string(j);
        for (int k = 0; k < rooms; ++k) f.fillingLayerThickness[j][k] = g.r();
        f.fillingSaturatedUnitWeight[j] = g.r();
        f.fillingWetUnitWeight[j] = g.r();
        f.fillingSubmergedUnitWeight[j] = g.r();
        f.fillingMaterialClass[j] = g.i(4);
        f.fillingPullOutSwitch[j] = g.i(4);
    }
}

// A template because the five block parts are separate types that merely have these members in
// common. It covers the leading lines of a block; what is particular to a kind is set by the
// caller.
template <class Part>
void fillHeader(Gen& g, Part& p, const std::string& name) {
    p.name = name;
    p.materialClass = g.i(4);
    p.placementX = g.r(); p.placementY = g.r();
    for (int k = 0; k < 6; ++k) p.unitWeights[k] = g.r();
    p.labelX = g.r(); p.labelY = g.r(); p.centroidX = g.r(); p.centroidY = g.r();
}

// A data set with every table of the file filled to its capacity and every value carried
// by the file away from its default.
std::unique_ptr<DataSet> fullDataSet() {
    // The generator runs through the whole function in statement order, so the blocks below can't
    // be reordered without changing the data. Where a field is set to a plain 0, as for
    // reportHatching or the anchor modes, its default is something else, and the 0 is what makes
    // it differ.
    auto dp = newDataSet();
    DataSet& d = *dp;
    Gen g;
    // Saving takes the title line from DataName when the title is not empty. The different
    // DataTitle below therefore shows up as "全項目" after the round trip and not as "title".
    d.working.DataName = "全項目";
    d.header.DataTitle = "title";
    // Blanks at both ends, quotes and a comma in one text. Saving trims the blanks, while the
    // quotes and the comma must survive because the job name is a line of its own and not a list
    // of items.
    d.header.DataComment = "  業務名称 \"quoted\", with comma  ";
    DesignConditions& c = d.conditions;
    c.DesignStandard = 2; c.CalculationMethod = 2; c.reservedMethodSwitch = 5;
    c.SeawaterUnitWeight = 10.05;
    for (int k = 0; k < 8; ++k) c.designSeismicCoefficients[k] = g.r();
    c.waveUpperLimitMode = 1; c.waveUpperLimitLevel = g.r(); c.waveLowerLimitMode = 1; c.waveLowerLimitLevel = g.r();
    c.backLowerLimitMode = 1; c.backLowerLimitLevel = g.r(); c.backUpperLimitMode = 1; c.backUpperLimitLevel = g.r();
    c.pressureReductionMode = 1; c.pressureReductionRate = g.r(); c.pressureReductionUpperLevel = g.r(); c.pressureReductionLowerLevel = g.r();
    c.dynamicPressureGroundMode = 2; c.dynamicPressureGroundOutside = g.r(); c.dynamicPressureGroundInside = g.r();
    c.upliftFishingPortRule = 1; c.upliftMode = 2; c.partialBreakingUpliftMode = 0; c.upliftAboveTideMode = 1;
    c.upliftAboveTideHeight = g.r(); c.overtoppingDepthMode = 1; c.depthLowerLimitMode = 1;
    c.upliftReductionMode = 2; c.upliftReductionFactor = g.r(); c.upliftReductionTarget = 4;
    c.negativeEccentricityReaction = 1; c.negativeEccentricitySpread = 0; c.backSpreadAngleMode = 1;
    c.secondLayerReactionMode = 0; c.reactionWidthMode = 1; c.reactionWidth = g.r(); c.smallInclinationReport = 1;
    c.backFillInBearing = 1; c.backFillWaterSplitFishing = 0; c.backFillVerticalComponent = 1;
    c.backFillResistanceLimit = 1; c.backFillWaterSplitH19 = 1;
    c.cellularPullOutCheck = 1; c.pullOutEarthPressureK = g.r(); c.pullOutFrictionF = g.r(); c.pullOutSurcharge = g.r();
    c.pullOutLoadLayerCount = 4;
    fillReals(g, c.pullOutLoadLayers.upperLevel); fillReals(g, c.pullOutLoadLayers.lowerLevel);
    fillReals(g, c.pullOutLoadLayers.unitWeightAboveWater); fillReals(g, c.pullOutLoadLayers.unitWeightUnderWater);
    c.blockDivisionDirection = 1; c.submergedBuoyancyMethod = 1; c.frictionCoefficientDigits = 3;
    c.eccentricityOverturningCheck = 1; c.incompleteCoverDpZero = 1; c.incompleteCoverLambdaMode = 1; c.reportHatching = 0;

    H19PartialFactorTable& f = d.h19Factors;
    // The list holds pointers so that the rows themselves are filled; a list of the rows would
    // fill copies. All entries of one such list must have the same type for the loop to compile.
    for (auto* row : {&f.frictionCoefficient, &f.horizontalWaveForce, &f.verticalWaveForce, &f.uplift,
                      &f.structuralAnalysisFactor, &f.seismicCoefficient, &f.dynamicWaterPressure, &f.slidingResistance})
        fillReals(g, *row);
    for (auto& row : f.tideLevel) fillReals(g, row);
    for (auto& row : f.unitWeight) fillReals(g, row);
    for (auto* row : {&f.surchargeQ, &f.sliceWeight, &f.tanPhi, &f.cohesion, &f.slipStructuralFactor,
                      &f.sandyBearingResistance, &f.clayeyBearingResistance})
        fillReals(g, *row);
    f.backFillStructuralFactor = g.r(); f.backFillSlidingResistance = g.r(); f.pullOutStructuralFactor = g.r();

    d.tideLevels.names = {"朔望平均満潮面", "L.W.L.", "異常潮位", "任意潮位", ""};
    for (int t = 0; t < 4; ++t) { d.tideLevels.levels[t] = g.r(); d.tideLevels.inUse[t] = 1; }
    // Alternates the switch between 1 and 2 with the sum of the three indices. The last one,
    // [3][2][1], has the sum 6 and becomes 1, where a new data set has 2, so its check after
    // loading can tell a value that was read from one left over.
    for (int t = 0; t < 4; ++t)
        for (int a = 0; a < 3; ++a)
            for (int k = 0; k < 2; ++k) d.activeCases.caseSwitch[t][a][k] = static_cast<int16_t>(1 + (t + a + k) % 2);

    RequiredSafetyFactorTable& sf = d.safetyFactors;
    for (auto* row : {&sf.sliding, &sf.overturning, &sf.bearingSandy, &sf.bearingClayey, &sf.bearingScpSand,
                      &sf.bearingScpClay, &sf.allowableToePressure, &sf.eccentricInclinedLoad,
                      &sf.slidingWithBackFill, &sf.overturningWithBackFill, &sf.overturningCellularPullOut})
        fillReals(g, *row);
    sf.eccentricityLimitChoice = {1, 0, 1, 0};

    d.report = ReportSettings{1, {0, d.report.RoundingSwitches[1]}, 0, 1, 1, 2, 1};
    // Section 3 repeats the caisson design method of the header on its first line, and being read
    // later it decides the value in the end. Both places hold 1 here so that the method survives
    // the round trip.
    d.limitStateWaves.caissonDesignMethod = 1;
    for (int a = 0; a < 3; ++a)
        for (int col : {0, 1, 3, 4, 6, 7, 9, 10}) d.caseTitles.titles[a][col] = "題" + std::to_string(a * 12 + col);

    WaveConditions& w = d.waves;
    for (int t = 0; t < 4; ++t) {
        w.breakingEffect[t] = 2; w.significantWaveHeight[t] = g.r(); w.maximumWaveHeight[t] = g.r();
        w.waveLengthMode[t] = 1; w.wavePeriod[t] = g.r(); w.waveLength[t] = g.r(); w.incidenceAngle[t] = g.r();
        w.frontGroundLevel[t] = g.r(); w.offshoreGroundLevel[t] = g.r(); w.impulsivePressure[t] = 1;
        w.impulsiveDepthSource[t] = 1; w.impulsiveDepth[t] = g.r(); w.impulsiveWaveLength[t] = g.r();
        w.lambdaMode[t] = 1; w.lambdaFactors[t] = {g.r(), g.r(), g.r(), 0};
        w.pressureAlpha1[t] = g.r(); w.pressureAlpha2[t] = g.r(); w.maximumHeightWithin5H[t] = g.r();
        w.lambda0[t] = g.r(); w.lambdaCalculation[t] = 2; w.equivalentDeepWaterHeight[t] = g.r();
    }
    w.depthHPrimeLevel = g.r(); w.depthDLevel = g.r(); w.portPressureFormula = 2; w.slopingTopFormula = 3;
    w.slopeLowerEnd = {g.r(), g.r()}; w.slopeUpperEnd = {g.r(), g.r()}; w.moundShoulderWidth = g.r(); w.seaBedSlope = g.r();
    w.fishingPortOptions = {1, 1, 1, 3, 2, 1, 4}; w.troughCheckMode = 2; w.overtopping = 1; w.fishingPortGoda = 1;
    w.impulsiveDepthDLevel = g.r(); w.satoLambdaBySection = 1;

    LimitStateWaveConditions& ls = d.limitStateWaves;
    // A generic lambda, since the ultimate and the fatigue sets have the same members but
    // different lengths, 8 and 26. `n` must be the capacity of the sets passed in.
    auto fillSets = [&](auto& s, int n) {
        for (int k = 0; k < n; ++k) {
            s.setLevel[k] = g.r(); s.breakingEffect[k] = 2; s.significantWaveHeight[k] = g.r();
            s.maximumWaveHeight[k] = g.r(); s.waveLengthMode[k] = 1; s.wavePeriod[k] = g.r(); s.waveLength[k] = g.r();
            s.incidenceAngle[k] = g.r(); s.frontGroundLevel[k] = g.r(); s.offshoreGroundLevel[k] = g.r();
            s.impulsivePressure[k] = 1; s.impulsiveDepthSource[k] = 1; s.impulsiveDepth[k] = g.r();
            s.impulsiveWaveLength[k] = g.r(); s.lambdaMode[k] = 1; s.lambdaFactors[k] = {g.r(), g.r(), g.r(), 0};
            s.pressureAlpha1[k] = g.r(); s.pressureAlpha2[k] = g.r(); s.maximumHeightWithin5H[k] = g.r();
            s.lambda0[k] = g.r(); s.lambdaCalculation[k] = 2; s.equivalentDeepWaterHeight[k] = g.r();
        }
        s.depthHPrimeLevel = g.r(); s.depthDLevel = g.r(); s.moundShoulderWidth = g.r();
        s.fishingPortOptions = {1, 1, 1, 2, 2, 2, 2}; s.troughCheckMode = 1; s.overtopping = 1;
    };
    fillSets(ls.ultimateSets, 8);
    // The fatigue sets are spread over two sections: the first 16 stand in section 3 and the other
    // ten in section 17. The round trip therefore checks set 15, the last of the first group, as
    // well as set 25.
    fillSets(ls.fatigueSets, 26);
    ls.fatigueSetCount = 26; ls.limitStateSwitch = 1;
    ls.ultimateImpulsiveDepthDLevel = g.r(); ls.fatigueImpulsiveDepthDLevel = g.r();

    TsunamiConditions& ts = d.tsunami;
    for (int t = 0; t < 4; ++t) {
        ts.formula[t] = {5, 4}; ts.amplitude[t] = g.r();
        for (int k = 0; k < 2; ++k) {
            ts.frontCorrection[t][k] = g.r(); ts.backCorrection[t][k] = g.r();
            ts.frontRise[t][k] = g.r(); ts.backRise[t][k] = g.r();
        }
        ts.coveredTanimotoComputed[t] = 1; ts.coveredTanimotoAlpha[t] = g.r(); ts.coveredTanimotoLambda[t] = g.r();
        ts.coveredTanimotoLambdaFormula[t] = 1; ts.coveredTanimotoGroundLevel[t] = g.r();
    }

    d.intensities.intensitySource = 1;
    // Both lists have eight records and the same layout. A record at full size has eight segments
    // on each of its two faces and four uplift values at each of the 15 check points.
    for (auto* records : {&d.intensities.waveRecords, &d.intensities.tsunamiRecords})
        for (int k = 0; k < 8; ++k) {
            PressureIntensityRecord& rec = (*records)[k];
            for (int face = 0; face < 2; ++face) {
                rec.segmentCount[face] = 8;
                for (auto& sg : rec.segments[face]) sg = {g.r(), g.r(), g.r(), g.r()};
            }
            for (auto& u : rec.uplift) fillReals(g, u);
            rec.buoyancyMode = 3; rec.buoyancyFrontLevel = g.r(); rec.buoyancyBackLevel = g.r();
        }

    AnchorConditions& an = d.anchor;
    an.anchorCheck = 1; an.anchorAngle = g.r(); an.anchorX = g.r(); an.anchorY = g.r(); an.anchorSpacing = g.r();
    an.anchorReserved = 3; fillReals(g, an.allowableBondStress); an.peripheralFriction = g.r();
    an.lengthRoundingUnit = g.r(); an.minimumLength = g.r(); fillReals(g, an.safetyFactor);
    fillReals(g, an.designTension); an.tensionPerCheckPoint = 1; fillInts(g, an.checkPointTension);
    fillReals(g, an.allowableLoadFactor); an.horizontalForceMode = 0; an.horizontalMomentMode = 0;
    an.anchorKind = 1; an.upliftConsidered = 1; an.upliftParameter = g.r(); an.anchorBottomPointX = g.r();
    an.anchorBottomPointY = g.r(); an.drillHoleDiameter = g.r(); fillReals(g, an.allowableLoadPartialFactor);
    fillReals(g, an.anchorResistanceFactor); fillReals(g, an.anchorLoadFactor); fillReals(g, an.anchorAdjustmentFactor);

    H30PartialFactorTable& h = d.h30Factors;
    for (auto* rows : {&h.stabilityResistance, &h.stabilityLoad, &h.stabilityAdjustment, &h.bermResistance,
                       &h.bermLoad, &h.bermAdjustment})
        for (auto& row : *rows) fillReals(g, row);
    for (auto* row : {&h.pullOutResistance, &h.pullOutLoad, &h.pullOutAdjustment, &h.bearingSandyAdjustment,
                      &h.bearingClayeyAdjustment, &h.bishopResistance, &h.bishopLoad, &h.bishopAdjustment})
        fillReals(g, *row);

    BermConditions& b = d.berm;
    b.bermCheck = 1; b.bermKind = 1; b.perTideLevel = 1;
    b.crestWidth = g.r(); b.crestLevel = g.r(); b.slopeGradient = g.r(); b.wallFrictionAngle = g.r(); b.loadSharingRatio = g.r();
    for (int t = 0; t < 4; ++t)
        for (int p = 0; p < 15; ++p) { b.maxResistance[t][p] = g.r(); b.frictionForce[t][p] = g.r(); }

    WaterLevelTrialSettings& wt = d.waterLevelTrial;
    wt.stillWaterLevel = g.r(); wt.amplitudeIsFullHeight = 1; wt.startTime = g.r(); wt.endTime = g.r();
    // Here k % 6 is simply k, so pattern 5 gets formula 5 where the default is 3. Section 10 holds
    // the first five patterns and section 11 the sixth, which is why sectionRead looks at
    // patternFormula[5] to recognise section 11.
    for (int k = 0; k < 6; ++k) { wt.patternFormula[k] = static_cast<int16_t>(k % 6); wt.frontFactors[k] = g.r(); wt.backFactors[k] = g.r(); }
    wt.coveredTanimotoComputed = 1; wt.coveredTanimotoAlpha = g.r(); wt.coveredTanimotoLambda = g.r();
    wt.coveredTanimotoLambdaFormula = 1; wt.coveredTanimotoGroundLevel = g.r();
    wt.legacySwitchA = 7; wt.legacySwitchB = 8; fillReals(g, wt.legacyCorrectionFactors);

    WaterLevelHistory& hist = d.waterLevelHistory;
    hist.fileTitle = "時刻歴.csv";
    hist.rowCount = 300;
    // The two difference columns stay at zero on purpose. After loading, they are compared with
    // front minus back and back minus front, which shows that reading works them out from the
    // levels again instead of relying on stored ones.
    for (auto* v : {&hist.times, &hist.frontLevels, &hist.backLevels, &hist.frontMinusBack, &hist.backMinusFront})
        v->assign(301, 0.0);
    for (int i = 0; i < 300; ++i) { hist.times[i] = i * 0.5; hist.frontLevels[i] = g.r(); hist.backLevels[i] = g.r(); }

    WaveForceTrialSettings& ft = d.waveForceTrial;
    ft.startTideLevel = g.r(); ft.endTideLevel = g.r(); ft.tideStep = g.r(); ft.depthStep = g.r();
    ft.deepWaterHeight = g.r(); ft.deepWaterPeriod = g.r(); ft.chartSlope = 30; ft.hbSlope = 50; ft.hbEntered = 1;
    ft.hbLevel = g.r(); ft.frontGroundLevel = g.r(); ft.wallBottomLevel = g.r(); ft.footProtectionLevel = g.r();
    ft.incidenceAngle = g.r(); ft.waveLengthMode = 1; ft.wavePeriod = g.r(); ft.waveLength = g.r(); ft.lambdaMode = 0;
    // Each rounding entry is set to its own index, so an entry that moves to another place on the
    // line would be noticed; the last one is checked for 9.
    ft.lambdaFactors = {g.r(), g.r(), g.r(), 0}; for (int k = 0; k < 10; ++k) ft.roundingDigits[k] = static_cast<int16_t>(k);
    ft.steepnessAdjusted = 0; ft.shoalingByTheory = 1;

    // Twenty blocks: every kind the file carries, the polygon at 119 vertices, caissons with
    // ten rooms and nine layers; twenty-one library shapes at full size.
    static const int16_t kinds[20] = {0, 1, 2, 3, 4, 5, 8, 9, 2, 3, 0, 1, 2, 3, 4, 8, 9, 2, 9, 8};
    BlockTable& bt = d.blocks;
    bt.BlockCount = 20;
    for (int s = 0; s < 20; ++s) {
        BlockRecord& rec = bt.slots[s];
        // Later checks name slots by number and depend on this order: slots 2 and 17 are caissons
        // of kind 2, slots 7 and 18 sloping-top caissons of kind 9, slot 10 an arbitrary polygon
        // and slot 19 a layered block. Changing the list of kinds means revising sectionRead and
        // the round trip checks too.
        rec.blockType = kinds[s];
        // Counts down while the slots count up, so the letter index can't be confused with the
        // slot number. Slot 19 gets 0.
        bt.BlockLetterIndex[s] = static_cast<int16_t>(19 - s);
        std::string name = "ブロック" + std::to_string(s);
        switch (kinds[s]) {
        case 0:
        case 1: {
            PolygonBlockPart& p = rec.polygon;
            fillHeader(g, p, name);
            p.spareValue = g.r(); p.spareFlag = 4; p.weightLength = g.r(); p.mEquivalentLength = g.r();
            // The two polygon kinds use the vertex arrays differently. An arbitrary shape has one
            // entry per vertex; a rectangle reports four vertices but keeps its width and height
            // in element 0, and only that one pair is written to the file.
            if (kinds[s] == 0) {
                p.vertexCount = 119;
                for (int j = 0; j < 119; ++j) { p.vertexX[j] = g.r(); p.vertexY[j] = g.r(); }
            } else {
                p.vertexCount = 4;
                p.vertexX[0] = 3.5; p.vertexY[0] = 2.25;
            }
            break;
        }
        case 2:
        case 3: {
            // Kinds 2 and 3 share the caisson part and the same lines. footingType runs over 1 to
            // 4 with the slot number: slot 2 gets 3, slot 3 gets 4 and slot 8 gets 1.
            CaissonBlockPart& k = rec.caisson;
            fillHeader(g, k, name);
            k.footingType = static_cast<int16_t>(1 + s % 4);
            k.height = 18; k.bottomSlabThickness = g.r(); k.footingHeight = g.r(); k.width = 16;
            k.footingLength = g.r(); k.sideWallThicknessTransverse = g.r(); k.partitionThicknessTransverse = g.r();
            k.length = g.r(); k.sideWallThicknessLongitudinal = g.r(); k.partitionThicknessLongitudinal = g.r();
            k.mEquivalentLength = g.r(); k.haunchWidth = g.r(); k.haunchHeight = g.r(); k.footingHaunch = g.r();
            k.verticalReserve = g.r(); k.haunchReserve = g.r(); k.sideWallMode = 2;
            // Ten rooms is more than the block table holds in a row: rooms 9 and 10 of a caisson
            // go into section 25. A sloping-top caisson has all ten on one line of section 27.
            fillFilling(g, k, 10);
            for (SlitShape* sl : {&k.outsideWallSlit, &k.insideWallSlit, &k.spareSlit, &k.transversePartitionSlit,
                                  &k.transverseSideWallSlit}) {
                sl->present = 1; sl->depthFromTop = g.r(); sl->openingHeight = g.r();
                for (int r = 0; r < 8; ++r) sl->openingWidths[r] = g.r();
            }
            k.topBandPresent = 1; k.topBandLoweredPartitions = 1; k.topBandHeight = g.r();
            k.topBandDepthFromTop = g.r(); k.topBandHaunchHeight = g.r(); k.topBandSideWallThickness = g.r();
            k.topBandPartitionThickness = g.r(); k.constructionPitchCount = 8;
            for (int r = 0; r < 8; ++r) k.constructionPitches[r] = g.r();
            break;
        }
        case 4: {
            UprightBlockPart& u = rec.upright;
            fillHeader(g, u, name);
            u.concreteVolume = g.r(); u.actualWeight = g.r(); u.width = 2.5; u.height = 3; u.length = g.r(); u.faceSlope = 0.2;
            break;
        }
        case 8: {
            LayeredBlockPart& u = rec.layered;
            fillHeader(g, u, name);
            u.concreteVolume = g.r(); u.actualWeight = g.r(); u.width = g.r(); u.height = g.r(); u.length = g.r();
            // Refers to one of the 21 library shapes filled further down. The remainder keeps the
            // index inside the library; slot 19 refers to shape 19.
            u.faceSlope = 0; u.facingRight = 1; u.shapeIndex = static_cast<int16_t>(s % 21);
            break;
        }
        case 9: {
            SlopingTopCaissonPart& k = rec.slopingTop;
            fillHeader(g, k, name);
            k.footingType = 2; k.height = 20; k.bottomSlabThickness = g.r(); k.slopeHeight = g.r();
            k.firstPartitionDrop = g.r(); k.width = 20; k.frontWallThickness = g.r(); k.rearWallThickness = g.r();
            k.partitionThicknessTransverse = g.r(); k.slopingWallThickness = g.r(); k.length = g.r();
            k.sideWallThicknessLongitudinal = g.r(); k.partitionThicknessLongitudinal = g.r(); k.mEquivalentLength = g.r();
            // After loading, a shape other than 0 must come with slopingHaunchFlag set to 1,
            // although the flag is not set here. BlockKindsWriteTheirOwnLines covers the other
            // side, where shape 0 gives flag 0.
            k.haunchWidth = g.r(); k.slopingHaunchWidth = g.r(); k.slopingHaunchEndLength = g.r(); k.slopingHaunchShape = 2;
            k.footingLength = g.r(); k.footingHeight = g.r(); k.footingHaunch = g.r(); k.footingReserve = g.r();
            k.slopeAngle = 45;
            fillFilling(g, k, 10);
            break;
        }
        // Kind 5, the catalogue block, ends here without any data, since the file carries nothing
        // of it but the kind.
        default:
            break;
        }
    }
    d.shapes.shapeCount = 21;
    for (int k = 0; k < 21; ++k) fillShape(g, d.shapes.entries[k], k);

    d.checkPoints.CheckPointCount = 15;
    for (int r = 0; r < 15; ++r) {
        CheckPointRecord& p = d.checkPoints.records[r];
        p.index = static_cast<int16_t>(r);
        // The file has room for two points per record, written as x, level, x, level, followed by
        // the friction coefficient. The third element of each array is not among those items and
        // stays 0.
        p.pointX = {g.r(), g.r(), 0}; p.pointLevel = {g.r(), g.r(), 0}; p.frictionCoefficient = g.r();
        p.relatedBlockCount = 20; p.relatedBlocks.fill(1);
        p.frontToeX = g.r(); p.frontToeY = g.r(); p.rearToeX = g.r(); p.rearToeY = g.r();
        p.provisionalBackfillMethod = 4; fillReals(g, p.provisionalBackfillValues);
        p.moundWidthAtPosition = g.r(); p.moundThickness = g.r(); p.rubbleOrBlock = 1; p.apparentSeismicCoefficient = g.r();
    }

    d.groundSections.GroundSectionCount = 5;
    for (int k = 0; k < 5; ++k) {
        GroundSection& gs = d.groundSections.sections[k];
        // Each section gets a ground kind of its own, 1 to 5. The first rock bearing value is
        // stored in section 7 and the other two in section 15, so a file without section 15 has
        // only the first to go by.
        gs.groundKind = static_cast<int16_t>(k + 1);
        for (auto& pair : gs.unitWeights) pair = {g.r(), g.r()};
        fillReals(g, gs.embedment);
        gs.bearing = {g.r(), g.r(), g.r(), 1, g.r(), g.r(), 7};
        fillReals(g, gs.cohesion); fillReals(g, gs.scp); fillReals(g, gs.moundGeometry);
        gs.bearingMethod = {1, 1}; fillReals(g, gs.rockBearing);
        gs.nLayers.count = 52;
        for (auto* col : {&gs.nLayers.level, &gs.nLayers.nValue, &gs.nLayers.thickness, &gs.nLayers.unitWeight,
                          &gs.nLayers.overburden, &gs.nLayers.frictionAngle})
            fillReals(g, *col);
        gs.nLayerSummary.flag = 3; fillReals(g, gs.nLayerSummary.values);
    }

    for (int cse = 0; cse < 24; ++cse) {
        d.otherForces.rowCounts[cse] = 21;
        // Rows named with a comma and quotation marks again test that a name takes its line as it
        // stands. The three force tables differ in size: 24 cases of 21 rows, 13 cases of 11 and 2
        // cases of 11.
        for (int r = 0; r < 21; ++r) fillRow(g, d.otherForces.rows[cse][r], "外力,\"" + std::to_string(r) + "\"");
    }
    for (int cse = 0; cse < 13; ++cse) {
        d.limitStateForces.rowCounts[cse] = 11;
        for (int r = 0; r < 11; ++r) fillRow(g, d.limitStateForces.rows[cse][r], "限界" + std::to_string(r));
    }
    for (int cse = 0; cse < 2; ++cse) {
        d.trialForces.rowCounts[cse] = 11;
        for (int r = 0; r < 11; ++r) fillRow(g, d.trialForces.rows[cse][r], "試行" + std::to_string(r));
    }
    LimitStateForceTable& lf = d.limitStateForces;
    lf.caissonRangeCutMode = 2; lf.reactionCutOutsideX = g.r(); lf.reactionCutInsideX = g.r();
    lf.upliftCutOutsideX = g.r(); lf.upliftCutInsideX = g.r();

    for (int i = 0; i < 5; ++i) {
        d.dimensionPoints.pointCounts[i] = 51;
        for (int j = 0; j < 51; ++j) { d.dimensionPoints.pointX[i][j] = g.r(); d.dimensionPoints.pointY[i][j] = g.r(); }
    }
    return dp;
}

// Gives each test a folder of its own under the system's temporary folder, emptied before the test
// and removed after it. Several tests count the files in that folder, so nothing may be put there
// except through the code under test or the test itself.
class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kz_pfile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run under the same name may have left, since stale
        // files would upset the file counts. create_directories also makes missing parents, which
        // is needed because the name of a parameterised test contains a slash.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A missing file comes back as a text that no data file consists of, so a comparison with real
    // contents fails cleanly. Two missing files would compare equal, however, so callers assert
    // that the save succeeded before they compare.
    static std::string bytesOf(const fs::path& p) {
        auto b = platform::readFileBytes(p);
        return b ? *b : std::string("<missing>");
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return. A failure ends
    // writeLines but not the test that called it.
    void writeLines(const fs::path& p, const std::vector<std::string>& lines) {
        ASSERT_TRUE(platform::writeTextLines(p, lines));
    }
    fs::path dir_;
};

// ---------------------------------------------------------------------------------------
// Round trips

TEST_F(ProjectFileTest, FullDataSetSavesLoadsAndSavesIdentically) {
    // Saves the full data set, loads it into a fresh one, saves that and compares the two files
    // byte for byte. Equal files alone would not reveal an item that is written and read in the
    // same wrong place, so the field checks afterwards compare the two data sets directly.
    auto d = fullDataSet();
    std::string stem = (dir_ / "full").string();
    ASSERT_TRUE(saveProjectData(*d, stem, kSaveDataFile).ok());
    std::string first = bytesOf(stem + ".QJ3");

    auto back = newDataSet();
    // The name is not in the data file but decides the title line on saving. Without it the second
    // file would have another title and the comparison of bytes would fail.
    back->working.DataName = "全項目";
    auto r = loadProjectData(*back, stem + ".QJ3");
    ASSERT_TRUE(r.ok()) << r.describe();
    ASSERT_TRUE(saveProjectData(*back, (dir_ / "again").string(), kSaveDataFile).ok());
    EXPECT_EQ(first, bytesOf(dir_ / "again.QJ3"));

    // Fields at the far end of every table land where they came from.
    const DataSet& a = *d;
    // Exact comparison of doubles is intended here: the generated values are thousandths that read
    // back to the same double. Most checks take the last element of a table, because a count or a
    // loop that falls short loses that one first.
    const DataSet& b = *back;
    EXPECT_EQ(b.working.DataVersion, 6013);
    EXPECT_EQ(b.header.DataTitle, "全項目");  // the title was replaced by the data name
    EXPECT_EQ(b.header.DataComment, "業務名称 \"quoted\", with comma");
    EXPECT_EQ(b.conditions.pullOutLoadLayers.unitWeightUnderWater[3], a.conditions.pullOutLoadLayers.unitWeightUnderWater[3]);
    EXPECT_EQ(b.h19Factors.unitWeight[3][12], a.h19Factors.unitWeight[3][12]);
    EXPECT_EQ(b.h19Factors.pullOutStructuralFactor, a.h19Factors.pullOutStructuralFactor);
    EXPECT_EQ(b.tideLevels.names[0], "朔望平均満潮面");
    EXPECT_EQ(b.activeCases.caseSwitch[3][2][1], a.activeCases.caseSwitch[3][2][1]);
    EXPECT_EQ(b.anchor.checkPointTension[14], a.anchor.checkPointTension[14]);
    EXPECT_EQ(b.report.headingSwitch, 1);
    EXPECT_EQ(b.report.caissonDesignMethod, 1);
    EXPECT_EQ(b.caseTitles.titles[2][10], "題34");
    EXPECT_EQ(b.caseTitles.titles[0][1], "題1");
    EXPECT_EQ(b.waves.equivalentDeepWaterHeight[3], a.waves.equivalentDeepWaterHeight[3]);
    EXPECT_EQ(b.limitStateWaves.fatigueSets.equivalentDeepWaterHeight[25], a.limitStateWaves.fatigueSets.equivalentDeepWaterHeight[25]);
    EXPECT_EQ(b.limitStateWaves.fatigueSets.lambdaFactors[15][2], a.limitStateWaves.fatigueSets.lambdaFactors[15][2]);
    EXPECT_EQ(b.limitStateWaves.ultimateSets.lambdaFactors[7][2], a.limitStateWaves.ultimateSets.lambdaFactors[7][2]);
    EXPECT_EQ(b.tsunami.backCorrection[3][1], a.tsunami.backCorrection[3][1]);
    EXPECT_EQ(b.intensities.tsunamiRecords[7].segments[1][7].lowerIntensity,
              a.intensities.tsunamiRecords[7].segments[1][7].lowerIntensity);
    EXPECT_EQ(b.intensities.tsunamiRecords[7].uplift[14][3], a.intensities.tsunamiRecords[7].uplift[14][3]);
    EXPECT_EQ(b.blocks.slots[10].polygon.vertexY[118], a.blocks.slots[10].polygon.vertexY[118]);
    EXPECT_EQ(b.blocks.slots[17].caisson.fillingLayerThickness[8][9], a.blocks.slots[17].caisson.fillingLayerThickness[8][9]);
    EXPECT_EQ(b.blocks.slots[17].caisson.fillingLayerNames[8], "中詰,8");
    EXPECT_EQ(b.blocks.slots[18].slopingTop.fillingPullOutSwitch[8], a.blocks.slots[18].slopingTop.fillingPullOutSwitch[8]);
    // Derived from slopingHaunchShape while reading, as the source data set never sets the flag.
    EXPECT_EQ(b.blocks.slots[18].slopingTop.slopingHaunchFlag, 1);
    EXPECT_EQ(b.blocks.slots[19].layered.shapeIndex, 19);
    EXPECT_EQ(b.blocks.BlockLetterIndex[19], 0);
    EXPECT_EQ(b.shapes.shapeCount, 21);
    EXPECT_EQ(b.shapes.entries[20].segmentKind[200], 0);
    EXPECT_EQ(b.shapes.entries[20].pointY[100], a.shapes.entries[20].pointY[100]);
    EXPECT_EQ(b.shapes.entries[20].layerCentroidX[50], a.shapes.entries[20].layerCentroidX[50]);
    EXPECT_EQ(b.checkPoints.records[14].apparentSeismicCoefficient, a.checkPoints.records[14].apparentSeismicCoefficient);
    EXPECT_EQ(b.berm.frictionForce[3][14], a.berm.frictionForce[3][14]);
    EXPECT_EQ(b.groundSections.sections[4].nLayers.frictionAngle[51], a.groundSections.sections[4].nLayers.frictionAngle[51]);
    EXPECT_EQ(b.groundSections.sections[4].rockBearing[2], a.groundSections.sections[4].rockBearing[2]);
    EXPECT_EQ(b.otherForces.rows[23][20].name, "外力,\"20\"");
    EXPECT_EQ(b.otherForces.rows[23][20].checkPointFlags[14], a.otherForces.rows[23][20].checkPointFlags[14]);
    EXPECT_EQ(b.otherForces.rows[23][20].passiveResistance, a.otherForces.rows[23][20].passiveResistance);
    EXPECT_EQ(b.limitStateForces.rows[12][10].partialFactors[4], a.limitStateForces.rows[12][10].partialFactors[4]);
    EXPECT_EQ(b.trialForces.rows[1][10].horizontalMoment, a.trialForces.rows[1][10].horizontalMoment);
    EXPECT_EQ(b.dimensionPoints.pointY[4][50], a.dimensionPoints.pointY[4][50]);
    EXPECT_EQ(b.waterLevelHistory.rowCount, 300);
    EXPECT_EQ(b.waterLevelHistory.backLevels[299], a.waterLevelHistory.backLevels[299]);
    // Subtracting the same two doubles gives the same result, so the rebuilt difference can be
    // compared exactly as well.
    EXPECT_EQ(b.waterLevelHistory.frontMinusBack[299], a.waterLevelHistory.frontLevels[299] - a.waterLevelHistory.backLevels[299]);
    EXPECT_EQ(b.waterLevelHistory.backMinusFront[0], a.waterLevelHistory.backLevels[0] - a.waterLevelHistory.frontLevels[0]);
    EXPECT_EQ(b.waterLevelTrial.backFactors[5], a.waterLevelTrial.backFactors[5]);
    EXPECT_EQ(b.waveForceTrial.roundingDigits[9], 9);
    EXPECT_EQ(b.anchor.anchorAdjustmentFactor[2], a.anchor.anchorAdjustmentFactor[2]);
    EXPECT_EQ(b.safetyFactors.eccentricityLimitChoice[2], 1);
    EXPECT_EQ(b.conditions.frictionCoefficientDigits, 3);
}

// Runs existing data files through a load and a save and expects the same bytes. It guards the
// number format and the line layout against changes that a pure round trip of generated data would
// not notice, since there both files come from the same writer.
TEST_F(ProjectFileTest, ExamplesReadAndWriteBackByteForByte) {
    for (const char* name : {"caisson_breakwater", "block_wall"}) {
        fs::path file = fs::path(KZ_SOURCE_DIR) / "examples" / (std::string(name) + ".QJ3");
        ASSERT_TRUE(fs::exists(file)) << file;
        auto d = newDataSet();
        // The title line is taken from the data name, so the name has to equal the title stored in
        // the example, which is the file's name without its extension.
        d->working.DataName = name;
        auto r = loadProjectData(*d, file);
        ASSERT_TRUE(r.ok()) << r.describe();
        // Makes sure that something was really read; an example without blocks would prove little
        // about the largest sections.
        EXPECT_GT(d->blocks.BlockCount, 0);
        ASSERT_TRUE(saveProjectData(*d, (dir_ / name).string(), kSaveDataFile).ok());
        EXPECT_EQ(bytesOf(file), bytesOf(dir_ / (std::string(name) + ".QJ3"))) << name;
    }
}

// ---------------------------------------------------------------------------------------
// Layout of the header and the sections

TEST_F(ProjectFileTest, DefaultDataSetHeaderLinesAsWorkedOut) {
    auto d = newDataSet();
    auto lines = projectDataLines(*d, kSaveDataFile);
    struct Case { int line; const char* text; };
    const std::vector<Case> cases = {
        {1, "6013"},
        {2, "untitled"},
        {4, "1"},
        {5, "0,0"},
        {6, "1,0.79,1,1,1,1,1,1,1,1,1,1,1"},
        {7, "1,1.04,1.15,0.74,1.12,1,1,1,1,1,1,1,1"},
        {10, "1,1.03,1.04,1,1,1,1,1,1,1,1,1,1"},
        {14, "1,0.98,0.98,0.98,1,1,1,1,1,1,1,1,1"},
        {18, "1,1,1,1,1,1.2,1.1,1,1,1.2,1.2,1,1"},
        {22, "0.91,1,1"},
        {27, "0.4,0.4,0.4"},
        {29, "1.2,1,1"},
        {30, "H.W.L."},
        {33, ""},
        {34, "0,0,0,0"},
        {35, "1,2,2,2"},
        {36, "1,2,2,2,2,2"},
        {39, "2,2,2,2,2,2"},
        {40, "10.1"},
        {41, "0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1"},
        {42, "1.2,1,1.2"},
        {43, "1.2,1.1,1.2"},
        {48, "400,400,400"},
        {51, "1.2,1.1,1"},
        {54, "0,1,0,0"},
        {60, "0,0.6,0.7,0,0"},
        {63, "90,0,0,0,0"},
        {64, "0,0.1,0.5,3"},
        {65, "2.5,2,2.5"},
        {68, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
        {69, "3.8,2.5,3.8"},
        {70, "1,1"},
        {71, "0,1,1,0,0,0,0"},
        {72, "波圧作用時"},
        {75, "波圧時"},
        {78, "波浪に関する変動状態"},
        {95, "引き波"},
        {96, "#波浪条件"},
    };
    for (const auto& c : cases) {
        // Stops before the access if the writer produced too few lines, since the index below is
        // not checked by the vector.
        ASSERT_LT(c.line - 1, static_cast<int>(lines.size()));
        EXPECT_EQ(lines[c.line - 1], c.text) << "line " << c.line;
    }
    // An empty job name is written as 64 blanks and not as an empty line.
    EXPECT_EQ(lines[2], std::string(64, ' '));
}

TEST_F(ProjectFileTest, LoadLayersLengthenTheHeader) {
    for (int n : {0, 2, 4}) {
        auto d = newDataSet();
        d->conditions.cellularPullOutCheck = 1;
        d->conditions.pullOutLoadLayerCount = static_cast<int16_t>(n);
        for (int k = 0; k < n; ++k) {
            d->conditions.pullOutLoadLayers.upperLevel[k] = 1.5 - k;
            d->conditions.pullOutLoadLayers.lowerLevel[k] = 0.5 - k;
            d->conditions.pullOutLoadLayers.unitWeightAboveWater[k] = 18;
            d->conditions.pullOutLoadLayers.unitWeightUnderWater[k] = 10;
        }
        auto lines = projectDataLines(*d, kSaveDataFile);
        EXPECT_EQ(lines[59], "1,0.6,0.7,0," + std::to_string(n));
        if (n > 0) {
            EXPECT_EQ(lines[60], "1.5,0.5,18,10");
        }
        EXPECT_EQ(lines[95 + n - 1], "引き波") << n;     // the last case title is line 95 + n
        EXPECT_EQ(lines[95 + n], "#波浪条件") << n;      // the first marker is line 96 + n
    }
}

// Lines of each section of a new data set, worked out from the section layouts.
TEST_F(ProjectFileTest, SectionsOfANewDataSetHaveTheirLineCounts) {
    auto d = newDataSet();
    auto lines = projectDataLines(*d, kSaveDataFile);
    // The sums show the parts of a section. Section 3 has 77 wave lines and a row count for each
    // of 13 cases; section 4 has one line and 16 records of 18; section 5 has the block count, 20
    // kinds and the shape count. Section 17 is empty apart from its marker, as a new data set has
    // no fatigue sets beyond 16. Section 23 has one count for each of the 24 + 13 + 2 force cases.
    const int expected[27] = {30, 11, 77 + 13, 1 + 16 * 18, 22, 16, 1, 24, 5, 9, 1, 1, 1, 1, 1,
                              21 + 3 + 2 + 5 + 2, 0, 9, 2, 1, 1, 1, 24 + 13 + 2, 4, 20, 2, 20};
    auto at = markerLines(lines);
    int next = 96;
    for (int k = 0; k < 27; ++k) {
        EXPECT_EQ(at[k], next) << kMarkers[k];
        next += 1 + expected[k];
    }
    // `next` is the line where a 28th marker would stand, so the file has to end one line earlier.
    EXPECT_EQ(static_cast<int>(lines.size()), next - 1);
    // A few lines of the condition sections at their defaults.
    auto waves = sectionLines(lines, 0);
    EXPECT_EQ(waves[0], "1,1,1,1");
    EXPECT_EQ(waves[14], "1,1,1");
    EXPECT_EQ(waves[21], "2,2,2,0,0,0,0");
    EXPECT_EQ(waves[22], "1.5,1.5,1.5,1.5");
    EXPECT_EQ(waves[23], "0.75,0.75,0.75,0.75");
    EXPECT_EQ(waves[28], "1,1,1,1");
    EXPECT_EQ(sectionLines(lines, 1)[6], "2,2,2,2");
    auto ls = sectionLines(lines, 2);
    EXPECT_EQ(ls[2], "1,1,1,1,1,1,1,1");
    // Sixteen values, not 26, since section 3 carries only the first 16 fatigue sets.
    EXPECT_EQ(ls[37], "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1");  // fatigue breakingEffect
    EXPECT_EQ(ls[76], "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(sectionLines(lines, 9)[1], "1.1,0.9,0.9,1.1");
    EXPECT_EQ(sectionLines(lines, 9)[2], "3,3,3,3,3");
    EXPECT_EQ(sectionLines(lines, 10)[0], "3,0.9,1.1");
    // The two stability checks alternate for each state: state s has sliding at index 2s and
    // overturning at 2s + 1, so overturning in state 2 is index 5. The lines beginning with "#" at
    // 21 and 26 are headings inside the section. They are not among the 27 markers and count as
    // content.
    auto h30 = sectionLines(lines, 15);
    EXPECT_EQ(h30[0], "0.83,1.08,1");   // sliding, state 0
    EXPECT_EQ(h30[1], "0.95,1.14,1");   // overturning, state 0
    EXPECT_EQ(h30[5], "1,1,1.2");       // overturning, state 2
    EXPECT_EQ(h30[21], "#腹付工");
    EXPECT_EQ(h30[23], "0,0,2,15,0.5");
    EXPECT_EQ(h30[26], "#津波－谷本式(消波被覆時)");
    EXPECT_EQ(h30[27], "0,2.2,1,0,0");
    EXPECT_EQ(sectionLines(lines, 17)[6], "2,2,3,3,3,2,2,2,2,2");
    EXPECT_EQ(sectionLines(lines, 23)[2], "1,1.67,1");
    EXPECT_EQ(sectionLines(lines, 23)[3], "0.5,0.6,0.5");
}

TEST_F(ProjectFileTest, TemplateWritesTheEmptyForm) {
    // Starts from the full data set so that the template has something to suppress. A line that
    // shows a default proves it came from the defaults, and one that shows a value of the full set
    // proves it is meant to carry the current data.
    auto d = fullDataSet();
    // Replaces the generated value by one whose text is known, because the current coefficient
    // must appear in the template even though the check itself is written as switched off.
    d->conditions.pullOutEarthPressureK = 0.55;
    auto lines = projectDataLines(*d, kSaveTemplate);
    EXPECT_EQ(lines[1], "初期値");
    EXPECT_EQ(lines[2], std::string(64, ' '));
    EXPECT_EQ(d->header.DataTitle, "title");  // the template leaves the data set alone
    EXPECT_EQ(lines[29], "H.W.L.");
    EXPECT_EQ(lines[31], "H.H.W.L.");
    EXPECT_EQ(lines[32], "");
    EXPECT_EQ(lines[33], "0,0,0,0");
    EXPECT_EQ(lines[34], "1,2,2,2");
    EXPECT_EQ(lines[35], "1,2,2,2,2,2");
    EXPECT_EQ(lines[38], "2,2,2,2,2,2");
    EXPECT_EQ(lines[40], "0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1");
    EXPECT_EQ(lines[59].substr(0, 7), "0,0.55,");   // no check, current K
    // The full data set has four load layers and the template none, so the header is back to 95
    // lines and the marker below is found at index 95.
    EXPECT_EQ(lines[59].substr(lines[59].size() - 2), ",0");  // no load layers
    EXPECT_EQ(lines[61], "0");                     // no anchor
    EXPECT_EQ(lines[62], "90,0,0,0,0");
    EXPECT_EQ(lines[65], "0,0,0");
    EXPECT_EQ(lines[66], "0");
    EXPECT_EQ(lines[94], "題34");                  // case titles are current
    EXPECT_EQ(lines[95], "#波浪条件");
    // The block table keeps its frame when it is empty: the count 0, a kind of -1 for each of the
    // 20 slots and the shape count 0, which makes 22 lines.
    auto wall = sectionLines(lines, 4);
    ASSERT_EQ(wall.size(), 22u);
    EXPECT_EQ(wall[0], "0");
    EXPECT_EQ(wall[20], "-1");
    EXPECT_EQ(wall[21], "0");
    EXPECT_EQ(sectionLines(lines, 5).size(), 16u);
    EXPECT_EQ(sectionLines(lines, 6), std::vector<std::string>{"0"});
    EXPECT_EQ(sectionLines(lines, 11), std::vector<std::string>{"0"});  // hatching: current value
    // The section has its marker but no content, as the template has no fatigue sets.
    EXPECT_EQ(sectionLines(lines, 16).size(), 0u);
    EXPECT_EQ(sectionLines(lines, 20), std::vector<std::string>{"3"});  // friction digits: current
    EXPECT_EQ(sectionLines(lines, 26), std::vector<std::string>(20, "-1"));

    // Read back over a reset data set: the design method of the caissons is 0 again, even
    // though the header carries the current one.
    auto back = newDataSet();
    // A template must also be readable as an ordinary data file. The version it carries is the
    // current one, so all 27 sections are read, the empty ones included.
    ASSERT_TRUE(readProjectDataLines(*back, lines).ok());
    EXPECT_EQ(back->report.caissonDesignMethod, 0);
    EXPECT_EQ(back->limitStateWaves.fatigueSetCount, 0);
    EXPECT_EQ(back->groundSections.GroundSectionCount, 0);
    EXPECT_EQ(back->blocks.slots[5].blockType, -1);
    EXPECT_EQ(back->header.DataTitle, "初期値");
    EXPECT_EQ(back->header.DataComment, std::string(64, ' '));
    EXPECT_EQ(back->conditions.pullOutEarthPressureK, 0.55);
}

TEST_F(ProjectFileTest, TitleAndJobNameAsWritten) {
    // Covers both sides of the rule for the title: a data set with a title is saved under its data
    // name, one without a title as "untitled", even while a data name is set.
    auto d = newDataSet();
    d->working.DataName = "北防波堤";
    d->header.DataTitle = "old title";
    d->header.DataComment = "  第1工区  ";
    auto lines = projectDataLines(*d, kSaveDataFile);
    EXPECT_EQ(lines[1], "北防波堤");
    EXPECT_EQ(lines[2], "第1工区");
    // Producing the lines also changes the data set: the title and the trimmed job name are stored
    // back into the header. Tests that compare a data set before and after must allow for this. In
    // template mode the header is left alone.
    EXPECT_EQ(d->header.DataTitle, "北防波堤");
    EXPECT_EQ(d->header.DataComment, "第1工区");

    d->header.DataTitle.clear();
    // Only blanks, so nothing is left after trimming, and the line is filled with 64 blanks as for
    // an empty job name.
    d->header.DataComment = "   ";
    lines = projectDataLines(*d, kSaveDataFile);
    EXPECT_EQ(lines[1], "untitled");
    EXPECT_EQ(lines[2], std::string(64, ' '));
    auto back = newDataSet();
    ASSERT_TRUE(readProjectDataLines(*back, lines).ok());
    EXPECT_EQ(back->header.DataComment, std::string(64, ' '));  // not trimmed on reading
}

TEST_F(ProjectFileTest, BlockKindsWriteTheirOwnLines) {
    auto d = newDataSet();
    // Five slots of different kinds whose line counts can be added up by hand. A caisson has 29
    // lines after its kind and three for each filling layer; a polygon has seven, and the
    // rectangle one more for its size; the catalogue and sloping-top kinds add nothing in this
    // section.
    BlockTable& b = d->blocks;
    b.BlockCount = 5;
    // Slot 0: caisson with 3 filling layers and 10 rooms.
    b.slots[0].blockType = kBlockCaisson;
    CaissonBlockPart& k = b.slots[0].caisson;
    k.name = "ケーソン";
    k.height = 18; k.width = 16; k.roomCountTransverse = 10;
    for (int r = 0; r < 10; ++r) k.roomWidthsTransverse[r] = 1.3;
    // Rooms 9 and 10 differ from the others because section 25 carries just these two, as
    // "1.25,1.35". The first eight rooms stay in the block table.
    k.roomWidthsTransverse[8] = 1.25; k.roomWidthsTransverse[9] = 1.35; k.roomWidthsLongitudinal[9] = 3.5;
    k.fillingLayerCount = 3;
    // Layer 3, room 10: the very last thickness. It leaves the block table and appears in section
    // 25 as the second item of the third layer line, "0,0.75".
    k.fillingLayerThickness[2][9] = 0.75;
    // Slot 1: rectangle with a vertex count of 4 but one line of width and height.
    b.slots[1].blockType = kBlockRectangle;
    b.slots[1].polygon.vertexCount = 4;
    b.slots[1].polygon.vertexX[0] = 16;
    b.slots[1].polygon.vertexY[0] = 3.5;
    // Slot 2: arbitrary shape without vertices; slot 3: catalogue block; slot 4: sloping-top
    // caisson with 2 layers.
    b.slots[2].blockType = kBlockArbitrary;
    b.slots[3].blockType = kBlockUprightCatalogue;
    b.slots[3].upright.width = 4;  // not carried by the file
    b.slots[4].blockType = kBlockSlopingTopCaisson;
    b.slots[4].slopingTop.fillingLayerCount = 2;
    b.slots[4].slopingTop.slopingHaunchShape = 0;
    // Written on the single line for rooms 1 to 10 in section 27, where it has to be the tenth
    // item.
    b.slots[4].slopingTop.roomWidthsTransverse[9] = 2.75;

    auto lines = projectDataLines(*d, kSaveDataFile);
    // Index 0 is the block count and index 1 the kind of slot 0. Its 38 lines take up 2 to 39, so
    // the rectangle's kind is at 40 and its size line at 48; the arbitrary polygon follows at 49
    // to 56 and the last two kinds at 57 and 58.
    auto wall = sectionLines(lines, 4);
    // BlockCount, caisson kind + 29 + 3 x 3, rectangle kind + 6 + 1 + 1, arbitrary kind + 7,
    // catalogue kind, sloping-top kind, 15 empty kinds, shape count.
    ASSERT_EQ(wall.size(), 1u + 1 + 38 + 1 + 8 + 1 + 7 + 1 + 1 + 15 + 1);
    EXPECT_EQ(wall[1], "2");
    EXPECT_EQ(wall[2], "ケーソン");
    EXPECT_EQ(wall[40], "1");              // the rectangle's kind line
    EXPECT_EQ(wall[47], "4");              // its vertex count ...
    EXPECT_EQ(wall[48], "16,3.5");         // ... and its one vertex line
    EXPECT_EQ(wall[49], "0");
    EXPECT_EQ(wall[56], "0");              // arbitrary shape: no vertex lines
    EXPECT_EQ(wall[57], "5");
    EXPECT_EQ(wall[58], "9");
    auto rooms = sectionLines(lines, 24);
    // One line for each of the 20 slots and six more for the caisson: two lines of room widths,
    // the layer count and three layers.
    ASSERT_EQ(rooms.size(), 20u + 2 + 1 + 3);
    EXPECT_EQ(rooms[1], "1.25,1.35");
    EXPECT_EQ(rooms[2], "0,3.5");
    EXPECT_EQ(rooms[3], "3");
    EXPECT_EQ(rooms[6], "0,0.75");
    auto sloping = sectionLines(lines, 26);
    // Slots 0 to 3 take one line each, so the sloping-top caisson starts at index 4 with its kind.
    // It has 16 lines of its own and three for each of its two layers.
    ASSERT_EQ(sloping.size(), 20u + 16 + 3 * 2);
    EXPECT_EQ(sloping[4], "9");
    EXPECT_EQ(sloping[17], "0,0,0,0,0,0,0,0,0,2.75");  // room widths 1-10

    auto back = newDataSet();
    ASSERT_TRUE(readProjectDataLines(*back, lines).ok());
    EXPECT_EQ(back->blocks.slots[1].polygon.vertexX[0], 16);
    EXPECT_EQ(back->blocks.slots[3].blockType, kBlockUprightCatalogue);
    EXPECT_EQ(back->blocks.slots[3].upright.width, 0);  // the kind alone is carried
    EXPECT_EQ(back->blocks.slots[4].slopingTop.slopingHaunchFlag, 0);
    EXPECT_EQ(back->blocks.slots[0].caisson.fillingLayerThickness[2][9], 0.75);
}

TEST_F(ProjectFileTest, CheckPointsShapesRecordsAndFatigueSetsAsCounted) {
    // Small counts in several tables at once, each checked against a sum: how many lines a used
    // entry takes, and how many an unused one still needs.
    auto d = newDataSet();
    d->checkPoints.CheckPointCount = 2;
    d->checkPoints.records[0].index = 0;
    d->checkPoints.records[1].index = 1;
    d->checkPoints.records[1].pointX[0] = 1.5;
    d->checkPoints.records[1].pointLevel[0] = -16;
    d->blocks.BlockCount = 1;
    d->blocks.slots[0].blockType = kBlockLayered;
    d->blocks.slots[0].layered.shapeIndex = 0;
    d->shapes.shapeCount = 1;
    BlockShape& s = d->shapes.entries[0];
    s.layerCount = 3; s.pointCount = 8; s.segmentCount = 8;
    PressureIntensityRecord& rec = d->intensities.waveRecords[0];
    rec.segmentCount = {3, 0, 0};
    d->limitStateWaves.fatigueSetCount = 18;
    // Set 17 is the second one beyond the 16 of section 3, so it must begin the second line of
    // section 17.
    d->limitStateWaves.fatigueSets.setLevel[17] = 1.8;
    d->otherForces.rowCounts[5] = 3;
    d->limitStateForces.rowCounts[12] = 10;

    auto lines = projectDataLines(*d, kSaveDataFile);
    auto cp = sectionLines(lines, 5);
    // The count, seven lines for each of the two points in use and one line for each of the 13
    // unused ones, 28 in all. The second point therefore starts at index 8.
    ASSERT_EQ(cp.size(), 1u + 7 + 7 + 13);
    EXPECT_EQ(cp[8], "1");
    // The second x and level were not set and show their default, 9999, between the first pair and
    // the default friction coefficient.
    EXPECT_EQ(cp[9], "1.5,-16,9999,9999,0.6");
    EXPECT_EQ(cp[13], "1,0,0,0,18,10,0,15");
    // The berm has one line per check point in use.
    auto h30 = sectionLines(lines, 15);
    EXPECT_EQ(h30.size(), 21u + 3 + 2 + 2 + 5 + 2);
    // Shape: 4 + 3 + 1 + 8 + 1 + 8 lines after the shape count.
    auto wall = sectionLines(lines, 4);
    EXPECT_EQ(wall.size(), 1u + 1 + 7 + 19 + 1 + 25);
    // Intensity record 0: 1 + 3 + 1 + 15 + 1 lines.
    EXPECT_EQ(sectionLines(lines, 3).size(), 1u + 21 + 15 * 18);
    // Fatigue sets 16 and 17 in the added section, 24 items each.
    auto extra = sectionLines(lines, 16);
    ASSERT_EQ(extra.size(), 2u);
    // 24 items make 23 commas, which checks the length of the line without fixing the text of each
    // default in it.
    EXPECT_EQ(std::count(extra[1].begin(), extra[1].end(), ','), 23);
    EXPECT_EQ(extra[1].substr(0, 6), "1.8,1,");
    // Limit-state case 12 with 10 rows: count line and 4 lines a row.
    auto limit = sectionLines(lines, 2);
    EXPECT_EQ(limit.size(), 77u + 13 + 40);
    // The 77 wave lines and the counts of cases 0 to 11, which have no rows, put the count of case
    // 12 at index 77 + 12 = 89.
    EXPECT_EQ(limit[89], "10");
    // Passive flags: a case with three rows writes 3 and three flags.
    auto passive = sectionLines(lines, 22);
    EXPECT_EQ(passive.size(), 24u + 13 + 2 + 3 + 10);
    // Cases 0 to 4 have no rows and take one line each, so the count of case 5 stands at index 5
    // with its flags below it.
    EXPECT_EQ(passive[5], "3");
    EXPECT_EQ(passive[6], "0");
}

// Fields set to values that tell them apart, and the lines they must make, worked out from
// the item order of each line.
TEST_F(ProjectFileTest, ItemsStandInTheirOrderWithinTheirLines) {
    // The values on one line are chosen to differ from each other as far as possible, so that two
    // swapped items change the text. Zeros and repeated values can't show a swap.
    auto d = newDataSet();
    DesignConditions& c = d->conditions;
    c.waveUpperLimitMode = 1; c.waveUpperLimitLevel = 5.5; c.waveLowerLimitMode = 2; c.waveLowerLimitLevel = -6.5;
    c.backLowerLimitMode = 3; c.backLowerLimitLevel = -7.5; c.backUpperLimitMode = 4; c.backUpperLimitLevel = 8.5;
    c.dynamicPressureGroundMode = 2; c.dynamicPressureGroundOutside = -9.5; c.dynamicPressureGroundInside = -10.5;
    c.upliftFishingPortRule = 1; c.upliftMode = 2; c.partialBreakingUpliftMode = 0; c.upliftAboveTideMode = 3;
    c.upliftAboveTideHeight = 0.25; c.overtoppingDepthMode = 4; c.depthLowerLimitMode = 5;
    c.upliftReductionMode = 2; c.upliftReductionFactor = 0.8; c.upliftReductionTarget = 3;
    c.negativeEccentricityReaction = 1; c.negativeEccentricitySpread = 2; c.backSpreadAngleMode = 3;
    c.secondLayerReactionMode = 4; c.reactionWidthMode = 5; c.reactionWidth = 12.5; c.smallInclinationReport = 6;
    c.backFillInBearing = 1; c.backFillWaterSplitFishing = 2; c.backFillVerticalComponent = 3;
    c.backFillResistanceLimit = 4; c.backFillWaterSplitH19 = 5;
    c.blockDivisionDirection = 1; c.submergedBuoyancyMethod = 2;
    AnchorConditions& an = d->anchor;
    an.anchorCheck = 1; an.anchorAngle = 60; an.anchorX = 3.5; an.anchorY = -4.5; an.anchorSpacing = 2.5; an.anchorReserved = 7;
    an.allowableBondStress[0] = 0.6; an.anchorKind = 1; an.upliftConsidered = 1; an.anchorBottomPointX = 1.25;
    an.anchorBottomPointY = -16; an.upliftParameter = 0.35; an.drillHoleDiameter = 135;
    an.allowableBondStress[1] = 0.9; an.allowableBondStress[2] = 1.2;
    d->report = ReportSettings{1, {0, 0}, 2, 3, 1, 2, 1};

    d->blocks.BlockCount = 2;
    // Shares a line with the material class, giving "0,4".
    d->blocks.BlockLetterIndex[0] = 4;
    BlockRecord& b0 = d->blocks.slots[0];
    b0.blockType = kBlockCaisson;
    CaissonBlockPart& k = b0.caisson;
    k.materialClass = 0;
    k.height = 18; k.bottomSlabThickness = 0.8; k.footingHeight = 0.7; k.verticalReserve = 0.05;
    k.width = 16; k.footingLength = 1.5; k.sideWallThicknessTransverse = 0.5; k.partitionThicknessTransverse = 0.2;
    k.length = 20; k.sideWallThicknessLongitudinal = 0.4; k.partitionThicknessLongitudinal = 0.25; k.mEquivalentLength = 10;
    k.haunchWidth = 0.3; k.haunchHeight = 0.35; k.footingHaunch = 0.45; k.haunchReserve = 0.55;
    k.roomCountTransverse = 4; k.roomCountLongitudinal = 5;
    // Presence and lowered partitions stand on one line and the five sizes on the next. The slit
    // is laid out the same way: presence, depth and height first, then a line with its eight
    // widths.
    k.topBandPresent = 1; k.topBandLoweredPartitions = 0; k.topBandHeight = 1.5; k.topBandDepthFromTop = 0.5;
    k.topBandHaunchHeight = 0.3; k.topBandSideWallThickness = 0.6; k.topBandPartitionThickness = 0.4;
    k.outsideWallSlit.present = 1; k.outsideWallSlit.depthFromTop = 2; k.outsideWallSlit.openingHeight = 3;
    k.outsideWallSlit.openingWidths[0] = 0.5;
    BlockRecord& b1 = d->blocks.slots[1];
    b1.blockType = kBlockSlopingTopCaisson;
    SlopingTopCaissonPart& t = b1.slopingTop;
    t.height = 20; t.bottomSlabThickness = 1; t.slopeHeight = 6; t.firstPartitionDrop = 2.5;
    t.width = 22; t.frontWallThickness = 0.6; t.rearWallThickness = 0.5; t.partitionThicknessTransverse = 0.3;
    t.slopingWallThickness = 0.7; t.haunchWidth = 0.2; t.slopingHaunchWidth = 0.4; t.slopingHaunchEndLength = 1.1;
    t.slopingHaunchShape = 3; t.footingLength = 1.2; t.footingHeight = 0.9; t.footingHaunch = 0.15;
    t.footingReserve = 0.05; t.slopeAngle = 30;

    d->checkPoints.CheckPointCount = 1;
    CheckPointRecord& p = d->checkPoints.records[0];
    // The first two points interleave on the line: x 1, level -16, x 2, level 3, then the friction
    // coefficient 0.55. The third pair of zeros is not written.
    p.index = 0; p.pointX = {1, 2, 0}; p.pointLevel = {-16, 3, 0}; p.frictionCoefficient = 0.55;
    p.frontToeX = 4; p.frontToeY = 5; p.rearToeX = 6; p.rearToeY = 7;
    p.moundWidthAtPosition = 8; p.moundThickness = 9; p.rubbleOrBlock = 1; p.apparentSeismicCoefficient = 0.15;

    d->otherForces.rowCounts[0] = 1;
    OtherForceRow& row = d->otherForces.rows[0][0];
    row.name = "係船柱";
    row.verticalForce = 10; row.horizontalForce = 20; row.positionX = 3; row.positionY = 4; row.momentEntered = 1;
    // Six values are stored but the row's line has five; the last one is left out.
    row.verticalMoment = 50; row.horizontalMoment = 60; row.partialFactors = {0, 1.1, 1.2, 1.3, 1.4, 0};

    d->groundSections.GroundSectionCount = 1;
    GroundSection& g = d->groundSections.sections[0];
    g.groundKind = 2;
    g.unitWeights = {{{18, 10}, {17, 9}, {16, 8}}};
    g.embedment = {1, 2, 3, 4};
    g.bearing = {0.5, 15.67, 18.4, 1, 30, 12, 6};
    g.bearingMethod = {1, 0};
    // Only 1000 appears in section 7. The values 1500 and 2000 form a line of section 15, which is
    // why a file older than that section has to derive them.
    g.rockBearing = {1000, 1500, 2000};
    g.nLayerSummary.flag = 2;
    g.nLayerSummary.values = {10, 11, 12, 13, 14, 15};

    WaveForceTrialSettings& ft = d->waveForceTrial;
    ft.startTideLevel = 2; ft.endTideLevel = -0.5; ft.deepWaterHeight = 6.5; ft.deepWaterPeriod = 12;
    ft.chartSlope = 30; ft.hbSlope = 50; ft.hbEntered = 1; ft.hbLevel = -21; ft.frontGroundLevel = -20;
    ft.wallBottomLevel = -16; ft.footProtectionLevel = -14.5; ft.incidenceAngle = 15;
    LimitStateForceTable& lf = d->limitStateForces;
    lf.caissonRangeCutMode = 2; lf.reactionCutOutsideX = 1; lf.reactionCutInsideX = 17; lf.upliftCutOutsideX = 2;
    lf.upliftCutInsideX = 16;

    auto lines = projectDataLines(*d, kSaveDataFile);
    struct Case { int section; int line; const char* text; };  // section 0: the header
    const std::vector<Case> cases = {
        {0, 52, "1,5.5,2,-6.5"},
        {0, 53, "3,-7.5,4,8.5"},
        {0, 55, "2,-9.5,-10.5"},
        {0, 56, "1,2,0,3,0.25,4,5"},
        {0, 57, "2,0.8,3"},
        {0, 58, "1,2,3,4,5,12.5,6"},
        {0, 59, "1,2,3,4,5"},
        {0, 61, "1,2"},
        {0, 62, "1"},
        {0, 63, "60,3.5,-4.5,2.5,7"},
        {0, 64, "0.6,0.1,0.5,3"},
        {0, 71, "1,0,2,3,1,2,1"},
        {3, 1, "1"},  // the caisson design method repeated
        {5, 2, "2"},
        {5, 5, "24,13.9,0,0,0,0"},
        {5, 7, "0,4"},
        {5, 8, "18,0.8,0.7,0.05"},
        {5, 9, "16,1.5,0.5,0.2"},
        {5, 10, "20,0.4,0.25,10"},
        {5, 11, "0.3,0.35,0.45,0.55"},
        {5, 12, "4,5"},
        {5, 16, "0"},                    // no filling layers
        {5, 18, "1,2,3"},               // slit of the harbour-outside wall
        {5, 19, "0.5,0,0,0,0,0,0,0"},
        {5, 28, "1,0"},
        {5, 29, "1.5,0.5,0.3,0.6,0.4"},
        {6, 3, "1,-16,2,3,0.55"},
        {6, 6, "4,5,6,7"},
        {6, 8, "8,9,1,0.15"},
        {7, 3, "18,10,17,9,16,8,1,2,3,4"},
        {7, 4, "0.5,15.67,18.4,1,30,12,6"},
        {7, 8, "1,0"},
        {7, 9, "1000"},
        {7, 11, "2,10,11,12"},
        {7, 12, "13,14,15"},
        {8, 2, "係船柱"},
        {8, 3, "10,20,3,4,1,50,60"},
        {8, 4, "0,1.1,1.2,1.3,1.4"},
        {15, 2, "1500,2000"},            // rock bearing for the earthquake and the tsunami
        {18, 1, "2,-0.5,0.1,0.1"},
        {18, 2, "6.5,12,30,50"},
        {18, 3, "1,-21"},
        {18, 4, "-20,-16,-14.5,15"},
        {19, 1, "1,1,1.25,-16,0.35,135"},
        {19, 2, "0.9,1.2"},
        {20, 1, "2,1,17,2,16"},
        {27, 2, "9"},
        {27, 8, "20,1,6,2.5"},
        {27, 9, "22,0.6,0.5,0.3,0.7"},
        {27, 11, "0.2,0.4,1.1,3"},
        {27, 12, "1.2,0.9,0.15,0.05"},
        {27, 13, "30"},
    };
    // Sections are numbered from 1 in this table and from 0 in sectionLines, and lines likewise
    // from 1 against an index from 0. The entry {20, 1} therefore reads sectionLines(lines,
    // 19)[0].
    for (const auto& cse : cases) {
        std::string got = cse.section == 0 ? lines[cse.line - 1] : sectionLines(lines, cse.section - 1)[cse.line - 1];
        EXPECT_EQ(got, cse.text) << "section " << cse.section << " line " << cse.line;
    }
}

// ---------------------------------------------------------------------------------------
// Version gates and the end of the file

struct GateCase {
    // The number to be written into the first line of the file, in place of the one the writer
    // gave it.
    int16_t version;
    int lastSectionRead;  // 1-based number of the last section read
};

// Adds the parameter through WithParamInterface because ProjectFileTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class VersionGateTest : public ProjectFileTest, public ::testing::WithParamInterface<GateCase> {};

// Whether section k (11-27) of the full data set reached the data set read.
bool sectionRead(const DataSet& d, int k) {
    // Tests one field per section that has a different value in the full data set and in a data
    // set where the section was not read. When a default or a value in fullDataSet changes, the
    // matching case has to be looked at again, as it may no longer tell the two apart.
    switch (k) {
    case 11: return d.waterLevelTrial.patternFormula[5] == 5;
    case 12: return d.conditions.reportHatching == 0;
    case 13: return d.waves.impulsiveDepthDLevel != 0;
    // Compares two rows instead of testing for a default: without section 14 the pull-out factors
    // are a copy of the overturning factors, so a difference means the section was read. Section
    // 15 is recognised the same way, by a rock bearing value that differs from the first.
    case 14: return d.safetyFactors.overturningCellularPullOut[0] != d.safetyFactors.overturning[0];
    case 15: return d.groundSections.sections[0].rockBearing[1] != d.groundSections.sections[0].rockBearing[0];
    case 16: return d.h30Factors.stabilityResistance[0][0] != 0.83;
    case 17: return d.limitStateWaves.fatigueSets.setLevel[16] != 0;
    case 18: return d.waveForceTrial.chartSlope == 30;
    case 19: return d.anchor.anchorKind == 1;
    case 20: return d.limitStateForces.caissonRangeCutMode == 2;
    case 21: return d.conditions.frictionCoefficientDigits == 3;
    case 22: return d.waves.satoLambdaBySection == 1;
    // The flags are generated and may well be 0, so either of the first two rows will do. The
    // version test sets the first one to 1 beforehand.
    case 23: return d.otherForces.rows[0][0].passiveResistance != 0 || d.otherForces.rows[0][1].passiveResistance != 0;
    case 24: return d.anchor.anchorResistanceFactor[0] != 0.64;
    // Slot 2 is a caisson and room 9 is 10.5 wide in the full data set. The width is stored in
    // section 25 and stays 0 without it.
    case 25: return d.blocks.slots[2].caisson.roomWidthsTransverse[8] != 0;
    case 26: return d.conditions.eccentricityOverturningCheck == 1;
    case 27: return d.blocks.slots[7].slopingTop.height == 20;
    }
    return false;
}

TEST_P(VersionGateTest, ReadsTheSectionsOfItsVersion) {
    const GateCase gc = GetParam();
    // The lines are those of a current file with all 27 sections, and only the version number is
    // changed. Sections beyond the stated version are thus present in the lines but must not be
    // taken in, and the surplus must not count as an error.
    auto full = fullDataSet();
    full->otherForces.rows[0][0].passiveResistance = 1;
    auto lines = projectDataLines(*full, kSaveDataFile);
    lines[0] = std::to_string(gc.version);
    auto d = newDataSet();
    auto r = readProjectDataLines(*d, lines);
    ASSERT_TRUE(r.ok()) << r.describe();
    EXPECT_EQ(d->working.DataVersion, gc.version);
    // Checks both directions for each section: those up to the last one expected must have
    // arrived, and the later ones must not.
    for (int k = 11; k <= 27; ++k)
        EXPECT_EQ(sectionRead(*d, k), k <= gc.lastSectionRead) << "version " << gc.version << " section " << k;
    // What a file without a section gets instead.
    if (gc.lastSectionRead < 14) {
        for (int a = 0; a < 3; ++a)
            EXPECT_EQ(d->safetyFactors.overturningCellularPullOut[a], d->safetyFactors.overturning[a]);
    }
    if (gc.lastSectionRead < 15) {
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(d->groundSections.sections[k].rockBearing[1], d->groundSections.sections[k].rockBearing[0]);
            EXPECT_EQ(d->groundSections.sections[k].rockBearing[2], d->groundSections.sections[k].rockBearing[0]);
        }
    }
    // Older files know a single bond stress, from the header. It applies to the other two states
    // as well until section 19 supplies their own values.
    if (gc.lastSectionRead < 19) {
        EXPECT_EQ(d->anchor.allowableBondStress[1], d->anchor.allowableBondStress[0]);
        EXPECT_EQ(d->anchor.allowableBondStress[2], d->anchor.allowableBondStress[0]);
    }
    if (gc.lastSectionRead < 27) {
        EXPECT_EQ(d->blocks.slots[7].slopingTop.unitWeights[0], 24.0);
    }
}

// Each threshold is covered by the version that brings the section in and by the one before it.
// 6000 and 6002 bring nothing new, and 7000 shows that a number above the writer's own still reads
// all sections.
INSTANTIATE_TEST_SUITE_P(Thresholds, VersionGateTest,
                         ::testing::Values(GateCase{5001, 10}, GateCase{5002, 11}, GateCase{5003, 12},
                                           GateCase{5004, 13}, GateCase{5005, 14}, GateCase{5006, 15},
                                           GateCase{6000, 15}, GateCase{6001, 16}, GateCase{6002, 16},
                                           GateCase{6003, 17}, GateCase{6004, 18}, GateCase{6005, 19},
                                           GateCase{6006, 20}, GateCase{6007, 21}, GateCase{6008, 22},
                                           GateCase{6009, 23}, GateCase{6010, 24}, GateCase{6011, 25},
                                           GateCase{6012, 26}, GateCase{6013, 27}, GateCase{7000, 27}),
                         [](const ::testing::TestParamInfo<GateCase>& info) {
                             // The test framework allows only letters, digits and underscores in
                             // this name, so the bare number gets a word in front of it.
                             return "version" + std::to_string(info.param.version);
                         });

TEST_F(ProjectFileTest, CaseTitleOrderDependsOnTheVersion) {
    auto d = newDataSet();
    // The same lines are read twice with only the version changed, so any difference between the
    // two results comes from the order in which the titles are assigned.
    auto lines = projectDataLines(*d, kSaveDataFile);
    for (int16_t version : {6001, 6002}) {
        lines[0] = std::to_string(version);
        auto back = newDataSet();
        ASSERT_TRUE(readProjectDataLines(*back, lines).ok());
        // Lines 72-74 hold column 0 ("波圧作用時" ...), lines 78-80 column 1.
        const char* col0 = version <= 6001 ? "波浪に関する変動状態" : "波圧作用時";
        const char* col1 = version <= 6001 ? "波圧作用時" : "波浪に関する変動状態";
        EXPECT_EQ(back->caseTitles.titles[0][0], col0) << version;
        EXPECT_EQ(back->caseTitles.titles[0][1], col1) << version;
        EXPECT_EQ(back->caseTitles.titles[2][4], version <= 6001 ? "津波時" : "偶発状態(津波)") << version;
        EXPECT_EQ(back->caseTitles.titles[1][9], "港外側");
    }
}

TEST_F(ProjectFileTest, FileEndingAtASectionBoundaryFromSection11OnKeepsLaterDefaults) {
    auto full = fullDataSet();
    auto lines = projectDataLines(*full, kSaveDataFile);
    auto at = markerLines(lines);
    for (int k = 11; k <= 27; ++k) {
        // Keeps everything before the marker of section k: the marker is on line at[k - 1], so
        // at[k - 1] - 1 lines remain. The version still says 6013, so the reader expects the
        // section and has to accept the end of the file in its place. That is allowed from section
        // 11 on; the first ten sections are required.
        std::vector<std::string> cut(lines.begin(), lines.begin() + (at[k - 1] - 1));
        auto d = newDataSet();
        auto r = readProjectDataLines(*d, cut);
        ASSERT_TRUE(r.ok()) << "ending before section " << k << ": " << r.describe();
        for (int s = 11; s <= 27; ++s) EXPECT_EQ(sectionRead(*d, s), s < k) << "cut " << k << " section " << s;
    }
}

// Describes how one damaged file has to fail. `h30` marks damage inside section 16, the only place
// where a message box is expected, and `says` may stay null where the wording is not checked.
struct BrokenCase {
    const char* what;
    int line;             // 1-based line where reading must stop
    FileError error;
    bool h30;
    const char* says = nullptr;  // the description after "<line> 行目：" (checked when given)
};

TEST_F(ProjectFileTest, BrokenFilesFailAtTheRightLineAndKeepWhatWasReadBefore) {
    // The broken files are variations of one complete file, so that everything ahead of the
    // damaged line is correct and the reader is bound to get that far.
    auto full = fullDataSet();
    auto lines = projectDataLines(*full, kSaveDataFile);
    auto at = markerLines(lines);
    const int n = static_cast<int>(lines.size());

    struct Made { BrokenCase c; std::vector<std::string> lines; };
    std::vector<Made> made;
    // A file cut before section 11, at its marker line: the marker of section 10 is missing.
    made.push_back({{"ends before section 10", at[9], FileError::UnexpectedEnd, false,
                     "文字列の行が必要ですが、ファイルが途中で終わっています。"},
                    {lines.begin(), lines.begin() + (at[9] - 1)}});
    // A file cut inside the header.
    made.push_back({{"ends in the header", 41, FileError::UnexpectedEnd, false},
                    {lines.begin(), lines.begin() + 40}});
    // Cut inside section 12 (one line after its marker is missing) and inside section 16.
    made.push_back({{"ends inside section 12", at[11] + 1, FileError::UnexpectedEnd, false},
                    {lines.begin(), lines.begin() + at[11]}});
    // The marker of section 16 and four lines after it remain, so the fifth line after the marker
    // is missing. Being inside that section, the error also has to raise the box.
    made.push_back({{"ends inside section 16", at[15] + 5, FileError::UnexpectedEnd, true},
                    {lines.begin(), lines.begin() + at[15] + 4}});
    made.push_back({{"ends inside the last section", n, FileError::UnexpectedEnd, false},
                    {lines.begin(), lines.end() - 1}});
    {
        auto bad = lines;
        // at[7] is the 1-based line of the marker for section 8 and so the index of the line after
        // it. The expected error line is 1-based again, hence at[7] + 1.
        bad[at[7]] = "外力";       // section 8: the row count of case 0 replaced by a name
        made.push_back({{"text in a count", at[7] + 1, FileError::BadNumber, false,
                         "整数の値が必要ですが、「外力」は読めません。"},
                        bad});
    }
    {
        auto bad = lines;
        bad[at[0]] = "2,1,x,1";   // section 1, line 1: a letter in an integer field
        made.push_back({{"letter in a number", at[0] + 1, FileError::BadNumber, false,
                         "整数の値が必要ですが、「x」は読めません。"},
                        bad});
    }
    {
        auto bad = lines;
        // A signed 16-bit integer ends at 32767. The number must be refused as unreadable and not
        // be wrapped to a smaller value.
        bad[3] = "70000";          // line 4: beyond a 16-bit integer
        made.push_back(
            {{"integer out of range", 4, FileError::BadNumber, false, "整数の値が必要ですが、「70000」は読めません。"},
             bad});
    }
    {
        auto bad = lines;
        bad[at[6]] = "6";          // section 7: six ground sections
        made.push_back({{"too many ground sections", at[6] + 1, FileError::CountOutOfRange, false,
                         "地盤断面の数（0～5）が必要ですが、「6」は範囲外です。"},
                        bad});
    }
    {
        auto bad = lines;
        // The full data set has 51 points here, the highest count allowed, so 52 is the first one
        // beyond the limit.
        bad[at[8]] = "52";         // section 9: 52 points of a dimension line
        made.push_back({{"too many dimension points", at[8] + 1, FileError::CountOutOfRange, false,
                         "寸法線の点の数（0～51）が必要ですが、「52」は範囲外です。"},
                        bad});
    }
    {
        auto bad = lines;
        bad[at[15] + 1] = "1,q,1"; // section 16: a malformed factor line
        made.push_back(
            {{"malformed factor", at[15] + 2, FileError::BadNumber, true, "実数の値が必要ですが、「q」は読めません。"},
             bad});
    }
    made.push_back(
        {{"empty file", 1, FileError::UnexpectedEnd, false, "整数の値が必要ですが、ファイルが途中で終わっています。"},
         {}});

    for (auto& m : made) {
        auto d = newDataSet();
        // Values that differ from both the reset state and the file, so that afterwards it can be
        // seen whether the reader has passed a certain field.
        d->working.DataName = "keep";
        d->header.DataTitle = "before";
        d->blocks.BlockCount = 7;
        d->checkPoints.records[3].frictionCoefficient = 0.45;
        // Must come before the title is remembered, because producing the lines replaces the title
        // "before" by the data name "keep". The next line records the title as it stands after
        // that.
        auto before = projectDataLines(*d, kSaveDataFile);
        const std::string titleBefore = d->header.DataTitle;
        // Collects the message boxes instead of showing them, so that their number and text can be
        // checked.
        platform::RecordingNotifier boxes;
        auto r = readProjectDataLines(*d, m.lines, &boxes);
        EXPECT_FALSE(r.ok()) << m.c.what;
        EXPECT_EQ(r.error, m.c.error) << m.c.what;
        EXPECT_EQ(r.line, m.c.line) << m.c.what;
        EXPECT_EQ(r.h30SectionError, m.c.h30) << m.c.what;
        if (m.c.says) {
            EXPECT_EQ(r.describe(), std::to_string(m.c.line) + " 行目：" + m.c.says) << m.c.what;
        }
        ASSERT_EQ(boxes.shown.size(), m.c.h30 ? 1u : 0u) << m.c.what;
        if (m.c.h30) {
            EXPECT_EQ(boxes.shown[0].caption, "ReadError");
            EXPECT_EQ(boxes.shown[0].text, "設計条件その３(H30部分係数法)読み込み時エラー。設定を見直して下さい。");
            EXPECT_EQ(boxes.shown[0].icon, platform::Icon::Warning);
        }
        // The fields read before the error keep their new values; the rest keeps what the
        // caller's reset gave them.
        const bool headerStarted = m.c.line > 1;
        EXPECT_EQ(d->working.DataVersion, headerStarted ? 6013 : 0) << m.c.what;
        EXPECT_EQ(d->header.DataTitle, m.c.line > 2 ? full->header.DataTitle : titleBefore) << m.c.what;
        // The block count is the first line after the marker of section 5.
        EXPECT_EQ(d->blocks.BlockCount, m.c.line > at[4] + 1 ? full->blocks.BlockCount : 7) << m.c.what;
        // If even the version could not be read, nothing may have changed, and the whole data set
        // is compared through its written lines.
        if (!headerStarted) {
            EXPECT_EQ(projectDataLines(*d, kSaveDataFile), before) << m.c.what;
        }
    }
}

TEST_F(ProjectFileTest, HistoryCountBeyondTheFileIsRefusedBeforeSizing) {
    auto d = newDataSet();
    auto lines = projectDataLines(*d, kSaveDataFile);
    auto at = markerLines(lines);
    // Section 10 of a new data set: 5 lines, two counts 0, the title, the row count.
    int rowCountLine = at[9] + 9;
    ASSERT_EQ(lines[rowCountLine - 1], "0");
    // The number fits a 32-bit integer, so it is the range check that has to refuse it. Sizing
    // first would ask for about 16 GB for each column of doubles, so the count must be held
    // against the lines left in the file before any rows are created.
    lines[rowCountLine - 1] = "2000000000";
    auto r = readProjectDataLines(*d, lines);
    EXPECT_EQ(r.error, FileError::CountOutOfRange);
    EXPECT_EQ(r.line, rowCountLine);
}

TEST_F(ProjectFileTest, ItemsMayBeSplitOverLinesAndRealsInAnyDecimalForm) {
    auto d = newDataSet();
    auto lines = projectDataLines(*d, kSaveDataFile);
    // Line 5 "0,0" split into two lines, line 40 written as ".1E2"; one line more in all.
    lines[4] = "2";
    lines.insert(lines.begin() + 5, "0");
    lines[40] = "1.01E1";
    lines[41] = "-.5,0.1,0.1,0.1,0.1,0.1,0.1,0.1";
    auto back = newDataSet();
    auto r = readProjectDataLines(*back, lines);
    ASSERT_TRUE(r.ok()) << r.describe();
    EXPECT_EQ(back->conditions.CalculationMethod, 2);
    EXPECT_EQ(back->conditions.SeawaterUnitWeight, 10.1);
    EXPECT_EQ(back->conditions.designSeismicCoefficients[0], -0.5);
}

TEST(ItemReaderStrings, QuotedOrBareAmongOtherItems) {
    // A string item, then an integer item: a quoted string may hold commas and ends at its
    // closing quote (what follows up to the comma belongs to no item); a bare one ends at the
    // comma or the line end and loses the blanks around it.
    struct Case { std::vector<std::string> lines; std::string text; int16_t next; };
    const Case cases[] = {
        {{"\"D_ODERE\",7"}, "D_ODERE", 7},
        {{"D_ODERE ,7"}, "D_ODERE", 7},
        {{"  \"a, b\" ,7"}, "a, b", 7},
        {{"\"x\"y,7"}, "x", 7},
        {{",7"}, "", 7},
        {{"\"D_ODERE \"", "7"}, "D_ODERE ", 7},
        {{"\"open", "7"}, "open", 7},
        {{"旧形式", "7"}, "旧形式", 7},
    };
    // The integer after the string shows where the reader stopped. A string that ended too early
    // or too late would spoil the second item, even if its own text came out right.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        pfile::ItemReader r(c.lines);
        std::string s;
        int16_t n = 0;
        r.stringItem(s);
        r.i16(n);
        EXPECT_EQ(s, c.text);
        EXPECT_EQ(n, c.next);
        // Nothing may be left over, neither a remaining item nor an untouched line.
        EXPECT_TRUE(r.atEnd());
    }
    // With no line at all there is no string to return. The reader signals this by an exception
    // and not by an empty string, because an empty string is a valid item, as in ",7".
    pfile::ItemReader empty(std::vector<std::string>{});
    std::string s;
    EXPECT_THROW(empty.stringItem(s), pfile::FileFailure);
    // Written quoted, read back as written.
    pfile::ItemWriter w(0);
    std::string out = "D_ODERE", back;
    int16_t v = 3;
    w.stringItem(out);
    w.i16(v);
    w.endLine();
    ASSERT_EQ(w.lines(), (std::vector<std::string>{"\"D_ODERE\",3"}));
    pfile::ItemReader r(w.lines());
    r.stringItem(back);
    EXPECT_EQ(back, "D_ODERE");
}

// ---------------------------------------------------------------------------------------
// Files: paths, replacement, work copies

TEST_F(ProjectFileTest, PathsOfTheModes) {
    // The meaning of the second argument depends on the mode. For a work copy it is only the
    // extension, and the file becomes VEXJKN.CAL in the program folder; in the other two modes it
    // is a path to which ".QJ3" is added.
    auto d = newDataSet();
    d->working.ProgramFolder = dir_.string();
    ASSERT_TRUE(saveProjectData(*d, "CAL", kSaveWorkCopy).ok());
    EXPECT_TRUE(fs::exists(dir_ / "VEXJKN.CAL"));
    ASSERT_TRUE(saveProjectData(*d, (dir_ / "初期値").string(), kSaveTemplate).ok());
    EXPECT_TRUE(fs::exists(dir_ / "初期値.QJ3"));
    ASSERT_TRUE(saveProjectData(*d, (dir_ / "data").string(), kSaveDataFile).ok());
    auto lines = platform::readTextLines(dir_ / "data.QJ3");
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[0], "6013");
    // CP932 with CR LF on disk.
    std::string bytes = bytesOf(dir_ / "初期値.QJ3");
    // Checks the bytes and not the decoded text. The version and its line end take six bytes; the
    // three characters of the title take two bytes each in CP932, which makes eight with the line
    // end.
    EXPECT_EQ(bytes.substr(0, 6), "6013\r\n");
    EXPECT_EQ(bytes.substr(6, 8), "\x8f\x89\x8a\xfa\x92\x6c\r\n");  // 初期値
    // No temporary file is left behind.
    int files = 0;
    // One file for each of the three saves; a fourth would be a temporary file that was not
    // removed.
    for (auto& e : fs::directory_iterator(dir_)) { (void)e; ++files; }
    EXPECT_EQ(files, 3);
}

TEST_F(ProjectFileTest, FailedSaveKeepsTheOldFileAndFailedOpenChangesNothing) {
    auto d = newDataSet();
    fs::path target = dir_ / "keep.QJ3";
    {
        std::ofstream(target) << "old contents";
    }
    // The header has room for four load layers, so the writer has to refuse the data set. The old
    // file must survive in full, with no partly written file next to it.
    d->conditions.pullOutLoadLayerCount = 9;  // a count no page can produce
    auto r = saveProjectData(*d, (dir_ / "keep").string(), kSaveDataFile);
    EXPECT_EQ(r.error, FileError::CountOutOfRange);
    EXPECT_EQ(bytesOf(target), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    // The layer count is still out of range at this point, so the expected CannotOpen also fixes
    // the order: a target that can't be written is reported ahead of faults in the data.
    auto r2 = saveProjectData(*d, (dir_ / "no-such-folder" / "x").string(), kSaveDataFile);
    EXPECT_EQ(r2.error, FileError::CannotOpen);

    // Back to a valid count, because the comparison that follows needs the lines of this data set.
    d->conditions.pullOutLoadLayerCount = 0;
    auto before = projectDataLines(*d, kSaveDataFile);
    auto r3 = loadProjectData(*d, dir_ / "missing.QJ3");
    EXPECT_EQ(r3.error, FileError::CannotOpen);
    auto r4 = loadProjectData(*d, target);  // "old contents" is not a version number
    EXPECT_EQ(r4.error, FileError::BadNumber);
    EXPECT_EQ(r4.line, 1);
    EXPECT_EQ(projectDataLines(*d, kSaveDataFile), before);
}

// A data file that may not be written is left as it was; a symbolic link is written
// through to its file and stays a link; a name as long as a file name may be still saves.
TEST_F(ProjectFileTest, SavingRespectsWritePermissionLinksAndLongNames) {
    auto d = newDataSet();
    const auto expected = projectDataLines(*d, kSaveDataFile);
    {
        const fs::path target = dir_ / "protected.QJ3";
        { std::ofstream(target) << "old contents"; }
        // Takes away the right to write to the file but not to its folder. Replacing the file by
        // renaming another one over it would still work on many systems, so the save has to look
        // at the file's own permission.
        fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        auto r = saveProjectData(*d, (dir_ / "protected").string(), kSaveDataFile);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(bytesOf(target), "old contents");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);   // no file left over
        // Writing is allowed again so that the file can be deleted on systems that refuse to
        // remove a read-only one.
        fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
        fs::remove(target);
    }
    {
        fs::create_directories(dir_ / "real");
        const fs::path real = dir_ / "real" / "data.QJ3";
        { std::ofstream(real) << "old contents"; }
        // A definite set of permissions that is compared after the save. It would be lost if a new
        // file were put in place with default permissions.
        fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        const fs::path link = dir_ / "link.QJ3";
        // The link and its file are in different folders, so a save that replaces the name it was
        // given would turn the link into an ordinary file and leave the real one with its old
        // contents.
        fs::create_symlink(real, link);
        auto r = saveProjectData(*d, (dir_ / "link").string(), kSaveDataFile);
        ASSERT_TRUE(r.ok()) << r.describe();
        EXPECT_TRUE(fs::is_symlink(link));
        auto lines = platform::readTextLines(real);
        ASSERT_TRUE(lines);
        EXPECT_EQ(*lines, expected);
        // The file keeps its permissions.
        EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    {
        // 251 bytes and ".QJ3": 255, the longest name the file system takes.
        const std::string name(251, 'a');
        // The final name already uses the full length, so a temporary name formed by adding to it
        // would be too long. The save has to get by with a shorter one.
        auto r = saveProjectData(*d, (dir_ / name).string(), kSaveDataFile);
        ASSERT_TRUE(r.ok()) << r.describe();
        EXPECT_TRUE(fs::exists(dir_ / (name + ".QJ3")));
    }
}

// A value that has no text the reader takes back is not saved: the old file stays and the
// box names where the value stands. Large finite values are written so that they read back.
TEST_F(ProjectFileTest, NonFiniteValuesAreNotSavedAndLargeOnesReadBack) {
    const fs::path target = dir_ / "keep.QJ3";
    { std::ofstream(target) << "old contents"; }
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        auto d = newDataSet();
        d->conditions.SeawaterUnitWeight = bad;   // header line 40
        platform::RecordingNotifier boxes;
        auto r = saveProjectData(*d, (dir_ / "keep").string(), kSaveDataFile, &boxes);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.line, 40);
        EXPECT_EQ(bytesOf(target), "old contents");
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.shown[0].text.find("ヘッダー (40 行目の 1 番目の値)"), std::string::npos) << boxes.shown[0].text;
    }
    {
        auto d = newDataSet();
        // The block count stays 0, yet the slot is written, because the table always has its 20
        // slots. This puts the infinite value into section 5, and the box has to name that section
        // by its marker.
        d->blocks.slots[0].blockType = kBlockArbitrary;
        d->blocks.slots[0].polygon.vertexCount = 3;
        d->blocks.slots[0].polygon.vertexX[2] = std::numeric_limits<double>::infinity();
        platform::RecordingNotifier boxes;
        auto r = saveProjectData(*d, (dir_ / "keep").string(), kSaveDataFile, &boxes);
        EXPECT_FALSE(r.ok());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.shown[0].text.find("#壁体構成"), std::string::npos) << boxes.shown[0].text;
    }
    auto d = newDataSet();
    // The largest double is about 1.7976931348623157e308. Rounded to 15 digits it becomes
    // 1.79769313486232e308, which is beyond the range and could not be read back as a finite
    // number. The checks below accept a slightly smaller value but not an infinite one.
    d->conditions.SeawaterUnitWeight = std::numeric_limits<double>::max();
    d->conditions.designSeismicCoefficients[0] = -std::numeric_limits<double>::max();
    // The smallest positive double, which must not turn into 0 on the way through the file.
    d->conditions.designSeismicCoefficients[1] = std::numeric_limits<double>::denorm_min();
    ASSERT_TRUE(saveProjectData(*d, (dir_ / "large").string(), kSaveDataFile).ok());
    auto back = newDataSet();
    auto r = loadProjectData(*back, dir_ / "large.QJ3");
    ASSERT_TRUE(r.ok()) << r.describe();
    EXPECT_TRUE(std::isfinite(back->conditions.SeawaterUnitWeight));
    EXPECT_GT(back->conditions.SeawaterUnitWeight, 1.797e308);
    EXPECT_LT(back->conditions.designSeismicCoefficients[0], -1.797e308);
    EXPECT_GT(back->conditions.designSeismicCoefficients[1], 0.0);
}

// A data file that cannot be read (a folder in its place) is that reader's own failure.
TEST_F(ProjectFileTest, FolderInPlaceOfTheDataFileCannotBeOpened) {
    // The path exists, so a test for existence alone would let it through; the failure has to come
    // from trying to read it as a file.
    fs::create_directories(dir_ / "folder.QJ3");
    auto d = newDataSet();
    const auto before = projectDataLines(*d, kSaveDataFile);
    auto r = loadProjectData(*d, dir_ / "folder.QJ3");
    EXPECT_EQ(r.error, FileError::CannotOpen);
    EXPECT_EQ(projectDataLines(*d, kSaveDataFile), before);
}

TEST_F(ProjectFileTest, WorkCopiesWrittenFromTheSameDataAreTheSame) {
    // The comparison works on files, so it reports a change only if the change reaches the written
    // text. The full data set is used because its slot 0 has 119 vertices, which puts vertex 3
    // into the file.
    auto d = fullDataSet();
    d->working.ProgramFolder = dir_.string();
    ASSERT_TRUE(saveProjectData(*d, "EDT", kSaveWorkCopy).ok());
    ASSERT_TRUE(saveProjectData(*d, "ORG", kSaveWorkCopy).ok());
    EXPECT_FALSE(workFilesDiffer(dir_, "EDT", "ORG"));
    // A thousandth is enough: the coordinates are written with that precision, so one line of the
    // new copy differs.
    d->blocks.slots[0].polygon.vertexX[3] += 0.001;
    ASSERT_TRUE(saveProjectData(*d, "EDT", kSaveWorkCopy).ok());
    EXPECT_TRUE(workFilesDiffer(dir_, "EDT", "ORG"));
}

TEST_F(ProjectFileTest, WorkFileComparison) {
    struct Case {
        const char* what;
        std::vector<std::string> a, b;  // empty vector with `missing` set: no file
        bool aMissing, bMissing, differ;
    };
    // The rule is not symmetrical. An empty first copy counts as unchanged whatever the second one
    // holds, while an empty second copy against a first one with lines counts as a difference, and
    // so does a missing file on either side. Elsewhere every line counts, including trailing
    // blanks and surplus lines at the end.
    const std::vector<Case> cases = {
        {"same", {"1", "2", "3"}, {"1", "2", "3"}, false, false, false},
        {"last line differs", {"1", "2", "3"}, {"1", "2", "4"}, false, false, true},
        {"second has one line more", {"1", "2"}, {"1", "2", "3"}, false, false, true},
        {"first has one line more", {"1", "2", "3"}, {"1", "2"}, false, false, true},
        {"first line differs", {"x", "2"}, {"1", "2"}, false, false, true},
        {"blanks count", {"1 "}, {"1"}, false, false, true},
        {"empty first copy", {}, {"1", "2"}, false, false, false},
        {"empty second copy", {"1"}, {}, false, false, true},
        {"first missing", {}, {"1"}, true, false, true},
        {"second missing", {"1"}, {}, false, true, true},
    };
    for (const auto& c : cases) {
        // Both copies are removed before each case, since a file left from the case before would
        // stand in for one that is meant to be missing.
        fs::remove(dir_ / "VEXJKN.EDT");
        fs::remove(dir_ / "VEXJKN.ORG");
        if (!c.aMissing) writeLines(dir_ / "VEXJKN.EDT", c.a);
        if (!c.bMissing) writeLines(dir_ / "VEXJKN.ORG", c.b);
        EXPECT_EQ(workFilesDiffer(dir_, "EDT", "ORG"), c.differ) << c.what;
    }
}

}  // namespace
