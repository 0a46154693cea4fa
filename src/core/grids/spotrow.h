#pragma once

#include <QByteArray>
#include <QString>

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

// One grid row: the nine cells packed into one implicitly shared byte block (cell lengths as
// varints, then the cells in UTF-8), so a row costs one small allocation and the grids that
// show the same spot share it.
class SpotRow
{
public:
    using Cells = std::array<QString, gridColumnCount>;

    SpotRow() = default;
    explicit SpotRow(const Cells &cells);

    QString cell(int column) const;
    // The cell's UTF-8 bytes, without decoding: for tests over many rows.
    QByteArrayView cellUtf8(int column) const;
    bool cellIsEmpty(int column) const;
    Cells cells() const;
    bool isEmpty() const { return m_data.isEmpty(); }
    bool sharesDataWith(const SpotRow &other) const { return m_data.isSharedWith(other.m_data); }

private:
    // Byte offset and length of a cell inside the block.
    std::pair<qsizetype, qsizetype> locate(int column) const;

    QByteArray m_data;
};

} // namespace kyv
