#pragma once

#include <QObject>

class QWidget;

namespace kyv {

struct WindowPlace;

// Puts a secondary window where the settings say at each showing and keeps where the operator
// moves it, for the settings file.
class PlaceKeeper : public QObject
{
    Q_OBJECT
public:
    PlaceKeeper(QWidget &window, WindowPlace &place);
    // A place saved on a larger screen, or a screen no longer there, fitted so that the whole
    // window shows on the screen it opens on.
    static QRect onScreen(const QWidget &window, QRect wanted);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    WindowPlace &m_place;
};

} // namespace kyv
