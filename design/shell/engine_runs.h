// The runs of other programs from the main window: the stability calculation, the tsunami
// water-level trial and the wave-force (tide-level) trial run the engine; printing runs the
// report viewer. Each run hands the engine its input through files of the program folder
// (FORMPOS.DAT, DT_PATH, VEXJKN.CAL), disables the main window while the child runs and
// reacts to its exit code.
#pragma once
#include "design/model/dataset.h"
#include "design/shell/datafiles.h"
#include "design/shell/input_check.h"
#include "platform/notifier.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace design {

class MainWindow;
class ShellNotifier;

// The main window's position and size in twips.
struct WindowRectTwips {
    int top = 0, left = 0, height = 0, width = 0;
};

// The four lines of FORMPOS.DAT: each value in twips divided by 15, taken to the next lower
// whole number (-70 twips gives -5).
std::array<std::string, 4> formPositionLines(const WindowRectTwips& r);

// The stem of the trial files and the line of DT_PATH: the data path without extension, or
// the program folder + "/untitled" for an untitled data set.
std::string trialFileStem(const CurrentFile& file, const std::filesystem::path& programFolder);

// The trial files of the tsunami water-level trial, in order: suffix, backup suffix, word.
struct TrialFile {
    const char* suffix;
    const char* backupSuffix;
    const char* word;
};
inline constexpr std::array<TrialFile, 3> kTsunamiTrialFiles = {{
    {"_TURES.CSV", "_TURES.BAK", "TURES"},
    {"_TUTRL.CSV", "_TUTRL.BAK", "TUTRL"},
    {"_TUBSP.CSV", "_TUBSP.BAK", "TUBSP"},
}};

// 0 the file exists and can be opened, 1 it does not exist, 2 it exists but cannot be opened.
int probeFileAccess(const std::filesystem::path& path);

// The box of a run that ended otherwise than with 0 or 1 (killed by a signal, crashed, not
// started: `exitCode` -1), naming the calculation; `program` is the command's program name
// and `programFolder` the folder it was looked for in.
std::string abnormalEndText(std::string_view calculation, int exitCode, std::string_view program,
                            const std::filesystem::path& programFolder);

// What became of the files of the wave-force trial's set (the design-wave page and its figure
// lists, the four CSV files) over a run: as before the run (there were some, or none), or
// replaced by the run's.
enum class TrialSetChange { Unchanged, NoneBefore, Replaced };
// How each file stands now, to be compared after the run.
struct FileMark {
    bool exists = false;
    unsigned long long device = 0, inode = 0, size = 0;
    long long modifiedNs = 0;
    bool operator==(const FileMark&) const = default;
};
std::vector<FileMark> markFiles(const std::vector<std::filesystem::path>& files);
TrialSetChange trialSetChange(const std::vector<FileMark>& before, const std::vector<FileMark>& after);
// The warning box of a wave-force trial that ended with 1: which results the result buttons
// and printing now open.
std::string waveForceTrialEndText(TrialSetChange change);
// The warning box of a tsunami trial that failed (not cancelled): which results the trial's
// result button now opens.
std::string tsunamiTrialEndText(TrialSetChange change);
// True when the engine run that just ended left the status 1 (cancelled) in `statusFile`
// (mode.flg); a status file whose mark is still `before` (taken before the run) is an earlier
// run's and tells nothing of this one.
bool runEndedCancelled(const std::filesystem::path& statusFile, const FileMark& before);

// What a run needs of the main window.
class RunHost {
public:
    virtual ~RunHost() = default;
    virtual WindowRectTwips windowRect() const = 0;
    virtual void storeAllPages() = 0;
    virtual int askSaveChanges() = 0;  // 2 when the user cancelled
    virtual CurrentFile currentFile() const = 0;
    // Enabling also gives the window the focus.
    virtual void setMainWindowEnabled(bool enabled) = 0;
    virtual void troughCasesSwitchedOff() {}
    virtual bool incompleteCoverAnyCrest() const { return false; }
};

class EngineRuns {
public:
    EngineRuns(RunHost& host, DataSet& ds, platform::Notifier& notifier, std::filesystem::path programFolder);

    // The section queries the input check uses (the data set's outlines unless set).
    void setSectionQueries(const SectionQueries* q) { section_ = q; }
    // The windows shown after a run (not shown when not set).
    std::function<void()> showResults, showTsunamiTrialResults;
    // Runs a child program and returns its exit code (runChildProgram unless set).
    std::function<int(std::string_view commandLine, int pauseMs)> runChild;

    bool writeFormPositionFile();
    bool writeDataPathFile();
    // The common preparation of the three engine runs; false when the run is not to start.
    // The outputs of the last run are deleted here unless `keepResults` (the trials delete
    // them once they have succeeded).
    bool prepareEngineRun(const std::function<bool()>& extraChecks = {}, bool keepResults = false);

    void runCalculation();           // sakusei
    void runTsunamiTrialFromPage();  // Cmd_TuTrl(0): tests the time history first
    void runTsunamiTrial();          // mnuCalWTrial, toolbar button 6
    void runWaveForceTrial();        // Cmd_HtTrlCal
    void printReport();              // printout

    // 0 nothing backed up, 1 at least one file backed up, 2 the run is not to be made.
    int backupTrialResults();
    void restoreTrialResults();
    void deleteTrialResults();

private:
    std::string stem() const;
    int child(std::string_view commandLine, int pauseMs);
    // Tells a run that ended otherwise than with 0 or 1; false when it ended so.
    bool toldAbnormalEnd(int exitCode, std::string_view commandLine, const char* calculation);
    std::vector<std::filesystem::path> waveForceTrialFiles() const;
    std::vector<std::filesystem::path> tsunamiTrialFiles() const;
    bool saveWorkCopy(const char* name);
    void enable();

    RunHost& host_;
    DataSet& ds_;
    platform::Notifier& notifier_;
    std::filesystem::path folder_;
    const SectionQueries* section_ = nullptr;
};

// Hooks the run commands of the main window into the window services. Each does nothing
// once the window has gone; `notifier` lives at least as long as the window.
void installRunCommands(MainWindow& window, ShellNotifier& notifier, const std::filesystem::path& programFolder);

}  // namespace design
