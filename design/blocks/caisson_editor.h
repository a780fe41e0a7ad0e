// FrmBlkKsn, the caisson and cellular block editor: a modal dialog of three pages (general
// data, dimensions, filling layers) cycled by "前画面"/"次画面", stored into its slot of the
// block table by "終了" once every check has passed; "取消" and the close box store nothing.
// The rules live in caisson_editing.h and caisson_editor_layout.h; this file holds the widgets.
#pragma once

#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

#include "design/blocks/caisson_editing.h"
#include "design/blocks/caisson_editor_layout.h"
#include "design/shell/installation.h"
#include "design/widgets/form_kit.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace design {

class Canvas;
class EditGrid;
class FillLayerGrids;
struct RoomBoxes;
class MainWindow;
class ShellNotifier;
class ViewGrid;

// What the section sketch and the dimension marks of the preview are drawn from.
struct CaissonSketchView {
    bool cellular = false;
    PreviewFrame across, along;  // the upper and lower plan frames
    CaissonEditorInput input;    // what the boxes hold
};
// The plan of the block (white) and the marks of the focused dimension box (in the canvas's
// colour), drawn by the editor sketch when it is installed.
struct CaissonSketchHooks {
    std::function<void(Canvas&, const CaissonSketchView&)> plan;
    std::function<void(Canvas&, const CaissonSketchView&, int box)> marks;
};
CaissonSketchHooks& caissonSketchHooks();

class CaissonEditor : public QDialog {
public:
    // Opens on the slot: adding a block of the given kind there, or changing the block it
    // holds (whose kind then counts).
    CaissonEditor(QWidget* owner, DataSet& ds, ShellNotifier& notifier, int slot, bool adding, bool cellular,
                  const FeatureSwitches& switches);
    ~CaissonEditor() override;

    bool cellular() const { return cellular_; }
    bool adding() const { return adding_; }
    int page() const { return page_; }  // fra_no
    int widthTwips() const { return widthTwips_; }
    // The window's width: the form's, wider by kTopBandShift and kTopBandWidening when the
    // top-band frames stand at its right edge.
    int windowTwips() const;
    // The block holds more layers than the editor edits (the first five are shown).
    bool layersCut() const { return layersCut_; }
    const form::Form& controls() const { return form_; }
    QLineEdit* dimensionBox(int i) const { return ks2_[static_cast<std::size_t>(i)]; }  // txt_KS2(i)
    EditGrid* layerGrid() const { return layerGrid_; }                                  // Pflg_Ks
    ViewGrid* sumGrid() const { return sumGrid_; }                                      // MSFlexGrid1
    QWidget* preview() const { return preview_; }                                       // pic_KS2
    int focusedDimensionBox() const { return focusedBox_; }
    bool topBandBoxFocused() const { return topBandFocused_; }

    // What the boxes hold now.
    CaissonEditorInput input() const;
    // Draws the preview picture (the Paint event of pic_KS2).
    void paintPreview(Canvas& canvas) const;

    // The buttons below the pages.
    void switchPage(int step);  // "前画面" -1, "次画面" +1
    void finish();              // "終了"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void buildPage1(QWidget* page);
    void buildPage2(QWidget* page);
    void buildPage3(QWidget* page);
    void connectEvents();
    void load(const DataSet& ds);
    void showInput(const CaissonEditorInput& in);

    // Field events.
    void footingChosen();
    void showRoomBoxes(bool across);
    void roomsAcrossChosen();
    void roomsAlongChosen();
    void refreshRoomTotal(bool across);
    void dimensionFocusIn(int box);
    void dimensionFocusOut(int box);
    void sideWallChosen(int option);
    void layerModeChosen();
    void refreshPitchSum();
    void openSlitShapes();
    void spreadRoomsAcross();
    void spreadRoomsAlong();
    void applySpread(const RoomSpread& spread, bool across);
    void layoutRoomFrames(bool tall);
    void showEffectiveDepth();

    int roomsShown(bool across) const;
    RoomBoxes rooms(bool across) const;
    double number(const QLineEdit* box) const;

    DataSet& ds_;
    ShellNotifier& notifier_;
    const int slot_;
    const bool adding_;
    bool cellular_ = false;
    const FeatureSwitches switches_;
    int widthTwips_ = 0;
    int page_ = 0;
    bool loading_ = false;
    bool layersCut_ = false;
    bool labelAtDefault_ = true;
    int roomIndexAcross_ = 0, roomIndexAlong_ = 0;
    int sideWallOption_ = 0;
    int layerMode_ = 0;
    double effectiveDepth_ = 0;
    int focusedBox_ = -1;
    double valueAtFocus_ = 0;
    bool topBandFocused_ = false;
    int originalLetter_ = 0;

    form::Form form_;
    std::array<QWidget*, 3> pages_{};
    std::array<QLineEdit*, 6> ks1_{};
    std::array<QComboBox*, 5> cbo_{};
    std::array<QLineEdit*, 32> ks2_{};
    std::array<QLineEdit*, 5> ksh_{};
    std::array<QLineEdit*, 8> rot_{};
    std::array<QLabel*, 12> roomLabelsA_{}, roomLabelsB_{};  // lbl_KS2A, lbl_KS2B
    QButtonGroup* layerModeGroup_ = nullptr;                 // Option1
    QButtonGroup* sideWallGroup_ = nullptr;                  // Option2
    QButtonGroup* partitionGroup_ = nullptr;                 // Option3
    EditGrid* layerGrid_ = nullptr;
    ViewGrid* sumGrid_ = nullptr;
    QWidget* preview_ = nullptr;
    std::unique_ptr<FillLayerGrids> grids_;
};

// Opens the editor modally over `owner` on the slot; true when a block was stored.
bool editCaissonBlock(QWidget* owner, DataSet& ds, ShellNotifier& notifier, int slot, bool adding, bool cellular,
                      const FeatureSwitches& switches);

void installCaissonEditor(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
