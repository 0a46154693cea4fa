#include "textview.h"

namespace kyv {

TextView::TextView(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

void TextView::append(const QString &line)
{
    m_lines.append(line);
    Q_EMIT appended(line);
}

void TextView::clear()
{
    m_lines.clear();
    Q_EMIT cleared();
}

} // namespace kyv
