// The layout rules of the caisson and cellular block editor (see the header).
#include "design/blocks/caisson_editor_layout.h"

#include "platform/numtext.h"

namespace design {

namespace {

// A caisson with KSNHACHI.DAT has its room frames under the dimension frame, 700 twips
// further left than otherwise.
bool narrowLefts(bool cellular, bool topBandSwitch) { return !cellular && topBandSwitch; }

// A half goes to the even neighbour, 2.5 to 2 and 3.5 to 4, before the result becomes an int.
int nearest(double v) { return static_cast<int>(platform::roundHalfEven(v)); }

}  // namespace

int caissonEditorWidth(bool cellular, bool topBandSwitch) {
    return narrowLefts(cellular, topBandSwitch) ? 12000 : 11100;
}

// The kind is tested first, so a cellular block keeps 8 even with the switch on. A stored nine
// lengthens the list to 10, as the list could not show it otherwise.
int roomListLength(bool cellular, bool adding, bool upTo10Switch, int storedCount) {
    if (cellular) return 8;
    if (upTo10Switch) return 10;
    if (!adding && storedCount > 8) return 10;
    return 8;
}

DimensionFrameLefts dimensionFrameLefts(bool cellular, bool topBandSwitch) {
    if (narrowLefts(cellular, topBandSwitch)) return {5820, 5820, 7920};
    return {6520, 6520, 8620};
}

RoomFrameArrangement roomFrameArrangement(bool tall, bool cellular, bool topBandSwitch) {
    RoomFrameArrangement a;
    const int left = narrowLefts(cellular, topBandSwitch) ? 5820 : 6520;
    if (tall) {
        for (int k = 1; k <= 10; ++k) {
            const bool first = k <= 5;
            const int row = first ? k : k - 5;
            // Rooms 6 to 10 start again at row 1, so room 6 stands beside room 1 at 300.
            a.boxes[k - 1] = {first ? 240 : 1320, 300 * row};
            a.numbers[k - 1] = {first ? 120 : (k == 10 ? 1320 - kRoomTenWidth : 1200), 60 + 300 * row};
        }
        a.freeValue = {1560, 2160};
        a.freeCaption = {60, 2160};
        a.sumValue = {1560, 1920};
        a.sumCaption = {300, 1920};
        a.across = {left, 2880, 2160, 2520};
        a.along = {left + 2235, 2880, 2160, 2520};
        return a;
    }
    for (int k = 1; k <= 10; ++k) {
        int column = 0, top = 0;
        if (k <= 4) {
            column = k - 1;
            top = 240;
        } else if (k <= 8) {
            column = k - 5;
            top = 540;
        } else {
            column = k - 9;
            top = 840;
        }
        // Rooms 9 and 10 fall at 840, on the line of the free size and the total (870), so this
        // arrangement has space for eight shown rooms.
        a.boxes[k - 1] = {240 + 960 * column, top};
        a.numbers[k - 1] = {120 + 960 * column, top + 60};
    }
    a.freeValue = {1440, 870};
    a.freeCaption = {80, 870};
    a.sumValue = {3480, 870};
    a.sumCaption = {2220, 870};
    a.across = {left, 3240, 4065, 1080};
    a.along = {left, 4380, 4065, 1080};
    return a;
}

PreviewFrame previewFrame(int rooms, int topOffset) {
    PreviewFrame f;
    // From three rooms on, one more room makes them all 60 twips narrower: 840 for three, 540 for
    // eight, 420 for ten.
    f.room = rooms == 1 ? 1260 : rooms == 2 ? 960 : 840 - (rooms - 3) * 60;
    // The middle of the frame, the 180 at its right included, stays at 3120 for any count: three
    // rooms run from 1770 to 4470.
    f.left = nearest((5100.0 - rooms * f.room) / 2 + 480);
    f.top = topOffset + 220;
    f.right = rooms * f.room + f.left + 180;
    f.bottom = f.top + 2040;
    return f;
}

}  // namespace design
