/*
 * Finds the band of a frequency by scanning a fixed table whose ranges do not overlap, so the
 * order of the rows does not affect the match. Outside the ranges the band key is the frequency
 * itself.
 */
#include "bandplan.h"

#include <array>

namespace kyv {

namespace {
// A row's position is its public index, so moving a row changes what stored or passed indices
// mean.
constexpr std::array<BandPlanRow, bandPlanSize> kBandPlan{{
    {1, 2, u"160", 1, 14},
    {3, 4, u"80", 3, 13},
    {5, 6, u"60", 5, 12},
    {7, 8, u"40", 7, 11},
    {10, 11, u"30", 10, 10},
    {14, 15, u"20", 14, 9},
    {18, 20, u"17", 18, 8},
    {21, 22, u"15", 21, 7},
    {24, 25, u"12", 24, 6},
    {28, 30, u"10", 28, 5},
    {40, 45, u"8", 40, 4},
    {50, 56, u"6", 50, 3},
    {70, 74, u"4", 70, 2},
    {144, 148, u"2", 144, 1},
    {420, 450, u"70c", 432, 0},
    {220, 240, u"", 222, -1},
}};
} // namespace

std::optional<BandPlanRow> bandPlanRowOf(double mhz)
{
    for (const BandPlanRow &row : kBandPlan) {
        if (row.lowerMHz <= mhz && mhz < row.upperMHz)
            return row;
    }
    return std::nullopt;
}

std::optional<BandPlanRow> bandPlanRowAt(int index)
{
    if (index < 0 || index >= bandPlanSize)
        return std::nullopt;
    return kBandPlan[size_t(index)];
}

QString bandNameOf(double mhz)
{
    // An empty name has two causes: no band at all, or the nameless one from 220 to 240 MHz.
    const auto row = bandPlanRowOf(mhz);
    return row ? QString::fromUtf16(row->name) : QString();
}

int bandPlanIndexOf(double mhz)
{
    for (size_t i = 0; i < kBandPlan.size(); ++i) {
        if (kBandPlan[i].lowerMHz <= mhz && mhz < kBandPlan[i].upperMHz)
            return int(i);
    }
    return -1;
}

double bandKeyOf(double mhz)
{
    const auto row = bandPlanRowOf(mhz);
    return row ? row->key : mhz;
}

} // namespace kyv
