#include "design/widgets/wrapping_box.h"

#include "design/widgets/number_boxes.h"
#include "design/widgets/shown_text_test_support.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

namespace design::form {
namespace {

// The lines of a text broken between characters where the next one would pass `width` at
// the font (its advances in fractions of a pixel, as text is laid out), worked out character
// by character: the box's own layout is not consulted.
std::vector<QString> greedyLines(const QString& text, const QFont& font, int width) {
    const QFontMetricsF fm(font);
    std::vector<QString> lines(1);
    for (const QChar c : text) {
        if (!lines.back().isEmpty() && fm.horizontalAdvance(lines.back() + c) > width) lines.emplace_back();
        lines.back() += c;
    }
    return lines;
}

// The bands of rows of a picture that hold ink within `area`, top to bottom, each with the
// rightmost ink column it holds.
struct InkBand {
    int top = 0, bottom = 0, right = -1;
};
std::vector<InkBand> inkBands(const QImage& image, const QRect& area) {
    std::vector<InkBand> bands;
    bool open = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int right = -1;
        for (int x = area.left(); x <= area.right(); ++x)
            if (test::isInk(image.pixel(x, y))) right = x;
        if (right < 0) {
            open = false;
            continue;
        }
        if (!open) bands.push_back({y, y, right});
        bands.back().bottom = y;
        bands.back().right = std::max(bands.back().right, right);
        open = true;
    }
    return bands;
}

// The box's picture: each line of the value whole, one band of ink a line, inside the box.
void expectLinesShown(WrappingBox* box, const QString& value, const char* what) {
    SCOPED_TRACE(what);
    const QRect area = box->textArea();
    const std::vector<QString> lines = greedyLines(value, box->font(), area.width());
    const QRect inside = test::boxInside(box);
    const std::vector<InkBand> bands = inkBands(box->grab().toImage(), inside);
    ASSERT_EQ(bands.size(), lines.size());
    EXPECT_GT(bands.front().top, inside.top()) << "the first line stands clear of the frame";
    EXPECT_LT(bands.back().bottom, inside.bottom()) << "the last line stands clear of the frame";
    const QFontMetrics fm(box->font());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The line's last glyph ends where its text's width ends (less its side bearing).
        const int end = area.left() + fm.horizontalAdvance(lines[i]);
        EXPECT_LE(bands[i].right, end) << "line " << i;
        EXPECT_GE(bands[i].right, end - 3) << "line " << i << ": " << lines[i].toStdString();
    }
}

struct Fixture {
    test::ProgramFont font;
    QWidget owner;
    Fixture() { owner.resize(400, 200); }
    // 2700 x 690 twips: 180 x 46 pixels, three lines at the program's font.
    WrappingBox* box(const char* name = "txt_0", int h = 690) {
        return static_cast<WrappingBox*>(wrappingBox(&owner, name, 120, 120, 2700, h));
    }
    void show() {
        owner.show();
        owner.activateWindow();
        QApplication::processEvents();
    }
};

const QString kLetters = QString::fromStdString(std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF"));
// 58 half-width letters; 40 full-width characters, which a box of 58 takes as typed and
// which are as wide at the program's font.
const QString kKanji = QString::fromUtf8("既往最高潮位満ケーソン蓋中詰砂防波堤鋼矢既往最高潮位満ケーソン蓋中詰砂防波堤鋼矢");

// A value of 58 half-width letters, or of 40 full-width characters, stands whole on the lines
// of a box far narrower than the value; a short one on one line in the middle of the box.
TEST(WrappingBox, ALongValueStandsWholeOnItsLines) {
    Fixture f;
    WrappingBox* box = f.box();
    f.show();
    ASSERT_EQ(kLetters.size(), 58);
    ASSERT_EQ(kKanji.size(), 40);
    ASSERT_GT(QFontMetrics(box->font()).horizontalAdvance(kLetters), 2 * box->textArea().width())
        << "the case needs a value of three lines";
    for (const QString& value : {kLetters, kKanji}) {
        box->setText(value);
        QApplication::processEvents();
        expectLinesShown(box, value, value.left(3).toStdString().c_str());
        EXPECT_EQ(box->linesNeeded(), 3);
        EXPECT_EQ(box->linesShown(), 3);
    }
    box->setText("ABC");
    QApplication::processEvents();
    expectLinesShown(box, "ABC", "one line");
    const std::vector<InkBand> one = inkBands(box->grab().toImage(), test::boxInside(box));
    ASSERT_EQ(one.size(), 1u);
    const int above = one[0].top - box->textArea().top(), below = box->textArea().bottom() - one[0].bottom;
    EXPECT_GT(above, 10) << "in the middle of the box's height";
    EXPECT_GT(below, 10) << "in the middle of the box's height";
}

// For the page it is a one-line box: typing stops at the box's limit, Enter ends the entry
// as in a line edit and puts no line break into the value.
TEST(WrappingBox, ItTakesTypingAsAOneLineBox) {
    Fixture f;
    WrappingBox* box = f.box();
    limitTyping(box, 58);
    f.show();
    box->setFocus();
    box->setText(kLetters.left(57));
    int edited = 0, entered = 0;
    QObject::connect(box, &QLineEdit::textEdited, [&] { ++edited; });
    QObject::connect(box, &QLineEdit::returnPressed, [&] { ++entered; });
    auto key = [box](Qt::Key k, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(box, &press);
    };
    key(Qt::Key_Z, "Z");
    key(Qt::Key_Y, "Y");
    EXPECT_EQ(box->text(), kLetters.left(57) + "Z") << "the 59th letter is refused";
    EXPECT_EQ(edited, 1);
    key(Qt::Key_Return, "\r");
    key(Qt::Key_Enter, "\n");
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(box->text(), kLetters.left(57) + "Z");
}

// A press on a later line puts the cursor at the character under the pointer, and a drag
// from there onto the next line selects what lies between.
TEST(WrappingBox, APressAndADragFindTheCharactersOnTheirLines) {
    Fixture f;
    WrappingBox* box = f.box();
    f.show();
    box->setText(kKanji);
    box->setFocus();
    QApplication::processEvents();
    const QRect area = box->textArea();
    const QFontMetrics fm(box->font());
    const std::vector<QString> lines = greedyLines(kKanji, box->font(), area.width());
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<InkBand> bands = inkBands(box->grab().toImage(), test::boxInside(box));
    ASSERT_EQ(bands.size(), 3u);
    // Just right of the left edge of a character: the cursor goes before it.
    auto at = [&](int line, int k) {
        return QPointF(area.left() + fm.horizontalAdvance(lines[line].left(k)) + 2,
                       (bands[line].top + bands[line].bottom) / 2.0);
    };
    auto mouse = [box](QEvent::Type type, QPointF p, Qt::MouseButtons held) {
        QMouseEvent e(type, p, box->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(box, &e);
    };
    const int n0 = static_cast<int>(lines[0].size()), n1 = static_cast<int>(lines[1].size());
    mouse(QEvent::MouseButtonPress, at(1, 3), Qt::LeftButton);
    EXPECT_EQ(box->cursorPosition(), n0 + 3);
    mouse(QEvent::MouseMove, at(2, 2), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at(2, 2), Qt::NoButton);
    EXPECT_EQ(box->selectionStart(), n0 + 3);
    EXPECT_EQ(box->selectedText(), kKanji.mid(n0 + 3, n1 - 3 + 2));
}

// A value of more lines than the box shows: from its first line while the box is not being
// edited, its last line shown ending in "…" where the value is cut; while it is edited, the
// lines that show the cursor.
TEST(WrappingBox, AValueOfMoreLinesThanFitShowsFromItsFirstLineUnlessEdited) {
    Fixture f;
    // 450 twips: 30 pixels, two lines.
    WrappingBox* box = f.box("txt_0", 450);
    WrappingBox* other = f.box("txt_1");
    other->move(other->x(), 100);
    f.show();
    box->setText(kKanji);
    QApplication::processEvents();
    ASSERT_EQ(box->linesShown(), 2);
    ASSERT_EQ(box->linesNeeded(), 3);
    const QRect area = box->textArea();
    const QFontMetrics fm(box->font());
    const std::vector<QString> lines = greedyLines(kKanji, box->font(), area.width());
    auto lastInkRight = [&] {
        const std::vector<InkBand> bands = inkBands(box->grab().toImage(), test::boxInside(box));
        return bands.empty() ? -1 : bands.back().right;
    };
    ASSERT_LT(lines[2].size(), lines[1].size());
    // Edited with the cursor at the end: lines 1 and 2, the last the shorter.
    box->setFocus();
    QApplication::processEvents();
    box->end(false);
    QApplication::processEvents();
    EXPECT_NEAR(lastInkRight(), area.left() + fm.horizontalAdvance(lines[2]), 3);
    // Left for another box: lines 0 and 1, the second cut with "…" (its ink ends where the
    // mark's does, not where the whole line's would).
    other->setFocus();
    QApplication::processEvents();
    box->end(false);
    QApplication::processEvents();
    const QString cut = fm.elidedText(lines[1] + lines[2], Qt::ElideRight, area.width());
    ASSERT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
    const int markRight = area.left() + fm.horizontalAdvance(cut) - (fm.horizontalAdvance(QChar(0x2026)) -
                                                                      fm.boundingRect(QChar(0x2026)).right() - 1);
    EXPECT_NEAR(lastInkRight(), markRight, 3);
    EXPECT_EQ(box->text(), kKanji) << "the value is kept";
}

}  // namespace
}  // namespace design::form
