// The old main data file, block F: the items that versions 3002 to 4004 appended (partial
// factors of the 2007 standard in their older layouts, soil layers, further wave,
// limit-state and tsunami values, the force rows in their eight-, sixteen- and
// twenty-four-case forms, the limit-state and trial forces, the water-level trial settings
// and the anchor data).
#include "design/legacy/old_main_file.h"

#include "design/model/defaults.h"
#include "design/model/upgrades.h"

#include <algorithm>
#include <type_traits>

namespace design::legacy {

namespace {

// These two are widths of the file, not of the data set: the tide arrays of block F hold 8 values
// and the fatigue arrays 16. Changing either would shift every item that follows, since items are
// found by position alone.
constexpr int kOldTides = 8;
constexpr int kOldSets = 16;
// Both capacities are passed as the upper limit of the row counts, so that a count from the file
// stays within the row arrays it indexes.
constexpr int kForceRows = static_cast<int>(kForceRowCapacity);       // 21
constexpr int kLimitRows = static_cast<int>(kLimitStateRowCapacity);  // 11

// Every group of block F is also skipped when the file has already ended (MainFileWalk::from).
class LaterItems : MainFileWalk {
public:
    LaterItems(ItemWalk& w, DataSet& ds, OldMainExtras& x) : MainFileWalk{w, ds, x} {}
    void run();

private:
    void earlyFactors();    // F1
    void factorsToEight();  // F8
    void soilLayers();      // F7
    // Takes the row step as a member pointer, so that F11 and F15 share one walk over cases and
    // rows and cannot drift apart in order.
    void eightCaseRows(void (LaterItems::*row)(int c, int r));
    void keepSignRow(int c, int r);         // F11
    void checkPointFlagsRow(int c, int r);  // F15
    void sixteenCases();                    // F28
    void tsunamiAdditions();                // F29
    void momentGroups();                    // F30
    void anchor();                          // F32
    // One walk for the force rows of the load cases, the limit states and the trials, whose tables
    // are of different types but share the row layout.
    template <class Table>
    void forceCases(Table& t, int cases, int maxRows, bool trimNames, const char* what);
    void clearForces();
};

// The order of the groups is the file layout, for reading and writing alike, so a group can
// neither move nor change its item count. Later groups may repeat earlier targets, and the last
// one read stands. The else branches run only when reading, and also for a file that is new enough
// by version but ended early. A file of version 3010, for example, takes F1 to F7 from its items
// and skips the groups from F8 on.
void LaterItems::run() {
    DesignConditions& C = d.conditions;
    WaveConditions& W = d.waves;
    auto& u = d.limitStateWaves.ultimateSets;
    auto& f = d.limitStateWaves.fatigueSets;
    RequiredSafetyFactorTable& sf = d.safetyFactors;
    TsunamiConditions& T = d.tsunami;
    GroundSectionTable& G = d.groundSections;

    // There is no else branch: a file without this group leaves these factors as the data set
    // already holds them.
    if (from(3002)) earlyFactors();  // F1
    if (from(3003)) {                // F2
        for (int s = 0; s < kGroundSectionsUsed; ++s) w.i16(G.sections[s].bearing.factorSource);
        w.end();
    } else if (w.reading()) {
        for (int s = 0; s < kGroundSectionsUsed; ++s) G.sections[s].bearing.factorSource = 0;
    }
    if (from(3004)) {  // F3
        w.i16s(W.impulsiveDepthSource, kOldTides);
        w.end();
        w.reals(W.impulsiveDepth, kOldTides);
        w.end();
        w.reals(W.impulsiveWaveLength, kOldTides);
        w.end();
        w.i16s(W.lambdaMode, kOldTides);
        w.end();
        // The file holds the factors column by column, the first factor of the eight tides and
        // then the second, while the table is indexed by tide first. The loops are therefore
        // nested the other way round from the array.
        for (int col = 0; col < 3; ++col) {
            for (int t = 0; t < kOldTides; ++t) w.real(W.lambdaFactors[t][col]);
            w.end();
        }
        w.i16s(u.impulsiveDepthSource, kOldTides);
        w.end();
        w.reals(u.impulsiveDepth, kOldTides);
        w.end();
        w.reals(u.impulsiveWaveLength, kOldTides);
        w.end();
        w.i16s(u.lambdaMode, kOldTides);
        w.end();
        w.i16s(f.impulsiveDepthSource, kOldSets);
        w.end();
        w.reals(f.impulsiveDepth, kOldSets);
        w.end();
        w.reals(f.impulsiveWaveLength, kOldSets);
        w.end();
        w.i16s(f.lambdaMode, kOldSets);
        w.end();
    } else if (w.reading()) {
        for (int t = 0; t < kOldTides; ++t) {
            W.impulsiveDepthSource[t] = W.lambdaMode[t] = 0;
            W.impulsiveDepth[t] = W.impulsiveWaveLength[t] = 0;
            u.impulsiveDepthSource[t] = u.lambdaMode[t] = 0;
            u.impulsiveDepth[t] = u.impulsiveWaveLength[t] = 0;
            // Older files carry one triple for all tides, read in the earlier part of the walk.
            // Each of the eight tides gets its own copy, so that later steps can index by tide
            // whatever the file version.
            std::copy(x.singleTriple.begin(), x.singleTriple.end(), W.lambdaFactors[t].begin());
        }
        for (int k = 0; k < kOldSets; ++k) {
            f.impulsiveDepthSource[k] = f.lambdaMode[k] = 0;
            f.impulsiveDepth[k] = f.impulsiveWaveLength[k] = 0;
        }
    }
    oneItem(3005, W.portPressureFormula, 0);  // F4
    if (from(3006)) {                         // F5
        // Two values starting at element 5, that is elements 5 and 6, the same two that the else
        // branch clears.
        w.i16s(W.fishingPortOptions, 2, 5);
        w.end();
    } else if (w.reading()) {
        W.fishingPortOptions[5] = W.fishingPortOptions[6] = 0;
    }
    if (from(3008)) {  // F6
        w.real(C.pullOutEarthPressureK);
        w.real(C.pullOutFrictionF);
        // The count stands behind the two reals in the same group, and the rows follow it. The
        // value returned by the count, at most 4, drives the loop.
        const int n = w.count(C.pullOutLoadLayerCount, 4, "load layers of the pull-out check");
        w.end();
        PullOutLoadLayers& l = C.pullOutLoadLayers;
        for (int r = 0; r < n; ++r) {
            w.real(l.upperLevel[r]);
            w.real(l.lowerLevel[r]);
            w.real(l.unitWeightAboveWater[r]);
            w.real(l.unitWeightUnderWater[r]);
            w.end();
        }
        w.real(C.pullOutSurcharge);
        w.end();
    } else if (w.reading()) {
        // A file without the group gets working coefficients, 0.6 and 0.7, and not zeros. The
        // layer count of 0 means that no load layer takes part.
        C.pullOutEarthPressureK = 0.6;
        C.pullOutFrictionF = 0.7;
        C.pullOutSurcharge = 0;
        C.pullOutLoadLayerCount = 0;
        PullOutLoadLayers& l = C.pullOutLoadLayers;
        for (int r = 0; r < 3; ++r)
            l.upperLevel[r] = l.lowerLevel[r] = l.unitWeightAboveWater[r] = l.unitWeightUnderWater[r] = 0;
    }
    // Called without a gate because it tests the version itself and has its own values for files
    // that lack the layers. F8 has no such values, so its gate stands here.
    soilLayers();                           // F7
    if (from(3012)) factorsToEight();       // F8
    // No replacement value is passed, so a file older than 3014 leaves the target unchanged,
    // unlike the calls that end in 0 or 1.
    oneItem(3014, C.overtoppingDepthMode);  // F9
    if (from(3016)) {                       // F10
        w.reals(sf.slidingWithBackFill, 2);
        w.reals(sf.overturningWithBackFill, 2);
        w.end();
    }
    // The file gives no row counts here. The walk relies on those already in the data set, so the
    // force rows must have been walked before this point.
    if (from(3017)) eightCaseRows(&LaterItems::keepSignRow);  // F11
    if (from(3018)) {                                         // F12
        w.reals(sf.bearingScpClay, 2);
        w.end();
    } else if (w.reading()) {
        // Files before version 3018 have no separate clay values, so the sand pair is used for
        // both. Sand factors of 1.2 and 1.0, for example, give clay factors of 1.2 and 1.0. The
        // sand pair must be set before this line.
        sf.bearingScpClay[0] = sf.bearingScpSand[0];
        sf.bearingScpClay[1] = sf.bearingScpSand[1];
    }
    if (from(3019)) {  // F13
        w.reals(d.h19Factors.sandyBearingResistance, 2);
        w.reals(d.h19Factors.clayeyBearingResistance, 2);
        w.end();
    }
    oneItem(3020, C.reservedMethodSwitch);  // F14
    if (from(3021)) {                       // F15
        eightCaseRows(&LaterItems::checkPointFlagsRow);
    } else if (w.reading()) {
        // Without flags in the file, each existing row acts at every check point in use: with 4
        // check points, flags 0 to 3 become 1 and the rest stay as they are. Both the check point
        // count and the row counts must already be known.
        const int points = d.checkPoints.CheckPointCount;
        for (int16_t i = 0; i < 8; ++i) {
            const int c = mapOldSevenCaseIndex(i);
            for (int r = 0; r < d.otherForces.rowCounts[c]; ++r)
                std::fill_n(d.otherForces.rows[c][r].checkPointFlags.begin(), points, int16_t{1});
        }
    }
    if (from(3022)) {  // F16
        w.reals(W.maximumHeightWithin5H, kOldTides);
        w.end();
        w.reals(u.maximumHeightWithin5H, kOldTides);
        w.end();
        w.reals(f.maximumHeightWithin5H, kOldSets);
        w.end();
    } else if (w.reading()) {
        for (int t = 0; t < kOldTides; ++t) {
            // The significant wave height stands in for the missing maximum height, tide by tide
            // and set by set. It must therefore have been read before this group.
            W.maximumHeightWithin5H[t] = W.significantWaveHeight[t];
            u.maximumHeightWithin5H[t] = u.significantWaveHeight[t];
        }
        for (int k = 0; k < kOldSets; ++k) f.maximumHeightWithin5H[k] = f.significantWaveHeight[k];
    }
    oneItem(3023, C.cellularPullOutCheck, 1);  // F17
    if (from(3024)) {                          // F18
        for (int16_t i = 0; i < 8; ++i) {
            const int c = mapOldSevenCaseIndex(i);
            // Only rows from index 10 on are stored here: a case with 12 rows has two entries,
            // rows 10 and 11, and a case with 10 or fewer has none. Their switch and flags were
            // already passed in F11 and F15, which run over the full row count, and the values
            // read here replace those. This row form has no partial factors.
            for (int r = 10; r < d.otherForces.rowCounts[c]; ++r) {
                OtherForceRow& row = d.otherForces.rows[c][r];
                w.trimmedLine(row.name);
                w.real(row.verticalForce);
                w.real(row.horizontalForce);
                w.real(row.positionX);
                w.real(row.positionY);
                w.i16(x.keepSign[c][r]);
                w.i16s(row.checkPointFlags, kCheckPointsUsed);
                w.end();
            }
        }
    }
    if (from(3025)) {  // F19
        w.reals(W.frontGroundLevel, kOldTides);
        w.end();
        w.reals(u.frontGroundLevel, kOldTides);
        w.end();
        w.reals(f.frontGroundLevel, kOldSets);
        w.end();
    } else if (w.reading()) {
        // Older files have one ground level for each group, held in element 0. It is spread over
        // the others: a level of -10.5 in element 0 fills tides 1 to 7. The fill starts at element
        // 1 and is one shorter than the width, so it ends at the last old element.
        std::fill_n(W.frontGroundLevel.begin() + 1, kOldTides - 1, W.frontGroundLevel[0]);
        std::fill_n(u.frontGroundLevel.begin() + 1, kOldTides - 1, u.frontGroundLevel[0]);
        std::fill_n(f.frontGroundLevel.begin() + 1, kOldSets - 1, f.frontGroundLevel[0]);
    }
    if (from(3026)) {  // F20
        w.i16(C.upliftReductionMode);
        w.real(C.upliftReductionFactor);
        w.i16(C.upliftReductionTarget);
        w.end();
    } else if (w.reading()) {
        C.upliftReductionMode = 0;
        // A factor of 1.0 leaves a force unchanged when multiplied, which fits the mode of 0 set
        // beside it.
        C.upliftReductionFactor = 1.0;
        C.upliftReductionTarget = 0;
    }
    oneItem(3027, C.blockDivisionDirection, 0);  // F21
    if (from(3032)) {                            // F22
        // Index 0 of the second dimension is the only column that F22 to F27 fill. Column 1
        // follows in F29.
        for (int t = 0; t < kTideLevelsUsed; ++t) w.i16(T.formula[t][0]);
        w.end();
        for (int t = 0; t < kTideLevelsUsed; ++t) w.real(T.frontCorrection[t][0]);
        w.end();
        // These lines have no target in the data set, but they must be passed over so that the
        // tide names are found behind them.
        w.dropLines(kTideLevelsUsed);
        for (int t = 0; t < kTideLevelsUsed; ++t) w.line(d.tideLevels.names[t]);
    }
    oneItem(3034, W.overtopping);          // F23
    oneItem(3035, C.depthLowerLimitMode);  // F24
    if (from(3036)) {                      // F25
        for (int t = 0; t < kTideLevelsUsed; ++t) w.real(T.backRise[t][0]);
        w.end();
    }
    // This is a derived value and not a file item, so the test has no check for the end of the
    // file. It needs the results of F22 and F25 and must follow both: a back rise of 2.0 and a
    // front correction of 0.5 give a front rise of 2.5. From version 3037 on, F27 reads the front
    // rise itself.
    if (w.reading() && version() <= 3036)  // F26
        for (int t = 0; t < kTideLevelsUsed; ++t) T.frontRise[t][0] = T.backRise[t][0] + T.frontCorrection[t][0];
    if (from(3037)) {  // F27
        // Repeats the formula, front correction and back rise of F22 and F25, and these later
        // values stand. The earlier groups must still be walked to keep the position.
        for (int t = 0; t < kTideLevelsUsed; ++t) w.i16(T.formula[t][0]);
        w.end();
        // The corrections come before the rises here, while F29 stores the rises first for column
        // 1. The two lists cannot be merged.
        for (auto* v : {&T.frontCorrection, &T.backCorrection, &T.frontRise, &T.backRise}) {
            for (int t = 0; t < kTideLevelsUsed; ++t) w.real((*v)[t][0]);
            w.end();
        }
        w.i16(C.backUpperLimitMode);
        w.real(C.backUpperLimitLevel);
        w.i16(C.backLowerLimitMode);
        w.real(C.backLowerLimitLevel);
        w.end();
    }
    if (from(3038)) sixteenCases();      // F28
    if (from(4000)) tsunamiAdditions();  // F29
    if (from(4001)) momentGroups();      // F30
    if (from(4002)) {                    // F31
        WaterLevelTrialSettings& tr = d.waterLevelTrial;
        w.i16s(tr.patternFormula, 6);
        w.end();
        w.reals(tr.frontFactors, 6);
        w.end();
        w.reals(tr.backFactors, 6);
        w.end();
    }
    if (from(4004)) anchor();  // F32
}

// F1: the first layout of the 2007 partial factors, a few values of each group.
void LaterItems::earlyFactors() {
    // The values of one row are split: elements 0 and 1 come first, and element 2 follows at the
    // end of the group for seven of the rows. Friction has only element 0, and the unit weights
    // have three rows against four in F8.
    H19PartialFactorTable& h = d.h19Factors;
    w.i16(d.report.RoundingSwitches[0]);
    w.i16(d.conditions.CalculationMethod);
    w.end();
    w.real(h.frictionCoefficient[0]);
    for (H19FactorRow* r : {&h.horizontalWaveForce, &h.verticalWaveForce, &h.uplift}) w.reals(*r, 2);
    w.end();
    for (int r = 0; r < 4; ++r) w.reals(h.tideLevel[r], 2);
    w.end();
    for (int r = 0; r < 3; ++r) w.reals(h.unitWeight[r], 2);
    w.end();
    // These reals have no target, but their place must be kept because the items behind them are
    // found by position.
    w.dropReals();
    for (ActionValues* t : {&h.surchargeQ, &h.sliceWeight, &h.tanPhi, &h.cohesion, &h.slipStructuralFactor})
        w.real((*t)[0]);
    w.end();
    // Element 2 of the rows begun above. Of the tide level rows, only row 0 has it in this layout.
    for (H19FactorRow* r : {&h.horizontalWaveForce, &h.verticalWaveForce, &h.uplift, &h.tideLevel[0], &h.unitWeight[0],
                            &h.unitWeight[1], &h.unitWeight[2]})
        w.real((*r)[2]);
    w.end();
}

// F8: values 0 to 8 of every array and matrix row of the 2007 partial factors.
void LaterItems::factorsToEight() {
    // For files from version 3012 on, this replaces what F1 read, including the calculation
    // method. Elements 0 to 8 are walked here, and F29 continues the same rows at element 9.
    H19PartialFactorTable& h = d.h19Factors;
    w.i16(d.conditions.CalculationMethod);
    w.end();
    for (H19FactorRow* r : {&h.frictionCoefficient, &h.horizontalWaveForce, &h.verticalWaveForce, &h.uplift}) {
        w.reals(*r, 9);
        w.end();
    }
    for (auto* m : {&h.tideLevel, &h.unitWeight})
        for (int r = 0; r < 4; ++r) {
            w.reals((*m)[r], 9);
            w.end();
        }
    for (H19FactorRow* r : {&h.structuralAnalysisFactor, &h.seismicCoefficient, &h.dynamicWaterPressure}) {
        w.reals(*r, 9);
        w.end();
    }
    // Elements 0 and 1 only; element 2 of these arrays comes with F29.
    for (ActionValues* t : {&h.surchargeQ, &h.sliceWeight, &h.tanPhi, &h.cohesion, &h.slipStructuralFactor})
        w.reals(*t, 2);
    w.end();
    w.real(h.backFillSlidingResistance);
    w.real(h.backFillStructuralFactor);
    w.real(h.pullOutStructuralFactor);
    w.end();
}

// F7: the soil layers of the ground sections in use.
void LaterItems::soilLayers() {
    GroundSectionTable& G = d.groundSections;
    if (from(3010)) {
        // The file holds only the sections in use, so the section count must be set before. The
        // else branch instead resets all sections up to the fixed limit, whatever the count.
        for (int s = 0; s < G.GroundSectionCount; ++s) {
            NValueLayerTable& L = G.sections[s].nLayers;
            const int n = w.count(L.count, static_cast<int>(kNValueLayerCapacity), "soil layers");
            w.end();
            for (int r = 0; r < n; ++r) {
                for (auto* col : {&L.level, &L.nValue, &L.thickness, &L.unitWeight, &L.overburden, &L.frictionAngle})
                    w.real((*col)[r]);
                w.end();
            }
            NValueLayerSummary& S = G.sections[s].nLayerSummary;
            w.i16(S.flag);
            w.reals(S.values, 3);
            w.end();
            // The summary has six values in two groups of three: this call starts at element 3 and
            // walks elements 3 to 5.
            w.reals(S.values, 3, 3);
            w.end();
        }
    } else if (w.reading()) {
        for (int s = 0; s < kGroundSectionsUsed; ++s) {
            NValueLayerTable& L = G.sections[s].nLayers;
            L.count = 0;
            for (auto* col : {&L.level, &L.nValue, &L.thickness, &L.overburden, &L.frictionAngle}) col->fill(0);
            // The unit weight and the first summary value start at 10.0, while the other columns
            // start at 0.
            L.unitWeight.fill(10.0);
            G.sections[s].nLayerSummary = NValueLayerSummary{0, {10.0, 0, 0, 0, 0, 0}};
        }
    }
}

// The rows in use of the eight old load cases, case after case.
void LaterItems::eightCaseRows(void (LaterItems::*row)(int c, int r)) {
    for (int16_t i = 0; i < 8; ++i) {
        // The file keeps the old case order, and the map gives the index in the present table.
        // F15's default and F18 use the same map, so the three must agree.
        const int c = mapOldSevenCaseIndex(i);
        for (int r = 0; r < d.otherForces.rowCounts[c]; ++r) (this->*row)(c, r);
    }
}

void LaterItems::keepSignRow(int c, int r) {
    w.i16(x.keepSign[c][r]);
    w.end();
}

void LaterItems::checkPointFlagsRow(int c, int r) {
    w.i16s(d.otherForces.rows[c][r].checkPointFlags, kCheckPointsUsed);
    w.end();
}

// Empties every force row of the 24 load cases (reading only: the block replaces them).
void LaterItems::clearForces() {
    // When writing, the rows are the source of the items that follow and must not be emptied. When
    // reading, clearing keeps leftovers out: if an earlier block gave a case 5 rows and this one
    // gives 3, rows 3 and 4 would otherwise remain.
    if (!w.reading()) return;
    clearOtherForceRows(d);
    for (auto& c : x.keepSign) c.fill(0);
}

template <class Table>
void LaterItems::forceCases(Table& t, int cases, int maxRows, bool trimNames, const char* what) {
    for (int c = 0; c < cases; ++c) {
        const int n = w.count(t.rowCounts[c], maxRows, what);
        w.end();
        for (int r = 0; r < n; ++r) {
            int16_t dropped = 0;
            // Only the load case table has a keep-sign store. For the other tables the switch
            // still takes its place in the row, but it is read into a local that is discarded, and
            // written as 0.
            int16_t& keep = std::is_same_v<Table, OtherForceTable> ? x.keepSign[c][r] : dropped;
            walkFullForceRow(w, t.rows[c][r], keep, trimNames);
        }
    }
}

// F28: the sixteen old load cases (two directions of wave and earthquake at four tides).
void LaterItems::sixteenCases() {
    clearForces();
    OtherForceTable& of = d.otherForces;
    for (int16_t i = 0; i < 16; ++i) {
        // The sixteen old cases go to their places in the present table through a map of their
        // own, different from the one for the eight-case groups. A count of 0 is still an item,
        // followed by no rows.
        const int c = mapOldFifteenCaseIndex(i);
        const int n = w.count(of.rowCounts[c], kForceRows, "force rows");
        w.end();
        for (int r = 0; r < n; ++r) walkFullForceRow(w, of.rows[c][r], x.keepSign[c][r], true);
    }
}

// F29: the tsunami state and the twenty-four load cases of version 4000.
void LaterItems::tsunamiAdditions() {
    H19PartialFactorTable& h = d.h19Factors;
    RequiredSafetyFactorTable& sf = d.safetyFactors;
    TsunamiConditions& T = d.tsunami;
    DesignConditions& C = d.conditions;
    w.dropLines(1);                            // 1
    for (int t = 0; t < kTideLevelsUsed; ++t)  // 2
        for (int dir = 0; dir < 2; ++dir) w.i16(d.activeCases.caseSwitch[t][2][dir]);
    w.end();
    // Four values starting at element 9, so elements 9 to 12, which continue elements 0 to 8 of
    // F8.
    for (H19FactorRow* r : {&h.frictionCoefficient, &h.horizontalWaveForce, &h.verticalWaveForce, &h.uplift})  // 3
        w.reals(*r, 4, 9);
    w.end();
    // Unit weights come before tide levels here, the reverse of F8, and the structural analysis
    // factor likewise moves from first to last in the next group. The order of these lists is part
    // of the format.
    for (auto* m : {&h.unitWeight, &h.tideLevel})  // 4
        for (int r = 0; r < 4; ++r) w.reals((*m)[r], 4, 9);
    w.end();
    for (H19FactorRow* r : {&h.seismicCoefficient, &h.dynamicWaterPressure, &h.structuralAnalysisFactor})  // 5
        w.reals(*r, 4, 9);
    w.end();
    // Walked as a whole row, because no earlier group of block F holds any part of it.
    w.reals(h.slidingResistance, kH19ColumnsUsed);  // 6
    w.end();
    // Element 2 completes arrays whose elements 0 and 1 came from F8, or from F13 for the two
    // bearing resistances.
    for (ActionValues* t : {&h.surchargeQ, &h.sliceWeight, &h.tanPhi, &h.cohesion, &h.slipStructuralFactor,  // 7
                            &h.sandyBearingResistance, &h.clayeyBearingResistance})
        w.real((*t)[2]);
    w.end();
    for (ActionValues* t : {&sf.sliding, &sf.overturning, &sf.bearingSandy, &sf.bearingClayey, &sf.bearingScpSand,  // 8
                            &sf.bearingScpClay, &sf.allowableToePressure, &sf.eccentricInclinedLoad,
                            &sf.slidingWithBackFill, &sf.overturningWithBackFill})
        w.real((*t)[2]);
    w.end();
    // A file of this version also holds the sixteen cases of F28. They are read to keep the
    // position, then dropped here in favour of the full set, which is stored in table order
    // without a map.
    clearForces();  // 9
    forceCases(d.otherForces, kLoadCasesUsed, kForceRows, true, "force rows");
    w.reals(T.amplitude, kTideLevelsUsed);  // 10
    w.end();
    // Gives the table column for each title block in file order: the third block, for instance,
    // goes to column 1. Columns 2, 5 and 8 are not in the file and stay untouched. Within a block,
    // the titles of all actions follow one another.
    static constexpr int kTitleColumns[8] = {0, 3, 1, 4, 6, 9, 7, 10};  // 11
    for (int col : kTitleColumns)
        for (int a = 0; a < kActionsUsed; ++a) w.line(d.caseTitles.titles[a][col]);
    w.i16(d.report.resultListFigure);  // 12
    w.i16(d.report.resultListTable);
    w.i16(C.smallInclinationReport);
    w.end();
    // Names are taken untrimmed here and for the trials, unlike those of the load cases, and the
    // row limit is the smaller one.
    forceCases(d.limitStateForces, kLimitStateCasesUsed, kLimitRows, false, "force rows of a limit state");  // 13
    w.i16(C.pressureReductionMode);                                                                          // 14
    w.real(C.pressureReductionRate);
    w.real(C.pressureReductionUpperLevel);
    w.real(C.pressureReductionLowerLevel);
    w.end();
    // Column 1 of the tsunami tables, the counterpart of column 0 in F27. The rises come before
    // the corrections.
    for (int t = 0; t < kTideLevelsUsed; ++t) w.i16(T.formula[t][1]);  // 15
    w.end();
    for (auto* v : {&T.frontRise, &T.backRise, &T.frontCorrection, &T.backCorrection}) {
        for (int t = 0; t < kTideLevelsUsed; ++t) w.real((*v)[t][1]);
        w.end();
    }
    WaterLevelTrialSettings& tr = d.waterLevelTrial;  // 16
    w.i16(tr.legacySwitchA);
    w.i16(tr.legacySwitchB);
    w.i16(tr.amplitudeIsFullHeight);
    w.real(tr.stillWaterLevel);
    w.real(tr.startTime);
    w.real(tr.endTime);
    w.end();
    w.reals(tr.legacyCorrectionFactors, 4);  // 17
    w.end();
    forceCases(d.trialForces, 2, kLimitRows, false, "force rows of a trial");  // 18
}

// F30: the moment groups of every force row, after the row count once more.
void LaterItems::momentGroups() {
    // Generic because the three tables differ in type. The count is walked again into the same
    // field, so the value read here stands. The tables must come in the order of F29, which
    // supplies the rows that these moments complete.
    auto moments = [this](auto& t, int cases, int maxRows, const char* what) {
        for (int c = 0; c < cases; ++c) {
            const int n = w.count(t.rowCounts[c], maxRows, what);
            w.end();
            for (int r = 0; r < n; ++r) {
                OtherForceRow& row = t.rows[c][r];
                w.i16(row.momentEntered);
                w.real(row.verticalMoment);
                w.real(row.horizontalMoment);
                w.end();
            }
        }
    };
    moments(d.otherForces, kLoadCasesUsed, kForceRows, "force rows");
    moments(d.limitStateForces, kLimitStateCasesUsed, kLimitRows, "force rows of a limit state");
    moments(d.trialForces, 2, kLimitRows, "force rows of a trial");
}

// F32: the anchor data.
void LaterItems::anchor() {
    AnchorConditions& a = d.anchor;
    w.i16(a.anchorCheck);
    w.end();
    w.real(a.anchorAngle);
    w.real(a.anchorX);
    w.real(a.anchorY);
    w.real(a.anchorSpacing);
    w.i16(a.anchorReserved);
    w.end();
    // Only element 0 of the bond stress is in this file format.
    w.real(a.allowableBondStress[0]);
    w.real(a.peripheralFriction);
    w.reals(a.safetyFactor, 3);
    w.real(a.lengthRoundingUnit);
    w.real(a.minimumLength);
    w.end();
    w.reals(a.designTension, 3);
    w.end();
    w.i16(a.tensionPerCheckPoint);
    w.end();
    // The number of values is the fixed number of check points, not the count in use, so the
    // length of the group does not depend on the data.
    w.i16s(a.checkPointTension, kCheckPointsUsed);
    w.end();
    w.reals(a.allowableLoadFactor, 3);
    w.end();
    w.i16(a.horizontalForceMode);
    w.i16(a.horizontalMomentMode);
    w.end();
}

}  // namespace

// A row is four groups: the name, the forces with their point and switch, the factors, and the
// flags. The caller chooses trimming by block, and passes the switch separately because it is not
// part of the row itself.
void walkFullForceRow(ItemWalk& w, OtherForceRow& row, int16_t& keepSign, bool trimName) {
    if (trimName)
        w.trimmedLine(row.name);
    else
        w.line(row.name);
    w.real(row.verticalForce);
    w.real(row.horizontalForce);
    w.real(row.positionX);
    w.real(row.positionY);
    w.i16(keepSign);
    w.end();
    w.reals(row.partialFactors, 5);
    w.end();
    w.i16s(row.checkPointFlags, kCheckPointsUsed);
    w.end();
}

void walkOldMainLaterItems(ItemWalk& w, DataSet& ds, OldMainExtras& extras) {
    // Closes the open group of the earlier part before the first version test, whether or not a
    // group of block F follows.
    w.end();
    // The temporary object holds only references, so the results are in the data set and the
    // extras when it is gone.
    LaterItems(w, ds, extras).run();
}

}  // namespace design::legacy
