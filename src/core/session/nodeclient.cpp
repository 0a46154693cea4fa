/*
 * Turns a client's raw bytes into a login and commands, and queues the replies for the socket's
 * owner to write. take() cuts the input into lines, line() treats them as login attempts until one
 * gives a call, and command() answers the rest, asking Node for spots and the time. Nothing is
 * written here: the owner must empty waiting() after each call.
 */
#include "nodeclient.h"

#include "spot/spottext.h"

#include <QLocale>

namespace kyv {

namespace {

QString callOfLogin(const QString &line)
{
    QString call = line.trimmed().section(u' ', 0, 0).toUpper().left(20);
    for (const QChar c : std::as_const(call)) {
        // Latin-1 letters such as É pass isLetterOrNumber(), hence the ASCII test. "ab1cd/p x"
        // gives "AB1CD/P"; an empty result means refused.
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'/' && c != u'-')
            return {};
    }
    return call;
}

} // namespace

NodeClient::NodeClient(Node &node)
    : m_node(node)
{
}

void NodeClient::greet()
{
    send(QStringLiteral("Hello, this is the local node of KYVCluster."));
    // The prompt has no line end, so send() does not fit.
    m_waiting.push_back("login: ");
}

void NodeClient::take(const QByteArray &bytes)
{
    if (m_leaving)
        return;
    m_input += bytes.left(inputLimit);
    // A line that never ends is cut: what a client sends costs no more than this.
    if (m_input.size() > inputLimit)
        m_input = m_input.right(lineLimit);
    qsizetype end = 0;
    while (!m_leaving && (end = m_input.indexOf('\n')) >= 0) {
        const QByteArray raw = m_input.left(qMin<qsizetype>(end, lineLimit));
        // The whole line goes, so the tail of an overlong one is not taken for another command.
        m_input.remove(0, end + 1);
        line(withoutControls(QString::fromLatin1(raw)).trimmed());
    }
}

void NodeClient::line(const QString &text)
{
    if (!isLoggedIn()) {
        // Storing a call is the login itself: isLoggedIn() only tests whether it is empty.
        m_call = callOfLogin(text);
        if (!isLoggedIn()) {
            m_waiting.push_back("login: ");
            return;
        }
        send(QStringLiteral("Hello ") + m_call + QStringLiteral(", this is KYVCLUSTER"));
        sendPrompt();
        return;
    }
    command(text);
}

void NodeClient::command(const QString &text)
{
    const QString lower = text.toLower();
    if (lower == u"bye" || lower == u"quit" || lower == u"b" || lower == u"q") {
        send(QStringLiteral("73"));
        m_leaving = true;
        return;
    }
    if (lower.startsWith(u"sh/dx") || lower.startsWith(u"show/dx")) {
        bool ok = false;
        const int asked = lower.section(u' ', 1, 1).toInt(&ok);
        // "sh/dx" lists 30, "sh/dx 50" lists 50, "sh/dx 500" lists 200.
        for (const QString &spot : m_node.newestSpotLines(qBound(1, ok ? asked : 30, listedLimit)))
            send(spot);
    } else if (lower.startsWith(u"dx ")) {
        // Cut from the text as typed, not from the lower-case copy.
        if (m_node.sendSpot(QStringLiteral("DX ") + text.mid(3).trimmed()))
            send(QStringLiteral("Sent to the node"));
        else
            send(QStringLiteral("Not logged in to the node: the spot is not sent"));
    } else if (!text.isEmpty()) {
        send(text.left(40) + QStringLiteral(": not available on this node"));
    }
    sendPrompt();
}

void NodeClient::sendPrompt()
{
    send(m_call + QStringLiteral(" de KYVCLUSTER ")
         + QLocale::c().toString(m_node.nowUtc(), QStringLiteral("d-MMM-yyyy HHmm")) + QStringLiteral("Z >"));
}

void NodeClient::sendSpotLine(const QByteArray &line)
{
    if (isLoggedIn() && !m_leaving)
        queue(line);
}

void NodeClient::send(const QString &line)
{
    queue(line.toLatin1() + "\r\n");
}

void NodeClient::queue(QByteArray line)
{
    m_waiting.push_back(std::move(line));
    if (int(m_waiting.size()) <= queueLimit)
        return;
    while (int(m_waiting.size()) > queueLimit)
        m_waiting.pop_front();
    if (!m_toldDropped) {
        m_toldDropped = true;
        m_waiting.push_back("Your connection is slow: older spots were left out\r\n");
    }
}

} // namespace kyv
