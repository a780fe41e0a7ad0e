// The old main data file: the items of every generation (block A), the limit-state wave
// conditions (B), the second wave-pressure factors (C), the items of version 2200 (D) and
// those of versions 2201 to 2312 (E).
#include "design/legacy/old_main_file.h"

#include "design/model/upgrades.h"

#include <algorithm>
#include <vector>

namespace design::legacy {

namespace fs = std::filesystem;

namespace {

constexpr int kOldTides = 8;     // the old files hold eight tide levels (0-3 in use, 4-7 spare)
constexpr int kOldSections = 5;  // ground sections of the fixed groups
constexpr int kOldSets = 16;     // fatigue entries of the limit-state groups

class MainItems : MainFileWalk {
public:
    MainItems(ItemWalk& w, DataSet& ds, OldMainExtras& x) : MainFileWalk{w, ds, x} {}

    void blockA();
    void blockB();
    void blockC();
    void blockD();
    void blockE();

private:
    void groundSectionA(GroundSection& g);
    void eightOldCases();
    void limitStateDefaults();
    template <std::size_t N>
    void limitStateSets(WaveSetTable<N>& s, int n);
};

void MainItems::blockA() {
    WaveConditions& W = d.waves;
    DesignConditions& C = d.conditions;
    RequiredSafetyFactorTable& sf = d.safetyFactors;
    if (version() >= 2000) {  // A1
        w.i16(d.working.DataVersion);
        w.end();
    }
    w.trimmedLine(d.header.DataTitle);  // A2
    w.dropI16(3);                       // A3
    w.end();
    w.dropI16(3);                         // A4
    w.trimmedLine(d.header.DataComment);  // A5
    w.i16(C.DesignStandard);              // A6
    w.end();
    w.i16s(d.tideLevels.inUse, kOldTides);  // A7
    w.end();
    w.i16s(W.breakingEffect, kOldTides);  // A8
    w.end();
    w.i16s(W.fishingPortOptions, 3);  // A9
    w.end();
    for (int t = 0; t < kOldTides; ++t) {  // A10
        for (int a = 0; a < 2; ++a)
            for (int dir = 0; dir < 2; ++dir) w.i16(d.activeCases.caseSwitch[t][a][dir]);
        w.end();
    }
    w.reals(W.significantWaveHeight, kOldTides);  // A11
    w.end();
    w.reals(d.tideLevels.levels, kOldTides);  // A12
    w.end();
    w.real(W.incidenceAngle[0]);  // A13
    w.end();
    w.reals(W.wavePeriod, version() < 2000 ? 1 : kOldTides);  // A14
    w.end();
    w.real(W.frontGroundLevel[0]);  // A15
    w.end();
    w.reals(W.offshoreGroundLevel, kOldTides);  // A16
    w.end();
    w.real(W.depthHPrimeLevel);  // A17
    w.real(W.depthDLevel);
    w.end();
    w.reals(x.singleTriple, version() < 2000 ? 1 : 3);  // A18
    w.end();
    w.reals(W.pressureAlpha1, kOldTides);  // A19
    w.end();
    w.reals(C.designSeismicCoefficients, kOldTides);  // A20
    w.end();
    w.real(C.SeawaterUnitWeight);  // A21
    w.end();
    if (version() >= 2000) {  // A22
        w.i16s(W.waveLengthMode, kOldTides);
        w.end();
        w.reals(W.waveLength, kOldTides);
        w.end();
        w.i16s(W.impulsivePressure, kOldTides);
        w.end();
        w.real(W.moundShoulderWidth);
        w.end();
    }
    // A23: the counts of the tables, each within what the data set holds and saves.
    w.count(d.groundSections.GroundSectionCount, kGroundSectionsUsed, "ground sections");
    w.i16(d.blocks.BlockCount);
    w.count(d.checkPoints.CheckPointCount, kCheckPointsUsed, "check points");
    w.end();
    for (int c = 0; c < 2; ++c)  // A24
        w.count(d.otherForces.rowCounts[c], static_cast<int>(kForceRowCapacity), "force rows");
    w.end();
    std::vector<ActionValues*> pairs = {&sf.sliding, &sf.overturning, &sf.bearingSandy};  // A25
    if (version() >= 2000) {
        pairs.push_back(&sf.bearingClayey);
        pairs.push_back(&sf.bearingScpSand);
    }
    pairs.push_back(&sf.allowableToePressure);
    pairs.push_back(&sf.eccentricInclinedLoad);
    for (ActionValues* p : pairs) w.reals(*p, 2);
    w.end();
    if (w.reading() && sf.allowableToePressure[1] == 0) sf.allowableToePressure[1] = sf.allowableToePressure[0];
    for (int s = 0; s < kOldSections; ++s) groundSectionA(d.groundSections.sections[s]);  // A26
    for (int c = 0; c < 2; ++c) {                                                         // A27
        for (int r = 0; r < 3; ++r) {
            OtherForceRow& row = d.otherForces.rows[c][r];
            w.trimmedLine(row.name);
            w.real(row.verticalForce);
            w.real(row.horizontalForce);
            w.real(row.positionX);
            w.real(row.positionY);
            w.end();
        }
    }
    dimensionSets(0, 2);  // A28 to A30
    // A31: the overburden unit weights, which the oldest files of version 1120 lack; where
    // the file ends tells the oldest generation's version.
    const bool more = w.reading() ? !w.ended() : version() >= 1130;
    if (more) {
        for (int s = 0; s < kOldSections; ++s) w.reals(d.groundSections.sections[s].unitWeights[2], 2);
        w.end();
    }
    if (w.reading() && version() < 2000) d.working.DataVersion = more ? 1130 : 1120;
}

// A26: one ground section of the fixed groups (the overburden pair comes with A31, the
// third cohesion and the eighth SCP value with block D).
void MainItems::groundSectionA(GroundSection& g) {
    w.i16(g.groundKind);  // G1
    w.end();
    w.reals(g.unitWeights[0], 2);  // G2
    w.reals(g.unitWeights[1], 2);  // G3
    w.reals(g.embedment, 4);       // G5, G6
    w.end();
    GroundBearing& b = g.bearing;  // G7 without G7.4
    w.real(b.shapeFactor);
    w.real(b.nGamma);
    w.real(b.nQ);
    w.real(b.frictionAngle);
    w.real(b.meanN);
    w.i16(b.phiFormula);
    w.end();
    w.reals(g.cohesion, 2);  // G8.1, G8.2
    w.end();
    w.reals(g.scp, 7);  // G9.1 to G9.7
    w.end();
}

// The groups of one table of limit-state wave sets in block B: B4 to B18 for the n = 8
// entries of the ultimate limit state, B23 to B37 for the 16 fatigue entries.
template <std::size_t N>
void MainItems::limitStateSets(WaveSetTable<N>& s, int n) {
    w.reals(s.setLevel, n);
    w.end();
    w.i16s(s.breakingEffect, n);
    w.end();
    w.reals(s.significantWaveHeight, n);
    w.end();
    w.reals(s.maximumWaveHeight, n);
    w.end();
    w.reals(s.wavePeriod, n);
    w.end();
    w.reals(s.waveLength, n);
    w.end();
    w.i16s(s.waveLengthMode, n);
    w.end();
    w.i16s(s.impulsivePressure, n);
    w.end();
    w.reals(s.offshoreGroundLevel, n);
    w.end();
    w.reals(s.pressureAlpha1, n);
    w.end();
    w.real(s.incidenceAngle[0]);
    w.real(s.frontGroundLevel[0]);
    w.end();
    w.real(s.depthHPrimeLevel);
    w.real(s.depthDLevel);
    w.real(s.moundShoulderWidth);
    w.end();
    w.reals(s.lambdaFactors[0], 3);
    w.end();
    w.i16s(s.fishingPortOptions, 3);
    w.end();
}

void MainItems::blockB() {
    LimitStateWaveConditions& L = d.limitStateWaves;
    auto& u = L.ultimateSets;
    auto& f = L.fatigueSets;
    if (version() < 2120) {
        if (w.reading()) limitStateDefaults();
        return;
    }
    w.i16(d.report.caissonDesignMethod);  // B1
    w.end();
    if (w.reading()) L.caissonDesignMethod = d.report.caissonDesignMethod;
    w.dropI16(kOldTides);  // B2
    w.end();
    w.dropI16(4 * kOldTides);  // B3
    w.end();
    limitStateSets(u, kOldTides);                                                            // B4 to B18
    w.i16(L.limitStateSwitch);                                                               // B19
    w.count(L.fatigueSetCount, static_cast<int>(kFatigueSetCapacity), "fatigue wave sets");  // B20
    w.end();
    w.dropI16(kOldSets);  // B21
    w.end();
    w.dropI16(4 * kOldSets);  // B22
    w.end();
    limitStateSets(f, kOldSets);  // B23 to B37
}

// Block B of a file before version 2120: the limit-state wave conditions of a new entry.
void MainItems::limitStateDefaults() {
    LimitStateWaveConditions& L = d.limitStateWaves;
    d.report.caissonDesignMethod = 0;
    L.caissonDesignMethod = 0;
    auto entries = [](auto& s, int n) {
        for (int k = 0; k < n; ++k) {
            for (auto* v : {&s.setLevel, &s.significantWaveHeight, &s.maximumWaveHeight, &s.wavePeriod, &s.waveLength,
                            &s.offshoreGroundLevel, &s.incidenceAngle, &s.frontGroundLevel})
                (*v)[k] = 0;
            s.breakingEffect[k] = 1;
            s.waveLengthMode[k] = 0;
            s.impulsivePressure[k] = 0;
            s.pressureAlpha1[k] = 1.5;
        }
        s.depthHPrimeLevel = s.depthDLevel = s.moundShoulderWidth = 0;
        for (int c = 0; c < 3; ++c) {
            s.lambdaFactors[0][c] = 1.0;
            s.fishingPortOptions[c] = 2;
        }
    };
    entries(L.ultimateSets, kOldTides);
    entries(L.fatigueSets, kOldSets);
    L.limitStateSwitch = 0;
    L.fatigueSetCount = 0;
}

void MainItems::blockC() {
    auto& u = d.limitStateWaves.ultimateSets;
    auto& f = d.limitStateWaves.fatigueSets;
    if (version() >= 2134) {
        w.reals(d.waves.pressureAlpha2, kOldTides);
        w.end();
        w.reals(u.pressureAlpha2, kOldTides);
        w.end();
        w.reals(f.pressureAlpha2, kOldSets);
        w.end();
    } else if (w.reading()) {
        std::fill_n(d.waves.pressureAlpha2.begin(), kOldTides, 0.75);
        std::fill_n(u.pressureAlpha2.begin(), kOldTides, 0.75);
        std::fill_n(f.pressureAlpha2.begin(), kOldSets, 0.75);
    }
}

void MainItems::blockD() {
    DesignConditions& C = d.conditions;
    WaveConditions& W = d.waves;
    auto& u = d.limitStateWaves.ultimateSets;
    auto& f = d.limitStateWaves.fatigueSets;
    GroundSectionTable& G = d.groundSections;
    if (version() < 2200) {
        if (!w.reading()) return;
        x.takeLevelsFromSection = 1;
        if (C.DesignStandard != 1) return;
        // The port standard took the maximum wave height from the significant one, and one
        // set of limit-state lambda factors and incidence angles for all entries.
        for (int t = 0; t < kOldTides; ++t)
            if (W.breakingEffect[t] == 2) W.maximumWaveHeight[t] = W.significantWaveHeight[t];
        for (int t = 1; t <= 3; ++t) {
            for (int c = 0; c < 3; ++c) u.lambdaFactors[t][c] = u.lambdaFactors[0][c];
            u.incidenceAngle[t] = u.incidenceAngle[0];
        }
        for (int k = 1; k < d.limitStateWaves.fatigueSetCount; ++k) {
            for (int c = 0; c < 3; ++c) f.lambdaFactors[k][c] = f.lambdaFactors[0][c];
            f.incidenceAngle[k] = f.incidenceAngle[0];
        }
        return;
    }
    w.real(C.dynamicPressureGroundOutside);  // D1
    if (w.reading()) x.takeLevelsFromSection = 0;
    w.real(C.waveUpperLimitLevel);  // D2
    w.end();
    for (int s = 0; s < kOldSections; ++s) w.real(G.sections[s].cohesion[2]);  // D3
    w.end();
    for (int s = 0; s < kOldSections; ++s) w.real(G.sections[s].scp[7]);  // D4
    w.end();
    dimensionSets(2, 3);  // D5 to D7
    w.i16(C.upliftMode);  // D8
    w.i16(C.partialBreakingUpliftMode);
    w.i16(C.backFillInBearing);
    w.i16(C.backFillWaterSplitFishing);
    w.end();
    w.i16(C.negativeEccentricitySpread);  // D9
    w.i16(C.backSpreadAngleMode);
    w.i16(C.negativeEccentricityReaction);
    w.i16(C.secondLayerReactionMode);
    w.end();
    w.i16(W.fishingPortOptions[3]);  // D10
    w.i16(W.fishingPortOptions[4]);
    w.i16(C.upliftAboveTideMode);
    w.real(C.upliftAboveTideHeight);
    w.end();
    w.i16(C.dynamicPressureGroundMode);    // D11
    w.i16(d.intensities.intensitySource);  // D12
    w.end();
    for (int k = 0; k < kOldSets; ++k) w.reals(f.lambdaFactors[k], 3);  // D13
    w.end();
    for (int t = 0; t < kOldTides; ++t) w.reals(u.lambdaFactors[t], 3);  // D14
    w.end();
    w.line(d.tideLevels.names[3]);  // D15
    w.i16(W.slopingTopFormula);     // D16
    w.real(W.slopeLowerEnd[0]);     // D17
    w.real(W.slopeLowerEnd[1]);
    w.real(W.slopeUpperEnd[0]);
    w.real(W.slopeUpperEnd[1]);
    w.end();
    w.reals(W.maximumWaveHeight, kOldTides);  // D18
    w.end();
    w.real(W.seaBedSlope);  // D19
    w.end();
    w.reals(u.incidenceAngle, kOldTides);  // D20
    w.end();
    w.reals(f.incidenceAngle, kOldSets);  // D21
    w.end();
    w.i16(C.waveUpperLimitMode);  // D22
    w.i16(C.waveLowerLimitMode);  // D23
    w.real(C.waveLowerLimitLevel);
    w.i16(C.reactionWidthMode);  // D24
    w.real(C.reactionWidth);
    w.end();
}

void MainItems::blockE() {
    DesignConditions& C = d.conditions;
    WaveConditions& W = d.waves;
    GroundSectionTable& G = d.groundSections;
    if (version() >= 2201) {  // E1
        w.reals(W.incidenceAngle, kOldTides);
        w.end();
    } else if (w.reading()) {
        std::fill_n(W.incidenceAngle.begin() + 1, kOldTides - 1, W.incidenceAngle[0]);
    }
    if (from(2202)) {  // E2
        w.i16(d.report.checkPointNotation);
        w.i16(C.upliftFishingPortRule);
        w.end();
    } else if (w.reading()) {
        d.report.checkPointNotation = 0;
        C.upliftFishingPortRule = 0;
    }
    if (from(2203)) {  // E3
        eightOldCases();
    } else if (w.reading()) {
        for (int c = 0; c < 8; ++c) {
            d.otherForces.rowCounts[c] = 0;
            for (int r = 0; r < 10; ++r) {
                OtherForceRow& row = d.otherForces.rows[c][r];
                row.name.clear();
                row.verticalForce = row.horizontalForce = row.positionX = row.positionY = 0;
            }
        }
    }
    oneItem(2206, W.troughCheckMode, 0);  // E4
    if (from(2300)) {                     // E5
        for (int s = 0; s < kOldSections; ++s) {
            GroundSection& g = G.sections[s];
            w.i16(g.bearingMethod[0]);
            w.reals(g.moundGeometry, 4);
            w.end();
            if (w.reading() && g.bearingMethod[0] == 2) g.bearingMethod[0] = 1;
        }
    } else if (w.reading()) {
        for (int s = 0; s < kOldSections; ++s) {
            G.sections[s].bearingMethod[0] = 0;
            std::fill_n(G.sections[s].moundGeometry.begin(), 4, 0.0);
        }
    }
    if (from(2301)) {  // E6
        for (int s = 0; s < kOldSections; ++s) {
            GroundSection& g = G.sections[s];
            w.reals(g.moundGeometry, 4, 4);
            w.i16(g.bearingMethod[1]);
            w.end();
        }
    } else if (w.reading()) {
        for (int s = 0; s < kOldSections; ++s) {
            G.sections[s].bearingMethod[1] = 0;
            std::fill_n(G.sections[s].moundGeometry.begin() + 4, 4, 0.0);
        }
    }
    if (from(2312)) {  // E7
        w.real(C.dynamicPressureGroundInside);
        w.end();
    } else if (w.reading()) {
        C.dynamicPressureGroundInside = C.dynamicPressureGroundOutside;
    }
}

// E3: the eight old load cases (wave and earthquake of four tide levels): the eight row
// counts, then always ten rows of each case, whatever its count.
void MainItems::eightOldCases() {
    OtherForceTable& of = d.otherForces;
    for (int16_t i = 0; i < 8; ++i)
        w.count(of.rowCounts[mapOldSevenCaseIndex(i)], static_cast<int>(kForceRowCapacity), "force rows");
    w.end();
    for (int16_t i = 0; i < 8; ++i) {
        const int c = mapOldSevenCaseIndex(i);
        for (int r = 0; r < 10; ++r) {
            OtherForceRow& row = of.rows[c][r];
            w.trimmedLine(row.name);
            w.real(row.verticalForce);
            w.real(row.horizontalForce);
            w.real(row.positionX);
            w.real(row.positionY);
            w.end();
        }
    }
}

}  // namespace

void walkOldMainItems(ItemWalk& w, DataSet& ds, OldMainExtras& extras) {
    MainItems items(w, ds, extras);
    items.blockA();
    items.blockB();
    items.blockC();
    items.blockD();
    items.blockE();
}

void walkOldMainFile(ItemWalk& w, DataSet& ds, OldMainExtras& extras) {
    walkOldMainItems(w, ds, extras);
    walkOldMainLaterItems(w, ds, extras);
    w.end();
}

FileError readOldMainFile(DataSet& ds, const fs::path& path, OldMainExtras& extras, platform::Notifier& notifier) {
    ds.working.DataVersion = endsWith2(path) ? 2000 : 1000;
    return readFileItems(path, kMainFileTexts, kOldDataCaptions, notifier,
                         [&](ItemWalk& w) { walkOldMainFile(w, ds, extras); });
}

}  // namespace design::legacy
