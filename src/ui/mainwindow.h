#pragma once

#include <QMainWindow>
#include <QSet>

class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace kyv {

class ClusterCore;
class TextMirror;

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
    QPlainTextEdit *textPage(const QString &name);
    void scheduleRefresh();
    void refresh();

    ClusterCore &m_core;
    QTabWidget *m_tabs = nullptr;
    QPlainTextEdit *m_terminal = nullptr;
    QLabel *m_callsCount = nullptr;
    QLabel *m_spottersCount = nullptr;
    QSet<int> m_dirtyCaptions;
    bool m_refreshScheduled = false;
};

} // namespace kyv
