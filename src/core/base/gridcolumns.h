#pragma once

#include <array>
#include <cstddef>

namespace kyv {

// Columns of a spot grid: the nine every page file holds, then the ones the operator may add.
enum class GridColumn : int {
    DXde = 0,
    WhoHeardIt = 1,
    Frequency = 2,
    Call = 3,
    Comments = 4,
    Time = 5,
    Grid = 6,
    MHz = 7,
    Digital = 8,
    // Kept in the row.
    Mode = 9,
    SNR = 10,
    Speed = 11,
    Spotters = 12,
    // Worked out when shown.
    Age = 13,
    Country = 14,
    Continent = 15,
    CQZone = 16,
    Distance = 17,
    Bearing = 18,
    Feed = 19,
    Need = 20, // by the operator's own log
};
// The columns of a page file with no added column.
inline constexpr int gridColumnCount = 9;
// The cells a row keeps.
inline constexpr int storedCellCount = 13;
// Every column of a grid.
inline constexpr int allColumnCount = 21;

struct OptionalColumn
{
    GridColumn column;
    const char *key; // in [Columns] of the settings file; also the caption and the menu item
    int width;       // in the grid's design size
    bool numeric;    // sorted by value
};

inline constexpr int optionalColumnCount = allColumnCount - gridColumnCount;

// clang-format off
inline constexpr std::array<OptionalColumn, optionalColumnCount> kOptionalColumns{{
    {.column = GridColumn::Mode,      .key = "Mode",      .width = 40, .numeric = false},
    {.column = GridColumn::SNR,       .key = "SNR",       .width = 34, .numeric = true},
    {.column = GridColumn::Speed,     .key = "Speed",     .width = 54, .numeric = true},
    {.column = GridColumn::Spotters,  .key = "Spotters",  .width = 50, .numeric = true},
    {.column = GridColumn::Age,       .key = "Age",       .width = 34, .numeric = true},
    {.column = GridColumn::Country,   .key = "Country",   .width = 120, .numeric = false},
    {.column = GridColumn::Continent, .key = "Continent", .width = 40, .numeric = false},
    {.column = GridColumn::CQZone,    .key = "CQ zone",   .width = 40, .numeric = true},
    {.column = GridColumn::Distance,  .key = "Distance",  .width = 60, .numeric = true},
    {.column = GridColumn::Bearing,   .key = "Bearing",   .width = 44, .numeric = true},
    {.column = GridColumn::Feed,      .key = "Feed",      .width = 52, .numeric = false}, // "1", "2", "WSJT-X"
    {.column = GridColumn::Need,      .key = "Need",      .width = 48, .numeric = false},
}};
// clang-format on

constexpr const OptionalColumn &optionalColumn(GridColumn column)
{
    return kOptionalColumns[std::size_t(int(column) - gridColumnCount)];
}

static_assert([] {
    for (int i = 0; i < optionalColumnCount; ++i) {
        if (int(kOptionalColumns[std::size_t(i)].column) != gridColumnCount + i)
            return false;
    }
    return true;
}(), "the optional columns stand in the order of their numbers");

} // namespace kyv
