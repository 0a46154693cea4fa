/*
 * Stores lines as UTF-8 bytes in a queue of blocks, beside an index of block number, offset and
 * length for each line. Appending encodes into the newest block and trims the oldest lines once a
 * limit is passed; reading decodes through the index. Block numbers run on when front blocks go or
 * the store is cleared, so the entries that stay need no rewriting.
 */
#include "textview.h"

#include <QStringEncoder>

namespace kyv {

namespace {
// Blocks grow from small to their full size, so a view of a few lines holds a few kilobytes.
constexpr qsizetype kFirstBlock = 4096;
constexpr qsizetype kBlockSize = 1 << 20;
} // namespace

TextView::TextView(const QString &name, QObject *parent)
    : LineSource(name, parent)
{
}

QString TextView::line(qsizetype i) const
{
    if (i < 0 || i >= size())
        return {};
    const Entry &e = m_index[size_t(i)];
    return QString::fromUtf8(m_blocks[size_t(e.block - m_firstBlock)].constData() + e.offset, e.length);
}

QStringList TextView::lines() const
{
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out << line(i);
    return out;
}

void TextView::append(const QString &line)
{
    // UTF-8 takes at most three bytes for each UTF-16 unit; a longer line gets a block of its own.
    const qsizetype worst = line.size() * 3;
    if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < worst) {
        const qsizetype next = m_blocks.empty() ? kFirstBlock : qMin(kBlockSize, 2 * m_blocks.back().capacity());
        QByteArray block;
        block.reserve(qMax(next, worst));
        m_blocks.push_back(std::move(block));
    }
    QByteArray &block = m_blocks.back();
    const qsizetype start = block.size();
    // Takes room for the worst case, then cuts back to what the encoder wrote. The capacity check
    // above keeps this inside the reserved block, so the bytes already stored need not move.
    block.resize(start + worst);
    QStringEncoder encoder(QStringEncoder::Utf8);
    char *end = encoder.appendToBuffer(block.data() + start, line);
    block.resize(end - block.constData());
    m_index.push_back({quint32(m_firstBlock + m_blocks.size() - 1), quint32(start), quint32(block.size() - start)});
    Q_EMIT appended(line);
    if (m_limit > 0 && size() > m_limit)
        dropOldest();
}

void TextView::setLimit(qsizetype lines)
{
    m_limit = qMax<qsizetype>(0, lines);
    if (m_limit > 0 && size() > m_limit)
        dropOldest();
}

void TextView::dropOldest()
{
    // Makes room beyond the limit: with a limit of 6400 and 6401 lines, 1 + 100 = 101 leave and
    // 6300 stay. With a limit below 64 the extra is zero and just the surplus goes.
    const qsizetype count = size() - m_limit + m_limit / 64;
    m_index.erase(m_index.begin(), m_index.begin() + qMin(count, size()));
    const quint32 firstKept = m_index.empty() ? quint32(m_firstBlock + m_blocks.size()) : m_index.front().block;
    while (m_firstBlock < firstKept && !m_blocks.empty()) {
        m_blocks.pop_front();
        ++m_firstBlock;
    }
    Q_EMIT dropped(count);
}

void TextView::clear()
{
    m_firstBlock += quint32(m_blocks.size());
    m_blocks.clear();
    m_index.clear();
    Q_EMIT cleared();
}

} // namespace kyv
