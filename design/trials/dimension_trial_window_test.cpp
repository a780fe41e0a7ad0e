// The dimension-trial window driven offscreen over the example, with a stand-in engine that
// writes the result files of each step.
#include "design/trials/dimension_trial_window.h"

#include "design/drawing/section_view.h"
#include "design/shell/page_test_support.h"
#include "design/trials/trial_mark_dialog.h"
#include "design/trials/trial_test_support.h"
#include "design/widgets/screen_fit.h"
#include "design/widgets/view_grid.h"
#include "platform/textfile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;
using test::StepCase;

// The tests of this program run on a desktop of two screens side by side, 1024x768 (the
// primary) and 1920x1080 at its right, without frames of their own (a title bar is counted
// above every window): the offscreen platform takes them from its configuration file when
// the application starts. The engine and the other programs the tests start see the plain
// offscreen platform.
class TwoScreenDesktop : public ::testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance()) return;
        const std::string spec =
            "offscreen:configfile=" + (fs::path(KZ_TESTDATA_DIR) / "screens" / "two_screens_1024_1920.json").string();
        ::setenv("QT_QPA_PLATFORM", spec.c_str(), 1);
        test::ensureApplication();
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
};
[[maybe_unused]] ::testing::Environment* const kTwoScreenDesktop =
    ::testing::AddGlobalTestEnvironment(new TwoScreenDesktop);

// The screen of the two-screen desktop that is `width` pixels wide.
QScreen* screenOfWidth(int width) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().width() == width) return screen;
    return nullptr;
}

std::string s(const QString& t) { return t.toStdString(); }

// A press of `button` on the window's picture at the world point (x, level).
void pressOnPicture(DimensionTrialWindow& w, Qt::MouseButton button, double x, double level) {
    const QPointF at(trialScreenX(w.view(), x) / 15, trialScreenY(w.view(), level) / 15);
    QMouseEvent e(QEvent::MouseButtonPress, at, w.picture()->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w.picture(), &e);
}

// The label point of a block.
QPointF labelOf(const DataSet& ds, int slot) {
    double x = 0, y = 0;
    blockLabelPoint(ds, slot, x, y);
    return {x, y};
}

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
    EXPECT_EQ(w->width(), 856) << "12000 twips and the wider column (840): the table lies beyond";
    EXPECT_FALSE(w->grid()->isVisibleTo(w.get()));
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
    during = [&](DimensionTrialWindow& win, int step) {
        EXPECT_TRUE(win.running());
        EXPECT_EQ(s(win.button("CmdTrial")->text()), "中止");
        EXPECT_TRUE(win.button("CmdTrial")->isEnabled());
        for (const char* name : {"CmdResult", "CmdEnd_0", "CmdEnd_1", "CmdEleClear", "Option1_0"})
            EXPECT_FALSE(win.button(name)->isEnabled()) << name;
        EXPECT_FALSE(win.countBox()->isEnabled());
        EXPECT_EQ(s(win.instructionLine()->text()), "検討点 b  試行 " + std::to_string(step) + " / 3");
        EXPECT_EQ(s(win.checkPointBox()->text()), "2");
        EXPECT_TRUE(win.grid()->isVisibleTo(&win)) << "the table comes into view";
        EXPECT_LE(win.grid()->geometry().right(), win.width() - 1);
    };
    w->button("CmdTrial")->click();
    EXPECT_EQ(runs, 4);
    EXPECT_FALSE(w->running());
    EXPECT_EQ(s(w->button("CmdTrial")->text()), "トライアル");
    EXPECT_TRUE(w->button("CmdEnd_0")->isEnabled());
    EXPECT_EQ(w->width(), 856);
    EXPECT_FALSE(w->grid()->isVisibleTo(w.get()));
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

// While a trial runs the window widens to its table (two check points and the example's six
// cases: 960 + 510 + 6 x 960 + 150 = 7380 twips; with the window's 13200 twips of margin 1372
// pixels), but never beyond the available width of the screen it stands on: on 1024 pixels
// it is as wide as the screen and its table scrolls sideways to its last case; on 1920 the
// whole table shows. With all 24 cases (24660 twips and the margin: 2524 pixels) it is as
// wide as the 1920-pixel screen too. Opened near the screen's right edge, it moves the least
// needed to stay on its screen.
TEST_F(DimensionTrialWindowTest, DuringATrialTheWindowIsAsWideAsItsScreenAllows) {
    QScreen* narrow = screenOfWidth(1024);
    QScreen* wide = screenOfWidth(1920);
    if (!narrow || !wide) GTEST_SKIP() << "needs the two-screen desktop: a test process of its own, as ctest runs it";
    struct Case {
        QScreen* screen;
        bool allCases;
        int width;  // of the window, pixels
        bool scrolls;
    };
    const Case cases[] = {{narrow, false, 1024, true}, {wide, false, 1372, false}, {wide, true, 1920, true}};
    writeElementFile();
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.screen->geometry().width()) + (c.allCases ? ", 24 cases" : "");
        if (c.allCases)
            for (auto& tide : ds.activeCases.caseSwitch)
                for (auto& action : tide) action = {1, 1, 2};
        runs = 0;
        auto w = open();
        const QRect area = c.screen->availableGeometry();
        w->move(area.right() - 900, area.top() + 60);
        w->show();
        QApplication::processEvents();
        ASSERT_EQ(availableAreaOf(w.get()), area) << what;
        w->countBox()->setText("1");
        w->pitchBox()->setText("0.1");
        bool checked = false;
        during = [&](DimensionTrialWindow& win, int step) {
            if (step != 1) return;
            checked = true;
            const QRect frame = windowFrameRect(&win);
            EXPECT_TRUE(area.contains(frame)) << what << ": the window within its screen";
            EXPECT_EQ(win.width(), c.width) << what;
            EXPECT_EQ(frame.width(), c.width) << what << ": no side frames on this desktop";
            ViewGrid* g = win.grid();
            ASSERT_TRUE(g->isVisibleTo(&win)) << what;
            EXPECT_EQ(g->x(), 12960 / 15) << what;
            EXPECT_LE(g->geometry().right(), win.width() - 1) << what << ": the table lies within the window";
            EXPECT_LE(g->geometry().bottom(), (300 + 7455) / 15) << what << ": no lower than the picture";
            EXPECT_EQ(g->horizontalScrollBar()->maximum() > 0, c.scrolls) << what;
            // The first case in view; scrolled to the last, the last case's column shows whole.
            // On 1024 pixels the window's left part leaves the table 144 pixels, too few for the
            // row heads (98 of them) and a case beside them: the heads scroll with the cases.
            EXPECT_EQ(g->fixedColumns(), c.screen == narrow ? 0 : 2) << what;
            EXPECT_FALSE(g->cellRect(3, 2).isEmpty()) << what;
            int last = g->columns() - 1;
            while (last > 2 && g->columnWidth(last) == 0) --last;
            g->setLeftColumn(last);
            QApplication::processEvents();
            const QRect cell = g->cellRect(3, last);
            EXPECT_FALSE(cell.isEmpty()) << what;
            EXPECT_GE(cell.width(), g->columnWidth(last) / 15 - 1) << what << ": whole, but for the grid line";
            EXPECT_LE(cell.right(), g->viewport()->width() + g->viewport()->x()) << what;
        };
        w->button("CmdTrial")->click();
        EXPECT_TRUE(checked) << what;
        EXPECT_EQ(w->width(), 856) << what;
        w->button("CmdEnd_1")->click();
    }
}

// The pitch is held to whole millimetres, from the element file and from the box, and shown
// so; one that rounds to no millimetre is refused with a box before the trial starts.
TEST_F(DimensionTrialWindowTest, ThePitchIsHeldToWholeMillimetres) {
    const char* const refused = "ピッチは0か、絶対値0.001～1000(m)の範囲で入力して下さい。";
    writeElementFile("0\r\n1\r\n0.00149\r\n0\r\n");
    {
        auto w = open();
        EXPECT_EQ(s(w->pitchBox()->text()), "0.001");
        w->pitchBox()->setText("0.0015");
        w->button("CmdTrial")->click();
        EXPECT_EQ(runs, 2);
        EXPECT_EQ(s(w->pitchBox()->text()), "0.002");
        EXPECT_EQ(s(w->grid()->text(1, 1)), "増分 0.002m");
        EXPECT_EQ(ds.blocks.slots[0].caisson.width, 16.002);
        for (const char* typed : {"0.0004", "-0.0004", "0.00001"}) {
            runs = 0;
            w->pitchBox()->setText(typed);
            w->button("CmdTrial")->click();
            EXPECT_EQ(runs, 0) << typed;
            EXPECT_EQ(notifier.boxes.shown.back().text, refused) << typed;
            EXPECT_EQ(s(w->pitchBox()->text()), typed) << "left as typed";
        }
        EXPECT_EQ(dimensionTrialSettings().trialPitch, 0.002) << "the settings of the last trial";
        w->button("CmdEnd_1")->click();
    }
    // An element file's pitch below a millimetre shows as written and is refused likewise.
    writeElementFile("0\r\n1\r\n0.0004\r\n0\r\n");
    auto w = open();
    EXPECT_EQ(s(w->pitchBox()->text()), "0.0004");
    notifier.boxes.shown.clear();
    fs::remove(stem + "_SPTrial.CSV");
    w->button("CmdTrial")->click();
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].text, refused);
    EXPECT_FALSE(fs::exists(stem + "_SPTrial.CSV")) << "no trial table written";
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

TEST_F(DimensionTrialWindowTest, MarkingWithTheMouse) {
    auto w = open();
    TrialElementSet& b = w->elements().sets[1];
    w->button("CmnKntDsp_1")->click();  // check point b
    // "ブロック変形": caisson A deforms.
    w->modeOption(0)->click();
    EXPECT_EQ(w->mouseMode(), 10);
    EXPECT_EQ(s(w->instructionLine()->text()),
              "[変形] 構成点移動または部材変形させるブロックを選択して下さい。(マウス右：設定終了)");
    const QPointF a = labelOf(ds, 0), crown = labelOf(ds, 1);
    pressOnPicture(*w, Qt::LeftButton, a.x(), a.y());
    EXPECT_EQ(b.blockElementKind[0], kMembersDeformed);
    EXPECT_EQ(w->elements().sets[0].blockElementKind[0], kNoElement) << "only the shown check point's set";
    // The crown B (an arbitrary shape in this window) starts the vertex choosing; the right
    // button with no vertex chosen takes it back, a second one ends the mode.
    pressOnPicture(*w, Qt::LeftButton, crown.x(), crown.y());
    EXPECT_EQ(w->mouseMode(), 11);
    EXPECT_EQ(w->chosenBlock(), 1);
    EXPECT_EQ(b.blockElementKind[1], kPointsMoved);
    EXPECT_EQ(s(w->instructionLine()->text()),
              "[変形] 移動させる構成点を選択してください。(マウス右：ブロック選択へ戻る)");
    pressOnPicture(*w, Qt::RightButton, 0, 0);
    EXPECT_EQ(w->mouseMode(), 10);
    EXPECT_EQ(b.blockElementKind[1], kNoElement);
    EXPECT_TRUE(w->modeOption(0)->isChecked());
    pressOnPicture(*w, Qt::RightButton, 0, 0);
    EXPECT_EQ(w->mouseMode(), -1);
    EXPECT_FALSE(w->modeOption(0)->isChecked());
    EXPECT_EQ(s(w->instructionLine()->text()), "");

    // "検討点": a click by b opens the mark dialog for b; the rear toe ticked and OK.
    w->modeOption(2)->click();
    EXPECT_EQ(w->mouseMode(), 30);
    const CheckPointRecord& cp = ds.checkPoints.records[1];
    test::whenShown<TrialMarkDialog>([](TrialMarkDialog& d) {
        EXPECT_EQ(s(d.frame()->title()), "b点の中で移動する点の選択");
        EXPECT_EQ(s(d.coordinates(2)->text()), "( 18.000,-16.000)");
        EXPECT_FALSE(d.box(2)->isChecked());
        d.box(2)->setChecked(true);
        d.findChild<QPushButton*>("Command1_0")->click();
    });
    pressOnPicture(*w, Qt::LeftButton, cp.pointX[0] + 0.3, cp.pointLevel[0]);
    EXPECT_EQ(trialMarksOf(b, 1), (TrialMarks{0, 0, 1, 0}));
    // CANCEL keeps the marks, whatever was ticked.
    test::whenShown<TrialMarkDialog>([](TrialMarkDialog& d) {
        EXPECT_TRUE(d.box(2)->isChecked());
        d.box(2)->setChecked(false);
        d.box(0)->setChecked(true);
        d.findChild<QPushButton*>("Command1_1")->click();
    });
    pressOnPicture(*w, Qt::LeftButton, cp.pointX[0], cp.pointLevel[0]);
    EXPECT_EQ(trialMarksOf(b, 1), (TrialMarks{0, 0, 1, 0}));
    EXPECT_EQ(w->mouseMode(), 30);
    EXPECT_EQ(w->elements().sets[0], TrialElementSet{});
}

TEST_F(DimensionTrialWindowTest, ZoomScrollAndTheWholeSection) {
    auto w = open();
    const TrialViewExtents fitted = w->view();
    // The zoom-in button: mode 1, its instruction and the magnifier pointer (hot spot at its
    // top left); a click doubles nothing but multiplies the scale by 1.25.
    w->zoomOption(0)->click();
    EXPECT_EQ(w->mouseMode(), 1);
    EXPECT_EQ(s(w->instructionLine()->text()), "[拡大] 拡大する位置を左クリックして下さい。(マウス右：拡大終了)");
    EXPECT_EQ(w->picture()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(w->picture()->cursor().hotSpot(), QPoint(0, 0));
    pressOnPicture(*w, Qt::LeftButton, 9, -5);
    EXPECT_NEAR(w->view().viewScale, 215.58496 * 1.25, 1e-5);
    // The clicked pixel's point is now the middle of the drawing area, 7142 / 2 twips from the
    // left: x = X / s + viewMinX with X the pixel's left edge in twips.
    const double clicked = trialScreenX(fitted, 9) / 15 * 15 / fitted.viewScale + fitted.viewMinX;
    EXPECT_NEAR(w->view().viewMinX, clicked - 3571 / w->view().viewScale, 1e-9);
    EXPECT_NEAR(w->view().viewMaxX, clicked + 3571 / w->view().viewScale, 1e-9);
    pressOnPicture(*w, Qt::RightButton, 9, -5);
    EXPECT_EQ(w->mouseMode(), -1);
    EXPECT_FALSE(w->zoomOption(0)->isChecked());
    EXPECT_FALSE(w->picture()->testAttribute(Qt::WA_SetCursor));

    // One arrow click moves the view 200 twips, whatever the bar's value.
    const TrialViewExtents zoomed = w->view();
    const double step = 200 / zoomed.viewScale;
    w->horizontalBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(w->scrollX(), 1);
    EXPECT_NEAR(w->view().viewMinX, zoomed.viewMinX + step, 1e-9);
    w->horizontalBar()->setValue(1000);
    EXPECT_NEAR(w->view().viewMinX, zoomed.viewMinX + 2 * step, 1e-9);
    w->verticalBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(w->scrollY(), -1);
    EXPECT_NEAR(w->view().viewMaxY, zoomed.viewMaxY + step, 1e-9) << "a lower value moves the view up";

    // The whole section gives exactly the fitted view, both bars at 0; the mode stays.
    w->modeOption(1)->click();
    w->zoomOption(2)->click();
    const TrialViewExtents& v = w->view();
    EXPECT_EQ(v.viewScale, fitted.viewScale);
    EXPECT_EQ(v.viewMinX, fitted.viewMinX);
    EXPECT_EQ(v.viewMaxX, fitted.viewMaxX);
    EXPECT_EQ(v.viewMinY, fitted.viewMinY);
    EXPECT_EQ(v.viewMaxY, fitted.viewMaxY);
    EXPECT_EQ(w->scrollX(), 0);
    EXPECT_EQ(w->scrollY(), 0);
    EXPECT_EQ(w->horizontalBar()->value(), 0);
    EXPECT_EQ(w->verticalBar()->value(), 0);
    EXPECT_FALSE(w->zoomOption(2)->isChecked());
    EXPECT_EQ(w->mouseMode(), 20);
    EXPECT_EQ(s(w->instructionLine()->text()), "[移動] 移動させるブロックを選択して下さい。");
}

TEST_F(DimensionTrialWindowTest, MarkDialogCaptionsAndButtons) {
    for (int style : {0, 1}) {
        ds.report.checkPointNotation = static_cast<int16_t>(style);
        TrialMarkDialog d(parent.get(), ds, 2, TrialMarks{});
        EXPECT_EQ(s(d.windowTitle()), "移動する検討点の設定");
        EXPECT_EQ(s(d.frame()->title()), style == 0 ? "c点の中で移動する点の選択" : "Sec.3の中で移動する点の選択");
    }
    // OK with every box cleared clears all four; CANCEL keeps them.
    TrialMarks marks{1, 1, 0, 1};
    test::whenShown<TrialMarkDialog>([](TrialMarkDialog& d) {
        EXPECT_TRUE(d.box(0)->isChecked());
        EXPECT_FALSE(d.box(2)->isChecked());
        for (int i = 0; i < 4; ++i) d.box(i)->setChecked(false);
        d.findChild<QPushButton*>("Command1_0")->click();
    });
    EXPECT_TRUE(editTrialMarks(parent.get(), ds, 1, marks));
    EXPECT_EQ(marks, TrialMarks{});
    marks = {0, 1, 0, 0};
    test::whenShown<TrialMarkDialog>([](TrialMarkDialog& d) {
        d.box(3)->setChecked(true);
        d.findChild<QPushButton*>("Command1_1")->click();
    });
    EXPECT_FALSE(editTrialMarks(parent.get(), ds, 1, marks));
    EXPECT_EQ(marks, (TrialMarks{0, 1, 0, 0}));
}

}  // namespace
}  // namespace design
