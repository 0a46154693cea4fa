#pragma once

#include "spot/adifreader.h"

#include "activitylist.h"
#include "bandactivity.h"
#include "bandmapsource.h"
#include "base/tabset.h"
#include "config/logfile.h"
#include "criteria/criteriaeditor.h"
#include "criteria/criterionmarks.h"
#include "criteria/rescans.h"
#include "feedlines.h"
#include "grids/grids.h"
#include "lineintake.h"
#include "linerouter.h"
#include "spot/countryfile.h"
#include "spot/workedlog.h"
#include "spotclassifier.h"
#include "textview.h"

#include <functional>

namespace kyv {

class Bands;
class DebugLog;
class Attention;
class SpotClock;
struct Criteria;
struct Settings;

// The spot path: from the node's bytes to the pages, their counters and marks, the side lists,
// the operator's log and the band map. It owns its parts and wires them; what it asks of the
// rest of the program leaves through its parts' signals.
class SpotPath
{
public:
    struct Needs
    {
        Settings &settings;
        Criteria &criteria;
        Bands &bands;
        SpotClock &clock;
        DebugLog &debug;
        Attention &attention;
        // Whether a sound table entry names a file that is there.
        std::function<bool(const QString &)> soundFileExists;
    };

    explicit SpotPath(Needs needs);
    SpotPath(const SpotPath &) = delete;
    SpotPath &operator=(const SpotPath &) = delete;

    Grids &grids() { return m_grids; }
    const Grids &grids() const { return m_grids; }
    TabSet &tabs() { return m_tabs; }
    const TabSet &tabs() const { return m_tabs; }
    IntakeSwitches &switches() { return m_switches; }
    const IntakeSwitches &switches() const { return m_switches; }
    TextView &terminalText() { return m_terminalText; }
    const TextView &terminalText() const { return m_terminalText; }
    TextView &toMeText() { return m_toMeText; }
    const TextView &toMeText() const { return m_toMeText; }
    TextView &wwvText() { return m_wwvText; }
    const TextView &wwvText() const { return m_wwvText; }
    ActivityList &callsSpotted() { return m_callsSpotted; }
    const ActivityList &callsSpotted() const { return m_callsSpotted; }
    ActivityList &dxSpotters() { return m_dxSpotters; }
    const ActivityList &dxSpotters() const { return m_dxSpotters; }
    CountryFile &countries() { return m_countries; }
    const CountryFile &countries() const { return m_countries; }
    const WorkedLog &worked() const { return m_worked; }
    LogFile &logFile() { return m_logFile; }
    const LogFile &logFile() const { return m_logFile; }
    CriterionMarks &marks() { return m_marks; }
    const CriterionMarks &marks() const { return m_marks; }
    Rescans &rescans() { return m_rescans; }
    const Rescans &rescans() const { return m_rescans; }
    CriteriaEditor &criteriaEditor() { return m_criteriaEditor; }
    const CriteriaEditor &criteriaEditor() const { return m_criteriaEditor; }
    SpotClassifier &classifier() { return m_classifier; }
    const SpotClassifier &classifier() const { return m_classifier; }
    LineRouter &router() { return m_router; }
    const LineRouter &router() const { return m_router; }
    LineIntake &intake() { return m_intake; }
    const LineIntake &intake() const { return m_intake; }
    LineIntake &feedIntake() { return m_feedIntake; }
    const LineIntake &feedIntake() const { return m_feedIntake; }
    BandMapSource &bandMap() { return m_bandMap; }
    const BandMapSource &bandMap() const { return m_bandMap; }
    const BandActivity &activity() const { return m_activity; }

    // Where a spotted station is (country, continent, zone, distance and bearing), for tooltips.
    QString describe(const QString &call, const QString &grid) const;
    // The grids' added columns and the number of lines the text pages keep, from the settings.
    void applyKeepLimits();
    // Reads the country file the settings name, and the log again with it; a failure is one
    // debug line and no countries.
    void loadCountries();
    // A contact logged by a station program here: it counts at once, and again after each reading
    // of the log file until the log holds it. The marks in sight follow.
    void addLoggedContact(const AdifRecord &contact);
    static constexpr int loggedHereLimit = 10000;

private:
    void wire();
    void marksChanged();

    Settings &m_settings;
    Criteria &m_criteria;
    Bands &m_bands;
    DebugLog &m_debug;

    Grids m_grids;
    TabSet m_tabs;
    IntakeSwitches m_switches;
    TextView m_terminalText{QStringLiteral("terminal")};
    TextView m_toMeText{QStringLiteral("toMe")};
    TextView m_wwvText{QStringLiteral("propagation")};
    ActivityList m_callsSpotted{QStringLiteral("callsSpotted")}; // "Calls spotted"
    ActivityList m_dxSpotters{QStringLiteral("dxSpotters")};   // "DX spotters"
    CountryFile m_countries;
    WorkedLog m_worked{m_countries};
    std::vector<AdifRecord> m_loggedHere;
    LogFile m_logFile;
    CriterionMarks m_marks;
    Rescans m_rescans;
    CriteriaEditor m_criteriaEditor;
    SpotClassifier m_classifier;
    LineRouter m_router;
    LineIntake m_intake;
    // The second feed's own intake; its spots go along the same path.
    FeedLines m_feedLines;
    LineIntake m_feedIntake;
    BandMapSource m_bandMap;
    BandActivity m_activity{m_countries};
};

} // namespace kyv
