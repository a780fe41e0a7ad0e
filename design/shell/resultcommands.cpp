// The main window's result and examination commands: each checks what it needs (result
// files, a named data set, a caisson) and opens its window through the window services.
#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "platform/files.h"

namespace design {

namespace fs = std::filesystem;

namespace {

using platform::Buttons;
using platform::Icon;

const std::string kTitle(kAppTitle);

}  // namespace

// Ignores letter case in the name and looks in the program folder itself, whatever the current
// folder is.
bool MainWindow::programFileExists(const std::string& name) const {
    return platform::findFileNoCase(env_.programFolder, name).has_value();
}

// Shows the box itself when no file is named, so a caller only has to return on false.
bool MainWindow::dataSetNamed() {
    if (file_.name != kUntitled) return true;
    box(kTitle, "データが読み込まれていません。\n対象ファイルを開いて下さい。", Buttons::Ok, Icon::None);
    return false;
}

// Stores the shown page first, so that the EDT work copy holds the edits still in its boxes, then
// compares that copy with the CAL one. A difference only brings up a notice; the caller goes on to
// show the earlier results either way.
void MainWindow::changeWarning(const std::string& firstLine) {
    storeCurrentPage(-1);
    writeWorkCopy("EDT");
    if (workFilesDiffer(env_.programFolder, "EDT", "CAL"))
        box("計算結果表示", firstLine + "\n前回の計算結果を表示します。", Buttons::Ok, Icon::Information);
}

void MainWindow::showResultsCommand() {
    std::error_code ec;
    // The error code keeps a failed folder change from throwing. The file check below does not
    // depend on the change, since it names the program folder itself.
    fs::current_path(env_.programFolder, ec);
    if (!programFileExists("VEXRES.DAT")) {
        box("計算結果表示", "計算結果データがありません。\n計算を実行してください。", Buttons::Ok, Icon::Information);
        return;
    }
    // Comes after the file check, so the notice about earlier results appears only when there are
    // results to show.
    changeWarning("前回の計算よりデータが更新されています。");
    WindowServices& ws = windowServices();
    runOrNotBuilt(notifier_, ws.showResults, "結果表示");
}

void MainWindow::summaryCommand() {
    std::error_code ec;
    fs::current_path(env_.programFolder, ec);
    // The summary needs both result files; one missing is enough to stop with the box.
    if (!programFileExists("VEXRES.DAT") || !programFileExists("VEXHSK.DAT")) {
        box("検討結果のまとめ", "計算結果データがありません。\n計算を実行してください。", Buttons::Ok,
            Icon::Information);
        return;
    }
    WindowServices& ws = windowServices();
    runOrNotBuilt(notifier_, ws.showSummary, "結果のまとめ");
}

void MainWindow::eccentricLoadCommand(bool fishingPort) {
    std::error_code ec;
    fs::current_path(env_.programFolder, ec);
    // One check serves both branches, as either window needs the same result file.
    if (!programFileExists("VEXHSK.DAT")) {
        box("偏心傾斜荷重", "計算結果データがありません。\n計算を実行してください。", Buttons::Ok, Icon::Information);
        return;
    }
    WindowServices& ws = windowServices();
    if (fishingPort) {
        runOrNotBuilt(notifier_, ws.showFishingPort, "偏心傾斜荷重-漁港基準1999年版");
    } else {
        // The same hook serves two commands, told apart by its argument: 0 here, 1 in
        // exportTrialBishopData.
        runOrNotBuilt(notifier_, ws.showHarbors, "偏心傾斜荷重-ビショップ結果入力", 0);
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
    runOrNotBuilt(notifier_, ws.showStraightSlip, "直線すべり");
}

void MainWindow::floatingStabilityCommand() {
    const DataSet& ds = design::data();
    bool caisson = false;
    // One caisson in any used slot is enough; the others may hold other kinds or nothing.
    for (int s = 0; s < kBlockSlotsUsed; ++s)
        if (ds.blocks.slots[s].blockType == kBlockCaisson) caisson = true;
    // Runs before the test of the flag, so the page's edits are stored even when the command is
    // then cancelled.
    storeCurrentPage(-1);
    if (!caisson) {
        box("浮遊時安定検討", "ケーソンは登録されていません。キャンセルします。", Buttons::Ok, Icon::Information);
        return;
    }
    WindowServices& ws = windowServices();
    runOrNotBuilt(notifier_, ws.showFloatingStability, "浮遊時検討");
}

void MainWindow::showTsunamiTrialResults() {
    if (!dataSetNamed()) return;
    std::error_code ec;
    fs::current_path(env_.programFolder, ec);
    // The trial file is named after the data file's stem, not by a fixed name. A stem without a
    // folder is looked for in the current folder, which is why the program folder is made current
    // first.
    if (!platform::regularFileNoCase(fs::path(file_.stem + "_TURES.CSV"))) {
        box(kTitle, "水位トライアル結果ファイルが見つかりません。\n計算を実行して下さい。", Buttons::Ok, Icon::None);
        return;
    }
    changeWarning("前回のトライアル計算よりデータが更新されています。");
    WindowServices& ws = windowServices();
    runOrNotBuilt(notifier_, ws.showTsunamiTrialResults, "結果表示(水位トライアル)");
}

// Needs the _TUBSP file of the trial, not the _TURES one that showTsunamiTrialResults asks for. No
// page is stored and no change notice is given here.
void MainWindow::exportTrialBishopData() {
    if (!dataSetNamed()) return;
    std::error_code ec;
    fs::current_path(env_.programFolder, ec);
    if (!platform::regularFileNoCase(fs::path(file_.stem + "_TUBSP.CSV"))) {
        box(kTitle, "水位トライアル結果ファイルが見つかりません。\n計算を実行して下さい。", Buttons::Ok, Icon::None);
        return;
    }
    WindowServices& ws = windowServices();
    runOrNotBuilt(notifier_, ws.showHarbors, "Bishopデータ（RLP）作成", 1);
}

// Opens the result through the notifier as a document instead of through a window hook. The index
// picks the file suffix and the words of the box together, so both tables must keep the same
// order: index 3 gives _HtTrl_ShosaT.CSV and "安定照査-波の谷". An index outside 0 to 3 does nothing.
void MainWindow::showWaveForceTrialResult(int index) {
    if (index < 0 || index > 3) return;
    if (!dataSetNamed()) return;
    static const char* const kSuffix[4] = {"_HtTrl_Hakou.CSV", "_HtTrl_Saiha.CSV", "_HtTrl_ShosaY.CSV",
                                           "_HtTrl_ShosaT.CSV"};
    static const char* const kWhat[4] = {"設計波", "設計波-砕波詳細", "安定照査-波の山", "安定照査-波の谷"};
    const fs::path file = platform::resolvePathNoCase(fs::path(file_.stem + kSuffix[index]));
    if (platform::regularFileNoCase(file)) {
        notifier_.openDocument(file.string());
        return;
    }
    box(kTitle,
        std::string("波圧時 潮位トライアル結果[") + kWhat[index] +
            "]ファイルが見つかりません。\n計算を実行して下さい。",
        Buttons::Ok, Icon::None);
}

void MainWindow::dimensionTrialCommand() {
    const DataSet& ds = design::data();
    // At least one block and one check point must be in the data set; otherwise nothing is stored
    // or written.
    if (ds.blocks.BlockCount < 1 || ds.checkPoints.CheckPointCount < 1) {
        box(kTitle, "「寸法トライアル」は、壁体・検討点など全ての条件を設定した状態で行って下さい。", Buttons::Ok,
            Icon::None);
        return;
    }
    // The page has to be stored before the STR work copy is written, or the copy would lack its
    // latest edits.
    storeCurrentPage(-1);
    writeWorkCopy("STR");
    WindowServices& ws = windowServices();
    runOrNotBuilt(notifier_, ws.showDimensionTrial, "寸法トライアル");
    // Reached after the not-built box as well as after the hook returns.
    activateWindow();
    update();
}

}  // namespace design
