// Helpers of the tests that drive the section picture as a user does (included by tests
// only): a mouse press at a section point, and whether the picture shows a colour or an outline
// there.
#pragma once

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include "design/drawing/section_view.h"
#include "design/drawing/section_widget.h"

namespace design::testing {

// A mouse button pressed on the picture at the pixel of a section point.
inline void pressOnSection(QWidget* picture, Qt::MouseButton button, double x, double y)
{
    const SectionViewState& v = sectionView();
    const QPointF at(worldToPictureX(v, x) / 15 + SectionViewWidget::kBorder,
                     worldToPictureY(v, y) / 15 + SectionViewWidget::kBorder);
    QMouseEvent e(QEvent::MouseButtonPress, at, picture->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(picture, &e);
}

// Whether the picture shows a colour within a pixel of a section point.
inline bool colourNearOnSection(const QImage& image, double x, double y, QRgb colour)
{
    const SectionViewState& v = sectionView();
    const int px = worldToPictureX(v, x) / 15, py = worldToPictureY(v, y) / 15;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(px + dx, py + dy) && image.pixel(px + dx, py + dy) == colour) return true;
    return false;
}

// Whether the picture shows white (a block's outline) within a pixel of a section point.
inline bool whiteNearOnSection(const QImage& image, double x, double y)
{
    return colourNearOnSection(image, x, y, qRgb(255, 255, 255));
}

}  // namespace design::testing
