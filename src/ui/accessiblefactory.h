#pragma once

#include <QAccessible>
#include <QList>

namespace kyv {

// Makes screen readers ask `factory` for the interfaces of the objects it knows; however many
// views ask, once.
inline void installAccessibleFactory(QAccessible::InterfaceFactory factory)
{
    static QList<QAccessible::InterfaceFactory> installed;
    if (installed.contains(factory))
        return;
    installed << factory;
    QAccessible::installFactory(factory);
}

} // namespace kyv
