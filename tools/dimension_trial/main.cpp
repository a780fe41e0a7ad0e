// kz_dimension_trial PROGRAM_FOLDER DATA_FILE [STEPS]: runs a dimension trial of the data
// file in the program folder with its engine, widening caisson A (slot 0) by 0.1 m per step
// and moving the rear toe of check point b with it, without the judgement (every step runs),
// and prints the engine runs and the wall time. The trial's files go beside the data file.
#include "design/model/defaults.h"
#include "design/model/projectfile.h"
#include "design/shell/runner.h"
#include "design/trials/trial_loop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace design;
    if (argc < 3) {
        std::fprintf(stderr, "usage: kz_dimension_trial PROGRAM_FOLDER DATA_FILE [STEPS]\n");
        return 2;
    }
    const fs::path folder = fs::absolute(argv[1]);
    const fs::path file = fs::absolute(argv[2]);
    const int steps = argc > 3 ? std::atoi(argv[3]) : 20;
    DataSet ds;
    resetDataToDefaults(ds);
    if (!loadProjectData(ds, file).ok()) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 1;
    }
    ds.working.ProgramFolder = folder.string();
    const TrialSettings settings{0, static_cast<int16_t>(steps), 0.1, 0};
    TrialElementTable table;
    resetAllTrialElements(table);
    table.sets[1].blockElementKind[0] = kMembersDeformed;
    table.sets[1].moveRearToe[1] = 1;
    TrialResults results;
    platform::ConsoleNotifier boxes(false);
    TrialRun run{
        ds, settings, table, results, boxes, folder, (file.parent_path() / file.stem()).string(), trialCaseLabels(ds)};
    int runs = 0;
    TrialLoopHooks hooks;
    hooks.runEngine = [&](std::string_view command) {
        ++runs;
        return runChildProgram(folder, command, 0);
    };
    const auto start = std::chrono::steady_clock::now();
    const TrialOutcome outcome = runDimensionTrial(run, hooks);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d-step trial: %d engine runs, wall %.2f s (%.0f ms per run)%s\n", steps, runs, seconds,
                runs > 0 ? 1000 * seconds / runs : 0.0, outcome == TrialOutcome::Finished ? "" : " -- not finished");
    return outcome == TrialOutcome::Finished ? 0 : 1;
}
