/*
 * Opens project files of several generations and turns older data into the present layout and
 * units, in place. Loading picks a reader by the last character of the path and, only after a
 * successful read, applies the upgrades that depend on DataVersion. The remaining conversions are
 * separate entry points that the loader here does not call: early fixes, SI units, material
 * classes, old case numbers, pressure intensities and tsunami cases. None of them records that it
 * has run or raises DataVersion, and several change their own input, so each must run once on
 * freshly read data. Overloads without a data set work on the shared data().
 */
#include "design/model/upgrades.h"

#include "design/model/app_title.h"
#include "design/model/geometry.h"
#include "design/model/data_rounding.h"
#include "platform/notifier.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace design {

namespace fs = std::filesystem;

namespace {

// Shared by the whole program and null until setLegacyDataReader is called; while it is null,
// older files end in a warning box.
LegacyDataReader gLegacyReader = nullptr;

// Mode-0 rounding under the data set's switches (a step of 0.001 acts as 0.01 when the
// step widening is on).
double roundNearest(const DataSet& ds, double value, double step) {
    double s = step;
    return roundValueToStep(value, s, 0, ds.report.RoundingSwitches);
}

// Unit weights in tf/m3 to kN/m3. A group whose test value exceeds 2 is concrete-like and
// is converted with 9.81 to a tenth; lighter materials with 9.8 to a whole number.
void convertUnitWeightGroup(const DataSet& ds, double test, double* const* values, int count) {
    // The choice is made once, from a copy of the test value, so overwriting that value in the
    // loop cannot change it midway. Wet 2.45 with submerged 1.42 gives 24.03 and 13.93, rounded to
    // 24.0 and 13.9; judged alone, 1.42 would become 14. A value of exactly 2 counts as light:
    // 19.6 becomes 20.
    const bool heavy = test > 2;
    for (int k = 0; k < count; ++k) {
        double& v = *values[k];
        v = heavy ? roundNearest(ds, v * 9.81, 0.1) : roundNearest(ds, v * 9.8, 1);
    }
}

// Counts come from data files, so they are forced into 0 to max before they bound a loop; a
// negative count means no entries.
int clampCount(int n, int max) { return std::clamp(n, 0, max); }

// Rows in use of one case of a force table.
template <class Table>
int rowsInUse(const Table& t, int c) {
    // The limit is the capacity of the table type itself, so the same loop suits tables of
    // different sizes.
    return clampCount(t.rowCounts[c], static_cast<int>(Table::rowCapacity));
}

// A force name that begins with "@" marks a force counted as passive resistance (the way
// older versions kept the flag); the flag now has its own field.
template <class Table>
void convertAtPrefixes(Table& t, int cases) {
    for (int c = 0; c < cases; ++c) {
        for (int r = 0; r < rowsInUse(t, c); ++r) {
            // "@A" becomes "A" with the flag set to 1. One "@" is removed per run, so "@@A" would
            // lose its second on another run. Rows without the prefix keep the flag they have.
            OtherForceRow& row = t.rows[c][r];
            if (!row.name.empty() && row.name[0] == '@') {
                row.passiveResistance = 1;
                row.name.erase(0, 1);
            }
        }
    }
}

// Whether data of version 6000 or less was computed with wave lengths from the period
// under the old gravity (9.8), so that its results change slightly now.
bool gravityNoticeApplies(const DataSet& ds) {
    // With any other intensity source the notice is ruled out before the wave settings are looked
    // at.
    if (ds.intensities.intensitySource != 0) return false;
    const WaveConditions& w = ds.waves;
    const auto& o = w.fishingPortOptions;
    bool byGoda = ds.conditions.DesignStandard == 1 || w.fishingPortGoda != 0 ||
                  (o[0] == 2 && o[1] == 2 && o[3] == 0 && o[5] == 0 && o[6] == 0);
    if (!byGoda) return false;
    // One tide level is enough, but the same level must have its wave case switched on and its
    // wave length in mode 0.
    for (int i = 0; i < kTideLevelsUsed; ++i)
        if (ds.activeCases.caseSwitch[i][0][0] == 1 && w.waveLengthMode[i] == 0) return true;
    return false;
}

std::string lastCharacterOf(const fs::path& path) {
    std::string s = path.string();
    // The empty path is handled apart because size() - 1 would wrap around and make substr throw.
    return s.empty() ? std::string() : s.substr(s.size() - 1);
}

void copyWaveToTsunamiColumns(H19FactorRow& row) {
    // Columns 1 to 4 go to 9 to 12; columns 5 to 8 are left alone, and the row must have at least
    // 13 entries.
    for (int k = 1; k <= 4; ++k) row[8 + k] = row[k];
}

}  // namespace

// Replaces any earlier reader; passing null brings back the warning for older files.
void setLegacyDataReader(LegacyDataReader reader) { gLegacyReader = reader; }

// ---------------------------------------------------------------------------------------
// The open entry

ProjectFileResult loadDataFileWithUpgrades(DataSet& ds, const fs::path& path,
                                           platform::Notifier& notifier) {
    ProjectFileResult result;
    // Only the last character decides, so any path ending in "3" goes to the project reader and
    // everything else, the empty path included, counts as an older generation.
    if (lastCharacterOf(path) == "3") {
        result = loadProjectData(ds, path, &notifier);
        // A file that could not be read leaves the data set as it was; upgrading the
        // defaults as if they had been read from the file would only hide the failure.
        if (!result.ok()) return result;
    } else {
        // The legacy reader returns only an error code, so the path is filled in here.
        result.path = path;
        if (!gLegacyReader) {
            const bool second = lastCharacterOf(path) == "2";
            notifier.show("ロードエラー",
                          std::string("旧形式(") + (second ? "QJ2" : "QJK") +
                              ")のデータファイルはまだ開くことができません。\n" +
                              path.filename().string(),
                          platform::Buttons::Ok, platform::Icon::Warning);
            // The user has already seen the box; error and detail tell the caller. The data set
            // has not been touched at this point.
            result.error = FileError::CannotOpen;
            result.detail = "a data file of an older generation";
            return result;
        }
        // The legacy reader reports its own failures in its boxes.
        result.error = gLegacyReader(ds, path, notifier);
        if (!result.ok()) {
            result.detail = "a data file of an older generation";
            return result;
        }
    }
    // Reached only after a successful read by either reader, because the upgrades judge the data
    // by the DataVersion now in the data set.
    applyVersionUpgrades(ds, notifier);
    return result;
}

ProjectFileResult loadDataFileWithUpgrades(const fs::path& path, platform::Notifier& notifier) {
    return loadDataFileWithUpgrades(data(), path, notifier);
}

void applyVersionUpgrades(DataSet& ds, platform::Notifier& notifier) {
    // The steps are independent tests, not alternatives, and run from old to new. Data of version
    // 5000 passes through all of them, while version 6004 gets only the steps for below 6005 and
    // below 6009.
    const int version = ds.working.DataVersion;
    if (version < 5004) {
        // The level at depth d for the impulsive breaking force had no field of its own.
        const double d = ds.waves.depthDLevel;
        ds.waves.impulsiveDepthDLevel = d;
        ds.limitStateWaves.ultimateImpulsiveDepthDLevel = d;
        ds.limitStateWaves.fatigueImpulsiveDepthDLevel = d;
    }
    if (version < 6004) {
        ds.anchor.horizontalForceMode = 0;
        ds.anchor.horizontalMomentMode = 0;
    }
    // The force mode is reset again so that version 6004 is covered too; its moment mode is kept,
    // since only data below 6004 has that cleared. The single bond stress in entry 0 is spread to
    // the other two.
    if (version < 6005) {
        ds.anchor.horizontalForceMode = 0;
        ds.anchor.allowableBondStress[1] = ds.anchor.allowableBondStress[0];
        ds.anchor.allowableBondStress[2] = ds.anchor.allowableBondStress[0];
    }
    // The two main tables are walked over the cases in use, the trial table over its full case
    // capacity.
    if (version < 6009) {
        convertAtPrefixes(ds.otherForces, kLoadCasesUsed);
        convertAtPrefixes(ds.limitStateForces, kLimitStateCasesUsed);
        convertAtPrefixes(ds.trialForces, static_cast<int>(kTrialForceCaseCapacity));
    }
    // Shows a message and changes no data. Nothing above alters the fields this test reads, so its
    // place after the upgrades does not affect the answer.
    if (version <= 6000 && gravityNoticeApplies(ds)) {
        notifier.show(std::string(kAppTitle),
                      "Morvaneより波長計算時の重力加速度を9.8→9.81に変更しています。\n"
                      "そのため旧データと若干結果が異なります。\n"
                      "結果を合わせる場合は波長を直接入力して下さい。",
                      platform::Buttons::Ok);
    }
}

// ---------------------------------------------------------------------------------------
// Early fix-ups

void applyEarlyVersionFixes(DataSet& ds) {
    const int version = ds.working.DataVersion;
    // Data up to 1120 gets both blocks of fixes, data from 1121 to 1130 only the second.
    if (version <= 1120) {
        for (int g = 0; g < kGroundSectionsUsed; ++g) {
            auto& uw = ds.groundSections.sections[g].unitWeights;
            uw[2][0] = uw[1][0];
            uw[2][1] = uw[1][1];
        }
        for (int s = 0; s < kBlockSlotsUsed; ++s) {
            BlockRecord& b = ds.blocks.slots[s];
            if (b.blockType == kBlockCaisson || b.blockType == kBlockCellular) {
                // The old layout listed the filling from the top and kept the upper and
                // lower level of each layer where thickness and saturated weight now stand.
                CaissonBlockPart& c = b.caisson;
                const int n = clampCount(c.fillingLayerCount, kFillingLayersMax);
                // The copy is essential: the loop writes the layers in reverse order into the
                // arrays it reads from, and would otherwise pick up entries already converted.
                const RoomedBlockFields old = c;
                for (int j = 0; j < n; ++j) {
                    // Reverses the order: with three layers, new layer 0 comes from old layer 2
                    // and layer 1 stays in the middle. Entries from n upwards are not touched.
                    const int k = n - 1 - j;
                    // The thickness is the difference of the two stored levels: 3.0 in the
                    // saturated slot and 1.2 in the thickness slot give 1.8.
                    c.fillingLayerThickness[j][0] =
                        old.fillingSaturatedUnitWeight[k] - old.fillingLayerThickness[k][0];
                    // The saturated slot held a level, so no saturated weight exists to carry over
                    // and the wet weight takes its place.
                    c.fillingSaturatedUnitWeight[j] = old.fillingWetUnitWeight[k];
                    c.fillingWetUnitWeight[j] = old.fillingWetUnitWeight[k];
                    c.fillingSubmergedUnitWeight[j] = old.fillingSubmergedUnitWeight[k];
                    c.fillingLayerNames[j] = old.fillingLayerNames[k];
                }
            } else if (b.blockType == kBlockArbitrary || b.blockType == kBlockRectangle) {
                // Entry 2 is the saturated weight and entry 0 the wet one, the order
                // deriveMaterialClasses also reads.
                b.polygon.unitWeights[2] = b.polygon.unitWeights[0];
            }
        }
        ds.safetyFactors.allowableToePressure[1] = ds.safetyFactors.allowableToePressure[0];
    }
    if (version <= 1130) {
        WaveConditions& w = ds.waves;
        // std::fill takes its value by reference, here to element 0 itself. That is harmless
        // because the first write stores the element's own value.
        std::fill(w.wavePeriod.begin(), w.wavePeriod.end(), w.wavePeriod[0]);
        // Mode 0 is the one gravityNoticeApplies treats as a length worked out from the period, so
        // the stored lengths are emptied with it.
        w.waveLengthMode.fill(0);
        w.waveLength.fill(0);
        for (int a = 0; a < 2; ++a) {
            ds.safetyFactors.bearingClayey[a] = 1.5;
            ds.safetyFactors.bearingScpSand[a] = 2.5;
        }
    }
}

void applyEarlyVersionFixes() { applyEarlyVersionFixes(data()); }

// ---------------------------------------------------------------------------------------
// Gravitational units to SI

void convertGravitationalUnits(DataSet& ds) {
    // tf -> kN: 9.80665 for forces and cohesions; 9.8 (or 9.81) for unit weights.
    ds.conditions.SeawaterUnitWeight = 10.1;
    // These two pressures use 9.81 and whole numbers: 40 becomes 392.4 and then 392.
    for (int a = 0; a < 2; ++a) {
        double& q = ds.safetyFactors.allowableToePressure[a];
        q = roundNearest(ds, q * 9.81, 1);
    }
    // Runs over the whole section array, in use or not; entries holding 0 stay 0.
    for (auto& g : ds.groundSections.sections) {
        for (auto& pair : g.unitWeights)
            for (double& v : pair) v = roundNearest(ds, v * 9.8, 1);
        // A cohesion of 3 becomes 29.41995 and is stored as 29.42.
        for (int k = 0; k < 2; ++k) g.cohesion[k] = roundNearest(ds, g.cohesion[k] * 9.80665, 0.001);
        // Entry 2 is converted like a unit weight and entries 5 and 6 like cohesions; the other
        // scp entries keep their values.
        g.scp[2] = roundNearest(ds, g.scp[2] * 9.8, 1);
        for (int k = 5; k <= 6; ++k) g.scp[k] = roundNearest(ds, g.scp[k] * 9.80665, 0.001);
    }
    for (int j = 0; j < kCheckPointsUsed; ++j) {
        auto& v = ds.checkPoints.records[j].provisionalBackfillValues;
        for (int k = 3; k <= 4; ++k) v[k] = roundNearest(ds, v[k] * 9.8, 1);
    }
    for (int c = 0; c <= 2; ++c) {
        for (int r = 0; r <= 2; ++r) {
            OtherForceRow& row = ds.otherForces.rows[c][r];
            row.verticalForce = roundNearest(ds, row.verticalForce * 9.80665, 0.001);
            row.horizontalForce = roundNearest(ds, row.horizontalForce * 9.80665, 0.001);
        }
    }
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        BlockRecord& b = ds.blocks.slots[s];
        switch (b.blockType) {
        case kBlockCaisson:
        case kBlockCellular: {
            CaissonBlockPart& c = b.caisson;
            double* group[] = {&c.unitWeights[0], &c.unitWeights[1], &c.unitWeights[2]};
            convertUnitWeightGroup(ds, c.unitWeights[0], group, 3);
            // All eight layers are converted whatever the layer count, and each is judged by its
            // own wet weight. Wet 1.8, submerged 1.0 and saturated 2.0 become 18, 10 and 20,
            // exactly the triple that materialClassFromUnitWeights knows as filling sand.
            for (int k = 0; k < 8; ++k) {
                double* layer[] = {&c.fillingWetUnitWeight[k], &c.fillingSubmergedUnitWeight[k],
                                   &c.fillingSaturatedUnitWeight[k]};
                convertUnitWeightGroup(ds, c.fillingWetUnitWeight[k], layer, 3);
            }
            break;
        }
        case kBlockUpright: {
            UprightBlockPart& u = b.upright;
            double* group[] = {&u.unitWeights[0], &u.unitWeights[1], &u.unitWeights[2]};
            convertUnitWeightGroup(ds, u.unitWeights[0], group, 3);
            // The weight forms a group of one and is tested against 2 by itself: 12 becomes 117.72
            // and then 117.7.
            double* weight[] = {&u.actualWeight};
            convertUnitWeightGroup(ds, u.actualWeight, weight, 1);
            break;
        }
        case kBlockArbitrary:
        case kBlockRectangle: {
            PolygonBlockPart& p = b.polygon;
            double* group[] = {&p.unitWeights[0], &p.unitWeights[1], &p.unitWeights[2]};
            convertUnitWeightGroup(ds, p.unitWeights[0], group, 3);
            break;
        }
        default:
            break;
        }
    }
}

void convertGravitationalUnits() { convertGravitationalUnits(data()); }

// ---------------------------------------------------------------------------------------
// Material classes

int16_t materialClassFromUnitWeights(double saturated, double wet, double submerged) {
    // The tolerance is needed because values rounded to a tenth need not equal the decimal
    // constants bit for bit.
    auto is = [&](double s, double w, double u) {
        return std::fabs(saturated - s) <= 0.0001 && std::fabs(wet - w) <= 0.0001 &&
               std::fabs(submerged - u) <= 0.0001;
    };
    if (is(24, 24, 13.9)) return kMaterialReinforcedConcrete;
    if (is(22.6, 22.6, 12.5)) return kMaterialPlainConcrete;
    if (is(20, 18, 10)) return kMaterialFillingSand;
    // Reached when even one of the three weights is off, for instance 24, 24 and 14.
    return kMaterialOther;
}

namespace {

void deriveFillingClasses(RoomedBlockFields& r) {
    // Only layers in use get a class; entries beyond the count keep what they held.
    const int n = clampCount(r.fillingLayerCount, kFillingLayersMax);
    for (int k = 0; k < n; ++k)
        r.fillingMaterialClass[k] = materialClassFromUnitWeights(
            r.fillingSaturatedUnitWeight[k], r.fillingWetUnitWeight[k], r.fillingSubmergedUnitWeight[k]);
}

}  // namespace

// The weights must already be in kN/m3. Before convertGravitationalUnits, concrete at 2.45 matches
// none of the known triples and would be classed as other.
void deriveMaterialClasses(DataSet& ds) {
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        BlockRecord& b = ds.blocks.slots[s];
        switch (b.blockType) {
        case kBlockArbitrary:
        case kBlockRectangle: {
            auto& uw = b.polygon.unitWeights;
            // The array is stored as wet, submerged, saturated, while the function takes
            // saturated, wet, submerged, hence the shuffled indexes.
            b.polygon.materialClass = materialClassFromUnitWeights(uw[2], uw[0], uw[1]);
            break;
        }
        case kBlockCaisson:
        case kBlockCellular: {
            // A caisson body has no saturated weight of its own: the wet one stands for it.
            auto& uw = b.caisson.unitWeights;
            b.caisson.materialClass = materialClassFromUnitWeights(uw[0], uw[0], uw[1]);
            deriveFillingClasses(b.caisson);
            break;
        }
        case kBlockSlopingTopCaisson: {
            auto& uw = b.slopingTop.unitWeights;
            b.slopingTop.materialClass = materialClassFromUnitWeights(uw[0], uw[0], uw[1]);
            deriveFillingClasses(b.slopingTop);
            break;
        }
        case kBlockUpright:
            // Upright and layered blocks get this class whatever their weights are.
            b.upright.materialClass = kMaterialPlainConcrete;
            break;
        case kBlockLayered:
            b.layered.materialClass = kMaterialPlainConcrete;
            break;
        default:
            break;
        }
    }
}

void deriveMaterialClasses() { deriveMaterialClasses(data()); }

// ---------------------------------------------------------------------------------------
// Old load-case numbers

int16_t mapOldSevenCaseIndex(int16_t oldCase) {
    static constexpr int16_t kMap[] = {2, 6, 8, 12, 14, 18, 20};
    // The check must come before the table access; 0 is the answer for a number outside 1 to 7 and
    // is no valid new case.
    if (oldCase < 1 || oldCase > 7) return 0;
    return kMap[oldCase - 1];
}

int16_t mapOldFifteenCaseIndex(int16_t oldCase) {
    // Old numbers keep their order but leave gaps at 4, 5, 10, 11, 16 and 17, so old case 4
    // becomes 6 and old case 5 becomes 7.
    static constexpr int16_t kMap[] = {1, 2, 3, 6, 7, 8, 9, 12, 13, 14, 15, 18, 19, 20, 21};
    if (oldCase < 1 || oldCase > 15) return 0;
    return kMap[oldCase - 1];
}

// ---------------------------------------------------------------------------------------
// Entered pressure intensities of the older layout

namespace {

// The front-face intensity at `level` from the segments of an old record (0 above the
// first segment or below the last).
double intensityAtLevel(const DataSet& ds, const OldIntensityRecord& rec, int count, double level) {
    // A level exactly at the top of the first segment already gives 0, not that segment's upper
    // intensity.
    if (count <= 0 || level >= rec.segments[0].upperLevel) return 0;
    // Segments are expected from the top down, so the first whose lower end is at or below the
    // level is the right one. At a shared boundary the upper segment therefore wins.
    for (int k = 0; k < count; ++k) {
        const PressureSegment& s = rec.segments[k];
        if (s.lowerLevel <= level) {
            // A segment without height holds one intensity; interpolating over it would
            // divide by zero.
            if (s.lowerLevel == s.upperLevel) return roundNearest(ds, s.upperIntensity, 0.001);
            // Linear between the two ends: with 10 at level 4 and 30 at level 0, level 1 gives 10
            // + (-3) * 20 / (-4) = 25.
            double u = s.upperIntensity +
                       (level - s.upperLevel) * (s.lowerIntensity - s.upperIntensity) /
                           (s.lowerLevel - s.upperLevel);
            return roundNearest(ds, u, 0.001);
        }
    }
    return 0;
}

}  // namespace

void convertStrengthInputLayout(DataSet& ds, platform::Notifier& notifier) {
    // Limits the segment count to one less than the array size; further segments in the old record
    // are dropped.
    const int maxSegments = static_cast<int>(kIntensitySegmentCapacity) - 1;
    const int points = clampCount(ds.checkPoints.CheckPointCount, kCheckPointsUsed);
    for (int i = 0; i < kIntensityRecordsUsed; ++i) {
        const OldIntensityRecord& old = ds.oldIntensities.records[i];
        PressureIntensityRecord& rec = ds.intensities.waveRecords[i];
        const int n = clampCount(old.segmentCount, maxSegments);
        rec.segmentCount[0] = static_cast<int16_t>(n);
        for (int k = 0; k < n; ++k) rec.segments[0][k] = old.segments[k];

        // The older layout had one uplift value per record; now every check point has its
        // own, which the switch chose between the value and the front pressure.
        for (int j = 0; j < points; ++j) {
            // Switch 0 gives every point the entered value and switch 1 gives every point the
            // front pressure at its toe level. Any other switch uses the value at the last point
            // only: with three points, the first two take the front pressure.
            const bool lastPoint = j == points - 1;
            const bool useValue = old.upliftSwitch == 0 ||
                                  (old.upliftSwitch != 1 && lastPoint);
            rec.uplift[j][0] =
                useValue ? old.upliftIntensity
                         : intensityAtLevel(ds, old, n, ds.checkPoints.records[j].frontToeY);
        }
    }
    // Must follow the loop above, since it copies wave records already converted. It also needs
    // the tsunami switch, so for data that passes through upgradeOldTideCaseValues that function
    // has to run first. Only the even records 0, 2, 4 and so on are copied.
    for (int t = 0; t < kTideLevelsUsed; ++t)
        if (ds.activeCases.caseSwitch[t][2][0] == 1)
            ds.intensities.tsunamiRecords[2 * t] = ds.intensities.waveRecords[2 * t];
    notifier.show(std::string(kAppTitle),
                  "【強度入力】\n"
                  "   Morvane Ver2より各検討点の揚圧力を設定する仕様となります。\n\n"
                  "   揚圧力用SW、前面波圧より揚圧力強度を設定しましたが数値を見直して下さい。",
                  platform::Buttons::Ok);
}

void convertStrengthInputLayout(platform::Notifier& notifier) {
    convertStrengthInputLayout(data(), notifier);
}

// ---------------------------------------------------------------------------------------
// Old tsunami data kept as wave cases

void upgradeOldTideCaseValues(DataSet& ds) {
    TsunamiConditions& ts = ds.tsunami;
    for (int i = 0; i < kTideLevelsUsed; ++i) {
        // For formulas 0 and 1 the amplitude was kept in the correction slot. It is moved and the
        // slot cleared, so a second run would overwrite the amplitude with 0.
        if (ts.formula[i][0] == 0 || ts.formula[i][0] == 1) {
            ts.amplitude[i] = ts.frontCorrection[i][0];
            ts.frontCorrection[i][0] = 0;
        }
    }
    for (int i = 0; i < kTideLevelsUsed; ++i) {
        auto& sw = ds.activeCases.caseSwitch[i];
        // The wave switch is copied before it is overwritten; in the other order the tsunami case
        // would always receive 2. With 2 in place, tests for 1 no longer see the wave case as
        // active.
        sw[2][0] = sw[0][0];
        sw[0][0] = 2;
    }

    RequiredSafetyFactorTable& f = ds.safetyFactors;
    // Index 0 is the wave value and index 2 the tsunami value, as in the case switches. The
    // pointers make the loop change the tables themselves, and the wave values stay.
    for (ActionValues* row : {&f.sliding, &f.overturning, &f.bearingSandy, &f.bearingClayey,
                              &f.bearingScpSand, &f.bearingScpClay, &f.allowableToePressure,
                              &f.eccentricInclinedLoad, &f.slidingWithBackFill,
                              &f.overturningWithBackFill})
        (*row)[2] = (*row)[0];

    H19PartialFactorTable& h = ds.h19Factors;
    for (H19FactorRow* row : {&h.frictionCoefficient, &h.horizontalWaveForce, &h.verticalWaveForce,
                              &h.uplift, &h.structuralAnalysisFactor, &h.seismicCoefficient,
                              &h.dynamicWaterPressure})
        copyWaveToTsunamiColumns(*row);
    // These two factors are arrays of four rows, so each row is copied by itself.
    for (int k = 0; k < 4; ++k) {
        copyWaveToTsunamiColumns(h.tideLevel[k]);
        copyWaveToTsunamiColumns(h.unitWeight[k]);
    }
    for (ActionValues* row : {&h.surchargeQ, &h.sliceWeight, &h.tanPhi, &h.cohesion,
                              &h.slipStructuralFactor, &h.sandyBearingResistance,
                              &h.clayeyBearingResistance})
        (*row)[2] = (*row)[0];

    OtherForceTable& of = ds.otherForces;
    for (int t = 0; t < kTideLevelsUsed; ++t) {
        // Each tide level owns six consecutive cases, so case 0 is copied to 4, 6 to 10 and 12 to
        // 16. Rows and count must go together, or the count would not fit the rows.
        of.rows[6 * t + 4] = of.rows[6 * t];
        of.rowCounts[6 * t + 4] = of.rowCounts[6 * t];
    }

    // Old formulas 3, 4 and 5 merge into 3; other numbers are kept.
    for (int i = 0; i < kTideLevelsUsed; ++i)
        if (ts.formula[i][0] >= 3 && ts.formula[i][0] <= 5) ts.formula[i][0] = 3;
    ds.waves.portPressureFormula = 0;
}

void upgradeOldTideCaseValues() { upgradeOldTideCaseValues(data()); }

}  // namespace design
