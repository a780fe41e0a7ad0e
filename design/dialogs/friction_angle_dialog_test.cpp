// Tests of frmFai driven offscreen (the acts on a shown dialog check with EXPECT only, so that a
// failure still reaches the button that closes it): the 17-row profile of n_value_phi_test.cpp typed into the
// input grid and calculated (values worked by hand there: layer 1 1.50, 15.00, 36.0; layer 9 1.00, 95.00,
// 41.3; mean φ 36.6, mean N 22.1), the buttons and the close box.
#include "design/dialogs/friction_angle_dialog.h"

#include "design/model/defaults.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/screen_fit.h"
#include "design/widgets/view_grid.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace design {
namespace {

class FrictionDialogTest : public test::PageTest {
protected:
    FrictionAngleData fresh() { return frictionAngleDataOf(defaultGroundSection()); }

    static void typeProfile(FrictionAngleDialog& d, int badRow = 0) {
        const char* n[] = {"10", "10", "13", "13", "15", "20", "21", "21",
                           "43", "30", "50", "10", "10", "37", "25", "25"};
        EditGrid* g = d.inputGrid();
        g->setText(1, 0, "-12.8");
        g->setText(2, 0, "-14.3");
        g->setText(2, 1, n[0]);
        for (int k = 2; k <= 16; ++k) {
            g->setText(k + 1, 0, QString::number(-15.3 - (k - 2), 'f', 1));
            g->setText(k + 1, 1, k + 1 == badRow ? "-5" : n[k - 1]);
        }
    }
    static std::array<QString, 3> resultRow(const FrictionAngleDialog& d, int r) {
        return {d.resultGrid()->text(r, 0), d.resultGrid()->text(r, 1), d.resultGrid()->text(r, 2)};
    }
};

TEST_F(FrictionDialogTest, CalculateAdoptAndEnd) {
    FrictionAngleData d = fresh();
    test::whenShown<FrictionAngleDialog>([](FrictionAngleDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("内部摩擦角の設定"));
        EXPECT_EQ(dlg.width(), px(10980));
        EXPECT_FALSE(dlg.inputGrid()->isColumnShown(2));
        typeProfile(dlg);
        dlg.calculateButton()->click();
        EXPECT_EQ(resultRow(dlg, 1), (std::array<QString, 3>{"---", "---", "---"}));
        EXPECT_EQ(resultRow(dlg, 2), (std::array<QString, 3>{"1.50", "15.00", "36.0"}));
        EXPECT_EQ(resultRow(dlg, 10), (std::array<QString, 3>{"1.00", "95.00", "41.3"}));
        EXPECT_EQ(dlg.meanPhi()->text(), "36.6");
        EXPECT_EQ(dlg.meanN()->text(), "22.1");
        EXPECT_EQ(dlg.inputGrid()->text(1, 1), "---");
        dlg.adoptedBox()->setText("36.6");
        dlg.endButton()->click();
    });
    EXPECT_EQ(editFrictionAngle(parent.get(), d, notifier), -1);
    EXPECT_EQ(d.layers.count, 17);
    EXPECT_DOUBLE_EQ(d.adoptedPhi(), 36.6);
    EXPECT_DOUBLE_EQ(d.phiMean(), 36.6);
    EXPECT_DOUBLE_EQ(d.layers.frictionAngle[9], 41.3);

    // Shown again: the stored profile is back in the input grid.
    test::whenShown<FrictionAngleDialog>([](FrictionAngleDialog& dlg) {
        EXPECT_EQ(dlg.inputGrid()->text(1, 0), "-12.80");
        EXPECT_EQ(dlg.inputGrid()->text(10, 1), "43.0");
        EXPECT_EQ(dlg.adoptedBox()->text(), "36.6");
        EXPECT_EQ(resultRow(dlg, 2), (std::array<QString, 3>{"1.50", "15.00", "36.0"}));
        dlg.cancelButton()->click();
    });
    EXPECT_EQ(editFrictionAngle(parent.get(), d, notifier), 0);
}

TEST_F(FrictionDialogTest, CancelAndCloseBoxChangeNothing) {
    const FrictionAngleData before = fresh();
    for (bool closeBox : {false, true}) {
        FrictionAngleData d = before;
        test::whenShown<FrictionAngleDialog>([closeBox](FrictionAngleDialog& dlg) {
            typeProfile(dlg);
            dlg.calculateButton()->click();
            dlg.adoptedBox()->setText("30");
            if (closeBox)
                dlg.close();
            else
                dlg.cancelButton()->click();
        });
        EXPECT_EQ(editFrictionAngle(parent.get(), d, notifier), 0) << closeBox;
        EXPECT_EQ(d, before) << closeBox;
    }
}

TEST_F(FrictionDialogTest, NegativeNValueStopsTheCalculation) {
    FrictionAngleData d = fresh();
    test::whenShown<FrictionAngleDialog>([this](FrictionAngleDialog& dlg) {
        typeProfile(dlg, 4);
        dlg.calculateButton()->click();
        EXPECT_EQ(notifier.boxes.shown.size(), 1u);
        if (!notifier.boxes.shown.empty()) {
            EXPECT_NE(notifier.boxes.shown[0].text.find(" 4 行目"), std::string::npos);
        }
        EXPECT_EQ(dlg.resultGrid()->text(2, 0), "") << "no result shown";
        EXPECT_EQ(dlg.inputGrid()->text(4, 1), "-5") << "the worksheet is kept";
        dlg.endButton()->click();
    });
    EXPECT_EQ(editFrictionAngle(parent.get(), d, notifier), -1);
    EXPECT_EQ(d.layers.count, 0) << "the calculation changed nothing";
}

TEST_F(FrictionDialogTest, ResultColumnsShowTheirHeadingsAndValuesWhole) {
    FrictionAngleDialog dlg(parent.get(), fresh(), notifier);
    ViewGrid* g = dlg.resultGrid();
    const QFontMetrics fm(form::programFont());  // the font the program sets
    // The widest texts of each column: a layer 10 m thick, a pressure of three figures, φ.
    const struct {
        int column;
        const char* text;
    } widest[] = {{0, "層厚"}, {0, "10.00"}, {1, "有効土被り圧"}, {1, "999.99"}, {2, "45.0"}};
    for (const auto& w : widest)
        EXPECT_GE(px(g->columnWidth(w.column)), fm.horizontalAdvance(QString::fromUtf8(w.text)) + 4) << w.text;
    EXPECT_EQ(g->text(0, 1), QString::fromUtf8("有効土被り圧"));
    // The panel of the adopted φ lies beside the chart's panel, not over its foot.
    for (int mode : {1, 0}) {
        dlg.modeOption(mode)->click();
        const QWidget* chart = dlg.findChild<QWidget*>("Frame2");
        const QWidget* adopted = dlg.findChild<QWidget*>("Frame4");
        ASSERT_TRUE(chart && adopted);
        EXPECT_FALSE(chart->geometry().intersects(adopted->geometry())) << mode;
        EXPECT_TRUE(adopted->geometry().contains(dlg.adoptedBox()->geometry().translated(adopted->pos()))) << mode;
    }
}

TEST_F(FrictionDialogTest, UnitWeightModeLayout) {
    FrictionAngleData d = fresh();
    d.unitWeightMode() = 1;
    FrictionAngleDialog dlg(parent.get(), d, notifier);
    EXPECT_TRUE(dlg.modeOption(1)->isChecked());
    EXPECT_EQ(dlg.width(), px(11780));
    EXPECT_TRUE(dlg.inputGrid()->isColumnShown(2));
    dlg.modeOption(0)->click();
    EXPECT_EQ(dlg.width(), px(10980));
    EXPECT_FALSE(dlg.inputGrid()->isColumnShown(2));
    EXPECT_EQ(dlg.result().summary.flag, 1) << "the stored mode changes only with a calculation";
}

// Widened for the unit weights of each layer at the right edge of the screen (where the user
// moved it), the dialog moves left the least needed to stay on its screen, its frame included.
TEST_F(FrictionDialogTest, WidenedAtTheRightEdgeOfTheScreenItStaysOnIt) {
    FrictionAngleDialog dlg(parent.get(), fresh(), notifier);
    ASSERT_TRUE(dlg.modeOption(0)->isChecked());
    dlg.show();
    QApplication::processEvents();
    const QRect area = availableAreaOf(&dlg);
    const QRect frame = windowFrameRect(&dlg);
    dlg.move(dlg.pos() + QPoint(area.right() - frame.right(), area.bottom() - frame.bottom()));
    QApplication::processEvents();
    ASSERT_EQ(windowFrameRect(&dlg).right(), area.right());
    dlg.modeOption(1)->click();
    QApplication::processEvents();
    EXPECT_EQ(dlg.width(), px(11780));
    const QRect wide = windowFrameRect(&dlg);
    EXPECT_TRUE(area.contains(wide)) << "frame " << wide.width() << "x" << wide.height() << "+" << wide.x() << "+"
                                     << wide.y() << " on " << area.width() << "x" << area.height();
    EXPECT_EQ(wide.right(), area.right()) << "moved left the least needed";
    EXPECT_EQ(wide.bottom(), area.bottom()) << "not moved up or down";
    dlg.reject();
}

}  // namespace
}  // namespace design
