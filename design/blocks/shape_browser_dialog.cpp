// The browser of the block-shape library (see layered_block_dialog.h): a folder tree in place
// of the drive and folder lists, the list of the folder's shapes in a fixed-pitch font, the
// preview of the highlighted shape and the file it comes from.
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

#include "design/blocks/dialog_fit.h"
#include "design/blocks/layered_block_dialog.h"
#include "design/blocks/sketch_box.h"
#include "design/model/shapes.h"
#include "design/shell/shell_notifier.h"

namespace design {

using form::u;

namespace {

// A folder of the tree as the shape folder keeps it: ending with its separator.
std::string folderSetting(const QString& folder) {
    // An empty path and the root both come out as "/"; "/data" becomes "/data/", and a path that
    // already ends with its separator is left alone.
    std::string f = folder.toStdString();
    if (f.empty() || f.back() != '/') f += '/';
    return f;
}

}  // namespace

// The order of the set-up matters: the row handler is connected before the first folder is shown,
// so that folder's first shape is previewed at once, while the tree's handler is connected
// afterwards and sees only later moves.
ShapeBrowserDialog::ShapeBrowserDialog(QWidget* owner, DataSet& ds, ShellNotifier& notifier)
    : QDialog(owner), ds_(ds), notifier_(notifier) {
    using form::Kind;
    setObjectName("FrmBlkShoSel");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(u("直立消波ブロック - 形状選択"));
    form::Form f(this, {
                           {"Label1", Kind::Label, kShapeListHeading, 2790, 120, 8175, 195},
                           {"Frame1", Kind::Frame, "選択ファイル", 7200, 4200, 2595, 675},
                           {"Label3", Kind::Label, "", 120, 300, 2415, 195, "Frame1"},
                           {"Command1_0", Kind::Button, "選   択", 7320, 5400, 1035, 495},
                           {"Command1_1", Kind::Button, "取   消", 8700, 5400, 1035, 495},
                       });
    const QFont gothic("IPAGothic", 9);
    f.label("Label1")->setFont(gothic);
    label3_ = f.label("Label3");
    choose_ = f.button("Command1_0");
    list_ = new QListWidget(this);
    list_->setObjectName("List1");
    list_->setFont(gothic);
    form::place(list_, 2820, 360, 8175, 3300);
    preview_ = new SketchBox(this, "Picture1", 2850, 3810, 4095, 2115, [this](Canvas& c) {
        if (previewShown_) drawShapePreview(c, previewShape_);
    });

    // The folders of the machine.
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath("/");
    tree_ = new QTreeView(this);
    tree_->setObjectName("Dir1");
    tree_->setModel(model_);
    for (int c = 1; c < model_->columnCount(); ++c) tree_->hideColumn(c);
    tree_->header()->hide();
    form::place(tree_, 180, 360, 2415, 5490);
    setFixedSizeHoldingControls(this, 11160 - 120, 6090 - 420);

    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    connect(choose_, &QPushButton::clicked, this, [this] {
        const int row = list_->currentRow();
        if (row < 0 || row >= static_cast<int>(listed_.size())) return;
        // Kept before accept(), which ends in done(); there the stem survives only an accepted
        // close.
        chosen_ = listed_[static_cast<std::size_t>(row)].stem;
        accept();
    });
    connect(f.button("Command1_1"), &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means no current row: the button goes off and the last preview stays.
        if (row >= 0) rowChosen(row);
        choose_->setEnabled(row >= 0);
    });
    choose_->setEnabled(false);

    // The saved folder, or the program folder when it cannot be shown.
    QString start = QString::fromStdString(ds_.working.ShapeFolder);
    // The setting ends with a separator but the model's paths do not, and folder_ is compared with
    // those: "/data/" becomes "/data", while "/" stays whole.
    if (start.size() > 1 && start.endsWith('/')) start.chop(1);
    if (start.isEmpty() || !showFolder(start, true))
        showFolder(QString::fromStdString(ds_.working.ProgramFolder), true);
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!current.isValid()) return;
        const QString path = model_->filePath(current);
        if (path == folder_) return;
        if (!showFolder(path)) {
            // The folder that could not be shown gives way to the one shown before.
            const QSignalBlocker still(tree_->selectionModel());
            tree_->setCurrentIndex(model_->index(folder_));
        }
    });
}

// Reads the folder first and changes the dialog only on success, so after a failure folder_, the
// saved setting and the list still describe the former one. Only the tree may have moved on by
// then, which its handler puts right.
bool ShapeBrowserDialog::showFolder(const QString& folder, bool quiet) {
    auto shapes = listShapeFolder(folder.toStdString());
    if (!shapes) {
        if (!quiet)
            notifier_.show("Error", "デバイスが準備されていません。", platform::Buttons::Ok, platform::Icon::Warning);
        return false;
    }
    folder_ = folder;
    // The setting follows each folder shown; cancelling the dialog does not put it back.
    ds_.working.ShapeFolder = folderSetting(folder);
    {
        // Held back so that placing the tree on the folder does not come round again to the
        // handler that calls showFolder.
        const QSignalBlocker still(tree_->selectionModel());
        const QModelIndex index = model_->index(folder);
        tree_->setCurrentIndex(index);
        tree_->scrollTo(index);
    }
    // Replaced before the list is refilled, since selecting row 0 below runs rowChosen, which
    // indexes listed_ by row.
    listed_ = std::move(*shapes);
    list_->clear();
    for (std::size_t i = 0; i < listed_.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(listed_[i].row), list_);
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
    if (!listed_.empty()) list_->setCurrentRow(0);
    // An empty folder selects no row, so the button is set here too.
    choose_->setEnabled(list_->currentRow() >= 0);
    return true;
}

void ShapeBrowserDialog::rowChosen(int row) {
    if (row < 0 || row >= static_cast<int>(listed_.size())) return;
    const std::string& stem = listed_[static_cast<std::size_t>(row)].stem;
    BlockShape shape;
    // Reads the file anew into a local shape; if that fails, the preview and the file name stay
    // those of the last shape read.
    if (!readBlockShapeFile(ds_, shape, stem)) return;
    previewShape_ = shape;
    previewShown_ = true;
    label3_->setText(QString::fromStdString(stem));
    preview_->update();
}

// Accepting, cancelling and the close box all end here, so a chosen name is left only after an
// accepted close.
void ShapeBrowserDialog::done(int result) {
    if (result != QDialog::Accepted) chosen_.clear();
    QDialog::done(result);
}

}  // namespace design
