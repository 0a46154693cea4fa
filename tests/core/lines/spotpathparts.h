#pragma once

#include "base/tabset.h"
#include "config/settings.h"
#include "criteria/criteria.h"
#include "criteria/criterionmarks.h"
#include "diag/debuglog.h"
#include "diag/receivingprompt.h"
#include "fakes.h"
#include "lastspot.h"
#include "grids/grids.h"
#include "lines/activitylist.h"
#include "lines/lineintake.h"
#include "lines/linerouter.h"
#include "lines/spotclassifier.h"
#include "lines/textview.h"
#include "spot/bands.h"
#include "spot/countryfile.h"
#include "spot/workedlog.h"
#include "spot/spotstate.h"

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
    ReceivingPrompt received{prompt, debug};
    SpotState spot{clock};
    Bands bands{received, settings.clError};
    Grids grids{received, settings};
    TabSet tabs{settings.flagcountspots};
    IntakeSwitches switches;
    TextView terminal{QStringLiteral("incoming2")};
    TextView to{QStringLiteral("memoTo")};
    TextView wwv{QStringLiteral("MemoWWV")};
    ActivityList calls{QStringLiteral("ListBox1")};
    ActivityList spotters{QStringLiteral("ListBox2")};
    CriterionMarks marks;
    CountryFile countries;
    WorkedLog worked{countries};
    SpotClassifier classifier{grids, tabs, calls, spotters, criteria, marks, bands, settings, worked};
    LineRouter router{{terminal, wwv, to}, spot, bands, grids, tabs, classifier, debug, settings, criteria, switches};
    LineIntake intake{router, debug, settings, switches, received};
    LastSpot last{classifier};

    void feed(const QByteArray &bytes) { intake.takeBytes(bytes); }
};

} // namespace kyv::test
