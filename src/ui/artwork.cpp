/*
 * Paints the mast picture in code at the size asked for, so no image file is needed.
 */
#include "artwork.h"

#include <QPainter>

namespace kyv {

QPixmap mastPicture(int width, int height, bool withName)
{
    QPixmap pix(width, height);
    pix.fill(QColor(0x1f, 0x3a, 0x5f));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // Measures are in 56ths of the height: at 96 pixels u is about 1.71, and the mast runs from 24
    // down to about 82.
    const qreal u = height / 56.0;
    const qreal mx = withName ? 40 * u : width / 2.0;
    p.setPen(QPen(QColor(0xe8, 0xf0, 0xff), 3 * u));
    p.drawLine(QPointF(mx, 48 * u), QPointF(mx, 14 * u));
    p.drawLine(QPointF(mx - 10 * u, 48 * u), QPointF(mx, 30 * u));
    p.drawLine(QPointF(mx + 10 * u, 48 * u), QPointF(mx, 30 * u));
    // Three arcs centred on the mast's top; Qt counts angles in sixteenths of a degree, so each
    // spans 80 degrees, opening to the right.
    for (int r = 12; r <= 36; r += 12)
        p.drawArc(QRectF(mx - r * u, (14 - r) * u, 2 * r * u, 2 * r * u), -40 * 16, 80 * 16);
    if (withName) {
        p.setFont(QFont(QStringLiteral("Sans"), 14, QFont::Bold));
        p.drawText(QRectF(96 * u, 0, width - 96 * u, height), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("KYV Cluster"));
    }
    return pix;
}

} // namespace kyv
