#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace kyv {

// A grid row as the sort sees it: rows without a spot (date rows) last, then the shown cell's
// number (for numeric columns), then its text.
struct SortKey
{
    bool spot = true;
    double number = 0.0;
    QString text;
    int row = 0;
};

// The number a numeric cell starts with ("-12", "18 WPM", "×3"); cells without one sort first.
double leadingNumber(QStringView cell);

bool sortsBefore(const SortKey &a, const SortKey &b, Qt::SortOrder order);

// Stable, so rows that compare equal keep the order they arrived in.
void sortKeys(std::vector<SortKey> &keys, Qt::SortOrder order);

} // namespace kyv
