#include "keyboardmenus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

namespace kyv {

namespace {

bool isMenuKey(const QEvent &event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(event);
    return key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier && !key.isAutoRepeat();
}

// Where a menu asked for by the keyboard opens in a view: on its current row, else in its middle,
// in the coordinates of the view's viewport that a right click gives.
QPoint menuPlaceIn(const QAbstractItemView &view)
{
    const QRect row = view.visualRect(view.currentIndex());
    if (row.isValid() && view.viewport()->rect().intersects(row))
        return row.center();
    return view.viewport()->rect().center();
}

} // namespace

KeyboardMenus::KeyboardMenus(QObject &window)
    : QObject(&window)
{
    QApplication::instance()->installEventFilter(this);
}

bool KeyboardMenus::eventFilter(QObject *watched, QEvent *event)
{
    if (isMenuKey(*event)) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || !focus->isEnabled())
            return false;
        // As the window system sends the Menu key: to the focused control, at its text cursor.
        const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at), Qt::NoModifier);
        QApplication::sendEvent(focus, &menu);
        return true;
    }
    if (event->type() != QEvent::ContextMenu
        || static_cast<QContextMenuEvent *>(event)->reason() != QContextMenuEvent::Keyboard)
        return false;
    auto *view = qobject_cast<QAbstractItemView *>(watched);
    if (!view)
        return false;
    const QPoint at = menuPlaceIn(*view);
    QContextMenuEvent onRow(QContextMenuEvent::Keyboard, at, view->viewport()->mapToGlobal(at), Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &onRow);
    return true;
}

} // namespace kyv
