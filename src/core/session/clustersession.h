#pragma once

#include "lines/nodedialogue.h"
#include "sessionphase.h"

#include <QObject>
#include <QStringList>

namespace kyv {

class DebugLog;
class Attention;
struct Answer;
class TelnetClient;
class UdpSender;
struct ControlState;
struct SessionState;
struct Settings;
struct StatusClock;

// The telnet session to the cluster node: connecting, logging in, the commands and typed lines
// sent to the node, and the host list. Its life is one state machine (see sessionphase.h):
// every attempt that does not end logged in is a failure, failures back off and, three in a
// row on one host, move to the next host of the list; only a session that stayed up starts the
// back-off afresh.
class ClusterSession : public QObject
{
    Q_OBJECT
public:
    static constexpr int hostTextLimit = 30;

    ClusterSession(TelnetClient &telnet, Settings &settings, ControlState &controls, SessionState &session,
                   StatusClock &clock, UdpSender &sender, DebugLog &debug, Attention &attention, QObject *parent = nullptr);

    // The back-off of automatic retries, in seconds: then every last one.
    static constexpr int retryDelays[] = {5, 10, 20, 40, 120};
    // Failed tries in a row on one host before the next host of the list is tried.
    static constexpr int triesPerHost = 3;
    // Seconds a new connection has to hear a line from the node.
    static constexpr int loginWaitSeconds = 30;
    // A session connected this long has stayed up...
    static constexpr int stayedUpSeconds = 60;
    // Seconds of quiet after the login that stand for the node's prompt, for a node that
    // shows none.
    static constexpr int settleQuietSeconds = 10;
    // With the watchdog off, a node silent this long is said in the status bar, minute by minute.
    static constexpr int silenceToldMinutes = 10;
    // ...as has one that hears a line this long after the login (a refusal comes at once).
    static constexpr int settleSeconds = 5;

    // The operator's (or the automatic) connect: from now on a lost session is retried, always
    // to the host in the box now, or the next ones of the list.
    void connectToNode();
    // The start's connection: the same, but nobody is asked for a callsign (nothing at start
    // waits for a click); without one the session waits at the login prompt.
    void connectAutomatically();
    // One handler for "Disconnect" and "Log off": the latter asks the node to end the session.
    // Either stops the retries.
    void disconnectFromNode(bool logOff);
    void logIn();
    // The watchdog gave up on a node that stopped sending: a failure of that host.
    void nodeFellSilent(int minutes);
    void showDx();
    void showUsers();
    void customCommand();
    static constexpr int sentLinesKept = 50;
    // Enter in the outgoing box: the line the operator edited goes to the node with its line
    // end. False (after one prompt) while there is no session.
    bool sendEdited(const QString &line);
    // A line of the program's own in the outgoing box.
    void addEchoLine(const QString &line);
    void clearEcho();
    // What the node sent, as the telnet layer hands it on, before the intake: its login prompt
    // sends the callsign (when one is set), once a connection.
    void nodeData(const QByteArray &block);
    // Each second: the login wait, the proof that a session stayed up, the next retry.
    void tick();
    SessionPhase phase() const { return m_phase; }
    // The host the session dials or is on ("host" or "host:port"), whatever the box shows.
    const QString &dialHost() const { return m_dialHost; }
    bool wantsSession() const { return m_wanted; }
    int retryIn() const { return m_retryIn; }
    // "Connecting to …", "Connected to …", "<host:port>: <reason>, retrying in <n> s".
    const QString &statusText() const { return m_status; }
    // The host box's text as typed or chosen.
    void setHostText(const QString &text);
    // Sends one line to the node once logged in; before that it is not sent (a debug line says
    // so): the login prompt would take it for the callsign.
    void sendToNode(const QString &line, bool debugLine);

    QString portText;
    QString echoText;      // the echo of what the operator sent
    QStringList sentLines; // the last lines sent from the outgoing box, newest last
    QStringList customCommands;
    // Times the watchdog found the node silent since the last log-off.
    int dxTimeoutOverrides() const { return m_dxTimeoutOverrides; }
    // The node program, as far as its greeting told it.
    NodeKind nodeKind() const { return m_dialogue.kind(); }
    // The node asked for a password: the next line typed is that, and is kept nowhere.
    bool awaitingPassword() const { return m_awaitingPassword; }

Q_SIGNALS:
    // The node's dialogue is what the operator looks at now: connecting, logging in or off, a
    // command sent.
    void terminalWanted();
    void toolbarChanged();
    void echoChanged();
    void statusChanged();
    // A connection is being opened: no control of the main window keeps the keyboard focus.
    void focusTaken();
    // The session's state changed: one line for the terminal.
    void stateLine(const QString &line);
    // Failing over put another host of the list into the host box.
    void hostChanged();
    // After each login, once the node showed its prompt (or was quiet a while) and the login
    // commands went: the node takes commands now.
    void loginSettled();
    // The node asks for a password (true), or it went (false).
    void passwordAsked(bool asked);

private:
    void stationAnswered(const Answer &answer);
    void sessionConnected(int error);
    void sessionClosed();
    void answer(NodeAsks asks);
    void stopAskingPassword();
    void settle();
    QString loggedInText() const;
    void dial();
    void failed(SessionEvent event, const QString &reason);
    bool transit(SessionEvent event);
    void stayedUp();
    void closeQuietly();
    void sendLine(const QString &line, bool debugLine);
    void setStatus(const QString &text, bool newState);

    TelnetClient &m_telnet;
    Settings &m_settings;
    ControlState &m_controls;
    SessionState &m_session;
    StatusClock &m_clock;
    UdpSender &m_sender;
    DebugLog &m_debug;
    Attention &m_attention;
    QString m_dialHost; // the host entry asked for (or failed over to)
    QString m_target;   // host:port being tried or used
    QString m_reason;
    QString m_status;
    SessionPhase m_phase = SessionPhase::Idle;
    bool m_wanted = false;
    bool m_closing = false;    // the session itself closes: that close is no drop
    bool m_heard = false;      // a line came since the connection opened
    bool m_proven = false;     // this session stayed up
    bool m_silentHost = false; // the watchdog left this host; only a line proves it again
    int m_dxTimeoutOverrides = 0;
    int m_failures = 0;     // in a row, for the back-off
    int m_hostFailures = 0; // in a row on the current host
    int m_retryIn = 0;      // seconds until the next try; 0: none planned
    int m_connectedFor = 0; // seconds since the connection opened
    int m_loggedInFor = 0;  // seconds since the login
    int m_silentFor = 0;    // seconds since the last byte from the node
    NodeDialogue m_dialogue;
    QString m_loginCall;    // the callsign the program sent, if it did
    QString m_afterLogin;   // the node's last words since the login
    bool m_settled = false; // the node took the login and showed its prompt
    bool m_awaitingPassword = false;
    bool m_waitingForCall = false; // at the login prompt without a callsign: the operator's turn
};

} // namespace kyv
