/*
 * Turns a row's cells into the call, frequency and mode that the log's markOf judges, with an
 * empty WhoHeardIt cell giving no mark.
 */
#include "rowneed.h"

#include "base/gridcolumns.h"
#include "spotrow.h"

namespace kyv {

NeedMark needOfRow(const WorkedLog &log, const SpotRow &row)
{
    // Most programs run without a log: no parsing then.
    if (log.contacts() == 0 || row.cellIsEmpty(int(GridColumn::WhoHeardIt)))
        return NeedMark::None;
    bool ok = false;
    const double khz = row.khz(&ok);
    QString mode = row.cell(int(GridColumn::Mode));
    if (mode.isEmpty() && row.cell(int(GridColumn::Digital)) == u"D")
        mode = QStringLiteral("DATA");
    // A frequency that doesn't parse goes in as 0.
    return log.markOf(row.cell(int(GridColumn::Call)), ok ? khz : 0, mode);
}

} // namespace kyv
