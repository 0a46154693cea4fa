#include "mainwindow.h"

#include "aboutbox.h"
#include "activitylistview.h"
#include "clustercore.h"
#include "colours.h"
#include "refreshticker.h"
#include "spotgridview.h"
#include "textlinesview.h"
#include "userdialog.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdio>

namespace kyv {

MainWindow::MainWindow(ClusterCore &core, UserDialog &prompt, QWidget *parent)
    : QMainWindow(parent)
    , m_core(core)
    , m_prompt(prompt)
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
            m_textViews << m_terminal;
            view = m_terminal;
        } else if (page == int(Page::To) || page == int(Page::WWV)) {
            auto *memo = new TextLinesView(page == int(Page::To) ? core.memoTo : core.MemoWWV, *m_ticker);
            m_textViews << memo;
            view = memo;
        } else {
            auto *grid = new SpotGridView(*core.grids.gridOfPage(page), core.grids, *m_ticker);
            m_gridViews << grid;
            view = grid;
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

    m_outgoing = new QGroupBox(QStringLiteral("Outgoing"));
    m_outgoing->setObjectName(QStringLiteral("GroupBox7"));
    m_memo1 = new QPlainTextEdit;
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    auto *outLayout = new QVBoxLayout(m_outgoing);
    outLayout->setContentsMargins(2, 2, 2, 2);
    outLayout->addWidget(m_memo1);

    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_tabs, 1);
    leftLayout->addWidget(m_outgoing);

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("Splitter2"));
    splitter->addWidget(left);
    splitter->addWidget(buildSidePanel());
    splitter->setStretchFactor(0, 1);
    setCentralWidget(splitter);
    buildMenus();

    m_about = new AboutBox(core.controls.AboutBox, this);
    applyControls();
    // Until the settings place them, the prompt and the about box stand over the main window.
    m_prompt.centreOver(*this);
    m_about->adjustSize();
    const QRect main = frameGeometry();
    core.controls.AboutBox.left = qMax(0, main.left() + (main.width() - m_about->width()) / 2);
    core.controls.AboutBox.top = qMax(0, main.top() + (main.height() - m_about->height()) / 2);
}

void MainWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    QAction *about = help->addAction(QStringLiteral("&About"), this, [this] {
        m_about->move(m_core.controls.AboutBox.left, m_core.controls.AboutBox.top);
        m_about->exec();
    });
    about->setObjectName(QStringLiteral("About1"));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    firstShowing();
}

void MainWindow::firstShowing()
{
    m_about->move(m_core.controls.AboutBox.left, m_core.controls.AboutBox.top);
    m_about->show(); // the splash
    QString error;
    if (!m_core.LoadINIData(&error))
        report(QStringLiteral("Settings not read: "), error, true);
    applyControls();
    m_core.loadLists();
    m_core.applyStartCaptions();
    m_tabs->setCurrentIndex(0);
    m_about->hide();
}

void MainWindow::closeWithoutAsking()
{
    m_askOnClose = false;
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    if (m_askOnClose
        && !m_prompt.AskQuestion(QStringLiteral("KYV Cluster v  6.3.3"), QStringLiteral("Are you sure?"), false, clWindow)) {
        event->ignore();
        return;
    }
    m_closing = true;
    shutDown(m_askOnClose);
    event->accept();
}

void MainWindow::shutDown(bool interactive)
{
    takeControls();
    QString error;
    if (!m_core.WriteINIData(&error))
        report(QStringLiteral("Settings not saved: "), error, interactive);
    if (!m_core.saveLists(&error))
        report(QStringLiteral("Lists not saved: "), error, interactive);
}

void MainWindow::report(const QString &what, const QString &reason, bool interactive)
{
    std::fprintf(stderr, "kyvcluster: %s\n", qPrintable(what + reason));
    if (interactive)
        m_prompt.AskQuestion(QStringLiteral("KYV Cluster error"), what + reason, false, m_core.settings.clError);
}

void MainWindow::applyControls()
{
    const ControlState &c = m_core.controls;
    if (c.FormCluster.width > 0 && c.FormCluster.height > 0) {
        resize(c.FormCluster.width, c.FormCluster.height);
        move(c.FormCluster.left, c.FormCluster.top);
    }
    m_outgoing->setFixedHeight(qMax(40, c.GroupBox7Height + 30));
    setmemofonts();
    setgridfonts();
    m_listViews[0]->setFont(toQFont(c.ListBox1Font));
    m_listViews[1]->setFont(toQFont(c.ListBox2Font));
    SyncColors();
}

void MainWindow::takeControls()
{
    WindowPlace &place = m_core.controls.FormCluster;
    const QRect g = normalGeometry();
    place = {g.top(), g.left(), g.width(), g.height()};
}

void MainWindow::setmemofonts()
{
    const QFont font = toQFont(m_core.controls.Memo1Font);
    m_memo1->setFont(font);
    for (TextLinesView *view : std::as_const(m_textViews))
        view->setFont(font);
}

void MainWindow::setgridfonts()
{
    const QFont font = toQFont(m_core.controls.StringGridallFont);
    for (SpotGridView *view : std::as_const(m_gridViews))
        view->setFont(font);
}

void MainWindow::SyncColors()
{
    const Settings &s = m_core.settings;
    const Colour text = m_core.controls.Memo1Font.color;
    applyViewColours(*m_terminal, s.CLInWindow, text);
    applyViewColours(*m_memo1, s.clOutWindow, text);
    for (TextLinesView *view : std::as_const(m_textViews)) {
        if (view != m_terminal)
            applyViewColours(*view, s.clOutWindow, text);
    }
    for (ActivityListView *view : std::as_const(m_listViews))
        applyViewColours(*view, s.CLcallsspotted, clWindowText);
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
        auto *view = new ActivityListView(list, *m_ticker);
        m_listViews << view;
        groupLayout->addWidget(view, 1);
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
