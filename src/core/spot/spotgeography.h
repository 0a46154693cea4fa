#pragma once

#include <QString>

namespace kyv {

class CountryFile;

// One line about where a spotted station is: country, continent, CQ zone, and the distance and
// short-path bearing from the operator's locator (to the spot's own 6-character locator when it
// carries one, else to the country). Empty when the call's country is unknown.
QString describeSpot(const CountryFile &countries, const QString &Mygrid, const QString &call, const QString &spotGrid);

} // namespace kyv
