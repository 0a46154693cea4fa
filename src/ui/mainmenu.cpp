/*
 * Builds the menu bar of the main window, mostly from the table kItems, and adds the Columns,
 * Internet, Debug and Help menus in code. menuFor finds a menu by its titles or makes it, so the
 * first mention of a menu decides its place. A chosen table item runs its function with the parts
 * and hooks, and then refresh brings the marks and the Connect and Disconnect items in line with
 * the real state. Actions are found again by object name, so the names in the table and in refresh
 * must agree.
 */
#include "mainmenu.h"

#include "app/settingseditor.h"
#include "app/windowcommands.h"
#include "base/tabset.h"
#include "config/controlstate.h"
#include "config/settings.h"
#include "criteria/criteria.h"
#include "diag/attention.h"
#include "link/linkinterpreter.h"
#include "link/logactions.h"
#include "pages/pagefiles.h"
#include "pages/playback.h"
#include "debugmenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace kyv {

namespace {
// What an item's function gets to work with. It is made for one call and refers to members of
// MainMenu, so a function must not keep it.
struct Context
{
    MainMenu::Parts &parts;
    MainMenu::WindowHooks &hooks;
};

// One row of the menu table. The functions are plain pointers, so a lambda in the table cannot
// capture anything and reaches the program through its arguments only.
struct Item
{
    const char *menu; // "Window/Tabs": a submenu; "": an item of the menu bar itself
    const char *caption; // "-": a separator
    const char *objectName;
    // One or more key sequences parted by "; ", or nullptr for none.
    const char *shortcut;
    bool checkable;
    bool (*checked)(const MainMenu::Parts &); // nullptr: the item keeps its own mark
    // nullptr only for a separator, which is never connected. For an item that is not checkable,
    // on is false.
    void (*run)(Context &, bool on);
};

// Success is silent; a failure shows the text that the pages filled in.
void saveAll(Context &c, bool)
{
    QString error;
    if (!c.parts.pages.saveAll(&error))
        c.parts.attention.error(QStringLiteral("KYV Cluster error"), error, c.parts.settings.errorColour);
}

// The order of the rows is the order in the menus. A separator must name a menu, since the menu
// bar itself has no place for one. A row with a checked function needs an object name found
// nowhere else in the window, as refresh looks it up. The WWFF item ignores its new mark and
// toggles the state instead; refresh then shows the result. The band map item passes the present
// band along so that only the visibility changes.
const Item kItems[] = {
    {"&File", "&Connect", "connect", "F9", false, nullptr, [](Context &c, bool) { c.hooks.connect(); }},
    {"&File", "&Disconnect", "disconnect", "Shift+F9", false, nullptr, [](Context &c, bool) { c.hooks.disconnect(); }},
    {"&File", "-", nullptr, nullptr, false, nullptr, nullptr},
    {"&File", "Save page to file", "saveShownPage", "Ctrl+S", false, nullptr, [](Context &c, bool) { c.parts.pages.saveShownPage(); }},
    {"&File", "Playback", "playback", nullptr, false, nullptr, [](Context &c, bool) { c.parts.playback.choosePlayback(); }},
    {"&File", "Save All", "saveAll", "Ctrl+Shift+S", false, nullptr, saveAll},
    {"&File", "-", nullptr, nullptr, false, nullptr, nullptr},
    {"&File", "Se&ttings...", "settings", "Ctrl+,", false, nullptr, [](Context &c, bool) { c.hooks.settings(); }},
    {"&File", "-", nullptr, nullptr, false, nullptr, nullptr},
    {"&File", "E&xit", "exit", "Ctrl+Q", false, nullptr, [](Context &c, bool) { c.hooks.exit(); }},
    {"&Search", "Find", "find", "Ctrl+F", false, nullptr, [](Context &c, bool) { c.hooks.find(); }},
    {"&Scenarios", "WWFF Alert ", "wwffAlert", nullptr, true, [](const MainMenu::Parts &c) { return c.controls.wwffAlert; },
     [](Context &c, bool) { c.parts.logActions.toggleWwffAlert(); }},
    {"", "&Settings", "settingsMenu", nullptr, false, nullptr, [](Context &c, bool) { c.hooks.settings(); }},
    {"", "&Test", "test", nullptr, false, nullptr, [](Context &c, bool) { c.hooks.debugWindow(); }},
    {"", "T&imers", "timers", nullptr, false, nullptr, [](Context &c, bool) { c.hooks.timers(); }},
    {"&Window", "Clear all", "clearAll", nullptr, false, nullptr, [](Context &c, bool) { c.parts.commands.confirmClearAll(); }},
    {"&Window", "Stay on top", "stayOnTop", nullptr, true, nullptr, [](Context &c, bool on) { c.hooks.stayOnTop(on); }},
    {"&Window", "&Band map", "bandMap", "F6", true, [](const MainMenu::Parts &c) { return c.settings.bandMapVisible; },
     [](Context &c, bool on) { c.parts.debug.settingsEditor.setBandMap(on, c.parts.settings.bandMapBand); }},
    {"&Window", "Band a&ctivity", "bandActivity", nullptr, false, nullptr, [](Context &c, bool) { c.hooks.bandActivity(); }},
    {"&Window", "-", nullptr, nullptr, false, nullptr, nullptr},
    // Ctrl+Tab as in a browser; Ctrl+PgDown as in most tabbed programs. X takes the Shift of
    // Ctrl+Shift+Tab into its key: it arrives as Ctrl+Backtab.
    {"&Window", "&Next page", "nextPage", "Ctrl+PgDown; Ctrl+Tab", false, nullptr, [](Context &c, bool) { c.hooks.stepPage(1); }},
    {"&Window", "&Previous page", "previousPage", "Ctrl+PgUp; Ctrl+Shift+Backtab; Ctrl+Backtab", false, nullptr,
     [](Context &c, bool) { c.hooks.stepPage(-1); }},
    {"&Window", "Go to the &outgoing line", "goToOutgoing", "Ctrl+L", false, nullptr, [](Context &c, bool) { c.hooks.focusOutgoing(); }},
    {"&Window", "Go to the &alert calls", "goToAlertCalls", "Ctrl+Shift+A", false, nullptr,
     [](Context &c, bool) { c.hooks.focusAlertCalls(); }},
    {"&Window", "-", nullptr, nullptr, false, nullptr, nullptr},
    {"&Window/Tabs", "Autoswitch tabs", "autoSwitchPages", nullptr, true,
     [](const MainMenu::Parts &c) { return c.tabs.autoSwitchTabs; },
     [](Context &c, bool on) { c.parts.tabs.autoSwitchTabs = on; }},
    {"&Window/Tabs", "Autoswitch autoreset", "autoSwitchReset", nullptr, true,
     [](const MainMenu::Parts &c) { return c.tabs.autoSwitchReset; },
     [](Context &c, bool on) { c.parts.tabs.autoSwitchReset = on; }},
    {"&Window/Tabs", "Reset all spot counters", "resetSpotCounters", nullptr, false, nullptr,
     [](Context &c, bool) { c.parts.tabs.resetAllCounts(); }},
    {"&Window/Tabs", "Spot counters", "spotCounters", nullptr, true,
     [](const MainMenu::Parts &c) { return c.settings.spotCounters; }, [](Context &c, bool) { c.parts.debug.settingsEditor.toggleSpotCounters(); }},
};
// The Internet menu: link numbers of [Internet] in the menu's order; -1 a separator, -2 and -3
// the QRZ look-up and the QRZ home page.
constexpr int kInternet[] = {-2, 7, 1, 2, 3, 12, -1, 5, 8, 4, -3, 13, 11, 6, -1, 10, 9, -1, 0};
} // namespace

MainMenu::MainMenu(QMainWindow &window, Parts parts, WindowHooks hooks)
    : QObject(&window)
    , m_window(window)
    , m_parts(parts)
    , m_hooks(std::move(hooks))
{
    for (const Item &item : kItems) {
        // The empty path must not reach menuFor, which would make a menu without a title; nullptr
        // stands for the menu bar.
        QMenu *menu = *item.menu ? menuFor(item.menu) : nullptr;
        if (qstrcmp(item.caption, "-") == 0) {
            menu->addSeparator();
            continue;
        }
        const QString caption = QString::fromUtf8(item.caption);
        QAction *action = menu ? menu->addAction(caption) : m_window.menuBar()->addAction(caption);
        action->setObjectName(QString::fromLatin1(item.objectName));
        action->setCheckable(item.checkable);
        if (item.shortcut) {
            // "Ctrl+PgDown; Ctrl+Tab" becomes two sequences, and either one triggers the action.
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(item.shortcut)));
            // The shortcut works while its menu is hidden.
            m_window.addAction(action);
        }
        const auto run = item.run;
        // triggered comes from a user's choice or a shortcut, not from setChecked, so the refresh
        // below cannot run items again.
        connect(action, &QAction::triggered, this, [this, run](bool on) {
            Context context{m_parts, m_hooks};
            run(context, on);
            // Qt has already flipped the mark of a checkable item; this sets it back if the
            // function did not change the state to match.
            refresh();
        });
    }
    QMenu *scenarios = menuFor("&Scenarios");
    scenarios->setObjectName(QStringLiteral("scenarios"));
    // The caption in the table stands only until the menu first opens; from then on it follows the
    // criteria, so the words "WWFF" give "WWFF alert".
    connect(scenarios, &QMenu::aboutToShow, this, [this] {
        if (auto *wwff = m_window.findChild<QAction *>(QStringLiteral("wwffAlert")))
            wwff->setText(m_parts.criteria.commentWords + QStringLiteral(" alert"));
    });
    // The state behind these marks can change without the menu, so they are read again on opening.
    connect(menuFor("&Window/Tabs"), &QMenu::aboutToShow, this, &MainMenu::refresh);
    connect(&m_parts.link, &LinkInterpreter::wwffAlertTicked, this, &MainMenu::refresh);

    // Menus not named in the table join the bar in the order of these calls: View, Internet,
    // Debug, Help.
    buildColumnsMenu();
    buildInternetMenu();
    m_debug = menuFor("&Debug");
    m_debug->setObjectName(QStringLiteral("debugMenu"));
    // Must exist before the first refresh at the end of the constructor, which calls it without a
    // test for null.
    m_debugItems = new DebugMenu(*m_debug, m_parts.debug);
    QMenu *help = menuFor("&Help");
    QAction *about = help->addAction(QStringLiteral("&About"), this, [this] { m_hooks.about(); });
    about->setObjectName(QStringLiteral("about"));
    QAction *manual = help->addAction(QStringLiteral("Help"), this, [this] { m_parts.commands.openManual(); });
    manual->setObjectName(QStringLiteral("manual"));
    manual->setShortcut(QKeySequence::HelpContents);
    // As with the table's shortcuts, the window needs the action itself for the key to work while
    // the menu is closed.
    m_window.addAction(manual);
    connect(menuFor("&File"), &QMenu::aboutToShow, this, &MainMenu::refresh);
    refresh();
}

// The number i is at once the place in kOptionalColumns, in the menu and in columnsShown. Another
// action or a separator put before or among these would shift the marks set on opening.
void MainMenu::buildColumnsMenu()
{
    QMenu *columns = menuFor("&View/&Columns");
    columns->setObjectName(QStringLiteral("columns"));
    columns->setToolTipsVisible(true);
    for (int i = 0; i < optionalColumnCount; ++i) {
        const QString name = QString::fromLatin1(kOptionalColumns[size_t(i)].key);
        QAction *action = columns->addAction(name);
        // Blanks are dropped from the key, so a key "A B" would give the object name "ColumnA B"
        // without its blank, "ColumnAB".
        action->setObjectName(QStringLiteral("Column") + QString(name).remove(u' '));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this,
                [this, i](bool on) { m_parts.debug.settingsEditor.setColumnShown(i, on); });
    }
    // The marks are read from the settings each time the menu opens, so a column switched
    // elsewhere shows correctly.
    connect(columns, &QMenu::aboutToShow, this, [this, columns] {
        const QList<QAction *> actions = columns->actions();
        for (int i = 0; i < optionalColumnCount && i < actions.size(); ++i)
            actions[i]->setChecked(m_parts.settings.columnsShown[size_t(i)]);
    });
}

// Goes through kInternet in order. The numbers from 0 up are places in the settings' links, so
// that list must reach at least 13, the highest number used; no range is checked here.
void MainMenu::buildInternetMenu()
{
    QMenu *internet = menuFor("&Internet");
    for (const int n : kInternet) {
        if (n == -1) {
            internet->addSeparator();
            continue;
        }
        // Starts without a caption: the QRZ items get a fixed one below, the links get theirs when
        // the menu opens.
        QAction *action = internet->addAction(QString());
        if (n == -2) {
            action->setText(QStringLiteral("Look up call on [QRZ.com]"));
            action->setObjectName(QStringLiteral("lookUpOnQrz"));
            connect(action, &QAction::triggered, this, [this] { m_parts.commands.lookUpOnQrz(); });
        } else if (n == -3) {
            action->setText(QStringLiteral("QRZ.com"));
            action->setObjectName(QStringLiteral("qrz"));
            connect(action, &QAction::triggered, this, [this] { m_parts.commands.openQrz(); });
        } else {
            action->setObjectName(n == WindowCommands::adjustSystemTimeLink ? QStringLiteral("adjustSystemTime")
                                                                            : QStringLiteral("URL%1").arg(n));
            // Marks the action as a link. The caption update reads the number back and passes over
            // separators and the QRZ items, which have no such property.
            action->setProperty("link", n);
            connect(action, &QAction::triggered, this, [this, n] { m_parts.commands.openLink(n); });
        }
    }
    // Captions are settings: the menu shows them as they are when it opens.
    connect(internet, &QMenu::aboutToShow, this, [this, internet] {
        for (QAction *action : internet->actions()) {
            const QVariant link = action->property("link");
            if (link.isValid())
                action->setText(m_parts.settings.links[size_t(link.toInt())].caption);
        }
    });
}

// Walks the path title by title: "&Window/Tabs" finds or makes "&Window" in the bar, then "Tabs"
// inside it. Titles are compared with their ampersands, so "Window" would make a second menu
// beside "&Window". Only direct children are searched, so a submenu of the same title deeper down
// is not taken for the one meant.
QMenu *MainMenu::menuFor(const char *path)
{
    QMenu *menu = nullptr;
    for (const QString &title : QString::fromLatin1(path).split(u'/')) {
        const auto children = menu ? menu->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)
                                   : m_window.menuBar()->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
        QMenu *found = nullptr;
        for (QMenu *child : children) {
            if (child->title() == title)
                found = child;
        }
        if (!found)
            found = menu ? menu->addMenu(title) : m_window.menuBar()->addMenu(title);
        menu = found;
    }
    return menu;
}

// Copies the program's state into the menu and never the other way: setChecked does not trigger an
// action. Items without a checked function are passed over, so "Stay on top" keeps the mark the
// user gave it.
void MainMenu::refresh()
{
    for (const Item &item : kItems) {
        if (!item.checked)
            continue;
        if (auto *action = m_window.findChild<QAction *>(QString::fromLatin1(item.objectName)))
            action->setChecked(item.checked(m_parts));
    }
    m_debugItems->refresh();
    // Connect and Disconnect as the button row offers them.
    if (auto *connect = m_window.findChild<QAction *>(QStringLiteral("connect")))
        connect->setEnabled(m_hooks.connectable());
    // Both ask the same hook, so after a refresh exactly one of the two can be chosen.
    if (auto *disconnect = m_window.findChild<QAction *>(QStringLiteral("disconnect")))
        disconnect->setEnabled(!m_hooks.connectable());
}

void MainMenu::showDebugMenu(bool shown)
{
    // A menu in the bar is shown through its action; hiding that takes the title away and keeps
    // the menu and its items for later.
    m_debug->menuAction()->setVisible(shown);
}

} // namespace kyv
