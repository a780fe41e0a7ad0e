#include "design/widgets/number_boxes.h"

#include "design/shell/test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <gtest/gtest.h>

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

// A number box takes only what forms a number: typing a letter or a second sign is refused,
// a number with an exponent is taken whole; the width limit still holds, and a text set by
// the program is never refused.
TEST(NumberBoxes, ANumberBoxTakesOnlyTextThatFormsANumber) {
    test::ensureApplication();
    struct Typed {
        const char* keys;
        const char* shown;
    };
    for (const Typed& t :
         {Typed{"abc", ""}, Typed{"--1", "-1"}, Typed{"1.2.3", "1.23"}, Typed{"-1e+308", "-1e+308"},
          Typed{"+.5E-2", "+.5E-2"}, Typed{"1,5", "15"}, Typed{"e5", "5"}, Typed{"12345678", "1234567"}}) {
        SCOPED_TRACE(t.keys);
        QLineEdit box;
        limitTyping(&box, 7, BoxTyping::Number);
        for (const char* k = t.keys; *k; ++k) typeKey(&box, Qt::Key_unknown, QString(QChar(*k)));
        EXPECT_EQ(box.text().toStdString(), t.shown);
    }
    QLineEdit box;
    limitTyping(&box, 0, BoxTyping::Number);
    box.setText("abc");
    EXPECT_EQ(box.text().toStdString(), "abc") << "the program's text stays";
    for (const char* text : {"", "-", "+", ".", "-.", "1e", "1e-", " 2.5 ", "12345678901234567890", "-1.5E+3"})
        EXPECT_TRUE(numberTyping(text)) << text;
    for (const char* text : {"abc", "--1", "1.2.3", "e5", ".e5", "1e5e", "1,5", "0x10", "１"})
        EXPECT_FALSE(numberTyping(QString::fromUtf8(text))) << text;
}

}  // namespace
}  // namespace design
