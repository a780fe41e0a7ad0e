/*
 * Draws the zoom glass as vector shapes on a transparent pixmap, for any size, and wraps the
 * 32-pixel one as a cursor.
 */
#include "design/widgets/magnifier.h"

#include <QPainter>

#include <utility>

namespace design {

QPixmap magnifierPixmap(int size, int sign) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Coordinates are laid out on a 32-unit square: at size 16, k is 0.5 and the lens centre falls
    // at (6, 6).
    const double k = size / 32.0;
    // A white rim under the black glass keeps it visible on a black picture.
    for (auto [colour, width] : {std::pair{QColor(Qt::white), 5.0}, std::pair{QColor(Qt::black), 2.0}}) {
        p.setPen(QPen(colour, width * k, Qt::SolidLine, Qt::RoundCap));
        p.drawEllipse(QPointF(12 * k, 12 * k), 8 * k, 8 * k);
        // The handle is 2 units thicker than the ring: 7 in white, then 4 in black.
        p.setPen(QPen(colour, (width + 2) * k, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18 * k, 18 * k), QPointF(28 * k, 28 * k));
    }
    if (sign != 0) {
        p.setPen(QPen(Qt::black, 2 * k));
        p.drawLine(QPointF(8 * k, 12 * k), QPointF(16 * k, 12 * k));
        if (sign > 0) p.drawLine(QPointF(12 * k, 8 * k), QPointF(12 * k, 16 * k));
    }
    p.end();
    return pixmap;
}

QCursor magnifierCursor(int hotX, int hotY) { return QCursor(magnifierPixmap(32), hotX, hotY); }

}  // namespace design
