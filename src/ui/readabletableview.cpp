#include "readabletableview.h"

namespace kyv {

ReadableTableView::ReadableTableView(QWidget *parent)
    : QTableView(parent)
{
    setTabKeyNavigation(false);
}

void ReadableTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Qt's table tells screen readers the focus went to the new current cell even when the table
    // has no focus: a list that follows the newest call would pull the reader to it each second.
    if (hasFocus())
        QTableView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

} // namespace kyv
