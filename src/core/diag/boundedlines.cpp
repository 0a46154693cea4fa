/*
 * The newest lines stand in a deque, and once any have been dropped a notice takes index 0, which
 * size() and line() must both allow for.
 */
#include "diag/boundedlines.h"

namespace kyv {

// A limit below 1 becomes 1, so the line just appended is never the one dropped.
BoundedLines::BoundedLines(const QString &name, qsizetype limit, QObject *parent)
    : LineSource(name, parent)
    , m_limit(qMax<qsizetype>(1, limit))
{
}

qsizetype BoundedLines::size() const
{
    return qsizetype(m_lines.size()) + (m_dropped > 0 ? 1 : 0);
}

QString BoundedLines::line(qsizetype i) const
{
    // After 3 drops, line(0) is the notice and line(1) is m_lines[0].
    if (m_dropped > 0) {
        if (i == 0)
            return QStringLiteral("... %1 older lines dropped").arg(m_dropped);
        --i;
    }
    if (i < 0 || i >= qsizetype(m_lines.size()))
        return QString();
    return m_lines[size_t(i)];
}

void BoundedLines::append(const QString &line)
{
    m_lines.push_back(line);
    if (qsizetype(m_lines.size()) > m_limit) {
        m_lines.pop_front();
        ++m_dropped;
    }
    Q_EMIT appended(line);
}

void BoundedLines::clear()
{
    m_lines.clear();
    m_dropped = 0;
    Q_EMIT cleared();
}

} // namespace kyv
