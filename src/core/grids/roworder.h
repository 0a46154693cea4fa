#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace kyv {

// A grid row as the sort sees it: the shown cell's number (for numeric columns), then its text.
struct SortKey
{
    double number = 0.0;
    QString text;
    int row = 0;
};

// The number a numeric cell starts with ("-12", "18 WPM", "×3"); cells without one sort first.
double leadingNumber(QStringView cell);

// Stable, so rows that compare equal keep the order they arrived in.
void sortKeys(std::vector<SortKey> &keys, Qt::SortOrder order);

} // namespace kyv
