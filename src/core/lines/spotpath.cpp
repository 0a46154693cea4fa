/*
 * Builds the parts a spot passes through and ties them together by reference, callback and signal.
 * The node's intake and the second feed's share one router and one set of switches. The grids hold
 * no country or log data of their own here: callbacks look it up in m_countries and m_worked, and
 * marksChanged tells the grids when the log's contacts have changed. Contacts logged here are kept
 * apart from the log file, so that reading it again does not lose them.
 */
#include "spotpath.h"

#include "diag/attention.h"

#include "config/settings.h"
#include "criteria/cellrenderer.h"
#include "criteria/criteria.h"
#include "diag/debuglog.h"
#include "grids/rowneed.h"
#include "spot/spotgeography.h"

namespace kyv {

// Members are built in the order the header declares them, whatever the order of this list. Parts
// that take references, such as m_rescans and m_router, must therefore stay declared after the
// ones they are given; m_countries and m_worked come before m_logFile for the same reason.
SpotPath::SpotPath(Needs n)
    : m_settings(n.settings)
    , m_criteria(n.criteria)
    , m_bands(n.bands)
    , m_debug(n.debug)
    , m_grids(n.attention, n.settings)
    , m_tabs(n.settings.spotCounters)
    , m_logFile(m_worked, m_countries, n.debug)
    , m_rescans(m_grids, m_tabs, n.criteria, n.bands, m_worked)
    , m_criteriaEditor(n.criteria, m_marks, m_rescans, m_grids, m_tabs, n.settings, n.attention,
                       std::move(n.soundFileExists))
    , m_classifier(m_grids, m_tabs, m_callsSpotted, m_dxSpotters, n.criteria, m_marks, n.bands, n.settings, m_worked)
    , m_router({m_terminalText, m_wwvText, m_toMeText}, n.clock, n.bands, m_grids, m_tabs, m_classifier, n.debug,
               n.settings, n.criteria, m_switches)
    , m_intake(m_router, n.debug, n.settings, m_switches, n.attention)
    , m_feedLines(m_router, n.debug)
    , m_feedIntake(m_feedLines, n.debug, n.settings, m_switches, n.attention)
    , m_bandMap(m_grids, n.criteria, n.settings, n.bands, m_worked)
{
    wire();
    applyKeepLimits();
}

void SpotPath::addLoggedContact(const AdifRecord &contact)
{
    // At 10000 kept contacts the oldest goes before the new one enters. It stays in m_worked for
    // now, but is not added again after the next reading of the log.
    if (int(m_loggedHere.size()) >= loggedHereLimit)
        m_loggedHere.erase(m_loggedHere.begin());
    m_loggedHere.push_back(contact);
    m_worked.add(contact);
    marksChanged();
}

void SpotPath::marksChanged()
{
    // Pages without a grid give a null pointer and are passed over.
    for (int p = int(Page::All); p < pageCount; ++p) {
        if (SpotGrid *grid = m_grids.gridOfPage(Page(p)))
            grid->marksChanged();
    }
}

void SpotPath::wire()
{
    // Before the grids hear of it: the log read again holds the contacts logged here too.
    QObject::connect(&m_logFile, &LogFile::loaded, &m_logFile, [this] {
        for (const AdifRecord &contact : m_loggedHere)
            m_worked.add(contact);
    });
    for (int p = int(Page::All); p < pageCount; ++p) {
        const Page page = Page(p);
        SpotGrid *grid = m_grids.gridOfPage(page);
        if (!grid)
            continue;
        grid->setCallTip([this](const SpotRow &row) {
            return describe(row.cell(int(GridColumn::Call)), row.cell(int(GridColumn::Grid)));
        });
        grid->setPlaceOf([this](const SpotRow &row) {
            const auto w = whereaboutsOf(m_countries, m_settings.myGrid, row.cell(int(GridColumn::Call)),
                                         row.cell(int(GridColumn::Grid)));
            if (!w)
                return SpotPlace{};
            // A negative distance or bearing becomes an empty text, while 0 is shown as "0".
            const auto number = [](int n) { return n < 0 ? QString() : QString::number(n); };
            return SpotPlace{w->country, w->continent, QString::number(w->cqZone), number(w->distanceKm),
                             number(w->bearing)};
        });
        grid->setNeedOf([this](const SpotRow &row) { return needOfRow(m_worked, row); });
        // Qt runs direct connections in the order they were made, so the contacts logged here are
        // back in m_worked before a grid hears of the reading.
        QObject::connect(&m_logFile, &LogFile::loaded, grid, &SpotGrid::marksChanged);
        grid->setLook([this, page](const SpotRow &row, int column) {
            // The log is asked only for columns whose look depends on it; the others get None
            // without a lookup.
            const NeedMark need = looksByNeed(column) ? needOfRow(m_worked, row) : NeedMark::None;
            return cellLook(row, column, page, m_criteria, m_settings, m_bands, need);
        });
    }
    // Every spot that lands on "All", new or merged, counts for the band activity.
    const auto countActivity = [this](int first, int last) {
        // Both ends count: rows 5 to 7 inserted together give three counts, a rewritten row one. A
        // row whose frequency is not a number is skipped.
        const SpotGrid &all = m_grids.allGrid;
        for (int r = first; r <= last; ++r) {
            const SpotRow &row = all.row(r);
            bool ok = false;
            const double khz = row.khz(&ok);
            if (ok)
                m_activity.count(khz, row.cell(int(GridColumn::WhoHeardIt)), all.heardAt(r));
        }
    };
    QObject::connect(&m_grids.allGrid, &QAbstractItemModel::rowsInserted, &m_grids.allGrid,
                     [countActivity](const QModelIndex &, int first, int last) { countActivity(first, last); });
    QObject::connect(&m_grids.allGrid, &SpotGrid::rowRewritten, &m_grids.allGrid,
                     [countActivity](int r) { countActivity(r, r); });
}

QString SpotPath::describe(const QString &call, const QString &grid) const
{
    return describeSpot(m_countries, m_settings.myGrid, call, grid);
}

// A keepRows of 0 leaves the text pages without a limit.
void SpotPath::applyKeepLimits()
{
    m_grids.applyColumns();
    // The text pages keep as many lines as a grid keeps rows.
    for (TextView *view : {&m_terminalText, &m_wwvText, &m_toMeText})
        view->setLimit(m_grids.keepRules().keepRows);
}

void SpotPath::loadCountries()
{
    QString error;
    if (!m_countries.load(m_settings.ctyFile, &error)) {
        // An empty list replaces whatever the failed reading left, and the steps below still run,
        // so the log is read without countries.
        m_countries = CountryFile{};
        m_debug.note(6, QStringLiteral("Country"), error);
    }
    // The log's marks are by country: read it again with the countries.
    m_logFile.setSource(m_settings.adifFile, m_settings.logWatch);
    m_activity.forgetSpotters();
}

} // namespace kyv
