// The picture box of the block editors' explanatory figures: a black background on which a
// drawing function paints through the canvas, in twips.
#pragma once

#include <QPainter>
#include <QWidget>

#include <functional>
#include <utility>

#include "design/drawing/canvas.h"
#include "design/widgets/form_kit.h"

namespace design {

class SketchBox : public QWidget {
public:
    SketchBox(QWidget* parent, const char* name, int x, int y, int w, int h, std::function<void(Canvas&)> draw)
        : QWidget(parent), draw_(std::move(draw)), w_(w), h_(h) {
        setObjectName(name);
        form::place(this, x, y, w, h);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        PainterCanvas canvas(p, w_, h_);
        draw_(canvas);
    }

private:
    std::function<void(Canvas&)> draw_;
    int w_, h_;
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
