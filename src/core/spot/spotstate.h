#pragma once

#include "currentspot.h"

#include <QDate>
#include <QString>

namespace kyv {

class Clock;

// What the combination search reads back about the current spot.
struct MatchFlags
{
    bool MS_DX_Filterfreq1 = false;
    bool MS_DX_Filterfreq2 = false;
    bool MS_DXAlertcall = false;
    bool MS_Lookfor_String = false;
    bool MS_DXpx = false;
    bool MS_Spotter_Call = false;
    bool MS_SpotterPrefix = false;
    bool MS_itsadigitalmode = false;
    bool MS_needed = false; // by the operator's log

    bool operator==(const MatchFlags &) const = default;
};

struct Tuptime
{
    qint32 upsecs = 0;
    qint32 upmins = 0;
    qint32 uphrs = 0;
    qint32 updays = 0;

    bool operator==(const Tuptime &) const = default;
};

// The current spot and the small shared state around it.
class SpotState
{
public:
    explicit SpotState(const Clock &clock);

    const CurrentSpot &spot() const { return m_spot; }
    void setSpot(const CurrentSpot &spot);

    void makeDateString();
    // The clock's UTC date now.
    QDate utcToday() const;
    // The clock's UTC time in whole seconds since 1970.
    quint32 utcSeconds() const;
    void clearMatchFlags();
    void resetRunningTime();

    MatchFlags flags;
    QString His_call;
    QString Filedatestring;
    Tuptime Runningtime;

private:
    const Clock &m_clock;
    CurrentSpot m_spot;
};

} // namespace kyv
