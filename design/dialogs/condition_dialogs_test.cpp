// The partial-factor and berm dialogs in the whole program, opened from the design
// conditions page: what they store is saved with the data file and reaches the engine's
// check list.
#include "design/dialogs/condition_dialogs.h"

#include "design/dialogs/berm_dialog.h"
#include "design/dialogs/dialogs_test_support.h"
#include "design/dialogs/partial_factors_2007_dialog.h"
#include "design/pages/design_conditions_page.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"
#include "platform/textfile.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;

// The line of the text that holds `part` after `heading`, "" when there is none.
std::string lineAfter(const std::string& text, const std::string& heading, const std::string& part) {
    const std::size_t h = text.find(heading);
    if (h == std::string::npos) return {};
    const std::size_t at = text.find(part, h);
    if (at == std::string::npos) return {};
    const std::size_t begin = text.rfind('\n', at) + 1;
    return text.substr(begin, text.find('\n', at) - begin);
}

class ConditionDialogsProgram : public test::ProgramTest {
protected:
    // Clicks a button or option of the design conditions page, on the sub-tab that holds it.
    template <class T>
    void click(MainWindow& w, const char* name) {
        T* c = w.findChild<T*>(name);
        ASSERT_TRUE(c) << name;
        for (QWidget* p = c; p; p = p->parentWidget())
            if (p->objectName().startsWith("frame_0_"))
                w.findChild<QTabWidget*>("tab_gm_0")->setCurrentIndex(p->objectName().mid(8).toInt());
        ASSERT_TRUE(c->isEnabled()) << name;
        c->click();
    }
};

TEST_F(ConditionDialogsProgram, BermValueSavedAndListedByTheEngine) {
    MainWindow* program = start({installDesignConditionsPage, installConditionDialogs});
    ASSERT_TRUE(program);
    MainWindow& main = *program;
    const fs::path file = openExample(main, "caisson_berm");
    ASSERT_GE(data().checkPoints.CheckPointCount, 2);
    main.selectDataInputMenu(0);
    click<QRadioButton>(main, "Opt_AGm_2");
    click<QRadioButton>(main, "opt_c_11");

    // PH2max of check point b at H.W.L.
    test::whenShown<BermDialog>([](BermDialog& d) {
        EXPECT_TRUE(d.option(1)->isChecked()) << "the example has a pair per tide level";
        d.valueGrid()->setText(1, 1, "850");
        d.finishButton()->click();
    });
    click<QPushButton>(main, "cmd_Urago");
    EXPECT_EQ(data().berm.maxResistance[0][1], 850);

    main.menuAction("save")->trigger();
    main.openDataFile(file.string(), 1);
    EXPECT_EQ(data().berm.maxResistance[0][1], 850);
    test::whenShown<BermDialog>([](BermDialog& d) {
        EXPECT_EQ(d.valueGrid()->text(1, 1).toStdString(), "850.000");
        d.cancelButton()->click();
    });
    main.selectDataInputMenu(0);
    click<QPushButton>(main, "cmd_Urago");

    notifier.boxes.scripted = {platform::Answer::Yes};  // go on with the shape factor beta of 0.5
    main.menuAction("sakusei")->trigger();
    const std::string line = lineAfter(test::checkList(programFolder.path()), "腹付工による最大抵抗力PH2max", "b点(");
    EXPECT_NE(line.find("   850.000"), std::string::npos) << line;
}

TEST_F(ConditionDialogsProgram, FrictionFactorOf2007ListedByTheEngine) {
    MainWindow* program = start({installDesignConditionsPage, installConditionDialogs});
    ASSERT_TRUE(program);
    MainWindow& main = *program;
    openExample(main, "caisson_breakwater");
    main.selectDataInputMenu(0);
    click<QRadioButton>(main, "Opt_AGm_1");
    test::whenShown<PartialFactors2007Dialog>([](PartialFactors2007Dialog& d) {
        EXPECT_EQ(d.rowLabel(5)->text().toStdString(), "H.W.L.") << "the page's tide names";
        d.tableBox(0)->setText("0.80");  // friction, waves, sliding
        d.finishButton()->click();
    });
    click<QPushButton>(main, "Cmd_AGm");
    EXPECT_EQ(data().h19Factors.frictionCoefficient[1], 0.8);

    main.menuAction("save")->trigger();
    notifier.boxes.scripted = {platform::Answer::Yes};  // go on with the shape factor beta of 0.5
    main.menuAction("sakusei")->trigger();
    const std::string line = lineAfter(test::checkList(programFolder.path()), "【部分係数一覧(H19港湾基準)】", "γf");
    EXPECT_EQ(line, "     摩擦係数      γf       0.80     －      －  ");
}

}  // namespace
}  // namespace design
