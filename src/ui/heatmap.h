#pragma once

#include "accessiblelabels.h"

#include <QStringList>
#include <QWidget>

#include <vector>

namespace kyv {

// Counts in a grid of cells, each shaded by its count against the largest; hovering tells the
// count, a click chooses the cell; from the keyboard the arrows go from cell to cell and Enter
// chooses. A screen reader reads each cell as an item: "20m, 14h: 12 spots".
class HeatMap : public QWidget, public AccessibleLabels
{
    Q_OBJECT
public:
    explicit HeatMap(const QString &objectName, QWidget *parent = nullptr);

    // counts[row][column]; the labels name the rows and the columns.
    void setCounts(const QStringList &rows, const QStringList &columns, const std::vector<std::vector<int>> &counts);
    // The cell under a point, or {-1, -1}.
    QPoint cellAt(QPoint point) const;
    int count(int row, int column) const;

    int labelCount() const override { return int(m_rows.size() * m_columns.size()); }
    QString labelText(int index) const override;
    QRect labelRect(int index) const override;
    int chosenLabel() const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void cellChosen(int row, int column);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRectF cellRect(int row, int column) const;
    double rowLabelWidth() const;
    double headerHeight() const;
    QString cellText(int row, int column) const;
    void choose(int row, int column);

    QStringList m_rows;
    QStringList m_columns;
    std::vector<std::vector<int>> m_counts;
    int m_largest = 0;
    QPoint m_chosen{0, 0}; // column, row of the cell the keyboard is on
};

} // namespace kyv
