/*
 * Ticks count milliseconds from construction on a monotonic clock, so setting the system time does
 * not move them.
 */
#include "clock.h"

#include <QDeadlineTimer>

namespace kyv {

SystemClock::SystemClock()
    : m_startMs(QDeadlineTimer::current().deadline())
{
}

QDateTime SystemClock::currentUtc() const
{
    return QDateTime::currentDateTimeUtc();
}

quint32 SystemClock::tickCount() const
{
    return quint32(QDeadlineTimer::current().deadline() - m_startMs);
}

} // namespace kyv
