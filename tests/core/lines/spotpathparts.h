#pragma once

#include "config/settings.h"
#include "criteria/criteria.h"
#include "diag/debuglog.h"
#include "fakes.h"
#include "lastspot.h"
#include "lines/spotpath.h"
#include "spot/bands.h"
#include "spot/spotclock.h"

namespace kyv::test {

// The spot path alone, from the received bytes to the pages, lists and counters: no session,
// no station link, no windows.
struct SpotPathParts
{
    FakeClock clock;
    FakePrompt prompt;
    Settings settings;
    Criteria criteria;
    QString systemTime;
    DebugLog debug{settings.debugSources(), systemTime};
    SpotClock spot{clock};
    Bands bands{prompt, settings.errorColour};
    SpotPath path{{settings, criteria, bands, spot, debug, prompt, [](const QString &) { return true; }}};
    Grids &grids = path.grids();
    TabSet &tabs = path.tabs();
    SpotClassifier &classifier = path.classifier();
    LineRouter &router = path.router();
    LineIntake &intake = path.intake();
    TextView &terminal = path.terminalText();
    LastSpot last{classifier};

    void feed(const QByteArray &bytes) { intake.takeBytes(bytes); }
};

} // namespace kyv::test
