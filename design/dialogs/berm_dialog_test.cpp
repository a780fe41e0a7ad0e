// FrmUragome offscreen: a new data set's window, row labels and colours, the hints, the
// entry modes, and the opener's "終  了", "取  消" and close box.
#include "design/dialogs/berm_dialog.h"

#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/view_grid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

std::string s(const QString& q) { return q.toStdString(); }

class BermDialogTest : public test::PageTest {
protected:
    std::unique_ptr<BermDialog> open() {
        auto d = std::make_unique<BermDialog>(parent.get(), ds.berm, ds.checkPoints, ds.report.checkPointNotation);
        d->show();
        QApplication::processEvents();
        return d;
    }
    // The colour drawn in a value cell, left of its text.
    static QColor drawnBackground(EditGrid& g, int row, int column) {
        const QImage image = g.viewport()->grab().toImage();
        const QRect cell = g.visualRect(g.model()->index(row, column));
        return image.pixelColor(cell.left() + 4, cell.center().y());
    }
};

TEST_F(BermDialogTest, NewDataSet) {
    auto d = open();
    EXPECT_EQ(d->objectName(), "FrmUragome");
    EXPECT_EQ(s(d->windowTitle()), "腹付工による検討");
    EXPECT_TRUE(d->option(0)->isChecked()) << "各潮位共通";
    EXPECT_TRUE(d->option(2)->isChecked()) << "割石";
    EditGrid& g = *d->valueGrid();
    EXPECT_EQ(g.rowCount(), 15);
    for (int r = 0; r < 15; ++r)
        for (int c = 1; c < 9; ++c) EXPECT_EQ(s(g.text(r, c)), "0.000");
    const char* const dims[5] = {"0.000", "0.000", "2.00", "15.00", "0.50"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s(d->dimensionBox(i)->text()), dims[i]);
    // Only the pair of columns 1 and 2 shows, each heading over both heading rows.
    const ViewGrid& h = *d->headerGrid();
    for (int c = 1; c < 9; ++c) {
        EXPECT_EQ(g.isColumnShown(c), c < 3) << c;
        EXPECT_EQ(h.columnWidth(c) > 0, c < 3) << c;
    }
    EXPECT_EQ(s(h.text(0, 1)), "PH2max");
    EXPECT_EQ(h.mergedArea(0, 1), QRect(1, 0, 1, 2));
    EXPECT_EQ(h.mergedArea(0, 0), QRect(0, 0, 1, 2)) << "検討点 spans both heading rows";
    // Rows 0, 2 ... light yellow, the others plain.
    EXPECT_EQ(drawnBackground(g, 0, 1), QColor(255, 255, 216));
    EXPECT_EQ(drawnBackground(g, 2, 1), QColor(255, 255, 216));
    EXPECT_NE(drawnBackground(g, 1, 1), QColor(255, 255, 216));
    // The hint of the current column in the status bar.
    g.setCurrentIndex(g.model()->index(3, 2));
    QApplication::processEvents();
    EXPECT_EQ(s(d->hintPanel()->text()), "割石の場合、PH2maxによる摩擦力。 方塊の場合、摩擦力は無視する。(kN/m)");

    // Per tide level: four pairs under their tide names.
    d->option(1)->click();
    for (int c = 1; c < 9; ++c) EXPECT_TRUE(g.isColumnShown(c)) << c;
    EXPECT_EQ(s(h.text(0, 1)), "H.W.L.時");
    EXPECT_EQ(s(h.text(0, 7)), "任意潮位B");
    EXPECT_EQ(h.mergedArea(0, 1), QRect(1, 0, 2, 1));
    EXPECT_EQ(s(h.text(1, 8)), "PV");
}

TEST_F(BermDialogTest, RowLabels) {
    ds.checkPoints.records[0].index = 0;
    ds.checkPoints.records[0].pointLevel[0] = -5.0;
    for (int16_t notation : {0, 1}) {
        ds.report.checkPointNotation = notation;
        auto d = open();
        EXPECT_EQ(s(d->valueGrid()->text(0, 0)), notation == 0 ? "a点 ( -5.000m)" : "Sec.1 ( -5.000m)");
        EXPECT_EQ(s(d->valueGrid()->text(4, 0)), notation == 0 ? "e" : "Sec.5");
    }
}

TEST_F(BermDialogTest, FinishStoresCancelAndCloseBoxDoNot) {
    const auto before = std::make_unique<DataSet>(ds);
    for (bool closeBox : {false, true}) {
        test::whenShown<BermDialog>([&](BermDialog& d) {
            d.option(1)->click();
            d.option(3)->click();
            d.valueGrid()->setText(0, 1, "5");
            d.dimensionBox(0)->setText("3");
            closeBox ? (void)d.close() : d.cancelButton()->click();
        });
        EXPECT_FALSE(editBermResistance(parent.get(), ds));
        EXPECT_TRUE(ds == *before) << (closeBox ? "close box" : "取  消");
    }

    // Pairs per tide level, then back to the common mode: the H.W.L. pair for all four.
    test::whenShown<BermDialog>([&](BermDialog& d) {
        EXPECT_EQ(s(d.finishButton()->text()), "終  了");
        d.option(1)->click();
        for (int c = 1; c < 9; ++c) d.valueGrid()->setText(1, c, QString::number(10 * c));
        d.valueGrid()->setText(14, 1, "7.5");  // a slot not in use is stored too
        d.option(3)->click();
        d.option(0)->click();
        d.finishButton()->click();
    });
    EXPECT_TRUE(editBermResistance(parent.get(), ds));
    EXPECT_EQ(ds.berm.perTideLevel, 0);
    EXPECT_EQ(ds.berm.bermKind, 1);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(ds.berm.maxResistance[k][1], 10) << k;
        EXPECT_EQ(ds.berm.frictionForce[k][1], 20) << k;
        EXPECT_EQ(ds.berm.maxResistance[k][14], 7.5) << k;
    }
    EXPECT_EQ(ds.berm.slopeGradient, 2);

    // Reopened per tide level: four equal pairs.
    test::whenShown<BermDialog>([&](BermDialog& d) {
        d.option(1)->click();
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(s(d.valueGrid()->text(1, 2 * k + 1)), "10.000");
            EXPECT_EQ(s(d.valueGrid()->text(1, 2 * k + 2)), "20.000");
        }
        d.valueGrid()->setText(1, 3, "30");
        d.finishButton()->click();
    });
    EXPECT_TRUE(editBermResistance(parent.get(), ds));
    EXPECT_EQ(ds.berm.perTideLevel, 1);
    EXPECT_EQ(ds.berm.maxResistance[0][1], 10);
    EXPECT_EQ(ds.berm.maxResistance[1][1], 30);
}

}  // namespace
}  // namespace design
