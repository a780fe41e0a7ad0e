// The installation files that the design program reads once at start-up, the feature
// switch files, and the check that the companion programs stand in the program folder.
#pragma once
#include "design/model/app_title.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace design {

namespace fs = std::filesystem;

// The version text when SYSVER.DAT is missing or holds no version.
inline constexpr std::string_view kUnknownVersion = "(不明)";
// The check-ratio name when SETSHOSANM.DAT is missing or its first line is empty.
inline constexpr std::string_view kDefaultCheckRatioName = "作用耐力比";
inline constexpr int kPageNumberEntries = 64;

// An integer field of an installation file: the number at the start of the first eight
// characters of the line (blanks and tabs ignored), rounded half to even into 16 bits.
// No number gives 0; a number that does not fit 16 bits gives nullopt.
std::optional<int16_t> integerField(std::string_view line);

// SYSVER.DAT: the first comma-separated field of line 1, surrounding double quotes removed.
std::string readVersionText(const fs::path& programFolder);
// PDT_NO.DAT: 64 page numbers. Without the file entry k is k. Entries beyond the file's
// last line are 0. A number outside 0-99 (page files carry two digits) or outside 16 bits
// gives the entry its own index.
std::array<int16_t, kPageNumberEntries> readPageNumbers(const fs::path& programFolder);
// MARUME.DAT: line 2 as an integer field; 0 without the file or its second line.
int16_t readRoundingSwitch(const fs::path& programFolder);
// SETSHOSANM.DAT: line 1 whole; the default name without the file or with an empty line.
std::string readCheckRatioName(const fs::path& programFolder);

// The feature switches: on when their file stands in the program folder.
struct FeatureSwitches {
    bool cellularSideWall = false;        // ECOHSLIT.DAT
    bool caissonTopBand = false;          // KSNHACHI.DAT
    bool caissonNonPositiveDims = false;  // SETKSNZR.DAT
    bool depthLevelInput = false;         // SETSHGKD.DAT
    bool waveForceTrialPage = false;      // SETHATTRIAL.DAT
    bool caissonRoomsUpTo10 = false;      // SETKSNMX.DAT
    bool incompleteCoverAnyCrest = false; // SETFKZHT.DAT
    bool slopingTopCaisson = false;       // SETSPKSN.DAT
    bool bishopTrialExport = false;       // BSPTRIAL.DAT
    bool dimensionTrial = false;          // SP_TRIAL.DAT
    bool satoLambdaSplit = false;         // on after the main window's load
    bool soilCoverFrame = false;          // off after the main window's load
};

FeatureSwitches readFeatureSwitches(const fs::path& programFolder);
// The switches of the running program (set by the main window's load).
FeatureSwitches& featureSwitches();
// The check-ratio name of the running program (set by the main window's load).
std::string& checkRatioName();

// The companion programs in the order they are tested, spelt as the system names them.
inline constexpr std::array<std::string_view, 5> kCompanionPrograms = {
    "QMSCAL.EXE", "Uprelay.exe", "ViewPLK2007.exe", "Doccast.exe", "Drawout.exe"};

// The first companion program missing from the program folder, nullopt when all stand there.
std::optional<std::string> firstMissingCompanion(const fs::path& programFolder);
// The three lines of the box that names a missing companion program.
std::string missingCompanionText(std::string_view name);

}  // namespace design
