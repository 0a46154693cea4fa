#include "stationlink.h"

#include "diag/attention.h"

#include "config/settings.h"
#include "linkmessages.h"

namespace kyv {

StationLink::StationLink(Needs n)
    : m_settings(n.settings)
    , m_sender(n.settings, n.debug, n.attention, n.clock)
    , m_link(m_sender, n.settings, n.controls, n.session, n.tabs, n.debug, n.attention)
    , m_listener(m_link, n.debug)
    , m_rig(n.settings, n.bands, n.debug)
    , m_logActions(m_sender, n.grids, n.callsSpotted, n.settings, n.controls, n.criteria, n.marks, n.attention)
{
    // Every radio message also tunes the radio through rigctld when that is set up.
    QObject::connect(&m_sender, &UdpSender::messageGiven, &m_rig, [this](const QString &port, const QString &text) {
        static const QString tuneText = LinkMessages::radioTune(QString());
        if (port == m_settings.radioPort && text.startsWith(tuneText))
            m_rig.tune(text.mid(tuneText.size()));
    });
}

void StationLink::tune(const QString &frequency)
{
    // Handed over whether or not sending is on: rigctld tunes from what is handed over.
    m_sender.sendTo(m_settings.radioPort, LinkMessages::radioTune(frequency), Traffic::Spot);
}

bool StationLink::openListener()
{
    return m_listener.open(m_settings.clusterPort);
}

void StationLink::sendClosingNotices()
{
    using LinkMessages::Program;
    // What the spots asked for no longer matters; the goodbyes must go out before the end.
    m_sender.dropSpotTraffic();
    m_sender.sendTo(m_settings.logPort, LinkMessages::closing(Program::Log), Traffic::First);
    m_sender.sendTo(m_settings.radioPort, LinkMessages::closing(Program::Radio), Traffic::First);
    m_sender.sendTo(m_settings.linkPort, LinkMessages::closing(Program::Link), Traffic::First);
    m_sender.sendTo(m_settings.contestPort, LinkMessages::closing(Program::Contest), Traffic::First);
}

} // namespace kyv
