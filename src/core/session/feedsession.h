#pragma once

#include "lines/nodedialogue.h"
#include "sessionphase.h"

#include <QObject>
#include <QString>

namespace kyv {

class DebugLog;
class TelnetClient;
struct ControlState;
struct Settings;

// The second feed: a read-only telnet session (a skimmer feed, or another node) beside the one
// that takes commands. It logs in at the login prompt, as the first session does, sends its
// login commands once the node shows its prompt, retries on the same back-off as the first
// session and sends nothing else.
class FeedSession : public QObject
{
    Q_OBJECT
public:
    FeedSession(TelnetClient &telnet, const Settings &settings, const ControlState &controls, DebugLog &debug,
                QObject *parent = nullptr);
    // The SSID a feed on the first session's node takes with the first session's call: the node
    // would take the two for one user and knock the other off.
    static constexpr const char *ownCallSsid = "-2";

    // Follows the settings: dials when the feed is on and has a host, otherwise closes.
    void apply();
    void stop();
    // Each received block, as the telnet layer hands it on.
    void nodeData(const QByteArray &block);
    // Each second: the login wait, the proof that the session stayed up, the next retry.
    void tick();

    SessionPhase phase() const { return m_phase; }
    // "Feed 2 …" while the feed is on; empty while it is off.
    const QString &statusText() const { return m_status; }
    // The same in a few words, for a crowded status bar: "Feed 2: on", "Feed 2: retrying in 5 s".
    QString summary() const;
    int retryIn() const { return m_retryIn; }
    NodeKind nodeKind() const { return m_dialogue.kind(); }

Q_SIGNALS:
    void statusChanged();

private:
    void answer(NodeAsks asks);
    void settle();
    QString onText() const;
    void dial();
    void connected(int error);
    void closed();
    void failed(SessionEvent event, const QString &reason);
    bool transit(SessionEvent event);
    void closeQuietly();
    void setStatus(const QString &text);
    void showRetry();
    // The login as set (the callsign when empty), and as sent.
    QString plainLogin() const;
    QString login() const;

    TelnetClient &m_telnet;
    const Settings &m_settings;
    const ControlState &m_controls;
    DebugLog &m_debug;
    QString m_host;   // as set: "host" or "host:port"
    QString m_login;  // sent, or to be sent, at the prompt
    QString m_target; // host:port dialled
    QString m_reason;
    QString m_status;
    SessionPhase m_phase = SessionPhase::Idle;
    bool m_closing = false;
    bool m_heard = false;
    int m_failures = 0;
    int m_retryIn = 0;
    int m_connectedFor = 0;
    int m_silentFor = 0; // seconds without a byte while logged in
    NodeDialogue m_dialogue;
    bool m_settled = false;
    bool m_loginSent = false;
};

} // namespace kyv
