/*
 * Resets the criteria by filling a default object with the members to keep and assigning the whole
 * back.
 */
#include "criteria.h"

#include <utility>

namespace kyv {

void Criteria::resetOptions()
{
    // A member without a line below returns to its default, so one that must survive needs its
    // own.
    Criteria fresh;
    fresh.ignoredSpotterText = std::move(ignoredSpotterText);
    fresh.frequencyText = std::move(frequencyText);
    fresh.alertCalls = std::move(alertCalls);
    fresh.filtered1BandItem = filtered1BandItem;
    fresh.filtered2BandItem = filtered2BandItem;
    fresh.watchedBand1Key = watchedBand1Key;
    fresh.watchedBand2Key = watchedBand2Key;
    fresh.filtered1Reset = filtered1Reset;
    fresh.filtered2Reset = filtered2Reset;
    fresh.filtered1Clear = filtered1Clear;
    fresh.filtered2Clear = filtered2Clear;
    fresh.combination = combination;
    *this = std::move(fresh);
}

} // namespace kyv
