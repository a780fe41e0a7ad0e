// The dimension trial's loop: per check point with elements, trial 0 on the data set as it
// stands, then increment, engine step, results, until the checks pass (when asked) or the
// trials are used up. Each engine step hands the engine its files (FORMPOS.DAT, DT_PATH,
// VEXJKN.CAL) and runs "QMSCAL.EXE SPTRIAL"; its results are read, shown and written to the
// trial table file. The window takes part through hooks. No Qt.
//
// A step that cannot be made whole (a hand-over file not written, an engine ending with a
// code other than 0, a result file missing or unreadable) stops the trial with a box that
// names check point and trial; the increment that led to it is undone, so that the data set
// holds the last evaluated step. A stop asked for while a step runs lets that step end and
// be written, and makes no further increment.
#pragma once
#include "design/model/dataset.h"
#include "design/shell/engine_runs.h"
#include "design/trials/trial_results.h"
#include "design/trials/trial_state.h"
#include "platform/notifier.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace design {

// Runs the engine by its command line and returns its exit code (-1: not started).
using EngineRunner = std::function<int(std::string_view commandLine)>;

struct EngineStep {
    enum Status { Ok, HandOverNotWritten, ResultsNotDeleted, EngineFailed };
    Status status = Ok;
    int exitCode = 0;
    std::filesystem::path file;  // the file concerned
    std::string why;             // why it could not be written (the error the system gave), "" when unknown
};

// One engine step: FORMPOS.DAT of the window's place, the program folder as current
// folder, DT_PATH with the stem, VEXRES.DAT and VEXHSK.DAT deleted, the data set as
// VEXJKN.CAL, then the engine in its silent trial mode.
EngineStep runTrialEngineStep(DataSet& ds, const std::filesystem::path& programFolder, const std::string& stem,
                              const WindowRectTwips& windowRect, const EngineRunner& runEngine);

// "検討点 b  試行 3"
std::string trialStepLabel(int checkPoint, int trial);

struct TrialLoopHooks {
    std::function<WindowRectTwips()> windowRect;    // FORMPOS.DAT
    EngineRunner runEngine;                         // the engine (required)
    std::function<void()> started;                  // the table file is open
    std::function<void(int Q)> checkPointStarted;   // the check point under trial
    std::function<void(int Q, int S)> stepStarted;  // before the engine runs
    std::function<void(const TrialStepView&)> showStep;
    std::function<void()> changed;        // the data set was incremented
    std::function<bool()> stopRequested;  // asked after each step is shown
    std::function<void()> ended;          // after the closing box
};

enum class TrialOutcome { PitchRefused, NoElements, NoTableFile, Finished, Stopped, Failed };

struct TrialRun {
    DataSet& ds;
    const TrialSettings& settings;
    TrialElementTable& table;
    TrialResults& results;
    platform::Notifier& notifier;
    std::filesystem::path programFolder;
    std::string stem;  // of the element and table files, and DT_PATH's line
    std::array<std::string, kTrialCases> caseLabels;
};

// The whole trial (the click of "トライアル" after the settings were taken from the boxes).
// A pitch that trialPitchOf refuses ends it with its box before anything is changed or
// written; any other is held to whole millimetres.
TrialOutcome runDimensionTrial(TrialRun& run, const TrialLoopHooks& hooks);

// Writes the element file of the data set's check points; false after a box naming it.
bool writeTrialElementFile(const std::string& stem, const TrialSettings& settings, const TrialElementTable& table,
                           int checkPointCount, platform::Notifier& notifier);

}  // namespace design
