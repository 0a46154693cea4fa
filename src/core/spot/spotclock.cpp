/*
 * Reads the UTC day and seconds from the given clock on each call, while dateText changes only
 * when takeDate runs.
 */
#include "spotclock.h"

#include "clock.h"

namespace kyv {

SpotClock::SpotClock(const Clock &clock)
    : m_clock(clock)
{
}

QDate SpotClock::utcToday() const
{
    return m_clock.currentUtc().toUTC().date();
}

quint32 SpotClock::utcSeconds() const
{
    // Clamped before narrowing, so a time before 1970 gives 0 instead of wrapping.
    return quint32(qBound<qint64>(0, m_clock.currentUtc().toSecsSinceEpoch(), 0xFFFFFFFF));
}

void SpotClock::takeDate()
{
    const QDate d = utcToday();
    dateText = QString::number(d.year()) + u'-' + QString::number(d.month()).rightJustified(2, u'0')
        + u'-' + QString::number(d.day()).rightJustified(2, u'0');
}

void SpotClock::resetRunningTime()
{
    runningTime = Uptime{};
}

} // namespace kyv
