#include "activitylistview.h"

#include "lines/activitylist.h"
#include "viewrefresh.h"

#include <QHeaderView>
#include <QTimer>

namespace kyv {

ActivityListView::ActivityListView(ActivityList &list, QWidget *parent)
    : QTableView(parent)
    , m_list(list)
{
    setObjectName(list.name());
    setModel(&list);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
    connect(&list, &ActivityList::selectionChanged, this, [this] {
        if (m_scheduled)
            return;
        m_scheduled = true;
        QTimer::singleShot(viewRefreshMs, this, &ActivityListView::applySelection);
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
