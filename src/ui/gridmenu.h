#pragma once

#include <QObject>

class QPoint;

namespace kyv {

class ClusterCore;
class SpotGridView;

// The pop-up menu of a spot grid: a right click selects the cell under the pointer and offers
// the commands that act on the selected call, comment or frequency.
class GridMenu : public QObject
{
    Q_OBJECT
public:
    GridMenu(SpotGridView &view, ClusterCore &core);

private:
    void open(const QPoint &pos);

    SpotGridView &m_view;
    ClusterCore &m_core;
};

} // namespace kyv
