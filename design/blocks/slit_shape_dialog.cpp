/*
 * Builds the fixed-size form of 40 number boxes beside a drawn legend, runs it modally and hands
 * back the edited slit records. The records come in as a copy, become texts through slitBoxTexts
 * and turn into numbers again through storeSlitBoxes only when the result is asked for. One
 * editSlitShapes works on the plain record array; the other packs the caisson editor's buffer into
 * such an array, calls the first and unpacks it after acceptance. The installer makes that second
 * one the editor's opener.
 */
#include "design/blocks/slit_shape_dialog.h"

#include "design/blocks/caisson_editing.h"
#include "design/blocks/dialog_fit.h"
#include "design/blocks/slit_shape_entry.h"

#include "design/drawing/canvas.h"
#include "design/drawing/picture_source.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/number_boxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace design {

using form::controlName;
using form::u;

namespace {

// The columns stand in the order of kSlitColumnRecord, and the headings below follow it too; a
// change of order there has to be made in all these tables.
constexpr int kColumnLeft[kSlitColumns] = {6540, 7860, 9120, 10320};
constexpr const char* kHeadings[kSlitColumns] = {"側壁港内側", "隔壁横断方向", "側壁港外側", "側壁横断方向"};
constexpr int kHeadingLeft[kSlitColumns] = {6480, 7680, 9060, 10200};
// The letters beside the boxes of columns 0..2: depth, height, cell widths.
constexpr const char* kLetters[3] = {"abc", "def", "ghi"};

constexpr int kPictureWidth = 4695, kPictureHeight = 4035;

// Depth and height stand apart, then the widths follow every 300 twips: row 2 at 1320, row 9 at
// 1320 + 300 x 7 = 3420, ending at 3690 with the box height of 270, clear of the buttons at 3900.
int boxTop(int row) { return row == 0 ? 480 : row == 1 ? 900 : 1320 + 300 * (row - 2); }

// The explanatory picture: on the left a partition wall in section with its opening (d, e,
// f1), on the right the harbour-inside side wall from the front with one opening in each of
// two cells (a, b, c1, c2); white outlines, green marks and letters on black.
void drawSlitLegend(Canvas& c) {
    const Rgb white{255, 255, 255}, green{0, 255, 0};
    auto text = [&](int x, int y, const char* s) {
        c.setForeColour(green);
        c.setCurrentPosition(x, y);
        c.print(s);
    };
    auto box = [&](int x1, int y1, int x2, int y2) {
        c.line(x1, y1, x2, y1);
        c.line(x2, y1, x2, y2);
        c.line(x2, y2, x1, y2);
        c.line(x1, y2, x1, y1);
    };
    auto mark = [&](int x1, int y1, int x2, int y2, int tx, int ty, const char* s) {
        c.setForeColour(green);
        c.line(x1, y1, x2, y2);
        text(tx, ty, s);
    };
    text(300, 150, "隔壁横断方向");
    text(300, 400, "（断面）");
    text(2500, 150, "側壁港内側");
    text(2500, 400, "（正面）");
    c.setPenStyle(PenStyle::Solid);
    c.setForeColour(white);
    box(700, 900, 1300, 3800);   // the partition wall in section
    box(700, 1500, 1300, 2300);  // its opening
    mark(500, 900, 500, 1500, 250, 1100, "d");
    mark(500, 1500, 500, 2300, 250, 1800, "e");
    mark(700, 2500, 1300, 2500, 900, 2550, "f1");
    // The marks leave the colour green, so white is set again for the outlines; the dotted
    // partition line below relies on it as well.
    c.setForeColour(white);
    box(2300, 900, 4500, 3800);   // the side wall from the front
    box(2650, 1500, 3050, 2300);  // the opening of cell 1
    box(3750, 1500, 4150, 2300);  // the opening of cell 2
    c.setPenStyle(PenStyle::Dotted);
    c.line(3400, 900, 3400, 3800);  // the partitions behind it
    c.setPenStyle(PenStyle::Solid);
    mark(2200, 900, 2200, 1500, 2000, 1100, "a");
    mark(2200, 1500, 2200, 2300, 2000, 1800, "b");
    mark(2650, 2500, 3050, 2500, 2700, 2550, "c1");
    mark(3750, 2500, 4150, 2500, 3800, 2550, "c2");
}

}  // namespace

SlitShapeDialog::SlitShapeDialog(QWidget* owner, const SlitRecords& records) : QDialog(owner), records_(records) {
    setObjectName("FrmBlkKsnSL");
    setWindowTitle(u("スリット形状"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    QLabel* image = form::label(this, "Image1", "", 120, 180, kPictureWidth, kPictureHeight);
    image->setPixmap(PictureSource::attach(image, kPictureWidth, kPictureHeight, [](Canvas& c) {
                         drawSlitLegend(c);
                     })->pixmap(Qt::black));

    form::label(this, "Label1_0", "天端からの距離", 4980, 540);
    form::label(this, "Label1_1", "開口部の高さ", 4980, 960);
    form::label(this, "Label1_2", "開口部の幅", 4980, 1380);
    form::label(this, "Label1_3", "隔室毎", 5340, 1680);
    const auto texts = slitBoxTexts(records_);
    // Label1_0 to Label1_3 are taken by the captions above, so the letters carry on from 4.
    int letter = 4;
    for (int k = 0; k < kSlitColumns; ++k) {
        form::label(this, controlName("Label2", k).toStdString(), kHeadings[k], kHeadingLeft[k], 180);
        for (int r = 0; r < kSlitRowsPerColumn; ++r) {
            const int i = k * kSlitRowsPerColumn + r;
            QLineEdit* b =
                form::lineEdit(this, controlName("Text1", i).toStdString(), kColumnLeft[k], boxTop(r), 795, 270);
            b->setText(u(texts[static_cast<std::size_t>(i)]));
            numberRule(b, numberTextWhenNumber);
            text1_[static_cast<std::size_t>(i)] = b;
            // The fourth column has no letters, and kLetters has no entry for it.
            if (k == 3) continue;
            // Rows 0 and 1 take a single letter; from row 2 the cell number follows, so column 0
            // reads a, b, c1 to c8.
            const std::string name = r < 2 ? std::string(1, kLetters[k][r]) : kLetters[k][2] + std::to_string(r - 1);
            const int left = r < 2 ? kColumnLeft[k] - 180 : kColumnLeft[k] - 240;
            widenLabelToText(form::label(this, controlName("Label1", letter++).toStdString(), name, left,
                                         boxTop(r) + 60, r < 2 ? 135 : 195, 195),
                             true);
        }
    }
    command1_[0] = form::commandButton(this, "Command1_0", "終了", 9180, 3900, 855, 375);
    command1_[1] = form::commandButton(this, "Command1_1", "取消", 10320, 3900, 855, 375);
    // With auto-default off, Enter in a box does not press a button and close the dialog halfway
    // through the entry.
    for (QPushButton* b : command1_) b->setAutoDefault(false);
    // Only finishing goes through the check of the box being edited; cancelling closes without it.
    connect(command1_[0], &QPushButton::clicked, this, [this] { finish(); });
    connect(command1_[1], &QPushButton::clicked, this, &QDialog::reject);
    setFixedSizeHoldingControls(this, 11505 - 120, 4455 - 420);
    text1_[0]->setFocus();
}

void SlitShapeDialog::finish() {
    // The box being edited is left as the focus leaving it would; a refused one keeps the
    // dialog open.
    if (!readyToAct(this)) return;
    accept();
}

// Box i holds text i, so the texts go over without reordering. The values are stored into a copy,
// so records_ stays as handed in and repeated calls start from the same state.
SlitRecords SlitShapeDialog::result() const {
    std::array<std::string, kSlitBoxes> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = text1_[i]->text().toStdString();
    SlitRecords out = records_;
    storeSlitBoxes(texts, out);
    return out;
}

bool editSlitShapes(QWidget* parent, SlitRecords& buffer) {
    SlitShapeDialog dialog(parent, buffer);
    // The caller's buffer is written only past this point, so a cancelled dialog leaves it
    // untouched.
    if (dialog.exec() != QDialog::Accepted) return false;
    buffer = dialog.result();
    return true;
}

bool editSlitShapes(QWidget* parent, SlitEditBuffer& slits) {
    // The editor's buffer holds the five records in the block record's order.
    SlitRecords records = {slits.outsideWallSlit, slits.insideWallSlit, slits.spareSlit,
                           slits.transversePartitionSlit, slits.transverseSideWallSlit};
    if (!editSlitShapes(parent, records)) return false;
    // Filled by position, in the same order as the array above; index 2 is the spare record, which
    // passes through unchanged.
    slits = SlitEditBuffer{records[0], records[1], records[2], records[3], records[4]};
    return true;
}

void installSlitShapeDialog(MainWindow&, ShellNotifier&) {
    // The lambda captures nothing, so it may outlive this call. It drops the returned bool: the
    // editor sees an accepted edit only through the changed buffer.
    slitShapeOpener() = [](QWidget* owner, SlitEditBuffer& slits) { editSlitShapes(owner, slits); };
}

}  // namespace design
