#include "spotgridview.h"

#include "grids/grids.h"
#include "refreshticker.h"

#include <QEvent>
#include <QHeaderView>

namespace kyv {

namespace {
constexpr int designRowHeight = 14;
constexpr int designMarkerWidth = 40;
}

SpotGridView::SpotGridView(SpotGrid &grid, Grids &grids, RefreshTicker &ticker, QWidget *parent)
    : QTableView(parent)
    , m_grid(grid)
    , m_grids(grids)
    , m_ticker(ticker)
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
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    setRowHidden(0, true);
    applyFontSizes();

    connect(&grid, &SpotGrid::columnWidthsChanged, this, &SpotGridView::applyColumnWidths);
    connect(&grid, &SpotGrid::topRowRequested, this, &SpotGridView::requestTop);
    connect(&ticker, &RefreshTicker::tick, this, &SpotGridView::applyTop);
    connect(&grid, &QAbstractItemModel::modelReset, this, [this] { setRowHidden(0, true); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (current.isValid())
            m_grids.StringGridselectcell(m_grid, current.column(), current.row());
    });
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

void SpotGridView::requestTop(int row)
{
    m_pendingTop = row;
    m_ticker.request();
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
    m_grid.setVisibleRowCount(viewport()->height() / m_rowHeight);
}

} // namespace kyv
