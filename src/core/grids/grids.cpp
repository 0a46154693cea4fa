/*
 * Builds the row of a spot and puts it on the grid the caller names, applying the keep rules after
 * each addition. Those rules are worked out afresh from the settings on every call, so a changed
 * limit counts from the next spot or minute, while changed columns reach the grids only through
 * applyColumns() or setupAll(). Operations meant for all grids walk the array from dateRowOrder().
 * The cell chosen last is kept here as public state.
 */
#include "grids.h"

#include "config/settings.h"
#include "diag/attention.h"
#include "spot/spot.h"

#include <cmath>

namespace kyv {

namespace {
QString wholeMHz(double khz)
{
    const double mhz = std::trunc(khz / 1000.0);
    // The cast to qint64 is defined only within its range; larger values, infinities and NaN fail
    // this test and are formatted as doubles. In the usual case 14074.5 kHz gives "14".
    if (std::abs(mhz) < 1e15)
        return QString::number(qint64(mhz));
    return QString::number(mhz, 'f', 0);
}
} // namespace

// Both references are kept, so the two objects must outlive this one.
Grids::Grids(Attention &attention, const Settings &settings)
    : m_attention(attention)
    , m_settings(settings)
{
    // The node's lists of past spots come to "All" first: what it took, it never takes again.
    allGrid.rememberSpotsTaken();
    setupAll();
}

SpotGrid *Grids::gridOfPage(Page page)
{
    switch (page) {
    case Page::All: return &allGrid;
    case Page::DigitalMode: return &digitalModeGrid;
    case Page::AlertCalls: return &alertCallGrid;
    case Page::Filtered1: return &filtered1Grid;
    case Page::Filtered2: return &filtered2Grid;
    case Page::LookFor: return &lookForGrid;
    case Page::DXpx: return &dxPrefixGrid;
    case Page::SelfSpot: return &selfSpotGrid;
    case Page::Prefix: return &spotterPrefixGrid;
    case Page::Spotter: return &spotterCallGrid;
    case Page::IgnoreDXSpotter: return &ignoredSpotterGrid;
    case Page::Combo: return &combinationGrid;
    case Page::Frequency: return &frequencyGrid;
    case Page::Spottedme: return &spottedMeGrid;
    case Page::Micro: return &microwaveGrid;
    case Page::Terminal:
    case Page::To:
    case Page::WWV: break;
    }
    return nullptr;
}

SpotGrid &Grids::gridOfPageOrAll(int page)
{
    // The range is checked before the cast, so a number outside the tab set never becomes a Page;
    // 0 goes to "All" as well.
    SpotGrid *grid = page > 0 && page < pageCount ? gridOfPage(Page(page)) : nullptr;
    return grid ? *grid : allGrid;
}

// setupAll(), setNow() and applyColumns() also use this as their list of grids: one left out would
// get no columns and never age.
std::array<SpotGrid *, 15> Grids::dateRowOrder()
{
    return {&alertCallGrid, &allGrid, &combinationGrid, &digitalModeGrid, &dxPrefixGrid,
            &filtered1Grid, &filtered2Grid, &frequencyGrid, &ignoredSpotterGrid,
            &lookForGrid, &selfSpotGrid, &spottedMeGrid, &spotterCallGrid,
            &spotterPrefixGrid, &microwaveGrid};
}

void Grids::setupAll()
{
    for (SpotGrid *grid : dateRowOrder()) {
        grid->setUp(m_settings.debugOn);
        grid->setOptionalColumns(m_settings.columnsShown);
    }
}

SpotRow Grids::spotRow(const Spot &spot) const
{
    SpotRow::Cells cells;
    if (!spot.spotter().isEmpty())
        cells[0] = QStringLiteral("DX de ");
    cells[1] = spot.spotter();
    // A frequency text of "0" leaves cell 2 empty, and the return value below relies on that.
    if (spot.frequencyText() != u"0")
        cells[2] = spot.frequencyText();
    cells[3] = spot.call();
    cells[4] = spot.comment();
    cells[5] = spot.time();
    cells[6] = spot.grid();
    cells[size_t(GridColumn::SNR)] = spot.skimmer().snr;
    cells[size_t(GridColumn::Speed)] = spot.skimmer().speed;
    // With merging on, a row starts its count at one spotter; a row without a spotter gets no
    // count.
    if (m_settings.mergeRepeats && !spot.spotter().isEmpty())
        cells[size_t(GridColumn::Spotters)] = QStringLiteral("\u00D71");
    if (spot.hasFrequency()) {
        cells[7] = wholeMHz(spot.khz());
        if (spot.inDigitalSubBand())
            cells[8] = QStringLiteral("D");
    }
    // Every spot has a mode: the skimmer's, a mode named in the comment, or the band table's.
    cells[size_t(GridColumn::Mode)] = spot.mode();
    // A date row's frequency "0" is no frequency of the row.
    return SpotRow(cells, spot.khz(), spot.hasFrequency() && !cells[2].isEmpty());
}

void Grids::addRow(SpotGrid &grid, const SpotRow &row, quint32 heard, quint32 flags)
{
    grid.appendRow(row, heard, flags);
    grid.dropOld(keepRules(), heard);
    // The row count is read after dropOld(), which may have shortened the grid.
    grid.askForTop(grid.rowCount() - 1, true);
}

KeepRules Grids::keepRules() const
{
    const Settings &s = m_settings;
    // Settings are bounded before they become quint32, where a negative number would turn into a
    // huge time. A merge time of 10 minutes, if within its bounds, gives 600 seconds.
    const auto bound = [](int value, Settings::Bounds b) { return qBound(b.low, value, b.high); };
    return KeepRules{.merge = s.mergeRepeats,
                     .mergeSeconds = quint32(bound(s.mergeMinutes, Settings::mergeMinutesBounds)) * 60,
                     // 0 hours: rows leave by their number only.
                     .keepSeconds = quint32(bound(s.keepHours, Settings::keepHoursBounds)) * 3600,
                     .keepRows = bound(s.keepRows, Settings::keepRowsBounds)};
}

bool Grids::addSpot(SpotGrid &grid, const SpotRow &row, const Spot &spot)
{
    const bool added = grid.addSpot(row, spot, keepRules(), &m_lastMerged);
    grid.askForTop(grid.rowCount() - 1, true);
    return added;
}

void Grids::setNow(quint32 now)
{
    // Stores the new minute and compares it with the old one: going from 119 to 120 seconds
    // changes 1 to 2 and lets old rows go, while further calls up to 179 only move the ages on.
    const bool newMinute = std::exchange(m_minute, now / 60) != now / 60;
    const KeepRules rules = keepRules();
    for (SpotGrid *grid : dateRowOrder()) {
        grid->setNow(now);
        if (newMinute && rules.keepSeconds)
            grid->dropOld(rules, now);
    }
}

void Grids::applyColumns()
{
    for (SpotGrid *grid : dateRowOrder())
        grid->setOptionalColumns(m_settings.columnsShown);
}

void Grids::sortGrid(SpotGrid *grid, int column, Qt::SortOrder order)
{
    if (!grid) {
        m_attention.error(QStringLiteral("KYV Cluster error"), QStringLiteral("No grid selected"), m_settings.errorColour);
        return;
    }
    grid->sortRows(column, order);
}

bool Grids::saveCsv(const QString &fileName, const SpotGrid &grid, QString *error) const
{
    return grid.saveCsv(fileName, error);
}

void Grids::selectCell(SpotGrid &grid, int column, int rowNumber)
{
    chosenGrid = &grid;
    chosenColumn = column;
    // Only the text belonging to the chosen column is replaced; the other texts keep their earlier
    // values, so chosenKind tells which one is current. Other columns change the grid and column
    // but leave the kind and texts alone.
    switch (GridColumn(column)) {
    case GridColumn::WhoHeardIt:
    case GridColumn::Call:
        chosenCall = grid.cell(column, rowNumber);
        chosenKind = QStringLiteral("C");
        break;
    case GridColumn::Frequency:
        chosenFrequency = grid.cell(column, rowNumber);
        chosenKind = QStringLiteral("F");
        break;
    case GridColumn::Comments:
        chosenComment = grid.cell(column, rowNumber);
        chosenKind = QStringLiteral("M");
        break;
    default:
        break;
    }
}

void Grids::syncShownGrid(Page shownPage)
{
    // Every grid page, not only the first few: a grid set up while Debug was on would
    // otherwise keep showing the debug columns after Debug is turned off.
    if (SpotGrid *grid = gridOfPage(shownPage))
        grid->setDebugColumnWidths(m_settings.debugOn);
}

} // namespace kyv
