// FrmBlkSlopKsn, the sloping-top caisson editor ("上部斜面ケーソン 詳細設定"): a modal dialog of
// three pages (general data, dimensions with the sloping part and the rooms, filling
// layers) cycled by "前画面"/"次画面", stored into its slot of the block table by "終了" once
// every check has passed; "取消" and the close box store nothing. The rules live in
// sloping_caisson_editing.h; this file holds the widgets.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

#include "design/blocks/caisson_editor_layout.h"
#include "design/blocks/sloping_caisson_editing.h"
#include "design/shell/installation.h"
#include "design/widgets/form_kit.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace design {

class Canvas;
class EditGrid;
class FillLayerGrids;
struct RoomBoxes;
class MainWindow;
class ShellNotifier;
class ViewGrid;

// What the section sketch and the dimension marks of the preview are drawn from.
struct SlopingCaissonSketchView {
    PreviewFrame across, along;  // the upper and lower frames
    SlopingCaissonInput input;   // what the boxes hold
};
// The sketch of the block (white) and the marks of the focused dimension box (in the
// canvas's colour), drawn by the editor sketch when it is installed.
struct SlopingCaissonSketchHooks {
    std::function<void(Canvas&, const SlopingCaissonSketchView&)> plan;
    std::function<void(Canvas&, const SlopingCaissonSketchView&, int box)> marks;
};
SlopingCaissonSketchHooks& slopingCaissonSketchHooks();

class SlopingCaissonEditor : public QDialog {
public:
    SlopingCaissonEditor(QWidget* owner, DataSet& ds, ShellNotifier& notifier, int slot, bool adding,
                         const FeatureSwitches& switches);
    ~SlopingCaissonEditor() override;

    bool adding() const { return adding_; }
    int page() const { return page_; }  // fra_no
    // The block holds more layers than the editor edits (the first five are shown).
    bool layersCut() const { return layersCut_; }
    bool labelFollowsBlock() const { return label_.followsBlock; }
    const form::Form& controls() const { return form_; }
    QLineEdit* dimensionBox(int i) const { return ks2_[static_cast<std::size_t>(i)]; }  // txt_KS2(i)
    QLineEdit* generalBox(int i) const { return ks1_[static_cast<std::size_t>(i)]; }    // txt_KS1(i)
    QComboBox* list(int i) const { return cbo_[static_cast<std::size_t>(i)]; }          // cbo_KS1(i)
    QLabel* hint() const { return hint_; }                                              // Label2
    EditGrid* layerGrid() const { return layerGrid_; }                                  // Pflg_Ks
    ViewGrid* sumGrid() const { return sumGrid_; }                                      // MSFlexGrid1
    QWidget* preview() const { return preview_; }                                       // pic_KS2
    int focusedDimensionBox() const { return focusedBox_; }

    // What the boxes hold now.
    SlopingCaissonInput input() const;
    // Draws the preview picture (the Paint event of pic_KS2).
    void paintPreview(Canvas& canvas) const;

    // The buttons below the pages.
    void switchPage(int step);  // "前画面" -1, "次画面" +1
    void finish();              // "終了"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void buildPage0(QWidget* page);
    void buildPage1(QWidget* page);
    void buildPage2(QWidget* page);
    void connectEvents();
    void load(const DataSet& ds);
    void showInput(const SlopingCaissonInput& in);

    void footingChosen();
    void showRoomBoxes(bool across);
    void roomsChosen(bool across);
    void refreshRoomTotal(bool across);
    void dimensionFocusIn(int box);
    void dimensionFocusOut(int box);
    void spreadRooms(bool across);
    void updateHaunchInputs();
    void showEffectiveDepth();

    int roomsShown(bool across) const;
    RoomBoxes rooms(bool across) const;

    DataSet& ds_;
    ShellNotifier& notifier_;
    const int slot_;
    const bool adding_;
    const FeatureSwitches switches_;
    int page_ = 0;
    bool loading_ = false;
    bool layersCut_ = false;
    SlopingLabelAtOpen label_;
    int roomIndexAcross_ = 0, roomIndexAlong_ = 0;
    int layerMode_ = 0;
    double effectiveDepth_ = 0;
    int focusedBox_ = -1;
    double valueAtFocus_ = 0;
    int originalLetter_ = 0;

    form::Form form_;
    std::array<QWidget*, 3> pages_{};
    std::array<QLineEdit*, 6> ks1_{};
    std::array<QComboBox*, 5> cbo_{};
    std::array<QLineEdit*, kSlopingBoxes> ks2_{};
    std::array<QLabel*, 12> roomLabelsA_{}, roomLabelsB_{};  // lbl_KS2A, lbl_KS2B
    QButtonGroup* layerModeGroup_ = nullptr;                 // Option1
    QButtonGroup* haunchGroup_ = nullptr;                    // opt_hantp
    QCheckBox* haunchEnd_ = nullptr;                         // Chk_hantp
    QLabel* hint_ = nullptr;
    EditGrid* layerGrid_ = nullptr;
    ViewGrid* sumGrid_ = nullptr;
    QWidget* preview_ = nullptr;
    std::unique_ptr<FillLayerGrids> grids_;
};

// Opens the editor modally over `owner` on the slot; true when a block was stored.
bool editSlopingCaisson(QWidget* owner, DataSet& ds, ShellNotifier& notifier, int slot, bool adding,
                        const FeatureSwitches& switches);

void installSlopingCaissonEditor(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
