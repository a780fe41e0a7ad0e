// The design program with old data sets, offscreen, as a user works: File -> Open on an old
// data set while another one is open, saving it in the current form and opening that again;
// damaged files that leave the open data set as it was.
#include "design/drawing/canvas.h"
#include "design/drawing/section_paint.h"
#include "design/legacy/legacy_fixtures.h"
#include "design/legacy/legacy_install.h"
#include "design/legacy/legacy_test_support.h"
#include "design/legacy/legacy_writers.h"
#include "design/legacy/wall_import.h"
#include "design/model/defaults.h"
#include "design/model/projectfile.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/settings.h"
#include "design/shell/startup.h"
#include "design/shell/test_support.h"

#include <QAction>

#include <gtest/gtest.h>

#include <set>

namespace design::legacy {
namespace {

namespace fs = std::filesystem;

// Runs the real main window against scripted dialogs and message boxes and checks the caption, the
// page shown, the painted section, the global data set and the work copy on disk. The fixture
// gives each test its own program and data folders and a fixed clock; a test calls start() first,
// then queues a path and triggers a menu action. Old files are generated at run time, by the walks
// or the fixture set, and the damaged ones are derived from intact ones.
const fs::path kExamples = fs::path(KZ_SOURCE_DIR) / "examples";

class LegacyWindowTest : public ::testing::Test {
protected:
    // The services and the recent-file settings outlive a test, so they are cleared before the
    // window starts. This also drops page hooks of an earlier test, whose lambdas refer to that
    // test's local counters.
    void SetUp() override {
        design::test::ensureApplication();
        deleteSettingSection("Recent Files2");
        deleteSettingSection("Recent Dirs");
        pageServices() = PageServices{};
        windowServices() = WindowServices{};
        design::test::copyProgramFolder(programFolder.path());
        fs::copy_file(kExamples / "caisson_breakwater.QJ3", dataFolder.path() / "caisson_breakwater.QJ3");
    }
    void TearDown() override { windowServices() = WindowServices{}; }

    MainWindow& start() {
        started = startProgram(programFolder.path(), notifier, &clock, {installLegacyImport});
        EXPECT_TRUE(started.window);
        return *started.window;
    }
    // The path is queued before the trigger because the scripted file dialog answers from
    // notifier.files while the action runs.
    void open(MainWindow& w, const fs::path& p) {
        notifier.files = {p.string()};
        w.menuAction("open")->trigger();
    }
    std::string caption(MainWindow& w) const { return w.windowTitle().toStdString(); }
    std::string workCopy() const { return design::test::readFile(programFolder.path() / "VEXJKN.ORG"); }

    // The block letters that the section picture shows.
    static std::set<std::string> lettersOnTheSection() {
        // Painting goes to a recording canvas, so the letters are read from the text operations
        // and not from pixels. Only one-character texts from A to T count; dimensions and longer
        // labels fall out. The paint works on the global data set and can change it: in automatic
        // mode it sets the wave upper limit level.
        RecordingCanvas canvas(sectionView().pictureWidth, sectionView().pictureHeight);
        paintSection(data(), sectionView(), {}, canvas);
        std::set<std::string> letters;
        for (const DrawOp& op : canvas.texts())
            if (op.text.size() == 1 && op.text[0] >= 'A' && op.text[0] <= 'T') letters.insert(op.text);
        return letters;
    }

    design::test::TempFolder programFolder, dataFolder;
    ScriptedShellNotifier notifier;
    platform::FixedClock clock{platform::makeTime(2026, 12, 16, 9, 5, 7)};
    // Declared last and so destroyed first: the window goes while the notifier, the clock and the
    // folders it was started with still exist.
    StartupResult started;
};

TEST_F(LegacyWindowTest, OpenAnOldDataSetSaveItAndOpenItAgain) {
    MainWindow& w = start();
    open(w, dataFolder.path() / "caisson_breakwater.QJ3");
    ASSERT_EQ(caption(w), "Morvane6 Ver.0.1.0 - caisson_breakwater");

    auto blockWall = std::make_unique<DataSet>();
    resetDataToDefaults(*blockWall);
    ASSERT_TRUE(loadProjectData(*blockWall, kExamples / "block_wall.QJ3").ok());
    // The current-form example is written as version 4004, a main file and four side files with
    // the same stem, so opening the .QJ2 has to find the other four beside it.
    const fs::path old = test::writeOldDataSet(*blockWall, 4004, dataFolder.path(), "block_wall");
    open(w, old);
    ASSERT_FALSE(notifier.dialogs.empty());
    EXPECT_NE(notifier.dialogs.back().filters.at(1).find("(*.QJ2)"), std::string::npos);
    // The message after << is evaluated only when the check fails, so shown[0] is read only if
    // there is a box.
    EXPECT_TRUE(notifier.boxes.shown.empty()) << notifier.boxes.shown[0].text;
    EXPECT_EQ(caption(w), "Morvane6 Ver.0.1.0 - block_wall");
    EXPECT_EQ(w.tabNo(), 3) << "the wall-composition page";
    EXPECT_EQ(lettersOnTheSection(), (std::set<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(data().blocks.slots[0].caisson.name, "セルラーブロック");

    // Saved in the current form under a new name, and opened again: the same data set.
    notifier.files = {(dataFolder.path() / "block_wall_6").string()};
    w.menuAction("add_save")->trigger();
    ASSERT_TRUE(fs::exists(dataFolder.path() / "block_wall_6.QJ3"));
    EXPECT_EQ(caption(w), "Morvane6 Ver.0.1.0 - block_wall_6");
    // A copy is needed because data() refers to the one open data set, which the next open
    // overwrites.
    auto saved = std::make_unique<DataSet>(data());
    open(w, dataFolder.path() / "block_wall_6.QJ3");
    EXPECT_TRUE(notifier.boxes.shown.empty());
    DataSet& again = data();
    EXPECT_EQ(again.working.DataVersion, 6013);
    // Equal in every value the project data file holds (outlines are rebuilt from the
    // dimensions, and an empty slot keeps no polygon values of the old file).
    EXPECT_EQ(projectDataLines(again, kSaveDataFile), projectDataLines(*saved, kSaveDataFile));
    EXPECT_EQ(lettersOnTheSection(), (std::set<std::string>{"A", "B", "C", "D", "E"}));
}

TEST_F(LegacyWindowTest, DamagedOldFilesLeaveTheOpenDataSetAsItWas) {
    MainWindow& w = start();
    open(w, dataFolder.path() / "caisson_breakwater.QJ3");
    // Taken once, before the loop: a change that slips through in one case also fails the cases
    // after it.
    const auto before = std::make_unique<DataSet>(data());
    const std::string title = caption(w), baseline = workCopy();
    const std::string name = w.currentFile().name;
    struct Case {
        const char* file;
        // Pointer to the member of the old data set that holds this file's lines, applied below as
        // set.*c.in.
        test::OldFile test::OldDataSet::*in;
        const char* damage;
        // Key into linesAfter for "letter" and "40000"; "cut" and "missing" never look it up and
        // leave it empty.
        const char* label;
    };
    using S = test::OldDataSet;
    // "letter" puts text where a number is expected. "40000" is a valid number but above 32767,
    // the largest 16-bit integer, so its label must point at an integer item: A6, the design
    // standard, is read with i16.
    const Case cases[] = {
        {".QJ2", &S::main, "cut", ""},
        {".QJ2", &S::main, "letter", "A11"},
        {".QJ2", &S::main, "40000", "A6"},
        {".QJ2", &S::main, "missing", ""},
        {".QH2", &S::intensity, "cut", ""},
        {".QH2", &S::intensity, "missing", ""},
        {".QB2", &S::wall, "letter", "s0.5"},
        {".QB2", &S::wall, "40000", "s0.1"},
        {".QB2", &S::wall, "missing", ""},
        {".QK2", &S::checkPoints, "cut", ""},
        {".QK2", &S::checkPoints, "missing", ""},
        {".QT2", &S::tsunami, "letter", "row"},
        {".QT2", &S::tsunami, "missing", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.damage);
        test::Folder dir;
        const test::OldDataSet set(4004);
        // All files are written intact first and then one is damaged, so the error can come only
        // from that one.
        const fs::path mainPath = set.write(dir.path(), "old");
        const fs::path damaged = dir / (std::string("old") + c.file);
        const test::OldFile& f = set.*c.in;
        std::vector<std::string> lines = f.lines;
        const std::string d = c.damage;
        if (d == "missing") {
            fs::remove(damaged);
        } else {
            if (d == "cut") lines.resize(lines.size() / 2);
            // linesAfter holds a count of lines, so minus one gives the zero-based index of the
            // last line counted: a count of 12 replaces lines[11], the twelfth line.
            if (d == "letter") lines[f.linesAfter.at(c.label) - 1] = "x";
            if (d == "40000") lines[f.linesAfter.at(c.label) - 1] = "40000";
            ASSERT_TRUE(platform::writeTextLines(damaged, lines));
        }
        const char* expected = d == "missing" ? "OpenError" : "ReadError";
        notifier.boxes.shown.clear();
        // The main file is opened in every case, even when a side file is the damaged one; the box
        // must still name the damaged file.
        open(w, mainPath);
        ASSERT_EQ(notifier.boxes.shown.size(), 1u);
        EXPECT_EQ(notifier.boxes.shown[0].caption, expected);
        EXPECT_NE(notifier.boxes.shown[0].text.find("[" + damaged.string() + "]"), std::string::npos);
        EXPECT_TRUE(data() == *before);
        EXPECT_EQ(caption(w), title);
        EXPECT_EQ(w.currentFile().name, name);
        EXPECT_EQ(workCopy(), baseline);
    }
}

TEST_F(LegacyWindowTest, ImportTheWallBlocksOfASiblingDataFile) {
    MainWindow& w = start();
    open(w, dataFolder.path() / "caisson_breakwater.QJ3");
    auto example = std::make_unique<DataSet>(data());
    // A sibling data file made from the example, and one cut in the middle.
    std::vector<std::string> rj3 = {"5004", "#壁体構成"};
    for (const std::string& l : test::writtenLines([&](ItemWalk& iw) { walkSiblingBlockTable(iw, *example); }))
        rj3.push_back(l);
    ASSERT_TRUE(platform::writeTextLines(dataFolder.path() / "quay.RJ3", rj3));
    // Keeps the first half, so the version and heading are still there and reading fails inside
    // the block table.
    ASSERT_TRUE(platform::writeTextLines(dataFolder.path() / "damaged.RJ3",
                                         std::vector<std::string>(rj3.begin(), rj3.begin() + rj3.size() / 2)));

    const std::string title = caption(w), baseline = workCopy();
    int fills = 0;
    pageServices().fillDesignConditionsPage = [&] { ++fills; };
    // One Yes answers the confirmation; the error box comes second, hence two boxes in this order.
    notifier.boxes.scripted = {platform::Answer::Yes};
    notifier.files = {(dataFolder.path() / "damaged.RJ3").string()};
    w.menuAction("mnuFileOpenVEYBLK")->trigger();
    ASSERT_EQ(notifier.boxes.shown.size(), 2u);
    EXPECT_EQ(notifier.boxes.shown[0].caption, "確認");
    EXPECT_EQ(notifier.boxes.shown[1].caption, "インポートエラー");
    EXPECT_EQ(notifier.boxes.shown[1].text, "壁体構成データ読み込み中にエラーが発生しました。\n[" +
                                                (dataFolder.path() / "damaged.RJ3").string() + "]");
    EXPECT_TRUE(data() == *example);
    EXPECT_EQ(caption(w), title);
    EXPECT_EQ(workCopy(), baseline);
    EXPECT_EQ(fills, 0) << "the pages keep what they show";

    // Every page is filled from the new data set, the wave-force trial page too.
    int waveForceTrialFills = 0;
    // The hook is installed only after the failed import, so the count of 1 below belongs to the
    // successful one alone.
    pageServices().fillWaveForceTrialPage = [&] { ++waveForceTrialFills; };
    notifier.boxes.shown.clear();
    notifier.boxes.scripted = {platform::Answer::Yes};
    notifier.files = {(dataFolder.path() / "quay.RJ3").string()};
    w.menuAction("mnuFileOpenVEYBLK")->trigger();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u) << "the question only";
    EXPECT_EQ(waveForceTrialFills, 1);
    // The imported blocks make a new untitled data set; the caption does not take the name of
    // quay.RJ3.
    EXPECT_EQ(caption(w), "Morvane6 Ver.0.1.0 - 無題");
    EXPECT_EQ(w.tabNo(), 0) << "the design-conditions page";
    EXPECT_EQ(lettersOnTheSection(), (std::set<std::string>{"A", "B"}));
    // The example's blocks and shapes in a data set that is new in all else.
    auto expected = test::defaultDataSet();
    expected->blocks = example->blocks;
    expected->shapes = example->shapes;
    // Taken from the result itself, so the comparison below says nothing about the working values;
    // it covers the blocks, the shapes and the defaults of the rest.
    expected->working = data().working;
    // The section's paint puts the crest level of automatic mode at the top of the wall.
    ASSERT_EQ(expected->conditions.waveUpperLimitMode, 0);
    expected->conditions.waveUpperLimitLevel = sectionView().blockYMax;
    EXPECT_TRUE(data() == *expected);
    EXPECT_NE(workCopy(), baseline) << "the baseline of the new data set";
}

}  // namespace
}  // namespace design::legacy
