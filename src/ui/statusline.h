#pragma once

#include <QObject>

class QCheckBox;
class QLabel;
class QStatusBar;

namespace kyv {

class ClusterCore;

// The status line: the UTC clock (a click turns bold on and off), the running time, the time
// since the last alert (a click resets it), the session's state and "Show DX Alert panel".
class StatusLine : public QObject
{
    Q_OBJECT
public:
    StatusLine(ClusterCore &core, QStatusBar &bar);

    // Takes what the core holds after the settings were loaded.
    void refresh();
    // Where the station of the selected spot is.
    void showSpot(const QString &text);

Q_SIGNALS:
    // "Show DX Alert panel" was clicked.
    void panelSwitched();
    // The events-and-timers summary was clicked.
    void timersWanted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showClock();
    void showTimers();

    ClusterCore &m_core;
    QLabel *m_clockLabel;
    QLabel *m_uptimeLabel;
    QLabel *m_infoLabel;
    QLabel *m_sessionStatus;
    QLabel *m_timers;
    QLabel *m_spot;
    QCheckBox *m_showPanel;
};

} // namespace kyv
