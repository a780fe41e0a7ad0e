// The layout audit over every window of the design program and the report viewer: the program
// started with its own list of pages and windows, the example data set opened and
// calculated; every page and tab of the main window under each pressure-formula family and
// each method; every window that a hook of the program opens, and the dialogs their buttons
// open; the viewer's window on the example's report. Pictures of all of them are written to
// window-shots/ of the build folder.
#include "design/audit/layout_audit.h"
#include "design/blocks/layered_block_dialog.h"
#include "design/installers/program_installers.h"
#include "design/model/n_value_phi.h"
#include "design/results/summary_window.h"
#include "design/shell/dialogs.h"
#include "design/shell/page_test_support.h"
#include "design/trials/trial_chart_windows.h"
#include "design/trials/trial_mark_dialog.h"
#include "design/trials/tsunami_results_window.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "viewer/app/window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <iostream>
#include <set>

namespace design::audit {
namespace {

namespace fs = std::filesystem;

// The overlaps the windows lay out on purpose.
const std::vector<AllowedOverlap> kLayoutAuditAllowed = {
    {"Form1", "vsb_gm", "pic_gm", "the section view's scroll bars lie under the picture: only their arrow ends show"},
    {"Form1", "hsb_gm", "pic_gm", "the section view's scroll bars lie under the picture: only their arrow ends show"},
    {"Form1", "hsb_gm", "vsb_gm", "the section view's two scroll bars cross under the picture"},
    {"Form1", "vsb_gm", "hsb_gm", "the section view's two scroll bars cross under the picture"},
    {"FrmTrialSp", "VScrl", "SptPic", "the trial picture's scroll bars lie behind it: only their arrow ends show"},
    {"FrmTrialSp", "HScrl", "SptPic", "the trial picture's scroll bars lie behind it: only their arrow ends show"},
    {"FrmTrialSp", "HScrl", "VScrl", "the trial picture's two scroll bars cross behind it"},
    {"FrmTrialSp", "VScrl", "HScrl", "the trial picture's two scroll bars cross behind it"},
    {"FrmMovXY", "Label1_0", "(hidden)", "the horizontal shift lies below the window until a double-click makes it taller"},
    {"FrmMovXY", "Text1_0", "(hidden)", "the horizontal shift lies below the window until a double-click makes it taller"},
    {"FrmInpHatT", "Tab_HatT", "Fra_HatT", "the one frame of editing controls lies over whichever tab is current"},
    {"FrmTrialSp", "*", "Option2_*", "the zoom buttons lie over the lower right corner of the trial picture"},
};

// A window opened by a hook of the program, or by a button of one of its windows.
struct Opener {
    const char* name;
    std::function<void()> open;
};

// Audits every modal window that opens while `open` runs (and the ones they open in turn),
// then closes it; afterwards every new top-level window left open.
class WindowWalker : public QObject {
public:
    WindowWalker(LayoutAudit& audit, QWidget* main) : audit_(audit), main_(main) {
        timer_.setInterval(15);
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    }
    // Buttons to click, by window and button name, once the window has been audited: the
    // windows they open are audited in turn.
    std::map<std::string, std::vector<std::string>> subWindows;
    // Buttons that change their own window (widen it to show more), by window and button
    // name: clicked once the window has been audited, and the window audited again.
    std::map<std::string, std::vector<std::string>> stateButtons;

    void run(const Opener& o) {
        std::set<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) before.insert(w);
        opened_ = 0;
        std::cerr << "layout audit: opening " << o.name << std::endl;
        timer_.start();
        o.open();
        timer_.stop();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || before.count(w) || w == main_) continue;
            visitWindow(w, o.name);
            w->close();
            ++opened_;
        }
        QApplication::processEvents();
        if (opened_ == 0) audit_.addFault(o.name, "(window)", "no window opened");
    }

private:
    void poll() {
        QWidget* m = QApplication::activeModalWidget();
        // A window being visited (one opened by it may call here meanwhile) is left alone;
        // once closed, a new window may take its place in memory.
        if (!m || inProgress_.count(m) || m == main_) return;
        inProgress_.insert(m);
        ++opened_;
        visitWindow(m, auditName(m));
        if (auto* d = qobject_cast<QDialog*>(m))
            d->reject();
        else
            m->close();
        inProgress_.erase(m);
    }

    std::string auditName(QWidget* w) const { return w->objectName().toStdString(); }

    void visitWindow(QWidget* w, const std::string& view) {
        audit_.visitTabs(w, view);
        if (auto states = stateButtons.find(auditName(w)); states != stateButtons.end())
            for (const std::string& button : states->second) {
                auto* b = w->findChild<QAbstractButton*>(QString::fromStdString(button));
                if (!b || !b->isVisible() || !b->isEnabled()) {
                    audit_.addFault(auditName(w), button, "button that changes the window not found");
                    continue;
                }
                b->click();
                QApplication::processEvents();
                audit_.visitTabs(w, view + "/" + button);
            }
        auto it = subWindows.find(auditName(w));
        if (it == subWindows.end()) return;
        for (const std::string& button : it->second) {
            auto* b = w->findChild<QAbstractButton*>(QString::fromStdString(button));
            if (!b || !b->isVisible()) {
                audit_.addFault(auditName(w), button, "button to open a window not found");
                continue;
            }
            b->setEnabled(true);
            b->click();
            QApplication::processEvents();
        }
    }

    LayoutAudit& audit_;
    QWidget* main_;
    QTimer timer_;
    std::set<QWidget*> inProgress_;
    int opened_ = 0;
};

int firstSlotOfKind(const DataSet& ds, int kind) {
    for (int s = 0; s < kBlockSlotsUsed; ++s)
        if (ds.blocks.slots[static_cast<std::size_t>(s)].blockType == kind) return s;
    return -1;
}

int firstFreeSlot(const DataSet& ds) {
    for (int s = 0; s < kBlockSlotsUsed; ++s)
        if (ds.blocks.slots[static_cast<std::size_t>(s)].blockType < 0) return s;
    return 0;
}

// Every std::function member of the window table is listed below: a hook added to it must be
// added to the audit's openers (or to the operations that open no window).
constexpr std::size_t kWindowServiceHooks = 37;
static_assert(sizeof(WindowServices) == kWindowServiceHooks * sizeof(std::function<void()>),
              "a hook was added to WindowServices: open its window in the layout audit");

std::vector<Opener> windowOpeners(MainWindow& main, ScriptedShellNotifier& notifier) {
    WindowServices& ws = windowServices();
    DataSet& ds = data();
    std::array<std::string, 4> tideNames, levels;
    for (std::size_t i = 0; i < 4; ++i) {
        tideNames[i] = ds.tideLevels.names[i];
        levels[i] = platform::formatPattern(ds.tideLevels.levels[i], "0.000");
    }
    std::array<bool, 24> cases{};
    cases.fill(true);
    auto block = [&ds](const WindowServices::BlockEditor& edit, int kind) {
        return [&ds, &edit, kind] {
            const int slot = firstSlotOfKind(ds, kind);
            edit(slot >= 0 ? slot : firstFreeSlot(ds), slot < 0);
        };
    };
    // The hooks that open no window: calculations, exports and view commands.
    // runCalculation, runTsunamiTrial, printReport, runTsunamiTrialFromPage, runWaveForceTrial,
    // importWallBlocks, writeSectionPlot, writeThreeJsScene, showAll, zoomIn, zoomOut,
    // closeTsunamiHelp (12 of them).
    std::vector<Opener> o = {
        {"frmDispResult", [&] { ws.showResults(); }},
        {"frmSettle", [&] { ws.showSummary(); }},
        {"FrmFU", [&] { ws.showFloatingStability(); }},
        {"frmHarbors(0)", [&] { ws.showHarbors(0); }},
        {"frmHarbors(1)", [&] { ws.showHarbors(1); }},
        {"frmFishingPort",
         [&] {
             // The window needs the fishing-port charts, which the installation does not ship:
             // the fictitious ones of the tests stand in for them.
             const fs::path charts = fs::path(KZ_SOURCE_DIR) / "testdata" / "fishing_port";
             for (const auto& f : fs::directory_iterator(charts))
                 if (f.path().extension() == ".CSV")
                     fs::copy_file(f.path(), main.programFolder() / f.path().filename(),
                                   fs::copy_options::overwrite_existing);
             ws.showFishingPort();
         }},
        {"frmSuberi", [&] { ws.showStraightSlip(); }},
        {"FrmCalL", [&] { ws.showWaveLength(); }},
        {"FrmTuWtlRes", [&] { ws.showTsunamiTrialResults(); }},
        {"FrmTuWtl", [&] { ws.showWaterLevelChart(); }},
        {"FrmTrialSp", [&] { ws.showDimensionTrial(); }},
        {"FrmMovXY", [&] { ws.showSettlementMove(); }},
        {"Form2", [&] { ws.showTsunamiHelp(); }},
        {"FrmGenGai(0)", [&] { ws.showOtherForces(0); }},
        {"FrmGenGai(1)", [&] { ws.showOtherForces(1); }},
        {"FrmBlkNin", block(ws.editArbitraryBlock, 0)},
        {"FrmBlkKuk(1)", block(ws.editRectangleBlock, 1)},
        {"FrmBlkKsn(2)", block(ws.editCaissonBlock, 2)},
        {"FrmBlkKsn(3)", block(ws.editCellularBlock, 3)},
        {"FrmBlkKuk(4)", block(ws.editUprightBlock, 4)},
        {"FrmBlkSho", block(ws.editLayeredBlock, 8)},
        {"FrmBlkSlopKsn", block(ws.editSlopingTopCaisson, 9)},
        {"frmAGm2007", [&, tideNames] { ws.showPartialFactors2007(tideNames); }},
        {"frmAGm2018", [&] { ws.showPartialFactors2018(); }},
        {"frmBerm", [&] { ws.showBermResistance(); }},
        {"frmHtSet(0)", [&, tideNames, levels, cases] { ws.showPressureIntensities(0, tideNames, levels, cases); }},
        {"frmHtSet(1)", [&, tideNames, levels, cases] { ws.showPressureIntensities(1, tideNames, levels, cases); }},
        {"frmFai",
         [&] {
             FrictionAngleData d = frictionAngleDataOf(ds.working.GroundSectionWorkingCopy[0]);
             ws.showFrictionAngle(d);
         }},
        // The main window's own dialogs.
        {"frmAbout", [&] { main.showAbout(); }},
        {"Custom1", [&] { main.showCaseTitles(); }},
        // Dialogs that buttons of the windows open.
        {"FiguresDialog", [&] { chooseSummaryDecimals(&main); }},
        {"ShapeBrowser", [&] { ShapeBrowserDialog(&main, ds, notifier).exec(); }},
        {"ChartAxisDialog", [&] { editChartAxes(&main, ChartAxes{}); }},
        {"TrialMarkDialog",
         [&] {
             TrialMarks marks{};
             editTrialMarks(&main, ds, 0, marks);
         }},
        {"TrialRankDialog", [&] { TrialRankDialog(&main).exec(); }},
        {"FactorChartWindow", [&] { FactorChartWindow(&main, ds, notifier).exec(); }},
    };
    // 25 hooks open the windows above (showHarbors, showOtherForces and showPressureIntensities
    // twice each); with the 12 that open none they make every hook of the table.
    static_assert(25 + 12 == kWindowServiceHooks);
    return o;
}

// The pressure-formula families and methods that change the pages: the option buttons of the
// design conditions page, clicked as the user does.
struct Variant {
    const char* name;
    const char* standard;  // Opt_gm1_0 port, Opt_gm1_1 fishing port
    const char* formula;   // Opt_gm1_19 older formulas, Opt_gm1_20 Goda (fishing port)
    const char* method;    // Opt_AGm_0..2
};

const Variant kLayoutAuditVariants[] = {
    {"port-safety", "Opt_gm1_0", nullptr, "Opt_AGm_0"},
    {"port-2007", "Opt_gm1_0", nullptr, "Opt_AGm_1"},
    {"port-2018", "Opt_gm1_0", nullptr, "Opt_AGm_2"},
    {"fishing-older-safety", "Opt_gm1_1", "Opt_gm1_19", "Opt_AGm_0"},
    {"fishing-older-2007", "Opt_gm1_1", "Opt_gm1_19", "Opt_AGm_1"},
    {"fishing-goda-safety", "Opt_gm1_1", "Opt_gm1_20", "Opt_AGm_0"},
    {"fishing-goda-2018", "Opt_gm1_1", "Opt_gm1_20", "Opt_AGm_2"},
};

void clickOption(MainWindow& main, const char* name) {
    if (!name) return;
    auto* b = main.findChild<QAbstractButton*>(name);
    ASSERT_TRUE(b) << name;
    main.selectPage(kPageDesignConditions);
    b->click();
    QApplication::processEvents();
}

void visitMainWindow(LayoutAudit& audit, MainWindow& main, const std::string& variant) {
    for (int p = 0; p < kPageCount; ++p) {
        main.selectPage(p);
        QApplication::processEvents();
        audit.visitTabs(&main, "Form1-" + variant + "/" + main.pageButton(p)->text().toStdString());
    }
}

TEST(LayoutAudit, EveryWindowOfTheProgramAndTheViewer) {
    test::ensureApplication();
    resetServices();
    test::freshProcessData();
    test::TempFolder program, dataFolder;
    test::copyProgramFolder(program.path());
    const fs::path example = dataFolder.path() / "caisson_breakwater.QJ3";
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples/caisson_breakwater.QJ3", example);
    ScriptedShellNotifier notifier;
    // The viewer is a program of its own, at the desktop's font; the design program sets its own.
    const QFont desktopFont = QApplication::font();
    StartupResult started = startProgram(program.path(), notifier, nullptr, programInstallers());
    ASSERT_TRUE(started.window);
    MainWindow& main = *started.window;
    main.openDataFile(example.string(), 1);
    ASSERT_EQ(main.currentFile().name, "caisson_breakwater");
    LayoutAudit audit(fs::path(KZ_BUILD_DIR) / "window-shots", kLayoutAuditAllowed);
    WindowWalker walker(audit, &main);
    // The partial-factor dialogs widen themselves to show their lists of factors.
    walker.stateButtons = {{"FrmPSafetyFactor", {"Command1"}}, {"FrmPsfH30", {"Command2"}}};
    // The calculation, so that the result windows have results to show; it ends by showing
    // the results window.
    walker.run({"sakusei", [&] { main.menuAction("sakusei")->trigger(); }});
    ASSERT_TRUE(fs::exists(platform::resolveNoCase(program.path(), "VEXRES.DAT"))) << "the calculation ran";

    // The windows, on the example as it was calculated.
    for (const Opener& o : windowOpeners(main, notifier)) walker.run(o);

    // The main window under every variant.
    visitMainWindow(audit, main, "example");
    for (const Variant& v : kLayoutAuditVariants) {
        clickOption(main, v.standard);
        clickOption(main, v.formula);
        clickOption(main, v.method);
        visitMainWindow(audit, main, v.name);
    }

    // The viewer's window on the pages of the calculation.
    {
        QApplication::setFont(desktopFont);
        const viewer::Report report = viewer::buildReport(program.path());
        viewer::QtNotifier boxes;
        viewer::ViewerWindow window(report, boxes);
        window.setObjectName(window.objectName().isEmpty() ? QString("viewplk2007") : window.objectName());
        window.show();
        QApplication::processEvents();
        audit.visit(&window, "viewplk2007");
        window.close();
    }

    std::cout << audit.summary() << "\n";
    for (const LayoutFault& f : audit.faults()) std::cout << "  FAULT: " << LayoutAudit::line(f) << "\n";
    std::cout << "pictures of the windows: " << (fs::path(KZ_BUILD_DIR) / "window-shots").string() << "\n";
    EXPECT_TRUE(audit.faults().empty()) << audit.summary();
}

}  // namespace
}  // namespace design::audit
