// FrmBlkSho, the layer-volume block editor ("直立消波ブロック", kind 8), and FrmBlkShoSel, its
// browser of the block-shape library ("直立消波ブロック - 形状選択"). The editor shows one block,
// lets the user choose its shape in the browser, place it, turn it and give its weights,
// letter and class; "登録" registers the shape and stores the block (layered_block.h), "取消"
// and the close box store nothing. The browser lists the shape files of a folder with a
// preview of the highlighted one; every folder it shows becomes the shape folder at once.
#pragma once

#include <QDialog>

#include <array>
#include <string>
#include <vector>

#include "design/blocks/layered_block.h"
#include "design/blocks/shape_library.h"
#include "design/widgets/form_kit.h"

class QButtonGroup;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

namespace design {

class MainWindow;
class ShellNotifier;

class ShapeBrowserDialog : public QDialog {
public:
    ShapeBrowserDialog(QWidget* owner, DataSet& ds, ShellNotifier& notifier);

    // BlkNm: the chosen file name without folder and extension; empty after "取   消" or the
    // close box.
    const std::string& chosenName() const { return chosen_; }

    QTreeView* folderTree() const { return tree_; }   // Drive1 and Dir1
    QListWidget* shapeList() const { return list_; }  // List1
    QLabel* fileLabel() const { return label3_; }     // Label3
    QWidget* preview() const { return preview_; }     // Picture1
    QPushButton* chooseButton() const { return choose_; }
    const std::vector<ListedShape>& listed() const { return listed_; }

    // The folder change of Dir1: lists the folder and makes it the shape folder; an
    // unreadable folder gives the box (unless `quiet`) and changes nothing. True when it was
    // listed.
    bool showFolder(const QString& folder, bool quiet = false);
    // The row click of List1.
    void rowChosen(int row);
    // Every way out: "選   択" has set the name, any other leaves it empty.
    void done(int result) override;

private:
    DataSet& ds_;
    ShellNotifier& notifier_;
    std::string chosen_;
    std::vector<ListedShape> listed_;
    BlockShape previewShape_;
    bool previewShown_ = false;
    QString folder_;
    QFileSystemModel* model_ = nullptr;
    QTreeView* tree_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* label3_ = nullptr;
    QWidget* preview_ = nullptr;
    QPushButton* choose_ = nullptr;
};

class LayeredBlockDialog : public QDialog {
public:
    LayeredBlockDialog(QWidget* owner, DataSet& ds, ShellNotifier& notifier, int slot, bool adding);

    QLineEdit* box(int i) const { return txt_[static_cast<std::size_t>(i)]; }  // Txt_SHB(i)
    QLabel* shown(int i) const { return tlbl_[static_cast<std::size_t>(i)]; }  // TLbl_SHB(i)
    QComboBox* letterList() const { return letters_; }                         // cbo_SHB
    QComboBox* classList() const { return classes_; }                          // cbo_SHB_GmTp
    QButtonGroup* direction() const { return direction_; }                     // Opt_SHB
    const std::string& chosenShape() const { return chosenShape_; }

    // What the dialog shows now, read as numbers.
    LayeredBlockEntry entry() const;
    // "形状選択": the browser, then the chosen shape's values.
    void chooseShape();
    // "登録".
    void registerBlock();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showEntry(const LayeredBlockEntry& e);

    DataSet& ds_;
    ShellNotifier& notifier_;
    const int slot_;
    const bool adding_;
    bool labelAtCentroid_ = true;
    std::string chosenShape_;
    std::array<QLineEdit*, 5> txt_{};
    std::array<QLabel*, 6> tlbl_{};
    QComboBox* letters_ = nullptr;
    QComboBox* classes_ = nullptr;
    QButtonGroup* direction_ = nullptr;
};

// Opens the editor modally over `owner` on the slot; true when a block was stored.
bool editLayeredBlock(QWidget* owner, DataSet& ds, ShellNotifier& notifier, int slot, bool adding);

void installLayeredBlockEditor(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
