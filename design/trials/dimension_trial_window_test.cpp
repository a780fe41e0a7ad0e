// The dimension-trial window driven offscreen over the example, with a stand-in engine that
// writes the result files of each step.
#include "design/trials/dimension_trial_window.h"

#include "design/shell/page_test_support.h"
#include "design/trials/trial_test_support.h"
#include "design/widgets/view_grid.h"
#include "platform/textfile.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;
using test::StepCase;

std::string s(const QString& t) { return t.toStdString(); }

class DimensionTrialWindowTest : public test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        loadExample("caisson_breakwater");
        ds.working.ProgramFolder = folder.path().string();
        dimensionTrialSettings() = {};
        stem = (data.path() / "breakwater").string();
    }

    // Opens the window (not shown); the stand-in engine finds verdict code `code` for both
    // check points in the example's first case and calls `during` while it runs.
    std::unique_ptr<DimensionTrialWindow> open() {
        auto w = std::make_unique<DimensionTrialWindow>(parent.get(), ds, notifier, folder.path(), stem);
        w->load();
        DimensionTrialWindow* p = w.get();
        w->runEngine = [this, p](std::string_view) {
            const int step = runs++;
            if (during) during(*p, step);
            if (step == failAt) return 1;
            const std::vector<StepCase> cases = {{0, 0, {{1.0, 1, 2.0, 0}, {0.9 + 0.05 * step, 1, 2.5, 0}}}};
            platform::writeTextLines(folder.path() / "VEXRES.DAT", test::resultFileLines(cases));
            platform::writeTextLines(folder.path() / "VEXHSK.DAT", test::eccentricFileLines(cases));
            return 0;
        };
        return w;
    }

    // Element file marking, on check point b, caisson A deformed and b's rear toe.
    void writeElementFile(const std::string& settings = "0\r\n3\r\n0.1\r\n0\r\n") {
        test::writeFile(stem + ".SPT", settings + "2\r\n0\r\n0\r\n0\r\n1\r\n1\r\n0,2\r\n1\r\n1,0,0,1,0\r\n");
    }

    std::vector<std::string> tableFile() {
        auto lines = platform::readTextLines(stem + "_SPTrial.CSV");
        return lines ? *lines : std::vector<std::string>{};
    }

    test::TempFolder folder, data;
    std::string stem;
    int runs = 0, failAt = -1;
    std::function<void(DimensionTrialWindow&, int)> during;
};

TEST_F(DimensionTrialWindowTest, FirstOpeningWithoutAnElementFile) {
    const DataSet before = ds;
    auto w = open();
    EXPECT_EQ(s(w->countBox()->text()), "0");
    EXPECT_EQ(s(w->pitchBox()->text()), "0.0");
    EXPECT_FALSE(w->judgementBox()->isChecked());
    EXPECT_TRUE(w->methodOption(0)->isChecked());
    EXPECT_EQ(s(w->checkPointBox()->text()), "1");
    EXPECT_EQ(w->width(), 800) << "12000 twips: the table lies beyond";
    EXPECT_EQ(w->picture()->geometry(), QRect(20, 20, 529, 497));
    // Block B of the example is a rectangle: an arbitrary shape of four corners while the
    // window is open.
    ASSERT_EQ(before.blocks.slots[1].blockType, kBlockRectangle);
    EXPECT_EQ(ds.blocks.slots[1].blockType, kBlockArbitrary);
    EXPECT_EQ(ds.blocks.slots[1].polygon.vertexCount, 4);
    // The table: the example's six cases (crest and both earthquakes at two tides), rows of
    // check points a and b.
    ViewGrid* g = w->grid();
    EXPECT_EQ(s(g->text(0, 2)), "H.W.L.");
    EXPECT_EQ(s(g->text(2, 4)), "港外側");
    EXPECT_EQ(g->columnWidth(3), 0) << "the wave trough is not examined";
    EXPECT_EQ(g->rowHeight(6), 240);
    EXPECT_EQ(g->rowHeight(7), 0);
    EXPECT_EQ(s(g->text(5, 0)), "検討点b");
    // "<" on the first check point shows the last, ">" on the last the first.
    w->button("CmnKntDsp_0")->click();
    EXPECT_EQ(s(w->checkPointBox()->text()), "2");
    w->button("CmnKntDsp_1")->click();
    EXPECT_EQ(s(w->checkPointBox()->text()), "1");
    // "キャンセル": the data set as it was, and the element file written.
    w->button("CmdEnd_1")->click();
    EXPECT_TRUE(ds == before);
    EXPECT_TRUE(fs::exists(stem + ".SPT"));
}

TEST_F(DimensionTrialWindowTest, AnElementFileSetsTheSettingsAndTheSets) {
    writeElementFile("1\r\n20\r\n0.05\r\n1\r\n");
    auto w = open();
    EXPECT_EQ(s(w->countBox()->text()), "20");
    EXPECT_EQ(s(w->pitchBox()->text()), "0.05");
    EXPECT_TRUE(w->judgementBox()->isChecked());
    EXPECT_TRUE(w->methodOption(1)->isChecked());
    EXPECT_EQ(s(w->checkPointBox()->text()), "2") << "method 1 opens on the last check point";
    EXPECT_EQ(w->elements().sets[1].blockElementKind[0], kMembersDeformed);
    EXPECT_EQ(w->elements().sets[1].moveRearToe[1], 1);
    // The reset asks; Cancel keeps the set, OK clears it.
    notifier.boxes.scripted = {platform::Answer::Cancel, platform::Answer::Ok};
    w->button("CmdEleClear")->click();
    EXPECT_EQ(w->elements().sets[1].blockElementKind[0], kMembersDeformed);
    w->button("CmdEleClear")->click();
    EXPECT_EQ(w->elements().sets[1].blockElementKind[0], kNoElement);
    ASSERT_EQ(notifier.boxes.shown.size(), 2u);
    EXPECT_EQ(notifier.boxes.shown[0].caption, "リセット");
    EXPECT_EQ(notifier.boxes.shown[0].text, "現在表示中の検討点の設定要素を初期化しますか？");
}

TEST_F(DimensionTrialWindowTest, ADamagedElementFileIsToldAndNotRead) {
    dimensionTrialSettings() = {0, 5, 0.2, 0};
    test::writeFile(stem + ".SPT", "1\r\n20\r\n0.05\r\n1\r\n2\r\n0\r\n1\r\n25,1\r\n");
    auto w = open();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_NE(notifier.boxes.shown[0].text.find("(8行目)"), std::string::npos) << notifier.boxes.shown[0].text;
    EXPECT_EQ(s(w->countBox()->text()), "5") << "the settings kept";
    EXPECT_TRUE(w->elements() == TrialElementTable{}) << "the sets cleared";
}

TEST_F(DimensionTrialWindowTest, ATrialShowsEachStepAndDisablesTheRest) {
    writeElementFile();
    auto w = open();
    w->countBox()->setText("3");
    w->pitchBox()->setText("0.1");
    const int tableWidth = w->grid()->width();
    during = [&](DimensionTrialWindow& win, int step) {
        EXPECT_TRUE(win.running());
        EXPECT_EQ(s(win.button("CmdTrial")->text()), "中止");
        EXPECT_TRUE(win.button("CmdTrial")->isEnabled());
        for (const char* name : {"CmdResult", "CmdEnd_0", "CmdEnd_1", "CmdEleClear", "Option1_0"})
            EXPECT_FALSE(win.button(name)->isEnabled()) << name;
        EXPECT_FALSE(win.countBox()->isEnabled());
        EXPECT_EQ(s(win.instructionLine()->text()), "検討点 b  試行 " + std::to_string(step) + " / 3");
        EXPECT_EQ(s(win.checkPointBox()->text()), "2");
        EXPECT_GT(win.width(), 800 + tableWidth - 5) << "the table comes into view";
    };
    w->button("CmdTrial")->click();
    EXPECT_EQ(runs, 4);
    EXPECT_FALSE(w->running());
    EXPECT_EQ(s(w->button("CmdTrial")->text()), "トライアル");
    EXPECT_TRUE(w->button("CmdEnd_0")->isEnabled());
    EXPECT_EQ(w->width(), 800);
    // The table after trial 3: b's sliding 0.9 + 0.15 = 1.05 fails (red), overturning passes.
    ViewGrid* g = w->grid();
    EXPECT_EQ(s(g->text(0, 0)), "試行回数 3回");
    EXPECT_EQ(s(g->text(1, 1)), "増分 0.3m");
    EXPECT_EQ(s(g->text(5, 2)), "1.050");
    EXPECT_EQ(g->foreColor(5, 2), QColor(255, 0, 0));
    EXPECT_EQ(s(g->text(6, 2)), "2.500");
    EXPECT_EQ(g->foreColor(6, 2), QColor(0, 0, 255));
    EXPECT_NEAR(ds.blocks.slots[0].caisson.width, 16.3, 1e-9);
    EXPECT_EQ(notifier.boxes.shown.back().text, "トライアル終了");
    // "結果表示" hands the table file to the desktop.
    w->button("CmdResult")->click();
    ASSERT_EQ(notifier.opened.size(), 1u);
    EXPECT_EQ(notifier.opened[0], stem + "_SPTrial.CSV");
    // "適用" keeps the changed data set.
    w->button("CmdEnd_0")->click();
    EXPECT_NEAR(ds.blocks.slots[0].caisson.width, 16.3, 1e-9);
}

TEST_F(DimensionTrialWindowTest, StopAndCloseBoxWhileATrialRuns) {
    writeElementFile();
    const DataSet before = ds;
    // "中止" clicked while trial 1 runs: that step is written, no further increment.
    {
        auto w = open();
        w->countBox()->setText("3");
        w->pitchBox()->setText("0.1");
        during = [](DimensionTrialWindow& win, int step) {
            if (step == 1) win.button("CmdTrial")->click();
        };
        w->button("CmdTrial")->click();
        EXPECT_EQ(runs, 2);
        EXPECT_NEAR(ds.blocks.slots[0].caisson.width, 16.1, 1e-9);
        const auto lines = tableFile();
        ASSERT_EQ(lines.size(), 7u) << "two header lines, rows 0 and 1, the closing part";
        EXPECT_EQ(lines[4], "");
        EXPECT_EQ(notifier.boxes.shown.back().text, "トライアルを中止しました。");
        w->button("CmdEnd_1")->click();
        EXPECT_TRUE(ds == before);
    }
    // The close box does the same and leaves the window open.
    {
        runs = 0;
        auto w = open();
        w->countBox()->setText("3");
        during = [](DimensionTrialWindow& win, int step) {
            if (step == 0) win.reject();
        };
        w->button("CmdTrial")->click();
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(w->result(), 0);
        EXPECT_EQ(notifier.boxes.shown.back().text, "トライアルを中止しました。");
    }
}

TEST_F(DimensionTrialWindowTest, AnEngineThatFailsStopsTheTrial) {
    writeElementFile();
    failAt = 1;
    auto w = open();
    w->countBox()->setText("3");
    w->pitchBox()->setText("0.1");
    w->button("CmdTrial")->click();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(ds.blocks.slots[0].caisson.width, 16.0) << "the increment of trial 1 undone";
    ASSERT_FALSE(notifier.boxes.shown.empty());
    EXPECT_EQ(notifier.boxes.shown.back().text,
              "検討点 b  試行 1: 計算が正常に終了しませんでした。(終了コード 1)\nトライアルを中止します。");
    EXPECT_FALSE(w->running());
}

TEST_F(DimensionTrialWindowTest, TrialCountsOutsideTheirRangeAreRefused) {
    writeElementFile();
    auto w = open();
    for (const char* typed : {"-1", "32768", "1e9"}) {
        w->countBox()->setText(typed);
        w->button("CmdTrial")->click();
        EXPECT_EQ(runs, 0) << typed;
        EXPECT_EQ(notifier.boxes.shown.back().text, "試行回数は0～32767の範囲で入力して下さい。");
    }
    // Without a table file "結果表示" says so.
    w->button("CmdResult")->click();
    EXPECT_EQ(notifier.boxes.shown.back().text, "寸法トライアル結果ファイルが見つかりません。\n計算を実行して下さい。");
}

}  // namespace
}  // namespace design
