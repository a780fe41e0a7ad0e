// The tsunami water-level trial in the whole program, as a new user would work: the example
// opened, its history shown in the chart from page 7 and closed by "終了", the trial run by
// the real engine, the result window compared with the summary file the engine wrote, and
// the report made with three ranked rows.
#include "design/trials/trial_chart_windows.h"
#include "design/trials/tsunami_results_window.h"

#include "design/model/fixedtext.h"
#include "design/pages/tsunami_trial_page.h"
#include "design/pages/wave_conditions_page.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/view_grid.h"
#include "platform/textfile.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;

// Acts on a modal dialog of type `Dialog` once one is shown, looking for it while the
// program runs (the engine's run processes events before the window opens).
template <class Dialog, class F>
void whenOpened(F act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* d = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (!d) return;
        timer->stop();
        timer->deleteLater();
        act(*d);
    });
    timer->start(50);
}

TEST(TsunamiTrialProgram, ChartTrialResultsAndReportOnTheExample) {
    test::ProgramOnExample program("caisson_tsunami", {installWaveConditionsPage, installTsunamiTrialPage,
                                                       installWaterLevelChart, installTsunamiResultsWindow});
    ASSERT_TRUE(program.started.window);
    MainWindow& w = program.window();
    w.openDataFile(program.original.string(), 1);
    ASSERT_EQ(w.currentFile().name, "caisson_tsunami");
    w.pageButton(kPageTsunamiTrial)->click();
    ASSERT_EQ(data().waterLevelHistory.rowCount, 121);

    // The chart of the history: front 1.8 + 4.2 sin(2 pi t / 600), back 1.8 + 1.5 sin(2 pi
    // (t - 60) / 600) every 10 s to 1200 s. Front +6.0 at 150 s, -2.4 at 450 s. The largest
    // push difference at t = 120: front 1.8 + 4.2 sin(0.4 pi) = 5.794, back 1.8 + 1.5
    // sin(0.2 pi) = 2.682, 3.112; the largest pull difference at 420 s: front 1.8 + 4.2
    // sin(1.4 pi) = -2.194, back 1.8 + 1.5 sin(1.2 pi) = 0.918, 3.112. The least difference
    // -3.112, half a pitch lower -4.112, gives -6; +6.0 + 1 = 7 gives 8.
    bool shown = false;
    test::whenShown<WaterLevelChartWindow>([&](WaterLevelChartWindow& chart) {
        shown = true;
        const ChartAxes& a = chart.state().axes;
        EXPECT_DOUBLE_EQ(a.valueMin, -6.0);
        EXPECT_DOUBLE_EQ(a.valueMax, 8.0);
        EXPECT_DOUBLE_EQ(a.timeMin, 0.0);
        EXPECT_DOUBLE_EQ(a.timeMax, 1200.0);
        const std::string extremes = chart.extremesLabel()->text().toStdString();
        EXPECT_NE(extremes.find(" 最高水位   +6.000 (  150.0)"), std::string::npos) << extremes;
        EXPECT_NE(extremes.find(" 最低水位   -2.400 (  450.0)"), std::string::npos) << extremes;
        const QStringList push = chart.differenceTable(0)->toPlainText().split('\n');
        const QStringList pull = chart.differenceTable(1)->toPlainText().split('\n');
        ASSERT_GE(push.size(), 3);
        ASSERT_GE(pull.size(), 3);
        EXPECT_EQ(push[2].toStdString(), "  3.112    120.0  +5.794  +2.682");
        EXPECT_EQ(pull[2].toStdString(), "  3.112    420.0  -2.194  +0.918");
        chart.endButton()->click();
    });
    w.findChild<QPushButton*>("Cmd_TuTrlWtl_1")->click();
    ASSERT_TRUE(shown);
    const QImage bitmap(QString::fromStdString((program.programFolder.path() / "TSUWTL.BMP").string()));
    EXPECT_EQ(bitmap.width(), 751);
    EXPECT_EQ(bitmap.height(), 352);
    EXPECT_EQ(data().working.WaterLevelChartFile, "TSUWTL.BMP");

    // The trial by the engine; the result window opens when it ends.
    bool results = false;
    whenOpened<TsunamiResultsWindow>([&](TsunamiResultsWindow& r) {
        results = true;
        const auto lines = platform::readTextLines(program.dataFolder.path() / "caisson_tsunami_TURES.CSV");
        ASSERT_TRUE(lines);
        ASSERT_GE(lines->size(), 5u);
        EXPECT_EQ((*lines)[0], "#0004");
        const int points = std::stoi((*lines)[2]);
        EXPECT_EQ(r.trialData().checkPointCount, points);
        // The head row of each list in the file's order against the grid's group head.
        std::size_t at = 3;
        for (int d = 0; d < 2; ++d)
            for (int c = 0; c < 2; ++c)
                for (int k = 0; k < points; ++k) {
                    ASSERT_LT(at, lines->size());
                    const int n = std::stoi((*lines)[at]);
                    ViewGrid* g = r.rankGrid(2 * d + c);
                    int head = 1;
                    for (int before = 0; before < k; ++before) head += r.trialData().list(d, before, c).count;
                    if (n > 0) {
                        const std::vector<std::string> items = commaItems((*lines)[at + 1]);
                        EXPECT_EQ(g->text(head, 0), "+");
                        EXPECT_DOUBLE_EQ(g->text(head, 2).toDouble(), std::round(std::stod(items[0]) * 1000) / 1000);
                        EXPECT_DOUBLE_EQ(g->text(head, 4).toDouble(), std::round(std::stod(items[2]) * 10) / 10);
                        EXPECT_DOUBLE_EQ(g->text(head, 5).toDouble(), std::round(std::stod(items[3]) * 1000) / 1000);
                    }
                    at += 1 + static_cast<std::size_t>(n);
                }
        // The report with three ranked rows.
        test::whenShown<TrialRankDialog>([](TrialRankDialog& rank) {
            EXPECT_EQ(rank.rankBox()->text(), "1");
            rank.rankBox()->setText("3");
            rank.okButton()->click();
        });
        r.reportButton()->click();
        r.closeButton()->click();
    });
    windowServices().runTsunamiTrial();
    ASSERT_TRUE(results);
    EXPECT_TRUE(program.notifier.boxes.anyTextContains("帳票作成 終了"));
    const auto page = platform::readTextLines(program.programFolder.path() / "24TRIAL.PDT");
    ASSERT_TRUE(page);
    EXPECT_EQ((*page)[0], "水位トライアル結果");
    // 751 x 352: s = 1300 / 352 = 3.6932 (3800 / 751 = 5.06 is larger); W = 2773.6 -> 2774.
    const auto list = platform::readTextLines(program.programFolder.path() / "24TRIAL.PZA");
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (std::vector<std::string>{"TRIAL.PZK", "45  14", "B   50    0 2774 1300 1 0", "TSUWTL.BMP"}));
}

}  // namespace
}  // namespace design
