/*
 * Merges bursts of refresh requests into single ticks with two independent single-shot timers.
 */
#include "refreshticker.h"

namespace kyv {

RefreshTicker::RefreshTicker(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &RefreshTicker::tick);
    m_slowTimer.setSingleShot(true);
    m_slowTimer.setInterval(slowIntervalMs);
    connect(&m_slowTimer, &QTimer::timeout, this, &RefreshTicker::slowTick);
}

void RefreshTicker::request()
{
    // Restarting a running timer would put the tick off: requests at 0, 50 and 150 ms share the
    // tick at about 200 ms.
    if (!m_timer.isActive())
        m_timer.start();
}

void RefreshTicker::requestSlow()
{
    if (!m_slowTimer.isActive())
        m_slowTimer.start();
}

} // namespace kyv
