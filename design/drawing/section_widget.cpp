/*
 * Shows the cross-section of the current data set from a kept image, so that a paint event draws
 * only the border and that image. refresh and resizeEvent first put the widget's size into the
 * shared sectionView() in twips, then render has renderSectionImage paint a fresh image and asks
 * Qt for a repaint. The size must reach the view state before a render, because the image takes
 * its dimensions from there and not from the widget.
 */
#include "design/drawing/section_widget.h"

#include "design/drawing/picture_source.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace design {

SectionViewWidget::SectionViewWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pic_gm"));
    // Qt does not clear the background of an opaque widget, so paintEvent has to cover every pixel
    // itself, which its black fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMinimumSize(60, 60);
}

QSize SectionViewWidget::sizeHint() const
{
    // The picture of the main window: 6855 x 6435 twips, 6795 x 6375 inside the border.
    return QSize(6855 / kPictureTwipsPerPixel, 6435 / kPictureTwipsPerPixel);
}

void SectionViewWidget::takePictureSize()
{
    SectionViewState& v = sectionView();
    // At least one pixel, so that a widget no larger than its border still gives a picture. The
    // hinted width of 457 pixels leaves 453 inside, which is 6795 twips.
    v.pictureWidth = std::max(1, width() - 2 * kBorder) * kPictureTwipsPerPixel;
    v.pictureHeight = std::max(1, height() - 2 * kBorder) * kPictureTwipsPerPixel;
    PictureSource::attach(this, v.pictureWidth, v.pictureHeight, [this](Canvas& c) { paintPicture(c); })
        ->setOrigin({kBorder, kBorder});
}

SectionPaintModes SectionViewWidget::modes() const { return paintModes ? paintModes() : SectionPaintModes{}; }

void SectionViewWidget::refresh()
{
    takePictureSize();
    fitSectionView(design::data(), sectionView());
    render();
}

void SectionViewWidget::render()
{
    DataSet& ds = design::data();
    // The paint may change this level, so the old value is kept to tell afterwards whether the
    // listener must hear of it.
    const double crown = ds.conditions.waveUpperLimitLevel;
    image_ = renderSectionImage(ds, sectionView(), modes());
    update();
    if (ds.conditions.waveUpperLimitLevel != crown && crownHeightChanged)
        crownHeightChanged(ds.conditions.waveUpperLimitLevel);
}

void SectionViewWidget::paintPicture(Canvas& canvas) const
{
    paintSection(design::data(), sectionView(), modes(), canvas);
}

void SectionViewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The new size without a refit: a zoomed view keeps its scale.
    takePictureSize();
    render();
}

void SectionViewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // The sunken border: grey and dark grey outside, dark and light inside.
    const int w = width(), h = height();
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(0, 0, w - 2, 0);
    painter.drawLine(0, 0, 0, h - 2);
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(0, h - 1, w - 1, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(1, 1, w - 3, 1);
    painter.drawLine(1, 1, 1, h - 3);
    painter.setPen(QColor(192, 192, 192));
    painter.drawLine(1, h - 2, w - 2, h - 2);
    painter.drawLine(w - 2, 1, w - 2, h - 2);
    const int innerW = std::max(1, w - 2 * kBorder), innerH = std::max(1, h - 2 * kBorder);
    painter.setClipRect(kBorder, kBorder, innerW, innerH);
    painter.drawImage(kBorder, kBorder, image_);
}

QImage renderSectionImage(DataSet& ds, const SectionViewState& v, const SectionPaintModes& modes)
{
    const int w = std::max(1, v.pictureWidth / kPictureTwipsPerPixel);
    const int h = std::max(1, v.pictureHeight / kPictureTwipsPerPixel);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    PainterCanvas canvas(painter, v.pictureWidth, v.pictureHeight);
    paintSection(ds, v, modes, canvas);
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

}  // namespace design
