// The wave conditions page (page 6, tab_gm(6) "波条件") of the main window: the basic design,
// limit-state and fatigue wave grids of the design standard with the fields common to all
// tide levels, in three variants (port standard, fishing port with the older formulas,
// fishing port with the Goda formula). Its rules live in wave_conditions.h, the grid sets'
// in port_wave_grids.h and fishing_wave_grids.h, the ground level at the hb point in
// hb_ground_levels.h; this file holds the widgets only.
//
// The tsunami tab is a part of its own (tsunami_tab.h) that the page builds and stores.
#pragma once
#include "design/model/dataset.h"
#include "design/pages/hb_ground_levels.h"
#include "design/pages/wave_conditions.h"
#include "design/pages/wave_grids.h"
#include "design/shell/layout.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/form_kit.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <optional>

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace design {

class EditGrid;
class MainWindow;
class TsunamiTab;

class WaveConditionsPage : public QObject {
public:
    // `frames` are the frames fra_tb7(0..3) of the page's four tabs; the page's controls go
    // into them. Hints go to `hintPanel` (the main window's first status-bar panel).
    WaveConditionsPage(QTabWidget* tab, const std::array<QFrame*, 4>& frames, DataSet& ds, ShellNotifier& notifier,
                       QLabel* hintPanel);

    void fill();   // fillWaveConditionsPage
    void store();  // storeWaveConditionsPage
    // Shows the grid set of a standard and fishing-port formula switch, built from the data
    // set; when the variant changes, its common fields are filled from the data set too.
    void buildWaveGrids(int16_t standard, int16_t godaSwitch);
    void copyBasicWavesToUltimate();  // Command1
    // Cmd_gm2(0), Cmd_gm2(1), Cmd_GenA and Cmd_GenB: the levels at the hb point, after the
    // user confirmed them, into the A column of the button's grid.
    void computeHbGroundLevels(HbCommand command);
    // The resize rules of the page for the layout the main window applied.
    void applyLayout(const WavesLayout& layout);

    // The grid of a kind (WaveGridKind) in a set (0 port, 1 older fishing port, 2 Goda).
    EditGrid* grid(int kind, int set) const { return grids_[kind][set]; }
    // The page's controls by their names ("txt_gm2_2", "Opt_gm2_4", "Command1" ...).
    const form::Form& controls() const { return form_; }
    QLabel* picture(int index) const { return pictures_[index]; }  // img_gm2, img_gm20, img_gm21
    TsunamiTab* tsunami() const { return tsunami_; }               // the tab "津波諸元"

protected:
    // Focus and mouse-over of the boxes, lists and options: hints and the texts' formats.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForms(const std::array<QFrame*, 4>& frames);
    void buildGrids(const std::array<QFrame*, 4>& frames);
    void connectHandlers();
    void fillCommonFields(WaveVariant v);
    void storeCommonFields(WaveVariant v);
    void showVariant(WaveVariant v);
    void buildPortWaveGrid(int kind, EditGrid& grid);
    void buildOldFishingWaveGrid(int kind, EditGrid& grid);
    void buildGodaWaveGrid(int kind, EditGrid& grid);
    void buildWaveGrid(int kind, int set, const WaveGridLayout& layout, const WaveGridRows& rows, EditGrid& grid);
    void storeWaveGrids(int kind, WaveVariant v);
    void buildTsunamiGrids();
    void storeTsunamiGrids();
    void showWallLevels(std::optional<WaveVariant> v);

    // Handlers.
    void formulaOptionClicked(int option);
    void applyFormulaOption(int option);
    void rockFoundedChanged(int combo);
    void setHint(const std::string& text);

    std::array<QFrame*, 4> frames_;
    DataSet& ds_;
    ShellNotifier& notifier_;
    QPointer<QLabel> hint_;
    form::Form form_;
    std::array<QLabel*, 3> pictures_{};
    std::array<std::array<EditGrid*, 3>, 3> grids_{};  // [kind][set]
    TsunamiTab* tsunami_ = nullptr;
    std::array<std::array<KeptCodes, 3>, 3> kept_;  // of the grids, [kind][set]
    QButtonGroup* formulaGroup_ = nullptr;
    QButtonGroup* oldOvertopping_ = nullptr;
    QButtonGroup* godaOvertopping_ = nullptr;
    std::optional<WaveVariant> builtVariant_;  // the variant of the grids last built
    // The fatigue frame's height as last laid out (twips; 0 before): the frame itself may
    // stand lower while its page is hidden.
    int fatigueFrameHeight_ = 0;
};

void installWaveConditionsPage(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
