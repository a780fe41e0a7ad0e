/*
 * Draws in twips through non-virtual calls that pass their arguments to a backend's virtual
 * functions and, for lines and dots, move the current position. The recording backend appends each
 * operation to a list with the pen state of that moment; the painter backend converts to pixels
 * and paints at once. Colour, pen and position therefore have to be set before the call they are
 * meant for. Text is measured with the same two fonts the painter sets, so a measured box fits the
 * painted text.
 */
#include "design/drawing/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cmath>

namespace design {

Rgb standardColour(int index)
{
    static const Rgb table[16] = {
        {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},   {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    // An index outside 0 to 15 gives black instead of reading past the table.
    if (index < 0 || index > 15) return table[0];
    return table[index];
}

void Canvas::line(int x1, int y1, int x2, int y2)
{
    drawLine(x1, y1, x2, y2);
    // The end becomes the current position, so that lineTo calls chain into a polyline and a print
    // that follows starts there.
    curX_ = x2;
    curY_ = y2;
}

void Canvas::dot(int x, int y, Rgb colour)
{
    drawDot(x, y, colour);
    curX_ = x;
    curY_ = y;
}

// Leaves the current position alone, as fillBox, print and printRotated do; two prints in a row
// without a move between them land on the same spot.
void Canvas::circle(int x, int y, int radius)
{
    drawCircle(x, y, radius);
}

void Canvas::fillBox(int left, int top, int right, int bottom, Rgb colour)
{
    // An empty or inverted box is dropped here, so a backend only receives boxes with a positive
    // width and height.
    if (right > left && bottom > top) drawFill(left, top, right, bottom, colour);
}

void Canvas::print(const std::string& text)
{
    drawText(curX_, curY_, text);
}

void Canvas::printRotated(int x, int y, const std::string& text, int pointSize, int angle)
{
    drawRotatedText(x, y, text, pointSize, angle);
}

// ---------------------------------------------------------------------------

DrawOp RecordingCanvas::op(DrawOp::Kind k) const
{
    // The state is copied by value, so later changes to the canvas do not alter operations already
    // recorded. The caller adds the geometry.
    DrawOp o;
    o.kind = k;
    o.colour = foreColour();
    o.style = penStyle();
    o.penWidth = penWidth();
    o.mode = drawMode();
    o.role = role();
    return o;
}

void RecordingCanvas::drawLine(int x1, int y1, int x2, int y2)
{
    DrawOp o = op(DrawOp::Line);
    o.x1 = x1; o.y1 = y1; o.x2 = x2; o.y2 = y2;
    ops.push_back(o);
}

void RecordingCanvas::drawDot(int x, int y, Rgb colour)
{
    DrawOp o = op(DrawOp::Dot);
    o.x1 = x; o.y1 = y;
    // The dot's own colour replaces the foreground colour that op() filled in.
    o.colour = colour;
    ops.push_back(o);
}

void RecordingCanvas::drawCircle(int x, int y, int radius)
{
    DrawOp o = op(DrawOp::Circle);
    o.x1 = x; o.y1 = y; o.x2 = radius;
    ops.push_back(o);
}

void RecordingCanvas::drawFill(int left, int top, int right, int bottom, Rgb colour)
{
    DrawOp o = op(DrawOp::Fill);
    o.x1 = left; o.y1 = top; o.x2 = right; o.y2 = bottom;
    o.colour = colour;
    ops.push_back(o);
}

void RecordingCanvas::drawText(int x, int y, const std::string& text)
{
    DrawOp o = op(DrawOp::Text);
    o.x1 = x; o.y1 = y;
    o.text = text;
    ops.push_back(o);
}

void RecordingCanvas::drawRotatedText(int x, int y, const std::string& text, int pointSize, int angle)
{
    // Shares the kind of printed text, so texts() returns both; print leaves angle and pointSize
    // at 0.
    DrawOp o = op(DrawOp::Text);
    o.x1 = x; o.y1 = y;
    o.text = text;
    o.pointSize = pointSize;
    o.angle = angle;
    ops.push_back(o);
}

namespace {
std::vector<DrawOp> ofKind(const std::vector<DrawOp>& ops, DrawOp::Kind k)
{
    std::vector<DrawOp> out;
    for (const DrawOp& o : ops)
        if (o.kind == k) out.push_back(o);
    return out;
}
}  // namespace

std::vector<DrawOp> RecordingCanvas::lines() const { return ofKind(ops, DrawOp::Line); }
std::vector<DrawOp> RecordingCanvas::texts() const { return ofKind(ops, DrawOp::Text); }
std::vector<DrawOp> RecordingCanvas::dots() const { return ofKind(ops, DrawOp::Dot); }

// ---------------------------------------------------------------------------

namespace {
// Keeps the fraction: 100 twips become 6.67 pixels, and rounding is left to the caller or the
// painter.
double px(int twips) { return static_cast<double>(twips) / kPictureTwipsPerPixel; }
QColor qcolour(Rgb c) { return QColor(c.r, c.g, c.b); }

// The picture's font: about 180 twips a line, 90 twips a half-width character.
QFont canvasPictureFont()
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(12);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// The font of a turned text: the cell height in pixels of a 96-dpi screen; the face stands
// in for "ＭＳ ゴシック".
QFont canvasRotatedFont(int pointSize)
{
    QFont font(QStringLiteral("IPAGothic"));
    // Points to pixels at 96 dpi: 9 points give 12 pixels, 10 give 13.33 and so 13. The lower
    // bound of 1 is there because Qt rejects a pixel size of 0 or less.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSize / 72.0 * 96.0))));
    font.setStyleHint(QFont::TypeWriter);
    return font;
}
}  // namespace

TextExtent paintedTextExtent(const std::string& text, int pointSize)
{
    const QFontMetrics fm(pointSize == 0 ? canvasPictureFont() : canvasRotatedFont(pointSize));
    return {fm.horizontalAdvance(QString::fromStdString(text)) * kPictureTwipsPerPixel,
            (fm.ascent() + fm.descent()) * kPictureTwipsPerPixel};
}

PainterCanvas::PainterCanvas(QPainter& painter, int innerWidthTwips, int innerHeightTwips)
    : p_(painter), w_(innerWidthTwips), h_(innerHeightTwips)
{
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setRenderHint(QPainter::TextAntialiasing, false);
    // Set once here; drawText relies on the painter still carrying this font.
    p_.setFont(canvasPictureFont());
}

void PainterCanvas::applyPen(Rgb colour) const
{
    QPen pen(qcolour(colour));
    // Width 0 is Qt's cosmetic pen, which stays one pixel wide under any painter transform.
    pen.setWidth(penWidth() <= 1 ? 0 : penWidth());
    pen.setStyle(penStyle() == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    p_.setPen(pen);
    p_.setBrush(Qt::NoBrush);
}

void PainterCanvas::drawLine(int x1, int y1, int x2, int y2)
{
    applyPen(foreColour());
    p_.drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
}

void PainterCanvas::drawDot(int x, int y, Rgb colour)
{
    // A width below 1 would make an empty square and paint nothing. The square is centred on the
    // point: width 3 at 150 twips covers 8.5 to 11.5 pixels.
    const int w = penWidth() < 1 ? 1 : penWidth();
    p_.fillRect(QRectF(px(x) - w / 2.0, px(y) - w / 2.0, w, w), qcolour(colour));
}

void PainterCanvas::drawCircle(int x, int y, int radius)
{
    applyPen(foreColour());
    p_.drawEllipse(QPointF(px(x), px(y)), px(radius), px(radius));
}

void PainterCanvas::drawFill(int left, int top, int right, int bottom, Rgb colour)
{
    // Whole pixels, as a text is set on them.
    const auto pixel = [](int twips) { return static_cast<int>(std::lround(px(twips))); };
    // A QRect built from two corners includes both, hence the -1: 0 to 150 twips fills pixels 0 to
    // 9, and a box starting at 150 begins at pixel 10 without overlap.
    p_.fillRect(QRect(QPoint(pixel(left), pixel(top)), QPoint(pixel(right) - 1, pixel(bottom) - 1)), qcolour(colour));
}

void PainterCanvas::drawText(int x, int y, const std::string& text)
{
    QPen pen(qcolour(foreColour()));
    p_.setPen(pen);
    const QFontMetrics fm(p_.font());
    // Qt places text by its base line, so the ascent is added to turn the top edge into one.
    p_.drawText(QPointF(px(x), px(y) + fm.ascent()), QString::fromStdString(text));
}

void drawDimensionLine(Canvas& canvas, int x1, int y1, int x2, int y2, int heads)
{
    // With a head drawn, the current position ends at the tip of its last stroke, not at point 2.
    canvas.line(x1, y1, x2, y2);
    if (heads == 1 || heads == 3) {
        canvas.line(x2, y2, x2 - 45, y2 - 105);
        canvas.line(x2, y2, x2 + 45, y2 - 105);
    }
    if (heads == 2 || heads == 3) {
        canvas.line(x1, y1, x1 - 45, y1 + 105);
        canvas.line(x1, y1, x1 + 45, y1 + 105);
    }
}

void PainterCanvas::drawRotatedText(int x, int y, const std::string& text, int pointSize, int angle)
{
    const QFont font = canvasRotatedFont(pointSize);
    // Font, pen and transform are changed below; without the save and restore they would carry
    // over into later drawing.
    p_.save();
    p_.setFont(font);
    p_.setPen(QPen(qcolour(foreColour())));
    p_.translate(px(x), px(y));
    // Qt turns clockwise for positive angles while the canvas counts counter-clockwise, hence the
    // sign. Translating first makes (x, y) the pivot.
    p_.rotate(-angle);
    p_.drawText(QPointF(0, QFontMetrics(font).ascent()), QString::fromStdString(text));
    p_.restore();
}

}  // namespace design
