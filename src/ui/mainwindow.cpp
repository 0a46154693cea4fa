/*
 * Builds the main window around a ClusterCore and carries out the steps the core asks of it as a
 * WindowSteps. The constructor makes the panels, hands them references into the core and wires
 * their signals to one another. The first show event starts the core's lifecycle, and
 * settingsLoaded then brings the saved options to the views. Later changes come to settingsChanged
 * as an effect that picks which views to renew. Closing can take several passes through
 * closeEvent, which share the flags m_askOnClose, m_closeConfirmed, m_closing and m_finished.
 */
#include "mainwindow.h"
#include "signalcloser.h"

#include "aboutbox.h"
#include "activation.h"
#include "activitypanel.h"
#include "activitylistview.h"
#include "clustercore.h"
#include "colours.h"
#include "bandpagepanel.h"
#include "combinationpanel.h"
#include "bandactivitywindow.h"
#include "bandmapdock.h"
#include "criteriabar.h"
#include "areacycler.h"
#include "keyboardmenus.h"
#include "focusstyle.h"
#include "dbusnotifier.h"
#include "qtspeaker.h"
#include "mainmenu.h"
#include "placekeeper.h"
#include "gridmenu.h"
#include "helpwindow.h"
#include "debugwindow.h"
#include "dxalertpanel.h"
#include "lanlinkpanel.h"
#include "outgoingbox.h"
#include "pagetabs.h"
#include "pageswitcher.h"
#include "qtsoundplayer.h"
#include "sessionbar.h"
#include "settingsdialog.h"
#include "setupdialog.h"
#include "statusline.h"
#include "refreshticker.h"
#include "spotgridview.h"
#include "terminalmenu.h"
#include "textlinesview.h"
#include "viewevents.h"
#include "timerswindow.h"
#include "userdialog.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <QSplitter>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>


namespace kyv {

// The order of construction matters. The ticker comes before the tabs that use it, the session
// bar, tabs and lists come before buildMenus, and applyControls runs only when each view it
// touches exists. The core is held by reference and must outlive the window.
MainWindow::MainWindow(ClusterCore &core, UserDialog &prompt, QWidget *parent)
    : QMainWindow(parent)
    , m_core(core)
    , m_prompt(prompt)
    , m_fileDialogs(core.attention(), this)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("KYV Cluster"));
    FocusStyle::install();

    // The sound player, notifier and speaker are made with this window as parent, so they go when
    // it goes; the core is given references and does not own them.
    m_core.sounds().setPlayer(*new QtSoundPlayer(this));
    m_core.commands().setDesktop(m_desktop);
    m_core.notifications().setNotifier(*new DBusNotifier(this));
    m_core.speech().setSpeaker(*new QtSpeaker(this));
    // WindowSteps is a private base, so this conversion compiles only inside the class.
    m_core.lifecycle().setWindows(*this);
    // From the event loop: the answer may come while the close request is still being handled.
    connect(&m_core.lifecycle(), &Lifecycle::closeConfirmed, this, [this] {
        // Set before close(), so that closeEvent skips mayClose and the question is not put a
        // second time.
        m_closeConfirmed = true;
        close();
    }, Qt::QueuedConnection);
    connect(&core.link(), &LinkInterpreter::focusTaken, this, &MainWindow::clearFocus);
    connect(&core.cluster(), &ClusterSession::focusTaken, this, &MainWindow::clearFocus);
    m_ticker = new RefreshTicker(this);
    m_tabs = new PageTabs({core.grids(), core.tabs(), core.criteriaEditor(), core.criteria(), core.settings(), core.switches(),
                           core.terminalText(), core.toMeText(), core.wwvText()},
                          *m_ticker);
    m_terminal = &m_tabs->terminal();
    m_bandActivity = new BandActivityWindow(core.activity(), core.clock(), this);
    connect(m_bandActivity, &BandActivityWindow::hourChosen, this, [this](int band, quint32 hourStart) {
        showWindow(*this);
        m_tabs->showBandHour(band, hourStart);
    });
    // A click on a notification: the window forward, the spot's row selected.
    connect(&core.notifications(), &Notifications::rowWanted, this, [this](Page page, const QString &call) {
        // Only the minimized bit is cleared, so a window that was maximized before comes back
        // maximized.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        showWindow(*this);
        m_tabs->showCall(page, call);
    });

    m_outgoing = new QGroupBox(QStringLiteral("Outgoing"));
    m_outgoing->setObjectName(QStringLiteral("outgoingGroup"));
    auto *outgoingBox = new OutgoingBox(core.cluster(), core.pages());
    // The history and editor belong to the outgoing box. The window keeps pointers to them for
    // fonts, colours, Escape handling and the menu's focus item.
    m_sentView = outgoingBox->history();
    m_lineEditor = outgoingBox->editor();
    auto *outLayout = new QVBoxLayout(m_outgoing);
    outLayout->setContentsMargins(2, 2, 2, 2);
    outLayout->addWidget(outgoingBox);

    m_sessionBar = new SessionBar({core.cluster(), core.sessions().hosts(), core.controls(), core.attention(), core.session(), core.settings(), core.sounds()});
    m_sessionBar->addTrailing(new LanLinkPanel(core.link(), core.rig(), core.wsjtx(), core.localNode()));

    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_sessionBar);
    m_criteriaBar = new CriteriaBar({core.criteriaEditor(), core.marks(), core.criteria(), core.settings()});
    leftLayout->addWidget(m_criteriaBar);
    // The tabs alone have a stretch factor, so they take the spare height while the bars and boxes
    // around them do not grow at their expense.
    leftLayout->addWidget(m_tabs, 1);
    m_dxAlertPanel = new DxAlertPanel({core.announcer(), core.controls(), core.logActions(), core.session(), core.settings(), core.cluster(),
                                       core.clockTicker(), core.link()});
    leftLayout->addWidget(m_dxAlertPanel);
    leftLayout->addWidget(m_outgoing);

    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->addWidget(left);
    m_activity = new ActivityPanel(core.callsSpotted(), core.dxSpotters(), core.pages(), *m_ticker);
    m_listViews = m_activity->views();
    m_splitter->addWidget(m_activity);
    m_splitter->setStretchFactor(0, 1);
    setCentralWidget(m_splitter);
    // Made after the window's middle, so that Tab reaches the band map after the lists.
    m_bandMap = new BandMapDock({core.bandMapSource(), core.settingsEditor(), core.settings(), core.criteria(), core.bands(),
                                 core.clock()},
                                this);
    addDockWidget(Qt::RightDockWidgetArea, m_bandMap);
    // The frequency goes on as text with one decimal: 14025.04 becomes "14025.0".
    connect(m_bandMap, &BandMapDock::spotChosen, this,
            [this](const QString &call, double khz) { m_core.tuneToSpot(call, QString::number(khz, 'f', 1)); });
    m_switcher = new PageSwitcher(*m_tabs);
    new KeyboardMenus(*this);
    new AreaCycler(*this, {m_sessionBar, m_criteriaBar, m_tabs, m_dxAlertPanel, m_outgoing, m_activity, m_bandMap});
    // The settings, timers and debug windows and the about box do not exist yet. That works
    // because the menu hooks capture this and read the member pointers only when an item runs.
    buildMenus();
    m_statusLine = new StatusLine({core.announcer(), core.clockTicker(), core.cluster(), core.feed(), core.controls(), core.session(), core.settings(),
                                   core.statusClock(), core.timers(), core.sounds()},
                                  *statusBar());
    connect(m_statusLine, &StatusLine::panelSwitched, m_dxAlertPanel, &DxAlertPanel::refresh);
    m_timers = new TimersWindow(core.timers(), core.settings(), core.controls().timersWindowPlace, this);
    m_debugWindow = new DebugWindow(
        {core.debug(), core.settings(), core.settingsEditor(), core.pages(), core.link(), core.controls().debugWindowPlace}, *m_ticker, this);
    m_settingsDialog = new SettingsDialog({core.settingsEditor(), core.services(), core.criteriaEditor(), core.marks(), core.settings(), core.controls(),
                                           core.criteria(), core.bands(), core.attention(), core.controls().settingsWindowPlace,
                                           core.logFile(), core.tabs()},
                                          this);
    m_help = new HelpWindow(this);
    connect(&core.commands(), &WindowCommands::manualWanted, m_help, &HelpWindow::showManual);
    m_setup = new SetupDialog(core.stationSetup(), core.settings(), core.controls(), this);
    connect(m_setup, &SetupDialog::settingsWanted, m_settingsDialog, &SettingsDialog::setUp);
    connect(m_setup, &QDialog::accepted, m_sessionBar, &SessionBar::refresh);
    connect(m_debugWindow, &DebugWindow::settingsWanted, m_settingsDialog, &SettingsDialog::showSettings);
    connect(m_sessionBar, &SessionBar::settingsWanted, m_settingsDialog, &SettingsDialog::showSettings);
    connect(m_criteriaBar, &CriteriaBar::setdf, m_settingsDialog, &SettingsDialog::setdf);
    connect(&core.settingsEditor(), &SettingsEditor::changed, this, &MainWindow::settingsChanged);
    // The connection is to the selection model the view has now. Giving a view another model later
    // would replace its selection model, and the status line would stop following that grid.
    for (SpotGridView *view : m_tabs->gridViews()) {
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
            // Whichever cell is current, the text comes from the Call column of its row. With no
            // current row the index is invalid, the text is empty, and showSpot receives an empty
            // string.
            m_statusLine->showSpot(current.siblingAtColumn(int(GridColumn::Call)).data(Qt::ToolTipRole).toString());
        });
    }
    connect(m_statusLine, &StatusLine::timersWanted, this, [this] { showWindow(*m_timers); });
    connect(m_switcher, &PageSwitcher::chosen, this, [this](int page) { m_core.criteriaEditor().tabClicked(Page(page)); });
    auto *events = new ViewEvents({core.playback(), core.commands(), core.criteriaEditor(), core.grids(), core.switches()}, *m_terminal,
                                  m_tabs->wwv(), this);
    for (QObject *view : std::initializer_list<QObject *>{m_sentView, m_lineEditor})
        events->watchForEscape(*view);
    for (TextLinesView *view : m_tabs->textViews())
        events->watchForEscape(*view);
    // The page number travels as a dynamic property on the view; a view without it would read as
    // page 0.
    for (SpotGridView *grid : m_tabs->gridViews())
        events->watchGrid(*grid, grid->property("page").toInt());

    m_about = new AboutBox(core.controls().aboutBoxPlace, this);
    // This pass uses the controls as they stand at construction; settingsLoaded calls
    // applyControls again with the loaded ones.
    applyControls();
    // The palette change is delivered to the application object, not to this window, so the filter
    // has to sit there.
    qApp->installEventFilter(this);
    // Until the settings place them, the prompt, the about box and the other windows stand over
    // the main window.
    m_prompt.centreOver(*this);
    const QRect main = frameGeometry();
    const std::pair<QWidget *, WindowPlace *> windows[] = {{m_about, &core.controls().aboutBoxPlace},
                                                           {m_settingsDialog, &core.controls().settingsWindowPlace},
                                                           {m_timers, &core.controls().timersWindowPlace},
                                                           {m_debugWindow, &core.controls().debugWindowPlace}};
    // The size is fitted first because the centring needs the final width and height. With the
    // main window at left 100 and 1000 wide, a window 400 wide gets left 100 + 300 = 400. One 500
    // wide over a main window at left 0 and 300 wide would get -100, which is raised to 0.
    for (const auto &[window, place] : windows) {
        window->adjustSize();
        place->left = qMax(0, main.left() + (main.width() - window->width()) / 2);
        place->top = qMax(0, main.top() + (main.height() - window->height()) / 2);
    }
}

MainWindow::~MainWindow()
{
    // Going, the window hides its docks: no choice of the operator's to keep, and this window
    // is half gone by the time they tell.
    m_bandMap->blockSignals(true);
    // QObject drops its connections only in its own destructor, after this class's members are
    // gone. Cutting them here keeps a change made during the teardown from reaching
    // settingsChanged.
    m_core.settingsEditor().disconnect(this);
}

QTabWidget *MainWindow::tabs() const
{
    return m_tabs;
}

// Makes the menu bar, then the context menus. The hooks are given by position and must keep the
// order of MainMenu::WindowHooks: many share the type void(), so two swapped entries would still
// compile and run the wrong action.
void MainWindow::buildMenus()
{
    ClusterCore &c = m_core;
    const DebugMenu::Parts debug{c.settings(), c.switches(), c.commands(), c.announcer(), c.link(), c.settingsEditor()};
    const MainMenu::Parts parts{c.pages(),    c.playback(), c.logActions(), c.commands(), c.tabs(), c.settings(),
                                c.criteria(), c.controls(), c.link(),     c.attention(),   debug};
    m_menu = new MainMenu(*this, parts,
                          {[this] { close(); },
                           [this] {
                               // The place is read at each opening, so it follows whatever the
                               // settings have loaded since construction.
                               m_about->move(m_core.controls().aboutBoxPlace.left, m_core.controls().aboutBoxPlace.top);
                               m_about->exec();
                           },
                           [this](bool on) {
                               // Changing a window flag hides a visible window, hence the show()
                               // after it. That brings another show event, which m_shown keeps
                               // from starting the core twice.
                               setWindowFlag(Qt::WindowStaysOnTopHint, on);
                               show();
                           },
                           [this] { m_core.commands().findInTerminal(); },
                           [this] { m_settingsDialog->showSettings(); },
                           [this] { showWindow(*m_debugWindow); },
                           [this] { showWindow(*m_timers); },
                           [this] { m_sessionBar->connectNow(); },
                           [this] { m_sessionBar->disconnectNow(); },
                           [this] { return m_sessionBar->connectable(); },
                           [this](int by) { m_switcher->step(by); },
                           [this] { m_lineEditor->setFocus(Qt::ShortcutFocusReason); },
                           [this] { m_criteriaBar->focusAlertCalls(); },
                           [this] { showWindow(*m_bandActivity); }});
    // The menu asks connectable() which of Connect and Disconnect is on offer, so it is refreshed
    // whenever the session bar's buttons change.
    connect(m_sessionBar, &SessionBar::buttonsChanged, m_menu, &MainMenu::refresh);
    connect(&m_core.commands(), &WindowCommands::foundInTerminal, this, [this](qsizetype line, qsizetype column, qsizetype length) {
        // The Page value serves as the tab index, so the tabs must stand in the order of the enum.
        // The page is brought forward before the match is selected in it.
        m_tabs->setCurrentIndex(int(Page::Terminal));
        m_terminal->select(line, column, length);
    });
    buildPopupMenus();
}

void MainWindow::buildPopupMenus()
{
    // The lambda's capture refers to the core's LogActions itself, so it stays good after this
    // method returns.
    LogActions &actions = m_core.logActions();
    for (SpotGridView *view : m_tabs->gridViews())
        new GridMenu(*view, {m_core.logActions(), m_core.criteriaEditor(), m_core.grids(), m_core.commands(), m_core.announcer(),
                             m_core.pages(), m_core.settings(), m_core.wsjtx()});
    new TerminalMenu(*m_terminal, m_core.terminalText(), m_core.logActions(), m_core.commands(), m_core.pages());
    // List 0 holds the calls spotted and list 1 the spotters, as the fonts in applyControls show;
    // only the first acts on a chosen row here.
    connect(m_listViews[0], &ActivityListView::rowChosen, this, [&actions](int row) { actions.callSpottedClicked(row); });
}

// Starts the core at the first showing only. m_shown is set before startUp, so a show event that
// arrives while it runs returns early.
void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    m_core.lifecycle().startUp();
}

// The about box doubles as the splash. Here it is opened with show(), which returns at once and
// lets the start go on, while the menu item uses exec() and waits.
void MainWindow::showSplash(bool shown)
{
    if (!shown) {
        m_about->hide();
        return;
    }
    m_about->move(m_core.controls().aboutBoxPlace.left, m_core.controls().aboutBoxPlace.top);
    m_about->show();
}

void MainWindow::adjustToolbarButtons()
{
    m_sessionBar->adjustToolbarButtons();
}

// Brings the views into line with freshly loaded settings. The controls are applied first, so
// place, fonts and colours are set before the panels refresh.
void MainWindow::settingsLoaded()
{
    applyControls();
    m_bandMap->refresh();
    setWindowTitle(m_core.windowCaption());
    m_menu->showDebugMenu(m_core.settings().debugOn);
    m_statusLine->refresh();
    m_dxAlertPanel->refresh();
    m_menu->refresh();
    placeCallsSpotted();
    m_sessionBar->refresh();
}

void MainWindow::criteriaShown()
{
    m_criteriaBar->refresh();
    for (BandPagePanel *panel : m_tabs->bandPanels())
        panel->refresh();
    m_sessionBar->refresh();
}

void MainWindow::openSetup()
{
    m_setup->start();
}

// Renews just the views that an effect touches; effects not named here need nothing from this
// window.
void MainWindow::settingsChanged(SettingsEditor::Effect effect)
{
    using Effect = SettingsEditor::Effect;
    switch (effect) {
    case Effect::Colours:
        syncColours();
        break;
    case Effect::SidePanel:
        placeCallsSpotted();
        break;
    case Effect::GridFont:
        applyGridFont();
        break;
    case Effect::TerminalFont:
        // The text colour is stored with the terminal font, so a font change must also renew the
        // colours.
        applyTerminalFont();
        syncColours();
        break;
    case Effect::DigitalMode:
        m_tabs->combination().refresh();
        break;
    case Effect::BandSounds:
        for (BandPagePanel *panel : m_tabs->bandPanels())
            panel->refresh();
        break;
    case Effect::Debug:
    case Effect::Menu:
        m_menu->refresh();
        break;
    case Effect::Captions:
        setWindowTitle(m_core.windowCaption());
        break;
    case Effect::Criteria:
        criteriaShown();
        break;
    default:
        break;
    }
}

void MainWindow::focusTabs()
{
    m_tabs->setFocus();
}

void MainWindow::started()
{
    m_sessionBar->refresh();
    // A screen reader starts from the pages' tabs, where a sighted operator's eye goes.
    if (QAccessible::isActive())
        m_tabs->setFocus(Qt::OtherFocusReason);
    clearFocus();
}

void MainWindow::clearFocus()
{
    takeFocusFrom(*this);
}

// With m_closing already set, closeEvent goes straight to its closing branch and calls neither
// mayClose nor shutDown. The close is queued so that the caller returns before the window goes.
void MainWindow::endProgram()
{
    m_closing = true;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// show() does nothing for a window that is already open, so raising and activating bring it
// forward from behind others.
void MainWindow::showWindow(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

// Puts the side panel left (index 0) or right (index 1); insertWidget moves a widget the splitter
// already holds. With exactly two widgets, 1 - index is the other one: a panel at 1 gets stretch 0
// and the pages at 0 get 1, so the pages take the extra width.
void MainWindow::placeCallsSpotted()
{
    m_activity->setVisible(m_core.settings().sidePanelVisible);
    const int at = m_core.settings().sidePanelRight ? 1 : 0;
    if (m_splitter->indexOf(m_activity) != at)
        m_splitter->insertWidget(at, m_activity);
    m_splitter->setStretchFactor(m_splitter->indexOf(m_activity), 0);
    m_splitter->setStretchFactor(1 - m_splitter->indexOf(m_activity), 1);
}

void MainWindow::closeWithoutAsking()
{
    m_askOnClose = false;
    // Whatever the operator was being asked is answered Cancel, and nothing more is asked; the
    // close follows once the dialogs that run event loops of their own have returned.
    m_core.lifecycle().abandon();
    // Read before abandon(), which may change whether the prompt is visible.
    bool waiting = m_prompt.isVisible();
    m_prompt.abandon();
    // The call stands left of the || so that it runs even when the prompt was open; the other way
    // round, short-circuiting would leave the other windows up.
    waiting = SignalCloser::dismissOpenWindows() || waiting;
    if (waiting)
        QTimer::singleShot(0, this, &QWidget::close);
    else
        close();
}

// The first pass that may close runs shutDown and accepts at once if the sender is idle. Otherwise
// the window hides, and a later pass, brought by drained or by the timer, accepts. finished() is
// emitted only along with an accepted event.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        // Closing already: done once the goodbye notices are out, or after a few seconds.
        if (!m_core.sender().isIdle() && !m_finished) {
            event->ignore();
            return;
        }
        m_finished = true;
        event->accept();
        Q_EMIT finished();
        return;
    }
    // A refusal may be just a delay: when the operator agrees later, closeConfirmed sets
    // m_closeConfirmed and closes again.
    if (!m_closeConfirmed && !m_core.lifecycle().mayClose(m_askOnClose)) {
        event->ignore();
        return;
    }
    // Set before shutDown, so that a close request arriving during it takes the branch above and
    // does not shut down a second time.
    m_closing = true;
    m_core.lifecycle().shutDown(m_askOnClose);
    if (m_core.sender().isIdle()) {
        m_finished = true;
        event->accept();
        Q_EMIT finished();
        return;
    }
    // Ignoring the event keeps the window alive while the notices go out, and hiding it makes it
    // look closed at once. After 3000 ms m_finished lets the close through even if the sender is
    // still busy.
    event->ignore();
    hide();
    connect(&m_core.sender(), &UdpSender::drained, this, &QWidget::close);
    QTimer::singleShot(3000, this, [this] {
        m_finished = true;
        close();
    });
}

void MainWindow::applyControls()
{
    const ControlState &c = m_core.controls();
    // A width or height of zero means there is no usable saved place, and the window keeps the
    // geometry it has.
    if (c.mainWindowPlace.width > 0 && c.mainWindowPlace.height > 0) {
        // Placed by its inside, as it is saved: the frame's size is not known before the window
        // manager has framed it, so a place by the frame's corner would creep at every start.
        setGeometry(PlaceKeeper::onScreen(*this, QRect(c.mainWindowPlace.left, c.mainWindowPlace.top, c.mainWindowPlace.width, c.mainWindowPlace.height)));
    }
    // 30 pixels are added to the saved height, with 40 as the least: 60 gives 90, while 5 would
    // give 35 and becomes 40.
    m_outgoing->setFixedHeight(qMax(40, c.outgoingBoxHeight + 30));
    applyTerminalFont();
    m_listViews[0]->setFont(toQFont(c.callsSpottedFont));
    m_listViews[1]->setFont(toQFont(c.spottersFont));
    syncColours();
}

void MainWindow::takeControls()
{
    WindowPlace &place = m_core.controls().mainWindowPlace;
    // normalGeometry leaves out the frame and, for a maximized window, gives the size it returns
    // to. This matches the setGeometry call in applyControls. The values go in as top, left,
    // width, height, unlike QRect, which takes left first.
    const QRect g = normalGeometry();
    place = {g.top(), g.left(), g.width(), g.height()};
}

void MainWindow::applyTerminalFont()
{
    const QFont font = toQFont(m_core.controls().terminalFont);
    m_sentView->setFont(font);
    m_lineEditor->setFont(font);
    for (TextLinesView *view : m_tabs->textViews())
        view->setFont(font);
}

// The font goes to the view and also to its grid, which is given the palette and text colour along
// with it. Run this after a view's palette changes, or the grid keeps colours worked out from the
// old one.
void MainWindow::applyGridFont()
{
    const QFont font = toQFont(m_core.controls().gridFont, FontSize::Points);
    for (SpotGridView *view : m_tabs->gridViews()) {
        view->setFont(font);
        view->grid().setAppearance(view->palette(), font,
                                   toQColor(m_core.controls().gridFont.color, view->palette()));
    }
}

void MainWindow::syncColours()
{
    const Settings &s = m_core.settings();
    const Colour text = m_core.controls().terminalFont.color;
    // "All" colours the spot grids; the terminal is a text view like the others.
    applyViewColours(*m_sentView, s.outgoingColour, text);
    applyViewColours(*m_lineEditor, s.outgoingColour, text);
    for (TextLinesView *view : m_tabs->textViews())
        applyViewColours(*view, s.outgoingColour, text);
    // as_const keeps the loop from detaching the list, which would copy it if it is shared.
    for (ActivityListView *view : std::as_const(m_listViews))
        applyViewColours(*view, s.callsSpottedColour, clWindowText);
    for (SpotGridView *view : m_tabs->gridViews())
        applyViewColours(*view, s.incomingColour, m_core.controls().gridFont.color);
    // The grids take their font here too: the cells resolve the window colours from the grid's
    // own palette.
    applyGridFont();
}

// Sees the events of every object in the application's main thread, so the test must stay cheap.
// The event is passed on to the base class, so a palette change still reaches its other receivers.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The desktop went dark or light: the window colours follow.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        syncColours();
    return QMainWindow::eventFilter(watched, event);
}

// Clears the focus when the window becomes active by other means than a click. While the core is
// still starting, the focus is left alone.
void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (activatedWithoutClick(*this, *event) && !m_core.lifecycle().starting())
        clearFocus();
}

} // namespace kyv
