#pragma once

#include <QObject>
#include <QTimer>

namespace kyv {

// The clocks the window's views follow the core by. A view with something new asks for a tick;
// every view catches up on the same tick, so the window repaints once for all of them. What
// the operator reads at a glance rather than follows line by line (counts in captions and lists,
// the side lists) waits for the slow tick: a busy feed changes it at every tick.
class RefreshTicker : public QObject
{
    Q_OBJECT
public:
    // The views in front follow the core at most this often.
    static constexpr int intervalMs = 200;
    // Counts and side lists follow at most this often.
    static constexpr int slowIntervalMs = 1000;

    explicit RefreshTicker(QObject *parent = nullptr);
    void request();
    void requestSlow();

Q_SIGNALS:
    void tick();
    void slowTick();

private:
    QTimer m_timer;
    QTimer m_slowTimer;
};

} // namespace kyv
