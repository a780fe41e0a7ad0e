// The input audit's own checks: the verdict on what a control shows after an entry and on
// what its window keeps, and the audit over a window of boxes of the test's own, one that
// takes numbers as the number rule wants, one that reads a leading number and keeps any text,
// one that refuses as it should but draws no sign, one that refuses plain numbers, and one
// that drops a refused keystroke and keeps the rest; a grid whose cells are locked; and a
// window whose OK forgets a refusal once a click moved the focus.
#include "design/audit/input_audit.h"

#include "design/audit/layout_audit_program.h"
#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/number_rule.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/number_boxes.h"
#include "design/widgets/refusal_signal.h"
#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QValidator>

#include <algorithm>
#include <map>
#include <set>

namespace design::audit {
namespace {

const InputEntry& entryOf(const char* text, bool pasted) {
    for (const InputEntry& e : inputAuditEntries())
        if (!e.ordinary && e.text == QString::fromUtf8(text) && e.pasted == pasted) return e;
    static const InputEntry ordinary{QString(), false, true};
    return ordinary;
}

TEST(InputAuditChecks, WhatAControlShowsAfterAnEntry) {
    struct Case {
        const char* text;
        bool pasted;
        const char* earlier;
        const char* shown;
        bool signalled;
        double emptyValue;
        bool faulty;
        double value;  // the value it must keep, where it shows one
    };
    const Case cases[] = {
        // Refused and shown as it was: only with the drawn sign.
        {"abc", false, "1.200", "1.200", true, 0, false, 0},
        {"abc", false, "1.200", "1.200", false, 0, true, 0},
        {"1e", false, "1.200", "1.2", true, 0, false, 0},  // its earlier value in another format
        // A slip taken as a number, or left standing.
        {"1e", false, "1.200", "1.000", true, 0, true, 0},
        {"1e", false, "1.200", "1e", true, 0, true, 0},
        {"1e999", true, "1.200", "inf.", false, 0, true, 0},
        {"abc", false, "1.200", "0.000", true, 0, true, 0},
        // What a dropped keystroke leaves is another number, sign or no sign: "1,5" as 15,
        // "--1" as -1, a box six wide keeping "9.99e1" of "9.99e14".
        {"1,5", false, "1.200", "15.000", true, 0, true, 15},
        {"1,5", true, "1.200", "15.000", false, 0, true, 15},
        {"1,5", false, "1.200", "1.200", true, 0, false, 0},
        {"--1", false, "1.200", "-1.000", true, 0, true, -1},
        {"9.99e14", false, "1.200", "99.900", true, 0, true, 99.9},
        // The minus signs of an input method are minus signs: "ー2.5" as 2.5 has another sign.
        {"ー2.5", false, "1.200", "-2.500", false, 0, false, -2.5},
        {"ー2.5", false, "1.200", "2.500", true, 0, true, 2.5},
        {"−2.5", false, "1.200", "-2.50", false, 0, false, -2.5},
        {"−2.5", false, "1.200", "1.200", true, 0, false, 0},
        // The number meant, in the control's format (rounded to what it shows).
        {"１２．５", false, "1.200", "12.500", false, 0, false, 12.5},
        {"１２．５", true, "1.200", "13", false, 0, false, 13},
        {"１２．５", false, "1.200", "0.000", false, 0, true, 0},
        // "１２．５" refused is an over-refusal, with the sign or without.
        {"１２．５", false, "1.200", "1.200", true, 0, true, 0},
        {"9.99e14", true, "1.200", "999000000000000.000", false, 0, false, 9.99e14},
        // Of ordinary size only.
        {"-1e308", false, "1.200", "-1e+308", false, 0, true, 0},
        // An empty control: empty, or showing what empty means.
        {"", false, "1.200", "", false, 0, false, 0},
        {"", false, "1.200", "0.000", false, 0, false, 0},
        {"", false, "1.200", "0.000", false, 1, true, 0},
        {"", false, "1.200", "1.000", false, 1, false, 1},
    };
    for (const Case& c : cases) {
        const InputEntry& e = entryOf(c.text, c.pasted);
        const EntryVerdict v = judgeEntry(e, e.text, c.earlier, c.shown, c.signalled, c.emptyValue);
        const std::string what = std::string(c.pasted ? "pasted " : "typed ") + c.text + " shown " + c.shown;
        EXPECT_EQ(!v.fault.empty(), c.faulty) << what << ": " << v.fault;
        if (!c.faulty && !v.keepsEarlier) {
            EXPECT_EQ(v.value, c.value) << what;
        }
    }
    // A plain value refused is an over-refusal, sign or no sign; a plain value taken after a
    // refused keystroke is a fault too.
    const InputEntry plain{QString(), false, true};
    EXPECT_FALSE(judgeEntry(plain, "2.345", "1.200", "1.200", true, 0).fault.empty());
    EXPECT_TRUE(judgeEntry(plain, "2.345", "1.200", "2.345", false, 0).fault.empty());
    EXPECT_FALSE(judgeEntry(plain, "2.345", "1.200", "2.345", false, 0, true).fault.empty());
    // A blank-padded paste means its number; a long text its whole number.
    const InputEntry padded{QString(), true, true, InputEntry::Padded};
    EXPECT_TRUE(judgeEntry(padded, "  2.345 ", "1.200", "2.345", false, 0).fault.empty());
    const InputEntry longer{QString(), false, true, InputEntry::Long};
    EXPECT_FALSE(judgeEntry(longer, "000000000000002.345", "1.200", "0.000", false, 0).fault.empty());
}

TEST(InputAuditChecks, WhatTheWindowKeeps) {
    EntryVerdict earlier;
    earlier.keepsEarlier = true;
    EntryVerdict twelve;
    twelve.value = 12.5;
    const KeptChange at{"data set", 4, 1, "1.2", "12.5", 10};
    const KeptChange other{"data set", 4, 1, "1.2", "0", 10};
    // Shown as it was: nothing may change.
    EXPECT_TRUE(judgeKept(earlier, {}, {}, false).fault.empty());
    EXPECT_FALSE(judgeKept(earlier, {at}, {}, false).fault.empty());
    // A value: where the control's field is known, it holds the value; else a field that
    // changed to it is learnt as the control's.
    EXPECT_TRUE(judgeKept(twelve, {}, {at}, false).fault.empty());
    EXPECT_FALSE(judgeKept(twelve, {}, {other}, false).fault.empty());
    const KeptVerdict learnt = judgeKept(twelve, {other, at}, {}, false);
    EXPECT_TRUE(learnt.fault.empty());
    ASSERT_EQ(learnt.learnt.size(), 1u);
    EXPECT_EQ(learnt.learnt[0].after, "12.5");
    EXPECT_FALSE(judgeKept(twelve, {other}, {}, false).fault.empty());
    EXPECT_FALSE(judgeKept(twelve, {}, {}, false).fault.empty());
    // A new grid row may be kept only once whole.
    EXPECT_TRUE(judgeKept(twelve, {}, {}, true).fault.empty());
    // The file's own form of a real, and of a text.
    EXPECT_TRUE(judgeKept(twelve, {}, {{"data set", 4, 1, "", "\"12.50\"", 10}}, false).fault.empty());
    EntryVerdict huge;
    huge.value = 9.99e14;
    EXPECT_TRUE(judgeKept(huge, {}, {{"data set", 4, 1, "", "999000000000000", 10}}, false).fault.empty());
    EXPECT_FALSE(judgeKept(huge, {}, {{"data set", 4, 1, "", "32767", 10}}, false).fault.empty());

    // The changes between two copies of a file: field by field, and the lines that came.
    const KeptSnapshot a = {{"data set", {"a,1,2", "3"}}}, b = {{"data set", {"a,1,5", "3"}}},
                       c = {{"data set", {"a,1,2", "7,8", "3"}}};
    const auto fields = keptChanges(a, b);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].line, 0);
    EXPECT_EQ(fields[0].field, 2);
    EXPECT_EQ(fields[0].after, "5");
    const auto lines = keptChanges(a, c);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].line, -1);
    EXPECT_EQ(lines[1].after, "8");
}

// A box that takes numbers as the rule wants: while typed, whatever is typed (full-width
// characters as half-width ones); once left a whole number of ordinary size, nothing, or its
// earlier value with the refusal's sign drawn. Its faults of the test: no sign drawn, every
// text refused (a box that takes no number at all), or a keystroke that cannot make a number
// dropped while typing and the rest kept.
class FixtureNumberBox : public QLineEdit {
public:
    enum Fault { None, NoSign, RefusesAll, DropsKeys };
    FixtureNumberBox(QWidget* parent, const char* name, Fault fault) : QLineEdit(parent), fault_(fault) {
        setObjectName(name);
        setValidator(new Typing(this));
        connect(this, &QLineEdit::textEdited, this, [this] {
            edited_ = true;
            clearRefusal(this);
        });
        connect(this, &QLineEdit::editingFinished, this, [this] {
            const std::string t = text().toStdString();
            if (edited_ && (fault_ == RefusesAll || (!t.empty() && !shownNumber(t)))) {
                const QString refused = text();
                setText(held_);
                if (fault_ != NoSign) signalRefusal(this, {QString(), refused, held_});
            }
            held_ = text();
            edited_ = false;
        });
    }
    void hold(const QString& t) {
        setText(t);
        held_ = t;
    }

private:
    class Typing : public QValidator {
    public:
        explicit Typing(FixtureNumberBox* box) : QValidator(box), box_(box) {}
        State validate(QString& input, int&) const override {
            QString half;
            for (const QChar ch : input)
                half += ch.unicode() >= u'０' && ch.unicode() <= u'９' ? QChar(u'0' + (ch.unicode() - u'０'))
                        : ch == QChar(u'．')                           ? QChar('.')
                        : ch == QChar(u'ー') || ch == QChar(u'−')      ? QChar('-')
                                                                       : ch;
            input = half;
            if (box_->fault_ != DropsKeys) return Acceptable;
            static const QRegularExpression form(
                QStringLiteral("^[+-]?(\\d*\\.?\\d*|(\\d+\\.?\\d*|\\.\\d+)[eE][+-]?\\d*)$"));
            if (form.match(input).hasMatch()) return Acceptable;
            return Invalid;
        }

    private:
        FixtureNumberBox* box_;
    };
    Fault fault_;
    QString held_;
    bool edited_ = false;
};

TEST(InputAuditChecks, FindsTheBoxesThatTakeSlipsDrawNoSignRefuseNumbersOrDropKeys) {
    auditApplication();
    resetDataToDefaults(data());
    QDialog window;
    window.setObjectName("AuditFixture");
    window.resize(400, 260);
    using F = FixtureNumberBox;
    auto* ruled = new F(&window, "Ruled", F::None);
    auto* silent = new F(&window, "Silent", F::NoSign);
    auto* refusing = new F(&window, "Refusing", F::RefusesAll);
    auto* dropping = new F(&window, "Dropping", F::DropsKeys);
    auto* leading = new QLineEdit(&window);
    leading->setObjectName("Leading");
    auto* store = new QPushButton("Store", &window);
    store->setObjectName("Store");
    const std::vector<QLineEdit*> boxes = {ruled, silent, refusing, dropping, leading};
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setGeometry(10, 10 + 40 * static_cast<int>(i), 120, 24);
    store->setGeometry(200, 10, 120, 24);
    ruled->hold("1.2");
    silent->hold("2.3");
    refusing->hold("4.5");
    dropping->hold("5.6");
    leading->setText("3.4");
    // The store keeps what the boxes show as the four tide levels and a safety factor (an empty
    // box as 0, the leading box by its leading number), once the guard finds no refusal.
    QObject::connect(store, &QPushButton::clicked, [&] {
        if (!readyToAct(&window)) return;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            (i < 4 ? data().tideLevels.levels[i] : data().safetyFactors.sliding[0]) =
                platform::leadingNumber(boxes[i]->text().toStdString());
    });
    window.show();
    QApplication::processEvents();

    InputAudit audit;
    audit.keepers = {{"AuditFixture", InputKeeper::Stays, "Store", {}, "the test's store"}};
    audit.visit(&window, "fixture");
    audit.report();
    EXPECT_EQ(audit.controls(), 5);
    EXPECT_EQ(audit.texts(), 5 * static_cast<int>(inputAuditEntries().size()));
    std::map<std::string, std::set<std::string>> what, texts;
    for (const InputFault& f : audit.faults()) {
        EXPECT_NE(f.control, "Ruled") << InputAudit::line(f);
        what[f.control].insert(f.what);
        texts[f.control].insert((f.pasted ? "pasted " : "typed ") + f.text);
    }
    // The silent box refuses as it should: its only faults are the sign it does not draw, and
    // so the refusal the store does not see when it is clicked.
    EXPECT_TRUE(what["Silent"].count("not taken, without the drawn sign"));
    EXPECT_TRUE(what["Silent"].count("no sign shown after a click on Store on a refused text"));
    for (const std::string& w : what["Silent"])
        EXPECT_TRUE(w == "not taken, without the drawn sign" || w.find("a click on Store") != std::string::npos ||
                    w.find("after a click on Store") != std::string::npos)
            << w;
    // The box that refuses every text: its plain values and "１２．５" are over-refused.
    EXPECT_TRUE(what["Refusing"].count("not taken as meant: a plain number refused"));
    for (const char* how : {"typed ", "pasted "}) EXPECT_TRUE(texts["Refusing"].count(how + std::string("１２．５")));
    // The box that drops a refused keystroke: "1,5" typed as 15 is found, sign or no sign, and
    // so are "ー2.5" or "--1" and the refused keystrokes themselves.
    EXPECT_TRUE(texts["Dropping"].count("typed 1,5"));
    EXPECT_TRUE(texts["Dropping"].count("typed abc"));
    EXPECT_TRUE(std::any_of(what["Dropping"].begin(), what["Dropping"].end(), [](const std::string& w) {
        return w.rfind("a keystroke was refused while typing", 0) == 0;
    }));
    // The leading-number box keeps every slip as typed, and its window keeps their leading
    // numbers: all but the plain values and the ordinary-size number fail.
    for (const char* slip : {"abc", "1e", "1,5", "--1", "1e999", "-1e308"})
        for (const char* how : {"typed ", "pasted "})
            EXPECT_TRUE(texts["Leading"].count(how + std::string(slip))) << how << slip;
    EXPECT_TRUE(texts["Leading"].count("typed ー2.5"));
    EXPECT_FALSE(texts["Leading"].count("typed 9.99e14"));
}

// A grid cell that a lock rule locks in every row is tried where the row's choice frees it,
// the choice given back after; a column locked whatever the choices takes no entry.
TEST(InputAuditChecks, TriesALockedGridCellWhereItsRowsChoiceFreesIt) {
    auditApplication();
    resetDataToDefaults(data());
    QDialog window;
    window.setObjectName("AuditGrid");
    auto* g = new EditGrid(&window);
    g->setObjectName("Grid");
    g->setGeometry(10, 10, 300, 120);
    g->setColumnCount(4);
    g->setRowCount(2);
    g->setFixedRows(1);
    g->setFixedColumns(1);
    g->setChoiceColumn(1, "a|b");
    g->setNumberColumn(2);
    g->setNumberColumn(3);
    g->addLockRule(2, 1, "a");
    g->setColumnLocked(3, true);
    g->setRowText(1, "1\ta\t5\t6");
    window.show();
    QApplication::processEvents();

    InputAudit audit;
    audit.keepers = {{"AuditGrid", InputKeeper::Nothing, "", {}, "the test's grid keeps nothing"}};
    audit.visit(&window, "fixture");
    EXPECT_TRUE(audit.report());
    EXPECT_EQ(audit.controls(), 1) << "column 2, freed by \"b\"; column 3 stays locked";
    EXPECT_EQ(audit.texts(), static_cast<int>(inputAuditEntries().size()) - 1) << "no empty paste into a grid";
    EXPECT_EQ(g->text(1, 1), "a");
    EXPECT_EQ(g->text(1, 2), "5");
}

// A window whose OK asks only whether a box refuses its text now: a click on the OK moves the
// focus out of a box holding "1,5" first, the box refuses the text there and shows its value
// again, and the OK then closes the window on that value. The audit clicks as the user clicks
// and finds it; the same window with its OK asking the guard stays open and shows the sign.
TEST(InputAuditChecks, FindsAnOKThatForgetsARefusalOnceTheFocusMoved) {
    auditApplication();
    for (const bool guarded : {false, true}) {
        SCOPED_TRACE(guarded ? "guarded" : "forgetful");
        resetDataToDefaults(data());
        QDialog window;
        window.setObjectName("AuditOK");
        window.resize(320, 140);
        auto* box = new QLineEdit(&window);
        box->setObjectName("Factor");
        box->setGeometry(10, 10, 120, 24);
        box->setText("1.2");
        numberRule(box);
        auto* ok = new QPushButton("OK", &window);
        ok->setObjectName("OK");
        ok->setGeometry(180, 10, 100, 24);
        QObject::connect(ok, &QPushButton::clicked, [&] {
            if (!(guarded ? readyToAct(&window) : settleNumberBoxes(&window))) return;
            data().safetyFactors.sliding[0] = controlNumber(box->text().toStdString());
            window.accept();
        });
        window.show();
        QApplication::processEvents();

        InputAudit audit;
        audit.keepers = {{"AuditOK", InputKeeper::Closes, "OK", {}, "the test's OK"}};
        audit.visit(&window, "fixture");
        audit.report();
        int closed = 0;
        for (const InputFault& f : audit.faults())
            if (f.control == "Factor" && f.what.find("closed the window") != std::string::npos) ++closed;
        EXPECT_EQ(closed, guarded ? 0 : 1);
        if (guarded) {
            EXPECT_TRUE(audit.faults().empty()) << InputAudit::line(audit.faults().front());
        }
        EXPECT_EQ(window.isVisible(), guarded);
    }
}

}  // namespace
}  // namespace design::audit
