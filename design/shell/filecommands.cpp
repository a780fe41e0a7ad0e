// The main window's commands on data files: saving, new data, opening (also from the
// recent lists), the initial-data template, the settlement shift and the wall-block import.
#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/projectfile.h"
#include "design/model/upgrades.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/runner.h"
#include "design/widgets/refusal_signal.h"
#include "platform/files.h"

#include <memory>

namespace design {

namespace fs = std::filesystem;

namespace {

using platform::Buttons;
using platform::Icon;

const std::string kTitle(kAppTitle);

}  // namespace

// ---------------------------------------------------------------------------------------
// Saving and new data

void MainWindow::syncFileValues() {
    // Copies the identity held in file_ into the working part of the data set. It has to run again
    // after each change of file_ and after the data set is replaced, because nothing else here
    // keeps the two in step.
    DataSet& ds = design::data();
    ds.working.DataFilePath = file_.path;
    ds.working.DataPathStem = file_.stem;
    ds.working.DataFolder = file_.folder;
    ds.working.DataName = file_.name;
}

// Writes the whole data set as a work file under a short name such as "EDT", "ORG" or "CAL". A
// failure is told in a box here, so callers have nothing more to report.
bool MainWindow::writeWorkCopy(const char* name) {
    auto r = saveProjectData(design::data(), name, kSaveWorkCopy);
    if (r.ok()) return true;
    box(std::string(kAppTitle),
        std::string("作業ファイル[VEXJKN.") + name + "]を書き込めません。\n" + r.path.string() +
            (r.why.empty() ? std::string() : "\n" + r.why),
        platform::Buttons::Ok, platform::Icon::Error);
    return false;
}

// The result is a constant false, so that saveDataFile can show the box and return failure in one
// statement. The reason line is left out when why is empty.
bool MainWindow::showSaveFailure(const std::string& path, const std::string& why) {
    box("保存エラー",
        "データファイルを保存できませんでした。\n [" + path + "]\n" + (why.empty() ? std::string() : why + "\n") +
            "\n保存先のフォルダとファイル名を確認して下さい。",
        platform::Buttons::Ok, platform::Icon::Error);
    return false;
}

// Returns 1 when the caller may go on and 2 when it must stop. 1 covers unchanged data, a No, and
// a completed save; 2 covers Cancel, no path chosen, and a failed save. The commands that replace
// the data set call this before touching it.
int MainWindow::askSaveChanges() {
    // The current page is stored first so that edits still held in it reach the data set before
    // EDT is written and compared.
    storeCurrentPage(-1);
    writeWorkCopy("EDT");
    // ORG is the baseline written after each new, opened, imported or saved data set, so a
    // difference between EDT and ORG means unsaved changes.
    if (!workFilesDiffer(env_.programFolder, "EDT", "ORG")) return 1;
    auto answer = box("保存確認", "現在開いているデータが保存されていません。保存しますか？",
                      platform::Buttons::YesNoCancel, platform::Icon::Information, 1);
    if (answer == platform::Answer::Cancel) return 2;
    if (answer != platform::Answer::Yes) return 1;
    DataSet& ds = design::data();
    // Kept because choosing a name changes file_ and the title before the save is known to work.
    const CurrentFile before = file_;
    const std::string titleBefore = ds.header.DataTitle;
    bool chosen = false;
    if (file_.name == kUntitled) {
        std::string path = askSaveAsPath();
        if (path.empty()) return 2;
        splitDataPath(file_, path);
        chosen = true;
    }
    syncFileValues();
    if (chosen) ds.header.DataTitle = file_.name;
    auto r = saveProjectData(ds, file_.stem, kSaveDataFile);
    if (!r.ok()) {
        // Puts back path, title and the mirrored values, so that after a failed save the data set
        // doesn't carry the name of a file that was not written.
        file_ = before;
        ds.header.DataTitle = titleBefore;
        syncFileValues();
        showSaveFailure(r.path.string(), r.why);
        return 2;
    }
    if (chosen) {
        recentFiles_.update(file_.path);
        refreshRecentMenus();
        setCaptionForData();
    }
    // Renews the baseline from the saved state; otherwise the next comparison would report the
    // same changes again.
    writeWorkCopy("ORG");
    return 1;
}

// Returns the completed path, or an empty string when the dialog was cancelled or the path is too
// long. Callers treat both as a cancelled save, since the length box has already been shown here.
std::string MainWindow::askSaveAsPath() {
    FileDialogRequest req;
    req.save = true;
    req.title = "名前を付けて保存";
    req.filters = {"Morvane6 (*.QJ3)"};
    req.folder = file_.folder;
    req.fileName = file_.name;
    std::string path = notifier_.chooseFile(req);
    if (path.empty()) return {};
    // The path is completed before the length check, so the check sees the name that will really
    // be used.
    path = completeSavePath(path);
    if (dataPathTooLong(path)) {
        box("名前を付けて保存",
            "ファイル名(フォルダ名含む)が255文字を超えます。\nフォルダ階層が深いことが原因として考えられます。\n\n"
            "フォルダ階層、ファイル名を確認して下さい。\n処理を中止します",
            platform::Buttons::Ok, platform::Icon::None);
        return {};
    }
    return path;
}

void MainWindow::newData(bool prompt) {
    // openDataFile passes false after a failed read, because the question about saving was already
    // answered there.
    if (prompt && askSaveChanges() == 2) return;
    DataSet& ds = design::data();
    splitDataPath(file_, "");
    resetDataToDefaults(ds);
    syncFileValues();
    const fs::path tpl = platform::resolveNoCase(env_.programFolder, "初期値.QJ3");
    std::error_code ec;
    if (fs::is_regular_file(tpl, ec)) {
        // Only the stem points to the template while it is loaded; path, folder and name stay as
        // the split of the empty path left them.
        file_.stem = (env_.programFolder / "初期値").string();
        syncFileValues();
        auto r = loadProjectData(ds, tpl, &notifier_);
        if (!r.ok())
            box(std::string(kAppTitle), "初期値ファイルを読み込めません。\n" + r.describe(), platform::Buttons::Ok,
                platform::Icon::Warning);
    }
    // Written after the template is loaded, so an untouched new data set equals its baseline and
    // raises no question about saving.
    writeWorkCopy("ORG");
    setCaptionForData();
    // The data set is replaced: no refusal of the one before stands.
    clearRefusals(this);
    refillPages(true);
    reselectPage(kPageDesignConditions);
    deleteOldResults(env_.programFolder);
}

bool MainWindow::saveDataFile(bool saveAs) {
    storeCurrentPage(-1);
    DataSet& ds = design::data();
    // Taken before file_ changes. It stays empty for a plain save and for untitled data, which
    // switches off the copying of side files below.
    const std::string oldStem = (saveAs && file_.name != kUntitled) ? file_.stem : std::string();
    const CurrentFile before = file_;
    const std::string titleBefore = ds.header.DataTitle;
    if (file_.name == kUntitled || saveAs) {
        std::string path = askSaveAsPath();
        if (path.empty()) return false;
        splitDataPath(file_, path);
        ds.header.DataTitle = file_.name;
    }
    syncFileValues();
    auto r = saveProjectData(ds, file_.stem, kSaveDataFile);
    if (!r.ok()) {
        file_ = before;
        ds.header.DataTitle = titleBefore;
        syncFileValues();
        return showSaveFailure(r.path.string(), r.why);
    }
    SideFileCopies sideFiles;
    // Side files are copied only after the data file itself was saved, and not when the same name
    // was chosen again, since source and target would then be identical.
    if (!oldStem.empty() && oldStem != file_.stem) sideFiles = copySideFiles(oldStem, file_.stem);
    writeWorkCopy("ORG");
    setCaptionForData();
    if (saveAs) {
        recentFiles_.update(file_.path);
        refreshRecentMenus();
    }
    // The data file is saved; the side files that did not come along are named in one box.
    if (!sideFiles.failed.empty()) {
        std::string names;
        for (std::size_t i = 0; i < sideFiles.failed.size(); ++i) {
            names += "\n [" + sideFiles.failed[i] + "]";
            // reasons may be shorter than failed, so the index is checked before a reason is added
            // under its file name.
            if (i < sideFiles.reasons.size() && !sideFiles.reasons[i].empty()) names += "\n  " + sideFiles.reasons[i];
        }
        box("名前を付けて保存",
            "データファイルは保存しましたが、次の関連ファイルを新しい名前にコピーできませんでした。" + names +
                "\n\n保存先の空き容量と書き込み権限を確認して下さい。",
            platform::Buttons::Ok, platform::Icon::Warning);
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Opening

void MainWindow::openDataFile(const std::string& givenPath, int mode, const std::string& folder) {
    if (askSaveChanges() == 2) return;
    std::string path = givenPath;
    if (mode != 1) {
        FileDialogRequest req;
        req.title = "開く";
        req.filters = {"(*.QJ3) Morvane6 or 5 (*.QJ3 *.qj3)", "(*.QJ2) Morvane 2007・第2版 (*.QJ2 *.qj2)",
                       "(*.QJK) Morvane 初版 (*.QJK *.qjk)"};
        req.folder = mode == 2 ? folder : file_.folder;
        path = notifier_.chooseFile(req);
        if (path.empty()) return;
    }
    if (dataPathTooLong(path)) {
        box("開く エラー",
            "ファイル名(フォルダ名含む)が255文字を超えます。\nフォルダ階層が深いことが原因として考えられます。\n\n"
            "ファイルをフォルダ階層の浅い場所に移動させ、再度試して下さい。\n処理を中止します",
            Buttons::Ok, Icon::None);
        return;
    }
    DataSet& ds = design::data();
    // The file is read into a data set of its own, which replaces the open one only when
    // every file of it was read.
    auto read = std::make_unique<DataSet>(ds);
    resetDataToDefaults(*read);
    auto result = loadDataFileWithUpgrades(*read, fs::path(path), notifier_);
    if (!result.ok()) {
        // A data file of the current generation that could not be read must not stand as
        // the current file: the data set becomes a new untitled one. A data set of an older
        // generation has told its failure in its box and leaves the open data set as it was.
        const bool currentGeneration = !path.empty() && path.back() == '3';
        if (currentGeneration) {
            box("読み込みエラー",
                "データファイルを読み込めません。\n [" + path + "]\n" + result.describe() +
                    "\n\n新規データに戻ります。",
                Buttons::Ok, Icon::Error);
            newData(false);
        }
        return;
    }
    ds = std::move(*read);
    splitDataPath(file_, path);
    // Must follow both the move and the split: the move overwrites the working values, and the
    // split supplies the new ones.
    syncFileValues();
    writeWorkCopy("ORG");
    writeWorkCopy("CAL");
    setCaptionForData();
    clearRefusals(this);
    callPage(pageServices().fitSectionView);
    callPage(pageServices().resetSectionView);
    refillPages(true);
    reselectPage(kPageWallComposition);
    recentFiles_.update(file_.path);
    recentDirs_.update(file_.folder);
    refreshRecentMenus();
    deleteOldResults(env_.programFolder);
}

void MainWindow::openRecentFile(int index) {
    // Entries are numbered from 1, so index 1 reads element 0; 0 and kRecentEntries + 1 are turned
    // away before the list is accessed.
    if (index < 1 || index > kRecentEntries) return;
    // A copy of the caption, so the update of the recent list inside openDataFile can't change the
    // path while it is in use.
    const std::string path = recentFiles_.entries()[index - 1].caption;
    if (platform::regularFileNoCase(fs::path(path))) {
        openDataFile(path, 1);
        return;
    }
    box("確認",
        "指定されたファイルが見つかりません。\n [" + path + "]\n\nファイル名およびファイルの保存場所を確認して下さい。",
        Buttons::Ok, Icon::Warning);
}

void MainWindow::openRecentDir(int index) {
    if (index < 1 || index > kRecentEntries) return;
    const std::string folder = recentDirs_.entries()[index - 1].caption;
    std::error_code ec;
    // The error_code overload reports an unreadable path as false instead of throwing, which leads
    // to the not-found box.
    if (fs::is_directory(fs::path(folder), ec)) {
        openDataFile({}, 2, folder);
        return;
    }
    box("確認", "指定されたフォルダが見つかりません。\n [" + folder + "]\n\nフォルダ名およびフォルダを確認して下さい。",
        Buttons::Ok, Icon::Warning);
}

void MainWindow::saveTemplate() {
    DataSet& ds = design::data();
    // Uses the same folder and base name that newData looks up, so the next new data set starts
    // from this one. file_ is left alone: the open data keeps its own name.
    auto r = saveProjectData(ds, (env_.programFolder / "初期値").string(), kSaveTemplate);
    if (!r.ok()) {
        box(kTitle,
            "初期値ファイルを保存できませんでした。\n [" + r.path.string() + "]" + (r.why.empty() ? std::string() : "\n" + r.why),
            Buttons::Ok, Icon::Error);
        return;
    }
    box(kTitle, "現在のデータを初期値として保存しました。\n新規作成時、次回起動時、この初期値がセットされます。",
        Buttons::Ok, Icon::None);
}

void MainWindow::settlementMove() {
    // The page is stored before the service runs and refilled afterwards, so the shift works on
    // the latest entries and the page then shows its result.
    storeCurrentPage(-1);
    WindowServices& ws = windowServices();
    if (!ws.showSettlementMove) {
        notBuilt("沈下によるデータ移動");
        return;
    }
    ws.showSettlementMove();
    refillPages(false);
    reselectPage(kPageWallComposition);
    // showAll is optional and is skipped when no service has been set.
    if (ws.showAll) ws.showAll();
}

void MainWindow::importWallComposition() {
    if (box("確認",
            "Dorrafelの壁体構成データを読み込みます\nこの操作を行うと現在のデータは初期化されます。よろしいですか？",
            Buttons::YesNo, Icon::Warning) != platform::Answer::Yes)
        return;
    // Asked in addition to the first question: that one confirms the loss of the current data,
    // this one offers to save it.
    if (askSaveChanges() == 2) return;
    WindowServices& ws = windowServices();
    if (!ws.importWallBlocks) {
        notBuilt("Dorrafelの壁体構成インポート");
        return;
    }
    FileDialogRequest req;
    req.title = "Dorrafelの壁体構成インポート";
    req.filters = {"(*.RJ3) Dorrafel5 (*.RJ3 *.rj3)", "(*.RB2) Dorrafel 第2版 (*.RB2 *.rb2)",
                   "(*.RBK) Dorrafel 初版 (*.RBK *.rbk)"};
    const std::string path = notifier_.chooseFile(req);
    if (path.empty()) return;
    // The importer replaces the data set by a new one with the file's blocks, and only when
    // it read the whole file; a failure (told in its box) leaves everything as it was.
    if (!ws.importWallBlocks(path)) return;
    // The imported data gets no file of its own: the path is cleared so the blocks are not tied to
    // the file that was open before.
    splitDataPath(file_, "");
    syncFileValues();
    writeWorkCopy("ORG");
    setCaptionForData();
    clearRefusals(this);
    refillPages(true);
    reselectPage(kPageDesignConditions);
    deleteOldResults(env_.programFolder);
}

}  // namespace design
