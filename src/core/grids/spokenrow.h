#pragma once

#include "spot/workedlog.h"

#include <QString>

#include <optional>

namespace kyv {

class SpotRow;

// A grid row as a screen reader says it: "K1ABC, 14025.0, CW 15 dB, NEW, heard 2 minutes ago,
// by DL1XX". minutesAgo: none for a row never heard; a date row says its date.
QString spokenRow(const SpotRow &row, NeedMark need, std::optional<quint32> minutesAgo);

} // namespace kyv
