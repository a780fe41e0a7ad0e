// The design program under the layout audit (included by the audit's tests only): the
// program started offscreen on a desktop of 1280x800 (or another size) with its own list of pages and windows, a
// notifier that answers every box and lets the audit look at the windows while a box is
// up, the walker that audits every window a hook or a button opens, and the openers of all
// the program's windows.
#pragma once
#include "design/audit/layout_audit.h"
#include "design/installers/program_installers.h"
#include "design/shell/page_test_support.h"

#include <QTimer>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace design::audit {

// Answers the boxes as the scripted notifier does, but goes on where the input check asks
// whether to; `onBox` sees each box first, while the windows behind it stand as they are.
// With `shownOn` set, each box is also shown as the desktop shows it (over the window the
// user works in, the main window `shownOn` when no modal window is up) and audited as a
// window that must stand centred on its owner, before it is answered.
class AuditNotifier : public ScriptedShellNotifier {
public:
    using ShellNotifier::show;
    platform::Answer show(const platform::MessageBoxRequest& box) override {
        if (onBox) onBox(box);
        if (shownOn && audit) showAndAudit(box);
        // The input check's questions whether to go on with a value off the standard's: on.
        if (boxes.scripted.empty() && box.text.find("このまま処理を続けますか") != std::string::npos) {
            boxes.shown.push_back(box);
            return platform::Answer::Yes;
        }
        return ScriptedShellNotifier::show(box);
    }
    std::function<void(const platform::MessageBoxRequest&)> onBox;
    QWidget* shownOn = nullptr;
    LayoutAudit* audit = nullptr;
    int boxesShown = 0;

private:
    void showAndAudit(const platform::MessageBoxRequest& box);
};

// A window opened by a hook of the program, or by a button of one of its windows.
struct Opener {
    const char* name;
    std::function<void()> open;
};

// Audits every window that opens while `open` runs (modal ones while they are up, the ones
// they open in turn too), then closes it; afterwards every new top-level window left open.
class WindowWalker {
public:
    WindowWalker(WindowVisitor& audit, QWidget* main, ScriptedShellNotifier& notifier)
        : audit_(audit), main_(main), notifier_(notifier) {}

    // The data set open, named in the views and faults.
    std::string dataSet;

    // Buttons to click, by window and button name, once the window has been audited: the
    // windows they open are audited in turn.
    std::map<std::string, std::vector<std::string>> subWindows;
    // Buttons that change their own window (widen it to show more), by window and button
    // name: clicked once the window has been audited, and the window audited again.
    std::map<std::string, std::vector<std::string>> stateButtons;
    // What to do in a window, by name, before it is audited (fill its boxes).
    std::map<std::string, std::function<void(QWidget*)>> prepare;
    // What to do in every window once it has been audited, before the walker closes it (the
    // input audit's OK); a window that this closed is left closed.
    std::function<void(QWidget*)> beforeClose;

    void run(const Opener& o);
    // A fault for every button of `subWindows` that no window showed to be clicked.
    void reportUnclicked();

private:
    // Runs `act` while a poll audits and closes each modal window it opens; returns the
    // number of windows opened (modal or left open).
    int walk(const std::string& view, const std::function<void()>& act);
    void visitWindow(QWidget* w, const std::string& view);

    WindowVisitor& audit_;
    QWidget* main_;
    ScriptedShellNotifier& notifier_;
    std::set<QWidget*> inProgress_;
    std::set<std::string> clicked_;
};

// Sets the desktop of the audit (1280x800 unless another size is asked: 1024x768 and
// 1920x1080 are at hand) and creates the application on it; a process holds one application,
// on the desktop of its first call.
void auditApplication(QSize screen = QSize(kScreenWidth, kScreenHeight));

// Fills every box of the window that states a limit (its maximum length, or a validator that
// refuses longer texts) to it: that many half-width letters, or full-width characters for
// half that count.
// Only boxes whose names start with one of `names` when it is not empty.
void fillBoxesToTheirLimits(QWidget* window, bool fullWidth, const std::vector<std::string>& names = {});

// An example data set as its file holds it (on the heap: a data set is large).
std::unique_ptr<DataSet> exampleData(const std::string& name);

// The program started on a copy of the program folder with a data folder of its own; the
// pictures of its windows go to window-shots/<shots>/ of the build folder.
struct AuditedProgram {
    explicit AuditedProgram(const std::string& shots, QSize screen = QSize(kScreenWidth, kScreenHeight));
    // The program walked for another audit, whose visitor sees every window and state in
    // place of the layout audit: no pictures are written and no window's position is watched.
    explicit AuditedProgram(WindowVisitor& visitor, QSize screen = QSize(kScreenWidth, kScreenHeight));
    ~AuditedProgram();
    MainWindow& main() { return *started.window; }
    // Copies an example into the data folder (under `as`, or its own name) and opens it.
    void openExample(const std::string& name, const std::string& as = {});
    // Saves a data set into the data folder as <name>.QJ3 and opens it.
    void openDataSet(DataSet& ds, const std::string& name);
    // The calculation, as the menu starts it; the results window it opens is audited.
    void calculate();
    // Every page and tab of the main window.
    void visitMainWindow(const std::string& view);
    // Every window of the program's hooks, on the data set as it stands; without the windows
    // of a calculation's results when `results` is false (none are left once another data
    // set was opened).
    void visitWindows(bool results = true);
    // Prints the audit's line and its faults (with the buttons of the walker's sub-windows
    // never clicked); true when there are none.
    bool report();

    test::TempFolder program, dataFolder;
    AuditNotifier notifier;
    StartupResult started;
    LayoutAudit audit;
    // The audit that the walk serves: the layout audit, or the other audit's visitor.
    WindowVisitor& visitor;
    std::unique_ptr<WindowWalker> walker;

private:
    AuditedProgram(const std::string& shots, QSize screen, WindowVisitor* visitor);
    std::string shots_;
};

// The controls allowed to cut the widest texts, marked.
const std::vector<AllowedCut>& layoutAuditAllowedCuts();

// The overlaps the windows lay out on purpose.
const std::vector<AllowedOverlap>& layoutAuditAllowed();

// The openers of every window of the program's hooks and of the main window's own dialogs.
std::vector<Opener> windowOpeners(MainWindow& main, ShellNotifier& notifier);

// The pressure-formula families and methods that change the pages: the option buttons of the
// design conditions page, clicked as the user does.
struct Variant {
    const char* name;
    const char* standard;  // Opt_gm1_0 port, Opt_gm1_1 fishing port
    const char* formula;   // Opt_gm1_19 older formulas, Opt_gm1_20 Goda (fishing port)
    const char* method;    // Opt_AGm_0..2
};
inline constexpr Variant kLayoutAuditVariants[] = {
    {"port-safety", "Opt_gm1_0", nullptr, "Opt_AGm_0"},
    {"port-2007", "Opt_gm1_0", nullptr, "Opt_AGm_1"},
    {"port-2018", "Opt_gm1_0", nullptr, "Opt_AGm_2"},
    {"fishing-older-safety", "Opt_gm1_1", "Opt_gm1_19", "Opt_AGm_0"},
    {"fishing-older-2007", "Opt_gm1_1", "Opt_gm1_19", "Opt_AGm_1"},
    {"fishing-goda-safety", "Opt_gm1_1", "Opt_gm1_20", "Opt_AGm_0"},
    {"fishing-goda-2018", "Opt_gm1_1", "Opt_gm1_20", "Opt_AGm_2"},
};
// Clicks the variant's standard, formula and method on the design conditions page.
void useVariant(MainWindow& main, const Variant& v);

}  // namespace design::audit
