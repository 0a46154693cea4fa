#pragma once

#include "base/colour.h"

namespace kyv {

// How one grid cell is shown: its background, and whether its text is struck out (a struck-out
// cell drops bold, italic and underline) or bold. The text keeps the grid font's colour.
struct CellLook
{
    Colour background = clWindow;
    bool strikeOut = false;
    bool bold = false;

    bool operator==(const CellLook &) const = default;
};

} // namespace kyv
