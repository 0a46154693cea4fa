#include "spotclassifier.h"

#include "activitylist.h"
#include "config/settings.h"
#include "grids/grids.h"
#include "spot/spotstate.h"
#include "spotpathhooks.h"
#include "tabset.h"

namespace kyv {

SpotClassifier::SpotClassifier(SpotState &spot, Grids &grids, TabSet &tabs, ActivityList &ListBox1,
                               ActivityList &ListBox2, const Settings &settings, const SpotPathHooks &hooks)
    : m_spot(spot)
    , m_grids(grids)
    , m_tabs(tabs)
    , m_calls(ListBox1)
    , m_spotters(ListBox2)
    , m_settings(settings)
    , m_hooks(hooks)
{
}

void SpotClassifier::classify(const QString &linestring)
{
    Q_UNUSED(linestring) // the text criteria read the whole line
    const CurrentSpot &s = m_spot.spot();
    if (s.DX_Who_heardit == m_settings.ignoreDXspotter) {
        const Page page = Page::IgnoreDXSpotter;
        if (m_hooks.forwardHit)
            m_hooks.forwardHit(page);
        m_grids.AddDXalertlinetostringrid(m_grids.StringGridignoredxspottercall);
        m_tabs.incrtabcount(page);
        m_spot.MiSc_ClearMSFlags();
        return;
    }
    if (m_settings.flagignorecall && s.DX_Call.isEmpty()) {
        m_spot.MiSc_ClearMSFlags();
        return;
    }
    updateActivityLists();
}

void SpotClassifier::updateActivityLists()
{
    const CurrentSpot &s = m_spot.spot();
    m_spotters.addAndSelect(s.DX_Who_heardit);
    m_calls.addAndSelect(s.DX_Call);
}

} // namespace kyv
