/*
 * Starts the two spot outputs from the settings and turns a failure of either into a notice for
 * the operator.
 */
#include "spotrelay.h"

#include "config/settings.h"
#include "diag/attention.h"

namespace kyv {

SpotRelay::SpotRelay(Parts parts)
    : m_settings(parts.settings)
    , m_attention(parts.attention)
    , m_node(parts.settings, parts.grids, parts.propagation, parts.cluster, parts.session, parts.clock)
    , m_datagrams(parts.settings, parts.grids)
{
}

void SpotRelay::apply()
{
    // The two outputs are independent: a local node that cannot start does not keep the datagrams
    // from being applied.
    if (QString why; !m_node.apply(&why)) {
        m_attention.notice(QStringLiteral("Local node"), QStringLiteral("Port %1: ").arg(m_settings.relayPort) + why,
                           m_settings.errorColour);
    }
    if (QString why; !m_datagrams.apply(&why))
        m_attention.notice(QStringLiteral("UDP spots"), why, m_settings.errorColour);
}

} // namespace kyv
