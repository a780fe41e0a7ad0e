/*
 * Loads an old data set in a fixed order: the main file first, because the version it leaves in
 * the DataSet decides which side files and conversions follow. The side files are then walked into
 * the same DataSet one after another. The first failure ends the load with its code, and what was
 * read before it stays in the DataSet.
 */
#include "design/legacy/legacy_data.h"

#include "design/drawing/section_view.h"
#include "design/legacy/old_main_file.h"
#include "design/legacy/old_side_files.h"
#include "design/legacy/old_wall_file.h"
#include "design/model/upgrades.h"

namespace design::legacy {

namespace fs = std::filesystem;

FileError readLegacyDataFiles(DataSet& ds, const fs::path& path, platform::Notifier& notifier) {
    OldMainExtras extras;
    FileError e = readOldMainFile(ds, path, extras, notifier);
    if (e != FileError::None) return e;
    completeOldMainData(ds, extras);
    const int version = ds.working.DataVersion;
    const bool second = endsWith2(path);
    if (version >= 2200) {
        e = readFileItems(sideFilePath(path, ".QH2"), kIntensityFileTexts, kOldDataCaptions, notifier,
                          [&](ItemWalk& w) { walkOldIntensityFile(w, ds); });
        if (e != FileError::None) return e;
    }
    // A main path ending in 2 selects .QB2 and .QK2, any other .QBX and .QKT.
    e = readFileItems(sideFilePath(path, second ? ".QB2" : ".QBX"), kWallFileTexts, kOldDataCaptions, notifier,
                      [&](ItemWalk& w) { walkOldWallFile(w, ds, kOldDataWallLayout, version); });
    if (e != FileError::None) return e;
    applyOldWallFixups(ds, kOldDataWallLayout, version);
    e = readFileItems(sideFilePath(path, second ? ".QK2" : ".QKT"), kCheckPointFileTexts, kOldDataCaptions, notifier,
                      [&](ItemWalk& w) { walkOldCheckPointFile(w, ds); });
    if (e != FileError::None) return e;
    applyEarlyVersionFixes(ds);
    // Version 1999 is converted, 2000 is not.
    if (version < 2000) convertGravitationalUnits(ds);
    // Covers versions 2200 to 3999, which have an intensity file but no tsunami file.
    if (ds.intensities.intensitySource == 1 && version >= 2200 && version < 4000)
        convertStrengthInputLayout(ds, notifier);
    if (version >= 4000) {
        e = readFileItems(sideFilePath(path, ".QT2"), kTsunamiFileTexts, kOldDataCaptions, notifier,
                          [&](ItemWalk& w) { walkOldTsunamiFile(w, ds); });
        if (e != FileError::None) return e;
    }
    if (extras.takeLevelsFromSection == 1) {
        // The file has neither level: both come from the wall as the section view finds it.
        SectionViewState v;
        // Needs the wall read above, so it cannot move ahead of the side files.
        fitSectionExtents(ds, v);
        ds.conditions.dynamicPressureGroundOutside = v.blockYMin;
        ds.conditions.waveUpperLimitLevel = v.blockYMax;
    }
    return FileError::None;
}

}  // namespace design::legacy
