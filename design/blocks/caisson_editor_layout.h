// The layout rules of the caisson and cellular block editor, without widgets: its size and
// room lists by kind and switch files, where the dimension and room frames stand, the two
// arrangements of the room boxes, and the plan frames of its preview picture. All in twips.
#pragma once

#include <array>

namespace design {

inline constexpr int kCaissonEditorHeight = 6750;
// How much wider than the form the top-band frames (and with them the window) are, so that
// the band's captions stand whole side by side.
inline constexpr int kTopBandWidening = 360;
// How much further right than the form the top-band frames stand (the window wider by as
// much), so that the two room frames of the tall arrangement, wider than the form has them,
// stand clear of them.
inline constexpr int kTopBandShift = 300;
// The left of the top-band frames (Frame7, Frame8).
inline constexpr int kTopBandLeft = 9990 + kTopBandShift;
// The preview picture pic_KS2.
inline constexpr int kPreviewWidth = 5760;
inline constexpr int kPreviewHeight = 5460;
// Its border at the top and bottom edges and the inner height left between them, in which
// the figure is drawn (the lower section starts at half of it).
inline constexpr int kPreviewBorder = 30;
inline constexpr int kPreviewInnerHeight = kPreviewHeight - 2 * kPreviewBorder;

// The form's width of the window: 12000 for a caisson with KSNHACHI.DAT, else 11100.
int caissonEditorWidth(bool cellular, bool topBandSwitch);

// How many items a room-count list offers ("1" to N): a cellular block 8; a caisson 10 with
// SETKSNMX.DAT, else 10 when a changed block already has more than eight rooms that way, else 8.
int roomListLength(bool cellular, bool adding, bool upTo10Switch, int storedCount);

// The left edges of the outer-dimension frame (Frame6), the rooms-across frame (Frame5) and
// the rooms-along frame (Frame4) when the editor loads.
struct DimensionFrameLefts {
    int dimensions = 0, across = 0, along = 0;
};
DimensionFrameLefts dimensionFrameLefts(bool cellular, bool topBandSwitch);

struct TwipPoint {
    int x = 0, y = 0;
    friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};
struct TwipBox {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const TwipBox&, const TwipBox&) = default;
};

// The places inside a room frame (the same in both frames) and the two frames themselves.
// A value (the free size, the total) is as wide as its text needs and ends at its place's
// x + kRoomTotalTwips, or at the frame's inner edge when that lies further left.
struct RoomFrameArrangement {
    std::array<TwipPoint, 10> boxes;    // room k at k - 1
    std::array<TwipPoint, 10> numbers;  // the room numbers "1".."10", each ending before its box
    TwipPoint freeValue, freeCaption, sumValue, sumCaption;
    TwipBox across, along;  // Frame5, Frame4
};
inline constexpr int kRoomTotalTwips = 600;
// The width of a room number's label: one digit, and "10".
inline constexpr int kRoomNumberWidth = 120;
inline constexpr int kRoomTenWidth = 240;
// Tall (nine or ten rooms either way): two columns of five, the frames side by side; wide:
// rows of four, the frames one under the other. The room boxes are wider than the form has
// them (kRoomBoxWidth, room_boxes.h), and so are the frames and the pitches: wide, boxes
// every 960 twips (900) in frames 4065 wide (3765), the total at the frame's right (3180),
// so that the free size, the total and their captions stand whole on one line; tall, the
// second column at 1320 (1200) with the "10" before it, in frames 2160 wide (2025) 75 apart,
// the free size and the total at the frame's right (1320).
RoomFrameArrangement roomFrameArrangement(bool tall, bool cellular, bool topBandSwitch);

// The plan frame of one half of the preview: room size, left, top, right and bottom.
struct PreviewFrame {
    int room = 0, left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const PreviewFrame&, const PreviewFrame&) = default;
};
// `rooms` rooms drawn from `topOffset` down (0 for the upper half across, half the
// picture's inner height for the lower half along).
PreviewFrame previewFrame(int rooms, int topOffset);

}  // namespace design
