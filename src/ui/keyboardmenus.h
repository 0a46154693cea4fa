#pragma once

#include <QObject>

namespace kyv {

// Menus from the keyboard, for every window of the program. Shift+F10 opens the menu of the
// control that has the focus, as the Menu key does, for keyboards without one. A list or grid
// opens it for its current row, where the window system would place it under the mouse pointer.
class KeyboardMenus : public QObject
{
    Q_OBJECT
public:
    // Lives as long as `window`, the program's main window.
    explicit KeyboardMenus(QObject &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace kyv
