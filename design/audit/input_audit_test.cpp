// The input audit over the windows of the design program, walked as the layout audit walks
// them: every control that takes a number on the pages and tabs of the main window (under
// every formula family and method, on data sets that enable every tab), in the result, check
// and trial windows of a calculated example, and in the dialogs and block editors on a data
// set that holds every kind of block, given the audit's table of slips and plain values.
#include "design/audit/input_audit.h"

#include "design/audit/audit_data.h"
#include "design/audit/layout_audit_program.h"
#include "design/model/dataset.h"
#include "design/trials/trial_chart_windows.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <cstdlib>
#include <iostream>
#include <set>

namespace design::audit {
namespace {

namespace fs = std::filesystem;

// The program under the input audit; the boxes it shows are heard by the audit.
struct InputAuditedProgram {
    InputAuditedProgram() : p(audit) {
        p.notifier.onBox = [this](const platform::MessageBoxRequest& box) { audit.boxShown(box.text); };
    }
    // Every window of the openers named (or of every opener but those, with `others`).
    void runWindows(const std::set<std::string>& names, bool others = false) {
        const char* only = std::getenv("KZ_INPUT_AUDIT_ONLY");
        for (const Opener& o : windowOpeners(p.main(), p.notifier))
            if (names.count(o.name) != others && (!only || std::string(only) == o.name)) audit.run(*p.walker, o);
    }
    // A data set opened takes away the refusal left standing before it.
    void visitMainWindow(const std::string& view) {
        audit.beginMainWindow();
        p.visitMainWindow(view);
    }
    void openExample(const std::string& name) {
        audit.beforeOpen(&p.main());
        p.openExample(name);
        audit.opened(&p.main());
    }
    void openDataSet(DataSet& ds, const std::string& name) {
        audit.beforeOpen(&p.main());
        p.openDataSet(ds, name);
        audit.opened(&p.main());
    }
    InputAudit audit;
    AuditedProgram p;
};

// The windows of a calculation's results, the check windows and the trial windows: they
// read the results of the calculated example.
const std::set<std::string> kWindowsOfResults = {
    "frmDispResult", "frmSettle", "FrmFU",       "frmHarbors(0)",     "frmHarbors(1)",  "frmFishingPort",
    "frmSuberi",     "FrmCalL",   "FrmTuWtlRes", "FrmTuWtl",          "FrmTrialSp",     "FrmMovXY",
    "Form2",         "frmAbout",  "Custom1",     "FactorChartWindow", "TrialMarkDialog"};

TEST(InputAudit, EveryPageAndTabOfTheMainWindow) {
    InputAuditedProgram a;
    ASSERT_TRUE(a.p.started.window);
    a.openExample("caisson_breakwater");
    a.visitMainWindow("example");
    for (const Variant& v : kLayoutAuditVariants) {
        useVariant(a.p.main(), v);
        a.visitMainWindow(v.name);
    }
    // The data sets that enable the tabs that the example leaves off; a control is tried in
    // the first state that shows it.
    for (const char* example : {"caisson_limit_state", "caisson_clay", "caisson_n_value", "caisson_tsunami"}) {
        a.openExample(example);
        a.visitMainWindow(example);
    }
    {
        auto ds = exampleData("block_wall_back_fill");
        addExcavationWidths(*ds);
        a.openDataSet(*ds, "block_wall_back_fill");
        a.visitMainWindow("block_wall_back_fill");
    }
    {
        auto ds = exampleData("caisson_tsunami");
        useEveryTideLevel(*ds);
        ds->groundSections.sections[0] = exampleData("caisson_n_value")->groundSections.sections[0];
        useEveryGroundKind(*ds);
        a.openDataSet(*ds, "every_tide_and_ground");
        a.visitMainWindow("every_tide_and_ground");
    }
    {
        auto ds = exampleData("caisson_breakwater");
        useRockGround(*ds);
        useAnchor(*ds);
        a.openDataSet(*ds, "rock_and_anchor");
        a.visitMainWindow("rock_and_anchor");
    }
    EXPECT_TRUE(a.audit.report()) << a.audit.summary();
}

TEST(InputAudit, ResultCheckAndTrialWindowsOfTheCalculatedExample) {
    InputAuditedProgram a;
    ASSERT_TRUE(a.p.started.window);
    a.p.walker->subWindows = {{"FrmTuWtl", {"Command1"}}};
    // The straight-slip window calculates once its mound stands: the example leaves its top
    // and bottom at one level.
    a.p.walker->prepare = {{"frmSuberi", [](QWidget* w) {
                                for (const auto& [top, bottom] :
                                     {std::pair{"Txt_Sbr_1", "Txt_Sbr_2"}, std::pair{"Txt_Sbr_9", "Txt_Sbr_10"}}) {
                                    auto* t = w->findChild<QLineEdit*>(top);
                                    auto* b = w->findChild<QLineEdit*>(bottom);
                                    ASSERT_TRUE(t && b) << top;
                                    b->setText(QString::number(t->text().toDouble() - 2, 'f', 3));
                                }
                            }}};
    a.p.openExample("caisson_breakwater");
    a.p.calculate();
    a.runWindows(kWindowsOfResults);
    EXPECT_TRUE(a.audit.report()) << a.audit.summary();
}

TEST(InputAudit, DialogsAndBlockEditorsOnEveryKindOfBlock) {
    InputAuditedProgram a;
    ASSERT_TRUE(a.p.started.window);
    a.p.walker->subWindows = {{"FrmBlkKsn", {"Command1"}}};
    auto ds = exampleData("caisson_tsunami");
    useEveryTideLevel(*ds);
    useEveryBlockKind(*ds);
    a.p.openDataSet(*ds, "every_block_kind");
    a.runWindows(kWindowsOfResults, true);
    EXPECT_TRUE(a.audit.report()) << a.audit.summary();
}

// The trials run inside the audit, and the windows that show their results.
TEST(InputAudit, TrialWindowsWithData) {
    InputAuditedProgram a;
    ASSERT_TRUE(a.p.started.window);
    WindowServices& ws = windowServices();
    a.p.walker->subWindows = {{"FrmTuWtlRes", {"Command3"}}, {"FrmTuF", {"CmdJiku"}}, {"FrmTuWtl", {"Command1"}}};
    a.p.openExample("caisson_tsunami");
    a.audit.run(*a.p.walker, {"tsunami trial", [&] { ws.runTsunamiTrial(); }});
    a.audit.run(*a.p.walker, {"FrmTuWtlRes", [&] { ws.showTsunamiTrialResults(); }});
    a.audit.run(*a.p.walker, {"FrmTuWtl", [&] { ws.showWaterLevelChart(); }});
    a.audit.run(*a.p.walker, {"FrmTuF", [&] { FactorChartWindow(&a.p.main(), data(), a.p.notifier).exec(); }});
    a.p.main().selectPage(kPageTsunamiTrial);
    a.audit.beginMainWindow();
    a.audit.visitTabs(&a.p.main(), "Form1-tsunami-trial");
    EXPECT_TRUE(a.audit.report()) << a.audit.summary();
}

}  // namespace
}  // namespace design::audit
