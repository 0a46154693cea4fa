/*
 * Holds the alert parts by value and hands them out by reference, so each lives exactly as long as
 * the Alerts object. A caller fills Needs with references to objects it keeps alive, and the
 * constructor gives each part its share of them.
 */
#pragma once

#include "dxannouncer.h"
#include "eventtimers.h"
#include "notifications.h"
#include "soundevents.h"
#include "speechalerts.h"

namespace kyv {

class ClusterSession;
class Clock;
class DebugLog;
class Attention;
struct ControlState;
struct SessionState;
struct Settings;

// What tells the operator: sounds, the events-and-timers window, desktop notifications, spoken
// alerts, and the
// spots sent to the node from the DX alert panel.
class Alerts
{
public:
    // Bundles the constructor's arguments. The members are references, so none can be left unset,
    // and nothing behind them is owned here.
    struct Needs
    {
        Settings &settings;
        ControlState &controls;
        const SessionState &session;
        ClusterSession &cluster;
        const Clock &clock;
        DebugLog &debug;
        Attention &attention;
        const QString &folder;
    };

    explicit Alerts(Needs needs);
    Alerts(const Alerts &) = delete;
    Alerts &operator=(const Alerts &) = delete;

    SoundEvents &sounds() { return m_sounds; }
    const SoundEvents &sounds() const { return m_sounds; }
    EventTimers &timers() { return m_timers; }
    const EventTimers &timers() const { return m_timers; }
    Notifications &notifications() { return m_notifications; }
    const Notifications &notifications() const { return m_notifications; }
    SpeechAlerts &speech() { return m_speech; }
    const SpeechAlerts &speech() const { return m_speech; }
    DxAnnouncer &announcer() { return m_announcer; }
    const DxAnnouncer &announcer() const { return m_announcer; }

private:
    // The order of declaration counts: m_timers is given m_sounds in its constructor, so m_sounds
    // has to be built first.
    SoundEvents m_sounds;
    EventTimers m_timers;
    Notifications m_notifications;
    SpeechAlerts m_speech;
    DxAnnouncer m_announcer;
};

} // namespace kyv
