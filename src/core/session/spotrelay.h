#pragma once

#include "link/spotdatagrams.h"
#include "session/localnode.h"

namespace kyv {

class Attention;

// Where the operator's other programs take their spots from: the local node for loggers and
// telnet, the XML datagrams for panadapters. Both follow the [Relay] settings.
class SpotRelay
{
public:
    struct Parts
    {
        const Settings &settings;
        Grids &grids;
        TextView &propagation;
        ClusterSession &cluster;
        const SessionState &session;
        const Clock &clock;
        Attention &attention;
    };
    explicit SpotRelay(Parts parts);

    // Listens and sends as the settings say; what cannot be had is a notice.
    void apply();

    LocalNode &node() { return m_node; }
    const LocalNode &node() const { return m_node; }
    SpotDatagrams &datagrams() { return m_datagrams; }
    const SpotDatagrams &datagrams() const { return m_datagrams; }

private:
    const Settings &m_settings;
    Attention &m_attention;
    LocalNode m_node;
    SpotDatagrams m_datagrams;
};

} // namespace kyv
