/*
 * Owns the seven parts that save, replay and clear pages and that read, write and edit settings,
 * and gives access to them by reference. The objects they work on belong to the caller and come in
 * through Needs. The accessors do nothing but return the member, so a reference taken from one is
 * valid only as long as this object lives.
 */
#pragma once

#include "pages/pagefiles.h"
#include "pages/playback.h"
#include "servicesettings.h"
#include "settingseditor.h"
#include "settingsfile.h"
#include "stationsetup.h"
#include "windowcommands.h"

namespace kyv {

class Alerts;
class WsjtxLink;
class SpotRelay;
class BandParameters;
class Bands;
class Clock;
class CoreOperations;
class NodeSessions;
class Attention;
class SpotPath;
class SpotClock;
class StationLink;
struct ControlState;
struct Criteria;
struct Settings;

// The pages saved, replayed and cleared, and the settings read, written and edited, with the
// first-start setup.
class PagesAndSettings
{
public:
    // References only, the folder string included: the caller must keep each object alive for as
    // long as a part built from it uses it.
    struct Needs
    {
        CoreOperations &operations;
        Settings &settings;
        ControlState &controls;
        Criteria &criteria;
        Bands &bands;
        BandParameters &bandParameters;
        SpotPath &spotPath;
        StationLink &stationLink;
        NodeSessions &sessions;
        Alerts &alerts;
        WsjtxLink &wsjtx;
        SpotRelay &relay;
        SpotClock &spotClock;
        Attention &attention;
        const Clock &clock;
        const QString &folder;
    };

    explicit PagesAndSettings(Needs needs);
    PagesAndSettings(const PagesAndSettings &) = delete;
    PagesAndSettings &operator=(const PagesAndSettings &) = delete;

    SettingsFile &settingsFile() { return m_settingsFile; }
    const SettingsFile &settingsFile() const { return m_settingsFile; }
    PageFiles &pages() { return m_pages; }
    const PageFiles &pages() const { return m_pages; }
    Playback &playback() { return m_playback; }
    const Playback &playback() const { return m_playback; }
    WindowCommands &commands() { return m_commands; }
    const WindowCommands &commands() const { return m_commands; }
    ServiceSettings &services() { return m_services; }
    SettingsEditor &settingsEditor() { return m_settingsEditor; }
    const SettingsEditor &settingsEditor() const { return m_settingsEditor; }
    StationSetup &stationSetup() { return m_stationSetup; }
    const StationSetup &stationSetup() const { return m_stationSetup; }

private:
    // Members are constructed in the order declared here, whatever the initializer list says.
    // m_services must stay ahead of m_settingsEditor, and both ahead of m_stationSetup, because
    // the later ones are constructed with the earlier ones.
    SettingsFile m_settingsFile;
    PageFiles m_pages;
    Playback m_playback;
    WindowCommands m_commands;
    ServiceSettings m_services;
    SettingsEditor m_settingsEditor;
    StationSetup m_stationSetup;
};

} // namespace kyv
