#pragma once

#include <functional>

#include <QGroupBox>
#include <QList>

class QLabel;

namespace kyv {

class ActivityList;
class ActivityListView;
class PageFiles;
class RefreshTicker;

// The "DX activity" side panel: the calls spotted and the spotters, each with its count, which
// follows the lists on the refresh tick.
class ActivityPanel : public QGroupBox
{
    Q_OBJECT
public:
    ActivityPanel(ActivityList &calls, ActivityList &spotters, PageFiles &pages, RefreshTicker &ticker,
                  QWidget *parent = nullptr);

    // "Calls spotted" first, then "DX spotters".
    const QList<ActivityListView *> &views() const { return m_views; }

private:
    void addList(const QString &title, const QString &groupName, const QString &countName, ActivityList &list, std::function<void()> save);

    QList<ActivityListView *> m_views;
    RefreshTicker &m_ticker;
};

} // namespace kyv
