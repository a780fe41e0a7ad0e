// The picture box of the block editors' explanatory figures: a black background on which a
// drawing function paints through the canvas, in twips. A box with a border keeps it at its
// top and bottom edges; its inner area, where the canvas draws, lies between them.
#pragma once

#include <QPainter>
#include <QWidget>

#include <functional>
#include <utility>

#include "design/drawing/canvas.h"
#include "design/drawing/picture_source.h"
#include "design/widgets/form_kit.h"

namespace design {

class SketchBox : public QWidget {
public:
    SketchBox(QWidget* parent, const char* name, int x, int y, int w, int h, std::function<void(Canvas&)> draw,
              int borderTwips = 0)
        : QWidget(parent), draw_(std::move(draw)), w_(w), h_(h - 2 * borderTwips), border_(borderTwips) {
        setObjectName(name);
        form::place(this, x, y, w, h);
        PictureSource::attach(this, w_, h_, draw_)->setOrigin({0, border_ / kPictureTwipsPerPixel});
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        if (border_ > 0) {
            const int b = border_ / kPictureTwipsPerPixel;
            p.fillRect(0, 0, width(), b, palette().color(QPalette::Mid));
            p.fillRect(0, height() - b, width(), b, palette().color(QPalette::Mid));
            p.translate(0, b);
            p.setClipRect(0, 0, width(), height() - 2 * b);
        }
        PainterCanvas canvas(p, w_, h_);
        draw_(canvas);
    }

private:
    std::function<void(Canvas&)> draw_;
    int w_, h_, border_;
};

// The filling layers of the explanatory figures: a dotted boundary across the rooms (from
// `left` to `right`) at `split`, and the names of the first two layers right of `right` at
// the heights `firstY` and `secondY`.
inline void drawLayerNames(Canvas& c, int left, int right, int split, int firstY, int secondY) {
    c.setForeColourIndex(15);
    c.setPenStyle(PenStyle::Dotted);
    c.line(left, split, right, split);
    c.setPenStyle(PenStyle::Solid);
    c.setForeColour({0, 255, 0});
    c.setCurrentPosition(right + 300, firstY);
    c.print("第1層");
    c.setCurrentPosition(right + 300, secondY);
    c.print("第2層");
}

}  // namespace design
