#pragma once

#include <QDate>
#include <QString>

namespace kyv {

class Clock;

struct Tuptime
{
    qint32 upsecs = 0;
    qint32 upmins = 0;
    qint32 uphrs = 0;
    qint32 updays = 0;

    bool operator==(const Tuptime &) const = default;
};

// The UTC day and time spots are heard at, and how long the session has run.
class SpotState
{
public:
    explicit SpotState(const Clock &clock);

    void makeDateString();
    // The clock's UTC date now.
    QDate utcToday() const;
    // The clock's UTC time in whole seconds since 1970.
    quint32 utcSeconds() const;
    void resetRunningTime();

    QString Filedatestring;
    Tuptime Runningtime;

private:
    const Clock &m_clock;
};

} // namespace kyv
