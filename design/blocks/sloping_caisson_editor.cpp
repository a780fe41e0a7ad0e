// The sloping-top caisson editor: loading, page flow, field events and the store (see the
// header); its controls are placed in sloping_caisson_editor_form.cpp.
#include "design/blocks/sloping_caisson_editor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "design/blocks/caisson_sketch.h"
#include "design/blocks/fill_layer_grids.h"
#include "design/blocks/room_boxes.h"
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

using form::u;

namespace {

QString fmt(double v, std::string_view pattern) { return QString::fromStdString(platform::formatPattern(v, pattern)); }
double number(const QLineEdit* box) { return editorNumber(box); }

constexpr const char* kHaunchEndHint = "前壁と側壁接合部の傾斜部ハンチがあるか？";
constexpr const char* kHaunchShapeHint = "前壁傾斜部のハンチ形状  三角形 or 四角形？";

}  // namespace

// The function-local static makes one set of hooks for the whole program, built on the first call.
// Both functions in it start empty, so paintPreview tests each one before calling it.
SlopingCaissonSketchHooks& slopingCaissonSketchHooks() {
    static SlopingCaissonSketchHooks hooks;
    return hooks;
}

// ---------------------------------------------------------------------------------------
// Loading

SlopingCaissonEditor::SlopingCaissonEditor(QWidget* owner, DataSet& ds, ShellNotifier& notifier, int slot, bool adding,
                                           const FeatureSwitches& switches)
    : QDialog(owner), ds_(ds), notifier_(notifier), slot_(slot), adding_(adding), switches_(switches) {
    setObjectName("FrmBlkSlopKsn");
    // The order matters: connectEvents and load dereference the controls, so they must exist
    // first. Because the signals are connected before load runs, filling the controls fires the
    // slots, and loading_ holds those back.
    buildForm();
    connectEvents();
    load(ds);
}

// Defined here and not in the header, where FillLayerGrids is only declared: the unique_ptr needs
// the complete type to delete it.
SlopingCaissonEditor::~SlopingCaissonEditor() = default;

void SlopingCaissonEditor::load(const DataSet& ds) {
    // While this is set, footingChosen, roomsChosen, refreshRoomTotal and the layer mode slot
    // return at once. Without it they would work from boxes that are only partly filled.
    loading_ = true;
    openOnFirstPage(pages_, page_);
    setFixedSize(px(11325), px(6750 - 450));
    setWindowTitle(u("上部斜面ケーソン 詳細設定"));

    const SlopingTopCaissonPart& block = ds.blocks.slots[static_cast<std::size_t>(slot_)].slopingTop;
    // Entry i belongs to list i + 1: the transverse count to cbo_[1], the longitudinal one to
    // cbo_[2].
    const std::array<int, 2> stored = {block.roomCountTransverse, block.roomCountLongitudinal};
    for (int i = 0; i < 2; ++i) {
        QComboBox* list = cbo_[static_cast<std::size_t>(i + 1)];
        list->clear();
        const int n = roomListLength(false, adding_, switches_.caissonRoomsUpTo10, stored[static_cast<std::size_t>(i)]);
        // The items are the numbers 1 to n in order, so the item at index k stands for k + 1
        // rooms. The index arithmetic in this class relies on that.
        for (int k = 1; k <= n; ++k) list->addItem(QString::number(k));
    }

    SlopingCaissonInput in;
    if (!adding_) {
        in = slopingCaissonInputOf(ds, slot_);
        showInput(in);
        // Kept as a list index, not a count: 3 rooms give 2. roomsChosen compares the list against
        // it to tell a real change from a repeated choice.
        roomIndexAcross_ = in.roomsAcross - 1;
        roomIndexAlong_ = in.roomsAlong - 1;
        // The free sizes from the boxes just filled, shown when not negative.
        const double across = slopingFreeWidth(in);
        const double along = slopingFreeLength(in);
        // Element 10 of each label array shows the free size. A size of exactly 0 still shows as
        // "0.000"; only a negative one leaves the label blank.
        roomLabelsA_[10]->setText(across >= 0 ? fmt(across, "#0.000") : QString());
        roomLabelsB_[10]->setText(along >= 0 ? fmt(along, "#0.000") : QString());
        layerMode_ = in.layerMode;
        // The layers go into the working set that the grids are built from below and that finish
        // checks and stores, so this has to come before the build.
        layersCut_ = loadFillLayers(block, fillLayerWork());
        // The height less the bottom slab: 12.0 and 0.6 give 11.4. At opening it comes from the
        // stored block; showEffectiveDepth later takes it from the boxes.
        effectiveDepth_ = block.height - block.bottomSlabThickness;
        label_ = slopingLabelAtOpen(block);
    } else {
        in = newSlopingCaissonInput(ds.blocks.BlockCount);
        showInput(in);
        roomLabelsA_[10]->setText("0.000");
        roomLabelsB_[10]->setText("0.000");
        layerMode_ = 0;
        // A new block starts with no layers.
        clearFillLayers(fillLayerWork());
        effectiveDepth_ = 0;
        label_ = SlopingLabelAtOpen{};
    }
    // Kept as the fallback for input() when the letter list has no item selected.
    originalLetter_ = in.letterIndex;
    // Checking the button toggles the group, whose slot would ask the grids to show columns before
    // they are built on the next line; loading_ is still set and stops it.
    layerModeGroup_->button(layerMode_)->setChecked(true);
    grids_->build(fillLayerWork(), effectiveDepth_, layerMode_, roomIndexAcross_);

    // What the controls' own events leave behind while the loading sets them.
    loading_ = false;
    // These calls must follow the clearing of loading_, since footingChosen and refreshRoomTotal
    // do nothing while it is set.
    footingChosen();
    for (bool across : {true, false}) {
        showRoomBoxes(across);
        refreshRoomTotal(across);
    }
    updateHaunchInputs();
}

// The counterpart of input(): the same boxes and lists in the other direction. Its setters emit
// change signals, so it is meant to run while loading_ is set.
void SlopingCaissonEditor::showInput(const SlopingCaissonInput& in) {
    ks1_[0]->setText(QString::fromStdString(in.name));
    cbo_[0]->setCurrentIndex(in.footingIndex);
    ks1_[1]->setText(fmt(in.unitWeightAbove, "###0.000"));
    ks1_[2]->setText(fmt(in.unitWeightBelow, "###0.000"));
    // A count beyond the end of the list selects the last item: 7 rooms in a list of 5 give index
    // 4. A count of 0 gives -1, which is no selection.
    cbo_[1]->setCurrentIndex(std::min(in.roomsAcross, cbo_[1]->count()) - 1);
    cbo_[2]->setCurrentIndex(std::min(in.roomsAlong, cbo_[2]->count()) - 1);
    ks1_[3]->setText(fmt(in.placementX, "###0.000"));
    ks1_[4]->setText(fmt(in.placementY, "###0.000"));
    cbo_[3]->setCurrentIndex(in.letterIndex);
    cbo_[4]->setCurrentIndex(in.materialClass);
    ks1_[5]->setText(fmt(in.equivalentLength, "0.000"));
    for (int i = 0; i < kSlopingBoxes; ++i)
        ks2_[static_cast<std::size_t>(i)]->setText(fmt(in.dims[static_cast<std::size_t>(i)], "###0.000"));
    // Button 1 is the square haunch and button 0 the triangular one. setChecked does not emit
    // idClicked, so the enabling of the haunch boxes is left to the updateHaunchInputs call at the
    // end of load.
    haunchGroup_->button(in.squareHaunch ? 1 : 0)->setChecked(true);
    haunchEnd_->setChecked(in.haunchEnd);
}

SlopingCaissonInput SlopingCaissonEditor::input() const {
    SlopingCaissonInput in;
    in.name = ks1_[0]->text().toStdString();
    // A list without a selection reports -1, which is stored as the first entry here; the letter
    // list goes back to the letter the editor opened with instead.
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
    for (int i = 0; i < kSlopingBoxes; ++i)
        in.dims[static_cast<std::size_t>(i)] = number(ks2_[static_cast<std::size_t>(i)]);
    in.squareHaunch = haunchGroup_->checkedId() == 1;
    in.haunchEnd = haunchEnd_->isChecked();
    // Taken from the member, which the option buttons' slot keeps up to date, and not from the
    // buttons themselves.
    in.layerMode = layerMode_;
    return in;
}

// The number of the chosen item of a room list, to the nearest integer.
int SlopingCaissonEditor::roomsShown(bool across) const {
    return static_cast<int>(platform::roundHalfEven(controlNumber(cbo_[across ? 1 : 2]->currentText().toStdString())));
}

// ---------------------------------------------------------------------------------------
// Events

void SlopingCaissonEditor::connectEvents() {
    connect(cbo_[0], &QComboBox::currentIndexChanged, this, [this] { footingChosen(); });
    connect(cbo_[1], &QComboBox::currentIndexChanged, this, [this] { roomsChosen(true); });
    connect(cbo_[2], &QComboBox::currentIndexChanged, this, [this] { roomsChosen(false); });
    // The room boxes are two runs of kEditorRoomsMax neighbours inside ks2_, one for the widths
    // and one for the lengths. Each edit refreshes the total of its own direction.
    for (int i = 0; i < kEditorRoomsMax; ++i) {
        connect(ks2_[static_cast<std::size_t>(kFirstRoomWidthBox + i)], &QLineEdit::textChanged, this,
                [this] { refreshRoomTotal(true); });
        connect(ks2_[static_cast<std::size_t>(kFirstRoomLengthBox + i)], &QLineEdit::textChanged, this,
                [this] { refreshRoomTotal(false); });
    }
    // Qt calls the filter installed last first, so this one has to be installed before
    // numberBoxRules adds its own. In the reverse order dimensionFocusOut would read a box before
    // the number rule had dealt with its text.
    for (QLineEdit* b : ks2_) b->installEventFilter(this);
    // The number rule after the editor's filter: the editor sees a box's focus loss once the box
    // was left (its text refused, or shown in its format).
    selectAllOnFocus(ks1_[0]);
    numberBoxRules(ks1_.data(), ks2_.data(), static_cast<int>(ks2_.size()));
    connect(haunchGroup_, &QButtonGroup::idClicked, this, [this] { updateHaunchInputs(); });
    connect(haunchEnd_, &QCheckBox::clicked, this, [this] { updateHaunchInputs(); });
    connect(layerModeGroup_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        // Changing the option toggles two buttons, the old one off and the new one on; only the
        // second is acted on, so the columns are set once.
        if (!on || loading_) return;
        layerMode_ = layerModeGroup_->checkedId() == 0 ? 0 : 1;
        grids_->showColumns(layerMode_, roomIndexAcross_);
    });
    // The hints of the haunch controls; moving over the window or a page empties the line.
    for (QWidget* w : std::initializer_list<QWidget*>{haunchGroup_->button(0), haunchGroup_->button(1), haunchEnd_,
                                                      this, pages_[0], pages_[1], pages_[2]}) {
        // Without tracking, a widget gets mouse moves only while a button is held down, and the
        // hint would not follow the pointer.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    connect(form_.button("cmd_fm2_0"), &QPushButton::clicked, this, [this] { switchPage(-1); });
    connect(form_.button("cmd_fm2_1"), &QPushButton::clicked, this, [this] { switchPage(1); });
    connect(form_.button("cmd_fm2_2"), &QPushButton::clicked, this, [this] { finish(); });
    connect(form_.button("cmd_fm2_3"), &QPushButton::clicked, this, [this] { reject(); });
}

// Returns false on every path, so the watched controls still receive their events; the filter only
// observes them.
bool SlopingCaissonEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        // A watched object that is not a button casts to null, for which the group gives -1, so it
        // falls through to the window and page test. A dimension box matches no branch and leaves
        // the hint as it is.
        if (watched == haunchEnd_)
            hint_->setText(u(kHaunchEndHint));
        else if (haunchGroup_->id(qobject_cast<QAbstractButton*>(watched)) >= 0)
            hint_->setText(u(kHaunchShapeHint));
        else if (watched == this || std::find(pages_.begin(), pages_.end(), watched) != pages_.end())
            hint_->clear();
        return false;
    }
    const bool in = event->type() == QEvent::FocusIn;
    const bool out = event->type() == QEvent::FocusOut && focusMovedAway(static_cast<QFocusEvent*>(event));
    if (!in && !out) return false;
    // The position found in ks2_ is the box number that the focus handlers and the preview marks
    // use.
    if (const auto it = std::find(ks2_.begin(), ks2_.end(), watched); it != ks2_.end()) {
        const int b = static_cast<int>(it - ks2_.begin());
        if (in)
            dimensionFocusIn(b);
        else
            dimensionFocusOut(b);
    }
    return false;
}

void SlopingCaissonEditor::footingChosen() {
    if (loading_) return;
    showFootingBoxes(this, ks2_.data(), cbo_[0]->currentIndex());
}

// The boxes and numbers of the rooms chosen, and the partition box from two rooms on.
void SlopingCaissonEditor::showRoomBoxes(bool across) {
    const int r = cbo_[across ? 1 : 2]->currentIndex();
    rooms(across).show(r, ks2_[across ? kSlpPartitionAcross : kSlpPartitionAlong],
                       findChild<QLabel*>(across ? "lbl_KS2_3" : "lbl_KS2_7"));
}

RoomBoxes SlopingCaissonEditor::rooms(bool across) const {
    // The first member points into ks2_ at the first room box of the direction, so the result must
    // not outlive the editor.
    return {&ks2_[across ? kFirstRoomWidthBox : kFirstRoomLengthBox], across ? roomLabelsA_ : roomLabelsB_};
}

// A changed count shows the free size it leaves (when above 0) but does not spread the rooms.
void SlopingCaissonEditor::roomsChosen(bool across) {
    if (loading_) return;
    showRoomBoxes(across);
    const int r = cbo_[across ? 1 : 2]->currentIndex();
    int& applied = across ? roomIndexAcross_ : roomIndexAlong_;
    // Choosing the same count again leaves the free size and the total alone. For a new count,
    // input() already sees it, because the list changes before its signal is sent.
    if (r != applied) {
        SlopingCaissonInput in = input();
        const double free = across ? slopingFreeWidth(in) : slopingFreeLength(in);
        // Unlike at loading, a free size of 0 or less does not blank the label; the previous text
        // stays.
        if (free > 0) (across ? roomLabelsA_ : roomLabelsB_)[10]->setText(fmt(free, "#0.000"));
        refreshRoomTotal(across);
        // Must be updated before showColumns below, which is given this index when the direction
        // is across.
        applied = r;
    }
    if (across) grids_->showColumns(layerMode_, roomIndexAcross_);
}

// The total of the rooms shown, blue when it fills the free size, else red.
void SlopingCaissonEditor::refreshRoomTotal(bool across) {
    if (loading_) return;
    rooms(across).refreshTotal(cbo_[across ? 1 : 2]->currentIndex() + 1);
}

void SlopingCaissonEditor::dimensionFocusIn(int box) {
    focusedBox_ = box;
    // Remembered as a number so that dimensionFocusOut can tell whether the value really changed.
    valueAtFocus_ = number(ks2_[static_cast<std::size_t>(box)]);
    preview_->update();
}

void SlopingCaissonEditor::dimensionFocusOut(int box) {
    QLineEdit* b = ks2_[static_cast<std::size_t>(box)];
    focusedBox_ = -1;
    preview_->update();
    // Compares values and not texts: retyping 1.5 as 1.500 counts as no change. This keeps room
    // sizes entered by hand from being overwritten when the user merely passes through a box.
    if (number(b) == valueAtFocus_) return;
    // Only sizes that set the free width or length respread the rooms. The room boxes are not
    // listed, so a room size typed by hand stays.
    if (box == kSlpWidth || box == kSlpFrontWall || box == kSlpPartitionAcross || box == kSlpRearWall)
        spreadRooms(true);
    else if (box == kSlpLength || box == kSlpSideWall || box == kSlpPartitionAlong)
        spreadRooms(false);
}

// distributeRoomWidthsAcross / distributeRoomLengthsAlong: the free size spread evenly, the
// last room taking the rest; no free size empties the label and the rooms in use.
void SlopingCaissonEditor::spreadRooms(bool across) {
    const SlopingCaissonInput in = input();
    const int n = across ? in.roomsAcross : in.roomsAlong;
    // The qualification is needed: inside the class the plain name finds this member function and
    // hides the one in the namespace.
    rooms(across).apply(design::spreadRooms(across ? slopingFreeWidth(in) : slopingFreeLength(in), n));
}

// updateHaunchInputs: the sloping part's haunch only for "四角", the end length only without
// "端部あり".
void SlopingCaissonEditor::updateHaunchInputs() {
    const bool square = haunchGroup_->checkedId() == 1;
    ks2_[kSlpSlopeHaunch]->setEnabled(square);
    findChild<QWidget*>("lbl_KS2_27")->setEnabled(square);
    const bool end = haunchEnd_->isChecked();
    ks2_[kSlpHaunchEnd]->setEnabled(!end);
    findChild<QWidget*>("lbl_KS2_28")->setEnabled(!end);
}

void SlopingCaissonEditor::paintPreview(Canvas& canvas) const {
    // The lower frame starts at half the height; ties go to the even number, so a height of 301
    // gives 150.
    const int half = static_cast<int>(platform::roundHalfEven(canvas.innerHeight() / 2.0));
    SlopingCaissonSketchView view;
    view.input = input();
    // The frame gets at least one room and at most kEditorRoomsMax, while view.input keeps the
    // count as it was read.
    view.across = previewFrame(std::clamp(view.input.roomsAcross, 1, kEditorRoomsMax), 0);
    view.along = previewFrame(std::clamp(view.input.roomsAlong, 1, kEditorRoomsMax), half);
    canvas.setForeColourIndex(15);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.line(0, canvas.innerHeight() / 2, canvas.innerWidth(), canvas.innerHeight() / 2);
    const SlopingCaissonSketchHooks& hooks = slopingCaissonSketchHooks();
    if (hooks.plan) hooks.plan(canvas, view);
    // The marks come after the plan so that they lie on top of it, and the colour is set first
    // because they are drawn in the canvas's current one.
    if (focusedBox_ != -1 && hooks.marks) {
        canvas.setForeColourIndex(14);
        hooks.marks(canvas, view, focusedBox_);
    }
}

// ---------------------------------------------------------------------------------------
// Page flow and store

void SlopingCaissonEditor::showEffectiveDepth() {
    // Reads the boxes and not the stored block, so edits not yet stored count. Callers that build
    // the grids must call this first, since the build takes effectiveDepth_.
    effectiveDepth_ = number(ks2_[kSlpHeight]) - number(ks2_[kSlpBottomSlab]);
    findChild<QLabel*>("Lbl_KS3_0")->setText(fmt(effectiveDepth_, "#0.000"));
}

void SlopingCaissonEditor::switchPage(int step) {
    stepPage(pages_, page_, step);
    showEffectiveDepth();
    // The grids are read back before they are rebuilt from the same working set; the other way
    // round, the rebuild would replace what the user had typed.
    grids_->read(fillLayerWork());
    grids_->build(fillLayerWork(), effectiveDepth_, layerMode_, roomIndexAcross_);
    focusedBox_ = -1;
}

void SlopingCaissonEditor::finish() {
    if (!readyToAct(this)) return;
    // Closes a cell still being edited, so that its text is in the grid before the grid is read.
    layerGrid_->commitEdit();
    grids_->read(fillLayerWork());
    showEffectiveDepth();
    const SlopingCaissonInput in = input();
    // On a fault the message is shown and the dialog stays open with its contents; the data set
    // has not been touched at this point.
    if (auto fault = checkSlopingCaissonInput(in, fillLayerWork(), switches_.caissonNonPositiveDims)) {
        notifier_.show(std::string(kAppTitle), *fault, platform::Buttons::Ok, platform::Icon::Warning);
        return;
    }
    // Runs only after the check has passed. label_ carries what was noted about the block's label
    // at opening.
    storeSlopingCaisson(in, fillLayerWork(), ds_, slot_, adding_, label_);
    accept();
}

// ---------------------------------------------------------------------------------------
// Opening and installation

bool editSlopingCaisson(QWidget* owner, DataSet& ds, ShellNotifier& notifier, int slot, bool adding,
                        const FeatureSwitches& switches) {
    // load indexes the slots without a check of its own, so the range has to be tested before the
    // editor is constructed.
    if (slot < 0 || slot >= kBlockSlotsUsed) return false;
    // An existing block must be of this type, because load reads its slopingTop part. When adding,
    // the slot's present type does not matter.
    if (!adding && ds.blocks.slots[static_cast<std::size_t>(slot)].blockType != kBlockSlopingTopCaisson) return false;
    SlopingCaissonEditor editor(owner, ds, notifier, slot, adding, switches);
    // The constructor has already loaded the block, so the flag is valid before exec and the
    // notice appears ahead of the dialog. It stays false for a new block.
    if (editor.layersCut())
        notifier.show(std::string(kAppTitle), kFillLayersCutText, platform::Buttons::Ok, platform::Icon::Information);
    return editor.exec() == QDialog::Accepted;
}

void installSlopingCaissonEditor(MainWindow& window, ShellNotifier& notifier) {
    // A QPointer turns null when the window is destroyed, and the service then does nothing. The
    // notifier is captured by plain reference and must outlive the service.
    QPointer<MainWindow> owner = &window;
    windowServices().editSlopingTopCaisson = [owner, &notifier](int slot, bool adding) {
        if (owner) editSlopingCaisson(owner, data(), notifier, slot, adding, featureSwitches());
    };
    useSlopingCaissonSketch();
}

}  // namespace design
