#pragma once

#include "spotrow.h"

#include <climits>

namespace kyv {

// The merged row made last, for the other grids the same spot merges on: they show the same.
struct MergedRow
{
    SpotRow incoming;
    size_t spotters = 0;
    int snr = 0;
    SpotRow made;
};

// How a grid keeps its rows: merging repeats, and for how long and how many.
struct KeepRules
{
    bool merge = false;
    quint32 mergeSeconds = 600;
    quint32 keepSeconds = 0; // 0: no limit by age
    int keepRows = INT_MAX;
};

} // namespace kyv
