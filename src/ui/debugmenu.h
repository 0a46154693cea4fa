#pragma once

#include <QObject>

class QMenu;

namespace kyv {

class DxAnnouncer;
class LinkInterpreter;
class SettingsEditor;
class WindowCommands;
struct IntakeSwitches;
struct Settings;

// The "Debug" menu's items, built from one table; the check marks follow the core's switches,
// which may move each other.
class DebugMenu : public QObject
{
    Q_OBJECT
public:
    // What the items show and run.
    struct Parts
    {
        const Settings &settings;
        IntakeSwitches &switches;
        WindowCommands &commands;
        DxAnnouncer &announcer;
        LinkInterpreter &link;
        SettingsEditor &settingsEditor;
    };

    DebugMenu(QMenu &menu, Parts parts);

    // The check marks as the core holds them.
    void refresh();

private:
    QMenu &m_menu;
    Parts m_parts;
};

} // namespace kyv
