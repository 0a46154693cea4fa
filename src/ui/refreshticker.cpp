#include "refreshticker.h"

namespace kyv {

RefreshTicker::RefreshTicker(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &RefreshTicker::tick);
}

void RefreshTicker::request()
{
    if (!m_timer.isActive())
        m_timer.start();
}

} // namespace kyv
