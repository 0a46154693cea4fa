#pragma once

#include <QString>

namespace kyv {

// The one parsed spot that everything downstream reads.
struct CurrentSpot
{
    QString DX_Who_heardit;
    QString DX_freq_string; // kHz, the node's own digits; "0" marks a date row
    QString DX_Call;
    QString DX_comment;
    QString DX_Time; // HHMM UTC
    QString DX_grid;

    bool operator==(const CurrentSpot &) const = default;
};

// Fills the six fields from a "DX de" line by character position. Never fails.
CurrentSpot ParseDXalert(QStringView linestring);

} // namespace kyv
