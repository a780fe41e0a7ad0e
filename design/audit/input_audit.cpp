#include "design/audit/input_audit.h"

#include "design/audit/layout_audit_program.h"
#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "design/model/projectfile_io.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/number_boxes.h"
#include "design/widgets/refusal_signal.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>
#include <utility>

namespace design::audit {

namespace fs = std::filesystem;

// ---- The table and the lists --------------------------------------------------------------

const std::vector<InputEntry>& inputAuditEntries() {
    static const std::vector<InputEntry> entries = [] {
        std::vector<InputEntry> e = {{QString(), false, true},
                                     {QString(), true, true},
                                     {QString(), true, true, InputEntry::Padded},
                                     {QString(), false, true, InputEntry::Long},
                                     {QString::fromUtf8("ー2.5"), false, false},
                                     {QString::fromUtf8("−2.5"), false, false}};
        for (const char* text : {"abc", "1e", "1,5", "--1", "１２．５", "1e999", "-1e308", "9.99e14", ""})
            for (const bool pasted : {false, true}) e.push_back({QString::fromUtf8(text), pasted, false});
        return e;
    }();
    return entries;
}

const std::vector<FreeTextControl>& inputAuditFreeText() {
    static const std::vector<FreeTextControl> free = {
        {"Form1", "frame_0_0/txt_gm1_0", "the job name"},
        {"Form1", "Fra_Case/txt_gm1_8", "the name of a tide level"},
        {"Form1", "Fra_Case/txt_gm1_9", "the name of a tide level"},
        {"Form1", "Fra_Case/txt_gm1_10", "the name of a tide level"},
        {"Form1", "Fra_Case/txt_gm1_11", "the name of a tide level"},
        {"Form1", "Fra_Names_*/txt_gm1B_*", "the names of the states and directions on the reports"},
        {"Form1", "*Pflg_gm9_*[*,1]", "the name of an other force"},
        {"Form1", "*PGrid_Tsunami*[*,0]", "the name of a tide level"},
        {"FrmGenGai", "*P_Grid_*[*,1]", "the name of an other force"},
        {"FrmFU", "Txt_Inp_2", "the name of the ballast"},
        {"FrmFU", "Txt_Inp_5", "the name of the first stabiliser"},
        {"FrmFU", "Txt_Inp_12", "the name of the second stabiliser"},
        {"FrmFU", "Txt_Inp_16", "the name of the arbitrary load"},
        {"FrmBlkNin", "Frame1/txt_NB_0", "the name of the block"},
        {"FrmBlkKuk", "fra_gm_0/txt_RA_0", "the name of the block"},
        {"FrmBlkKuk", "fra_gm_1/txt_RB_0", "the name of the block"},
        {"FrmBlkKsn", "fra_fm2_0/txt_KS1_0", "the name of the block"},
        {"FrmBlkSlopKsn", "fra_fm2_0/txt_KS1_0", "the name of the block"},
        {"FrmBlkKsn", "*Pflg_Ks[*,1]", "the name of a fill layer"},
        {"FrmBlkSlopKsn", "*Pflg_Ks[*,1]", "the name of a fill layer"},
        {"FrmBlkSho", "Txt_SHB_0", "the name of the block"},
        {"Custom1", "*Text1_*", "the titles of the load cases"},
        {"frmSettle", "*TxtC_*", "the user's row texts of the summary"},
    };
    return free;
}

const std::vector<FreeTextControl>& inputAuditWholeRows() {
    static const std::vector<FreeTextControl> rows = {
        {"Form1", "Fra_SeruLoad/Txt_seru_*",
         "a load layer of the pull-out check is kept only with its two levels apart and a unit weight"},
    };
    return rows;
}

const std::vector<FreeTextControl>& inputAuditUnkept() {
    static const std::vector<FreeTextControl> unkept = {
        {"frmSuberi", "PLKGrd[*,1]",
         "the vertical load of a case is read by the calculation and printed, kept nowhere"},
        {"frmSuberi", "PLKGrd[*,2]",
         "the horizontal load of a case is read by the calculation and printed, kept nowhere"},
    };
    return unkept;
}

const std::vector<EmptyMeaning>& inputAuditEmptyMeanings() {
    static const std::vector<EmptyMeaning> meanings = {
        {"Form1", "Fra_Anka_2/Txt_Anka_0", 1.0, "the anchor angle is stored as 1.0 where it reads below 0.0001"},
        {"FrmBlkNin", "Frame1/txt_NB_6", 1.0, "the weight length is kept, and shown, as 1.0 where it reads below 0.0001",
         0.0001},
        {"FrmBlkNin", "Frame1/txt_NB_7", 1.0,
         "the per-metre length is kept, and shown, as 1.0 where it reads below 0.0001", 0.0001},
    };
    return meanings;
}

const std::vector<InputKeeper>& inputAuditKeepers() {
    using K = InputKeeper;
    static const std::vector<InputKeeper> keepers = {
        {"Form1", K::Page, "", {}, "a page is stored into the data set when it is left"},
        // The dialogs and block editors: their OK writes the data set.
        {"FrmPSafetyFactor", K::Closes, "Cmd_End_0", {}, "終了 writes the partial factors"},
        {"FrmPsfH30", K::Closes, "Command1_0", {}, "終了 writes the partial factors"},
        {"FrmUragome", K::Closes, "Command1_0", {}, "終了 writes the berm"},
        {"FrmInpHatT", K::Closes, "Cmd_Hat_0", {}, "終了 writes the pressure intensities"},
        {"FrmGenGai", K::Closes, "Cmd_End_0", {}, "終了 writes the forces of the limit states or the trial"},
        {"FrmBlkNin", K::Closes, "cmd_NB_0", {}, "終了 writes the block"},
        {"FrmBlkKuk", K::Closes, "cmd_gm_0", {}, "終了 writes the block"},
        {"FrmBlkKsn", K::Closes, "cmd_fm2_2", {}, "終了 writes the block"},
        {"FrmBlkKsnSL",
         K::Closes,
         "Command1_0",
         {},
         "終了 gives the slits to the caisson editor, whose 終了 writes them"},
        {"FrmBlkSlopKsn", K::Closes, "cmd_fm2_2", {}, "終了 writes the block"},
        {"FrmBlkSho", K::Closes, "Cmd_SHB_0", {}, "登録 writes the block"},
        {"FrmTuWtl", K::Closes, "CmdEnd", {}, "終了 writes the time window of the calculation into the data set"},
        {"frmSettle", K::Closes, "cmnClose", {"VEXMTM.DAT"}, "終 了 writes the user's entries into VEXMTM.DAT"},
        // The check windows: their calculation writes their inputs beside the data file.
        {"FrmFU", K::Stays, "Command1", {".KFD"}, "計算 writes the inputs into <data>.KFD"},
        {"frmSuberi", K::Stays, "Command2", {".SBL"}, "計算 writes the inputs into <data>.SBL"},
        {"frmHarbors",
         K::Stays,
         "cmnMakePDT|CmdRLP_0",
         {".SBB", ".SBF"},
         "帳票作成 writes the slope inputs into <data>.SBB and the Bishop factors into <data>.SBF; in the trial's "
         "window, which makes no page, the export writes the slope inputs"},
        {"frmFishingPort", K::Stays, "cmnMakePDT", {"VEXHSK.DAT"}, "帳票作成 writes the chart values into VEXHSK.DAT"},
        // Windows that keep nothing of what is typed into them.
        {"FrmCalL", K::Nothing, "", {}, "the wave-length calculator shows what it computes and keeps nothing"},
        {"FrmTuWtlInf", K::Nothing, "", {}, "the axes of the chart last while the chart is open"},
        {"FrmTrialSp", K::Nothing, "", {}, "the steps of a dimension trial are read when the trial runs"},
        {"FrmMovXY",
         K::Nothing,
         "",
         {},
         "the shift moves the points of the blocks by the value: the data set holds the moved points"},
        {"frmFai", K::Nothing, "", {}, "the friction angles go to the ground page's worksheet, outside the data file"},
        {"FrmTuWtlResRank", K::Nothing, "", {}, "the rank is used by the report written at once and kept nowhere"},
    };
    return keepers;
}

const std::vector<SettlingButtons>& inputAuditSettlingButtons() {
    static const std::vector<SettlingButtons> buttons = {
        {"Form1", "Toolbar1_5", "Toolbar1_3", "計算・帳票作成 calculates from the pages, 上書き保存 writes them"},
        {"frmHarbors", "cmnMakePDT|CmdRLP_0", "CmdRLP_1", "帳票作成 and the two exports read the boxes and the grid"},
        {"frmFishingPort", "cmnMakePDT", "cmdG", "帳票作成 and the chart read the grid"},
        {"FrmCalL", "Command1", "Command3", "each calculation reads the boxes"},
        {"FrmMovXY", "Command1_0", "", "OK moves the points by the boxes' values"},
        {"FrmTuWtlResRank", "Command1", "", "OK takes the rank of the report"},
    };
    return buttons;
}

// ---- Texts and numbers --------------------------------------------------------------------

namespace {

constexpr const char* kOverRefusal = "not taken as meant: a plain number refused";

// The half-width form of the full-width digits, signs, point and "ｅ" of a text, and "-" for
// the minus signs and dashes an input method or a page gives ("ー" and "ｰ" first or after the
// exponent's letter, where they stand as a sign), the blanks around it gone: the number a
// Japanese user means by the text.
QString inputHalfWidth(const QString& text) {
    QString out;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        const QString head = out.trimmed();
        const bool signPlace = head.isEmpty() || head.endsWith(QLatin1Char('e')) || head.endsWith(QLatin1Char('E'));
        if (c >= u'０' && c <= u'９')
            out += QChar(u'0' + (c - u'０'));
        else if (c == u'．')
            out += QLatin1Char('.');
        else if (c == u'－' || c == u'−' || c == u'﹣' || (c >= 0x2010 && c <= 0x2015) ||
                 ((c == u'ー' || c == u'ｰ') && signPlace))
            out += QLatin1Char('-');
        else if (c == u'＋')
            out += QLatin1Char('+');
        else if (c == u'ｅ' || c == u'Ｅ')
            out += QLatin1Char('e');
        else
            out += ch;
    }
    return out.trimmed();
}

// The smallest step of the last digit a number text shows ("12.500" 0.001, "9.99e+14" 1e12).
double inputShownStep(const std::string& text) {
    const std::string t = platform::trimAscii(text);
    const std::size_t e = t.find_first_of("eE");
    const std::string mantissa = t.substr(0, e);
    int exponent = 0;
    if (e != std::string::npos) exponent = std::atoi(t.c_str() + e + 1);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    return std::pow(10.0, exponent - decimals);
}

// A field of a kept file without the quotes of a text.
std::string inputUnquoted(const std::string& field) {
    const std::string t = platform::trimAscii(field);
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') return t.substr(1, t.size() - 2);
    return t;
}

bool inputFieldHolds(const std::string& field, double value, bool emptyAllowed) {
    const std::string t = inputUnquoted(field);
    if (t.empty()) return emptyAllowed;
    if (t == platform::formatReal15(value)) return true;
    const auto v = platform::parseReal(t);
    return v && *v == value;
}

std::vector<std::string> inputSplit(const std::string& line) {
    std::vector<std::string> fields;
    std::string f;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            fields.push_back(f);
            f.clear();
        } else {
            f += c;
        }
    }
    fields.push_back(f);
    return fields;
}

std::string inputDescribe(const std::vector<KeptChange>& changes) {
    if (changes.empty()) return "nothing changed";
    std::ostringstream s;
    for (std::size_t i = 0; i < changes.size() && i < 3; ++i) {
        const KeptChange& c = changes[i];
        if (i) s << "; ";
        s << c.source;
        if (c.line >= 0) s << " line " << c.line + 1 << " field " << c.field + 1;
        s << " \"" << c.before << "\" -> \"" << c.after << "\"";
    }
    if (changes.size() > 3) s << "; and " << changes.size() - 3 << " more";
    return s.str();
}

}  // namespace

std::optional<double> shownNumber(const std::string& text) {
    const std::string t = platform::trimAscii(text);
    static const std::regex form(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    if (t.empty() || !std::regex_match(t, form)) return std::nullopt;
    const auto v = platform::parseReal(t);
    if (!v || !platform::ordinarySize(*v)) return std::nullopt;
    return v;
}

std::vector<KeptChange> keptChanges(const KeptSnapshot& before, const KeptSnapshot& after) {
    std::vector<KeptChange> changes;
    std::set<std::string> sources;
    for (const auto& [k, v] : before) sources.insert(k);
    for (const auto& [k, v] : after) sources.insert(k);
    static const std::vector<std::string> none;
    for (const std::string& src : sources) {
        const auto bi = before.find(src), ai = after.find(src);
        const std::vector<std::string>& a = bi == before.end() ? none : bi->second;
        const std::vector<std::string>& b = ai == after.end() ? none : ai->second;
        if (a.size() == b.size()) {
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (a[i] == b[i]) continue;
                const auto fa = inputSplit(a[i]), fb = inputSplit(b[i]);
                if (fa.size() != fb.size()) {
                    changes.push_back({src, static_cast<int>(i), -1, a[i], b[i]});
                    continue;
                }
                for (std::size_t f = 0; f < fa.size(); ++f)
                    if (fa[f] != fb[f])
                        changes.push_back(
                            {src, static_cast<int>(i), static_cast<int>(f), fa[f], fb[f], static_cast<int>(b.size())});
            }
            continue;
        }
        // Lines came or went: the new lines between the first and the last that differ.
        std::size_t head = 0;
        while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
        std::size_t tail = 0;
        while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
            ++tail;
        for (std::size_t i = head; i < b.size() - tail; ++i)
            for (const std::string& f : inputSplit(b[i])) changes.push_back({src, -1, -1, {}, f});
        if (b.size() - tail == head) changes.push_back({src, -1, -1, a[head], {}});
    }
    return changes;
}

EntryVerdict judgeEntry(const InputEntry& entry, const QString& typed, const std::string& earlier,
                        const std::string& shown, bool signalled, double emptyValue, bool keyRefused,
                        double emptyBelow) {
    EntryVerdict v;
    const QString half = inputHalfWidth(typed);
    // The number meant: the text's number, its full-width characters and minus signs read as
    // the half-width ones (one below what the control keeps as its empty meaning, that meaning).
    std::optional<double> meant = shownNumber(half.toStdString());
    if (meant && *meant < emptyBelow) meant = emptyValue;
    const bool emptyText = half.isEmpty();
    const bool earlierEmpty = platform::trimAscii(earlier).empty();
    const std::optional<double> before = earlierEmpty ? std::optional<double>(emptyValue) : shownNumber(earlier);
    auto showsNumber = [&](double value) {
        const auto s = shownNumber(shown);
        return s && std::fabs(*s - value) <= inputShownStep(shown) / 2 * (1 + 1e-9) + std::fabs(value) * 1e-15;
    };
    // A plain value, and the full-width form of one, are to be taken as meant.
    const bool plain = entry.ordinary || typed == QString::fromUtf8("１２．５");
    auto withKey = [&](EntryVerdict r) {
        // A keystroke or a paste that changed nothing while typed is a fault, whatever follows.
        if (keyRefused)
            r.fault = std::string(entry.pasted ? "the paste was refused while typing"
                                               : "a keystroke was refused while typing") +
                      (r.fault.empty() ? std::string() : " (" + r.fault + ")");
        return r;
    };
    // The earlier value, shown again (in the control's own format).
    const std::optional<double> shownValue = shownNumber(shown);
    if (shown == earlier || (shownValue && !earlierEmpty && before && *shownValue == *before)) {
        v.keepsEarlier = true;
        // Not taken, unless the text means what the control held.
        // (The number meant may show as the earlier value in the control's own format:
        // "24.001" in a box of two decimals.)
        const bool same = (emptyText && before && *before == emptyValue) || (meant && before && *meant == *before) ||
                          (meant && showsNumber(*meant));
        if (!same && plain) v.fault = kOverRefusal;
        else if (!same && !signalled) v.fault = "not taken, without the drawn sign";
        return withKey(v);
    }
    if (platform::trimAscii(shown).empty()) {
        v.empty = true;
        v.value = emptyValue;
        v.same = before && *before == emptyValue;
        if (!emptyText) v.fault = "left empty by a text that is not empty";
        return withKey(v);
    }
    const std::optional<double> s = shownNumber(shown);
    if (s) {
        v.value = *s;
        v.same = before && *before == *s;
    }
    if (emptyText) {
        // An empty control may show the value that its empty text means.
        if (!s || *s != emptyValue) v.fault = "shows a number other than the meaning of an empty control";
        return withKey(v);
    }
    if (meant && showsNumber(*meant)) return withKey(v);
    if (s && meant) {
        const bool otherSign = (*s < 0) != (*meant < 0) && *s != 0 && *meant != 0;
        const bool otherSize = *s != 0 && *meant != 0 && std::fabs(std::log10(std::fabs(*s / *meant))) >= 0.5;
        v.fault = otherSign   ? "shows a number of another sign than the one typed"
                  : otherSize ? "shows a number of another size than the one typed"
                              : "shows another number than the one meant";
    } else if (s) {
        v.fault = "shows a number that the text does not mean, not its earlier value";
    } else {
        v.fault = "shows a text that is not a number of ordinary size";
    }
    return withKey(v);
}

KeptVerdict judgeKept(const EntryVerdict& verdict, const std::vector<KeptChange>& changes,
                      const std::vector<KeptChange>& fields, bool newRow) {
    KeptVerdict k;
    if (verdict.keepsEarlier) {
        if (!changes.empty()) k.fault = inputDescribe(changes);
        return k;
    }
    // A grid row left empty is no longer kept: its fields may hold what they held.
    if (newRow && verdict.empty) return k;
    const double target = verdict.value;
    const bool known = std::any_of(fields.begin(), fields.end(), [](const KeptChange& f) { return !f.stale; });
    if (known) {
        for (const KeptChange& f : fields)
            if (!f.stale && !inputFieldHolds(f.after, target, verdict.empty)) {
                k.fault = inputDescribe({f});
                return k;
            }
        return k;
    }
    // Not yet known where the control's value is kept: in a field that changed to it.
    bool holds = false;
    for (const KeptChange& c : changes)
        if (inputFieldHolds(c.after, target, verdict.empty)) {
            holds = true;
            if (c.line >= 0) k.learnt.push_back(c);
        }
    if (holds) return k;
    // Nothing changed: right where the value is the one kept already, or where a new row of
    // a grid is kept only once it is whole.
    if (changes.empty() && (verdict.same || newRow)) return k;
    k.fault = inputDescribe(changes);
    return k;
}

// ---- The audit ----------------------------------------------------------------------------

struct InputAudit::Control {
    std::string key, window, name;
    QPointer<QLineEdit> box;
    QPointer<QAbstractItemView> view;
    EditGrid* grid = nullptr;
    int row = -1, column = -1;
    bool newRow = false;  // a grid row that holds nothing yet
    bool unkept = false;  // read by the window, kept nowhere
    double emptyValue = 0, emptyBelow = -1e300;
    // A grid cell that a lock rule locks in its row: the choices of the row that free it (a
    // column and its item each), made through the grid before the cell is tried, and the texts
    // that the row's choice cells held then, given back after it.
    std::vector<std::pair<int, QString>> unlocks, heldChoices;
    QWidget* widget() const { return box ? static_cast<QWidget*>(box.data()) : static_cast<QWidget*>(view.data()); }
    std::string shown() const {
        if (grid) return view ? grid->text(row, column).toStdString() : std::string();
        return box ? box->text().toStdString() : std::string();
    }
};

struct InputAudit::Trial {
    std::string window, control, key;
    std::size_t entry = 0;
    QString typed;
    std::string earlier, shown;
    bool signalled = false, newRow = false, unkept = false;
    std::vector<std::string> boxes;
    EntryVerdict verdict;
};

namespace {

const InputKeeper* inputKeeperOf(const std::vector<InputKeeper>& keepers, const std::string& window) {
    for (const InputKeeper& k : keepers)
        if (window == k.window) return &k;
    return nullptr;
}

const InputKeeper& inputUnknownKeeper() {
    static const InputKeeper k{"", InputKeeper::Nothing, "", {}, "not in the audit's table"};
    return k;
}

void inputKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (!to) return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(to, &release);
}

// The widget that takes the keys: the one with the focus, else the control itself.
QWidget* inputKeyTarget(QWidget* control) {
    QWidget* f = QApplication::focusWidget();
    if (f && (f == control || control->isAncestorOf(f))) return f;
    return control;
}

// One keystroke of the text: a Latin character as its key, any other through the input
// method (a full-width digit typed with the input method on).
void inputType(QWidget* control, QChar ch) {
    QWidget* to = inputKeyTarget(control);
    if (ch.unicode() < 0x80) {
        inputKey(to, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
        return;
    }
    // The input method shows the character as it is being composed, then commits it to the
    // control that has the focus by then (a grid opens its editor on the composition).
    QInputMethodEvent compose(QString(ch), {});
    QApplication::sendEvent(to, &compose);
    QInputMethodEvent commit;
    commit.setCommitString(QString(ch));
    QApplication::sendEvent(inputKeyTarget(control), &commit);
}

void inputFocus(QWidget* window, QWidget* w) {
    if (!window->isActiveWindow()) window->activateWindow();
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (QApplication::focusWidget() != w) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &in);
    }
}

void inputLeave(QWidget* window, QWidget* w) {
    const bool hadFocus = QApplication::focusWidget() == w || w->isAncestorOf(QApplication::focusWidget());
    window->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (!hadFocus || QApplication::focusWidget() == w || w->isAncestorOf(QApplication::focusWidget())) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &out);
        QApplication::processEvents();
    }
}

// Closes every modal window other than `keep` that opens while `act` runs (a window that a
// calculation opens): the audit types into the window it tries, not into others.
void inputGuarded(QWidget* keep, const std::function<void()>& act) {
    QTimer guard;
    guard.setInterval(20);
    QObject::connect(&guard, &QTimer::timeout, [keep] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == keep || qobject_cast<QMessageBox*>(m)) return;
        if (auto* d = qobject_cast<QDialog*>(m))
            d->reject();
        else
            m->close();
    });
    guard.start();
    act();
    guard.stop();
}

// Chooses `item` in the choice cell (r, column) as the user does: F2 opens the cell's list, the
// arrow keys move to the item, and leaving the cell keeps it.
void inputChoose(QWidget* window, EditGrid& g, int r, int column, const QString& item) {
    if (g.text(r, column) == item) return;
    g.setCurrentCell(r, column);
    if (!window->isActiveWindow()) window->activateWindow();
    g.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    inputKey(&g, Qt::Key_F2, Qt::NoModifier, QString());
    auto* list = qobject_cast<QComboBox*>(g.indexWidget(g.model()->index(r, column)));
    if (!list) return;
    const int target = list->findText(item, Qt::MatchExactly);
    for (int i = 0; i <= list->count() && list->currentIndex() != target; ++i)
        inputKey(list, list->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier, QString());
    g.commitEdit();
    QApplication::processEvents();
}

// The choices of row `r` (a column and its item each, one or two) that free its cell of
// `column` from the lock rules: the items of the row's choice columns chosen as the user
// chooses them, one column's and then two columns' together (left to right, so that a choice
// may free the next choice cell), the row's choices given back their texts after each try (as
// the program sets a cell).
using InputChoices = std::vector<std::pair<int, QString>>;
std::optional<InputChoices> inputUnlockingChoices(QWidget* window, EditGrid& g, int r, int column) {
    InputChoices held, items;
    for (int cc = g.fixedColumns(); cc < g.columnCount(); ++cc) {
        if (g.choices(cc).isEmpty()) continue;
        held.emplace_back(cc, g.text(r, cc));
        // A choice cell locked now may be freed by the choice before it.
        if (g.isColumnShown(cc))
            for (const QString& item : g.choices(cc)) items.emplace_back(cc, item);
    }
    auto frees = [&](const InputChoices& choices) {
        for (const auto& [cc, item] : choices) inputChoose(window, g, r, cc, item);
        const bool freed = g.isEditable(r, column);
        for (const auto& [cc, was] : held) g.setText(r, cc, was);
        return freed;
    };
    for (const auto& one : items)
        if (frees({one})) return InputChoices{one};
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (items[i].first != items[j].first && frees({items[i], items[j]})) return InputChoices{items[i], items[j]};
    return std::nullopt;
}

// The text of a line edit that takes the keys of a control (a box, a grid's open editor) and
// its selection, before and after a keystroke or a paste.
struct InputTextState {
    bool edit = false;
    int size = 0, selected = 0;
};
InputTextState inputTextState(QWidget* control) {
    auto* e = qobject_cast<QLineEdit*>(inputKeyTarget(control));
    if (!e) return {};
    return {true, static_cast<int>(e->text().size()), static_cast<int>(e->selectedText().size())};
}

// Whether a keystroke or a paste of `added` characters was taken: the text it went into grew
// by them (in place of what was selected). A grid's cell without an open editor opens one with
// the key.
bool inputTook(const InputTextState& was, const InputTextState& now, int added) {
    if (!now.edit) return !was.edit;
    if (!was.edit) return now.size == added;
    return now.size == was.size - was.selected + added;
}

// A plain value's text longer than any box's width: leading zeros before its digits.
QString inputLongText(const QString& plain) {
    constexpr int kLongTextLength = 20;
    const bool sign = plain.startsWith(QLatin1Char('-'));
    const QString digits = sign ? plain.mid(1) : plain;
    return (sign ? QStringLiteral("-") : QString()) +
           QString(std::max<int>(1, kLongTextLength - static_cast<int>(plain.size())), QLatin1Char('0')) + digits;
}

// The ordinary value of the table for a control showing `earlier`: the value it shows moved
// by `steps` of its last digit (or 1 and `steps` thousandths where it shows no number).
QString inputOrdinaryText(const std::string& earlier, int steps) {
    const auto v = shownNumber(earlier);
    if (!v) return QString::fromStdString(platform::formatFixed(1 + steps * 0.001, 3));
    const std::string t = platform::trimAscii(earlier);
    const std::size_t point = t.find('.');
    int decimals = point == std::string::npos || t.find_first_of("eE") != std::string::npos
                       ? 0
                       : static_cast<int>(t.size() - point - 1);
    // At most two decimals, so that a box that shows fewer than it was given shows the
    // value as typed.
    decimals = std::min(decimals, 2);
    return QString::fromStdString(platform::formatFixed(*v + steps * std::pow(10.0, -decimals), decimals));
}

}  // namespace

// A window that no longer answers (a loop that a value sends round for ever) is a fault the
// audit cannot go on from: when no entry has ended for kInputHangSeconds, the watchdog prints
// the faults found so far and this one, and ends the process with a failure.
class InputAudit::Watchdog {
public:
    static constexpr int kInputHangSeconds = 60;
    Watchdog() : thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void entering(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex_);
        current_ = what;
        ++beat_;
    }
    void faultFound(const std::string& line, const std::string& summary) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
        summary_ = summary;
    }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        long seen = -1;
        while (!stop_) {
            seen = beat_;
            wake_.wait_for(lock, std::chrono::seconds(kInputHangSeconds), [&] { return stop_ || beat_ != seen; });
            if (stop_ || beat_ != seen || current_.empty()) continue;
            std::cout << summary_ << " before the audit stopped\n";
            for (const std::string& l : lines_) std::cout << "  FAULT: " << l << "\n";
            std::cout << "  FAULT: " << current_ << " | the window does not answer for " << kInputHangSeconds
                      << " s: the audit ends here" << std::endl;
            std::_Exit(1);
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    long beat_ = 0;
    std::string current_, summary_ = "input audit";
    std::vector<std::string> lines_;
    std::thread thread_;
};

namespace {

// No window is drawn while the audit lives: what a control shows is read from the control,
// and the thousands of entries would otherwise draw the windows as often.
class InputUndrawn : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest;
    }
};

}  // namespace

InputAudit::InputAudit() : watchdog_(std::make_unique<Watchdog>()) {}

InputAudit::~InputAudit() {
    if (undrawn_ && QApplication::instance()) QApplication::instance()->removeEventFilter(undrawn_.get());
}

void InputAudit::stopDrawing() {
    if (undrawn_ || !QApplication::instance()) return;
    undrawn_ = std::make_unique<InputUndrawn>();
    QApplication::instance()->installEventFilter(undrawn_.get());
}

void InputAudit::addFault(const std::string& window, const std::string& control, const std::string& what) {
    InputFault f{window, control, "", false, "", "", false, what, false};
    if (!faultKeys_.insert(line(f)).second) return;
    faults_.push_back(f);
    watchdog_->faultFound(line(f), summary());
}

void InputAudit::fault(const Trial& t, const std::string& held, const std::string& what) {
    const InputEntry& e = inputAuditEntries()[t.entry];
    InputFault f{t.window, t.control, t.typed.toStdString(), e.pasted, t.shown, held, t.signalled, what};
    if (!t.boxes.empty()) f.what += " (box \"" + QString::fromStdString(t.boxes.front()).left(40).toStdString() + "\")";
    if (!faultKeys_.insert(line(f)).second) return;
    faults_.push_back(f);
    watchdog_->faultFound(line(f), summary());
}

void InputAudit::boxShown(const std::string& text) { boxes_.push_back(text); }

std::string InputAudit::summary() const {
    std::ostringstream s;
    s << "input audit: " << windows() << " windows, " << controls_ << " controls, " << texts_ << " texts, "
      << faults_.size() << " faults";
    return s.str();
}

std::string InputAudit::line(const InputFault& f) {
    if (!f.ofEntry) return f.window + " | " + f.control + " | " + f.what;
    std::ostringstream s;
    s << f.window << " | " << f.control << " | " << (f.pasted ? "pasted" : "typed") << " \"" << f.text
      << "\" | shows \"" << f.shown << "\" | holds " << f.held << " | sign " << (f.signalled ? "yes" : "no") << " | "
      << f.what;
    return s.str();
}

bool InputAudit::report() const {
    std::cout << summary() << "\n";
    std::cout << "  (" << keptChecks_ << " of the texts checked against what their window keeps)\n";
    // The grid columns locked wherever they were found (a column tried in another state is
    // not one of them).
    std::vector<std::string> locked;
    for (const std::string& c : lockedColumns_)
        if (!tried_.count(c)) locked.push_back(c);
    if (!locked.empty())
        std::cout << "  (" << locked.size()
                  << " grid columns locked in the rows tried, by no choice of theirs freed: no number typed there)\n";
    if (std::getenv("KZ_INPUT_AUDIT_TRACE"))
        for (const std::string& c : locked) std::cout << "  locked: " << c << "\n";
    for (const InputFault& f : faults_) std::cout << "  FAULT: " << line(f) << "\n";
    return faults_.empty();
}

std::vector<InputAudit::Control> InputAudit::controlsOf(QWidget* window) {
    std::vector<Control> found;
    const std::string wname = window->objectName().toStdString();
    auto listed = [&](const std::vector<FreeTextControl>& list, const std::string& name) {
        for (const FreeTextControl& f : list)
            if (platform::wildcardMatchNoCase(f.window, wname) && platform::wildcardMatchNoCase(f.control, name))
                return true;
        return false;
    };
    auto freeText = [&](const std::string& name) { return listed(inputAuditFreeText(), name); };
    auto wholeRow = [&](const std::string& name) { return listed(inputAuditWholeRows(), name); };
    auto meaningOf = [&](const std::string& name) {
        for (const EmptyMeaning& m : inputAuditEmptyMeanings())
            if (platform::wildcardMatchNoCase(m.window, wname) && platform::wildcardMatchNoCase(m.control, name))
                return m;
        return EmptyMeaning{"", "", 0.0, ""};
    };
    auto emptyValue = [&](const std::string& name) { return meaningOf(name).value; };
    auto emptyBelow = [&](const std::string& name) { return meaningOf(name).below; };
    auto inOtherControl = [window](QWidget* w) {
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<QAbstractItemView*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
                qobject_cast<QComboBox*>(p))
                return true;
        return false;
    };
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (!e->isVisible() || !e->isEnabled() || e->isReadOnly() || e->window() != window || inOtherControl(e))
            continue;
        Control c;
        c.window = wname;
        c.name = controlPath(e, window);
        if (freeText(c.name)) continue;
        c.key = scope_ + "|" + wname + "|" + c.name;
        c.box = e;
        c.newRow = wholeRow(c.name);
        c.unkept = listed(inputAuditUnkept(), c.name);
        c.emptyValue = emptyValue(c.name);
        c.emptyBelow = emptyBelow(c.name);
        found.push_back(std::move(c));
    }
    for (QTableView* tv : window->findChildren<QTableView*>()) {
        auto* g = dynamic_cast<EditGrid*>(tv);
        if (!g || !g->isVisible() || !g->isEnabled() || g->gridLocked() || g->window() != window) continue;
        const std::string gname = controlPath(g, window);
        const int dataRows = g->dataRowCount();
        const int last = g->fixedRows() + std::max(dataRows, 1);
        // Where the rows have headings in the fixed columns (a check point's), a row without
        // one is not in use.
        auto rowHeaded = [g](int r) {
            for (int c = 0; c < g->fixedColumns(); ++c)
                if (!g->text(r, c).trimmed().isEmpty()) return true;
            return false;
        };
        bool headed = false;
        for (int r = g->fixedRows(); r < g->rowCount() && !headed; ++r) headed = rowHeaded(r);
        for (int col = g->fixedColumns(); col < g->columnCount(); ++col) {
            if (!g->isColumnShown(col) || !g->choices(col).isEmpty()) continue;
            const std::string cname = gname + "[*," + std::to_string(col) + "]";
            if (freeText(cname)) continue;
            // The first row that holds data (a row that holds nothing where none does) in which
            // the cell can be edited.
            std::vector<int> rows, locked;
            for (int r = g->fixedRows(); r < std::min(last, g->rowCount()); ++r)
                if (!g->isRowHidden(r) && (!headed || rowHeaded(r)))
                    (g->isEditable(r, col) ? rows : locked).push_back(r);
            Control c;
            if (rows.empty() && !locked.empty()) {
                // Locked in every such row: tried where a choice of its row frees it, as the
                // user frees it; a column that no choice frees takes no number there.
                if (tried_.count(scope_ + "|" + wname + "|" + cname)) continue;
                const auto unlock = inputUnlockingChoices(window, *g, locked.front(), col);
                if (!unlock) {
                    lockedColumns_.insert(scope_ + "|" + wname + "|" + cname);
                    continue;
                }
                rows.push_back(locked.front());
                c.unlocks = *unlock;
            }
            if (rows.empty()) continue;
            c.window = wname;
            c.name = cname;
            c.key = scope_ + "|" + wname + "|" + cname;
            c.view = g;
            c.grid = g;
            c.column = col;
            c.row = rows.front();
            c.newRow = dataRows == 0 || wholeRow(cname);
            c.unkept = listed(inputAuditUnkept(), cname);
            c.emptyValue = emptyValue(cname);
            c.emptyBelow = emptyBelow(cname);
            found.push_back(std::move(c));
        }
    }
    return found;
}

KeptSnapshot InputAudit::snapshot(const InputKeeper& keeper) const {
    KeptSnapshot s;
    try {
        s["data set"] = projectDataLines(data(), kSaveDataFile);
    } catch (const pfile::FileFailure& f) {
        // A value that has no text (an infinity): the data set cannot be saved.
        s["data set"] = {"(cannot be saved: " + f.field + " holds " + f.found + ")"};
    }
    const std::string stem = data().working.DataPathStem;
    for (const std::string& ext : keeper.sideFiles) {
        // ".EXT" beside the data file; a whole name in the program folder.
        const fs::path file = ext.front() == '.' ? platform::resolvePathNoCase(fs::path(stem + ext))
                                                 : platform::resolveNoCase(data().working.ProgramFolder, ext);
        const auto lines = platform::readTextLines(file);
        s[ext] = lines ? *lines : std::vector<std::string>{"(no file)"};
    }
    return s;
}

void InputAudit::commit(QWidget* window, const InputKeeper& keeper) {
    if (keeper.kind == InputKeeper::Page) {
        if (auto* m = dynamic_cast<MainWindow*>(window)) m->storeCurrentPage(m->tabNo());
        QApplication::processEvents();
        return;
    }
    if (keeper.kind != InputKeeper::Stays) return;
    // The first of the buttons that the window shows and enables.
    QAbstractButton* b = nullptr;
    for (const QString& name : QString::fromUtf8(keeper.commit).split(QLatin1Char('|'))) {
        auto* candidate = window->findChild<QAbstractButton*>(name);
        if (candidate && candidate->isVisible() && candidate->isEnabled()) {
            b = candidate;
            break;
        }
    }
    if (!b) {
        addFault(window->objectName().toStdString(), keeper.commit, "the button that keeps the values is not at hand");
        return;
    }
    inputGuarded(window, [b] { b->click(); });
    QApplication::processEvents();
}

InputAudit::Trial InputAudit::enter(QWidget* window, Control& c, std::size_t entryIndex, int index) {
    const InputEntry& entry = inputAuditEntries()[entryIndex];
    static const bool trace = std::getenv("KZ_INPUT_AUDIT_TRACE") != nullptr;
    Trial t;
    t.window = c.window;
    t.key = c.key;
    t.entry = entryIndex;
    t.newRow = c.newRow;
    t.unkept = c.unkept;
    t.control =
        c.grid ? c.name.substr(0, c.name.find('[')) + "[" + std::to_string(c.row) + "," + std::to_string(c.column) + "]"
               : c.name;
    t.earlier = c.shown();
    t.typed = entry.text;
    if (entry.ordinary) {
        // A value of its own in the round, so that the field that holds it names the control.
        int steps = index;
        do t.typed = inputOrdinaryText(t.earlier, steps++);
        while (round_ >= 0 && !ordinaryUsed_.insert(t.typed.toStdString()).second);
        if (entry.form == InputEntry::Padded) t.typed = QStringLiteral("  ") + t.typed + QStringLiteral(" ");
        if (entry.form == InputEntry::Long) t.typed = inputLongText(t.typed);
    }
    if (trace)
        std::cerr << "input audit: " << c.window << " " << t.control << " \"" << t.earlier << "\" "
                  << (entry.pasted ? "pasted " : "typed ") << t.typed.toStdString() << std::endl;
    watchdog_->entering(c.window + " | " + t.control + " | " + (entry.pasted ? "pasted" : "typed") + " \"" +
                        t.typed.toStdString() + "\"");
    QWidget* w = c.widget();
    QApplication::processEvents();
    boxes_.clear();
    // A sign left by an earlier entry is not this entry's.
    clearRefusal(w);
    if (c.grid) c.grid->setCurrentCell(c.row, c.column);
    inputFocus(window, w);
    // A box: its text selected, as a click and Ctrl+A leave it; a grid's cell is replaced by
    // what is typed on it.
    if (!c.grid) inputKey(inputKeyTarget(w), Qt::Key_A, Qt::ControlModifier, QString());
    bool keyRefused = false;
    if (entry.pasted) {
        QApplication::clipboard()->setText(t.typed);
        const InputTextState was = inputTextState(w);
        inputKey(inputKeyTarget(w), Qt::Key_V, Qt::ControlModifier, QString());
        keyRefused = !inputTook(was, inputTextState(w), static_cast<int>(t.typed.size()));
    } else if (t.typed.isEmpty()) {
        inputKey(inputKeyTarget(w), Qt::Key_Delete, Qt::NoModifier, QString());
    } else {
        for (const QChar ch : t.typed) {
            const InputTextState was = inputTextState(w);
            inputType(w, ch);
            if (!inputTook(was, inputTextState(w), 1)) keyRefused = true;
        }
    }
    QApplication::processEvents();
    inputLeave(window, w);
    if (c.grid && c.grid->isEditing()) c.grid->commitEdit();
    QApplication::processEvents();
    t.shown = c.shown();
    // The sign as drawn: visible in the window, standing for the control, naming what it keeps.
    if (const QLabel* sign = refusalSign(window)) {
        const QWidget* of = refusalSignControl(sign);
        const QString kept = t.shown.empty() ? QStringLiteral("空欄") : QString::fromStdString(t.shown);
        t.signalled = of && (of == w || w->isAncestorOf(of)) && sign->isVisible() && sign->text().contains(kept);
    }
    t.boxes = boxes_;
    t.verdict = judgeEntry(entry, t.typed, t.earlier, t.shown, t.signalled, c.emptyValue, keyRefused, c.emptyBelow);
    // A value far from the control's own ("１２．５") that the window's rules refuse with a box
    // of their own saying why is no over-refusal; the plain value near the control's is.
    if (!entry.ordinary && !t.boxes.empty() && t.verdict.keepsEarlier && !keyRefused &&
        t.verdict.fault == kOverRefusal)
        t.verdict.fault = t.signalled ? std::string() : "not taken, without the drawn sign";
    ++texts_;
    return t;
}

void InputAudit::judge(Trial& t, const std::vector<KeptChange>& changes, std::vector<KeptChange>& fields, bool learn) {
    if (!t.verdict.fault.empty()) {
        fault(t, inputDescribe(changes), t.verdict.fault);
        return;
    }
    ++keptChecks_;
    const KeptVerdict k = judgeKept(t.verdict, changes, fields, t.newRow);
    if (!k.fault.empty()) {
        fault(t, k.fault,
              t.verdict.keepsEarlier ? "shows its earlier value, but what the window keeps changed"
                                     : "what the window keeps is not the number shown");
        return;
    }
    if (learn) fields.insert(fields.end(), k.learnt.begin(), k.learnt.end());
}

namespace {

// The fields as `after` holds them now.
void inputRefresh(std::vector<KeptChange>& fields, const KeptSnapshot& after) {
    for (KeptChange& f : fields) {
        const auto it = after.find(f.source);
        f.stale = it == after.end() || static_cast<int>(it->second.size()) != f.lines;
        if (f.stale || f.line < 0 || f.line >= static_cast<int>(it->second.size())) continue;
        const auto parts = inputSplit(it->second[static_cast<std::size_t>(f.line)]);
        if (f.field >= 0 && f.field < static_cast<int>(parts.size()))
            f.after = parts[static_cast<std::size_t>(f.field)];
    }
}

bool inputSameField(const KeptChange& a, const KeptChange& b) {
    return a.source == b.source && a.line == b.line && a.field == b.field;
}

bool inputSkipped(const InputAudit::Control& c, const InputEntry& e) {
    // An empty clipboard pastes nothing into a grid.
    return c.grid && e.pasted && e.text.isEmpty() && !e.ordinary;
}

}  // namespace

void InputAudit::tryInPlace(QWidget* window, const InputKeeper& keeper, Control& c) {
    const bool keeps = (keeper.kind == InputKeeper::Page || keeper.kind == InputKeeper::Stays) && !c.unkept;
    unlock(window, c);
    commit(window, keeper);
    KeptSnapshot before = keeps ? snapshot(keeper) : KeptSnapshot{};
    const std::string original = c.shown();
    std::vector<KeptChange> fields;
    for (std::size_t e = 0; e < inputAuditEntries().size(); ++e) {
        if (!c.widget() || !c.widget()->isVisible() || !c.widget()->isEnabled()) break;
        if (inputSkipped(c, inputAuditEntries()[e])) continue;
        Trial t = enter(window, c, e, 1);
        if (!keeps) {
            if (!t.verdict.fault.empty()) fault(t, "(the window keeps nothing)", t.verdict.fault);
            continue;
        }
        boxes_.clear();
        commit(window, keeper);
        const bool refused = !boxes_.empty();
        KeptSnapshot after = snapshot(keeper);
        inputRefresh(fields, after);
        std::vector<KeptChange> changes = keptChanges(before, after);
        if (refused && changes.empty()) {
            // The window's calculation refused the values with a box of its own (a mound
            // too thin): it kept nothing, and what the control shows is judged alone.
            if (!t.verdict.fault.empty()) fault(t, "(the window refused to keep its values)", t.verdict.fault);
        } else {
            judge(t, changes, fields, true);
        }
        before = std::move(after);
    }
    // The control is given its text again, so that the controls after it meet the window
    // as it was (without a refusal of the audit's entries standing).
    clearRefusal(c.widget());
    if (c.widget() && c.widget()->isVisible()) {
        if (c.grid) {
            c.grid->setText(c.row, c.column, QString::fromStdString(original));
            for (const auto& [cc, held] : c.heldChoices) c.grid->setText(c.row, cc, held);
        } else {
            c.box->setText(QString::fromStdString(original));
        }
        commit(window, keeper);
    }
}

void InputAudit::unlock(QWidget* window, Control& c) {
    if (!c.grid || c.unlocks.empty() || c.grid->isEditable(c.row, c.column)) return;
    c.heldChoices.clear();
    for (int cc = c.grid->fixedColumns(); cc < c.grid->columnCount(); ++cc)
        if (!c.grid->choices(cc).isEmpty()) c.heldChoices.emplace_back(cc, c.grid->text(c.row, cc));
    for (const auto& [cc, item] : c.unlocks) inputChoose(window, *c.grid, c.row, cc, item);
    if (!c.grid->isEditable(c.row, c.column))
        addFault(c.window, c.name, "locked in its row, and the choices that freed it made in the grid do not");
}

void InputAudit::visit(QWidget* window, const std::string& view) {
    stopDrawing();
    QApplication::processEvents();
    const std::string wname = window->objectName().toStdString();
    windowsSeen_.insert(wname);
    std::vector<Control> found = controlsOf(window);
    const InputKeeper* known = inputKeeperOf(keepers, wname);
    if (!known && !found.empty())
        addFault(wname, "(window)", "takes numbers, but is not in the audit's table of how windows keep their values");
    const InputKeeper& keeper = known ? *known : inputUnknownKeeper();
    (void)view;
    // A sign left standing by the round before (a refusal of a control on another page) is
    // hidden with its control.
    checkSigns(window);
    clearRefusals(window);
    // A window whose OK writes what it keeps: the first opening finds it; then one entry a
    // round, every control (its windows' too) in each round.
    if (keeper.kind == InputKeeper::Closes) {
        if (round_ < 0) {
            const bool untried =
                std::any_of(found.begin(), found.end(), [&](const Control& c) { return !tried_.count(c.key); });
            if (roundWindow_.empty() && untried) {
                roundWindow_ = wname;
                roundKeeper_ = &keeper;
                rounds_ = static_cast<int>(inputAuditEntries().size());
                std::vector<Control> untriedControls;
                for (Control& c : found)
                    if (!tried_.count(c.key)) untriedControls.push_back(c);
                clickSettling(window, keeper, untriedControls);
            }
            return;
        }
        const InputEntry& e = inputAuditEntries()[static_cast<std::size_t>(round_)];
        for (Control& c : found) {
            if (tried_.count(c.key)) continue;
            if (round_ == 0 && !indexOf_.count(c.key)) {
                const int index = static_cast<int>(indexOf_.size()) + 1;
                indexOf_[c.key] = index;
                ++controls_;
            }
            if (!indexOf_.count(c.key) || inputSkipped(c, e) || !enteredInRound_.insert(c.key).second) continue;
            unlock(window, c);
            roundTrials_.push_back(enter(window, c, static_cast<std::size_t>(round_), indexOf_[c.key]));
        }
        return;
    }
    std::vector<Control> tried;
    for (Control& c : found) {
        if (!tried_.insert(c.key).second) continue;
        ++controls_;
        tryInPlace(window, keeper, c);
        tried.push_back(c);
    }
    clickSettling(window, keeper, tried);
    watchdog_->entering({});
}

void InputAudit::checkSigns(QWidget* window) {
    for (QLabel* sign : refusalSigns(window)) {
        const QWidget* of = refusalSignControl(sign);
        if (!of || !of->isVisible())
            addFault(window->objectName().toStdString(), of ? controlPath(of, window) : "(sign)",
                     "a refusal's sign stands while its control is not shown");
    }
}

void InputAudit::beforeOpen(QWidget* window) {
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->window() == window && e->isVisible() && e->isEnabled() && !e->isReadOnly() && hasNumberRule(e)) {
            inputFocus(window, e);
            inputKey(inputKeyTarget(e), Qt::Key_A, Qt::ControlModifier, QString());
            for (const QChar ch : QStringLiteral("1,5")) inputType(e, ch);
            inputLeave(window, e);
            if (refusalSigns(window).empty())
                addFault(window->objectName().toStdString(), controlPath(e, window), "\"1,5\" left without a sign");
            return;
        }
}

void InputAudit::opened(QWidget* window) {
    if (!refusalSigns(window).empty() || !refusedControls(window).empty())
        addFault(window->objectName().toStdString(), "(window)", "a refusal stands after the data set was replaced");
}

namespace {

// A button of the window by its object name, or the button of a toolbar action so named.
QWidget* inputSettlingButton(QWidget* window, const QString& name) {
    if (auto* b = window->findChild<QAbstractButton*>(name); b && b->isVisible() && b->isEnabled()) return b;
    if (auto* a = window->findChild<QAction*>(name); a && a->isVisible() && a->isEnabled())
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            if (QWidget* w = bar->widgetForAction(a); w && w->isVisible()) return w;
    return nullptr;
}

// What a window shows besides its controls' values: its labels and read-only boxes.
std::vector<QString> inputShownTexts(QWidget* window) {
    std::vector<QString> out;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->window() == window && l->isVisible() && !l->objectName().startsWith(QLatin1String("kzRefusal")) &&
            !qobject_cast<QStatusBar*>(l->parentWidget()))
            out.push_back(l->objectName() + QLatin1Char('=') + l->text());
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->window() == window && e->isVisible() && e->isReadOnly()) out.push_back(e->objectName() + QLatin1Char('=') + e->text());
    return out;
}

}  // namespace

void InputAudit::clickSettling(QWidget* window, const InputKeeper& keeper, std::vector<Control>& found) {
    const std::string wname = window->objectName().toStdString();
    std::string primary = keeper.kind == InputKeeper::Closes || keeper.kind == InputKeeper::Stays ? keeper.commit : "";
    std::string others;
    for (const SettlingButtons& b : inputAuditSettlingButtons())
        if (wname == b.window) {
            primary = b.primary;
            others = b.others;
        }
    if (primary.empty() || found.empty()) return;
    for (Control& c : found) {
        if (!c.widget() || !c.widget()->isVisible() || !c.widget()->isEnabled()) continue;
        if (!clickAfterRefusal(window, keeper, c, primary)) return;
        if (others.empty()) continue;
        for (const QString& other : QString::fromStdString(others).split(QLatin1Char('|'))) {
            const std::string key = wname + "|" + other.toStdString() + (c.grid ? "|grid" : "|box");
            if (clicked_.count(key)) continue;
            clicked_.insert(key);
            if (!clickAfterRefusal(window, keeper, c, other.toStdString())) return;
        }
    }
    // The last refusal is left standing: the next state of the window must hide its sign while
    // its control is not shown, and a data set opened must take it away.
    if (Control& c = found.back(); keeper.kind == InputKeeper::Page && c.widget() && c.widget()->isVisible()) {
        inputFocus(window, c.widget());
        if (c.grid) c.grid->setCurrentCell(c.row, c.column);
        for (const QChar ch : QStringLiteral("1,5")) inputType(c.widget(), ch);
        inputLeave(window, c.widget());
        if (c.grid && c.grid->isEditing()) c.grid->commitEdit();
    }
}

bool InputAudit::clickAfterRefusal(QWidget* window, const InputKeeper& keeper, Control& c, const std::string& buttons) {
    const std::string wname = window->objectName().toStdString();
    QWidget* button = nullptr;
    for (const QString& name : QString::fromStdString(buttons).split(QLatin1Char('|')))
        if ((button = inputSettlingButton(window, name))) break;
    if (!button) return true;
    const std::string bname = button->objectName().isEmpty() ? buttons : button->objectName().toStdString();
    QWidget* w = c.widget();
    const std::string control = c.grid ? c.name.substr(0, c.name.find('[')) + "[" + std::to_string(c.row) + "," +
                                             std::to_string(c.column) + "]"
                                       : c.name;
    watchdog_->entering(wname + " | " + control + " | typed \"1,5\" and clicked " + bname);
    clearRefusal(w);
    unlock(window, c);
    if (c.grid) c.grid->setCurrentCell(c.row, c.column);
    inputFocus(window, w);
    // What the click must leave as it was: what the window keeps (before the typing, which a
    // window may follow as it goes), the times of the files it writes (set back first, so that
    // a file written again shows), what it shows, and the calculation of the main window, which
    // the audit counts in place of running it.
    const KeptSnapshot before = snapshot(keeper);
    if (!c.grid) inputKey(inputKeyTarget(w), Qt::Key_A, Qt::ControlModifier, QString());
    const QString refused = QStringLiteral("1,5");
    for (const QChar ch : refused) inputType(w, ch);
    QApplication::processEvents();
    std::vector<fs::path> files;
    const std::string stem = data().working.DataPathStem;
    if (!stem.empty()) {
        std::vector<std::string> exts = keeper.sideFiles;
        if (keeper.kind == InputKeeper::Page) exts.push_back(".QJ3");
        for (const std::string& ext : exts)
            files.push_back(ext.front() == '.' ? platform::resolvePathNoCase(fs::path(stem + ext))
                                               : platform::resolveNoCase(data().working.ProgramFolder, ext));
    }
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    for (const fs::path& f : files) {
        std::error_code ec;
        if (fs::exists(f, ec)) fs::last_write_time(f, old, ec);
    }
    const std::vector<QString> shown = inputShownTexts(window);
    int runs = 0;
    WindowServices& ws = windowServices();
    const auto run = ws.runCalculation;
    if (keeper.kind == InputKeeper::Page) ws.runCalculation = [&runs] { ++runs; };
    boxes_.clear();
    const bool open = window->isVisible();
    inputGuarded(window, [button] { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center()); });
    QApplication::processEvents();
    ws.runCalculation = run;
    bool signShown = false;
    for (QLabel* sign : refusalSigns(window))
        if (const QWidget* of = refusalSignControl(sign); of && (of == w || w->isAncestorOf(of))) signShown = true;
    auto clickFault = [&](const std::string& what) {
        InputFault f{wname, control, refused.toStdString(), false, c.shown(), "(clicked " + bname + ")", signShown, what};
        if (!faultKeys_.insert(line(f)).second) return;
        faults_.push_back(f);
        watchdog_->faultFound(line(f), summary());
    };
    if (open && !window->isVisible()) {
        clickFault("a click on " + bname + " closed the window though a control holds a refused text");
        return false;
    }
    if (runs > 0) clickFault("a click on " + bname + " started the calculation though a control holds a refused text");
    const KeptSnapshot after = snapshot(keeper);
    if (const auto changes = keptChanges(before, after); !changes.empty())
        clickFault("a click on " + bname + " kept values though a control holds a refused text: " + inputDescribe(changes));
    for (const fs::path& f : files) {
        std::error_code ec;
        if (fs::exists(f, ec) && fs::last_write_time(f, ec) != old)
            clickFault("a click on " + bname + " wrote " + f.filename().string() + " though a control holds a refused text");
    }
    if (inputShownTexts(window) != shown)
        clickFault("a click on " + bname + " changed what the window shows though a control holds a refused text");
    if (!signShown) clickFault("no sign shown after a click on " + bname + " on a refused text");
    // The control as it was, for the controls after it.
    clearRefusal(w);
    if (c.grid && c.grid->isEditing()) c.grid->commitEdit();
    if (c.grid)
        for (const auto& [cc, held] : c.heldChoices) c.grid->setText(c.row, cc, held);
    QApplication::processEvents();
    return true;
}

void InputAudit::beforeClose(QWidget* window) {
    // The OK is pressed in the first opening too, without an entry: what it writes by itself
    // (a new block) is then the data set that every round starts from.
    const InputKeeper* k = inputKeeperOf(keepers, window->objectName().toStdString());
    if (!k || k->kind != InputKeeper::Closes || roundWindow_.empty()) return;
    auto* b = window->findChild<QAbstractButton*>(QString::fromUtf8(k->commit));
    if (!b || !b->isVisible()) {
        addFault(window->objectName().toStdString(), k->commit, "the OK that keeps the values is not at hand");
        return;
    }
    boxes_.clear();
    b->setEnabled(true);
    inputGuarded(window, [b] { b->click(); });
    QApplication::processEvents();
    if (window->objectName().toStdString() == roundWindow_) {
        committed_ = !window->isVisible();
        commitBoxes_ = boxes_;
    }
    // A refusal stops the OK with its sign, a rule of the window with a box.
    if (window->isVisible() && boxes_.empty() && refusalSigns(window).empty())
        addFault(window->objectName().toStdString(), k->commit, "the OK neither closed the window nor said why");
}

void InputAudit::beginMainWindow() {
    scope_ = "Form1";
    round_ = -1;
    roundWindow_.clear();
}

void InputAudit::endRound(const KeptSnapshot& before) {
    const InputKeeper& keeper = roundKeeper_ ? *roundKeeper_ : inputUnknownKeeper();
    const KeptSnapshot after = snapshot(keeper);
    const std::vector<KeptChange> changes = keptChanges(before, after);
    std::vector<Trial> trials = std::move(roundTrials_);
    roundTrials_.clear();
    if (std::getenv("KZ_INPUT_AUDIT_TRACE")) {
        std::cerr << "input audit: round " << round_ << " of " << roundWindow_ << (committed_ ? "" : " (refused)")
                  << ":";
        for (const KeptChange& c : changes)
            std::cerr << " " << c.line << "/" << c.field << " " << c.before << "->" << c.after;
        std::cerr << std::endl;
    }
    if (!committed_ || !commitBoxes_.empty()) {
        // The window refused its OK with a box of its own, and kept nothing; or its OK told
        // in a box of a rule it applied to what it keeps (the points of a block turned round):
        // what the controls show is judged alone.
        for (Trial& t : trials)
            if (!t.verdict.fault.empty())
                fault(t, committed_ ? "(as the window's box at its OK said)" : "(the window refused its OK)",
                      t.verdict.fault);
        return;
    }
    // The changes at the fields where each control's value is known to be kept; the others
    // go to the one control whose value they hold, if there is one.
    std::vector<int> owner(changes.size(), -1);
    for (std::size_t t = 0; t < trials.size(); ++t) {
        std::vector<KeptChange>& fields = mapped_[trials[t].key];
        inputRefresh(fields, after);
        for (std::size_t i = 0; i < changes.size(); ++i)
            for (const KeptChange& f : fields)
                if (inputSameField(changes[i], f)) owner[i] = static_cast<int>(t);
    }
    // A change that holds the value of controls whose fields are not known yet is theirs:
    // it names its control where one alone holds that value.
    std::vector<std::vector<int>> holders(changes.size());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (owner[i] >= 0) continue;
        for (std::size_t t = 0; t < trials.size(); ++t) {
            const EntryVerdict& v = trials[t].verdict;
            if (!mapped_[trials[t].key].empty() || v.keepsEarlier || !v.fault.empty()) continue;
            if (inputFieldHolds(changes[i].after, v.value, v.empty)) holders[i].push_back(static_cast<int>(t));
        }
        if (holders[i].size() == 1) owner[i] = holders[i].front();
    }
    bool anyTaken = false;
    for (std::size_t t = 0; t < trials.size(); ++t) {
        std::vector<KeptChange> own;
        bool alone = true;
        for (std::size_t i = 0; i < changes.size(); ++i)
            if (owner[i] == static_cast<int>(t)) {
                own.push_back(changes[i]);
            } else if (owner[i] < 0 && std::count(holders[i].begin(), holders[i].end(), static_cast<int>(t))) {
                own.push_back(changes[i]);  // a change that holds the value of several
                alone = false;
            }
        if (!trials[t].verdict.keepsEarlier) anyTaken = true;
        if (trials[t].unkept) {
            if (!trials[t].verdict.fault.empty()) fault(trials[t], "(kept nowhere)", trials[t].verdict.fault);
            continue;
        }
        judge(trials[t], own, mapped_[trials[t].key], alone);
    }
    // With every control showing its earlier value, nothing may have changed at all; where
    // values were taken, a field that no control writes follows from them (an outline).
    if (!anyTaken)
        for (std::size_t i = 0; i < changes.size(); ++i)
            if (owner[i] < 0) {
                Trial t;
                t.window = roundWindow_;
                t.control = "(no control)";
                t.entry = static_cast<std::size_t>(round_);
                t.typed = inputAuditEntries()[t.entry].text;
                fault(t, inputDescribe({changes[i]}), "what the window keeps changed, though no control took a value");
            }
}

void InputAudit::run(WindowWalker& walker, const Opener& o) {
    stopDrawing();
    scope_ = o.name;
    round_ = -1;
    rounds_ = 1;
    roundWindow_.clear();
    roundKeeper_ = nullptr;
    indexOf_.clear();
    mapped_.clear();
    walker.beforeClose = [this](QWidget* w) { beforeClose(w); };
    walker.run({o.name, [&] {
                    // The first opening finds the windows; a window whose OK keeps its values
                    // is opened again for every entry of the table, on the data set as it was.
                    o.open();
                    if (roundWindow_.empty()) return;
                    const auto original = std::make_unique<DataSet>(data());
                    for (round_ = 0; round_ < rounds_; ++round_) {
                        data() = *original;
                        const KeptSnapshot before = snapshot(roundKeeper_ ? *roundKeeper_ : inputUnknownKeeper());
                        committed_ = false;
                        commitBoxes_.clear();
                        enteredInRound_.clear();
                        ordinaryUsed_.clear();
                        o.open();
                        endRound(before);
                    }
                    data() = *original;
                }});
    for (const auto& entry : indexOf_) tried_.insert(entry.first);
    watchdog_->entering({});
    walker.beforeClose = nullptr;
    round_ = -1;
    roundWindow_.clear();
}

}  // namespace design::audit
