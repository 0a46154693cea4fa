#pragma once

#include "base/tabset.h"
#include "grids/celllook.h"

namespace kyv {

class Bands;
class SpotRow;
struct Criteria;
struct Settings;

// The look of cell (ACol, ARow) of the grid on page gridPage, from the row's cells, the criteria
// and the colour settings alone; row 0 is the header.
CellLook Stringriddrawcell(const SpotRow &row, int ACol, int ARow, Page gridPage, const Criteria &criteria,
                           const Settings &settings, const Bands &bands);

// The band colour slot (1..17) of a row's "MHz" cell, or 0 for a text outside the table.
int bandColourSlot(QStringView mhz);

} // namespace kyv
