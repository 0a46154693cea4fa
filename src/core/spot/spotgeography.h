#pragma once

#include <QString>

#include <optional>

namespace kyv {

class CountryFile;

// One line about where a spotted station is: country, continent, CQ zone, and the distance and
// short-path bearing from the operator's locator (to the spot's own 6-character locator when it
// carries one, else to the country). Empty when the call's country is unknown.
QString describeSpot(const CountryFile &countries, const QString &myGrid, const QString &call, const QString &spotGrid);

// The same as separate values; distance and bearing are -1 without the operator's locator.
struct SpotWhereabouts
{
    QString country;
    QString continent;
    int cqZone = 0;
    int distanceKm = -1;
    int bearing = -1;
};
std::optional<SpotWhereabouts> whereaboutsOf(const CountryFile &countries, const QString &myGrid, const QString &call,
                                             const QString &spotGrid);

} // namespace kyv
