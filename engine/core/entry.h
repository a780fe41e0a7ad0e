// The engine's entry, run modes, progress display and end status.
//
// runEngine is the whole engine: main() builds the console notifier, progress and clock
// and returns its result as the exit code; tests call it in-process with recording ones.
// Every end of a run goes through endWithStatus (or endWithoutStatusFile), which throws
// EngineExit; runEngine catches it and returns the exit code. Steps must therefore let
// EngineExit pass (never catch (...) without rethrowing).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/notifier.h"

namespace engine {

// Thrown by endWithStatus and endWithoutStatusFile; caught only by runEngine.
struct EngineExit {
    int status = 0;
    int exitCode = 0;
};

// Runs the engine. `args` are the command-line words after the program name; the whole
// command text (the words joined by one blank) is compared with "TRIAL", "TRIAL_HAT" and
// "SPTRIAL". `programFolder` is the folder of every file the engine reads and writes.
// Returns the exit code: 0 for status 0, 1 otherwise.
int runEngine(const std::vector<std::string>& args, const std::filesystem::path& programFolder,
              platform::Notifier& notifier, platform::Progress& progress, platform::Clock& clock);

// Sets up the services of a run (folder, notifier, progress, clock) and zeroes the engine's
// tables; runEngine starts with it. Tests use it to call single steps.
void openEngineContext(const std::filesystem::path& programFolder, platform::Notifier& notifier,
                       platform::Progress& progress, platform::Clock& clock);

// The run mode of a command text (exact, case-sensitive comparison).
int runModeFromCommand(std::string_view commandText);

// Writes "mode.flg" with the status and ends the run: exit code 0 for status 0, else 1.
[[noreturn]] void endWithStatus(int status);
// Ends the run at once with exit code 1 without writing "mode.flg" (the block division
// limits and the fill earth-pressure iteration).
[[noreturn]] void endWithoutStatusFile();

// The services of the running engine (valid inside runEngine).
const std::filesystem::path& programFolder();
// A file of the program folder, looked up ignoring case; the name as given when absent.
std::filesystem::path programFile(std::string_view name);
platform::Notifier& notifier();
platform::Progress& progress();
platform::Clock& clock();

// A message box without owner window.
platform::Answer showBox(const std::string& caption, const std::string& text,
                         platform::Icon icon = platform::Icon::None,
                         platform::Buttons buttons = platform::Buttons::Ok);
// A box of the run's end (a warning on the results, the end of a normal run): kept until every
// file of the run and its status are in place, then shown in the order given. A box that tells
// the run's success (`success`) is shown only when the run ends normally; the others come
// before the box of a run that stops (a fatal error, files that could not be written).
void showAtRunEnd(const std::string& caption, const std::string& text, platform::Icon icon = platform::Icon::None,
                  bool success = false);
// A fatal error: the box (caption "error" unless given, OK button; the outputs that could
// not be written so far listed below the text), then status -1.
[[noreturn]] void fatalError(const std::string& text, const std::string& caption = "error",
                             platform::Icon icon = platform::Icon::None);

// A value of the condition file that no breakwater can have (not finite, or of magnitude
// 1e15 or more) in an input that a step reads as it stands (the trials' settings): the fatal
// box names the file, the input's caption as the design program shows it, and the value in
// short form; status -1.
[[noreturn]] void failImpossibleInput(std::string_view quantity, double value);
// Ends the run so when `value` is not of ordinary size.
void checkInputSize(double value, std::string_view quantity);

// An output file that could not be created or written whole (`fileName` as the closing
// list shows it). The first of a run is told at once in its box (the text and caption
// given, and the reason the system gave: the disk is full, the file is read-only, ...); the
// later ones wait for the closing list (or the box of a fatal stop), so that a folder where
// nothing can be written raises one box, not one per file. The run goes on, but it does not
// end normally: see endIfOutputsMissing.
// `why`, when given, is the reason the closing list gives for the file (one another
// program gave); otherwise that of this program's last failed write of the file.
void tellOutputNotWritten(const std::string& fileName, const std::string& text,
                          platform::Icon icon = platform::Icon::Error, const std::string& caption = "error",
                          const std::string& why = {});
// "\n" and the reason why the file `name` names could not be written, when the last write
// that failed was of that file; empty otherwise. For the boxes of a fatal stop.
std::string writeFailureReason(std::string_view name);
// True when `ok`; otherwise tells the file with the box text "ファイル (name) が作成できません。".
bool outputWritten(bool ok, const std::string& fileName);
// The files told so far, in the order they were told.
const std::vector<std::string>& outputsNotWritten();
// At the end of a run: when an output could not be written, writes status -1 to
// "mode.flg", shows the closing box that lists the missing files with their reasons and ends the run with
// status -1 (exit code 1). Returns when every output was written.
void endIfOutputsMissing();

// Progress display. Stage 0 draws the header (data title and job name) and clears the
// stage list; stages 1 to 8 show their label.
void showProgressStage(int stage);
void showTsunamiTrialProgress(double rangeFrom, double rangeTo, double time, double frontLevel,
                              double backLevel, int stepLine);
void showTideTrialProgress(double rangeFrom, double rangeTo, double pitch, double level,
                           int stepLine);
// The label of a stage (1 to 8), 26 CP932 bytes with its trailing blanks.
std::string progressStageLabel(int stage);

// Called by the trials between their steps: handles the cancel button (Ctrl-C on the
// console). In modes 1 and 2 a pressed cancel asks the user; "Yes" closes the trial's
// open files and ends the run with status 1; "No" returns and the trial goes on.
void processPendingMessages();
// The tsunami trial registers the closing of its two open result files for the cancel.
void setTsunamiTrialCancelHook(void (*closeFiles)());

// Tests of single steps: installs the services (program folder, notifier, progress,
// clock) without running the engine, so that a step's boxes and files go to the given
// ones. runEngine replaces them.
void installEngineServices(const std::filesystem::path& folder, platform::Notifier& notifier,
                           platform::Progress& progress, platform::Clock& clock);

}  // namespace engine
