#pragma once

#include "base/gridcolumns.h"

#include "base/colour.h"
#include "diag/debugsources.h"
#include "fontsetting.h"
#include "menulink.h"
#include "sound.h"
#include "windowplace.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>

namespace kyv {

// Every option of the program that lives in a variable, with its built-in default. The settings
// file fills it; the options that live in controls are in ControlState.
struct Settings
{
    // Main window
    Colour incomingColour = clWindow;
    Colour outgoingColour = clWindow;
    bool disconnectOverride = true;
    bool utcBold = true;
    bool sidePanelRight = true;
    bool sidePanelVisible = true;

    // Cluster session
    QString hostsFile = QStringLiteral("Hosts.ini");
    bool autoConnect = false;
    QString connectedText = QStringLiteral("login:");
    QString shownCommandsText;
    QString showDxCommand = QStringLiteral("SH/DX");
    QString showUsersCommand = QStringLiteral("SH/U");
    QString customCommandText = QStringLiteral("SH/DX N0CALL");
    QString myCall = QString::fromLatin1(placeholderCall);
    QString myGrid = QString::fromLatin1(placeholderGrid);
    // The first run's placeholders, like an empty box, are nothing set: nobody logs in as "CALLSIGN".
    static constexpr const char *placeholderCall = "CALLSIGN";
    static constexpr const char *placeholderGrid = "GRID";
    static bool isCallsignSet(const QString &call) { return isSet(call, placeholderCall); }
    static bool isLocatorSet(const QString &grid) { return isSet(grid, placeholderGrid); }
    static bool isSet(const QString &text, const char *placeholder)
    {
        const QString t = text.trimmed();
        return !t.isEmpty() && t.compare(QLatin1String(placeholder), Qt::CaseInsensitive) != 0;
    }
    bool timeoutOverride = false;
    int timeoutMinutes = 10;

    // Spot handling
    bool autoLogCheck = true;
    bool spotCounters = true;
    bool modeSubmode = true;
    bool allowLinkToDx = false;
    bool autosaveAll = false;

    // Sounds
    bool soundsOn = false;
    std::array<QString, soundCount> soundFiles = defaultSoundFiles();
    QString &soundFile(Sound s) { return soundFiles[size_t(s)]; }
    const QString &soundFile(Sound s) const { return soundFiles[size_t(s)]; }
    bool alertCallSound = false;
    bool spotterPrefixSound = false;
    bool digitalModeSound = false;
    bool lookForSound = false;
    bool watchedBand1Sound = false;
    bool watchedBand2Sound = false;
    bool dxPrefixSound = false;
    bool combinationSound = false;
    bool frequencySound = false;

    // Colours
    Colour digitalModeColour = clWindow;
    Colour alertCallBoxColour = clWindow;
    Colour errorColour = clWindow;
    Colour callsSpottedColour = clWindow;
    Colour alertCallColour = clWindow;
    Colour ignoredSpotterColour = clWindow;
    Colour lookForColour = clWindow;
    Colour spotterCallColour = clWindow;
    Colour spotterPrefixColour = clWindow;
    Colour propagationColour = clWindow;
    Colour selfSpotColour = clWindow;
    Colour searchFoundColour = clWindow;
    Colour dxPrefixColour = clWindow;
    Colour timerColour = clWindow;
    Colour beaconColour = clWindow;
    Colour newOneColour = clWindow;
    Colour dxDeColour = clWindow;
    Colour frequencyColour = clWindow;
    Colour dxCallColour = clWindow;
    Colour commentsColour = clWindow;
    Colour timeColour = clWindow;
    Colour gridColour = clWindow;
    Colour digitalModeTextColour = clWindowText;
    Colour inhibitColour = clAqua;
    Colour callFoundColour = clWindow;
    // Band colours 1..17; index 0 is not used.
    std::array<Colour, 18> bandFontColours = filled(clWindow);

    // Events and timers
    int autoQsyMinutes = 1;
    int autoQsySeconds = 0;
    bool autoQsyAlarm = false;
    int countdownHours = 1;
    int countdownMinutes = 2;
    int countdownSeconds = 3;

    // Station link
    QString clusterPort = QStringLiteral("8673");
    QString editorPort = QStringLiteral("8686");
    QString wsjtPort = QStringLiteral("2237");
    QString linkPort = QStringLiteral("7373");
    QString pskPort = QStringLiteral("1964");
    QString logPort = QStringLiteral("7386");
    QString radioPort = QStringLiteral("8888");
    QString contestPort = QStringLiteral("1946");
    bool sendEnabled = false;

    // Internet menu: 0 is the maker's update page, 1..13 the menu items.
    std::array<MenuLink, 14> links = defaultLinks();

    // Radio control through Hamlib's rigctld
    bool rigEnabled = false;
    QString rigHost = QStringLiteral("127.0.0.1");
    int rigPort = 4532;
    // The country file
    QString ctyFile = QStringLiteral("/usr/share/hamradio-files/cty.dat");

    // Skimmer feeds: repeats merged into one row, rows kept for a while, missed spots filled in;
    // the numbers are taken within these bounds (keep hours 0: no limit by age).
    struct Bounds
    {
        int low = 0;
        int high = 0;
    };
    static constexpr Bounds mergeMinutesBounds{1, 24 * 60};
    static constexpr Bounds keepHoursBounds{0, 24 * 366};
    static constexpr Bounds keepRowsBounds{100, 10000000};
    static constexpr Bounds backfillCountBounds{1, 500};
    bool mergeRepeats = true;
    int mergeMinutes = 10;
    int keepHours = 24;
    int keepRows = 200000;
    bool backfill = true;
    int backfillCount = 30;
    // The grids' added columns, in the order of the column table
    std::array<bool, optionalColumnCount> columnsShown{};
    // A second, read-only session whose spots join the grids ("host" or "host:port"; the login
    // is the callsign when empty).
    bool secondFeedEnabled = false;
    QString secondFeedHost;
    QString secondFeedLogin;
    // Commands sent after each login ("set/skimmer;set/noft8"): per host of the host list, as
    // written there, and for the second feed.
    QMap<QString, QString> loginCommands;
    QString secondFeedLoginCommands;
    // The operator's own log (ADIF, ".adi"), whose contacts mark what a spot is to the operator;
    // read again when the logger writes it while watched.
    QString adifFile;
    bool logWatch = true;
    // The row colours of the marks NEW, BAND, MODE, UNCNF and DUPE, in that order.
    std::array<Colour, 5> needColours{0x008080FF, 0x0060C0FF, 0x0080FFFF, 0x00FFD8A0, 0x00C0C0C0};
    // Desktop notifications, and the minutes within which a call on a band is notified once.
    bool notifyEnabled = true;
    int notifyMinutes = 10;
    static constexpr Bounds notifyMinutesBounds{1, 1440};
    // The band map: shown or not, its band (a band plan name, "20"; empty: the current band) and
    // how long a spot stays on it.
    bool bandMapVisible = false;
    QString bandMapBand;
    int bandMapMinutes = 30;
    static constexpr Bounds bandMapMinutesBounds{1, 24 * 60};
    // WSJT-X (or JTDX) on this computer, at [UDP] "Portwsjt": its decodes become spots, its logged
    // contacts fill the DX alert panel, needed calls are highlighted in its band activity. An
    // empty group listens on 127.0.0.1; an address such as 239.255.0.1 joins that multicast group.
    bool wsjtxEnabled = false;
    QString wsjtxMulticastGroup;
    enum class WsjtxSpots { None = 0, CqCalls = 1, EveryCall = 2 };
    int wsjtxSpots = int(WsjtxSpots::CqCalls);
    static constexpr Bounds wsjtxSpotsBounds{0, 2};
    bool wsjtxHighlight = true;
    // The local node: the operator's other programs log in here and take the spots of one page
    // (1: "All"). Only 127.0.0.1 and ::1 unless "All addresses".
    bool relayEnabled = false;
    int relayPort = 7310;
    bool relayAllAddresses = false;
    int relayClients = 8;
    static constexpr Bounds relayClientsBounds{1, 64};
    int relayPage = 1;
    // "host:port" where each new row of that page goes as an XML spot datagram; empty: none.
    QString relayUdpSpots;

    // Spoken alerts through the desktop's speech service: what is said (a comma list of
    // "Alert calls", "Own call", "NEW", "BAND", "Timers"), how fast (-10 slow to 10 fast).
    bool speechEnabled = false;
    QString speechWhat = QStringLiteral("Alert calls,Own call,NEW,BAND,Timers");
    int speechRate = 0;
    static constexpr Bounds speechRateBounds{-10, 10};

    // Diagnostics
    bool debugOn = false;
    bool debugRadioInterface = false;

    static std::array<QString, soundCount> defaultSoundFiles();
    static std::array<MenuLink, 14> defaultLinks();

    DebugSources debugSources() const
    {
        return {debugOn, debugRadioInterface, linkPort, logPort, contestPort, radioPort};
    }

    bool operator==(const Settings &) const = default;

private:
    static std::array<Colour, 18> filled(Colour c)
    {
        std::array<Colour, 18> out;
        out.fill(c);
        return out;
    }
};

} // namespace kyv
