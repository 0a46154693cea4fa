#include "clustersession.h"

#include "config/controlstate.h"
#include "config/listfile.h"
#include "config/settings.h"
#include "diag/debuglog.h"
#include "diag/prompt.h"
#include "lines/tabset.h"
#include "link/linkmessages.h"
#include "link/udpsender.h"
#include "sessionstate.h"
#include "statusclock.h"
#include "telnetclient.h"

#include <QDir>
#include <QFile>

namespace kyv {

using LinkMessages::Program;

ClusterSession::ClusterSession(TelnetClient &TnCnx10, Settings &settings, ControlState &controls, SessionState &session,
                               StatusClock &clock, TabSet &tabs, UdpSender &sender, DebugLog &debug, Prompt &prompt,
                               const QString &folder, QObject *parent)
    : QObject(parent)
    , m_telnet(TnCnx10)
    , m_settings(settings)
    , m_controls(controls)
    , m_session(session)
    , m_clock(clock)
    , m_tabs(tabs)
    , m_sender(sender)
    , m_debug(debug)
    , m_prompt(prompt)
    , m_folder(folder)
{
    connect(&m_telnet, &TelnetClient::sessionConnected, this, &ClusterSession::sessionConnected);
    connect(&m_telnet, &TelnetClient::sessionClosed, this, &ClusterSession::sessionClosed);
}

void ClusterSession::Connect()
{
    if (m_settings.Mycall.isEmpty()) {
        if (m_prompt.AskQuestion(QStringLiteral("Enter callsign?"), QString(), true, clWindow))
            m_settings.Mycall = m_prompt.UserName().toUpper();
        if (m_prompt.AskQuestion(QStringLiteral("Enter Grid?"), QString(), true, clWindow))
            m_settings.Mygrid = m_prompt.UserName();
    }
    const QString full = m_controls.ComboBoxHost;
    if (full.isEmpty())
        return;
    const QString host = full.left(hostTextLimit);
    m_controls.ComboBoxHostItems.removeOne(full);
    m_controls.ComboBoxHostItems.prepend(host);
    m_controls.ComboBoxHost = host;
    m_wanted = true;
    m_hostFailures = 0;
    openSession();
}

void ClusterSession::openSession()
{
    m_retryIn = 0;
    const QString host = m_controls.ComboBoxHost;
    const qsizetype colon = host.indexOf(u':');
    const QString name = colon < 0 ? host : host.left(colon);
    const QString port = colon < 0 ? QStringLiteral("Telnet") : host.mid(colon + 1);
    Portedit = port.toUpper();
    m_target = name + u':' + QString::number(TelnetClient::portOf(port));
    setStatus(QStringLiteral("Connecting to ") + m_target + QStringLiteral("\u2026"), true);
    m_telnet.connectToHost(name, port);
    Q_EMIT focusTaken();
    m_tabs.showPage(Page::Terminal);
    m_sender.SendUDPMessage(m_settings.portLog, LinkMessages::connecting(Program::Log));
    m_sender.SendUDPMessage(m_settings.Portcontest, LinkMessages::connecting(Program::Contest));
    Q_EMIT toolbarChanged();
}

void ClusterSession::sessionConnected(int error)
{
    if (error != 0) {
        // No prompt: nobody may be there, and the next try comes by itself.
        m_debug.Debugdisplay(6, QStringLiteral("Telnet"), m_target + QStringLiteral(": ") + TelnetClient::reasonText(error));
        failed(TelnetClient::reasonText(error));
        return;
    }
    m_session.connected = true;
    m_clock.resetSinceLastAlert();
    m_debug.Debugdisplay(6, QStringLiteral("Telnet"), QStringLiteral("Connected"));
    setStatus(QStringLiteral("Connected to ") + m_target, true);
    m_sender.SendUDPMessage(m_settings.portLog, LinkMessages::sessionUp(Program::Log));
    m_sender.SendUDPMessage(m_settings.Portcontest, LinkMessages::sessionUp(Program::Contest));
    Q_EMIT toolbarChanged();
}

void ClusterSession::sessionClosed()
{
    m_session.connected = false;
    m_clock.InfoLabel = QStringLiteral("Disconnected");
    m_debug.Debugdisplay(6, QStringLiteral("Telnet"), QStringLiteral("Disconnected"));
    Q_EMIT toolbarChanged();
    if (m_wanted) {
        failed(QStringLiteral("connection closed"));
        return;
    }
    setStatus(QStringLiteral("Disconnected from ") + m_target, true);
}

void ClusterSession::failed(const QString &reason)
{
    m_reason = reason;
    if (!m_wanted) {
        setStatus(m_target + QStringLiteral(": ") + reason, true);
        return;
    }
    ++m_failures;
    // A station with two nodes in its list goes over to the next by itself.
    if (++m_hostFailures >= triesPerHost && m_controls.ComboBoxHostItems.size() > 1) {
        const qsizetype at = m_controls.ComboBoxHostItems.indexOf(m_controls.ComboBoxHost);
        m_controls.ComboBoxHost = m_controls.ComboBoxHostItems.at((at + 1) % m_controls.ComboBoxHostItems.size());
        m_hostFailures = 0;
    }
    const int step = qMin<int>(m_failures, int(std::size(retryDelays))) - 1;
    m_retryIn = retryDelays[step];
    setStatus(m_target + QStringLiteral(": ") + reason + QStringLiteral(", retrying in ") + QString::number(m_retryIn)
                  + QStringLiteral(" s"),
              true);
    Q_EMIT toolbarChanged();
}

void ClusterSession::tick()
{
    if (m_retryIn <= 0)
        return;
    if (--m_retryIn > 0) {
        setStatus(m_target + QStringLiteral(": ") + m_reason + QStringLiteral(", retrying in ") + QString::number(m_retryIn)
                      + QStringLiteral(" s"),
                  false);
        return;
    }
    if (m_wanted && !m_session.connected)
        openSession();
}

void ClusterSession::setStatus(const QString &text, bool newState)
{
    if (text == m_status)
        return;
    m_status = text;
    if (newState)
        Q_EMIT stateLine(text);
    Q_EMIT statusChanged();
}

void ClusterSession::Disconnect(bool logOff)
{
    // The operator's choice: nothing is retried from here on.
    m_wanted = false;
    m_retryIn = 0;
    m_failures = m_hostFailures = 0;
    if (logOff)
        Telnetsendstring(QStringLiteral("Bye"), true);
    else
        m_telnet.close();
    m_tabs.showPage(Page::Terminal);
    numberofdxtimeoutoverrides = 0;
    m_sender.SendUDPMessage(m_settings.portLog, LinkMessages::disconnecting(Program::Log));
    m_sender.SendUDPMessage(m_settings.Portcontest, LinkMessages::disconnecting(Program::Contest));
    if (!m_session.connected)
        setStatus(QStringLiteral("Disconnected"), true);
}

void ClusterSession::Login()
{
    if (m_session.connected)
        m_failures = m_hostFailures = 0; // logged in: the back-off starts afresh
    Telnetsendstring(m_settings.Mycall, true);
    m_tabs.showPage(Page::Terminal);
}

void ClusterSession::ShowDX()
{
    Telnetsendstring(m_settings.commandstringshdx, true);
    m_tabs.showPage(Page::Terminal);
}

void ClusterSession::ShowUsers()
{
    Telnetsendstring(m_settings.commandstringshusrs, true);
    m_tabs.showPage(Page::Terminal);
}

void ClusterSession::customCommand()
{
    const QString command = m_settings.Commandstringcustom;
    Telnetsendstring(command, true);
    m_tabs.showPage(Page::Terminal);
    if (!command.isEmpty() && !CbcustomcmdItems.contains(command)) {
        CbcustomcmdItems.append(command);
        CbcustomcmdItems.sort();
    }
}

bool ClusterSession::Memo1Enter(const QString &line)
{
    if (!m_telnet.isConnected()) {
        m_prompt.AskQuestion(QStringLiteral("KYV Cluster error"), QStringLiteral("Not connected to Internet"), false,
                             m_settings.clError);
        return false;
    }
    m_telnet.send(line.toLatin1() + '\n');
    if (!line.isEmpty()) {
        sentLines.removeOne(line);
        sentLines.append(line);
        if (sentLines.size() > sentLinesKept)
            sentLines.removeFirst();
    }
    addMemo1Line(line);
    return true;
}

void ClusterSession::clearMemo1()
{
    Memo1.clear();
    Q_EMIT memo1Changed();
}

void ClusterSession::addMemo1Line(const QString &line)
{
    Memo1 += line + u'\n';
    Q_EMIT memo1Changed();
}

void ClusterSession::autoLoginCheck(const QString &block)
{
    if (m_settings.flag_DXClusterAutoconnect && !m_settings.DXclusterconnectedtxt.isEmpty()
        && block.startsWith(m_settings.DXclusterconnectedtxt))
        Login();
}

void ClusterSession::hostBoxEnter()
{
    const QString text = m_controls.ComboBoxHost;
    if (text.isEmpty() || m_controls.ComboBoxHostItems.contains(text))
        return;
    if (m_controls.ComboBoxHostItems.size() >= hostListLimit)
        m_controls.ComboBoxHostItems.removeFirst();
    m_controls.ComboBoxHostItems.append(text);
}

QString ClusterSession::hostsFilePath() const
{
    return QDir(m_folder).absoluteFilePath(m_settings.Hostsini);
}

bool ClusterSession::loadHostsFile()
{
    return selectHostsFile(hostsFilePath());
}

bool ClusterSession::selectHostsFile(const QString &fileName)
{
    if (!QFile::exists(fileName)) {
        m_prompt.AskQuestion(QStringLiteral("Warning"), QStringLiteral("File does not exist"), false, m_settings.clError);
        return false;
    }
    m_controls.ComboBoxHostItems = readListFile(fileName);
    return true;
}

bool ClusterSession::saveHostsFile(const QString &fileName, QString *error)
{
    if (m_controls.ComboBoxHostItems.isEmpty())
        return true;
    return writeListFile(fileName, m_controls.ComboBoxHostItems, error);
}

void ClusterSession::Telnetsendstring(const QString &DXstring, bool Tomemo1)
{
    if (Tomemo1)
        m_debug.Debugdisplay(5, QStringLiteral("Telnet"), DXstring);
    m_telnet.send(DXstring.toLatin1() + '\n');
}

} // namespace kyv
