/*
 * Checks the form kit on live Qt widgets: a table built into a form, an option group cleared to no
 * selection, and boxes and labels too narrow for their values. The first two tests read properties
 * such as geometry, text and checked id; the last two also examine rendered pictures, because a
 * control's text stays whole however it is drawn. Those two show and activate their window and let
 * events run before measuring, since what a box shows depends on whether it has the focus. A
 * second box in each is there to take the focus away.
 */
#include "design/widgets/form_kit.h"

#include "design/shell/test_support.h"
#include "design/widgets/shown_text_test_support.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

namespace design::form {
namespace {

// The frame comes first in the table because the rows naming it as parent need it to exist
// already; their positions then count from the frame's corner, not the form's.
TEST(FormKit, ATableBecomesNamedControlsPlacedInPixels) {
    // Qt needs its application object before the first widget is constructed.
    test::ensureApplication();
    QWidget owner;
    const Form f(&owner, {
                             {"Fra_Anka", Kind::Frame, "アンカー", 120, 240, 6000, 3000},
                             {"Txt_Anka_0", Kind::LineEdit, "", 1500, 300, 1200, 285, "Fra_Anka"},
                             {"Lbl_Anka_0", Kind::Label, "アンカー傾角", 120, 330, 0, 0, "Fra_Anka"},
                             {"Opt_A_0", Kind::Option, "する", 120, 700, 900, 255, "Fra_Anka"},
                             {"Opt_A_1", Kind::Option, "しない", 1200, 700, 900, 255, "Fra_Anka"},
                             {"cmdOk", Kind::Button, "O K", 7000, 3500, 1125, 435},
                         });
    // 1500 / 15 = 100, 300 / 15 = 20, 1200 / 15 = 80, 285 / 15 = 19.
    ASSERT_TRUE(f.edit("Txt_Anka_0"));
    EXPECT_EQ(f.edit("Txt_Anka_0")->geometry(), QRect(100, 20, 80, 19));
    EXPECT_EQ(f.edit("Txt_Anka_0")->parentWidget(), f.frame("Fra_Anka"));
    EXPECT_EQ(f.edit("Txt_Anka_0")->objectName(), "Txt_Anka_0");
    // The frame has no parent in the table, so it is placed on the form: 120 / 15 = 8, 240 / 15 =
    // 16, 6000 / 15 = 400, 3000 / 15 = 200.
    EXPECT_EQ(f.frame("Fra_Anka")->geometry(), QRect(8, 16, 400, 200));
    EXPECT_EQ(f.frame("Fra_Anka")->title().toStdString(), "アンカー");
    EXPECT_EQ(f.label("Lbl_Anka_0")->text().toStdString(), "アンカー傾角");
    // Only the position is compared, 120 / 15 = 8 and 330 / 15 = 22: the row gives width and
    // height 0, which leaves the label its own size.
    EXPECT_EQ(f.label("Lbl_Anka_0")->pos(), QPoint(8, 22));
    EXPECT_EQ(f.button("cmdOk")->parentWidget(), &owner);
    EXPECT_EQ(f.button("cmdOk")->text().toStdString(), "O K");
    EXPECT_EQ(owner.findChild<QLineEdit*>("Txt_Anka_0"), f.edit("Txt_Anka_0")) << "found by its control name";
    // A name that is not in the table gives null, not an error, so a caller can probe for a
    // control.
    EXPECT_EQ(f.widget("Txt_Anka_1"), nullptr);
    EXPECT_EQ(f.label("Txt_Anka_0"), nullptr) << "a control of another kind";
    EXPECT_EQ(controlName("Txt_Anka", 3), "Txt_Anka_3");
}

// Ids follow the order of the list, so Opt_1 has id 1, and -1 is Qt's answer when no button is
// checked.
TEST(FormKit, AnOptionGroupCanStandWithNoneSelected) {
    test::ensureApplication();
    QWidget owner;
    const Form f(&owner, {{"Opt_0", Kind::Option, "a", 0, 0}, {"Opt_1", Kind::Option, "b", 0, 300}});
    QButtonGroup* g = optionGroup(&owner, {f.option("Opt_0"), f.option("Opt_1")});
    f.option("Opt_1")->click();
    EXPECT_EQ(g->checkedId(), 1);
    f.option("Opt_0")->click();
    EXPECT_FALSE(f.option("Opt_1")->isChecked()) << "exclusive";
    clearOptions(g);
    EXPECT_EQ(g->checkedId(), -1);
    // An exclusive group normally refuses to uncheck its last button, so this makes sure that
    // clearing leaves the exclusive rule in force for the next click.
    EXPECT_TRUE(g->exclusive());
    f.option("Opt_1")->click();
    EXPECT_EQ(g->checkedId(), 1);
}

// A value wider than its box shows from its first character, its minus whole, whenever the
// box is not being edited; while the user types, the box shows where the typing goes.
TEST(FormKit, AValueWiderThanItsBoxShowsFromItsFirstCharacter) {
    const test::ProgramFont font;
    QWidget owner;
    owner.resize(300, 100);
    // 600 twips: 40 pixels, narrower than "-1234.567" at the program's font.
    QLineEdit* box = lineEdit(&owner, "Txt_0", 120, 120, 600, 285);
    box->setAlignment(Qt::AlignRight);
    QLineEdit* other = lineEdit(&owner, "Txt_1", 1200, 120, 1200, 285);
    owner.show();
    owner.activateWindow();
    QApplication::processEvents();
    const QString value = "-1234.567";
    // With a value that fits, the checks below would pass without any scrolling being tested.
    ASSERT_FALSE(test::fitsBox(box, value)) << "the case needs a value wider than its box";
    auto focus = [](QLineEdit* e) {
        e->setFocus();
        // Focus changes can leave work in the event queue; running it here lets each step start
        // from a settled state.
        QApplication::processEvents();
    };
    // The cases share one pair of boxes and run in order, so each starts with the focus where the
    // previous one left it; those that depend on the focus set it themselves.
    const struct {
        const char* how;
        std::function<void()> act;
    } cases[] = {
        {"set by the program while another box has the focus",
         [&] {
             focus(other);
             box->setText(value);
         }},
        {"the box entered (its text selected) and left for another",
         [&] {
             focus(box);
             focus(other);
         }},
        {"typed over and left",
         [&] {
             focus(box);
             box->setText(value);
             focus(other);
         }},
        {"its cursor put at the end by the program while another box has the focus",
         [&] {
             focus(other);
             // Moves the cursor alone, with no change of text, so a box that reacted only to new
             // text would fail here.
             box->end(false);
         }},
        {"set again, unchanged, while another box has the focus",
         [&] {
             box->setText(value);
             focus(other);
             // The text is the same as before, so only the cursor moves to the end; the box must
             // still return to its start.
             box->setText(value);
         }},
    };
    for (const auto& c : cases) {
        box->setText(value);
        c.act();
        QApplication::processEvents();
        // Judges the drawn pixels, not the cursor position: the minus must be the first thing
        // visible and must not be clipped.
        EXPECT_TRUE(test::startsWithWholeMinus(test::boxInk(box), test::boxInside(box), box->font())) << c.how;
    }
    // Being edited, the box keeps the cursor where the typing left it, at the end.
    focus(box);
    box->setText(value);
    // The value has 9 characters, so the cursor is expected at 9, not at 0 as in a box without the
    // focus.
    EXPECT_EQ(box->cursorPosition(), value.size()) << "the cursor of a box being edited stays at the end";
}

// What a control of the kit shows when its text is wider than itself: the text cut with "…",
// drawn as a plain control of the same place draws that cut text; its text stays whole, and
// a box being edited shows the whole text. Looked at in the controls' pictures.
TEST(FormKit, AValueWiderThanItsControlShowsAnEllipsisWhereItIsCut) {
    const test::ProgramFont font;
    QWidget owner;
    owner.resize(400, 200);
    // 600 and 930 twips: 40 and 62 pixels, narrower than the values at the program's font.
    QLineEdit* box = lineEdit(&owner, "Txt_0", 120, 120, 600, 285);
    box->setAlignment(Qt::AlignRight);
    QLabel* level = label(&owner, "Lbl_0", "", 120, 900, 930, 195);
    level->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel* panel = label(&owner, "Lbl_1", "", 120, 1500, 930, 285);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit* other = lineEdit(&owner, "Txt_9", 3000, 120, 1200, 285);
    owner.show();
    owner.activateWindow();
    QApplication::processEvents();

    // The same control made without the kit, showing the text given: the picture expected.
    auto plainGrab = [&owner](QWidget* like, const QString& text) {
        QImage image;
        if (auto* b = qobject_cast<QLineEdit*>(like)) {
            QLineEdit plain(&owner);
            plain.setGeometry(b->geometry());
            plain.setTextMargins(b->textMargins());
            plain.setAlignment(b->alignment());
            plain.setText(text);
            // Setting the text leaves the cursor at the end, which would scroll a wide value; the
            // expected picture starts at the first character.
            plain.setCursorPosition(0);
            plain.show();
            image = plain.grab().toImage();
        } else {
            auto* l = static_cast<QLabel*>(like);
            QLabel plain(text, &owner);
            plain.setGeometry(l->geometry());
            plain.setFrameShape(l->frameShape());
            plain.setFrameShadow(l->frameShadow());
            plain.setAlignment(l->alignment());
            plain.show();
            image = plain.grab().toImage();
        }
        return image;
    };
    const struct {
        const char* what;
        QWidget* control;
        QString value;
    } cases[] = {
        {"a level in a box of 40 pixels", box, "-1234.500"},
        {"a caisson dimension in a box of 40 pixels", box, "9999.900"},
        {"a level in a label of 62 pixels", level, "-10015.999"},
        {"a level in a sunken label of 62 pixels", panel, "-10015.999"},
    };
    for (const auto& c : cases) {
        // A focused box shows its whole text, so the focus has to be elsewhere before the cut is
        // looked at.
        other->setFocus();
        if (auto* b = qobject_cast<QLineEdit*>(c.control))
            b->setText(c.value);
        else
            static_cast<QLabel*>(c.control)->setText(c.value);
        QApplication::processEvents();
        const QFontMetrics fm(c.control->font());
        // The value must exceed the control's width less 4 pixels: 36 for the box, 58 for the
        // labels.
        ASSERT_GT(fm.horizontalAdvance(c.value), c.control->width() - 4) << c.what << ": the case needs a wider value";
        const QString shown = shownText(c.control);
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << c.what << ": " << shown.toStdString();
        // Dropping the last character removes the ellipsis; what remains must be an unaltered
        // beginning of the value.
        EXPECT_TRUE(c.value.startsWith(shown.chopped(1))) << c.what << ": the start of the value, whole";
        EXPECT_LE(fm.horizontalAdvance(shown), c.control->width()) << c.what;
        const QImage seen = c.control->grab().toImage();
        EXPECT_EQ(seen, plainGrab(c.control, shown)) << c.what << ": drawn as \"" << shown.toStdString() << "\"";
        // Together with the check above, this shows that the mark is really painted and not merely
        // reported by shownText.
        EXPECT_NE(seen, plainGrab(c.control, c.value)) << c.what << ": not drawn cut without a mark";
        if (auto* b = qobject_cast<QLineEdit*>(c.control))
            EXPECT_EQ(b->text(), c.value) << c.what << ": the value is kept";
        else
            EXPECT_EQ(static_cast<QLabel*>(c.control)->text(), c.value) << c.what << ": the value is kept";
    }
    // A value that fits is drawn as it is.
    box->setText("-1.5");
    QApplication::processEvents();
    EXPECT_EQ(shownText(box), "-1.5");
    EXPECT_EQ(box->grab().toImage(), plainGrab(box, "-1.5"));
    // Being edited, the box shows its whole text, from where the typing goes.
    box->setText("-1234.500");
    box->setFocus();
    QApplication::processEvents();
    // Without the focus the box would rightly show a cut text, so the checks below make sense only
    // once it has it.
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(shownText(box), "-1234.500");
    EXPECT_FALSE(shownText(box).contains(QChar(0x2026)));
}

}  // namespace
}  // namespace design::form
