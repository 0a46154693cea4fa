#pragma once

#include "config/settings.h"
#include "fakes.h"
#include "grids/grids.h"
#include "spot/bands.h"

namespace kyv::test {

// The grids and what they need, with a prompt that records what it was asked.
struct GridParts
{
    FakePrompt prompt;
    Settings settings;
    Bands bands{prompt, settings.errorColour};
    Grids grids{prompt, settings};
};

} // namespace kyv::test
