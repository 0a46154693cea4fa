#include "bandmapsource.h"

#include "criteria/cellrenderer.h"
#include "grids/grids.h"
#include "grids/rowneed.h"
#include "spot/bandplan.h"
#include "spot/frequency.h"

#include <QSet>

namespace kyv {

namespace {
double khzOf(const SpotRow &row, bool *ok)
{
    return frequencyValue(row.cell(int(GridColumn::Frequency)), ok);
}
} // namespace

BandMapSource::BandMapSource(const Grids &grids, const Criteria &criteria, const Settings &settings,
                             const Bands &bands, const WorkedLog &worked, QObject *parent)
    : QObject(parent)
    , m_grids(grids)
    , m_criteria(criteria)
    , m_settings(settings)
    , m_bands(bands)
    , m_worked(worked)
{
    connect(&grids.StringGridall, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { rowsArrived(first, last); });
}

void BandMapSource::rowsArrived(int first, int last)
{
    const SpotGrid &all = m_grids.StringGridall;
    for (int r = first; r <= last; ++r) {
        bool ok = false;
        const double khz = khzOf(all.row(r), &ok);
        const int band = ok ? bandPlanIndexOf(khz / 1000.0) : -1;
        if (band >= 0)
            Q_EMIT spotArrived(band);
    }
}

void BandMapSource::setRadio(double khz)
{
    if (m_radio == khz)
        return;
    m_radio = khz;
    Q_EMIT radioMoved(khz);
}

std::vector<MapSpot> BandMapSource::spotsOn(int band, quint32 now, int minutes) const
{
    std::vector<MapSpot> out;
    if (band < 0 || minutes <= 0)
        return out;
    const SpotGrid &all = m_grids.StringGridall;
    const quint32 oldest = now > quint32(minutes) * 60 ? now - quint32(minutes) * 60 : 0;
    QSet<QString> seen;
    const int stop = std::max(1, all.rowCount() - 1 - readRows);
    for (int r = all.rowCount() - 2; r >= stop; --r) {
        const quint32 heard = all.heardAt(r);
        // A spot filled in from the node's list after a login came late with its own old time:
        // it is passed over, not taken for the end of the minutes.
        const bool filledIn = all.flagsAt(r) & SpotFacts::Backfilled;
        if (heard && heard < oldest && !filledIn)
            break;
        if (!heard || heard < oldest || heard > now + 60)
            continue;
        const SpotRow &row = all.row(r);
        bool ok = false;
        const double khz = khzOf(row, &ok);
        if (!ok || bandPlanIndexOf(khz / 1000.0) != band)
            continue;
        const QString call = row.cell(int(GridColumn::Call));
        if (call.isEmpty() || seen.contains(call))
            continue;
        seen.insert(call);
        const NeedMark need = needOfRow(m_worked, row);
        const CellLook look = Stringriddrawcell(row, int(GridColumn::Call), r, Page::All, m_criteria, m_settings,
                                                m_bands, need);
        out.push_back({call, khz, heard, look.background, need});
    }
    return out;
}

} // namespace kyv
