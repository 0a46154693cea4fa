/*
 * Keeps a line source's name; subclasses supply the lines themselves.
 */
#include "linesource.h"

namespace kyv {

LineSource::LineSource(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

} // namespace kyv
