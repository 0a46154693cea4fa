/*
 * Turns a parsed spot into a row of cells plus the facts used for merging, and hands both to the
 * grids with the limits from the settings. A spot goes through spotRow, then factsOf, which reads
 * the finished row's signal and mode cells, then addSpot for a grid it lands in; addRow takes rows
 * that are not to be merged. The settings are held by reference and read on each call, so changed
 * limits count from the next row, while changed columns need applyColumns.
 */
#include "grids.h"

#include "config/settings.h"
#include "diag/prompt.h"
#include "spot/bandplan.h"
#include "spot/bands.h"
#include "spot/frequency.h"
#include "spot/currentspot.h"
#include "spot/skimmerfields.h"

#include <cmath>

namespace kyv {

namespace {
QString wholeMHz(double khz)
{
    // Cuts toward zero, so 14074.5 kHz gives "14". The limit keeps the cast within qint64; larger
    // values, infinity and NaN fail the test and are formatted as doubles.
    const double mhz = std::trunc(khz / 1000.0);
    if (std::abs(mhz) < 1e15)
        return QString::number(qint64(mhz));
    return QString::number(mhz, 'f', 0);
}
} // namespace

Grids::Grids(Bands &bands, Prompt &prompt, const Settings &settings)
    : m_bands(bands)
    , m_prompt(prompt)
    , m_settings(settings)
{
    // The node's lists of past spots come to "All" first: what it took, it never takes again.
    allGrid.rememberSpotsTaken();
    setupAll();
}

SpotGrid *Grids::gridOfPage(Page page)
{
    // There is no default branch, so a compiler that warns about unhandled enum values can point
    // out a new Page. Callers must expect null for the text pages.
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

// Must hold every grid exactly once: setup, ageing and column changes loop over it too, so a grid
// left out would miss all of them.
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
        grid->setUp(m_settings.Flag_debug);
        grid->setOptionalColumns(m_settings.columnsShown);
    }
}

SpotRow Grids::spotRow(const CurrentSpot &s, bool *numeric) const
{
    SpotRow::Cells cells;
    if (!s.DX_Who_heardit.isEmpty())
        cells[0] = QStringLiteral("DX de ");
    cells[1] = s.DX_Who_heardit;
    if (s.DX_freq_string != u"0")
        cells[2] = s.DX_freq_string;
    cells[3] = s.DX_Call;
    cells[4] = s.DX_comment;
    cells[5] = s.DX_Time;
    cells[6] = s.DX_grid;
    const SkimmerFields skimmer = readSkimmerFields(s.DX_Who_heardit, s.DX_comment);
    cells[size_t(GridColumn::SNR)] = skimmer.snr;
    cells[size_t(GridColumn::Speed)] = skimmer.speed;
    // A row starts with a count of one spotter. Rows without a spotter, such as date rows, get no
    // count.
    if (m_settings.mergeRepeats && !s.DX_Who_heardit.isEmpty())
        cells[size_t(GridColumn::Spotters)] = QStringLiteral("\u00D71");
    bool ok = false;
    const double khz = frequencyValue(s.DX_freq_string, &ok);
    const bool digital = ok && m_bands.itsadigitalmodeKHz(khz);
    if (ok) {
        cells[7] = wholeMHz(khz);
        if (digital)
            cells[8] = QStringLiteral("D");
    }
    // Every spot has a mode: the skimmer's, a mode named in the comment, or the band table's.
    QString mode = skimmer.mode;
    // The spotter is checked here and in the next step because a date row's text could contain a
    // mode word, and its frequency "0" is still a number the band table would be asked about.
    if (mode.isEmpty() && !s.DX_Who_heardit.isEmpty())
        mode = modeWordIn(s.DX_comment);
    if (mode.isEmpty() && ok && !s.DX_Who_heardit.isEmpty())
        mode = digital ? m_bands.Default_Digital_Mode : m_bands.modeAt(khz);
    cells[size_t(GridColumn::Mode)] = mode;
    if (numeric)
        *numeric = ok;
    return SpotRow(cells);
}

SpotRow Grids::dateRow(const QString &text, const QString &time) const
{
    // Frequency "0" leaves the frequency cell empty and writes MHz 0, as page files have it.
    return spotRow(CurrentSpot{QString(), QStringLiteral("0"), QString(), text, time, QString()});
}

// Appends without looking for a repeat. Old rows are dropped after the append, so the new row
// already counts towards the row limit.
void Grids::addRow(SpotGrid &Grid, const SpotRow &row, quint32 heard, quint32 flags)
{
    Grid.appendRow(row, heard, flags);
    Grid.dropOld(keepRules(), heard);
    Grid.askForTop(Grid.rowCount() - 2, true);
}

// The row must be the one spotRow made for the same spot, since the signal and mode come from its
// cells and not from the comment again.
SpotFacts Grids::factsOf(const CurrentSpot &s, const SpotRow &row, quint32 heard) const
{
    SpotFacts f;
    f.call = s.DX_Call;
    f.spotter = s.DX_Who_heardit;
    f.heard = heard;
    f.khz = frequencyValue(s.DX_freq_string, nullptr);
    f.band = bandKeyOf(f.khz / 1000.0);
    // An empty cell leaves the default of SpotFacts in place, so a spot without a report is not
    // given a parsed value.
    if (const QByteArrayView snr = row.cellUtf8(int(GridColumn::SNR)); !snr.isEmpty())
        f.snr = snr.toInt();
    // Voice stations drift and are spotted further off their dial: a wider window merges them.
    const QByteArrayView skimmerMode = row.cellUtf8(int(GridColumn::Mode));
    // The cell is empty when the spot had no spotter or no numeric frequency and no mode was
    // found; the band table then decides whether the wider voice window applies.
    const QString mode = skimmerMode.isEmpty() ? m_bands.modeAt(f.khz) : QString::fromLatin1(skimmerMode);
    f.phone = isVoiceMode(mode);
    return f;
}

KeepRules Grids::keepRules() const
{
    const Settings &s = m_settings;
    // Settings outside their bounds are clamped before the conversion to seconds, so a negative
    // number can't wrap into a huge unsigned time unless the bounds allow it. Within bounds, 10
    // minutes become 600 seconds and 2 hours 7200.
    const auto bound = [](int value, Settings::Bounds b) { return qBound(b.low, value, b.high); };
    return KeepRules{.merge = s.mergeRepeats,
                     .mergeSeconds = quint32(bound(s.mergeMinutes, Settings::mergeMinutesBounds)) * 60,
                     // 0 hours: rows leave by their number only.
                     .keepSeconds = quint32(bound(s.keepHours, Settings::keepHoursBounds)) * 3600,
                     .keepRows = bound(s.keepRows, Settings::keepRowsBounds)};
}

bool Grids::addSpot(SpotGrid &grid, const SpotRow &row, const SpotFacts &facts)
{
    const bool added = grid.addSpot(row, facts, keepRules(), &m_lastMerged);
    grid.askForTop(grid.rowCount() - 2, true);
    return added;
}

void Grids::setNow(quint32 now)
{
    // The exchange stores the new minute and returns the old one, so going from 119 to 120 seconds
    // counts as a new minute (1 to 2), and a second call at 130 does not. The ages still advance
    // on each call; only the dropping of old rows waits for the minute.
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

void Grids::sortGrid(SpotGrid *GenStrGrid, int ThatCol, Qt::SortOrder order)
{
    if (!GenStrGrid) {
        m_prompt.showError(QStringLiteral("KYV Cluster error"), QStringLiteral("No grid selected"), m_settings.clError);
        return;
    }
    GenStrGrid->sortRows(ThatCol, order);
}

bool Grids::saveCsv(const QString &Filename, const SpotGrid &Grid, QString *error) const
{
    return Grid.saveCsv(Filename, error);
}

void Grids::selectCell(SpotGrid &Grid, int ACol, int ARow)
{
    whichgrid = &Grid;
    whichcol = ACol;
    // Only the field that belongs to the column is written; the others keep the text of earlier
    // selections. Gridcol names the field written last, and a click in another column leaves it as
    // it was, although whichcol changes.
    switch (GridColumn(ACol)) {
    case GridColumn::WhoHeardIt:
    case GridColumn::Call:
        GridCall = Grid.cell(ACol, ARow);
        Gridcol = QStringLiteral("C");
        break;
    case GridColumn::Frequency:
        Gridfrequency = Grid.cell(ACol, ARow);
        Gridcol = QStringLiteral("F");
        break;
    case GridColumn::Comments:
        gridcomments = Grid.cell(ACol, ARow);
        Gridcol = QStringLiteral("M");
        break;
    default:
        break;
    }
}

// Only the given page's grid is updated, so this has to be called again when another page is
// shown. Text pages have no grid and are skipped.
void Grids::syncShownGrid(Page shownPage)
{
    // Every grid page, not only the first few: a grid set up while Debug was on would
    // otherwise keep showing the debug columns after Debug is turned off.
    if (SpotGrid *grid = gridOfPage(shownPage))
        grid->setDebugColumnWidths(m_settings.Flag_debug);
}

} // namespace kyv
