#pragma once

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

} // namespace kyv
