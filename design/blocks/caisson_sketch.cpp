// The caisson editors' section sketch and dimension marks (see the header).
#include "design/blocks/caisson_sketch.h"

#include <array>

#include "design/blocks/caisson_editor.h"
#include "design/blocks/sloping_caisson_editor.h"
#include "design/drawing/canvas.h"
#include "platform/numtext.h"

namespace design {

namespace {

constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGreen{0, 255, 0};

int roomsIn(int rooms) { return rooms < 1 ? 1 : rooms; }

// Half a length, to the nearest whole twip (a half to the even neighbour).
int halfOf(int v) { return static_cast<int>(platform::roundHalfEven(v / 2.0)); }

// ---------------------------------------------------------------------------------------
// The sketch

// The label of a section, one character under the other from 550 below its top.
void drawLabel(Canvas& c, int top, const std::array<const char*, 4>& characters) {
    for (int i = 0; i < 4; ++i) {
        c.setCurrentPosition(120, top + 550 + 240 * i);
        c.print(characters[static_cast<std::size_t>(i)]);
    }
}

void drawRectangle(Canvas& c, const PreviewFrame& f) {
    c.line(f.left, f.top, f.right, f.top);
    c.line(f.right, f.top, f.right, f.bottom);
    c.line(f.right, f.bottom, f.left, f.bottom);
    c.line(f.left, f.bottom, f.left, f.top);
}

// The eight lines of room i of a caisson section. `slope` is the size of the sloped corner
// over the first two rooms of a sloping-top caisson, 0 for none: room 0 then has its left
// face and the line inside it along the slope and its right face (the first partition) only
// up to the slope's foot, where a short line closes the partition; room 1 starts there too.
void drawCaissonRoom(Canvas& c, const PreviewFrame& f, int i, int slope) {
    const int left = f.left + 120 + i * f.room, right = left + f.room - 60;
    const int top = f.top, bottom = f.bottom;
    const bool underSlope = slope > 0 && i == 0, besideSlope = slope > 0 && i == 1;
    const int foot = top + slope;
    c.setPenStyle(PenStyle::Solid);
    if (underSlope) {
        c.line(left + slope + 60, top, left, foot + 60);
        c.line(left, foot + 60, left, bottom - 180);
    } else {
        c.line(left, besideSlope ? foot : top, left, bottom - 180);
    }
    c.line(left, bottom - 180, left + 60, bottom - 120);
    c.line(left + 60, bottom - 120, right - 60, bottom - 120);
    c.line(right - 60, bottom - 120, right, bottom - 180);
    if (underSlope) {
        c.line(right, bottom - 180, right, foot);
        c.line(right - 60, foot, right + 120, foot);
    } else {
        c.line(right, bottom - 180, right, top);
    }
    c.setPenStyle(PenStyle::Dotted);
    if (underSlope) {
        c.line(left + slope + 120, top, left + 60, foot + 60);
        c.line(left + 60, foot + 60, left + 60, bottom - 120);
    } else {
        c.line(left + 60, besideSlope ? foot : top, left + 60, bottom - 120);
    }
    c.line(right - 60, underSlope ? foot : top, right - 60, bottom - 120);
    c.line(left, bottom - 180, right, bottom - 180);
}

// The four full-height lines of room i of a cellular block.
void drawCellularRoom(Canvas& c, const PreviewFrame& f, int i) {
    const int left = f.left + 120 + i * f.room, right = left + f.room - 60;
    c.setPenStyle(PenStyle::Solid);
    c.line(left, f.top, left, f.bottom);
    c.line(right, f.top, right, f.bottom);
    c.setPenStyle(PenStyle::Dotted);
    c.line(left + 60, f.top, left + 60, f.bottom);
    c.line(right - 60, f.top, right - 60, f.bottom);
}

enum class Footing { None, Horizontal, Trapezoid };

Footing seaSideFooting(int type) {
    if (type == 1 || type == 3) return Footing::Horizontal;
    if (type == 2 || type == 4) return Footing::Trapezoid;
    return Footing::None;
}

Footing landSideFooting(int type) {
    if (type == 1 || type == 6) return Footing::Horizontal;
    if (type == 2 || type == 7) return Footing::Trapezoid;
    return Footing::None;
}

// A footing against the wall at x `wall`, reaching outwards in direction `out` (-1 the sea
// side, +1 the land side), with the black line that joins it to the wall; the pen ends white.
void drawFooting(Canvas& c, int wall, int out, int bottom, Footing shape) {
    auto x = [&](int d) { return wall + out * d; };
    c.setForeColour(kWhite);
    if (shape == Footing::Horizontal) {
        c.line(wall, bottom - 300, x(60), bottom - 240);
        c.line(x(60), bottom - 240, x(360), bottom - 240);
        c.line(x(360), bottom - 240, x(360), bottom);
        c.line(x(360), bottom, wall, bottom);
        c.setForeColour(kBlack);
        c.line(wall, bottom - 285, wall, bottom - 15);
    } else if (shape == Footing::Trapezoid) {
        c.line(wall, bottom - 240, x(360), bottom - 150);
        c.line(x(360), bottom - 150, x(360), bottom);
        c.line(x(360), bottom, wall, bottom);
        c.setForeColour(kBlack);
        c.line(wall, bottom - 225, wall, bottom - 15);
    }
    c.setForeColour(kWhite);
}

enum class Kind { Caisson, Cellular, Sloping };

void drawSketch(Canvas& c, const SectionSketch& s, Kind kind) {
    c.setDrawMode(DrawMode::CopyPen);
    c.setForeColour(kGreen);
    drawLabel(c, s.across.top, {"横", "断", "方", "向"});
    drawLabel(c, s.along.top, {"縦", "断", "方", "向"});

    const PreviewFrame& a = s.across;
    const int slope = kind == Kind::Sloping ? halfOf(a.room) : 0;
    c.setForeColour(kWhite);
    c.setPenStyle(PenStyle::Solid);
    if (kind == Kind::Sloping) {
        c.line(a.left, a.bottom, a.right, a.bottom);
        c.line(a.right, a.bottom, a.right, a.top);
        c.line(a.right, a.top, a.left + slope, a.top);
        c.line(a.left + slope, a.top, a.left, a.top + slope);
        c.line(a.left, a.top + slope, a.left, a.bottom);
    } else {
        drawRectangle(c, a);
    }
    auto room = [&](const PreviewFrame& f, int i, int cut) {
        if (kind == Kind::Cellular)
            drawCellularRoom(c, f, i);
        else
            drawCaissonRoom(c, f, i, cut);
    };
    for (int i = 0; i < roomsIn(s.roomsAcross); ++i) room(a, i, slope);

    c.setPenStyle(PenStyle::Solid);
    drawFooting(c, a.left, -1, a.bottom, seaSideFooting(s.footingType));
    drawFooting(c, a.right, +1, a.bottom, landSideFooting(s.footingType));

    c.setForeColour(kWhite);
    c.setPenStyle(PenStyle::Solid);
    drawRectangle(c, s.along);
    for (int i = 0; i < roomsIn(s.roomsAlong); ++i) room(s.along, i, 0);
}

// ---------------------------------------------------------------------------------------
// The marks

// Arrows with their tip at (x, y) coming from the left (→), the right (←), above (↓) and
// below (↑): a shaft of 180 and two head lines 90 back and 45 aside.
void arrowRight(Canvas& c, int x, int y) {
    c.line(x - 180, y, x, y);
    c.line(x, y, x - 90, y - 45);
    c.line(x, y, x - 90, y + 45);
}
void arrowLeft(Canvas& c, int x, int y) {
    c.line(x + 180, y, x, y);
    c.line(x, y, x + 90, y - 45);
    c.line(x, y, x + 90, y + 45);
}
void arrowDown(Canvas& c, int x, int y) {
    c.line(x, y - 180, x, y);
    c.line(x, y, x - 45, y - 90);
    c.line(x, y, x + 45, y - 90);
}
void arrowUp(Canvas& c, int x, int y) {
    c.line(x, y + 180, x, y);
    c.line(x, y, x - 45, y + 90);
    c.line(x, y, x + 45, y + 90);
}
// A member from a to b marked by two arrows from outside, each tip 15 clear of a face.
void pairAcross(Canvas& c, int a, int b, int y) {
    arrowRight(c, a - 15, y);
    arrowLeft(c, b + 15, y);
}

// A dimension line between the faces a < b, its heads inside pointing out, 15 clear.
void dimensionAcross(Canvas& c, int a, int b, int y) {
    c.line(a + 15, y, b - 15, y);
    c.line(a + 15, y, a + 105, y - 45);
    c.line(a + 15, y, a + 105, y + 45);
    c.line(b - 15, y, b - 105, y - 45);
    c.line(b - 15, y, b - 105, y + 45);
}
// The same upright; `head` is how far back the head lines reach (90, or 75 for a short line).
void dimensionUpright(Canvas& c, int a, int b, int x, int head = 90) {
    c.line(x, a + 15, x, b - 15);
    c.line(x, a + 15, x - 45, a + 15 + head);
    c.line(x, a + 15, x + 45, a + 15 + head);
    c.line(x, b - 15, x - 45, b - 15 - head);
    c.line(x, b - 15, x + 45, b - 15 - head);
}

// Overall width or length: extension lines below both ends and the dimension line between.
void overallBelow(Canvas& c, const PreviewFrame& f) {
    c.line(f.left, f.bottom + 60, f.left, f.bottom + 240);
    c.line(f.right, f.bottom + 60, f.right, f.bottom + 240);
    dimensionAcross(c, f.left, f.right, f.bottom + 150);
}

void frontWall(Canvas& c, const PreviewFrame& f) { pairAcross(c, f.left, f.left + 120, f.top + 900); }
void backWall(Canvas& c, const PreviewFrame& f) { pairAcross(c, f.right - 120, f.right, f.top + 900); }

void partitions(Canvas& c, const PreviewFrame& f, int rooms) {
    for (int i = 1; i < rooms; ++i) pairAcross(c, f.left + i * f.room + 60, f.left + i * f.room + 120, f.top + 900);
}

void roomSize(Canvas& c, const PreviewFrame& f, int k) {
    dimensionAcross(c, f.left + k * f.room + 120, f.left + (k + 1) * f.room + 60, f.top + 900);
}

// The x of the upright marks in the first room, 30 right of its middle.
int firstRoomMark(const PreviewFrame& f) { return f.left + halfOf(f.room) + 120; }

// The haunch beside the first room's left wall; `withHeight` adds its height above the slab.
void haunch(Canvas& c, const PreviewFrame& f, bool withHeight) {
    pairAcross(c, f.left + 120, f.left + 180, f.top + 900);
    if (!withHeight) return;
    arrowDown(c, firstRoomMark(f), f.bottom - 195);
    arrowUp(c, firstRoomMark(f), f.bottom - 105);
}

void height(Canvas& c, const SectionSketch& s) {
    const PreviewFrame& a = s.across;
    if (landSideFooting(s.footingType) != Footing::None) {
        c.line(a.right + 60, a.top, a.right + 600, a.top);
        c.line(a.right + 420, a.bottom, a.right + 600, a.bottom);
        dimensionUpright(c, a.top, a.bottom, a.right + 510);
    } else {
        c.line(a.right + 60, a.top, a.right + 240, a.top);
        c.line(a.right + 60, a.bottom, a.right + 240, a.bottom);
        dimensionUpright(c, a.top, a.bottom, a.right + 150);
    }
    const PreviewFrame& b = s.along;
    c.line(b.right + 60, b.top, b.right + 240, b.top);
    c.line(b.right + 60, b.bottom, b.right + 240, b.bottom);
    dimensionUpright(c, b.top, b.bottom, b.right + 150);
}

void bottomSlab(Canvas& c, const PreviewFrame& f) {
    arrowDown(c, firstRoomMark(f), f.bottom - 135);
    arrowUp(c, firstRoomMark(f), f.bottom + 15);
}

// The footing that the footing boxes mark: the sea-side one when there is one, else the
// land-side one; x(d) is d out from the wall it stands against.
struct MarkedFooting {
    Footing shape = Footing::None;
    int wall = 0, out = 0;
    int x(int d) const { return wall + out * d; }
};
MarkedFooting markedFooting(const SectionSketch& s) {
    if (Footing f = seaSideFooting(s.footingType); f != Footing::None) return {f, s.across.left, -1};
    if (Footing f = landSideFooting(s.footingType); f != Footing::None) return {f, s.across.right, +1};
    return {};
}

void footingHeight(Canvas& c, const MarkedFooting& f, int bottom) {
    const int top = f.shape == Footing::Horizontal ? bottom - 240 : bottom - 150;
    c.line(f.x(420), top, f.x(600), top);
    c.line(f.x(420), bottom, f.x(600), bottom);
    if (f.shape == Footing::Horizontal) {
        dimensionUpright(c, top, bottom, f.x(510), 75);
    } else {
        arrowDown(c, f.x(510), top - 15);
        arrowUp(c, f.x(510), bottom + 15);
    }
}

void footingLength(Canvas& c, const MarkedFooting& f, int bottom) {
    c.line(f.x(360), bottom + 60, f.x(360), bottom + 240);
    c.line(f.x(0), bottom + 60, f.x(0), bottom + 240);
    dimensionAcross(c, f.out < 0 ? f.x(360) : f.x(0), f.out < 0 ? f.x(0) : f.x(360), bottom + 150);
}

void footingHaunch(Canvas& c, const MarkedFooting& f, int bottom) {
    // The haunch of a horizontal footing spans 300..240 above the bottom at the wall; the
    // fall of a trapezoid one 240 at the wall down to 150 at its end.
    const int upper = f.shape == Footing::Horizontal ? bottom - 300 : bottom - 240;
    const int lower = f.shape == Footing::Horizontal ? bottom - 240 : bottom - 150;
    c.line(f.x(60), upper, f.x(600), upper);
    c.line(f.x(420), lower, f.x(600), lower);
    arrowDown(c, f.x(510), upper - 15);
    arrowUp(c, f.x(510), lower + 15);
}

// The boxes whose marks both editors draw alike: 0, 2..7, 9..31.
void drawSharedMarks(Canvas& c, const SectionSketch& s, int box) {
    const PreviewFrame &a = s.across, &b = s.along;
    const MarkedFooting footing = markedFooting(s);
    const bool hasFooting = footing.shape != Footing::None;
    switch (box) {
    case 0: overallBelow(c, a); return;
    case 2: partitions(c, a, s.roomsAcross); return;
    case 3: overallBelow(c, b); return;
    case 4:
        frontWall(c, b);
        backWall(c, b);
        return;
    case 5: partitions(c, b, s.roomsAlong); return;
    case 6: height(c, s); return;
    case 7:
        bottomSlab(c, a);
        bottomSlab(c, b);
        return;
    case 9:
        if (hasFooting) footingHeight(c, footing, a.bottom);
        return;
    case 10:
        if (hasFooting) footingLength(c, footing, a.bottom);
        return;
    case 11:
        if (hasFooting) footingHaunch(c, footing, a.bottom);
        return;
    default: break;
    }
    if (box >= kFirstRoomWidthBox && box < kFirstRoomWidthBox + kEditorRoomsMax)
        roomSize(c, a, box - kFirstRoomWidthBox);
    else if (box >= kFirstRoomLengthBox && box < kFirstRoomLengthBox + kEditorRoomsMax)
        roomSize(c, b, box - kFirstRoomLengthBox);
}

// The marks of the sloped front wall of a sloping-top caisson (boxes 32..35, 37, 38); J the
// size of the slope, Q half of it: P = (X0 + Q, Y0 + Q) is the middle of its outer face.
void drawSlopeMarks(Canvas& c, const SectionSketch& s, int box) {
    const PreviewFrame& a = s.across;
    const int x0 = a.left, y0 = a.top, j = halfOf(a.room), q = halfOf(j);
    const int px = x0 + q, py = y0 + q;
    switch (box) {
    case kSlpSlopeThickness:
        c.line(px - 150, py - 150, px + 240, py + 240);
        c.line(px, py, px - 105, py - 45);
        c.line(px, py, px - 45, py - 105);
        c.line(px + 90, py + 90, px + 195, py + 135);
        c.line(px + 90, py + 90, px + 135, py + 195);
        return;
    case kSlpSlopeHeight:
        c.line(x0 + j - 60, y0, x0 - 300, y0);
        c.line(x0 - 60, y0 + j, x0 - 300, y0 + j);
        drawDimensionLine(c, x0 - 195, y0 + 15, x0 - 195, y0 + j - 15, 3);
        return;
    case kSlpFirstPartition:
        c.line(x0 + a.room - 30, y0, x0 + a.room - 180, y0);
        c.line(x0 + a.room - 30, y0 + j, x0 + a.room - 180, y0 + j);
        drawDimensionLine(c, x0 + a.room - 120, y0 + 15, x0 + a.room - 120, y0 + j - 15, 3);
        return;
    case kSlpSlopeAngle:
        c.line(x0, y0 + j, x0 + 450, y0 + j);
        c.line(x0 + 300, y0 + j, x0 + 195, y0 + j - 195);
        c.line(x0 + 195, y0 + j - 195, x0 + 300, y0 + j - 150);
        c.line(x0 + 195, y0 + j - 195, x0 + 180, y0 + j - 75);
        return;
    case kSlpSlopeHaunch:
        c.line(px - 30, py - 30, px + 90, py + 90);
        c.line(px + 90, py + 90, px - 15, py + 45);
        c.line(px + 90, py + 90, px + 45, py - 15);
        c.line(px + 135, py + 135, px + 270, py + 270);
        c.line(px + 135, py + 135, px + 255, py + 195);
        c.line(px + 135, py + 135, px + 195, py + 255);
        return;
    case kSlpHaunchEnd:
        c.line(x0 + 120, y0 + j + 120, x0 + 420, y0 + j + 120);
        drawDimensionLine(c, x0 + 270, y0 + j + 120, x0 + 270, a.bottom - 150, 3);
        return;
    default: return;
    }
}

// The marks are always drawn in copy-pen mode with a solid line, in the canvas's colour.
void startMarks(Canvas& c) {
    c.setDrawMode(DrawMode::CopyPen);
    c.setPenStyle(PenStyle::Solid);
}

}  // namespace

SectionSketch sectionSketch(int roomsAcross, int roomsAlong, int footingIndex, int half) {
    SectionSketch s;
    s.roomsAcross = roomsIn(roomsAcross);
    s.roomsAlong = roomsIn(roomsAlong);
    s.footingType = footingIndex + 1;
    s.across = previewFrame(s.roomsAcross, 0);
    s.along = previewFrame(s.roomsAlong, half);
    return s;
}

void drawCaissonSketch(Canvas& canvas, const SectionSketch& s, bool cellular) {
    drawSketch(canvas, s, cellular ? Kind::Cellular : Kind::Caisson);
}

void drawCaissonMarks(Canvas& canvas, const SectionSketch& s, bool cellular, int box) {
    startMarks(canvas);
    if (box == kDimSideWallAcross) {
        frontWall(canvas, s.across);
        backWall(canvas, s.across);
    } else if (box == kDimHaunchWidth) {
        haunch(canvas, s.across, !cellular);
        haunch(canvas, s.along, !cellular);
    } else {
        drawSharedMarks(canvas, s, box);
    }
}

void drawSlopingCaissonSketch(Canvas& canvas, const SectionSketch& s) { drawSketch(canvas, s, Kind::Sloping); }

void drawSlopingCaissonMarks(Canvas& canvas, const SectionSketch& s, int box) {
    startMarks(canvas);
    if (box == kSlpFrontWall) {
        frontWall(canvas, s.across);
    } else if (box == kSlpRearWall) {
        backWall(canvas, s.across);
    } else if (box == kSlpHaunch) {
        haunch(canvas, s.across, true);
        haunch(canvas, s.along, true);
    } else if (box >= kSlpSlopeThickness && box < kSlopingBoxes) {
        drawSlopeMarks(canvas, s, box);
    } else {
        drawSharedMarks(canvas, s, box);
    }
}

namespace {

template <class View>
SectionSketch sketchOf(const View& v) {
    SectionSketch s;
    s.across = v.across;
    s.along = v.along;
    s.roomsAcross = roomsIn(v.input.roomsAcross);
    s.roomsAlong = roomsIn(v.input.roomsAlong);
    s.footingType = v.input.footingIndex + 1;
    return s;
}

}  // namespace

void useCaissonSketch() {
    caissonSketchHooks().plan = [](Canvas& c, const CaissonSketchView& v) {
        drawCaissonSketch(c, sketchOf(v), v.cellular);
    };
    caissonSketchHooks().marks = [](Canvas& c, const CaissonSketchView& v, int box) {
        drawCaissonMarks(c, sketchOf(v), v.cellular, box);
    };
}

void useSlopingCaissonSketch() {
    slopingCaissonSketchHooks().plan = [](Canvas& c, const SlopingCaissonSketchView& v) {
        drawSlopingCaissonSketch(c, sketchOf(v));
    };
    slopingCaissonSketchHooks().marks = [](Canvas& c, const SlopingCaissonSketchView& v, int box) {
        drawSlopingCaissonMarks(c, sketchOf(v), box);
    };
}

}  // namespace design
