#include "linerouter.h"

#include "criteria/criteria.h"
#include "spot/bands.h"

#include "config/settings.h"
#include "diag/debuglog.h"
#include "grids/grids.h"
#include "session/statusclock.h"
#include "spot/spotstate.h"
#include "spotclassifier.h"
#include "spotpathhooks.h"
#include "tabset.h"
#include "textview.h"

namespace kyv {

LineRouter::LineRouter(Views views, SpotState &spot, Grids &grids, TabSet &tabs, SpotClassifier &classifier,
                       StatusClock &clock, DebugLog &debug, const Settings &settings, const Criteria &criteria,
                       const IntakeSwitches &switches, const SpotPathHooks &hooks)
    : m_views(views)
    , m_spot(spot)
    , m_grids(grids)
    , m_tabs(tabs)
    , m_classifier(classifier)
    , m_clock(clock)
    , m_debug(debug)
    , m_settings(settings)
    , m_criteria(criteria)
    , m_switches(switches)
    , m_hooks(hooks)
{
}

void LineRouter::ProcessClusterline(const QString &linestring)
{
    if (m_settings.Flag_debug && m_switches.Timebetweenalerts1)
        m_debug.Debugdisplay(5, QStringLiteral("Telnet"), m_clock.Labelsbtime + u' ' + m_clock.InfoLabel);
    m_clock.resetSinceLastAlert();
    m_views.incoming2.append(linestring);

    if (linestring.contains(u"WWV de") || linestring.contains(u"WCY de")) {
        m_views.MemoWWV.append(linestring);
        m_tabs.incrtabcount(Page::WWV);
        return;
    }
    if (linestring.startsWith(u"To ") || isTalkToOperator(linestring)) {
        m_views.memoTo.append(linestring);
        m_tabs.incrtabcount(Page::To);
        return;
    }
    if (linestring.startsWith(u"DX de"))
        spotPath(linestring);
}

bool LineRouter::isTalkToOperator(QStringView line) const
{
    // DXSpider writes talk as "<Mycall> de <call>: text"; its prompt "<Mycall> de <node> >" is no talk.
    const QString &me = m_settings.Mycall;
    if (me.isEmpty() || !line.startsWith(me) || !line.sliced(me.size()).startsWith(u" de "))
        return false;
    const QStringView rest = line.sliced(me.size() + 4);
    const qsizetype colon = rest.indexOf(u':');
    return colon > 0 && !rest.first(colon).contains(u' ');
}

void LineRouter::spotPath(const QString &linestring)
{
    m_spot.ParseDXalert(linestring);
    const QDate today = m_spot.utcToday();
    if (m_lastSpotDate.isValid() && today != m_lastSpotDate)
        shownewdate();
    m_lastSpotDate = today;

    if (!m_grids.AddDXalertlinetostringrid(m_grids.StringGridall)) {
        // A frequency that is no number: the line is shown, the rest of its spot path skipped.
        m_debug.Debugdisplay(6, QStringLiteral("Telnet"), linestring);
        return;
    }
    if (m_criteria.autotuneoption == 0 && m_hooks.autoQsy)
        m_hooks.autoQsy();
    m_tabs.incrtabcount(Page::All);
    if (m_settings.flagautologcheck) {
        m_spot.His_call = m_spot.spot().DX_Call;
        if (m_hooks.SendCalltoLog)
            m_hooks.SendCalltoLog();
    }
    if (m_switches.DXfreq1 && m_settings.Flag_debug) {
        const QString &frequency = m_spot.spot().DX_freq_string;
        m_debug.Debugdisplay(5, QStringLiteral("Band"), QStringLiteral("DX freq string = ") + frequency + QStringLiteral(" > ")
                                 + QString::number(Bands::bandKey(frequency), 'g', 15));
    }
    m_classifier.classify(m_spot.spot(), linestring);
}

void LineRouter::shownewdate()
{
    m_spot.Misc_makedatestring();
    const QString dateText = QStringLiteral("Date is now ") + m_spot.Filedatestring;
    m_views.incoming2.append(dateText);

    const CurrentSpot parsed = m_spot.spot();
    m_spot.setSpot(CurrentSpot{QString(), QStringLiteral("0"), QString(), dateText, parsed.DX_Time, QString()});
    for (SpotGrid *grid : m_grids.dateRowOrder())
        m_grids.AddDXalertlinetostringrid(*grid);
    m_spot.setSpot(parsed);
}

} // namespace kyv
