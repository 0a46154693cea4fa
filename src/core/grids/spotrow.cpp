/*
 * Packs a row's cells into one block, finds them again and counts the rows that share it.
 * Construction runs through encode, which converts the cells to UTF-8 in a reused buffer, and
 * pack, which allocates the block and copies the lengths and bytes into it. The readers walk the
 * lengths first, because a cell's place follows only from the lengths before it. Nothing here
 * rewrites the cells of a finished block: with builds a new one, so rows sharing the old block
 * keep their text. A row whose cells are all empty has no block at all, and the readers treat a
 * null m_d as that row.
 */
#include "spotrow.h"

#include "rowarena.h"
#include "spot/frequency.h"

#include <cstddef>
#include <cstring>
#include <new>

namespace kyv {

namespace {
// Writes value as a varint at out and returns the number of bytes written (at most 10).
int writeVarint(char *out, quint64 value)
{
    // Seven bits go out per byte, lowest first, with 0x80 set while more follow: 300 becomes 0xAC
    // 0x02, and a length below 128 takes one byte.
    int n = 0;
    while (value >= 0x80) {
        out[n++] = char(0x80 | (value & 0x7F));
        value >>= 7;
    }
    out[n++] = char(value);
    return n;
}

// Writes text as UTF-8 (at most 3 bytes per UTF-16 unit) and returns the end; unpaired
// surrogates become U+FFFD as QString::toUtf8 makes them.
char *writeUtf8(char *out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t u = text[i].unicode();
        if (u < 0x80) {
            *out++ = char(u);
            continue;
        }
        // A surrogate pair takes two units and gives four bytes, within the bound of three per
        // unit. The ++i consumes the low half, so the loop doesn't meet it again as an unpaired
        // one.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            u = QChar::surrogateToUcs4(char16_t(u), text[++i].unicode());
        } else if (QChar::isSurrogate(u)) {
            u = 0xFFFD;
        }
        if (u < 0x800) {
            *out++ = char(0xC0 | (u >> 6));
        } else if (u < 0x10000) {
            *out++ = char(0xE0 | (u >> 12));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
        } else {
            *out++ = char(0xF0 | (u >> 18));
            *out++ = char(0x80 | ((u >> 12) & 0x3F));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
        }
        *out++ = char(0x80 | (u & 0x3F));
    }
    return out;
}

// Reads one varint at pos and leaves pos on the byte after it, so successive calls walk the
// lengths and end at the first cell byte. The size check stops the read at the block's end.
quint64 readVarint(const char *data, qsizetype size, qsizetype &pos)
{
    quint64 value = 0;
    int shift = 0;
    while (pos < size) {
        const auto byte = quint8(data[pos++]);
        value |= quint64(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            break;
        shift += 7;
    }
    return value;
}
} // namespace

namespace {
// Room for the varint lengths and the cells of a block, encoded into one reused buffer.
char *scratch(qsizetype size)
{
    // One buffer serves all rows and only grows. A pointer into it holds until the next call,
    // which may move or overwrite the bytes, so pack copies them out before another row is
    // encoded.
    static QByteArray buffer;
    if (buffer.size() < size)
        buffer.resize(size);
    return buffer.data();
}
} // namespace

SpotRow::SpotRow(const Cells &cells)
{
    bool numeric = false;
    const double value = frequencyValue(cells[size_t(GridColumn::Frequency)], &numeric);
    encode(cells, value, numeric);
}

SpotRow::SpotRow(const Cells &cells, double khz, bool numeric)
{
    encode(cells, khz, numeric);
}

// Expects m_d to be null, as it is in the constructors: pack sets m_d without releasing an earlier
// block.
void SpotRow::encode(const Cells &cells, double khz, bool numeric)
{
    // Rows are made for every spot: encode into one reused buffer, then allocate once.
    qsizetype worst = 0;
    for (const QString &c : cells)
        worst += c.size() * 3;
    // All cells empty: m_d stays null and the given khz is dropped, so the row equals a
    // default-constructed one.
    if (worst == 0)
        return;
    char *const begin = scratch(worst);
    char *end = begin;
    std::array<qsizetype, storedCellCount> lengths{};
    for (int i = 0; i < storedCellCount; ++i) {
        char *const cellEnd = writeUtf8(end, cells[i]);
        lengths[i] = cellEnd - end;
        end = cellEnd;
    }
    pack(lengths, begin, end - begin, khz, numeric);
}

void SpotRow::pack(const std::array<qsizetype, storedCellCount> &lengths, const char *cells, qsizetype size,
                   double khz, bool numeric)
{
    char header[storedCellCount * 10];
    int headerSize = 0;
    for (qsizetype length : lengths)
        headerSize += writeVarint(header + headerSize, quint64(length));
    // Counted from the offset of data, not sizeof(Block), so the one-element array and the padding
    // after it add nothing.
    const size_t bytes = offsetof(Block, data) + size_t(headerSize + size);
    // Blocks above the arena's limit come from operator new. The flag kept in the block tells
    // release which way to free it.
    const bool own = bytes > RowArena::largestBlock;
    m_d = static_cast<Block *>(own ? ::operator new(bytes) : RowArena::forThisThread().allocate(bytes));
    m_d->ref = 1;
    m_d->size = quint32(headerSize + size);
    m_d->ownAllocation = own;
    m_d->numeric = numeric;
    m_d->khz = numeric ? khz : 0.0;
    std::memcpy(m_d->data, header, size_t(headerSize));
    std::memcpy(m_d->data + headerSize, cells, size_t(size));
}

SpotRow SpotRow::with(std::initializer_list<Change> changes) const
{
    // After these reads pos stands on the first cell byte; without a block the lengths stay 0 and
    // no old bytes are touched.
    std::array<qsizetype, storedCellCount> original{};
    qsizetype pos = 0;
    if (m_d) {
        for (int i = 0; i < storedCellCount; ++i)
            original[size_t(i)] = qsizetype(readVarint(m_d->data, m_d->size, pos));
    }
    std::array<const Change *, storedCellCount> change{};
    qsizetype worst = m_d ? qsizetype(m_d->size) : 0;
    for (const Change &c : changes) {
        if (c.column < 0 || c.column >= storedCellCount)
            continue;
        // When a column is named twice the last change wins; columns out of range are passed over.
        // The pointers reach into the caller's list, which outlives this call.
        change[size_t(c.column)] = &c;
        worst += c.text.size() * 3;
    }
    char *const begin = scratch(qMax<qsizetype>(worst, 1));
    char *end = begin;
    std::array<qsizetype, storedCellCount> lengths{};
    for (size_t i = 0; i < storedCellCount; ++i) {
        // The test is on the change, not its text, so an empty text clears the cell.
        if (change[i]) {
            char *const cellEnd = writeUtf8(end, change[i]->text);
            lengths[i] = cellEnd - end;
            end = cellEnd;
        } else if (original[i]) {
            std::memcpy(end, m_d->data + pos, size_t(original[i]));
            lengths[i] = original[i];
            end += original[i];
        }
        // Steps over the old cell even when it was replaced, since pos follows the old block while
        // end follows the new one.
        pos += original[i];
    }
    // A changed frequency cell is read again; otherwise the value stays the row's.
    bool numeric = m_d && m_d->numeric;
    double value = m_d ? m_d->khz : 0.0;
    if (change[size_t(GridColumn::Frequency)])
        value = frequencyValue(change[size_t(GridColumn::Frequency)]->text, &numeric);
    SpotRow out;
    if (end != begin)
        out.pack(lengths, begin, end - begin, value, numeric);
    return out;
}

SpotRow::SpotRow(const SpotRow &other) noexcept
    : m_d(other.m_d)
{
    if (m_d)
        ++m_d->ref;
}

SpotRow &SpotRow::operator=(const SpotRow &other) noexcept
{
    // Counting up before release keeps a shared block alive. On self-assignment a count of 1 goes
    // to 2 and back to 1; the other order would free the block first.
    if (other.m_d)
        ++other.m_d->ref;
    release();
    m_d = other.m_d;
    return *this;
}

SpotRow &SpotRow::operator=(SpotRow &&other) noexcept
{
    // Without this test a self-move would release the row's own block and leave the row empty.
    if (this != &other) {
        release();
        m_d = std::exchange(other.m_d, nullptr);
    }
    return *this;
}

SpotRow::~SpotRow()
{
    release();
}

void SpotRow::release() noexcept
{
    // The last sharer frees the block. m_d is cleared in either case, so a second release does
    // nothing.
    if (m_d && --m_d->ref == 0) {
        if (m_d->ownAllocation)
            ::operator delete(m_d);
        else
            RowArena::free(m_d);
    }
    m_d = nullptr;
}

// All lengths are read even for column 0, because the cells begin only after the last one. With
// first lengths 5, 4 and 7, column 2 starts 9 bytes into the cells and is 7 long. A missing block
// or a column out of range gives length 0, which callers read as an empty cell.
std::pair<qsizetype, qsizetype> SpotRow::locate(int column) const
{
    if (!m_d || column < 0 || column >= storedCellCount)
        return {0, 0};
    qsizetype pos = 0;
    std::array<qsizetype, storedCellCount> lengths{};
    for (int i = 0; i < storedCellCount; ++i)
        lengths[i] = qsizetype(readVarint(m_d->data, m_d->size, pos));
    for (int i = 0; i < column; ++i)
        pos += lengths[i];
    return {pos, lengths[column]};
}

QString SpotRow::cell(int column) const
{
    const auto [pos, length] = locate(column);
    return length ? QString::fromUtf8(m_d->data + pos, length) : QString();
}

// The view points into the block, so it holds only while some row still shares that block.
QByteArrayView SpotRow::cellUtf8(int column) const
{
    const auto [pos, length] = locate(column);
    if (!length)
        return {};
    return QByteArrayView(m_d->data + pos, length);
}

double SpotRow::khz(bool *ok) const
{
    const bool numeric = m_d && m_d->numeric;
    if (ok)
        *ok = numeric;
    return numeric ? m_d->khz : 0.0;
}

bool SpotRow::cellIsEmpty(int column) const
{
    return locate(column).second == 0;
}

SpotRow::Cells SpotRow::cells() const
{
    Cells out;
    if (!m_d)
        return out;
    // One pass: the lengths, then the cells behind them.
    qsizetype pos = 0;
    std::array<qsizetype, storedCellCount> lengths{};
    for (int i = 0; i < storedCellCount; ++i)
        lengths[i] = qsizetype(readVarint(m_d->data, m_d->size, pos));
    for (int i = 0; i < storedCellCount; ++i) {
        // Empty cells are left as null strings, the same as cell returns for them.
        if (lengths[i])
            out[i] = QString::fromUtf8(m_d->data + pos, lengths[i]);
        pos += lengths[i];
    }
    return out;
}

} // namespace kyv
