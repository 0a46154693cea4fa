/*
 * Keeps a sorted list as a row of sorted chunks, where every call in one chunk sorts no later than
 * those in the next. Lookups and insertions first pick a chunk by its last call, then search
 * inside it, and add the sizes of the chunks before it to get the row. This relies on no chunk
 * ever being empty.
 */
#include "sortedcalllist.h"

#include <algorithm>

namespace kyv {

bool SortedCallList::less(const QString &a, const QString &b)
{
    // Calls are ASCII: compare them by hand and leave other text to Qt's case folding.
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80)
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        if (x >= u'a' && x <= u'z')
            x -= 32;
        if (y >= u'a' && y <= u'z')
            y -= 32;
        if (x != y)
            return x < y;
    }
    // Equal up to the shorter length: the shorter call comes first, "K1AB" before "K1ABC".
    return a.size() < b.size();
}

const QString &SortedCallList::at(qsizetype row) const
{
    // A reference to a stored call holds only until the list next changes; a row past the end
    // gives the shared empty string.
    for (const auto &chunk : m_chunks) {
        if (row < qsizetype(chunk.size()))
            return chunk[size_t(row)];
        row -= qsizetype(chunk.size());
    }
    static const QString none;
    return none;
}

size_t SortedCallList::chunkFor(const QString &call) const
{
    // The first chunk whose last call is not below the new one; the last chunk takes the rest.
    const auto it = std::lower_bound(m_chunks.begin(), m_chunks.end(), call,
                                     [](const std::vector<QString> &chunk, const QString &c) { return less(chunk.back(), c); });
    // Needs at least one chunk, as size() - 1 would wrap around on an empty list; both callers
    // check first.
    return it == m_chunks.end() ? m_chunks.size() - 1 : size_t(it - m_chunks.begin());
}

qsizetype SortedCallList::lowerBound(const QString &call) const
{
    if (m_chunks.empty())
        return 0;
    const size_t c = chunkFor(call);
    qsizetype row = 0;
    for (size_t i = 0; i < c; ++i)
        row += qsizetype(m_chunks[i].size());
    const auto &chunk = m_chunks[c];
    return row + (std::lower_bound(chunk.begin(), chunk.end(), call, less) - chunk.begin());
}

qsizetype SortedCallList::insert(const QString &call)
{
    ++m_size;
    if (m_chunks.empty()) {
        m_chunks.push_back({call});
        return 0;
    }
    const size_t c = chunkFor(call);
    auto &chunk = m_chunks[c];
    const auto at = std::lower_bound(chunk.begin(), chunk.end(), call, less);
    // Taken before the insertion, which invalidates the iterator. An equal call is not refused:
    // the new one goes in front of it.
    qsizetype row = at - chunk.begin();
    for (size_t i = 0; i < c; ++i)
        row += qsizetype(m_chunks[i].size());
    chunk.insert(at, call);
    if (chunk.size() > maxChunk) {
        // At 513 calls the chunk keeps 256 and the other 257 move to a new chunk right after it,
        // so order and the computed row stay valid.
        std::vector<QString> upper(std::make_move_iterator(chunk.begin() + maxChunk / 2),
                                   std::make_move_iterator(chunk.end()));
        chunk.resize(maxChunk / 2);
        m_chunks.insert(m_chunks.begin() + qsizetype(c) + 1, std::move(upper));
    }
    return row;
}

void SortedCallList::clear()
{
    m_chunks.clear();
    m_size = 0;
}

} // namespace kyv
