#pragma once

#include "config/sound.h"

#include <QObject>
#include <QTimer>

namespace kyv {

class Clock;
class ClusterSession;
class DebugLog;
class SpotClock;
struct IntakeSwitches;
struct SessionState;
struct Settings;
struct StatusClock;

// The one-second tick: the UTC clock, the uptime, the time since the node's last line and the
// watchdog that reconnects a session the node has left silent.
class SessionClock : public QObject
{
    Q_OBJECT
public:
    SessionClock(const Clock &clock, StatusClock &status, SpotClock &spot, const SessionState &session,
                 ClusterSession &cluster, Settings &settings,
                 const IntakeSwitches &switches, DebugLog &debug, QObject *parent = nullptr);

    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }

    void everySecond();
    void updateTime();
    QString timeSinceAlert();
    // A line from the node: the time since the last one starts again.
    void lineReceived();
    // A click on the clock label: bold on or off, and the setting with it.
    void toggleClockBold();

    QString uptimeText;
    bool infoBold = false;       // "Disconnected" shows bold
    bool optionsVisible = false; // the DX alert panel's "Options" group

Q_SIGNALS:
    // Once a second, before the watchdog looks: the session's own second.
    void secondStarted();
    // Once a second, after the clock texts are new: the event timers count down from here.
    void secondPassed(const QString &hhmm);
    void ticked();
    void soundAsked(kyv::Sound sound);

private:
    void watchdogContinue(const QString &text);

    const Clock &m_clock;
    StatusClock &m_status;
    SpotClock &m_spot;
    const SessionState &m_session;
    ClusterSession &m_cluster;
    Settings &m_settings;
    const IntakeSwitches &m_switches;
    DebugLog &m_debug;
    QTimer m_timer;
};

} // namespace kyv
