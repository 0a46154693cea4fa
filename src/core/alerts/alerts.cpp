/*
 * Builds the alert parts from the references in Needs and passes the end of a timer on to both the
 * desktop notifications and the spoken alerts.
 */
#include "alerts.h"

#include "diag/attention.h"

namespace kyv {

Alerts::Alerts(Needs n)
    : m_sounds(n.settings, n.attention, n.folder)
    , m_timers(m_sounds, n.settings, n.controls)
    , m_notifications(n.settings, n.clock, n.debug)
    , m_speech(n.settings, n.clock, n.attention)
    , m_announcer(n.controls, n.settings, n.session, n.cluster, n.debug, n.attention)
{
    QObject::connect(&m_timers, &EventTimers::ended, &m_notifications, &Notifications::timerEnded);
    QObject::connect(&m_timers, &EventTimers::ended, &m_speech, &SpeechAlerts::timerEnded);
}

} // namespace kyv
