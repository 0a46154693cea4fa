#pragma once

#include "clustersession.h"
#include "config/hostlist.h"
#include "feedsession.h"
#include "sessionclock.h"
#include "telnetclient.h"

namespace kyv {

class Clock;
class DebugLog;
class LineIntake;
class Attention;
class SpotClock;
class UdpSender;
struct ControlState;
struct IntakeSwitches;
struct SessionState;
struct Settings;
struct StatusClock;

// The sessions with the nodes: the main node's, logged in and kept alive, and the second feed's,
// each handing its bytes to its intake; the one-second clock that paces them. It owns its parts
// and wires them.
class NodeSessions
{
public:
    struct Needs
    {
        Settings &settings;
        ControlState &controls;
        SessionState &session;
        StatusClock &status;
        const Clock &clock;
        SpotClock &spotClock;
        const IntakeSwitches &switches;
        UdpSender &sender;
        DebugLog &debug;
        Attention &attention;
        LineIntake &intake;
        LineIntake &feedIntake;
        const QString &folder;
    };

    explicit NodeSessions(Needs needs);
    NodeSessions(const NodeSessions &) = delete;
    NodeSessions &operator=(const NodeSessions &) = delete;

    TelnetClient &telnet() { return m_telnet; }
    const TelnetClient &telnet() const { return m_telnet; }
    ClusterSession &cluster() { return m_cluster; }
    HostList &hosts() { return m_hosts; }
    const HostList &hosts() const { return m_hosts; }
    const ClusterSession &cluster() const { return m_cluster; }
    TelnetClient &feedTelnet() { return m_feedTelnet; }
    const TelnetClient &feedTelnet() const { return m_feedTelnet; }
    FeedSession &feed() { return m_feed; }
    const FeedSession &feed() const { return m_feed; }
    SessionClock &clockTicker() { return m_clockTicker; }
    const SessionClock &clockTicker() const { return m_clockTicker; }

private:
    // After each login the node lists the spots missed while away, in its own command.
    void askForMissedSpots();

    Settings &m_settings;
    HostList m_hosts;
    TelnetClient m_telnet;
    ClusterSession m_cluster;
    TelnetClient m_feedTelnet;
    FeedSession m_feed;
    SessionClock m_clockTicker;
};

} // namespace kyv
