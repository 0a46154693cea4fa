/*
 * Converts between the settings' font record and QFont, and paints a widget's palette from two
 * settings colours.
 */
#include "colours.h"

#include <QWidget>

namespace kyv {

QFont toQFont(const FontSetting &font, FontSize from)
{
    QFont f(font.name);
    f.setStyleHint(QFont::TypeWriter);
    // With Points a positive size wins over the height; otherwise a negative height is taken as
    // pixels, so -13 gives 13 pixels, and a positive size is the fallback. With neither usable the
    // font keeps its default size.
    if (from == FontSize::Points && font.size > 0)
        f.setPointSize(font.size);
    else if (font.height < 0)
        f.setPixelSize(-font.height);
    else if (font.size > 0)
        f.setPointSize(font.size);
    f.setBold(font.style & FontSetting::Bold);
    f.setItalic(font.style & FontSetting::Italic);
    f.setUnderline(font.style & FontSetting::Underline);
    f.setStrikeOut(font.style & FontSetting::StrikeOut);
    return f;
}

FontSetting fromQFont(const QFont &font, const FontSetting &old)
{
    FontSetting out = old;
    out.name = font.family();
    // Whichever size the QFont lacks is worked out at 96 dpi: 9 points give 12 pixels, and 12
    // pixels give 9 points back.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96.0 / 72.0);
    out.height = -pixels;
    out.size = font.pointSize() > 0 ? font.pointSize() : qRound(pixels * 72.0 / 96.0);
    out.style = (font.bold() ? FontSetting::Bold : 0) | (font.italic() ? FontSetting::Italic : 0)
        | (font.underline() ? FontSetting::Underline : 0) | (font.strikeOut() ? FontSetting::StrikeOut : 0);
    return out;
}

void applyViewColours(QWidget &widget, Colour background, Colour text)
{
    // Starts from the widget's present palette, so roles other than the three set here keep their
    // colours.
    QPalette p = widget.palette();
    const QColor base = toQColor(background, QPalette());
    p.setColor(QPalette::Base, base);
    const QColor shown = readableOn(base, toQColor(text, QPalette()));
    p.setColor(QPalette::Text, shown);
    // A hint in an empty box: halfway between the text and the ground, on any ground.
    p.setColor(QPalette::PlaceholderText, QColor((shown.red() + base.red()) / 2, (shown.green() + base.green()) / 2,
                                                 (shown.blue() + base.blue()) / 2));
    widget.setPalette(p);
}

} // namespace kyv
