#include "spot/spotgeography.h"

#include "spot/countryfile.h"

#include <cmath>

namespace kyv {

QString describeSpot(const CountryFile &countries, const QString &Mygrid, const QString &call, const QString &spotGrid)
{
    const std::optional<Country> country = countries.lookup(call);
    if (!country)
        return QString();
    QString text = country->name + QStringLiteral(", ") + country->continent + QStringLiteral(", CQ ")
        + QString::number(country->cqZone);
    const std::optional<GeoPoint> home = locatorCentre(Mygrid.trimmed());
    if (!home)
        return text;
    const QString grid = spotGrid.trimmed();
    const GeoPoint there = grid.size() == 6 ? locatorCentre(grid).value_or(country->position) : country->position;
    text += QStringLiteral(", ") + QString::number(qRound(distanceKm(*home, there))) + QStringLiteral(" km, ")
        + QString::number(qRound(bearingDegrees(*home, there)) % 360) + QChar(0x00B0);
    return text;
}

} // namespace kyv
