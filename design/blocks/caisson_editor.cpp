// The caisson and cellular block editor: loading, page flow, field events, the layer grids
// and the store (see the header).
#include "design/blocks/caisson_editor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "design/blocks/caisson_sketch.h"
#include "design/blocks/fill_layer_grids.h"
#include "design/blocks/room_boxes.h"
#include "design/blocks/slit_shape_entry.h"
#include "design/drawing/canvas.h"
#include "design/model/number_rule.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/focus_rules.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/number_boxes.h"
#include "design/widgets/view_grid.h"
#include "platform/numtext.h"

namespace design {

// Drawn by paintPreview in place of the sketch while a top-band box has the focus.
void drawTopBandFigure(Canvas& canvas);  // caisson_editor_form.cpp

using form::u;
using platform::formatPattern;

namespace {

const QColor kBlue(0, 0, 255), kRed(255, 0, 0);

QString q(const std::string& s) { return QString::fromStdString(s); }
QString fmt(double v, std::string_view pattern) { return q(formatPattern(v, pattern)); }

}  // namespace

// One set of hooks for the whole program, made on the first call and handed out by reference, so
// that whoever fills it and paintPreview see the same one. Either hook may be empty; paintPreview
// tests each before calling it.
CaissonSketchHooks& caissonSketchHooks() {
    static CaissonSketchHooks hooks;
    return hooks;
}

// ---------------------------------------------------------------------------------------
// Loading

CaissonEditor::CaissonEditor(QWidget* owner, DataSet& ds, ShellNotifier& notifier, int slot, bool adding, bool cellular,
                             const FeatureSwitches& switches)
    : QDialog(owner), ds_(ds), notifier_(notifier), slot_(slot), adding_(adding), switches_(switches) {
    setObjectName("FrmBlkKsn");
    // The kind: a new block's from the opener, a changed block's from its type.
    cellular_ = adding ? cellular : ds.blocks.slots[static_cast<std::size_t>(slot)].blockType == kBlockCellular;
    // Needs cellular_, and the form is built to this width, so both must be set before buildForm.
    widthTwips_ = caissonEditorWidth(cellular_, switches_.caissonTopBand);
    buildForm();
    // The controls must exist before they are connected. Since the connections are already live
    // when load fills the controls, load holds the handlers back with loading_.
    connectEvents();
    load(ds);
}

CaissonEditor::~CaissonEditor() = default;

// The width of the window, which is wider than the form's own width only for a caisson with the
// top-band frames.
int CaissonEditor::windowTwips() const {
    return widthTwips_ + (!cellular_ && switches_.caissonTopBand ? kTopBandShift + kTopBandWidening : 0);
}

// Fills the form from the slot, or with the values of a new block. The order matters: lists before
// the choices in them, members before the option buttons, and the dependent displays last, once
// the handlers work again.
void CaissonEditor::load(const DataSet& ds) {
    // Filling the lists and boxes fires the same signals as the user does. While this is set the
    // handlers return at once, so half-filled boxes are not added up or spread.
    loading_ = true;
    openOnFirstPage(pages_, page_);

    setFixedSize(px(windowTwips()), px(kCaissonEditorHeight - 450));

    // The room lists.
    const CaissonBlockPart& block = ds.blocks.slots[static_cast<std::size_t>(slot_)].caisson;
    // Across first, then along, matching cbo_[1] and cbo_[2].
    const std::array<int, 2> stored = {block.roomCountTransverse, block.roomCountLongitudinal};
    for (int i = 0; i < 2; ++i) {
        QComboBox* list = cbo_[static_cast<std::size_t>(i + 1)];
        list->clear();
        // The length depends on the stored count, so that a caisson of nine rooms finds its entry
        // even with the switch for ten rooms off.
        const int n =
            roomListLength(cellular_, adding_, switches_.caissonRoomsUpTo10, stored[static_cast<std::size_t>(i)]);
        for (int k = 1; k <= n; ++k) list->addItem(QString::number(k));
    }

    // The layout of the kind.
    setWindowTitle(u(cellular_ ? "セルラー詳細設定" : "ケーソン詳細設定"));
    ks2_[kDimBottomSlab]->setVisible(!cellular_);
    findChild<QLabel*>("lbl_KS2_10")->setVisible(!cellular_);
    form_.frame("Frame2")->setVisible(cellular_);
    form_.frame("Frame2")->setEnabled(cellular_);
    form_.frame("Frame1")->setVisible(cellular_ && switches_.cellularSideWall);
    form_.frame("Frame7")->setVisible(!cellular_ && switches_.caissonTopBand);
    form_.frame("Frame8")->setVisible(!cellular_ && switches_.caissonTopBand);
    // The frames' places depend on the kind and on the top-band switch; only the left edge is
    // moved, the height on the page stays.
    const DimensionFrameLefts lefts = dimensionFrameLefts(cellular_, switches_.caissonTopBand);
    for (auto [name, left] :
         {std::pair{"Frame6", lefts.dimensions}, {"Frame5", lefts.across}, {"Frame4", lefts.along}}) {
        QWidget* f = form_.frame(name);
        f->move(px(left), f->y());
    }

    CaissonEditorInput in;
    if (!adding_) {
        in = caissonInputOf(ds, slot_);
        // Kept for input(), which falls back on it when the letter list has nothing chosen.
        originalLetter_ = in.letterIndex;
        sideWallOption_ = in.sideWallOption;
        // A working copy: the slit dialog changes this buffer, and the block itself gets it only
        // when finish stores.
        slitEditBuffer() = slitsOf(block);
        showInput(in);
        // Indices, so one less than the counts. roomsAcrossChosen and roomsAlongChosen compare
        // with them to see whether the choice really changed.
        roomIndexAcross_ = in.roomsAcross - 1;
        roomIndexAlong_ = in.roomsAlong - 1;
        // The free sizes from the boxes just filled, shown when not negative.
        const auto& d = in.dims;
        const double across = freeWidthAcross(d[kDimWidth], d[kDimSideWallAcross], d[kDimPartitionAcross],
                                              in.roomsAcross, sideWallOption_);
        const double along = freeLengthAlong(d[kDimLength], d[kDimSideWallAlong], d[kDimPartitionAlong], in.roomsAlong);
        // Label 10 holds the free size, label 11 the total of the rooms. A negative size is left
        // blank here, while zero is shown.
        roomLabelsA_[10]->setText(across >= 0 ? fmt(across, "#0.000") : QString());
        roomLabelsB_[10]->setText(along >= 0 ? fmt(along, "#0.000") : QString());
        layerMode_ = in.layerMode;
        // True when the block has more layers than the working table takes; editCaissonBlock then
        // tells the user before the dialog opens.
        layersCut_ = loadFillLayers(block, fillLayerWork());
        effectiveDepth_ = effectiveFillDepth(cellular_, block.height, block.bottomSlabThickness);
        // Decides at the storing whether the label follows the new shape or stays where the user
        // put it.
        labelAtDefault_ = labelAtDefaultPlace(block);
    } else {
        in = newCaissonInput(cellular_, ds.blocks.BlockCount);
        // The new input is made from the number of blocks so far; its letter becomes the fallback
        // here as well.
        originalLetter_ = in.letterIndex;
        showInput(in);
        roomLabelsA_[10]->clear();
        roomLabelsB_[10]->clear();
        layerMode_ = 0;
        sideWallOption_ = 0;
        // A new block starts with no layers and no slits.
        clearFillLayers(fillLayerWork());
        slitEditBuffer() = SlitEditBuffer{};
        labelAtDefault_ = true;
    }
    // The members were set above because the toggles fired by these lines are ignored during
    // loading and would not set them.
    sideWallGroup_->button(sideWallOption_)->setChecked(true);
    layerModeGroup_->button(layerMode_)->setChecked(true);
    // A new block starts with the partitions not lowered, whatever the input says.
    partitionGroup_->button(in.partitionsLowered && !adding_ ? 1 : 0)->setChecked(true);
    // Takes the working table, the depth and the column choice as they are now, so it has to
    // follow the loading of all three.
    grids_->build(fillLayerWork(), effectiveDepth_, layerMode_, roomIndexAcross_);

    // What the controls' own events leave behind while the loading sets them.
    loading_ = false;
    // Called by hand, and only after loading_ was dropped: with it set, this call and the
    // refreshes of the totals would do nothing.
    footingChosen();
    for (bool across : {true, false}) {
        showRoomBoxes(across);
        refreshRoomTotal(across);
    }
    refreshPitchSum();
}

// The boxes, lists and options as the input gives them, in the loading's formats.
void CaissonEditor::showInput(const CaissonEditorInput& in) {
    ks1_[0]->setText(q(in.name));
    cbo_[0]->setCurrentIndex(in.footingIndex);
    ks1_[1]->setText(fmt(in.unitWeightAbove, "###0.000"));
    ks1_[2]->setText(fmt(in.unitWeightBelow, "###0.000"));
    // The list can be shorter than the stored count. A cellular block with nine rooms has a list
    // of eight, so min(9, 8) - 1 = 7 chooses its last entry instead of one that does not exist.
    cbo_[1]->setCurrentIndex(std::min(in.roomsAcross, cbo_[1]->count()) - 1);
    cbo_[2]->setCurrentIndex(std::min(in.roomsAlong, cbo_[2]->count()) - 1);
    ks1_[3]->setText(fmt(in.placementX, "###0.000"));
    ks1_[4]->setText(fmt(in.placementY, "###0.000"));
    cbo_[3]->setCurrentIndex(in.letterIndex);
    cbo_[4]->setCurrentIndex(in.materialClass);
    ks1_[5]->setText(fmt(in.equivalentLength, "0.000"));
    // The shape dimensions and the rooms share the one array ks2_; the rooms' boxes start at
    // kFirstRoomWidthBox and kFirstRoomLengthBox.
    for (int i = 0; i < kDimensionBoxes; ++i) ks2_[static_cast<std::size_t>(i)]->setText(fmt(in.dims[i], "###0.000"));
    for (int i = 0; i < kEditorRoomsMax; ++i) {
        ks2_[static_cast<std::size_t>(kFirstRoomWidthBox + i)]->setText(fmt(in.roomWidths[i], "###0.000"));
        ks2_[static_cast<std::size_t>(kFirstRoomLengthBox + i)]->setText(fmt(in.roomLengths[i], "###0.000"));
    }
    for (int i = 0; i < 5; ++i) ksh_[static_cast<std::size_t>(i)]->setText(fmt(in.topBand[i], "0.000"));
    for (int i = 0; i < 8; ++i) rot_[static_cast<std::size_t>(i)]->setText(fmt(in.pitches[i], "0.000"));
}

// Collects what the form shows at this moment, without checking it. Both finish and the preview
// use it, so the sketch follows entries that are not stored yet.
CaissonEditorInput CaissonEditor::input() const {
    CaissonEditorInput in;
    in.cellular = cellular_;
    in.name = ks1_[0]->text().toStdString();
    // A list with nothing chosen has index -1, which is taken as the first entry.
    in.footingIndex = std::max(cbo_[0]->currentIndex(), 0);
    in.unitWeightAbove = number(ks1_[1]);
    in.unitWeightBelow = number(ks1_[2]);
    in.roomsAcross = roomsShown(true);
    in.roomsAlong = roomsShown(false);
    in.placementX = number(ks1_[3]);
    in.placementY = number(ks1_[4]);
    in.letterIndex = cbo_[3]->currentIndex() >= 0 ? cbo_[3]->currentIndex() : originalLetter_;
    in.materialClass = std::max(cbo_[4]->currentIndex(), 0);
    in.equivalentLength = number(ks1_[5]);
    for (int i = 0; i < kDimensionBoxes; ++i) in.dims[i] = number(ks2_[static_cast<std::size_t>(i)]);
    for (int i = 0; i < kEditorRoomsMax; ++i) {
        in.roomWidths[i] = number(ks2_[static_cast<std::size_t>(kFirstRoomWidthBox + i)]);
        in.roomLengths[i] = number(ks2_[static_cast<std::size_t>(kFirstRoomLengthBox + i)]);
    }
    // The side wall option and the layer mode come from the members that their handlers keep up to
    // date, not from the buttons.
    in.sideWallOption = sideWallOption_;
    in.layerMode = layerMode_;
    for (int i = 0; i < 5; ++i) in.topBand[i] = number(ksh_[static_cast<std::size_t>(i)]);
    in.partitionsLowered = !form_.option("Option3_0")->isChecked();
    for (int i = 0; i < 8; ++i) in.pitches[i] = number(rot_[static_cast<std::size_t>(i)]);
    return in;
}

double CaissonEditor::number(const QLineEdit* box) const { return editorNumber(box); }

// The number of the chosen item of a room list, to the nearest integer.
int CaissonEditor::roomsShown(bool across) const {
    return static_cast<int>(platform::roundHalfEven(controlNumber(cbo_[across ? 1 : 2]->currentText().toStdString())));
}

// ---------------------------------------------------------------------------------------
// Events

void CaissonEditor::connectEvents() {
    connect(cbo_[0], &QComboBox::currentIndexChanged, this, [this] { footingChosen(); });
    connect(cbo_[1], &QComboBox::currentIndexChanged, this, [this] { roomsAcrossChosen(); });
    connect(cbo_[2], &QComboBox::currentIndexChanged, this, [this] { roomsAlongChosen(); });
    // Fires on every change of text, typed or set by the program, so the total also follows while
    // a number is being typed.
    for (int i = 0; i < kEditorRoomsMax; ++i) {
        connect(ks2_[static_cast<std::size_t>(kFirstRoomWidthBox + i)], &QLineEdit::textChanged, this,
                [this] { refreshRoomTotal(true); });
        connect(ks2_[static_cast<std::size_t>(kFirstRoomLengthBox + i)], &QLineEdit::textChanged, this,
                [this] { refreshRoomTotal(false); });
    }
    // The height is not part of the pitches but is read afresh each time, as the size the sum is
    // compared with.
    for (QLineEdit* b : rot_) connect(b, &QLineEdit::textChanged, this, [this] { refreshPitchSum(); });
    auto watch = [this](auto& boxes) {
        for (QLineEdit* b : boxes) b->installEventFilter(this);
    };
    // Qt asks the filter installed last first. These filters therefore have to be installed before
    // the number rules below.
    watch(ks2_);
    watch(ksh_);
    // The number rule after the editor's filter: the editor sees a box's focus loss once the box
    // was left (its text refused, or shown in its format).
    selectAllOnFocus(ks1_[0]);
    numberBoxRules(ks1_.data(), ks2_.data(), static_cast<int>(ks2_.size()));
    for (QLineEdit* b : ksh_) numberRule(b, numberText);
    for (QLineEdit* b : rot_) numberRule(b, numberText);
    // A change of option fires twice, for the button going off and for the one going on; only the
    // second is acted on, so the work is done once.
    connect(layerModeGroup_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) layerModeChosen();
    });
    connect(sideWallGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) sideWallChosen(id);
    });
    connect(form_.button("Command1"), &QPushButton::clicked, this, [this] { openSlitShapes(); });
    connect(form_.button("cmd_fm2_0"), &QPushButton::clicked, this, [this] { switchPage(-1); });
    connect(form_.button("cmd_fm2_1"), &QPushButton::clicked, this, [this] { switchPage(1); });
    connect(form_.button("cmd_fm2_2"), &QPushButton::clicked, this, [this] { finish(); });
    // Leaves without storing. The block is untouched, because all the editing so far went into the
    // boxes and the working buffers.
    connect(form_.button("cmd_fm2_3"), &QPushButton::clicked, this, [this] { reject(); });
}

// Watches the dimension and top-band boxes for gaining and losing the focus. It returns false in
// all cases, so the boxes still handle the events themselves.
bool CaissonEditor::eventFilter(QObject* watched, QEvent* event) {
    const bool in = event->type() == QEvent::FocusIn;
    // The cast is reached only for a FocusOut event, which is what makes it valid. A loss of focus
    // that focusMovedAway does not accept is passed over, so it does not spread the rooms.
    const bool out = event->type() == QEvent::FocusOut && focusMovedAway(static_cast<QFocusEvent*>(event));
    if (!in && !out) return false;
    // Gives the place of the watched box in an array, or -1 when it belongs to the other one.
    auto index = [watched](const auto& boxes) {
        const auto it = std::find(boxes.begin(), boxes.end(), watched);
        return it == boxes.end() ? -1 : static_cast<int>(it - boxes.begin());
    };
    if (const int b = index(ks2_); b >= 0) {
        if (in)
            dimensionFocusIn(b);
        else
            dimensionFocusOut(b);
    } else if (index(ksh_) >= 0) {
        // Switches the preview to the top-band figure while one of these boxes has the focus, and
        // back to the sketch when it is left.
        topBandFocused_ = in;
        preview_->update();
    }
    return false;
}

void CaissonEditor::footingChosen() {
    if (loading_) return;
    showFootingBoxes(this, ks2_.data(), cbo_[0]->currentIndex());
}

// The boxes and numbers of the rooms chosen, and the partition box from two rooms on.
void CaissonEditor::showRoomBoxes(bool across) {
    const int r = cbo_[across ? 1 : 2]->currentIndex();
    rooms(across).show(r, ks2_[across ? kDimPartitionAcross : kDimPartitionAlong],
                       findChild<QLabel*>(across ? "lbl_KS2_3" : "lbl_KS2_7"));
}

// A light view on one direction's boxes and labels, made for each call. It starts at the first
// room's box and relies on the boxes of the following rooms standing next to it in ks2_.
RoomBoxes CaissonEditor::rooms(bool across) const {
    return {&ks2_[across ? kFirstRoomWidthBox : kFirstRoomLengthBox], across ? roomLabelsA_ : roomLabelsB_};
}

// Shows the boxes for the new count and the free width that goes with it, but does not spread: the
// widths entered stay, and the total's colour tells whether they still fit. With 10 wide, walls
// 0.5 and partition 0.4, going from one room to two takes the free width from 9.000 to 8.600.
void CaissonEditor::roomsAcrossChosen() {
    if (loading_) return;
    showRoomBoxes(true);
    const int r = cbo_[1]->currentIndex();
    if (r != roomIndexAcross_) {
        const double free = freeWidthAcross(number(ks2_[kDimWidth]), number(ks2_[kDimSideWallAcross]),
                                            number(ks2_[kDimPartitionAcross]), r + 1, sideWallOption_);
        // With no width left over, the label keeps its last text.
        if (free > 0) roomLabelsA_[10]->setText(fmt(free, "#0.000"));
        // Must follow the new free size, which the total is compared with.
        refreshRoomTotal(true);
        roomIndexAcross_ = r;
    }
    // Done even when the count is the same, as the grid's columns depend on the layer mode too.
    grids_->showColumns(layerMode_, roomIndexAcross_);
}

void CaissonEditor::roomsAlongChosen() {
    if (loading_) return;
    showRoomBoxes(false);
    const int r = cbo_[2]->currentIndex();
    // Can return early, unlike the handler for the rooms across, because the layer grids have no
    // columns for the rooms along.
    if (r == roomIndexAlong_) return;
    const double free = freeLengthAlong(number(ks2_[kDimLength]), number(ks2_[kDimSideWallAlong]),
                                        number(ks2_[kDimPartitionAlong]), r + 1);
    if (free > 0) roomLabelsB_[10]->setText(fmt(free, "#0.000"));
    refreshRoomTotal(false);
    roomIndexAlong_ = r;
}

// The total of the rooms shown, blue when it fills the free size, else red.
void CaissonEditor::refreshRoomTotal(bool across) {
    if (loading_) return;
    rooms(across).refreshTotal(cbo_[across ? 1 : 2]->currentIndex() + 1);
}

void CaissonEditor::dimensionFocusIn(int box) {
    focusedBox_ = box;
    // Remembered so that leaving the box can tell a real change from just passing through.
    valueAtFocus_ = number(ks2_[static_cast<std::size_t>(box)]);
    preview_->update();
}

// Spreads the rooms anew when a wall, partition or outer size was changed, replacing the room
// sizes on the form.
void CaissonEditor::dimensionFocusOut(int box) {
    QLineEdit* b = ks2_[static_cast<std::size_t>(box)];
    focusedBox_ = -1;
    preview_->update();
    // Numbers are compared, not texts, so "10" typed over "10.000" is no change. Without this
    // test, tabbing through the boxes would overwrite room sizes entered by hand.
    if (number(b) == valueAtFocus_) return;
    // Relies on the order of the boxes: those up to kDimPartitionAcross act on the rooms across,
    // the next up to kDimPartitionAlong on the rooms along, and the later ones, such as the
    // height, on neither.
    if (box <= kDimPartitionAcross)
        spreadRoomsAcross();
    else if (box <= kDimPartitionAlong)
        spreadRoomsAlong();
}

void CaissonEditor::spreadRoomsAcross() {
    // For 10 wide, walls 0.5, partition 0.4 and two rooms, 8.6 is free and each room gets 4.300.
    applySpread(spreadRooms(freeWidthAcross(number(ks2_[kDimWidth]), number(ks2_[kDimSideWallAcross]),
                                            number(ks2_[kDimPartitionAcross]), roomsShown(true), sideWallOption_),
                            roomsShown(true)),
                true);
}

void CaissonEditor::spreadRoomsAlong() {
    applySpread(spreadRooms(freeLengthAlong(number(ks2_[kDimLength]), number(ks2_[kDimSideWallAlong]),
                                            number(ks2_[kDimPartitionAlong]), roomsShown(false)),
                            roomsShown(false)),
                false);
}

void CaissonEditor::applySpread(const RoomSpread& spread, bool across) { rooms(across).apply(spread); }

void CaissonEditor::sideWallChosen(int option) {
    if (loading_) return;
    const int previous = sideWallOption_;
    // Set before the spreading, which reads it. Going from two side walls to one raises the free
    // width of that example from 8.6 to 9.1.
    sideWallOption_ = option;
    // Only a change between two side walls and one moves the rooms.
    if (previous == 0 || option == 0) spreadRoomsAcross();
}

void CaissonEditor::layerModeChosen() {
    if (loading_) return;
    layerMode_ = form_.option("Option1_0")->isChecked() ? 0 : 1;
    grids_->showColumns(layerMode_, roomIndexAcross_);
}

void CaissonEditor::refreshPitchSum() {
    if (loading_) return;
    std::array<double, 8> pitches{};
    for (int i = 0; i < 8; ++i) pitches[i] = number(rot_[static_cast<std::size_t>(i)]);
    // The sum is coloured against the height now in its box, not against the stored one.
    const PitchSum s = pitchSum(pitches, number(ks2_[kDimHeight]));
    QLabel* label = findChild<QLabel*>("lbl_KSRotA");
    label->setText(fmt(s.sum, "0.000"));
    setTextColour(label, s.colour == SumColour::Black ? QColor(Qt::black) : s.colour == SumColour::Blue ? kBlue : kRed);
}

void CaissonEditor::openSlitShapes() {
    // The opener may not be installed; the user then gets a notice instead of a dialog. When it
    // is, the dialog works on the shared buffer, so its changes last only if finish stores them.
    if (slitShapeOpener())
        slitShapeOpener()(this, slitEditBuffer());
    else
        showNotBuilt(notifier_, "スリット形状");
}

void CaissonEditor::paintPreview(Canvas& canvas) const {
    // The top-band figure takes the whole picture, so nothing of the sketch is drawn with it.
    if (topBandFocused_) {
        drawTopBandFigure(canvas);
        return;
    }
    // The upper half shows the rooms across, the lower half the rooms along; the second frame is
    // shifted down by this amount.
    const int half = canvas.innerHeight() / 2;
    CaissonSketchView view;
    view.cellular = cellular_;
    view.input = input();
    // The frame is laid out by the room count, so the count is kept from 1 to the most rooms the
    // editor has, even if the list gives nothing usable.
    view.across = previewFrame(std::clamp(view.input.roomsAcross, 1, kEditorRoomsMax), 0);
    view.along = previewFrame(std::clamp(view.input.roomsAlong, 1, kEditorRoomsMax), half);
    canvas.setForeColourIndex(15);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.line(0, half, canvas.innerWidth(), half);
    const CaissonSketchHooks& hooks = caissonSketchHooks();
    if (hooks.plan) hooks.plan(canvas, view);
    // -1 means that no dimension box has the focus, and no marks are drawn.
    if (focusedBox_ != -1 && hooks.marks) {
        canvas.setForeColourIndex(14);
        hooks.marks(canvas, view, focusedBox_);
    }
}

// ---------------------------------------------------------------------------------------
// Page flow

void CaissonEditor::layoutRoomFrames(bool tall) {
    // One arrangement serves both directions, so the two frames switch between wide and tall
    // together.
    const RoomFrameArrangement a = roomFrameArrangement(tall, cellular_, switches_.caissonTopBand);
    for (bool across : {true, false}) {
        QGroupBox* f = form_.frame(across ? "Frame5" : "Frame4");
        const TwipBox& r = across ? a.across : a.along;
        f->setGeometry(form::pxRect(r.x, r.y, r.w, r.h));
        const int first = across ? kFirstRoomWidthBox : kFirstRoomLengthBox;
        auto& labels = across ? roomLabelsA_ : roomLabelsB_;
        for (int k = 0; k < kEditorRoomsMax; ++k) {
            ks2_[static_cast<std::size_t>(first + k)]->move(px(a.boxes[k].x), px(a.boxes[k].y));
            labels[static_cast<std::size_t>(k)]->move(px(a.numbers[k].x), px(a.numbers[k].y));
        }
        // The two totals: each value keeps its right edge (within the frame) and grows to the
        // left to hold the widest value it shows at its font; its caption keeps clear of it.
        const std::array<std::pair<TwipPoint, TwipPoint>, 2> totals = {
            {{a.freeValue, a.freeCaption}, {a.sumValue, a.sumCaption}}};
        for (int t = 0; t < 2; ++t) {
            QLabel* value = labels[static_cast<std::size_t>(10 + t)];
            QWidget* caption = findChild<QWidget*>(form::controlName("lbl_KS2", (across ? 17 : 19) + t));
            const auto& [valueAt, captionAt] = totals[static_cast<std::size_t>(t)];
            // The right edge is fixed first, at least 2 pixels inside the frame, and the width is
            // then taken off it, so a wider value grows to the left.
            const int right = std::min(px(valueAt.x + kRoomTotalTwips), f->width() - 2);
            const int w = std::max(px(kRoomTotalTwips), roomValueWidth(value, t == 1));
            value->setGeometry(right - w, px(valueAt.y), w, value->height());
            // Reads the value's new x, so it must follow setGeometry. With the value at 130 and a
            // caption 80 wide, the caption starts at 130 - 80 - 2 = 48 at most, and further left
            // if its planned place is there, but never before 2.
            caption->move(std::max(2, std::min(px(captionAt.x), value->x() - caption->width() - 2)), px(captionAt.y));
        }
    }
}

void CaissonEditor::showEffectiveDepth() {
    // Kept in the member as well, because building the grids needs it. For a cellular block the
    // slab's box, which is hidden, does not count.
    effectiveDepth_ = effectiveFillDepth(cellular_, number(ks2_[kDimHeight]), number(ks2_[kDimBottomSlab]));
    findChild<QLabel*>("Lbl_KS3_0")->setText(fmt(effectiveDepth_, "#0.000"));
}

void CaissonEditor::switchPage(int step) {
    stepPage(pages_, page_, step);
    // Index 8 is the ninth room. One direction with nine rooms is enough to make both frames tall.
    layoutRoomFrames(cbo_[1]->currentIndex() >= 8 || cbo_[2]->currentIndex() >= 8);
    // Before the grids are built, so that they get the depth for the height and slab just entered.
    showEffectiveDepth();
    // Reading comes before building: the grids are filled again from the working table, and
    // entries not read into it would be lost on a change of page.
    grids_->read(fillLayerWork());
    grids_->build(fillLayerWork(), effectiveDepth_, layerMode_, roomIndexAcross_);
    // The box that had the focus may be on the page just left, so its marks are dropped from the
    // preview.
    focusedBox_ = -1;
}

// Checks the whole form and stores it. The block is written only after the check passes, so a
// refused input leaves the data as it was and the dialog open.
void CaissonEditor::finish() {
    if (!readyToAct(this)) return;
    // A cell still being edited has not given its text to the grid yet; without this the last
    // entry would be missing from the table read next.
    layerGrid_->commitEdit();
    grids_->read(fillLayerWork());
    showEffectiveDepth();
    const CaissonEditorInput in = input();
    // Only the first fault is shown; the user corrects it and tries again. The switch passed in
    // takes away the shape check for caissons but not for cellular blocks.
    if (auto fault = checkCaissonInput(in, fillLayerWork(), switches_.caissonNonPositiveDims)) {
        notifier_.show(std::string(kAppTitle), *fault, platform::Buttons::Ok, platform::Icon::Warning);
        return;
    }
    // Writes the entries, the layers and the slits together, so the block never holds just some of
    // them.
    storeCaissonBlock(in, fillLayerWork(), slitEditBuffer(), ds_, slot_, adding_, labelAtDefault_);
    accept();
}

// ---------------------------------------------------------------------------------------
// Opening and installation

bool editCaissonBlock(QWidget* owner, DataSet& ds, ShellNotifier& notifier, int slot, bool adding, bool cellular,
                      const FeatureSwitches& switches) {
    // Tested before the slot is used as an index below.
    if (slot < 0 || slot >= kBlockSlotsUsed) return false;
    const int16_t type = ds.blocks.slots[static_cast<std::size_t>(slot)].blockType;
    // A block to be changed must already be of one of the two kinds; for a new block the type
    // standing in the slot does not matter.
    if (!adding && type != kBlockCaisson && type != kBlockCellular) return false;
    CaissonEditor editor(owner, ds, notifier, slot, adding, cellular, switches);
    // The constructor has already loaded the block, so the cut is known now and the user learns of
    // it before the dialog appears.
    if (editor.layersCut())
        notifier.show(std::string(kAppTitle), kFillLayersCutText, platform::Buttons::Ok, platform::Icon::Information);
    // True only when finish stored the block; closing or cancelling gives false.
    return editor.exec() == QDialog::Accepted;
}

void installCaissonEditor(MainWindow& window, ShellNotifier& notifier) {
    // Becomes null when the window is destroyed, so an entry called after that does nothing
    // instead of using a dead window.
    QPointer<MainWindow> owner = &window;
    // Makes one entry per kind. The notifier is captured by reference and must therefore live as
    // long as the entries do.
    auto entry = [owner, &notifier](bool cellular) {
        return [owner, &notifier, cellular](int slot, bool adding) {
            // The data and the switches are fetched at each call, so an entry works with those in
            // force when the editor is opened, not with those at installation.
            if (owner) editCaissonBlock(owner, data(), notifier, slot, adding, cellular, featureSwitches());
        };
    };
    windowServices().editCaissonBlock = entry(false);
    windowServices().editCellularBlock = entry(true);
    useCaissonSketch();
}

}  // namespace design
