#pragma once

#include <QList>
#include <QMainWindow>

class QCheckBox;

namespace kyv {

class DebugLog;
class LinkInterpreter;
class PageFiles;
class SettingsEditor;
struct Settings;
struct WindowPlace;
class RefreshTicker;
class TextLinesView;

// "Test and debugging": the debug log and its filter switches. Hiding it leaves the logging on.
class DebugWindow : public QMainWindow
{
    Q_OBJECT
public:
    // What the window shows and changes.
    struct Parts
    {
        DebugLog &debug;
        Settings &settings;
        SettingsEditor &settingsEditor;
        PageFiles &pages;
        LinkInterpreter &link;
        WindowPlace &place;
    };

    DebugWindow(Parts parts, RefreshTicker &ticker, QWidget *parent = nullptr);

Q_SIGNALS:
    // "Settings" of its menu.
    void settingsWanted();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void buildMenus();

    Parts m_parts;
    TextLinesView *m_view;
    QList<QCheckBox *> m_boxes;
};

} // namespace kyv
