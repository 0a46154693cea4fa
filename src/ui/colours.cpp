#include "colours.h"

#include <QWidget>

namespace kyv {

QFont toQFont(const FontSetting &font, FontSize from)
{
    QFont f(font.name);
    f.setStyleHint(QFont::TypeWriter);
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

void applyViewColours(QWidget &widget, Colour background, Colour text)
{
    QPalette p = widget.palette();
    p.setColor(QPalette::Base, toQColor(background, QPalette()));
    p.setColor(QPalette::Text, toQColor(text, QPalette()));
    widget.setPalette(p);
}

} // namespace kyv
