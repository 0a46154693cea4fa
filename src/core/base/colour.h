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

} // namespace kyv
