#pragma once

#include <QListView>

namespace kyv {

class ActivityList;

// A side list of calls; follows the list's selection once per event-loop pass.
class ActivityListView : public QListView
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
