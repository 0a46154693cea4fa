#pragma once

#include "base/linesource.h"

#include <deque>

namespace kyv {

// The newest lines only: beyond the limit the oldest line goes, and a first line tells how many
// went. Appending costs the same however many lines are kept.
class BoundedLines : public LineSource
{
    Q_OBJECT
public:
    BoundedLines(const QString &name, qsizetype limit, QObject *parent = nullptr);

    qsizetype size() const override;
    QString line(qsizetype i) const override;
    void append(const QString &line);
    void clear();
    qint64 dropped() const { return m_dropped; }

private:
    qsizetype m_limit;
    qint64 m_dropped = 0;
    std::deque<QString> m_lines;
};

} // namespace kyv
