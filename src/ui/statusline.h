#pragma once

#include <QObject>

class QCheckBox;
class QLabel;
class QStatusBar;

namespace kyv {

class SteadyLabel;

class ClusterSession;
class FeedSession;
class DxAnnouncer;
class EventTimers;
class SoundEvents;
class SessionClock;
struct ControlState;
struct SessionState;
struct Settings;
struct StatusClock;

// The status line: the UTC clock (a click turns bold on and off), the running time, the time
// since the last alert (a click resets it), the session's state and "Show DX Alert panel".
class StatusLine : public QObject
{
    Q_OBJECT
public:
    // What the status line shows and acts on.
    struct Parts
    {
        DxAnnouncer &announcer;
        SessionClock &clockTicker;
        ClusterSession &cluster;
        const FeedSession &feed;
        const ControlState &controls;
        const SessionState &session;
        const Settings &settings;
        StatusClock &statusClock;
        EventTimers &timers;
        SoundEvents &sounds;
    };

    StatusLine(Parts parts, QStatusBar &bar);

    // Takes what the core holds after the settings were loaded.
    void refresh();
    // Where the station of the selected spot is.
    void showSpot(const QString &text);
    // Something the operator should see though nothing waits for it (a timer went off, a sound
    // did not play): shown, with its time, until clicked or replaced.
    void showNotice(const QString &text);

Q_SIGNALS:
    // "Show DX Alert panel" was clicked.
    void panelSwitched();
    // The events-and-timers summary was clicked.
    void timersWanted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSession();
    static void setBold(QLabel &label, bool bold);
    void showClock();
    void showTimers();

    Parts m_parts;
    SteadyLabel *m_clockLabel;
    SteadyLabel *m_uptimeLabel;
    SteadyLabel *m_infoLabel;
    QLabel *m_notice;
    QLabel *m_sessionStatus;
    QLabel *m_feedStatus;
    QLabel *m_timers;
    QLabel *m_spot;
    QCheckBox *m_showPanel;
};

} // namespace kyv
