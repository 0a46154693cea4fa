#pragma once

#include "base/gridcolumns.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <initializer_list>
#include <utility>

namespace kyv {


// One grid row: its cells packed into one shared byte block (cell lengths as varints, then
// the cells in UTF-8), so a row costs one small allocation and the grids that show the same
// spot share it at the cost of a pointer. Rows live on the program's one thread: the count of
// sharers is not atomic. The frequency cell's value is kept beside the cells, read once.
class SpotRow
{
public:
    using Cells = std::array<QString, storedCellCount>;

    SpotRow() = default;
    // The frequency cell is read for its value.
    explicit SpotRow(const Cells &cells);
    // khz: the frequency cell's value, numeric: whether it has one.
    SpotRow(const Cells &cells, double khz, bool numeric);
    SpotRow(const SpotRow &other) noexcept;
    SpotRow(SpotRow &&other) noexcept : m_d(std::exchange(other.m_d, nullptr)) {}
    SpotRow &operator=(const SpotRow &other) noexcept;
    SpotRow &operator=(SpotRow &&other) noexcept;
    ~SpotRow();

    QString cell(int column) const;
    // The cell's UTF-8 bytes, without decoding: for tests over many rows.
    QByteArrayView cellUtf8(int column) const;
    bool cellIsEmpty(int column) const;
    // The frequency cell's value in kHz; *ok false (and 0) when the cell holds no number.
    double khz(bool *ok = nullptr) const;
    Cells cells() const;
    // This row with some cells changed, made from the packed bytes: a merged repeat rewrites two
    // cells of every grid's row, and decoding the rest each time would cost more than the spot.
    struct Change
    {
        int column;
        QStringView text;
    };
    SpotRow with(std::initializer_list<Change> changes) const;
    bool isEmpty() const { return m_d == nullptr; }
    bool sharesDataWith(const SpotRow &other) const { return m_d && m_d == other.m_d; }

private:
    struct Block
    {
        quint32 ref;
        quint32 size : 30;
        quint32 ownAllocation : 1; // not in the row arena
        quint32 numeric : 1;       // khz holds the frequency cell's value
        double khz;
        char data[1];
    };

    // Byte offset and length of a cell inside the block.
    std::pair<qsizetype, qsizetype> locate(int column) const;
    void release() noexcept;
    void pack(const std::array<qsizetype, storedCellCount> &lengths, const char *cells, qsizetype size, double khz,
              bool numeric);
    void encode(const Cells &cells, double khz, bool numeric);

    Block *m_d = nullptr;
};

} // namespace kyv
