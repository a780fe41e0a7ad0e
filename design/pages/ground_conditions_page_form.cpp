// The ground conditions page's two forms: the section-type sub-tab and the section frame
// with its frames, fields, computed labels, level table and sketch.
#include "design/pages/ground_conditions_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace design {

using form::Kind;
using form::u;

namespace {

// Size of a box in the form's own units, those of the tables below, which px and pxRect turn into
// pixels. The caption beside a box starts 60 units lower, to stand level with its text.
constexpr int kBoxW = 855, kBoxH = 270;
// The rock's bearing capacities are wider than the form's boxes: "9999.999" kN/m2 stands whole.
constexpr int kRockBoxW = 900;

std::string nameOf(const char* prefix, int i) { return form::controlName(prefix, i).toStdString(); }

}  // namespace

// Runs from the constructor before the option groups and handlers are made, since those look the
// controls up by the names given here. Renaming a control therefore means changing its lookups in
// the page code as well.
void GroundConditionsPage::buildTypesFrame(QFrame* f) {
    // A row gives name, kind, caption, left, top, width, height and, if any, the parent, listed
    // before its children. A child's place counts from the parent's corner: opt_gm3_1 at 240, 750
    // stands at 600, 1650 of the whole frame. Options 0 to 4 choose the section, 5 to 10 its kind.
    // lbl_gm3_0 is the heading, so section s shows its kind in label s + 1. Those labels start on
    // the unset caption, for which countChosen keeps the tab closed.
    form_.add(f, {
                     {"lbl_gm3_0", Kind::Label, "検討断面数", 360, 360, 1200, 255},
                     {"cbo_gm3", Kind::ComboBox, "", 1680, 300, 855, 315},
                     {"fra_gm3_0", Kind::Frame, "検討断面", 360, 900, 4200, 2400},
                     {"opt_gm3_0", Kind::Option, "断面Ａ", 240, 360, 1200, 255, "fra_gm3_0"},
                     {"opt_gm3_1", Kind::Option, "断面Ｂ", 240, 750, 1200, 255, "fra_gm3_0"},
                     {"opt_gm3_2", Kind::Option, "断面Ｃ", 240, 1140, 1200, 255, "fra_gm3_0"},
                     {"opt_gm3_3", Kind::Option, "断面Ｄ", 240, 1530, 1200, 255, "fra_gm3_0"},
                     {"opt_gm3_4", Kind::Option, "断面Ｅ", 240, 1920, 1200, 255, "fra_gm3_0"},
                     {"lbl_gm3_1", Kind::Label, ground::kUnsetCaption, 1560, 360, 2500, 255, "fra_gm3_0"},
                     {"lbl_gm3_2", Kind::Label, ground::kUnsetCaption, 1560, 750, 2500, 255, "fra_gm3_0"},
                     {"lbl_gm3_3", Kind::Label, ground::kUnsetCaption, 1560, 1140, 2500, 255, "fra_gm3_0"},
                     {"lbl_gm3_4", Kind::Label, ground::kUnsetCaption, 1560, 1530, 2500, 255, "fra_gm3_0"},
                     {"lbl_gm3_5", Kind::Label, ground::kUnsetCaption, 1560, 1920, 2500, 255, "fra_gm3_0"},
                     {"fra_gm3_1", Kind::Frame, "断面ﾀｲﾌﾟ", 4800, 900, 3600, 2760},
                     {"opt_gm3_5", Kind::Option, "砂質土地盤", 240, 360, 3200, 255, "fra_gm3_1"},
                     {"opt_gm3_6", Kind::Option, "砂質土地盤＋粘性土地盤", 240, 750, 3200, 255, "fra_gm3_1"},
                     {"opt_gm3_7", Kind::Option, "粘性土地盤", 240, 1140, 3200, 255, "fra_gm3_1"},
                     {"opt_gm3_8", Kind::Option, "砂質土地盤＋ＳＣＰ改良地盤", 240, 1530, 3200, 255, "fra_gm3_1"},
                     {"opt_gm3_9", Kind::Option, "ＳＣＰ改良地盤", 240, 1920, 3200, 255, "fra_gm3_1"},
                     {"opt_gm3_10", Kind::Option, "岩盤", 240, 2310, 3200, 255, "fra_gm3_1"},
                 });
    auto* list = form_.combo("cbo_gm3");
    // Item n stands for n sections, so the index serves as the count without conversion. Adding
    // the first item makes it current and gives a change signal, which no handler hears yet.
    for (int n = 0; n <= ground::kSections; ++n) list->addItem(u(ground::countItem(n)));
}

// Builds one set of controls for all sections: fillSection puts a section's values into them, and
// layoutSection shows the frames its kind needs, which is why several frames below can share a
// place.
void GroundConditionsPage::buildSectionFrame(QFrame* f) {
    // Frames 1 and 7 both start at 4860, 3360 and frame 10 lies across them, so they rely on
    // layoutSection to show the right ones. The number of a txt_gm4 box is the field number used
    // by ground::fieldOf and the hints; 34 has no box. Rows with an empty name are fixed captions
    // that the page code does not look up. The arrow button beside a computed label copies its
    // value into the box on the right.
    form_.add(f, {
                     // The γa boxes, outside the frames.
                     {"", Kind::Label, "γa", 6060, 2160, 360, 195},
                     {"txt_gm4_2", Kind::LineEdit, "", 6420, 2100, kBoxW, kBoxH},
                     {"", Kind::Label, "γa’", 6060, 2460, 360, 195},
                     {"txt_gm4_3", Kind::LineEdit, "", 6420, 2400, kBoxW, kBoxH},
                     // Sandy ground.
                     {"fra_gm4_0", Kind::Frame, "砂質土地盤", 240, 3360, 4485, 2910},
                     {"", Kind::Label, "β", 120, 330, 420, 195, "fra_gm4_0"},
                     {"txt_gm4_10", Kind::LineEdit, "", 600, 270, kBoxW, kBoxH, "fra_gm4_0"},
                     {"", Kind::Label, "※港湾(部分係数法)  1.0", 1560, 240, 2800, 195, "fra_gm4_0"},
                     {"", Kind::Label, "漁港(安全率法) 0.5", 1740, 450, 2600, 195, "fra_gm4_0"},
                     {"", Kind::Label, "平均N値", 120, 720, 900, 195, "fra_gm4_0"},
                     {"txt_gm4_11", Kind::LineEdit, "", 1080, 660, kBoxW, kBoxH, "fra_gm4_0"},
                     // The formula list takes the frame's width, so that its longest item
                     // ("土被り圧考慮 φ=25+3.2*(100N/(70+pvo'))^0.5") shows whole; its button
                     // stands on the row above, beside the mean N value.
                     {"cbo_gm4", Kind::ComboBox, "", 120, 1020, 4245, 300, "fra_gm4_0"},
                     {"cmd_gm4_5", Kind::Button, "φの算定", 3120, 660, 1200, 300, "fra_gm4_0"},
                     {"", Kind::Label, "φ", 120, 1470, 360, 195, "fra_gm4_0"},
                     {"lbl_gm4_17", Kind::Label, "0.00", 480, 1410, 735, kBoxH, "fra_gm4_0"},
                     {"cmd_gm4_0", Kind::Button, "→", 1260, 1410, 375, kBoxH, "fra_gm4_0"},
                     {"txt_gm4_12", Kind::LineEdit, "", 1680, 1410, kBoxW, kBoxH, "fra_gm4_0"},
                     {"", Kind::Label, "Nγ", 120, 1800, 360, 195, "fra_gm4_0"},
                     {"lbl_gm4_18", Kind::Label, "0.00", 480, 1740, 735, kBoxH, "fra_gm4_0"},
                     {"cmd_gm4_1", Kind::Button, "→", 1260, 1740, 375, kBoxH, "fra_gm4_0"},
                     {"txt_gm4_13", Kind::LineEdit, "", 1680, 1740, kBoxW, kBoxH, "fra_gm4_0"},
                     {"", Kind::Label, "Nq", 120, 2130, 360, 195, "fra_gm4_0"},
                     {"lbl_gm4_19", Kind::Label, "0.00", 480, 2070, 735, kBoxH, "fra_gm4_0"},
                     {"cmd_gm4_2", Kind::Button, "→", 1260, 2070, 375, kBoxH, "fra_gm4_0"},
                     {"txt_gm4_14", Kind::LineEdit, "", 1680, 2070, kBoxW, kBoxH, "fra_gm4_0"},
                     {"Fra_Jb_NrNq", Kind::Frame, "Nγ,Nqの算出", 2700, 1380, 1680, 1200, "fra_gm4_0"},
                     {"Opt_Jb_NrNq_0", Kind::Option, "入力値（漁港）", 120, 360, 1500, 255, "Fra_Jb_NrNq"},
                     {"Opt_Jb_NrNq_1", Kind::Option, "計算値（港湾）", 120, 750, 1500, 255, "Fra_Jb_NrNq"},
                     // Clayey ground.
                     {"fra_gm4_1", Kind::Frame, "粘性土地盤", 4860, 3360, 2985, 1485},
                     {"", Kind::Label, "ｋ (kN/m3)", 120, 390, 1600, 195, "fra_gm4_1"},
                     {"txt_gm4_15", Kind::LineEdit, "", 1800, 330, kBoxW, kBoxH, "fra_gm4_1"},
                     {"", Kind::Label, "ｃ (kN/m2)", 120, 750, 1600, 195, "fra_gm4_1"},
                     {"txt_gm4_16", Kind::LineEdit, "", 1800, 690, kBoxW, kBoxH, "fra_gm4_1"},
                     {"", Kind::Label, "粘着力基準高", 120, 1110, 1600, 195, "fra_gm4_1"},
                     {"txt_gm4_24", Kind::LineEdit, "", 1800, 1050, kBoxW, kBoxH, "fra_gm4_1"},
                     // SCP-improved ground.
                     {"fra_gm4_2", Kind::Frame, "ＳＣＰ改良地盤", 8280, 3360, 2820, 3000},
                     {"", Kind::Label, "αs", 120, 360, 1200, 195, "fra_gm4_2"},
                     {"txt_gm4_17", Kind::LineEdit, "", 1800, 300, kBoxW, kBoxH, "fra_gm4_2"},
                     {"", Kind::Label, "γs", 120, 690, 1200, 195, "fra_gm4_2"},
                     {"txt_gm4_18", Kind::LineEdit, "", 1800, 630, kBoxW, kBoxH, "fra_gm4_2"},
                     {"", Kind::Label, "φs", 120, 1020, 1200, 195, "fra_gm4_2"},
                     {"txt_gm4_19", Kind::LineEdit, "", 1800, 960, kBoxW, kBoxH, "fra_gm4_2"},
                     {"", Kind::Label, "Nγ", 60, 1350, 360, 195, "fra_gm4_2"},
                     {"lbl_gm4_26", Kind::Label, "0.00", 420, 1290, 735, kBoxH, "fra_gm4_2"},
                     {"cmd_gm4_3", Kind::Button, "→", 1200, 1290, 375, kBoxH, "fra_gm4_2"},
                     {"txt_gm4_20", Kind::LineEdit, "", 1800, 1290, kBoxW, kBoxH, "fra_gm4_2"},
                     {"", Kind::Label, "Nq", 60, 1680, 360, 195, "fra_gm4_2"},
                     {"lbl_gm4_27", Kind::Label, "0.00", 420, 1620, 735, kBoxH, "fra_gm4_2"},
                     {"cmd_gm4_4", Kind::Button, "→", 1200, 1620, 375, kBoxH, "fra_gm4_2"},
                     {"txt_gm4_21", Kind::LineEdit, "", 1800, 1620, kBoxW, kBoxH, "fra_gm4_2"},
                     {"", Kind::Label, "ｋ (kN/m3)", 120, 2010, 1600, 195, "fra_gm4_2"},
                     {"txt_gm4_22", Kind::LineEdit, "", 1800, 1950, kBoxW, kBoxH, "fra_gm4_2"},
                     {"", Kind::Label, "ｃ (kN/m2)", 120, 2340, 1600, 195, "fra_gm4_2"},
                     {"txt_gm4_23", Kind::LineEdit, "", 1800, 2280, kBoxW, kBoxH, "fra_gm4_2"},
                     {"", Kind::Label, "粘着力基準高", 120, 2670, 1600, 195, "fra_gm4_2"},
                     {"txt_gm4_25", Kind::LineEdit, "", 1800, 2610, kBoxW, kBoxH, "fra_gm4_2"},
                     // Depths and unit weights (frames without a border).
                     {"fra_gm4_3", Kind::Frame, "", 5940, 1200, 1455, 855},
                     {"lbl_gm4_0", Kind::Label, "ＤS1", 60, 120, 480, 195, "fra_gm4_3"},
                     {"txt_gm4_0", Kind::LineEdit, "", 540, 60, kBoxW, kBoxH, "fra_gm4_3"},
                     {"lbl_gm4_1", Kind::Label, "ＤS2", 60, 420, 480, 195, "fra_gm4_3"},
                     {"txt_gm4_1", Kind::LineEdit, "", 540, 360, kBoxW, kBoxH, "fra_gm4_3"},
                     {"fra_gm4_4", Kind::Frame, "", 7560, 1200, 1515, 855},
                     {"lbl_gm4_4", Kind::Label, "ＤN1", 60, 120, 480, 195, "fra_gm4_4"},
                     {"txt_gm4_4", Kind::LineEdit, "", 540, 60, kBoxW, kBoxH, "fra_gm4_4"},
                     {"lbl_gm4_5", Kind::Label, "ＤN2", 60, 420, 480, 195, "fra_gm4_4"},
                     {"txt_gm4_5", Kind::LineEdit, "", 540, 360, kBoxW, kBoxH, "fra_gm4_4"},
                     {"fra_gm4_5", Kind::Frame, "", 7560, 1680, 3195, 1155},
                     {"", Kind::Label, "γb", 60, 480, 420, 195, "fra_gm4_5"},
                     {"txt_gm4_6", Kind::LineEdit, "", 480, 420, kBoxW, kBoxH, "fra_gm4_5"},
                     {"", Kind::Label, "γb’", 60, 810, 420, 195, "fra_gm4_5"},
                     {"txt_gm4_7", Kind::LineEdit, "", 480, 750, kBoxW, kBoxH, "fra_gm4_5"},
                     {"", Kind::Label, "土かぶり用", 1560, 180, 1200, 195, "fra_gm4_5"},
                     {"", Kind::Label, "γc", 1560, 480, 420, 195, "fra_gm4_5"},
                     {"txt_gm4_8", Kind::LineEdit, "", 2040, 420, kBoxW, kBoxH, "fra_gm4_5"},
                     {"", Kind::Label, "γc’", 1560, 810, 420, 195, "fra_gm4_5"},
                     {"txt_gm4_9", Kind::LineEdit, "", 2040, 750, kBoxW, kBoxH, "fra_gm4_5"},
                     // Mound and excavation widths.
                     {"fra_gm4_6", Kind::Frame, "", 8760, 2040, 2715, 1455},
                     {"", Kind::Label, "ｌ1", 60, 180, 360, 195, "fra_gm4_6"},
                     {"txt_gm4_26", Kind::LineEdit, "", 420, 120, kBoxW, kBoxH, "fra_gm4_6"},
                     {"", Kind::Label, "ｓ1", 60, 480, 360, 195, "fra_gm4_6"},
                     {"txt_gm4_27", Kind::LineEdit, "", 420, 420, kBoxW, kBoxH, "fra_gm4_6"},
                     {"", Kind::Label, "ｌ2", 60, 780, 360, 195, "fra_gm4_6"},
                     {"txt_gm4_28", Kind::LineEdit, "", 420, 720, kBoxW, kBoxH, "fra_gm4_6"},
                     {"", Kind::Label, "ｓ2", 60, 1080, 360, 195, "fra_gm4_6"},
                     {"txt_gm4_29", Kind::LineEdit, "", 420, 1020, kBoxW, kBoxH, "fra_gm4_6"},
                     {"", Kind::Label, "Tｌ1", 1320, 180, 480, 195, "fra_gm4_6"},
                     {"txt_gm4_30", Kind::LineEdit, "", 1800, 120, kBoxW, kBoxH, "fra_gm4_6"},
                     {"", Kind::Label, "Tｓ1", 1320, 480, 480, 195, "fra_gm4_6"},
                     {"txt_gm4_31", Kind::LineEdit, "", 1800, 420, kBoxW, kBoxH, "fra_gm4_6"},
                     {"", Kind::Label, "Tｌ2", 1320, 780, 480, 195, "fra_gm4_6"},
                     {"txt_gm4_32", Kind::LineEdit, "", 1800, 720, kBoxW, kBoxH, "fra_gm4_6"},
                     {"", Kind::Label, "Tｓ2", 1320, 1080, 480, 195, "fra_gm4_6"},
                     {"txt_gm4_33", Kind::LineEdit, "", 1800, 1020, kBoxW, kBoxH, "fra_gm4_6"},
                     // The fishing-port bearing method and the γ of the Nq term.
                     {"fra_gm4_7", Kind::Frame, "支持力検討方法－漁港基準", 4860, 3360, 3600, 1455},
                     {"Opt_gm4_0", Kind::Option, "旧基準の方法", 120, 360, 3000, 255, "fra_gm4_7"},
                     {"Opt_gm4_1", Kind::Option, "限界法肩幅より上層地盤が「有限」か「無限」を判定して検討", 120, 720,
                      3060, 600, "fra_gm4_7"},
                     {"fra_gm4_8", Kind::Frame, "許容支持力式のNq項のγの取り扱い", 4860, 4920, 3600, 1335},
                     {"", Kind::Label, "(上層地盤が有限の場合)", 120, 270, 3000, 195, "fra_gm4_8"},
                     {"Opt_gm4_2", Kind::Option, "基礎捨石のγaを使用する", 120, 510, 3000, 255, "fra_gm4_8"},
                     {"Opt_gm4_3", Kind::Option, "「基礎捨石のγa」と「在来地盤のγc」の小さい方を使用する", 120, 810,
                      3420, 450, "fra_gm4_8"},
                     // Not offered in this installation: always hidden.
                     {"fra_gm4_9", Kind::Frame, "強制土被り用厚さ", 8760, 3360, 2715, 900},
                     // Rock.
                     {"fra_gm4_10", Kind::Frame, "岩盤", 5760, 3360, 2295, 1815},
                     {"", Kind::Label, "許容支持力  (kN/m2)", 120, 300, 2000, 195, "fra_gm4_10"},
                     {"", Kind::Label, "波圧時", 120, 690, 900, 195, "fra_gm4_10"},
                     {"txt_gm4_35", Kind::LineEdit, "", 1200, 630, kRockBoxW, kBoxH, "fra_gm4_10"},
                     {"", Kind::Label, "地震時", 120, 1020, 900, 195, "fra_gm4_10"},
                     {"txt_gm4_36", Kind::LineEdit, "", 1200, 960, kRockBoxW, kBoxH, "fra_gm4_10"},
                     {"", Kind::Label, "津波時", 120, 1350, 900, 195, "fra_gm4_10"},
                     {"txt_gm4_37", Kind::LineEdit, "", 1200, 1290, kRockBoxW, kBoxH, "fra_gm4_10"},
                 });
    // An explicit hide holds when the parent frame is shown, and the lists in layoutSection leave
    // frame 9 out, so the page does not bring it back.
    form_.widget("fra_gm4_9")->hide();
    // Two long option captions break onto a second line to fit their frames.
    form_.option("Opt_gm4_1")->setText(u("限界法肩幅より上層地盤が\n「有限」か「無限」を判定して検討"));
    // A radio button does not wrap its text, so the break is written into it. This text replaces
    // the caption from the table, where the row's height of 450 leaves room for a second line.
    form_.option("Opt_gm4_3")->setText(u("「基礎捨石のγa」と「在来地盤のγc」の\n小さい方を使用する"));
    // The frames without a caption group their fields without a box around them. The frame of
    // ＤN1 and ＤN2 reaches into the top of the frame below it (their places are the layout's):
    // it lies above that frame, so that the ＤN2 box takes its clicks.
    for (int i : {3, 4, 5, 6}) form_.frame(nameOf("fra_gm4", i))->installEventFilter(this);
    // Frame 5 was created later and would lie on top. The ＤN2 box runs from 1200 + 360 = 1560 to
    // 1830, while frame 5 starts at 1680. Raised, frame 4 reaches down to 2055 and right to 9075
    // and covers no control of frame 5: the rows of γb and γc start at 2100, and the heading at
    // 9120.
    form_.frame("fra_gm4_4")->raise();
    // The same numbers as kComputedLabels and the sources in copyComputed, so a new computed label
    // has to be added in all three places. The lookup works here because form_.add has already
    // run.
    for (int i : {17, 18, 19, 26, 27}) {
        QLabel* l = computed(i);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
    }
    // The sketch and the level table.
    sketch_ = form::label(f, "pic_gm4", "", 240, 240, 5415, 2985);
    sketch_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The same black that showSketch gives the pixmap, so the part of the label beside a smaller
    // picture does not stand out.
    sketch_->setStyleSheet("background: black");
    // First texts: drawSchematic replaces row 0 on each run, and rows 1 and 2 when the level table
    // shows them.
    const char* names[] = {"壁体底面", "砂質土面", "粘性土面"};
    // Added to both the box and the level label, so that their right edges move together: the box
    // ends at 5940 + 2115 + 300 = 8355 and the label at 7080 + 930 + 300 = 8310, 45 units inside
    // it.
    constexpr int kLevelGrowth = 300;
    // Rows start at 240, 540 and 840, their texts 60 lower. drawSchematic puts the texts of rows 1
    // and 2 back with the same 300 + 300 * i, so a change of place here has to be made there too.
    for (int i = 0; i < 3; ++i) {
        // Made directly as a child of the frame, which owns and deletes it. drawSchematic finds it
        // by its object name and uses the result without a null test, so the name set below must
        // match the one used there.
        auto* box = new QFrame(f);
        box->setObjectName(form::controlName("Shp_Sij", i));
        box->setFrameShape(QFrame::Box);
        // Wider than the form's 1995, as are the levels, so that a level of a wall bottom less
        // depths of five digits ("-10015.999", "-20999.997") stands whole; a wider one shows
        // cut with "…".
        box->setGeometry(form::pxRect(5940, 240 + 300 * i, 2115 + kLevelGrowth, 315));
        auto* divider = new QFrame(f);
        divider->setObjectName(form::controlName("Lne_Sij", i));
        divider->setFrameShape(QFrame::VLine);
        // The strip runs from 7005 to 7035, which centres the line on 7020, in the gap between the
        // name, ending at 6975, and the level, starting at 7080.
        divider->setGeometry(form::pxRect(7020 - 15, 240 + 300 * i, 30, 300));
        form::label(f, nameOf("Lbl_SijNm", i), names[i], 6060, 300 + 300 * i, 915, 195);
        QLabel* level = form::label(f, nameOf("Lbl_SijLv", i), "-99.999", 7080, 300 + 300 * i, 930 + kLevelGrowth, 195);
        level->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The order is part of the stored data: phiFormula is the index plus 1, and formulaChosen
    // opens the dialog button for index 6. An item put in between would shift stored choices to
    // other formulas.
    for (const char* item : ground::formulaItems()) form_.combo("cbo_gm4")->addItem(u(item));
    // The formula list as wide as its longest item needs at our fonts, and its frame with it.
    QComboBox* formulas = form_.combo("cbo_gm4");
    // Measured once the items are in, because sizeHint goes by them. Taking the larger width keeps
    // the list from becoming narrower than the 4245 units of its row.
    formulas->resize(std::max(formulas->width(), formulas->sizeHint().width()), formulas->height());
    QGroupBox* sandy = form_.frame("fra_gm4_0");
    // right() is the last pixel inside the list, hence the + 1; the 120 units repeat the list's
    // left margin. At the table's sizes this gives 120 + 4245 + 120 = 4485, the frame's own width,
    // so the frame grows along with the list. Frame 0 starts at 240 and frames 1 and 7 at 4860,
    // which leaves about 135 units between them.
    sandy->resize(std::max(sandy->width(), formulas->geometry().right() + 1 + px(120)), sandy->height());
}

}  // namespace design
