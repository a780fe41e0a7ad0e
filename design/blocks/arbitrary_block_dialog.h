// FrmBlkNin, "任意形状ブロックの詳細設定": the editor of an arbitrary-shape block, its vertex
// grid, its picture of the polygon with the pointer's read-out (arbitrary_view.h), the presets
// and the conversion to absolute coordinates (arbitrary_block.h). Value in, value out: the
// dialog shows one block; the opener stores it after "終了". "取消" and the close box store
// nothing.
#pragma once
#include "design/blocks/arbitrary_block.h"
#include "design/blocks/arbitrary_view.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace design {

class EditGrid;
class MainWindow;
class ShellNotifier;

// pic_NB: the polygon on a black square with its metre grid; the pointer's position in Text1.
class VertexPicture : public QWidget {
public:
    explicit VertexPicture(QWidget* parent);
    void setVertices(std::vector<Vertex> vertices);
    const VertexView& view() const { return view_; }
    QLineEdit* readout() const { return readout_; }
    // The picture as it is drawn, in pixels.
    QImage image() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void draw(QPainter& painter);
    std::vector<Vertex> vertices_;
    VertexView view_;
    QLineEdit* readout_ = nullptr;
};

class ArbitraryBlockDialog : public QDialog {
public:
    ArbitraryBlockDialog(QWidget* owner, const ArbitraryBlockEntry& entry, platform::Notifier& notifier);
    ArbitraryBlockEntry result() const;

    QLineEdit* box(int i) const { return txtNB_[static_cast<std::size_t>(i)]; }               // txt_NB(i)
    QPushButton* presetButton(int i) const { return presets_[static_cast<std::size_t>(i)]; }  // Btn_Tn(i)
    QPushButton* convertButton() const { return command1_; }                                  // "絶対座標に変換"
    QPushButton* finishButton() const { return cmdNB_[0]; }                                   // "終了"
    QPushButton* cancelButton() const { return cmdNB_[1]; }                                   // "取消"
    QComboBox* letterList() const { return cboBNo_; }
    QComboBox* classList() const { return cboGmTp_; }
    EditGrid* grid() const { return grid_; }
    VertexPicture* picture() const { return picture_; }

private:
    // The vertices of the grid's rows up to the last that holds input.
    std::vector<Vertex> gridVertices() const;
    void gridEdited();
    void convertToAbsolute();
    void finish();

    platform::Notifier& notifier_;
    bool labelFollows_;
    std::array<QLineEdit*, 8> txtNB_{};
    std::array<QPushButton*, 3> presets_{};
    QPushButton* command1_ = nullptr;
    std::array<QPushButton*, 2> cmdNB_{};
    QComboBox* cboBNo_ = nullptr;
    QComboBox* cboGmTp_ = nullptr;
    EditGrid* grid_ = nullptr;
    VertexPicture* picture_ = nullptr;
};

// What the arbitrary-shape and rectangle editors share: the three preset buttons Btn_Tn(0..2)
// on `parent`, one below the other from (left, top), each setting the boxes of the saturated,
// wet and submerged unit weights and the material class; the block-letter list "A" .. "T" and
// the material-class list.
std::array<QPushButton*, 3> addUnitWeightPresets(QWidget* parent, int left, int top,
                                                 const std::array<QLineEdit*, 3>& unitWeightBoxes,
                                                 QComboBox* materialClass);
void fillLetterList(QComboBox* list);
void fillMaterialClassList(QComboBox* list);

// Shows the editor on `slot` and stores the block after "終了". True when a block was stored.
bool editArbitraryBlock(QWidget* owner, DataSet& ds, int slot, bool adding, platform::Notifier& notifier);

// The block-editor entry of arbitrary-shape blocks (kind 0).
void installArbitraryBlockEditor(MainWindow& window, ShellNotifier& notifier);

inline constexpr const char* kNoVertexText = "構成点座標が入力されていません。";
inline constexpr const char* kTooManyVerticesText =
    "構成点が100点を超えています。\n先頭の100点を編集します。「終了」で登録すると101点目以降は削除されます。";

}  // namespace design
