#include "design/pages/wall_composition.h"

#include <cmath>

#include "design/model/defaults.h"
#include "design/model/block_outline.h"
#include "design/model/shapes.h"
#include "design/pages/section_picture_view.h"
#include "design/shell/installation.h"

namespace design {

namespace {

// The choice of the next step of a left click: the first row whose option is selected and
// whose ed_mode is the current one applies.
struct StepChoice {
    int option;
    int16_t before, after;
    const char* prompt;  // null: the prompt stays
};
constexpr std::array<StepChoice, 13> kStepChoices = {{
    {kEditChange, 1, 2, nullptr},
    {kEditMove, 1, 3, "移動先を指定してください。(右ボタンで終了)"},
    {kEditMove, 3, 4, nullptr},
    {kEditCopy, 1, 3, "複写先を指定してください。(右ボタンで終了)"},
    {kEditCopy, 3, 5, nullptr},
    {kEditDelete, 1, 7, nullptr},
    {kEditLabel, 1, 8, nullptr},
    {kEditChange, 0, 1, "左ボタンで編集／右ボタンで終了"},
    {kEditMove, 0, 1, "移動する壁体ブロックの基準点を選択してください。(右ボタンで終了)"},
    {kEditCopy, 0, 6, "複写する壁体ブロックの基準点を選択してください。(右ボタンで終了)"},
    {kEditDelete, 0, 1, "左ボタンで削除／右ボタンで終了"},
    {kEditLabel, 0, 1, "壁体ブロックNoの移動位置を設定してください。(右ボタンで終了)"},
    {kEditCrown, 0, 9, nullptr},
}};

constexpr std::array<const char*, kEditOptionCount> kEditOptionPrompts = {
    "登録するブロックタイプを指定して詳細設定ボタンを押してください。",
    "編集する壁体ブロックを選択してください。",
    "移動する壁体ブロックを選択してください。",
    "複写する壁体ブロックを選択してください。",
    "削除する壁体ブロックを選択してください。",
    "No位置を移動する壁体ブロックを選択してください。",
    "天端位置をマウスで指定してください。",
};

// The letter pick and the reference vertex look this far (m); the crown height a little
// less far.
constexpr double kPickRadius = 9999.9;
constexpr double kCrownPickRadius = 9999.0;
// A move snaps onto a block vertex within this many twips of the picture.
constexpr double kSnapTwips = 45;

void zeroSnap(double& value) {
    if (std::fabs(value) < 0.0001) value = 0;
}

BlockRecord& slotOf(DataSet& ds, int slot) { return ds.blocks.slots[static_cast<std::size_t>(slot)]; }

}  // namespace

std::string_view editOptionPrompt(int option) {
    if (option < 0 || option >= kEditOptionCount) return {};
    return kEditOptionPrompts[static_cast<std::size_t>(option)];
}

std::string blockCapacityText() {
    // The limit as a number with a blank for its sign.
    return "ﾌﾞﾛｯｸ数が最大値( " + std::to_string(kBlockSlotsUsed) + ")に達しています。これ以上の追加はできません。";
}

int firstFreeBlockSlot(const DataSet& ds) {
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot)
        if (ds.blocks.slots[static_cast<std::size_t>(slot)].blockType == kBlockEmpty) return slot;
    return -1;
}

void moveBlockBy(DataSet& ds, int slot, double dx, double dy) {
    BlockPartHeader* h = blockPartHeader(ds, slot);
    if (!h) return;
    for (auto [x, y] : {std::pair{&h->placementX, &h->placementY}, std::pair{&h->centroidX, &h->centroidY},
                        std::pair{&h->labelX, &h->labelY}}) {
        *x += dx;
        *y += dy;
        zeroSnap(*x);
        zeroSnap(*y);
    }
    buildBlockOutline(ds, slot);
}

int copyBlock(DataSet& ds, int from) {
    const int to = firstFreeBlockSlot(ds);
    if (to < 0 || from < 0 || from >= kBlockSlotsUsed || slotOf(ds, from).blockType == kBlockEmpty) return -1;
    slotOf(ds, to) = slotOf(ds, from);
    ds.blocks.BlockLetterIndex[static_cast<std::size_t>(to)] = ds.blocks.BlockCount;
    ++ds.blocks.BlockCount;
    buildBlockOutline(ds, to);
    computeBlockLabelPoint(ds, to);
    return to;
}

void deleteBlock(DataSet& ds, int slot) {
    if (slot < 0 || slot >= kBlockSlotsUsed) return;
    const BlockRecord& b = slotOf(ds, slot);
    const int16_t shape = b.blockType == kBlockLayered ? b.layered.shapeIndex : int16_t(-1);
    clearBlockSlot(ds, static_cast<int16_t>(slot));
    if (shape >= 0) removeUnusedShape(ds, shape);
    // The slot leaves every check point; a check point's block count is the number of its
    // membership flags, so that one whose only block went is seen to have none.
    for (int k = 0; k < kCheckPointsUsed; ++k) {
        CheckPointRecord& cp = ds.checkPoints.records[static_cast<std::size_t>(k)];
        cp.relatedBlocks[static_cast<std::size_t>(slot)] = 0;
        int16_t count = 0;
        for (int s = 0; s < kBlockSlotsUsed; ++s)
            if (cp.relatedBlocks[static_cast<std::size_t>(s)] != 0) ++count;
        cp.relatedBlockCount = count;
    }
    --ds.blocks.BlockCount;
}

// ---------------------------------------------------------------------------------------
// The clicks

void BlockMouseEditing::mouseDown(int button, double x, double y) {
    const double xm = pictureToWorldX(view_, x), ym = pictureToWorldY(view_, y);
    if (button == 2) {
        rightButton();
        return;
    }
    if (button == 1) chooseStep();
    runStep(xm, ym);
}

void BlockMouseEditing::chooseStep() {
    const int option = host_.selectedEditOption();
    for (const StepChoice& c : kStepChoices) {
        if (c.option != option || c.before != edMode_) continue;
        edMode_ = c.after;
        if (c.prompt) host_.setPrompt(c.prompt);
        return;
    }
}

bool BlockMouseEditing::tableFull() {
    if (firstFreeBlockSlot(ds_) >= 0) return false;
    host_.notifier().show(std::string(kAppTitle), blockCapacityText(), platform::Buttons::Ok, platform::Icon::Warning);
    return true;
}

void BlockMouseEditing::runStep(double x, double y) {
    int16_t& selected = ds_.working.SelectedBlockSlot;
    switch (edMode_) {
    case 6:  // the start of a copy: a free slot is needed
        edMode_ = 1;
        if (tableFull()) {
            edMode_ = 0;
            return;
        }
        [[fallthrough]];
    case 1:  // pick a block by its letter
        selected = static_cast<int16_t>(findNearestBlockLabel(ds_, x, y, kPickRadius));
        if (selected >= 0) host_.repaint();
        return;
    case 2: editSelected(); return;
    case 3: {  // the reference vertex of a move or copy, on the selected block
        if (selected < 0) return;
        double vx = 0, vy = 0;
        if (findNearestBlockVertex(ds_, x, y, kPickRadius, selected, vx, vy) == 1) {
            view_.refX = vx;
            view_.refY = vy;
        }
        host_.repaint();
        return;
    }
    case 5: {  // copy, then move the copy
        const int copy = selected >= 0 ? copyBlock(ds_, selected) : -1;
        if (copy < 0) {
            edMode_ = 0;
            return;
        }
        selected = static_cast<int16_t>(copy);
        edMode_ = 4;
        [[fallthrough]];
    }
    case 4: {  // move: the reference vertex lands on the pointer, or on a vertex near it
        if (selected < 0) return;
        double tx = x, ty = y;
        double vx = 0, vy = 0;
        if (findNearestBlockVertex(ds_, x, y, kSnapTwips / view_.scale, -1, vx, vy) == 1) {
            tx = vx;
            ty = vy;
        }
        moveBlockBy(ds_, selected, tx - view_.refX, ty - view_.refY);
        view_.refX = tx;
        view_.refY = ty;
        host_.fitView();
        host_.repaint();
        return;
    }
    case 7:  // delete
        edMode_ = 0;
        if (selected < 0) return;
        deleteBlock(ds_, selected);
        host_.fitView();
        host_.repaint();
        host_.updateEditModes();
        return;
    case 8:  // the letter goes where the pointer is, unsnapped
        edMode_ = 1;
        if (BlockPartHeader* h = blockPartHeader(ds_, selected)) {
            h->labelX = x;
            h->labelY = y;
        }
        if (selected >= 0) host_.repaint();
        return;
    case 9: {  // the crown height from the nearest vertex of any block
        double vx = 0, vy = 0;
        if (findNearestBlockVertex(ds_, x, y, kCrownPickRadius, -1, vx, vy) == 1) {
            ds_.conditions.waveUpperLimitLevel = vy;
            host_.showCrownHeight(vy);
        }
        edMode_ = 0;
        host_.repaint();
        return;
    }
    default: return;
    }
}

void BlockMouseEditing::editSelected() {
    const int selected = ds_.working.SelectedBlockSlot;
    if (selected < 0) {
        edMode_ = 0;
        return;
    }
    const int16_t kind = slotOf(ds_, selected).blockType;
    const bool adding = host_.selectedEditOption() == kEditRegister;
    switch (kind) {
    case kBlockArbitrary:
    case kBlockRectangle:
    case kBlockCaisson:
    case kBlockCellular:
    case kBlockUpright:
    case kBlockLayered: host_.openEditor(kind, selected, adding); break;
    case kBlockSlopingTopCaisson:
        if (slopingTopEditable)
            host_.openEditor(kind, selected, adding);
        else
            host_.notifier().show(std::string(kAppTitle), std::string(kCannotEditText));
        break;
    default:  // kind 5 has no editor here
        break;
    }
    host_.fitView();
    edMode_ = 0;
    host_.repaint();
}

void BlockMouseEditing::rightButton() {
    const int16_t before = edMode_;
    edMode_ = 0;
    host_.repaint();
    const int option = host_.selectedEditOption();
    if (option != kEditNone) host_.setPrompt(editOptionPrompt(option));
    if (before == 0) host_.showPopupMenu(anyBlockInUse(ds_));
}

void BlockMouseEditing::addBlock(int kindOption) {
    const int slot = firstFreeBlockSlot(ds_);
    if (slot < 0) {
        tableFull();
        return;
    }
    ds_.working.SelectedBlockSlot = static_cast<int16_t>(slot);
    if (kindOption >= 0 && kindOption < static_cast<int>(kKindOptionBlockKind.size()))
        host_.openEditor(kKindOptionBlockKind[static_cast<std::size_t>(kindOption)], slot,
                         host_.selectedEditOption() == kEditRegister);
    host_.fitView();
    host_.updateEditModes();
    // The picture shows the new block at once (the window's activation after the editor
    // repaints it again).
    host_.repaint();
}

}  // namespace design
