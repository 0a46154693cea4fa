#pragma once

#include "spotfields.h"

#include <QDateTime>

#include <optional>

namespace kyv {

// A spot of a node's list of past spots (the answer to "SH/DX"), in either common layout:
//   "  14025.0  DL1ABC      16-Dec-2026 0649Z  comment     <SPOTTER>"
//   "14222.0 9L5M 04-Dec-2023 1655Z TNX <EB1DJ>"
// and as AR-Cluster and CC Cluster write it: a one-digit day, a short year or none, words after
// the spotter. The spotter is the last "<...>" of the line.
struct ListedSpot
{
    SpotFields spot;
    QDateTime heard; // UTC
};

std::optional<ListedSpot> parseListedSpot(QStringView line);

} // namespace kyv
