#pragma once

#include "app/settingseditor.h"
#include "app/windowsteps.h"
#include "qtdesktop.h"
#include "filedialogs.h"

#include <QMainWindow>

class QCheckBox;
class QGroupBox;
class QMenu;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;

namespace kyv {

class AboutBox;
class ActivityPanel;
class StatusLine;
class TimersWindow;
class DebugWindow;
class SettingsDialog;
class CombinationPanel;
class MainMenu;
class PageTabs;
class BandMapDock;
class BandActivityWindow;
class DxAlertPanel;
class SessionBar;
class SetupDialog;
class HelpWindow;
class PageSwitcher;
class ActivityListView;
class ClusterCore;
class BandPagePanel;
enum class Page : int;
class CriteriaBar;
class RefreshTicker;
class SpotGridView;
class TextLinesView;
class UserDialog;

// The main window: the pages of received text and spots, the side lists and the outgoing box.
class MainWindow : public QMainWindow, private WindowSteps
{
    Q_OBJECT
public:
    MainWindow(ClusterCore &core, UserDialog &prompt, QWidget *parent = nullptr);
    ~MainWindow() override;

    QTabWidget *tabs() const;
    AboutBox *aboutBox() const { return m_about; }

public Q_SLOTS:
    // Closes as a confirmed close does, without asking (the session is ending).
    void closeWithoutAsking();

Q_SIGNALS:
    // The window has closed for good: the program may end.
    void finished();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // A saved place fitted to the screen it lands on.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildPopupMenus();
    void showSplash(bool shown) override;
    void adjustToolbarButtons() override;
    void settingsLoaded() override;
    void criteriaShown() override;
    void openSetup() override;
    void focusTabs() override;
    void started() override;
    void takeControls() override;
    void endProgram() override;
    void clearFocus();
    void placeCallsSpotted();
    void showWindow(QWidget &window);
    // The views follow a change made in the settings dialog.
    void settingsChanged(SettingsEditor::Effect effect);
    // Shows the options that live in controls, and takes them back before a save.
    void applyControls();
    void applyTerminalFont();
    void applyGridFont();
    void syncColours();

    ClusterCore &m_core;
    UserDialog &m_prompt;
    AboutBox *m_about = nullptr;
    PageTabs *m_tabs = nullptr;
    BandMapDock *m_bandMap = nullptr;
    BandActivityWindow *m_bandActivity = nullptr;
    TextLinesView *m_terminal = nullptr;
    QList<ActivityListView *> m_listViews;
    QGroupBox *m_outgoing = nullptr;
    QPlainTextEdit *m_sentView = nullptr;
    QLineEdit *m_lineEditor = nullptr;
    QLabel *m_sessionStatus = nullptr;
    bool m_shown = false;
    bool m_closing = false;
    bool m_askOnClose = true;
    bool m_closeConfirmed = false; // the operator said yes to "Are you sure?"
    bool m_finished = false;
    MainMenu *m_menu = nullptr;
    FileDialogs m_fileDialogs;
    QtDesktop m_desktop;
    SessionBar *m_sessionBar = nullptr;
    SetupDialog *m_setup = nullptr;
    HelpWindow *m_help = nullptr;
    PageSwitcher *m_switcher = nullptr;
    CriteriaBar *m_criteriaBar = nullptr;
    DxAlertPanel *m_dxAlertPanel = nullptr;
    StatusLine *m_statusLine = nullptr;
    TimersWindow *m_timers = nullptr;
    DebugWindow *m_debugWindow = nullptr;
    SettingsDialog *m_settingsDialog = nullptr;
    QSplitter *m_splitter = nullptr;
    ActivityPanel *m_activity = nullptr;
    RefreshTicker *m_ticker = nullptr;
};

} // namespace kyv
