#include "design/drawing/section_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace design {

SectionViewWidget::SectionViewWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pic_gm"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMinimumSize(60, 60);
}

QSize SectionViewWidget::sizeHint() const
{
    // The picture's usable size at start-up: 6795 x 6375 twips.
    return QSize(6795 / kTwipsPerPixel, 6375 / kTwipsPerPixel);
}

void SectionViewWidget::refresh()
{
    SectionViewState& v = sectionView();
    v.pictureWidth = width() * kTwipsPerPixel;
    v.pictureHeight = height() * kTwipsPerPixel;
    fitSectionView(design::data(), v);
    update();
}

void SectionViewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    refresh();
}

void SectionViewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    PainterCanvas canvas(painter, width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    paintSection(design::data(), sectionView(), paintModes, canvas);
}

QImage renderSectionImage(DataSet& ds, const SectionViewState& v, const SectionPaintModes& modes)
{
    const int w = std::max(1, v.pictureWidth / kTwipsPerPixel);
    const int h = std::max(1, v.pictureHeight / kTwipsPerPixel);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    PainterCanvas canvas(painter, v.pictureWidth, v.pictureHeight);
    paintSection(ds, v, modes, canvas);
    painter.end();
    return image;
}

}  // namespace design
