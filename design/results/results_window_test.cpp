// The results window offscreen: built on hand-written result files, and once in the whole
// program after a calculation run by the engine.
#include "design/results/results_window.h"

#include "design/results/example_program_test_support.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/shown_text_test_support.h"
#include "design/widgets/view_grid.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;

const QColor kBlack(0, 0, 0), kBlue(0, 0, 255), kRed(255, 0, 0);

std::string s(const QString& q) { return q.toStdString(); }

// The text of a cell and, when given, its fore colour.
void expectCell(const ViewGrid* g, int row, int column, const std::string& text, QColor colour = QColor()) {
    EXPECT_EQ(s(g->text(row, column)), text) << s(g->objectName()) << " (" << row << ", " << column << ")";
    if (colour.isValid()) {
        EXPECT_EQ(g->foreColor(row, column), colour) << s(g->objectName()) << " (" << row << ", " << column << ")";
    }
}

void expectRow(const ViewGrid* g, int row, int from, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) expectCell(g, row, from + static_cast<int>(i), texts[i]);
}

class ResultsWindowTest : public test::PageTest {
protected:
    // The window on a copy of testdata/results/<name> as VEXRES.DAT, loaded and shown.
    ResultsWindow& open(const std::string& name) {
        fs::copy_file(fs::path(KZ_TESTDATA_DIR) / "results" / name, folder.path() / "VEXRES.DAT",
                      fs::copy_options::overwrite_existing);
        window = std::make_unique<ResultsWindow>(parent.get(), ds, notifier, folder.path());
        EXPECT_TRUE(window->load()) << name;
        window->show();
        QApplication::processEvents();
        return *window;
    }
    void TearDown() override {
        window.reset();
        test::PageTest::TearDown();
    }
    // The place of a control in twips from the tab control's corner (to 15 twips).
    static QRect onTab(const ResultsWindow& w, const QWidget* c) {
        return QRect(c->mapTo(w.tabs(), QPoint(0, 0)), c->size());
    }
    test::TempFolder folder;
    std::unique_ptr<ResultsWindow> window;
};

TEST_F(ResultsWindowTest, TheFrameAndTheLayoutOfATab) {
    ResultsWindow& w = open("checks.DAT");
    EXPECT_EQ(w.size(), QSize(833, 479)) << "12495 x 7185 twips";
    EXPECT_EQ(s(w.windowTitle()), "Morvane 安定計算結果");
    EXPECT_EQ(w.objectName(), "frmDispResult");
    EXPECT_TRUE(w.isModal());
    EXPECT_EQ(w.tabs()->count(), 4) << "no fifth tab";
    EXPECT_EQ(w.tabs()->geometry(), QRect(8, 8, 818, 419));
    EXPECT_EQ(s(w.closeButton()->text()), "終  了");
    EXPECT_TRUE(w.closeButton()->isDefault());
    EXPECT_EQ(w.closeButton()->geometry(), QRect(732, 436, 78, 34));
    w.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.closeButton()) << "the close button takes the focus";
    // Places on the tab control (pixels = twips / 15), whatever the height of its tab row.
    EXPECT_EQ(onTab(w, w.grd1(0)), QRect(20, 32, 560, 144));
    EXPECT_EQ(onTab(w, w.grd2(0)), QRect(20, 248, 784, 130));
    EXPECT_EQ(onTab(w, w.grd3(0)), QRect(20, 184, 358, 54)) << "5370 twips wide, the form's 5070 widened";
    EXPECT_EQ(onTab(w, w.lblT(0)), QRect(24, 392, 218, 17));
    EXPECT_EQ(onTab(w, w.lblTT(0)), QRect(252, 392, 355, 17));
    EXPECT_EQ(onTab(w, w.caseButton(0, 0)), QRect(600, 48, 62, 27));
    EXPECT_EQ(onTab(w, w.caseButton(0, 5)), QRect(672, 120, 62, 27));
    EXPECT_EQ(onTab(w, w.chkZan(0)), QRect(380, 188, 109, 13));
    EXPECT_EQ(onTab(w, w.chkSnk(3)), QRect(380, 208, 137, 13));
    EXPECT_EQ(onTab(w, w.lblAnk(0)), QRect(380, 228, 353, 13));
    EXPECT_EQ(w.lblT(1)->font().pointSizeF(), 11.25);
    EXPECT_EQ(w.lblT(2)->font().pointSizeF(), 10.5);
    EXPECT_TRUE(w.lblTT(0)->font().bold());
    // grd1: 18 rows, 3 fixed; 9 columns, 1 fixed, with their headings.
    const ViewGrid* g = w.grd1(0);
    EXPECT_EQ(g->rows(), 18);
    EXPECT_EQ(g->columns(), 9);
    EXPECT_EQ(g->fixedRows(), 3);
    EXPECT_EQ(g->fixedColumns(), 1);
    const int widths[9] = {570, 900, 900, 1260, 900, 660, 1260, 900, 660};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(g->columnWidth(c), widths[c]) << c;
    expectRow(g, 1, 0, {"", "検討点", "検討点", "滑  動", "滑  動", "滑  動", "転  倒", "転  倒", "転  倒"});
    expectRow(g, 2, 0, {"No", "Ｘ座標", "Ｙ座標", "計算値", "許容", "判定", "計算値", "許容", "判定"});
    EXPECT_EQ(s(g->text(0, 3)), "部分係数法(H19年基準)");
    EXPECT_EQ(g->mergedArea(0, 5), QRect(3, 0, 6, 1));
    // Row 0's blanks over the fixed "No" column and the two check-point columns: one cell,
    // drawn without a grid line between the fixed column and the others.
    EXPECT_EQ(g->mergedArea(0, 0), QRect(0, 0, 3, 1));
    EXPECT_EQ(g->mergedArea(0, 2), QRect(0, 0, 3, 1));
    EXPECT_EQ(g->cellRect(0, 0), g->cellRect(0, 2));
    EXPECT_EQ(g->cellRect(0, 0).width() + 1, (570 + 900 + 900) / 15) << "the three columns' width, less its grid line";
    EXPECT_EQ(g->mergedArea(1, 1), QRect(1, 1, 2, 1)) << "検討点 over the two coordinates, not the empty No";
    {
        const QImage image = const_cast<ViewGrid*>(g)->grab().toImage();
        const QRect heading = g->cellRect(0, 0), no = g->cellRect(1, 0);
        const QColor face = image.pixelColor(heading.center());
        int other = 0;
        for (int x = heading.left(); x <= heading.right(); ++x)
            other += image.pixelColor(x, heading.center().y()) != face;
        EXPECT_EQ(other, 0) << "no line across the merged heading";
        // In row 1 the fixed column's grid line stands between "No" and 検討点.
        EXPECT_NE(image.pixelColor(no.right() + 1, no.center().y()), face);
    }
    EXPECT_EQ(g->mergedArea(1, 4), QRect(3, 1, 3, 1));
    EXPECT_TRUE(g->bold(0, 3));
    EXPECT_FALSE(g->bold(1, 3));
    EXPECT_EQ(g->alignment(2, 4), Qt::AlignHCenter | Qt::AlignVCenter) << "fixed cells centred";
    EXPECT_EQ(g->alignment(3, 5), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(g->alignment(3, 4), Qt::AlignRight | Qt::AlignVCenter);
    // Grd3 and grd2.
    const ViewGrid* bottom = w.grd3(0);
    EXPECT_EQ(bottom->fixedRows(), 2);
    EXPECT_EQ(bottom->fixedColumns(), 0);
    EXPECT_EQ(bottom->mergedArea(0, 3), QRect(0, 0, 6, 1));
    expectRow(bottom, 1, 0, {"Level", "反力P1", "反力P2", "幅b", "許容端趾圧", "判定"});
    const ViewGrid* bearing = w.grd2(2);
    EXPECT_EQ(bearing->rows(), 7);
    EXPECT_EQ(bearing->columns(), 19);
    EXPECT_EQ(bearing->fixedRows(), 2);
    EXPECT_EQ(bearing->fixedColumns(), 1);
    EXPECT_EQ(s(bearing->text(0, 13)), "改良地盤");
    EXPECT_EQ(bearing->mergedArea(0, 15), QRect(13, 0, 6, 1));
    EXPECT_EQ(bearing->columnWidth(18), 540);
}

TEST_F(ResultsWindowTest, AFileWithoutCasesDisablesEveryTab) {
    ResultsWindow& w = open("header_only.DAT");
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(w.tabs()->isTabEnabled(k)) << k;
        for (int j = 0; j < 6; ++j) EXPECT_FALSE(w.caseButton(k, j)->isEnabled());
        EXPECT_EQ(s(w.lblT(k)->text()), "");
        EXPECT_EQ(s(w.lblTT(k)->text()), "");
    }
    EXPECT_EQ(s(w.grd1(0)->text(2, 1)), "Ｘ座標") << "the headings of the grids stand";
    EXPECT_EQ(s(w.grd1(0)->text(3, 0)), "");
}

TEST_F(ResultsWindowTest, TabsCaseButtonsAndHeadings) {
    ResultsWindow& w = open("two_tides.DAT");
    const char* captions[4] = {"H.W.L.", "L.W.L.", "H.H.W.L.", "潮位D"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s(w.tabs()->tabText(k)), captions[k]);
    EXPECT_FALSE(w.tabs()->isTabEnabled(0));
    EXPECT_TRUE(w.tabs()->isTabEnabled(1));
    EXPECT_TRUE(w.tabs()->isTabEnabled(2));
    EXPECT_FALSE(w.tabs()->isTabEnabled(3));
    EXPECT_EQ(w.tabs()->currentIndex(), 1);
    // Tab 1: wave crest and trough; the crest is shown, its formula code 9 leaves two blanks.
    const bool enabled1[6] = {true, true, false, false, false, false};
    for (int j = 0; j < 6; ++j) EXPECT_EQ(w.caseButton(1, j)->isEnabled(), enabled1[j]) << j;
    EXPECT_EQ(s(w.caseButton(1, 0)->text()), "波の山");
    EXPECT_TRUE(w.caseButton(1, 0)->font().bold());
    EXPECT_FALSE(w.caseButton(1, 1)->font().bold());
    EXPECT_EQ(s(w.lblT(1)->text()), "《L.W.L.時 -0.250m》");
    EXPECT_EQ(s(w.lblTT(1)->text()), "波圧時  波の山が作用する場合");
    expectRow(w.grd1(1), 3, 0, {"a", "10.000", "-2.000", "1.500", "1.20", "OK", "2.000", "1.20", "OK"});
    // Tab 2 starts with an earthquake case.
    EXPECT_EQ(w.selectedCaseCode(2), 2);
    EXPECT_TRUE(w.caseButton(2, 2)->font().bold());
    EXPECT_EQ(s(w.lblT(2)->text()), "《H.H.W.L.時 +0.000m》");
    EXPECT_EQ(s(w.lblTT(2)->text()), "地震時 港外側から作用する場合");
    expectCell(w.grd3(2), 2, 1, "160.000");
    // Another case button of the tab: bold moves, headings and grids follow.
    w.caseButton(2, 3)->click();
    EXPECT_EQ(w.selectedCaseCode(2), 3);
    EXPECT_FALSE(w.caseButton(2, 2)->font().bold());
    EXPECT_TRUE(w.caseButton(2, 3)->font().bold());
    EXPECT_EQ(s(w.lblTT(2)->text()), "地震時 港内側から作用する場合");
    expectCell(w.grd1(2), 3, 3, "0.950");
    expectCell(w.grd1(2), 3, 5, "OUT", kRed);
    expectCell(w.grd1(2), 3, 8, "OUT", kRed);
    expectCell(w.grd3(2), 2, 1, "170.000");
    // Without ground sections the bearing grid keeps its layout.
    EXPECT_EQ(s(w.grd2(2)->text(2, 0)), "");
    EXPECT_EQ(w.grd2(2)->columnWidth(1), 900);
}

// A tide name that fills its 15 bytes with wide letters keeps its level in the tide heading,
// whole at the heading's font, and nothing of the tab lies over the heading.
TEST_F(ResultsWindowTest, ALongTideNameKeepsItsLevelInTheHeading) {
    const test::ProgramFont font;
    const struct {
        const char* file;
        int tab;
        const char* name;
        const char* heading;  // the tide level as the file holds it
    } cases[] = {
        {"two_tides.DAT", 1, "WWWWWWWWWWWWWWW", "《WWWWWWWWWWWWWWW時 -0.250m》"},
        {"two_tides.DAT", 2, "既往最高潮位満H", "《既往最高潮位満H時 +0.000m》"},
        {"tide_d_rock.DAT", 3, "WWWWWWWWWWWWWWW", "《WWWWWWWWWWWWWWW時 +1.000m》"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        ds.tideLevels.names[static_cast<std::size_t>(c.tab)] = c.name;
        ResultsWindow& w = open(c.file);
        QLabel* tide = w.lblT(c.tab);
        ASSERT_EQ(s(tide->text()), c.heading);
        for (QLabel* l : {tide, w.lblTT(c.tab)})
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width())
                << s(l->objectName()) << " \"" << s(l->text()) << "\"";
        QWidget* page = w.tabs()->widget(c.tab);
        for (QWidget* other : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other == tide || !other->isVisible()) continue;
            EXPECT_FALSE(other->geometry().intersects(tide->geometry())) << s(other->objectName());
        }
        EXPECT_TRUE(page->rect().contains(w.lblTT(c.tab)->geometry())) << "the case heading stays on the tab";
        window.reset();
    }
}

// The wall-bottom grid and a block of the bearing grid hold the widest values of their
// kinds: levels "-999.999", reactions and allowable pressures "9999.999", widths "999.999".
TEST_F(ResultsWindowTest, TheBottomAndBearingGridsHoldTheWidestValuesOfTheirKinds) {
    ResultsWindow& w = open("checks.DAT");
    const char* const widest[6] = {"-999.999", "9999.999", "9999.999", "999.999", "9999.999", "OUT"};
    ViewGrid* bottom = w.grd3(0);
    ViewGrid* bearing = w.grd2(0);
    for (int c = 0; c < 6; ++c) {
        bottom->setText(2, c, widest[c]);
        bearing->setText(2, 1 + c, widest[c]);
    }
    QApplication::processEvents();
    for (int c = 0; c < 6; ++c) {
        EXPECT_TRUE(test::cellHoldsItsText(bottom, 2, c)) << "Grd3 column " << c << " " << widest[c];
        EXPECT_TRUE(test::cellHoldsItsText(bearing, 2, 1 + c)) << "grd2 column " << 1 + c << " " << widest[c];
    }
}

TEST_F(ResultsWindowTest, TheArbitraryTideLevelAndTheRockBlockOnEveryTab) {
    ds.tideLevels.names[3] = "";
    ResultsWindow& w = open("tide_d_rock.DAT");
    EXPECT_EQ(s(w.tabs()->tabText(3)), "潮位D");
    EXPECT_EQ(w.tabs()->currentIndex(), 3);
    EXPECT_EQ(s(w.lblT(3)->text()), "《時 +1.000m》");
    EXPECT_EQ(s(w.lblTT(3)->text()), "津波時 （谷本式）押し波が作用する場合");
    EXPECT_TRUE(w.caseButton(3, 4)->font().bold());
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w.grd2(k)->columns(), 25) << k;
        EXPECT_EQ(s(w.grd2(k)->text(0, 19)), "岩盤") << k;
    }
    // No check points: grd1 keeps its headings alone, Grd3 is filled all the same.
    EXPECT_EQ(s(w.grd1(3)->text(3, 0)), "");
    expectRow(w.grd3(3), 2, 0, {"-3.000", "120.000", "40.000", "8.000", "600.000", "OK"});
    // The rock section fills the rock block; the blocks no section uses are hidden.
    const ViewGrid* g = w.grd2(3);
    expectRow(g, 2, 0, {"A", "", "", "", "", "", ""});
    expectRow(g, 2, 19, {"-3.000", "300.000", "100.000", "12.000", "1000.000", "OK"});
    expectCell(g, 2, 24, "OK", kBlue);
    for (int c = 1; c <= 18; ++c) {
        EXPECT_EQ(g->columnWidth(c), 0) << c;
        EXPECT_EQ(s(g->text(0, c)), "") << c;
        EXPECT_EQ(s(g->text(1, c)), "") << c;
    }
    EXPECT_EQ(g->columnWidth(19), 900);
    EXPECT_EQ(s(g->text(1, 23)), "許容qa");
    EXPECT_EQ(g->mergedArea(0, 20), QRect(19, 0, 6, 1));
}

TEST_F(ResultsWindowTest, ChecksAnchorsAndTheTwoCheckBoxesAcrossCases) {
    ResultsWindow& w = open("checks.DAT");
    ViewGrid* g = w.grd1(0);
    // Wave crest under the 2007 method; anchors act at point a.
    expectRow(g, 3, 0, {"a", "10.000", "-2.000", "1.234(1.100)", "1.20", "OK", "12.500(11.000)", "1.13", "OUT"});
    expectCell(g, 3, 5, "OK", kBlue);
    expectCell(g, 3, 8, "OUT", kRed);
    expectRow(g, 4, 0, {"b", "12.000", "-5.500", "0.950", "1.11", "OUT", "0.700", "1.00", "OUT"});
    expectCell(g, 4, 8, "OUT", kRed);  // code 5
    expectRow(g, 5, 0, {"c", "-1.250", "0.000", "0.000", "1.00", "---", "-0.500", "1.00", "---"});
    expectCell(g, 5, 5, "---", kBlack);
    expectCell(g, 5, 8, "---", kBlack);
    EXPECT_EQ(s(g->text(6, 0)), "") << "rows below the check points stay empty";
    EXPECT_TRUE(w.lblAnk(0)->isVisible());
    expectRow(w.grd3(0), 2, 0, {"-5.500", "300.000", "80.000", "12.000", "300.000", "OK"});
    // Bearing: section A sandy 250 against 250.001, clayey 250 against 250; section B has
    // no values; no section uses the improved block.
    const ViewGrid* b = w.grd2(0);
    expectRow(b, 2, 0, {"A", "-6.000", "250.001", "100.000", "14.000", "250.000", "OUT"});
    expectCell(b, 2, 6, "OUT", kRed);
    expectRow(b, 2, 7, {"-10.000", "250.000", "90.000", "16.000", "250.000", "OK"});
    expectRow(b, 3, 0, {"B", "", "", "", "", "", ""});
    for (int c = 13; c <= 18; ++c) EXPECT_EQ(b->columnWidth(c), 0) << c;
    EXPECT_EQ(b->columnWidth(7), 900);
    // The check boxes follow the case: back-fill rows, no fill rows.
    EXPECT_TRUE(w.chkZan(0)->isEnabled());
    EXPECT_FALSE(w.chkSnk(0)->isEnabled());
    w.chkZan(0)->click();
    EXPECT_TRUE(w.chkZan(0)->isChecked());
    expectRow(g, 3, 3, {"1.350", "1.20", "OK", "1.900", "1.20", "OUT"});
    expectRow(g, 4, 3, {"1.050", "1.20", "OUT", "----", "----", "---"});
    expectCell(g, 4, 5, "OUT", kRed);    // a back-fill verdict 5 is not satisfied
    expectCell(g, 4, 8, "---", kBlack);  // the red OUT before turns black
    expectRow(g, 5, 3, {"----", "----", "---", "----", "----", "---"});
    // The trough has fill rows and no back-fill rows: Chk_Zan is unchecked and disabled.
    w.caseButton(0, 1)->click();
    EXPECT_FALSE(w.chkZan(0)->isChecked());
    EXPECT_FALSE(w.chkZan(0)->isEnabled());
    EXPECT_TRUE(w.chkSnk(0)->isEnabled());
    expectRow(g, 3, 3, {"1.100", "1.20", "OUT", "1.500", "1.20", "OK"});
    EXPECT_FALSE(w.lblAnk(0)->isVisible()) << "no anchors in this case";
    expectRow(w.grd3(0), 2, 4, {"----- ", "---"});
    expectCell(w.grd3(0), 2, 5, "---", kBlack);
    for (int c = 7; c <= 12; ++c) EXPECT_EQ(b->columnWidth(c), 0) << c;
    EXPECT_EQ(b->columnWidth(13), 900);
    EXPECT_EQ(s(b->text(0, 13)), "改良地盤");
    expectRow(b, 3, 13, {"-8.000", "190.000", "80.000", "15.000", "350.000", "OK"});
    w.chkSnk(0)->click();
    expectRow(g, 3, 3, {"----", "----", "---", "1.100", "1.00", "OK"});
    expectRow(g, 4, 6, {"----", "----", "---"});
    expectRow(g, 5, 6, {"0.800", "1.00", "OUT"});
    expectCell(g, 5, 8, "OUT", kRed);  // a pull-out verdict 5 is not satisfied
    // Tsunami pull has both rows: the fill view stays; Chk_Zan checked unchecks Chk_Snk.
    w.caseButton(0, 5)->click();
    EXPECT_TRUE(w.chkSnk(0)->isChecked());
    EXPECT_TRUE(w.chkZan(0)->isEnabled());
    expectRow(g, 3, 6, {"1.150", "1.00", "OK"});
    expectCell(w.grd3(0), 2, 5, "---", kRed);  // an allowable toe pressure without a reaction
    w.chkZan(0)->click();
    EXPECT_TRUE(w.chkZan(0)->isChecked());
    EXPECT_FALSE(w.chkSnk(0)->isChecked());
    expectRow(g, 3, 3, {"1.450", "1.20", "OK", "2.000", "1.20", "OK"});
    w.chkZan(0)->click();
    EXPECT_FALSE(w.chkZan(0)->isChecked());
    expectRow(g, 3, 3, {"1.210", "1.20", "OK", "1.600", "1.20", "OK"});
    EXPECT_EQ(b->columnWidth(1), 0) << "clayey sections only";
    EXPECT_EQ(b->columnWidth(7), 900);
    // The label switch of the data set is read at each fill.
    ds.report.checkPointNotation = 1;
    w.caseButton(0, 0)->click();
    EXPECT_EQ(s(g->text(5, 0)), "Sec.3");
    EXPECT_TRUE(w.lblAnk(0)->isVisible());
}

TEST_F(ResultsWindowTest, TheEccentricityColumnsUnderThe2018Method) {
    ResultsWindow& w = open("method2_eccentric.DAT");
    ViewGrid* g = w.grd1(0);
    ASSERT_EQ(g->columns(), 12);
    EXPECT_EQ(onTab(w, g), QRect(20, 32, 732, 144));
    EXPECT_EQ(s(g->text(0, 11)), "(H30年基準)部分係数法");
    EXPECT_EQ(g->mergedArea(0, 3), QRect(3, 0, 9, 1)) << "one heading over columns 3 to 11";
    expectRow(g, 2, 9, {"｜e｜", "B/6 or B/3", "判定"});
    expectRow(g, 3, 3, {"0.800", "1.00", "OK", "0.950", "1.00", "---", "1.234", "2.500", "OUT"});
    expectCell(g, 3, 11, "OUT", kRed);  // code 5
    // The buttons stand below grd1 in three columns.
    EXPECT_EQ(onTab(w, w.caseButton(0, 0)).topLeft(), QPoint(604, 182));
    EXPECT_EQ(onTab(w, w.caseButton(0, 3)).topLeft(), QPoint(672, 214));
    EXPECT_EQ(onTab(w, w.caseButton(0, 5)).topLeft(), QPoint(740, 214));
    w.chkZan(0)->click();
    expectRow(g, 3, 3, {"-0.200", "1.00", "OUT", "----", "----", "---"});
    w.chkSnk(0)->click();
    expectRow(g, 3, 6, {"0.700", "1.00", "OUT"});
    EXPECT_FALSE(w.chkZan(0)->isChecked());
}

TEST_F(ResultsWindowTest, AFileThatCannotBeReadIsToldAndNoWindowIsShown) {
    // Missing.
    showResultsWindow(parent.get(), ds, notifier, folder.path());
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].caption, "Morvane6");
    EXPECT_EQ(notifier.boxes.shown[0].text, "--- ERROR ---\n\n計算結果ファイル[VEXRES.DAT]が開けません!");
    EXPECT_EQ(notifier.boxes.shown[0].icon, platform::Icon::Error);
    // Damaged: a case code 6 on line 12.
    auto lines = platform::readTextLines(fs::path(KZ_TESTDATA_DIR) / "results" / "two_tides.DAT");
    ASSERT_TRUE(lines);
    (*lines)[11] = "   1,   6,   0,  -0.250";
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXRES.DAT", *lines));
    ResultsWindow w(parent.get(), ds, notifier, folder.path());
    EXPECT_FALSE(w.load());
    ASSERT_EQ(notifier.boxes.shown.size(), 2u);
    EXPECT_EQ(notifier.boxes.shown[1].text,
              "--- ERROR ---\n\n計算結果ファイル[VEXRES.DAT]が正しく読めません!\n12 行目");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.results().resultCaseCount, 0);
}

TEST_F(ResultsWindowTest, TheWindowAsDrawn) {
    ResultsWindow& w = open("checks.DAT");
    w.activateWindow();
    QApplication::processEvents();
    const QImage image = w.grab().toImage();
    const fs::path artefacts = fs::path(KZ_PROGRAM_DIR).parent_path() / "test-artefacts";
    fs::create_directories(artefacts);
    EXPECT_TRUE(image.save(QString::fromStdString((artefacts / "results_window.png").string())));
    // The red OUT of the overturning of point a and the blue OK of its sliding, as drawn
    // (text is smoothed: pixels near the colour count).
    auto count = [&](const ViewGrid* g, int row, int column, QColor colour) {
        const QRect r = g->cellRect(row, column).translated(g->mapTo(&w, QPoint(0, 0)));
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                n += std::abs(p.red() - colour.red()) < 90 && std::abs(p.green() - colour.green()) < 90 &&
                     std::abs(p.blue() - colour.blue()) < 90;
            }
        return n;
    };
    EXPECT_GT(count(w.grd1(0), 3, 8, kRed), 5);
    EXPECT_GT(count(w.grd1(0), 3, 5, kBlue), 5);
    EXPECT_EQ(count(w.grd1(0), 3, 3, kRed), 0);
    EXPECT_GT(count(w.grd2(0), 2, 6, kRed), 5);
}

// ---------------------------------------------------------------------------------------
// The whole program: the tsunami example calculated from the menu.

// Acts on the results window once it is shown modally (the engine's run processes events
// before that), then closes it.
template <class F>
void whenResultsShown(F act, bool& done) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act, &done] {
        auto* w = dynamic_cast<ResultsWindow*>(QApplication::activeModalWidget());
        if (!w) return;
        timer->stop();
        timer->deleteLater();
        act(*w);
        done = true;
        w->closeButton()->click();
    });
    timer->start();
}

// The fields of a line of VEXRES.DAT, trimmed.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = line.find(',', from);
        out.push_back(
            platform::trimAscii(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from)));
        if (comma == std::string::npos) return out;
        from = comma + 1;
    }
}

// A limit of three decimals as two, the half away from zero: "1.125" -> "1.13".
std::string twoDecimals(const std::string& field) {
    const bool negative = field[0] == '-';
    std::string digits;
    for (char c : field)
        if (c >= '0' && c <= '9') digits += c;
    const long long hundredths = (std::stoll(digits) + 5) / 10;
    std::string t = std::to_string(hundredths);
    while (t.size() < 3) t.insert(0, "0");
    t.insert(t.size() - 2, ".");
    return (negative && hundredths != 0 ? "-" : "") + t;
}

std::string verdict(const std::string& code) { return code == "0" ? "OK" : code == "1" || code == "5" ? "OUT" : "---"; }

struct FileCase {
    int tide = 0, code = 0;
    std::vector<std::vector<std::string>> stability;  // per check point: the run method's six fields
};

// Splits VEXRES.DAT by its lines: the stability fields of the run's method per case.
std::vector<FileCase> splitResultFile(const std::vector<std::string>& lines) {
    std::vector<FileCase> out;
    const std::vector<std::string> head = fields(lines.at(0));
    const int n = std::stoi(head[0]), sections = std::stoi(head[1]), method = std::stoi(head[2]);
    std::size_t at = 1;
    while (at < lines.size()) {
        FileCase c;
        const std::vector<std::string> caseLine = fields(lines.at(at++));
        c.tide = std::stoi(caseLine[0]);
        c.code = std::stoi(caseLine[1]);
        at += static_cast<std::size_t>(n);
        for (int k = 0; k < n; ++k) {
            c.stability.push_back(fields(lines.at(at + static_cast<std::size_t>(method))));
            at += 3;
        }
        if (fields(lines.at(at++))[0] == "1") at += static_cast<std::size_t>(n);
        if (fields(lines.at(at++))[0] == "1") at += static_cast<std::size_t>(n);
        at += static_cast<std::size_t>(2 * n + 1 + sections);
        out.push_back(c);
    }
    return out;
}

TEST(ResultsWindowProgram, OpensByItselfAfterTheCalculationAndAgainFromTheMenu) {
    test::ExampleProgram program;
    test::startOnExample(program, {installResultsWindow}, "caisson_tsunami");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    MainWindow& main = program.main();
    ScriptedShellNotifier& notifier = program.notifier;
    const test::TempFolder& folder = program.folder;
    const std::size_t boxesBefore = notifier.boxes.shown.size();
    bool shown = false;
    std::vector<FileCase> compared;
    whenResultsShown(
        [&](ResultsWindow& w) {
            EXPECT_EQ(w.parentWidget(), &main);
            EXPECT_TRUE(w.tabs()->isTabEnabled(0));
            EXPECT_TRUE(w.tabs()->isTabEnabled(1));
            EXPECT_FALSE(w.tabs()->isTabEnabled(2));
            EXPECT_FALSE(w.tabs()->isTabEnabled(3));
            EXPECT_EQ(s(w.tabs()->tabText(0)), "H.W.L.");
            EXPECT_EQ(s(w.tabs()->tabText(1)), "L.W.L.");
            for (int j = 0; j < 6; ++j) EXPECT_EQ(w.caseButton(0, j)->isEnabled(), j != 1) << j;
            w.caseButton(0, 4)->click();
            EXPECT_EQ(s(w.lblTT(0)->text()), "津波時 （谷本式）押し波が作用する場合");
            // Every case of the file against the grid, split independently of the window.
            const auto lines = platform::readTextLines(folder.path() / "VEXRES.DAT");
            ASSERT_TRUE(lines);
            compared = splitResultFile(*lines);
            for (const FileCase& c : compared) {
                w.caseButton(c.tide, c.code)->click();
                const ViewGrid* g = w.grd1(c.tide);
                for (std::size_t k = 0; k < c.stability.size(); ++k) {
                    const std::vector<std::string>& f = c.stability[k];
                    const int row = 3 + static_cast<int>(k);
                    const std::string slide = s(g->text(row, 3)), turn = s(g->text(row, 6));
                    EXPECT_EQ(slide.substr(0, slide.find('(')), f[0]) << c.tide << "/" << c.code << "/" << k;
                    EXPECT_EQ(s(g->text(row, 4)), twoDecimals(f[1]));
                    EXPECT_EQ(s(g->text(row, 5)), verdict(f[2]));
                    EXPECT_EQ(turn.substr(0, turn.find('(')), f[3]);
                    EXPECT_EQ(s(g->text(row, 7)), twoDecimals(f[4]));
                    EXPECT_EQ(s(g->text(row, 8)), verdict(f[5]));
                }
            }
        },
        shown);
    main.menuAction("sakusei")->trigger();
    EXPECT_TRUE(shown) << "the window opens by itself after a run that ends with 0";
    EXPECT_GE(compared.size(), 5u);
    EXPECT_FALSE(compared.empty() || compared[0].stability.empty());
    for (std::size_t i = boxesBefore; i < notifier.boxes.shown.size(); ++i)
        ADD_FAILURE() << "box " << notifier.boxes.shown[i].caption << ": " << notifier.boxes.shown[i].text;
    // Closed, "結果表示" opens it again.
    shown = false;
    whenResultsShown([](ResultsWindow& w) { EXPECT_EQ(w.selectedCaseCode(0), 0); }, shown);
    main.menuAction("kekka")->trigger();
    EXPECT_TRUE(shown);
    resetServices();
}

}  // namespace
}  // namespace design
