#pragma once

#include <QString>

namespace kyv {

class ActivityList;
class Grids;
class SpotState;
class TabSet;
struct Settings;
struct SpotPathHooks;

// Tests the current spot against the operator's criteria.
class SpotClassifier
{
public:
    SpotClassifier(SpotState &spot, Grids &grids, TabSet &tabs, ActivityList &ListBox1, ActivityList &ListBox2,
                   const Settings &settings, const SpotPathHooks &hooks);

    void classify(const QString &linestring);
    void updateActivityLists();

private:
    SpotState &m_spot;
    Grids &m_grids;
    TabSet &m_tabs;
    ActivityList &m_calls;
    ActivityList &m_spotters;
    const Settings &m_settings;
    const SpotPathHooks &m_hooks;
};

} // namespace kyv
