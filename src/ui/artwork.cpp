/*
 * Draws the same mast with two stays and three waves either as a pixmap or as SVG text. Both take
 * their geometry from Mast, which scales with the height, so a change there alters both pictures
 * alike. The pixmap version lets QPainter draw the arcs and can add the name; the SVG version
 * works out the arc ends itself.
 */
#include "artwork.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace kyv {

namespace {

const QColor kGround(0x1f, 0x3a, 0x5f);
const QColor kInk(0xe8, 0xf0, 0xff);

// The mast and its waves in units of a 56-unit high picture, the mast at x.
struct Mast
{
    // Pixels for one unit, while x is already in pixels. Both functions fill the struct by
    // position, so the order of these two members matters.
    qreal u;
    qreal x;
    qreal pen() const { return 3 * u; }
    // The mast and its two stays.
    std::array<QLineF, 3> lines() const
    {
        // Heights count downward, so the foot is at 48 and the top at 14. The stays start 10 units
        // to each side and meet the mast at 30.
        return {QLineF(x, 48 * u, x, 14 * u), QLineF(x - 10 * u, 48 * u, x, 30 * u),
                QLineF(x + 10 * u, 48 * u, x, 30 * u)};
    }
    // Three waves from the top, each 80 degrees wide, facing right.
    static constexpr int radii[] = {12, 24, 36};
    static constexpr int halfSpan = 40;
    QPointF top() const { return {x, 14 * u}; }
};

} // namespace

QPixmap mastPicture(int width, int height, bool withName)
{
    QPixmap pix(width, height);
    pix.fill(kGround);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = height / 56.0;
    // Beside the name the mast stands at 40 units, so its widest wave ends at 40 + 36 = 76, short
    // of the text that starts at 96.
    const Mast mast{u, withName ? 40 * u : width / 2.0};
    p.setPen(QPen(kInk, mast.pen()));
    for (const QLineF &line : mast.lines())
        p.drawLine(line);
    for (int r : Mast::radii) {
        const qreal radius = r * u;
        // QPainter counts angles in sixteenths of a degree from three o'clock, positive against
        // the clock: start -640, span 1280, which is 40 degrees below to 40 above.
        p.drawArc(QRectF(mast.top().x() - radius, mast.top().y() - radius, 2 * radius, 2 * radius),
                  -Mast::halfSpan * 16, 2 * Mast::halfSpan * 16);
    }
    if (withName) {
        p.setFont(QFont(QStringLiteral("Sans"), 14, QFont::Bold));
        p.drawText(QRectF(96 * u, 0, width - 96 * u, height), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("KYV Cluster"));
    }
    return pix;
}

QByteArray mastSvg(int size)
{
    // The SVG is square, so the mast stands in the middle at 28 units.
    const Mast mast{size / 56.0, size / 2.0};
    // Fixed notation with a point and two decimals whatever the locale, as SVG numbers need.
    const auto n = [](qreal v) { return QByteArray::number(v, 'f', 2); };
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + QByteArray::number(size) + "\" height=\""
        + QByteArray::number(size) + "\" viewBox=\"0 0 " + QByteArray::number(size) + ' ' + QByteArray::number(size)
        + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"" + kGround.name().toLatin1() + "\"/>\n<g stroke=\""
        + kInk.name().toLatin1() + "\" stroke-width=\"" + n(mast.pen()) + "\" fill=\"none\">\n";
    for (const QLineF &line : mast.lines())
        svg += "<line x1=\"" + n(line.x1()) + "\" y1=\"" + n(line.y1()) + "\" x2=\"" + n(line.x2()) + "\" y2=\""
            + n(line.y2()) + "\"/>\n";
    // The trigonometric functions take radians. At size 56 the wave of radius 12 has dx 9.19 and
    // dy 7.71, so its path runs from (37.19, 21.71) to (37.19, 6.29). Its 80 degrees are less than
    // half a circle, hence the zero large-arc flag.
    const qreal angle = Mast::halfSpan * std::numbers::pi / 180;
    for (int r : Mast::radii) {
        const qreal radius = r * mast.u;
        const qreal dx = radius * std::cos(angle);
        const qreal dy = radius * std::sin(angle);
        // From below to above the top, round the right side: against the clock on the screen.
        svg += "<path d=\"M " + n(mast.top().x() + dx) + ' ' + n(mast.top().y() + dy) + " A " + n(radius) + ' '
            + n(radius) + " 0 0 0 " + n(mast.top().x() + dx) + ' ' + n(mast.top().y() - dy) + "\"/>\n";
    }
    return svg + "</g>\n</svg>\n";
}

} // namespace kyv
