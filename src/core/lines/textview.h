#pragma once

#include "base/linesource.h"

#include <QByteArray>
#include <QStringList>

#include <deque>

namespace kyv {

// A text view's content: the lines that the window mirrors, the oldest leaving past a limit.
// Lines are kept in UTF-8, packed one after another into large blocks, so a long session's
// terminal costs its text and a few bytes a line, with no allocation per line; a block goes
// when its last line has gone.
class TextView : public LineSource
{
    Q_OBJECT
public:
    explicit TextView(const QString &name, QObject *parent = nullptr);

    qsizetype size() const override { return qsizetype(m_index.size()); }
    QString line(qsizetype i) const override;
    QStringList lines() const;
    void append(const QString &line);
    void clear();
    // At most this many lines are kept (0: no limit); past it the oldest leave, a
    // sixty-fourth of the limit at a time, so that a view moves its lines seldom.
    void setLimit(qsizetype lines);
    qsizetype limit() const { return m_limit; }

private:
    struct Entry
    {
        quint32 block; // counted from the first block ever made
        quint32 offset;
        quint32 length;
    };

    void dropOldest();

    std::deque<QByteArray> m_blocks;
    quint32 m_firstBlock = 0; // the number of m_blocks.front()
    std::deque<Entry> m_index;
    qsizetype m_limit = 0;
};

} // namespace kyv
