#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace kyv {

// Ctrl+F6 goes to the next area of the window (the session row, the criteria, the pages, the DX
// alert panel, the outgoing line, the lists, the band map) and Ctrl+Shift+F6 back, as F6 moves
// between panes elsewhere on the desktop; hidden areas are passed by. F6 itself shows the band map.
class AreaCycler : public QObject
{
    Q_OBJECT
public:
    AreaCycler(QWidget &window, QList<QWidget *> areas);

    // Moves the focus by `step` areas from the one that has it; returns the area it went to.
    QWidget *move(int step);

private:
    int areaOfFocus() const;

    QList<QPointer<QWidget>> m_areas;
};

} // namespace kyv
