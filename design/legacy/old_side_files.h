// The side files of an old data set, under the stem of its main data file: the wave-pressure
// intensity file (.QH2, in three layouts by version), the wall-composition file (.QB2 for a
// main file whose path ends in "2", else .QBX; old_wall_file.h), the check-point file (.QK2 or
// .QKT) and the tsunami-trial file (.QT2), and the completion of the main data between the
// main file and the side files.
#pragma once
#include "design/legacy/item_walk.h"
#include "design/legacy/old_main_file.h"
#include "design/model/dataset.h"

namespace design::legacy {

inline constexpr FileTexts kIntensityFileTexts{
    "データファイル(波圧強度)をオープンできません。ファイルを確認して下さい。",
    "波圧強度データ読み込み中にエラーが発生しました。"};
inline constexpr FileTexts kWallFileTexts{"データファイル(壁体構成)をオープンできません。ファイルを確認して下さい。",
                                          "壁体構成データ読み込み中にエラーが発生しました。"};
inline constexpr FileTexts kCheckPointFileTexts{
    "データファイル(検討点)をオープンできません。ファイルを確認して下さい。",
    "検討点データ読み込み中にエラーが発生しました。"};
inline constexpr FileTexts kTsunamiFileTexts{
    "データファイル(津波トライアル)をオープンできません。ファイルを確認して下さい。",
    "津波トライアルデータ読み込み中にエラーが発生しました。"};

// The tag that opens an intensity file of versions 2200 to 3030 holding records.
inline constexpr const char* kIntensityTag = "D_ODERE";

// The completion of the main data after the main file: second-direction force rows of old
// versions, check-point flags, old tide cases, trial formulas, the front-face rows of the
// wave intensities.
void completeOldMainData(DataSet& ds, OldMainExtras& extras);

// The intensity file by the layout of DataVersion (2200 and later).
void walkOldIntensityFile(ItemWalk& w, DataSet& ds);
// The check-point file: the 15 records and the gated items after them; reading ends with
// the friction coefficient of the 2007 standard a for versions before 3039.
void walkOldCheckPointFile(ItemWalk& w, DataSet& ds);
// The tsunami-trial file: the water-level history (version 4000 and later).
void walkOldTsunamiFile(ItemWalk& w, DataSet& ds);

}  // namespace design::legacy
