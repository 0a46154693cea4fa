#include "linerouter.h"

#include "criteria/criteria.h"
#include "spot/listedspot.h"
#include "spot/spot.h"

#include "config/settings.h"
#include "diag/debuglog.h"
#include "grids/grids.h"
#include "spot/spotclock.h"
#include "spotclassifier.h"
#include "base/tabset.h"
#include "textview.h"

namespace kyv {

LineRouter::LineRouter(Views views, SpotClock &clock, const Bands &bands, Grids &grids, TabSet &tabs,
                       SpotClassifier &classifier, DebugLog &debug, const Settings &settings,
                       const Criteria &criteria, const IntakeSwitches &switches, QObject *parent)
    : QObject(parent)
    , m_views(views)
    , m_clock(clock)
    , m_bands(bands)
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
        m_tabs.countHit(Page::WWV);
        return;
    }
    if (linestring.startsWith(u"To ") || isTalkToOperator(linestring)) {
        m_views.toMeText.append(linestring);
        m_tabs.countHit(Page::To);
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
    const Spot spot(listed.spot, m_bands, quint32(qBound<qint64>(0, listed.heard.toSecsSinceEpoch(), 0xFFFFFFFF)),
                    Spot::Backfilled);
    if (!spot.hasFrequency())
        return;
    const SpotRow row = m_grids.spotRow(spot);
    if (!m_grids.addSpot(m_grids.allGrid, row, spot))
        return;
    m_tabs.countHit(Page::All);
    m_classifier.classify(spot, row, true, linestring);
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
    const QString &me = m_settings.myCall;
    if (me.isEmpty() || !line.startsWith(me) || !line.sliced(me.size()).startsWith(u" de "))
        return false;
    const QStringView rest = line.sliced(me.size() + 4);
    const qsizetype colon = rest.indexOf(u':');
    return colon > 0 && !rest.first(colon).contains(u' ');
}

void LineRouter::secondFeedSpot(const QString &linestring)
{
    // No lineReceived: the first node's silence is its own, whatever the feed sends.
    spotPath(linestring, Spot::SecondFeed);
}

void LineRouter::decodedSpot(const SpotFields &fields)
{
    const Spot spot(fields, m_bands, m_clock.utcSeconds(), Spot::Wsjtx);
    // The line it would have been, for what the classifier passes on of it.
    spotPath(spot, QStringLiteral("DX de ") + fields.spotter + QStringLiteral(": ") + fields.frequency + u' '
                       + fields.call + u' ' + fields.comment);
}

void LineRouter::spotPath(const QString &linestring, quint32 feedFlags)
{
    spotPath(Spot::fromLine(linestring, m_bands, m_clock.utcSeconds(), feedFlags), linestring);
}

void LineRouter::spotPath(const Spot &spot, const QString &linestring)
{
    const quint32 feedFlags = spot.flags();
    const QDate today = m_clock.utcToday();
    if (m_lastSpotDate.isValid() && today != m_lastSpotDate)
        shownewdate(spot.time());
    m_lastSpotDate = today;

    const SpotRow row = m_grids.spotRow(spot);
    if (!spot.hasFrequency()) {
        // A frequency that is no number: the line is shown, the rest of its spot path skipped.
        m_grids.addRow(m_grids.allGrid, row, spot.heard(), feedFlags);
        m_debug.note(6, QStringLiteral("Telnet"), linestring);
        return;
    }
    // A repeat merges into its row: what a spot sets off happens once for the row.
    const bool fresh = m_grids.addSpot(m_grids.allGrid, row, spot);
    if (fresh && m_criteria.autoTune() == AutoTune::EverySpot)
        Q_EMIT tuneAsked(spot.frequencyText());
    m_tabs.countHit(Page::All);
    if (fresh && m_settings.autoLogCheck)
        Q_EMIT logCheckAsked(spot.call(), spot.frequencyText());
    if (m_switches.showBandKeys && m_settings.debugOn) {
        m_debug.note(5, QStringLiteral("Band"), QStringLiteral("DX freq string = ") + spot.frequencyText()
                                 + QStringLiteral(" > ") + QString::number(spot.bandKey(), 'g', 15));
    }
    m_classifier.classify(spot, row, fresh, linestring);
}

void LineRouter::shownewdate(const QString &time)
{
    m_clock.takeDate();
    const QString dateText = QStringLiteral("Date is now ") + m_clock.dateText;
    m_views.terminalText.append(dateText);

    const Spot mark = Spot::dateMark(dateText, time, m_bands, m_clock.utcSeconds());
    const SpotRow row = m_grids.spotRow(mark);
    for (SpotGrid *grid : m_grids.dateRowOrder())
        m_grids.addRow(*grid, row, mark.heard());
}

} // namespace kyv
