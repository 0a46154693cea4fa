/*
 * Builds the page and settings parts from one set of references, handing each the pieces of the
 * spot path, sessions and alerts it works on. The only logic is this wiring: the service settings
 * go into the settings editor, and both go into the station setup.
 */
#include "pagesandsettings.h"

#include "alerts/alerts.h"
#include "lines/spotpath.h"
#include "link/stationlink.h"
#include "session/nodesessions.h"

namespace kyv {

namespace {
// PageFiles and WindowCommands are both built from this, so they get the same five sources in the
// same order.
PageViews viewsOf(SpotPath &path)
{
    return {path.terminalText(), path.toMeText(), path.wwvText(), path.callsSpotted(), path.dxSpotters()};
}
} // namespace

PagesAndSettings::PagesAndSettings(Needs n)
    : m_settingsFile({n.settings, n.controls, n.criteria, n.bands, n.bandParameters})
    , m_pages(viewsOf(n.spotPath), n.spotPath.grids(), n.spotPath.tabs(), n.sessions.cluster(), n.spotClock, n.settings,
              n.attention, n.folder)
    , m_playback(n.spotPath.intake(), n.sessions.cluster(), n.controls, n.attention, n.folder)
    , m_commands(viewsOf(n.spotPath), n.spotPath.grids(), n.spotPath.tabs(), n.sessions.cluster(), n.settings, n.attention)
    , m_services({n.settings, n.spotPath.logFile(), n.wsjtx, n.relay, n.alerts.speech()})
    , m_settingsEditor({n.operations, n.settings, n.controls, n.criteria, n.bands, n.spotPath.tabs(),
                        n.spotPath.grids(), n.spotPath.marks(), n.spotPath.criteriaEditor(), n.spotPath.rescans(),
                        n.bandParameters, n.alerts.sounds(), n.stationLink.sender(), n.attention, n.clock,
                        n.sessions.feed(), m_services})
    , m_stationSetup(m_settingsEditor, m_services, n.sessions.cluster(), n.sessions.hosts(), n.operations)
{
}

} // namespace kyv
