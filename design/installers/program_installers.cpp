#include "design/installers/program_installers.h"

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
#include "design/trials/dimension_trial_window.h"
#include "design/trials/trial_chart_windows.h"
#include "design/trials/tsunami_results_window.h"

namespace design {

// One line per page or window.
const std::vector<Installer>& programInstallers() {
    // clang-format off
    static const std::vector<Installer> installers = {
        installThreeJsExport,
        installResultsWindow,
        installSummaryWindow,
        installHarborsWindow,
        installFishingPortWindow,
        installLegacyImport,
        installSettlementMove,
        installWaveCalculator,
        installTsunamiHelp,
        installDimensionTrial,
        installTsunamiResultsWindow,
        installWaterLevelChart,
        installWaveConditionsPage,
        installSectionPicture,
        installWallCompositionPage,
        installCaissonEditor,
        installSlitShapeDialog,
        installDimensionLinesPage,
        installCheckPointsPage,
        installOtherForcesPage,
        installDesignConditionsPage,
        installGroundConditionsPage,
        installFrictionAngleDialog,
        installTsunamiTrialPage,
        installWaveForceTrialPage,
        installArbitraryBlockEditor,
        installRectangleBlockEditor,
        installSlopingCaissonEditor,
        installLayeredBlockEditor,
        installConditionDialogs,
        installSlipDialog,
        installFloatingStabilityDialog,
        installPressureIntensityDialog,
        installForceCasesDialog,
    };
    // clang-format on
    return installers;
}

}  // namespace design
