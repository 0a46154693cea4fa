#include "pagetabs.h"

#include "accessiblename.h"

#include "bandpagepanel.h"
#include "combinationpanel.h"
#include "refreshticker.h"
#include "spotgridview.h"
#include "textlinesview.h"

#include "base/tabset.h"
#include "criteria/criteriaeditor.h"
#include "grids/grids.h"
#include "spot/bandplan.h"
#include "lines/linerouter.h"
#include "lines/textview.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>

namespace kyv {

PageTabs::PageTabs(const Parts &parts, RefreshTicker &ticker, QWidget *parent)
    : QTabWidget(parent)
    , m_parts(parts)
    , m_ticker(ticker)
{
    setObjectName(QStringLiteral("pageTabs"));
    setAccessibleCaption(*tabBar(), QStringLiteral("Pages"));
    setUsesScrollButtons(true);
    // The bar's arrows are for the mouse: the keys go from tab to tab themselves.
    for (QToolButton *arrow : tabBar()->findChildren<QToolButton *>())
        arrow->setFocusPolicy(Qt::NoFocus);
    // Opaque: a new count in a caption repaints the bar, not the window behind it.
    tabBar()->setAutoFillBackground(true);
    for (int page = 0; page < pageCount; ++page) {
        QWidget *view = nullptr;
        // The page's own name where its tab shows none (the frequency page before one is watched).
        const QString &caption = parts.tabs.tabCaptions[size_t(page)];
        const QString name = caption.trimmed().isEmpty() ? TabSet::designCaption(page) : caption;
        if (page == int(Page::Terminal)) {
            IntakeSwitches &switches = parts.switches;
            m_terminal = new TextLinesView(parts.terminal, ticker, [&switches] { return !switches.Pause_Flag2; });
            setAccessibleCaption(*m_terminal, name);
            m_textViews << m_terminal;
            view = m_terminal;
        } else if (page == int(Page::To) || page == int(Page::WWV)) {
            auto *memo = new TextLinesView(page == int(Page::To) ? parts.toMeText : parts.wwv, ticker);
            setAccessibleCaption(*memo, name);
            if (page == int(Page::WWV))
                m_wwv = memo;
            m_textViews << memo;
            view = memo;
        } else {
            auto *grid = new SpotGridView(*parts.grids.gridOfPage(Page(page)), parts.grids, ticker);
            setAccessibleCaption(*grid, name);
            m_gridViews << grid;
            grid->setProperty("page", page);
            view = withPanel(grid, Page(page));
        }
        addTab(view, parts.tabs.caption(page));
        showCaption(page);
    }
    connect(&parts.tabs, &TabSet::captionChanged, this, [this](int page) {
        m_dirtyCaptions.insert(page);
        m_ticker.requestSlow();
    });
    connect(&ticker, &RefreshTicker::slowTick, this, &PageTabs::showCaptions);
    connect(&parts.tabs, &TabSet::pageShown, this, &QTabWidget::setCurrentIndex);
    // A click on the tab set tells the contest program the tabs as they are now.
    connect(this, &QTabWidget::tabBarClicked, this, [this](int page) { m_parts.criteriaEditor.tabClicked(Page(page)); });
    connect(this, &QTabWidget::currentChanged, this, [this](int page) {
        m_parts.tabs.showPage(page);
        m_parts.grids.syncShownGrid(Page(page));
    });
}

QWidget *PageTabs::withPanel(SpotGridView *grid, Page page)
{
    QWidget *panel = nullptr;
    if (page == Page::Filtered1 || page == Page::Filtered2) {
        auto *bands = new BandPagePanel(m_parts.criteriaEditor, m_parts.criteria, m_parts.settings,
                                        page == Page::Filtered1 ? 1 : 2);
        m_bandPanels << bands;
        panel = bands;
    } else if (page == Page::Combo) {
        m_combination = new CombinationPanel(m_parts.criteriaEditor, m_parts.criteria);
        panel = m_combination;
    } else {
        return grid;
    }
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("page%1").arg(int(page)));
    auto *layout = new QHBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(grid, 1);
    // On a low window the panel scrolls rather than holding the whole window up.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("pageScroll%1").arg(int(page)));
    scroll->setWidget(panel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    scroll->setFixedWidth(panel->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    scroll->setMinimumHeight(70);
    layout->addWidget(scroll);
    return sheet;
}

void PageTabs::showCall(Page page, const QString &call)
{
    m_parts.tabs.showPage(page);
    const SpotGrid *grid = m_parts.grids.gridOfPage(page);
    for (SpotGridView *view : std::as_const(m_gridViews)) {
        if (&view->grid() == grid && !call.isEmpty())
            view->selectCall(call);
    }
}

void PageTabs::showBandHour(int band, quint32 hourStart)
{
    m_parts.tabs.showPage(Page::All);
    const SpotGrid &all = m_parts.grids.allGrid;
    const auto kept = [&all, band, hourStart](int r) {
        const quint32 heard = all.heardAt(r);
        bool ok = false;
        const double khz = all.row(r).khz(&ok);
        return ok && heard >= hourStart && heard - hourStart < 3600 && bandPlanIndexOf(khz / 1000.0) == band;
    };
    const QString caption = QString::fromUtf16(bandPlanRowAt(band) ? bandPlanRowAt(band)->name : u"")
        + QStringLiteral("m, %1:00\u2013%2:00 UTC").arg(hourStart / 3600 % 24, 2, 10, QLatin1Char('0'))
                                                 .arg((hourStart / 3600 + 1) % 24, 2, 10, QLatin1Char('0'));
    for (SpotGridView *view : std::as_const(m_gridViews)) {
        if (&view->grid() == &all)
            view->setRowFilter(kept, caption);
    }
}

bool PageTabs::event(QEvent *event)
{
    // A new count in a caption leaves the tab bar as high as it was: the bar has laid out and
    // painted its own tabs, and the pages keep their room. Laying the tab widget out again would
    // repaint the page in front and the window around it at every count.
    if (event->type() == QEvent::LayoutRequest && tabBar()->sizeHint().height() == tabBar()->height())
        return QWidget::event(event);
    return QTabWidget::event(event);
}

void PageTabs::showCaptions()
{
    // Through the bar: the tab widget's own setTabText lays the whole window out again.
    for (int page : std::as_const(m_dirtyCaptions))
        showCaption(page);
    m_dirtyCaptions.clear();
}

void PageTabs::showCaption(int page)
{
    const QString caption = m_parts.tabs.caption(page);
    tabBar()->setTabText(page, caption);
    // A screen reader names an empty tab by its page.
    tabBar()->setAccessibleTabName(page, caption.trimmed().isEmpty() ? TabSet::designCaption(page) : caption);
}

} // namespace kyv
