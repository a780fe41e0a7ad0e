// The controls of the design conditions page: the form tables of its eight tabs and the
// option groups.
#include "design/pages/design_conditions_page.h"

#include "design/pages/design_pictures.h"
#include "design/widgets/number_boxes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace design {

using form::controlName;
using form::Kind;

namespace {

// Short names for the kinds of control, so that a table row still reads as one row. W, the edit
// that wraps, serves the report names of buildTab7, and CB the three eccentricity boxes of
// buildTab0.
constexpr Kind L = Kind::Label, E = Kind::LineEdit, O = Kind::Option, C = Kind::CheckBox, B = Kind::Button,
               F = Kind::Frame, CB = Kind::ComboBox, W = Kind::WrappedEdit;

// The cases of the tab 基本: the tide names' boxes grow beyond the form's 1800 twips by
// kTideNameGrowth; the columns of the load cases beside them stand kCasePitch apart (the
// form's 510), each as wide as its two-letter heading needs, the first 30 twips after the
// tide levels' boxes (the form's 60).
constexpr int kTideNameGrowth = 705, kCasePitch = 405;
// Left edge of case column k inside Fra_Case: column 0 stands at 3090 + 705 = 3795, column 5 at
// 3795 + 5 times 405 = 5820. The tide level boxes start at 2895 and are 870 wide, so they end at
// 3765; whoever widens them has to move this start as well.
constexpr int caseColumnX(int k) { return 3090 + kTideNameGrowth + kCasePitch * k; }
// Column 6 does not exist; its left edge is the right edge of column 5, 6225, and a margin of 60
// makes the frame 6285 wide. buildTab0 also places the safety factors' frame from this width: 120
// + 6285 + 60 = 6465, and its 4920 twips then reach to 11385.
constexpr int kCaseFrameWidth = caseColumnX(6) + 60;
// The report names of the tab その他 (twips): boxes of three lines, the frames around them.
constexpr int kNameBoxWidth = 2700, kNameBoxHeight = 675, kNameRowPitch = 705;
// Follows the row that buildTab7 lays out: the action's caption ends at 720, the first box runs
// from 720 to 3420, the second from 3480 to 6180, and 120 are left as margin, 6300 in all. A
// change to the x positions there has to be repeated here.
constexpr int kNameFrameWidth = 780 + 2 * kNameBoxWidth + 120;
// Three rows start at 300, 1005 and 1710; the last box ends at 2385, and 90 below it give 2475.
constexpr int kNameFrameHeight = 300 + 2 * kNameRowPitch + kNameBoxHeight + 90;
// Two name frames side by side with 60 between them and 120 at either edge: 12900 twips.
constexpr int kNamesWidth = 120 + 2 * kNameFrameWidth + 60 + 120;
// Two name frames one above the other: 240 for the title, twice 2475, a gap of 60 and 90 at the
// bottom give 5340.
constexpr int kNamesHeight = 240 + 2 * kNameFrameHeight + 60 + 90;
// The tab's frame: as wide and high as the report names reach.
constexpr int kNamesTop = 2760;
// The names' frame starts at x = 3840, right of the column of frames that ends at 3720, so the tab
// comes to 3840 + 12900 + 120 = 16860 by 2760 + 5340 + 90 = 8190 twips. The left column reaches
// down to 6060 and therefore does not set the height.
constexpr int kOtherTabWidth = 3840 + kNamesWidth + 120, kOtherTabHeight = kNamesTop + kNamesHeight + 90;

// "X" and i -> "X_i": the name of an element of a control array (the form copies it).
std::string nm(const char* prefix, int i) { return std::string(prefix) + "_" + std::to_string(i); }

}  // namespace

// Builds the basic tab in two steps: one table for the fixed controls, then loops for the two
// grids, whose control numbers are computed from row and column. The loops fetch Fra_Case and
// Fra_gmFa by name, so the table that creates these frames has to be added first.
void DesignConditionsPage::buildTab0(QFrame* f) {
    // A row gives name, kind, caption, x, y, width and height in twips, and at the end the frame
    // the control goes into; without one it goes into the tab's frame. Positions count from the
    // enclosing frame: fra_gm1_19 at (120, 660) inside fra_gm1_0 at (120, 540) appears at (240,
    // 1200) on the tab. A frame's row stands ahead of the rows that name it, and new rows should
    // keep to that.
    form_.add(f, {
                     {"", L, "業務名称", 120, 150, 1000, 255},
                     {"txt_gm1_0", E, "", 1200, 120, 9960, 300},
                     {"fra_gm1_0", F, "設計基準", 120, 540, 3600, 1560},
                     {"Opt_gm1_0", O, "港湾基準", 240, 300, 1500, 255, "fra_gm1_0"},
                     {"Opt_gm1_1", O, "漁港基準", 1800, 300, 1500, 255, "fra_gm1_0"},
                     {"fra_gm1_19", F, "適用波圧式", 120, 660, 3360, 780, "fra_gm1_0"},
                     {"Opt_gm1_19", O, "黒田/広井式他 (2003年基準以前)", 120, 240, 3120, 255, "fra_gm1_19"},
                     {"Opt_gm1_20", O, "合田式            (2015年基準)", 120, 480, 3120, 255, "fra_gm1_19"},
                     {"Fra_AGm", F, "部分係数を考慮した検討", 3840, 540, 4260, 1440},
                     {"Opt_AGm_0", O, "検討しない(安全率法)", 120, 240, 3900, 255, "Fra_AGm"},
                     {"Opt_AGm_1", O, "検討する(材料係数：H19港湾基準)", 120, 480, 3900, 255, "Fra_AGm"},
                     {"Opt_AGm_2", O, "検討する(荷重抵抗：H30港湾基準)", 120, 720, 3900, 255, "Fra_AGm"},
                     {"Chk_TNT", C, "偏心量ｅによる転倒照査", 120, 1050, 2640, 255, "Fra_AGm"},
                     {"Cmd_AGm", B, "部分係数設定", 2820, 990, 1320, 360, "Fra_AGm"},
                     {"", L, "水の単位体積重量  (kN/m3)", 8160, 600, 2295, 255},
                     {"txt_gm1_1", E, "", 10470, 570, 870, 285},
                     {"", L, "設計震度", 8160, 960, 2295, 255},
                     {"txt_gm1_2", E, "", 10470, 930, 870, 285},
                     // The cases and the safety factors side by side below the method frame,
                     // each as wide as its captions and values need.
                     {"Fra_Case", F, "検討ケース", 120, 2220, kCaseFrameWidth, 2040},
                     {"", L, "検討潮位名称半角15文字", 120, 360, 2040, 255, "Fra_Case"},
                     {"", L, "検討潮位", 2190 + kTideNameGrowth, 360, 870, 255, "Fra_Case"},
                     {"", L, "波圧時", caseColumnX(0), 120, 2 * kCasePitch, 255, "Fra_Case"},
                     {"", L, "地震時", caseColumnX(2), 120, 2 * kCasePitch, 255, "Fra_Case"},
                     {"", L, "津波時", caseColumnX(4), 120, 2 * kCasePitch, 255, "Fra_Case"},
                     {"", L, "波山", caseColumnX(0), 360, kCasePitch, 255, "Fra_Case"},
                     {"", L, "波谷", caseColumnX(1), 360, kCasePitch, 255, "Fra_Case"},
                     {"", L, "港外", caseColumnX(2), 360, kCasePitch, 255, "Fra_Case"},
                     {"", L, "港内", caseColumnX(3), 360, kCasePitch, 255, "Fra_Case"},
                     {"", L, "押波", caseColumnX(4), 360, kCasePitch, 255, "Fra_Case"},
                     {"", L, "引波", caseColumnX(5), 360, kCasePitch, 255, "Fra_Case"},
                     {"Fra_gmFa", F, "安全率", 120 + kCaseFrameWidth + 60, 2010, 4920, 4050},
                     {"", L, "波圧時", 2130, 180, 870, 255, "Fra_gmFa"},
                     {"", L, "地震時", 3045, 180, 870, 255, "Fra_gmFa"},
                     {"", L, "津波時", 3960, 180, 870, 255, "Fra_gmFa"},
                 });
    // The tide names' boxes are wider than the form's 1800 twips, so that a name of 15 of the
    // widest half-width letters stands whole; the columns of the cases beside them are
    // narrower, so that the safety factors' frame beside the cases stays in the tab.
    for (int t = 0; t < 4; ++t) {
        // The four tides stand at 660, 990, 1320 and 1650; the last row ends at 1935, inside the
        // frame's 2040. Tide t has its name in txt_gm1_(8 + t) and its level in txt_gm1_(12 + t),
        // so the third tide uses boxes 10 and 14.
        const int y = 660 + 330 * t;
        form_.add(form_.frame("Fra_Case"),
                  {{nm("txt_gm1", 8 + t).c_str(), E, "", 120, y, 1860 + kTideNameGrowth, 285},
                   {nm("txt_gm1", 12 + t).c_str(), E, "", 2190 + kTideNameGrowth, y, 870, 285}});
        // The box number holds both tide and case: t = 2, k = 3 gives chk_gm1_15, the third tide
        // under the fourth column, earthquake from the harbour side. Columns go in pairs, 0 and 1
        // for waves, 2 and 3 for earthquake, 4 and 5 for tsunami. Reordering the columns would
        // change what a number means for code that takes a box by its index.
        for (int k = 0; k < 6; ++k)
            form_.add(form_.frame("Fra_Case"),
                      {{nm("chk_gm1", 6 * t + k).c_str(), C, "", caseColumnX(k) + 30, y, 300, 285}});
    }
    // The position of a caption decides which control its row gets in the loop below: 0 to 9 and
    // 10 get number boxes under two numbering rules, 11 gets combo boxes. A row added or moved
    // here changes the box numbers of the rows after it.
    static const char* const rows[12] = {
        "滑       動",           "転       倒",           "支持力（砂質土地盤）",   "支持力（粘性土地盤）",
        "支持力（SCP地盤：砂）", "支持力（SCP地盤：粘）", "許容端趾圧 (kN/㎡)",     "偏心傾斜荷重",
        "滑動（裏込抵抗時）",    "転倒（裏込抵抗時）",    "転倒（セルラー抜出時）", "転倒（偏心量e）  |e|≦"};
    // Rows 300 apart so that the frame fits below the method frame; a box holds "400.000".
    QGroupBox* fa = form_.frame("Fra_gmFa");
    // The boxes are numbered column by column in tens: row k under action i is txt_gmFa_(10 * i +
    // k), so row 3 for tsunami is number 23. Ten rows use up 0 to 29, which is why row 10
    // continues with 30, 31 and 32 instead of the same formula; 10 * i + 10 would collide with row
    // 0 of the next action.
    for (int k = 0; k < 12; ++k) {
        // The last row stands at 420 + 300 times 11 = 3720, and its combo boxes, 300 high, end at
        // 4020 in a frame of 4050. There is no room for a thirteenth row without a higher frame.
        const int y = 420 + 300 * k;
        // The last caption alone gets a name, lbl_gm1_59, so it is the one that can be looked up
        // later. Captions sit 15 twips lower than the boxes to bring their text level with the
        // box's, and end at 2115, just short of the first box at 2130.
        form_.add(fa, {{k == 11 ? "lbl_gm1_59" : "", L, rows[k], 120, y + 15, 1995, 255}});
        // i is the action, in the order waves, earthquake, tsunami; the x positions 2130, 3045 and
        // 3960 are those of the three headings in the table above.
        for (int i = 0; i < 3; ++i) {
            const int x = 2130 + 915 * i;
            if (k < 10)
                form_.add(fa, {{nm("txt_gmFa", 10 * i + k).c_str(), E, "", x, y, 870, 285}});
            else if (k == 10)
                form_.add(fa, {{nm("txt_gmFa", 30 + i).c_str(), E, "", x, y, 870, 285}});
            else
                form_.add(fa, {{nm("Cbo_gm1", i).c_str(), CB, "", x, y, 870, 300}});
        }
    }
    // The three boxes get the same items in the same order, so an item's index in any of them is
    // its position in kEccentricityItems. This has to follow the loop above, which creates the
    // boxes.
    for (int i = 0; i < 3; ++i)
        for (const char* item : kEccentricityItems) form_.combo(nm("Cbo_gm1", i))->addItem(form::u(item));
}

// The wave pressure tab: limits of the front side at the left, the same two frames for the back
// side in the middle, strength and reduction at the right. The last two frames, fra_gm1_23 and
// fra_gm1_24, are built here and then hidden by buildForms, which looks them and their options up
// by name; taking a row out here means taking it out of that list too.
void DesignConditionsPage::buildTab1(QFrame* f) {
    // The numbers in the names do not follow the position on the tab: the front limits use boxes 5
    // and 6, the back limits 23 and 24. Other code finds a control by its name, so a row may move
    // freely but has to keep its number.
    form_.add(f, {
                     {"fra_gm1_7", F, "波圧作用上限高（天端高表示）", 120, 120, 3600, 1020},
                     {"Opt_gm1_9", O, "自動設定", 120, 300, 1800, 255, "fra_gm1_7"},
                     {"Opt_gm1_10", O, "入力位置を使用", 120, 600, 1800, 255, "fra_gm1_7"},
                     {"lbl_gm1_15", L, "天端高", 1980, 630, 600, 255, "fra_gm1_7"},
                     {"txt_gm1_5", E, "", 2580, 600, 900, 285, "fra_gm1_7"},
                     {"fra_gm1_9", F, "波圧作用下限高", 120, 1260, 3600, 1020},
                     {"Opt_gm1_11", O, "自動（壁体底面）", 120, 300, 1860, 255, "fra_gm1_9"},
                     {"Opt_gm1_12", O, "入力位置を使用", 120, 600, 1800, 255, "fra_gm1_9"},
                     {"lbl_gm1_23", L, "地盤高", 1980, 630, 600, 255, "fra_gm1_9"},
                     {"txt_gm1_6", E, "", 2580, 600, 900, 285, "fra_gm1_9"},
                     {"fra_gm1_27", F, "波圧作用上限高（背面側）", 3840, 120, 3600, 1020},
                     {"Opt_gm1_39", O, "自動設定", 120, 300, 1800, 255, "fra_gm1_27"},
                     {"Opt_gm1_40", O, "入力位置を使用", 120, 600, 1800, 255, "fra_gm1_27"},
                     {"lbl_gm1_52", L, "天端高", 1980, 630, 600, 255, "fra_gm1_27"},
                     {"txt_gm1_23", E, "", 2580, 600, 900, 285, "fra_gm1_27"},
                     {"fra_gm1_28", F, "波圧作用下限高（背面側）", 3840, 1260, 3600, 1020},
                     {"Opt_gm1_41", O, "自動（壁体底面）", 120, 300, 1860, 255, "fra_gm1_28"},
                     {"Opt_gm1_42", O, "入力位置を使用", 120, 600, 1800, 255, "fra_gm1_28"},
                     {"lbl_gm1_58", L, "地盤高", 1980, 630, 600, 255, "fra_gm1_28"},
                     {"txt_gm1_24", E, "", 2580, 600, 900, 285, "fra_gm1_28"},
                     {"fra_gm1_8", F, "波圧強度", 7560, 120, 3720, 1020},
                     {"Opt_gm1_7", O, "計算値を使用", 120, 300, 1620, 255, "fra_gm1_8"},
                     {"Opt_gm1_8", O, "入力値を使用", 120, 600, 1620, 255, "fra_gm1_8"},
                     {"Cmd_gm1_0", B, "強度値入力-波圧時", 1800, 240, 1800, 330, "fra_gm1_8"},
                     {"Cmd_gm1_1", B, "強度値入力-津波時", 1800, 600, 1800, 330, "fra_gm1_8"},
                     {"fra_gm1_17", F, "波圧、動水圧の低減", 7560, 1260, 3720, 1560},
                     {"Opt_gm1_17", O, "低減しない", 120, 300, 1620, 255, "fra_gm1_17"},
                     {"Opt_gm1_18", O, "低減する", 1800, 300, 1620, 255, "fra_gm1_17"},
                     {"lbl_gm1_37", L, "低減率", 240, 660, 900, 255, "fra_gm1_17"},
                     {"txt_gm1_16", E, "", 1200, 630, 900, 285, "fra_gm1_17"},
                     {"lbl_gm1_38", L, "上限高", 240, 960, 900, 255, "fra_gm1_17"},
                     {"txt_gm1_17", E, "", 1200, 930, 900, 285, "fra_gm1_17"},
                     {"lbl_gm1_39", L, "下限高", 240, 1260, 900, 255, "fra_gm1_17"},
                     {"txt_gm1_18", E, "", 1200, 1230, 900, 285, "fra_gm1_17"},
                     {"fra_gm1_6", F, "動水圧 水深Hにおける地盤高", 120, 2400, 7320, 1320},
                     {"Opt_gm1_4", O, "壁体前面位置を使用(水深ｈの位置)", 120, 300, 4200, 255, "fra_gm1_6"},
                     {"Opt_gm1_5", O, "壁体底面位置を使用", 120, 600, 4200, 255, "fra_gm1_6"},
                     {"Opt_gm1_6", O, "入力位置を使用", 120, 900, 4200, 255, "fra_gm1_6"},
                     {"lbl_gm1_1", L, "地盤高", 4500, 300, 900, 255, "fra_gm1_6"},
                     {"lbl_gm1_26", L, "港外側", 4500, 630, 900, 255, "fra_gm1_6"},
                     {"txt_gm1_3", E, "", 5400, 600, 960, 285, "fra_gm1_6"},
                     {"lbl_gm1_27", L, "港内側", 4500, 960, 900, 255, "fra_gm1_6"},
                     {"txt_gm1_4", E, "", 5400, 930, 960, 285, "fra_gm1_6"},
                     {"fra_gm1_23", F, "hB＜0 時のdpの取扱い (消波工不完全被覆時)", 120, 3840, 5520, 900},
                     {"Opt_gm1_30", O, "dpはそのまま、領域2はありとする", 120, 300, 5200, 255, "fra_gm1_23"},
                     {"Opt_gm1_31", O, "dp=0.0として、領域2をナシとする", 120, 570, 5200, 255, "fra_gm1_23"},
                     {"fra_gm1_24", F, "hB＜0 時のλ1の取扱い (消波工不完全被覆時)", 5760, 3840, 5520, 900},
                     {"Opt_gm1_32", O, "領域3のλ1 = λ10･λ11", 120, 300, 5200, 255, "fra_gm1_24"},
                     {"Opt_gm1_33", O, "領域3のλ1 = λ10", 120, 570, 5200, 255, "fra_gm1_24"},
                 });
}

// The uplift tab. The frames at the left end at x = 5880 and fra_a_2 at the right ends at y =
// 2760; buildForms puts the picture pic_a into the corner they leave, at (6120, 2880). A frame
// that grows past these edges would run into the picture.
void DesignConditionsPage::buildTab2(QFrame* f) {
    // The two Fra_ykSw frames are nested in fra_a_2 because they hold choices of their own: Qt
    // treats radio buttons with the same parent as one exclusive set, so separate parents keep
    // these pairs apart from opt_a_5 and opt_a_6 even before buildGroups assigns the groups.
    // Fra_YkTeiLv inside Fra_YkTei is nested for the same effect.
    form_.add(f, {
                     {"fra_a_3", F, "揚圧力その１", 120, 120, 5760, 900},
                     {"Lbl_a_2", L, "（漁港基準2003年版以前）", 120, 270, 5100, 255, "fra_a_3"},
                     {"Chk_Yat", C, "重複波では前面波圧強度、砕波ではｐｕ式の値を使用", 120, 540, 5100, 255, "fra_a_3"},
                     {"fra_a_0", F, "揚圧力その２", 120, 1080, 5760, 1200},
                     {"opt_a_0", O, "壁体底面の揚圧力はｐｕの値、底面より上の検討面は波圧強度を使用", 120, 300, 5520,
                      255, "fra_a_0"},
                     {"opt_a_1", O, "全ての検討面でｐｕの値を使用", 120, 600, 5160, 255, "fra_a_0"},
                     {"opt_a_2", O, "全ての検討面で波圧強度を使用", 120, 900, 5160, 255, "fra_a_0"},
                     {"fra_a_1", F, "重複波－部分砕波帯での揚圧力", 120, 2400, 5760, 1080},
                     {"Lbl_a_3", L, "（漁港基準2003年版以前）", 120, 240, 5100, 255, "fra_a_1"},
                     {"opt_a_3", O, "ｐ１からの比例計算値を使用", 120, 480, 5160, 255, "fra_a_1"},
                     {"opt_a_4", O, "ｐｂの値を使用（前面波圧強度）", 120, 780, 5160, 255, "fra_a_1"},
                     {"fra_a_2", F, "設計潮位より検討面が上にある場合の揚圧力（波圧時-波の山）", 6000, 120, 5400, 2640},
                     {"Lbl_a_4", L, "（漁港基準2003年版以前）", 120, 240, 5160, 255, "fra_a_2"},
                     {"opt_a_5", O, "ｐu又は、波圧強度を使用する（上記の設定）", 120, 480, 5160, 255, "fra_a_2"},
                     {"opt_a_6", O, "ｐu = d･w を使用する", 120, 780, 5160, 255, "fra_a_2"},
                     {"Lbl_a_0", L, "└→設計潮位より＋", 360, 1110, 1860, 255, "fra_a_2"},
                     {"txt_Yk", E, "", 2280, 1080, 900, 285, "fra_a_2"},
                     {"Lbl_a_1", L, "m 以上の検討面で使用", 3300, 1110, 1980, 255, "fra_a_2"},
                     {"Fra_ykSw_0", F, "越波する場合のｄ の取扱い", 120, 1500, 2640, 1000, "fra_a_2"},
                     {"Opt_ykSw_0", O, "壁体天端からの距離", 120, 300, 2400, 255, "Fra_ykSw_0"},
                     {"Opt_ykSw_1", O, "波圧作用高からの距離", 120, 600, 2400, 255, "Fra_ykSw_0"},
                     {"Fra_ykSw_1", F, "ｄ の下限高", 2880, 1500, 2400, 1000, "fra_a_2"},
                     {"Opt_ykSw_2", O, "検討面", 120, 300, 2160, 255, "Fra_ykSw_1"},
                     {"Opt_ykSw_3", O, "前趾点", 120, 600, 2160, 255, "Fra_ykSw_1"},
                     {"Fra_YkTei", F, "揚圧力の低減 （波圧時）", 120, 3600, 5400, 2400},
                     {"Opt_YkTei_0", O, "低減しない", 120, 300, 2160, 255, "Fra_YkTei"},
                     {"Opt_YkTei_1", O, "低減する ×n", 120, 600, 2160, 255, "Fra_YkTei"},
                     {"Opt_YkTei_2", O, "低減する ×1/n", 120, 900, 2160, 255, "Fra_YkTei"},
                     {"Lbl_a_5", L, "n", 360, 1290, 240, 255, "Fra_YkTei"},
                     {"Txt_YkTeiRt", E, "", 660, 1260, 900, 285, "Fra_YkTei"},
                     {"Fra_YkTeiLv", F, "低減対象検討点", 2400, 180, 2880, 2040, "Fra_YkTei"},
                     {"Opt_YkTeiLv_0", O, "全て", 120, 300, 2640, 255, "Fra_YkTeiLv"},
                     {"Opt_YkTeiLv_1", O, "最下検討点以外", 120, 630, 2640, 255, "Fra_YkTeiLv"},
                     {"Opt_YkTeiLv_2", O, "最上・最下検討点", 120, 960, 2640, 255, "Fra_YkTeiLv"},
                     {"Opt_YkTeiLv_3", O, "最下検討点のみ", 120, 1290, 2640, 255, "Fra_YkTeiLv"},
                     {"Opt_YkTeiLv_4", O, "最上検討点のみ", 120, 1620, 2640, 255, "Fra_YkTeiLv"},
                 });
}

// The reaction tab, a single column of six frames 900 high at a pitch of 960. They end at x =
// 4920, which leaves the space to their right for the picture pic_b that buildForms adds at x =
// 5160.
void DesignConditionsPage::buildTab3(QFrame* f) {
    // In the fra_b frames the numbers go in pairs: fra_b_n holds opt_b_(2n) and opt_b_(2n + 1), so
    // fra_b_2 has options 4 and 5. The two frames below them belong to the gm1 numbering and do
    // not follow this rule.
    form_.add(f, {
                     {"fra_b_0", F, "偏心量 ｅ<0 の場合の分散角", 120, 120, 4800, 900},
                     {"opt_b_0", O, "30゜+θ,30゜-θ （θ = tan-1(H/V) ）", 120, 300, 4500, 255, "fra_b_0"},
                     {"opt_b_1", O, "30゜     ,30゜     （θ = 0）", 120, 570, 4500, 255, "fra_b_0"},
                     {"fra_b_1", F, "背面側分散角", 120, 1080, 4800, 900},
                     {"opt_b_2", O, "30゜-θ  （θ = tan-1(H/V) ）", 120, 300, 4500, 255, "fra_b_1"},
                     {"opt_b_3", O, "30゜      （θ = 0）", 120, 570, 4500, 255, "fra_b_1"},
                     {"fra_b_2", F, "偏心量 e<0 の場合の反力", 120, 2040, 4800, 900},
                     {"opt_b_4", O, "等分布とする", 120, 300, 4500, 255, "fra_b_2"},
                     {"opt_b_5", O, "偏心の方向を逆にする", 120, 570, 4500, 255, "fra_b_2"},
                     {"fra_b_3", F, "２層目の地盤反力の計算方法", 120, 3000, 4800, 900},
                     {"opt_b_6", O, "１層目の地盤反力より求める", 120, 300, 4500, 255, "fra_b_3"},
                     {"opt_b_7", O, "壁体底面の地盤反力より求める", 120, 570, 4500, 255, "fra_b_3"},
                     {"fra_gm1_10", F, "反力計算時底面幅", 120, 3960, 4800, 900},
                     {"Opt_gm1_13", O, "自動（壁体底面幅）", 120, 300, 2200, 255, "fra_gm1_10"},
                     {"Opt_gm1_14", O, "入力幅を使用", 120, 570, 2200, 255, "fra_gm1_10"},
                     {"lbl_gm1_24", L, "底面幅", 2400, 600, 660, 255, "fra_gm1_10"},
                     {"txt_gm1_7", E, "", 3120, 570, 900, 285, "fra_gm1_10"},
                     {"fra_gm1_16", F, "荷重傾斜率 i<0.1 での帳票作成（Bishop）", 120, 4920, 4800, 900},
                     {"Opt_gm1_15", O, "検討を省略する", 120, 300, 4500, 255, "fra_gm1_16"},
                     {"Opt_gm1_16", O, "検討する", 120, 570, 4500, 255, "fra_gm1_16"},
                 });
}

// The backfill tab, two columns of three frames. Frame fra_c_n holds opt_c_(2n) and opt_c_(2n +
// 1), counted down the left column first; fra_c_5 is higher than the others because it also holds
// the button cmd_Urago under its second option.
void DesignConditionsPage::buildTab4(QFrame* f) {
    form_.add(f, {
                     {"fra_c_0", F, "裏込め土圧（漁港基準）", 120, 120, 5400, 900},
                     {"opt_c_0", O, "支持力計算で考慮しない", 120, 300, 5100, 255, "fra_c_0"},
                     {"opt_c_1", O, "支持力計算で考慮する", 120, 570, 5100, 255, "fra_c_0"},
                     {"fra_c_1", F, "裏込めが水位で分かれる場合（漁港基準）", 120, 1140, 5400, 900},
                     {"opt_c_2", O, "γ/γ'の比率でh1を換算する", 120, 300, 5100, 255, "fra_c_1"},
                     {"opt_c_3", O, "換算しない（全て水中として計算）", 120, 570, 5100, 255, "fra_c_1"},
                     {"fra_c_2", F, "裏込主働土圧鉛直分力の考慮（漁港基準：波の谷）", 120, 2160, 5400, 900},
                     {"opt_c_4", O, "考慮しない", 120, 300, 5100, 255, "fra_c_2"},
                     {"opt_c_5", O, "考慮する", 120, 570, 5100, 255, "fra_c_2"},
                     {"fra_c_3", F, "裏込抵抗の上限値", 5640, 120, 5400, 900},
                     {"opt_c_6", O, "計算値をそのまま使用", 120, 300, 5100, 255, "fra_c_3"},
                     {"opt_c_7", O, "水平力の合計値とする （ R≦ΣH ）", 120, 570, 5100, 255, "fra_c_3"},
                     {"fra_c_4", F, "裏込めが水位で分かれる場合（H19港湾基準a式）", 5640, 1140, 5400, 900},
                     {"opt_c_8", O, "全て水中として計算", 120, 300, 5100, 255, "fra_c_4"},
                     {"opt_c_9", O, "水上/水中で計算", 120, 570, 5100, 255, "fra_c_4"},
                     {"fra_c_5", F, "腹付工による照査（H30港湾基準）", 5640, 2160, 5400, 1320},
                     {"opt_c_10", O, "照査しない", 120, 300, 5100, 255, "fra_c_5"},
                     {"opt_c_11", O, "照査する（PH2max、PVの設定）", 120, 570, 5100, 255, "fra_c_5"},
                     {"cmd_Urago", B, "腹付工によるPH2max、PVの設定", 360, 870, 3600, 360, "fra_c_5"},
                 });
}

// Adds the fixed controls first and then the three load rows, whose boxes are numbered by row.
// Boxes 0, 1 and 14 of Txt_seru are single values in the table; the numbers 2 to 13 between them
// belong to the rows of the loop.
void DesignConditionsPage::buildTab5(QFrame* f) {
    form_.add(
        f,
        {
            {"Fra_BlkDv", F, "任意形状ブロック分割方向", 120, 120, 3600, 720},
            {"Opt_BlkDv_0", O, "縦切り", 120, 330, 1500, 255, "Fra_BlkDv"},
            {"Opt_BlkDv_1", O, "横切り", 1800, 330, 1500, 255, "Fra_BlkDv"},
            {"fra_gm1_21", F, "ケーソン水没時の浮力計算", 3840, 120, 4200, 900},
            {"Opt_gm1_26", O, "浮力部分断面積A×γw", 120, 300, 3900, 255, "fra_gm1_21"},
            {"Opt_gm1_27", O, "部材体積V×(γt－γ')", 120, 570, 3900, 255, "fra_gm1_21"},
            {"Fra_Seru", F, "セルラー抜け出しの検討", 120, 1140, 11160, 4920},
            {"", L,
             "中詰材を除いた重量モーメントを計算するため、セルラーブロックの中詰材にある「抜出しSW」を設定して下さい。",
             120, 270, 10900, 255, "Fra_Seru"},
            {"Fra_SeruSw", F, "", 120, 540, 2640, 600, "Fra_Seru"},
            {"Opt_Seru_0", O, "検討する", 120, 240, 1200, 255, "Fra_SeruSw"},
            {"Opt_Seru_1", O, "検討しない", 1320, 240, 1290, 255, "Fra_SeruSw"},
            {"", L, "土圧係数 K", 3000, 780, 1200, 255, "Fra_Seru"},
            {"Txt_seru_0", E, "", 4200, 750, 720, 285, "Fra_Seru"},
            {"", L, "摩擦係数 f", 5100, 780, 1200, 255, "Fra_Seru"},
            {"Txt_seru_1", E, "", 6300, 750, 720, 285, "Fra_Seru"},
            {"", L, "上載荷重 (kN/m2)", 7260, 780, 1620, 255, "Fra_Seru"},
            {"Txt_seru_14", E, "", 8940, 750, 900, 285, "Fra_Seru"},
            {"Fra_SeruLoad", F, "載荷重", 120, 1260, 10920, 2280, "Fra_Seru"},
            {"", L, "標  高", 1080, 240, 1200, 255, "Fra_SeruLoad"},
            {"", L, "上側", 600, 510, 900, 255, "Fra_SeruLoad"},
            {"", L, "下側", 1560, 510, 900, 255, "Fra_SeruLoad"},
            {"", L, "単重 水上 (kN/m3)", 2520, 510, 1620, 255, "Fra_SeruLoad"},
            {"", L, "単重 水中(kN/m3)", 4200, 510, 1620, 255, "Fra_SeruLoad"},
            {"", L, "上載土などを考慮する場合入力して下さい。", 6000, 600, 4800, 255, "Fra_SeruLoad"},
            {"", L,
             "中詰め材を考慮する場合、壁体構成のブロック編集で行って下さい。こちらで設定すると重複して作用することにな"
             "ります。",
             6000, 960, 4800, 900, "Fra_SeruLoad"},
        });
    // Each load row takes four consecutive numbers starting at 4 * r + 2, in the order upper
    // level, lower level, unit weight above water, unit weight under water. The third row has 10
    // to 13, so a fourth would start at 14, which is already the surcharge box.
    for (int r = 0; r < 3; ++r) {
        const int y = 810 + 360 * r;
        // The strings made here live until the end of this statement, so the pointers from c_str()
        // are good for the whole call to add but not after it.
        form_.add(form_.frame("Fra_SeruLoad"), {{"", L, std::to_string(r + 1).c_str(), 240, y + 30, 300, 255},
                                                {nm("Txt_seru", 4 * r + 2).c_str(), E, "", 600, y, 900, 285},
                                                {nm("Txt_seru", 4 * r + 3).c_str(), E, "", 1560, y, 900, 285},
                                                {nm("Txt_seru", 4 * r + 4).c_str(), E, "", 2520, y, 1500, 285},
                                                {nm("Txt_seru", 4 * r + 5).c_str(), E, "", 4200, y, 1500, 285}});
    }
    // The two long notes in this frame have no name to look them up by, so word wrap is switched
    // on for the frame's labels as a whole. The long note at the top of Fra_Seru is not among
    // them: it is a child of the outer frame and has 10900 twips for its one line.
    for (QLabel* l : form_.frame("Fra_SeruLoad")->findChildren<QLabel*>()) l->setWordWrap(true);
}

// The anchor tab. Fra_Anka_5, Fra_Anka_11 and Fra_Anka_12 stand on the same spot, (3840, 1800), as
// three forms of the allowable load, so at most one of them may be visible at a time. Neither this
// method nor buildForms hides any of the three; the choice has to be made before the tab is shown.
// Together with the loops below the table, the numbers 0 to 32 of Txt_Anka are each used once.
void DesignConditionsPage::buildTab6(QFrame* f) {
    form_.add(
        f, {
               {"Fra_Anka_0", F, "アンカー工法による検討", 120, 120, 11280, 6000},
               {"lbl_Anka_58", L, "※裏込抵抗との併用不可", 6000, 0, 2400, 255, "Fra_Anka_0"},
               {"lbl_Anka_59", L, "※津波トライアルでの検討不可", 8520, 0, 2520, 255, "Fra_Anka_0"},
               {"Fra_Anka_1", F, "検討", 120, 360, 3600, 720, "Fra_Anka_0"},
               {"Opt_Anka_0", O, "検討する", 120, 330, 1500, 255, "Fra_Anka_1"},
               {"Opt_Anka_1", O, "検討しない", 1800, 330, 1500, 255, "Fra_Anka_1"},
               {"Fra_Anka_2", F, "アンカー諸元", 120, 1140, 3600, 1560, "Fra_Anka_0"},
               {"lbl_Anka_0", L, "アンカー傾角 α (度)", 120, 330, 2340, 255, "Fra_Anka_2"},
               {"Txt_Anka_0", E, "", 2580, 300, 900, 285, "Fra_Anka_2"},
               {"lbl_Anka_1", L, "アンカー設置位置 x (m)", 120, 630, 2340, 255, "Fra_Anka_2"},
               {"Txt_Anka_1", E, "", 2580, 600, 900, 285, "Fra_Anka_2"},
               {"lbl_Anka_2", L, "アンカー設置位置 y (m)", 120, 930, 2340, 255, "Fra_Anka_2"},
               {"Txt_Anka_2", E, "", 2580, 900, 900, 285, "Fra_Anka_2"},
               {"lbl_Anka_3", L, "アンカー設置間隔 L (m)", 120, 1230, 2340, 255, "Fra_Anka_2"},
               {"Txt_Anka_3", E, "", 2580, 1200, 900, 285, "Fra_Anka_2"},
               {"Fra_Anka_4", F, "アンカー体長", 120, 2760, 3600, 3120, "Fra_Anka_0"},
               {"lbl_Anka_4", L, "許容付着応力度τa (N/mm2)", 120, 270, 3300, 255, "Fra_Anka_4"},
               {"lbl_Anka_5", L, "アンカー周面の摩擦抵抗τ (N/mm2)", 120, 840, 2520, 420, "Fra_Anka_4"},
               {"Txt_Anka_5", E, "", 2700, 900, 780, 285, "Fra_Anka_4"},
               {"lbl_Anka_6", L, "安全率 Fs", 120, 1260, 3300, 255, "Fra_Anka_4"},
               {"lbl_Anka_7", L, "削孔径 dA (mm)", 120, 1980, 2520, 255, "Fra_Anka_4"},
               {"Txt_Anka_18", E, "", 2700, 1950, 780, 285, "Fra_Anka_4"},
               {"lbl_Anka_8", L, "丸め単位 (m)", 120, 2310, 2520, 255, "Fra_Anka_4"},
               {"Txt_Anka_8", E, "", 2700, 2280, 780, 285, "Fra_Anka_4"},
               {"lbl_Anka_9", L, "最小長 (m)", 120, 2640, 2520, 255, "Fra_Anka_4"},
               {"Txt_Anka_9", E, "", 2700, 2610, 780, 285, "Fra_Anka_4"},
               {"Fra_Anka_3", F, "設計アンカー張力(kN/m)", 3840, 360, 3600, 1320, "Fra_Anka_0"},
               {"lbl_Anka_10", L, "0.0とした場合、内部計算した必要アンカー張力を使用します。", 120, 240, 3360, 420,
                "Fra_Anka_3"},
               {"Fra_Anka_5", F, "許容荷重Tas 安全率", 3840, 1800, 3600, 1200, "Fra_Anka_0"},
               {"lbl_Anka_11", L, "安全率法                     Tas = 1/F･Tus", 120, 300, 3360, 255, "Fra_Anka_5"},
               {"Fra_Anka_11", F, "許容荷重Tas 部分係数f", 3840, 1800, 3600, 1200, "Fra_Anka_0"},
               {"lbl_Anka_12", L, "部分係数法                   Tas = f･Tus", 120, 300, 3360, 255, "Fra_Anka_11"},
               {"Fra_Anka_12", F, "許容荷重Ta  部分係数", 3840, 1800, 3600, 1830, "Fra_Anka_0"},
               {"lbl_Anka_13", L, "部分係数法                       Ta = γR/(m・γs)・Tys", 120, 240, 3360, 450,
                "Fra_Anka_12"},
               {"lbl_Anka_14", L, "γR", 1200, 720, 600, 255, "Fra_Anka_12"},
               {"lbl_Anka_15", L, "γS", 2000, 720, 600, 255, "Fra_Anka_12"},
               {"lbl_Anka_16", L, "m", 2800, 720, 600, 255, "Fra_Anka_12"},
               {"Fra_Anka_6", F, "アンカー張力の考慮", 7560, 360, 3600, 900, "Fra_Anka_0"},
               {"Opt_Anka_2", O, "全検討点で考慮する", 120, 300, 3300, 255, "Fra_Anka_6"},
               {"Opt_Anka_3", O, "検討点毎に指定する(検討点設定画面で)", 120, 570, 3420, 255, "Fra_Anka_6"},
               {"Fra_Anka_7", F, "アンカー水平力の取扱い", 7560, 1380, 3600, 1020, "Fra_Anka_0"},
               {"Opt_Anka_4", O, "作用力として", 120, 300, 1600, 255, "Fra_Anka_7"},
               {"Opt_Anka_5", O, "抵抗力として", 120, 600, 1600, 255, "Fra_Anka_7"},
               {"Opt_Anka_6", O, "抵抗力として（μ内）", 1740, 600, 1700, 255, "Fra_Anka_7"},
               {"Fra_Anka_8", F, "アンカー水平力Ｍの取扱い", 7560, 2520, 3600, 900, "Fra_Anka_0"},
               {"Opt_Anka_7", O, "転倒モーメントとして", 120, 300, 3300, 255, "Fra_Anka_8"},
               {"Opt_Anka_8", O, "抵抗モーメントとして", 120, 570, 3300, 255, "Fra_Anka_8"},
               {"Fra_Anka_10", F, "アンカー種類", 7560, 3540, 3600, 720, "Fra_Anka_0"},
               {"Opt_Anka_11", O, "タイブルアンカー", 120, 330, 1815, 255, "Fra_Anka_10"},
               {"Opt_Anka_12", O, "EHDアンカー", 1935, 330, 1485, 255, "Fra_Anka_10"},
               {"Fra_Anka_9", F, "浮き上りの考慮", 7560, 4380, 3600, 1500, "Fra_Anka_0"},
               {"lbl_Anka_26", L, "※壁体底面にアンカーが配置    される場合が対象。", 120, 240, 3300, 420, "Fra_Anka_9"},
               {"Opt_Anka_9", O, "考慮しない", 120, 750, 1500, 255, "Fra_Anka_9"},
               {"Opt_Anka_10", O, "考慮する", 120, 1050, 1500, 255, "Fra_Anka_9"},
               {"Txt_Anka_17", E, "", 1680, 1020, 900, 285, "Fra_Anka_9"},
           });
    // The rows of three actions: bond stress, Fs, design tension, the two allowable loads.
    static const char* const actions[3] = {"波圧時", "地震時", "津波時"};
    // One line of three boxes, one per action: the frame it goes into, its y there, and the
    // Txt_Anka numbers in the order waves, earthquake, tsunami. The numbers are listed because no
    // formula gives them; the safety factor row, for instance, has 6, 7 and 16.
    struct Row {
        const char* frame;
        int y;
        std::array<int, 3> boxes;
    };
    const Row rows[] = {{"Fra_Anka_4", 540, {4, 19, 20}},
                        {"Fra_Anka_4", 1560, {6, 7, 16}},
                        {"Fra_Anka_3", 780, {10, 11, 12}},
                        {"Fra_Anka_5", 720, {13, 14, 15}},
                        {"Fra_Anka_11", 720, {21, 22, 23}}};
    // The counter runs on across the rows, so the order of the table above fixes the label names:
    // the first row gets 40 to 42, the last 52 to 54. A row put in between would rename the labels
    // after it, and a sixth row would run into 55, where the next loop begins.
    int label = 40;  // labels 40 to 54
    for (const Row& r : rows)
        for (int i = 0; i < 3; ++i) {
            // Caption and box are 560 wide each and follow one another without a gap; the three
            // pairs start at 120, 1280 and 2440, and the last ends at 3560 in a frame of 3600.
            const int x = 120 + 1160 * i;
            form_.add(form_.frame(r.frame), {{nm("lbl_Anka", label++).c_str(), L, actions[i], x, r.y + 30, 560, 255},
                                             {nm("Txt_Anka", r.boxes[i]).c_str(), E, "", x + 560, r.y, 560, 285}});
        }
    // The factors of Fra_Anka_12 form a grid of actions by γR, γS and m, numbered row by row from
    // 24: the m of the earthquake row (row 1, k = 2) is Txt_Anka_29. Rows are only 270 apart so
    // that the grid ends at 1785 inside the frame's 1830, and the boxes are therefore 255 high
    // instead of the usual 285.
    for (int row = 0; row < 3; ++row) {
        const int y = 990 + 270 * row;
        form_.add(form_.frame("Fra_Anka_12"),
                  {{nm("lbl_Anka", 55 + row).c_str(), L, actions[row], 120, y + 15, 900, 255}});
        for (int k = 0; k < 3; ++k)
            form_.add(form_.frame("Fra_Anka_12"),
                      {{nm("Txt_Anka", 24 + 3 * row + k).c_str(), E, "", 1000 + 800 * k, y, 720, 255}});
    }
    // These four captions are longer than their width, and the table gives them a height of 420 or
    // 450 for a second line; without word wrap the text would be cut off at the right edge.
    form_.label("lbl_Anka_10")->setWordWrap(true);
    form_.label("lbl_Anka_5")->setWordWrap(true);
    form_.label("lbl_Anka_13")->setWordWrap(true);
    form_.label("lbl_Anka_26")->setWordWrap(true);
}

// Two halves: the table with the output options and the empty frame Fra_Names, then the loops that
// fill that frame with four inner frames of six name boxes. Fra_Marume2 and Command4 are built
// here although buildForms hides them afterwards.
void DesignConditionsPage::buildTab7(QFrame* f) {
    // A child widget is clipped at the edge of its parent, so the frame has to be made large
    // enough for the names. The other build methods leave the size of their frame as they got it.
    f->resize(px(kOtherTabWidth), px(kOtherTabHeight));
    form_.add(
        f, {
               {"fra_gm1_1", F, "ケーソン細部設計用出力ファイル(*.KSN)", 120, 120, 3600, 900},
               {"Opt_gm1_2", O, "許容応力度法", 120, 300, 3300, 255, "fra_gm1_1"},
               {"Opt_gm1_3", O, "限界状態設計法", 120, 570, 3300, 255, "fra_gm1_1"},
               {"Fra_KntSw", F, "検討点表記", 120, 1140, 3600, 900},
               {"Opt_KntSw_0", O, "a点、b点・・・", 120, 300, 3300, 255, "Fra_KntSw"},
               {"Opt_KntSw_1", O, "Sec.1、Sec.2・・・", 120, 570, 3300, 255, "Fra_KntSw"},
               {"Fra_Marume", F, "丸め方法", 120, 2160, 3600, 1500},
               {"Opt_Marume_0", O, "五捨五入（JIS Z8401 規則A）", 120, 300, 3360, 255, "Fra_Marume"},
               {"Opt_Marume_1", O, "四捨五入（JIS Z8401 規則B）", 120, 570, 3360, 255, "Fra_Marume"},
               {"Fra_Marume2", F, "桁数", 120, 900, 3360, 540, "Fra_Marume"},
               {"Opt_Marume_2", O, "3桁", 120, 240, 1200, 255, "Fra_Marume2"},
               {"Opt_Marume_3", O, "2桁", 1560, 240, 1200, 255, "Fra_Marume2"},
               {"fra_gm1_26", F, "摩擦係数 桁数", 120, 3780, 3600, 720},
               {"Opt_gm1_37", O, "2桁", 120, 330, 1500, 255, "fra_gm1_26"},
               {"Opt_gm1_38", O, "3桁", 1800, 330, 1500, 255, "fra_gm1_26"},
               {"Fra_Result", F, "結果一覧表作成", 120, 4620, 3600, 900},
               {"Chk_gm1B_0", C, "図形式", 120, 300, 3360, 255, "Fra_Result"},
               {"Chk_gm1B_1", C, "表形式(Word、Excelコンバータ用)", 120, 570, 3360, 255, "Fra_Result"},
               {"Command4", B, "名称詳細設定", 120, 5640, 1800, 420},
               {"fra_gm1_18", F, "帳票　見出し順序", 3840, 120, 4800, 1200},
               {"Opt_gm1_21", O, "潮位-状態-方向 (H.W.L. +9.999m 波圧時-波の山)", 120, 300, 4560, 255, "fra_gm1_18"},
               {"Opt_gm1_22", O, "状態-方向-潮位 (波圧時-波の山 H.W.L. +9.999m)", 120, 570, 4560, 255, "fra_gm1_18"},
               {"Opt_gm1_23", O, "状態-潮位-方向 (波圧時 H.W.L. +9.999m　波の山)", 120, 840, 4560, 255, "fra_gm1_18"},
               {"fra_gm1_20", F, "帳票　見出し印字", 8760, 120, 2520, 900},
               {"Opt_gm1_24", O, "見出し1　印字しない", 120, 300, 2300, 255, "fra_gm1_20"},
               {"Opt_gm1_25", O, "見出し1　印字する", 120, 570, 2300, 255, "fra_gm1_20"},
               {"fra_gm1_22", F, "帳票　壁体、各外力のハッチング", 8760, 1140, 2580, 900},
               {"Opt_gm1_28", O, "ハッチングしない", 120, 300, 2300, 255, "fra_gm1_22"},
               {"Opt_gm1_29", O, "ハッチングする", 120, 570, 2300, 255, "fra_gm1_22"},
               {"fra_gm1_25", F, "ケーソン範囲での切取り （ケーソン細部設計用）", 3840, 1440, 4800, 1260},
               {"Opt_gm1_34", O, "切取らない", 120, 300, 2200, 255, "fra_gm1_25"},
               {"Opt_gm1_35", O, "切取る(自動)", 120, 570, 2200, 255, "fra_gm1_25"},
               {"Opt_gm1_36", O, "切取る(範囲指定：X座標)", 120, 840, 2460, 255, "fra_gm1_25"},
               {"lbl_gm1_56", L, "港外側Ｘ", 3000, 300, 840, 255, "fra_gm1_25"},
               {"lbl_gm1_57", L, "港内側X", 3900, 300, 840, 255, "fra_gm1_25"},
               {"lbl_gm1_54", L, "揚圧力", 2460, 600, 540, 255, "fra_gm1_25"},
               {"txt_gm1_19", E, "", 3000, 570, 840, 285, "fra_gm1_25"},
               {"txt_gm1_20", E, "", 3900, 570, 840, 285, "fra_gm1_25"},
               {"lbl_gm1_55", L, "反力", 2595, 900, 405, 255, "fra_gm1_25"},
               {"txt_gm1_21", E, "", 3000, 870, 840, 285, "fra_gm1_25"},
               {"txt_gm1_22", E, "", 3900, 870, 840, 285, "fra_gm1_25"},
               {"Fra_Names", F, "帳票各名称", 3840, kNamesTop, kNamesWidth, kNamesHeight},
           });
    // The order of the titles decides which block of six boxes an inner frame holds: frame j
    // starts at txt_gm1B_(6 * j), so the state names have 0 to 11 and the direction names 12 to
    // 23.
    static const char* const inner[4] = {"状態の名称（部分係数法）", "状態の名称（安全率法）",
                                         "作用方向の名称（港外→港内）", "作用方向の名称（港外←港内）"};
    static const char* const actions[3] = {"波圧時", "地震時", "津波時"};
    // A name takes up to 58 characters: each box shows it on three lines (58 half-width
    // letters, or as many full-width characters as are as wide), so the four frames and the
    // frame around them stand wider and higher than in the form, and the tab and the window
    // with them.
    for (int j = 0; j < 4; ++j) {
        // Kept in a variable because the name is needed twice: to create the frame and, in the
        // loop below, to find it again as the parent of the boxes. The frames fill the two by two
        // field row by row: j % 2 is the column and j / 2 the row, so j = 2 stands at the lower
        // left, at (120, 2775).
        const std::string frame = nm("Fra_Names", j);
        form_.add(form_.frame("Fra_Names"), {{frame.c_str(), F, inner[j], 120 + (kNameFrameWidth + 60) * (j % 2),
                                              240 + (kNameFrameHeight + 60) * (j / 2), kNameFrameWidth,
                                              kNameFrameHeight}});
        // Within a frame the left column has the first three numbers and the right column the next
        // three: for j = 2, i = 1 the boxes are 13 and 16. The caption is centred on the
        // three-line box, (675 - 255) / 2 = 210 below its top.
        for (int i = 0; i < 3; ++i) {
            const int y = 300 + kNameRowPitch * i;
            form_.add(form_.frame(frame),
                      {{"", L, actions[i], 120, y + (kNameBoxHeight - 255) / 2, 600, 255},
                       {nm("txt_gm1B", 6 * j + i).c_str(), W, "", 720, y, kNameBoxWidth, kNameBoxHeight},
                       {nm("txt_gm1B", 6 * j + 3 + i).c_str(), W, "", 780 + kNameBoxWidth, y, kNameBoxWidth,
                        kNameBoxHeight}});
        }
    }
}

// Builds the eight tabs and then treats their controls across tab borders: pictures, number rules,
// typing limits, hidden controls. These later steps find the controls as children of the frames or
// by name, so they have to stay behind the build calls. The position of a frame in the array is
// the number of its tab.
void DesignConditionsPage::buildForms(const std::array<QFrame*, 8>& frames) {
    buildTab0(frames[0]);
    buildTab1(frames[1]);
    buildTab2(frames[2]);
    buildTab3(frames[3]);
    buildTab4(frames[4]);
    buildTab5(frames[5]);
    buildTab6(frames[6]);
    buildTab7(frames[7]);
    // The pictures of the uplift and the reaction tabs.
    auto pictureBox = [](QWidget* parent, const char* name, int x, int y, int w, int h) {
        // The tab's frame becomes the label's parent and deletes it with itself; pictures_ keeps a
        // plain pointer and must not delete it.
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(form::pxRect(x, y, w, h));
        return l;
    };
    // The index is the one picture() takes: 0 for the uplift tab, 1 for the reaction tab.
    pictures_[0] = pictureBox(frames[2], "pic_a", 6120, 2880, kDesignPictureWidth, kDesignPictureHeight);
    pictures_[1] = pictureBox(frames[3], "pic_b", 5160, 240, kDesignPictureWidth, kDesignPictureHeight);
    // Box lengths: typing stops at the limit; a longer value read from a data file shows whole
    // and is kept (a box's own maximum length would cut it, and the store would take it cut).
    // Every box but the names takes only numbers, and shows them in its format once left.
    for (QFrame* frame : frames)
        for (QLineEdit* e : frame->findChildren<QLineEdit*>()) {
            // The widget's object name is the control's name from the tables, and it decides about
            // the format. The search goes down through nested frames, so a new number box in any
            // table gets its rule without an entry here, while a new box for text has to be known
            // to designTextBox.
            const std::string name = e->objectName().toStdString();
            if (designTextBox(name)) continue;
            // The rule runs later, long after this loop, so it holds a copy of the name. It asks
            // for the selected uplift reduction each time it runs, because the format may depend
            // on the choice made by then. It also uses the page through this and reads the option
            // groups, so the page has to outlive the boxes' use of the rule and buildGroups has to
            // have run before it is first applied.
            numberRule(e, [this, name](const QString& t) {
                return u(leaveText(name, t.toStdString(), selected("upliftReduction")));
            });
        }
    limitTyping(form_.edit("txt_gm1_0"), 58);
    // Seven characters hold a value such as "400.000". The list jumps from 7 to 16 because 8 to 15
    // are the tide names and levels of buildTab0; a limit of 7 would stop a tide name at less than
    // half of the 15 half-width characters its heading allows.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23, 24})
        limitTyping(form_.edit(controlName("txt_gm1", i).toStdString()), 7);
    // 24 boxes are the four name frames of buildTab7 with six boxes each; a further frame there
    // needs a higher bound here.
    for (int i = 0; i < 24; ++i) limitTyping(form_.edit(controlName("txt_gm1B", i).toStdString()), 58);
    // Laid out hidden (and disabled): nothing on the page shows them. The case titles'
    // dialog opens from the main window's menu, not by the page's own button.
    for (const char* name : {"fra_gm1_23", "fra_gm1_24", "Opt_gm1_30", "Opt_gm1_31", "Opt_gm1_32", "Opt_gm1_33",
                             "Opt_Anka_6", "Fra_Marume2", "Opt_Marume_2", "Opt_Marume_3", "Command4"}) {
        // The options inside the two gm1 frames and inside Fra_Marume2 are listed along with their
        // frames on purpose: in Qt a child that was disabled or hidden itself stays so when its
        // parent is enabled or shown again. The controls go on existing, so looking them up by
        // name still works.
        widget(name)->setEnabled(false);
        widget(name)->hide();
    }
    // This box beside Opt_Anka_10 is hidden but, unlike the controls in the list above, not
    // disabled, so its enabled state remains as it was.
    form_.edit("Txt_Anka_17")->hide();
}

// Turns the option lists of designOptionGroups into Qt button groups, found by name in groups_.
// The options have to exist already, so this comes after buildForms. A button belongs to one
// QButtonGroup at a time; an option listed under two names would end up in the later group only.
void DesignConditionsPage::buildGroups() {
    for (const OptionGroupDef& g : designOptionGroups()) {
        // The page is the parent and deletes the group with itself, so the pointers in groups_
        // stay valid as long as the page lives. A QButtonGroup is exclusive by default: checking
        // one member clears the others, even when they stand in different frames.
        auto* group = new QButtonGroup(this);
        // The id given to a button is its position in the member list, so that order is what a
        // selected position means; reordering the members changes it. The id is passed explicitly
        // because Qt would otherwise hand out negative ids of its own, and -1 is what a group
        // reports when nothing is checked.
        for (std::size_t i = 0; i < g.members.size(); ++i)
            group->addButton(form_.option(g.members[i]), static_cast<int>(i));
        groups_[g.name] = group;
    }
}

}  // namespace design
