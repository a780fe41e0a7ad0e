// The other external forces page (page 2, tab_gm(2) "他外力") of the main window: on each of
// its twelve tabs two captioned frames fra_gm9 with the force grids Pflg_gm9 of the load
// case's two directions, and the note Lbl_tgai. The grids are the page's working copy
// between its fill and its store; the rows and the store live in other_forces.h.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/pages/other_forces.h"
#include "design/shell/layout.h"
#include "design/shell/shell_notifier.h"

class QFrame;
class QGroupBox;
class QTabWidget;

namespace design {

class EditGrid;
class MainWindow;

class OtherForcesPage : public QObject {
public:
    OtherForcesPage(QTabWidget* tabs, const std::array<QFrame*, 12>& frames, DataSet& ds, ShellNotifier& notifier,
                    QLabel* hintPanel);

    void fill();   // fillOtherForcesPage
    void store();  // storeOtherForcesPage
    // The resize rules of the page's frames and grids.
    void applyLayout(const OtherForcesLayout& layout);

    // Where the layout comes from when the page's frames are resized (the main window's).
    std::function<OtherForcesLayout()> layoutSource;

    EditGrid* grid(int loadCase) const { return grids_[static_cast<std::size_t>(loadCase)]; }
    QGroupBox* gridFrame(int loadCase) const { return gridFrames_[static_cast<std::size_t>(loadCase)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(int loadCase);

    DataSet& ds_;
    ShellNotifier& notifier_;
    QPointer<QLabel> hint_;
    std::array<QFrame*, 12> frames_{};
    std::array<QGroupBox*, 24> gridFrames_{};
    std::array<EditGrid*, 24> grids_{};
    std::array<QLabel*, 12> notes_{};
    bool laying_ = false;
};

void installOtherForcesPage(MainWindow& window, ShellNotifier& notifier);

// The layout of a force grid (also the limit-state and trial forces' grids): the columns
// before the check points, `switchColumns` check-point columns of which those below
// `labelled` are headed by their labels, the heading height and the data rows.
struct ForceGridLayout {
    std::span<const ForceColumn> columns;
    int switchColumns = 0;
    int labelled = 0;
    int16_t notation = 0;
    int headingHeight = 450;
    int dataRows = kForceGridRows;
};

// Lays a force grid out (the lists, MV and MH locked while the moments are computed, a row
// the user begins taking the first item of each list, so that MV and MH of a row that holds
// nothing are locked too, the hints shown in `hint`, numbered rows) and fills it with the
// rows' texts.
void buildForceGrid(EditGrid& g, const ForceGridLayout& layout, QWidget* hint, const std::vector<std::string>& rows);

}  // namespace design
