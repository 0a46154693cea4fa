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
// The band at a place in the plan (0 to bandPlanSize - 1).
std::optional<BandPlanRow> bandPlanRowAt(int index);
QString bandNameOf(double mhz);
double bandKeyOf(double mhz);
// The band's place in the plan (0 to bandPlanSize - 1), -1 outside every band.
int bandPlanIndexOf(double mhz);
constexpr int bandPlanSize = 16;

} // namespace kyv
