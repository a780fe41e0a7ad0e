// The layout audit of the windows: with the refusal's sign shown at the window's first number
// box, whether every visible control of a window (the sign too) shows its text whole at its font, lies inside its parent and its window (or the window's scrolling body,
// which scrolls to it), and is not covered by a sibling drawn above it; whether the window
// fits the screen it is audited on; and whether its frame stands inside that screen when it
// opens and after every change of its size; and whether the refusal's sign, drawn for each
// control that takes a number in turn, stands inside the window and covers no other control. Each window visited is also written as a picture, so that all windows can be looked
// at in one folder.
#pragma once
#include <QRect>
#include <QString>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

class QFont;
class QWidget;

namespace design::audit {

struct LayoutFault {
    std::string window, control, what;
};

// An overlap laid out on purpose: `upper` drawn over `lower` in the window `window` (object
// names; "*" matches any name, "Name*" any name that starts so). With `upper` "(hidden)":
// the control `lower` lies wholly out of its window's sight on purpose.
struct AllowedOverlap {
    const char* window;
    const char* lower;
    const char* upper;
    const char* why;
};

// A control that the audit's widest texts still cut, allowed as long as it marks the cut
// (the cut value ends in "…", or a box is being edited): `control` is the control's name in
// the faults ("Frame/Name"; "Name*" matches any name that starts so), `why` tells what keeps
// the window from giving it the room.
struct AllowedCut {
    const char* window;
    const char* control;
    const char* why;
};

// The audit's desktop unless another is chosen (see auditApplication), and the title bar
// counted above a window whose frame the window system does not report.
inline constexpr int kScreenWidth = 1280, kScreenHeight = 800, kTitleBarPx = 30;

// The frame of a top-level window as the audit sees it: the frame the window system reports,
// or, where it reports none, the window with a title bar of `kTitleBarPx` above it.
QRect auditedFrame(const QWidget* window);

// What a walk of the program's windows does in each window and state it comes to (the layout
// audit checks the window's controls, the input audit types into them), and the walk of a
// window's tabs that every such audit shares.
class WindowVisitor {
public:
    virtual ~WindowVisitor() = default;
    // Audits the window as it is shown now; `view` names the state (a page and tab, a variant).
    virtual void visit(QWidget* window, const std::string& view) = 0;
    // A fault found outside the checks of `visit` (a window that could not be opened).
    virtual void addFault(const std::string& window, const std::string& control, const std::string& what) = 0;
    // As `visit`, for every tab of every tab widget of the window in turn (nested tabs too).
    // A tab disabled in the state visited is remembered.
    void visitTabs(QWidget* window, const std::string& view);
    // A fault for every tab that was disabled whenever its window was visited.
    void reportTabsNeverAudited();

private:
    std::map<std::string, std::string> tabsDisabled_;  // window|tab widget|index -> caption
    std::set<std::string> tabsAudited_;
};

class LayoutAudit : public WindowVisitor {
public:
    // Pictures go to `shotFolder` (created when missing; none when empty).
    LayoutAudit(std::filesystem::path shotFolder, std::vector<AllowedOverlap> allowed);
    ~LayoutAudit() override;
    LayoutAudit(const LayoutAudit&) = delete;
    LayoutAudit& operator=(const LayoutAudit&) = delete;

    // Checks the window as it is shown now and writes its picture. `view` names the state
    // (a page and tab, a variant); the faults are told by the window's object name and the
    // view, and one fault seen again in another view is counted once.
    void visit(QWidget* window, const std::string& view) override;
    void addFault(const std::string& window, const std::string& control, const std::string& what) override;
    // Whether the window's frame stands inside the screen; `when` tells the moment in a fault.
    void checkPosition(QWidget* window, const std::string& when);
    // Whether a message box stands centred on its owner (where the screen's edge leaves
    // room): the box is one of the program's windows, shown as the desktop shows it.
    void checkCentredOnOwner(QWidget* box, const std::string& when);
    // From now on, every top-level window shown or resized while the audit lives has its
    // position checked as soon as the program has dealt with the change.
    void watchPositions();

    int windows() const { return windows_; }
    int controls() const { return static_cast<int>(controlsSeen_.size()); }
    const std::vector<LayoutFault>& faults() const { return faults_; }
    // "layout audit (1280x800): W windows, C controls, V faults"
    std::string summary() const;
    // The available area of the screen the windows must fit and stand on: the application's
    // primary screen's when the audit was made.
    const QRect& screen() const { return screen_; }
    void setScreen(const QRect& screen) { screen_ = screen; }
    // One line per fault: "window | control | what".
    static std::string line(const LayoutFault& f);

    // Allows a window wider or taller than the screen's share, by object name (none by default).
    std::set<std::string> scrollingWindows;
    // Controls allowed to cut the widest texts, marked (none by default).
    std::vector<AllowedCut> allowedCuts;

private:
    void checkTree(QWidget* w, QWidget* window, const std::string& wname);
    void checkText(QWidget* w, const std::string& wname);
    void checkPlace(QWidget* w, QWidget* window, const std::string& wname);
    void checkSiblings(QWidget* parent, const std::string& wname);
    // The refusal's sign drawn for each control that takes a number (each number box, a cell
    // of each editable grid), one at a time: inside the window, covering no other control.
    void checkSignsOfEveryControl(QWidget* window, const std::string& wname);
    void checkGrid(QWidget* w, const std::string& wname);
    bool allowedOverlap(const std::string& wname, const QWidget* lower, const QWidget* upper) const;
    bool allowedHidden(const std::string& wname, const QWidget* w) const;
    // A cut of the control is listed in allowedCuts and the control marks it.
    bool allowedMarkedCut(const std::string& wname, const QWidget* w) const;
    void fault(const std::string& wname, const QWidget* w, const std::string& what);
    void shoot(QWidget* window, const std::string& view);

    class PositionWatch;
    PositionWatch* watch_ = nullptr;
    std::filesystem::path shots_;
    std::vector<AllowedOverlap> allowed_;
    QRect screen_;
    int windows_ = 0;
    int shotNumber_ = 0;
    std::set<std::string> controlsSeen_;
    std::set<std::string> faultKeys_;
    std::set<std::string> positionsSeen_;
    std::vector<LayoutFault> faults_;
};

// The widest half-width letter (A-Z, a-z, 0-9) at the font, over a run of kWidestLetterRun of
// it: a name of that letter to its limit is the widest the name's field takes.
inline constexpr int kWidestLetterRun = 15;
char widestLetter(const QFont& font);

// The name of a control in a fault: its object name, or its kind and text when it has none,
// after the names of its named ancestors inside the window ("fra_gm1_0/Opt_gm1_1").
std::string controlPath(const QWidget* w, const QWidget* window);

}  // namespace design::audit
