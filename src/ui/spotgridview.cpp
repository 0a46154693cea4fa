#include "spotgridview.h"

#include "grids/grids.h"
#include "celldelegate.h"
#include "refreshticker.h"
#include "steadyscrollbar.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>

#include <utility>

namespace kyv {

namespace {
constexpr int designRowHeight = 14;
constexpr int designMarkerWidth = 40;
}

SpotGridView::SpotGridView(SpotGrid &grid, Grids &grids, RefreshTicker &ticker, QWidget *parent)
    : ReadableTableView(parent)
    , m_grid(grid)
    , m_grids(grids)
    , m_ticker(ticker)
{
    setObjectName(grid.name());
    SteadyScrollBar::install(*this);
    setItemDelegate(new CellDelegate(this));
    // A repeat leaves its place for the newest end: the chosen row goes with it rather than
    // leaving the choice on whatever row takes its place. Told before the selection hears of it.
    connect(&grid, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex &, int first, int last) {
        const QModelIndex current = currentIndex();
        m_movingCall = current.isValid() && current.row() >= first && current.row() <= last
            ? m_grid.row(current.row()).cell(int(GridColumn::Call))
            : QString();
        m_movingColumn = current.column();
    });
    setModel(&grid);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Per item, Qt shifts the rows in sight when one is added at the end without scrolling
    // the view, so only a whole repaint would show them right.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    applyFontSizes();

    connect(&grid, &SpotGrid::columnWidthsChanged, this, &SpotGridView::applyColumnWidths);
    connect(&grid, &SpotGrid::topRowRequested, this, &SpotGridView::requestTop);
    connect(&ticker, &RefreshTicker::tick, this, &SpotGridView::applyTop);
    connect(&grid, &QAbstractItemModel::modelReset, this, [this] {
        // A reset shows every column again: the hidden debug columns must stay hidden.
        applyColumnWidths();
        m_newRows = 0;
        m_following = true;
        m_mark->hide();
        // The grid keeps its order through a reset, or drops it with its rows.
        m_sortedBy = m_grid.sortColumn();
        m_sortOrder = m_grid.sortOrder();
        if (m_sortedBy >= 0)
            horizontalHeader()->setSortIndicator(m_sortedBy, m_sortOrder);
        horizontalHeader()->setSortIndicatorShown(m_sortedBy >= 0);
        updateHold();
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &SpotGridView::sortByHeader);
    connect(&grid, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        m_insertedFrom = m_insertedFrom < 0 ? first : qMin(m_insertedFrom, first);
        int shown = last - first + 1;
        if (m_filter) {
            // Quiet, as in setRowFilter: no walk over every row before it per spot.
            verticalHeader()->setUpdatesEnabled(false);
            for (int r = first; r <= last; ++r) {
                const bool hidden = !m_filter(r);
                setRowHidden(r, hidden);
                shown -= hidden ? 1 : 0;
            }
            verticalHeader()->setUpdatesEnabled(true);
        }
        // Rows the filter hides are nothing new to see; sorted, rows come in their place, not at the end.
        if (shown > 0 && m_sortedBy < 0)
            rowsAdded(shown);
        const QString call = std::exchange(m_movingCall, QString());
        if (!call.isEmpty() && first == last && m_grid.row(first).cell(int(GridColumn::Call)) == call)
            selectionModel()->setCurrentIndex(m_grid.index(first, m_movingColumn), QItemSelectionModel::ClearAndSelect);
    });
    // Anything but arriving rows may move the rows in sight: the next layout is a whole one.
    const auto wholeLayout = [this] { m_wholeLayout = true; };
    connect(&grid, &QAbstractItemModel::modelReset, this, wholeLayout);
    connect(&grid, &QAbstractItemModel::layoutChanged, this, wholeLayout);
    connect(&grid, &QAbstractItemModel::rowsRemoved, this, wholeLayout);
    connect(&grid, &QAbstractItemModel::rowsMoved, this, wholeLayout);
    connect(&grid, &QAbstractItemModel::columnsInserted, this, wholeLayout);
    connect(&grid, &QAbstractItemModel::columnsRemoved, this, wholeLayout);
    connect(&grid, &QAbstractItemModel::columnsMoved, this, wholeLayout);
    connect(&grid, &QAbstractItemModel::headerDataChanged, this, wholeLayout);
    // Rows that leave above the rows in sight would pull them up under the operator's eyes.
    connect(&grid, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex &, int first, int last) {
        if (m_following)
            return;
        const int top = rowAt(0);
        if (top < 0 || first >= top)
            return;
        for (int r = first; r <= qMin(last, top - 1); ++r)
            m_scrollBack += isRowHidden(r) ? 0 : rowHeight(r);
    });
    // So would a held repeat that goes from there to the newest end once let go.
    connect(&grid, &QAbstractItemModel::rowsAboutToBeMoved, this,
            [this](const QModelIndex &, int first, int last, const QModelIndex &, int to) {
                if (m_following)
                    return;
                const int top = rowAt(0);
                if (top < 0 || first >= top || to <= top)
                    return;
                for (int r = first; r <= last; ++r)
                    m_scrollBack += isRowHidden(r) ? 0 : rowHeight(r);
            });
    const auto scrollBack = [this] {
        QScrollBar &bar = *verticalScrollBar();
        bar.setValue(bar.value() - std::exchange(m_scrollBack, 0));
    };
    connect(&grid, &QAbstractItemModel::rowsRemoved, this, scrollBack);
    connect(&grid, &QAbstractItemModel::rowsMoved, this, scrollBack);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &SpotGridView::updateHold);
    connect(this, &QAbstractItemView::doubleClicked, this, &SpotGridView::rowAnswered);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (current.isValid())
            m_grids.selectCell(m_grid, current.column(), current.row());
    });
    // A click on the cell that is already current changes nothing above, yet it is the
    // operator's choice of call or frequency for the commands that follow.
    connect(this, &QAbstractItemView::pressed, this,
            [this](const QModelIndex &index) { m_grids.selectCell(m_grid, index.column(), index.row()); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // The rows whose ages turn on the clock are the ones in sight.
        m_grid.setFirstShownRow(rowAt(0));
        m_following = lastRowInSight();
        if (m_following) {
            m_newRows = 0;
            m_mark->hide();
        }
    });

    grid.setAppearance(palette(), font(), QColor());
    m_mark = new QPushButton(viewport());
    m_mark->setObjectName(QStringLiteral("NewRowsMark"));
    m_mark->setToolTip(QStringLiteral("Back to the newest spot"));
    m_mark->setCursor(Qt::PointingHandCursor);
    m_mark->hide();
    connect(m_mark, &QPushButton::clicked, this, &SpotGridView::followNewest);
    connect(&grid, &QAbstractItemModel::modelReset, this, [this] {
        if (m_filter)
            setRowFilter({}, {});
    });
}

void SpotGridView::setRowFilter(RowFilter filter, const QString &caption)
{
    m_filter = std::move(filter);
    // Once per choice, a look through every row. A header that paints works out where each
    // hidden row was, from the top, at every row: quiet, it does so once at the end.
    QHeaderView &rows = *verticalHeader();
    rows.setUpdatesEnabled(false);
    for (int r = 0; r < m_grid.rowCount(); ++r)
        setRowHidden(r, m_filter && !m_filter(r));
    rows.setUpdatesEnabled(true);
    m_wholeLayout = true;
    if (!m_filterMark) {
        // Made at the first filter: most grids never have one.
        m_filterMark = new QPushButton(viewport());
        m_filterMark->setObjectName(QStringLiteral("FilterMark"));
        m_filterMark->setToolTip(QStringLiteral("Shows every row again"));
        connect(m_filterMark, &QPushButton::clicked, this, [this] { setRowFilter({}, {}); });
    }
    m_filterMark->setText(caption + QStringLiteral("  \u2715"));
    m_filterMark->adjustSize();
    placeMark();
    m_filterMark->setVisible(bool(m_filter));
    if (m_filter)
        scrollToTop();
    else
        followNewest();
}

bool SpotGridView::lastRowInSight() const
{
    const int rows = m_grid.rowCount();
    if (rows == 0)
        return true;
    const int bottom = rowAt(viewport()->height() - 1);
    return bottom < 0 || bottom >= rows - 1;
}

void SpotGridView::rowsAdded(int count)
{
    // While every row fits, a new one is in sight wherever the operator rests: nothing to count.
    if (m_grid.rowCount() <= m_grid.visibleRowCount()) {
        m_newRows = 0;
        m_mark->hide();
        if (m_following) {
            m_followPending = true;
            m_ticker.request();
        }
        return;
    }
    if (m_following && !m_grid.rowsHeld()) {
        m_followPending = true;
        m_ticker.request();
        return;
    }
    m_following = false;
    m_newRows += count;
    m_mark->setText(QString::number(m_newRows) + QStringLiteral(" new"));
    m_mark->adjustSize();
    placeMark();
    m_mark->show();
    m_mark->raise();
}

void SpotGridView::sortByHeader(int column)
{
    // The header turns its arrow round by itself on a click: the order is this view's to keep.
    // A third click goes back to the order the rows came in.
    if (m_sortedBy == column && m_sortOrder == Qt::DescendingOrder) {
        m_grid.arrivalOrder();
        m_sortedBy = -1;
        horizontalHeader()->setSortIndicatorShown(false);
        followNewest();
        return;
    }
    const bool again = m_sortedBy == column && m_sortOrder == Qt::AscendingOrder;
    const Qt::SortOrder order = again ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_grids.sortGrid(&m_grid, column, order);
    m_sortedBy = column;
    m_sortOrder = order;
    horizontalHeader()->setSortIndicator(column, order);
    horizontalHeader()->setSortIndicatorShown(true);
}

void SpotGridView::followNewest()
{
    // The newest rows are what the operator reads now, not the row chosen before.
    selectionModel()->clear();
    m_newRows = 0;
    m_mark->hide();
    m_following = true;
    layOutArrivedRows();
    scrollToBottom();
}

bool SpotGridView::selectCall(const QString &call)
{
    // Once per click on a notification, from the newest row back: the call is near the end.
    for (int r = m_grid.rowCount() - 1; r >= 0; --r) {
        if (m_grid.row(r).cell(int(GridColumn::Call)) != call)
            continue;
        // The operator reads this row now: new rows wait behind the "<n> new" mark.
        m_following = false;
        m_followPending = false;
        m_pendingTop = -1;
        layOutArrivedRows();
        const QModelIndex cell = m_grid.index(r, int(GridColumn::Call));
        setCurrentIndex(cell);
        scrollTo(cell, PositionAtCenter);
        return true;
    }
    return false;
}

void SpotGridView::doItemsLayout()
{
    const int from = std::exchange(m_insertedFrom, -1);
    if (std::exchange(m_wholeLayout, false) || from < 0 || !verticalHeader()->updatesEnabled()) {
        m_paintFrom = -1;
        QTableView::doItemsLayout();
        return;
    }
    // Only rows arrived: Qt's layout would repaint the whole view for each of them. The scroll
    // range and the new rows follow at the tick instead, all at once.
    m_paintFrom = m_paintFrom < 0 ? from : qMin(m_paintFrom, from);
    m_ticker.request();
}

void SpotGridView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // Keys and the grid's own requests may go to a row that came since the last tick.
    layOutArrivedRows();
    QTableView::scrollTo(index, hint);
}

void SpotGridView::layOutArrivedRows()
{
    const int from = std::exchange(m_paintFrom, -1);
    if (from < 0)
        return;
    updateGeometries();
    const int top = qMax(0, rowViewportPosition(from));
    if (top < viewport()->height())
        viewport()->update(0, top, viewport()->width(), viewport()->height() - top);
}

void SpotGridView::placeMark()
{
    m_mark->move(viewport()->width() - m_mark->width() - 4, viewport()->height() - m_mark->height() - 4);
    if (m_filterMark)
        m_filterMark->move(viewport()->width() - m_filterMark->width() - 4, 4);
}

void SpotGridView::applyFontSizes()
{
    // The design sizes are for a small font: grow them with the font in use.
    const QFontMetrics fm = fontMetrics();
    m_scale = qMax(1.0, (fm.horizontalAdvance(QStringLiteral("DX de ")) + 8.0) / designMarkerWidth);
    m_rowHeight = qMax(designRowHeight, fm.height() + 2);
    verticalHeader()->setMinimumSectionSize(m_rowHeight);
    verticalHeader()->setDefaultSectionSize(m_rowHeight);
    applyColumnWidths();
    reportVisibleRows();
}

void SpotGridView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::LayoutDirectionChange)
        m_wholeLayout = true;
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyFontSizes();
}

void SpotGridView::applyColumnWidths()
{
    for (int c = 0; c < m_grid.columnCount(); ++c) {
        const int width = m_grid.columnWidth(c);
        setColumnHidden(c, width == 0);
        if (width > 0)
            setColumnWidth(c, qRound(width * m_scale));
    }
}

void SpotGridView::requestTop(int row, bool newestRow)
{
    // Following the newest row is decided when rows arrive.
    if (newestRow)
        return;
    m_pendingTop = row;
    m_ticker.request();
}

void SpotGridView::focusInEvent(QFocusEvent *event)
{
    // With no cell chosen, Qt makes the first cell current and scrolls to it: coming to a page
    // would pick a spot and leave the newest ones.
    if (!currentIndex().isValid()) {
        QAbstractScrollArea::focusInEvent(event);
        return;
    }
    QTableView::focusInEvent(event);
}

void SpotGridView::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    applyTop();
}

void SpotGridView::applyTop()
{
    // A page out of sight catches up when it is shown.
    if (!isVisible())
        return;
    layOutArrivedRows();
    if (std::exchange(m_followPending, false) && m_following)
        scrollToBottom();
    const int row = std::exchange(m_pendingTop, -1);
    if (row < 0 || row >= m_grid.rowCount())
        return;
    scrollTo(m_grid.index(row, 1), QAbstractItemView::PositionAtTop);
}

bool SpotGridView::aimedAt() const
{
    return viewport()->underMouse() || selectionModel()->hasSelection();
}

void SpotGridView::updateHold()
{
    if (aimedAt()) {
        m_grid.holdRows(true);
        return;
    }
    // Let go once the change at hand is over: a chosen row that leaves ends the choice in the
    // middle of its removal, when the rows that waited cannot move yet.
    QMetaObject::invokeMethod(
        this, [this] { m_grid.holdRows(aimedAt()); }, Qt::QueuedConnection);
}

bool SpotGridView::viewportEvent(QEvent *event)
{
    const bool handled = QTableView::viewportEvent(event);
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        updateHold();
    return handled;
}

void SpotGridView::keyPressEvent(QKeyEvent *event)
{
    // Esc lets the chosen row go: the rows move on again.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && selectionModel()->hasSelection()) {
        selectionModel()->clear();
        event->accept();
        return;
    }
    // Ctrl+End is the way back to the newest spot: following, with no row chosen to hold them.
    if (event->key() == Qt::Key_End && event->modifiers() == Qt::ControlModifier) {
        followNewest();
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        Q_EMIT rowAnswered(currentIndex());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void SpotGridView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    reportVisibleRows();
    placeMark();
}

void SpotGridView::reportVisibleRows()
{
    m_grid.setVisibleRowCount(viewport()->height() / m_rowHeight);
}

} // namespace kyv
