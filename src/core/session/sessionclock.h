#pragma once

#include <QObject>
#include <QTimer>

namespace kyv {

class Clock;
class ClusterSession;
class DebugLog;
class EventTimers;
class LinkInterpreter;
class SpotState;
struct IntakeSwitches;
struct SessionState;
struct Settings;
struct SpotPathHooks;
struct StatusClock;

// The one-second tick: the UTC clock, the uptime, the time since the node's last line and the
// watchdog that reconnects a session the node has left silent.
class SessionClock : public QObject
{
    Q_OBJECT
public:
    SessionClock(const Clock &clock, StatusClock &status, SpotState &spot, const SessionState &session,
                 ClusterSession &cluster, LinkInterpreter &link, Settings &settings,
                 const IntakeSwitches &switches, const SpotPathHooks &hooks, DebugLog &debug, EventTimers &timers,
                 QObject *parent = nullptr);

    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }

    void Timer1Timer();
    void update_time();
    QString Timesincealert();
    // A click on the clock label: bold on or off, and the setting with it.
    void LabelsbtimeClick();

    QString Labeluptime;
    bool infoBold = false;      // "Disconnected" shows bold
    bool optionsVisible = false; // the DX alert panel's "Options" group

Q_SIGNALS:
    void ticked();

private:
    void watchdogContinue(const QString &text);

    const Clock &m_clock;
    StatusClock &m_status;
    SpotState &m_spot;
    const SessionState &m_session;
    ClusterSession &m_cluster;
    LinkInterpreter &m_link;
    Settings &m_settings;
    const IntakeSwitches &m_switches;
    const SpotPathHooks &m_hooks;
    DebugLog &m_debug;
    EventTimers &m_timers;
    QTimer m_timer;
};

} // namespace kyv
