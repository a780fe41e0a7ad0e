// The dimension-line page's widgets on a bare parent.
#include "design/pages/dimension_lines_page.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "design/shell/page_test_support.h"

namespace design {
namespace {

// Puts the page on a bare parent with its own mouse mode and hint label, and counts the repaint
// requests in place of drawing. The label and the page belong to the parent widget, so the raw
// pointers here are not deleted by the fixture.
class DimensionLinesPageTest : public test::PageTest {
protected:
    // The base class's set-up comes first because the label and the page are built on members
    // inherited from it.
    void SetUp() override {
        PageTest::SetUp();
        hint = new QLabel(parent.get());
        page = new DimensionLinesPage(parent.get(), ds, notifier, snMode, hint);
        pageServices().repaintSection = [this] { ++repaints; };
    }
    QRadioButton* option(int i) { return page->controls().option("opt_SP_" + std::to_string(i)); }

    int16_t snMode = 0;
    int repaints = 0;
    QLabel* hint = nullptr;
    DimensionLinesPage* page = nullptr;
};

TEST_F(DimensionLinesPageTest, RowsOfSwatchOptionsAndClearAllInSetOrder) {
    const char* captions[] = {"上部登録",       "上部解除",       "下部登録",       "下部解除", "  右側内  登録",
                              "  右側内  解除", "  右側外  登録", "  右側外  解除", "標高登録", "標高解除"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(option(i)->text().toStdString(), captions[i]);
        EXPECT_EQ(page->options()->id(option(i)), i);
    }
    EXPECT_EQ(page->options()->checkedId(), -1) << "no option is on at first";
    // The two options are from different rows, set 1 and set 4, to show that the exclusion reaches
    // across the sets.
    option(3)->click();
    option(8)->click();
    EXPECT_EQ(page->options()->checkedId(), 8) << "one group: at most one is on";
    const QColor colours[] = {{0, 255, 255}, {0, 255, 0}, {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    for (int set = 0; set < 5; ++set) {
        QLabel* swatch = page->controls().label("lbl_SP_" + std::to_string(set));
        EXPECT_EQ(swatch->text().toStdString(), "■");
        EXPECT_EQ(swatch->palette().color(QPalette::WindowText), colours[set]) << set;
        // Each row from the top: swatch, register option, clear option beneath, button.
        EXPECT_EQ(swatch->y(), option(2 * set)->y());
        EXPECT_GT(option(2 * set + 1)->y(), option(2 * set)->y());
        // For set 2 this compares the swatch with option 3, the clear option of set 1, so the rows
        // cannot overlap or change places.
        if (set > 0) {
            EXPECT_GT(swatch->y(), option(2 * set - 1)->y());
        }
    }
    EXPECT_EQ(page->controls().button("cmd_SP_2")->text().toStdString(), "   右側内     全解除");
}

TEST_F(DimensionLinesPageTest, ClearAllAsksForItsSetAndPromptsFollowTheFocus) {
    // A marker text: it survives the click on the empty set and is gone after the click on a
    // filled one, even though that is answered No.
    hint->setText("x");
    page->controls().button("cmd_SP_1")->click();
    EXPECT_TRUE(notifier.boxes.shown.empty()) << "an empty set: no question";
    EXPECT_EQ(hint->text().toStdString(), "x");
    // A count of 2 with one nonzero coordinate in the second place is enough to show that clearing
    // zeroes the coordinates as well as the count.
    ds.dimensionPoints.pointCounts[1] = 2;
    ds.dimensionPoints.pointX[1][1] = 3;
    notifier.boxes.scripted = {platform::Answer::No, platform::Answer::Yes};
    page->controls().button("cmd_SP_1")->click();
    EXPECT_TRUE(hint->text().isEmpty());
    EXPECT_EQ(ds.dimensionPoints.pointCounts[1], 2);
    EXPECT_EQ(repaints, 0);
    page->controls().button("cmd_SP_1")->click();
    // Three clicks but two boxes, as the first click found the set empty.
    ASSERT_EQ(notifier.boxes.shown.size(), 2u);
    EXPECT_EQ(notifier.boxes.shown[1].text, "全ての下部構成点を削除します。");
    EXPECT_EQ(ds.dimensionPoints.pointCounts[1], 0);
    EXPECT_EQ(ds.dimensionPoints.pointX[1][1], 0);
    EXPECT_EQ(repaints, 1);

    // The event is sent straight to the option, so its prompt is tested without real keyboard
    // focus.
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(option(9), &focus);
    EXPECT_EQ(hint->text().toStdString(), "ブロック分割図に表示する標高位置を解除します。");
    // Entering the page shows the prompt of option 0 or 1 when it is on, and only then.
    hint->clear();
    // Option 9 received the focus event, but neither option 0 nor option 1 is checked, so the
    // panel stays empty.
    page->enter();
    EXPECT_TRUE(hint->text().isEmpty());
    option(1)->click();
    page->enter();
    EXPECT_EQ(hint->text().toStdString(), "ブロック分割図の上部に表示する寸法線の変化点を解除してください。");
}

}  // namespace
}  // namespace design
