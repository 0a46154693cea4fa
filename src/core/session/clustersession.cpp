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

    const qsizetype colon = host.indexOf(u':');
    const QString name = colon < 0 ? host : host.left(colon);
    const QString port = colon < 0 ? QStringLiteral("Telnet") : host.mid(colon + 1);
    Portedit = port.toUpper();
    m_telnet.connectToHost(name, port);
    m_tabs.showPage(int(Page::Terminal));
    m_sender.SendUDPMessage(m_settings.portLog, LinkMessages::connecting(Program::Log));
    m_sender.SendUDPMessage(m_settings.Portcontest, LinkMessages::connecting(Program::Contest));
    Q_EMIT toolbarChanged();
}

void ClusterSession::sessionConnected(int error)
{
    if (error != 0) {
        m_prompt.AskQuestion(QStringLiteral("KYV Cluster error"), QStringLiteral("Unable to connect"), false, m_settings.clError);
        return;
    }
    m_session.connected = true;
    m_clock.resetSinceLastAlert();
    m_debug.Debugdisplay(6, QStringLiteral("Telnet"), QStringLiteral("Connected"));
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
}

void ClusterSession::Disconnect(bool logOff)
{
    if (logOff)
        Telnetsendstring(QStringLiteral("Bye"), true);
    else
        m_telnet.close();
    m_tabs.showPage(int(Page::Terminal));
    numberofdxtimeoutoverrides = 0;
    m_sender.SendUDPMessage(m_settings.portLog, LinkMessages::disconnecting(Program::Log));
    m_sender.SendUDPMessage(m_settings.Portcontest, LinkMessages::disconnecting(Program::Contest));
}

void ClusterSession::Login()
{
    Telnetsendstring(m_settings.Mycall, true);
    m_tabs.showPage(int(Page::Terminal));
}

void ClusterSession::ShowDX()
{
    Telnetsendstring(m_settings.commandstringshdx, true);
    m_tabs.showPage(int(Page::Terminal));
}

void ClusterSession::ShowUsers()
{
    Telnetsendstring(m_settings.commandstringshusrs, true);
    m_tabs.showPage(int(Page::Terminal));
}

void ClusterSession::customCommand()
{
    const QString command = m_settings.Commandstringcustom;
    Telnetsendstring(command, true);
    m_tabs.showPage(int(Page::Terminal));
    if (!command.isEmpty() && !CbcustomcmdItems.contains(command)) {
        CbcustomcmdItems.append(command);
        CbcustomcmdItems.sort();
    }
}

bool ClusterSession::Memo1KeyPress(QChar key)
{
    if (!m_telnet.isConnected()) {
        m_prompt.AskQuestion(QStringLiteral("KYV Cluster error"), QStringLiteral("Not connected to Internet"), false,
                             m_settings.clError);
        return false;
    }
    if (key == QChar(13)) {
        m_telnet.send(keybuff.toLatin1() + '\n');
        keybuff.clear();
        // With the box empty the echo simply starts again on a fresh line.
        Memo1 += QStringLiteral("\n");
    } else {
        keybuff += key;
        Memo1 += key;
    }
    Q_EMIT memo1Changed();
    return true;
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
