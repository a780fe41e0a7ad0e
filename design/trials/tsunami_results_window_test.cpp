// The tsunami trial's result window, driven offscreen: grid rows and groups, the toggle of a
// group, colours, the missing and damaged file, the detail file.
#include "design/trials/tsunami_results_window.h"

#include "design/shell/page_test_support.h"
#include "design/widgets/number_boxes.h"
#include "design/widgets/refusal_signal.h"
#include "design/widgets/view_grid.h"

#include <QLineEdit>
#include <QPushButton>

namespace design {
namespace {

class TsunamiResultsWindowTest : public test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        ds.working.DataName = "case";
        ds.working.DataPathStem = (dir.path() / "case").string();
        ds.working.ProgramFolder = dir.path().string();
    }
    void writeSummary(const std::string& text) { test::writeFile(dir.path() / "case_TURES.CSV", text); }
    test::TempFolder dir;
};

// One check point with three rows in push sliding (1.2000, 1.25, 1.19 against the tsunami
// sliding factor 1.2), nothing elsewhere.
const char* const kThreeRows =
    "#0003\n26,12,17,9,5,7\n1\n3\n1.2000,0,100,1,0,0,0,0,0,0,0,0\n1.25,0,200,2,0,0,0,0,0,0,0,0\n"
    "1.19,0,300,3,0,0,0,0,0,0,0,0\n0\n0\n0\n1\n150,60,4,100,1,0,0,0,0,0,0,0,0\n0\n";

TEST_F(TsunamiResultsWindowTest, AGroupOpensAndClosesAtItsMark) {
    ds.safetyFactors.sliding[2] = 1.2;
    writeSummary(kThreeRows);
    TsunamiResultsWindow w(parent.get(), ds, notifier, "作用耐力比");
    w.load();
    EXPECT_TRUE(notifier.boxes.shown.empty());
    ViewGrid* g = w.rankGrid(0);
    ASSERT_EQ(g->rows(), 41);
    EXPECT_EQ(g->rowHeight(0), 500);
    EXPECT_EQ(g->text(0, 2), "Fs");
    EXPECT_EQ(g->text(1, 0), "+");
    EXPECT_EQ(g->text(1, 1), QString::fromUtf8("a点"));
    EXPECT_EQ(g->backColor(1, 6), QColor(242, 242, 242));
    EXPECT_FALSE(g->picture(1, 0).isNull());
    const QColor blue(0, 0, 255), red(255, 0, 0);
    EXPECT_EQ(g->foreColor(1, 2), blue);
    EXPECT_EQ(g->foreColor(2, 2), blue);
    EXPECT_EQ(g->foreColor(3, 2), red);
    EXPECT_EQ(g->text(3, 4), "300.0");
    EXPECT_EQ(g->text(1, 3), "----");
    EXPECT_FALSE(g->foreColor(1, 3).isValid());
    EXPECT_EQ(g->rowHeight(2), 0);
    EXPECT_EQ(g->rowHeight(3), 0);
    EXPECT_GT(g->rowHeight(4), 0);
    // A click on column 1 or on an empty mark cell changes nothing.
    w.rankGridClicked(0, 1, 1);
    w.rankGridClicked(0, 5, 0);
    EXPECT_EQ(g->rowHeight(2), 0);
    // "+" opens the group and the empty rows after it; "-" closes them again.
    w.rankGridClicked(0, 1, 0);
    EXPECT_EQ(g->text(1, 0), "-");
    for (int r : {2, 3, 4, 40}) EXPECT_GT(g->rowHeight(r), 0) << r;
    w.rankGridClicked(0, 1, 0);
    EXPECT_EQ(g->text(1, 0), "+");
    for (int r : {2, 3, 4, 40}) EXPECT_EQ(g->rowHeight(r), 0) << r;
    // The bottom-reaction grid of the push wave.
    ViewGrid* h = w.bottomGrid(0);
    EXPECT_EQ(h->rows(), 21);
    EXPECT_EQ(h->text(1, 1), "150.000");
    EXPECT_EQ(h->text(1, 3), "4.000");
    EXPECT_EQ(w.bottomGrid(1)->text(1, 1), "");
    // The results chart stays hidden and disabled.
    EXPECT_FALSE(w.chartButton()->isVisibleTo(&w));
    EXPECT_FALSE(w.chartButton()->isEnabled());
}

TEST_F(TsunamiResultsWindowTest, MissingAndDamagedFilesGiveABoxAndEmptyGrids) {
    for (const bool damaged : {false, true}) {
        if (damaged) writeSummary("#0001\n1,2,3,4,5,6\n1\n3\n1,0,0,0,0\n");
        notifier.boxes.shown.clear();
        TsunamiResultsWindow w(parent.get(), ds, notifier, "");
        w.load();
        ASSERT_EQ(notifier.boxes.shown.size(), 1u);
        EXPECT_EQ(notifier.boxes.shown[0].text,
                  damaged ? "水位トライアル結果ファイルが正しく読めません。"
                          : "水位トライアル結果ファイルが見つかりません。\n計算を実行して下さい。");
        EXPECT_EQ(w.rankGrid(3)->rows(), 21);
        EXPECT_EQ(w.rankGrid(0)->text(1, 0), "");
        EXPECT_EQ(w.bottomGrid(1)->rows(), 21);
    }
}

TEST_F(TsunamiResultsWindowTest, Version4HidesTheBackFillColumnAndLabelsFollowTheStyle) {
    ds.report.checkPointNotation = 1;
    writeSummary("#0004\n1,2,3,4,5,6\n2\n0\n1\n1,0,0,0,0,0,0,0,0,0,0,0,0,0\n0\n0\n0\n0\n0\n0\n0\n0\n");
    TsunamiResultsWindow w(parent.get(), ds, notifier, "");
    w.load();
    ViewGrid* g = w.rankGrid(0);
    EXPECT_EQ(g->rows(), 61);
    EXPECT_EQ(g->columnWidth(3), 0);
    EXPECT_EQ(g->text(1, 1), "Sec.2");
}

TEST_F(TsunamiResultsWindowTest, TheDetailFileIsOpenedOnTheDesktopWhenItExists) {
    writeSummary(kThreeRows);
    TsunamiResultsWindow w(parent.get(), ds, notifier, "");
    w.load();
    w.detailButton()->click();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].text,
              "津波時 水位トライアル結果詳細ファイルが見つかりません。\n計算を実行して下さい。");
    EXPECT_TRUE(notifier.opened.empty());
    test::writeFile(dir.path() / "case_TUTRL.CSV", "x\r\n");
    w.detailButton()->click();
    ASSERT_EQ(notifier.opened.size(), 1u);
    EXPECT_EQ(notifier.opened[0], (dir.path() / "case_TUTRL.CSV").string());
}

TEST_F(TsunamiResultsWindowTest, TheRankDialogAndTheReportCommand) {
    TrialRankDialog d(parent.get());
    EXPECT_EQ(d.rankBox()->text(), "1");
    const struct {
        const char* typed;
        const char* shown;
    } left[] = {{"2.6", "3"}, {"", "0"}, {" 4", "4"}};
    for (const auto& c : left) {
        d.rankBox()->setText(c.typed);
        settleNumberBox(d.rankBox());
        EXPECT_EQ(d.rankBox()->text(), c.shown) << c.typed;
    }
    // A rank that no report prints, typed, is refused with the signal: the box shows again its
    // count (20.5 shows 21).
    std::vector<QWidget*> heard;
    setRefusalListener([&heard](QWidget* w) { heard.push_back(w); });
    for (const char* typed : {"21", "70000", "-3", "20.5"}) {
        d.rankBox()->selectAll();
        d.rankBox()->insert(typed);
        EXPECT_FALSE(settleNumberBox(d.rankBox())) << typed;
        EXPECT_EQ(d.rankBox()->text(), "4") << typed;
    }
    d.rankBox()->selectAll();
    d.rankBox()->insert("20.4");
    EXPECT_TRUE(settleNumberBox(d.rankBox()));
    EXPECT_EQ(d.rankBox()->text(), "20");
    setRefusalListener({});
    EXPECT_EQ(heard, std::vector<QWidget*>(4, d.rankBox()));
    // OK takes the count the box shows once left (2.5 shows 3), within 0 to 20.
    const struct {
        const char* typed;
        int16_t rank;
    } ok[] = {{"2.5", 3}, {"3.5", 4}, {"25", 20}, {"-3", 0}, {"70000", 20}};
    for (const auto& c : ok) {
        d.rankBox()->setText(c.typed);
        d.okButton()->click();
        EXPECT_EQ(TrialRankDialog::confirmedRank(), c.rank) << c.typed;
    }
    // The report: the dialog's count, the bitmap made earlier reused (no TSUWTL.BMP drawn),
    // the page under entry 24 of the page numbers.
    writeSummary(kThreeRows);
    ds.working.PageNumberTable[24] = 24;
    ds.working.WaterLevelChartFile = "TSUWTL.BMP";
    ds.working.WaterLevelChartSize = {760, 400};
    TsunamiResultsWindow w(parent.get(), ds, notifier, "");
    w.load();
    test::whenShown<TrialRankDialog>([](TrialRankDialog& r) {
        r.rankBox()->setText("2");
        r.okButton()->click();
    });
    w.reportButton()->click();
    EXPECT_EQ(w.trialData().reportRankCount, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "TSUWTL.BMP"));
    ASSERT_TRUE(std::filesystem::exists(dir.path() / "24TRIAL.PDT"));
    ASSERT_FALSE(notifier.boxes.shown.empty());
    EXPECT_EQ(notifier.boxes.shown.back().text, "帳票作成 終了");
}

}  // namespace
}  // namespace design
