#pragma once

#include "spot/workedlog.h"

namespace kyv {

class SpotRow;

// A row's mark by the operator's log, worked out from its cells each time it is asked, so that
// a contact just logged shows on every row at once. Its mode is the skimmer's; a spot in a
// digital sub-band counts as data; otherwise no mode mark.
NeedMark needOfRow(const WorkedLog &log, const SpotRow &row);

// The marks that say the station is wanted: all but a dupe.
constexpr bool isNeeded(NeedMark mark)
{
    return mark != NeedMark::None && mark != NeedMark::Dupe;
}

} // namespace kyv
