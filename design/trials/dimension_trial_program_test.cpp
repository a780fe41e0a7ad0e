// The dimension trial in the whole program, as a new user would run it: the example saved
// under a name, "寸法トライアル" with the real engine, the elements marked with the mouse or
// an element file beside the data file.
#include "design/trials/dimension_trial_window.h"

#include "design/drawing/section_view.h"
#include "design/model/defaults.h"
#include "design/model/block_outline.h"
#include "design/model/projectfile.h"
#include "design/results/result_file.h"
#include "design/shell/mainwindow.h"
#include "design/shell/page_test_support.h"
#include "design/shell/runner.h"
#include "design/shell/startup.h"
#include "design/shell/test_support.h"
#include "design/trials/trial_mark_dialog.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> items(const std::string& line) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = line.find(',', from);
        // The check point's "(x,level)" holds a comma inside its quotes.
        if (comma != std::string::npos && line[from] == '"' && line.find('"', from + 1) > comma) {
            const std::size_t end = line.find('"', from + 1);
            out.push_back(line.substr(from, end + 1 - from));
            from = end + 2;
            continue;
        }
        out.push_back(line.substr(from, comma == std::string::npos ? comma : comma - from));
        if (comma == std::string::npos) return out;
        from = comma + 1;
    }
}

// The element file of the test: on check point b, caisson A (slot 0) deformed and b's rear
// toe moved; nothing on a.
const char kElementFile[] = "0\r\n0\r\n0\r\n0\r\n2\r\n0\r\n0\r\n0\r\n1\r\n1\r\n0,2\r\n1\r\n1,0,0,1,0\r\n";

// The program started afresh on the copy of the program folder, `dataFile` opened.
StartupResult startOn(const fs::path& program, const fs::path& dataFile, ScriptedShellNotifier& notifier) {
    dimensionTrialSettings() = {};
    StartupResult started = startProgram(program, notifier, nullptr, {installDimensionTrial});
    if (started.window) started.window->openDataFile(dataFile.string(), 1);
    return started;
}

// Runs a trial of 3 steps of 0.1 in the window shown by the main window's command, then
// presses `close` ("CmdEnd_0" or "CmdEnd_1").
void runTrial(MainWindow& main, const char* close, bool& shown) {
    test::whenShown<DimensionTrialWindow>([close, &shown](DimensionTrialWindow& w) {
        shown = true;
        EXPECT_TRUE(w.methodOption(0)->isChecked());
        w.countBox()->setText("3");
        w.pitchBox()->setText("0.1");
        w.button("CmdTrial")->click();
        w.button(close)->click();
    });
    main.dimensionTrialCommand();
}

TEST(DimensionTrialProgram, ThreeTrialsOnTheExampleWithTheRealEngine) {
    test::ensureApplication();
    resetServices();
    test::TempFolder folder, dataFolder;
    test::copyProgramFolder(folder.path());
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3",
                  dataFolder.path() / "breakwater.QJ3");
    test::writeFile(dataFolder.path() / "breakwater.SPT", kElementFile);
    ScriptedShellNotifier notifier;
    StartupResult started = startOn(folder.path(), dataFolder.path() / "breakwater.QJ3", notifier);
    ASSERT_TRUE(started.window);
    MainWindow& main = *started.window;
    ASSERT_EQ(main.currentFile().name, "breakwater");
    DataSet& ds = data();
    main.storeCurrentPage(-1);
    const DataSet example = ds;
    const std::size_t boxesBefore = notifier.boxes.shown.size();

    bool shown = false;
    runTrial(main, "CmdEnd_1", shown);
    ASSERT_TRUE(shown);
    ASSERT_EQ(notifier.boxes.shown.size(), boxesBefore + 1) << notifier.boxes.shown.back().text;
    EXPECT_EQ(notifier.boxes.shown.back().text, "トライアル終了");
    EXPECT_TRUE(ds == example) << "キャンセル gives back the data set exactly";

    const auto lines = platform::readTextLines(dataFolder.path() / "breakwater_SPTrial.CSV");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 9u) << "two header lines, trials 0-3 of b, an empty line, a and b";
    const auto header = items((*lines)[1]);
    ASSERT_EQ(header.size(), 60u) << "59 items, each followed by a comma";
    // Six cases of two items, then the block group.
    const std::vector<std::string> block(header.begin() + 16, header.begin() + 21);
    EXPECT_EQ(block, (std::vector<std::string>{"\"A室\"", "\"B室\"", "\"C室\"", "\"D室\"", "\"幅\""}));
    // Rooms and width per trial, worked by hand: inner width 16.0 - 2 x 0.5 - 3 x 0.2 = 14.4.
    const std::vector<std::vector<std::string>> rooms = {{"3.6", "3.6", "3.6", "3.6", "16"},
                                                         {"3.6", "3.65", "3.65", "3.6", "16.1"},
                                                         {"3.6", "3.7", "3.7", "3.6", "16.2"},
                                                         {"3.65", "3.7", "3.7", "3.65", "16.3"}};
    for (int S = 0; S < 4; ++S) {
        const auto row = items((*lines)[static_cast<std::size_t>(2 + S)]);
        EXPECT_EQ(row[0], "\"b\"");
        EXPECT_EQ(row[2], std::to_string(S));
        EXPECT_EQ(std::vector<std::string>(row.begin() + 16, row.begin() + 21), rooms[static_cast<std::size_t>(S)])
            << "trial " << S;
    }
    EXPECT_EQ((*lines)[6], "");
    EXPECT_EQ(items((*lines)[7])[0], "\"a\"");
    EXPECT_EQ(items((*lines)[8])[0], "\"b\"");
    EXPECT_EQ(items((*lines)[8])[2], "") << "the closing rows carry no trial number";

    // Trial 3 against a plain run of the example widened by hand and its toe moved 0.3 m.
    DataSet by;
    resetDataToDefaults(by);
    ASSERT_TRUE(loadProjectData(by, fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3").ok());
    by.working.ProgramFolder = folder.path().string();
    CaissonBlockPart& c = by.blocks.slots[0].caisson;
    c.width = 16.3;
    c.roomWidthsTransverse[0] = c.roomWidthsTransverse[3] = 3.65;
    c.roomWidthsTransverse[1] = c.roomWidthsTransverse[2] = 3.7;
    by.checkPoints.records[1].rearToeX = 18.3;
    for (int s = 0; s < 20; ++s) buildBlockOutline(by, s), computeBlockLabelPoint(by, s);
    ASSERT_TRUE(saveProjectData(by, "CAL", kSaveWorkCopy).ok());
    ASSERT_EQ(runChildProgram(folder.path(), "QMSCAL.EXE", 0), 0);
    const ResultFileRead plain = readResultFile(folder.path());
    ASSERT_EQ(plain.status, ResultFileRead::Ok);
    const auto trial3 = items((*lines)[5]);
    std::size_t at = 3;
    for (const ResultFileBlock& b : plain.file.blocks) {
        const ResultFilePoint& p = b.points[1];
        EXPECT_DOUBLE_EQ(*platform::parseReal(trial3[at]), p.sliding[0].value) << "case " << b.tideIndex << b.caseCode;
        EXPECT_DOUBLE_EQ(*platform::parseReal(trial3[at + 1]), p.overturning[0].value);
        at += 2;
    }
    EXPECT_EQ(at, 15u) << "six cases";

    // Opened again: the settings of the last trial; "適用" keeps the widened caisson.
    shown = false;
    test::whenShown<DimensionTrialWindow>([&shown](DimensionTrialWindow& w) {
        shown = true;
        EXPECT_EQ(w.countBox()->text().toStdString(), "3");
        EXPECT_EQ(w.pitchBox()->text().toStdString(), "0.1");
        w.button("CmdTrial")->click();
        w.button("CmdEnd_0")->click();
    });
    main.dimensionTrialCommand();
    ASSERT_TRUE(shown);
    EXPECT_NEAR(ds.blocks.slots[0].caisson.width, 16.3, 1e-9);
    EXPECT_NEAR(ds.checkPoints.records[1].rearToeX, 18.3, 1e-9);
    EXPECT_EQ(ds.blocks.slots[1].blockType, kBlockArbitrary) << "the crown stays an arbitrary shape";
    resetServices();
}

TEST(DimensionTrialProgram, AnUntitledDataSetWritesUnderTheUntitledStem) {
    test::ensureApplication();
    resetServices();
    test::TempFolder folder;
    test::copyProgramFolder(folder.path());
    // The example as the initial data file: the program starts on it, untitled.
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3", folder.path() / "初期値.QJ3");
    test::writeFile(folder.path() / "untitled.SPT", kElementFile);
    ScriptedShellNotifier notifier;
    dimensionTrialSettings() = {};
    StartupResult started = startProgram(folder.path(), notifier, nullptr, {installDimensionTrial});
    ASSERT_TRUE(started.window);
    MainWindow& main = *started.window;
    ASSERT_EQ(main.currentFile().name, "無題");
    bool shown = false;
    test::whenShown<DimensionTrialWindow>([&shown](DimensionTrialWindow& w) {
        shown = true;
        EXPECT_EQ(w.elements().sets[1].blockElementKind[0], kMembersDeformed) << "read from the untitled stem";
        w.button("CmdTrial")->click();
        w.button("CmdEnd_1")->click();
    });
    main.dimensionTrialCommand();
    ASSERT_TRUE(shown);
    EXPECT_EQ(test::readFile(folder.path() / "DT_PATH"), (folder.path() / "untitled").string() + "\r\n");
    const auto lines = platform::readTextLines(folder.path() / "untitled_SPTrial.CSV");
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 6u) << "two header lines, trial 0 of b, the closing part";
    resetServices();
}

// A left click on the window's picture at the world point (x, level).
void clickOnPicture(DimensionTrialWindow& w, double x, double level) {
    const QPointF at(trialScreenX(w.view(), x) / 15, trialScreenY(w.view(), level) / 15);
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, w.picture()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.picture(), &e);
    }
}

// The trial table file of 3 trials of 0.1 m on the example saved as `data`, with the element
// file that lies beside it, in a program started afresh.
std::string threeTrialTableFile(const fs::path& program, const fs::path& data) {
    ScriptedShellNotifier notifier;
    StartupResult started = startOn(program, data, notifier);
    if (!started.window) return "no program";
    bool shown = false;
    runTrial(*started.window, "CmdEnd_1", shown);
    resetServices();
    return shown ? test::readFile(fs::path(data).replace_extension().string() + "_SPTrial.CSV") : "no window";
}

TEST(DimensionTrialProgram, ElementsMarkedWithTheMouseAsANewUserWould) {
    test::ensureApplication();
    resetServices();
    test::TempFolder folder, dataFolder, handFolder;
    test::copyProgramFolder(folder.path());
    const fs::path example = fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3";
    fs::copy_file(example, dataFolder.path() / "breakwater.QJ3");
    {
        ScriptedShellNotifier notifier;
        StartupResult started = startOn(folder.path(), dataFolder.path() / "breakwater.QJ3", notifier);
        ASSERT_TRUE(started.window);
        MainWindow& main = *started.window;
        ASSERT_EQ(main.currentFile().name, "breakwater");
        const DataSet& ds = data();

        // On check point b: "ブロック変形", a click on caisson A; "検討点", a click on b and
        // its rear toe ticked in the mark dialog; "適用".
        bool shown = false;
        QImage image;
        QRect picture;
        test::whenShown<DimensionTrialWindow>([&](DimensionTrialWindow& w) {
            shown = true;
            w.button("CmnKntDsp_1")->click();
            EXPECT_EQ(w.checkPointBox()->text().toStdString(), "2");
            w.modeOption(0)->click();
            double ax = 0, ay = 0;
            ASSERT_TRUE(blockLabelPoint(ds, 0, ax, ay));
            clickOnPicture(w, ax, ay);
            w.modeOption(2)->click();
            test::whenShown<TrialMarkDialog>([](TrialMarkDialog& d) {
                d.box(2)->setChecked(true);
                d.findChild<QPushButton*>("Command1_0")->click();
            });
            const CheckPointRecord& b = ds.checkPoints.records[1];
            clickOnPicture(w, b.pointX[0], b.pointLevel[0]);
            // Mode 30 hides the element colours: the picture is kept in the block mode.
            w.modeOption(0)->click();
            image = w.grab().toImage();
            picture = w.picture()->geometry();
            w.button("CmdEnd_0")->click();
        });
        main.dimensionTrialCommand();
        ASSERT_TRUE(shown);
        EXPECT_EQ(test::readFile(dataFolder.path() / "breakwater.SPT"), kElementFile)
            << "the same element file as the one written by hand";

        const fs::path artefacts = fs::path(KZ_PROGRAM_DIR).parent_path() / "test-artefacts";
        fs::create_directories(artefacts);
        image.save(QString::fromStdString((artefacts / "dimension_trial_window.png").string()));
        // Inside the picture: the section in white, caisson A in light magenta, the grid.
        int lit = 0, magenta = 0;
        for (int y = picture.top(); y <= picture.bottom(); ++y)
            for (int x = picture.left(); x <= picture.right(); ++x) {
                const QRgb p = image.pixel(x, y) & 0xffffff;
                lit += p != 0;
                magenta += p == 0xff00ff;
            }
        EXPECT_GT(lit, 2000);
        EXPECT_GT(magenta, 100) << "the caisson that deforms";

        // Reopened: 3 trials of 0.1 m.
        shown = false;
        runTrial(main, "CmdEnd_1", shown);
        ASSERT_TRUE(shown);
        resetServices();
    }

    // The same trial table file as from the element file written by hand.
    fs::copy_file(example, handFolder.path() / "breakwater.QJ3");
    test::writeFile(handFolder.path() / "breakwater.SPT", kElementFile);
    const std::string marked = test::readFile(dataFolder.path() / "breakwater_SPTrial.CSV");
    const std::string byHand = threeTrialTableFile(folder.path(), handFolder.path() / "breakwater.QJ3");
    EXPECT_GT(marked.size(), 500u);
    EXPECT_EQ(marked, byHand);
}

}  // namespace
}  // namespace design
