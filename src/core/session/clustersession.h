#pragma once

#include <QObject>
#include <QStringList>

namespace kyv {

class DebugLog;
class Prompt;
class TabSet;
class TelnetClient;
class UdpSender;
struct ControlState;
struct SessionState;
struct Settings;
struct StatusClock;

// The telnet session to the cluster node: connecting, logging in, the commands and typed lines
// sent to the node, and the host list.
class ClusterSession : public QObject
{
    Q_OBJECT
public:
    static constexpr int hostListLimit = 20;
    static constexpr int hostTextLimit = 30;

    ClusterSession(TelnetClient &TnCnx10, Settings &settings, ControlState &controls, SessionState &session,
                   StatusClock &clock, TabSet &tabs, UdpSender &sender, DebugLog &debug, Prompt &prompt,
                   const QString &folder, QObject *parent = nullptr);

    void Connect();
    // One handler for "Disconnect" and "Log off": the latter asks the node to end the session.
    void Disconnect(bool logOff);
    void Login();
    void ShowDX();
    void ShowUsers();
    void customCommand();
    // A character typed in the outgoing box; true when the session took it (the box shows the echo).
    bool Memo1KeyPress(QChar key);
    // Each received block: the node's login prompt logs in when "Auto connect" is on.
    void autoLoginCheck(const QString &block);
    void hostBoxEnter();
    bool loadHostsFile();
    bool saveHostsFile(const QString &fileName, QString *error = nullptr);
    bool selectHostsFile(const QString &fileName);
    QString hostsFilePath() const;
    void Telnetsendstring(const QString &DXstring, bool Tomemo1);

    QString Portedit;
    QString keybuff;
    QString Memo1; // the echo of what the operator types
    QStringList CbcustomcmdItems;
    bool FlagPlayback = false;
    int numberofdxtimeoutoverrides = 0;

Q_SIGNALS:
    void toolbarChanged();
    void memo1Changed();

private:
    void sessionConnected(int error);
    void sessionClosed();

    TelnetClient &m_telnet;
    Settings &m_settings;
    ControlState &m_controls;
    SessionState &m_session;
    StatusClock &m_clock;
    TabSet &m_tabs;
    UdpSender &m_sender;
    DebugLog &m_debug;
    Prompt &m_prompt;
    QString m_folder;
};

} // namespace kyv
