/*
 * Builds the two node connections and ties them together with Qt signals. Bytes and the end of a
 * stream go from each telnet client straight to its own intake, while the one-second clock drives
 * both sessions. When the main session reports its login settled, the node is asked to list
 * earlier spots.
 */
#include "nodesessions.h"

#include "diag/attention.h"

#include "config/settings.h"
#include "lines/lineintake.h"
#include "lines/nodekind.h"

namespace kyv {

NodeSessions::NodeSessions(Needs n)
    : m_settings(n.settings)
    , m_hosts(n.controls, n.settings, n.attention, n.folder)
    , m_cluster(m_telnet, n.settings, n.controls, n.session, n.status, n.sender, n.debug, n.attention)
    , m_feed(m_feedTelnet, n.settings, n.controls, n.debug)
    , m_clockTicker(n.clock, n.status, n.spotClock, n.session, m_cluster, n.settings, n.switches, n.debug)
{
    QObject::connect(&m_telnet, &TelnetClient::dataAvailable, &n.intake, &LineIntake::takeBytes);
    QObject::connect(&m_telnet, &TelnetClient::sessionClosed, &n.intake, &LineIntake::endOfStream);
    QObject::connect(&m_feedTelnet, &TelnetClient::dataAvailable, &n.feedIntake, &LineIntake::takeBytes);
    QObject::connect(&m_feedTelnet, &TelnetClient::sessionClosed, &n.feedIntake, &LineIntake::endOfStream);
    QObject::connect(&m_clockTicker, &SessionClock::secondStarted, &m_cluster, &ClusterSession::tick);
    QObject::connect(&m_clockTicker, &SessionClock::secondStarted, &m_feed, &FeedSession::tick);
    QObject::connect(&m_cluster, &ClusterSession::loginSettled, &m_cluster, [this] { askForMissedSpots(); });
}

void NodeSessions::askForMissedSpots()
{
    if (!m_settings.backfill)
        return;
    // The stored count is clamped to the allowed bounds, so a value edited out of range never
    // reaches the node.
    const QString count = QString::number(
        qBound(Settings::backfillCountBounds.low, m_settings.backfillCount, Settings::backfillCountBounds.high));
    // Each node program lists its spots in its own command; a skimmer feed keeps none.
    const NodeKindRow *row = nodeKindRow(m_cluster.nodeKind());
    // A known kind without a command gets no request; an unknown kind falls through to the general
    // form, so a count of 30 sends "SH/DX 30".
    if (row && !row->showSpots)
        return;
    m_cluster.sendToNode(row ? QString::fromLatin1(row->showSpots).arg(count) : QStringLiteral("SH/DX ") + count, true);
}

} // namespace kyv
