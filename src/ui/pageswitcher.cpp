#include "pageswitcher.h"

#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace kyv {

PageSwitcher::PageSwitcher(QTabWidget &tabs)
    : QObject(&tabs)
    , m_tabs(tabs)
{
    // A caption change lays the strip out around the current page again, so arrows that only
    // moved the strip would seem dead on a busy feed.
    for (QToolButton *arrow : tabs.tabBar()->findChildren<QToolButton *>()) {
        const int by = arrow->objectName() == u"ScrollLeftButton" ? -1 : 1;
        connect(arrow, &QToolButton::clicked, this, [this, by] { step(by); });
    }
}

void PageSwitcher::step(int by)
{
    const int count = m_tabs.count();
    if (count == 0)
        return;
    const int page = (m_tabs.currentIndex() + by + count) % count;
    m_tabs.setCurrentIndex(page);
    Q_EMIT chosen(page);
}

} // namespace kyv
