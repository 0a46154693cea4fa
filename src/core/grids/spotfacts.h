#pragma once

#include "spotrow.h"

#include <QString>

#include <climits>

namespace kyv {

// What the grids need of a spot beyond its cells: to merge its repeats, to tell its age and to
// let it go when it is old. Read once per spot.
struct SpotFacts
{
    static constexpr int noSnr = INT_MIN;
    enum Flag : quint32 {
        Backfilled = 1, // filled in from a node's list of past spots
        SecondFeed = 2, // last heard on the second feed
    };

    QString call;
    double khz = 0;
    double band = 0; // the band's key; repeats merge only on one band
    bool phone = false;
    int snr = noSnr;
    QString spotter;
    quint32 heard = 0; // UTC seconds
    quint32 flags = 0;
};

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
