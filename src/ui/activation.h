#pragma once

#include <QAccessible>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace kyv {

// The window came to the front without a click: no control should then keep the keys (a click
// that brings it back gives the focus to what was clicked).
inline bool activatedWithoutClick(const QWidget &window, const QEvent &event)
{
    return event.type() == QEvent::ActivationChange && window.isActiveWindow()
        && QGuiApplication::mouseButtons() == Qt::NoButton;
}

// Takes the keys from whatever control of `window` holds them, `keep` aside. Not while a screen
// reader is listening: its reader would lose the place, and the next key would go nowhere.
inline void takeFocusFrom(const QWidget &window, const QWidget *keep = nullptr)
{
    if (QAccessible::isActive())
        return;
    if (QWidget *focus = window.focusWidget(); focus && focus != keep)
        focus->clearFocus();
}

} // namespace kyv
