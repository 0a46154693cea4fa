#pragma once

#include <QString>

#include <optional>

namespace kyv {

// One band of the fixed band plan; a frequency f in MHz belongs to it when lower <= f < upper.
struct BandPlanRow
{
    double lowerMHz;
    double upperMHz;
    const char16_t *name; // empty for a band without a name
    double key;
    int selectorItem; // item of the watched-band selectors, -1 when none can choose it
};

std::optional<BandPlanRow> bandPlanRowOf(double mhz);
QString bandNameOf(double mhz);
double bandKeyOf(double mhz);

} // namespace kyv
