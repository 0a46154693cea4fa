#pragma once

#include <QMainWindow>
#include <QSet>

class QLabel;
class QTabWidget;

namespace kyv {

class ClusterCore;
class RefreshTicker;
class TextLinesView;

// The main window: the pages of received text and spots, the side lists and the outgoing box.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(ClusterCore &core, QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildSidePanel();
    void scheduleRefresh();
    void refresh();

    ClusterCore &m_core;
    QTabWidget *m_tabs = nullptr;
    TextLinesView *m_terminal = nullptr;
    QLabel *m_callsCount = nullptr;
    QLabel *m_spottersCount = nullptr;
    QSet<int> m_dirtyCaptions;
    RefreshTicker *m_ticker = nullptr;
    bool m_refreshWanted = false;
};

} // namespace kyv
