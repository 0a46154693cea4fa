/*
 * Keeps one extra telnet session alive as a small state machine. apply() picks host and login from
 * the settings and calls dial(); the telnet signals and a tick() each second then move m_phase
 * through transit(), which refuses events that do not fit the phase. Received blocks go through
 * m_dialogue, whose verdict answer() turns into the login or, later, the login commands. A lost or
 * silent connection ends in failed(), which sets the countdown that tick() runs down before
 * dialling again. dial() resets the per-connection state, while m_failures outlives it so that the
 * waits can grow.
 */
#include "feedsession.h"
#include "nodetext.h"

#include "clustersession.h"
#include "config/controlstate.h"
#include "config/settings.h"
#include "diag/debuglog.h"
#include "spot/spottext.h"
#include "telnetclient.h"

namespace kyv {

namespace {
const QString kSource = QStringLiteral("Feed 2");
} // namespace

FeedSession::FeedSession(TelnetClient &telnet, const Settings &settings, const ControlState &controls, DebugLog &debug,
                         QObject *parent)
    : QObject(parent)
    , m_telnet(telnet)
    , m_settings(settings)
    , m_controls(controls)
    , m_debug(debug)
{
    // This signal carries an error code, so a failed connection attempt arrives in connected()
    // too, not in closed().
    connect(&m_telnet, &TelnetClient::sessionConnected, this, &FeedSession::connected);
    connect(&m_telnet, &TelnetClient::sessionClosed, this, &FeedSession::closed);
    connect(&m_telnet, &TelnetClient::dataAvailable, this, &FeedSession::nodeData);
}

void FeedSession::apply()
{
    const QString host = m_settings.secondFeedHost.trimmed();
    if (!m_settings.secondFeedEnabled || host.isEmpty()) {
        stop();
        return;
    }
    // A feed already on its host, with its login, stays as it is.
    if (host == m_host && login() == m_login && m_phase != SessionPhase::Stopped && m_phase != SessionPhase::Idle)
        return;
    m_host = host;
    m_login = login();
    // A new host or login starts at the shortest wait; the retries that tick() dials keep their
    // count.
    m_failures = 0;
    dial();
}

void FeedSession::stop()
{
    m_retryIn = 0;
    m_failures = 0;
    transit(SessionEvent::Stop);
    closeQuietly();
    // apply() compares against m_host, and with it empty the same host is dialled again when the
    // feed is switched back on.
    m_host.clear();
    setStatus(QString());
}

bool FeedSession::transit(SessionEvent event)
{
    // An event with no next phase leaves m_phase as it was; callers that must not act on such an
    // event check the result.
    const std::optional<SessionPhase> next = nextPhase(m_phase, event);
    if (!next)
        return false;
    m_phase = *next;
    return true;
}

void FeedSession::closeQuietly()
{
    // close() may report sessionClosed before it returns. The flag makes closed() ignore that, or
    // the session's own closing would count as a failure with the wrong reason.
    m_closing = true;
    m_telnet.close();
    m_closing = false;
}

void FeedSession::dial()
{
    m_retryIn = 0;
    transit(SessionEvent::Dial);
    const TelnetClient::Address address = TelnetClient::addressOf(m_host);
    m_target = address.target();
    m_heard = false;
    m_connectedFor = m_silentFor = 0;
    m_dialogue.reset();
    // Both flags hold for one connection: without this reset a redialled node would get neither
    // the login nor the login commands.
    m_settled = m_loginSent = false;
    setStatus(QStringLiteral("Feed 2: connecting to ") + m_target + QStringLiteral("..."));
    // Drops what is left of the previous connection before the client is used again.
    closeQuietly();
    m_telnet.connectToHost(address.name, address.service);
}

void FeedSession::connected(int error)
{
    // A result that comes in after stop(), or after the attempt was given up, must not revive the
    // session.
    if (m_phase != SessionPhase::Connecting)
        return;
    if (error != 0) {
        m_debug.note(6, kSource, m_target + QStringLiteral(": ") + TelnetClient::reasonText(error));
        failed(SessionEvent::TcpFailed, TelnetClient::reasonText(error));
        return;
    }
    transit(SessionEvent::TcpUp);
    setStatus(QStringLiteral("Feed 2: connected to ") + m_target);
}

void FeedSession::closed()
{
    if (m_closing || m_phase == SessionPhase::Stopped || m_phase == SessionPhase::Idle)
        return;
    failed(SessionEvent::Closed, QStringLiteral("connection closed"));
}

void FeedSession::failed(SessionEvent event, const QString &reason)
{
    // The transition is the gate: an event that does not fit the phase adds no failure and leaves
    // a running countdown alone.
    if (!transit(event))
        return;
    m_reason = reason;
    ++m_failures;
    // The first failure takes entry 0 of the delays, the second entry 1; once the failures reach
    // the table's length, the last entry is used each time.
    const int step = qMin<int>(m_failures, int(std::size(ClusterSession::retryDelays))) - 1;
    m_retryIn = ClusterSession::retryDelays[step];
    showRetry();
}

QString FeedSession::plainLogin() const
{
    const QString set = m_settings.secondFeedLogin.trimmed();
    return oneNodeLine(set.isEmpty() ? m_settings.myCall : set);
}

QString FeedSession::login() const
{
    const QString login = plainLogin();
    // Both hosts are compared as resolved targets rather than as typed, and without regard to
    // case. Only the plain own callsign gets the suffix: a different login set for the feed is
    // sent unchanged. apply() stores the result in m_login, so retries repeat the same login.
    const QString feedNode = TelnetClient::addressOf(m_settings.secondFeedHost.trimmed()).target();
    const QString firstNode = TelnetClient::addressOf(m_controls.chosenHost.trimmed()).target();
    if (feedNode.compare(firstNode, Qt::CaseInsensitive) == 0
        && login.compare(m_settings.myCall.trimmed(), Qt::CaseInsensitive) == 0 && Settings::isCallsignSet(login))
        return login + QLatin1String(ownCallSsid);
    return login;
}

void FeedSession::nodeData(const QByteArray &block)
{
    m_heard = true;
    // Reset before the early return below, so a settled feed still proves with each block that it
    // is alive.
    m_silentFor = 0;
    if (m_phase == SessionPhase::LoggedIn && m_settled)
        return;
    // The node may reveal its kind only after the login, and the status names the kind, so it is
    // then written again.
    const NodeKind kindBefore = m_dialogue.kind();
    answer(m_dialogue.take(QString::fromLatin1(block), m_settings.connectedText));
    if (m_dialogue.kind() != kindBefore && m_phase == SessionPhase::LoggedIn)
        setStatus(onText());
}

void FeedSession::answer(NodeAsks asks)
{
    if (asks == NodeAsks::NodePrompt && m_phase == SessionPhase::LoggedIn && !m_settled) {
        settle();
        return;
    }
    // One login a connection: a node that asks twice (CC Cluster) gets one answer.
    if (asks != NodeAsks::Login || m_phase != SessionPhase::AwaitingLogin || m_loginSent)
        return;
    const QString &call = m_login;
    // Without a usable callsign nothing is sent and the phase stays AwaitingLogin, so the login
    // wait in tick() goes on running.
    if (call.isEmpty() || !Settings::isCallsignSet(call)) {
        setStatus(QStringLiteral("Feed 2: connected to ") + m_target + QStringLiteral(": no login set"));
        return;
    }
    m_loginSent = true;
    m_telnet.send((call + QStringLiteral("\r\n")).toLatin1());
    m_dialogue.answered();
    transit(SessionEvent::LoginSent);
    setStatus(onText());
}

void FeedSession::settle()
{
    // Commands go out once a connection, whether the prompt or the quiet time in tick() led here.
    m_settled = true;
    for (const QString &command : loginCommandList(m_settings.secondFeedLoginCommands)) {
        m_debug.note(5, kSource, command);
        m_telnet.send((command + QStringLiteral("\r\n")).toLatin1());
    }
}

QString FeedSession::onText() const
{
    QString text = QStringLiteral("Feed 2 on ") + m_target;
    if (const NodeKindRow *row = nodeKindRow(m_dialogue.kind()))
        text += QStringLiteral(" (") + QLatin1String(row->name) + u')';
    if (m_loginSent)
        text += QStringLiteral(" as ") + m_login;
    // Explains a login that differs from the one set, which happens when login() added the suffix.
    if (m_loginSent && m_login != plainLogin())
        text += QStringLiteral(", since the first session is %1 on that node").arg(plainLogin());
    return text;
}

void FeedSession::tick()
{
    switch (m_phase) {
    case SessionPhase::AwaitingLogin:
        answer(m_dialogue.tick(m_settings.connectedText));
        // answer() may just have logged in, and then the wait is over. m_connectedFor is not reset
        // at login, so the seconds waited here also count towards stayedUpSeconds.
        if (m_phase != SessionPhase::AwaitingLogin || ++m_connectedFor < ClusterSession::loginWaitSeconds)
            return;
        if (m_dialogue.sawSpot()) {
            // A feed that sends its spots without asking for a login.
            transit(SessionEvent::LoginSent);
            // No login went out, so none of the login commands follow; m_loginSent stays false and
            // the status names no call.
            m_settled = true;
            setStatus(onText());
            return;
        }
        // Closed first and quietly, so that the failure is recorded once, with the timeout as its
        // reason.
        closeQuietly();
        failed(SessionEvent::LoginTimeout,
               QStringLiteral("no login prompt within %1 s").arg(ClusterSession::loginWaitSeconds));
        return;
    case SessionPhase::LoggedIn:
        if (!m_settled) {
            answer(m_dialogue.tick(m_settings.connectedText));
            // For a node whose prompt is not recognised: enough quiet seconds with no answer
            // pending stand in for the prompt.
            if (!m_settled && !m_dialogue.waitsForAnswer() && m_dialogue.quietSeconds() >= ClusterSession::settleQuietSeconds)
                settle();
        }
        // Only a session that stayed up starts the back-off afresh.
        if (++m_connectedFor >= ClusterSession::stayedUpSeconds)
            m_failures = 0;
        // A feed that stopped sending is dialled again, as the timeout override does for the node.
        if (m_settings.timeoutOverride && ++m_silentFor >= m_settings.timeoutMinutes * 60) {
            closeQuietly();
            failed(SessionEvent::Silent, QStringLiteral("no line for %1 min").arg(m_settings.timeoutMinutes));
        }
        return;
    case SessionPhase::Retrying:
        if (m_retryIn <= 0)
            return;
        // A delay of 5 shows 5, 4, 3, 2 and 1 in the status, and the fifth tick dials.
        if (--m_retryIn > 0) {
            showRetry();
            return;
        }
        dial();
        return;
    default:
        return;
    }
}

void FeedSession::showRetry()
{
    setStatus(QStringLiteral("Feed 2: ") + m_target + QStringLiteral(": ") + m_reason + QStringLiteral(", retrying in ")
              + QString::number(m_retryIn) + QStringLiteral(" s"));
}

QString FeedSession::summary() const
{
    if (m_status.isEmpty())
        return {};
    switch (m_phase) {
    case SessionPhase::Connecting: return QStringLiteral("Feed 2: connecting");
    case SessionPhase::AwaitingLogin: return QStringLiteral("Feed 2: logging in");
    case SessionPhase::LoggedIn: return QStringLiteral("Feed 2: on");
    case SessionPhase::Retrying: return QStringLiteral("Feed 2: retrying in %1 s").arg(m_retryIn);
    default: return {};
    }
}

void FeedSession::setStatus(const QString &text)
{
    // Listeners hear of real changes only, and a repeated text adds no line to the debug log.
    if (text == m_status)
        return;
    m_status = text;
    m_debug.note(6, kSource, text);
    Q_EMIT statusChanged();
}

} // namespace kyv
