#pragma once

#include "grids/celllook.h"
#include "spotrow.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QPalette>

#include <functional>

#include <array>
#include <vector>

namespace kyv {

// One spot grid. Row 0 is the header row and the last row is always empty, so the
// row numbers here are the ones the rest of the program speaks of.
class SpotGrid : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit SpotGrid(const QString &name, QObject *parent = nullptr);

    const QString &name() const { return m_name; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString cell(int column, int row) const;
    const SpotRow &row(int r) const { return m_rows[size_t(r)]; }

    // How the cells look (background, strike-out), asked on every paint so that changed criteria
    // and colours show without touching the rows.
    using LookOf = std::function<CellLook(const SpotRow &row, int column, int rowNumber)>;
    void setLook(LookOf look) { m_look = std::move(look); }
    // The call cells' tooltip, asked only when one is shown.
    using TipOf = std::function<QString(const SpotRow &row)>;
    void setCallTip(TipOf tip) { m_callTip = std::move(tip); }
    // What the look is shown with: the desktop palette for the window colours, the grid font
    // and its colour.
    void setAppearance(const QPalette &palette, const QFont &font, const QColor &text);

    // Writes a row into the trailing empty row and adds a new empty row behind it.
    void appendRow(const SpotRow &row);
    // The same for many rows at once, as one insertion.
    void appendRows(const std::vector<SpotRow> &rows);

    void Setupgrid(bool Flag_debug);
    void ClearGrid();
    void Gridsetdebugcolumnwiths(bool Flag_debug);
    int columnWidth(int column) const { return m_widths[size_t(column)]; }

    // Top row wanted by the last scroll request; newestRow: the request follows a new row,
    // which a view may decline while the operator reads elsewhere.
    void update_stringgriddisplay(int row1, bool newestRow = false);
    int topRow() const { return m_topRow; }
    // Rows that fit fully in the view; the view keeps this up to date.
    void setVisibleRowCount(int rows) { m_visibleRows = qMax(0, rows); }
    int visibleRowCount() const { return m_visibleRows; }

    // Returns the row found, or -1.
    int findcallingrid(QStringView His_call);
    // Spots by the column's text, ignoring case; rows without a spot (date rows) go last.
    void sortRows(int column, Qt::SortOrder order = Qt::AscendingOrder);
    // Writes the grid as comma-separated text; returns false with a reason when the file fails.
    bool saveCsv(const QString &Filename, QString *error = nullptr) const;
    // The rows, header included, as the grid file holds them.
    QByteArray csvBytes() const;

Q_SIGNALS:
    void topRowRequested(int row, bool newestRow);
    void columnWidthsChanged();

private:
    static Qt::Alignment alignmentOf(int column);

    QString m_name;
    LookOf m_look;
    TipOf m_callTip;
    QPalette m_palette;
    QFont m_struckFont;
    QColor m_textColour;
    std::vector<SpotRow> m_rows;
    std::array<int, gridColumnCount> m_widths{40, 100, 90, 90, 220, 40, 40, 0, 0};
    int m_topRow = 1;
    int m_visibleRows = 0;
};

} // namespace kyv
