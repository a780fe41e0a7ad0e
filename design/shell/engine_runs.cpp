#include "design/shell/engine_runs.h"
#include "platform/write_failure_reason.h"

#include "design/model/projectfile.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/runner.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include <QPointer>
#include <QWidget>

#include <fstream>
#include <memory>

#include <sys/stat.h>

namespace design {

namespace fs = std::filesystem;

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

const std::string kTitle(kAppTitle);

// Twips to pixels at the fixed 15 twips a pixel, taken to the next lower whole number.
int floorPixels(int twips) {
    const int q = twips / kTwipsPerPixel;
    return (twips % kTwipsPerPixel != 0 && twips < 0) ? q - 1 : q;
}

}  // namespace

std::array<std::string, 4> formPositionLines(const WindowRectTwips& r) {
    return {std::to_string(floorPixels(r.top)), std::to_string(floorPixels(r.left)),
            std::to_string(floorPixels(r.height)), std::to_string(floorPixels(r.width))};
}

std::string trialFileStem(const CurrentFile& file, const fs::path& programFolder) {
    return outputFileStem(file.name, file.stem, programFolder.string());
}

std::string abnormalEndText(std::string_view calculation, int exitCode, std::string_view program,
                            const fs::path& programFolder) {
    const std::string name(calculation);
    if (exitCode == -1)
        return "実行ファイル[" + std::string(program) + "]を起動できません。\n [" + programFolder.string() + "]\n" + name +
               "は行われませんでした。";
    // A child that a signal ended gives 128 + the signal.
    const std::string how = exitCode > 128 && exitCode <= 128 + 64 ? "シグナル " + std::to_string(exitCode - 128)
                                                                  : "終了コード " + std::to_string(exitCode);
    return name + "が異常終了しました (" + how + ")。\n計算結果は不完全な可能性があります。";
}

std::vector<FileMark> markFiles(const std::vector<fs::path>& files) {
    std::vector<FileMark> marks;
    for (const fs::path& f : files) {
        FileMark m;
        struct stat st {};
        if (::stat(f.c_str(), &st) == 0) {
            m.exists = true;
            m.device = st.st_dev;
            m.inode = st.st_ino;
            m.size = static_cast<unsigned long long>(st.st_size);
            m.modifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
        }
        marks.push_back(m);
    }
    return marks;
}

TrialSetChange trialSetChange(const std::vector<FileMark>& before, const std::vector<FileMark>& after) {
    // A file put in place anew is a new file, made while the one it replaces still stood.
    if (before != after) return TrialSetChange::Replaced;
    for (const FileMark& m : before)
        if (m.exists) return TrialSetChange::Unchanged;
    return TrialSetChange::NoneBefore;
}

std::string waveForceTrialEndText(TrialSetChange change) {
    std::string text = "潮位トライアル計算は正常に終了しませんでした。\n";
    switch (change) {
    case TrialSetChange::Replaced:
        return text + "結果表示と帳票印刷では、今回の計算で書き出したトライアル結果 (中止した場合は中止までに計算した"
                      "潮位の結果) が表示されます。";
    case TrialSetChange::Unchanged:
        return text + "トライアル結果ファイルと帳票は計算前のままです。結果表示と帳票印刷では、前回のトライアル計算の"
                      "結果が表示されます。";
    case TrialSetChange::NoneBefore: break;
    }
    return text + "トライアル結果ファイルと帳票は計算前のままです。前回のトライアル計算の結果はありません。";
}

std::string tsunamiTrialEndText(TrialSetChange change) {
    std::string text = "水位トライアル計算は正常に終了しませんでした。\n";
    switch (change) {
    case TrialSetChange::Replaced:
        return text + "トライアル結果ファイルは計算中に書き換えられました。結果表示(水位トライアル) では、書き換えられた"
                      "ファイルの結果が表示されます。";
    case TrialSetChange::Unchanged:
        return text + "トライアル結果ファイルは計算前のままです。結果表示(水位トライアル) では、前回のトライアル計算の"
                      "結果が表示されます。";
    case TrialSetChange::NoneBefore: break;
    }
    return text + "トライアル結果ファイルは計算前のままです。前回のトライアル計算の結果はありません。";
}

bool runEndedCancelled(const fs::path& statusFile, const FileMark& before) {
    // A status file that stands as it stood before the run is an earlier run's.
    if (markFiles({statusFile}).front() == before) return false;
    const auto lines = platform::readTextLines(statusFile);
    return lines && !lines->empty() && (*lines)[0] == "1";
}

int probeFileAccess(const fs::path& given) {
    const fs::path path = platform::resolvePathNoCase(given);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return 1;
    if (!fs::is_regular_file(path, ec)) return 2;
    std::ifstream in(path, std::ios::binary);
    return in.is_open() ? 0 : 2;
}

EngineRuns::EngineRuns(RunHost& host, DataSet& ds, platform::Notifier& notifier, fs::path programFolder)
    : host_(host), ds_(ds), notifier_(notifier), folder_(std::move(programFolder)) {}

std::string EngineRuns::stem() const { return trialFileStem(host_.currentFile(), folder_); }

int EngineRuns::child(std::string_view commandLine, int pauseMs) {
    return runChild ? runChild(commandLine, pauseMs) : runChildProgram(folder_, commandLine, pauseMs);
}

bool EngineRuns::toldAbnormalEnd(int exitCode, std::string_view commandLine, const char* calculation) {
    if (exitCode == 0 || exitCode == 1) return false;
    // The program was found at start-up; without it the run cannot be made. A run killed or
    // crashed has told nothing itself.
    notifier_.show(kTitle, abnormalEndText(calculation, exitCode, commandLine.substr(0, commandLine.find(' ')), folder_),
                   Buttons::Ok, exitCode == -1 ? Icon::Error : Icon::Warning);
    return true;
}

std::vector<fs::path> EngineRuns::waveForceTrialFiles() const {
    std::vector<fs::path> files;
    for (const char* name : {"00HAKOU.PDT", "00KsSaihaZu.PZA", "00KsZu.PZA", "00Ramuda0Zu.PZA"})
        files.push_back(platform::resolveNoCase(folder_, name));
    const std::string s = stem();
    for (const char* suffix : {"_HtTrl_Hakou.CSV", "_HtTrl_Saiha.CSV", "_HtTrl_ShosaY.CSV", "_HtTrl_ShosaT.CSV"})
        files.push_back(platform::resolvePathNoCase(fs::path(s + suffix)));
    return files;
}

bool EngineRuns::saveWorkCopy(const char* name) {
    auto r = saveProjectData(ds_, name, kSaveWorkCopy);
    if (r.ok()) return true;
    notifier_.show(kTitle,
                   std::string("作業ファイル[VEXJKN.") + name + "]を書き込めません。\n" + r.path.string() +
                       (r.why.empty() ? std::string() : "\n" + r.why),
                   Buttons::Ok, Icon::Error);
    return false;
}

void EngineRuns::enable() { host_.setMainWindowEnabled(true); }

bool EngineRuns::writeFormPositionFile() {
    const auto lines = formPositionLines(host_.windowRect());
    return platform::writeTextLines(platform::resolveNoCase(folder_, "FORMPOS.DAT"), {lines.begin(), lines.end()});
}

bool EngineRuns::writeDataPathFile() {
    const fs::path path = platform::resolveNoCase(folder_, "DT_PATH");
    if (platform::writeTextLines(path, {stem()})) return true;
    notifier_.show(kTitle, platform::withWriteFailureReason("ファイル[DT_PATH]を書き込めません。\n [" + path.string() + "]", path),
                   Buttons::Ok, Icon::Error);
    return false;
}

bool EngineRuns::prepareEngineRun(const std::function<bool()>& extraChecks, bool keepResults) {
    std::error_code ec;
    fs::current_path(folder_, ec);
    // The engine centres its window on the main window; without the file it centres on
    // the screen, so a failed write is no reason to stop.
    writeFormPositionFile();
    host_.storeAllPages();
    DataSetSectionQueries fromData(ds_);
    InputCheckContext check{
        ds_, notifier_, section_ ? *section_ : fromData, folder_, host_.incompleteCoverAnyCrest(), [this] {
            host_.troughCasesSwitchedOff();
        }};
    if (checkInputBeforeRun(check) == 1) return false;
    if (extraChecks && !extraChecks()) return false;
    if (host_.askSaveChanges() == 2) return false;
    fs::current_path(folder_, ec);
    if (!writeDataPathFile()) return false;
    if (!saveWorkCopy("CAL")) return false;
    if (!keepResults) deleteOldResults(folder_);
    host_.setMainWindowEnabled(false);
    return true;
}

void EngineRuns::runCalculation() {
    if (!prepareEngineRun()) return;
    const int code = child("QMSCAL.EXE", 0);
    enable();
    toldAbnormalEnd(code, "QMSCAL.EXE", "安定計算");
    if (code == 0 && showResults) showResults();
}

void EngineRuns::runTsunamiTrialFromPage() {
    if (ds_.waterLevelHistory.rowCount == 0) {
        notifier_.show("エラー", "時刻歴水位データが選択されていません。\n計算を中止します。", Buttons::Ok, Icon::None);
        return;
    }
    runTsunamiTrial();
}

void EngineRuns::runTsunamiTrial() {
    DataSetSectionQueries fromData(ds_);
    auto extra = [&] {
        InputCheckContext check{
            ds_, notifier_, section_ ? *section_ : fromData, folder_, host_.incompleteCoverAnyCrest(), {}};
        return checkTsunamiTrialData(check) == 0;
    };
    // The outputs of the last run stay until the trial has succeeded.
    if (!prepareEngineRun(extra, true)) return;
    const int b = backupTrialResults();
    if (b == 2) {
        enable();
        return;
    }
    // What the trial leaves is told by the status the engine writes for it.
    const fs::path statusFile = platform::resolveNoCase(folder_, "mode.flg");
    const FileMark statusBefore = markFiles({statusFile}).front();
    const std::vector<fs::path> set = tsunamiTrialFiles();
    const std::vector<FileMark> setBefore = markFiles(set);
    const char* const command = "QMSCAL.EXE TRIAL";
    const int code = child(command, 0);
    if (code == 0) {
        deleteOldResults(folder_);
        enable();
        if (showTsunamiTrialResults) showTsunamiTrialResults();
        return;
    }
    if (code == 1 && runEndedCancelled(statusFile, statusBefore)) {
        // Cancelled by the user: the files of the steps made so far go, the backups may
        // come back.
        deleteTrialResults();
        if (b == 1 &&
            notifier_.show(kTitle,
                           "トライアル計算はキャンセルされました。\n前回のトライアル結果はBAKファイルとして保存されています。"
                           "\nファイルを復元しますか？",
                           Buttons::YesNo, Icon::None) == Answer::Yes)
            restoreTrialResults();
        enable();
        return;
    }
    // A trial that failed (the engine said why, or ended without a status of its own): the
    // files it kept stay, and the user learns what the result button opens.
    enable();
    std::string text = tsunamiTrialEndText(trialSetChange(setBefore, markFiles(set)));
    if (code != 1) text = abnormalEndText("水位トライアル計算", code, "QMSCAL.EXE", folder_) + "\n" + text;
    notifier_.show(kTitle, text, Buttons::Ok, code == -1 ? Icon::Error : Icon::Warning);
}

std::vector<fs::path> EngineRuns::tsunamiTrialFiles() const {
    std::vector<fs::path> files;
    const std::string s = stem();
    for (const TrialFile& f : kTsunamiTrialFiles) files.push_back(platform::resolvePathNoCase(fs::path(s + f.suffix)));
    return files;
}

void EngineRuns::runWaveForceTrial() {
    DataSetSectionQueries fromData(ds_);
    auto extra = [&] {
        InputCheckContext check{
            ds_, notifier_, section_ ? *section_ : fromData, folder_, host_.incompleteCoverAnyCrest(), {}};
        if (checkWaveForceTrialData(check) == 1) return false;
        if (ds_.conditions.DesignStandard != 2 || ds_.waves.fishingPortGoda != 1) {
            notifier_.show(kTitle, "波力トライアルは、漁港基準-合田式における計算となります。\n設定を確認して下さい。",
                           Buttons::Ok, Icon::None);
            return false;
        }
        return true;
    };
    // The design-wave page of the last trial and the outputs of the last run stay until the
    // trial has succeeded: a trial that fails leaves what the result buttons and printing open.
    if (!prepareEngineRun(extra, true)) return;
    const std::vector<fs::path> set = waveForceTrialFiles();
    const std::vector<FileMark> before = markFiles(set);
    const char* const command = "QMSCAL.EXE TRIAL_HAT";
    const int code = child(command, 0);
    if (code == 0) deleteOldResults(folder_, "00HAKOU.PDT");
    enable();
    if (toldAbnormalEnd(code, command, "潮位トライアル計算")) return;
    // The engine has told why in its own box; the user learns which results the result
    // buttons and printing now open: a trial stopped by an error keeps the files of the last
    // good trial, a cancelled one has put in place the levels computed before the cancel.
    if (code != 0)
        notifier_.show(kTitle, waveForceTrialEndText(trialSetChange(before, markFiles(set))), Buttons::Ok,
                       Icon::Warning);
}

void EngineRuns::printReport() {
    std::error_code ec;
    fs::current_path(folder_, ec);
    host_.storeAllPages();
    saveWorkCopy("EDT");
    const bool pages = platform::findFileNoCase(folder_, "VEXRES.DAT").has_value() ||
                       ds_.working.FloatingPagesWritten != 0 || !platform::globNoCase(folder_, "*TRIAL.PDT").empty() ||
                       !platform::globNoCase(folder_, "*HAKOU.PDT").empty();
    if (!pages) {
        notifier_.show("帳票印刷", "未計算の為、印刷する帳票はありません。", Buttons::Ok, Icon::Information);
        return;
    }
    // Without a condition file no calculation was made since start-up (only pages of the
    // examinations exist): there is no earlier calculation the data could differ from.
    if (platform::findFileNoCase(folder_, "VEXJKN.CAL") && workFilesDiffer(folder_, "CAL", "EDT"))
        notifier_.show("帳票印刷", "前回の計算よりデータが更新されています。\n前回の計算結果の印刷を行います。",
                       Buttons::Ok, Icon::Information);
    host_.setMainWindowEnabled(false);
    const char* const command = "VIEWPLK2007.EXE /PDTOPEN";
    const int code = child(command, 10);
    enable();
    if (code == -1) toldAbnormalEnd(code, command, "帳票印刷");
}

int EngineRuns::backupTrialResults() {
    int result = 0;
    const std::string s = stem();
    for (const TrialFile& f : kTsunamiTrialFiles) {
        const fs::path file = platform::resolvePathNoCase(fs::path(s + f.suffix));
        const int probe = probeFileAccess(file);
        if (probe == 1) continue;
        if (probe == 2) {
            notifier_.show(kTitle,
                           std::string("トライアル結果ファイル(") + f.word + ")にアクセスできません。\n [" +
                               file.string() +
                               "]\n\n他のアプリケーションで開いていないか確認して下さい。\n処理を中止します。",
                           Buttons::Ok, Icon::None);
            return 2;
        }
        // A result file that cannot be kept as its backup is not run over: the trial would
        // replace it while no copy of it exists.
        const fs::path backup = platform::resolvePathNoCase(fs::path(s + f.backupSuffix));
        if (!platform::copyFileReplacing(file, backup)) {
            notifier_.show(kTitle,
                           platform::withWriteFailureReason(std::string("トライアル結果ファイル(") + f.word +
                                                                ")をBAKファイルとして保存できません。\n [" +
                                                                backup.string() + "]",
                                                            backup) +
                               "\n\n他のアプリケーションで開いていないか確認して下さい。\n処理を中止します。",
                           Buttons::Ok, Icon::None);
            return 2;
        }
        result = 1;
    }
    return result;
}

void EngineRuns::deleteTrialResults() {
    const std::string s = stem();
    for (const TrialFile& f : kTsunamiTrialFiles) {
        const fs::path file = platform::resolvePathNoCase(fs::path(s + f.suffix));
        std::error_code ec;
        if (probeFileAccess(file) == 0) fs::remove(file, ec);
    }
}

void EngineRuns::restoreTrialResults() {
    const std::string s = stem();
    std::string failed;
    for (const TrialFile& f : kTsunamiTrialFiles) {
        const fs::path backup = platform::resolvePathNoCase(fs::path(s + f.backupSuffix));
        if (probeFileAccess(backup) != 0) continue;
        const fs::path file = platform::resolvePathNoCase(fs::path(s + f.suffix));
        if (!platform::copyFileReplacing(backup, file))
            failed += platform::withWriteFailureReason("\n [" + backup.string() + "]", file);
    }
    // The backups stay in place whatever happened; the user can copy them by hand.
    if (!failed.empty())
        notifier_.show(kTitle,
                       "トライアル結果ファイルを復元できませんでした。\nBAKファイルはそのまま残っています。" + failed,
                       Buttons::Ok, Icon::Warning);
}

// ---- The main window as the host of the runs ------------------------------------------

namespace {

// The main window, held by a guarded pointer: the runs' hooks are called only while it
// stands (`alive`), and the notifier lives as long as the window does.
class MainWindowHost : public RunHost {
public:
    explicit MainWindowHost(MainWindow& w) : w_(&w) {}
    bool alive() const { return !w_.isNull(); }
    WindowRectTwips windowRect() const override {
        const QRect g = w_->frameGeometry();
        return {g.top() * kTwipsPerPixel, g.left() * kTwipsPerPixel, g.height() * kTwipsPerPixel,
                g.width() * kTwipsPerPixel};
    }
    void storeAllPages() override { w_->storeCurrentPage(-1); }
    int askSaveChanges() override { return w_->askSaveChanges(); }
    CurrentFile currentFile() const override { return w_->currentFile(); }
    void setMainWindowEnabled(bool enabled) override {
        w_->setEnabled(enabled);
        if (enabled) {
            w_->activateWindow();
            w_->setFocus();
        }
    }
    void troughCasesSwitchedOff() override { callPage(pageServices().fillDesignConditionsPage); }
    bool incompleteCoverAnyCrest() const override { return featureSwitches().incompleteCoverAnyCrest; }
private:
    QPointer<MainWindow> w_;
};

struct RunCommands {
    MainWindowHost host;
    EngineRuns runs;
    RunCommands(MainWindow& w, ShellNotifier& n, const fs::path& folder) : host(w), runs(host, data(), n, folder) {}
};

}  // namespace

void installRunCommands(MainWindow& window, ShellNotifier& notifier, const fs::path& programFolder) {
    auto commands = std::make_shared<RunCommands>(window, notifier, programFolder);
    RunCommands* c = commands.get();
    // The windows opened after a run are looked up when the run ends.
    c->runs.showResults = [c, &notifier] {
        if (c->host.alive()) runOrNotBuilt(notifier, windowServices().showResults, "結果表示");
    };
    c->runs.showTsunamiTrialResults = [c, &notifier] {
        if (c->host.alive())
            runOrNotBuilt(notifier, windowServices().showTsunamiTrialResults, "結果表示(水位トライアル)");
    };
    auto guarded = [commands](void (EngineRuns::*run)()) {
        return [commands, run] {
            if (commands->host.alive()) (commands->runs.*run)();
        };
    };
    WindowServices& ws = windowServices();
    ws.runCalculation = guarded(&EngineRuns::runCalculation);
    ws.runTsunamiTrial = guarded(&EngineRuns::runTsunamiTrial);
    ws.runTsunamiTrialFromPage = guarded(&EngineRuns::runTsunamiTrialFromPage);
    ws.runWaveForceTrial = guarded(&EngineRuns::runWaveForceTrial);
    ws.printReport = guarded(&EngineRuns::printReport);
}

}  // namespace design
