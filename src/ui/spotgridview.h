#pragma once

#include "readabletableview.h"

#include <functional>

class QPushButton;

namespace kyv {

class Grids;
class RefreshTicker;
class SpotGrid;

// A spot grid on its page. Scroll requests are applied at the refresh tick. The view follows
// new rows only while its last row is in sight and the operator does not aim at the rows (the
// pointer resting on them, or a row chosen); otherwise it stays where the operator put it, its
// rows hold still, and a "<n> new" mark leads back to the end.
class SpotGridView : public ReadableTableView
{
    Q_OBJECT
public:
    SpotGridView(SpotGrid &grid, Grids &grids, RefreshTicker &ticker, QWidget *parent = nullptr);

Q_SIGNALS:
    // A double click on a row, or Enter on the row the keyboard is on.
    void rowAnswered(const QModelIndex &index);

public:
    SpotGrid &grid() const { return m_grid; }
    bool isFollowing() const { return m_following; }
    int newRows() const { return m_newRows; }
    // Back to the newest row, following again.
    void followNewest();
    // Selects the newest row of the call and brings it into sight; false when there is none.
    bool selectCall(const QString &call);
    // Shows only the rows the filter keeps, new ones too, until the mark naming it (caption) is
    // clicked or an empty filter comes.
    using RowFilter = std::function<bool(int row)>;
    void setRowFilter(RowFilter filter, const QString &caption);
    bool isFiltered() const { return bool(m_filter); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void doItemsLayout() override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

private:
    void applyColumnWidths();
    void applyFontSizes();
    void requestTop(int row, bool newestRow);
    void applyTop();
    void reportVisibleRows();
    void rowsAdded(int count);
    bool lastRowInSight() const;
    void placeMark();
    // A click on a column's header sorts by it as the grid menu's Sort does; again: descending.
    void sortByHeader(int column);
    void layOutArrivedRows();
    void updateHold();
    bool aimedAt() const;

    SpotGrid &m_grid;
    Grids &m_grids;
    RefreshTicker &m_ticker;
    int m_pendingTop = -1;
    double m_scale = 1.0;
    int m_rowHeight = 14;
    bool m_following = true;
    bool m_followPending = false;
    // The first row inserted since the last layout, while nothing else changed: the rows above
    // it stand where they stood, so the next layout paints from it down only.
    int m_insertedFrom = -1;
    bool m_wholeLayout = true;
    // The first row to paint at the tick, when the rows that came wait for it.
    int m_paintFrom = -1;
    int m_newRows = 0;
    // The column the grid is sorted by, or -1 for the order the rows came in.
    int m_sortedBy = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QPushButton *m_mark;
    QPushButton *m_filterMark = nullptr;
    RowFilter m_filter;
    // The chosen row's call while its repeat moves it to the newest end.
    QString m_movingCall;
    int m_movingColumn = 0;
    // Pixels of rows above the rows in sight that are leaving.
    int m_scrollBack = 0;
};

} // namespace kyv
