#pragma once

#include <QString>

#include <optional>

namespace kyv {

struct GeoPoint
{
    double lat = 0; // degrees, north positive
    double lon = 0; // degrees, east positive
};

// The centre of a Maidenhead locator of 4 or 6 characters (JN47, JN47pm); none for anything else.
std::optional<GeoPoint> locatorCentre(QStringView locator);
// Great-circle distance in km and the short-path bearing in degrees (0 to 360) from a to b.
double distanceKm(const GeoPoint &a, const GeoPoint &b);
double bearingDegrees(const GeoPoint &a, const GeoPoint &b);

} // namespace kyv
