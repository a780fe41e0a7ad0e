// The controls of the caisson and cellular block editor, placed in twips: the three pages,
// the side-wall frame and the buttons, and the pictures of the pages (the explanatory
// figures of the block kinds and the top band, and the preview box).
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "design/blocks/caisson_editor.h"
#include "design/blocks/fill_layer_grids.h"
#include "design/blocks/room_boxes.h"
#include "design/blocks/sketch_box.h"
#include "design/drawing/canvas.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/number_boxes.h"
#include "design/widgets/view_grid.h"

namespace design {

using form::controlName;
using form::u;

namespace {

// The explanatory figure of a kind: the section of the body with its rooms, its bottom slab
// (caisson) and, on the layer page, the filling layers numbered from the top.
void drawKindFigure(Canvas& c, bool cellular, bool layers) {
    // Twips measured from the picture's corner. A cellular block has no bottom slab, so its inner
    // walls run down to 4200, the outer bottom line; a caisson's stop at 3900, which leaves a slab
    // 300 thick.
    const int left = 720, right = 3300, top = 1200, bottom = 4200;
    c.setForeColourIndex(15);
    // Three sides only: the body stays open at the top, where the rooms are filled.
    c.line(left, top, left, bottom);
    c.line(left, bottom, right, bottom);
    c.line(right, bottom, right, top);
    const int inner = cellular ? bottom : bottom - 300;
    // Four vertical lines close off two rooms: x = 900 and 3120 are the inner faces of the side
    // walls, 1950 and 2070 the two faces of the partition in the middle.
    for (int x : {left + 180, (left + right) / 2 - 60, (left + right) / 2 + 60, right - 180}) c.line(x, top, x, inner);
    if (!cellular) c.line(left + 180, inner, right - 180, inner);
    c.setForeColour({0, 255, 0});
    c.setCurrentPosition(left, 480);
    c.print(cellular ? "セルラー" : "ケーソン");
    if (!layers) return;
    // The boundary between the layers lies 600 below the top, at 1800. The names go at 1380 for
    // the upper layer and midway between the boundary and the room's floor for the lower one: 2850
    // in a caisson, 3000 in a cellular block.
    const int split = top + 600;
    drawLayerNames(c, left + 180, right - 180, split, top + 180, (split + inner) / 2);
}

}  // namespace

// The top band's figure: the upper end of a side wall and a partition with the band, and the
// names of the five boxes.
void drawTopBandFigure(Canvas& c) {
    c.setForeColourIndex(15);
    // Every line and caption below is an offset from these four values, so a wall or the partition
    // can be moved here without touching the rest.
    const int top = 900, bottom = 4500, wall = 900, partition = 3600;
    c.line(wall, top, wall, bottom);
    // The side wall is 240 thick and its band 600. The band keeps its full thickness for 1200 and
    // then tapers back to the wall's inner face over the next 300, which is the haunch. The inner
    // face therefore starts only at top + 1500, where the taper ends.
    c.line(wall + 240, top + 1500, wall + 240, bottom);
    c.line(wall, top, wall + 600, top);
    c.line(wall + 600, top, wall + 600, top + 1200);
    c.line(wall + 600, top + 1200, wall + 240, top + 1500);
    // The partition's band is symmetric about x = 3600, 600 wide against 240 for the partition
    // below, with a haunch of 200 on both sides. Its top lies 600 lower than the side wall's, the
    // drop that the caption "天端から" stands beside.
    c.line(partition - 300, top + 600, partition + 300, top + 600);
    c.line(partition - 300, top + 600, partition - 300, top + 1800);
    c.line(partition + 300, top + 600, partition + 300, top + 1800);
    c.line(partition - 300, top + 1800, partition - 120, top + 2000);
    c.line(partition + 300, top + 1800, partition + 120, top + 2000);
    c.line(partition - 120, top + 2000, partition - 120, bottom);
    c.line(partition + 120, top + 2000, partition + 120, bottom);
    c.setForeColour({0, 255, 0});
    // Each caption comes with the point where its text starts. The order is that of the drawing
    // and not of the txt_KSH indices, in which "天端から" is box 4 and "高さ" box 0.
    const std::array<std::pair<const char*, std::pair<int, int>>, 5> names = {{
        {"天端から", {partition + 420, top + 240}},
        {"高さ", {wall + 720, top + 540}},
        {"ハンチ高さ", {wall + 720, top + 1260}},
        {"側壁部厚さ", {wall - 360, top - 300}},
        {"隔壁部厚さ", {partition - 540, top + 2220}},
    }};
    for (const auto& [text, at] : names) {
        c.setCurrentPosition(at.first, at.second);
        c.print(text);
    }
}

// The order matters. The pages come first, then the controls outside them, and the loop over the
// push buttons last, because findChildren sees only the buttons that exist when it runs; one added
// after it would keep Qt's auto-default behaviour. The option groups likewise look their buttons
// up in form_, so they follow the add that creates them.
void CaissonEditor::buildForm() {
    using form::Kind;
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(controlName("fra_fm2", i));
        // All three pages take the same rectangle, one on top of another, so only one may be
        // visible at a time. They end at 5520, where Frame1 and the row of buttons begin.
        form::place(page, 0, 0, windowTwips(), 5520);
        pages_[static_cast<std::size_t>(i)] = page;
    }
    // cellular_ must already have its final value here: buildPage3 fixes a column width from it,
    // and that width does not follow a later change as the figures do.
    buildPage1(pages_[0]);
    buildPage2(pages_[1]);
    buildPage3(pages_[2]);

    // Outside the pages: the side-wall frame of a cellular block and the four buttons.
    const int buttons = windowTwips() - 4800;
    // A row that ends in a frame's name is placed inside that frame, with its position counted
    // from the frame's corner. The four buttons are counted back from the right edge instead: the
    // last one starts 1200 before it and is 1080 wide, which leaves a margin of 120 however wide
    // the window is.
    form_.add(this, {
                        {"Frame1", Kind::Frame, "側壁（港外・港内側）", 120, 5520, 5640, 660},
                        {"Option2_0", Kind::Option, "港外・内両方", 120, 300, 1500, 270, "Frame1"},
                        {"Option2_1", Kind::Option, "港外のみ", 1680, 300, 1200, 270, "Frame1"},
                        {"Option2_2", Kind::Option, "港内のみ", 2940, 300, 1200, 270, "Frame1"},
                        {"Command1", Kind::Button, "スリット形状", 4200, 210, 1320, 375, "Frame1"},
                        {"cmd_fm2_0", Kind::Button, "前画面", buttons, 5640, 1080, 420},
                        {"cmd_fm2_1", Kind::Button, "次画面", buttons + 1200, 5640, 1080, 420},
                        {"cmd_fm2_2", Kind::Button, "終了", buttons + 2400, 5640, 1080, 420},
                        {"cmd_fm2_3", Kind::Button, "取消", buttons + 3600, 5640, 1080, 420},
                    });
    sideWallGroup_ =
        form::optionGroup(this, {form_.option("Option2_0"), form_.option("Option2_1"), form_.option("Option2_2")});
    // No button answers the Enter key of a box: the pages change and the block is stored only
    // by a click.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
}

void CaissonEditor::buildPage1(QWidget* page) {
    using form::Kind;
    // The figure reads cellular_ each time it is painted, through the captured editor, and not
    // once when the page is built.
    new SketchBox(page, "pic_KS1", 0, 0, 4020, 5460, [this](Canvas& c) { drawKindFigure(c, cellular_, false); });
    form_.add(page, {
                        {"lbl_KS1_0", Kind::Label, "名称", 4320, 330},
                        {"lbl_KS1_1", Kind::Label, "ﾌｰﾁﾝｸﾞ種類", 4320, 750},
                        {"lbl_KS1_2", Kind::Label, "単位体積重量(kN/m3)", 4320, 1170},
                        {"lbl_KS1_3", Kind::Label, "水上", 7080, 1170},
                        {"lbl_KS1_4", Kind::Label, "水中", 8880, 1170},
                        {"lbl_KS1_5", Kind::Label, "室数  横断方向", 4320, 1590},
                        {"lbl_KS1_6", Kind::Label, "縦断方向", 7080, 1590},
                        {"lbl_KS1_7", Kind::Label, "配置基準    Ｘ", 4320, 2010},
                        {"lbl_KS1_8", Kind::Label, "Ｙ", 7560, 2010},
                        {"lbl_KS1_9", Kind::Label, "Ｎｏ", 4320, 2430},
                        {"lbl_KS1_10", Kind::Label, "部分係数(H19)", 4320, 2850},
                        {"lbl_KS1_11", Kind::Label, "m換算延長", 4320, 3270},
                        {"lbl_KS1_12", Kind::Label, "0.0ならば、縦断方向延長を使用します。", 4320, 3630},
                    });
    // Left, top and width of txt_KS1(0) to (5): the name, the unit weights above and under water,
    // the X and Y of the placement and the converted length. The index ties each place to its
    // entry in limits below, so the two lists must keep the same order.
    const std::array<std::array<int, 3>, 6> boxes = {{
        {6120, 300, 2760},
        {7560, 1140, 1080},
        {9360, 1140, 1080},
        {6120, 1980, 1200},
        {7920, 1980, 1200},
        {6120, 3240, 1200},
    }};
    const std::array<int, 6> limits = {16, 5, 5, 7, 7, 7};
    for (int i = 0; i < 6; ++i) {
        const auto& b = boxes[static_cast<std::size_t>(i)];
        ks1_[static_cast<std::size_t>(i)] =
            editorBox(page, controlName("txt_KS1", i), b[0], b[1], b[2], 300, limits[i]);
    }
    // The name is the one text among these boxes; the other five hold numbers.
    ks1_[0]->setAlignment(Qt::AlignLeft);
    const std::array<std::array<int, 3>, 5> lists = {{
        {6120, 720, 2700},
        {6120, 1560, 900},
        {8040, 1560, 900},
        {6120, 2400, 900},
        {6120, 2820, 1500},
    }};
    // The lists in index order are the footing kind, the room counts across and along, the block's
    // letter and the partial factor class. Lists 1 and 2 leave this method without items, so a
    // room count can be selected only after they have been filled.
    for (int i = 0; i < 5; ++i) {
        const auto& l = lists[static_cast<std::size_t>(i)];
        cbo_[static_cast<std::size_t>(i)] =
            form::comboBox(page, controlName("cbo_KS1", i).toStdString(), l[0], l[1], l[2], 300);
    }
    for (const char* item : footingItems()) cbo_[0]->addItem(u(item));
    // The item's index is the slot number counted from 0, shown as a letter: index 0 is A, index 2
    // is C. Converting between the two relies on this order.
    for (int i = 0; i < kBlockSlotsUsed; ++i) cbo_[3]->addItem(QString(QChar('A' + i)));
    for (const char* item : materialClassItems()) cbo_[4]->addItem(u(item));
}

void CaissonEditor::buildPage2(QWidget* page) {
    using form::Kind;
    // The picture has no drawing of its own: each paint goes through paintPreview, which is const
    // and so only reads the editor.
    auto* preview = new SketchBox(page, "pic_KS2", 0, 0, kPreviewWidth, kPreviewHeight,
                                  [this](Canvas& c) { paintPreview(c); }, kPreviewBorder);
    preview_ = preview;

    // The outer dimensions: five rows of up to three boxes, each under its caption.
    form_.add(page, {{"Frame6", Kind::Frame, "各部寸法 (m)", 6520, 0, 3765, 2820}});
    QGroupBox* dims = form_.frame("Frame6");
    // One line of the dimension table. `label` and `captions` are lbl_KS2 indices, `boxes` are
    // txt_KS2 indices. A box of -1 marks an empty place, whose caption index and null name are
    // then never read.
    struct Row {
        const char* caption;
        int label;
        std::array<int, 3> boxes;  // txt_KS2 indices, -1 none
        std::array<int, 3> captions;
        std::array<const char*, 3> names;
    };
    // The label numbers run on through the table, each row's own label before its captions: 0,
    // then 1 to 3, then 4, then 5 to 7, up to 16. The room frames below continue with 17 to 20.
    // The boxes take 0 to 11 without a gap, so these rows fill the first twelve entries of ks2_.
    const std::array<Row, 5> rows = {{
        {"横断方向", 0, {0, 1, 2}, {1, 2, 3}, {"幅", "側壁厚さ", "隔壁厚さ"}},
        {"縦断方向", 4, {3, 4, 5}, {5, 6, 7}, {"長さ", "側壁厚さ", "隔壁厚さ"}},
        {"高さ方向", 8, {6, 7, -1}, {9, 10, -1}, {"高さ", "底版厚さ", nullptr}},
        {"ﾊﾝﾁ", 11, {8, -1, -1}, {12, -1, -1}, {"幅", nullptr, nullptr}},
        {"ﾌｰﾁﾝｸﾞ", 13, {9, 10, 11}, {14, 15, 16}, {"高さ", "長さ", "ﾊﾝﾁ"}},
    }};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Rows are 500 apart and boxes 900. The height row (r = 2) gets y = 1240, with boxes 6 and
        // 7 at x = 1020 and 1920, 200 below their captions. The last row's boxes end at 2710, just
        // inside the frame's 2820; a sixth row would not fit.
        const int y = 240 + static_cast<int>(r) * 500;
        form::label(dims, controlName("lbl_KS2", rows[r].label).toStdString(), rows[r].caption, 60, y + 230);
        for (std::size_t k = 0; k < 3; ++k) {
            if (rows[r].boxes[k] < 0) continue;
            const int x = 1020 + static_cast<int>(k) * 900;
            QLabel* caption =
                form::label(dims, controlName("lbl_KS2", rows[r].captions[k]).toStdString(), rows[r].names[k], x, y);
            QLineEdit* box = editorBox(dims, controlName("txt_KS2", rows[r].boxes[k]), x, y + 200, 840, 270, 6);
            ks2_[static_cast<std::size_t>(rows[r].boxes[k])] = box;
            // The caption stands just above its box, not partly under it.
            caption->move(caption->x(), std::min(caption->y(), box->y() - caption->height()));
        }
    }

    // The room frames: their boxes, numbers, free size and total (placed by layoutRoomFrames).
    form_.add(page, {{"Frame5", Kind::Frame, "室寸法(横断) (m)", 6520, 3240, 3765, 1080},
                     {"Frame4", Kind::Frame, "室寸法(縦断) (m)", 6520, 4380, 3765, 1080}});
    // The frame across is built before the one along. Qt's default tab order follows creation, so
    // the focus runs through the room widths before the room lengths.
    for (int across = 1; across >= 0; --across) {
        QGroupBox* f = form_.frame(across ? "Frame5" : "Frame4");
        const int first = across ? kFirstRoomWidthBox : kFirstRoomLengthBox;
        auto& labels = across ? roomLabelsA_ : roomLabelsB_;
        const char* array = across ? "lbl_KS2A" : "lbl_KS2B";
        // Every room box is created whatever the block's room count, so ks2_ has no null entry in
        // these ranges and code may read a box that is not shown. kEditorRoomsMax must not exceed
        // 10, because entries 10 and 11 of the label arrays are taken below. The tenth label (k ==
        // 9) is wider for its two digits.
        for (int k = 0; k < kEditorRoomsMax; ++k) {
            ks2_[static_cast<std::size_t>(first + k)] =
                editorBox(f, controlName("txt_KS2", first + k), 0, 0, kRoomBoxWidth, 270, 6);
            labels[static_cast<std::size_t>(k)] = form::label(f, controlName(array, k).toStdString(),
                                                              std::to_string(k + 1), 0, 0,
                                                              k == 9 ? kRoomTenWidth : kRoomNumberWidth, 210);
        }
        // These two entries show the free size and the total, not a room number. Like the boxes
        // and captions of the frame they are created at 0, 0 and would lie on top of each other in
        // its corner until layoutRoomFrames has run.
        labels[10] = editorValueLabel(f, controlName(array, 10), 0, 0, 600);  // placed by layoutRoomFrames
        labels[11] = editorValueLabel(f, controlName(array, 11), 0, 0, 600);
        form::label(f, controlName("lbl_KS2", across ? 17 : 19).toStdString(),
                    across ? "幅-側壁/隔壁厚" : "長-側壁/隔壁厚", 0, 0);
        form::label(f, controlName("lbl_KS2", across ? 18 : 20).toStdString(), "入力値合計", 0, 0);
    }

    // The top band and the construction pitches (a caisson with KSNHACHI.DAT). The two
    // frames stand further right and are wider than the form has them (the window grows with
    // them), and the band's right-hand column stands further right, so that the five-letter
    // captions side by side stay whole. The first caption and its box stand 60 twips lower,
    // below the frame's caption.
    form_.add(page, {
                        {"Frame7", Kind::Frame, "鉢巻き部(m)", kTopBandLeft, 0, 1920 + kTopBandWidening, 2640},
                        {"lbl_KSH_4", Kind::Label, "天端から", 240, 270, 0, 0, "Frame7"},
                        {"lbl_KSH_0", Kind::Label, "高さ", 240, 750, 0, 0, "Frame7"},
                        {"lbl_KSH_1", Kind::Label, "ハンチ高さ", 1290, 750, 0, 0, "Frame7"},
                        {"lbl_KSH_2", Kind::Label, "側壁部厚さ", 240, 1290, 0, 0, "Frame7"},
                        {"lbl_KSH_3", Kind::Label, "隔壁部厚さ", 1290, 1290, 0, 0, "Frame7"},
                        {"Option3_0", Kind::Option, "隔壁下げない", 300, 1980, 1560, 270, "Frame7"},
                        {"Option3_1", Kind::Option, "隔壁下げる", 300, 2280, 1560, 270, "Frame7"},
                        {"Frame8", Kind::Frame, "施工ピッチ(m)", kTopBandLeft, 2700, 1920 + kTopBandWidening, 2760},
                        {"lbl_KSRot_8", Kind::Label, "Σ", 120, 2430, 0, 0, "Frame8"},
                    });
    // Box 4 stands at the top of the frame and boxes 0 to 3 in two columns below it, so the places
    // are listed by index and not from top to bottom. Each box lies 210 below the caption of the
    // same number: lbl_KSH_4 at 270, txt_KSH(4) at 480.
    QGroupBox* band = form_.frame("Frame7");
    const std::array<std::pair<int, int>, 5> bandPlaces = {
        {{240, 960}, {1410, 960}, {240, 1500}, {1410, 1500}, {240, 480}}};
    for (int i = 0; i < 5; ++i)
        ksh_[static_cast<std::size_t>(i)] =
            editorBox(band, controlName("txt_KSH", i), bandPlaces[i].first, bandPlaces[i].second, 600, 270);
    partitionGroup_ = form::optionGroup(this, {form_.option("Option3_0"), form_.option("Option3_1")});
    QGroupBox* pitch = form_.frame("Frame8");
    // The rows touch: box i starts at 240 + 270 * i and is 270 high, so the eighth ends at 2400,
    // just above the sum at 2430. These boxes and those of the band are created for a cellular
    // block too, which keeps ksh_ and rot_ free of null pointers.
    for (int i = 0; i < 8; ++i) {
        form::label(pitch, controlName("lbl_KSRot", i).toStdString(), std::to_string(i + 1), 120, 270 + 270 * i);
        rot_[static_cast<std::size_t>(i)] = editorBox(pitch, controlName("txt_KSRot", i), 360, 240 + 270 * i, 900, 270);
    }
    // No member keeps this label, so code that updates the sum depends on its object name.
    QLabel* sum = editorValueLabel(pitch, "lbl_KSRotA", 360, 2430, 900);
    // The sum of eight empty boxes, shown until it is first refreshed.
    sum->setText("0.000");
}

void CaissonEditor::buildPage3(QWidget* page) {
    using form::Kind;
    new SketchBox(page, "pic_KS3", 0, 0, 4020, 5460, [this](Canvas& c) { drawKindFigure(c, cellular_, true); });
    form_.add(page,
              {
                  {"Lbl_KS3_2", Kind::Label, "中詰材設定", 4200, 180},
                  {"Lbl_KS3_1", Kind::Label, "有効層厚", 5520, 180},
                  {"Lbl_KS3_3", Kind::Label, "※ 全角文字を入力する場合、セルをダブルクリックして下さい。", 4200, 3480},
                  {"Frame3", Kind::Frame, "中詰め材層厚設定", 4260, 3960, 2460, 1080},
                  {"Option1_0", Kind::Option, "隔室共通", 180, 300, 2100, 270, "Frame3"},
                  {"Option1_1", Kind::Option, "隔室毎に設定", 180, 630, 2100, 270, "Frame3"},
                  {"Frame2", Kind::Frame, "抜け出し検討時", 6840, 3960, 4140, 1440},
                  {"Lbl_SubSw_0", Kind::Label, "0:自重控除しない        (上部工食込部等)", 120, 270, 0, 0, "Frame2"},
                  {"Lbl_SubSw_1", Kind::Label, "1:自重控除する,載荷重としない (中詰砂等)", 120, 540, 0, 0, "Frame2"},
                  {"Lbl_SubSw_2", Kind::Label, "2:自重控除する,載荷重とする   (蓋コン等)", 120, 810, 0, 0, "Frame2"},
                  {"Lbl_SubSw_3", Kind::Label, "3:自重控除する,土圧作用しない   (底版等)", 120, 1080, 0, 0, "Frame2"},
              });
    // Stands to the right of the caption "有効層厚" and takes its value; it starts without a text of
    // its own here.
    editorValueLabel(page, "Lbl_KS3_0", 6360, 180, 900);
    form_.label("Lbl_KS3_3")->setStyleSheet("color: blue");
    // One layer setting shared by all rooms, or one for each room.
    layerModeGroup_ = form::optionGroup(this, {form_.option("Option1_0"), form_.option("Option1_1")});

    layerGrid_ = new EditGrid(page);
    layerGrid_->setObjectName("Pflg_Ks");
    form::place(layerGrid_, 4080, 420, 6900, 2130);
    sumGrid_ = new ViewGrid(page);
    sumGrid_->setObjectName("MSFlexGrid1");
    // Same left edge and width as the layer grid, and 30 below it, so that the sums can stand
    // under the columns they belong to.
    form::place(sumGrid_, 4080, 2580, 6900, 795);
    // One width per column, shared by both grids. The list has 17 entries: a smaller
    // kLayerGridColumns would not compile, and a larger one would give the extra columns width 0.
    // Together they come to 13920 in a cellular block, about twice the 6900 of the grids.
    std::array<int, kLayerGridColumns> sumWidths = {400, 1800, 800, 800, 800, 800, 800, 800, 800,
                                                    800, 800,  800, 720, 720, 720, 840, 720};
    // In a caisson column 14 gets no width instead of being left out, so columns 15 and 16 keep
    // their numbers in both kinds of block.
    sumWidths[14] = cellular_ ? 720 : 0;
    // Made last because it works on the two grids created above. The page owns the grids and
    // grids_ only uses them; as a member it is destroyed before the QDialog base deletes the child
    // widgets, so its pointers stay valid for its whole life.
    grids_ = std::make_unique<FillLayerGrids>(layerGrid_, sumGrid_, cellular_, sumWidths);
}

}  // namespace design
