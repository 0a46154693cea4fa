#pragma once

#include "app/windowsteps.h"

#include <QObject>
#include <QTimer>

namespace kyv {

class ClusterSession;
class FeedSession;
class CoreOperations;
class DebugLog;
class DxAnnouncer;
class EventTimers;
class LinkInterpreter;
class PageFiles;
class Playback;
class Attention;
struct Answer;
class SessionClock;
class TabSet;
class UdpListener;
class UdpSender;
class WsjtxLink;
class SpotRelay;
class SpeechAlerts;
struct ControlState;
struct SessionState;
struct Settings;

// The program's start at the main window's first showing and its close.
class Lifecycle : public QObject
{
    Q_OBJECT
public:
    // The parts the start and the close set going, in their order.
    struct Parts
    {
        CoreOperations &operations;
        ControlState &controls;
        const Settings &settings;
        const SessionState &session;
        DxAnnouncer &announcer;
        EventTimers &timers;
        ClusterSession &cluster;
        FeedSession &feed;
        Playback &playback;
        UdpListener &listener;
        UdpSender &sender;
        LinkInterpreter &link;
        SessionClock &clockTicker;
        TabSet &tabs;
        PageFiles &pages;
        WsjtxLink &wsjtx;
        SpotRelay &relay;
        SpeechAlerts &speech;
        DebugLog &debug;
        Attention &attention;
    };

    explicit Lifecycle(Parts parts, QObject *parent = nullptr);

    void setWindows(WindowSteps &windows) { m_windows = &windows; }

    // The first showing: settings, lists, criteria, the automatic connection, the listener and,
    // 20 ms later from the event loop, the alive announcement.
    void startUp();
    // The start is over (or was given up).
    bool starting() const { return m_starting; }
    // A close that asks nothing arrived while the start waited for the operator: the start goes
    // no further when the answer comes.
    void abandon() { m_abandoned = true; }

    // The close request: stops a playback whatever the answer. True when the program closes now;
    // otherwise the operator is asked, and closeConfirmed() follows a yes.
    bool mayClose(bool ask);
    // The confirmed close: the goodbye notices, then pages, settings and both lists saved. A
    // failure is told (asked about when interactive) and the rest is still saved.
    void shutDown(bool interactive);

    static constexpr int announceDelayMs = 20;

Q_SIGNALS:
    // The alive announcement went out and the window is ready.
    void startedUp();
    void closeConfirmed();

private:
    void answered(const Answer &answer);
    void askToSetUp();
    void finishStart();
    void continueShowing();
    void report(const QString &what, const QString &reason, bool interactive);

    Parts m_parts;
    NoWindowSteps m_noWindows;
    WindowSteps *m_windows = &m_noWindows;
    bool m_starting = false;
    bool m_abandoned = false;
    bool m_closed = false;
    QTimer m_announce{this}; // named "announce": the pause before the alive announcement
};

} // namespace kyv
