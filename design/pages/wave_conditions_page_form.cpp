// The controls of the wave conditions page: the form tables of its tabs, the nine wave
// grids, the sketches, and the resize rules.
#include "design/pages/wave_conditions_page.h"

#include "design/drawing/picture_source.h"
#include "design/pages/tsunami_tab.h"
#include "design/pages/wave_sketches.h"
#include "design/widgets/edit_grid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

namespace design {

using form::Kind;

namespace {

// Grid places in their frames (twips).
constexpr int kGridLeft = 300, kGridTop = 420, kGridHeight = 2205;
// The fatigue grid stands to the right of the tide-level frame fra_gm21, which ends at 300 + 3000
// = 3300 twips, so the grid can begin at 3480. The caption, button and note of this tab share the
// same left edge. The height given here holds until applyLayout sets the one that follows the
// window.
constexpr int kFatigueGridLeft = 3480, kFatigueGridTop = 480, kFatigueGridHeight = 4965;
constexpr int kPictureLeft = 300, kPictureTop = 2820;
constexpr int kPortGridWidth = 9000;  // until the window's layout sets it

// Makes an empty framed label for a sketch, with its place and size given in twips. The label
// belongs to the tab's frame, so Qt deletes it with that frame, and the page keeps a plain
// pointer. It has no pixmap until showVariant draws one into it.
QLabel* pictureBox(QWidget* parent, const char* name, int x, int y) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Box);
    l->setGeometry(form::pxRect(x, y, kWaveSketchTwips, kWaveSketchTwips));
    return l;
}

}  // namespace

// Creates the controls from one table per tab. A row holds the name, kind and caption, then left,
// top, width and height in twips, and last the name of the frame the control lies in. Without that
// name it lies in the tab's own frame. Each table lists a frame before the controls placed in it.
// The frames fra_gm2_0, fra_gm2_1 and fra_gm2_4 share one place at 4080, 2820, and showVariant
// leaves just one of them visible. Tab 1 gets nothing here.
void WaveConditionsPage::buildForms(const std::array<QFrame*, 4>& frames) {
    // Tab 0: the basic design waves and the common fields of the three variants.
    form_.add(
        frames[0],
        {
            {"lbl_gm2_24", Kind::Label, "【港湾基準】", 360, 120, 4200, 255},
            {"lbl_gm2_22", Kind::Label, "", 7200, 180, 4200, 195},
            // Port standard.
            {"fra_gm2_0", Kind::Frame, "潮位共通設定項目", 4080, 2820, 7260, 3300},
            {"lbl_gm2_2", Kind::Label, "Ｃ位置（水深d）の標高 (m)", 120, 330, 2760, 255, "fra_gm2_0"},
            {"txt_gm2_2", Kind::LineEdit, "", 2940, 300, 960, 285, "fra_gm2_0"},
            {"lbl_gm2_3", Kind::Label, "Ｄ位置（水深h'）の標高 (m)", 120, 690, 2760, 255, "fra_gm2_0"},
            {"txt_gm2_3", Kind::LineEdit, "", 2940, 660, 960, 285, "fra_gm2_0"},
            {"lbl_gm2_7", Kind::Label, "ﾏｳﾝﾄﾞ前肩幅BM (m)\n(衝撃砕波力用)", 120, 1020, 2760, 405, "fra_gm2_0"},
            {"txt_gm2_7", Kind::LineEdit, "", 2940, 1080, 960, 285, "fra_gm2_0"},
            {"lbl_gm2_25", Kind::Label, "水深dの標高(m)　 (衝撃砕波力用)", 120, 1530, 2805, 255, "fra_gm2_0"},
            {"txt_gm2_15", Kind::LineEdit, "", 2940, 1500, 960, 285, "fra_gm2_0"},
            {"fra_gm2_2", Kind::Frame, "有義波高の5倍離れた地点の地盤高", 120, 1920, 3840, 1080, "fra_gm2_0"},
            {"lbl_gm2_X1", Kind::Label, "海底勾配 1/X", 120, 300, 0, 0, "fra_gm2_2"},
            {"lbl_gm2_X2", Kind::Label, "X =", 120, 660, 0, 0, "fra_gm2_2"},
            {"txt_gm2_11", Kind::LineEdit, "", 600, 630, 960, 285, "fra_gm2_2"},
            {"Cmd_gm2_0", Kind::Button, "計 算", 1800, 600, 840, 345, "fra_gm2_2"},
            {"fra_gm2_7", Kind::Frame, "使用波圧式", 4080, 120, 3060, 3060, "fra_gm2_0"},
            {"Opt_gm2_4", Kind::Option, "合田式", 120, 300, 2820, 255, "fra_gm2_7"},
            {"Opt_gm2_5", Kind::Option, "上部斜面堤式（細山田）", 120, 600, 2820, 255, "fra_gm2_7"},
            {"Opt_gm2_6", Kind::Option, "上部斜面堤式（森平）", 120, 900, 2820, 255, "fra_gm2_7"},
            {"Opt_gm2_7", Kind::Option, "上部斜面堤式（佐藤）", 120, 1200, 2820, 255, "fra_gm2_7"},
            {"Chk_gm2_8", Kind::CheckBox, "斜面部、直立部でλ変更", 360, 1500, 2580, 255, "fra_gm2_7"},
            {"Opt_gm2_8", Kind::Option, "谷本・小島の式", 120, 1800, 2820, 255, "fra_gm2_7"},
            {"Opt_gm2_9", Kind::Option, "消波工不完全被覆時", 120, 2100, 2820, 255, "fra_gm2_7"},
            {"lbl_gm2_29", Kind::Label, "（補正係数λ1～λ3は自動計算します。上記設定は考慮されません。)", 120, 2400,
             2820, 555, "fra_gm2_7"},
            // Fishing port, older formulas.
            {"fra_gm2_1", Kind::Frame, "潮位共通設定項目", 4080, 2820, 7500, 3300},
            {"lbl_gm2_9", Kind::Label, "Ａ位置(水深h)の標高 (m)", 120, 330, 2160, 255, "fra_gm2_1"},
            {"txt_gm2_9", Kind::LineEdit, "", 2340, 300, 960, 285, "fra_gm2_1"},
            {"lbl_gm2_10", Kind::Label, "Ｂ位置(水深d)の標高 (m)", 120, 690, 2160, 255, "fra_gm2_1"},
            {"txt_gm2_10", Kind::LineEdit, "", 2340, 660, 960, 285, "fra_gm2_1"},
            {"lbl_cbo_0", Kind::Label, "消波工の有無", 120, 1050, 2160, 255, "fra_gm2_1"},
            {"cbo_gm2_0", Kind::ComboBox, "", 2340, 1020, 1560, 300, "fra_gm2_1"},
            {"lbl_cbo_1", Kind::Label, "沿い波ですか？", 120, 1410, 2160, 255, "fra_gm2_1"},
            {"cbo_gm2_1", Kind::ComboBox, "", 2340, 1380, 1560, 300, "fra_gm2_1"},
            {"lbl_cbo_2", Kind::Label, "岩着構造物ですか？", 120, 1770, 2160, 255, "fra_gm2_1"},
            {"cbo_gm2_2", Kind::ComboBox, "", 2340, 1740, 1560, 300, "fra_gm2_1"},
            {"fra_gm2_3", Kind::Frame, "波圧作用高＝天端高での取扱", 120, 2160, 3780, 660, "fra_gm2_1"},
            {"Opt_gm2_0", Kind::Option, "越波しない", 240, 300, 1500, 255, "fra_gm2_3"},
            {"Opt_gm2_1", Kind::Option, "越波する", 1920, 300, 1500, 255, "fra_gm2_3"},
            {"lbl_cbo_3", Kind::Label, "重複波の部分砕波", 4020, 240, 1800, 255, "fra_gm2_1"},
            {"cbo_gm2_3", Kind::ComboBox, "", 5880, 210, 1545, 300, "fra_gm2_1"},
            {"lbl_cbo_4", Kind::Label, "直立消波ﾌﾞﾛｯｸ波圧式", 4020, 600, 1800, 255, "fra_gm2_1"},
            {"cbo_gm2_4", Kind::ComboBox, "", 5880, 570, 1545, 300, "fra_gm2_1"},
            {"lbl_cbo_6", Kind::Label, "消波工あり、沿い波、直立消波、遊水部付き、潜堤の波圧式での「波の谷」検討", 4020,
             930, 1800, 840, "fra_gm2_1"},
            {"cbo_gm2_6", Kind::ComboBox, "", 5880, 1200, 1545, 300, "fra_gm2_1"},
            {"lbl_cbo_8", Kind::Label, "遊水部付き消波工を有する場合の波圧式", 4020, 1830, 1800, 420, "fra_gm2_1"},
            {"cbo_gm2_8", Kind::ComboBox, "", 5880, 1890, 1545, 300, "fra_gm2_1"},
            {"lbl_cbo_9", Kind::Label, "潜堤を有する場合の波圧式", 4020, 2340, 1800, 420, "fra_gm2_1"},
            {"cbo_gm2_9", Kind::ComboBox, "", 5880, 2400, 1545, 300, "fra_gm2_1"},
            // Fishing port, Goda formula.
            {"fra_gm2_4", Kind::Frame, "潮位共通設定項目", 4080, 2820, 7260, 3300},
            {"lbl_gm2_27", Kind::Label, "Ｃ位置（水深d）の標高 (m)", 120, 330, 2760, 255, "fra_gm2_4"},
            {"txt_gm2_13", Kind::LineEdit, "", 2940, 300, 960, 285, "fra_gm2_4"},
            {"lbl_gm2_26", Kind::Label, "Ｄ位置（水深h'）の標高 (m)", 120, 690, 2760, 255, "fra_gm2_4"},
            {"txt_gm2_14", Kind::LineEdit, "", 2940, 660, 960, 285, "fra_gm2_4"},
            {"lbl_gm2_30", Kind::Label, "岩着構造物", 120, 1050, 2760, 255, "fra_gm2_4"},
            {"cbo_gm2_10", Kind::ComboBox, "", 2940, 1020, 1200, 300, "fra_gm2_4"},
            {"fra_gm2_6", Kind::Frame, "波圧作用高＝天端高での取扱", 120, 1440, 3840, 660, "fra_gm2_4"},
            {"Opt_gm2_2", Kind::Option, "越波しない", 240, 300, 1500, 255, "fra_gm2_6"},
            {"Opt_gm2_3", Kind::Option, "越波する", 1920, 300, 1500, 255, "fra_gm2_6"},
            {"fra_gm2_5", Kind::Frame, "有義波高の5倍離れた地点の地盤高", 120, 2220, 3840, 780, "fra_gm2_4"},
            {"lbl_gm2_X3", Kind::Label, "海底面勾配 1/X    X=", 120, 360, 0, 0, "fra_gm2_5"},
            {"txt_gm2_12", Kind::LineEdit, "", 1920, 330, 900, 285, "fra_gm2_5"},
            {"Cmd_gm2_1", Kind::Button, "計 算", 2940, 300, 780, 345, "fra_gm2_5"},
        });
    // The picture index counts the sketches, not the tabs: indexes 0, 1 and 2 lie on tabs 0, 2 and
    // 3.
    pictures_[0] = pictureBox(frames[0], "img_gm2", kPictureLeft, kPictureTop);

    // Tab 2: the limit-state waves.
    form_.add(frames[2], {
                             {"Lbl_Nami_4", Kind::Label,
                              "終局限界時：断面破壊に対する照査、使用限界時：使用性に対する照査", 300, 120, 9000, 255},
                             {"Command1", Kind::Button, "基本設計 HWL/LWL の波浪条件を終局限界の波浪条件へコピーする",
                              300, 2760, 6000, 375},
                             {"Cmd_GenGai", Kind::Button, "限界状態時他外力の設定", 300, 3240, 2400, 375},
                             {"Lbl_GenA", Kind::Label, "有義波高の5倍離れた地点の地盤高", 3000, 3300, 0, 0},
                             {"Cmd_GenA", Kind::Button, "計 算", 6000, 3240, 840, 345},
                             {"Lbl_Nami_0", Kind::Label, "", 300, 3780, 7500, 255},
                         });
    pictures_[1] = pictureBox(frames[2], "img_gm20", 8100, 2760);

    // Tab 3: the fatigue waves and their tide level.
    form_.add(frames[3],
              {
                  {"Lbl_Nami_5", Kind::Label, "疲労限界時：疲労破壊に対する照査", kFatigueGridLeft, 120, 6000, 255},
                  {"fra_gm21", Kind::Frame, "", 300, 420, 3000, 780},
                  {"Lbl_Nami_3", Kind::Label, "検討潮位", 120, 330, 0, 0, "fra_gm21"},
                  {"txt_gm21", Kind::LineEdit, "", 1200, 300, 1200, 285, "fra_gm21"},
                  {"Lbl_Nami_2", Kind::Label, "※ 最大波高ランクから入力して下さい。", 300, 1320, 3000, 405},
                  {"Lbl_GenB", Kind::Label, "有義波高の5倍離れた地点の地盤高", kFatigueGridLeft, 5700, 0, 0},
                  {"Cmd_GenB", Kind::Button, "計 算", 7200, 5580, 840, 345},
                  {"Lbl_Nami_1", Kind::Label, "", kFatigueGridLeft, 6060, 7500, 255},
              });
    pictures_[2] = pictureBox(frames[3], "img_gm21", 150, 1800);

    // These captions are longer than their boxes are wide. A QLabel does not break plain text by
    // itself, so without word wrap the end of the caption would be cut off.
    for (const char* wrapped : {"lbl_gm2_29", "lbl_cbo_6", "lbl_cbo_8", "lbl_cbo_9", "Lbl_Nami_2"})
        form_.label(wrapped)->setWordWrap(true);
    // The control numbers of these lists have gaps (there is no cbo_gm2_5 or cbo_gm2_7), so the
    // name is built from the number in the table and not from the position in the loop.
    for (const FishingCombo& c : oldFishingCombos()) {
        QComboBox* box = form_.combo(form::controlName("cbo_gm2", c.control).toStdString());
        // The order of the items fixes their indexes, and code that sets or reads a current index
        // depends on it. Reordering the table's items would change what an index means.
        for (const char* item : c.items) box->addItem(form::u(item));
    }
    // The rock-founded list of the Goda frame is filled on its own. It takes its items from kYesNo
    // in the order they stand there.
    for (const char* item : kYesNo) form_.combo("cbo_gm2_10")->addItem(form::u(item));

    // The id of each button is the number in its control's name, so Opt_gm2_9 has the id 9, and a
    // clicked or checked id leads straight back to the control. The check box Chk_gm2_8 stands
    // among the options but stays out of the group, because it can be ticked together with one of
    // them.
    formulaGroup_ = new QButtonGroup(this);
    for (int i = kFirstFormulaOption; i <= kIncompleteCoverOption; ++i)
        formulaGroup_->addButton(form_.option(form::controlName("Opt_gm2", i).toStdString()), i);
    // Each fishing-port variant has its own pair of overtopping options in its own group. A choice
    // in the hidden variant's pair is therefore not disturbed by a click in the visible one.
    oldOvertopping_ = form::optionGroup(this, {form_.option("Opt_gm2_0"), form_.option("Opt_gm2_1")});
    godaOvertopping_ = form::optionGroup(this, {form_.option("Opt_gm2_2"), form_.option("Opt_gm2_3")});
}

// Creates the nine grids once and leaves them hidden and without content. A change of variant
// later shows another set instead of making new grids, so pointers handed out by grid() stay good
// as long as the frames live. The frames own the grids, and the page just keeps the pointers.
void WaveConditionsPage::buildGrids(const std::array<QFrame*, 4>& frames) {
    // The kind picks the name and the set is appended as its number, so the limit-state grid of
    // the Goda set is Pflg_namiS_2. The program tests look the grids up by these names.
    static const char* const kNames[3] = {"Pflg_namiK", "Pflg_namiS", "Pflg_namiH"};
    // Places in the frames, [kind][set]; the older fishing-port grids keep theirs, the
    // others' widths and the fatigue grids' heights follow the window's size.
    static const QRect kPlaces[3][3] = {
        {{kGridLeft, kGridTop, kPortGridWidth, kGridHeight},
         {720, 420, 8715, 1965},
         {kGridLeft, kGridTop, kPortGridWidth, kGridHeight}},
        {{kGridLeft, kGridTop, kPortGridWidth, kGridHeight},
         {720, 420, 9075, 1965},
         {kGridLeft, 300, kPortGridWidth, kGridHeight}},
        {{kFatigueGridLeft, kFatigueGridTop, 6000, kFatigueGridHeight},
         {kFatigueGridLeft, kFatigueGridTop, 7395, kFatigueGridHeight},
         {kFatigueGridLeft, kFatigueGridTop, 6000, kFatigueGridHeight}},
    };
    // Kind and set index the places, the grids and the kept codes alike, so the order of the
    // enumeration of kinds has to match the rows of kPlaces and the names above.
    for (int kind = 0; kind < 3; ++kind)
        for (int set = 0; set < 3; ++set) {
            // The basic waves lie on tab 0, the limit-state waves on tab 2 and the fatigue waves
            // on tab 3. Tab 1 has no wave grid.
            auto* g = new EditGrid(frames[kind == kBasicWaves ? 0 : kind == kLimitStateWaves ? 2 : 3]);
            g->setObjectName(form::controlName(kNames[kind], set));
            // The rectangle just carries four numbers in twips. They have to pass through pxRect
            // before Qt gets them, because widget geometry is in pixels.
            const QRect& r = kPlaces[kind][set];
            g->setGeometry(form::pxRect(r.x(), r.y(), r.width(), r.height()));
            // The three sets of a kind lie over one another in the same frame, so each grid starts
            // hidden and waits for its set to be chosen.
            g->hide();
            grids_[kind][set] = g;
            // A cell the user changes no longer keeps a code that its column cannot show.
            g->cellEdited = [this, kind, set](int row, int column) { kept_[kind][set].erase({row, column}); };
        }
}

// Moves and stretches what depends on the window's size, turning the layout's twips into pixels.
// Set 1, the older fishing port, keeps the widths from kPlaces, while the heights of the fatigue
// grids change in all three sets. Hidden grids are resized too, so a later change of variant finds
// them in the right size. The tsunami tab has to exist before the first real layout arrives,
// because the call is passed on to it at the end.
void WaveConditionsPage::applyLayout(const WavesLayout& w) {
    if (w.designFrame.width <= 0) return;  // no layout applied yet
    // Kept in twips for showVariant, which puts the note 375 twips above this height.
    fatigueFrameHeight_ = w.fatigueFrame.height;
    // Changes the width and keeps the present height. The loop over the fatigue grids below does
    // the reverse, so neither step undoes the other.
    auto width = [](EditGrid* g, int twips) { g->resize(px(twips), g->height()); };
    width(grids_[kBasicWaves][0], w.designGrid0Width);
    width(grids_[kBasicWaves][2], w.designGrid2Width);
    width(grids_[kLimitStateWaves][0], w.limitGrid0Width);
    width(grids_[kLimitStateWaves][2], w.limitGrid2Width);
    width(grids_[kFatigueWaves][0], w.fatigueGridWidth);
    width(grids_[kFatigueWaves][2], w.fatigueGridWidth);
    for (EditGrid* g : grids_[kFatigueWaves]) g->resize(g->width(), px(w.fatigueGridHeight));
    // The button, the caption and the note under the fatigue grid move down or up with the grid's
    // foot. Their left edges stay as the form table set them.
    QWidget* button = form_.widget("Cmd_GenB");
    button->move(button->x(), px(w.fatigueButtonTop));
    QWidget* label = form_.widget("Lbl_GenB");
    label->move(label->x(), px(w.fatigueLabelTop));
    QWidget* note = form_.widget("Lbl_Nami_1");
    note->move(note->x(), px(w.fatigueNoteTop));
    tsunami_->applyLayout(w);
}

// Switches everything outside the grids that differs between the variants: the sketches, the frame
// of common fields, the notes and the heading. It changes no input values; those are the business
// of fillCommonFields and the grid builders.
void WaveConditionsPage::showVariant(WaveVariant v) {
    const WaveVariantLook& look = waveVariantLook(v);
    // Copied out as a number so that the drawing callback attached to the labels can hold it by
    // value and does not depend on a local of this call.
    const int picture = look.picture;
    // The three tabs show the same sketch, that of the variant, each drawn into its own label on a
    // white ground.
    for (QLabel* p : pictures_)
        p->setPixmap(PictureSource::attach(p, kWaveSketchTwips, kWaveSketchTwips, [picture](Canvas& c) {
                         drawWaveSketch(c, picture);
                     })->pixmap(Qt::white));
    // The order has to follow the values of WaveVariant: port, older fishing port, Goda. The index
    // k is compared with the enumeration's number below.
    const char* frames[3] = {"fra_gm2_0", "fra_gm2_1", "fra_gm2_4"};
    for (int k = 0; k < 3; ++k) {
        QGroupBox* f = form_.frame(frames[k]);
        f->setVisible(k == static_cast<int>(v));
        if (k == static_cast<int>(v)) form::place(f, 4080, 2820);
    }
    QLabel* note0 = form_.label("Lbl_Nami_0");
    note0->setText(form::u(look.note));
    // The starting place in the form table is replaced here, because the height at which the note
    // fits under the limit-state grid differs by variant.
    note0->move(note0->x(), px(look.noteTop));
    QLabel* note1 = form_.label("Lbl_Nami_1");
    note1->setText(form::u(look.note));
    // Above the foot of the fatigue frame as laid out (a page not shown yet keeps its frames
    // within the size it had when it was last shown).
    const int fatigueHeight = fatigueFrameHeight_ > 0 ? fatigueFrameHeight_ : frames_[3]->height() * kTwipsPerPixel;
    // With a laid-out height of 6000 twips the note's top is 6000 - 375 = 5625. Before the first
    // layout the frame's pixel height is turned back into twips, so both cases pass through the
    // same conversion.
    note1->move(note1->x(), px(fatigueHeight - 375));
    QLabel* heading = form_.label("lbl_gm2_24");
    heading->setText(form::u(look.heading));
    heading->move(px(look.headingLeft), heading->y());
}

}  // namespace design
