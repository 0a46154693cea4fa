#include "activitylistview.h"

#include "lines/activitylist.h"
#include "refreshticker.h"

#include <QHeaderView>

namespace kyv {

ActivityListView::ActivityListView(ActivityList &list, RefreshTicker &ticker, QWidget *parent)
    : QTableView(parent)
    , m_list(list)
    , m_ticker(ticker)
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
        m_selectionChanged = true;
        hold();
    });
    connect(&list, &QAbstractItemModel::rowsInserted, this, &ActivityListView::hold);
    connect(&list, &QAbstractItemModel::modelReset, this, &ActivityListView::hold);
    connect(&ticker, &RefreshTicker::slowTick, this, &ActivityListView::catchUp);
}

void ActivityListView::hold()
{
    if (updatesEnabled())
        setUpdatesEnabled(false);
    m_ticker.requestSlow();
}

void ActivityListView::catchUp()
{
    if (!updatesEnabled())
        setUpdatesEnabled(true);
    if (!m_selectionChanged)
        return;
    m_selectionChanged = false;
    const int row = m_list.selectedRow();
    if (row < 0) {
        clearSelection();
        return;
    }
    setCurrentIndex(m_list.index(row));
}

} // namespace kyv
