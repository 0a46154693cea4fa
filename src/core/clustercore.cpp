#include "clustercore.h"

namespace kyv {

ClusterCore::ClusterCore(Prompt &prompt_, Clock &clock_)
    : prompt(prompt_)
    , clock(clock_)
{
}

void ClusterCore::Spotcounters1()
{
    settings.flagcountspots = !settings.flagcountspots;
}

} // namespace kyv
