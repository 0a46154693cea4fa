#pragma once

#include "base/colour.h"

#include <array>
#include <span>

namespace kyv {

struct Settings;

// One colour setting in the light and the dark scheme.
struct ColourScheme
{
    Colour Settings::*field;
    Colour light;
    Colour dark;
};

// Every background colour of the settings, as the two ready schemes set it.
std::span<const ColourScheme> colourSchemes();
// The band colours of a scheme: one hue a band, pale on light grids, deep on dark ones.
std::array<Colour, 18> bandScheme(bool dark);

} // namespace kyv
