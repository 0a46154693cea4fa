#pragma once

#include "config/settings.h"
#include "criteria/criteria.h"
#include "diag/attention.h"
#include "diag/debuglog.h"
#include "lines/spotpath.h"
#include "spot/bands.h"
#include "spot/spotclock.h"

namespace kyv::test {

// What the spot path is handed, as the program starts with it.
struct SpotPathFoundation
{
    SpotPathFoundation(Attention &attention, Clock &clock)
        : ownSpotClock(clock)
        , ownBands(attention, ownSettings.errorColour)
    {
        ownBands.defaultDigitalMode = QStringLiteral("FT8");
    }

    Settings ownSettings;
    Criteria ownCriteria;
    QString ownSystemTime;
    DebugLog ownDebug{ownSettings.debugSources(), ownSystemTime};
    SpotClock ownSpotClock;
    Bands ownBands;
};

// The spot path alone, from the node's bytes to the pages, lists and marks: no session, no
// station link, no alerts, no windows. Its parts answer to the names the whole program gives them.
class SpotPathProgram : private SpotPathFoundation, public SpotPath
{
public:
    SpotPathProgram(Attention &attention, Clock &clock, const QString & = QString())
        : SpotPathFoundation(attention, clock)
        , SpotPath({ownSettings, ownCriteria, ownBands, ownSpotClock, ownDebug, attention,
                    [](const QString &) { return true; }})
    {
    }

    Settings &settings() { return ownSettings; }
    const Settings &settings() const { return ownSettings; }
    Criteria &criteria() { return ownCriteria; }
    Bands &bands() { return ownBands; }
    DebugLog &debug() { return ownDebug; }
    SpotClock &spotClock() { return ownSpotClock; }
    BandMapSource &bandMapSource() { return bandMap(); }
};

} // namespace kyv::test
