#pragma once

#include <QObject>

class QMenu;

namespace kyv {

class ClusterCore;

// The "Debug" menu's items, built from one table; the check marks follow the core's switches,
// which may move each other.
class DebugMenu : public QObject
{
    Q_OBJECT
public:
    DebugMenu(QMenu &menu, ClusterCore &core);

    // The check marks as the core holds them.
    void refresh();

private:
    QMenu &m_menu;
    ClusterCore &m_core;
};

} // namespace kyv
