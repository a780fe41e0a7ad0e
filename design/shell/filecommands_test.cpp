/*
 * Drives the main window's file, recent-list, result, help and update commands from start-up to
 * the finished effect, and checks the settings, the files on disk, the data set and the boxes
 * shown. Each test calls start(), which runs the program start-up on a temporary program folder
 * with a scripted notifier and a fixed clock. Answers and file names are queued in the notifier
 * before a command is triggered; the boxes, dialogs and opened documents it recorded are checked
 * afterwards. Settings, data() and windowServices() are reached through free functions rather than
 * the fixture, so tests must not rely on what an earlier one left there.
 */
#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/projectfile.h"
#include "design/shell/dialogs.h"
#include "design/shell/mainwindow.h"
#include "design/shell/page_test_support.h"
#include "design/shell/pages.h"
#include "design/shell/settings.h"
#include "design/shell/shell_notifier.h"
#include "design/shell/startup.h"
#include "design/shell/test_support.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace design {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

// Only read, never written: SetUp copies it for the commands to work on, and one test loads it
// directly to build the contents it expects.
const fs::path kExample = fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3";

class FileCommandsTest : public ::testing::Test {
protected:
    // The application object comes first because Qt needs it before a widget can be made. The
    // example bytes are read before a command has run, so later comparisons with originalBytes
    // show whether a command touched the file.
    void SetUp() override {
        test::ensureApplication();
        // Start-up takes its current folder from the recent-file list, so an entry kept from an
        // earlier test would change the folder and stem that the next one sees.
        deleteSettingSection("Settings");
        deleteSettingSection("Recent Files2");
        deleteSettingSection("Recent Dirs");
        resetServices();
        test::copyProgramFolder(programFolder.path());
        original = dataFolder.path() / "caisson_breakwater.QJ3";
        fs::copy_file(kExample, original);
        originalBytes = test::readFile(original);
    }
    // Tests put hooks into windowServices() that capture their local variables by reference. Such
    // a hook must not be called once its test has returned.
    void TearDown() override { resetServices(); }

    // Settings and files that start-up is meant to see must be written before this call. The
    // reference leads into started, so starting again within a test would replace the window
    // behind it.
    MainWindow& start() {
        test::freshProcessData();
        started = startProgram(programFolder.path(), notifier, &clock);
        EXPECT_TRUE(started.window);
        return *started.window;
    }

    // Opens the copy of the example through the file menu.
    void openOriginal(MainWindow& w) {
        notifier.files = {original.string()};
        w.menuAction("open")->trigger();
    }

    // Needs at least one recorded box, because back() on an empty list is undefined. The reference
    // points into the list, so copy the text if it is needed after another box or a clear().
    const platform::MessageBoxRequest& lastBox() const { return notifier.boxes.shown.back(); }

    test::TempFolder programFolder, dataFolder;
    fs::path original;
    std::string originalBytes;
    ScriptedShellNotifier notifier;
    // The single-digit hour, minute and second show the zero padding: this moment appears as
    // 20261216-090507 in the update-history address. Its year also supplies the 2026 in the about
    // box.
    platform::FixedClock clock{platform::makeTime(2026, 12, 16, 9, 5, 7)};
    // Declared last and therefore destroyed first, while the notifier and the clock that were
    // handed to startProgram still exist.
    StartupResult started;
};

TEST_F(FileCommandsTest, OpenChangeSaveAsAndReopen) {
    MainWindow& w = start();
    openOriginal(w);
    ASSERT_EQ(notifier.dialogs.size(), 1u);
    EXPECT_FALSE(notifier.dialogs[0].save);
    // With no recent file known, the first dialog starts in the DATA folder of the program folder.
    EXPECT_EQ(notifier.dialogs[0].folder, (programFolder.path() / "DATA").string());
    EXPECT_EQ(w.windowTitle().toStdString(), "Morvane6 Ver.0.1.0 - caisson_breakwater");
    // The folder of an opened file ends with a slash, and the recent folder is stored in the same
    // form; the start folder DATA has none.
    EXPECT_EQ(w.currentFile().folder, dataFolder.path().string() + "/");
    EXPECT_EQ(w.tabNo(), 3) << "the wall-composition page is shown";
    EXPECT_TRUE(fs::exists(programFolder.path() / "VEXJKN.CAL"));
    EXPECT_EQ(readSetting("Recent Files2", "RecentFile1"), original.string());
    EXPECT_EQ(readSetting("Recent Dirs", "RecentDir1"), dataFolder.path().string() + "/");
    EXPECT_TRUE(w.menuAction("mnuRecentFile_1")->isVisible());
    const int16_t orderBefore = data().report.CaseOrder;
    // If the example already had order 2, the checks after the dialog would pass without the
    // dialog changing anything.
    ASSERT_NE(orderBefore, 2);

    // Change the report order through the case-title dialog.
    test::whenShown<CaseTitleDialog>([](CaseTitleDialog& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "カスタマイズ");
        for (int i = 0; i < 24; ++i) EXPECT_TRUE(d.title(i)->text().isEmpty()) << "titles start empty";
        d.option(2)->click();
        d.title(5)->setText(QString::fromUtf8("H.W.L. 津波 引き波"));
        d.button(0)->click();
    });
    // The dialog runs inside this call, which is why its handler is registered first and why the
    // new values can be checked on the very next lines.
    w.menu("mnuOpt")->menuAction()->trigger();
    EXPECT_EQ(data().report.CaseOrder, 2);
    EXPECT_EQ(data().working.CustomCaseTitles[5], "H.W.L. 津波 引き波");

    // Save as a new name, typed without its extension; the side files follow.
    test::writeFile(dataFolder.path() / "caisson_breakwater_TURES.CSV", "trial");
    // Only known side files follow a save-as, with the stem exchanged:
    // caisson_breakwater_TURES.CSV becomes 変更後_TURES.CSV, while this one stays behind.
    test::writeFile(dataFolder.path() / "caisson_breakwater.KFU", "not listed");
    const fs::path changed = dataFolder.path() / "変更後.QJ3";
    notifier.files = {(dataFolder.path() / "変更後").string()};
    w.menuAction("add_save")->trigger();
    ASSERT_TRUE(fs::exists(changed));
    EXPECT_EQ(notifier.dialogs.back().fileName, "caisson_breakwater");
    EXPECT_TRUE(notifier.dialogs.back().save);
    EXPECT_EQ(w.windowTitle().toStdString(), "Morvane6 Ver.0.1.0 - 変更後");
    EXPECT_EQ(test::readFile(dataFolder.path() / "変更後_TURES.CSV"), "trial");
    EXPECT_FALSE(fs::exists(dataFolder.path() / "変更後.KFU"));
    EXPECT_EQ(readSetting("Recent Files2", "RecentFile1"), changed.string());
    // The new name goes to the front of the list and the previous file moves down one place.
    EXPECT_EQ(readSetting("Recent Files2", "RecentFile2"), original.string());
    EXPECT_EQ(test::readFile(original), originalBytes) << "the original file is untouched";

    // The file is what the data-file writer makes of the example with the changed order.
    auto expected = std::make_unique<DataSet>();
    // The expected file is built without the window, starting from the defaults and then loading
    // the example, so that the comparison covers the whole path through dialog and save-as.
    resetDataToDefaults(*expected);
    ASSERT_TRUE(loadProjectData(*expected, kExample).ok());
    expected->report.CaseOrder = 2;
    // These fields are set by hand because save-as takes the data name and title from the new file
    // name. No custom case title is set here although the dialog changed one, so the byte
    // comparison also shows that those titles do not reach the file.
    expected->working.ProgramFolder = programFolder.path().string();
    expected->working.DataName = "変更後";
    expected->header.DataTitle = "変更後";
    const fs::path reference = dataFolder.path() / "reference";
    // The writer takes the stem and adds the extension itself, hence reference.QJ3 below.
    ASSERT_TRUE(saveProjectData(*expected, reference.string(), kSaveDataFile).ok());
    EXPECT_EQ(test::readFile(changed), test::readFile(dataFolder.path() / "reference.QJ3"));

    // Saved: closing now asks nothing. Reopen the new file from the recent list.
    notifier.boxes.shown.clear();
    w.menuAction("new")->trigger();
    EXPECT_TRUE(notifier.boxes.shown.empty()) << "nothing unsaved";
    // The order is back at the default 0, so the 2 found after reopening can only come from the
    // saved file.
    EXPECT_EQ(data().report.CaseOrder, 0);
    w.menuAction("mnuRecentFile_1")->trigger();
    EXPECT_EQ(data().report.CaseOrder, 2);
    EXPECT_EQ(w.currentFile().path, changed.string());
    EXPECT_TRUE(notifier.boxes.shown.empty());
}

// Save-as with side files of which two cannot be copied (a folder stands where each would
// go): the data file is saved, the side file that could be copied is there, and one box
// names the two that were not copied.
TEST_F(FileCommandsTest, SaveAsNamesTheSideFilesThatWereNotCopied) {
    MainWindow& w = start();
    openOriginal(w);
    const fs::path folder = dataFolder.path();
    test::writeFile(folder / "caisson_breakwater_TURES.CSV", "results");
    test::writeFile(folder / "caisson_breakwater_TUTRL.CSV", "steps");
    test::writeFile(folder / "caisson_breakwater_TUBSP.CSV", "slope");
    // A folder under the target name makes the copy fail without depending on the permissions of
    // the user running the tests.
    fs::create_directory(folder / "B_TUTRL.CSV");
    fs::create_directory(folder / "B_TUBSP.CSV");
    // Drops the boxes recorded so far, so that the count of one below belongs to the save-as
    // alone.
    notifier.boxes.shown.clear();
    notifier.files = {(folder / "B.QJ3").string()};
    w.menuAction("add_save")->trigger();
    EXPECT_TRUE(fs::is_regular_file(folder / "B.QJ3"));
    EXPECT_EQ(w.windowTitle().toStdString(), "Morvane6 Ver.0.1.0 - B");
    EXPECT_EQ(test::readFile(folder / "B_TURES.CSV"), "results");
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    const std::string text = lastBox().text;
    EXPECT_EQ(lastBox().caption, "名前を付けて保存");
    // The box lists the source paths in brackets, not the targets that were blocked.
    EXPECT_NE(text.find("[" + (folder / "caisson_breakwater_TUTRL.CSV").string() + "]"), std::string::npos) << text;
    EXPECT_NE(text.find("[" + (folder / "caisson_breakwater_TUBSP.CSV").string() + "]"), std::string::npos) << text;
    EXPECT_EQ(text.find("_TURES.CSV"), std::string::npos) << text;

    // All copied: no box.
    notifier.boxes.shown.clear();
    // The source is now B, whose _TUTRL.CSV and _TUBSP.CSV are folders. That no box appears shows
    // that a folder under a side-file name is not treated as a file to copy.
    notifier.files = {(folder / "C.QJ3").string()};
    w.menuAction("add_save")->trigger();
    EXPECT_EQ(test::readFile(folder / "C_TURES.CSV"), "results");
    EXPECT_TRUE(notifier.boxes.shown.empty());
}

// The dialog starts from the current values and writes them back only when accepted; here every
// kind of input is changed before cancelling.
TEST_F(FileCommandsTest, CaseTitleCancelChangesNothing) {
    MainWindow& w = start();
    data().report.CaseOrder = 1;
    data().report.headingSwitch = 1;
    test::whenShown<CaseTitleDialog>([](CaseTitleDialog& d) {
        // Options 0 to 2 stand for CaseOrder and options 3 and 4 for headingSwitch 0 and 1, so a
        // switch of 1 checks option 4. Button 0 accepts and button 1 cancels.
        EXPECT_TRUE(d.option(1)->isChecked());
        EXPECT_TRUE(d.option(4)->isChecked());
        d.option(0)->click();
        d.option(3)->click();
        d.title(0)->setText("x");
        d.button(1)->click();
    });
    w.showCaseTitles();
    EXPECT_EQ(data().report.CaseOrder, 1);
    EXPECT_EQ(data().report.headingSwitch, 1);
    EXPECT_EQ(data().working.CustomCaseTitles[0], "");
}

TEST_F(FileCommandsTest, AFailedSaveIsToldAndKeepsThePreviousFile) {
    MainWindow& w = start();
    openOriginal(w);
    // Makes the data differ from the file, which the question at the end of the test depends on.
    data().report.CaseOrder = 2;
    // A folder stands where the new file would go.
    fs::create_directory(dataFolder.path() / "blocked.QJ3");
    notifier.files = {(dataFolder.path() / "blocked.QJ3").string()};
    w.menuAction("add_save")->trigger();
    ASSERT_FALSE(notifier.boxes.shown.empty());
    EXPECT_EQ(lastBox().caption, "保存エラー");
    EXPECT_NE(lastBox().text.find("blocked.QJ3"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(dataFolder.path() / "blocked.QJ3"));
    // The path, title and recent list may change only after the file has been written; otherwise
    // the next plain save would go to the blocked name.
    EXPECT_EQ(w.currentFile().path, original.string()) << "the current file stays the old one";
    EXPECT_EQ(w.windowTitle().toStdString(), "Morvane6 Ver.0.1.0 - caisson_breakwater");
    EXPECT_EQ(readSetting("Recent Files2", "RecentFile1"), original.string());
    // The file itself is write-protected: the save is refused and the file is kept.
    fs::permissions(original, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Boxes from the first failure are still in the list, so the second one is checked by the
    // growth of the count.
    const std::size_t before = notifier.boxes.shown.size();
    w.menuAction("save")->trigger();
    // Adds the write bit again without touching the read bits; the bytes are compared afterwards.
    fs::permissions(original, fs::perms::owner_write, fs::perm_options::add);
    ASSERT_EQ(notifier.boxes.shown.size(), before + 1);
    EXPECT_EQ(lastBox().caption, "保存エラー");
    EXPECT_EQ(test::readFile(original), originalBytes);
    // The change is still unsaved: closing asks.
    notifier.boxes.scripted = {Answer::Cancel};
    // close() returns false when the question is answered with Cancel, and the window stays open.
    // Two failed saves must not have marked the data as saved.
    EXPECT_FALSE(w.close());
    EXPECT_EQ(lastBox().caption, "保存確認");
}

TEST_F(FileCommandsTest, SavePromptYesThenCancelledDialogCancelsTheOpen) {
    MainWindow& w = start();
    // The field is assigned directly and the window is not told, yet the save question must come:
    // the unsaved state has to be found from the data itself.
    data().report.CaseOrder = 2;
    notifier.boxes.scripted = {Answer::Yes};
    notifier.files = {""};  // the save dialog is cancelled
    w.menuAction("open")->trigger();
    // Cancelling the save dialog has to cancel the whole open command. A second entry here would
    // mean that the open dialog followed and the changed data could be lost.
    ASSERT_EQ(notifier.dialogs.size(), 1u);
    EXPECT_TRUE(notifier.dialogs[0].save) << "only the save dialog was shown";
    EXPECT_EQ(w.currentFile().name, "無題");
    EXPECT_EQ(data().report.CaseOrder, 2);
}

TEST_F(FileCommandsTest, SavePromptYesForUntitledSavesUnderTheChosenName) {
    MainWindow& w = start();
    data().report.CaseOrder = 1;
    const fs::path chosen = dataFolder.path() / "prompted.QJ3";
    notifier.boxes.scripted = {Answer::Yes};
    // The names are used in order: the first answers the save dialog raised by the prompt, the
    // second the open dialog that follows.
    notifier.files = {chosen.string(), original.string()};
    w.menuAction("open")->trigger();
    EXPECT_TRUE(fs::exists(chosen));
    // The prompted save was recorded first and the opened file after it, which pushed the saved
    // one to second place.
    EXPECT_EQ(readSetting("Recent Files2", "RecentFile2"), chosen.string());
    EXPECT_EQ(readSetting("Recent Files2", "RecentFile1"), original.string());
    EXPECT_EQ(w.currentFile().name, "caisson_breakwater");
}

TEST_F(FileCommandsTest, UnreadableFileLeavesAnUntitledDataSet) {
    MainWindow& w = start();
    // The example cut after line 655: its "#寸法" section begins at line 653 with the count
    // 2 of the first dimension line and its first point "1,5.5"; the x of the second point
    // is missing at line 656.
    const fs::path broken = dataFolder.path() / "broken.QJ3";
    std::size_t cut = 0;
    for (int line = 0; line < 655; ++line) cut = originalBytes.find("\r\n", cut) + 2;
    const std::string brokenBytes = originalBytes.substr(0, cut);
    // The nine bytes are a line end, the five characters of the point and another line end. This
    // stops the test if the example has gained or lost lines, when the line number expected below
    // would no longer fit.
    ASSERT_EQ(brokenBytes.substr(brokenBytes.size() - 9), "\r\n1,5.5\r\n");
    test::writeFile(broken, brokenBytes);
    notifier.files = {broken.string()};
    w.menuAction("open")->trigger();
    ASSERT_FALSE(notifier.boxes.shown.empty());
    EXPECT_EQ(lastBox().caption, "読み込みエラー");
    EXPECT_EQ(lastBox().text, "データファイルを読み込めません。\n [" + broken.string() +
                                  "]\n656 行目：実数の値が必要ですが、ファイルが途中で終わっています。\n\n"
                                  "新規データに戻ります。");
    EXPECT_EQ(w.currentFile().name, "無題");
    // A file enters the recent list only after it has been read successfully.
    EXPECT_EQ(readSetting("Recent Files2", "RecentFile1"), "");
    // Saving now asks for a name instead of writing over the broken file.
    notifier.files = {""};
    w.menuAction("save")->trigger();
    EXPECT_TRUE(notifier.dialogs.back().save);
    EXPECT_EQ(test::readFile(broken), brokenBytes);
}

// "ブロック構成点の取り出し" of an untitled data set draws under the program folder's
// "untitled" stem: neither right after start-up (where the path of the most recent file is
// taken as current) nor after "新規作成" does it write over the drawing of that file.
TEST_F(FileCommandsTest, SectionExportOfAnUntitledDataSetLeavesOtherDrawingsAlone) {
    const fs::path drawing = dataFolder.path() / "caisson_breakwater-断面図.DXF";
    const fs::path untitled = programFolder.path() / "untitled-断面図.DXF";
    // Written before start() because start-up reads the list to choose its current path.
    writeSetting("Recent Files2", "RecentFile1", original.string());
    MainWindow& w = start();
    // The data set is untitled although the current stem is that of the recent file, so the export
    // must not take its target from the stem alone.
    ASSERT_EQ(w.currentFile().stem, (dataFolder.path() / "caisson_breakwater").string());
    w.menuAction("mnuFileBlkXY")->trigger();
    EXPECT_EQ(lastBox().text, "DXF-Make END");
    EXPECT_FALSE(fs::exists(drawing));
    EXPECT_TRUE(fs::exists(untitled));

    openOriginal(w);
    w.menuAction("mnuFileBlkXY")->trigger();
    ASSERT_TRUE(fs::exists(drawing));
    const std::string drawn = test::readFile(drawing);
    // Removes the drawing made by the first export, so that finding it again proves that the last
    // export wrote it.
    fs::remove(untitled);
    w.menuAction("new")->trigger();
    ASSERT_EQ(w.currentFile().name, "無題");
    w.menuAction("mnuFileBlkXY")->trigger();
    // By now the named drawing exists, so its contents are compared rather than its presence.
    EXPECT_EQ(test::readFile(drawing), drawn) << "the saved file's drawing is unchanged";
    EXPECT_TRUE(fs::exists(untitled));
}

TEST_F(FileCommandsTest, TemplateSaveIsUsedByNewData) {
    MainWindow& w = start();
    data().report.CaseOrder = 2;
    w.menuAction("mnuNewDataOUT")->trigger();
    EXPECT_EQ(lastBox().caption, "Morvane6");
    EXPECT_EQ(lastBox().text,
              "現在のデータを初期値として保存しました。\n新規作成時、次回起動時、この初期値がセットされます。");
    EXPECT_TRUE(fs::exists(programFolder.path() / "初期値.QJ3"));
    notifier.boxes.scripted = {Answer::No};
    w.menuAction("new")->trigger();
    // Without a saved template a new data set has order 0; the 2 shows that the template was
    // loaded.
    EXPECT_EQ(data().report.CaseOrder, 2);
    EXPECT_EQ(w.currentFile().name, "無題");
    // The path stem points at the template while the name remains untitled, so the stem cannot
    // tell whether the data set has a file.
    EXPECT_EQ(data().working.DataPathStem, (programFolder.path() / "初期値").string());
    EXPECT_EQ(w.windowTitle().toStdString(), "Morvane6 Ver.0.1.0 - 無題");
}

TEST_F(FileCommandsTest, RecentEntriesThatAreGoneAreToldWithTheirPath) {
    writeSetting("Recent Files2", "RecentFile1", "/nowhere/gone.QJ3");
    writeSetting("Recent Dirs", "RecentDir1", "/nowhere/");
    MainWindow& w = start();
    // A recent file that no longer exists is passed over and the folder falls back to DATA.
    EXPECT_EQ(w.currentFile().folder, (programFolder.path() / "DATA").string()) << "the first file does not exist";
    w.menuAction("mnuRecentFile_1")->trigger();
    EXPECT_EQ(lastBox().caption, "確認");
    EXPECT_EQ(lastBox().text,
              "指定されたファイルが見つかりません。\n [/nowhere/gone.QJ3]\n\n"
              "ファイル名およびファイルの保存場所を確認して下さい。");
    w.menuAction("mnuRecentDir_1")->trigger();
    EXPECT_EQ(lastBox().text,
              "指定されたフォルダが見つかりません。\n [/nowhere/]\n\nフォルダ名およびフォルダを確認して下さい。");
    // Both entries were refused before a file dialog came up.
    EXPECT_TRUE(notifier.dialogs.empty());
    // An existing folder opens the dialog there.
    writeSetting("Recent Dirs", "RecentDir1", dataFolder.path().string() + "/");
    // The list is held in memory from start-up on, so an entry written to the settings afterwards
    // is seen only after loading again.
    w.recentDirs().load();
    notifier.files = {""};
    w.openRecentDir(1);
    ASSERT_EQ(notifier.dialogs.size(), 1u);
    EXPECT_EQ(notifier.dialogs[0].folder, dataFolder.path().string() + "/");
    // Clearing hides the entries.
    w.menuAction("mnuFileRecentClear_1")->trigger();
    EXPECT_FALSE(w.menuAction("mnuRecentFile_1")->isVisible());
    EXPECT_FALSE(w.menuAction("mnuFileRecentClear_1")->isEnabled());
    // Clearing must reach the stored settings too, or the entries would return at the next start.
    EXPECT_EQ(readSetting("Recent Files2", "RecentFile1"), "");
}

// The recent file lends only its folder and stem. The name stays untitled, so the save dialog does
// not suggest the name of a file that was not loaded.
TEST_F(FileCommandsTest, AnExistingRecentFileSetsTheDialogFolderButStaysUntitled) {
    writeSetting("Recent Files2", "RecentFile1", original.string());
    MainWindow& w = start();
    EXPECT_EQ(w.currentFile().name, "無題");
    EXPECT_EQ(w.currentFile().folder, dataFolder.path().string() + "/");
    EXPECT_EQ(w.currentFile().stem, (dataFolder.path() / "caisson_breakwater").string());
    EXPECT_EQ(w.dialogFileName(), "無題");
    EXPECT_EQ(w.windowTitle().toStdString(), "Morvane6 Ver.0.1.0 - 無題");
}

TEST_F(FileCommandsTest, ResultCommandPreconditions) {
    MainWindow& w = start();
    const fs::path pf = programFolder.path();
    struct Case {
        const char* command;
        const char* caption;
        const char* text;
    };
    // On a fresh, untitled data set each of these commands must refuse with its own caption and
    // text.
    const Case missing[] = {
        {"kekka", "計算結果表示", "計算結果データがありません。\n計算を実行してください。"},
        {"matome", "検討結果のまとめ", "計算結果データがありません。\n計算を実行してください。"},
        {"henshin", "偏心傾斜荷重", "計算結果データがありません。\n計算を実行してください。"},
        {"henshin_OLD", "偏心傾斜荷重", "計算結果データがありません。\n計算を実行してください。"},
        {"mnuSuberi", "直線すべり", "計算結果データがありません。\n計算を実行してください。"},
        {"MnuFuyuji", "浮遊時安定検討", "ケーソンは登録されていません。キャンセルします。"},
        {"CmdSpTrial", "Morvane6", "「寸法トライアル」は、壁体・検討点など全ての条件を設定した状態で行って下さい。"},
        {"mnuCalWTrialDisp", "Morvane6", "データが読み込まれていません。\n対象ファイルを開いて下さい。"},
    };
    for (const auto& c : missing) {
        w.runCommand(c.command);
        EXPECT_EQ(lastBox().caption, c.caption) << c.command;
        EXPECT_EQ(lastBox().text, c.text) << c.command;
    }
    // Untitled: the trial results refuse even when their files exist.
    test::writeFile(pf / "初期値_TURES.CSV", "x");
    // The file just written lies under the stem of the template in the program folder. It must not
    // count, because the untitled check comes before the search for results.
    w.exportTrialBishopData();
    EXPECT_EQ(lastBox().text, "データが読み込まれていません。\n対象ファイルを開いて下さい。");
    w.showWaveForceTrialResult(0);
    EXPECT_EQ(lastBox().text, "データが読み込まれていません。\n対象ファイルを開いて下さい。");

    // VEXRES.DAT alone: the results open (after the change warning), the summary does not.
    test::writeFile(pf / "vexres.dat", "x");
    bool shown = false;
    // Result windows are reached through hooks. A hook set here shows that the command got past
    // its checks; where none is set, the command says that the window is not built yet.
    windowServices().showResults = [&] { shown = true; };
    const std::size_t before = notifier.boxes.shown.size();
    w.runCommand("kekka");
    EXPECT_TRUE(shown);
    ASSERT_EQ(notifier.boxes.shown.size(), before + 1);
    EXPECT_EQ(lastBox().text, "前回の計算よりデータが更新されています。\n前回の計算結果を表示します。");
    w.runCommand("matome");
    EXPECT_EQ(lastBox().caption, "検討結果のまとめ");
    // With VEXHSK.DAT the examinations open; windows not built say so.
    test::writeFile(pf / "VEXHSK.DAT", "x");
    int harborsMode = -1;
    windowServices().showHarbors = [&](int mode) { harborsMode = mode; };
    w.runCommand("henshin");
    // The same hook serves two commands: henshin passes mode 0, and the export of the trial
    // results passes 1.
    EXPECT_EQ(harborsMode, 0);
    w.runCommand("mnuSuberi");
    EXPECT_EQ(lastBox().text, "「直線すべり」はまだ作られていません。");
    // A caisson opens the floating stability even without a calculation.
    data().blocks.slots[3].blockType = kBlockCaisson;
    // One caisson in a single slot is enough to pass the check, and the box then changes from the
    // refusal to the not-built notice.
    w.runCommand("MnuFuyuji");
    EXPECT_EQ(lastBox().text, "「浮遊時検討」はまだ作られていません。");
    data().blocks.slots[3].blockType = 9;  // a sloping-top caisson alone does not count
    w.runCommand("MnuFuyuji");
    EXPECT_EQ(lastBox().text, "ケーソンは登録されていません。キャンセルします。");
}

TEST_F(FileCommandsTest, TrialResultsOfANamedDataSet) {
    MainWindow& w = start();
    openOriginal(w);
    const std::string stem = (dataFolder.path() / "caisson_breakwater").string();
    // Index 2 selects the result file ending in _HtTrl_ShosaY.CSV, looked for beside the opened
    // data file.
    w.showWaveForceTrialResult(2);
    EXPECT_EQ(lastBox().text,
              "波圧時 潮位トライアル結果[安定照査-波の山]ファイルが見つかりません。\n計算を実行して下さい。");
    test::writeFile(stem + "_HtTrl_ShosaY.CSV", "x");
    w.showWaveForceTrialResult(2);
    ASSERT_FALSE(notifier.opened.empty());
    EXPECT_EQ(notifier.opened.back(), stem + "_HtTrl_ShosaY.CSV");
    w.showTsunamiTrialResults();
    EXPECT_EQ(lastBox().text, "水位トライアル結果ファイルが見つかりません。\n計算を実行して下さい。");
    test::writeFile(stem + "_TUBSP.CSV", "x");
    int mode = -1;
    windowServices().showHarbors = [&](int m) { mode = m; };
    // The data set has a name and _TUBSP.CSV exists, so the command that refuses untitled data now
    // gets through to the hook.
    w.exportTrialBishopData();
    EXPECT_EQ(mode, 1);
}

TEST_F(FileCommandsTest, HelpDocumentsAndWebPages) {
    MainWindow& w = start();
    w.menuAction("help")->trigger();
    ASSERT_EQ(notifier.opened.size(), 1u);
    EXPECT_EQ(notifier.opened[0], (programFolder.path() / "Kestrune6操作説明.pdf").string());
    // From here on the opener reports failure, which has to lead to the box about the associated
    // application.
    notifier.openResult = false;
    w.toolbarButton(14)->trigger();
    EXPECT_EQ(lastBox().text, "pdfファイルに関連づけられたアプリケーションが見つかりません\n[" +
                                  (programFolder.path() / "Kestrune6操作説明.pdf").string() + "]");
    EXPECT_EQ(lastBox().caption, "Morvane6");
    fs::remove(programFolder.path() / "Kestrune6商品概説.pdf");
    const std::size_t openedBefore = notifier.opened.size();
    w.menuAction("helpB")->trigger();
    EXPECT_EQ(lastBox().text, "ファイル[Kestrune6商品概説.pdf]が見つかりません。");
    // The file is looked for before the opener is called, so a document that is gone adds nothing
    // to the opened list.
    EXPECT_EQ(notifier.opened.size(), openedBefore);
    // The update history: line 7 of Uprelay.inf and the time stamp.
    test::writeFile(programFolder.path() / "Uprelay.inf",
                    "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nhttps://example.invalid/h?x=1\r\n");
    w.menuAction("mnuHelpRevrec")->trigger();
    EXPECT_EQ(notifier.opened.back(), "https://example.invalid/h?x=1?20261216-090507");
    test::writeFile(programFolder.path() / "Uprelay.inf", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    const std::size_t count = notifier.opened.size();
    w.menuAction("mnuHelpRevrec")->trigger();
    // With six lines there is no seventh to read an address from, and the command ends without
    // calling the opener.
    EXPECT_EQ(notifier.opened.size(), count) << "a short file opens nothing";
    // The shipped file points at a page of the program folder.
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "program" / "Uprelay.inf", programFolder.path() / "Uprelay.inf",
                  fs::copy_options::overwrite_existing);
    w.menuAction("mnuHelpRevrec")->trigger();
    EXPECT_EQ(notifier.opened.back(),
              "file://" + (programFolder.path() / "HISTORY.html").string() + "?20261216-090507");
    w.menuAction("helpC")->trigger();
    // Unlike the update history, this page is opened without a time stamp.
    EXPECT_EQ(notifier.opened.back(), "file://" + (programFolder.path() / "FAQ.html").string());
}

// A help document with an opener that fails only after a while (as xdg-open does when it
// looks for a program for 3 s and finds none): the window is not held up, and the box
// comes when the opener has failed.
TEST_F(FileCommandsTest, HelpDocumentWithAnOpenerThatFailsSlowly) {
    MainWindow& w = start();
    test::TempFolder bin;
    test::writeScript(bin.path() / "xdg-open", "sleep 3.2\nexit 3\n");
    // Kept for restoring later. The old path also stays behind the new folder, so the script still
    // finds sleep while its own folder is searched first for xdg-open.
    const std::string oldPath = std::getenv("PATH");
    ::setenv("PATH", (bin.path().string() + ":" + oldPath).c_str(), 1);
    QtShellNotifier desktop;
    // Opening goes through the desktop notifier and thus starts the script, while the boxes are
    // still recorded by the scripted one.
    notifier.openLater = [&](const std::string& target, std::function<void(bool)> done) {
        desktop.openDocumentThen(target, std::move(done));
    };
    notifier.boxes.shown.clear();
    // Hides the fixture's clock within this test; start() has already passed that one to the
    // program.
    QElapsedTimer clock;
    clock.start();
    w.menuAction("help")->trigger();
    // The script takes at least 3.2 s, so a return within 1 s proves that the command did not wait
    // for it.
    EXPECT_LT(clock.elapsed(), 1000) << "the window is not held up";
    EXPECT_TRUE(notifier.boxes.shown.empty());
    // The failure arrives through the event loop, which must be kept running here. The limit of 15
    // s ends the test with a failed check instead of a hang if no box comes.
    while (notifier.boxes.shown.empty() && clock.elapsed() < 15000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ::setenv("PATH", oldPath.c_str(), 1);
    // PATH is restored before this line because a failed ASSERT leaves the test at once, and later
    // tests would otherwise inherit the changed search path.
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(lastBox().text, "pdfファイルに関連づけられたアプリケーションが見つかりません\n[" +
                                  (programFolder.path() / "Kestrune6操作説明.pdf").string() + "]");
    EXPECT_EQ(lastBox().caption, "Morvane6");
    EXPECT_EQ(notifier.opened.back(), (programFolder.path() / "Kestrune6操作説明.pdf").string());
}

TEST_F(FileCommandsTest, AboutBox) {
    // Equal years collapse into one; different years are joined as a range.
    EXPECT_EQ(aboutYears(2026, 2026), "2026");
    EXPECT_EQ(aboutYears(2026, 2028), "2026-2028");
    MainWindow& w = start();
    test::whenShown<AboutDialog>([](AboutDialog& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Morvane6のﾊﾞｰｼﾞｮﾝ情報");
        EXPECT_EQ(d.versionLabel()->text().toStdString(), "ﾊﾞｰｼﾞｮﾝ 0.1.0");
        EXPECT_EQ(d.yearsText()->text().toStdString(), "2026 KZPN プロジェクト");
        d.okButton()->click();
    });
    w.menuAction("ver")->trigger();
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(FileCommandsTest, UpdateCheckFromTheMenu) {
    MainWindow& w = start();
    w.menuAction("mnuHelpUpdate")->trigger();
    EXPECT_TRUE(w.isVisible()) << "the stand-in ends with 0";
    EXPECT_TRUE(w.askSaveOnClose());
    // An update checker ending with 3 closes the window; the save question came before.
    test::writeScript(programFolder.path() / "uprelay", "exit 3");
    // With changed data the save question comes before the checker runs, and its exit code then
    // decides: 0 keeps the window open, 3 closes it.
    data().report.CaseOrder = 2;
    notifier.boxes.scripted = {Answer::No};
    w.menuAction("mnuHelpUpdate")->trigger();
    EXPECT_FALSE(w.isVisible());
    // The data are still unsaved when the window closes, so the answer given before the check has
    // to cover the close as well.
    EXPECT_EQ(notifier.boxes.shown.size(), 1u) << "the close asks no second question";
    EXPECT_EQ(readSetting("Settings", "VerCheckFlag"), "False");
}

TEST_F(FileCommandsTest, UpdateCheckCancelledAtTheSavePromptRunsNothing) {
    MainWindow& w = start();
    // The script leaves ran.txt as a trace, so its absence shows that the checker was not started
    // after Cancel.
    test::writeScript(programFolder.path() / "uprelay", "touch ran.txt\nexit 3");
    data().report.CaseOrder = 2;
    notifier.boxes.scripted = {Answer::Cancel};
    w.menuAction("mnuHelpUpdate")->trigger();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(fs::exists(programFolder.path() / "ran.txt"));
}

TEST_F(FileCommandsTest, SettlementMoveAndImportSayWhenTheirWindowsAreMissing) {
    MainWindow& w = start();
    w.menuAction("mnuDataMov")->trigger();
    EXPECT_EQ(lastBox().text, "「沈下によるデータ移動」はまだ作られていません。");
    notifier.boxes.scripted = {Answer::No};
    w.menuAction("mnuFileOpenVEYBLK")->trigger();
    EXPECT_EQ(lastBox().caption, "確認");
    EXPECT_EQ(lastBox().text,
              "Dorrafelの壁体構成データを読み込みます\nこの操作を行うと現在のデータは初期化されます。よろしいですか？");
    // With an importer: the data set becomes untitled and the blocks come from the file.
    openOriginal(w);
    std::string imported;
    // The hook receives the chosen path and reports success. It only records the path, so no such
    // file has to exist.
    windowServices().importWallBlocks = [&](const std::string& p) {
        imported = p;
        return true;
    };
    notifier.boxes.scripted = {Answer::Yes};
    notifier.files = {"/q/wall.RJ3"};
    w.menuAction("mnuFileOpenVEYBLK")->trigger();
    EXPECT_EQ(imported, "/q/wall.RJ3");
    EXPECT_EQ(w.currentFile().name, "無題");
    // Opening a data file shows tab 3; after an import the window is back at tab 0, and the name
    // of the file opened before must be gone as well.
    EXPECT_EQ(w.tabNo(), 0);
    EXPECT_EQ(w.windowTitle().toStdString(), "Morvane6 Ver.0.1.0 - 無題");
}

}  // namespace
}  // namespace design
