#pragma once

#include "debugmenu.h"

#include <QObject>

#include <functional>

class QMainWindow;
class QMenu;

namespace kyv {

struct ControlState;
struct Criteria;
class LinkInterpreter;
class LogActions;
class PageFiles;
class Playback;
class Attention;
class TabSet;
class WindowCommands;
struct Settings;

// The main window's menu bar, built from one table of items: caption, objectName, shortcut,
// the check mark it shows and the core operation it runs.
class MainMenu : public QObject
{
    Q_OBJECT
public:
    // What the window itself does for some items.
    struct WindowHooks
    {
        std::function<void()> exit;
        std::function<void()> about;
        std::function<void(bool)> stayOnTop;
        std::function<void()> find;
        std::function<void()> settings;
        std::function<void()> debugWindow;
        std::function<void()> timers;
        std::function<void()> connect;
        std::function<void()> disconnect;
        // Whether Connect (rather than Disconnect) is what the session offers now.
        std::function<bool()> connectable;
        std::function<void(int by)> stepPage;
        std::function<void()> focusOutgoing;
        std::function<void()> focusAlertCalls;
        std::function<void()> bandActivity;
    };

    // What the items show and run.
    struct Parts
    {
        PageFiles &pages;
        Playback &playback;
        LogActions &logActions;
        WindowCommands &commands;
        TabSet &tabs;
        const Settings &settings;
        const Criteria &criteria;
        const ControlState &controls;
        LinkInterpreter &link;
        Attention &attention;
        DebugMenu::Parts debug;
    };

    MainMenu(QMainWindow &window, Parts parts, WindowHooks hooks);

    // Check marks and the Debug menu as the core holds them; the Debug menu is shown only when
    // the debug flag is on (decided once, at the first showing).
    void refresh();
    void showDebugMenu(bool shown);

private:
    QMenu *menuFor(const char *path);
    void buildInternetMenu();
    void buildColumnsMenu();

    QMainWindow &m_window;
    Parts m_parts;
    WindowHooks m_hooks;
    QMenu *m_debug = nullptr;
    DebugMenu *m_debugItems = nullptr;
};

} // namespace kyv
