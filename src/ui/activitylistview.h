#pragma once

#include <QTableView>

namespace kyv {

class ActivityList;
class RefreshTicker;

// A side list of calls. A one-column table: its rows have one height, so a new call costs no
// layout of the whole list. Follows the list's selection at the refresh tick.
class ActivityListView : public QTableView
{
    Q_OBJECT
public:
    ActivityListView(ActivityList &list, RefreshTicker &ticker, QWidget *parent = nullptr);

private:
    void applySelection();

    ActivityList &m_list;
    RefreshTicker &m_ticker;
    bool m_selectionChanged = false;
};

} // namespace kyv
