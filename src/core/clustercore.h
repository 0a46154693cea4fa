#pragma once

#include "config/settings.h"
#include "diag/debuglog.h"
#include "grids/grids.h"
#include "lines/activitylist.h"
#include "lines/criteria.h"
#include "lines/lineintake.h"
#include "lines/linerouter.h"
#include "lines/spotclassifier.h"
#include "lines/spotpathhooks.h"
#include "lines/tabset.h"
#include "lines/textview.h"
#include "session/statusclock.h"
#include "spot/bands.h"
#include "spot/spotstate.h"

namespace kyv {

class Clock;
class Prompt;

// The program's state and logic, one instance for the whole run. Windows show it and call it.
class ClusterCore
{
public:
    ClusterCore(Prompt &prompt, Clock &clock);
    ClusterCore(const ClusterCore &) = delete;
    ClusterCore &operator=(const ClusterCore &) = delete;

    Prompt &prompt;
    Clock &clock;

    Settings settings;
    StatusClock statusClock;
    DebugLog debug{settings, statusClock.STR_systemtime};
    SpotState spot{clock};
    Bands bands{prompt, settings.clError};
    Grids grids{spot, bands, prompt, settings};
    TabSet tabs{settings.flagcountspots};
    Criteria criteria;
    IntakeSwitches switches;
    SpotPathHooks hooks;

    TextView incoming2{QStringLiteral("incoming2")};
    TextView memoTo{QStringLiteral("memoTo")};
    TextView MemoWWV{QStringLiteral("MemoWWV")};
    ActivityList ListBox1{QStringLiteral("ListBox1")}; // "Calls spotted"
    ActivityList ListBox2{QStringLiteral("ListBox2")}; // "DX spotters"

    SpotClassifier classifier{spot, grids, tabs, ListBox1, ListBox2, criteria, settings, hooks};
    LineRouter router{{incoming2, MemoWWV, memoTo}, spot, grids, tabs, classifier, statusClock, debug,
                      settings, switches, hooks};
    LineIntake intake{router, debug, settings, switches, hooks};

    // Menu "Spot counters": switches the hit counters on and off.
    void Spotcounters1();
};

} // namespace kyv
