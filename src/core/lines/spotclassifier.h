#pragma once

#include "base/tabset.h"
#include "config/sound.h"
#include "criteria/spottests.h"

#include <QObject>
#include <QStringView>

namespace kyv {

class ActivityList;
class Bands;
class CriterionMarks;
class Grids;
class SpotRow;
class WorkedLog;
struct Criteria;
class Spot;
struct Settings;

// What a spot brings that the operator wants to hear of on the desktop.
enum class Notable { AlertCall, OwnCall, LookFor, NewEntity, NewBand };

// Tests a spot against the operator's criteria, always in the same order of steps (a table in
// the source), and carries out each hit: forward to the contest program, append to the page,
// tune the radio, count, mark the criterion box, play the sound, note the criterion met.
class SpotClassifier : public QObject
{
    Q_OBJECT
public:
    SpotClassifier(Grids &grids, TabSet &tabs, ActivityList &callsSpotted, ActivityList &dxSpotters,
                   const Criteria &criteria, CriterionMarks &marks, Bands &bands, const Settings &settings,
                   const WorkedLog &worked, QObject *parent = nullptr);

    // The spot just added to "All" as row; fresh: it made a new row there rather than merging
    // into its repeat's; linestring is the whole received line. A page's sound, tuning, log
    // check and forward go with a new row on its grid, never with a repeat or a filled-in spot.
    void classify(const Spot &spot, const SpotRow &row, bool fresh, QStringView linestring);
    void updateActivityLists(const Spot &spot);
    // The page the contest program follows (0 and 1 both mean "All"); -1 for none. Only its
    // hits are forwarded: asking for every page would cost a signal per page per spot.
    void followPage(int page) { m_followed = page; }

    // A spot under test and the rows of the step table; both defined with the table.
    struct Context;
    struct Step;

Q_SIGNALS:
    // A spot landed on the page the contest program follows.
    void hitForwarded(kyv::Page page, const kyv::Spot &spot);
    // The radio to a spot's frequency ("KYVRadio,F,...").
    void tuneAsked(const QString &frequency);
    // The automatic log check of a spot's call.
    void logCheckAsked(const QString &call, const QString &frequency);
    void soundAsked(kyv::Sound sound);
    // A new row worth a desktop notification.
    void notable(kyv::Notable why, const kyv::Spot &spot);
    // A spot's comment holds the watched text ("KYVLog,4,W,...").
    void commentSeen(const QString &call, const QString &band, const QString &comment);
    // A spot classified: the criteria it met, as the combination reads them.
    void classified(const kyv::Spot &spot, kyv::CriteriaMet met);

private:
    void hit(const Step &step, Context &context);

    Grids &m_grids;
    TabSet &m_tabs;
    ActivityList &m_calls;
    ActivityList &m_spotters;
    const Criteria &m_criteria;
    CriterionMarks &m_marks;
    Bands &m_bands;
    const Settings &m_settings;
    const WorkedLog &m_worked;
    int m_followed = 1;
};

} // namespace kyv
