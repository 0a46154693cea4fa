#pragma once

#include "base/colour.h"

#include <QString>

namespace kyv {

// A font as the settings file keeps it.
struct FontSetting
{
    enum Style : int { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

    QString name = QStringLiteral("Courier New");
    Colour color = clWindowText;
    int height = -11; // negative: character height in pixels
    int size = 8;     // points; kept for the grid font only
    int style = 0;

    bool operator==(const FontSetting &) const = default;
};

} // namespace kyv
