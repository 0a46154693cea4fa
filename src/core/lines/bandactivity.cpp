/*
 * Counts spots per band in two rings of time buckets, one by hour and one by minute and continent.
 * count() files each spot under its time; byHour() and byContinent() read back the buckets that
 * still belong to the span before now. No timer clears old buckets: each carries its period
 * number, so a stale one is overwritten on the next add and skipped when read.
 */
#include "bandactivity.h"

#include "spot/countryfile.h"
#include "spot/spottext.h"

namespace kyv {

namespace {
// A feed brings a few thousand spotters a day; beyond this the names start over.
constexpr qsizetype largestSpotterCache = 20000;
} // namespace

template<int N, int Rows>
void BandActivity::Ring<N, Rows>::add(quint32 at, int row, int band)
{
    // Period numbers start at 1 so that an empty bucket holds none.
    const quint32 number = at + 1;
    // Periods N apart share a bucket. With 24 hours, a spot at second 90000 is in hour 25, number
    // 26, bucket 2, and wipes what number 2 had left there.
    auto &slotPeriod = period[size_t(number % N)];
    if (number < slotPeriod)
        return; // older than what the bucket holds now
    if (number > slotPeriod) {
        slotPeriod = number;
        counts[size_t(number % N)] = {};
    }
    ++counts[size_t(number % N)][size_t(row)][size_t(band)];
}

void BandActivity::count(double khz, QStringView spotter, quint32 heard)
{
    const int band = bandPlanIndexOf(khz / 1000.0);
    if (band < 0)
        return;
    // The hour ring has one row, and it counts the spot even if the spotter's continent turns out
    // to be unknown.
    m_hours.add(heard / 3600, 0, band);
    const int continent = continentOf(spotter);
    if (continent >= 0)
        m_minutes.add(heard / 60, continent, band);
}

BandActivity::ByHour BandActivity::byHour(quint32 now) const
{
    ByHour out{};
    const quint32 last = now / 3600 + 1;
    for (int row = 0; row < hours; ++row) {
        // For now = 90000 last is 26, so row 0 asks for number 3 and row 23 for 26. A bucket
        // holding another number leaves its row at zero.
        const quint32 number = last - quint32(hours - 1 - row);
        if (m_hours.period[size_t(number % hours)] == number)
            out[size_t(row)] = m_hours.counts[size_t(number % hours)][0];
    }
    return out;
}

BandActivity::ByContinent BandActivity::byContinent(quint32 now) const
{
    ByContinent out{};
    const quint32 last = now / 60 + 1;
    for (int back = 0; back < minutes; ++back) {
        const quint32 number = last - quint32(back);
        if (m_minutes.period[size_t(number % minutes)] != number)
            continue;
        const auto &bucket = m_minutes.counts[size_t(number % minutes)];
        for (size_t c = 0; c < continents.size(); ++c) {
            for (size_t b = 0; b < size_t(bandPlanSize); ++b)
                out[c][b] += bucket[c][b];
        }
    }
    return out;
}

int BandActivity::continentOf(QStringView spotter)
{
    // Skimmers sign "DL1ABC-#" and nodes "DL1ABC-2": the station is the call before the dash.
    const QStringView call = rootCallView(spotter);
    const auto known = m_spotterContinent.constFind(call.toString());
    if (known != m_spotterContinent.cend())
        return *known;
    if (m_spotterContinent.size() >= largestSpotterCache)
        m_spotterContinent.clear();
    // A failed lookup is stored too, so an unknown spotter isn't looked up again for every spot
    // until the cache is emptied.
    qint8 found = -1;
    if (const std::optional<Country> country = m_countries.lookup(callLookupKey(call))) {
        for (size_t c = 0; c < continents.size(); ++c) {
            if (country->continent == QLatin1String(continents[c]))
                found = qint8(c);
        }
    }
    m_spotterContinent.insert(call.toString(), found);
    return found;
}

} // namespace kyv
