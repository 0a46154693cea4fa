#pragma once

#include <QTableView>

namespace kyv {

// A table for the keyboard and screen readers: Tab leaves it in one step (the arrows go from cell
// to cell), and only the operator's own moves tell a screen reader of a new current row.
class ReadableTableView : public QTableView
{
    Q_OBJECT
public:
    explicit ReadableTableView(QWidget *parent = nullptr);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
};

} // namespace kyv
