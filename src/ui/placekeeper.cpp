/*
 * Moves a window to its stored place at each Show event and writes its position back into the same
 * WindowPlace when it moves while visible. The filter returns false throughout, so the window
 * still handles these events itself. The fitting of a rectangle to a screen is a separate static
 * step that callers run themselves.
 */
#include "placekeeper.h"

#include "config/windowplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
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
        // Moves made while the window is hidden are not recorded.
        m_place.left = m_window.x();
        m_place.top = m_window.y();
    }
    return false;
}

QRect PlaceKeeper::onScreen(const QWidget &window, QRect wanted)
{
    // A place saved on a larger screen, or a screen no longer there, still shows the whole window.
    const QScreen *screen = QGuiApplication::screenAt(wanted.center());
    if (!screen)
        screen = window.screen();
    if (!screen)
        return wanted;
    const QRect free = screen->availableGeometry();
    // Room for the frame the window manager adds.
    const QSize frame(8, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
    wanted.setSize(wanted.size().boundedTo(free.size() - frame).expandedTo(window.minimumSizeHint()));
    const int left = free.left() + frame.width() / 2;
    const int top = free.top() + frame.height() - frame.width() / 2;
    // With 1920 pixels free from 0, a frame width of 8 and a window 800 wide, left stays within 4
    // to 1115, so 1800 becomes 1115. qMax keeps the upper bound from falling below the lower, as
    // qBound requires.
    wanted.moveLeft(qBound(left, wanted.left(), qMax(left, free.right() - wanted.width() - frame.width() / 2)));
    wanted.moveTop(qBound(top, wanted.top(), qMax(top, free.bottom() - wanted.height() - frame.width() / 2)));
    return wanted;
}

} // namespace kyv
