#pragma once

#include <QTableView>

namespace kyv {

class Grids;
class RefreshTicker;
class SpotGrid;

// A spot grid on its page. The grid's header row is the view's header; the trailing empty
// row shows as in the grid. Scroll requests are applied at the refresh tick.
class SpotGridView : public QTableView
{
    Q_OBJECT
public:
    SpotGridView(SpotGrid &grid, Grids &grids, RefreshTicker &ticker, QWidget *parent = nullptr);

    SpotGrid &grid() const { return m_grid; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyColumnWidths();
    void applyFontSizes();
    void requestTop(int row);
    void applyTop();
    void reportVisibleRows();

    SpotGrid &m_grid;
    Grids &m_grids;
    RefreshTicker &m_ticker;
    int m_pendingTop = -1;
    double m_scale = 1.0;
    int m_rowHeight = 14;
};

} // namespace kyv
