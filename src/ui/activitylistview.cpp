#include "activitylistview.h"

#include <QAccessible>
#include <QKeyEvent>

#include "lines/activitylist.h"
#include "celldelegate.h"
#include "refreshticker.h"
#include "steadyscrollbar.h"

#include <QHeaderView>

#include <utility>

namespace kyv {

ActivityListView::ActivityListView(ActivityList &list, RefreshTicker &ticker, QWidget *parent)
    : ReadableTableView(parent)
    , m_list(list)
    , m_ticker(ticker)
{
    setObjectName(list.name());
    SteadyScrollBar::install(*this);
    setItemDelegate(new CellDelegate(this));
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
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) { Q_EMIT rowChosen(index.row()); });
}

void ActivityListView::hold()
{
    // The rows only: held as a whole, the list's frame would repaint the window under it.
    if (viewport()->updatesEnabled())
        viewport()->setUpdatesEnabled(false);
    m_ticker.requestSlow();
}

void ActivityListView::doItemsLayout()
{
    // While held, the scroll range too waits for the tick: it changes with every new call.
    if (!viewport()->updatesEnabled()) {
        m_layoutPending = true;
        return;
    }
    QTableView::doItemsLayout();
}

void ActivityListView::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        Q_EMIT rowChosen(currentIndex().row());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ActivityListView::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    catchUp();
}

void ActivityListView::catchUp()
{
    if (!viewport()->updatesEnabled())
        viewport()->setUpdatesEnabled(true);
    if (std::exchange(m_layoutPending, false))
        QTableView::doItemsLayout();
    // While the operator reads the list from the keyboard (a screen reader says each row the
    // keyboard comes to), the newest call waits until the focus leaves; for a screen reader, also
    // while another program is in front, as its reading stays on this list.
    const bool reading = hasFocus() || (QAccessible::isActive() && window()->focusWidget() == this);
    if (!m_selectionChanged || reading)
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
