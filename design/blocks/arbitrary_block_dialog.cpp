/*
 * Shows one arbitrary-shape block in a modal dialog and stores it when the user finishes.
 * editArbitraryBlock drives the sequence: it reads the slot into an entry, builds the dialog from
 * it, and after acceptance passes result() to apply, so the data set is untouched until then.
 * Inside the dialog the widgets hold the values being edited; gridVertices turns the grid into
 * vertices for the picture, for the checks in finish and for the result. The picture and the
 * pointer's read-out share one fitted view. The preset buttons and list fillers at the end are
 * free functions so that another editor can use them.
 */
#include "design/blocks/arbitrary_block_dialog.h"

#include "design/blocks/dialog_fit.h"
#include "design/drawing/picture_source.h"

#include "design/model/number_rule.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/number_boxes.h"
#include "platform/numtext.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace design {

using form::controlName;
using form::u;

namespace {

// Row 0 is the heading, so vertex k (from 0) sits in row k + 1.
constexpr int kGridRows = kEditableVertices + 1;

// result() reads the box and cell texts back, so digits beyond the three decimals shown here are
// not carried into the stored block.
QString shown(double value) { return u(platform::formatPattern(value, "###0.000")); }

double cellNumber(const EditGrid* grid, int row, int column) {
    return controlNumber(grid->text(row, column).toStdString());
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The picture

VertexPicture::VertexPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("pic_NB");
    // Without tracking, Qt reports pointer moves only while a button is held, and the read-out
    // would stand still.
    setMouseTracking(true);
    // Tells Qt not to clear the background before painting. This holds only as long as draw()
    // fills the whole widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    readout_ = form::lineEdit(this, "Text1", 60, 6240, 1155, 180);
    readout_->setFrame(false);
    readout_->setStyleSheet("background: black; color: white; border: none");
    readout_->setFocusPolicy(Qt::NoFocus);
    readout_->setReadOnly(true);
    readout_->setMouseTracking(true);
    // The line as high as its text needs, its foot where the form has it.
    const int high = std::max(readout_->height(), readout_->fontMetrics().height() + 2);
    // Grows upwards: a box at y 400 and 12 high whose text needs 20 moves to y 392, and its foot
    // stays at 412.
    readout_->setGeometry(readout_->x(), readout_->y() + readout_->height() - high, readout_->width(), high);
    // The view is fitted again at each drawing from the current vertices, so the read-out converts
    // the pointer with the same view that was drawn.
    PictureSource::attach(this, kVertexViewTwips, kVertexViewTwips, [this](Canvas& c) {
        view_ = fitVertexView(vertices_);
        drawVertexView(c, vertices_, view_);
    });
}

void VertexPicture::setVertices(std::vector<Vertex> vertices) {
    vertices_ = std::move(vertices);
    // Fitted here as well, because update() only schedules the repaint and view() or a pointer
    // move may come before it.
    view_ = fitVertexView(vertices_);
    update();
}

// Used by both paintEvent and image(), so the two show the same picture. The black ground goes
// down first, in pixels, before the canvas in twips is laid over the painter.
void VertexPicture::draw(QPainter& painter) {
    painter.fillRect(QRect(0, 0, width(), height()), Qt::black);
    PainterCanvas canvas(painter, kVertexViewTwips, kVertexViewTwips);
    PictureSource::of(this)->draw(canvas);
}

void VertexPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw(painter);
}

QImage VertexPicture::image() const {
    // A new QImage holds undefined pixels; draw() covers them with its black fill. The read-out is
    // a child widget and is not part of this image.
    QImage out(size(), QImage::Format_RGB32);
    QPainter painter(&out);
    // Drawing refreshes view_ through the attached source, so draw() cannot be const.
    const_cast<VertexPicture*>(this)->draw(painter);
    return out;
}

void VertexPicture::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // The event gives pixels, while the view is handled in twips like the drawing.
    const std::string text = pointerReadout(view_, at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
    // An empty text leaves the last read-out standing.
    if (!text.empty()) readout_->setText(u(text));
    QWidget::mouseMoveEvent(event);
}

// ---------------------------------------------------------------------------------------
// The dialog

ArbitraryBlockDialog::ArbitraryBlockDialog(QWidget* owner, const ArbitraryBlockEntry& entry,
                                           platform::Notifier& notifier)
    : QDialog(owner), notifier_(notifier), labelFollows_(entry.labelFollowsVertices) {
    setObjectName("FrmBlkNin");
    setWindowTitle(u("任意形状ブロックの詳細設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    picture_ = new VertexPicture(this);
    form::place(picture_, 0, 0, 6540, 6540);
    using form::Kind;
    // The first entry of each row is the name by which the code below fetches the control, and the
    // last names its frame; a renamed control must be renamed in both places.
    form::Form f(this,
                 {
                     {"Label2_0", Kind::Label, "※構成点座標は、ブロック配置基準からの相対座標を入力して下さい。", 240,
                      6720, 5835, 195},
                     {"Frame1", Kind::Frame, "ﾌﾞﾛｯｸ設定", 6600, 60, 3915, 3495},
                     {"Label1_0", Kind::Label, "名    称", 120, 300, 660, 210, "Frame1"},
                     // A name of 16 of the widest letters shows whole (the form's 1725 twips cut
                     // its last): the box reaches over the unit-weight buttons' column, the
                     // buttons stand lower, beside the unit weights.
                     {"txt_NB_0", Kind::LineEdit, "", 810, 240, 2760, 270, "Frame1"},
                     {"Label1_1", Kind::Label, "単位体積重量        (kN/m3)", 120, 660, 1125, 360, "Frame1"},
                     {"Label1_2", Kind::Label, "飽和", 1320, 660, 390, 210, "Frame1"},
                     {"txt_NB_1", Kind::LineEdit, "", 1740, 600, 885, 270, "Frame1"},
                     {"Label1_3", Kind::Label, "湿潤", 1320, 960, 360, 180, "Frame1"},
                     {"txt_NB_2", Kind::LineEdit, "", 1740, 900, 885, 270, "Frame1"},
                     {"Label1_4", Kind::Label, "水中", 1320, 1260, 390, 210, "Frame1"},
                     {"txt_NB_3", Kind::LineEdit, "", 1740, 1200, 885, 270, "Frame1"},
                     {"Label1_5", Kind::Label, "ﾌﾞﾛｯｸ配置基準                 (m)", 120, 1560, 1230, 360, "Frame1"},
                     {"Label1_6", Kind::Label, "X", 1560, 1680, 165, 210, "Frame1"},
                     {"txt_NB_4", Kind::LineEdit, "", 1740, 1620, 885, 270, "Frame1"},
                     {"Label1_7", Kind::Label, "Y", 2760, 1680, 150, 210, "Frame1"},
                     {"txt_NB_5", Kind::LineEdit, "", 2940, 1620, 885, 270, "Frame1"},
                     {"Label1_10", Kind::Label, "重量計算用延長", 300, 2100, 1365, 195, "Frame1"},
                     {"txt_NB_6", Kind::LineEdit, "", 1740, 2040, 885, 270, "Frame1"},
                     {"Label1_11", Kind::Label, "m換算用延長", 540, 2400, 1125, 195, "Frame1"},
                     {"txt_NB_7", Kind::LineEdit, "", 1740, 2340, 885, 270, "Frame1"},
                     {"Command1", Kind::Button, "絶対座標に変換", 2880, 2100, 915, 555, "Frame1"},
                     {"Label1_8", Kind::Label, "Ｎｏ", 1380, 2760, 270, 210, "Frame1"},
                     {"cbo_BNo", Kind::ComboBox, "", 1740, 2700, 915, 300, "Frame1"},
                     {"Label1_9", Kind::Label, "部分係数(H19)", 480, 3120, 1170, 210, "Frame1"},
                     {"Cbo_GmTp", Kind::ComboBox, "", 1740, 3060, 975, 300, "Frame1"},
                     {"Frame2", Kind::Frame, "構成点座標", 6600, 3600, 3915, 2955},
                     {"cmd_NB_0", Kind::Button, "終了", 8340, 6660, 800, 375},
                     {"cmd_NB_1", Kind::Button, "取消", 9420, 6660, 800, 375},
                 });
    f.label("Label1_1")->setWordWrap(true);
    f.label("Label1_5")->setWordWrap(true);
    for (const char* name : {"Label1_8", "Label1_9"}) widenLabelToText(f.label(name), true);
    for (const char* name : {"Label1_1", "Label1_3", "Label1_5"}) deepenLabelToText(f.label(name));
    // Box order: 0 name, 1 saturated, 2 wet, 3 submerged, 4 and 5 placement X and Y, 6 weight
    // length, 7 per-metre length. The values array below, result() and the header's box(i) depend
    // on it.
    for (int i = 0; i < 8; ++i) {
        QLineEdit* b = f.edit(controlName("txt_NB", i).toStdString());
        // The name's typing stops at its limit (a longer name read from a data file shows whole
        // and is kept); a number box has no typing limit.
        if (i == 0)
            limitTyping(b, 16);
        else if (i <= 5)
            numberRule(b, numberText);
        else
            // A length shows, once left, the length that the block keeps: one below 0.0001
            // (an empty box too) is 1.000, and the length check reads what is shown.
            numberRule(b, [](const QString& t) {
                return u(platform::formatPattern(keptBlockLength(controlNumber(t.toStdString())), "0.000"));
            });
        txtNB_[static_cast<std::size_t>(i)] = b;
    }
    command1_ = f.button("Command1");
    form::wrapButtonCaption(command1_, command1_->text());
    cmdNB_ = {f.button("cmd_NB_0"), f.button("cmd_NB_1")};
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a box would
    // press one of them.
    for (QPushButton* b : {command1_, cmdNB_[0], cmdNB_[1]}) b->setAutoDefault(false);
    cboBNo_ = f.combo("cbo_BNo");
    fillLetterList(cboBNo_);
    cboGmTp_ = f.combo("Cbo_GmTp");
    fillMaterialClassList(cboGmTp_);
    // The buttons copy these pointers when they are made, so the boxes and the class list must
    // exist by now.
    presets_ = addUnitWeightPresets(f.frame("Frame1"), 2760, 570, {txtNB_[1], txtNB_[2], txtNB_[3]}, cboGmTp_);

    // The vertex grid: a heading row and 100 rows of number, X and Y.
    grid_ = new EditGrid(f.frame("Frame2"));
    grid_->setObjectName("Pflg_NB");
    form::place(grid_, 360, 240, 3270, 2595);
    // Redrawing is held while the grid is set up and filled, and must be switched on again
    // afterwards.
    grid_->setRedraw(false);
    grid_->setRowCount(kGridRows);
    grid_->setColumnCount(3);
    grid_->setFixedRows(1);
    grid_->setFixedColumns(1);
    grid_->setColumnWidthTwips(0, 500);
    grid_->setColumnWidthTwips(1, 1200);
    grid_->setColumnWidthTwips(2, 1200);
    grid_->setRowText(0, "No.\tX\tY");
    grid_->setNumberColumn(1);
    grid_->setNumberColumn(2);
    grid_->setRowNumbering(true);

    // The block's values.
    txtNB_[0]->setText(u(entry.name));
    // Entry 0 is a filler that keeps the indices equal to the box numbers; the name was set above.
    const double values[8] = {0,
                              entry.saturated,
                              entry.wet,
                              entry.submerged,
                              entry.placementX,
                              entry.placementY,
                              entry.weightLength,
                              entry.perMetreLength};
    for (int i = 1; i < 8; ++i) txtNB_[static_cast<std::size_t>(i)]->setText(shown(values[i]));
    // An index outside the list selects nothing, and result() then returns -1. The letters are 0
    // to 19, so a new block opened while BlockCount is 20 starts without one.
    cboBNo_->setCurrentIndex(entry.letterIndex >= 0 && entry.letterIndex < kBlockLetters ? entry.letterIndex : -1);
    cboGmTp_->setCurrentIndex(entry.materialClass >= 0 && entry.materialClass < 4 ? entry.materialClass : -1);
    for (std::size_t k = 0; k < entry.vertices.size() && k < kEditableVertices; ++k)
        grid_->setRowText(static_cast<int>(k) + 1, QString::number(k + 1) + "\t" + shown(entry.vertices[k].x) + "\t" +
                                                       shown(entry.vertices[k].y));
    grid_->setRedraw(true);
    picture_->setVertices(gridVertices());

    // Attached after the grid is filled; the line above gave the picture its first vertices, and
    // later cell edits reach it through this callback.
    grid_->cellEdited = [this](int, int) { gridEdited(); };
    connect(command1_, &QPushButton::clicked, this, [this] { convertToAbsolute(); });
    connect(cmdNB_[0], &QPushButton::clicked, this, [this] { finish(); });
    // Rejecting makes exec() return something other than Accepted, so editArbitraryBlock leaves
    // before apply.
    connect(cmdNB_[1], &QPushButton::clicked, this, &QDialog::reject);
    setFixedSizeHoldingControls(this, 10605 - 120, 7155 - 420);
    txtNB_[0]->setFocus();
}

std::vector<Vertex> ArbitraryBlockDialog::gridVertices() const {
    std::vector<Vertex> out;
    const int n = std::min(grid_->dataRowCount(), kEditableVertices);
    // Rows are not skipped: a blank row between filled ones still yields a vertex. Input beyond
    // the 100th row would be left out.
    for (int r = 1; r <= n; ++r) out.push_back({cellNumber(grid_, r, 1), cellNumber(grid_, r, 2)});
    return out;
}

void ArbitraryBlockDialog::gridEdited() { picture_->setVertices(gridVertices()); }

// Moves the placement into the vertices and leaves the polygon where it is: placement (10,5) with
// vertex (1.5,2) becomes placement (0,0) with vertex (11.5,7). An absolute label point therefore
// needs no change. Nothing reaches the data set before the dialog is accepted.
void ArbitraryBlockDialog::convertToAbsolute() {
    if (notifier_.show("座標値変換", "構成点座標を絶対座標値に変換しますか？", platform::Buttons::YesNo) !=
        platform::Answer::Yes)
        return;
    const double dx = boxNumber(txtNB_[4]), dy = boxNumber(txtNB_[5]);
    // A value still open in a cell editor must be in the grid before the loop reads it, or it
    // would miss the shift.
    grid_->commitEdit();
    grid_->setRedraw(false);
    const int n = std::min(grid_->dataRowCount(), kEditableVertices);
    for (int r = 1; r <= n; ++r) {
        grid_->setText(r, 1, u(platform::formatPattern(cellNumber(grid_, r, 1) + dx, "0.000")));
        grid_->setText(r, 2, u(platform::formatPattern(cellNumber(grid_, r, 2) + dy, "0.000")));
    }
    grid_->setRedraw(true);
    // The placement is added to the vertices wherever absolute positions are needed, so leaving it
    // here would count the shift twice.
    txtNB_[4]->setText("0.000");
    txtNB_[5]->setText("0.000");
    picture_->setVertices(gridVertices());
}

// Reads the widgets as they stand, so it is meant for after the dialog was accepted. truncated
// keeps its default, since apply does not look at it, and the lengths go through keptBlockLength
// again there.
ArbitraryBlockEntry ArbitraryBlockDialog::result() const {
    ArbitraryBlockEntry e;
    e.name = txtNB_[0]->text().toStdString();
    e.saturated = boxNumber(txtNB_[1]);
    e.wet = boxNumber(txtNB_[2]);
    e.submerged = boxNumber(txtNB_[3]);
    e.placementX = boxNumber(txtNB_[4]);
    e.placementY = boxNumber(txtNB_[5]);
    e.weightLength = boxNumber(txtNB_[6]);
    e.perMetreLength = boxNumber(txtNB_[7]);
    e.letterIndex = cboBNo_->currentIndex();
    e.materialClass = cboGmTp_->currentIndex();
    e.vertices = gridVertices();
    // Passed through from the opening entry; no control in this dialog changes it.
    e.labelFollowsVertices = labelFollows_;
    return e;
}

void ArbitraryBlockDialog::finish() {
    // An open cell edit is kept, and the box being edited is left as the focus leaving it
    // would.
    grid_->commitEdit();
    // Has to precede the length check, because leaving a length box can rewrite its text, for
    // example 0 to 1.000. When it answers false the dialog stays open.
    if (!readyToAct(this)) return;
    // apply stores nothing for an entry without vertices, yet editArbitraryBlock would still
    // report success, so the empty grid is stopped here.
    if (gridVertices().empty()) {
        notifier_.show(std::string(kAppTitle), kNoVertexText, platform::Buttons::Ok, platform::Icon::Warning);
        return;
    }
    const double w = boxNumber(txtNB_[6]), m = boxNumber(txtNB_[7]);
    // The box appears only when the lengths call for it; any answer but OK returns to the dialog
    // with the input kept.
    if (lengthsNeedConfirmation(w, m) && notifier_.show(kConfirmationCaption, lengthConfirmationText("重量計算用延長"),
                                                        platform::Buttons::OkCancel) != platform::Answer::Ok)
        return;
    accept();
}

// The boxes must come in the order saturated, wet, submerged. Buttons stand 360 twips apart and
// are 315 high, so a top of 570 puts them at 570, 930 and 1290.
std::array<QPushButton*, 3> addUnitWeightPresets(QWidget* parent, int left, int top,
                                                 const std::array<QLineEdit*, 3>& unitWeightBoxes,
                                                 QComboBox* materialClass) {
    std::array<QPushButton*, 3> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const UnitWeightPreset& p = unitWeightPresets()[i];
        QPushButton* b = form::commandButton(parent, controlName("Btn_Tn", static_cast<int>(i)).toStdString(),
                                             p.caption, left, top + 360 * static_cast<int>(i), 975, 315);
        b->setAutoDefault(false);
        // Everything is captured by value, because the parameters are gone by the time of a click.
        // The boxes and the list must live as long as the button.
        QObject::connect(b, &QPushButton::clicked, b, [p, unitWeightBoxes, materialClass] {
            unitWeightBoxes[0]->setText(u(p.saturated));
            unitWeightBoxes[1]->setText(u(p.wet));
            unitWeightBoxes[2]->setText(u(p.submerged));
            // The class number serves directly as the list index, so the list must be filled in
            // class order.
            materialClass->setCurrentIndex(p.materialClass);
        });
        buttons[i] = b;
    }
    return buttons;
}

// An item's position is the letter index kept in the data set: 0 is "A", 19 is "T".
void fillLetterList(QComboBox* list) {
    for (int i = 0; i < kBlockLetters; ++i) list->addItem(QString(QChar('A' + i)));
}

// The position chosen here is stored as the material class, so the order of materialClassItems()
// is part of the data's meaning.
void fillMaterialClassList(QComboBox* list) {
    for (const char* item : materialClassItems()) list->addItem(u(item));
}

// False means that the slot is out of range or the user cancelled; the data set is then unchanged.
bool editArbitraryBlock(QWidget* owner, DataSet& ds, int slot, bool adding, platform::Notifier& notifier) {
    if (slot < 0 || slot >= kBlockSlotsUsed) return false;
    const ArbitraryBlockEntry entry = arbitraryBlockOf(ds, slot, adding);
    if (entry.truncated)
        notifier.show(std::string(kAppTitle), kTooManyVerticesText, platform::Buttons::Ok, platform::Icon::Warning);
    ArbitraryBlockDialog dialog(owner, entry, notifier);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The dialog has closed by now but still exists, so its widgets can be read. A notice about
    // counter-clockwise input appears at this point, after the editor is gone.
    apply(dialog.result(), ds, slot, adding, notifier);
    return true;
}

void installArbitraryBlockEditor(MainWindow& window, ShellNotifier& notifier) {
    // The stored function can outlive the window; QPointer turns null when the window is deleted,
    // and the call then does nothing.
    const QPointer<MainWindow> w(&window);
    platform::Notifier& boxes = notifier;
    // The notifier is held by reference and must outlive this entry. data() is called at each
    // opening rather than captured here.
    windowServices().editArbitraryBlock = [w, &boxes](int slot, bool adding) {
        if (w) editArbitraryBlock(w, data(), slot, adding, boxes);
    };
}

}  // namespace design
