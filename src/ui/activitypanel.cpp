/*
 * Stacks two lists in a group box, each in its own titled group with a count above it and a clear
 * and save menu. One helper builds both and wires them alike. A change in a list does not touch
 * the count directly: it requests a slow tick, and the tick rereads the text. The lists, the pages
 * and the ticker are kept by reference in the panel or its callbacks, so they must outlive it.
 */
#include "activitypanel.h"

#include "accessiblename.h"

#include "activitylistview.h"
#include "clearsavemenu.h"
#include "lines/activitylist.h"
#include "pages/pagefiles.h"
#include "refreshticker.h"
#include "steadylabel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kyv {

ActivityPanel::ActivityPanel(ActivityList &calls, ActivityList &spotters, PageFiles &pages, RefreshTicker &ticker,
                             QWidget *parent)
    : QGroupBox(QStringLiteral("DX activity"), parent)
    , m_ticker(ticker)
{
    setObjectName(QStringLiteral("activityPanel"));
    // Must exist before the first addList(), which reaches it through layout().
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    addList(QStringLiteral("Calls spotted"), QStringLiteral("callsSpottedGroup"), QStringLiteral("callsSpottedCount"), calls,
            [&pages] { pages.saveCallsSpotted(); });
    addList(QStringLiteral("DX spotters"), QStringLiteral("dxSpottersGroup"), QStringLiteral("dxSpottersCount"), spotters,
            [&pages] { pages.saveDxSpotters(); });
    setMinimumWidth(140);
    setMaximumWidth(260);
}

void ActivityPanel::addList(const QString &title, const QString &groupName, const QString &countName,
                            ActivityList &list, std::function<void()> save)
{
    auto *group = new QGroupBox(title);
    group->setObjectName(groupName);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(2, 2, 2, 2);
    // Starts with the list's present text, so the count is right before the first tick comes.
    auto *count = new SteadyLabel(list.countText());
    count->setObjectName(countName);
    groupLayout->addWidget(count);
    auto *view = new ActivityListView(list, m_ticker);
    setAccessibleCaption(*view, title);
    m_views << view;
    addClearSaveMenu(*view, [&list] { list.clear(); }, std::move(save));
    groupLayout->addWidget(view, 1);
    layout()->addWidget(group);
    // The cast holds because the constructor installed a QVBoxLayout, and setStretchFactor() is
    // not part of QLayout. The same factor for both groups shares spare height equally.
    static_cast<QVBoxLayout *>(layout())->setStretchFactor(group, 1);

    const auto changed = [this] { m_ticker.requestSlow(); };
    connect(&list, &QAbstractItemModel::rowsInserted, this, changed);
    connect(&list, &QAbstractItemModel::modelReset, this, changed);
    // The label is the context object, so the connection ends with it. Each slow tick refreshes
    // the text, whoever requested it.
    connect(&m_ticker, &RefreshTicker::slowTick, count, [count, &list] { count->showText(list.countText()); });
}

} // namespace kyv
