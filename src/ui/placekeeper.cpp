#include "placekeeper.h"

#include "config/windowplace.h"

#include <QEvent>
#include <QWidget>

namespace kyv {

PlaceKeeper::PlaceKeeper(QWidget &window, WindowPlace &place)
    : QObject(&window)
    , m_window(window)
    , m_place(place)
{
    window.installEventFilter(this);
}

bool PlaceKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return false;
    if (event->type() == QEvent::Show)
        m_window.move(m_place.left, m_place.top);
    else if (event->type() == QEvent::Move && m_window.isVisible()) {
        m_place.left = m_window.x();
        m_place.top = m_window.y();
    }
    return false;
}

} // namespace kyv
