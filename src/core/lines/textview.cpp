#include "textview.h"

namespace kyv {

TextView::TextView(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

QStringList TextView::lines() const
{
    QStringList out;
    out.reserve(m_lines.size());
    for (const QByteArray &l : m_lines)
        out << QString::fromUtf8(l);
    return out;
}

void TextView::append(const QString &line)
{
    m_lines.append(line.toUtf8());
    Q_EMIT appended(line);
}

void TextView::clear()
{
    m_lines.clear();
    Q_EMIT cleared();
}

} // namespace kyv
