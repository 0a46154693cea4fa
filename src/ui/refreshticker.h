#pragma once

#include <QObject>
#include <QTimer>

namespace kyv {

// The one clock the window's views follow the core by. A view with something new asks for a
// tick; every view catches up on the same tick, so the window repaints once for all of them.
class RefreshTicker : public QObject
{
    Q_OBJECT
public:
    // Views follow the core at most this often: a busy feed costs a few repaints a second.
    static constexpr int intervalMs = 40;

    explicit RefreshTicker(QObject *parent = nullptr);
    void request();

Q_SIGNALS:
    void tick();

private:
    QTimer m_timer;
};

} // namespace kyv
