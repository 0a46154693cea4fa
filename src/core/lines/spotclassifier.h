#pragma once

#include <QStringView>

namespace kyv {

class ActivityList;
class Bands;
class CriterionMarks;
class Grids;
class SpotState;
class TabSet;
struct Criteria;
struct CurrentSpot;
struct Settings;
struct SpotPathHooks;

// Tests a spot against the operator's criteria, always in the same order of 19 steps (a table in
// the source), and carries out each hit: forward to the contest program, append to the page,
// tune the radio, count, mark the criterion box, play the sound, set the match flag.
class SpotClassifier
{
public:
    SpotClassifier(SpotState &spot, Grids &grids, TabSet &tabs, ActivityList &ListBox1, ActivityList &ListBox2,
                   const Criteria &criteria, CriterionMarks &marks, Bands &bands, const Settings &settings,
                   const SpotPathHooks &hooks);

    // The spot just added to "All"; linestring is the whole received line.
    void classify(const CurrentSpot &spot, QStringView linestring);
    void updateActivityLists();

    // A spot under test and the rows of the step table; both defined with the table.
    struct Context;
    struct Step;

private:
    void hit(const Step &step, Context &context);

    SpotState &m_spot;
    Grids &m_grids;
    TabSet &m_tabs;
    ActivityList &m_calls;
    ActivityList &m_spotters;
    const Criteria &m_criteria;
    CriterionMarks &m_marks;
    Bands &m_bands;
    const Settings &m_settings;
    const SpotPathHooks &m_hooks;
};

} // namespace kyv
