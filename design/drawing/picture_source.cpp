/*
 * Ties a drawing callback and its canvas size to a widget as a child object, so that the picture
 * can be found from the widget and drawn again on another canvas. Attaching either updates the
 * source already there or creates one owned by the widget. The pixmap path runs the same callback
 * through a painter canvas.
 */
#include "design/drawing/picture_source.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace design {

PictureSource::PictureSource(QWidget* box, int widthTwips, int heightTwips, Draw draw)
    : QObject(box), width_(widthTwips), height_(heightTwips), draw_(std::move(draw))
{
}

PictureSource* PictureSource::attach(QWidget* box, int widthTwips, int heightTwips, Draw draw)
{
    // The existing object is updated in place, so pointers to it stay valid and its origin is
    // kept.
    if (PictureSource* old = of(box)) {
        old->width_ = widthTwips;
        old->height_ = heightTwips;
        old->draw_ = std::move(draw);
        return old;
    }
    return new PictureSource(box, widthTwips, heightTwips, std::move(draw));
}

PictureSource* PictureSource::of(const QWidget* box)
{
    if (!box) return nullptr;
    // The class has no Q_OBJECT macro, so a plain dynamic_cast finds it among the children.
    for (QObject* child : box->children())
        if (auto* source = dynamic_cast<PictureSource*>(child)) return source;
    return nullptr;
}

void PictureSource::draw(Canvas& canvas) const
{
    if (draw_) draw_(canvas);
}

QPixmap PictureSource::pixmap(const QColor& background) const
{
    // The division drops a part pixel; at least 1 x 1 is kept because a pixmap of size 0 cannot be
    // painted on.
    QPixmap pm(std::max(1, width_ / kPictureTwipsPerPixel), std::max(1, height_ / kPictureTwipsPerPixel));
    pm.fill(background);
    QPainter painter(&pm);
    PainterCanvas canvas(painter, width_, height_);
    draw(canvas);
    return pm;
}

}  // namespace design
