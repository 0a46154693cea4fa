/*
 * Converts between stored colour numbers and QColor, and picks text colours that stay legible on a
 * background. readableOn() compares candidates by contrastRatio(), which in turn uses luminance().
 */
#include "colour.h"

#include <algorithm>
#include <cmath>

namespace kyv {

QColor toQColor(Colour colour, const QPalette &palette)
{
    // A top byte of FF marks a palette colour. Only the low byte of clWindowText gives the text
    // colour; other values, clWindow among them, give the base colour.
    if ((colour & 0xFF000000u) == 0xFF000000u) {
        switch (colour & 0xFFu) {
        case clWindowText & 0xFFu:
            return palette.color(QPalette::Text);
        default:
            return palette.color(QPalette::Base);
        }
    }
    // Red is the lowest byte: 0x0000FFFF gives red 255, green 255, blue 0, which is yellow.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

Colour fromQColor(const QColor &colour)
{
    return Colour(colour.red()) | Colour(colour.green()) << 8 | Colour(colour.blue()) << 16;
}

namespace {
double luminance(const QColor &colour)
{
    // Undoes the sRGB gamma, since the weights below apply to linear light.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}
} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Lighter over darker, so the argument order does not matter; white and black give 1.05 / 0.05
    // = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &background, const QColor &wanted)
{
    if (contrastRatio(background, wanted) >= readableContrast)
        return wanted;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

} // namespace kyv
