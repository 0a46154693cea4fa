#pragma once

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace kyv::test {

// What the window shows of a part, as it stands: a fresh render would hide a stale strip.
inline QImage onScreen(QWidget &window, QWidget &part)
{
    const QPixmap shot = window.screen()->grabWindow(window.winId());
    const QPoint at = part.mapTo(&window, QPoint(0, 0)) * shot.devicePixelRatio();
    return shot.toImage().copy(QRect(at, part.size() * shot.devicePixelRatio()));
}

} // namespace kyv::test
