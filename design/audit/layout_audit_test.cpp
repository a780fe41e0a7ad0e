// The layout audit over every window of the design program and the report viewer, on a
// 1280x800 desktop (and every window once on a 1024x768 and on a 1920x1080 one): the program started with its own list of pages and windows, the example
// data set opened and calculated; every page and tab of the main window under each
// pressure-formula family and each method; every window that a hook of the program opens,
// and the dialogs their buttons open; the viewer's window on the example's report. Every
// window's frame must stand on the screen when it opens and after every change of its size.
// Pictures of all of them are written to window-shots/ of the build folder.
#include "design/audit/audit_data.h"
#include "design/audit/layout_audit_program.h"
#include "design/pages/page_input_test_support.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/screen_fit.h"

#include "design/trials/trial_chart_windows.h"
#include "platform/files.h"
#include "viewer/app/window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace design::audit {
namespace {

namespace fs = std::filesystem;

// The trial element file of the audit's own: on check point b, caisson A (slot 0) deformed and
// b's rear toe moved; nothing on a.
const char kAuditTrialElements[] = "0\r\n0\r\n0\r\n0\r\n2\r\n0\r\n0\r\n0\r\n1\r\n1\r\n0,2\r\n1\r\n1,0,0,1,0\r\n";

// A dimension trial of three steps of 0.1 m on check point b of the example: the trial window
// is audited while it is wide with its table filled, as the closing box "トライアル終了"
// stands over it. True when the trial ran to its end.
bool auditDimensionTrial(AuditedProgram& p) {
    p.openExample("caisson_breakwater");
    test::writeFile(p.dataFolder.path() / "caisson_breakwater.SPT", kAuditTrialElements);
    bool trialShown = false;
    p.notifier.onBox = [&](const platform::MessageBoxRequest& box) {
        if (box.text != "トライアル終了") return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "FrmTrialSp") {
                trialShown = true;
                p.audit.visit(w, "FrmTrialSp-trial/table");
            }
    };
    p.walker->prepare = {{"FrmTrialSp", [](QWidget* w) {
                              w->findChild<QLineEdit*>("Text1_0")->setText("3");
                              w->findChild<QLineEdit*>("Text1_1")->setText("0.1");
                              w->findChild<QAbstractButton*>("CmdTrial")->click();
                          }}};
    p.walker->run({"FrmTrialSp", [&] { p.main().dimensionTrialCommand(); }});
    p.notifier.onBox = nullptr;
    p.walker->prepare.clear();
    return trialShown;
}

TEST(LayoutAudit, EveryWindowOfTheProgramAndTheViewer) {
    // The viewer is a program of its own, at the desktop's font; the design program sets its own.
    auditApplication();
    const QFont desktopFont = QApplication::font();
    AuditedProgram p("program");
    ASSERT_TRUE(p.started.window);
    // The dialogs that buttons of the windows open.
    p.walker->subWindows = {
        {"frmSettle", {"cmnClose"}},  // the decimals of the summary, then it closes
        {"FrmBlkSho", {"Command1"}},  // the shape library
        {"FrmBlkKsn", {"Command1"}},  // the slits of a cellular block
        {"FrmTuWtl", {"Command1"}},   // the axes of the water-level chart
    };
    p.openExample("caisson_breakwater");
    // The calculation, so that the result windows have results to show; it ends by showing
    // the results window.
    p.calculate();
    ASSERT_TRUE(fs::exists(platform::resolveNoCase(p.program.path(), "VEXRES.DAT"))) << "the calculation ran";

    // The windows, on the example as it was calculated.
    p.visitWindows();

    // The main window under every variant.
    p.visitMainWindow("example");
    for (const Variant& v : kLayoutAuditVariants) {
        useVariant(p.main(), v);
        p.visitMainWindow(v.name);
    }

    // The viewer's window on the pages of the calculation.
    {
        QApplication::setFont(desktopFont);
        const viewer::Report report = viewer::buildReport(p.program.path());
        viewer::QtNotifier boxes;
        viewer::ViewerWindow window(report, boxes);
        window.setObjectName(window.objectName().isEmpty() ? QString("viewplk2007") : window.objectName());
        window.show();
        QApplication::processEvents();
        p.audit.visit(&window, "viewplk2007");
        window.close();
    }
    EXPECT_TRUE(p.report()) << p.audit.summary();
}

// Every example data set, each calculated, and data sets of the audit's own that switch on
// what the examples leave off: their pages, tabs and windows; every tab that one data set
// disables is audited with the data that enables it.
TEST(LayoutAudit, EveryTabWithTheDataThatEnablesIt) {
    AuditedProgram p("data-sets");
    ASSERT_TRUE(p.started.window);
    auto visitAll = [&](const std::string& name) {
        p.calculate();
        p.visitMainWindow(name);
        p.visitWindows();
    };
    for (const char* example : {"caisson_breakwater", "caisson_limit_state", "caisson_clay", "caisson_berm",
                                "caisson_tsunami"}) {
        p.openExample(example);
        visitAll(example);
    }
    // The N-value ground under each formula of φ, chosen as the user does.
    p.openExample("caisson_n_value");
    visitAll("caisson_n_value");
    auto* formula = p.main().findChild<QComboBox*>("cbo_gm4");
    ASSERT_TRUE(formula);
    p.main().selectPage(kPageGround);
    for (int i = 0; i < formula->count(); ++i) {
        p.main().page(kPageGround)->setCurrentIndex(1);
        formula->setCurrentIndex(i);
        QApplication::processEvents();
        p.audit.visit(&p.main(), "Form1-caisson_n_value/φ" + std::to_string(i + 1));
    }
    // The fishing-port examples, with the excavation widths that their input check asks for.
    for (const char* example : {"block_wall", "block_wall_back_fill", "fishing_port_goda"}) {
        auto ds = exampleData(example);
        addExcavationWidths(*ds);
        p.openDataSet(*ds, example);
        // fishing_port_goda does not stand the wave crest: its run ends without results.
        if (std::string(example) == "fishing_port_goda")
            p.visitMainWindow(example);
        else
            visitAll(example);
    }
    // Every tide level and every load case in use; every kind of ground; the eccentricity check;
    // rock; the anchor.
    {
        auto ds = exampleData("caisson_tsunami");
        useEveryTideLevel(*ds);
        ds->groundSections.sections[0] = exampleData("caisson_n_value")->groundSections.sections[0];
        useEveryGroundKind(*ds);
        // The overturning check by the eccentricity, which adds its rows to the results.
        ds->conditions.eccentricityOverturningCheck = 1;
        p.openDataSet(*ds, "every_tide_and_ground");
        visitAll("every_tide_and_ground");
    }
    {
        auto ds = exampleData("caisson_breakwater");
        useRockGround(*ds);
        useAnchor(*ds);
        p.openDataSet(*ds, "rock_and_anchor");
        p.visitMainWindow("rock_and_anchor");
    }
    p.audit.reportTabsNeverAudited();
    EXPECT_TRUE(p.report()) << p.audit.summary();
}

// The longest texts that the fields take and the widest numbers of their kinds, on every
// tide level, ground kind and block kind: every page, tab and window shows them whole. The
// texts are calculated too, so that the result windows show them; the wide numbers are not
// (no wall stands on them).
TEST(LayoutAudit, LongTextsAndWideNumbers) {
    AuditedProgram p("long-texts");
    ASSERT_TRUE(p.started.window);
    auto base = [] {
        auto ds = exampleData("caisson_tsunami");
        useEveryTideLevel(*ds);
        useEveryBlockKind(*ds);
        return ds;
    };
    for (const bool fullWidth : {false, true}) {
        const std::string kind = fullWidth ? "full-width" : "half-width";
        // The summary's texts are its own (kept beside the data file): filled in its boxes. Its
        // factor boxes take numbers; the widest they show is a factor of the straight-slip
        // results as read, three digits before the point (the summary's table prints 7 places).
        p.walker->prepare = {{"frmSettle", [fullWidth](QWidget* w) {
                                  fillBoxesToTheirLimits(w, fullWidth, {"TxtC_"});
                                  for (QLineEdit* e : w->findChildren<QLineEdit*>(
                                           QRegularExpression("^Txt[LR]L[LR]_\\d$")))
                                      e->setText("999.999");
                              }}};
        auto ds = base();
        fillLongTexts(*ds, fullWidth, widestLetter(form::programFont()));
        p.openDataSet(*ds, "long_texts_" + kind);
        p.calculate();
        p.visitWindows();
        // The job name and report names to their boxes' limits of 58 characters.
        p.main().selectPage(kPageDesignConditions);
        auto* tabs = p.main().page(kPageDesignConditions);
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->setCurrentIndex(t);
            QApplication::processEvents();
            fillBoxesToTheirLimits(&p.main(), fullWidth, {"txt_gm1B_", "txt_gm1_0"});
            p.audit.visit(&p.main(), "Form1-names_" + kind + "/" + tabs->tabText(t).toStdString());
        }
        fillWideNumbers(*ds);
        p.openDataSet(*ds, "wide_numbers_" + kind);
        p.visitMainWindow("wide_numbers_" + kind);
        p.visitWindows(false);
    }
    // The fishing-port pages and windows.
    auto ds = exampleData("block_wall_back_fill");
    addExcavationWidths(*ds);
    useEveryTideLevel(*ds);
    fillLongTexts(*ds, false, widestLetter(form::programFont()));
    fillWideNumbers(*ds);
    p.openDataSet(*ds, "fishing_port_wide");
    p.visitMainWindow("fishing_port_wide");
    p.visitWindows(false);
    EXPECT_TRUE(p.report()) << p.audit.summary();
}


// The trials run inside the audit, and their windows, tables and charts audited filled: the
// tsunami water-level trial with its results, its safety-factor chart and the chart of the
// water levels; the tide-level (wave-force) trial; a dimension trial of three steps, its
// window audited while its trial table is in view.
TEST(LayoutAudit, TrialAndChartWindowsWithData) {
    AuditedProgram p("trials");
    ASSERT_TRUE(p.started.window);
    WindowServices& ws = windowServices();
    p.walker->subWindows = {
        {"FrmTuWtlRes", {"Command3"}},  // the report's rank
        {"FrmTuF", {"CmdJiku"}},        // the axes of the safety-factor chart
        {"FrmTuWtl", {"Command1"}},     // the axes of the water-level chart
    };

    // The tsunami trial: its results window opens when the engine has ended.
    p.openExample("caisson_tsunami");
    p.walker->run({"tsunami trial", [&] { ws.runTsunamiTrial(); }});
    p.walker->run({"FrmTuWtl", [&] { ws.showWaterLevelChart(); }});
    p.walker->run({"FrmTuF", [&] { FactorChartWindow(&p.main(), data(), p.notifier).exec(); }});
    p.main().selectPage(kPageTsunamiTrial);
    p.audit.visitTabs(&p.main(), "Form1-tsunami-trial");

    // The tide-level trial of the fishing-port example: its results are tables that the
    // desktop opens; the page is audited after it.
    {
        auto ds = exampleData("fishing_port_goda");
        addExcavationWidths(*ds);
        p.openDataSet(*ds, "fishing_port_goda");
        ws.runWaveForceTrial();
        EXPECT_FALSE(p.notifier.boxes.anyTextContains("設定を確認して下さい")) << "the trial ran";
        p.main().selectPage(kPageWaveForceTrial);
        p.audit.visitTabs(&p.main(), "Form1-wave-force-trial");
    }

    // The dimension trial, its window audited wide with its table filled.
    EXPECT_TRUE(auditDimensionTrial(p)) << "the trial ran to its end";
    EXPECT_TRUE(p.report()) << p.audit.summary();
}

// Every window of the program on a small and on a large screen (the walks above run on a
// 1280x800 one): the main window's pages and tabs, every window of the hooks and the dialogs
// their buttons open on the calculated example, the partial-factor dialogs with their lists,
// the dimension trial's window with its table. Every message box of the walk is shown as a
// real window and must stand centred on the window it belongs to (the trial's closing box on
// the trial window).
void auditEveryWindowOn(QSize screen, const std::string& shots) {
    AuditedProgram p(shots, screen);
    ASSERT_TRUE(p.started.window);
    p.notifier.audit = &p.audit;
    p.notifier.shownOn = &p.main();
    p.walker->subWindows = {
        {"frmSettle", {"cmnClose"}},
        {"FrmBlkSho", {"Command1"}},
        {"FrmBlkKsn", {"Command1"}},
        {"FrmTuWtl", {"Command1"}},
    };
    p.openExample("caisson_breakwater");
    p.calculate();
    p.visitWindows();
    p.visitMainWindow("example");
    EXPECT_TRUE(auditDimensionTrial(p)) << "the trial ran to its end";
    EXPECT_GT(p.notifier.boxesShown, 0) << "boxes were shown";
    EXPECT_TRUE(p.report()) << p.audit.summary();
}

TEST(LayoutAudit, EveryWindowOnA1024x768Screen) { auditEveryWindowOn(QSize(1024, 768), "screen-1024x768"); }

TEST(LayoutAudit, EveryWindowOnA1920x1080Screen) { auditEveryWindowOn(QSize(1920, 1080), "screen-1920x1080"); }

// On a small screen only the page area of the main window scrolls: the toolbar's buttons and
// the page buttons stand where they are however far the page scrolls, and a box that the Tab
// key reaches beyond the edge of the view scrolls into it (on the design conditions' tab
// その他, from the name "波圧作用時" to the name "波圧時" beside it, which lies beyond the right
// edge of the view).
TEST(LayoutAudit, TheMainWindowScrollsItsPageOnlyAndFollowsTheFocus) {
    AuditedProgram p("main-window-scrolling-1024x768", QSize(1024, 768));
    ASSERT_TRUE(p.started.window);
    MainWindow& main = p.main();
    main.selectPage(kPageDesignConditions);
    QTabWidget* tabs = main.page(kPageDesignConditions);
    tabs->setCurrentIndex(tabs->count() - 1);
    QApplication::processEvents();
    QScrollArea* body = scrollingBodyOf(&main);
    ASSERT_TRUE(body);
    QScrollBar* across = body->horizontalScrollBar();
    QScrollBar* down = body->verticalScrollBar();
    ASSERT_GT(across->maximum(), 0) << "the tab is wider than the window";

    auto* toolbar = main.findChild<QToolBar*>("Toolbar1");
    ASSERT_TRUE(toolbar);
    std::vector<QWidget*> fixed;
    for (int i = 1; i <= 16; ++i)
        if (QAction* a = main.toolbarButton(i); a && !a->isSeparator()) fixed.push_back(toolbar->widgetForAction(a));
    for (int i = 0; i < kPageCount; ++i)
        if (main.pageButton(i)->isVisible()) fixed.push_back(main.pageButton(i));
    if (main.dimensionTrialButton()->isVisible()) fixed.push_back(main.dimensionTrialButton());
    auto name = [](const QWidget* w) {
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text().toStdString();
        return w->objectName().toStdString();
    };
    auto places = [&] {
        std::vector<QRect> r;
        for (const QWidget* w : fixed) r.push_back(QRect(w->mapTo(&main, QPoint(0, 0)), w->size()));
        return r;
    };
    const std::vector<QRect> before = places();
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        ASSERT_TRUE(fixed[i]) << i;
        EXPECT_TRUE(main.rect().contains(before[i])) << name(fixed[i]) << " stands whole in the window";
    }
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    QApplication::processEvents();
    const std::vector<QRect> after = places();
    const QRect view(body->viewport()->mapTo(&main, QPoint(0, 0)), body->viewport()->size());
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        EXPECT_TRUE(after[i] == before[i]) << name(fixed[i]) << " stays where it was while the page scrolls: at "
                                           << after[i].x() << "," << after[i].y() << ", was at " << before[i].x()
                                           << "," << before[i].y();
        EXPECT_FALSE(view.intersects(after[i])) << name(fixed[i]) << " stands beside the scrolled view";
    }

    across->setValue(0);
    down->setValue(0);
    main.activateWindow();
    QApplication::setActiveWindow(&main);
    QLineEdit* from = nullptr;
    for (QLineEdit* e : tabs->currentWidget()->findChildren<QLineEdit*>())
        if (e->text() == QStringLiteral("波圧作用時")) from = e;
    ASSERT_TRUE(from);
    from->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    test::pressKey(Qt::Key_Tab);
    auto* to = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(to);
    EXPECT_EQ(to->text().toStdString(), "波圧時");
    const QRect shown(to->mapTo(body->viewport(), QPoint(0, 0)), to->size());
    EXPECT_TRUE(body->viewport()->rect().contains(shown))
        << "the box stands at " << shown.x() << "," << shown.y() << " in a view of " << body->viewport()->width() << "x"
        << body->viewport()->height();
}

}  // namespace
}  // namespace design::audit

namespace design::audit {
namespace {

// A desktop of our own for the tests below: an X server without a screen of its own (Xvfb) at
// 1024x768 and a window manager (openbox, or another one the test names) on it, ended with the
// test. Empty where either program is missing.
class OwnDesktop {
public:
    explicit OwnDesktop(const std::string& manager = "openbox") {
        // The first display number that no other server holds: the one whose server, ours,
        // still runs once its socket is there.
        for (int n = 90; n < 200; ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (fs::exists("/tmp/.X" + std::to_string(n) + "-lock") || fs::exists(socket)) continue;
            const std::string display = ":" + std::to_string(n);
            server_ = spawn({"Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
            if (server_ <= 0) return;   // no Xvfb
            QElapsedTimer t;
            t.start();
            bool running = true;
            while (!fs::exists(socket) && running && t.elapsed() < 10000) {
                running = ::waitpid(server_, nullptr, WNOHANG) == 0;
                ::usleep(50000);
            }
            // A server that found the display taken (by another test starting its desktop at
            // the same moment) ends at once: it must still run a moment after the socket came.
            ::usleep(200000);
            running = running && ::waitpid(server_, nullptr, WNOHANG) == 0;
            if (running && fs::exists(socket)) {
                display_ = display;
                break;
            }
            if (running) {
                ::kill(server_, SIGTERM);
                ::waitpid(server_, nullptr, 0);
            }
            server_ = -1;
        }
        if (display_.empty()) return;
        ::setenv("DISPLAY", display_.c_str(), 1);
        if (!useManager(manager)) display_.clear();
    }
    ~OwnDesktop() {
        stopManager();
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            ::waitpid(server_, nullptr, 0);
        }
        std::error_code ec;
        if (!home_.empty()) fs::remove_all(home_, ec);
    }
    OwnDesktop(const OwnDesktop&) = delete;
    OwnDesktop& operator=(const OwnDesktop&) = delete;
    const std::string& display() const { return display_; }

    // Ends the window manager that runs and starts `manager` in its place, which takes over
    // the windows shown; false where it cannot be started. Its settings go to a home of the
    // desktop's own, not to the user's.
    bool useManager(const std::string& manager) {
        stopManager();
        if (home_.empty()) {
            home_ = fs::temp_directory_path() / ("kz-desktop-home-" + std::to_string(::getpid()));
            fs::create_directories(home_);
        }
        manager_ = spawn({manager}, {"HOME=" + home_.string()}, true);
        if (manager_ <= 0) return false;
        ::usleep(700000);   // the manager takes the screen before the first window opens
        return ::waitpid(manager_, nullptr, WNOHANG) == 0;
    }

    // Starts the program of args[0], found on PATH, with `environment` over the test's own
    // variables (and, `quiet`, its output to nowhere); -1 where it cannot be started.
    static pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& environment = {},
                       bool quiet = false) {
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<std::string> env = environment;
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            const std::string name = entry.substr(0, entry.find('=') + 1);
            if (std::none_of(environment.begin(), environment.end(),
                             [&](const std::string& v) { return v.rfind(name, 0) == 0; }))
                env.push_back(entry);
        }
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (quiet) {
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        }
        pid_t pid = -1;
        const int started = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return started == 0 ? pid : -1;
    }

private:
    void stopManager() {
        if (manager_ > 0) {
            ::kill(manager_, SIGTERM);
            ::waitpid(manager_, nullptr, 0);
        }
        manager_ = -1;
    }
    std::string display_;
    pid_t server_ = -1, manager_ = -1;
    fs::path home_;
};

// The windows of other processes on the desktop that DISPLAY names (the engine's, which the
// design program starts), as its window manager lists them, looked at through a connection
// to the X server of their own.
class OtherProcessWindows {
public:
    struct Window {
        xcb_window_t id = 0;
        std::string title;
        QRect client, frame;   // on the screen
    };
    OtherProcessWindows() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~OtherProcessWindows() { xcb_disconnect(c_); }
    OtherProcessWindows(const OtherProcessWindows&) = delete;
    OtherProcessWindows& operator=(const OtherProcessWindows&) = delete;

    // The windows of the manager's list that belong to another process than this one.
    std::vector<Window> list() {
        std::vector<Window> out;
        if (!root_) return out;
        const std::vector<uint32_t> ids = property32(root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
        for (uint32_t id : ids) {
            const std::vector<uint32_t> pid = property32(id, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
            if (pid.empty() || pid[0] == static_cast<uint32_t>(::getpid())) continue;
            out.push_back(place(id));
        }
        return out;
    }
    // A window of any process as the manager shows it: its client area, and its frame by the
    // extents the manager gives.
    Window place(xcb_window_t id) {
        Window w;
        w.id = id;
        w.title = propertyBytes(id, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
        auto* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, id), nullptr);
        auto* t = xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, id, root_, 0, 0), nullptr);
        if (g && t) w.client = QRect(t->dst_x, t->dst_y, g->width, g->height);
        std::free(g);
        std::free(t);
        // left, right, top, bottom
        const std::vector<uint32_t> e = property32(id, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
        w.frame = e.size() == 4 ? w.client.adjusted(-static_cast<int>(e[0]), -static_cast<int>(e[2]),
                                                    static_cast<int>(e[1]), static_cast<int>(e[3]))
                                : w.client;
        return w;
    }
    // Every window of the manager's list, of any process.
    std::vector<Window> all() {
        std::vector<Window> out;
        if (root_)
            for (uint32_t id : property32(root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) out.push_back(place(id));
        return out;
    }
    // The manager's windows from the bottom of its stack to the top.
    std::vector<uint32_t> stacking() {
        return root_ ? property32(root_, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW) : std::vector<uint32_t>{};
    }
    // Whether `upper` stands above `lower` as the X server stacks them: the frames the manager
    // put them in, among the screen's windows (what every manager keeps, whether or not it
    // tells its stacking in a property).
    bool stacksAbove(xcb_window_t upper, xcb_window_t lower) {
        const xcb_window_t a = frameOf(upper), b = frameOf(lower);
        auto* r = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
        if (!r) return false;
        const xcb_window_t* children = xcb_query_tree_children(r);
        const int n = xcb_query_tree_children_length(r);
        int at = -1, bt = -1;
        for (int i = 0; i < n; ++i) {   // bottom to top
            if (children[i] == a) at = i;
            if (children[i] == b) bt = i;
        }
        std::free(r);
        return at >= 0 && bt >= 0 && at > bt;
    }
    // Whether a list property of the window (its allowed actions, its type, its state) holds
    // the atom named.
    bool holds(xcb_window_t id, const char* property, const char* value) {
        const std::vector<uint32_t> atoms = property32(id, atom(property), XCB_ATOM_ATOM);
        return std::find(atoms.begin(), atoms.end(), atom(value)) != atoms.end();
    }
    // Closes a window as its close button does: the manager asks its program to close it.
    void close(xcb_window_t id) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = id;
        e.type = atom("_NET_CLOSE_WINDOW");
        e.data.data32[0] = XCB_CURRENT_TIME;
        e.data.data32[1] = 2;   // asked by a pager, not by an application's own window
        xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&e));
        xcb_flush(c_);
    }

private:
    // The window of the screen that holds `id`: the manager's frame around it.
    xcb_window_t frameOf(xcb_window_t id) {
        for (;;) {
            auto* r = xcb_query_tree_reply(c_, xcb_query_tree(c_, id), nullptr);
            if (!r) return id;
            const xcb_window_t parent = r->parent;
            std::free(r);
            if (parent == root_ || parent == XCB_WINDOW_NONE) return id;
            id = parent;
        }
    }
    xcb_atom_t atom(const char* name) {
        auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
        return a;
    }
    std::string propertyBytes(xcb_window_t w, xcb_atom_t name, xcb_atom_t type) {
        auto* r = xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, name, type, 0, 1 << 16), nullptr);
        std::string out;
        if (r && r->format == 8) out.assign(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        std::free(r);
        return out;
    }
    std::vector<uint32_t> property32(xcb_window_t w, xcb_atom_t name, xcb_atom_t type) {
        auto* r = xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, name, type, 0, 1 << 16), nullptr);
        std::vector<uint32_t> out;
        if (r && r->format == 32) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
            out.assign(v, v + xcb_get_property_value_length(r) / 4);
        }
        std::free(r);
        return out;
    }
    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
};

// The engine started as the tests start it, under the offscreen platform with a screen of its
// own given after ':', on a desktop that DISPLAY names: it keeps the console form, tells its
// box (here: no condition file) on standard error and ends at once, rather than waiting for an
// answer in a window that nobody sees.
TEST(EngineOnADesktop, UnderTheOffscreenPlatformWithItsOptionsEndsOnTheConsole) {
    OwnDesktop own;
    if (own.display().empty()) GTEST_SKIP() << "needs Xvfb and openbox to start a desktop";
    test::TempFolder folder;
    const fs::path errors = folder.path() / "stderr.txt";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) env.emplace_back(*e);
    env.push_back("DISPLAY=" + own.display());
    env.push_back("QT_QPA_PLATFORM=offscreen:configfile=" KZ_SOURCE_DIR "/design/audit/desktop_1024x768.json");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string program = (fs::path(KZ_PROGRAM_DIR) / "qmscal").string();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.path().c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    ASSERT_EQ(::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    QElapsedTimer t;
    t.start();
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && t.elapsed() < 20000) ::usleep(50000);
    if (ended == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        FAIL() << "the engine still ran after 20 s: it waits in a window nobody sees";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    std::cerr << "the engine ended after " << t.elapsed() << " ms" << std::endl;
    EXPECT_NE(test::readFile(errors).find("条件設定ファイル (VEXJKN.CAL) が見つかりません。"), std::string::npos)
        << "the box on standard error: " << test::readFile(errors);
}

// Events processed for `ms` milliseconds: the window manager places, frames and stacks the
// windows meanwhile.
void settleOnDesktop(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Pictures of the whole screen, numbered in the order taken, into a folder that then holds
// this run's only.
class DesktopPictures {
public:
    explicit DesktopPictures(fs::path folder) : folder_(std::move(folder)) {
        fs::create_directories(folder_);
        static const QRegularExpression earlier(QStringLiteral("^[0-9][0-9]-.*\\.png$"));
        for (const auto& e : fs::directory_iterator(folder_))
            if (e.is_regular_file() && earlier.match(QString::fromStdString(e.path().filename().string())).hasMatch())
                fs::remove(e.path());
    }
    void grab(const std::string& name) {
        char number[16];
        std::snprintf(number, sizeof number, "%02d", ++count_);
        const fs::path file = folder_ / (std::string(number) + "-" + name + ".png");
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(file.string()));
        std::cerr << "desktop picture " << file.string() << std::endl;
    }

private:
    fs::path folder_;
    int count_ = 0;
};

// The design program started on the desktop as the user starts it (with the settings of a
// first start), and a folder for its data files.
struct ProgramOnADesktop {
    test::TempFolder program, dataFolder;
    QtShellNotifier notifier;
    StartupResult started;
    ProgramOnADesktop() {
        resetServices();
        test::freshProcessData();
        for (const char* section : {"Settings", "Recent Files2", "Recent Dirs"}) deleteSettingSection(section);
        test::copyProgramFolder(program.path());
        started = startProgram(program.path(), notifier, nullptr, programInstallers());
        if (started.window) notifier.setParent(started.window.get());
    }
    // The example copied into the data folder and opened.
    void open(const char* example) {
        const fs::path file = dataFolder.path() / (std::string(example) + ".QJ3");
        fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / file.filename(), file, fs::copy_options::overwrite_existing);
        started.window->openDataFile(file.string(), 1);
        settleOnDesktop(300);
    }
};

// The windows on a real desktop with a window manager (frames, title bars and the manager's
// placing included): the main window, both partial-factor dialogs with their lists, the
// results window, the results summary, the dimension-trial window with its table, and every
// box (the trial's closing box among them). Each, once the manager has placed it, stands with
// its frame inside the available area of its screen, and a box centred on the window it
// belongs to; a picture of the whole screen is taken of each, and of a window whose controls
// scroll inside it once more, scrolled to its far corner (the main window with its toolbar
// whole). Last, the engine's own box at the end of a tsunami trial, a window of the engine's
// process, with its caption whole, which stays in front of the main window when the user clicks
// that. Where DISPLAY and KZ_DESKTOP_SHOTS are set the desktop is the one DISPLAY names, with
// the pictures in KZ_DESKTOP_SHOTS; else a 1024x768 desktop of the test's own, with the
// pictures in window-shots/desktop-1024x768 of the build folder.
TEST(LayoutAudit, PicturesOnARealDesktop) {
    std::optional<OwnDesktop> own;
    if (!std::getenv("DISPLAY") || !std::getenv("KZ_DESKTOP_SHOTS")) {
        own.emplace();
        if (own->display().empty()) GTEST_SKIP() << "needs DISPLAY, or Xvfb and openbox to start a desktop";
    }
    const char* shotsFolder = std::getenv("KZ_DESKTOP_SHOTS");
    const fs::path shots = shotsFolder ? fs::path(shotsFolder) : fs::path(KZ_BUILD_DIR) / "window-shots" / "desktop-1024x768";
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    test::ensureApplication();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    // The engine started by the calculation runs on the console, as in the other walks.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    DesktopPictures pictures(shots);
    ProgramOnADesktop p;
    ASSERT_TRUE(p.started.window);
    MainWindow& main = *p.started.window;
    const test::TempFolder& dataFolder = p.dataFolder;
    auto settle = settleOnDesktop;
    // A window placed by the manager stands with its frame, title bar included, inside the
    // available area of its screen.
    auto onScreen = [](const QWidget* w, const std::string& name) {
        const QRect frame = w->frameGeometry(), area = w->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(frame)) << name << ": frame " << frame.width() << "x" << frame.height() << "+"
                                          << frame.x() << "+" << frame.y() << " on " << area.width() << "x"
                                          << area.height();
    };
    auto grab = [&](const std::string& name) { pictures.grab(name); };
    // A window whose controls scroll inside it: pictured again scrolled to its far corner,
    // where its last controls stand, then scrolled back.
    auto grabScrolled = [&](QWidget* w, const std::string& name, const std::function<void()>& whileScrolled = {}) {
        QScrollArea* body = scrollingBodyOf(w);
        if (!body) return;
        QScrollBar* across = body->horizontalScrollBar();
        QScrollBar* down = body->verticalScrollBar();
        if (across->maximum() == 0 && down->maximum() == 0) return;
        across->setValue(across->maximum());
        down->setValue(down->maximum());
        settle(300);
        if (whileScrolled) whileScrolled();
        grab(name + "-scrolled");
        across->setValue(0);
        down->setValue(0);
        settle(100);
    };
    // The modal window open, where the user works while it is.
    QPointer<QWidget> working;
    // Every box: pictured once placed, then answered (yes where it asks whether to go on).
    QTimer boxes;
    boxes.setInterval(100);
    std::set<QWidget*> seen;
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        auto* mb = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!mb || seen.count(mb)) return;
        seen.insert(mb);
        settle(700);
        const QWidget* owner = mb->parentWidget();
        const std::string what = "box " + mb->windowTitle().toStdString() + " " + mb->text().toStdString();
        onScreen(mb, what);
        // Owned by the window the user works in: the modal window open, else the main window.
        EXPECT_TRUE(owner && owner->window() == (working ? working.data() : &main))
            << what << ": owned by " << (owner ? owner->window()->objectName().toStdString() : "nothing");
        if (owner) {
            // Centred on its window, but for the frames of either, which differ in height.
            const QPoint off = mb->frameGeometry().center() - owner->window()->frameGeometry().center();
            EXPECT_LE(off.manhattanLength(), 40) << what << ": " << off.x() << ", " << off.y() << " from the centre of "
                                                 << owner->window()->objectName().toStdString();
        }
        grab("box-" + mb->windowTitle().toStdString() + "-over-" + (owner ? owner->objectName().toStdString() : ""));
        if (QAbstractButton* yes = mb->button(QMessageBox::Yes))
            yes->click();
        else
            mb->accept();
    });
    boxes.start();
    // A modal window: pictured once placed, `act` done in it, then closed.
    auto modal = [&](const std::string& name, const std::function<void()>& open,
                     const std::function<void(QWidget*)>& act) {
        QTimer poll;
        poll.setInterval(100);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || qobject_cast<QMessageBox*>(w) || seen.count(w)) return;
            seen.insert(w);
            poll.stop();
            working = w;
            settle(700);
            onScreen(w, name);
            grab(name);
            if (act) act(w);
            w->close();
        });
        poll.start();
        open();
        poll.stop();
        working = nullptr;
        settle(300);
    };
    settle(700);
    p.open("caisson_breakwater");
    settle(200);
    onScreen(&main, "main window");
    grab("main-window");
    main.selectPage(kPageDesignConditions);
    auto* tabs = main.page(kPageDesignConditions);
    tabs->setCurrentIndex(tabs->count() - 1);
    settle(300);
    grab("main-window-last-tab");
    // Scrolled to its far corner, the main window keeps its toolbar whole in view: every button
    // on the bar (none in its overflow list) and inside the window.
    grabScrolled(&main, "main-window-last-tab", [&] {
        auto* bar = main.findChild<QToolBar*>("Toolbar1");
        ASSERT_TRUE(bar);
        for (int i = 1; i <= 16; ++i) {
            QAction* a = main.toolbarButton(i);
            if (!a || a->isSeparator()) continue;
            QWidget* b = bar->widgetForAction(a);
            const QRect place = b ? QRect(b->mapTo(&main, QPoint(0, 0)), b->size()) : QRect();
            EXPECT_TRUE(b && b->isVisible() && main.rect().contains(place))
                << a->text().toStdString() << ": the toolbar's button stands whole in the scrolled window";
        }
    });
    // The calculation ends by opening the results window.
    modal("results-window", [&] { main.menuAction("sakusei")->trigger(); }, nullptr);
    WindowServices& ws = windowServices();
    std::array<std::string, 4> tideNames;
    for (std::size_t i = 0; i < 4; ++i) tideNames[i] = data().tideLevels.names[i];
    auto withList = [&](const char* button) {
        return [&, button](QWidget* w) {
            w->findChild<QAbstractButton*>(button)->click();
            settle(700);
            onScreen(w, w->objectName().toStdString() + " with its list");
            grab(w->objectName().toStdString() + "-with-list");
            grabScrolled(w, w->objectName().toStdString() + "-with-list");
        };
    };
    modal("partial-factors-2007", [&] { ws.showPartialFactors2007(tideNames); }, withList("Command1"));
    modal("partial-factors-2018", [&] { ws.showPartialFactors2018(); }, withList("Command2"));
    modal("results-window-again", [&] { ws.showResults(); }, nullptr);
    // The results summary, which the calculation's results fill.
    modal("results-summary", [&] { ws.showSummary(); }, [&](QWidget* w) { grabScrolled(w, "results-summary"); });
    test::writeFile(dataFolder.path() / "caisson_breakwater.SPT", kAuditTrialElements);
    modal("dimension-trial", [&] { main.dimensionTrialCommand(); }, [&](QWidget* w) {
        w->findChild<QLineEdit*>("Text1_0")->setText("3");
        w->findChild<QLineEdit*>("Text1_1")->setText("0.1");
        w->findChild<QAbstractButton*>("CmdTrial")->click();
        settle(500);
        onScreen(w, "dimension trial after the trial");
        grab("dimension-trial-after");
    });

    // The engine's windows on the desktop: the tsunami trial, started by the toolbar's button as
    // the user starts it, shows the engine's progress window and at its end the engine's box
    // (caption "水位トライアル計算"), a window of the engine's process. Once placed, it stands
    // inside the available area with its caption whole; it is pictured, the main window is
    // clicked, and then the box is closed by its close button. The trial's results window opens
    // then.
    p.open("caisson_tsunami");
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    OtherProcessWindows others;
    bool engineBoxSeen = false;
    QTimer engineBoxes;
    engineBoxes.setInterval(100);
    QObject::connect(&engineBoxes, &QTimer::timeout, [&] {
        if (engineBoxSeen) return;
        for (const OtherProcessWindows::Window& w : others.list()) {
            if (w.title != "水位トライアル計算") continue;
            engineBoxSeen = true;
            settle(700);
            for (const OtherProcessWindows::Window& placed : others.list()) {
                if (placed.id != w.id) continue;
                const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
                EXPECT_TRUE(area.contains(placed.frame))
                    << "the engine's box: frame " << placed.frame.width() << "x" << placed.frame.height() << "+"
                    << placed.frame.x() << "+" << placed.frame.y();
                QFont bold = QApplication::font();
                bold.setBold(true);
                const QString caption = QString::fromStdString(w.title);
                const int captionWidth = std::max(QFontMetrics(QApplication::font()).horizontalAdvance(caption),
                                                  QFontMetrics(bold).horizontalAdvance(caption));
                EXPECT_GE(placed.client.width(), captionWidth + 100)
                    << "the engine's box holds its caption whole beside its title bar's icon and buttons";
                std::cerr << "the engine's box: " << placed.client.width() << " px wide, its caption " << captionWidth
                          << " px" << std::endl;
            }
            grab("engine-box-" + w.title);
            // A click on the main window beside the engine's windows, as a user clicks the
            // program that waits: the manager raises the main window, and the engine's windows
            // stay in front of it, as the windows it started.
            const std::vector<OtherProcessWindows::Window> engineWindows = others.list();
            std::optional<QPoint> at;
            const QRect client = main.geometry();
            for (int y = client.bottom() - 20; y > client.top() + 20 && !at; y -= 40)
                for (int x = client.left() + 20; x < client.right() - 20 && !at; x += 40)
                    if (std::none_of(engineWindows.begin(), engineWindows.end(),
                                     [&](const OtherProcessWindows::Window& e) { return e.frame.contains(x, y); }))
                        at = QPoint(x, y);
            EXPECT_TRUE(at) << "a place of the main window beside the engine's windows";
            if (at) {
                const std::string x = std::to_string(at->x()), y = std::to_string(at->y());
                const pid_t click = OwnDesktop::spawn({"xdotool", "mousemove", "--sync", x, y, "click", "1"});
                EXPECT_GT(click, 0) << "xdotool clicks as a user clicks";
                if (click > 0) ::waitpid(click, nullptr, 0);
                settle(700);
                const std::vector<uint32_t> order = others.stacking();
                auto place = [&](uint32_t id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
                const auto mainPlace = place(static_cast<uint32_t>(main.winId()));
                ASSERT_LT(mainPlace, static_cast<std::ptrdiff_t>(order.size())) << "the main window in the manager's stack";
                for (const OtherProcessWindows::Window& e : engineWindows)
                    EXPECT_GT(place(e.id), mainPlace) << "the engine's window " << e.title << " after a click on the main "
                                                      << "window at " << x << "," << y << ": behind it";
                grab("engine-box-after-a-click-on-the-main-window");
            }
            others.close(w.id);
            return;
        }
    });
    engineBoxes.start();
    modal("tsunami-trial-results", [&] { main.toolbarButton(6)->trigger(); }, nullptr);
    engineBoxes.stop();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    EXPECT_TRUE(engineBoxSeen) << "the engine showed its box on the desktop";
    boxes.stop();
}

// Every window that a run of the design program opens stays with the window it belongs to,
// under openbox and then under fluxbox on the same desktop (fluxbox puts a window that names no
// place of its own elsewhere than openbox does, and tells its stacking only through the X
// server's). The main window stands smaller than the screen at its bottom-right corner, where
// the report viewer leaves strips of it in view. For each manager: the engine's END box of a
// calculation stands centred on the engine's progress window, and both stay above the main
// window after a click on it (xdotool, as a user clicks the program that waits); so does the
// results window then; the report viewer that 印刷 starts allows minimising and maximising, is
// a normal window that keeps its task-bar entry, and stays above the main window after a click
// on a strip of it; the box of the update check (a program of its own) stands centred on the
// main window and stays above it; a box of the design program stands centred on the main
// window. Places and stacking are read from the X server. Pictures go to
// window-shots/owners-1024x768 of the build folder.
TEST(OwnersOnARealDesktop, EveryWindowOfARunStaysWithItsOwnerUnderOpenboxAndFluxbox) {
    if (QCoreApplication::instance())
        GTEST_SKIP() << "runs in a process of its own, as ctest runs it: an earlier test's application holds "
                        "another desktop";
    OwnDesktop own("openbox");
    if (own.display().empty()) GTEST_SKIP() << "needs Xvfb and openbox to start a desktop";
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    test::ensureApplication();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    // The programs that the design program starts show their windows on the desktop too.
    DesktopPictures pictures(fs::path(KZ_BUILD_DIR) / "window-shots" / "owners-1024x768");
    ProgramOnADesktop p;
    ASSERT_TRUE(p.started.window);
    MainWindow& main = *p.started.window;
    settleOnDesktop(700);
    p.open("caisson_breakwater");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    main.resize(760, 520);
    settleOnDesktop(300);
    main.move(area.right() + 1 - main.frameGeometry().width(), area.bottom() + 1 - main.frameGeometry().height());
    settleOnDesktop(500);
    OtherProcessWindows x;
    const auto mainId = static_cast<xcb_window_t>(main.winId());
    std::string manager = "openbox";

    // Centred on the window it belongs to: the centres of both frames within a few pixels.
    auto centredOn = [&](const OtherProcessWindows::Window& w, const OtherProcessWindows::Window& on,
                         const std::string& what) {
        const QPoint off = w.frame.center() - on.frame.center();
        EXPECT_LE(off.manhattanLength(), 8) << manager << ": " << what << " at " << w.frame.x() << "," << w.frame.y()
                                            << " (" << w.frame.width() << "x" << w.frame.height() << "): " << off.x()
                                            << ", " << off.y() << " from the centre of " << on.title << " at "
                                            << on.frame.x() << "," << on.frame.y() << " (" << on.frame.width() << "x"
                                            << on.frame.height() << ")";
        std::cerr << manager << ": " << what << " frame " << w.frame.width() << "x" << w.frame.height() << "+"
                  << w.frame.x() << "+" << w.frame.y() << " over " << on.title << " frame " << on.frame.width() << "x"
                  << on.frame.height() << "+" << on.frame.x() << "+" << on.frame.y() << std::endl;
    };
    // A click inside the main window where no other window covers it (its lowest uncovered
    // point, on the status line, where a click starts nothing); then each window of `above`
    // must still stand above the main window.
    auto clickMainWindow = [&](const std::vector<xcb_window_t>& above, const std::string& what) {
        const OtherProcessWindows::Window m = x.place(mainId);
        std::vector<QRect> covers;
        for (const OtherProcessWindows::Window& w : x.all())
            if (w.id != mainId) covers.push_back(w.frame);
        // The area the manager leaves to windows (fluxbox's toolbar is no part of it).
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        std::optional<QPoint> at;
        for (int y = std::min(m.client.bottom(), free.bottom()) - 2; y > m.client.top() + 2 && !at; y -= 3)
            for (int x0 = m.client.left() + 2; x0 < m.client.right() - 2 && !at; x0 += 3)
                if (std::none_of(covers.begin(), covers.end(), [&](const QRect& c) { return c.contains(x0, y); }))
                    at = QPoint(x0, y);
        ASSERT_TRUE(at) << manager << ": " << what << ": a place of the main window that no other window covers";
        // (Without "--sync", which waits for a move that never comes when the pointer already
        // stands there: the server takes the move and the click in their order.)
        const pid_t click =
            OwnDesktop::spawn({"xdotool", "mousemove", std::to_string(at->x()), std::to_string(at->y()), "click", "1"});
        ASSERT_GT(click, 0) << "xdotool clicks as a user clicks";
        ::waitpid(click, nullptr, 0);
        settleOnDesktop(700);
        std::cerr << manager << ": " << what << ": a click on the main window at " << at->x() << "," << at->y()
                  << std::endl;
        for (xcb_window_t w : above)
            EXPECT_TRUE(x.stacksAbove(w, mainId)) << manager << ": " << what << " (" << x.place(w).title
                                                  << ") behind the main window after a click on it at " << at->x()
                                                  << "," << at->y();
    };
    // `start` done while `poll` is called every 100 ms until it has done its part (true); its
    // part not done by the time `start` returns is a failure.
    auto during = [&](const std::string& what, const std::function<void()>& start, const std::function<bool()>& poll) {
        bool done = false, busy = false;
        QTimer t;
        t.setInterval(100);
        QObject::connect(&t, &QTimer::timeout, [&] {
            if (done || busy) return;
            busy = true;
            done = poll();
            busy = false;
        });
        t.start();
        start();
        t.stop();
        EXPECT_TRUE(done) << manager << ": " << what;
    };
    // The window of another process whose title begins with `title`, once shown and placed.
    auto otherWindow = [&](const std::string& title) -> std::optional<OtherProcessWindows::Window> {
        for (const OtherProcessWindows::Window& w : x.list())
            if (w.title.rfind(title, 0) == 0) {
                settleOnDesktop(700);
                return x.place(w.id);
            }
        return std::nullopt;
    };

    for (const char* next : {"openbox", "fluxbox"}) {
        if (manager != next) {
            manager = next;
            if (!own.useManager(manager)) GTEST_SKIP() << "needs " << manager << " on the desktop";
            settleOnDesktop(1000);
        }
        // The calculation: the engine's END box over its progress window, then the results window.
        bool endBoxSeen = false;
        during("the calculation's END box and the results window", [&] { main.menuAction("sakusei")->trigger(); }, [&] {
            if (!endBoxSeen) {
                const std::optional<OtherProcessWindows::Window> box = otherWindow("END");
                if (!box) return false;
                endBoxSeen = true;
                const std::optional<OtherProcessWindows::Window> progress = otherWindow("Morvane6");
                EXPECT_TRUE(progress) << manager << ": the engine's progress window shows with its END box";
                if (progress) centredOn(*box, *progress, "the engine's END box");
                pictures.grab(manager + "-engine-end-box");
                clickMainWindow(progress ? std::vector<xcb_window_t>{box->id, progress->id}
                                         : std::vector<xcb_window_t>{box->id},
                                "the engine's windows");
                pictures.grab(manager + "-engine-end-box-after-a-click-on-the-main-window");
                x.close(box->id);
                return false;
            }
            QWidget* results = QApplication::activeModalWidget();
            if (!results || results->objectName() != "frmDispResult") return false;
            settleOnDesktop(700);
            clickMainWindow({static_cast<xcb_window_t>(results->winId())}, "the results window");
            pictures.grab(manager + "-results-window-after-a-click-on-the-main-window");
            results->close();
            return true;
        });
        // Printing: the report viewer over the main window.
        during("the report viewer", [&] { main.menuAction("printout")->trigger(); }, [&] {
            const std::optional<OtherProcessWindows::Window> viewer = otherWindow("帳票ビューア");
            if (!viewer) return false;
            settleOnDesktop(500);
            for (const char* action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                       "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_CLOSE"})
                EXPECT_TRUE(x.holds(viewer->id, "_NET_WM_ALLOWED_ACTIONS", action))
                    << manager << ": the viewer's window without " << action;
            EXPECT_TRUE(x.holds(viewer->id, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL"))
                << manager << ": the viewer is a normal window, which task bars list";
            EXPECT_FALSE(x.holds(viewer->id, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG"))
                << manager << ": the viewer is a dialog, which task bars leave out";
            EXPECT_FALSE(x.holds(viewer->id, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"))
                << manager << ": the viewer skips the task bar";
            pictures.grab(manager + "-viewer");
            clickMainWindow({viewer->id}, "the report viewer");
            pictures.grab(manager + "-viewer-after-a-click-on-the-main-window");
            x.close(viewer->id);
            return true;
        });
        // The update check: the update checker's box over the main window, which is not
        // disabled meanwhile.
        during("the update checker's box", [&] { main.menuAction("mnuHelpUpdate")->trigger(); }, [&] {
            const std::optional<OtherProcessWindows::Window> box = otherWindow("最新バージョンの確認");
            if (!box) return false;
            centredOn(*box, x.place(mainId), "the update checker's box");
            clickMainWindow({box->id}, "the update checker's box");
            pictures.grab(manager + "-update-box-after-a-click-on-the-main-window");
            x.close(box->id);
            return true;
        });
        // A box of the design program itself.
        during("the design program's box",
               [&] { p.notifier.show("帳票印刷", "前回の計算よりデータが更新されています。", platform::Buttons::Ok,
                                     platform::Icon::Information); },
               [&] {
                   auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                   if (!box) return false;
                   settleOnDesktop(700);
                   centredOn(x.place(static_cast<xcb_window_t>(box->winId())), x.place(mainId),
                             "the design program's box");
                   pictures.grab(manager + "-design-program-box");
                   box->accept();
                   return true;
               });
    }
}

}  // namespace
}  // namespace design::audit
