/*
 * Shows the session's record of sent lines above a one-line editor and hands each finished line to
 * the cluster session. The session holds both the record and the list of sent lines: the box
 * copies the record at each change and reads the list directly while recalling. An event filter on
 * the editor turns Up and Down into steps through that list. A position and a saved draft carry
 * the recall from key to key, and a line sent or a password prompt ends it.
 */
#include "outgoingbox.h"

#include "accessiblename.h"

#include "clearsavemenu.h"
#include "pages/pagefiles.h"
#include "session/clustersession.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kyv {

OutgoingBox::OutgoingBox(ClusterSession &cluster, PageFiles &pages, QWidget *parent)
    : QWidget(parent)
    , m_cluster(cluster)
{
    m_history = new QPlainTextEdit;
    m_history->setObjectName(QStringLiteral("outgoingHistory"));
    m_history->setReadOnly(true);
    // The mouse can still select and copy here, but Tab passes it by.
    m_history->setFocusPolicy(Qt::ClickFocus);
    addClearSaveMenu(*m_history, [&cluster] { cluster.clearEcho(); }, [&pages] { pages.saveSentLines(); });
    m_edit = new QLineEdit;
    m_edit->setObjectName(QStringLiteral("outgoingLine"));
    m_edit->setPlaceholderText(QStringLiteral("Type a line for the node, Enter sends it; Up and Down recall"));
    m_edit->setToolTip(QStringLiteral("A line for the node: Enter sends it, Up and Down recall earlier ones (Ctrl+L comes here)"));
    setAccessibleCaption(*m_history, QStringLiteral("Outgoing"));
    setAccessibleCaption(*m_edit, QStringLiteral("Line for the node"));
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::returnPressed, this, &OutgoingBox::send);
    connect(&cluster, &ClusterSession::echoChanged, this, [this] {
        m_history->setPlainText(m_cluster.echoText);
        // setPlainText leaves the view at the top, so the cursor goes to the end to keep the
        // newest line in sight.
        m_history->moveCursor(QTextCursor::End);
    });
    // A password goes unseen: nothing of it shows, and Up does not bring it back.
    connect(&cluster, &ClusterSession::passwordAsked, this, [this](bool asked) {
        m_edit->clear();
        m_recalled = -1;
        m_edit->setEchoMode(asked ? QLineEdit::Password : QLineEdit::Normal);
        m_edit->setPlaceholderText(asked ? QStringLiteral("The node asks for your password: type it, Enter sends it")
                                         : QStringLiteral("Type a line for the node, Enter sends it; Up and Down recall"));
        if (asked)
            m_edit->setFocus(Qt::OtherFocusReason);
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // Two lines of what was sent, scrolled back at will: the grids above get the height.
    m_history->setFixedHeight(m_history->fontMetrics().lineSpacing() * 2 + int(m_history->document()->documentMargin()) * 2
                              + m_history->frameWidth() * 2);
    layout->addWidget(m_history, 1);
    layout->addWidget(m_edit);
}

void OutgoingBox::send()
{
    // Kept when there is no session, so the operator can send it once connected.
    if (!m_cluster.sendEdited(m_edit->text()))
        return;
    m_edit->clear();
    m_recalled = -1;
}

void OutgoingBox::recall(int step)
{
    const QStringList &sent = m_cluster.sentLines;
    if (sent.isEmpty())
        return;
    // Recalling starts one past the newest line: with three lines sent, the first Up goes from 3
    // to 2, the newest. Down has nowhere to go before that.
    if (m_recalled < 0) {
        if (step > 0)
            return;
        m_draft = m_edit->text();
        m_recalled = sent.size();
    }
    const qsizetype next = m_recalled + step;
    if (next < 0)
        return;
    if (next >= sent.size()) {
        m_recalled = -1;
        m_edit->setText(m_draft);
        return;
    }
    m_recalled = next;
    m_edit->setText(sent.at(next));
}

bool OutgoingBox::eventFilter(QObject *watched, QEvent *event)
{
    // The arrows are taken from the editor even when nothing is recalled. While a password is
    // awaited they are left alone, so no sent line lands in the hidden text.
    if (watched == m_edit && event->type() == QEvent::KeyPress && !m_cluster.awaitingPassword()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            recall(key == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kyv
