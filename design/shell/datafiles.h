// The names of the current data file and the files that go with it.
#pragma once
#include "design/model/dataset.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace design {

struct CurrentFile {
    std::string path;    // DataFilePath
    std::string stem;    // DataPathStem: the path without its extension
    std::string folder;  // DataFolder: up to and including the last "/", "" without one
    std::string name;    // DataName: the file name without its extension
};

// Splits a data path into its current-file values. Paths use "/" as the separator. The
// extension is the part of the file name from its last "." on ("" when the name has no
// "."), so that a name without an extension or with a longer one is not cut in the wrong
// place; dots in folder names are not extensions. An empty path changes only the name,
// which becomes "無題".
void splitDataPath(CurrentFile& f, const std::string& path);

// A chosen path is refused when it holds 255 bytes or more in the system code page.
bool dataPathTooLong(std::string_view path);

// The save-as path completed with ".QJ3" unless it ends with that extension (in any case).
std::string completeSavePath(const std::string& path);

// Side files that go with a data file, copied to the new name on save-as, in this order.
inline constexpr std::array<std::string_view, 10> kSideFileSuffixes = {
    "_TURES.CSV", "_TUTRL.CSV", "_TUBSP.CSV", ".KFD", ".SBB", ".SBL",
    "_HtTrl_Hakou.CSV", "_HtTrl_Saiha.CSV", "_HtTrl_ShosaY.CSV", "_HtTrl_ShosaT.CSV"};

// What became of the side files on save-as.
struct SideFileCopies {
    int copied = 0;
    std::vector<std::string> failed;  // the side files of the old stem that were not copied
    std::vector<std::string> reasons;  // why each was not (the system's error), "" when unknown
};

// Copies every side file of the old stem that exists to the new stem, replacing what stands
// there. Each copy is written beside its target and takes its place only when whole: a copy
// that fails leaves the earlier file of the new name as it was (or none) and is passed over
// to the next one.
SideFileCopies copySideFiles(const std::string& oldStem, const std::string& newStem);

// The patterns of the outputs of the last engine run, deleted in this order.
inline constexpr std::array<std::string_view, 34> kOldResultPatterns = {
    "*.PDT", "B*.PFM", "F*.PFM", "B_*.PZK", "M_*.PZK", "CHKLST*.pfm", "CHKCNT.TMP",
    "CHKLIST.TMP", "VEXRES.DAT", "VEXHSK.DAT", "VEXSBL.DAT", "VEXMTM.DAT", "*SKJKN.PZA",
    "*SKJKNS.PZA", "*HAATSU.PZA", "*TSUNAMI.PZA", "*JIJYU.PZA", "*FURYOKUA.PZA",
    "*FURYOKUB.PZA", "*FURYOKUC.PZA", "*FURYOKUD.PZA", "*DOSUI.PZA", "*URAGOME.PZA",
    "*SHIJI.PZA", "*KEKA.PZA", "*KEKB.PZA", "*GENKAI.PZA", "*SUBERIL.PZA", "*HSKKJ.PZA",
    "*SNAKA.PZA", "*TRIAL.PZA", "地盤反力図構成点*.CSV", "合成地盤反力図構成点*.CSV",
    "裏込抵抗計算結果*.CSV"};

// Deletes the outputs of the last engine run in the program folder (names compared
// without regard to letter case), all but the file named `keep` (a trial's own page). A file
// that cannot be deleted is left. Returns how many files were deleted.
int deleteOldResults(const std::filesystem::path& programFolder, std::string_view keep = {});

// The stale work files deleted when the main window loads, in their order.
inline constexpr std::array<std::string_view, 5> kStaleWorkNames = {"VEXJKN", "VEXBLK", "VEXKNT",
                                                                   "VEXHAP", "VEXTSU"};
void deleteStaleWorkFiles(const std::filesystem::path& programFolder);

}  // namespace design
