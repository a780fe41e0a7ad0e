/*
 * Starts the program on an offscreen desktop of a chosen size, opens its windows one after another
 * and hands each to a visitor, which is the layout audit unless another is given. AuditedProgram
 * clears the process's state, starts the program in a copied folder and creates the WindowWalker.
 * Each entry of windowOpeners then goes through run, walk and visitWindow, and visitWindow calls
 * walk again for the buttons that open further windows. Message boxes take another path: the
 * walker passes them over and the notifier audits them. A data set is opened before the windows,
 * since views and faults carry its name, and report comes last because it counts buttons that no
 * visit clicked.
 */
#include "design/audit/layout_audit_program.h"

#include "design/audit/audit_data.h"
#include "design/blocks/layered_block_dialog.h"
#include "design/model/defaults.h"
#include "design/model/n_value_phi.h"
#include "design/model/projectfile.h"
#include "design/results/summary_window.h"
#include "design/shell/dialogs.h"
#include "design/shell/shell_notifier.h"
#include "design/trials/trial_chart_windows.h"
#include "design/trials/trial_mark_dialog.h"
#include "design/trials/tsunami_results_window.h"
#include "platform/desktop/message_box.h"
#include "platform/files.h"
#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QValidator>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace design::audit {

namespace fs = std::filesystem;

// Controls that a text of the widest letter to its field's limit still cuts, each marking the
// cut with "…": the arrangement of their window leaves them no more room.
const std::vector<AllowedCut>& layoutAuditAllowedCuts() {
    // The entries hold bare pointers to string literals, which live as long as the process, so the
    // copy that AuditedProgram puts into its audit stays valid. A trailing "*" lets one entry
    // serve all names with that start; "PGrid1/fixedColumns" names a control by its path below a
    // named parent.
    static const std::vector<AllowedCut> allowed = {
        {"Form1", "Fra_Names_*",
         "a report name of 58 of the widest letters takes four lines; the tab その他 has the height of three at the "
         "main window's size"},
        {"frmHarbors", "PGrid1/fixedColumns",
         "a report name of 30 of the widest letters is one word wider than the case label column, which leaves the "
         "safety factors room beside the scroll bar"},
        {"frmFishingPort", "PGridG/fixedColumns",
         "a report name of 30 of the widest letters is one word wider than the case label column"},
        {"frmSuberi", "PLKGrd/fixedColumns",
         "a report name of 30 of the widest letters is one word wider than the case label column"},
    };
    return allowed;
}

const std::vector<AllowedOverlap>& layoutAuditAllowed() {
    // An entry excuses one stacking order only, lower then upper. Scroll bars that cross are
    // therefore listed twice, once with each of them on top. The "*" entry of FrmTrialSp is the
    // broadest: it excuses any control of that window, but only under an Option2_ button.
    static const std::vector<AllowedOverlap> allowed = {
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
        {"frmSettle", "Frame1", "Frame2", "the eccentricity rows continue Frame1's table: Frame1's empty foot lies under them"},
        {"Form1", "fra_gm4_5", "fra_gm4_4",
         "the clay section's borderless frames of ＤN1/ＤN2 and of the unit weights overlap at their laid-out places; "
         "no box of either lies under the other (the ground page's test of the frames)"},
    };
    return allowed;
}

// ---- The walker ---------------------------------------------------------------------------

int WindowWalker::walk(const std::string& view, const std::function<void()>& act) {
    // Windows visible before the action are remembered, so that only those the action brings up
    // are visited and counted. Modal windows are met by the timer while `act` is still running,
    // the others by the loop after it. The result is the number of windows visited; callers treat
    // 0 as a fault.
    std::set<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) before.insert(w);
    int opened = 0;
    // A timer of its own for each walk: Qt does not fire a timer again inside its own
    // handler, and a window audited there may open further windows.
    QTimer poll;
    // Polling is needed because a modal dialog's exec() keeps `act` from returning: only a timer
    // fired by the dialog's own event loop can reach the window and close it, which lets `act` go
    // on.
    poll.setInterval(15);
    // The handler uses locals of this call by reference. That holds because the timer runs only
    // between start and stop below, and is destroyed with the function.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        // A window being visited is left alone; once closed, another may take its place. The
        // notifier audits the boxes it shows.
        if (!m || inProgress_.count(m) || m == main_ || before.count(m) || qobject_cast<QMessageBox*>(m)) return;
        // Marked before the visit, since visiting runs the event loop and may start walks with
        // timers of their own. The set is shared by all walks of this walker, so an inner timer
        // that finds this same window as the active modal one leaves it alone.
        inProgress_.insert(m);
        ++opened;
        visitWindow(m, view + "/" + m->objectName().toStdString());
        if (beforeClose) beforeClose(m);
        // beforeClose may already have closed the window. A dialog still open is rejected, which
        // ends its exec() with the cancelled result; otherwise `act` would stay blocked.
        if (m->isVisible()) {
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
        }
        inProgress_.erase(m);
    });
    poll.start();
    act();
    poll.stop();
    // What is left after `act` returned are the windows shown without blocking. The same
    // exclusions apply as in the timer, here over all top-level windows instead of the one active
    // modal window.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || before.count(w) || w == main_ || inProgress_.count(w) || qobject_cast<QMessageBox*>(w))
            continue;
        const Qt::WindowType type = w->windowType();
        // Open menus, drop-down lists and tool tips are top-level widgets too. Counting them would
        // let an action pass as having opened a window when it showed only a popup.
        if (type == Qt::Popup || type == Qt::ToolTip) continue;
        ++opened;
        inProgress_.insert(w);
        visitWindow(w, view + "/" + w->objectName().toStdString());
        if (beforeClose) beforeClose(w);
        if (w->isVisible()) w->close();
        inProgress_.erase(w);
    }
    // Lets the events that closing has posted be handled before the caller goes on to the next
    // button or opener.
    QApplication::processEvents();
    return opened;
}

// Compares the buttons expected in subWindows with those clicked in any visit. A button may be
// hidden in one state and shown in another, so this gives a true answer only after the last visit.
void WindowWalker::reportUnclicked() {
    for (const auto& [window, buttons] : subWindows)
        for (const std::string& button : buttons)
            if (!clicked_.count(window + "|" + button))
                audit_.addFault(window, button, "the button to open a window was never shown");
}

void WindowWalker::run(const Opener& o) {
    std::cerr << "layout audit: opening " << o.name << std::endl;
    // The count before the walk tells whether a message box came up during it. If no window
    // opened, the text of the latest box goes into the fault, as it often is the program's reason
    // for refusing.
    const std::size_t boxes = notifier_.boxes.shown.size();
    if (walk(dataSet + ":" + o.name, o.open) > 0) return;
    std::string what = "no window opened on " + dataSet;
    if (notifier_.boxes.shown.size() > boxes) what += " (box \"" + notifier_.boxes.shown.back().text + "\")";
    audit_.addFault(o.name, "(window)", what);
}

void WindowWalker::visitWindow(QWidget* w, const std::string& view) {
    const std::string name = w->objectName().toStdString();
    // Preparation comes first, and its events are handled at once, so that the visit sees the
    // window as laid out with the prepared contents.
    if (auto p = prepare.find(name); p != prepare.end()) {
        p->second(w);
        QApplication::processEvents();
    }
    audit_.visitTabs(w, view);
    // The clicks add up, as no state is undone: a button listed twice is clicked twice and takes a
    // paged window two pages on. The buttons that open windows are looked for afterwards, in the
    // state the last click leaves.
    if (auto states = stateButtons.find(name); states != stateButtons.end())
        for (const std::string& button : states->second) {
            auto* b = w->findChild<QAbstractButton*>(QString::fromStdString(button));
            if (!b || !b->isVisible() || !b->isEnabled()) {
                audit_.addFault(name, button, "button that changes the window not found");
                continue;
            }
            b->click();
            QApplication::processEvents();
            audit_.visitTabs(w, view + "/" + button);
        }
    auto it = subWindows.find(name);
    if (it == subWindows.end()) return;
    for (const std::string& button : it->second) {
        // A button that this window's state hides is clicked where another state shows it.
        auto* b = w->findChild<QAbstractButton*>(QString::fromStdString(button));
        // The window itself is tested again for each button, because an earlier click in this loop
        // may have closed it.
        if (!b || !b->isVisible() || !w->isVisible()) continue;
        // Recorded before the walk, so a button that opens nothing gets the one fault below and is
        // not also reported as never shown.
        clicked_.insert(name + "|" + button);
        // click() does nothing on a disabled button, so it is enabled by force to reach its window
        // whatever the data set allows.
        b->setEnabled(true);
        // This nested walk counts the present window among those already visible, so only what the
        // button opens is visited. The view grows by the button's name and tells the path, as in
        // "set:frmX/frmX/button/frmY".
        if (walk(view + "/" + button, [b] { b->click(); }) == 0)
            audit_.addFault(name, button, "the button opened no window");
    }
}

void fillBoxesToTheirLimits(QWidget* window, bool fullWidth, const std::vector<std::string>& names) {
    // Hidden, disabled and read-only boxes keep their text. `names` holds beginnings of object
    // names: "Text1" takes in Text1_0 and Text1_1, and an empty list takes in every box.
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (!e->isVisible() || !e->isEnabled() || e->isReadOnly()) continue;
        const std::string name = e->objectName().toStdString();
        if (!names.empty() &&
            std::none_of(names.begin(), names.end(), [&](const std::string& n) { return name.rfind(n, 0) == 0; }))
            continue;
        const char letter = widestLetter(e->font());
        auto textOf = [fullWidth, letter](int n) {
            return QString::fromStdString(fullWidth ? fullWidthText(n) : halfWidthText(n, letter));
        };
        // 32767 is the length a QLineEdit has when none was set, so it counts as no limit and the
        // validator is asked instead.
        int limit = e->maxLength() < 32767 ? e->maxLength() : 0;
        if (limit == 0 && e->validator()) {
            // The limit in half-width letters: full-width characters fill half as many.
            for (int n = 1; n <= 80; ++n) {
                // Tries 1, 2, 3 letters and so on, and keeps the last length accepted: a validator
                // that takes up to 30 letters gives 30, one that never refuses gives 80. A
                // validator for numbers refuses the first letter, so the limit stays 0 and the box
                // is left as it is. The text and position are variables because validate() takes
                // both by reference and may change them.
                QString t = QString::fromStdString(halfWidthText(n, letter));
                int at = 0;
                if (e->validator()->validate(t, at) != QValidator::Acceptable) break;
                limit = n;
            }
        }
        if (limit > 0) e->setText(textOf(limit));
    }
}

// ---- The openers --------------------------------------------------------------------------

namespace {

// Gives the lowest slot that holds a block of the kind, or -1 when the data set has none.
int auditFirstSlotOfKind(const DataSet& ds, int kind) {
    for (int s = 0; s < kBlockSlotsUsed; ++s)
        if (ds.blocks.slots[static_cast<std::size_t>(s)].blockType == kind) return s;
    return -1;
}

// A negative block type marks a free slot. With no slot free the result is 0, so the caller always
// gets a valid index.
int auditFirstFreeSlot(const DataSet& ds) {
    for (int s = 0; s < kBlockSlotsUsed; ++s)
        if (ds.blocks.slots[static_cast<std::size_t>(s)].blockType < 0) return s;
    return 0;
}

// Every std::function member of the window table is listed below: a hook added to it must be
// added to the audit's openers (or to the operations that open no window).
constexpr std::size_t kWindowServiceHooks = 37;
// C++ cannot count the members of a struct, so the size stands in for the count; it relies on
// std::function having one size whatever its signature. Adding or removing a hook stops the build
// here, but replacing one hook by another does not.
static_assert(sizeof(WindowServices) == kWindowServiceHooks * sizeof(std::function<void()>),
              "a hook was added to WindowServices: open its window in the layout audit");

}  // namespace

// Builds the list without opening anything; each window opens when the walker runs its entry. The
// tide names and levels are copied at this moment, so the list has to be built after the data set
// is opened, as visitWindows does on every call.
std::vector<Opener> windowOpeners(MainWindow& main, ShellNotifier& notifier) {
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
        // The slot is looked up when the window opens, not when the list is built. If slot 3 is
        // the first with a block of the kind, the call is edit(3, false); if there is none and
        // slot 5 is the first free one, it is edit(5, true).
        return [&ds, &edit, kind] {
            const int slot = auditFirstSlotOfKind(ds, kind);
            edit(slot >= 0 ? slot : auditFirstFreeSlot(ds), slot < 0);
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
             // The copies must be in the program's folder before the window is asked for. Only the
             // extension ".CSV" in capitals is taken, and overwriting lets the opener run again
             // for the next data set.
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
             // Made afresh from the first ground section each time the window opens; `d` lives
             // only until the call returns.
             FrictionAngleData d = frictionAngleDataOf(ds.working.GroundSectionWorkingCopy[0]);
             ws.showFrictionAngle(d);
         }},
        // The main window's own dialogs.
        {"frmAbout", [&] { main.showAbout(); }},
        {"Custom1", [&] { main.showCaseTitles(); }},
        // The safety-factor chart of the tsunami trial, whose button the results window keeps
        // hidden, and a dialog that the mouse opens on the trial picture.
        {"FactorChartWindow", [&] { FactorChartWindow(&main, ds, notifier).exec(); }},
        {"TrialMarkDialog",
         [&] {
             TrialMarks marks{};
             editTrialMarks(&main, ds, 0, marks);
         }},
    };
    // 25 hooks open the windows above (showHarbors, showOtherForces and showPressureIntensities
    // twice each); with the 12 that open none they make every hook of the table.
    static_assert(25 + 12 == kWindowServiceHooks);
    return o;
}

namespace {

void auditClickOption(MainWindow& main, const char* name) {
    // A null name means that the variant leaves this option as it stands.
    if (!name) return;
    auto* b = main.findChild<QAbstractButton*>(name);
    // A missing button fails the test but returns only from this function, so useVariant still
    // goes on to the next option.
    ASSERT_TRUE(b) << name;
    main.selectPage(kPageDesignConditions);
    b->click();
    QApplication::processEvents();
}

}  // namespace

void useVariant(MainWindow& main, const Variant& v) {
    // Events are handled after each click, so every later option is clicked on the page as the
    // earlier choice has left it.
    auditClickOption(main, v.standard);
    auditClickOption(main, v.formula);
    auditClickOption(main, v.method);
}

// ---- The program --------------------------------------------------------------------------

void auditApplication(QSize screen) {
    // The offscreen platform with one screen of the size asked and no window frames of its
    // own: the audit counts a title bar above every window.
    const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
    // The screen's size comes from a file chosen by name: 1280 by 800 needs
    // design/audit/desktop_1280x800.json, so a new size needs a file of its own.
    const std::string platformSpec =
        "offscreen:configfile=" + (fs::path(KZ_SOURCE_DIR) / ("design/audit/desktop_" + size + ".json")).string();
    ::setenv("QT_QPA_PLATFORM", platformSpec.c_str(), 1);
    // Qt reads QT_QPA_PLATFORM when the application object is made, so the variable has to be set
    // before this call; set later, it would have no effect.
    test::ensureApplication();
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(QPoint(0, 0), screen))
        << "the audit's desktop (a process holds the application of its first audit)";
}

void AuditNotifier::showAndAudit(const platform::MessageBoxRequest& box) {
    QWidget* owner = boxOwner(shownOn);
    const std::unique_ptr<QMessageBox> mb = platform::makeMessageBox(owner, box);
    mb->setObjectName("QMessageBox");
    // Shown with show() and not exec(), so the call does not wait for an answer and the box can be
    // checked and closed right here.
    mb->show();
    ++boxesShown;
    // Only the first line of the text, cut to 60 bytes, goes into the view, to keep the fault
    // lines short.
    std::string text = box.text.substr(0, box.text.find('\n'));
    if (text.size() > 60) text = text.substr(0, 60);
    const std::string view = "box " + box.caption + " - " + text + " over " +
                             (owner ? owner->objectName().toStdString() : std::string("(none)"));
    audit->checkCentredOnOwner(mb.get(), view);
    audit->visit(mb.get(), view);
    mb->close();
}

AuditedProgram::AuditedProgram(const std::string& shots, QSize screen) : AuditedProgram(shots, screen, nullptr) {}

AuditedProgram::AuditedProgram(WindowVisitor& visitor, QSize screen) : AuditedProgram({}, screen, &visitor) {}

// With another visitor given, the walker reports to that one; the own audit is still built, but
// without a picture folder and without watching positions.
AuditedProgram::AuditedProgram(const std::string& shots, QSize screen, WindowVisitor* other)
    : audit(shots.empty() ? fs::path() : fs::path(KZ_BUILD_DIR) / "window-shots" / shots, layoutAuditAllowed()),
      visitor(other ? *other : audit),
      shots_(shots) {
    audit.allowedCuts = layoutAuditAllowedCuts();
    auditApplication(screen);
    // The audit member was constructed before auditApplication made the desktop, so its screen has
    // to be set again from the real one; without this, windows would be measured against the wrong
    // area.
    audit.setScreen(QGuiApplication::primaryScreen()->availableGeometry());
    // Services, data and stored settings outlive one program within the process. They are cleared
    // before the start so that an earlier test cannot change what this program shows.
    resetServices();
    test::freshProcessData();
    for (const char* section : {"Settings", "Recent Files2", "Recent Dirs"}) deleteSettingSection(section);
    test::copyProgramFolder(program.path());
    // Watching begins before the start, so that the main window's first appearance is checked too.
    if (!other) audit.watchPositions();
    started = startProgram(program.path(), notifier, nullptr, programInstallers());
    // Without a window the walker stays null, so a test must check started.window before it calls
    // the methods below.
    if (!started.window) return;
    // A window manager puts the main window in the middle of the desktop (where the windows
    // that open at its place have the least room to grow).
    const QRect frame = auditedFrame(started.window.get());
    // The window is moved by a difference, because its position and its frame differ by the title
    // bar. A window of 1000 by 670 at (0, 0) has a frame of 1000 by 700 with its top at -30; on
    // 1280 by 800 it moves by (140, 80), which leaves 50 pixels above and below the frame.
    started.window->move(started.window->pos() + QPoint((screen.width() - frame.width()) / 2 - frame.left(),
                                                        (screen.height() - frame.height()) / 2 - frame.top()));
    QApplication::processEvents();
    walker = std::make_unique<WindowWalker>(visitor, started.window.get(), notifier);
    // The partial-factor dialogs widen themselves to show their lists of factors; the caisson
    // editors show their second and third pages by "次画面".
    walker->stateButtons = {{"FrmPSafetyFactor", {"Command1"}},
                            {"FrmPsfH30", {"Command2"}},
                            {"FrmBlkKsn", {"cmd_fm2_1", "cmd_fm2_1"}},
                            {"FrmBlkSlopKsn", {"cmd_fm2_1", "cmd_fm2_1"}}};
}

AuditedProgram::~AuditedProgram() { resetServices(); }

// The example is opened from a copy in the data folder, so whatever the program saves does not
// touch the original. `as` gives the copy another name, which then also appears in the views and
// faults.
void AuditedProgram::openExample(const std::string& name, const std::string& as) {
    const fs::path file = dataFolder.path() / ((as.empty() ? name : as) + ".QJ3");
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / (name + ".QJ3"), file, fs::copy_options::overwrite_existing);
    std::cerr << "layout audit: data set " << file.stem().string() << std::endl;
    main().openDataFile(file.string(), 1);
    EXPECT_EQ(main().currentFile().name, file.stem().string());
    walker->dataSet = file.stem().string();
}

std::unique_ptr<DataSet> exampleData(const std::string& name) {
    auto ds = std::make_unique<DataSet>();
    // Defaults go in first, so what the file does not set has a known value. A failed load fails
    // the test but still returns a data set, never null.
    resetDataToDefaults(*ds);
    const fs::path file = fs::path(KZ_SOURCE_DIR) / "examples" / (name + ".QJ3");
    EXPECT_TRUE(loadProjectData(*ds, file).ok()) << file;
    return ds;
}

void AuditedProgram::openDataSet(DataSet& ds, const std::string& name) {
    const fs::path stem = dataFolder.path() / name;
    // The save takes the path without its extension, while the opening below names the .QJ3 file.
    // If saving fails, the function returns here and the earlier data set stays open.
    ASSERT_TRUE(saveProjectData(ds, stem.string(), kSaveDataFile).ok()) << name;
    std::cerr << "layout audit: data set " << name << std::endl;
    main().openDataFile(stem.string() + ".QJ3", 1);
    EXPECT_EQ(main().currentFile().name, name);
    walker->dataSet = name;
}

void AuditedProgram::calculate() {
    // Goes through the walker so that the windows the calculation opens are visited and closed; a
    // calculation that opens none is a fault.
    walker->run({"sakusei", [&] { main().menuAction("sakusei")->trigger(); }});
}

// The walker passes over the main window, so its pages are visited here, one by one with all their
// tabs.
void AuditedProgram::visitMainWindow(const std::string& view) {
    for (int p = 0; p < kPageCount; ++p) {
        main().selectPage(p);
        QApplication::processEvents();
        visitor.visitTabs(&main(), "Form1-" + view + "/" + main().pageButton(p)->text().toStdString());
    }
}

void AuditedProgram::visitWindows(bool results) {
    // These names are compared whole with the openers' names, including any suffix such as "(0)".
    // Without results the three are skipped, as opening nothing would count as a fault.
    static const std::set<std::string> kOfResults = {"frmDispResult", "frmSettle", "frmFishingPort"};
    for (const Opener& o : windowOpeners(main(), notifier))
        if (results || !kOfResults.count(o.name)) walker->run(o);
}

bool AuditedProgram::report() {
    // Position checks still waiting in the event queue are made first, so that their faults are in
    // the counts below.
    QApplication::processEvents();
    walker->reportUnclicked();
    std::cout << audit.summary() << "\n";
    for (const LayoutFault& f : audit.faults()) std::cout << "  FAULT: " << LayoutAudit::line(f) << "\n";
    std::cout << "pictures of the windows: " << (fs::path(KZ_BUILD_DIR) / "window-shots" / shots_).string() << "\n";
    // Only the own audit's faults decide the result; a visitor passed in keeps its own.
    return audit.faults().empty();
}

}  // namespace design::audit
