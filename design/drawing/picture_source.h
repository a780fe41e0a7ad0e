// How a picture box of a window is drawn, kept beside the box: the size of its canvas and
// the drawing itself. The box draws through it (directly, or into the image it shows), and
// the checks of the pictures draw it again on a recording canvas, so that what they check is
// what the window shows.
#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPoint>

#include <functional>

#include "design/drawing/canvas.h"

class QWidget;

namespace design {

class PictureSource : public QObject {
public:
    using Draw = std::function<void(Canvas&)>;

    // Gives `box` its drawing on a canvas of widthTwips x heightTwips (replacing an earlier
    // one) and returns it; the source lives as long as the box.
    static PictureSource* attach(QWidget* box, int widthTwips, int heightTwips, Draw draw);
    // The source of a box; null when it has none.
    static PictureSource* of(const QWidget* box);

    int width() const { return width_; }
    int height() const { return height_; }
    // Where the canvas's top-left corner lies in the box, in pixels (inside a border).
    QPoint origin() const { return origin_; }
    void setOrigin(QPoint pixels) { origin_ = pixels; }
    // Draws the picture as the box shows it now.
    void draw(Canvas& canvas) const;
    // The picture drawn on the painter backend into a new pixmap of its size (one pixel for
    // 15 twips) filled with `background` first.
    QPixmap pixmap(const QColor& background) const;

private:
    PictureSource(QWidget* box, int widthTwips, int heightTwips, Draw draw);
    int width_, height_;
    QPoint origin_;
    Draw draw_;
};

}  // namespace design
