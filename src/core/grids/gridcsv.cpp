#include "gridcsv.h"

#include "csvcell.h"
#include "spotgrid.h"

#include <vector>

namespace kyv {

QByteArray csvOf(const SpotGrid &grid)
{
    std::vector<int> columns;
    for (int c = 0; c < allColumnCount; ++c) {
        if (c < gridColumnCount || grid.columnShown(c))
            columns.push_back(c);
    }
    QByteArray bytes;
    QString line;
    // The captions first; the row after the last spot is left empty, as the file always had it.
    for (int r = -1; r <= grid.rowCount(); ++r) {
        line.clear();
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i > 0)
                line.append(u',');
            appendCsvCell(line, r < 0 ? SpotGrid::columnTitle(columns[i]) : grid.cell(columns[i], r));
        }
        line.append(QStringLiteral("\r\n"));
        bytes += line.toUtf8();
    }
    return bytes;
}

} // namespace kyv
