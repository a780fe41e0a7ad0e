#include "design/widgets/number_boxes.h"

#include "design/model/number_rule.h"
#include "design/shell/test_support.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/refusal_signal.h"
#include "platform/numtext.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include <gtest/gtest.h>

#include <vector>

namespace design {
namespace {

void typeKey(QLineEdit* box, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
}

// A box of 7: typing stops at the seventh character; a longer value set by the program stays
// whole, takes no further character and may be shortened.
TEST(NumberBoxes, TypingStopsAtTheLimitAndAProgramsLongerValueStaysWhole) {
    test::ensureApplication();
    QLineEdit box;
    limitTyping(&box, 7);
    box.setText("-12.34");
    box.end(false);
    typeKey(&box, Qt::Key_5, "5");
    typeKey(&box, Qt::Key_6, "6");
    EXPECT_EQ(box.text().toStdString(), "-12.345") << "the eighth character is refused";
    box.setText("-123.456");
    EXPECT_EQ(box.text().toStdString(), "-123.456");
    box.end(false);
    typeKey(&box, Qt::Key_7, "7");
    EXPECT_EQ(box.text().toStdString(), "-123.456");
    typeKey(&box, Qt::Key_Backspace, "");
    EXPECT_EQ(box.text().toStdString(), "-123.45");
    typeKey(&box, Qt::Key_8, "8");
    EXPECT_EQ(box.text().toStdString(), "-123.45") << "seven again: the limit holds";
    // Asked about a text, the limit answers as for that text typed into the box.
    int at = 0;
    QString seven = "1234567", eight = "12345678";
    EXPECT_EQ(box.validator()->validate(seven, at), QValidator::Acceptable);
    EXPECT_EQ(box.validator()->validate(eight, at), QValidator::Invalid);
}

// A name of 15 half-width characters, as the files count them: seven kanji take 14, one more
// letter fills it, and a kanji (two) no longer fits where a letter would.
TEST(NumberBoxes, TheLimitCountsAFullWidthCharacterAsTwo) {
    test::ensureApplication();
    QLineEdit box;
    limitTyping(&box, 15);
    for (const char* k : {"既", "往", "最", "高", "潮", "位", "満"}) typeKey(&box, Qt::Key_unknown, QString::fromUtf8(k));
    EXPECT_EQ(box.text(), QString::fromUtf8("既往最高潮位満"));
    typeKey(&box, Qt::Key_unknown, QString::fromUtf8("面"));
    EXPECT_EQ(box.text(), QString::fromUtf8("既往最高潮位満")) << "16 of 15";
    typeKey(&box, Qt::Key_H, "H");
    EXPECT_EQ(box.text(), QString::fromUtf8("既往最高潮位満H"));
    int at = 0;
    QString eightKanji = QString::fromUtf8("既往最高潮位満潮"), fifteen = "ABCDEFGHIJKLMNO";
    EXPECT_EQ(box.validator()->validate(eightKanji, at), QValidator::Invalid);
    EXPECT_EQ(box.validator()->validate(fifteen, at), QValidator::Acceptable);
}

// The refusal signals given while a test runs, by the control they name.
struct Signals {
    Signals() {
        setRefusalListener([this](QWidget* w) { heard.push_back(w); });
    }
    ~Signals() { setRefusalListener({}); }
    std::vector<QWidget*> heard;
};

// Two boxes of a shown window, the first under the number rule in the format "0.000"; the
// focus moves from the first to the second as a click on it would.
struct TwoBoxes {
    TwoBoxes() {
        window.resize(300, 80);
        box = new QLineEdit(&window);
        other = new QLineEdit(&window);
        box->setGeometry(10, 10, 120, 22);
        other->setGeometry(10, 40, 120, 22);
        numberRule(box, numberText);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        box->setText("2.000");
    }
    void type(const char* utf8) {
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        box->selectAll();
        // One key event per character, as a keyboard or an input method gives them.
        for (const QChar c : QString::fromUtf8(utf8)) typeKey(box, Qt::Key_unknown, QString(c));
    }
    void leave() {
        other->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    bool app = (test::ensureApplication(), true);
    QWidget window;
    QLineEdit* box = nullptr;
    QLineEdit* other = nullptr;
};

// What the refusal's sign of a window shows: visible, for the box, naming the text refused and
// the value kept.
void expectSign(const QWidget& window, const QLineEdit* box, const char* refused, const char* kept) {
    const QLabel* sign = refusalSign(&window);
    ASSERT_TRUE(sign) << "no sign drawn";
    EXPECT_TRUE(sign->isVisible());
    EXPECT_EQ(refusalSignControl(sign), box);
    EXPECT_TRUE(sign->text().contains(QString::fromUtf8(refused))) << sign->text().toStdString();
    EXPECT_TRUE(sign->text().contains(QString::fromUtf8(kept))) << sign->text().toStdString();
}

// Typing into a number box refuses no keystroke: the box shows what is typed, the full-width
// forms and the minus signs of an input method as half-width ones; leaving it takes the whole
// text as one number, or refuses it whole with the sign drawn ("1,5" never becomes 15, "ー2.5"
// never 2.5, a number longer than the box is taken whole).
TEST(NumberRule, TypingTakesEveryKeystrokeAndLeavingJudgesTheWholeText) {
    struct Typed {
        const char* keys;
        const char* typed;  // what the box shows while typed in
        const char* left;   // and once left ("2.000": refused)
    };
    for (const Typed& t : {Typed{"abc", "abc", "2.000"},
                           Typed{"--1", "--1", "2.000"},
                           Typed{"1.2.3", "1.2.3", "2.000"},
                           Typed{"1,5", "1,5", "2.000"},
                           Typed{"１，５", "1，5", "2.000"},
                           Typed{"1 2", "1 2", "2.000"},
                           Typed{"e5", "e5", "2.000"},
                           Typed{"2ー", "2ー", "2.000"},
                           Typed{"-1e+308", "-1e+308", "2.000"},
                           Typed{"１２．５", "12.5", "12.500"},
                           Typed{"－３ｅ２", "-3e2", "-300.000"},
                           Typed{"ー2.5", "-2.5", "-2.500"},
                           Typed{"ｰ2.5", "-2.5", "-2.500"},
                           Typed{"−2.5", "-2.5", "-2.500"},
                           Typed{"‐2.5", "-2.5", "-2.500"},
                           Typed{"―2.5", "-2.5", "-2.500"},
                           Typed{"﹣2.5", "-2.5", "-2.500"},
                           Typed{"1eー3", "1e-3", "0.001"},
                           Typed{"+.5E-2", "+.5E-2", "0.005"},
                           Typed{"123456", "123456", "123456.000"}}) {
        SCOPED_TRACE(t.keys);
        TwoBoxes b;
        limitTyping(b.box, 5);  // a width is no typing limit of a number box
        Signals s;
        b.type(t.keys);
        EXPECT_EQ(b.box->text().toStdString(), t.typed);
        EXPECT_TRUE(s.heard.empty()) << "a keystroke refused";
        b.leave();
        EXPECT_EQ(b.box->text().toStdString(), t.left);
        const bool refused = std::string(t.left) == "2.000";
        EXPECT_EQ(s.heard.size(), refused ? 1u : 0u);
        if (refused) {
            expectSign(b.window, b.box, t.typed, "2.000");
            // The sign stands until the box is edited again.
            b.type("3");
            EXPECT_FALSE(refusalSign(&b.window));
        } else {
            EXPECT_FALSE(refusalSign(&b.window));
        }
    }
    // A text set by the program is never refused.
    TwoBoxes b;
    Signals s;
    b.box->setText("abc");
    b.leave();
    EXPECT_EQ(b.box->text().toStdString(), "abc");
    EXPECT_TRUE(s.heard.empty());
}

// A paste is shown as pasted and judged whole on leaving: "1,5" is refused with the sign, a
// number with blanks around it (copied from a page) is taken, a full-width number as its
// half-width form.
TEST(NumberRule, APasteIsJudgedWholeOnLeaving) {
    struct Pasted {
        const char* text;
        const char* left;
    };
    for (const Pasted& p : {Pasted{"1,5", "2.000"}, Pasted{" 1.5", "1.500"}, Pasted{"1.5 ", "1.500"},
                            Pasted{"\t1.5\u3000", "1.500"}, Pasted{"１２．５", "12.500"}, Pasted{"7.5\r\n", "7.500"},
                            Pasted{"1 5", "2.000"}, Pasted{"−2.5", "-2.500"}}) {
        SCOPED_TRACE(p.text);
        TwoBoxes b;
        Signals s;
        b.box->setFocus(Qt::MouseFocusReason);
        b.box->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(p.text));
        b.box->paste();
        EXPECT_TRUE(s.heard.empty());
        b.leave();
        EXPECT_EQ(b.box->text().toStdString(), p.left);
        EXPECT_EQ(refusalSign(&b.window) != nullptr, std::string(p.left) == "2.000");
    }
}

// Leaving a box: a whole number of ordinary size is shown in the box's format; anything
// else the user left there gives back the value the box held, with one signal.
TEST(NumberRule, LeavingTakesOnlyAWholeNumberOfOrdinarySize) {
    struct Left {
        const char* typed;
        const char* shown;
        bool refused;
    };
    for (const Left& l :
         {Left{"1e", "2.000", true}, Left{"-", "2.000", true}, Left{".", "2.000", true}, Left{"+", "2.000", true},
          Left{"1e999", "2.000", true}, Left{"1e15", "2.000", true}, Left{"-1e308", "2.000", true},
          Left{"9.99e14", "999000000000000.000", false}, Left{"12.3456", "12.346", false},
          Left{"１２．５", "12.500", false}, Left{"", "0.000", false}}) {
        SCOPED_TRACE(l.typed);
        TwoBoxes b;
        Signals s;
        b.type(l.typed);
        if (!*l.typed) typeKey(b.box, Qt::Key_Backspace, "");
        b.leave();
        EXPECT_EQ(b.box->text().toStdString(), l.shown);
        EXPECT_EQ(s.heard.size(), l.refused ? 1u : 0u);
        // What the box shows is what a reader takes; leaving again signals nothing.
        EXPECT_EQ(boxNumber(b.box), controlNumber(l.shown));
        b.box->setFocus(Qt::MouseFocusReason);
        b.leave();
        EXPECT_EQ(s.heard.size(), l.refused ? 1u : 0u);
    }
}

// A box of bounded whole numbers (here 0 to 20, shown as whole numbers): a number left that
// shows beyond the bounds is refused as a text that is no number is; one that shows within
// them is taken as shown; a text the program sets is never refused.
TEST(NumberRule, ABoxWithBoundsRefusesANumberThatShowsBeyondThem) {
    struct Left {
        const char* typed;
        const char* shown;
        bool refused;
    };
    for (const Left& l : {Left{"21", "7", true}, Left{"-1", "7", true}, Left{"20.5", "7", true},
                          Left{"--1", "7", true}, Left{"20.4", "20", false}, Left{"-0.4", "0", false},
                          Left{"", "0", false}}) {
        SCOPED_TRACE(l.typed);
        TwoBoxes b;
        numberRule(b.box, [](const QString& t) {
            return QString::fromStdString(platform::formatPattern(controlNumber(t.toStdString()), "0"));
        });
        numberBounds(b.box, 0, 20);
        b.box->setText("7");
        Signals s;
        b.type(l.typed);
        if (!*l.typed) typeKey(b.box, Qt::Key_Backspace, "");
        b.leave();
        EXPECT_EQ(b.box->text().toStdString(), l.shown);
        EXPECT_EQ(!s.heard.empty(), l.refused);
    }
    TwoBoxes b;
    numberBounds(b.box, 0, 20);
    Signals s;
    b.box->setText("99");
    b.leave();
    EXPECT_EQ(b.box->text().toStdString(), "99.000") << "the program's text, in the box's format";
    EXPECT_TRUE(s.heard.empty());
}

// A reader settles a box still being typed in (a calculation started from a menu), and Enter
// on a refused text goes no further than giving the box back its value.
TEST(NumberRule, AReaderAndEnterLeaveTheBoxAsTheFocusWould) {
    TwoBoxes b;
    Signals s;
    b.type("1e");
    EXPECT_EQ(boxNumber(b.box), 2.0);
    EXPECT_EQ(b.box->text().toStdString(), "2.000");
    EXPECT_EQ(s.heard.size(), 1u);
    EXPECT_EQ(boxNumber(b.box), 2.0);
    EXPECT_EQ(s.heard.size(), 1u) << "one signal for one refusal";

    int entered = 0;
    QObject::connect(b.box, &QLineEdit::returnPressed, [&entered] { ++entered; });
    b.type("1e");
    typeKey(b.box, Qt::Key_Return, "\r");
    EXPECT_EQ(b.box->text().toStdString(), "2.000");
    EXPECT_EQ(entered, 0) << "a dialog's default button is not pressed";
    b.type("7");
    typeKey(b.box, Qt::Key_Return, "\r");
    EXPECT_EQ(b.box->text().toStdString(), "7.000");
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(s.heard.size(), 2u);
}

// Before a window reads its boxes, only a box the user typed in (or the one with the focus) is
// left: one the program filled keeps its text, more decimals than the box's format included,
// so that a value nobody touched is read as it was given.
TEST(NumberRule, SettlingAWindowLeavesOnlyTheBoxesTypedIn) {
    TwoBoxes b;
    auto* given = new QLineEdit(&b.window);
    numberRule(given, numberText);
    given->setText("9.8765");
    b.type("1e");
    Signals s;
    EXPECT_FALSE(settleNumberBoxes(&b.window));
    EXPECT_EQ(b.box->text().toStdString(), "2.000");
    EXPECT_EQ(s.heard, std::vector<QWidget*>{b.box});
    b.type("12.3456");
    EXPECT_TRUE(settleNumberBoxes(&b.window));
    EXPECT_EQ(b.box->text().toStdString(), "12.346");
    EXPECT_EQ(given->text().toStdString(), "9.8765");
    EXPECT_EQ(boxNumber(b.box), 12.346);
}

// A box whose text is wider than itself shows it from its start as it takes the focus: the
// whole text is selected, the cursor (and the view) at the sign.
TEST(NumberRule, ABoxTakingTheFocusShowsAWideTextFromItsStartSelected) {
    TwoBoxes b;
    b.box->resize(40, 22);
    b.box->setText("-123456789.125");
    b.box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(b.box->selectedText().toStdString(), "-123456789.125");
    EXPECT_EQ(b.box->cursorPosition(), 0);
    EXPECT_LT(b.box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 8) << "the view stands at the start";
}

// Refusals of two boxes stand together, each with a sign of its own that covers no control of
// the window; the program putting the kept value back keeps a refusal, the user editing the box
// ends it; the guard stops while one stands, gives the focus to the box refused first and lets
// the action go once none is left; a replaced data set takes every refusal away.
TEST(NumberRule, RefusalsStandWithTheirBoxesUntilEditedAgainAndTheGuardStopsOnThem) {
    test::ensureApplication();
    Signals heard;
    QWidget window;
    window.resize(420, 220);
    std::vector<QLineEdit*> boxes;
    for (int i = 0; i < 4; ++i) {
        auto* b = new QLineEdit(&window);
        b->setGeometry(10 + 200 * (i % 2), 10 + 40 * (i / 2), 120, 22);
        numberRule(b, numberText);
        b->setText("2.000");
        boxes.push_back(b);
    }
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    auto typeAndLeave = [&](QLineEdit* b, const char* text, QLineEdit* next) {
        b->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        b->selectAll();
        for (const QChar c : QString::fromUtf8(text)) typeKey(b, Qt::Key_unknown, QString(c));
        next->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    };
    typeAndLeave(boxes[0], "1,5", boxes[2]);
    typeAndLeave(boxes[1], "1e", boxes[2]);
    ASSERT_EQ(refusalSigns(&window).size(), 2u);
    for (const QLabel* sign : refusalSigns(&window)) {
        const QRect at = sign->geometry();
        for (const QLineEdit* b : boxes) EXPECT_FALSE(at.intersects(b->geometry())) << b->objectName().toStdString();
        EXPECT_TRUE(window.rect().contains(at));
    }
    boxes[0]->setText("2.000");  // a refill of what is stored
    EXPECT_TRUE(holdsRefusal(boxes[0]));
    EXPECT_FALSE(readyToAct(&window));
    EXPECT_EQ(QApplication::focusWidget(), boxes[0]);
    typeAndLeave(boxes[0], "2.000", boxes[2]);  // its value typed again
    EXPECT_FALSE(holdsRefusal(boxes[0]));
    EXPECT_FALSE(readyToAct(&window)) << "the second still stands";
    EXPECT_EQ(QApplication::focusWidget(), boxes[1]);
    clearRefusals(&window);
    EXPECT_TRUE(refusalSigns(&window).empty());
    EXPECT_TRUE(readyToAct(&window));
}

}  // namespace
}  // namespace design
