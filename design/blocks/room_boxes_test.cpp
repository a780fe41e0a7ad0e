// The room frames of the two caisson editors with the widest values they show: rooms of
// "999.999" (a size that a box shows whole as read from a data file), the free size of a
// width of "999.999" between walls of 0 and the total of all rooms, in each arrangement of
// the frames: every number, box, value and caption whole, inside its frame and apart.
#include "design/blocks/room_boxes.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "design/blocks/caisson_editor.h"
#include "design/blocks/sloping_caisson_editor.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/shown_text_test_support.h"

namespace design {
namespace {

std::string roomFrameName(const QWidget* w) { return w->objectName().toStdString(); }

// Every shown control of a room frame inside the frame and clear of the others; a label
// holds its text and a box its value at their fonts.
void expectRoomFrameWhole(const QGroupBox* frame) {
    SCOPED_TRACE(roomFrameName(frame));
    std::vector<QWidget*> shown;
    for (QWidget* w : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(frame)) shown.push_back(w);
    const QRect inside = frame->rect();
    for (const QWidget* w : shown) {
        const QRect g = w->geometry();
        EXPECT_TRUE(inside.contains(g)) << roomFrameName(w) << " at " << g.x() << "," << g.y() << " " << g.width() << "x"
                                        << g.height() << " in " << frame->width() << "x" << frame->height();
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
                << roomFrameName(w) << " \"" << l->text().toStdString() << "\"";
        }
        if (auto* b = qobject_cast<const QLineEdit*>(w)) {
            EXPECT_TRUE(test::fitsBox(b, b->text())) << roomFrameName(w) << " \"" << b->text().toStdString() << "\"";
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << roomFrameName(shown[i]) << " and " << roomFrameName(shown[j]);
}

// The free size and the total of both frames, and the frames whole.
void expectRoomFrames(const QWidget& editor, const char* total) {
    for (const auto& [frame, labels] : {std::pair{"Frame5", "lbl_KS2A"}, std::pair{"Frame4", "lbl_KS2B"}}) {
        const auto label = [&](int i) { return editor.findChild<QLabel*>(form::controlName(labels, i))->text(); };
        // 999.999 - 2 x 0 - (rooms - 1) x 0 = 999.999.
        EXPECT_EQ(label(10).toStdString(), "999.999") << frame;
        EXPECT_EQ(label(11).toStdString(), total) << frame;
        expectRoomFrameWhole(editor.findChild<QGroupBox*>(frame));
    }
}

// A block of `rooms` rooms each way, each 999.999 wide; width and length 999.999, every wall
// and partition 0.
void roomFramesWidestRooms(RoomedBlockFields& r, int rooms) {
    r.roomCountTransverse = r.roomCountLongitudinal = static_cast<int16_t>(rooms);
    for (int k = 0; k < rooms; ++k) {
        r.roomWidthsTransverse[static_cast<std::size_t>(k)] = 999.999;
        r.roomWidthsLongitudinal[static_cast<std::size_t>(k)] = 999.999;
    }
}

class RoomFramesTest : public test::PageTest {};

TEST_F(RoomFramesTest, TheCaissonEditorHoldsTheWidestValuesInBothArrangements) {
    const test::ProgramFont font;
    FeatureSwitches sw;
    sw.caissonTopBand = true;
    sw.caissonRoomsUpTo10 = true;
    // Ten rooms stand in two columns (the "10" among them), eight in rows of four:
    // 10 x 999.999 = 9999.990 and 8 x 999.999 = 7999.992.
    for (const auto& [rooms, total] : {std::pair{10, "9999.990"}, std::pair{8, "7999.992"}}) {
        SCOPED_TRACE(rooms);
        BlockRecord& b = ds.blocks.slots[0];
        b.blockType = kBlockCaisson;
        b.caisson.footingType = 5;
        b.caisson.width = b.caisson.length = 999.999;
        roomFramesWidestRooms(b.caisson, rooms);
        ds.blocks.BlockCount = 1;
        CaissonEditor e(parent.get(), ds, notifier, 0, false, false, sw);
        e.show();
        e.switchPage(1);
        QApplication::processEvents();
        expectRoomFrames(e, total);
        // The frames of the page apart, the window on a 1280-pixel screen.
        std::vector<QWidget*> frames;
        for (const char* name : {"Frame6", "Frame5", "Frame4", "Frame7", "Frame8"})
            frames.push_back(e.findChild<QWidget*>(name));
        for (std::size_t i = 0; i < frames.size(); ++i)
            for (std::size_t j = i + 1; j < frames.size(); ++j)
                EXPECT_FALSE(frames[i]->geometry().intersects(frames[j]->geometry()))
                    << roomFrameName(frames[i]) << " and " << roomFrameName(frames[j]);
        EXPECT_LE(frames[3]->geometry().right(), e.findChild<QWidget*>("fra_fm2_1")->width());
        EXPECT_LE(e.width(), 1280);
    }
}

TEST_F(RoomFramesTest, TheSlopingCaissonEditorHoldsTheWidestValues) {
    const test::ProgramFont font;
    FeatureSwitches sw;
    sw.caissonRoomsUpTo10 = true;
    BlockRecord& b = ds.blocks.slots[0];
    b.blockType = kBlockSlopingTopCaisson;
    b.slopingTop.footingType = 5;
    b.slopingTop.width = b.slopingTop.length = 999.999;
    roomFramesWidestRooms(b.slopingTop, 10);
    ds.blocks.BlockCount = 1;
    SlopingCaissonEditor e(parent.get(), ds, notifier, 0, false, sw);
    e.show();
    e.switchPage(1);
    QApplication::processEvents();
    // 10 x 999.999 = 9999.990.
    expectRoomFrames(e, "9999.990");
    const QWidget* page = e.findChild<QWidget*>("fra_fm2_1");
    for (const char* name : {"Frame5", "Frame4"})
        EXPECT_LE(e.findChild<QWidget*>(name)->geometry().right(), std::min(page->width(), e.width()) - 1) << name;
}

}  // namespace
}  // namespace design
