/*
 * Fills in what old main data lacks and walks three of the side files that go with it. DataVersion
 * in ds.working picks the gates and layouts, so it has to be set before the data is completed or
 * the intensity and check-point files are walked. Each walk names its items in file order against
 * an ItemWalk, and steps meant for loading alone test w.reading(). Pressure rows of layouts before
 * version 4000 land in ds.oldIntensities, while newer files fill ds.intensities directly.
 */
#include "design/legacy/old_side_files.h"

#include "design/model/projectfile_sections.h"
#include "design/model/upgrades.h"

#include <algorithm>

namespace design::legacy {

// The version gates overlap, so an old file passes through several blocks in turn. The flag step
// for versions before 3021 has to follow the copying, since it runs up to the rowCounts that the
// copying has just set for the second direction.
void completeOldMainData(DataSet& ds, OldMainExtras& x) {
    const int version = ds.working.DataVersion;
    OtherForceTable& of = ds.otherForces;
    if (version < 3038) {
        // Old versions kept the forces of the first direction only: the second direction
        // takes them when it is examined (the horizontal force turned unless the row keeps
        // its sign), and is emptied when it is not.
        for (int t = 0; t < kTideLevelsUsed; ++t) {
            for (int a = 0; a < 2; ++a) {
                // Each tide level takes six case columns and a picks a pair within them: t = 1, a
                // = 1 gives c = 8 for the first direction and 9 for the second. The last two
                // columns of a level are left alone by this block.
                const int c = t * 6 + a * 2;
                if (ds.activeCases.caseSwitch[t][a][1] == 1) {
                    for (int j = 0; j < of.rowCounts[c]; ++j) {
                        of.rows[c + 1][j] = of.rows[c][j];
                        x.keepSign[c + 1][j] = x.keepSign[c][j];
                        // Only the copy is turned: 30 in the first direction becomes -30 in the
                        // second, while the vertical force and the position stay as copied.
                        if (x.keepSign[c][j] == 0) of.rows[c + 1][j].horizontalForce = -of.rows[c][j].horizontalForce;
                    }
                    of.rowCounts[c + 1] = of.rowCounts[c];
                } else {
                    of.rowCounts[c + 1] = 0;
                    // The whole capacity is cleared, not just the rows in use, so nothing stale
                    // stays behind the zero count. Factors return to 1, not 0.
                    for (int j = 0; j < static_cast<int>(kForceRowCapacity); ++j) {
                        OtherForceRow& r = of.rows[c + 1][j];
                        r.name.clear();
                        r.verticalForce = r.horizontalForce = r.positionX = r.positionY = 0;
                        x.keepSign[c + 1][j] = 0;
                        std::fill_n(r.partialFactors.begin(), 5, 1.0);
                        std::fill_n(r.checkPointFlags.begin(), kCheckPointsUsed, int16_t{0});
                    }
                }
            }
        }
    }
    if (version < 3021)
        for (int c = 0; c < kLoadCasesUsed; ++c)
            for (int r = 0; r < of.rowCounts[c]; ++r)
                std::fill_n(of.rows[c][r].checkPointFlags.begin(), ds.checkPoints.CheckPointCount, int16_t{1});
    if (version < 4000 && ds.waves.portPressureFormula == 2) upgradeOldTideCaseValues(ds);
    if (version <= 4001) {
        // Every tsunami trial formula becomes 水工研提案式, its coefficients the common ones.
        WaterLevelTrialSettings& tr = ds.waterLevelTrial;
        for (int k = 0; k < 6; ++k) {
            tr.patternFormula[k] = 3;
            // Entries 0 to 2 take legacy factors 0 (front) and 1 (back), entries 3 to 5 take 2 and
            // 3.
            tr.frontFactors[k] = tr.legacyCorrectionFactors[k < 3 ? 0 : 2];
            tr.backFactors[k] = tr.legacyCorrectionFactors[k < 3 ? 1 : 3];
        }
    }
    // Runs for every version. Just the count of group 0 is zeroed; the rows themselves stay in
    // place.
    for (int r = 0; r < kIntensityRecordsUsed; ++r) ds.intensities.waveRecords[r].segmentCount[0] = 0;
}

namespace {

// One record of the two older layouts: its rows and the uplift value with its switch.
void oldIntensityRows(ItemWalk& w, OldIntensityRecord& rec) {
    const int n = w.count(rec.segmentCount, static_cast<int>(kIntensitySegmentCapacity), "pressure rows");
    w.end();
    for (int k = 0; k < n; ++k) {
        PressureSegment& s = rec.segments[k];
        w.real(s.upperLevel);
        w.real(s.lowerLevel);
        w.real(s.upperIntensity);
        w.real(s.lowerIntensity);
        w.end();
    }
    w.real(rec.upliftIntensity);
    // The row is left open here because the layout from 3031 has one more integer after the
    // switch; the callers close it.
    w.real(rec.upliftSwitch);
}

}  // namespace

// Only the tagged layout stores a record's number; in the other two the place in the file decides
// which record is filled.
void walkOldIntensityFile(ItemWalk& w, DataSet& ds) {
    const int version = ds.working.DataVersion;
    auto& old = ds.oldIntensities.records;
    if (version >= 4000) {
        for (auto* records : {&ds.intensities.waveRecords, &ds.intensities.tsunamiRecords})
            for (int r = 0; r < kIntensityRecordsUsed; ++r) pfile::walkIntensityRecord(w.io(), (*records)[r]);
    } else if (version >= 3031) {
        for (int r = 0; r < kIntensityRecordsUsed; ++r) {
            oldIntensityRows(w, old[r]);
            w.dropI16();
            w.end();
        }
    } else {
        // Tagged records follow the tag to the end of the file; any other first item means
        // a file without records.
        std::string tag = kIntensityTag;
        w.stringItem(tag);
        w.end();
        if (tag != kIntensityTag) return;
        // No record count is stored, so reading goes on until the input ends. The number in the
        // file, not r, then selects the record: records may come in any order, a missing one keeps
        // its earlier contents and a repeated one overwrites. The range check has to stay ahead of
        // old[at].
        for (int r = 0; w.reading() ? !w.ended() : r < kIntensityRecordsUsed; ++r) {
            int16_t at = static_cast<int16_t>(r);
            w.index(at, 0, static_cast<int>(kIntensityRecordCapacity) - 1, "intensity record");
            oldIntensityRows(w, old[at]);
            w.end();
        }
    }
    w.end();
}

// Whole records come first and later additions follow as separate runs over the points, so the
// loops can't be merged without changing the item order.
void walkOldCheckPointFile(ItemWalk& w, DataSet& ds) {
    const int version = ds.working.DataVersion;
    auto& records = ds.checkPoints.records;
    for (int j = 0; j < kCheckPointsUsed; ++j) {
        CheckPointRecord& p = records[j];
        w.i16(p.index);
        w.dropI16();
        w.i16(p.relatedBlockCount);
        w.end();
        w.i16s(p.relatedBlocks, kBlockSlotsUsed);
        w.end();
        w.real(p.pointX[0]);
        w.real(p.pointX[1]);
        w.real(p.pointLevel[0]);
        w.real(p.pointLevel[1]);
        w.end();
        for (double* v : {&p.frontToeX, &p.frontToeY, &p.rearToeX, &p.rearToeY, &p.frictionCoefficient}) w.real(*v);
        w.end();
        w.i16(p.provisionalBackfillMethod);
        // For method 3 in files before 3039, value 5 is replaced after the walk, whatever was read
        // here.
        w.reals(p.provisionalBackfillValues, 7);
        w.end();
    }
    if (version >= 2200) {
        for (int j = 0; j < kCheckPointsUsed; ++j) {
            w.real(records[j].moundWidthAtPosition);
            w.real(records[j].moundThickness);
            w.end();
        }
        for (int j = 0; j < kCheckPointsUsed; ++j) w.i16(records[j].rubbleOrBlock);
        w.end();
    }
    if (version >= 3030) {
        for (int j = 0; j < kCheckPointsUsed; ++j) w.real(records[j].apparentSeismicCoefficient);
        w.end();
    }
    // The 2007 standard a took the friction coefficient mu2 as 0.8 before version 3039.
    if (w.reading() && version < 3039)
        for (int j = 0; j < kCheckPointsUsed; ++j)
            if (records[j].provisionalBackfillMethod == 3) records[j].provisionalBackfillValues[5] = 0.8;
}

void walkOldTsunamiFile(ItemWalk& w, DataSet& ds) { pfile::walkWaterLevelHistory(w.io(), ds.waterLevelHistory); }

}  // namespace design::legacy
