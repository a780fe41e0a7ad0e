// The input audit of the windows: into every control that takes a number (every editable box
// and every editable column of every editable grid shown, in the column's first row that
// holds data, but the free-text fields listed in inputAuditFreeText; a cell that a lock rule
// locks there is tried once the row's own choices that free it are chosen in the grid, and a
// column that no such choice frees takes no number and is counted apart) it types key by key,
// and pastes through the clipboard, each text of a table of slips and plain values, leaves the
// control, and checks what the user sees and meets: the control shows the number meant, in
// its format, or its earlier value with the refusal's sign drawn beside it (refusal_signal.h:
// the sign visible, standing for the control, its text naming the value kept); a plain value
// and a full-width "１２．５" are taken as meant (a refusal of them is an over-refusal); a
// keystroke refused or dropped while typing is a fault whatever the sign; a number shown of
// another sign or size than the one typed is a fault; and what the window keeps (the data set,
// or the files beside the data file that a check window writes) holds exactly the number that
// the shown text means, and nothing else changed.
// Then it clicks as the user clicks: into each control a refused text ("1,5") is typed and left
// being edited, and the window's settling buttons (its OK or calculation; a save or an export
// with one box and one grid cell) are pressed and released with the mouse, which moves the
// focus: the window must stay open, keep and write nothing (what it keeps as before, the files
// it writes untouched: their times are set back before the click), show what it showed (a
// calculation not run; the main window's run counted in place of starting it) and show the
// control's sign. A sign that stands for a control not shown (after a change of page) is a
// fault, and so is a refusal that stands after a data set was opened (opened()).
//
// It walks the windows with the layout audit's walker: it is the walker's visitor of every
// window and state, as the layout audit is. With KZ_INPUT_AUDIT_TRACE set it tells every entry
// and every round on standard error; KZ_INPUT_AUDIT_ONLY names the one opener its tests run.
#pragma once
#include "design/audit/layout_audit.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QObject;
class QWidget;

namespace design::audit {

class WindowWalker;
struct Opener;

// A text of the audit's table, typed key by key (a full-width character through the input
// method, as the user with the input method on gives it) or pasted with Ctrl+V.
struct InputEntry {
    QString text;
    bool pasted = false;
    // The plain value of the table: the text is made for each control (near the value the
    // control shows, so that the window's own rules of its values let it stand).
    bool ordinary = false;
    // The plain value made so, with blanks around it (a paste copied from a page), or with
    // leading zeros to a text longer than any box's width.
    enum Form { AsIs, Padded, Long };
    Form form = AsIs;
};

// The table: the ordinary value first, typed then pasted; the ordinary value pasted with
// blanks around it and typed longer than the control's width; "ー2.5" and "−2.5" typed; then
// "abc", "1e", "1,5", "--1", "１２．５", "1e999", "-1e308", "9.99e14" and "", typed and pasted.
const std::vector<InputEntry>& inputAuditEntries();

struct InputFault {
    std::string window, control, text;
    bool pasted = false;
    std::string shown, held;
    bool signalled = false;
    std::string what;
    bool ofEntry = true;  // false: a fault of the window (a button not at hand)
};

// A box or grid column that takes free text (a name, a title, a comment): not typed into.
// `control` as in the faults ("Name", "Frame/Name", a grid's cells "Grid[*,3]"; "*" matches
// any run of characters).
struct FreeTextControl {
    const char* window;
    const char* control;
    const char* why;
};
const std::vector<FreeTextControl>& inputAuditFreeText();

// Controls whose value the window keeps only with the rest of its row (a row of a table that
// is kept once it is whole): an entry into a row that is not whole may leave what the window
// keeps as it was. A grid row that holds nothing counts so too.
const std::vector<FreeTextControl>& inputAuditWholeRows();

// Controls that the window reads when it calculates but keeps nowhere (a load it prints): what
// they show and the signal are checked, nothing kept.
const std::vector<FreeTextControl>& inputAuditUnkept();

// A control whose empty text means another value than 0, and so does a number below `below`.
struct EmptyMeaning {
    const char* window;
    const char* control;
    double value;
    const char* why;
    double below = -1e300;
};
const std::vector<EmptyMeaning>& inputAuditEmptyMeanings();

// How a window keeps what its controls show, so that the audit can read it back:
// - Page: the main window's page, stored into the data set as the main window stores it when
//   the page is left;
// - Stays: a button (`commit`) that reads the controls and writes what the window keeps, the
//   window staying open (a check window's calculation);
// - Closes: the window's OK (`commit`), which writes the data set and closes the window;
// - Nothing: the window keeps no value that outlasts it (a calculator, a chart's axes): what it
//   shows is checked, nothing it keeps.
// `sideFiles` are the extensions of the files beside the data file that hold its values (a
// check window's inputs), read with the data set.
struct InputKeeper {
    enum Kind { Page, Stays, Closes, Nothing };
    const char* window;
    Kind kind;
    const char* commit;
    std::vector<std::string> sideFiles;
    const char* why;
};
const std::vector<InputKeeper>& inputAuditKeepers();

// The buttons of a window that read its controls (an OK, a calculation, a save, an export),
// clicked with the mouse while a control holds a refused text: `primary` after a refusal in
// each control, `others` after one in one box and in one grid cell. A window not listed has
// its keeper's `commit` as its primary button. Names are the buttons' (or a toolbar action's)
// object names joined by "|".
struct SettlingButtons {
    const char* window;
    const char* primary;
    const char* others;
    const char* why;
};
const std::vector<SettlingButtons>& inputAuditSettlingButtons();

// One field of what a window keeps: the file ("data set" or a side file's extension), its
// line and its comma-separated field, as it was and as it is.
struct KeptChange {
    std::string source;
    int line = 0, field = 0;
    std::string before, after;
    // The lines of the file when the change was made: a field known at a line of a file that
    // has since gained or lost lines is no longer known there.
    int lines = -1;
    bool stale = false;
};
using KeptSnapshot = std::map<std::string, std::vector<std::string>>;
// The fields that differ; where a file gained or lost lines, the lines between the first and
// the last that differ, each field of the new lines as a change (line -1 where lines went).
std::vector<KeptChange> keptChanges(const KeptSnapshot& before, const KeptSnapshot& after);

// The number that a text shown in a control means: the whole text, ASCII blanks around it
// aside, a number in the "C" form (sign, digits, point, exponent) of ordinary size.
std::optional<double> shownNumber(const std::string& text);

// What the shown text after an entry says, and what the window must then keep.
struct EntryVerdict {
    std::string fault;          // empty: the control shows an allowed outcome
    bool keepsEarlier = false;  // the control shows its earlier value: nothing may change
    bool empty = false;         // the control is left empty: it keeps its empty meaning
    double value = 0;           // otherwise the value it must keep (for an empty one, its meaning)
    bool same = false;          // the value is the one the control held before
};
// The outcome of an entry (`typed`, the text of `entry` made for the control) in a control
// that showed `earlier` and shows `shown` once left, with or without the refusal's sign drawn
// for it; `emptyValue` is what the control means when empty. `keyRefused`: a keystroke or a
// paste changed nothing while it was typed (the control refused it).
// A number typed below `emptyBelow` means `emptyValue` too.
EntryVerdict judgeEntry(const InputEntry& entry, const QString& typed, const std::string& earlier,
                        const std::string& shown, bool signalled, double emptyValue, bool keyRefused = false,
                        double emptyBelow = -1e300);

// Whether what the window keeps holds the verdict's value. `changes` are the changes that the
// entry answers for; `fields` the fields where the control's value is known to be kept (from
// its earlier entries), as they are now. Where none is known yet, a changed field that holds
// the value is one (`learnt`). `newRow`: the entry went into a grid row that held nothing, which
// a window may keep only once the row is whole.
struct KeptVerdict {
    std::string fault;  // empty: it holds the value; else what it holds
    std::vector<KeptChange> learnt;
};
KeptVerdict judgeKept(const EntryVerdict& verdict, const std::vector<KeptChange>& changes,
                      const std::vector<KeptChange>& fields, bool newRow);

class InputAudit : public WindowVisitor {
public:
    InputAudit();
    ~InputAudit() override;
    InputAudit(const InputAudit&) = delete;
    InputAudit& operator=(const InputAudit&) = delete;

    // Every control of the window as it is shown now that was not tried before: all the
    // entries, where the window stays open; this round's entry, where its OK closes it.
    void visit(QWidget* window, const std::string& view) override;
    void addFault(const std::string& window, const std::string& control, const std::string& what) override;

    // Opens the window of `o` through the walker as often as its trials need: once, or once
    // for each entry of the table where the window's OK writes what it keeps and closes it.
    void run(WindowWalker& walker, const Opener& o);
    // What the walker does before it closes a window: a window whose OK writes what it keeps
    // is closed by its OK while it is being tried.
    void beforeClose(QWidget* window);
    // The main window's pages are walked as the main window's opener.
    void beginMainWindow();

    // A box shown while a control was tried (by the notifier).
    void boxShown(const std::string& text);
    // Before 開く in the window: a refusal left standing in its first number box shown; after
    // it: no refusal of the data set before may stand.
    void beforeOpen(QWidget* window);
    void opened(QWidget* window);

    // How the windows keep their values (the program's by default).
    std::vector<InputKeeper> keepers = inputAuditKeepers();

    int windows() const { return static_cast<int>(windowsSeen_.size()); }
    int controls() const { return controls_; }
    int texts() const { return texts_; }
    const std::vector<InputFault>& faults() const { return faults_; }
    // "input audit: W windows, C controls, T texts, F faults"
    std::string summary() const;
    // One line per fault: window | control | text typed or pasted | shown | held | signal | what.
    static std::string line(const InputFault& f);
    // Prints the summary and the faults; true when there are none.
    bool report() const;

    struct Control;
    struct Trial;
    class Watchdog;

private:
    // From the first window on, no window is drawn while the audit lives.
    void stopDrawing();
    void tryInPlace(QWidget* window, const InputKeeper& keeper, Control& c);
    // A grid cell that a lock rule locks: its row's choice that frees it, made in the grid.
    void unlock(QWidget* window, Control& c);
    Trial enter(QWidget* window, Control& c, std::size_t entry, int index);
    KeptSnapshot snapshot(const InputKeeper& keeper) const;
    void commit(QWidget* window, const InputKeeper& keeper);
    // Judges the trial's entry and what the window keeps; learns the fields that hold its value
    // where `learn` (the changes are the trial's alone).
    void judge(Trial& t, const std::vector<KeptChange>& changes, std::vector<KeptChange>& fields, bool learn);
    void endRound(const KeptSnapshot& before);
    std::vector<Control> controlsOf(QWidget* window);
    // A refused text typed into each control, left being edited, and a mouse click on each of
    // the window's settling buttons (inputAuditSettlingButtons): the window must stay open, keep
    // and write nothing, show what it showed, start no calculation and show the control's sign.
    void clickSettling(QWidget* window, const InputKeeper& keeper, std::vector<Control>& found);
    // False where the click closed the window.
    bool clickAfterRefusal(QWidget* window, const InputKeeper& keeper, Control& c, const std::string& button);
    // No sign stands for a control that is not shown.
    void checkSigns(QWidget* window);
    void fault(const Trial& t, const std::string& held, const std::string& what);

    std::unique_ptr<Watchdog> watchdog_;
    std::unique_ptr<QObject> undrawn_;
    std::string scope_;  // the opener whose windows are tried
    std::set<std::string> windowsSeen_, tried_, lockedColumns_;
    int controls_ = 0, texts_ = 0, keptChecks_ = 0;
    std::vector<InputFault> faults_;
    std::set<std::string> faultKeys_;
    std::vector<std::string> boxes_;
    // The rounds of a window closed by its OK: the entry of the round, the trials of the
    // round, and the fields each control changed when it took its ordinary value.
    int round_ = -1, rounds_ = 1;
    std::vector<Trial> roundTrials_;
    std::map<std::string, std::vector<KeptChange>> mapped_;
    std::map<std::string, int> indexOf_;
    std::set<std::string> enteredInRound_, ordinaryUsed_;
    const InputKeeper* roundKeeper_ = nullptr;
    std::string roundWindow_;
    bool committed_ = false;
    std::vector<std::string> commitBoxes_;
    std::set<std::string> clicked_;  // window|button|box, window|button|grid: the other buttons tried
};

}  // namespace design::audit
