#pragma once

#include <QDate>
#include <QString>

namespace kyv {

class Clock;

struct Uptime
{
    qint32 seconds = 0;
    qint32 minutes = 0;
    qint32 hours = 0;
    qint32 days = 0;

    bool operator==(const Uptime &) const = default;
};

// The UTC day and time spots are heard at, and how long the session has run.
class SpotClock
{
public:
    explicit SpotClock(const Clock &clock);

    void takeDate();
    // The clock's UTC date now.
    QDate utcToday() const;
    // The clock's UTC time in whole seconds since 1970.
    quint32 utcSeconds() const;
    void resetRunningTime();

    QString dateText;
    Uptime runningTime;

private:
    const Clock &m_clock;
};

} // namespace kyv
