#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

namespace kyv {

// Counts in a grid of cells, each shaded by its count against the largest; hovering tells the
// count, a click chooses the cell.
class HeatMap : public QWidget
{
    Q_OBJECT
public:
    explicit HeatMap(const QString &objectName, QWidget *parent = nullptr);

    // counts[row][column]; the labels name the rows and the columns.
    void setCounts(const QStringList &rows, const QStringList &columns, const std::vector<std::vector<int>> &counts);
    // The cell under a point, or {-1, -1}.
    QPoint cellAt(QPoint point) const;
    int count(int row, int column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void cellChosen(int row, int column);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRectF cellRect(int row, int column) const;
    double rowLabelWidth() const;
    double headerHeight() const;

    QStringList m_rows;
    QStringList m_columns;
    std::vector<std::vector<int>> m_counts;
    int m_largest = 0;
};

} // namespace kyv
