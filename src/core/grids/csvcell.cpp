#include "csvcell.h"

#include <algorithm>

namespace kyv {

namespace {
bool needsQuotes(QStringView cell)
{
    return std::any_of(cell.begin(), cell.end(), [](QChar c) {
        return c == u' ' || c == u'"' || c == u',' || (c.unicode() >= 1 && c.unicode() <= 31);
    });
}

// A sign, digits and at most one point: a spreadsheet reads it as the number it is ("-12").
bool isPlainNumber(QStringView cell)
{
    if (cell.startsWith(u'-') || cell.startsWith(u'+'))
        cell = cell.sliced(1);
    bool digit = false;
    bool point = false;
    for (QChar c : cell) {
        if (c >= u'0' && c <= u'9') {
            digit = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

// A spreadsheet would run a cell that starts so as a formula: a node user's comment must stay text.
bool looksLikeFormula(QStringView cell)
{
    return !cell.isEmpty() && QStringView(u"=+-@\t\r").contains(cell.front()) && !isPlainNumber(cell);
}

} // namespace

void appendCsvCell(QString &line, QStringView cell)
{
    if (looksLikeFormula(cell)) {
        // Written as text: a leading apostrophe, and quoted as any other cell would be.
        appendCsvCell(line, QString(u'\'' + cell.toString()));
        return;
    }
    if (!needsQuotes(cell)) {
        line.append(cell);
        return;
    }
    line.append(u'"');
    for (QChar c : cell) {
        if (c == u'"')
            line.append(u'"');
        line.append(c);
    }
    line.append(u'"');
}

} // namespace kyv
