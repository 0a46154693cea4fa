#pragma once

#include <QtGlobal>

namespace kyv {

// 0x00BBGGRR, or a desktop palette colour 0xFF0000nn.
using Colour = quint32;

inline constexpr Colour clWindow = 0xFF000005;
inline constexpr Colour clWindowText = 0xFF000008;

} // namespace kyv
