#include "spotgridview.h"

#include "grids/grids.h"
#include "viewrefresh.h"

#include <QHeaderView>
#include <QTimer>

namespace kyv {

namespace {
constexpr int gridRowHeight = 14;
}

SpotGridView::SpotGridView(SpotGrid &grid, Grids &grids, QWidget *parent)
    : QTableView(parent)
    , m_grid(grid)
    , m_grids(grids)
{
    setObjectName(grid.name());
    setModel(&grid);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(gridRowHeight);
    verticalHeader()->setDefaultSectionSize(gridRowHeight);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    setRowHidden(0, true);
    applyColumnWidths();

    connect(&grid, &SpotGrid::columnWidthsChanged, this, &SpotGridView::applyColumnWidths);
    connect(&grid, &SpotGrid::topRowRequested, this, &SpotGridView::requestTop);
    connect(&grid, &QAbstractItemModel::modelReset, this, [this] { setRowHidden(0, true); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (current.isValid())
            m_grids.StringGridselectcell(m_grid, current.column(), current.row());
    });
}

void SpotGridView::applyColumnWidths()
{
    for (int c = 0; c < m_grid.columnCount(); ++c) {
        const int width = m_grid.columnWidth(c);
        setColumnHidden(c, width == 0);
        if (width > 0)
            setColumnWidth(c, width);
    }
}

void SpotGridView::requestTop(int row)
{
    const bool scheduled = m_pendingTop >= 0;
    m_pendingTop = row;
    if (!scheduled)
        QTimer::singleShot(viewRefreshMs, this, &SpotGridView::applyTop);
}

void SpotGridView::applyTop()
{
    const int row = m_pendingTop;
    m_pendingTop = -1;
    if (row < 0 || row >= m_grid.rowCount())
        return;
    scrollTo(m_grid.index(row, 1), QAbstractItemView::PositionAtTop);
}

void SpotGridView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    reportVisibleRows();
}

void SpotGridView::reportVisibleRows()
{
    m_grid.setVisibleRowCount(viewport()->height() / gridRowHeight);
}

} // namespace kyv
