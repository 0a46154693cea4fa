#pragma once

#include "spot/bandplan.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <array>

namespace kyv {

class CountryFile;

// How busy each band is, counted as spots arrive so that a picture of it costs the same whatever
// the number of rows: spots per band in each of the last 24 UTC hours, and spots per band by the
// spotter's continent in the last 30 minutes ("what is open from here").
class BandActivity
{
public:
    static constexpr int hours = 24;
    static constexpr int minutes = 30;
    static constexpr std::array<const char *, 7> continents{"EU", "NA", "SA", "AS", "AF", "OC", "AN"};
    using ByHour = std::array<std::array<int, bandPlanSize>, hours>;
    using ByContinent = std::array<std::array<int, bandPlanSize>, continents.size()>;

    explicit BandActivity(const CountryFile &countries) : m_countries(countries) {}

    // A spot on khz heard at UTC seconds heard; one too old for both pictures is passed over.
    void count(double khz, QStringView spotter, quint32 heard);
    // Row 0 is the hour 23 hours before now's, row 23 now's hour.
    ByHour byHour(quint32 now) const;
    ByContinent byContinent(quint32 now) const;
    // The country file changed: spotters are looked up again.
    void forgetSpotters() { m_spotterContinent.clear(); }

private:
    // A ring of buckets, each knowing which hour or minute it holds now.
    template<int N, int Rows>
    struct Ring
    {
        std::array<quint32, N> period{};
        std::array<std::array<std::array<int, bandPlanSize>, Rows>, N> counts{};
        void add(quint32 at, int row, int band);
    };
    int continentOf(QStringView spotter);

    const CountryFile &m_countries;
    Ring<hours, 1> m_hours;
    Ring<minutes, continents.size()> m_minutes;
    QHash<QString, qint8> m_spotterContinent; // -1: unknown
};

} // namespace kyv
