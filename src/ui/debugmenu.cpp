/*
 * Builds the debug menu from one table of items, some of them switches with a tick and the others
 * plain commands. An item carries a function that does its work and, for a switch, one that reads
 * its state. A trigger runs the first and then refresh(), which reads the ticks of all switches
 * anew, so the menu shows the state held elsewhere and not what was clicked.
 */
#include "debugmenu.h"

#include "alerts/dxannouncer.h"
#include "app/settingseditor.h"
#include "app/windowcommands.h"
#include "config/settings.h"
#include "lines/linerouter.h"
#include "link/linkinterpreter.h"

#include <QAction>
#include <QMenu>

namespace kyv {

namespace {
// The functions are plain pointers and get the parts as an argument, so the table can be static
// and serve any menu.
struct Item
{
    const char *submenu; // nullptr: the menu itself
    const char *caption;
    const char *objectName;
    bool (*checked)(const DebugMenu::Parts &); // nullptr: a command
    void (*trigger)(DebugMenu::Parts &, bool on);
};

// The order here is the order in the menu; a submenu stands where its first item comes. Object
// names must be unique within the menu, since refresh() finds the actions by them.
const Item kItems[] = {
    {nullptr, "On", "debugOn", [](const DebugMenu::Parts &c) { return c.settings.debugOn; }, [](DebugMenu::Parts &c, bool) { c.settingsEditor.toggleDebug(); }},
    {nullptr, "Auto event audio alarms", "autoEventAlarms",
     [](const DebugMenu::Parts &c) { return c.switches.autoAlarms; },
     [](DebugMenu::Parts &c, bool on) { c.switches.setAutoAlarms(on); }},
    {"Event audio alarms", "Line length", "lineLength", [](const DebugMenu::Parts &c) { return c.switches.lineLengthSound; },
     [](DebugMenu::Parts &c, bool on) { c.switches.lineLengthSound = on; }},
    {"Test points", "DX freq", "showBandKeys", [](const DebugMenu::Parts &c) { return c.switches.showBandKeys; },
     [](DebugMenu::Parts &c, bool on) { c.switches.showBandKeys = on; }},
    {"Test points", "Find", "findTestPoint", nullptr, [](DebugMenu::Parts &c, bool) { c.commands.findInTerminal(); }},
    {"Show", "DX alert", "showSpotsSent", [](const DebugMenu::Parts &c) { return c.announcer.showSpotsSent; },
     [](DebugMenu::Parts &c, bool on) { c.announcer.showSpotsSent = on; }},
    {"Show", "DX Spot line length", "lineNumbers", [](const DebugMenu::Parts &c) { return c.switches.lineLengthTrace; },
     [](DebugMenu::Parts &c, bool on) { c.switches.setLineLengthTrace(on); }},
    {"Show", "Time between alerts", "timeBetweenAlerts",
     [](const DebugMenu::Parts &c) { return c.switches.timeBetweenAlerts; },
     [](DebugMenu::Parts &c, bool on) { c.switches.timeBetweenAlerts = on; }},
    {nullptr, "UDP Hello", "udpHello", nullptr, [](DebugMenu::Parts &c, bool) { c.link.announceAlive(); }},
    {nullptr, "Reset", "resetSettings", nullptr, [](DebugMenu::Parts &c, bool) { c.settingsEditor.resetAll(); }},
};
} // namespace

DebugMenu::DebugMenu(QMenu &menu, Parts parts)
    : QObject(&menu)
    , m_menu(menu)
    , m_parts(parts)
{
    for (const Item &item : kItems) {
        QMenu *parent = &menu;
        if (item.submenu) {
            const QString title = QString::fromLatin1(item.submenu);
            // The title doubles as the submenu's object name, so the first "Show" item creates
            // that submenu and the later ones find it.
            parent = menu.findChild<QMenu *>(title, Qt::FindDirectChildrenOnly);
            if (!parent) {
                parent = menu.addMenu(title);
                parent->setObjectName(title);
            }
        }
        QAction *action = parent->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.objectName));
        action->setCheckable(item.checked != nullptr);
        const auto trigger = item.trigger;
        connect(action, &QAction::triggered, this, [this, trigger](bool on) {
            trigger(m_parts, on);
            // One command can change several switches, so all ticks are read again, not just this
            // one.
            refresh();
        });
    }
    refresh();
}

void DebugMenu::refresh()
{
    for (const Item &item : kItems) {
        if (!item.checked)
            continue;
        // findChild() searches the submenus too. setChecked() does not emit triggered, so setting
        // a tick does not run the item's function.
        if (QAction *action = m_menu.findChild<QAction *>(QString::fromLatin1(item.objectName)))
            action->setChecked(item.checked(m_parts));
    }
}

} // namespace kyv
