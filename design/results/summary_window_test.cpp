// The summary window offscreen: built on the fixtures of testdata/summary, and once in the
// whole program after a calculation run by the engine.
#include "design/results/summary_window.h"

#include "design/results/example_program_test_support.h"
#include "design/shell/page_test_support.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>

namespace design {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(KZ_TESTDATA_DIR) / "summary";
const std::string kColumnLine =
    "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b',"
    "偏心方向,V平均値,H平均値,腹付工SW,PH2,y,PV";

std::string s(const QString& q) { return q.toStdString(); }

std::vector<std::string> tabTexts(const QTabBar* bar) {
    std::vector<std::string> out;
    for (int i = 0; i < bar->count(); ++i) out.push_back(s(bar->tabText(i)));
    return out;
}

std::vector<std::string> tabKeys(const QTabBar* bar) {
    std::vector<std::string> out;
    for (int i = 0; i < bar->count(); ++i) out.push_back(s(bar->tabData(i).toString()));
    return out;
}

// VEXHSK.DAT with a row of 28 items per case (tide, case code).
std::vector<std::string> hskLines(const std::vector<std::pair<int, int>>& cases) {
    std::vector<std::string> lines{kColumnLine, "0," + std::to_string(cases.size()) + ",1,2026,1,2,3,4,5,\"t\""};
    for (auto [t, j] : cases) {
        std::string row = std::to_string(t) + "," + std::to_string(j) + ",0";
        for (int c = 3; c < 28; ++c) row += ",1.5";
        lines.push_back(row);
    }
    return lines;
}

class SummaryWindowTest : public test::PageTest {
protected:
    // The results files of a fixture in the program folder, the method of the data set.
    void files(const std::string& results, const std::vector<std::pair<int, int>>& hskCases, int method) {
        fs::copy_file(kFixtures / results, folder.path() / "VEXRES.DAT", fs::copy_options::overwrite_existing);
        ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXHSK.DAT", hskLines(hskCases)));
        ds.conditions.CalculationMethod = static_cast<int16_t>(method);
    }
    // The window loaded (and shown when the load succeeded).
    SummaryWindow& open(bool expectLoaded = true) {
        window = std::make_unique<SummaryWindow>(parent.get(), ds, notifier, folder.path());
        loaded = window->load();
        EXPECT_EQ(loaded, expectLoaded);
        if (loaded) {
            window->show();
            QApplication::processEvents();
        }
        return *window;
    }
    SummaryWindow& openWorked() {
        files("worked.DAT", {{0, 0}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {3, 0}, {3, 1}}, 1);
        return open();
    }
    void TearDown() override {
        window.reset();
        test::PageTest::TearDown();
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : notifier.boxes.shown) out.push_back(b.text);
        return out;
    }
    test::TempFolder folder;
    std::unique_ptr<SummaryWindow> window;
    bool loaded = false;
};

TEST_F(SummaryWindowTest, TheLayoutWithAndWithoutTheEccentricityCheck) {
    // grounds.DAT: the 2018 method with the eccentricity check, two sections, four points.
    files("grounds.DAT", {{0, 0}, {0, 1}}, 2);
    SummaryWindow& w = open();
    EXPECT_EQ(w.objectName(), "frmSettle");
    EXPECT_EQ(s(w.windowTitle()), "検討結果のまとめ");
    EXPECT_TRUE(w.isModal());
    EXPECT_EQ(w.size(), QSize(673, 610)) << "10095 x 9150 twips";
    EXPECT_TRUE(w.frame(2)->isVisible());
    EXPECT_EQ(w.frame(1)->geometry(), QRect(32, 88, 540, 161));
    EXPECT_EQ(w.frame(2)->geometry(), QRect(32, 244, 541, 65));
    EXPECT_EQ(w.frame(3)->geometry(), QRect(32, 308, 541, 237));
    EXPECT_EQ(w.closeButton()->geometry(), QRect(604, 488, 63, 31));
    EXPECT_EQ(w.cancelButton()->geometry(), QRect(604, 536, 63, 31));
    EXPECT_EQ(s(w.closeButton()->text()), "終 了");
    EXPECT_EQ(s(w.cancelButton()->text()), "取 消");
    EXPECT_EQ(tabTexts(w.tbs3()), (std::vector<std::string>{"Ａ断面", "Ｂ断面"}));
    // Four check points: the three scroll bars run from 0 to 1.
    for (QScrollBar* b : {w.vsbK(), w.vsbT(), w.vsbTe()}) {
        EXPECT_TRUE(b->isVisible()) << s(b->objectName());
        EXPECT_EQ(b->minimum(), 0);
        EXPECT_EQ(b->maximum(), 1);
        EXPECT_EQ(b->value(), 0);
    }
    EXPECT_EQ(w.vsbTe()->parentWidget(), w.frame(2));
    EXPECT_EQ(w.vsbK()->geometry(), QRect(516, 36, 13, 60));

    // worked.DAT: no eccentricity check, one section, three check points.
    window.reset();
    SummaryWindow& v = openWorked();
    EXPECT_EQ(v.size(), QSize(673, 556)) << "10095 x 8350 twips";
    EXPECT_FALSE(v.frame(2)->isVisible());
    EXPECT_EQ(v.frame(3)->geometry().top(), 248) << "3720 twips";
    EXPECT_EQ(v.closeButton()->geometry().top(), 434);
    EXPECT_EQ(v.cancelButton()->geometry().top(), 482);
    EXPECT_EQ(tabTexts(v.tbs3()), (std::vector<std::string>{"Ａ断面"}));
    for (QScrollBar* b : {v.vsbK(), v.vsbT(), v.vsbTe()}) EXPECT_FALSE(b->isVisible()) << s(b->objectName());
    EXPECT_TRUE(notifier.boxes.shown.empty());
}

TEST_F(SummaryWindowTest, TideAndPatternTabsChooseTheRecord) {
    SummaryWindow& w = openWorked();
    EXPECT_EQ(tabKeys(w.tbs1()), (std::vector<std::string>{"A0", "A3"}));
    EXPECT_EQ(tabTexts(w.tbs1()), (std::vector<std::string>{"H.W.L.+1.500m", "+2.250m"}));
    EXPECT_EQ(tabKeys(w.tbs2()), (std::vector<std::string>{"B0", "B1", "B2"}));
    EXPECT_EQ(tabTexts(w.tbs2()), (std::vector<std::string>{"波圧時-波の山，地震時-港外側",
                                                            "地震時-港内側，津波時-押し波", "津波時-引き波"}));
    EXPECT_EQ(s(w.lbl6()->text()), "波圧時-波の山");
    EXPECT_EQ(s(w.lbl7()->text()), "地震時-港外側");
    EXPECT_EQ(w.shownRecord(), 0);
    w.tbs2()->setCurrentIndex(2);
    EXPECT_EQ(w.currentPattern(), 2);
    EXPECT_EQ(w.shownRecord(), 2);
    EXPECT_EQ(s(w.lbl6()->text()), "津波時-引き波");
    EXPECT_EQ(s(w.lbl7()->text()), "") << "a pattern of one case leaves Lbl(7) empty";
    w.tbs2()->setCurrentIndex(1);
    EXPECT_EQ(s(w.lbl6()->text()), "地震時-港内側");
    EXPECT_EQ(s(w.lbl7()->text()), "津波時-押し波");
    // A new tide level starts again at its first pattern.
    w.tbs1()->setCurrentIndex(1);
    EXPECT_EQ(w.currentTide(), 3);
    EXPECT_EQ(w.currentPattern(), 0);
    EXPECT_EQ(w.shownRecord(), 3);
    EXPECT_EQ(tabTexts(w.tbs2()), (std::vector<std::string>{"波圧時-波の山，波圧時-波の谷"}));
    EXPECT_EQ(w.tbs2()->currentIndex(), 0);
    EXPECT_EQ(s(w.lbl6()->text()), "波圧時-波の山");
    EXPECT_EQ(s(w.lbl7()->text()), "波圧時-波の谷");
}

TEST_F(SummaryWindowTest, TideLevelsWithoutCasesHaveNoTabAndTheScrollBarsMoveTogether) {
    ds.tideLevels.names[3] = "任意潮位";
    files("tides_1_3.DAT", {{1, 0}, {1, 1}, {1, 2}, {3, 0}}, 0);
    SummaryWindow& w = open();
    EXPECT_EQ(tabKeys(w.tbs1()), (std::vector<std::string>{"A1", "A3"}));
    EXPECT_EQ(tabTexts(w.tbs1()), (std::vector<std::string>{"L.W.L.-0.300m", "任意潮位+0.000m"}));
    EXPECT_EQ(w.currentTide(), 1) << "opens on the lowest tide level with results";
    EXPECT_EQ(w.tbs1()->currentIndex(), 0);
    // Fifteen check points: 0 to 12; any one scroll bar moves the other two.
    for (QScrollBar* b : {w.vsbK(), w.vsbT(), w.vsbTe()}) EXPECT_EQ(b->maximum(), 12) << s(b->objectName());
    int at = 0;
    for (QScrollBar* moved : {w.vsbT(), w.vsbTe(), w.vsbK()}) {
        at += 4;
        moved->setValue(at);
        for (QScrollBar* b : {w.vsbK(), w.vsbT(), w.vsbTe()}) EXPECT_EQ(b->value(), at) << s(moved->objectName());
        EXPECT_EQ(w.firstRowCheckPoint(), at);
    }
    // A pattern chosen: back to the top check point, the section kept.
    w.tbs2()->setCurrentIndex(1);
    EXPECT_EQ(w.shownRecord(), 1);
    EXPECT_EQ(s(w.lbl6()->text()), "地震時-港外側");
    EXPECT_EQ(s(w.lbl7()->text()), "");
    for (QScrollBar* b : {w.vsbK(), w.vsbT(), w.vsbTe()}) EXPECT_EQ(b->value(), 0) << s(b->objectName());
    EXPECT_EQ(w.firstRowCheckPoint(), 0);
}

TEST_F(SummaryWindowTest, ASectionChosenKeepsTideLevelAndPattern) {
    files("grounds.DAT", {{0, 0}, {0, 1}}, 2);
    SummaryWindow& w = open();
    w.vsbK()->setValue(1);
    w.tbs3()->setCurrentIndex(1);
    EXPECT_EQ(w.currentSection(), 1);
    EXPECT_EQ(w.currentTide(), 0);
    EXPECT_EQ(w.currentPattern(), 0);
    EXPECT_EQ(w.vsbTe()->value(), 0);
    EXPECT_EQ(s(w.lbl6()->text()), "波圧時-波の山");
}

TEST_F(SummaryWindowTest, AReaderThatFailsKeepsTheWindowFromBeingShown) {
    const std::string head = "--- ERROR ---\n\n";
    struct Case {
        const char* what;
        const char* results;
        int method;
        std::vector<std::pair<int, int>> hsk;
        std::vector<std::string> sbl;  // VEXSBL.DAT when not empty
        std::string firstBox;
    };
    const Case cases[] = {
        {"the results of method 1 at method 2",
         "worked.DAT",
         2,
         {},
         {},
         head + "計算結果データと現在の検討方法が異なります。\n計算を実行してください。"},
        {"an eccentric-load row of a case the results lack",
         "worked.DAT",
         1,
         {{0, 0}, {0, 1}},
         {},
         head + "計算結果データと偏心傾斜荷重データが矛盾しています!"},
        {"a straight-slip line of tide level 3",
         "grounds.DAT",
         2,
         {{0, 0}, {0, 1}},
         {"0,0,1.5,1.2", "3,0,1.1,1.0"},
         head + "計算結果データと直線すべりデータが矛盾しています!"},
        {"more records than the table",
         "too_many.DAT",
         0,
         {},
         {},
         head + "計算結果ファイル[VEXRES.DAT]が正しく読めません!\n結果の組が12を超えています。"},
    };
    for (const Case& c : cases) {
        files(c.results, c.hsk, c.method);
        if (!c.sbl.empty()) {
            ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXSBL.DAT", c.sbl));
        }
        notifier.boxes.shown.clear();
        SummaryWindow& w = open(false);
        EXPECT_FALSE(w.isVisible()) << c.what;
        ASSERT_FALSE(notifier.boxes.shown.empty()) << c.what;
        EXPECT_EQ(notifier.boxes.shown[0].text, c.firstBox) << c.what;
        EXPECT_EQ(notifier.boxes.shown[0].caption, "Morvane6") << c.what;
        EXPECT_EQ(notifier.boxes.shown[0].icon, platform::Icon::Error) << c.what;
        fs::remove(folder.path() / "VEXSBL.DAT");
        window.reset();
    }
    // VEXHSK.DAT gone between the command's check and the load.
    files("worked.DAT", {}, 1);
    fs::remove(folder.path() / "VEXHSK.DAT");
    notifier.boxes.shown.clear();
    open(false);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{head + "偏心傾斜荷重データファイル[VEXHSK.DAT]が開けません!"}));
}

TEST_F(SummaryWindowTest, WithoutRecordsTheWindowOpensEmptyAndCloses) {
    files("header_only.DAT", {}, 0);
    SummaryWindow& w = open();
    EXPECT_EQ(w.tbs1()->count(), 0);
    EXPECT_EQ(w.tbs2()->count(), 0);
    EXPECT_EQ(w.shownRecord(), -1);
    EXPECT_EQ(s(w.lbl6()->text()), "");
    EXPECT_EQ(s(w.lbl7()->text()), "");
    test::whenShown<FiguresDialog>([](FiguresDialog& d) { d.okButton()->click(); });
    w.closeButton()->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(SummaryWindowTest, TheClosingCommandsAndTheDecimals) {
    // "終 了": one decimal chosen.
    SummaryWindow& w = openWorked();
    test::whenShown<FiguresDialog>([](FiguresDialog& d) {
        EXPECT_EQ(s(d.windowTitle()), "小数点以下桁数");
        EXPECT_EQ(d.size(), QSize(206, 67)) << "3090 x 1005 twips";
        EXPECT_TRUE(d.option(3)->isChecked()) << "three decimals when it opens";
        EXPECT_EQ(s(d.option(1)->text()), "小数点以下を1桁に設定");
        EXPECT_TRUE(d.okButton()->isDefault());
        d.option(1)->setChecked(true);
        d.okButton()->click();
    });
    w.closeButton()->click();
    EXPECT_EQ(w.summaryDecimals(), 1);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"「検討結果のまとめのページ」はまだ作られていません。"}));

    // The dialog's close box: three decimals whatever was chosen; the next opening offers
    // three again.
    window.reset();
    SummaryWindow& v = open();
    test::whenShown<FiguresDialog>([](FiguresDialog& d) {
        EXPECT_TRUE(d.option(3)->isChecked());
        d.option(2)->setChecked(true);
        d.close();
    });
    v.closeButton()->click();
    EXPECT_EQ(v.summaryDecimals(), 3);

    // "取 消" and the window's close box write nothing and say nothing.
    for (int how = 0; how < 2; ++how) {
        window.reset();
        notifier.boxes.shown.clear();
        SummaryWindow& x = open();
        if (how == 0)
            x.cancelButton()->click();
        else
            x.close();
        EXPECT_EQ(x.result(), QDialog::Rejected) << how;
        EXPECT_FALSE(x.isVisible()) << how;
        EXPECT_TRUE(notifier.boxes.shown.empty()) << how;
    }
    for (const auto& e : fs::directory_iterator(folder.path()))
        EXPECT_TRUE(e.path().filename() == "VEXRES.DAT" || e.path().filename() == "VEXHSK.DAT") << e.path();
}

// A writer that fails on "終 了": its box, and the window stays open with the entries.
class FailingSummaryWindow : public SummaryWindow {
public:
    using SummaryWindow::SummaryWindow;
    int pageWrites = 0;

protected:
    std::string writeSummaryEntries() override { return "--- ERROR ---\n\n[VEXMTM.DAT]が書けません!"; }
    std::string writeSummaryPage() override {
        ++pageWrites;
        return {};
    }
};

TEST_F(SummaryWindowTest, AWriterThatFailsKeepsTheWindowOpen) {
    files("worked.DAT", {{0, 0}}, 1);
    FailingSummaryWindow w(parent.get(), ds, notifier, folder.path());
    ASSERT_TRUE(w.load());
    w.show();
    test::whenShown<FiguresDialog>([](FiguresDialog& d) { d.okButton()->click(); });
    w.closeButton()->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.pageWrites, 0) << "the page is not written after the entries failed";
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"--- ERROR ---\n\n[VEXMTM.DAT]が書けません!"}));
}

TEST(SummaryWindowProgram, OpensOnTheResultsOfTheCalculation) {
    test::ExampleProgram program;
    test::startOnExample(program, {installSummaryWindow}, "caisson_tsunami");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    MainWindow& main = program.main();
    ScriptedShellNotifier& notifier = program.notifier;
    const test::TempFolder& folder = program.folder;
    main.menuAction("sakusei")->trigger();
    ASSERT_TRUE(platform::findFileNoCase(folder.path(), "VEXHSK.DAT")) << "the calculation ran";
    const std::size_t boxesBefore = notifier.boxes.shown.size();
    auto files = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.path())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = files();
    bool shown = false;
    test::whenShown<SummaryWindow>([&](SummaryWindow& w) {
        shown = true;
        EXPECT_EQ(w.parentWidget(), &main);
        EXPECT_EQ(tabTexts(w.tbs1()), (std::vector<std::string>{"H.W.L.+1.800m", "L.W.L.+0.000m"}));
        EXPECT_EQ(tabTexts(w.tbs3()), (std::vector<std::string>{"Ａ断面"}));
        EXPECT_EQ(tabTexts(w.tbs2()), (std::vector<std::string>{"波圧時-波の山，地震時-港外側",
                                                                "地震時-港内側，津波時-押し波", "津波時-引き波"}));
        w.cancelButton()->click();
    });
    main.menuAction("matome")->trigger();
    EXPECT_TRUE(shown);
    shown = false;
    test::whenShown<SummaryWindow>([&](SummaryWindow& w) {
        shown = true;
        w.close();
    });
    main.menuAction("matome")->trigger();
    EXPECT_TRUE(shown) << "opens again";
    for (std::size_t i = boxesBefore; i < notifier.boxes.shown.size(); ++i)
        ADD_FAILURE() << "box " << notifier.boxes.shown[i].caption << ": " << notifier.boxes.shown[i].text;
    EXPECT_EQ(files(), before) << "取 消 and the close box write nothing";
    resetServices();
}

}  // namespace
}  // namespace design
