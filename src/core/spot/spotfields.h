#pragma once

#include <QString>

namespace kyv {

// The one parsed spot that everything downstream reads.
struct SpotFields
{
    QString spotter;
    QString frequency; // kHz, the node's own digits; "0" marks a date row
    QString call;
    QString comment;
    QString time; // HHMM UTC
    QString grid;

    bool operator==(const SpotFields &) const = default;
};

// Fills the six fields from a "DX de" line by character position. Never fails.
SpotFields readSpotLine(QStringView linestring);

} // namespace kyv
