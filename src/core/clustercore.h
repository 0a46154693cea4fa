#pragma once

#include "alerts/dxannouncer.h"
#include "app/coreoperations.h"
#include "alerts/eventtimers.h"
#include "alerts/soundevents.h"
#include "app/lifecycle.h"
#include "app/settingseditor.h"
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
#include "lines/lineintake.h"
#include "lines/linerouter.h"
#include "lines/spotclassifier.h"
#include "base/tabset.h"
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

    Prompt &prompt;
    Clock &clock;
    const QString folder;

    Settings settings;
    ControlState controls;
    Criteria criteria;
    StatusClock statusClock;
    DebugLog debug{settings.debugSources(), statusClock.STR_systemtime};
    // What the subsystems ask through: never modal while received input is handled.
    ReceivingPrompt received{prompt, debug};
    SpotState spot{clock};
    Bands bands{received, settings.clError};
    BandParameters bandParameters{bands, settings, debug, received};
    SettingsFile settingsFile{{settings, controls, criteria, bands, bandParameters}};
    Grids grids{bands, received, settings};
    TabSet tabs{settings.flagcountspots};
    IntakeSwitches switches;

    TextView incoming2{QStringLiteral("incoming2")};
    TextView memoTo{QStringLiteral("memoTo")};
    TextView MemoWWV{QStringLiteral("MemoWWV")};
    ActivityList ListBox1{QStringLiteral("ListBox1")}; // "Calls spotted"
    ActivityList ListBox2{QStringLiteral("ListBox2")}; // "DX spotters"

    CriterionMarks marks;
    Rescans rescans{grids, tabs, criteria, bands};
    // Sounds played for hits are asked about through `received`: never modal.
    SoundEvents sounds{settings, received, folder};
    CriteriaEditor criteriaEditor{criteria, marks, rescans, grids, tabs, settings, received,
                                  [this](const QString &file) { return sounds.exists(file); }};
    SpotClassifier classifier{spot, grids, tabs, ListBox1, ListBox2, criteria, marks, bands, settings};
    LineRouter router{{incoming2, MemoWWV, memoTo}, spot, grids, tabs, classifier, debug, settings, criteria, switches};
    LineIntake intake{router, debug, settings, switches, received};

    SessionState session;
    UdpSender sender{settings, debug, received};
    LinkInterpreter link{sender, settings, controls, session, tabs, debug, received};
    UdpListener listener{link, debug};
    RigControl rig{settings, bands, debug};
    CountryFile countries;
    // Where a spotted station is (country, continent, zone, distance and bearing), for tooltips.
    QString describe(const QString &call, const QString &grid) const;
    // Reads the country file the settings name; a failure is one debug line and no countries.
    void loadCountries() override;
    LogActions logActions{sender, spot, grids, ListBox1, settings, controls, criteria, marks, received};

    TelnetClient TnCnx10;
    ClusterSession cluster{TnCnx10, settings, controls, session, statusClock, tabs, sender, debug, received, folder};
    EventTimers timers{sounds, settings, controls};
    SessionClock clockTicker{clock, statusClock, spot, session, cluster, settings, switches, debug};
    DxAnnouncer announcer{controls, settings, session, cluster, link, debug, received};
    PageFiles pages{{incoming2, memoTo, MemoWWV, ListBox1, ListBox2}, grids, tabs, cluster, spot, settings, prompt, folder};
    Playback playback{intake, cluster, controls, folder};
    WindowCommands commands{{incoming2, memoTo, MemoWWV, ListBox1, ListBox2}, grids, tabs, cluster, settings, prompt};
    Lifecycle lifecycle{{*this, controls, settings, session, announcer, timers, cluster, playback, listener, sender, link,
                         clockTicker, tabs, pages, debug, prompt}};
    SettingsEditor settingsEditor{{*this, settings, controls, criteria, bands, tabs, grids, marks, criteriaEditor, rescans,
                                   bandParameters, sounds, sender, prompt, clock}};

    // The dialogs the core asks for file names through.
    void setFileChooser(FileChooser &chooser);
    FileChooser &fileChooser() override { return *m_chooser; }
    const QString &programFolder() const override { return folder; }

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
    void Misc_initialisevariables() override;
    // Reads the settings file; a missing file leaves the defaults. False with a reason when it
    // cannot be read.
    bool LoadINIData(QString *error = nullptr) override;
    // Writes the settings file; a failure leaves the old file whole and returns the reason.
    bool WriteINIData(QString *error = nullptr) override;
    // The host list and the alert-call list, read at start when their files exist.
    void loadLists() override;
    bool saveLists(QString *error = nullptr) override;
    // The page captions that follow the restored settings.
    void applyStartCaptions() override;

    QString settingsFilePath() const;
    QString filePath(const QString &name) const override;

    // The main window's caption, taken once at the first showing.
    QString setformcaption() const;

private:
    // The signals along the spot path and the station link, each to the part that answers it.
    void wireSpotPath();

    NoFileChooser m_noChooser;
    FileChooser *m_chooser = &m_noChooser;
};

} // namespace kyv
