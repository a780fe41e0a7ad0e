// The tsunami tab "津波諸元" of the wave conditions page (frame fra_tb7(1)): the push-wave and
// pull-wave grids with their water-level summaries, the wall levels, the hidden tsunami
// load-case switches and the formula-help button. Its rules live in tsunami_conditions.h;
// this file holds the widgets only. The wave conditions page builds and stores it.
#pragma once
#include "design/model/dataset.h"
#include "design/shell/layout.h"
#include "design/widgets/form_kit.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;

namespace design {

class EditGrid;
class MainWindow;
class ShellNotifier;
class ViewGrid;

class TsunamiTab : public QObject {
public:
    TsunamiTab(QFrame* frame, DataSet& ds, QLabel* hintPanel);

    void build();  // buildTsunamiGrids
    void store();  // storeTsunamiGrids
    // The design conditions page's tsunami case mirrored into Chk_gm2(index).
    void mirrorCase(int index, bool on);
    // The resize rules of the tab for the layout the main window applied.
    void applyLayout(const WavesLayout& layout);

    EditGrid* pushGrid() const { return push_; }            // PGrid_Tsunami
    EditGrid* pullGrid() const { return pull_; }            // PGrid_TsunamiB
    ViewGrid* pushSummary() const { return pushSummary_; }  // FlxGridWtl
    ViewGrid* pullSummary() const { return pullSummary_; }  // FlxGridWtlB
    const form::Form& controls() const { return form_; }
    QCheckBox* caseSwitch(int index) const { return switches_[index]; }  // Chk_gm2(index)

    // Raised by Cmd_TsuFuncExp(0).
    std::function<void()> helpClicked;

private:
    void buildGrid(EditGrid& grid, bool pull);
    void buildSummary(ViewGrid& grid);
    void refreshPushSummary();  // CellEdited of PGrid_Tsunami
    void refreshPullSummary();  // CellEdited of PGrid_TsunamiB

    DataSet& ds_;
    QPointer<QLabel> hint_;
    form::Form form_;
    EditGrid* push_ = nullptr;
    EditGrid* pull_ = nullptr;
    ViewGrid* pushSummary_ = nullptr;
    ViewGrid* pullSummary_ = nullptr;
    std::array<QCheckBox*, 8> switches_{};  // Chk_gm2(0..7)
};

// The press of either Cmd_TsuFuncExp button: shows the tsunami formula help when the main
// window's switch is off, else closes it; both buttons' captions follow the switch.
void toggleTsunamiHelp(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
