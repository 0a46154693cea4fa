#pragma once

#include "base/colour.h"
#include "config/fontsetting.h"

#include <QColor>
#include <QFont>
#include <QPalette>

namespace kyv {

// Which of a font's two sizes counts when both are set: the grid font goes by its points.
enum class FontSize { Pixels, Points };
QFont toQFont(const FontSetting &font, FontSize from = FontSize::Pixels);
// A chosen font as the settings keep it; the colour stays the old one's.
FontSetting fromQFont(const QFont &font, const FontSetting &old);
// Sets a widget's base and text colours, as a text view or list shows them.
void applyViewColours(QWidget &widget, Colour background, Colour text);

} // namespace kyv
