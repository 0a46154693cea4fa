/*
 * Drives everything that happens once a second from a single QTimer. Each tick renews the time
 * texts, lets the sessions take their second, then counts the silence since the node's last line
 * and may hand a silent node to the cluster session. The results lie in the shared status clock
 * and in public fields, and the closing signals tell listeners to read them. A received line sets
 * the silence count back to zero.
 */
#include "sessionclock.h"

#include "clustersession.h"
#include "config/settings.h"
#include "diag/debuglog.h"
#include "lines/linerouter.h"
#include "base/sessionstate.h"
#include "spot/clock.h"
#include "spot/spotclock.h"
#include "statusclock.h"

namespace kyv {

namespace {
QString two(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}
} // namespace

SessionClock::SessionClock(const Clock &clock, StatusClock &status, SpotClock &spot, const SessionState &session,
                           ClusterSession &cluster, Settings &settings,
                           const IntakeSwitches &switches, DebugLog &debug, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_status(status)
    , m_spot(spot)
    , m_session(session)
    , m_cluster(cluster)
    , m_settings(settings)
    , m_switches(switches)
    , m_debug(debug)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &SessionClock::everySecond);
}

void SessionClock::everySecond()
{
    updateTime();
    // The session's second first: a retry the watchdog starts below waits its full pause.
    Q_EMIT secondStarted();
    // The silence count moves only while connected; during a disconnect it stands still and the
    // watchdog is not consulted.
    if (m_session.connected) {
        m_status.InfoLabel = timeSinceAlert();
        infoBold = false;
    } else {
        m_status.InfoLabel = QStringLiteral("Disconnected");
        infoBold = true;
    }
    optionsVisible = m_session.connected;
    Q_EMIT secondPassed(m_status.tdtime_string);
    Q_EMIT ticked();
}

void SessionClock::updateTime()
{
    const QTime now = m_clock.currentUtc().toUTC().time();
    m_status.clockText = QStringLiteral("UTC: ") + two(now.hour()) + u':' + two(now.minute()) + u':' + two(now.second());
    m_status.STR_systemtime = m_status.clockText;
    // Hours and minutes without a colon: 09:05:07 UTC gives "0905". The same text therefore goes
    // out with secondPassed on each tick of that minute.
    m_status.tdtime_string = two(now.hour()) + two(now.minute());

    Uptime &up = m_spot.runningTime;
    // The uptime counts ticks rather than reading a clock, so each call adds exactly one second:
    // 0:59:59 becomes 1:00:00 through both carries. An extra call to this method would make the
    // uptime run ahead.
    if (++up.seconds > 59) {
        up.seconds = 0;
        if (++up.minutes > 59) {
            up.minutes = 0;
            if (++up.hours > 23) {
                up.hours = 0;
                ++up.days;
            }
        }
    }
    QString text = QStringLiteral("Uptime: ");
    if (up.days >= 999)
        m_spot.resetRunningTime();
    else if (up.days > 0)
        text += QString::number(up.days).rightJustified(3, u'0') + u':';
    uptimeText = text + two(up.hours) + u':' + two(up.minutes) + u':' + two(up.seconds);
}

QString SessionClock::timeSinceAlert()
{
    const bool trace = m_settings.debugOn && m_switches.timeBetweenAlerts;
    if (++m_status.DXsecs > 59) {
        m_status.DXsecs = 0;
        ++m_status.DXmin;
        if (trace)
            m_debug.note(5, QStringLiteral("Telnet"),
                                 m_status.clockText + QStringLiteral(" at ") + QString::number(m_status.DXmin)
                                     + (m_status.DXmin == 1 ? QStringLiteral(" minute") : QStringLiteral(" minutes")));
    }
    // The minutes are written before they wrap, so the hundredth minute still shows as "100:00"
    // and the next second as "00:01".
    QString text = QStringLiteral("Since last alert: ") + two(m_status.DXmin) + u':';
    if (m_status.DXmin > 99)
        m_status.DXmin = 0;
    text += two(m_status.DXsecs);
    // Tested after the carry above: with a limit of 10 minutes it first holds when the count
    // reaches 10:00.
    if (m_settings.timeoutOverride && m_status.DXmin >= m_settings.timeoutMinutes) {
        m_cluster.nodeFellSilent(m_settings.timeoutMinutes);
        // The text is captured by value before the override count is added below. With this object
        // as the timer's context, the call is dropped if the clock is destroyed first.
        QTimer::singleShot(100, this, [this, text] { watchdogContinue(text); });
    }
    if (m_cluster.dxTimeoutOverrides() > 0)
        text += QStringLiteral(" [O=") + QString::number(m_cluster.dxTimeoutOverrides()) + u']';
    return text;
}

void SessionClock::watchdogContinue(const QString &text)
{
    if (m_settings.soundsOn && m_settings.disconnectOverride)
        Q_EMIT soundAsked(Sound::Disconnected);
    if (m_settings.debugOn && m_switches.timeBetweenAlerts)
        m_debug.note(5, QStringLiteral("Telnet"), m_status.clockText + QStringLiteral(" Disconnect override at ") + text);
}

void SessionClock::lineReceived()
{
    // Logged before the reset, which overwrites the label holding the time that had passed.
    if (m_settings.debugOn && m_switches.timeBetweenAlerts)
        m_debug.note(5, QStringLiteral("Telnet"), m_status.clockText + u' ' + m_status.InfoLabel);
    m_status.resetSinceLastAlert();
}

void SessionClock::toggleClockBold()
{
    m_settings.utcBold = !m_settings.utcBold;
}

} // namespace kyv
