/*
 * Keeps a per-band index of the newest spot of each call, driven by the signals of the "All" grid:
 * new and rewritten rows pass through take, departing rows through rowsLeaving, and a model reset
 * indexes everything again. byCall finds a call's spot and byTime orders the same calls by time
 * heard, so the two must change together. spotsOn walks byTime from its newest end and works out
 * colour and need on request.
 */
#include "bandmapsource.h"

#include "criteria/cellrenderer.h"
#include "grids/grids.h"
#include "grids/rowneed.h"
#include "spot/bandplan.h"

namespace kyv {

BandMapSource::BandMapSource(const Grids &grids, const Criteria &criteria, const Settings &settings,
                             const Bands &bands, const WorkedLog &worked, QObject *parent)
    : QObject(parent)
    , m_grids(grids)
    , m_criteria(criteria)
    , m_settings(settings)
    , m_bandTable(bands)
    , m_worked(worked)
{
    connect(&grids.allGrid, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { rowsArrived(first, last); });
    // Before the removal, not after: rowsLeaving still has to read the rows by number.
    connect(&grids.allGrid, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { rowsLeaving(first, last); });
    connect(&grids.allGrid, &QAbstractItemModel::modelReset, this, &BandMapSource::rebuild);
    // A repeat written over its row while the operator aims at the grid.
    connect(&grids.allGrid, &SpotGrid::rowRewritten, this, [this](int r) { rowsArrived(r, r); });
}

int BandMapSource::bandOf(const SpotRow &row, double *khz) const
{
    bool ok = false;
    *khz = row.khz(&ok);
    if (!ok || row.cellIsEmpty(int(GridColumn::Call)))
        return -1;
    return bandPlanIndexOf(*khz / 1000.0);
}

int BandMapSource::take(int r)
{
    const SpotGrid &all = m_grids.allGrid;
    const SpotRow &row = all.row(r);
    double khz = 0;
    const int band = bandOf(row, &khz);
    if (band < 0)
        return band;
    const quint32 heard = all.heardAt(r);
    BandCalls &calls = m_bands[size_t(band)];
    const QString call = row.cell(int(GridColumn::Call));
    auto it = calls.byCall.find(call);
    // A spot filled in from the node's list may be older than the one held: the newest stands.
    if (it != calls.byCall.end() && it->heard > heard)
        return band;
    // Spots come newest last: the end is nearly always the place.
    if (it != calls.byCall.end()) {
        // The old time entry goes while its iterator is still held; left behind, it would list the
        // call twice in spotsOn.
        calls.byTime.erase(it->at);
        *it = Heard{row, khz, heard, calls.byTime.emplace_hint(calls.byTime.end(), heard, call)};
    } else {
        calls.byCall.insert(call, Heard{row, khz, heard, calls.byTime.emplace_hint(calls.byTime.end(), heard, call)});
    }
    // The cutoff follows the spot just taken, not the clock: heard at 100000, it drops entries
    // before 13600. The first test keeps the unsigned subtraction from wrapping.
    while (!calls.byTime.empty() && heard > keptSeconds && calls.byTime.begin()->first < heard - keptSeconds) {
        calls.byCall.remove(calls.byTime.begin()->second);
        calls.byTime.erase(calls.byTime.begin());
    }
    return band;
}

void BandMapSource::rowsArrived(int first, int last)
{
    for (int r = first; r <= last; ++r) {
        if (const int band = take(r); band >= 0)
            Q_EMIT spotArrived(band);
    }
}

void BandMapSource::rebuild()
{
    // After a sort or a clear: once, through every row.
    for (BandCalls &calls : m_bands)
        calls = {};
    const SpotGrid &all = m_grids.allGrid;
    std::array<bool, bandPlanSize> touched{};
    for (int r = 0; r < all.rowCount(); ++r) {
        if (const int band = take(r); band >= 0)
            touched[size_t(band)] = true;
    }
    // Signals wait until every row is indexed, so a slot that calls spotsOn sees the finished
    // band, and once per band, not per row.
    for (int band = 0; band < bandPlanSize; ++band) {
        if (touched[size_t(band)])
            Q_EMIT spotArrived(band);
    }
}

void BandMapSource::rowsLeaving(int first, int last)
{
    const SpotGrid &all = m_grids.allGrid;
    for (int r = first; r <= last; ++r) {
        const SpotRow &row = all.row(r);
        double khz = 0;
        const int band = bandOf(row, &khz);
        if (band < 0)
            continue;
        BandCalls &calls = m_bands[size_t(band)];
        const QString call = row.cell(int(GridColumn::Call));
        const auto it = calls.byCall.find(call);
        // Only the row the map stands for; an older row of the call leaving changes nothing.
        if (it == calls.byCall.end() || !it->row.sharesDataWith(row))
            continue;
        // The time entry first: its iterator lives in the Heard that the next line destroys.
        calls.byTime.erase(it->at);
        calls.byCall.erase(it);
    }
}

void BandMapSource::setRadio(double khz)
{
    // An empty m_radio equals no number, so the first frequency always gets through.
    if (m_radio == khz)
        return;
    m_radio = khz;
    Q_EMIT radioMoved(khz);
}

std::vector<MapSpot> BandMapSource::spotsOn(int band, quint32 now, int minutes) const
{
    std::vector<MapSpot> out;
    if (band < 0 || band >= bandPlanSize || minutes <= 0)
        return out;
    const BandCalls &calls = m_bands[size_t(band)];
    // With now 100000 and 30 minutes this is 98200; it stops at 0 instead of wrapping.
    const quint32 oldest = now > quint32(minutes) * 60 ? now - quint32(minutes) * 60 : 0;
    for (auto it = calls.byTime.rbegin(); it != calls.byTime.rend() && it->first >= oldest; ++it) {
        // More than a minute ahead of now is skipped, not the end of the walk: older entries still
        // follow.
        if (it->first > now + 60)
            continue;
        // A const QHash returns a copy here, which the reference keeps alive for this pass.
        const Heard &h = calls.byCall[it->second];
        const NeedMark need = needOfRow(m_worked, h.row);
        const CellLook look = cellLook(h.row, int(GridColumn::Call), Page::All, m_criteria, m_settings, m_bandTable, need);
        out.push_back({it->second, h.khz, h.heard, look.background, need});
    }
    return out;
}

} // namespace kyv
