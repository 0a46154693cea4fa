/*
 * Gives the UTC day and seconds of the clock it refers to, which must outlive it. Filedatestring
 * holds the day of the last makeDateString call.
 */
#include "spotstate.h"

#include "clock.h"

namespace kyv {

SpotState::SpotState(const Clock &clock)
    : m_clock(clock)
{
}

QDate SpotState::utcToday() const
{
    return m_clock.currentUtc().toUTC().date();
}

quint32 SpotState::utcSeconds() const
{
    return quint32(qBound<qint64>(0, m_clock.currentUtc().toSecsSinceEpoch(), 0xFFFFFFFF));
}

void SpotState::makeDateString()
{
    const QDate d = utcToday();
    // Month and day are padded to two digits, as in 2026-03-05.
    Filedatestring = QString::number(d.year()) + u'-' + QString::number(d.month()).rightJustified(2, u'0')
        + u'-' + QString::number(d.day()).rightJustified(2, u'0');
}

void SpotState::resetRunningTime()
{
    Runningtime = Tuptime{};
}

} // namespace kyv
