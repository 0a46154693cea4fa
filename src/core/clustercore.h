#pragma once

#include "alerts/dxannouncer.h"
#include "app/coreoperations.h"
#include "alerts/eventtimers.h"
#include "alerts/notifications.h"
#include "lines/bandactivity.h"
#include "lines/bandmapsource.h"
#include "alerts/soundevents.h"
#include "app/lifecycle.h"
#include "app/settingseditor.h"
#include "app/stationsetup.h"
#include "app/windowcommands.h"
#include "config/bandparameters.h"
#include "config/controlstate.h"
#include "config/settings.h"
#include "app/settingsfile.h"
#include "criteria/criteria.h"
#include "criteria/criteriaeditor.h"
#include "criteria/criterionmarks.h"
#include "criteria/rescans.h"
#include "diag/debuglog.h"
#include "diag/receivingprompt.h"
#include "grids/grids.h"
#include "lines/activitylist.h"
#include "lines/feedlines.h"
#include "lines/lineintake.h"
#include "lines/linerouter.h"
#include "lines/spotclassifier.h"
#include "base/tabset.h"
#include "app/heapkeeper.h"
#include "config/logfile.h"
#include "lines/textview.h"
#include "link/linkinterpreter.h"
#include "link/logactions.h"
#include "link/rigcontrol.h"
#include "link/udplistener.h"
#include "link/udpsender.h"
#include "pages/filechooser.h"
#include "pages/pagefiles.h"
#include "pages/playback.h"
#include "session/clustersession.h"
#include "session/feedsession.h"
#include "session/sessionclock.h"
#include "base/sessionstate.h"
#include "session/telnetclient.h"
#include "session/statusclock.h"
#include "spot/bands.h"
#include "spot/countryfile.h"
#include "spot/spotstate.h"

namespace kyv {

class Clock;
class Prompt;

// The program's state and logic, one instance for the whole run. Windows show it and call it.
class ClusterCore : public CoreOperations
{
public:
    // folder: where the settings file and the lists live (the program's folder).
    ClusterCore(Prompt &prompt, Clock &clock, const QString &folder = QString());
    ClusterCore(const ClusterCore &) = delete;
    ClusterCore &operator=(const ClusterCore &) = delete;

    // The parts of the program, for the windows that show them and the tests.
    Prompt &prompt() const { return m_prompt; }
    Clock &clock() const { return m_clock; }
    const QString &folder() const { return m_folder; }
    Settings &settings() { return m_settings; }
    const Settings &settings() const { return m_settings; }
    ControlState &controls() { return m_controls; }
    const ControlState &controls() const { return m_controls; }
    Criteria &criteria() { return m_criteria; }
    const Criteria &criteria() const { return m_criteria; }
    StatusClock &statusClock() { return m_statusClock; }
    const StatusClock &statusClock() const { return m_statusClock; }
    DebugLog &debug() { return m_debug; }
    const DebugLog &debug() const { return m_debug; }
    ReceivingPrompt &received() { return m_received; }
    const ReceivingPrompt &received() const { return m_received; }
    SpotState &spot() { return m_spot; }
    const SpotState &spot() const { return m_spot; }
    Bands &bands() { return m_bands; }
    const Bands &bands() const { return m_bands; }
    BandParameters &bandParameters() { return m_bandParameters; }
    const BandParameters &bandParameters() const { return m_bandParameters; }
    SettingsFile &settingsFile() { return m_settingsFile; }
    const SettingsFile &settingsFile() const { return m_settingsFile; }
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
    CriterionMarks &marks() { return m_marks; }
    const CriterionMarks &marks() const { return m_marks; }
    Rescans &rescans() { return m_rescans; }
    const Rescans &rescans() const { return m_rescans; }
    SoundEvents &sounds() { return m_sounds; }
    const SoundEvents &sounds() const { return m_sounds; }
    CriteriaEditor &criteriaEditor() { return m_criteriaEditor; }
    const CriteriaEditor &criteriaEditor() const { return m_criteriaEditor; }
    SpotClassifier &classifier() { return m_classifier; }
    const SpotClassifier &classifier() const { return m_classifier; }
    LineRouter &router() { return m_router; }
    const LineRouter &router() const { return m_router; }
    LineIntake &intake() { return m_intake; }
    const LineIntake &intake() const { return m_intake; }
    SessionState &session() { return m_session; }
    const SessionState &session() const { return m_session; }
    UdpSender &sender() { return m_sender; }
    const UdpSender &sender() const { return m_sender; }
    LinkInterpreter &link() { return m_link; }
    const LinkInterpreter &link() const { return m_link; }
    UdpListener &listener() { return m_listener; }
    const UdpListener &listener() const { return m_listener; }
    RigControl &rig() { return m_rig; }
    const RigControl &rig() const { return m_rig; }
    CountryFile &countries() { return m_countries; }
    const CountryFile &countries() const { return m_countries; }
    const WorkedLog &worked() const { return m_worked; }
    LogFile &logFile() { return m_logFile; }
    LogActions &logActions() { return m_logActions; }
    const LogActions &logActions() const { return m_logActions; }
    TelnetClient &telnet() { return m_telnet; }
    const TelnetClient &telnet() const { return m_telnet; }
    ClusterSession &cluster() { return m_cluster; }
    FeedSession &feed() { return m_feed; }
    const FeedSession &feed() const { return m_feed; }
    TelnetClient &feedTelnet() { return m_feedTelnet; }
    LineIntake &feedIntake() { return m_feedIntake; }
    const ClusterSession &cluster() const { return m_cluster; }
    EventTimers &timers() { return m_timers; }
    const EventTimers &timers() const { return m_timers; }
    Notifications &notifications() { return m_notifications; }
    BandMapSource &bandMapSource() { return m_bandMap; }
    const BandActivity &activity() const { return m_activity; }
    // A call chosen on the band map: the radio tuned to it, as the auto-QSY tunes, and the DX
    // alert panel filled with it.
    void tuneToSpot(const QString &call, const QString &frequency);
    SessionClock &clockTicker() { return m_clockTicker; }
    HeapKeeper &heap() { return m_heap; }
    const SessionClock &clockTicker() const { return m_clockTicker; }
    DxAnnouncer &announcer() { return m_announcer; }
    const DxAnnouncer &announcer() const { return m_announcer; }
    PageFiles &pages() { return m_pages; }
    const PageFiles &pages() const { return m_pages; }
    Playback &playback() { return m_playback; }
    const Playback &playback() const { return m_playback; }
    WindowCommands &commands() { return m_commands; }
    const WindowCommands &commands() const { return m_commands; }
    Lifecycle &lifecycle() { return m_lifecycle; }
    const Lifecycle &lifecycle() const { return m_lifecycle; }
    SettingsEditor &settingsEditor() { return m_settingsEditor; }
    const SettingsEditor &settingsEditor() const { return m_settingsEditor; }
    StationSetup &stationSetup() { return m_stationSetup; }
    // Where the program's own sounds and manual are installed.
    void setShippedFolder(const QString &folder)
    {
        m_sounds.setShippedFolder(folder);
        m_commands.setShippedFolder(folder);
    }

    // Where a spotted station is (country, continent, zone, distance and bearing), for tooltips.
    QString describe(const QString &call, const QString &grid) const;
    // The grids' added columns and the number of lines the text pages keep, from the settings.
    void applyKeepLimits() override;
    // Reads the country file the settings name; a failure is one debug line and no countries.
    void loadCountries() override;

    // The dialogs the core asks for file names through.
    void setFileChooser(FileChooser &chooser);
    FileChooser &fileChooser() override { return *m_chooser; }
    const QString &programFolder() const override { return m_folder; }

    // At the first showing: the alert-call box takes the restored alert call...
    void takeOverAlertCall() override;
    // ...and later the band selectors' and criterion boxes' reactions take over the other
    // restored criteria (captions, watched bands, pages rebuilt).
    void takeOverCriteria() override;

    // Opens the station-link port; false when it cannot be had.
    bool openListener() override;
    // The four notices that the program is closing.
    void sendClosingNotices() override;

    // Every setting back to its built-in default, in memory only.
    void resetSettings() override;
    // Reads the settings file; a missing file leaves the defaults. False with a reason when it
    // cannot be read.
    bool loadSettings(QString *error = nullptr) override;
    // Writes the settings file; a failure leaves the old file whole and returns the reason.
    bool saveSettings(QString *error = nullptr) override;
    // The host list and the alert-call list, read at start when their files exist.
    void loadLists() override;
    bool saveLists(QString *error = nullptr) override;
    // The page captions that follow the restored settings.
    void applyStartCaptions() override;

    QString settingsFilePath() const;
    QString filePath(const QString &name) const override;

    // The main window's caption, taken once at the first showing.
    QString windowCaption() const;

private:
    // The signals along the spot path and the station link, each to the part that answers it.
    void wireSpotPath();

    Prompt &m_prompt;
    Clock &m_clock;
    const QString m_folder;

    Settings m_settings;
    ControlState m_controls;
    Criteria m_criteria;
    StatusClock m_statusClock;
    DebugLog m_debug{m_settings.debugSources(), m_statusClock.STR_systemtime};
    // What the subsystems ask through: never modal while received input is handled.
    ReceivingPrompt m_received{m_prompt, m_debug};
    SpotState m_spot{m_clock};
    Bands m_bands{m_received, m_settings.clError};
    BandParameters m_bandParameters{m_bands, m_settings, m_debug, m_received};
    SettingsFile m_settingsFile{{m_settings, m_controls, m_criteria, m_bands, m_bandParameters}};
    Grids m_grids{m_received, m_settings};
    HeapKeeper m_heap = HeapKeeper::ofThisProcess();
    TabSet m_tabs{m_settings.flagcountspots};
    IntakeSwitches m_switches;

    TextView m_terminalText{QStringLiteral("incoming2")};
    TextView m_toMeText{QStringLiteral("memoTo")};
    TextView m_wwvText{QStringLiteral("MemoWWV")};
    ActivityList m_callsSpotted{QStringLiteral("ListBox1")}; // "Calls spotted"
    ActivityList m_dxSpotters{QStringLiteral("ListBox2")}; // "DX spotters"

    CountryFile m_countries;
    WorkedLog m_worked{m_countries};
    LogFile m_logFile{m_worked, m_countries, m_debug};
    CriterionMarks m_marks;
    Rescans m_rescans{m_grids, m_tabs, m_criteria, m_bands, m_worked};
    // Sounds played for hits are asked about through `received`: never modal.
    SoundEvents m_sounds{m_settings, m_received, m_folder};
    CriteriaEditor m_criteriaEditor{m_criteria, m_marks, m_rescans, m_grids, m_tabs, m_settings, m_received,
                                  [this](const QString &file) { return m_sounds.exists(file); }};
    SpotClassifier m_classifier{m_grids, m_tabs, m_callsSpotted, m_dxSpotters, m_criteria, m_marks, m_bands, m_settings,
                                m_worked};
    LineRouter m_router{{m_terminalText, m_wwvText, m_toMeText}, m_spot, m_bands, m_grids, m_tabs, m_classifier, m_debug, m_settings, m_criteria, m_switches};
    LineIntake m_intake{m_router, m_debug, m_settings, m_switches, m_received};

    SessionState m_session;
    UdpSender m_sender{m_settings, m_debug, m_received, m_clock};
    LinkInterpreter m_link{m_sender, m_settings, m_controls, m_session, m_tabs, m_debug, m_received};
    UdpListener m_listener{m_link, m_debug};
    RigControl m_rig{m_settings, m_bands, m_debug};
    LogActions m_logActions{m_sender, m_grids, m_callsSpotted, m_settings, m_controls, m_criteria, m_marks, m_received};

    TelnetClient m_telnet;
    ClusterSession m_cluster{m_telnet, m_settings, m_controls, m_session, m_statusClock, m_tabs, m_sender, m_debug, m_received, m_folder};
    // The second feed: its own connection and intake, its spots on the same path.
    TelnetClient m_feedTelnet;
    FeedLines m_feedLines{m_router, m_debug};
    LineIntake m_feedIntake{m_feedLines, m_debug, m_settings, m_switches, m_received};
    FeedSession m_feed{m_feedTelnet, m_settings, m_controls, m_debug};
    EventTimers m_timers{m_sounds, m_settings, m_controls};
    Notifications m_notifications{m_settings, m_clock, m_debug};
    BandMapSource m_bandMap{m_grids, m_criteria, m_settings, m_bands, m_worked};
    BandActivity m_activity{m_countries};
    SessionClock m_clockTicker{m_clock, m_statusClock, m_spot, m_session, m_cluster, m_settings, m_switches, m_debug};
    DxAnnouncer m_announcer{m_controls, m_settings, m_session, m_cluster, m_debug, m_received};
    PageFiles m_pages{{m_terminalText, m_toMeText, m_wwvText, m_callsSpotted, m_dxSpotters}, m_grids, m_tabs, m_cluster, m_spot, m_settings, m_prompt, m_folder};
    Playback m_playback{m_intake, m_cluster, m_controls, m_folder};
    WindowCommands m_commands{{m_terminalText, m_toMeText, m_wwvText, m_callsSpotted, m_dxSpotters}, m_grids, m_tabs, m_cluster, m_settings, m_prompt};
    Lifecycle m_lifecycle{{*this, m_controls, m_settings, m_session, m_announcer, m_timers, m_cluster, m_feed, m_playback, m_listener, m_sender, m_link,
                         m_clockTicker, m_tabs, m_pages, m_debug, m_prompt}};
    SettingsEditor m_settingsEditor{{*this, m_settings, m_controls, m_criteria, m_bands, m_tabs, m_grids, m_marks, m_criteriaEditor, m_rescans,
                                   m_bandParameters, m_sounds, m_sender, m_prompt, m_clock, m_feed, m_logFile}};
    StationSetup m_stationSetup{m_settingsEditor, m_cluster, *this};

    NoFileChooser m_noChooser;
    FileChooser *m_chooser = &m_noChooser;
};

} // namespace kyv
