#pragma once

#include "base/tabset.h"
#include "linesink.h"

#include <QDate>
#include <QObject>
#include <QString>

namespace kyv {

class Bands;
class DebugLog;
class Grids;
class Spot;
class SpotClassifier;
class SpotClock;
class TabSet;
class TextView;
struct Criteria;
struct ListedSpot;
struct Settings;
struct SpotFields;

// Main-menu check items that switch traces and sounds of the intake.
// They last for the run only.
struct IntakeSwitches
{
    bool lineLengthTrace = true;    // "DX Spot line length"
    bool timeBetweenAlerts = false; // "Time between alerts"
    bool autoAlarms = false;        // "Auto event audio alarms"
    bool lineLengthSound = false;   // "Line length" sound
    bool Pause_Flag2 = false;       // mouse over the terminal: no scrolling to the end
    bool showBandKeys = false;           // "DX freq": the band key of each spot in the debug log

    // The line-length sound never outlives the automatic alarms that allow it.
    void setAutoAlarms(bool on)
    {
        autoAlarms = on;
        if (!on)
            lineLengthSound = false;
    }
    // Switching the length trace brings the line-length sound in step with the automatic alarms.
    void setLineLengthTrace(bool on)
    {
        lineLengthTrace = on;
        lineLengthSound = autoAlarms;
    }
};

// Routes one received line to its views and runs the spot path for "DX de" lines.
class LineRouter : public QObject, public LineSink
{
    Q_OBJECT
public:
    struct Views
    {
        TextView &terminalText;
        TextView &wwvText;
        TextView &toMeText;
    };

    // clock: the day and time spots are heard at; bands: the band table spots are read with.
    LineRouter(Views views, SpotClock &clock, const Bands &bands, Grids &grids, TabSet &tabs,
               SpotClassifier &classifier, DebugLog &debug, const Settings &settings, const Criteria &criteria,
               const IntakeSwitches &switches, QObject *parent = nullptr);

    void takeLine(const QString &linestring) override;
    // A spot of the second feed: the same path, its rows marked as that feed's.
    void secondFeedSpot(const QString &linestring);
    // A decode of WSJT-X on this computer, as a spot of the local feed.
    void decodedSpot(const SpotFields &fields);
    // A date row on every grid; time is the spot time that showed the new day.
    void shownewdate(const QString &time);
    // The next spot starts the count of days afresh: it writes no date row.
    void forgetLastSpot() { m_lastSpotDate = QDate(); }

Q_SIGNALS:
    // Any line from the node: the time since the last one starts again.
    void lineReceived();
    // The radio to a spot's frequency: every spot while the auto-QSY option is 0.
    void tuneAsked(const QString &frequency);
    // The automatic log check of a new spot's call.
    void logCheckAsked(const QString &call, const QString &frequency);

private:
    static bool isPropagationLine(QStringView line);
    bool isTalkToOperator(QStringView line) const;
    void spotPath(const QString &linestring, quint32 feedFlags = 0);
    void spotPath(const Spot &spot, const QString &linestring);
    void listedSpotPath(const ListedSpot &listed, const QString &linestring);

    Views m_views;
    // The UTC date on the clock at the last spot. Spot times cannot tell a new day: late spots
    // across an hour are common.
    QDate m_lastSpotDate;
    SpotClock &m_clock;
    const Bands &m_bands;
    Grids &m_grids;
    TabSet &m_tabs;
    SpotClassifier &m_classifier;
    DebugLog &m_debug;
    const Settings &m_settings;
    const Criteria &m_criteria;
    const IntakeSwitches &m_switches;
};

} // namespace kyv
