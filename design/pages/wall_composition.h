// The wall-composition page's editing of the block table on the section picture, without
// Qt: the choice of the next step from the edit option and ed_mode, the steps of a click
// (pick a block by its letter, edit it, choose its reference vertex, move it with the
// vertex snap, copy, delete, place its letter, take the crown height), the right button,
// and adding a block through the editor of its kind. The page (wall_composition_page.h)
// gives it the options, prompts, picture and editors through WallCompositionHost.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "design/drawing/section_view.h"
#include "design/model/dataset.h"
#include "platform/notifier.h"

namespace design {

// The edit options opt_mgm12(0..6); kEditNone when none is selected.
enum EditOption : int {
    kEditNone = -1,
    kEditRegister = 0,  // 登録
    kEditChange = 1,    // 編集
    kEditMove = 2,      // 移動
    kEditCopy = 3,      // 複写
    kEditDelete = 4,    // 削除
    kEditLabel = 5,     //  No 位置
    kEditCrown = 6,     // 天端位置
};
inline constexpr int kEditOptionCount = 7;

// The block kind of each kind option opt_gm12(0..6).
inline constexpr std::array<int16_t, 7> kKindOptionBlockKind = {kBlockArbitrary,        kBlockRectangle, kBlockCaisson,
                                                                kBlockCellular,         kBlockUpright,   kBlockLayered,
                                                                kBlockSlopingTopCaisson};

// The prompt of an edit option (its GotFocus); empty outside 0-6.
std::string_view editOptionPrompt(int option);

// "ﾌﾞﾛｯｸ数が最大値( 20)に達しています。これ以上の追加はできません。"
std::string blockCapacityText();
inline constexpr std::string_view kCannotEditText = "編集できません。";

// The first free slot of 0-19, -1 when the table is full.
int firstFreeBlockSlot(const DataSet& ds);

// Moves a block by (dx, dy): its placement, label and centre-of-gravity points, each
// coordinate that ends within 0.0001 of 0 set to 0; then its outline is rebuilt. A kind
// without these points (5) and a free slot are left as they are.
void moveBlockBy(DataSet& ds, int slot, double dx, double dy);

// Copies the block of `from` into the first free slot with the next letter (BlockCount, the
// count before the copy), its outline and its label point at their default place; the count
// rises. Returns the new slot, -1 when the table is full or `from` holds no block.
int copyBlock(DataSet& ds, int from);

// Deletes a block: the slot is emptied, a library shape that no other block uses goes, the
// slot leaves every check point (whose block count is counted again) and the count falls.
// The other blocks keep their slots and letters.
void deleteBlock(DataSet& ds, int slot);

// What the editing asks of the page.
class WallCompositionHost {
public:
    virtual ~WallCompositionHost() = default;
    virtual int selectedEditOption() const = 0;  // kEditNone when none is selected
    virtual void setPrompt(std::string_view text) = 0;
    virtual void fitView() = 0;
    virtual void repaint() = 0;
    virtual void updateEditModes() = 0;
    // Shows the editor of a block kind modally on a slot (adding a block there, or changing
    // the block it holds) and returns when it has closed.
    virtual void openEditor(int16_t kind, int slot, bool adding) = 0;
    // Shows the page's popup menu at the pointer, its edit entries enabled or not.
    virtual void showPopupMenu(bool editEntriesEnabled) = 0;
    virtual void showCrownHeight(double level) = 0;
    virtual platform::Notifier& notifier() = 0;
};

class BlockMouseEditing {
public:
    BlockMouseEditing(DataSet& ds, SectionViewState& view, int16_t& edMode, WallCompositionHost& host)
        : ds_(ds), view_(view), edMode_(edMode), host_(host) {}

    // Sloping-top caissons can be edited (SETSPKSN.DAT at start-up).
    bool slopingTopEditable = false;

    // A mouse button on the picture at (x, y) twips: 1 left, 2 right, any other code runs
    // the step of the current ed_mode as the left button does, without choosing a next step.
    void mouseDown(int button, double x, double y);

    // Adds a block of the kind option (-1 none selected: nothing opens) through its editor
    // in the first free slot ("詳細設定").
    void addBlock(int kindOption);

private:
    void chooseStep();
    void runStep(double x, double y);
    void rightButton();
    bool tableFull();
    void editSelected();

    DataSet& ds_;
    SectionViewState& view_;
    int16_t& edMode_;
    WallCompositionHost& host_;
};

}  // namespace design
