// kzpn_v6, the design program.
#include "design/blocks/caisson_editor.h"
#include "design/checks/fishing_port_window.h"
#include "design/checks/floating_dialog.h"
#include "design/checks/harbors_window.h"
#include "design/checks/slip_dialog.h"
#include "design/blocks/arbitrary_block_dialog.h"
#include "design/blocks/layered_block_dialog.h"
#include "design/blocks/rectangle_block_dialog.h"
#include "design/blocks/sloping_caisson_editor.h"
#include "design/blocks/slit_shape_dialog.h"
#include "design/dialogs/condition_dialogs.h"
#include "design/dialogs/friction_angle_dialog.h"
#include "design/dialogs/limit_state_forces_dialog.h"
#include "design/dialogs/pressure_intensity_dialog.h"
#include "design/dialogs/settlement_dialog.h"
#include "design/dialogs/tsunami_help_window.h"
#include "design/dialogs/wave_calculator_dialog.h"
#include "design/export/threejs_export.h"
#include "design/legacy/legacy_install.h"
#include "design/pages/check_points_page.h"
#include "design/pages/design_conditions_page.h"
#include "design/pages/ground_conditions_page.h"
#include "design/pages/wave_conditions_page.h"
#include "design/pages/dimension_lines_page.h"
#include "design/pages/other_forces_page.h"
#include "design/pages/section_picture.h"
#include "design/pages/tsunami_trial_page.h"
#include "design/pages/wall_composition_page.h"
#include "design/pages/wave_force_trial_page.h"
#include "design/results/results_window.h"
#include "design/results/summary_window.h"
#include "design/shell/startup.h"
#include "design/trials/dimension_trial_window.h"
#include "design/trials/trial_chart_windows.h"
#include "design/trials/tsunami_results_window.h"
#include "platform/files.h"

#include <QApplication>
#include <clocale>

#include <vector>

namespace {

// The pages and windows of the program, each installing itself into the main window's
// hooks: one line each.
// clang-format off
const std::vector<design::Installer> kInstallers = {
    design::installThreeJsExport,
    design::installResultsWindow,
    design::installSummaryWindow,
    design::installHarborsWindow,
    design::installFishingPortWindow,
    design::installLegacyImport,
    design::installSettlementMove,
    design::installWaveCalculator,
    design::installTsunamiHelp,
    design::installDimensionTrial,
    design::installTsunamiResultsWindow,
    design::installWaterLevelChart,
    design::installWaveConditionsPage,
    design::installSectionPicture,
    design::installWallCompositionPage,
    design::installCaissonEditor,
    design::installSlitShapeDialog,
    design::installDimensionLinesPage,
    design::installCheckPointsPage,
    design::installOtherForcesPage,
    design::installDesignConditionsPage,
    design::installGroundConditionsPage,
    design::installFrictionAngleDialog,
    design::installTsunamiTrialPage,
    design::installWaveForceTrialPage,
    design::installArbitraryBlockEditor,
    design::installRectangleBlockEditor,
    design::installSlopingCaissonEditor,
    design::installLayeredBlockEditor,
    design::installConditionDialogs,
    design::installSlipDialog,
    design::installFloatingStabilityDialog,
    design::installPressureIntensityDialog,
    design::installForceCasesDialog,
};
// clang-format on

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Number text is read and written in the "C" locale.
    std::setlocale(LC_NUMERIC, "C");
    design::QtShellNotifier notifier;
    auto started = design::startProgram(platform::executableFolder(), notifier, nullptr, kInstallers);
    if (!started.window) return started.exitCode;
    notifier.setParent(started.window.get());
    return app.exec();
}
