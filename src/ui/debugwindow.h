#pragma once

#include <QList>
#include <QMainWindow>

class QCheckBox;

namespace kyv {

class ClusterCore;
class RefreshTicker;
class TextLinesView;

// "Test and debugging": the debug log and its filter switches. Hiding it leaves the logging on.
class DebugWindow : public QMainWindow
{
    Q_OBJECT
public:
    DebugWindow(ClusterCore &core, RefreshTicker &ticker, QWidget *parent = nullptr);

Q_SIGNALS:
    // "Settings" of its menu.
    void settingsWanted();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void buildMenus();

    ClusterCore &m_core;
    TextLinesView *m_view;
    QList<QCheckBox *> m_boxes;
};

} // namespace kyv
