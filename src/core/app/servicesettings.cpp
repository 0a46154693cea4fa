/*
 * Writes the settings of the log, the WSJT-X link, the relay and the speech, and makes the running
 * service follow at once. Each setter first brings its input into range, stores it in the shared
 * Settings, and only then calls the service. apply() does the second half alone, for settings that
 * were changed elsewhere.
 */
#include "app/servicesettings.h"

#include "alerts/speechalerts.h"
#include "base/tabset.h"
#include "config/logfile.h"
#include "config/settings.h"
#include "link/wsjtxlink.h"
#include "session/spotrelay.h"
#include "spot/spottext.h"

#include <QStringList>

namespace kyv {

ServiceSettings::ServiceSettings(Parts parts)
    : m_parts(parts)
{
}

void ServiceSettings::setLog(const QString &path, bool watch)
{
    Settings &s = m_parts.settings;
    s.adifFile = withoutControls(path).trimmed();
    s.logWatch = watch;
    m_parts.log.setSource(s.adifFile, s.logWatch);
}

void ServiceSettings::setWsjtx(bool enabled, const QString &group, int spots, bool highlight)
{
    Settings &s = m_parts.settings;
    s.wsjtxEnabled = enabled;
    s.wsjtxMulticastGroup = withoutControls(group).trimmed();
    s.wsjtxSpots = qBound(Settings::wsjtxSpotsBounds.low, spots, Settings::wsjtxSpotsBounds.high);
    s.wsjtxHighlight = highlight;
    m_parts.wsjtx.apply();
}

void ServiceSettings::setRelay(const Relay &relay)
{
    Settings &s = m_parts.settings;
    s.relayEnabled = relay.enabled;
    // Out-of-range values are moved to the nearest limit, not refused: port 0 becomes 1 and 70000
    // becomes 65535. Page 0 cannot be chosen.
    s.relayPort = qBound(1, relay.port, 65535);
    s.relayAllAddresses = relay.allAddresses;
    s.relayClients = qBound(Settings::relayClientsBounds.low, relay.clients, Settings::relayClientsBounds.high);
    s.relayPage = qBound(1, relay.page, pageCount - 1);
    s.relayUdpSpots = withoutControls(relay.udpSpots).trimmed().section(u' ', 0, 0);
    m_parts.relay.apply();
}

void ServiceSettings::setSpeech(bool enabled, const QString &what, int rate)
{
    Settings &s = m_parts.settings;
    s.speechEnabled = enabled;
    QStringList chosen;
    // The list is rebuilt from the topics table, so the stored names follow the table's order and
    // anything in what that matches no topic is dropped.
    for (const auto &topic : SpeechAlerts::topics) {
        if (SpeechAlerts::chooses(what, topic.topic))
            chosen << QString::fromLatin1(topic.name);
    }
    s.speechWhat = chosen.join(u',');
    s.speechRate = qBound(Settings::speechRateBounds.low, rate, Settings::speechRateBounds.high);
    m_parts.speech.apply();
}

void ServiceSettings::sayTest()
{
    m_parts.speech.sayTest();
}

void ServiceSettings::apply()
{
    m_parts.wsjtx.apply();
    m_parts.relay.apply();
    m_parts.speech.apply();
    m_parts.log.setSource(m_parts.settings.adifFile, m_parts.settings.logWatch);
}

} // namespace kyv
