/*
 * Builds a StationLink and the SpotPath it works with around one set of settings, criteria, bands
 * and debug log, so a test can drive the link without ClusterCore. The caller supplies the
 * attention and the clock, and the accessors hand out references through which a test prepares
 * state and reads results.
 */
#pragma once

#include "base/sessionstate.h"
#include "config/controlstate.h"
#include "config/settings.h"
#include "criteria/criteria.h"
#include "diag/debuglog.h"
#include "diag/attention.h"
#include "lines/spotpath.h"
#include "link/stationlink.h"
#include "spot/bands.h"
#include "spot/spotclock.h"

namespace kyv::test {

// The station link alone, with the spot path whose pages and lists it serves: no node session,
// no alerts, no windows. Its parts answer to the names the whole program gives them.
class StationLinkParts
{
public:
    // The unnamed string is ignored, and the callback given to the spot path answers true to every
    // text.
    StationLinkParts(Attention &attention, Clock &clock, const QString & = QString())
        : m_attention(attention)
        , m_spotClock(clock)
        , m_path({m_settings, m_criteria, m_bands, m_spotClock, m_debug, m_attention, [](const QString &) { return true; }})
        , m_link({m_settings, m_controls, m_criteria, m_bands, clock, m_session, m_path.tabs(), m_path.grids(),
                  m_path.callsSpotted(), m_path.marks(), m_debug, m_attention})
    {
    }

    Settings &settings() { return m_settings; }
    ControlState &controls() { return m_controls; }
    Criteria &criteria() { return m_criteria; }
    SessionState &session() { return m_session; }
    DebugLog &debug() { return m_debug; }
    TabSet &tabs() { return m_path.tabs(); }
    Grids &grids() { return m_path.grids(); }
    LineIntake &intake() { return m_path.intake(); }
    LogActions &logActions() { return m_link.logActions(); }
    UdpSender &sender() { return m_link.sender(); }
    LinkInterpreter &link() { return m_link.link(); }
    UdpListener &listener() { return m_link.listener(); }
    void sendClosingNotices() { m_link.sendClosingNotices(); }

private:
    // Members are built in this order, whatever the constructor's list says: m_debug and m_bands
    // read m_settings, m_path takes what stands above it, and m_link asks m_path for its tabs and
    // grids. Moving a user above its source would hand it an object not yet built.
    Settings m_settings;
    ControlState m_controls;
    Criteria m_criteria;
    QString m_systemTime;
    DebugLog m_debug{m_settings.debugSources(), m_systemTime};
    Attention &m_attention;
    SpotClock m_spotClock;
    Bands m_bands{m_attention, m_settings.errorColour};
    SessionState m_session;
    SpotPath m_path;
    StationLink m_link;
};

} // namespace kyv::test
