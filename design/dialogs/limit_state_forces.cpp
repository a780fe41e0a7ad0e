/*
 * Supplies the captions, columns and row texts of the force grids for two dialog modes, and writes
 * edited grids back into the rows of a case. Nothing is kept between calls: the mode passed in
 * selects the layout each time. The layouts differ mainly in the four factor columns before the
 * check points, so the column list, the first check-point column and the store must agree on that
 * offset. Filling and storing are left to the shared force-grid functions, and the store is given
 * a translated view of the cells when the layout is the narrower one.
 */
#include "design/dialogs/limit_state_forces.h"

#include <algorithm>

namespace design {

namespace {

// Indexed by tab. Each tab stands for two consecutive cases of the frame table, except the last,
// which also takes the thirteenth.
constexpr std::array<const char*, kForceDialogTabs> kTabCaptions = {
    "終局限界-H.W.L.", "終局限界-L.W.L.", "使用限界-H.W.L.", "使用限界-L.W.L.", "疲労限界", "静穏時"};

// Indexed by case number, so the order must follow the order of the stored cases. A missing entry
// would still compile but leave a null pointer, from which no std::string may be built.
constexpr std::array<const char*, kForceDialogFrames> kFrameCaptions = {"終局限界 - H.W.L. - 波の山",
                                                                        "終局限界 - H.W.L. - 波の谷",
                                                                        "終局限界 - L.W.L. - 波の山",
                                                                        "終局限界 - L.W.L. - 波の谷",
                                                                        "使用限界 - H.W.L. - 波の山",
                                                                        "使用限界 - H.W.L. - 波の谷",
                                                                        "使用限界 - L.W.L. - 波の山",
                                                                        "使用限界 - L.W.L. - 波の谷",
                                                                        "疲労限界 - 波の山",
                                                                        "疲労限界 - 波の谷",
                                                                        "静穏時 - H.W.L.",
                                                                        "静穏時 - L.W.L.",
                                                                        "静穏時 - 疲労限界時潮位"};

const char* const kNameHint = "全角文字を入力する場合、セルをダブルクリックして下さい。";
const char* const kVHint = "鉛直下向きに作用する場合(＋)で入力して下さい";
const char* const kHHint = "主働方向に作用する場合(＋)で入力して下さい";
const char* const kXHint = "荷重の作用位置を入力して下さい。各検討点からのアーム長は自動計算します。";
const char* const kYHint = "荷重の作用位置を標高で入力して下さい。各検討点からのアーム長は自動計算します。";

// The limit-state layout has no factor columns: its check-point columns start at 10, where
// the force store of the page reads factors; they are read at 14 on.
constexpr int kLimitStateFirstCheck = 10;
// The trial grid already has its check points where the force store expects them, so its cells
// need no translation.
constexpr int kTrialFirstCheck = kFirstCheckPointColumn;

}  // namespace

std::string forceDialogCaption(ForceDialogMode mode) {
    return mode == ForceDialogMode::LimitState ? "限界状態時－他外力" : "水位トライアル時－他外力";
}

int forceDialogCases(ForceDialogMode mode) { return mode == ForceDialogMode::LimitState ? kForceDialogFrames : 2; }

// In trial mode only tab 0 has a caption of its own; other tabs fall through to the limit-state
// table. The clamp keeps an index outside the range on the first or last entry.
std::string forceDialogTabCaption(ForceDialogMode mode, int tab) {
    if (mode == ForceDialogMode::Trial && tab == 0) return "水位トライアル時";
    return kTabCaptions[static_cast<std::size_t>(std::clamp(tab, 0, kForceDialogTabs - 1))];
}

std::string forceDialogFrameCaption(ForceDialogMode mode, int k) {
    if (mode == ForceDialogMode::Trial && k < 2)
        return k == 0 ? "水位トライアル - 押し波時" : "水位トライアル - 引き波時";
    return kFrameCaptions[static_cast<std::size_t>(std::clamp(k, 0, kForceDialogFrames - 1))];
}

// Two cases share a tab: cases 0 and 1 give tab 0, 10 and 11 give tab 5. Case 12 would give 6 and
// is held at 5, beside the other calm-water cases.
int forceDialogTabOf(int k) { return std::min(k / 2, kForceDialogTabs - 1); }

int forceDialogFirstCheckPointColumn(ForceDialogMode mode) {
    return mode == ForceDialogMode::LimitState ? kLimitStateFirstCheck : kTrialFirstCheck;
}

int forceDialogColumnCount(ForceDialogMode mode) { return forceDialogFirstCheckPointColumn(mode) + kCheckPointsUsed; }

// The position in the list is the column number, so its length must equal
// forceDialogFirstCheckPointColumn: ten common columns, or fourteen with the trial factors. The
// check-point columns are not included and follow directly after it.
std::vector<ForceColumn> forceDialogColumns(ForceDialogMode mode) {
    const bool trial = mode == ForceDialogMode::Trial;
    // A name of 20 of the widest letters, forces of "-9999.999" and positions of "-999.999"
    // shown whole (3480, 1020 and 900 twips; the form's 2175, 990 and 840 cut them).
    std::vector<ForceColumn> c = {
        {"No.", trial ? 495 : 480, "", ""},  {"外力名称 (20文字まで)", 3480, "", kNameHint},
        {"鉛直力(kN/m)", 1020, "", kVHint},  {"水平力(kN/m)", 1020, "", kHHint},
        {" Ｘ座標    (m)", 900, "", kXHint}, {" Ｙ座標    (m)", 900, "", kYHint},
        {"受働抵抗\r\nSW", 900, "", ""},     {trial ? "M計算\r\nSW" : "M計算SW", 900, "", ""},
        {"MV\r\n(kN・m/m)", 1020, "", ""},   {"MH\r\n(kN・m/m)", 1020, "", ""},
    };
    // These become columns 10 to 13 in the order sliding, overturning, deviation of the mean and
    // bearing capacity. The store reads the factors by column number, so they cannot be reordered
    // here alone.
    if (trial) {
        c.push_back({" 部分係数  滑動用", 900, "0.00", "(H19港湾基準) 滑動照査用の部分係数を入力して下さい"});
        c.push_back({" 部分係数  転倒用", 900, "0.00", "(H19港湾基準) 転倒照査用の部分係数を入力して下さい"});
        c.push_back({"平均値の  偏り", 900, "0.000",
                     "(H19港湾基準) 支持力(ビショップ)用の載荷重、載荷幅計算用の平均値の偏りを入力して下さい"});
        c.push_back({"部分係数 支持力用", 900, "0.00", "(H19港湾基準) 支持力(ビショップ)用の部分係数を入力して下さい"});
    }
    return c;
}

std::string forceDialogLayoutKey(ForceDialogMode mode) {
    return mode == ForceDialogMode::LimitState ? "GAIRYOKU_Gen" : "GAIRYOKU";
}

int forceDialogDataRows(int count) {
    return forceGridDataRows(count, static_cast<int>(kLimitStateRowCapacity), kLimitStateGridRows);
}

// Both layouts use the same row writer; only its last two arguments depend on the mode, and they
// have to suit the columns of forceDialogColumns.
std::vector<std::string> forceDialogRows(ForceDialogMode mode, std::span<const OtherForceRow> rows, int count,
                                         int checkPoints) {
    const bool trial = mode == ForceDialogMode::Trial;
    return forceGridRows(rows, count, checkPoints, trial ? 2 : 3, trial);
}

// Changes rows and count in place. The cell reader is adapted to the mode first, so that one store
// serves both grids.
void storeForceDialogRows(ForceDialogMode mode, const ForceCellText& cell, int dataRows, int checkPoints,
                          std::span<OtherForceRow> rows, int16_t& count) {
    // The store reads the factors from columns 10-13 and the switches from 14 on; the
    // limit-state grid has factors of 1 and its switches four columns further left.
    ForceCellText read = cell;
    // The lambda calls the caller's cell, not read, which would call itself without end once
    // assigned. The reference stays valid because cell outlives the store call below.
    if (mode == ForceDialogMode::LimitState)
        read = [&cell](int r, int c) -> std::string {
            // In the limit-state grid columns 10 to 13 already hold check-point switches; without
            // this line they would be stored as partial factors.
            if (c >= kLimitStateFirstCheck && c < kFirstCheckPointColumn) return "1";
            // Moves the request four columns left: the store's column 14 is read from grid column
            // 10, and 15 from 11.
            if (c >= kFirstCheckPointColumn) return cell(r, c - (kFirstCheckPointColumn - kLimitStateFirstCheck));
            return cell(r, c);
        };
    // The column count is that of the wider layout in both modes. In limit-state mode the shift
    // brings the last column asked for back to the last one the grid has.
    storeForceRows(read, dataRows, kFirstCheckPointColumn + kCheckPointsUsed, checkPoints, rows, count);
}

}  // namespace design
