// The fishing-port check window and its chart windows offscreen, on a VEXHSK.DAT of the
// caisson example's two wave-crest rows and the fictitious charts of testdata/fishing_port
// (three vertical curves at |ε| 0.2, 0.4, 0.6; N 30, 20, 10 at 45°, 25, 15, 5 at 40°);
// and once in the whole program on the caisson example after an engine run, down to the
// printed report.
#include "design/checks/fishing_port_window.h"

#include "design/checks/checks_program_test_support.h"
#include "design/checks/fishing_port_chart_picture.h"

#include "design/pages/page_input_test_support.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/refusal_signal.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const fs::path kCharts = fs::path(KZ_SOURCE_DIR) / "testdata" / "fishing_port";

std::string s(const QString& q) { return q.toStdString(); }

// The H.W.L. and L.W.L. wave-crest rows; the second holds an N of 7 from an earlier page.
const Lines kEngineFile = {
    "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b',偏心方向,V平均値,H平均値,"
    "腹付工SW,PH2,y,PV",
    "   1,   2,   1,  26,  12,  17,   9,   5,   7,\"堤体\"",
    "0,0,0,1.800,3894.267,1630.475,18.000,3.907,3.907,5.093,498.371,0.000,1.000,1.300,0.000,0.000,45.0,0.418,"
    "498.371,1630.475,7.814,1,3894.267,1630.475,0,0.000,0.000,0.000",
    "1,0,0,0.000,4151.676,1694.541,18.000,4.142,4.142,4.858,501.000,0.000,1.000,0.000,7.000,0.000,45.0,0.408,"
    "501.000,1694.541,8.284,1,4151.676,1694.541,0,0.000,0.000,0.000",
};

class FishingPortWindowTest : public test::PageTest {
protected:
    void SetUp() override {
        test::PageTest::SetUp();
        ds.tideLevels.names[0] = "H.W.L.";
        ds.tideLevels.names[1] = "L.W.L.";
        ds.activeCases.caseSwitch[1][0][0] = 1;
        ds.groundSections.sections[0].unitWeights[0][1] = 10.0;
        ds.working.PageNumberTable[20] = 20;
        ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXHSK.DAT", kEngineFile));
        for (const auto& f : fs::directory_iterator(kCharts))
            if (f.path().extension() == ".CSV") fs::copy_file(f.path(), folder.path() / f.path().filename());
    }
    void TearDown() override {
        window.reset();
        test::PageTest::TearDown();
    }
    // Opens the window; false when it is not to be shown.
    bool open() {
        window = std::make_unique<FishingPortWindow>(parent.get(), ds, notifier, folder.path(), state);
        if (!window->load()) return false;
        window->show();
        QApplication::processEvents();
        return true;
    }
    Lines gridRow(int row) const {
        Lines out;
        for (int c = 0; c < 7; ++c) out.push_back(s(window->grid()->text(row, c)));
        return out;
    }
    Lines boxTexts() const { return test::boxTextsSince(notifier.boxes); }

    test::TempFolder folder;
    FishingPortState state;
    std::unique_ptr<FishingPortWindow> window;
};

TEST_F(FishingPortWindowTest, TheRowsTheEditsAndThePage) {
    ASSERT_TRUE(open());
    FishingPortWindow& w = *window;
    EXPECT_EQ(w.windowTitle().toStdString(), "偏心傾斜荷重の検討 - 漁港基準1999年版");
    EXPECT_EQ(w.size(), QSize(674, 395));
    EditGrid* g = w.grid();
    EXPECT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->fixedColumns(), 4);
    EXPECT_FALSE(g->isColumnShown(1));
    EXPECT_EQ(gridRow(0), (Lines{"", "", "tanθ", "|ε|", "φ", "N", "F"}));
    // Row 1: 0.419, 0.566, N 11.7 between curves 1 and 2, q 1053, F 4.867.
    EXPECT_EQ(gridRow(1), (Lines{"H.W.L. 波圧時 波の山", "", "0.419", "0.566", "45.0", "11.70", "4.867"}));
    // Row 2 keeps the N of 7 of the file (13.0 by the charts): q = 10 x 18 x 7 / 2 = 630,
    // F = 630 x 18 / 4151.676 = 2.7314.
    EXPECT_EQ(gridRow(2), (Lines{"L.W.L. 波圧時 波の山", "", "0.408", "0.540", "45.0", "7.00", "2.731"}));
    EXPECT_DOUBLE_EQ(state.checks[1].chartN[0], 13.0) << "the reading is taken anew";

    // φ 42 in row 1: 6.7 and 11.7 from the 40° and 45° charts give 8.7; q 783, F 3.619.
    test::typeInto(g, 1, 4, "42");
    EXPECT_EQ(gridRow(1), (Lines{"H.W.L. 波圧時 波の山", "", "0.419", "0.566", "42.0", "8.70", "3.619"}));
    // N typed into row 2: q = 10 x 18 x 6 / 2 = 540, F = 540 x 18 / 4151.676 = 2.3412.
    test::typeInto(g, 2, 5, "6");
    EXPECT_EQ(gridRow(2)[6], "2.341");
    EXPECT_DOUBLE_EQ(state.checks[1].chartN[0], 13.0) << "typing N leaves the readings";
    // F follows from the row: shown, never typed.
    EXPECT_FALSE(g->isEditable(2, 6));

    w.makePageButton()->click();
    EXPECT_EQ(boxTexts(), (Lines{"帳票作成終了"}));
    const auto hsk = platform::readTextLines(folder.path() / "VEXHSK.DAT");
    ASSERT_TRUE(hsk && hsk->size() == 4u);
    EXPECT_EQ((*hsk)[0], "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,qd,Hd,2b'd");
    EXPECT_EQ((*hsk)[1], "1,2,1,26,12,17,9,5,7,\"堤体\"");
    const Lines row1 = test::commaItems((*hsk)[2]), row2 = test::commaItems((*hsk)[3]);
    ASSERT_EQ(row1.size(), 28u);
    // 結果F-Bishop 0, N, 結果F漁港, φ.
    EXPECT_EQ((Lines{row1[13], row1[14], row1[15], row1[16]}), (Lines{"0", "8.7", "3.619", "42"}));
    EXPECT_EQ((Lines{row2[13], row2[14], row2[15], row2[16]}), (Lines{"0", "6", "2.341", "45"}));
    const auto page = platform::readTextLines(folder.path() / "20HSKKJ.PDT");
    ASSERT_TRUE(page);
    EXPECT_NE(std::find(page->begin(), page->end(), "$0  VEY_HKG2.PFM"), page->end());
    EXPECT_NE(std::find(page->begin(), page->end(), "06    6.00"), page->end());
    EXPECT_TRUE(fs::exists(folder.path() / "20HSKKJ.PZA"));

    // The next opening finds the typed N again; the charts are not read again.
    fs::remove(folder.path() / "FAI30.CSV");
    window.reset();
    ASSERT_TRUE(open());
    EXPECT_EQ(gridRow(1)[4], "42.0");
    EXPECT_EQ(gridRow(2)[5], "6.00");
}

TEST_F(FishingPortWindowTest, TheChartWindowsOfARow) {
    ASSERT_TRUE(open());
    EditGrid* g = window->grid();
    test::typeInto(g, 1, 4, "42");
    g->setCurrentIndex(g->model()->index(1, 4));
    auto two = window->graphWindowOfCurrentRow();
    ASSERT_TRUE(two);
    EXPECT_EQ(two->objectName(), "frmGraph2");
    EXPECT_EQ(two->windowTitle().toStdString(), "偏心傾斜荷重の検討  グラフチェック２");
    const struct {
        int index;
        const char* text;
    } values[] = {{4, "40.0"}, {5, "0.419"}, {6, "0.566"},  {7, "6.70"},  {8, "42.0"},
                  {9, "8.70"}, {10, "45.0"}, {12, "0.566"}, {13, "11.70"}};
    for (const auto& v : values) EXPECT_EQ(s(two->label("lblD", v.index)->text()), v.text) << v.index;
    EXPECT_EQ(s(two->label("lblT", 0)->text()), "H.W.L.");
    EXPECT_EQ(s(two->label("lblT", 1)->text()), "波圧時－波の山");
    // The rendered window, kept beside the test's output; the point's red lines are on it.
    two->show();
    QApplication::processEvents();
    const QImage image = two->grab().toImage();
    const fs::path artefacts = fs::path(KZ_PROGRAM_DIR).parent_path() / "test-artefacts";
    fs::create_directories(artefacts);
    image.save(QString::fromStdString((artefacts / "fishing_port_graph2.png").string()));
    // The red line from the point down to the |ε| axis in the right chart: about 56.6 x 40 /
    // 15 = 151 pixels right of the picture's left edge (5280 / 15 = 352), crossing the row
    // 150 pixels below its top (1776 / 15 = 118).
    bool red = false;
    for (int x = 352 + 145; x <= 352 + 156; ++x) red = red || image.pixelColor(x, 118 + 150) == QColor(255, 0, 0);
    EXPECT_TRUE(red);
    two.reset();

    g->setCurrentIndex(g->model()->index(2, 4));
    auto one = window->graphWindowOfCurrentRow();
    ASSERT_TRUE(one);
    EXPECT_EQ(one->objectName(), "frmGraph1");
    EXPECT_EQ(s(one->label("lblD", 4)->text()), "45.0");
    EXPECT_EQ(s(one->label("lblD", 7)->text()), "7.00") << "the N in use";
    EXPECT_EQ(s(one->label("lblT", 0)->text()), "L.W.L.");
    one.reset();

    // A file's row of φ 0 with an N of its own (φ 0 typed extrapolates N = 6.5 + (0 - 30) / 5
    // x (11.5 - 6.5) = -23.5, which is refused).
    Lines engine = kEngineFile;
    engine[3].replace(engine[3].find(",7.000,0.000,45.0,"), 18, ",7.000,0.000,0.0,");
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXHSK.DAT", engine));
    window.reset();
    ASSERT_TRUE(open());
    window->grid()->setCurrentCell(2, 4);
    EXPECT_EQ(gridRow(2)[4], "0.0");
    notifier.boxes.shown.clear();
    EXPECT_FALSE(window->graphWindowOfCurrentRow());
    EXPECT_EQ(boxTexts(), (Lines{"φ = 0 時のグラフチェックは無効です"}));
    EXPECT_EQ(notifier.boxes.shown[0].caption, "偏心傾斜荷重");
}

// Keys on the grid: after φ and Enter the row's φ stays current, so that the graph check
// shows that row; after N and Enter its N. Tab walks the editable cells (φ and N; F is shown
// only) row by row and leaves the grid after the last one.
TEST_F(FishingPortWindowTest, EnterKeepsTheEditedCellAndTabWalksTheEditableCells) {
    ASSERT_TRUE(open());
    EditGrid* g = window->grid();
    QApplication::setActiveWindow(window.get());
    g->setFocus(Qt::TabFocusReason);
    g->setCurrentIndex(g->model()->index(1, 4));
    ASSERT_TRUE(g->hasFocus());
    test::typeKeys("42");
    ASSERT_TRUE(g->isEditing());
    test::pressKey(Qt::Key_Return);
    EXPECT_EQ(gridRow(1)[5], "8.70");
    EXPECT_EQ(g->currentIndex(), g->model()->index(1, 4)) << "φ of row 1 stays current";
    auto chart = window->graphWindowOfCurrentRow();
    ASSERT_TRUE(chart);
    EXPECT_EQ(s(chart->label("lblT", 0)->text()), "H.W.L.") << "the chart of the edited row";
    chart.reset();
    g->setCurrentIndex(g->model()->index(1, 5));
    test::typeKeys("6");
    test::pressKey(Qt::Key_Enter);
    EXPECT_EQ(gridRow(1)[6], "2.495");  // q = 10 x 18 x 6 / 2 = 540, F = 540 x 18 / 3894.267 = 2.49597, down
    EXPECT_EQ(g->currentIndex(), g->model()->index(1, 5));
    // Enter without an edit moves down as in every grid.
    test::pressKey(Qt::Key_Return);
    EXPECT_EQ(g->currentIndex(), g->model()->index(2, 5));

    // Tab from φ of row 1: N, then row 2; Shift+Tab back; past N of row 2 the focus leaves.
    g->setCurrentIndex(g->model()->index(1, 4));
    const std::vector<std::pair<int, int>> walk = {{1, 5}, {2, 4}, {2, 5}};
    for (const auto& [r, c] : walk) {
        test::pressKey(Qt::Key_Tab);
        EXPECT_EQ(g->currentIndex(), g->model()->index(r, c)) << r << "," << c;
    }
    test::pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(g->currentIndex(), g->model()->index(2, 4));
    test::pressKey(Qt::Key_Tab);
    ASSERT_TRUE(g->hasFocus());
    test::pressKey(Qt::Key_Tab);
    EXPECT_FALSE(g->hasFocus()) << "the focus went on to the next control";
}

// The 45° chart with the point (0.566, 0.419) on a picture of 5000 x 4000 twips: 50 twips
// per chart unit.
TEST(FishingPortChartPicture, TheChartAndThePoint) {
    const ChartCurveTable charts = readChartFiles(kCharts).table;
    ChartCheckRow row;
    row.absEpsilon = 0.566;
    row.tanTheta = 0.419;
    RecordingCanvas canvas(5000, 4000);
    drawChartPicture(canvas, 3, row, charts);
    int white = 0, yellow = 0;
    std::vector<std::array<int, 4>> red, curves;
    for (const DrawOp& op : canvas.lines()) {
        if (op.colour == Rgb{255, 255, 255}) ++white;
        if (op.colour == Rgb{255, 255, 0}) curves.push_back({op.x1, op.y1, op.x2, op.y2}), ++yellow;
        if (op.colour == Rgb{255, 0, 0}) red.push_back({op.x1, op.y1, op.x2, op.y2});
    }
    EXPECT_EQ(white, 16) << "7 across, 9 upright";
    ASSERT_EQ(yellow, 3);
    EXPECT_EQ(curves[0], (std::array<int, 4>{1000, 0, 1000, 4000}));
    // X 56.6 -> 2830, Y 41.9 -> (80 - 41.9) x 50 = 1905.
    EXPECT_EQ(red, (std::vector<std::array<int, 4>>{{0, 1905, 2830, 1905}, {2830, 4000, 2830, 1905}}));
    // The labels of curves 0 and 1 at (22, 75) and (42, 75); curve 2 of the 45° chart has none.
    std::vector<std::tuple<int, int, std::string>> texts;
    for (const DrawOp& op : canvas.texts()) texts.emplace_back(op.x1, op.y1, op.text);
    EXPECT_EQ(texts, (std::vector<std::tuple<int, int, std::string>>{{1100, 250, "30"}, {2100, 250, "20"}}));
}

TEST_F(FishingPortWindowTest, FilesThatCannotBeReadShowTheirBoxAndNoWindow) {
    // A missing chart: its box; the charts are read again at the next opening.
    fs::remove(folder.path() / "FAI40.CSV");
    EXPECT_FALSE(open());
    EXPECT_EQ(boxTexts(), (Lines{"--- ERROR ---\n\nデータファイルFAI40.CSVが開けません!\n"}));
    EXPECT_FALSE(state.chartsLoaded);
    fs::copy_file(kCharts / "FAI40.CSV", folder.path() / "FAI40.CSV");
    notifier.boxes.shown.clear();
    EXPECT_TRUE(open());
    EXPECT_TRUE(boxTexts().empty());

    // A VEXHSK.DAT that announces more rows than it holds: its box; nothing is rewritten.
    Lines short_ = kEngineFile;
    short_[1] = "   1,   3,   1,  26,  12,  17,   9,   5,   7,\"堤体\"";
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXHSK.DAT", short_));
    notifier.boxes.shown.clear();
    EXPECT_FALSE(open());
    EXPECT_EQ(boxTexts(), (Lines{"--- ERROR ---\n\n計算結果ファイル[VEXHSK.DAT]が正しく読めません!\n5 行目"}));
    EXPECT_EQ(platform::readTextLines(folder.path() / "VEXHSK.DAT"), std::optional<Lines>(short_));

    // A V of 0: its box, and the window closes; the program goes on.
    Lines zeroV = kEngineFile;
    zeroV[3].replace(zeroV[3].find("4151.676"), 8, "0");
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXHSK.DAT", zeroV));
    notifier.boxes.shown.clear();
    EXPECT_FALSE(open());
    EXPECT_EQ(boxTexts(), (Lines{"鉛直力(t)が不正です！"}));

    fs::remove(folder.path() / "VEXHSK.DAT");
    notifier.boxes.shown.clear();
    EXPECT_FALSE(open());
    EXPECT_EQ(boxTexts(), (Lines{"--- ERROR ---\n\n計算結果ファイル[VEXHSK.DAT]が開けません!"}));
}

// Whether every value cell of the grid holds a number the check can give: no infinity, no
// "nan", nothing wider than its column's format allows for a bearing check ("9999.999").
void expectSoundCells(const EditGrid& g) {
    for (int r = 1; r < g.rowCount(); ++r)
        for (int c = 2; c < 7; ++c) {
            const std::string t = g.text(r, c).toStdString();
            for (const char* bad : {"inf", "nan", "Infinity"}) EXPECT_EQ(t.find(bad), std::string::npos) << r << c;
            EXPECT_LE(t.size(), 8u) << r << "," << c << ": " << t;
        }
}

// An N below 0, typed or extrapolated from an angle far off the charts, is not taken: the box
// names the row, the refusal's signal comes, and the row shows again what it held. A row that
// a file brings so shows no φ, N or F, and neither "帳票作成" nor the chart check works while
// it stands. A value of 1e15 or more is no number the cell takes: refused with the signal,
// the row unchanged. φ = 25 and 50 are still extrapolated.
TEST_F(FishingPortWindowTest, AnNBelowZeroOrTooLargeIsNotTakenAndAFileRowOfOneMakesNoPage) {
    ASSERT_TRUE(open());
    EditGrid* g = window->grid();
    const std::string refused =
        "Ｎ値が不正です！（負の値、または大きすぎる値）\nφまたはＮを確認して下さい。\nL.W.L. 波圧時 波の山";
    const Lines row2 = gridRow(2);
    std::vector<QWidget*> heard;
    setRefusalListener([&heard](QWidget* w) { heard.push_back(w); });
    for (int column : {4, 5})
        for (const char* text : {"1e308", "-1e308", "-1e20", "1e20", "1e15", "１ｅ２０"}) {
            SCOPED_TRACE(std::to_string(column) + ": " + text);
            heard.clear();
            const std::size_t before = notifier.boxes.shown.size();
            test::typeInto(g, 2, column, text);
            EXPECT_EQ(heard, std::vector<QWidget*>{g});
            EXPECT_EQ(test::boxTextsSince(notifier.boxes, before), Lines{});
            EXPECT_EQ(gridRow(2), row2);
        }
    // φ -5 reads N = 6.5 + (-5 - 30) / 5 x (11.5 - 6.5) = -28.5.
    const std::pair<int, const char*> cases[] = {{4, "-5"}, {5, "-5"}};
    for (const auto& [column, text] : cases) {
        SCOPED_TRACE(std::to_string(column) + ": " + text);
        heard.clear();
        const std::size_t before = notifier.boxes.shown.size();
        test::typeInto(g, 2, column, text);
        EXPECT_EQ(test::boxTextsSince(notifier.boxes, before), Lines{refused});
        EXPECT_EQ(heard, std::vector<QWidget*>{g});
        EXPECT_EQ(gridRow(2), row2);
        expectSoundCells(*g);
    }
    setRefusalListener({});
    // Row 2 (|ε| 0.540, 0.7 of the way from the curve at 0.4 to the one at 0.6) reads 6.5 at
    // 30°, 11.5 at 35°, 8.0 at 40° and 13.0 at 45°.
    // φ 25: N = 6.5 - (11.5 - 6.5) = 1.5, q = 135, F = 135 x 18 / 4151.676 = 0.5853.
    test::typeInto(g, 2, 4, "25");
    EXPECT_EQ(gridRow(2)[5], "1.50");
    EXPECT_EQ(gridRow(2)[6], "0.585");
    // φ 50: N = 8.0 + 2 x (13.0 - 8.0) = 18, q = 1620, F = 1620 x 18 / 4151.676 = 7.0236.
    test::typeInto(g, 2, 4, "50");
    EXPECT_EQ(gridRow(2)[5], "18.00");
    EXPECT_EQ(gridRow(2)[6], "7.023");
    // The N refused last stands until its cell is edited again: 帳票作成 makes no page, the sign
    // at the grid; typed again (the 18.00 it shows), 帳票作成 makes the page.
    std::size_t before = notifier.boxes.shown.size();
    window->makePageButton()->click();
    EXPECT_EQ(test::boxTextsSince(notifier.boxes, before), Lines{});
    EXPECT_FALSE(fs::exists(folder.path() / "20HSKKJ.PDT"));
    ASSERT_TRUE(refusalSign(window.get()));
    EXPECT_EQ(refusalSignControl(refusalSign(window.get())), g);
    test::typeInto(g, 2, 5, "18.00");
    EXPECT_EQ(gridRow(2)[6], "7.023");
    before = notifier.boxes.shown.size();
    window->makePageButton()->click();
    EXPECT_EQ(test::boxTextsSince(notifier.boxes, before), Lines{"帳票作成終了"});

    // A file whose φ reads an N below 0: the row opens without φ, N and F, after its box.
    Lines engine = kEngineFile;
    engine[3].replace(engine[3].find(",7.000,0.000,45.0,"), 18, ",0.000,0.000,-5.0,");
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXHSK.DAT", engine));
    fs::remove(folder.path() / "20HSKKJ.PDT");
    window.reset();
    notifier.boxes.shown.clear();
    ASSERT_TRUE(open());
    EXPECT_EQ(boxTexts(), Lines{refused});
    EXPECT_EQ(gridRow(2), (Lines{"L.W.L. 波圧時 波の山", "", "0.408", "0.540", "", "", ""}));
    expectSoundCells(*window->grid());
    notifier.boxes.shown.clear();
    window->makePageButton()->click();
    EXPECT_EQ(boxTexts(), Lines{refused});
    EXPECT_FALSE(fs::exists(folder.path() / "20HSKKJ.PDT"));
    window->grid()->setCurrentCell(2, 4);
    EXPECT_EQ(window->graphWindowOfCurrentRow(), nullptr);
    // Mended by typing N, the row shows its φ again: φ -5 of the file, N 13,
    // q = 10 x 18 x 13 / 2 = 1170, F = 1170 x 18 / 4151.676 = 5.0726.
    test::typeInto(window->grid(), 2, 5, "13");
    EXPECT_EQ(gridRow(2), (Lines{"L.W.L. 波圧時 波の山", "", "0.408", "0.540", "-5.0", "13.00", "5.072"}));
}

TEST_F(FishingPortWindowTest, APageThatCannotBeWrittenIsNamedAndTheWindowStays) {
    ASSERT_TRUE(open());
    fs::create_directory(folder.path() / "20HSKKJ.PDT");
    window->makePageButton()->click();
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_NE(boxTexts()[0].find("20HSKKJ.PDT]に書き込めません!"), std::string::npos) << boxTexts()[0];
    EXPECT_TRUE(window->isVisible());
}

// A new user's way: the caisson example opened from a folder of its own, the charts put into
// the program folder, the engine run, the window opened from the menu, 42 typed in row 1,
// "帳票作成", the report printed.
TEST(FishingPortWindowProgram, TheCaissonExampleReachesThePrintedPage) {
    test::ProgramOnExample p("caisson_breakwater", {installFishingPortWindow});
    ASSERT_TRUE(p.started.window);
    MainWindow& main = p.window();
    const fs::path folder = p.programFolder.path();
    for (const char* name : {"FAI30.CSV", "FAI35.CSV", "FAI40.CSV", "FAI45.CSV"})
        fs::copy_file(kCharts / name, folder / name);
    main.openDataFile(p.original.string(), 1);
    main.menuAction("sakusei")->trigger();
    ASSERT_TRUE(platform::findFileNoCase(folder, "VEXHSK.DAT")) << "the calculation ran";
    const std::size_t boxesBefore = p.notifier.boxes.shown.size();
    bool shown = false;
    test::whenShown<FishingPortWindow>([&](FishingPortWindow& w) {
        shown = true;
        EXPECT_EQ(w.parentWidget(), &main);
        Lines row1;
        for (int c = 0; c < 7; ++c) row1.push_back(s(w.grid()->text(1, c)));
        EXPECT_EQ(row1, (Lines{"H.W.L. 波圧時 波の山", "", "0.419", "0.566", "45.0", "11.70", "4.867"}));
        test::typeInto(w.grid(), 1, 4, "42");
        w.makePageButton()->click();
        w.closeButton()->click();
    });
    main.menuAction("henshin_OLD")->trigger();
    ASSERT_TRUE(shown);
    EXPECT_EQ(test::boxTextsSince(p.notifier, boxesBefore), (Lines{"帳票作成終了"}));

    const auto hsk = platform::readTextLines(folder / "VEXHSK.DAT");
    ASSERT_TRUE(hsk && hsk->size() > 2u);
    const Lines row1 = test::commaItems((*hsk)[2]);
    ASSERT_EQ(row1.size(), 28u);
    EXPECT_EQ((Lines{row1[13], row1[14], row1[15], row1[16]}), (Lines{"0", "8.7", "3.619", "42"}));

    const std::string text = test::printedReportText(folder);
    // The printed report, kept beside the test's output.
    const fs::path artefacts = fs::path(KZ_PROGRAM_DIR).parent_path() / "test-artefacts";
    fs::create_directories(artefacts);
    fs::copy_file(folder / "report.pdf", artefacts / "fishing_port_report.pdf", fs::copy_options::overwrite_existing);
    EXPECT_NE(text.find("偏心傾斜荷重の検討"), std::string::npos);
    EXPECT_NE(text.find("漁港基準"), std::string::npos) << "the form's labels";
    EXPECT_NE(text.find("3.619"), std::string::npos);
    EXPECT_NE(text.find("φ＝40ﾟ"), std::string::npos) << "the chart figure";
    resetServices();
}

}  // namespace
}  // namespace design
