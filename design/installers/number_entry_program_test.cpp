// A number box of the whole program left with a text that is no number, as a user leaves it:
// typed key by key and the calculation started from the menu while the box still holds it.
#include "design/installers/program_installers.h"
#include "design/pages/page_input_test_support.h"
#include "design/shell/page_test_support.h"
#include "design/shell/pages.h"
#include "design/widgets/refusal_signal.h"
#include "platform/textfile.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace design {
namespace {

namespace fs = std::filesystem;

// The caisson example's 安全率 滑動 波圧時 typed as "1e" (the start of a number, no number):
// the calculation started from the menu gives the box back its 1.200 with the signal, the
// data set and the condition file keep 1.2, and the stability page judges the first case as
// the example does: F = 1.065 below 1.20, OUT (with 1.00 it would pass).
TEST(NumberEntryProgram, ASafetyFactorLeftAs1eKeepsTheExamplesFactorAndVerdict) {
    test::ProgramOnExample p("caisson_breakwater", programInstallers());
    ASSERT_TRUE(p.started.window);
    MainWindow& w = p.window();
    w.openDataFile(p.original.string(), 1);
    w.show();
    w.selectPage(kPageDesignConditions);
    auto* factor = w.findChild<QLineEdit*>(QStringLiteral("txt_gmFa_0"));
    ASSERT_TRUE(factor);
    ASSERT_EQ(factor->text().toStdString(), "1.200");
    QApplication::setActiveWindow(&w);
    factor->setFocus(Qt::MouseFocusReason);  // a click on it: the box selects its value
    QApplication::processEvents();
    std::vector<QWidget*> heard;
    setRefusalListener([&heard](QWidget* box) { heard.push_back(box); });
    test::typeKeys("1e");
    ASSERT_EQ(factor->text().toStdString(), "1e");
    windowServices().showResults = [] {};
    p.notifier.boxes.scripted.push_back(platform::Answer::No);  // the changed data is not saved first
    w.menuAction("sakusei")->trigger();
    setRefusalListener({});
    EXPECT_EQ(factor->text().toStdString(), "1.200");
    EXPECT_EQ(heard, std::vector<QWidget*>{factor});
    EXPECT_EQ(data().safetyFactors.sliding[0], 1.2);

    const fs::path folder = p.programFolder.path();
    const auto page = platform::readTextLines(folder / "14SHOUSA.PDT");
    ASSERT_TRUE(page);
    // The first sliding block of the page: F, the required factor, the verdict.
    const auto block = std::find(page->begin(), page->end(), "$0  VEY_AN03.PFM");
    ASSERT_NE(block, page->end());
    ASSERT_GT(page->end() - block, 6);
    EXPECT_EQ(block[4], "03    1.065");
    EXPECT_EQ(block[5], "04  1.20");
    EXPECT_EQ(block[6], "05  ... OUT");
}

}  // namespace
}  // namespace design
