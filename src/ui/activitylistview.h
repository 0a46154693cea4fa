#pragma once

#include <QTableView>

namespace kyv {

class ActivityList;

// A side list of calls. A one-column table: its rows have one height, so a new call costs no
// layout of the whole list. Follows the list's selection at the view refresh.
class ActivityListView : public QTableView
{
    Q_OBJECT
public:
    explicit ActivityListView(ActivityList &list, QWidget *parent = nullptr);

private:
    void applySelection();

    ActivityList &m_list;
    bool m_scheduled = false;
};

} // namespace kyv
