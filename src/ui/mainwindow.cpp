#include "mainwindow.h"

#include "activitylistview.h"
#include "clustercore.h"
#include "spotgridview.h"
#include "textlinesview.h"
#include "refreshticker.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kyv {

MainWindow::MainWindow(ClusterCore &core, QWidget *parent)
    : QMainWindow(parent)
    , m_core(core)
{
    setObjectName(QStringLiteral("FormCluster"));
    setWindowTitle(QStringLiteral("KYV Cluster"));

    m_ticker = new RefreshTicker(this);
    connect(m_ticker, &RefreshTicker::tick, this, &MainWindow::refresh);
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("TabbedNotebook1"));
    m_tabs->setUsesScrollButtons(true);
    for (int page = 0; page < pageCount; ++page) {
        QWidget *view = nullptr;
        if (page == int(Page::Terminal)) {
            m_terminal = new TextLinesView(core.incoming2, *m_ticker, [this] { return !m_core.switches.Pause_Flag2; });
            m_terminal->viewport()->installEventFilter(this);
            view = m_terminal;
        } else if (page == int(Page::To)) {
            view = new TextLinesView(core.memoTo, *m_ticker);
        } else if (page == int(Page::WWV)) {
            view = new TextLinesView(core.MemoWWV, *m_ticker);
        } else {
            view = new SpotGridView(*core.grids.gridOfPage(page), core.grids, *m_ticker);
        }
        m_tabs->addTab(view, core.tabs.caption(page));
    }
    connect(&core.tabs, &TabSet::captionChanged, this, [this](int page) {
        m_dirtyCaptions.insert(page);
        scheduleRefresh();
    });
    connect(&core.tabs, &TabSet::pageShown, m_tabs, &QTabWidget::setCurrentIndex);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int page) {
        m_core.tabs.showPage(page);
        m_core.grids.syncdisplayedgrid(page);
    });

    auto *outgoing = new QGroupBox(QStringLiteral("Outgoing"));
    outgoing->setObjectName(QStringLiteral("GroupBox7"));
    auto *memo1 = new QPlainTextEdit;
    memo1->setObjectName(QStringLiteral("Memo1"));
    memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto *outLayout = new QVBoxLayout(outgoing);
    outLayout->setContentsMargins(2, 2, 2, 2);
    outLayout->addWidget(memo1);
    outgoing->setFixedHeight(74 + 30);

    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_tabs, 1);
    leftLayout->addWidget(outgoing);

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("Splitter2"));
    splitter->addWidget(left);
    splitter->addWidget(buildSidePanel());
    splitter->setStretchFactor(0, 1);
    setCentralWidget(splitter);
    resize(1100, 650);
}

QWidget *MainWindow::buildSidePanel()
{
    auto *activity = new QGroupBox(QStringLiteral("DX activity"));
    activity->setObjectName(QStringLiteral("GroupBox18"));
    auto *layout = new QVBoxLayout(activity);
    layout->setContentsMargins(2, 2, 2, 2);

    auto addList = [this, layout](const QString &title, const QString &groupName, ActivityList &list, QLabel *&count) {
        auto *group = new QGroupBox(title);
        group->setObjectName(groupName);
        auto *groupLayout = new QVBoxLayout(group);
        groupLayout->setContentsMargins(2, 2, 2, 2);
        count = new QLabel(list.countText());
        groupLayout->addWidget(count);
        groupLayout->addWidget(new ActivityListView(list, *m_ticker), 1);
        layout->addWidget(group, 1);
    };
    addList(QStringLiteral("Calls spotted"), QStringLiteral("GroupBox10"), m_core.ListBox1, m_callsCount);
    addList(QStringLiteral("DX spotters"), QStringLiteral("GroupBoxspotters"), m_core.ListBox2, m_spottersCount);
    m_callsCount->setObjectName(QStringLiteral("Label2"));
    m_spottersCount->setObjectName(QStringLiteral("Label3"));

    for (ActivityList *list : {&m_core.ListBox1, &m_core.ListBox2}) {
        connect(list, &QAbstractItemModel::rowsInserted, this, &MainWindow::scheduleRefresh);
        connect(list, &QAbstractItemModel::modelReset, this, &MainWindow::scheduleRefresh);
    }
    activity->setMinimumWidth(140);
    activity->setMaximumWidth(260);
    return activity;
}

void MainWindow::scheduleRefresh()
{
    m_refreshWanted = true;
    m_ticker->request();
}

void MainWindow::refresh()
{
    if (!m_refreshWanted)
        return;
    m_refreshWanted = false;
    for (int page : std::as_const(m_dirtyCaptions))
        m_tabs->setTabText(page, m_core.tabs.caption(page));
    m_dirtyCaptions.clear();
    m_callsCount->setText(m_core.ListBox1.countText());
    m_spottersCount->setText(m_core.ListBox2.countText());
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (m_terminal && watched == m_terminal->viewport()) {
        if (event->type() == QEvent::Enter)
            m_core.switches.Pause_Flag2 = true;
        else if (event->type() == QEvent::Leave)
            m_core.switches.Pause_Flag2 = false;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace kyv
