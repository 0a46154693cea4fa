/*
 * Turns Maidenhead locators into coordinates and measures between two points on a spherical earth.
 * Locator text is checked before it is used in arithmetic, so a malformed one gives an empty
 * optional; distance and bearing take degrees and convert to radians themselves.
 */
#include "spot/locator.h"

#include <cmath>

namespace kyv {

namespace {
constexpr double kEarthRadiusKm = 6371.0;
constexpr double kPi = 3.14159265358979323846;

double radians(double degrees)
{
    return degrees * kPi / 180.0;
}
} // namespace

std::optional<GeoPoint> locatorCentre(QStringView locator)
{
    if (locator.size() != 4 && locator.size() != 6)
        return std::nullopt;
    const QChar f0 = locator[0].toUpper(), f1 = locator[1].toUpper();
    if (f0 < u'A' || f0 > u'R' || f1 < u'A' || f1 > u'R' || !locator[2].isDigit() || !locator[3].isDigit())
        return std::nullopt;
    // This is the square's south-west corner: JN47 gives lon 0 + 8 = 8 and lat 40 + 7 = 47. Half a
    // square is then added, so the centre is lat 47.5, lon 9.
    double lon = (f0.unicode() - u'A') * 20.0 - 180.0 + (locator[2].unicode() - u'0') * 2.0;
    double lat = (f1.unicode() - u'A') * 10.0 - 90.0 + (locator[3].unicode() - u'0') * 1.0;
    if (locator.size() == 4)
        return GeoPoint{lat + 0.5, lon + 1.0};
    const QChar s0 = locator[4].toLower(), s1 = locator[5].toLower();
    if (s0 < u'a' || s0 > u'x' || s1 < u'a' || s1 > u'x')
        return std::nullopt;
    lon += (s0.unicode() - u'a') * (2.0 / 24.0) + 1.0 / 24.0;
    lat += (s1.unicode() - u'a') * (1.0 / 24.0) + 0.5 / 24.0;
    return GeoPoint{lat, lon};
}

double distanceKm(const GeoPoint &a, const GeoPoint &b)
{
    const double dLat = radians(b.lat - a.lat);
    const double dLon = radians(b.lon - a.lon);
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(radians(a.lat)) * std::cos(radians(b.lat)) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can lift h just above 1 for opposite points, and asin would then return NaN.
    return 2 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

double bearingDegrees(const GeoPoint &a, const GeoPoint &b)
{
    const double dLon = radians(b.lon - a.lon);
    const double y = std::sin(dLon) * std::cos(radians(b.lat));
    const double x = std::cos(radians(a.lat)) * std::sin(radians(b.lat))
        - std::sin(radians(a.lat)) * std::cos(radians(b.lat)) * std::cos(dLon);
    const double degrees = std::atan2(y, x) * 180.0 / kPi;
    // atan2 gives -180 to 180; the shift turns -90 into 270.
    return std::fmod(degrees + 360.0, 360.0);
}

} // namespace kyv
