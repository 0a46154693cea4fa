#include "activitylistview.h"

#include "lines/activitylist.h"

#include <QTimer>

namespace kyv {

ActivityListView::ActivityListView(ActivityList &list, QWidget *parent)
    : QListView(parent)
    , m_list(list)
{
    setObjectName(list.name());
    setModel(&list);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(&list, &ActivityList::selectedRowChanged, this, [this] {
        if (m_scheduled)
            return;
        m_scheduled = true;
        QTimer::singleShot(0, this, &ActivityListView::applySelection);
    });
}

void ActivityListView::applySelection()
{
    m_scheduled = false;
    const int row = m_list.selectedRow();
    if (row < 0) {
        clearSelection();
        return;
    }
    setCurrentIndex(m_list.index(row));
}

} // namespace kyv
