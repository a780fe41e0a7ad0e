#include "design/pages/backfill.h"

namespace design {

namespace {

constexpr std::string_view kSplitNote =
    "裏込めが水上／水中に分割される場合、\n［設計条件－裏込め抵抗］の設定を確認して下さい。";

constexpr std::array<std::string_view, kBackFillFields> kCaptions = {
    "天端高さ(標高)  (m)",     "d1：底面幅        (m)", "d2：天端幅        (m)",
    "単位体積重量   γ",        "      (kN/m3)    γ’",   "",
    "壁面摩擦角     (度)",     "d3：マウンド位置の幅",  "h2：マウンド厚さ",
    "k'：見かけの震度(地震時)"};

constexpr std::array<std::string_view, kBackFillFields> kBackFillHints = {
    "裏込め天端位置の標高を入力して下さい。",
    "裏込めの底面幅を入力して下さい。壁体底面より上で検討する場合、検討位置での裏込め幅を入力して下さい。",
    "裏込め天端幅を入力して下さい。",
    "",
    "",
    "",
    "",
    "マウンドの抵抗を考慮する場合に入力して下さい。考慮しない場合は 0.0 を入力して下さい。",
    "マウンドの抵抗を考慮する場合に入力して下さい。考慮しない場合は 0.0 を入力して下さい。",
    "水中における見かけの震度を入力して下さい。考慮しない場合は 0.0 を入力して下さい。"};

constexpr std::array<std::string_view, kBackFillFields> kBlockHints = {"方塊の幅を入力して下さい。",
                                                                       "方塊の高さを入力して下さい。",
                                                                       "方塊の個数を入力して下さい。",
                                                                       "",
                                                                       "",
                                                                       "方塊と割石基礎の摩擦係数を入力して下さい。",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       ""};

}  // namespace

double& backFillValue(CheckPointRecord& r, int field) {
    if (field >= 0 && field <= 6) return r.provisionalBackfillValues[static_cast<std::size_t>(field)];
    if (field == 7) return r.moundWidthAtPosition;
    if (field == 8) return r.moundThickness;
    return r.apparentSeismicCoefficient;
}

double backFillValue(const CheckPointRecord& r, int field) {
    return backFillValue(const_cast<CheckPointRecord&>(r), field);
}

BackFillLayout backFillLayout(int method, int16_t waterSplit) {
    BackFillLayout l;
    l.caption = kCaptions;
    switch (method) {
    case 2:
        l.row = {1, 2, 3, 4, 5, 6, 7, 0, 0, 8};
        l.caption[5] = "内部摩擦角     (度)";
        l.field3Editable = true;
        l.note = kSplitNote;
        break;
    case 3:
        l.row = {1, 2, 3, 4, 5, 6, 0, 7, 8, 0};
        l.caption[5] = "摩擦係数 μ2 (0.8など)";
        l.field3Editable = waterSplit == 1;
        l.note = kSplitNote;
        break;
    case 4:
        l.row = {1, 2, 3, 4, 5, 6, 0, 0, 0, 0};
        l.caption[0] = "b：方塊幅       (m)";
        l.caption[1] = "h：方塊高さ     (m)";
        l.caption[2] = "個  数";
        l.caption[5] = "μ2：摩擦係数";
        l.note = "方塊が水上にあっても全て水中として計算します。";
        break;
    case 5:
        l.row = {1, 2, 3, 4, 5, 0, 0, 0, 0, 0};
        l.caption[5] = "割石 or 方塊";
        l.rubbleList = true;
        l.note = "割石or方塊が水上にあっても全て水中として計算します。";
        break;
    default: return l;
    }
    l.sketch = method - 1;
    return l;
}

std::string_view backFillHint(int method, int field) {
    if (field < 0 || field >= kBackFillFields) return {};
    return (method == 4 ? kBlockHints : kBackFillHints)[static_cast<std::size_t>(field)];
}

// ---------------------------------------------------------------------------------------
// Sketches: the wall on the left, the back-fill or blocks on its right.

namespace {

constexpr Rgb kBlack{0, 0, 0}, kWater{0, 0, 255}, kFill{128, 64, 0}, kForce{255, 0, 0};
constexpr int kWallLeft = 300, kWallRight = 1200, kWallTop = 300, kBottom = 2100;

void text(Canvas& c, int x, int y, const std::string& s) {
    c.setCurrentPosition(x, y);
    c.print(s);
}

void wall(Canvas& c) {
    c.setForeColour(kBlack);
    c.line(kWallLeft, kWallTop, kWallRight, kWallTop);
    c.line(kWallRight, kWallTop, kWallRight, kBottom);
    c.line(kWallRight, kBottom, kWallLeft, kBottom);
    c.line(kWallLeft, kBottom, kWallLeft, kWallTop);
    c.line(0, kBottom, kBackFillSketchWidth, kBottom);
}

// A trapezoid against the wall: crest from the wall to `crestEnd` at `top`, foot to `footEnd`.
void heap(Canvas& c, int top, int crestEnd, int footEnd) {
    c.setForeColour(kFill);
    c.line(kWallRight, top, crestEnd, top);
    c.line(crestEnd, top, footEnd, kBottom);
}

// A width with its name above: a line with end ticks. The name's foot stands two pixels above
// the line, so that a level 240 above the line (the ground under "d1") stays clear of it.
void width(Canvas& c, int x1, int x2, int y, const std::string& name) {
    c.setForeColour(kBlack);
    c.line(x1, y, x2, y);
    c.line(x1, y - 60, x1, y + 60);
    c.line(x2, y - 60, x2, y + 60);
    text(c, (x1 + x2) / 2 - 90, y - kPictureLineTwips - 30, name);
}

void height(Canvas& c, int x, int y1, int y2, const std::string& name) {
    c.setForeColour(kBlack);
    c.line(x, y1, x, y2);
    c.line(x - 60, y1, x + 60, y1);
    c.line(x - 60, y2, x + 60, y2);
    text(c, x + 60, (y1 + y2) / 2 - 90, name);
}

void slipLine(Canvas& c, int to) {
    c.setForeColour(kForce);
    c.setPenStyle(PenStyle::Dotted);
    c.line(kWallRight, kBottom, to, 1200);
    c.setPenStyle(PenStyle::Solid);
    text(c, kWallRight + 420, kBottom - 225, "θ");  // in the angle between the slip line and the ground
}

}  // namespace

void drawBackFillSketch(Canvas& c, int sketch) {
    if (sketch < 1 || sketch > 4) return;
    c.setPenStyle(PenStyle::Solid);
    c.setPenWidth(1);
    wall(c);
    switch (sketch) {
    case 1:  // fishing-port standard: passive pressure on the wall
        heap(c, 1200, 2000, 3300);
        width(c, kWallRight, 2000, 960, "d2");
        width(c, kWallRight, 3300, 2340, "d1");
        height(c, 3600, 1200, kBottom, "h1");
        c.setForeColour(kForce);
        c.line(kWallRight + 360, 1800, kWallRight, 1800);
        c.line(kWallRight, 1800, kWallRight + 120, 1740);
        c.line(kWallRight, 1800, kWallRight + 120, 1860);
        // The force's name above its arrow, clear of the slip line; its height inside the wall
        // beside the arrow (the sea side left of the wall has no room for it).
        text(c, kWallRight + 45, 1530, "Pp'");
        text(c, kWallRight - 375, 1860, "h1/3");
        slipLine(c, 2700);
        break;
    case 2:  // formula a: the heap's weight, its slip line and the mound under it
        heap(c, 1200, 2000, 3300);
        width(c, kWallRight, 2000, 960, "d2");
        width(c, kWallRight, 3300, 2520, "d3");
        height(c, 3600, kBottom - 300, kBottom, "h2");
        c.setForeColour(kFill);
        c.line(kWallRight, kBottom - 300, 3300, kBottom - 300);
        text(c, 1500, 1380, "Ws");  // above the slip line
        slipLine(c, 2700);
        break;
    case 3:  // formula b: square blocks in steps
        c.setForeColour(kFill);
        for (int step = 0; step < 3; ++step) {
            const int top = kBottom - (step + 1) * 450, right = kWallRight + (3 - step) * 600;
            c.line(kWallRight, top, right, top);
            c.line(right, top, right, top + 450);
            for (int x = kWallRight + 600; x < right; x += 600) c.line(x, top, x, top + 450);
        }
        width(c, kWallRight, kWallRight + 600, 480, "b");
        height(c, 3300, kBottom - 450, kBottom, "h");
        text(c, 2010, 1785, "Ws");  // in the middle block of the lowest step
        text(c, 2100, kBottom + 60, "μ2");
        break;
    case 4:  // formula c: a heap under water beside a wave
        c.setForeColour(kWater);
        c.line(0, 720, kBackFillSketchWidth, 720);
        c.line(2400, 720, 2700, 420);
        c.line(2700, 420, 3000, 720);
        heap(c, 1200, 2000, 3300);
        width(c, kWallRight, 2000, 960, "d2");
        width(c, kWallRight, 3300, 2340, "d1");
        height(c, 3600, 1200, kBottom, "h1");
        height(c, 60, 720, kBottom, "h'");
        height(c, 3150, 420, 720, "H");
        c.setForeColour(kBlack);
        text(c, 1800, 1500, "Ws");
        break;
    default: break;
    }
}

}  // namespace design
