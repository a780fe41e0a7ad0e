// The drawing surface of the design program's pictures (section view, sketches).
//
// Coordinates are twips (15 to a pixel) with the origin at the top-left corner of the
// picture and y downwards. The canvas keeps the state of a window picture: foreground
// colour, pen style, pen width in pixels, draw mode and the current position; the drawing
// operations use that state. Two backends: a QPainter one for the screen and off-screen
// images, and a recording one that keeps every operation for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QPainter;

namespace design {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The 16 standard colour indices (0 black ... 15 white).
Rgb standardColour(int index);

enum class PenStyle { Solid, Dotted };
enum class DrawMode { CopyPen, Other };

// What a line or a text is to its picture. Drawing ignores it; the recording keeps it, so that
// the checks of the pictures know which texts must stand clear of lines and which lines may
// touch them.
enum class DrawRole {
    Plain,       // a line of the drawing; a caption, legend, axis label or fixed label
    Grid,        // a line of the background grid, which texts may stand on
    Leader,      // a line that points at or underlines the text whose box it ends in
    PointLabel,  // a text at a point of the data (a block letter, a number, a mark's name)
};

inline constexpr int kPictureTwipsPerPixel = 15;
// The line of the picture font as the painter backend sets it: 13 pixels, 11 above the base
// line and 2 below (the system's font has 12). A text at y covers y to y + this.
inline constexpr int kPictureLineTwips = 195;

// The top of a text that stands on a horizontal line at y: a line of the picture font above
// the pixel row that the line is drawn on (the row y falls in; a text is set on the nearest
// whole pixel).
constexpr int textTopOnLine(int y)
{
    const int row = y >= 0 ? y / kPictureTwipsPerPixel : -((kPictureTwipsPerPixel - 1 - y) / kPictureTwipsPerPixel);
    return row * kPictureTwipsPerPixel - kPictureLineTwips;
}

class Canvas {
public:
    virtual ~Canvas() = default;

    void setForeColour(Rgb c) { fore_ = c; }
    void setForeColourIndex(int index) { fore_ = standardColour(index); }
    Rgb foreColour() const { return fore_; }
    void setPenStyle(PenStyle s) { style_ = s; }
    PenStyle penStyle() const { return style_; }
    void setPenWidth(int pixels) { width_ = pixels; }
    int penWidth() const { return width_; }
    void setDrawMode(DrawMode m) { mode_ = m; }
    DrawMode drawMode() const { return mode_; }
    void setRole(DrawRole r) { role_ = r; }
    DrawRole role() const { return role_; }
    void setCurrentPosition(int x, int y) { curX_ = x; curY_ = y; }
    int currentX() const { return curX_; }
    int currentY() const { return curY_; }

    // A line in the foreground colour and pen; the current position moves to its end.
    void line(int x1, int y1, int x2, int y2);
    // A line from the current position to (x, y).
    void lineTo(int x, int y) { line(curX_, curY_, x, y); }
    // A point of the current pen width in the given colour; the current position moves there.
    void dot(int x, int y, Rgb colour);
    // A circle in the foreground colour.
    void circle(int x, int y, int radius);
    // The box from (left, top) up to but not including (right, bottom) filled with a colour:
    // the ground of a label laid over the lines of a chart.
    void fillBox(int left, int top, int right, int bottom, Rgb colour);
    // Text (UTF-8) with its top-left corner at the current position, in the foreground colour.
    void print(const std::string& text);
    // Text at an angle (degrees, counter-clockwise) in a "ＭＳ ゴシック" of `pointSize` points,
    // its top-left corner before the turn at (x, y), in the foreground colour; at 90
    // degrees it runs upward with its characters to the right of x.
    void printRotated(int x, int y, const std::string& text, int pointSize, int angle);

    // The drawable area in twips.
    virtual int innerWidth() const = 0;
    virtual int innerHeight() const = 0;

protected:
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void drawDot(int x, int y, Rgb colour) = 0;
    virtual void drawCircle(int x, int y, int radius) = 0;
    virtual void drawFill(int left, int top, int right, int bottom, Rgb colour) = 0;
    virtual void drawText(int x, int y, const std::string& text) = 0;
    virtual void drawRotatedText(int x, int y, const std::string& text, int pointSize, int angle) = 0;

private:
    Rgb fore_{255, 255, 255};
    PenStyle style_ = PenStyle::Solid;
    int width_ = 1;
    DrawMode mode_ = DrawMode::CopyPen;
    DrawRole role_ = DrawRole::Plain;
    int curX_ = 0, curY_ = 0;
};

// Sets a canvas's role for the lifetime of the guard and puts the one before back.
class RoleScope {
public:
    RoleScope(Canvas& c, DrawRole r) : c_(c), before_(c.role()) { c_.setRole(r); }
    ~RoleScope() { c_.setRole(before_); }
    RoleScope(const RoleScope&) = delete;
    RoleScope& operator=(const RoleScope&) = delete;

private:
    Canvas& c_;
    DrawRole before_;
};

// A dimension line from (x1, y1) to (x2, y2) in the canvas's colour and pen. `heads` 1 adds a
// head at point 2, 2 one at point 1, 3 both, any other value none; a head is two strokes 45
// to either side and 105 back along y, shaped for a vertical line whose point 1 lies above
// point 2 (the head at point 2 points down, the one at point 1 up).
void drawDimensionLine(Canvas& canvas, int x1, int y1, int x2, int y2, int heads);

// One recorded operation with the state it was drawn in.
struct DrawOp {
    enum Kind { Line, Dot, Circle, Text, Fill } kind = Line;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Dot/Text: (x1, y1); Circle: centre and x2 radius; Fill: the box
    Rgb colour;
    PenStyle style = PenStyle::Solid;
    int penWidth = 1;
    DrawMode mode = DrawMode::CopyPen;
    std::string text;
    int angle = 0;      // Text: degrees, counter-clockwise (printRotated)
    int pointSize = 0;  // Text of printRotated; 0 the picture's font
    DrawRole role = DrawRole::Plain;
};

// The box of a text as the painter backend sets it, in twips, before any turn: its advance
// across and its line (ascent and descent) down from its top-left corner. `pointSize` 0 is
// the picture's font, any other the font of printRotated. Needs the Qt application.
struct TextExtent {
    int width = 0, height = 0;
};
TextExtent paintedTextExtent(const std::string& text, int pointSize = 0);

class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(int innerWidth, int innerHeight) : w_(innerWidth), h_(innerHeight) {}
    int innerWidth() const override { return w_; }
    int innerHeight() const override { return h_; }
    std::vector<DrawOp> ops;

    std::vector<DrawOp> lines() const;
    std::vector<DrawOp> texts() const;
    std::vector<DrawOp> dots() const;

protected:
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawDot(int x, int y, Rgb colour) override;
    void drawCircle(int x, int y, int radius) override;
    void drawFill(int left, int top, int right, int bottom, Rgb colour) override;
    void drawText(int x, int y, const std::string& text) override;
    void drawRotatedText(int x, int y, const std::string& text, int pointSize, int angle) override;

private:
    DrawOp op(DrawOp::Kind k) const;
    int w_, h_;
};

// Draws on a QPainter whose device is in pixels; twips are divided by 15. No
// antialiasing, as on a window picture. Text is set in a Japanese Gothic font whose
// half-width character is about 90 twips wide and whose line is about 180 twips high.
class PainterCanvas : public Canvas {
public:
    PainterCanvas(QPainter& painter, int innerWidthTwips, int innerHeightTwips);
    int innerWidth() const override { return w_; }
    int innerHeight() const override { return h_; }

protected:
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawDot(int x, int y, Rgb colour) override;
    void drawCircle(int x, int y, int radius) override;
    void drawFill(int left, int top, int right, int bottom, Rgb colour) override;
    void drawText(int x, int y, const std::string& text) override;
    void drawRotatedText(int x, int y, const std::string& text, int pointSize, int angle) override;

private:
    void applyPen(Rgb colour) const;
    QPainter& p_;
    int w_, h_;
};

}  // namespace design
