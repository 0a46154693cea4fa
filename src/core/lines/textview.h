#pragma once

#include "base/linesource.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace kyv {

// A text view's content: an unbounded list of lines that the window mirrors.
// Lines are kept in UTF-8, packed one after another into large blocks, so a long session's
// terminal costs its text and a few bytes a line, with no allocation per line.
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

private:
    struct Entry
    {
        quint32 block;
        quint32 offset;
        quint32 length;
    };

    std::vector<QByteArray> m_blocks;
    std::vector<Entry> m_index;
};

} // namespace kyv
