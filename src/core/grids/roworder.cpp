/*
 * Turns cell text into numbers and orders sort keys, with spot rows ahead of the others in both
 * directions.
 */
#include "roworder.h"

#include <algorithm>
#include <cmath>

namespace kyv {

double leadingNumber(QStringView cell)
{
    qsizetype i = 0;
    while (i < cell.size() && !(cell[i].isDigit() || cell[i] == u'-'))
        ++i;
    qsizetype end = i;
    // A minus counts only in first place, so "12-15" gives 12.
    while (end < cell.size() && (cell[end].isDigit() || cell[end] == u'.' || (end == i && cell[end] == u'-')))
        ++end;
    bool ok = false;
    const double value = cell.sliced(i, end - i).toDouble(&ok);
    return ok ? value : -HUGE_VAL;
}

bool sortsBefore(const SortKey &a, const SortKey &b, Qt::SortOrder order)
{
    if (a.spot != b.spot)
        return a.spot;
    // Two rows without a spot are equal: true both ways would break the strict ordering
    // std::stable_sort needs.
    if (!a.spot)
        return false;
    int c = a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    if (c == 0)
        c = QString::compare(a.text, b.text, Qt::CaseInsensitive);
    return order == Qt::AscendingOrder ? c < 0 : c > 0;
}

void sortKeys(std::vector<SortKey> &keys, Qt::SortOrder order)
{
    std::stable_sort(keys.begin(), keys.end(),
                     [order](const SortKey &a, const SortKey &b) { return sortsBefore(a, b, order); });
}

} // namespace kyv
