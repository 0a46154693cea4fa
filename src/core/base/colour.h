#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

namespace kyv {

// 0x00BBGGRR, or a desktop palette colour 0xFF0000nn.
using Colour = quint32;

inline constexpr Colour clWindow = 0xFF000005;
inline constexpr Colour clWindowText = 0xFF000008;

inline constexpr Colour clRed = 0x000000FF;
inline constexpr Colour clLime = 0x0000FF00;
inline constexpr Colour clGreen = 0x00008000;
inline constexpr Colour clYellow = 0x0000FFFF;
inline constexpr Colour clAqua = 0x00FFFF00;
inline constexpr Colour clSilver = 0x00C0C0C0;

// A stored colour as the desktop shows it: the window colours follow the palette.
QColor toQColor(Colour colour, const QPalette &palette);
// A chosen colour as the settings keep it (0x00BBGGRR).
Colour fromQColor(const QColor &colour);

// The WCAG contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double contrastRatio(const QColor &a, const QColor &b);

// The smallest contrast that reads easily (WCAG AA for body text).
inline constexpr double readableContrast = 4.5;

// The text colour to draw on a background: the one wanted when it reads well there, otherwise
// black or white, whichever stands out more.
QColor readableOn(const QColor &background, const QColor &wanted);

} // namespace kyv
