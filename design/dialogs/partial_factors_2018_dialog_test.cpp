// FrmPsfH30 offscreen: its boxes, the text after an edit, the reference list, and the
// opener's "終　了", "取　消" and close box.
#include "design/dialogs/partial_factors_2018_dialog.h"

#include "design/shell/page_test_support.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/view_grid.h"

#include "design/widgets/screen_fit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace design {
namespace {

std::string s(const QString& q) { return q.toStdString(); }

// Unknown names fail the test but still return 0, so the caller goes on with a valid array index
// instead of crashing.
int arrayOf(const char* name) {
    for (int a = 0; a < kH30ArrayCount; ++a)
        if (std::string(kH30BoxArrays[a].name) == name) return a;
    ADD_FAILURE() << name;
    return 0;
}

class PartialFactors2018Test : public test::PageTest {};

TEST_F(PartialFactors2018Test, TheWindowAndItsReferenceList) {
    PartialFactors2018Dialog d(parent.get(), ds.h30Factors);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.objectName(), "FrmPsfH30");
    EXPECT_EQ(s(d.windowTitle()), "部分係数設定（H30港湾基準）");
    EXPECT_EQ(s(d.box(arrayOf("Txt_PsfGr"), 0)->text()), "0.83");
    EXPECT_EQ(s(d.box(arrayOf("Txt_PsfSijSMm"), 1)->text()), "2.50");
    // The berm frame shows the sliding rows of waves and tsunami only.
    const int ura = arrayOf("Txt_PsfUraGr");
    // A berm index is 2 x state + check. The build disables only state 1, so indexes 2 and 3 are
    // both hidden and disabled, while 1 and 5 are hidden yet stay enabled.
    const struct {
        int index;
        bool shown, enabled;
    } berm[] = {{0, true, true},   {1, false, true}, {2, false, false},
                {3, false, false}, {4, true, true},  {5, false, true}};
    for (const auto& b : berm) {
        // `isVisibleTo` asks whether the box itself would show within the dialog, so a box merely
        // scrolled out of the viewport still counts as shown.
        EXPECT_EQ(d.box(ura, b.index)->isVisibleTo(&d), b.shown) << b.index;
        EXPECT_EQ(d.box(ura, b.index)->isEnabled(), b.enabled) << b.index;
    }

    // The reference list: 22 rows below the headings, outside the narrow window.
    const ViewGrid& list = *d.referenceList();
    // Two heading rows come before the 22 reference rows, so reference entry r stands in grid row
    // r + 2; rows 2, 6 and 23 below are entries 0, 4 and 21.
    EXPECT_EQ(list.rows(), 24);
    EXPECT_EQ(s(list.text(2, 0)), "混成堤 P926");
    EXPECT_EQ(s(list.text(2, 3)), "0.83");
    EXPECT_EQ(s(list.text(6, 5)), "1.20");  // 傾斜堤, sliding, m
    EXPECT_EQ(s(list.text(23, 1)), "急");
    EXPECT_EQ(s(list.text(23, 4)), "1.22");
    // Each step describes the state before its click. The first pass checks the window as opened,
    // and the click at its end produces the state of the next step; the third step proves that a
    // second click restores the narrow form.
    const struct {
        int width;
        const char* caption;
        bool listShown;
    } steps[] = {{12000 + kPartialFactors2018Growth, "係数一覧 >>", false},
                 {16965 + kPartialFactors2018Growth + 375, "係数一覧 <<", true},
                 {12000 + kPartialFactors2018Growth, "係数一覧 >>", false}};
    // Every text of the list whole in its column (two-line names on their two lines), and the
    // wide window on a screen 1280 pixels wide.
    const QFontMetrics fm(form::programFont());  // the font the program sets
    for (int r = 0; r < list.rows(); ++r)
        for (int c = 0; c < 6; ++c) {
            int widest = 0;
            for (const QString& line : list.text(r, c).split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
            EXPECT_GE(px(list.columnWidth(c)), widest + 4) << s(list.text(r, c));
        }
    EXPECT_LE(px(kPartialFactors2018Wide), 1280);
    for (const auto& step : steps) {
        // The form's size (its controls scroll inside the window on a screen smaller than it).
        const QWidget* form = scrollingBodyOf(&d)->widget();
        EXPECT_EQ(form->width(), px(step.width));
        EXPECT_EQ(form->height(), px(7560));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The window must equal its form only when the screen has at least 10 pixels to spare. On
        // a smaller screen just the upper bound is tested, because the form then scrolls inside
        // the window.
        if (px(step.width) + 10 <= screen.width())
            EXPECT_EQ(d.width(), px(step.width)) << "as wide as its form where the screen holds it";
        else
            EXPECT_LE(d.width(), screen.width()) << "no wider than the screen";
        EXPECT_EQ(s(d.listButton()->text()), step.caption);
        // The list frame runs from 13560 to 18960 twips. The wide form, 19020, holds all of it;
        // the narrow one, 13680, reaches only its first 120, so `contains` is false there.
        EXPECT_EQ(QRect(QPoint(0, 0), form->size()).contains(d.referenceFrame()->geometry()), step.listShown);
        EXPECT_EQ(d.referenceFrame()->isVisibleTo(&d), step.listShown);
        d.listButton()->click();
        QApplication::processEvents();
    }
}

TEST_F(PartialFactors2018Test, BoxesShowTheirNumberWhenLeft) {
    PartialFactors2018Dialog d(parent.get(), ds.h30Factors);
    d.show();
    // Qt delivers focus changes within the active window, and the boxes are reformatted on losing
    // focus, so the window is activated and events are processed after each move.
    d.activateWindow();
    QApplication::processEvents();
    QLineEdit* box = d.box(arrayOf("Txt_PsfMm"), 0);
    QLineEdit* other = d.box(arrayOf("Txt_PsfGs"), 0);
    const std::pair<const char*, const char*> cases[] = {{"", "0.00"}, {"1.234", "1.23"}, {" 1.5", "1.50"}};
    for (auto [typed, shown] : cases) {
        box->setFocus();
        QApplication::processEvents();
        box->setText(typed);
        // Setting the text alone does not finish an edit; moving the focus away triggers the
        // number rule.
        other->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(s(box->text()), shown) << typed;
    }
    EXPECT_EQ(s(other->selectedText()), "1.08") << "the box that takes the focus selects its text";
}

TEST_F(PartialFactors2018Test, OnlyFinishStores) {
    // The third decimal makes a store detectable: the box shows 1.13, so accepting the dialog
    // changes this factor even though nobody edits it.
    ds.h30Factors.bermAdjustment[1][1] = 1.126;  // hidden and disabled: earthquake overturning
    const auto before = std::make_unique<DataSet>(ds);
    for (bool closeBox : {false, true}) {
        // The callback has to be registered before the opener is called, because `exec()` blocks
        // until something inside the dialog closes it.
        test::whenShown<PartialFactors2018Dialog>([&](PartialFactors2018Dialog& d) {
            d.box(arrayOf("Txt_PsfGr"), 0)->setText("0.5");
            // `close()` returns bool and `click()` returns void; the cast gives both branches of
            // the conditional the same type.
            closeBox ? (void)d.close() : d.cancelButton()->click();
        });
        EXPECT_FALSE(editPartialFactors2018(parent.get(), ds));
        // Comparing the whole data set also catches a write to anything besides the edited factor.
        EXPECT_TRUE(ds == *before) << (closeBox ? "close box" : "取　消");
    }
    test::whenShown<PartialFactors2018Dialog>([&](PartialFactors2018Dialog& d) {
        EXPECT_EQ(s(d.cancelButton()->text()), "取　消");
        EXPECT_EQ(s(d.finishButton()->text()), "終　了");
        d.box(arrayOf("Txt_PsfGr"), 0)->setText("0.5");
        d.finishButton()->click();
    });
    EXPECT_TRUE(editPartialFactors2018(parent.get(), ds));
    // Model cells are indexed [check][state], unlike the boxes: box 3 (state 1, check 1) is
    // [1][1], and [1][0] below is overturning under waves, which must keep its default.
    EXPECT_EQ(ds.h30Factors.stabilityResistance[0][0], 0.5);
    EXPECT_EQ(ds.h30Factors.bermAdjustment[1][1], 1.13) << "stored as shown";
    EXPECT_EQ(ds.h30Factors.stabilityLoad[1][0], 1.14);
}

}  // namespace
}  // namespace design
