#pragma once

#include "alerts/alerts.h"
#include "app/coreoperations.h"
#include "app/heapkeeper.h"
#include "app/lifecycle.h"
#include "app/pagesandsettings.h"
#include "base/sessionstate.h"
#include "config/bandparameters.h"
#include "config/controlstate.h"
#include "config/settings.h"
#include "criteria/criteria.h"
#include "diag/debuglog.h"
#include "diag/attention.h"
#include "lines/spotpath.h"
#include "link/stationlink.h"
#include "link/wsjtxlink.h"
#include "session/spotrelay.h"
#include "session/nodesessions.h"
#include "session/statusclock.h"
#include "spot/bands.h"
#include "spot/spotclock.h"

namespace kyv {

class Clock;
// The program's state and logic, one instance for the whole run. Windows show it and call it.
class ClusterCore : public CoreOperations
{
public:
    // folder: where the settings file and the lists live (the program's folder).
    ClusterCore(Attention &attention, Clock &clock, const QString &folder = QString());
    ClusterCore(const ClusterCore &) = delete;
    ClusterCore &operator=(const ClusterCore &) = delete;

    // The subsystems, each owning its parts and their wiring.
    SpotPath &spotPath() { return m_spotPath; }
    const SpotPath &spotPath() const { return m_spotPath; }
    StationLink &stationLink() { return m_stationLink; }
    const StationLink &stationLink() const { return m_stationLink; }
    NodeSessions &sessions() { return m_sessions; }
    const NodeSessions &sessions() const { return m_sessions; }
    Alerts &alerts() { return m_alerts; }
    const Alerts &alerts() const { return m_alerts; }
    PagesAndSettings &pagesAndSettings() { return m_pagesAndSettings; }
    const PagesAndSettings &pagesAndSettings() const { return m_pagesAndSettings; }

    // The parts of the program, for the windows that show them and the tests.
    Attention &attention() const { return m_attention; }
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
    SpotClock &spotClock() { return m_spotClock; }
    const SpotClock &spotClock() const { return m_spotClock; }
    Bands &bands() { return m_bands; }
    const Bands &bands() const { return m_bands; }
    BandParameters &bandParameters() { return m_bandParameters; }
    const BandParameters &bandParameters() const { return m_bandParameters; }
    SessionState &session() { return m_session; }
    const SessionState &session() const { return m_session; }
    HeapKeeper &heap() { return m_heap; }
    const HeapKeeper &heap() const { return m_heap; }

    Grids &grids() { return m_spotPath.grids(); }
    const Grids &grids() const { return m_spotPath.grids(); }
    TabSet &tabs() { return m_spotPath.tabs(); }
    const TabSet &tabs() const { return m_spotPath.tabs(); }
    IntakeSwitches &switches() { return m_spotPath.switches(); }
    const IntakeSwitches &switches() const { return m_spotPath.switches(); }
    TextView &terminalText() { return m_spotPath.terminalText(); }
    const TextView &terminalText() const { return m_spotPath.terminalText(); }
    TextView &toMeText() { return m_spotPath.toMeText(); }
    const TextView &toMeText() const { return m_spotPath.toMeText(); }
    TextView &wwvText() { return m_spotPath.wwvText(); }
    const TextView &wwvText() const { return m_spotPath.wwvText(); }
    ActivityList &callsSpotted() { return m_spotPath.callsSpotted(); }
    const ActivityList &callsSpotted() const { return m_spotPath.callsSpotted(); }
    ActivityList &dxSpotters() { return m_spotPath.dxSpotters(); }
    const ActivityList &dxSpotters() const { return m_spotPath.dxSpotters(); }
    CountryFile &countries() { return m_spotPath.countries(); }
    const CountryFile &countries() const { return m_spotPath.countries(); }
    const WorkedLog &worked() const { return m_spotPath.worked(); }
    LogFile &logFile() { return m_spotPath.logFile(); }
    const LogFile &logFile() const { return m_spotPath.logFile(); }
    CriterionMarks &marks() { return m_spotPath.marks(); }
    const CriterionMarks &marks() const { return m_spotPath.marks(); }
    Rescans &rescans() { return m_spotPath.rescans(); }
    const Rescans &rescans() const { return m_spotPath.rescans(); }
    CriteriaEditor &criteriaEditor() { return m_spotPath.criteriaEditor(); }
    const CriteriaEditor &criteriaEditor() const { return m_spotPath.criteriaEditor(); }
    SpotClassifier &classifier() { return m_spotPath.classifier(); }
    const SpotClassifier &classifier() const { return m_spotPath.classifier(); }
    LineRouter &router() { return m_spotPath.router(); }
    const LineRouter &router() const { return m_spotPath.router(); }
    LineIntake &intake() { return m_spotPath.intake(); }
    const LineIntake &intake() const { return m_spotPath.intake(); }
    LineIntake &feedIntake() { return m_spotPath.feedIntake(); }
    const LineIntake &feedIntake() const { return m_spotPath.feedIntake(); }
    BandMapSource &bandMapSource() { return m_spotPath.bandMap(); }
    const BandMapSource &bandMapSource() const { return m_spotPath.bandMap(); }
    const BandActivity &activity() const { return m_spotPath.activity(); }

    SpotRelay &relay() { return m_relay; }
    LocalNode &localNode() { return m_relay.node(); }
    WsjtxLink &wsjtx() { return m_wsjtx; }
    const WsjtxLink &wsjtx() const { return m_wsjtx; }
    UdpSender &sender() { return m_stationLink.sender(); }
    const UdpSender &sender() const { return m_stationLink.sender(); }
    LinkInterpreter &link() { return m_stationLink.link(); }
    const LinkInterpreter &link() const { return m_stationLink.link(); }
    UdpListener &listener() { return m_stationLink.listener(); }
    const UdpListener &listener() const { return m_stationLink.listener(); }
    RigControl &rig() { return m_stationLink.rig(); }
    const RigControl &rig() const { return m_stationLink.rig(); }
    LogActions &logActions() { return m_stationLink.logActions(); }
    const LogActions &logActions() const { return m_stationLink.logActions(); }

    TelnetClient &telnet() { return m_sessions.telnet(); }
    const TelnetClient &telnet() const { return m_sessions.telnet(); }
    ClusterSession &cluster() { return m_sessions.cluster(); }
    const ClusterSession &cluster() const { return m_sessions.cluster(); }
    TelnetClient &feedTelnet() { return m_sessions.feedTelnet(); }
    const TelnetClient &feedTelnet() const { return m_sessions.feedTelnet(); }
    FeedSession &feed() { return m_sessions.feed(); }
    const FeedSession &feed() const { return m_sessions.feed(); }
    SessionClock &clockTicker() { return m_sessions.clockTicker(); }
    const SessionClock &clockTicker() const { return m_sessions.clockTicker(); }

    SoundEvents &sounds() { return m_alerts.sounds(); }
    const SoundEvents &sounds() const { return m_alerts.sounds(); }
    EventTimers &timers() { return m_alerts.timers(); }
    const EventTimers &timers() const { return m_alerts.timers(); }
    Notifications &notifications() { return m_alerts.notifications(); }
    SpeechAlerts &speech() { return m_alerts.speech(); }
    const Notifications &notifications() const { return m_alerts.notifications(); }
    DxAnnouncer &announcer() { return m_alerts.announcer(); }
    const DxAnnouncer &announcer() const { return m_alerts.announcer(); }

    SettingsFile &settingsFile() { return m_pagesAndSettings.settingsFile(); }
    const SettingsFile &settingsFile() const { return m_pagesAndSettings.settingsFile(); }
    PageFiles &pages() { return m_pagesAndSettings.pages(); }
    const PageFiles &pages() const { return m_pagesAndSettings.pages(); }
    Playback &playback() { return m_pagesAndSettings.playback(); }
    const Playback &playback() const { return m_pagesAndSettings.playback(); }
    WindowCommands &commands() { return m_pagesAndSettings.commands(); }
    const WindowCommands &commands() const { return m_pagesAndSettings.commands(); }
    ServiceSettings &services() { return m_pagesAndSettings.services(); }
    SettingsEditor &settingsEditor() { return m_pagesAndSettings.settingsEditor(); }
    const SettingsEditor &settingsEditor() const { return m_pagesAndSettings.settingsEditor(); }
    StationSetup &stationSetup() { return m_pagesAndSettings.stationSetup(); }
    const StationSetup &stationSetup() const { return m_pagesAndSettings.stationSetup(); }
    Lifecycle &lifecycle() { return m_lifecycle; }
    const Lifecycle &lifecycle() const { return m_lifecycle; }

    // A call chosen on the band map: the radio tuned to it, as the auto-QSY tunes, the DX
    // alert panel filled with it, and its decode answered in WSJT-X when WSJT-X decoded it.
    void tuneToSpot(const QString &call, const QString &frequency);
    // Where the program's own sounds and manual are installed.
    void setShippedFolder(const QString &folder)
    {
        sounds().setShippedFolder(folder);
        commands().setShippedFolder(folder);
    }

    // Where a spotted station is (country, continent, zone, distance and bearing), for tooltips.
    QString describe(const QString &call, const QString &grid) const;
    // The grids' added columns and the number of lines the text pages keep, from the settings.
    void applyKeepLimits() override;
    // Reads the country file the settings name; a failure is one debug line and no countries.
    void loadCountries() override;

    // The dialogs the core asks for file names through.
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
    // The signals between the subsystems, each to the part that answers it.
    void wire();

    Attention &m_attention;
    Clock &m_clock;
    const QString m_folder;

    Settings m_settings;
    ControlState m_controls;
    Criteria m_criteria;
    StatusClock m_statusClock;
    DebugLog m_debug{m_settings.debugSources(), m_statusClock.STR_systemtime};
    SpotClock m_spotClock{m_clock};
    Bands m_bands{m_attention, m_settings.errorColour};
    BandParameters m_bandParameters{m_bands, m_settings, m_debug, m_attention};
    HeapKeeper m_heap = HeapKeeper::ofThisProcess();
    SessionState m_session;

    SpotPath m_spotPath{{m_settings, m_criteria, m_bands, m_spotClock, m_debug, m_attention,
                         [this](const QString &file) { return m_alerts.sounds().exists(file); }}};
    StationLink m_stationLink{{m_settings, m_controls, m_criteria, m_bands, m_clock, m_session, m_spotPath.tabs(),
                               m_spotPath.grids(), m_spotPath.callsSpotted(), m_spotPath.marks(), m_debug, m_attention}};
    NodeSessions m_sessions{{m_settings, m_controls, m_session, m_statusClock, m_clock, m_spotClock, m_spotPath.switches(), m_stationLink.sender(), m_debug, m_attention, m_spotPath.intake(),
                             m_spotPath.feedIntake(), m_folder}};
    SpotRelay m_relay{{m_settings, m_spotPath.grids(), m_spotPath.wwvText(), m_sessions.cluster(), m_session, m_clock,
                       m_attention}};
    Alerts m_alerts{{m_settings, m_controls, m_session, m_sessions.cluster(), m_clock, m_debug, m_attention, m_folder}};
    WsjtxLink m_wsjtx{m_settings, m_clock, m_debug, m_attention,
                      [this](const QString &call, double khz, const QString &mode) {
                          return m_spotPath.worked().markOf(call, khz, mode);
                      }};
    PagesAndSettings m_pagesAndSettings{{*this, m_settings, m_controls, m_criteria, m_bands, m_bandParameters, m_spotPath,
                                         m_stationLink, m_sessions, m_alerts, m_wsjtx, m_relay, m_spotClock, m_attention, m_clock,
                                         m_folder}};
    Lifecycle m_lifecycle{{*this, m_controls, m_settings, m_session, announcer(), timers(), cluster(), feed(), playback(),
                           listener(), sender(), link(), clockTicker(), tabs(), pages(), m_wsjtx, m_relay, speech(), m_debug,
                           m_attention}};
};

} // namespace kyv
