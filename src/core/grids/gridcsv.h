#pragma once

#include <QByteArray>

namespace kyv {

class SpotGrid;

// A grid as its page file holds it: comma-separated, the captions first, the nine columns every
// page file has and then the added columns shown, lines ending CR LF.
QByteArray csvOf(const SpotGrid &grid);

} // namespace kyv
