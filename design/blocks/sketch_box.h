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

}  // namespace design
