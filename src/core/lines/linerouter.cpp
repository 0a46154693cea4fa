#include "linerouter.h"

#include "criteria/criteria.h"
#include "spot/bands.h"
#include "spot/listedspot.h"

#include "config/settings.h"
#include "diag/debuglog.h"
#include "grids/grids.h"
#include "spot/spotstate.h"
#include "spotclassifier.h"
#include "base/tabset.h"
#include "textview.h"

namespace kyv {

LineRouter::LineRouter(Views views, SpotState &spot, Grids &grids, TabSet &tabs, SpotClassifier &classifier,
                       DebugLog &debug, const Settings &settings, const Criteria &criteria,
                       const IntakeSwitches &switches, QObject *parent)
    : QObject(parent)
    , m_views(views)
    , m_spot(spot)
    , m_grids(grids)
    , m_tabs(tabs)
    , m_classifier(classifier)
    , m_debug(debug)
    , m_settings(settings)
    , m_criteria(criteria)
    , m_switches(switches)
{
}

void LineRouter::takeLine(const QString &linestring)
{
    Q_EMIT lineReceived();
    m_views.terminalText.append(linestring);

    if (isPropagationLine(linestring)) {
        m_views.wwvText.append(linestring);
        m_tabs.incrtabcount(Page::WWV);
        return;
    }
    if (linestring.startsWith(u"To ") || isTalkToOperator(linestring)) {
        m_views.toMeText.append(linestring);
        m_tabs.incrtabcount(Page::To);
        return;
    }
    if (linestring.startsWith(u"DX de")) {
        spotPath(linestring);
        return;
    }
    if (!m_settings.backfill)
        return;
    if (const std::optional<ListedSpot> listed = parseListedSpot(linestring))
        listedSpotPath(*listed, linestring);
}

void LineRouter::listedSpotPath(const ListedSpot &listed, const QString &linestring)
{
    // A spot the node lists again (after a login, or asked by hand): shown dimmer where it was
    // missed, never twice, and it sets nothing off.
    bool numeric = false;
    const SpotRow row = m_grids.spotRow(listed.spot, &numeric);
    if (!numeric)
        return;
    SpotFacts facts = m_grids.factsOf(listed.spot, row,
                                      quint32(qBound<qint64>(0, listed.heard.toSecsSinceEpoch(), 0xFFFFFFFF)));
    facts.flags |= SpotFacts::Backfilled;
    if (!m_grids.addSpot(m_grids.allGrid, row, facts))
        return;
    m_tabs.incrtabcount(Page::All);
    m_classifier.classify(listed.spot, row, facts, true, linestring);
}

bool LineRouter::isPropagationLine(QStringView line)
{
    // "WWV de" or "WCY de" anywhere: one plain pass over the line, as every line is asked.
    const char16_t *const c = line.utf16();
    for (qsizetype i = 4; i + 1 < line.size(); ++i) {
        if (c[i] != u'd' || c[i + 1] != u'e' || c[i - 1] != u' ' || c[i - 4] != u'W')
            continue;
        if ((c[i - 3] == u'W' && c[i - 2] == u'V') || (c[i - 3] == u'C' && c[i - 2] == u'Y'))
            return true;
    }
    return false;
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

void LineRouter::secondFeedSpot(const QString &linestring)
{
    // No lineReceived: the first node's silence is its own, whatever the feed sends.
    spotPath(linestring, SpotFacts::SecondFeed);
}

void LineRouter::spotPath(const QString &linestring, quint32 feedFlags)
{
    const CurrentSpot spot = ParseDXalert(linestring);
    m_spot.setSpot(spot);
    const QDate today = m_spot.utcToday();
    if (m_lastSpotDate.isValid() && today != m_lastSpotDate)
        shownewdate(spot.DX_Time);
    m_lastSpotDate = today;

    bool numeric = false;
    const SpotRow row = m_grids.spotRow(spot, &numeric);
    const quint32 now = m_spot.utcSeconds();
    if (!numeric) {
        // A frequency that is no number: the line is shown, the rest of its spot path skipped.
        m_grids.addRow(m_grids.allGrid, row, now, feedFlags);
        m_debug.note(6, QStringLiteral("Telnet"), linestring);
        return;
    }
    SpotFacts facts = m_grids.factsOf(spot, row, now);
    facts.flags |= feedFlags;
    // A repeat merges into its row: what a spot sets off happens once for the row.
    const bool fresh = m_grids.addSpot(m_grids.allGrid, row, facts);
    if (fresh && m_criteria.autotuneoption == 0)
        Q_EMIT tuneAsked(spot.DX_freq_string);
    m_tabs.incrtabcount(Page::All);
    if (fresh && m_settings.flagautologcheck) {
        m_spot.His_call = spot.DX_Call;
        Q_EMIT logCheckAsked();
    }
    if (m_switches.DXfreq1 && m_settings.Flag_debug) {
        const QString &frequency = spot.DX_freq_string;
        m_debug.note(5, QStringLiteral("Band"), QStringLiteral("DX freq string = ") + frequency + QStringLiteral(" > ")
                                 + QString::number(Bands::bandKey(frequency), 'g', 15));
    }
    m_classifier.classify(spot, row, facts, fresh, linestring);
}

void LineRouter::shownewdate(const QString &time)
{
    m_spot.makeDateString();
    const QString dateText = QStringLiteral("Date is now ") + m_spot.Filedatestring;
    m_views.terminalText.append(dateText);

    const SpotRow row = m_grids.dateRow(dateText, time);
    for (SpotGrid *grid : m_grids.dateRowOrder())
        m_grids.addRow(*grid, row, m_spot.utcSeconds());
}

} // namespace kyv
