/*
 * Places a call by its country and, when the operator's locator is valid, measures distance and
 * bearing to it. describeSpot only formats what whereaboutsOf returns.
 */
#include "spot/spotgeography.h"

#include "spot/countryfile.h"

#include <cmath>

namespace kyv {

std::optional<SpotWhereabouts> whereaboutsOf(const CountryFile &countries, const QString &myGrid, const QString &call,
                                             const QString &spotGrid)
{
    const std::optional<Country> country = countries.lookup(call);
    if (!country)
        return std::nullopt;
    // Distance and bearing keep their -1 defaults here, which describeSpot tests to leave them
    // out.
    SpotWhereabouts w{country->name, country->continent, country->cqZone};
    const std::optional<GeoPoint> home = locatorCentre(myGrid.trimmed());
    if (!home)
        return w;
    const QString grid = spotGrid.trimmed();
    // A 4-character grid, or 6 characters that are no locator, falls back to the country's
    // position.
    const GeoPoint there = grid.size() == 6 ? locatorCentre(grid).value_or(country->position) : country->position;
    w.distanceKm = int(qRound(distanceKm(*home, there)));
    // Rounding can turn 359.6 into 360, which the remainder brings back to 0.
    w.bearing = int(qRound(bearingDegrees(*home, there)) % 360);
    return w;
}

QString describeSpot(const CountryFile &countries, const QString &myGrid, const QString &call, const QString &spotGrid)
{
    const std::optional<SpotWhereabouts> w = whereaboutsOf(countries, myGrid, call, spotGrid);
    if (!w)
        return QString();
    QString text = w->country + QStringLiteral(", ") + w->continent + QStringLiteral(", CQ ") + QString::number(w->cqZone);
    if (w->distanceKm < 0)
        return text;
    return text + QStringLiteral(", ") + QString::number(w->distanceKm) + QStringLiteral(" km, ")
        + QString::number(w->bearing) + QChar(0x00B0);
}

} // namespace kyv
