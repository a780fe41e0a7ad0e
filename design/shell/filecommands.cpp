// The main window's commands on data files, recent lists, help, update and about, and
// the result and examination commands.
#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/projectfile.h"
#include "design/model/upgrades.h"
#include "design/shell/dialogs.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/runner.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include <QScrollBar>
#include <QUrl>

#include <cstdio>
#include <memory>

namespace design {

namespace fs = std::filesystem;

namespace {

using platform::Buttons;
using platform::Icon;

const std::string kTitle(kAppTitle);

bool regularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(platform::resolvePathNoCase(p), ec);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Opening

void MainWindow::openDataFile(const std::string& givenPath, int mode, const std::string& folder) {
    if (askSaveChanges() == 2) return;                                        // 1
    std::string path = givenPath;
    if (mode != 1) {                                                          // 2
        FileDialogRequest req;
        req.title = "開く";
        req.filters = {"(*.QJ3) Morvane6 or 5 (*.QJ3 *.qj3)", "(*.QJ2) Morvane 2007・第2版 (*.QJ2 *.qj2)",
                       "(*.QJK) Morvane 初版 (*.QJK *.qjk)"};
        req.folder = mode == 2 ? folder : file_.folder;
        path = notifier_.chooseFile(req);
        if (path.empty()) return;
    }
    if (dataPathTooLong(path)) {                                              // 3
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
    resetDataToDefaults(*read);                                               // 4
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
    syncFileValues();
    writeWorkCopy("ORG");                                                     // 5
    writeWorkCopy("CAL");
    setCaptionForData();                                                      // 6
    callPage(pageServices().fitSectionView);                                  // 7
    hsb_->setValue(0);
    vsb_->setValue(0);
    refillPages(true);                                                        // 9
    reselectPage(3);                                                          // 10
    recentFiles_.update(file_.path);                                          // 11
    recentDirs_.update(file_.folder);
    refreshRecentMenus();
    deleteOldResults(env_.programFolder);                                     // 12
}

void MainWindow::openRecentFile(int index) {
    if (index < 1 || index > kRecentEntries) return;
    const std::string path = recentFiles_.entries()[index - 1].caption;
    if (regularFile(fs::path(path))) {
        openDataFile(path, 1);
        return;
    }
    box("確認", "指定されたファイルが見つかりません。\n [" + path + "]\n\nファイル名およびファイルの保存場所を確認して下さい。",
        Buttons::Ok, Icon::Warning);
}

void MainWindow::openRecentDir(int index) {
    if (index < 1 || index > kRecentEntries) return;
    const std::string folder = recentDirs_.entries()[index - 1].caption;
    std::error_code ec;
    if (fs::is_directory(fs::path(folder), ec)) {
        openDataFile({}, 2, folder);
        return;
    }
    box("確認", "指定されたフォルダが見つかりません。\n [" + folder + "]\n\nフォルダ名およびフォルダを確認して下さい。",
        Buttons::Ok, Icon::Warning);
}

void MainWindow::saveTemplate() {
    DataSet& ds = design::data();
    auto r = saveProjectData(ds, (env_.programFolder / "初期値").string(), kSaveTemplate);
    if (!r.ok()) {
        box(kTitle, "初期値ファイルを保存できませんでした。\n [" + r.path.string() + "]", Buttons::Ok, Icon::Error);
        return;
    }
    box(kTitle, "現在のデータを初期値として保存しました。\n新規作成時、次回起動時、この初期値がセットされます。",
        Buttons::Ok, Icon::None);
}

void MainWindow::settlementMove() {
    storeCurrentPage(-1);
    WindowServices& ws = windowServices();
    if (!ws.showSettlementMove) {
        notBuilt("沈下によるデータ移動");
        return;
    }
    ws.showSettlementMove();
    refillPages(false);
    reselectPage(3);
    if (ws.showAll) ws.showAll();
}

void MainWindow::importWallComposition() {
    if (box("確認", "Dorrafelの壁体構成データを読み込みます\nこの操作を行うと現在のデータは初期化されます。よろしいですか？",
            Buttons::YesNo, Icon::Warning) != platform::Answer::Yes)
        return;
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
    splitDataPath(file_, "");
    syncFileValues();
    writeWorkCopy("ORG");
    setCaptionForData();
    refillPages(true);
    reselectPage(0);
    deleteOldResults(env_.programFolder);
}

// ---------------------------------------------------------------------------------------
// Help, update, about

std::string MainWindow::timeStamp() const {
    platform::SystemClock system;
    platform::Clock& clock = env_.clock ? *env_.clock : static_cast<platform::Clock&>(system);
    const std::tm t = clock.now();
    char buf[64];
    std::snprintf(buf, sizeof buf, "?%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

std::string MainWindow::localAddress(const std::string& address) const {
    // A web address stays as it is; a file name is a page of the program folder.
    if (address.find("://") != std::string::npos) return address;
    const fs::path file = platform::resolveNoCase(env_.programFolder, address);
    return QUrl::fromLocalFile(QString::fromStdString(file.string())).toString().toStdString();
}

void MainWindow::openHelpDocument(const std::string& fileName) {
    std::error_code ec;
    fs::current_path(env_.programFolder, ec);
    const fs::path doc = platform::resolveNoCase(env_.programFolder, fileName);
    if (!regularFile(doc)) {
        box(kTitle, "ファイル[" + fileName + "]が見つかりません。", Buttons::Ok, Icon::Warning);
        return;
    }
    if (!notifier_.openDocument(doc.string()))
        box(kTitle, "pdfファイルに関連づけられたアプリケーションが見つかりません", Buttons::Ok, Icon::Warning);
}

void MainWindow::openFaqPage() { notifier_.openDocument(localAddress("FAQ.html")); }

void MainWindow::openUpdateHistory() {
    auto lines = platform::readTextLines(platform::resolveNoCase(env_.programFolder, "Uprelay.inf"));
    if (!lines || lines->size() < 7) return;
    notifier_.openDocument(localAddress((*lines)[6]) + timeStamp());
}

void MainWindow::runUpdateCheck() {
    storeCurrentPage(-1);
    if (askSaveChanges() == 2) return;
    askSaveOnClose_ = false;
    const int code = runChildProgram(env_.programFolder, "Uprelay.exe", 0);
    if (code == 3) {
        close();
        return;
    }
    askSaveOnClose_ = true;
}

void MainWindow::showAbout() {
    platform::SystemClock system;
    platform::Clock& clock = env_.clock ? *env_.clock : static_cast<platform::Clock&>(system);
    AboutDialog about(this, env_.versionText, clock.now().tm_year + 1900, [this](const std::string& page) {
        notifier_.openDocument(localAddress(page) + timeStamp());
    });
    about.exec();
}

void MainWindow::showCaseTitles() {
    CaseTitleDialog dialog(this);
    dialog.exec();
}

// ---------------------------------------------------------------------------------------
// Results and examinations

bool MainWindow::programFileExists(const std::string& name) const {
    return platform::findFileNoCase(env_.programFolder, name).has_value();
}

bool MainWindow::dataSetNamed() {
    if (file_.name != kUntitled) return true;
    box(kTitle, "データが読み込まれていません。\n対象ファイルを開いて下さい。", Buttons::Ok, Icon::None);
    return false;
}

void MainWindow::changeWarning(const std::string& firstLine) {
    storeCurrentPage(-1);
    writeWorkCopy("EDT");
    if (workFilesDiffer(env_.programFolder, "EDT", "CAL"))
        box("計算結果表示", firstLine + "\n前回の計算結果を表示します。", Buttons::Ok, Icon::Information);
}

void MainWindow::showResultsCommand() {
    std::error_code ec;
    fs::current_path(env_.programFolder, ec);
    if (!programFileExists("VEXRES.DAT")) {
        box("計算結果表示", "計算結果データがありません。\n計算を実行してください。", Buttons::Ok, Icon::Information);
        return;
    }
    changeWarning("前回の計算よりデータが更新されています。");
    WindowServices& ws = windowServices();
    if (ws.showResults)
        ws.showResults();
    else
        notBuilt("結果表示");
}

void MainWindow::summaryCommand() {
    std::error_code ec;
    fs::current_path(env_.programFolder, ec);
    if (!programFileExists("VEXRES.DAT") || !programFileExists("VEXHSK.DAT")) {
        box("検討結果のまとめ", "計算結果データがありません。\n計算を実行してください。", Buttons::Ok, Icon::Information);
        return;
    }
    WindowServices& ws = windowServices();
    if (ws.showSummary)
        ws.showSummary();
    else
        notBuilt("結果のまとめ");
}

void MainWindow::eccentricLoadCommand(bool fishingPort) {
    std::error_code ec;
    fs::current_path(env_.programFolder, ec);
    if (!programFileExists("VEXHSK.DAT")) {
        box("偏心傾斜荷重", "計算結果データがありません。\n計算を実行してください。", Buttons::Ok, Icon::Information);
        return;
    }
    WindowServices& ws = windowServices();
    if (fishingPort) {
        if (ws.showFishingPort)
            ws.showFishingPort();
        else
            notBuilt("偏心傾斜荷重-漁港基準1999年版");
    } else {
        if (ws.showHarbors)
            ws.showHarbors(0);
        else
            notBuilt("偏心傾斜荷重-ビショップ結果入力");
    }
}

void MainWindow::straightSlipCommand() {
    std::error_code ec;
    fs::current_path(env_.programFolder, ec);
    if (!programFileExists("VEXHSK.DAT")) {
        box("直線すべり", "計算結果データがありません。\n計算を実行してください。", Buttons::Ok, Icon::Information);
        return;
    }
    WindowServices& ws = windowServices();
    if (ws.showStraightSlip)
        ws.showStraightSlip();
    else
        notBuilt("直線すべり");
}

void MainWindow::floatingStabilityCommand() {
    const DataSet& ds = design::data();
    bool caisson = false;
    for (int s = 0; s < kBlockSlotsUsed; ++s)
        if (ds.blocks.slots[s].blockType == kBlockCaisson) caisson = true;
    storeCurrentPage(-1);
    if (!caisson) {
        box("浮遊時安定検討", "ケーソンは登録されていません。キャンセルします。", Buttons::Ok, Icon::Information);
        return;
    }
    WindowServices& ws = windowServices();
    if (ws.showFloatingStability)
        ws.showFloatingStability();
    else
        notBuilt("浮遊時検討");
}

void MainWindow::showTsunamiTrialResults() {
    if (!dataSetNamed()) return;
    std::error_code ec;
    fs::current_path(env_.programFolder, ec);
    if (!regularFile(fs::path(file_.stem + "_TURES.CSV"))) {
        box(kTitle, "水位トライアル結果ファイルが見つかりません。\n計算を実行して下さい。", Buttons::Ok, Icon::None);
        return;
    }
    changeWarning("前回のトライアル計算よりデータが更新されています。");
    WindowServices& ws = windowServices();
    if (ws.showTsunamiTrialResults)
        ws.showTsunamiTrialResults();
    else
        notBuilt("結果表示(水位トライアル)");
}

void MainWindow::exportTrialBishopData() {
    if (!dataSetNamed()) return;
    std::error_code ec;
    fs::current_path(env_.programFolder, ec);
    if (!regularFile(fs::path(file_.stem + "_TUBSP.CSV"))) {
        box(kTitle, "水位トライアル結果ファイルが見つかりません。\n計算を実行して下さい。", Buttons::Ok, Icon::None);
        return;
    }
    WindowServices& ws = windowServices();
    if (ws.showHarbors)
        ws.showHarbors(1);
    else
        notBuilt("Bishopデータ（RLP）作成");
}

void MainWindow::showWaveForceTrialResult(int index) {
    if (index < 0 || index > 3) return;
    if (!dataSetNamed()) return;
    static const char* const kSuffix[4] = {"_HtTrl_Hakou.CSV", "_HtTrl_Saiha.CSV", "_HtTrl_ShosaY.CSV",
                                           "_HtTrl_ShosaT.CSV"};
    static const char* const kWhat[4] = {"設計波", "設計波-砕波詳細", "安定照査-波の山", "安定照査-波の谷"};
    const fs::path file = platform::resolvePathNoCase(fs::path(file_.stem + kSuffix[index]));
    if (regularFile(file)) {
        notifier_.openDocument(file.string());
        return;
    }
    box(kTitle, std::string("波圧時 潮位トライアル結果[") + kWhat[index] + "]ファイルが見つかりません。\n計算を実行して下さい。",
        Buttons::Ok, Icon::None);
}

void MainWindow::dimensionTrialCommand() {
    const DataSet& ds = design::data();
    if (ds.blocks.BlockCount < 1 || ds.checkPoints.CheckPointCount < 1) {
        box(kTitle, "「寸法トライアル」は、壁体・検討点など全ての条件を設定した状態で行って下さい。", Buttons::Ok,
            Icon::None);
        return;
    }
    storeCurrentPage(-1);
    writeWorkCopy("STR");
    WindowServices& ws = windowServices();
    if (ws.showDimensionTrial)
        ws.showDimensionTrial();
    else
        notBuilt("寸法トライアル");
    activateWindow();
    update();
}

}  // namespace design
