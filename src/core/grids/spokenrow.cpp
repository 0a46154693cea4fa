/*
 * Collects a row's cells, mark and age into one comma-joined sentence, leaving out whichever of
 * comment, mark and age is missing.
 */
#include "spokenrow.h"

#include "base/gridcolumns.h"
#include "spotrow.h"

#include <QStringList>

namespace kyv {

QString spokenRow(const SpotRow &row, NeedMark need, std::optional<quint32> minutesAgo)
{
    // An empty DXde cell means a date row, whose date stands in Comments.
    if (row.cellIsEmpty(int(GridColumn::DXde)))
        return row.cell(int(GridColumn::Comments)).trimmed();
    QStringList parts{row.cell(int(GridColumn::Call)), row.cell(int(GridColumn::Frequency))};
    if (const QString comment = row.cell(int(GridColumn::Comments)).simplified(); !comment.isEmpty())
        parts << comment;
    if (const QString mark = needMarkText(need); !mark.isEmpty())
        parts << mark;
    // Zero minutes is still an age; only an unset optional drops this part.
    if (minutesAgo) {
        parts << (*minutesAgo == 0   ? QStringLiteral("heard just now")
                  : *minutesAgo == 1 ? QStringLiteral("heard 1 minute ago")
                                     : QStringLiteral("heard %1 minutes ago").arg(*minutesAgo));
    }
    parts << QStringLiteral("by ") + row.cell(int(GridColumn::WhoHeardIt));
    return parts.join(QStringLiteral(", "));
}

} // namespace kyv
