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

    // The back-off of automatic retries, in seconds: then every last one.
    static constexpr int retryDelays[] = {5, 10, 20, 40, 120};
    // Failed tries in a row on one host before the next host of the list is tried.
    static constexpr int triesPerHost = 3;

    // The operator's (or the automatic) connect: from now on a lost session is retried.
    void Connect();
    // One handler for "Disconnect" and "Log off": the latter asks the node to end the session.
    void Disconnect(bool logOff);
    void Login();
    void ShowDX();
    void ShowUsers();
    void customCommand();
    static constexpr int sentLinesKept = 50;
    // Enter in the outgoing box: the line the operator edited goes to the node with its line
    // end. False (after one prompt) while there is no session.
    bool Memo1Enter(const QString &line);
    // A line of the program's own in the outgoing box.
    void addMemo1Line(const QString &line);
    void clearMemo1();
    // Each received block: the node's login prompt logs in when "Auto connect" is on.
    void autoLoginCheck(const QString &block);
    // Each second: counts down to the next retry.
    void tick();
    bool wantsSession() const { return m_wanted; }
    int retryIn() const { return m_retryIn; }
    // "Connecting to …", "Connected to …", "<host:port>: <reason>, retrying in <n> s".
    const QString &statusText() const { return m_status; }
    void hostBoxEnter();
    bool loadHostsFile();
    bool saveHostsFile(const QString &fileName, QString *error = nullptr);
    bool selectHostsFile(const QString &fileName);
    QString hostsFilePath() const;
    void Telnetsendstring(const QString &DXstring, bool Tomemo1);

    QString Portedit;
    QString Memo1; // the echo of what the operator sent
    QStringList sentLines; // the last lines sent from the outgoing box, newest last
    QStringList CbcustomcmdItems;
    bool FlagPlayback = false;
    int numberofdxtimeoutoverrides = 0;

Q_SIGNALS:
    void toolbarChanged();
    void memo1Changed();
    void statusChanged();
    // A connection is being opened: no control of the main window keeps the keyboard focus.
    void focusTaken();
    // The session's state changed: one line for the terminal.
    void stateLine(const QString &line);

private:
    void sessionConnected(int error);
    void sessionClosed();
    void openSession();
    void failed(const QString &reason);
    void setStatus(const QString &text, bool newState);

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
    QString m_target; // host:port being tried or used
    QString m_reason;
    QString m_status;
    bool m_wanted = false;
    int m_failures = 0;       // in a row, for the back-off
    int m_hostFailures = 0;   // in a row on the current host
    int m_retryIn = 0;        // seconds until the next try; 0: none planned
};

} // namespace kyv
