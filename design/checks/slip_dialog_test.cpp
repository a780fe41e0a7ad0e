// The straight-line slip dialog offscreen: built on a small VEXHSK.DAT of two cases, driven
// through its boxes, grid and buttons, with the files it reads and writes; and once in the
// whole program on the caisson example after a calculation run by the engine, down to the
// printed report.
#include "design/checks/slip_dialog.h"

#include "design/checks/slip_files.h"

#include "design/checks/checks_program_test_support.h"
#include "design/checks/rlp_test_reader.h"
#include "design/pages/page_input_test_support.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/refusal_signal.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace design {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

std::string s(const QString& q) { return q.toStdString(); }

// Two cases of tide 0: the wave crest and the earthquake from the harbour outside, each
// V 1000, H 300, B 20, b' 12.
const Lines kEngineFile = {
    "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b',偏心方向,V平均値,H平均値,"
    "腹付工SW,PH2,y,PV",
    "   0,   2,   1,  26,  12,  17,   9,   5,   7,\"堤体\"",
    "   0,   0,   0,   1.500,  1000.000,  300.000, 20.000, 12.000, 6.0, 3.9, 498.3, 0.0, 1.000, 0.0, 0.0, 0.0, 45.0, "
    "0.3, 498.3, 300.0, 7.8, 1, 1000.0, 300.0, 0, 0.0, 0.0, 0.0",
    "   0,   2,   0,   1.500,  1000.000,  300.000, 20.000, 12.000, 6.0, 3.9, 498.3, 0.0, 1.000, 0.0, 0.0, 0.0, 45.0, "
    "0.3, 498.3, 300.0, 7.8, 1, 1000.0, 300.0, 0, 0.0, 0.0, 0.0",
};

class SlipDialogTest : public test::PageTest {
protected:
    void SetUp() override {
        test::PageTest::SetUp();
        test::nameCheckDataSet(ds, folder.path(), data.path(), 19);
        ds.tideLevels.levels[0] = 1.5;
        for (auto& tide : ds.activeCases.caseSwitch)
            for (auto& action : tide) action.fill(2);
        ds.activeCases.caseSwitch[0][0][0] = 1;  // the wave crest of tide 0
        ds.activeCases.caseSwitch[0][1][0] = 1;  // the earthquake from the outside
        ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXHSK.DAT", kEngineFile));
    }
    void TearDown() override {
        dialog.reset();
        test::PageTest::TearDown();
    }
    SlipDialog& open() {
        dialog = std::make_unique<SlipDialog>(parent.get(), ds, notifier, folder.path(), "作用耐力比");
        dialog->load();
        dialog->show();
        QApplication::processEvents();
        return *dialog;
    }
    Lines boxTexts() const { return test::boxTextsSince(notifier.boxes); }
    Lines gridRow(int row) const {
        Lines out;
        for (int c = 0; c < 9; ++c) out.push_back(s(dialog->grid()->text(row, c)));
        return out;
    }
    QColor checkColour(int row) const {
        const auto* m = dialog->grid()->model();
        return m->data(m->index(row, 8), Qt::ForegroundRole).value<QColor>();
    }
    // The worked mound on both sides: wall bottom -10, crests -9, bottoms -15, shoulders 5,
    // slopes 1:2, blocks 2.0 x 1.5, the factors Fa 1.
    void enterWorkedMound(SlipDialog& d) {
        const std::pair<int, const char*> entries[] = {{0, "-10"}, {1, "-9"},   {2, "-15"},  {3, "5"},  {4, "2"},
                                                       {9, "-9"},  {10, "-15"}, {11, "5"},   {12, "2"}, {13, "1"},
                                                       {14, "1"},  {15, "2"},   {16, "1.5"}, {17, "2"}, {18, "1.5"}};
        for (auto [i, text] : entries) test::typeInto(d.box(i), text);
    }
    std::optional<Lines> file(const fs::path& path) const { return platform::readTextLines(path); }
    fs::path sbl() const { return data.path() / "堤.SBL"; }

    test::TempFolder folder, data;
    std::unique_ptr<SlipDialog> dialog;
};

TEST_F(SlipDialogTest, OpeningShowsTheCasesTheDefaultsAndTheFactorFrameOfTheMethod) {
    SlipDialog& d = open();
    EXPECT_EQ(d.size(), QSize(752, 562));
    EXPECT_EQ(s(d.windowTitle()), "直線すべりの検討");
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(d.grid()->rowCount(), 25);
    EXPECT_EQ(d.grid()->columnCount(), 9);
    EXPECT_EQ(gridRow(0), (Lines{"", "Ｖ", "Ｈ", "Ｂ", "b'", "ΣＷ", "ΣＨ", "α", "Ｆ"}));
    EXPECT_EQ(gridRow(1), (Lines{"H.W.L. 波圧時 波の山", "1000.000", "300.000", "20.000", "12.000", "", "", "", ""}));
    EXPECT_EQ(gridRow(2)[0], "H.W.L. 地震時 港外側");
    EXPECT_TRUE(d.grid()->isEditable(1, 1));
    EXPECT_TRUE(d.grid()->isEditable(1, 2));
    EXPECT_FALSE(d.grid()->isEditable(1, 3));
    EXPECT_FALSE(d.grid()->isEditable(1, 8));
    // No block: the wall bottom and both crests at 0.
    const Lines defaults = {"0.000",  "0.000", "0.000", "0.000", "1.500", "40.000", "20.000",
                            "10.000", "0.100", "0.000", "0.000", "0.000", "1.500",  "1.20",
                            "1.00",   "0.000", "0.000", "0.000", "0.000", "22.600", "12.500",
                            "1.00",   "1.00",  "1.00",  "1.00",  "1.00",  "1.00",   "1.00"};
    for (int i = 0; i < 28; ++i) EXPECT_EQ(s(d.box(i)->text()), defaults[static_cast<std::size_t>(i)]) << i;
    EXPECT_TRUE(d.startOption(0)->isChecked());
    EXPECT_EQ(s(d.boxLabel(4)->text()), "捨石法勾配（港内側） 1：");
    EXPECT_EQ(s(d.boxLabel(19)->text()), "根固ブロックB（港内側）");
}

TEST_F(SlipDialogTest, TheFactorFrameFollowsTheMethod) {
    struct Case {
        int method;
        const char* caption;
        int width;  // px
        const char* first;
        bool all;
        const char* head;
    };
    for (const Case& c :
         {Case{0, "許容安全率", 125, " Fa", false, "Ｆ"}, Case{1, "部分係数(H19)", 125, "γR", false, "耐力作用比"},
          Case{2, "部分係数(H30)", 229, " m", true, "作用耐力比"},
          Case{5, "部分係数(H30)", 229, " m", true, "作用耐力比"}}) {
        SCOPED_TRACE(c.method);
        ds.conditions.CalculationMethod = static_cast<int16_t>(c.method);
        SlipDialog& d = open();
        EXPECT_EQ(s(d.factorFrame()->title()), c.caption);
        EXPECT_EQ(d.factorFrame()->width(), c.width);
        EXPECT_EQ(s(d.boxLabel(22)->text()), c.first);
        EXPECT_EQ(d.boxLabel(23)->isVisible(), c.all);
        EXPECT_EQ(d.boxLabel(24)->isVisible(), c.all);
        for (int i = 22; i <= 27; ++i) {
            EXPECT_EQ(d.box(i)->isVisible(), c.all) << i;
            EXPECT_EQ(d.box(i)->isEnabled(), c.all) << i;
        }
        EXPECT_TRUE(d.box(21)->isVisible());
        EXPECT_EQ(gridRow(0)[8], c.head);
    }
}

TEST_F(SlipDialogTest, CalculatingShowsTheResultsAndWritesThePageTheInputsAndTheCheckValues) {
    SlipDialog& d = open();
    enterWorkedMound(d);
    // A changed H of the wave crest: 463.78, as much as the earthquake's ΣH.
    test::typeInto(d.grid(), 1, 2, "463.78");
    d.calculateButton()->click();
    EXPECT_TRUE(boxTexts().empty());
    // Both cases: ΣW 1822.5, α 7.306, ΣH 463.78, F 2.121 (the worked case).
    EXPECT_EQ(gridRow(1), (Lines{"H.W.L. 波圧時 波の山", "1000.000", "463.780", "20.000", "12.000", "1822.500",
                                 "463.780", "7.306", "2.121"}));
    EXPECT_EQ(gridRow(2), (Lines{"H.W.L. 地震時 港外側", "1000.000", "300.000", "20.000", "12.000", "1822.500",
                                 "463.780", "7.306", "2.121"}));
    EXPECT_EQ(checkColour(1), QColor(0, 0, 255));
    EXPECT_EQ(*file(folder.path() / "VEXSBL.DAT"), (Lines{"0,0,2.121,1", "0,2,2.121,1"}));
    EXPECT_EQ(file(folder.path() / "VEXHSK.DAT")->at(2), kEngineFile[2]) << "the engine's H stays in its file";
    const auto sblLines = file(sbl());
    ASSERT_TRUE(sblLines);
    EXPECT_EQ(sblLines->size(), 29u);
    EXPECT_EQ(sblLines->front(), "-10");
    EXPECT_EQ((*sblLines)[13], "1");
    // One block and one figure per case.
    const auto page = file(folder.path() / "19SUBERIL.PDT");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->front(), "直線すべり");
    EXPECT_EQ((*page)[1], "  26  12  17   9   5   7        堤体");
    EXPECT_EQ(std::count(page->begin(), page->end(), "05   2.121"), 2);
    const auto figures = file(folder.path() / "19SUBERIL.PZA");
    ASSERT_TRUE(figures);
    EXPECT_EQ(std::count(figures->begin(), figures->end(), "B_SBR00.PZK"), 1);
    EXPECT_EQ(std::count(figures->begin(), figures->end(), "B_SBR02.PZK"), 1);

    // An allowable factor above F: red.
    test::typeInto(d.box(13), "2.2");
    d.calculateButton()->click();
    EXPECT_EQ(checkColour(1), QColor(255, 0, 0));
    EXPECT_EQ(file(folder.path() / "VEXSBL.DAT")->front(), "0,0,2.121,2.2");

    // Reopened: the inputs come back from the side file, the engine's H from VEXHSK.DAT.
    dialog.reset();
    SlipDialog& again = open();
    EXPECT_EQ(s(again.box(0)->text()), "-10.000");
    EXPECT_EQ(s(again.box(13)->text()), "2.20");
    EXPECT_EQ(gridRow(1)[2], "300.000");
}

TEST_F(SlipDialogTest, AMoundWithoutThicknessIsRefusedAndNothingIsWritten) {
    SlipDialog& d = open();
    test::typeInto(d.box(1), "-15");
    test::typeInto(d.box(2), "-15");
    d.calculateButton()->click();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].caption, "入力確認");
    EXPECT_EQ(notifier.boxes.shown[0].text, "マウンド厚が0.0以下となります。\n捨石天端、下端高を確認して下さい。");
    EXPECT_FALSE(fs::exists(folder.path() / "VEXSBL.DAT"));
    EXPECT_FALSE(fs::exists(sbl()));
    EXPECT_EQ(gridRow(1)[8], "");
}

// The window computes only from what its boxes show: a required value left empty (the letters
// typed over a cleared 許容安全率 are refused as they are typed) or refused as the calculation is
// asked for (a pasted "1e999" as φ) gives the window's box, and no page, no check value and no
// verdict; once the box shows its earlier φ again, the calculation takes it.
TEST_F(SlipDialogTest, AnEmptyOrRefusedRequiredValueGivesTheWindowsBoxAndNoPage) {
    SlipDialog& d = open();
    enterWorkedMound(d);
    test::typeInto(d.grid(), 1, 2, "463.78");  // the worked case's H
    d.activateWindow();
    std::vector<QWidget*> heard;
    setRefusalListener([&heard](QWidget* w) { heard.push_back(w); });
    const auto calculateByClick = [&d] {
        d.calculateButton()->setFocus(Qt::MouseFocusReason);  // what the press on it does
        QApplication::processEvents();
        d.calculateButton()->click();
    };
    const auto nothingWritten = [this] {
        EXPECT_FALSE(fs::exists(folder.path() / "19SUBERIL.PDT"));
        EXPECT_FALSE(fs::exists(folder.path() / "VEXSBL.DAT"));
        EXPECT_FALSE(fs::exists(sbl()));
        EXPECT_EQ(gridRow(1)[8], "");
    };

    QLineEdit* fa = d.box(13);
    fa->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    const std::string held = s(fa->text());  // the value before the edit
    test::pressKey(Qt::Key_Delete);           // the whole text was selected
    // Every keystroke is taken; the calculation refuses the text whole, the box shows its
    // earlier value with the sign, and the calculation goes no further.
    test::typeKeys("abc");
    EXPECT_EQ(s(fa->text()), "abc");
    EXPECT_TRUE(heard.empty());
    calculateByClick();
    EXPECT_EQ(s(fa->text()), held);
    EXPECT_EQ(heard, std::vector<QWidget*>{fa});
    EXPECT_TRUE(refusalSign(&d));
    EXPECT_EQ(boxTexts(),
              Lines{"次の値は数値として使えないため、元の値に戻しました。\n  許容安全率 Fa（波圧時）\n値を確認して下さい。"});
    nothingWritten();
    // Left empty, the box is no number the calculation can use.
    notifier.boxes.shown.clear();
    fa->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    test::pressKey(Qt::Key_Delete);
    calculateByClick();
    EXPECT_EQ(boxTexts(), Lines{"次の値が入力されていません。\n  許容安全率 Fa（波圧時）\n値を確認して下さい。"});
    EXPECT_TRUE(!notifier.boxes.shown.empty() && notifier.boxes.shown.back().caption == "入力確認");
    nothingWritten();

    test::typeInto(fa, "1");
    notifier.boxes.shown.clear();
    heard.clear();
    QLineEdit* phi = d.box(5);
    phi->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QApplication::clipboard()->setText("1e999");
    phi->paste();
    EXPECT_EQ(s(phi->text()), "1e999") << "the start of a number while it is typed";
    calculateByClick();
    EXPECT_EQ(s(phi->text()), "40.000");
    EXPECT_EQ(heard, std::vector<QWidget*>{phi});
    EXPECT_EQ(boxTexts(),
              Lines{"次の値は数値として使えないため、元の値に戻しました。\n  捨石 φ\n値を確認して下さい。"});
    nothingWritten();

    // The refusal stands with φ: a click calculates nothing until φ is typed again.
    notifier.boxes.shown.clear();
    calculateByClick();
    EXPECT_TRUE(boxTexts().empty());
    nothingWritten();
    EXPECT_EQ(QApplication::focusWidget(), phi);
    // φ 40 typed again: ΣW 1822.5, α 7.306, ΣH 463.78, F 2.121, the worked case.
    QApplication::processEvents();
    phi->selectAll();
    test::typeKeys("40");
    d.calculateButton()->click();
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(gridRow(1)[8], "2.121");
    EXPECT_TRUE(fs::exists(folder.path() / "19SUBERIL.PDT"));
    setRefusalListener({});
}

TEST_F(SlipDialogTest, TheBoxesShowTheirFormatWhenTheyLoseTheFocus) {
    SlipDialog& d = open();
    test::typeInto(d.box(13), "1.5");
    test::typeInto(d.box(4), "2");
    test::typeInto(d.box(6), "abc");
    EXPECT_EQ(s(d.box(13)->text()), "1.50");
    EXPECT_EQ(s(d.box(4)->text()), "2.000");
    EXPECT_EQ(s(d.box(6)->text()), "abc");
}

TEST_F(SlipDialogTest, TheSideFileOfANamedDataSetOnlyAndItsDamage) {
    // A file of 16 lines: blocks and the later factors at their defaults.
    Lines lines = {"-10", "-9", "-15", "5", "2", "40", "20", "10", "0.1", "-9", "-15", "5", "2", "1.3", "1.1", "1"};
    ASSERT_TRUE(platform::writeTextLines(sbl(), lines));
    SlipDialog& d = open();
    EXPECT_EQ(s(d.box(13)->text()), "1.30");
    EXPECT_TRUE(d.startOption(1)->isChecked());
    EXPECT_EQ(s(d.box(19)->text()), "22.600");
    EXPECT_EQ(s(d.box(21)->text()), "1.00");
    EXPECT_TRUE(boxTexts().empty());
    d.calculateButton()->click();
    EXPECT_EQ(file(sbl())->size(), 29u);

    // Damaged at line 20: the first group stays, the blocks take their defaults.
    lines = *file(sbl());
    lines.resize(20);
    ASSERT_TRUE(platform::writeTextLines(sbl(), lines));
    notifier.boxes.shown.clear();
    dialog.reset();
    SlipDialog& damaged = open();
    EXPECT_EQ(boxTexts(), (Lines{slipInputFileMessage(sbl(), 21)}));
    EXPECT_EQ(s(damaged.box(13)->text()), "1.30");
    EXPECT_EQ(s(damaged.box(15)->text()), "0.000");

    // Untitled: the side file is neither read nor written.
    ds.working.DataName = std::string(kUntitled);
    notifier.boxes.shown.clear();
    const auto before = file(sbl());
    dialog.reset();
    SlipDialog& untitled = open();
    EXPECT_EQ(s(untitled.box(13)->text()), "1.20");
    test::typeInto(untitled.box(2), "-15");
    test::typeInto(untitled.box(10), "-15");
    untitled.calculateButton()->click();
    EXPECT_EQ(file(sbl()).value_or(Lines{"gone"}), before.value_or(Lines{}));
    EXPECT_TRUE(fs::exists(folder.path() / "VEXSBL.DAT"));
}

TEST_F(SlipDialogTest, AMissingOrDamagedEngineFile) {
    fs::remove(folder.path() / "VEXHSK.DAT");
    SlipDialog& d = open();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].caption, "Error");
    EXPECT_EQ(notifier.boxes.shown[0].text, "計算結果ファイル[VEXHSK.DAT]が開けません");
    EXPECT_EQ(gridRow(1)[0], "");
    test::typeInto(d.box(2), "-15");
    test::typeInto(d.box(10), "-15");
    d.calculateButton()->click();
    EXPECT_EQ(file(folder.path() / "VEXSBL.DAT").value_or(Lines{"missing"}), Lines{}) << "an empty VEXSBL.DAT";

    // A row that ends early: no case, and nothing written.
    for (const fs::path& written : {folder.path() / "VEXSBL.DAT", folder.path() / "19SUBERIL.PDT", sbl()})
        ASSERT_TRUE(fs::remove(written)) << written;
    Lines damagedFile = kEngineFile;
    damagedFile[3] = damagedFile[3].substr(0, 40);
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXHSK.DAT", damagedFile));
    notifier.boxes.shown.clear();
    dialog.reset();
    SlipDialog& damaged = open();
    EXPECT_EQ(boxTexts(), (Lines{"--- ERROR ---\n\n計算結果ファイル[VEXHSK.DAT]が正しく読めません!\n4 行目"}));
    EXPECT_EQ(gridRow(1)[0], "");
    test::typeInto(damaged.box(2), "-15");
    test::typeInto(damaged.box(10), "-15");
    damaged.calculateButton()->click();
    EXPECT_FALSE(fs::exists(folder.path() / "VEXSBL.DAT"));
    EXPECT_FALSE(fs::exists(folder.path() / "19SUBERIL.PDT"));
    EXPECT_FALSE(fs::exists(sbl()));
}

TEST_F(SlipDialogTest, AFileThatCannotBeWrittenAndACaseWithoutSlipAreTold) {
    fs::create_directory(folder.path() / "VEXSBL.DAT");
    SlipDialog& d = open();
    // Mound bottom at the wall bottom: h = 0, α = 0; with H 0 the wave crest has no force
    // along the line.
    for (auto [i, text] : {std::pair{0, "-10"}, {1, "-9"}, {2, "-10"}, {9, "-9"}, {10, "-15"}})
        test::typeInto(d.box(i), text);
    test::typeInto(d.grid(), 1, 2, "0");
    d.calculateButton()->click();
    EXPECT_EQ(boxTexts(),
              (Lines{"--- ERROR ---\n\nファイル[" + (folder.path() / "VEXSBL.DAT").string() +
                         "]に書き込めません!\n同じ名前のフォルダがあります。",
                     "次のケースはすべり角またはすべり面に沿う力が定まらないため、安全率と耐力作用比を求められません"
                     "（判定はOUTです）。\nH.W.L. 波圧時 波の山：Ｖ、Ｈ（鉛直力、水平力）を確認して下さい。"}));
    EXPECT_EQ(gridRow(1)[8], "----");
    EXPECT_NE(gridRow(2)[8], "");
    EXPECT_TRUE(d.isVisible());
}

// The cases the calculation leaves open (no slip length L3, no force T along the line) and
// inputs of no size a mound can have: one box names each case with the inputs behind it; the
// grid and the page print "----" only for what the case cannot compute (everything computed
// from an input beyond size; α, the values along the line and the check value without a slip
// line; the check value without a force along it), never "inf", "nan" or a long number, no
// verdict OK and no figure.
TEST_F(SlipDialogTest, ASlipWithoutLineOrForceShowsDashesAndReportsNoValue) {
    const std::string head =
        "次のケースはすべり角またはすべり面に沿う力が定まらないため、安全率と耐力作用比を求められません"
        "（判定はOUTです）。";
    // Both cases of the fixture slide through the mound on the harbour inside (the wave crest and
    // the earthquake toward the outside push the wall that way).
    const auto boxOf = [&head](const std::string& inputs) {
        return head + "\nH.W.L. 波圧時 波の山：" + inputs + "を確認して下さい。\nH.W.L. 地震時 港外側：" + inputs +
               "を確認して下さい。";
    };
    const Lines allDashes{"----", "----", "----", "----"};
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> boxes;
        bool noHorizontalForce;
        std::string box;
        bool everyResultDashed;  // else ΣW prints and the check value is "----"
    };
    const Case cases[] = {
        {"wall bottom 1e20", {{0, "1e20"}}, false, boxOf("壁体底面高"), true},
        {"wall bottom -1e20", {{0, "-1e20"}}, false, boxOf("壁体底面高"), true},
        {"wall bottom 1e308", {{0, "1e308"}}, false, boxOf("壁体底面高"), true},
        {"wall bottom -1e308", {{0, "-1e308"}}, false, boxOf("壁体底面高"), true},
        {"crests 1e308", {{1, "1e308"}, {9, "1e308"}}, false, boxOf("捨石天端高（港内側）"), true},
        {"bottom -1e20 on both sides", {{2, "-1e20"}, {10, "-1e20"}}, false, boxOf("捨石下端高（港内側）"), true},
        // Slope -5 and shoulder 8: L1 = 1 x -5 + 8 = 3, L2 = 3 + 20 + 2 = 25,
        // L3 = 5 x -5 + 25 = 0. The levels count through the slope.
        {"no slip length",
         {{3, "8"}, {4, "-5"}, {11, "8"}, {12, "-5"}},
         false,
         boxOf("法肩幅（港内側）、根固ブロックB（港内側）、捨石法勾配（港内側）、壁体底面高、捨石天端高（港内側）、"
               "捨石下端高（港内側）"),
         false},
        // Mound bottom at the wall bottom (h = 0, α = 0) and no horizontal force:
        // T = ΣW sin 0 + ΣH cos 0 = 0.
        {"no force along the line",
         {{2, "-10"}, {10, "-10"}, {8, "0"}},
         true,
         boxOf("Ｖ、Ｈ（鉛直力、水平力）"),
         false},
    };
    static const std::regex longNumber(R"([0-9.]{11,})");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        notifier.boxes.shown.clear();
        SlipDialog& d = open();
        enterWorkedMound(d);
        for (const auto& [box, text] : k.boxes) test::typeInto(d.box(box), text);
        if (k.noHorizontalForce) {
            test::typeInto(d.grid(), 1, 2, "0");
            test::typeInto(d.grid(), 2, 2, "0");
        }
        d.calculateButton()->click();
        EXPECT_EQ(boxTexts(), Lines{k.box});
        for (int row : {1, 2}) {
            const Lines cells = gridRow(row);
            const Lines results(cells.begin() + 5, cells.end());
            if (k.everyResultDashed) {
                EXPECT_EQ(results, allDashes);
            } else {
                EXPECT_NE(results[0], "----") << "ΣW can be computed";
                EXPECT_FALSE(results[0].empty());
                EXPECT_EQ(results[3], "----");
            }
            if (std::string(k.what) == "no slip length") {
                EXPECT_EQ(results[2], "----") << "no α";
            }
        }
        const auto page = file(folder.path() / "19SUBERIL.PDT");
        ASSERT_TRUE(page);
        for (const std::string& l : *page) {
            for (const char* bad : {"inf", "nan", "Infinity", "OK"}) EXPECT_EQ(l.find(bad), std::string::npos) << l;
            EXPECT_FALSE(std::regex_search(l, longNumber)) << l;
        }
        if (!k.everyResultDashed) {
            // The inputs still print: φ 40 of the rubble.
            EXPECT_NE(std::find(page->begin(), page->end(), "04  40.000"), page->end()) << "φ prints";
        }
        EXPECT_EQ(*file(folder.path() / "19SUBERIL.PZA"), Lines{"$E"}) << "no figure";
        const auto checks = file(folder.path() / "VEXSBL.DAT");
        ASSERT_TRUE(checks);
        for (const std::string& l : *checks)
            for (const char* bad : {"inf", "nan", "Infinity"}) EXPECT_EQ(l.find(bad), std::string::npos) << l;
        dialog.reset();
    }
}

// A width below 0 is refused with a box naming it, before anything is calculated or
// written; widths of 0 and a slope of 0 are taken.
TEST_F(SlipDialogTest, ANegativeWidthIsRefusedAndZeroIsTaken) {
    SlipDialog& d = open();
    enterWorkedMound(d);
    test::typeInto(d.box(3), "-24");
    test::typeInto(d.box(17), "-18");
    d.calculateButton()->click();
    EXPECT_EQ(boxTexts(),
              Lines{"次の幅が負の値です。\n  法肩幅（港内側）\n  根固ブロックB（港外側）\n幅を確認して下さい。"});
    EXPECT_FALSE(fs::exists(folder.path() / "19SUBERIL.PDT"));
    notifier.boxes.shown.clear();
    for (int box : {3, 11, 15, 17}) test::typeInto(d.box(box), "0");
    test::typeInto(d.box(4), "0");
    d.calculateButton()->click();
    for (const std::string& t : boxTexts()) EXPECT_EQ(t.find("負の値"), std::string::npos) << t;
    EXPECT_TRUE(fs::exists(folder.path() / "19SUBERIL.PDT"));
}

TEST_F(SlipDialogTest, TheExportWritesAFilePerCaseFromTheBoxesAndTheGrid) {
    ds.checkPoints.CheckPointCount = 1;
    ds.checkPoints.records[0].pointX = {20, 0, 0};
    ds.checkPoints.records[0].pointLevel = {-10, -10, 0};
    SlipDialog& d = open();
    enterWorkedMound(d);
    d.startOption(1)->click();
    test::typeInto(d.grid(), 1, 1, "1200");
    d.exportButton()->click();
    const std::string crest = "堤-直線すべり-1H.W.L.-波圧時-波の山.RLP",
                      quake = "堤-直線すべり-1H.W.L.-地震時-港外側.RLP";
    EXPECT_EQ(boxTexts(),
              (Lines{"直線すべりデータ(RLP：Tallowen６Ver1.0) 作成終了\nデータフォルダを確認して下さい。\n\n" + crest +
                     "\n" + quake}));
    // The start at the end of b' = 12: xs = 20 - 12 = 8, the load at m = 14; V as typed into
    // the grid; the toe at 20 + 2 + 5 + 6 x 2 = 39, -15.
    const std::pair<std::size_t, const char*> crestLines[] = {
        {15, "0.000000,0"}, {17, "14,0,0"},  {21, "1200,0,0"},  {25, "0,0,8"},       {29, "0,0,300"},
        {44, "1,0.1"},      {89, "1,8,-10"}, {100, "8,0,39,0"}, {102, "-10,0,-15,0"}};
    const auto lines = file(data.path() / crest);
    ASSERT_TRUE(lines);
    for (const auto& [number, text] : crestLines) EXPECT_EQ(lines->at(number - 1), text) << "line " << number;
    EXPECT_TRUE(test::readRlpFile(data.path() / crest).ok());
    const test::RlpRead r = test::readRlpFile(data.path() / quake);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ((Lines{r.line(8), r.line(11)}), (Lines{"0.1,0", "1000,0,0"}));
    EXPECT_EQ(d.state().cases[0].V, 1200) << "the grid's V goes into the case list";
}

// A new user's way: the caisson example opened from a folder of its own, the engine run,
// "直線すべり" from the menu, both bottoms -20 and the shoulders 5 and 10 entered, "計  算",
// the report printed.
TEST(SlipDialogProgram, TheCaissonExampleReachesThePrintedPage) {
    test::ProgramOnExample p("caisson_breakwater", {installSlipDialog});
    ASSERT_TRUE(p.started.window);
    MainWindow& main = p.window();
    p.openAndCalculate();
    const fs::path folder = p.programFolder.path();
    ASSERT_TRUE(platform::findFileNoCase(folder, "VEXHSK.DAT")) << "the calculation ran";
    const std::size_t boxesBefore = p.notifier.boxes.shown.size();
    bool shown = false;
    int cases = 0;
    test::whenShown<SlipDialog>([&](SlipDialog& d) {
        shown = true;
        EXPECT_EQ(d.parentWidget(), &main);
        for (int i : {0, 1, 9}) EXPECT_EQ(s(d.box(i)->text()), "-16.000") << i;
        for (auto [i, text] : {std::pair{2, "-20"}, {10, "-20"}, {3, "5"}, {11, "10"}}) test::typeInto(d.box(i), text);
        d.calculateButton()->click();
        Lines crest, quake;
        for (int c = 0; c < 9; ++c) {
            crest.push_back(s(d.grid()->text(1, c)));
            quake.push_back(s(d.grid()->text(2, c)));
        }
        // Wave crest: h 4, L1 5, L2 5 + 18 = 23, L3 4 x 1.5 + 23 = 29, area 23 x 4 / 2 = 46,
        // W2 460, ΣW 3894.267 + 460, α atan(4 / 29) = 7.853°, F 1.5531 down.
        EXPECT_EQ(crest[0], "H.W.L. 波圧時 波の山");
        EXPECT_EQ(Lines(crest.begin() + 5, crest.end()), (Lines{"4354.267", "1630.475", "7.853", "1.553"}));
        EXPECT_EQ(d.grid()->model()->data(d.grid()->model()->index(1, 8), Qt::ForegroundRole).value<QColor>(),
                  QColor(0, 0, 255));
        // Earthquake from the outside (inside mound): H2 = 46 x 20 x 0.1 = 92, F 1.8383 down.
        EXPECT_EQ(quake[0], "H.W.L. 地震時 港外側");
        EXPECT_EQ(Lines(quake.begin() + 5, quake.end()), (Lines{"4896.850", "1467.450", "7.853", "1.838"}));
        // The slope-stability files of the cases.
        cases = d.state().caseCount;
        d.exportButton()->click();
        d.closeButton()->click();
    });
    main.menuAction("mnuSuberi")->trigger();
    ASSERT_TRUE(shown);
    const Lines boxes = test::boxTextsSince(p.notifier, boxesBefore);
    ASSERT_EQ(boxes.size(), 1u) << "the closing box of the export alone";
    EXPECT_EQ(boxes[0].rfind("直線すべりデータ(RLP：Tallowen６Ver1.0) 作成終了\nデータフォルダを確認して下さい。\n", 0),
              0u);
    ASSERT_GT(cases, 0);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(p.dataFolder.path())) {
        const std::string name = entry.path().filename().string();
        if (name.find("-直線すべり-") == std::string::npos) continue;
        ++files;
        EXPECT_EQ(name.rfind("caisson_breakwater-直線すべり-", 0), 0u) << name;
        EXPECT_NE(boxes[0].find("\n" + name), std::string::npos) << name;
        const test::RlpRead r = test::readRlpFile(entry.path());
        EXPECT_TRUE(r.ok()) << name << ": " << r.error;
        EXPECT_EQ(r.version, 3400);
    }
    EXPECT_EQ(files, cases);
    const auto checks = platform::readTextLines(folder / "VEXSBL.DAT");
    ASSERT_TRUE(checks && checks->size() >= 2u);
    EXPECT_EQ((*checks)[0], "0,0,1.553,1.2");
    EXPECT_EQ((*checks)[1], "0,2,1.838,1");
    // The earthquake's block: the wedge's area and its seismic force.
    const auto page = platform::readTextLines(folder / "19SUBERIL.PDT");
    ASSERT_TRUE(page);
    const std::vector<std::string> quakeForce = {"$0  VEX_SB05.PFM", "02   46.000", "03  20.000", "04  0.10",
                                                 "05   92.000"};
    EXPECT_NE(std::search(page->begin(), page->end(), quakeForce.begin(), quakeForce.end()), page->end());

    const std::string text = test::printedReportText(folder);
    EXPECT_NE(text.find("直線すべりに対する検討"), std::string::npos);
    EXPECT_NE(text.find("すべりに対する安全率"), std::string::npos);
    EXPECT_NE(text.find("4354.267"), std::string::npos);
    EXPECT_NE(text.find("W1=3894.267 (kN/m)"), std::string::npos) << "the figure of the wave crest";
    resetServices();
}

}  // namespace
}  // namespace design
