#pragma once

#include "base/gridcolumns.h"
#include "base/tabset.h"
#include "grids/celllook.h"
#include "spot/workedlog.h"

namespace kyv {

class Bands;
class SpotRow;
struct Criteria;
struct Settings;

// The look of a row's cell in column of the grid on page gridPage, from the row's cells, the
// criteria and the colour settings alone. need is the row's mark by the operator's log; only the
// call and "Need" cells ask it.
CellLook cellLook(const SpotRow &row, int column, Page gridPage, const Criteria &criteria, const Settings &settings,
                  const Bands &bands, NeedMark need = NeedMark::None);

// Whether a cell's look depends on the row's mark, so that the mark is worked out only for those.
constexpr bool looksByNeed(int column)
{
    return column == int(GridColumn::Call) || column == int(GridColumn::Need);
}

// The band colour slot (1..17) of a row's "MHz" cell, or 0 for a text outside the table.
int bandColourSlot(QStringView mhz);

} // namespace kyv
