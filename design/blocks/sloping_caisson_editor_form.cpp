// The controls of the sloping-top caisson editor, placed in twips: the three pages with their
// pictures, the haunch frame, the room frames, the layer grids, the hint line and the buttons.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "design/blocks/arbitrary_block_dialog.h"
#include "design/blocks/fill_layer_grids.h"
#include "design/blocks/room_boxes.h"
#include "design/blocks/sketch_box.h"
#include "design/blocks/sloping_caisson_editor.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/view_grid.h"

namespace design {

using form::controlName;
using form::u;

namespace {

// The explanatory figure of the block: the section with its sloping top on the sea side and,
// on the layer page, the filling layers numbered from the top.
void drawSlopingFigure(Canvas& c, bool layers) {
    const int left = 720, right = 3300, top = 1200, bottom = 4200, slope = 900;
    c.setForeColourIndex(15);
    c.line(left, bottom, left, top + slope);
    c.line(left, top + slope, left + slope, top);
    c.line(left + slope, top, right, top);
    c.line(right, top, right, bottom);
    c.line(right, bottom, left, bottom);
    c.line(left + 180, bottom - 300, right - 180, bottom - 300);
    c.setForeColour({0, 255, 0});
    c.setCurrentPosition(left, 480);
    c.print("上部斜面ケーソン");
    if (!layers) return;
    const int split = top + slope + 300;
    drawLayerNames(c, left + 180, right - 180, split, top + 360, (split + bottom) / 2);
}

}  // namespace

void SlopingCaissonEditor::buildForm() {
    using form::Kind;
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(controlName("fra_fm2", i));
        // The dimension page is wider than the window in the form; it ends at the window's
        // edge, where its controls end.
        form::place(page, 0, 0, i == 1 ? 11325 : 10995, 5475);
        pages_[static_cast<std::size_t>(i)] = page;
    }
    buildPage0(pages_[0]);
    buildPage1(pages_[1]);
    buildPage2(pages_[2]);
    form_.add(this, {
                        {"Label2", Kind::Label, "", 180, 5760, 5955, 255},
                        {"cmd_fm2_0", Kind::Button, "前画面", 7080, 5700, 800, 375},
                        {"cmd_fm2_1", Kind::Button, "次画面", 7995, 5700, 800, 375},
                        {"cmd_fm2_2", Kind::Button, "終了", 8910, 5700, 800, 375},
                        {"cmd_fm2_3", Kind::Button, "取消", 9840, 5700, 800, 375},
                    });
    hint_ = form_.label("Label2");
    // No button answers the Enter key of a box: the pages change and the block is stored only
    // by a click.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
}

void SlopingCaissonEditor::buildPage0(QWidget* page) {
    using form::Kind;
    new SketchBox(page, "pic_KS1", 0, 0, 5760, 5460, [](Canvas& c) { drawSlopingFigure(c, false); });
    form_.add(page, {
                        {"lbl_KS1_0", Kind::Label, "名称", 6600, 270},
                        {"lbl_KS1_1", Kind::Label, "ﾌｰﾁﾝｸﾞ種類", 6600, 750},
                        {"lbl_KS1_2", Kind::Label, "単位体積重量(kN/m3)", 6600, 1260},
                        {"lbl_KS1_3", Kind::Label, "水上", 7320, 1530},
                        {"lbl_KS1_4", Kind::Label, "水中", 7320, 1830},
                        {"lbl_KS1_5", Kind::Label, "室数  横断方向", 6600, 2310},
                        {"lbl_KS1_6", Kind::Label, "縦断方向", 7080, 2670},
                        {"lbl_KS1_7", Kind::Label, "配置基準    Ｘ", 6600, 3210},
                        {"lbl_KS1_8", Kind::Label, "Ｙ", 7560, 3510},
                        {"lbl_KS1_9", Kind::Label, "Ｎｏ", 7320, 3990},
                        {"lbl_KS1_10", Kind::Label, "部分係数(H19)", 6600, 4470},
                        {"lbl_KS1_11", Kind::Label, "m換算延長", 6600, 4950},
                        {"lbl_KS1_12", Kind::Label, "0.0ならば、縦断方向延長を使用します。", 8820, 4860, 2115, 540},
                    });
    // The note is longer than the room beside its box: it wraps onto a second line.
    form_.label("lbl_KS1_12")->setWordWrap(true);
    form_.label("lbl_KS1_12")->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The boxes of the placement and of the length are 60 twips wider than the form's 840, so
    // that a value of six digits with its sign and point ("-123.456") stands whole; the name's
    // box wider than the form's 1980, for a name of 16 of the widest letters.
    const std::array<std::array<int, 3>, 6> boxes = {{
        {240, 2760, 16},
        {1500, 840, 5},
        {1800, 825, 5},
        {3180, 900, 7},
        {3480, 900, 7},
        {4920, 900, 7},
    }};
    for (int i = 0; i < 6; ++i) {
        const auto& b = boxes[static_cast<std::size_t>(i)];
        ks1_[static_cast<std::size_t>(i)] = editorBox(page, controlName("txt_KS1", i), 7860, b[0], b[1], 270, b[2]);
    }
    ks1_[0]->setAlignment(Qt::AlignLeft);
    const std::array<std::array<int, 2>, 5> lists = {
        {{720, 1905}, {2280, 855}, {2640, 855}, {3960, 855}, {4440, 1035}}};
    for (int i = 0; i < 5; ++i) {
        const auto& l = lists[static_cast<std::size_t>(i)];
        cbo_[static_cast<std::size_t>(i)] =
            form::comboBox(page, controlName("cbo_KS1", i).toStdString(), 7860, l[0], l[1], 300);
    }
    for (const char* item : footingItems()) cbo_[0]->addItem(u(item));
    fillLetterList(cbo_[3]);
    fillMaterialClassList(cbo_[4]);
}

void SlopingCaissonEditor::buildPage1(QWidget* page) {
    using form::Kind;
    preview_ = new SketchBox(page, "pic_KS2", 0, 0, kPreviewWidth, kPreviewHeight,
                             [this](Canvas& c) { paintPreview(c); }, kPreviewBorder);

    // The dimensions: six rows of up to four boxes, each under its caption.
    form_.add(page, {{"Frame6", Kind::Frame, "各部寸法 (m)", 5940, 60, 5025, 3210}});
    QGroupBox* dims = form_.frame("Frame6");
    struct Row {
        const char* caption;
        int label;
        std::array<int, 4> boxes;  // txt_KS2 indices, -1 none
        std::array<int, 4> captions;
        std::array<const char*, 4> names;
    };
    const std::array<Row, 6> rows = {{
        {"横断方向", 0, {0, 1, 36, 2}, {1, 2, 26, 3}, {"幅", "前壁厚", "後壁厚", "隔壁厚"}},
        {"縦断方向", 4, {3, 4, 5, -1}, {5, 6, 7, -1}, {"長さ", "側壁厚", "隔壁厚", nullptr}},
        {"高さ方向", 8, {6, 7, -1, -1}, {9, 10, -1, -1}, {"高さ", "底版厚", nullptr, nullptr}},
        {"傾斜部", 21, {32, 33, 35, 34}, {22, 23, 24, 25}, {"厚さ", "高さ", "角(度)", "第1隔壁"}},
        {"ﾌｰﾁﾝｸﾞ", 13, {9, 10, 11, -1}, {14, 15, 16, -1}, {"高さ", "長さ", "ﾊﾝﾁ", nullptr}},
        {"ﾊﾝﾁ", 11, {8, 37, 38, -1}, {12, 27, 28, -1}, {"通常部", "傾斜部", "端部長さ", nullptr}},
    }};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int y = 420 + static_cast<int>(r) * 480;
        form::label(dims, controlName("lbl_KS2", rows[r].label).toStdString(), rows[r].caption, 60, y + 30);
        for (std::size_t k = 0; k < 4; ++k) {
            if (rows[r].boxes[k] < 0) continue;
            const int x = 840 + static_cast<int>(k) * 960;
            QLabel* caption = form::label(dims, controlName("lbl_KS2", rows[r].captions[k]).toStdString(),
                                          rows[r].names[k], x, y - 195);
            QLineEdit* box = editorBox(dims, controlName("txt_KS2", rows[r].boxes[k]), x, y, 840, 270, 6);
            ks2_[static_cast<std::size_t>(rows[r].boxes[k])] = box;
            // The caption stands just above its box, not partly under it.
            caption->move(caption->x(), std::min(caption->y(), box->y() - caption->height()));
        }
    }
    form_.add(dims, {
                        {"Frame9", Kind::Frame, "傾斜部ハンチ", 3660, 2160, 1260, 960},
                        {"opt_hantp_0", Kind::Option, "三角", 120, 240, 1000, 210, "Frame9"},
                        {"opt_hantp_1", Kind::Option, "四角", 120, 480, 1000, 210, "Frame9"},
                        {"Chk_hantp", Kind::CheckBox, "端部あり", 120, 720, 1080, 210, "Frame9"},
                    });
    haunchGroup_ = form::optionGroup(this, {form_.option("opt_hantp_0"), form_.option("opt_hantp_1")});
    haunchEnd_ = form_.check("Chk_hantp");

    // The room frames: ten boxes in two rows of five, the free size and the total. The boxes
    // are wider than the form has them (kRoomBoxWidth), every 1050 twips (900), so that a
    // "10" stands whole before its box, in frames 5280 wide (5025); each value is as wide as
    // its widest text (the form's 720 cut the total of ten rooms).
    form_.add(page, {{"Frame5", Kind::Frame, "室寸法(横断) (m)", 5940, 3300, 5280, 1080},
                     {"Frame4", Kind::Frame, "室寸法(縦断) (m)", 5940, 4380, 5280, 1080}});
    for (int across = 1; across >= 0; --across) {
        QGroupBox* f = form_.frame(across ? "Frame5" : "Frame4");
        const int first = across ? kFirstRoomWidthBox : kFirstRoomLengthBox;
        auto& labels = across ? roomLabelsA_ : roomLabelsB_;
        const char* array = across ? "lbl_KS2A" : "lbl_KS2B";
        for (int k = 0; k < kEditorRoomsMax; ++k) {
            const int x = 240 + 1050 * (k % 5), y = k < 5 ? 240 : 540;
            const int numberWidth = k == 9 ? 240 : 200;
            ks2_[static_cast<std::size_t>(first + k)] =
                editorBox(f, controlName("txt_KS2", first + k), x, y, kRoomBoxWidth, 270, 6);
            labels[static_cast<std::size_t>(k)] = form::label(f, controlName(array, k).toStdString(),
                                                              std::to_string(k + 1), x - 10 - numberWidth, y + 30,
                                                              numberWidth, 210);
            labels[static_cast<std::size_t>(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        labels[10] = editorValueLabel(f, controlName(array, 10), 1440, 840, 720);
        labels[11] = editorValueLabel(f, controlName(array, 11), 3360, 840, 720);
        for (int t : {10, 11}) {
            QLabel* value = labels[static_cast<std::size_t>(t)];
            value->resize(std::max(value->width(), roomValueWidth(value, t == 11)), value->height());
        }
        form::label(f, controlName("lbl_KS2", across ? 17 : 19).toStdString(),
                    across ? "幅-側壁/隔壁厚" : "長-側壁/隔壁厚", 120, 840);
        form::label(f, controlName("lbl_KS2", across ? 18 : 20).toStdString(), "入力値合計", 2400, 840);
    }
}

void SlopingCaissonEditor::buildPage2(QWidget* page) {
    using form::Kind;
    new SketchBox(page, "pic_KS3", 0, 0, 4020, 5460, [](Canvas& c) { drawSlopingFigure(c, true); });
    form_.add(page,
              {
                  {"Lbl_KS3_2", Kind::Label, "中詰材設定", 4200, 180},
                  {"Lbl_KS3_1", Kind::Label, "有効層厚", 5520, 180},
                  {"Lbl_KS3_3", Kind::Label, "※ 全角文字を入力する場合、セルをダブルクリックして下さい。", 4200, 3480},
                  {"Frame3", Kind::Frame, "中詰め材層厚設定", 4260, 3960, 2460, 1080},
                  {"Option1_0", Kind::Option, "隔室共通", 180, 300, 2100, 270, "Frame3"},
                  {"Option1_1", Kind::Option, "隔室毎に設定", 180, 630, 2100, 270, "Frame3"},
                  {"Frame2", Kind::Frame, "抜け出し検討時", 6840, 3960, 4140, 1440},
              });
    editorValueLabel(page, "Lbl_KS3_0", 6360, 180, 900);
    form_.label("Lbl_KS3_3")->setStyleSheet("color: blue");
    // The pull-out legend is not used by this editor.
    form_.frame("Frame2")->hide();
    form_.frame("Frame2")->setEnabled(false);
    layerModeGroup_ = form::optionGroup(this, {form_.option("Option1_0"), form_.option("Option1_1")});

    layerGrid_ = new EditGrid(page);
    layerGrid_->setObjectName("Pflg_Ks");
    form::place(layerGrid_, 4080, 420, 6900, 2130);
    sumGrid_ = new ViewGrid(page);
    sumGrid_->setObjectName("MSFlexGrid1");
    form::place(sumGrid_, 4080, 2580, 6900, 795);
    grids_ =
        std::make_unique<FillLayerGrids>(layerGrid_, sumGrid_, false,
                                         std::array<int, kLayerGridColumns>{400, 1800, 800, 800, 800, 800, 800, 800,
                                                                            800, 800, 800, 800, 720, 720, 720, 840, 0});
}

}  // namespace design
