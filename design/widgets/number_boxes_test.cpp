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

}  // namespace
}  // namespace design
