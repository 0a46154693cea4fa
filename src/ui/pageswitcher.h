#pragma once

#include <QObject>

class QTabWidget;

namespace kyv {

// Page switching that works however often the captions change: the Window menu's next and
// previous page, and the tab bar's scroll arrows, which turn the pages rather than only the
// strip of tabs.
class PageSwitcher : public QObject
{
    Q_OBJECT
public:
    explicit PageSwitcher(QTabWidget &tabs);

    void step(int by);

Q_SIGNALS:
    // A page chosen here is chosen as a click on its tab would.
    void chosen(int page);

private:
    QTabWidget &m_tabs;
};

} // namespace kyv
