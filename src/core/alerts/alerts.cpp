#include "alerts.h"

#include "diag/receivingprompt.h"

namespace kyv {

Alerts::Alerts(Needs n)
    : m_sounds(n.settings, n.received, n.folder)
    , m_timers(m_sounds, n.settings, n.controls)
    , m_notifications(n.settings, n.clock, n.debug)
    , m_announcer(n.controls, n.settings, n.session, n.cluster, n.debug, n.received)
{
    QObject::connect(&m_timers, &EventTimers::ended, &m_notifications, &Notifications::timerEnded);
}

} // namespace kyv
