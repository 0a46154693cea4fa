#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace kyv {

class ClusterSession;
class PageFiles;

// The "Outgoing" box: what was sent to the node, and one line edited here before Enter sends
// it whole. Up and Down bring back the lines sent before.
class OutgoingBox : public QWidget
{
    Q_OBJECT
public:
    OutgoingBox(ClusterSession &cluster, PageFiles &pages, QWidget *parent = nullptr);

    QPlainTextEdit *history() const { return m_history; }
    QLineEdit *editor() const { return m_edit; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void send();
    void recall(int step);

    ClusterSession &m_cluster;
    QPlainTextEdit *m_history;
    QLineEdit *m_edit;
    qsizetype m_recalled = -1; // index into the sent lines while recalling; -1: none
    QString m_draft;            // what was typed before recalling began
};

} // namespace kyv
