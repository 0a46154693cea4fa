#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace kyv {

// Columns of a spot grid.
enum class GridColumn : int {
    DXde = 0,
    WhoHeardIt = 1,
    Frequency = 2,
    Call = 3,
    Comments = 4,
    Time = 5,
    Grid = 6,
    MHz = 7,
    Digital = 8,
};
inline constexpr int gridColumnCount = 9;

// One grid row: the nine cells packed into one implicitly shared string, so a row
// costs one allocation and the grids that show the same spot share it.
class SpotRow
{
public:
    using Cells = std::array<QString, gridColumnCount>;

    SpotRow() = default;
    explicit SpotRow(const Cells &cells);

    QStringView cellView(int column) const;
    QString cell(int column) const { return cellView(column).toString(); }
    Cells cells() const;
    bool isEmpty() const { return m_text.isEmpty(); }

private:
    QString m_text;
    std::array<quint32, gridColumnCount> m_end{};
};

} // namespace kyv
