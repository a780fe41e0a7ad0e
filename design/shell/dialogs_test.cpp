/*
 * Drives the case title dialog through its own buttons and checks what reaches the data set. One
 * test runs editCaseTitles three times on the same data, dismissing it twice before accepting, so
 * the last pass also depends on the first two having changed nothing. The other builds the dialog
 * directly from an order that has no option.
 */
#include "design/shell/dialogs.h"

#include "design/shell/page_test_support.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace design {
namespace {

using CaseTitleDialogTest = test::PageTest;

TEST_F(CaseTitleDialogTest, OkAppliesTheChoiceAndCancelLeavesTheDataSet) {
    loadExample("caisson_breakwater");
    // Options 0 to 2 stand for CaseOrder 0 to 2, option 3 for headingSwitch 0 and option 4 for 1,
    // so these values differ from what choose clicks.
    ds.report.CaseOrder = 0;
    ds.report.headingSwitch = 1;
    ds.working.CustomCaseTitles[24] = "kept";
    // The choice the user makes in the dialog.
    auto choose = [](CaseTitleDialog& d, int button) {
        EXPECT_TRUE(d.option(0)->isChecked());
        EXPECT_TRUE(d.option(4)->isChecked());
        d.option(2)->click();
        d.option(3)->click();
        d.title(5)->setText(QString::fromUtf8("H.W.L. 津波 引き波"));
        d.title(23)->setText("x");
        d.button(button)->click();
    };

    const auto before = caseTitlesOf(ds);
    // The action is registered first because editCaseTitles returns only after the dialog has been
    // answered.
    test::whenShown<CaseTitleDialog>([&](CaseTitleDialog& d) { choose(d, 1); });
    EXPECT_FALSE(editCaseTitles(parent.get(), ds));
    EXPECT_EQ(caseTitlesOf(ds), before) << "cancel changes nothing";

    test::whenShown<CaseTitleDialog>([&](CaseTitleDialog& d) { d.close(); });
    EXPECT_FALSE(editCaseTitles(parent.get(), ds));
    EXPECT_EQ(caseTitlesOf(ds), before) << "the close box changes nothing";

    test::whenShown<CaseTitleDialog>([&](CaseTitleDialog& d) { choose(d, 0); });
    EXPECT_TRUE(editCaseTitles(parent.get(), ds));
    EXPECT_EQ(ds.report.CaseOrder, 2);
    EXPECT_EQ(ds.report.headingSwitch, 0);
    EXPECT_EQ(ds.working.CustomCaseTitles[5], "H.W.L. 津波 引き波");
    EXPECT_EQ(ds.working.CustomCaseTitles[23], "x");
    EXPECT_EQ(ds.working.CustomCaseTitles[24], "kept") << "the slot beyond the 24 boxes stays";
    EXPECT_TRUE(notifier.boxes.shown.empty());
}

TEST_F(CaseTitleDialogTest, AnOrderOutsideItsOptionsChecksNone) {
    // 7 matches none of the options 0 to 2.
    ds.report.CaseOrder = 7;
    CaseTitleDialog d(parent.get(), caseTitlesOf(ds));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(d.option(i)->isChecked());
    // With no order chosen the dialog takes the last one, as it always has.
    EXPECT_EQ(d.result().order, 2);
}

}  // namespace
}  // namespace design
