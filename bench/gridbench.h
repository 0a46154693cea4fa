#pragma once

#include "benchsupport.h"
#include "grids/grids.h"

#include <QApplication>

namespace kyv::bench {

// A program of its own around the "All" grid, offscreen, and the number of rows the first
// argument asks for (by default 200,000, the default "Keep rows").
struct GridBench
{
    struct Offscreen
    {
        Offscreen() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
    };

    GridBench(int &argc, char **argv)
        : app(argc, argv)
        , rows(argc > 1 ? QByteArray(argv[1]).toInt() : 200'000)
    {
    }

    Offscreen offscreen;
    QApplication app;
    int rows;
    SilentPrompt prompt;
    FixedClock clock;
    ClusterCore core{prompt, clock};
    Grids &grids = core.grids();
    SpotGrid &all = grids.allGrid;
};

} // namespace kyv::bench
