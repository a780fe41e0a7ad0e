// FrmBlkKuk: the editor of a rectangle ("矩形形状ブロックの詳細設定") or of an upright
// wave-dissipating block by its dimensions ("直立消波ブロックの詳細設定"), one frame each
// (rectangle_block.h). Value in, value out: the dialog shows one block and checks it; the
// opener stores it after "終了". "取消" and the close box store nothing.
#pragma once
#include "design/blocks/rectangle_block.h"
#include "platform/notifier.h"

#include <QDialog>

#include <array>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace design {

class MainWindow;
class ShellNotifier;

class RectangleBlockDialog : public QDialog {
public:
    // `rectangle`: the rectangle frame (blk_no 0), else the upright block's (blk_no 1).
    RectangleBlockDialog(QWidget* owner, const DataSet& ds, int slot, bool adding, bool rectangle,
                         platform::Notifier& notifier);

    bool isRectangle() const { return rectangle_; }
    RectangleEntry rectangleEntry() const;
    UprightEntry uprightEntry() const;

    QLineEdit* rectangleBox(int i) const { return txtRA_[static_cast<std::size_t>(i)]; }      // txt_RA(i)
    QLineEdit* uprightBox(int i) const { return txtRB_[static_cast<std::size_t>(i)]; }        // txt_RB(i)
    QPushButton* presetButton(int i) const { return presets_[static_cast<std::size_t>(i)]; }  // Btn_Tn(i)
    QComboBox* letterList() const;
    QComboBox* classList() const;
    QPushButton* finishButton() const { return cmd_[0]; }  // cmd_gm(0) "終了"
    QPushButton* cancelButton() const { return cmd_[1]; }  // cmd_gm(1) "取消"

private:
    void buildRectangleFrame(QFrame* frame);
    void buildUprightFrame(QFrame* frame);
    void fill(const DataSet& ds, int slot, bool adding);
    void finish();

    platform::Notifier& notifier_;
    bool rectangle_;
    bool labelFollows_ = true;
    std::array<QLineEdit*, 10> txtRA_{};
    std::array<QLineEdit*, 11> txtRB_{};
    std::array<QPushButton*, 3> presets_{};
    QComboBox* cboRA_ = nullptr;
    QComboBox* cboRAClass_ = nullptr;
    QComboBox* cboRB_ = nullptr;
    QComboBox* cboRBClass_ = nullptr;
    std::array<QPushButton*, 2> cmd_{};
};

// Shows the editor on `slot` and stores the block after "終了". `rectangle` chooses the kind
// of a new block; an existing one keeps its own. True when a block was stored.
bool editRectangleBlock(QWidget* owner, DataSet& ds, int slot, bool adding, bool rectangle,
                        platform::Notifier& notifier);

// The block-editor entries of rectangles (kind 1) and upright blocks (kind 4).
void installRectangleBlockEditor(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
