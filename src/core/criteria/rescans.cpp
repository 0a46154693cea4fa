/*
 * Refills pages from the rows already stored in "All". Each page method settles its page and tab
 * count, then hands copyRows a test built from the criteria in force. copyRows walks "All" once,
 * gathers the indices of the passing rows, appends them together and counts them on the tab. With
 * the history option off the methods stop before copying, except the combination rescan, which
 * copies regardless.
 */
#include "rescans.h"

#include "criteria.h"
#include "grids/grids.h"
#include "spot/bands.h"
#include "spottests.h"

#include <vector>

namespace kyv {

using namespace spottests;

Rescans::Rescans(Grids &grids, TabSet &tabs, const Criteria &criteria, const Bands &bands, const WorkedLog &worked)
    : m_grids(grids)
    , m_tabs(tabs)
    , m_criteria(criteria)
    , m_bands(bands)
    , m_worked(worked)
{
}

template<typename Pass>
void Rescans::copyRows(SpotGrid &grid, Page page, bool keepIgnored, Pass pass)
{
    const SpotGrid &all = m_grids.allGrid;
    // Converted once, outside the loop, because the cells are compared as UTF-8.
    const QByteArray ignored = m_criteria.ignoredSpotter.toUtf8();
    const bool ignorePage = &grid == &m_grids.ignoredSpotterGrid;
    std::vector<int> copied;
    for (int i = 0; i < all.rowCount(); ++i) {
        const SpotRow &row = all.row(i);
        // An ignored spotter's row never reaches the page's own test: it goes to the ignored
        // spotter's page unasked and is left out of the others. With keepIgnored it is tested like
        // any other row. An empty ignored spotter equals an empty cell, so rows without a spotter
        // are then treated this way too.
        if (!keepIgnored && row.cellUtf8(int(GridColumn::WhoHeardIt)) == QByteArrayView(ignored)) {
            if (ignorePage)
                copied.push_back(i);
            continue;
        }
        if (pass(row))
            copied.push_back(i);
    }
    // With their times, so that ages, dimming and leaving by age hold on the rebuilt page.
    grid.appendRowsOf(all, copied);
    m_tabs.countHit(page, qint32(copied.size()));
    grid.askForTop(grid.rowCount());
}

void Rescans::rebuildPage(SpotGrid &grid, Page gridtab, GridColumn akol, const QString &elementstr, bool whole)
{
    grid.clearRows();
    m_tabs.zeroCount(gridtab);
    if (!m_criteria.historyOnTabChange)
        return;
    const QByteArray element = elementstr.toUtf8();
    copyRows(grid, gridtab, false,
             [&](const SpotRow &row) { return cellMatches(row.cellUtf8(int(akol)), element, whole); });
}

void Rescans::reloadfrequencytab()
{
    SpotGrid &grid = m_grids.frequencyGrid;
    grid.clearRows();
    if (!m_criteria.historyOnTabChange)
        return;
    // The whole cell, where the live test cuts the spot's frequency to the watched text's length.
    copyRows(grid, Page::Frequency, false, [&](const SpotRow &row) {
        // The stored cell is the lower end of the window, not the watched frequency: with 14074
        // watched and a width of 3, cells from 14071 to 14074 pass.
        return inFrequencyWindow(row.cell(int(GridColumn::Frequency)), m_criteria.watchedFrequency, m_criteria.frequencyWidth);
    });
}

void Rescans::reloaddigitalmodetab()
{
    SpotGrid &grid = m_grids.digitalModeGrid;
    grid.clearRows();
    m_tabs.zeroCount(Page::DigitalMode);
    if (!m_criteria.historyOnTabChange)
        return;
    copyRows(grid, Page::DigitalMode, false,
             [&](const SpotRow &row) { return m_bands.inDigitalSubBand(row.cell(int(GridColumn::Frequency))); });
}

void Rescans::reloadBandPage(SpotGrid &whichgrid, Page whichtab, bool cb1, bool cb2, const QString &freqsstr)
{
    // Without cb1 the old count stands, and the rows copied below are counted on top of it.
    if (cb1)
        m_tabs.zeroCount(whichtab);
    else
        m_tabs.showCount(whichtab);
    if (cb2)
        whichgrid.clearRows();
    // Done ahead of the history check, so the page is shown even when no rows are copied.
    m_tabs.showPage(whichtab);
    if (!m_criteria.historyOnTabChange)
        return;
    const QByteArray mhz = freqsstr.toUtf8();
    copyRows(whichgrid, whichtab, false,
             [&](const SpotRow &row) { return row.cellUtf8(int(GridColumn::MHz)) == QByteArrayView(mhz); });
}

void Rescans::rescanCombination()
{
    SpotGrid &grid = m_grids.combinationGrid;
    grid.clearRows();
    m_tabs.zeroCount(Page::Combo);
    copyRows(grid, Page::Combo, true,
             [&](const SpotRow &row) { return combinationRowHolds(m_criteria, m_bands, m_worked, row); });
}

} // namespace kyv
