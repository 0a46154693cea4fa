#pragma once

#include <QString>

#include <vector>

namespace kyv {

// Calls kept in order without regard to case, in chunks of bounded size, so that an insertion
// moves at most one chunk and finding a row walks the chunk sizes, not the calls.
class SortedCallList
{
public:
    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const QString &at(qsizetype row) const;
    // The row where the call is or would go.
    qsizetype lowerBound(const QString &call) const;
    // Inserts the call at its place and returns its row.
    qsizetype insert(const QString &call);
    void clear();

    static bool less(const QString &a, const QString &b);

private:
    static constexpr size_t maxChunk = 512;

    size_t chunkFor(const QString &call) const;

    std::vector<std::vector<QString>> m_chunks;
    qsizetype m_size = 0;
};

} // namespace kyv
