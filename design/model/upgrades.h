// Opening a data file of any generation, and the upgrades that bring the data of older
// versions up to the current data set.
//
// The current generation (*.QJ3, data versions 5000 to 6013) is read by loadProjectData;
// the two older generations (*.QJ2, versions 2000 to 4003, and *.QJK, taken as 1000) by
// the legacy reader, which calls the early fix-ups below while it reads. After either
// reader the open entry derives the settings that later versions added from what the
// file holds. DataVersion itself is left as read: the writer always writes the current
// version.
#pragma once
#include "design/model/dataset.h"
#include "design/model/projectfile.h"

#include <cstdint>
#include <filesystem>

namespace platform { class Notifier; }

namespace design {

// The reader of the two older data-file generations: fills the (reset) data set from the
// file and its side files, sets DataVersion and reports its own failures in boxes. Returns
// FileError::None when every file was read, else what went wrong (the data set then holds
// a partly read data set).
using LegacyDataReader = FileError (*)(DataSet& ds, const std::filesystem::path& path,
                                       platform::Notifier& notifier);

// Installs the reader of the older generations (nullptr removes it). While none is
// installed, opening such a file shows a "ロードエラー" box and reads nothing.
void setLegacyDataReader(LegacyDataReader reader);

// Opens a data file over the data set, which the caller has reset to the defaults. A path
// whose last character is "3" is a project data file of the current generation; any
// other path belongs to an older generation. After a read the version upgrades run and,
// for data of version 6000 or less, the gravity notice may be shown. A file that cannot be
// read runs no upgrade and returns the reader's failure (an older generation's reader has
// shown its box); an older-generation file without its reader returns CannotOpen.
ProjectFileResult loadDataFileWithUpgrades(DataSet& ds, const std::filesystem::path& path,
                                           platform::Notifier& notifier);
ProjectFileResult loadDataFileWithUpgrades(const std::filesystem::path& path,
                                           platform::Notifier& notifier);  // on data()

// The upgrades of the versions after DataVersion (the step of the open entry that follows
// the read), then the gravity notice for data of version 6000 or less.
void applyVersionUpgrades(DataSet& ds, platform::Notifier& notifier);

// ---- Fix-ups of the older generations, called by the legacy reader --------------------

// Corrections of versions 1120 and 1130 or less (overburden unit weights, old filling
// layout, wave periods and lengths, bearing safety factors).
void applyEarlyVersionFixes(DataSet& ds);
void applyEarlyVersionFixes();

// Gravitational units (tf, tf/m2, tf/m3) to SI (kN, kN/m2, kN/m3) for versions below 2000.
void convertGravitationalUnits(DataSet& ds);
void convertGravitationalUnits();

// The material class 0-3 from the saturated, wet and submerged unit weights (kN/m3).
int16_t materialClassFromUnitWeights(double saturated, double wet, double submerged);

// Material classes of every block and filling layer from their unit weights.
void deriveMaterialClasses(DataSet& ds);
void deriveMaterialClasses();

// Load-case numbers of the files with seven or fifteen cases -> index of the 24 cases
// (0 for a number the map does not know).
int16_t mapOldSevenCaseIndex(int16_t oldCase);
int16_t mapOldFifteenCaseIndex(int16_t oldCase);

// Entered pressure intensities of the older layout (OldIntensityTable) into
// PressureIntensityTable, with the uplift of every check point; tells the user to review.
void convertStrengthInputLayout(DataSet& ds, platform::Notifier& notifier);
void convertStrengthInputLayout(platform::Notifier& notifier);

// Old data that kept its tsunami cases as wave cases: turns them into tsunami cases.
void upgradeOldTideCaseValues(DataSet& ds);
void upgradeOldTideCaseValues();

}  // namespace design
