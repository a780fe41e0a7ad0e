/*
 * Drives the tsunami tab inside a real wave conditions page, through the same path as a user: fill
 * the page from the DataSet, choose and type in the grids, then read the summaries or store and
 * read the DataSet. The fixture builds the page on a four-page tab widget and puts the shared
 * section view back after each test. Tide and wall levels have to be set before fill(), which
 * copies them into cells and labels. Grid row 0 is the heading, so tide 0 is row 1.
 */
#include "design/pages/tsunami_tab.h"

#include "design/drawing/section_view.h"
#include "design/pages/page_input_test_support.h"
#include "design/pages/wave_conditions_page.h"
#include "design/shell/installation.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/view_grid.h"

#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <set>

namespace design {
namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

class TsunamiTabTest : public test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // sectionView() is shared beyond this test and some tests change its wall levels, so a
        // copy is kept here for TearDown() to restore.
        savedView = sectionView();
        tab = new QTabWidget(parent.get());
        tab->setGeometry(0, 0, 1180, 880);
        std::array<QFrame*, 4> frames{};
        for (int k = 0; k < 4; ++k) {
            auto* sub = new QWidget;
            tab->addTab(sub, QString::number(k));
            frames[k] = new QFrame(sub);
            frames[k]->setGeometry(form::pxRect(120, 360, 6000, 3000));
        }
        // isVisible() is false for any widget on a tab page that is not current, so the page with
        // frame 1 is brought to the front.
        tab->setCurrentIndex(1);
        hint = new QLabel(parent.get());
        page = new WaveConditionsPage(tab, frames, ds, notifier, hint);
        tsunami = page->tsunami();
        parent->show();
    }
    void TearDown() override {
        sectionView() = savedView;
        PageTest::TearDown();
    }

    // The columns 3 to 12 of a push row (or 3 to 7 of a pull row) that can be edited.
    static std::set<int> editable(EditGrid* g, int row) {
        std::set<int> out;
        // Starts at 3 because columns 0 to 2 are the tide's name, its level and the formula.
        for (int c = 3; c < g->columnCount(); ++c)
            if (g->isEditable(row, c)) out.insert(c);
        return out;
    }

    SectionViewState savedView;
    QTabWidget* tab = nullptr;
    QLabel* hint = nullptr;
    WaveConditionsPage* page = nullptr;
    TsunamiTab* tsunami = nullptr;
};

TEST_F(TsunamiTabTest, ANewDataSetShowsTanimotoPushAndHydrostaticPullRows) {
    ds.tideLevels.levels = {1.5, -0.25, 2, 0};
    sectionView().blockYMax = 10;
    sectionView().blockYMin = -6.5;
    page->fill();
    EditGrid* push = tsunami->pushGrid();
    EditGrid* pull = tsunami->pullGrid();
    // One heading row and four tide levels.
    ASSERT_EQ(push->rowCount(), 5);
    ASSERT_EQ(push->columnCount(), 13);
    ASSERT_EQ(pull->columnCount(), 8);
    EXPECT_EQ(push->text(0, 3), q("津波高\r\n(振幅) aI"));
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(push->text(r, 2), q("谷本式"));
        EXPECT_EQ(push->text(r, 9), q("2.2"));
        EXPECT_EQ(push->text(r, 10), q("1.00"));
        EXPECT_EQ(pull->text(r, 2), q("静水圧差式"));
        EXPECT_EQ(pull->text(r, 3), q("0.000"));
        EXPECT_FALSE(pull->isEditable(r, 3)) << "the pull wave has no amplitude";
        // aI = 0: the acting height and both levels are the tide level.
        for (int c = 0; c < 3; ++c) EXPECT_EQ(tsunami->pushSummary()->text(r, c), push->text(r, 1));
        EXPECT_EQ(tsunami->pullSummary()->text(r, 0), q("----"));
    }
    EXPECT_EQ(tsunami->pushSummary()->text(0, 1), q("前面水位\r\n(m)"));
    EXPECT_EQ(tsunami->controls().label("lbl_gm2_T_2")->text(), q("壁体天端高 +10.000m"));
    EXPECT_EQ(tsunami->controls().label("lbl_gm2_T_3")->text(), q("壁体底面高  -6.500m"));
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(tsunami->caseSwitch(i)->isVisible());
        EXPECT_FALSE(tsunami->caseSwitch(i)->isEnabled());
    }
}

TEST_F(TsunamiTabTest, TheFormulaLocksTheCellsItDoesNotUse) {
    page->fill();
    EditGrid* push = tsunami->pushGrid();
    // One row of choices and the columns that must then be open. ηr (5) is open in each case; aI
    // (3) goes with the amplitude formulas, ηf (4) and the correction factors (6, 7) with the
    // water-level ones. The cover formula adds the mode in column 8, which opens either the typed
    // coefficients (9, 10) or the inputs of the computed ones (11, 12).
    struct Case {
        const char *formula, *coefficients;
        std::set<int> editable;
    };
    const Case cases[] = {
        {"谷本式", "入力値", {3, 5}},
        {"修正谷本式", "計算値", {3, 5}},
        {"静水圧差式", "入力値", {4, 5, 6, 7}},
        {"水工研提案式", "入力値", {4, 5, 6, 7}},
        {"静水圧差式(非越流時)", "計算値", {4, 5, 6, 7}},
        {"谷本式(消波被覆時)", "入力値", {3, 5, 8, 9, 10}},
        {"谷本式(消波被覆時)", "計算値", {3, 5, 8, 11, 12}},
    };
    // All cases run on the same row, so each one also checks that the locks of the formula before
    // it are released.
    for (const Case& c : cases) {
        test::chooseIn(push, 2, 2, c.formula);
        // Column 8 is open only under the cover formula; for the others the coefficients entry is
        // not used.
        if (push->isEditable(2, 8)) test::chooseIn(push, 2, 8, c.coefficients);
        EXPECT_EQ(editable(push, 2), c.editable) << c.formula << " " << c.coefficients;
    }
    for (const char* f : {"静水圧差式", "水工研提案式", "静水圧差式(非越流時)"}) {
        test::chooseIn(tsunami->pullGrid(), 3, 2, f);
        EXPECT_EQ(editable(tsunami->pullGrid(), 3), (std::set<int>{4, 5, 6, 7})) << f;
    }
}

TEST_F(TsunamiTabTest, EditsRefreshTheSummaryAndLevelsBelowTheWallBottomShowRed) {
    sectionView().blockYMin = -6.5;
    ds.tideLevels.levels[0] = 1;
    ds.tideLevels.levels[1] = -6;
    page->fill();
    EditGrid* push = tsunami->pushGrid();
    ViewGrid* summary = tsunami->pushSummary();
    // "修正谷本式" with aI = 1.5 at 1.000: 1 + 4.5 = 5.5, 1 + 3 = 4, 1 + 0.25 = 1.25.
    test::chooseIn(push, 1, 2, "修正谷本式");
    test::typeInto(push, 1, 3, "1.5");
    test::typeInto(push, 1, 5, "0.25");
    // The typed 1.5 is shown with the four decimals of the amplitude column.
    EXPECT_EQ(push->text(1, 3), q("1.5000"));
    EXPECT_EQ(summary->text(1, 0), q("5.500"));
    EXPECT_EQ(summary->text(1, 1), q("4.000"));
    EXPECT_EQ(summary->text(1, 2), q("1.250"));
    // A water-level formula: "----" and SWL + ηf in front.
    test::chooseIn(push, 1, 2, "静水圧差式");
    // aI still holds 1.5 from above, yet the front is now 1.000 + 0.8: the summary goes by the
    // formula chosen and not by which cells are filled.
    test::typeInto(push, 1, 4, "0.8");
    EXPECT_EQ(summary->text(1, 0), q("----"));
    EXPECT_EQ(summary->text(1, 1), q("1.800"));
    // At -6: ηr -0.5 brings the back level to the wall bottom (black), -0.501 below it (red).
    test::chooseIn(push, 2, 2, "静水圧差式");
    // With the level at -6.000 this gives -6.501 in front, 0.001 under the wall bottom of -6.5.
    test::typeInto(push, 2, 4, "-0.501");
    test::typeInto(push, 2, 5, "-0.5");
    const QColor red(255, 0, 0), black(Qt::black);
    EXPECT_EQ(summary->text(2, 1), q("-6.501"));
    EXPECT_EQ(summary->foreColor(2, 1), red);
    EXPECT_EQ(summary->foreColor(2, 2), black);
    // The pull wave likewise.
    test::typeInto(tsunami->pullGrid(), 2, 5, "-0.501");
    EXPECT_EQ(tsunami->pullSummary()->text(2, 2), q("-6.501"));
    EXPECT_EQ(tsunami->pullSummary()->foreColor(2, 2), red);
    EXPECT_EQ(tsunami->pullSummary()->foreColor(2, 1), black);
    // What is drawn: the red cell holds red pixels, the black one none.
    QImage image(summary->size(), QImage::Format_RGB32);
    // The image starts with undefined pixels, so it is painted white first; leftover values could
    // otherwise count as red.
    image.fill(Qt::white);
    summary->render(&image);
    // Accepts shades near red, such as (230, 40, 40), because the smoothed edges of drawn text are
    // not pure red.
    auto hasRed = [&](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) return true;
            }
        return false;
    };
    EXPECT_TRUE(hasRed(summary->cellRect(2, 1)));
    EXPECT_FALSE(hasRed(summary->cellRect(2, 2)));
}

TEST_F(TsunamiTabTest, TheStoreKeepsCoverInputsOfOtherFormulasAndTakesTheSwitches) {
    ds.tsunami.coveredTanimotoAlpha[0] = 3.0;
    ds.tsunami.coveredTanimotoComputed[0] = 1;
    page->fill();
    EditGrid* push = tsunami->pushGrid();
    // The order matters: column 8 opens only under the cover formula, and column 9 only once
    // column 8 says the value is typed in. Changing the formula afterwards leaves a row whose
    // formula no longer uses the 2.5 just typed, so the store must keep the 3.0 of the data set.
    test::chooseIn(push, 1, 2, "谷本式(消波被覆時)");
    test::chooseIn(push, 1, 8, "入力値");
    test::typeInto(push, 1, 9, "2.5");
    test::chooseIn(push, 1, 2, "水工研提案式");
    page->store();
    EXPECT_EQ(ds.tsunami.formula[0][0], 3);
    EXPECT_EQ(ds.tsunami.coveredTanimotoAlpha[0], 3.0) << "kept for another formula";
    EXPECT_EQ(ds.tsunami.coveredTanimotoComputed[0], 1);
    // The design conditions page's tsunami case, mirrored into the hidden switch.
    ASSERT_EQ(ds.tideLevels.inUse[1], 2);
    // Index 1 is the push case of tide 1. The box changes at once, but caseSwitch and inUse change
    // only with the store that follows.
    tsunami->mirrorCase(1, true);
    EXPECT_TRUE(tsunami->caseSwitch(1)->isChecked());
    page->store();
    EXPECT_EQ(ds.activeCases.caseSwitch[1][2][0], 1);
    EXPECT_EQ(ds.tideLevels.inUse[1], 1);
    // Switching the case off must also take the tide out of use, which shows that inUse is derived
    // again at each store and not only ever set.
    tsunami->mirrorCase(1, false);
    page->store();
    EXPECT_EQ(ds.activeCases.caseSwitch[1][2][0], 2);
    EXPECT_EQ(ds.tideLevels.inUse[1], 2);
}

TEST_F(TsunamiTabTest, ClickingASummaryColumnShowsItsFormula) {
    page->fill();
    hint->setText("x");
    // The signal is emitted directly, without a mouse press. The handler looks only at the column
    // of the index, so the row chosen here makes no difference.
    Q_EMIT tsunami->pushSummary()->clicked(tsunami->pushSummary()->model()->index(1, 0));
    EXPECT_EQ(hint->text(), q("作用高  η* = 3.0･aI"));
    Q_EMIT tsunami->pullSummary()->clicked(tsunami->pullSummary()->model()->index(1, 0));
    // The acting height of the pull wave has no formula, so its empty hint replaces the text left
    // by the click before.
    EXPECT_EQ(hint->text(), "");
    Q_EMIT tsunami->pullSummary()->clicked(tsunami->pullSummary()->model()->index(3, 1));
    EXPECT_EQ(hint->text(), q("前面水位    SWL + η"));
}

TEST_F(TsunamiTabTest, TheResizeRules) {
    page->fill();
    // Copies the waves part out, because the object returned by frameLayout() is a temporary that
    // is gone after this statement.
    const WavesLayout w = frameLayout(16000, 12000)->waves;
    page->applyLayout(w);
    // The layout holds the form's units and the widgets pixels, so each expected value goes
    // through px(), as in applyLayout().
    EXPECT_EQ(tsunami->pushGrid()->width(), px(w.tsunamiGridWidth));
    EXPECT_EQ(tsunami->pullGrid()->width(), px(w.tsunamiGridWidth));
    EXPECT_EQ(tsunami->pushSummary()->x(), px(w.tsunamiReadOnlyGridLeft));
    EXPECT_EQ(tsunami->pullSummary()->x(), px(w.tsunamiReadOnlyGridLeft));
    EXPECT_EQ(tsunami->controls().widget("lbl_gm2_T_3")->x(), px(w.tsunamiLevelLabelLeft));
}

}  // namespace
}  // namespace design
