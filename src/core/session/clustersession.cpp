/*
 * Drives one telnet session from dialling to log-off and keeps it alive by retrying. Blocks from
 * the telnet client reach nodeData(), which hands them to the dialogue; what that recognises goes
 * to answer(), which logs in, asks for a password or settles the session. tick() supplies the
 * time: waits, silence and the countdown to the next dial(). Lost and refused sessions meet in
 * failed(), which picks host and delay. The phase changes in transit() alone, and m_closing must
 * be set around closes the session makes itself, or they would count as drops.
 */
#include "clustersession.h"

#include "config/controlstate.h"
#include "config/settings.h"
#include "diag/debuglog.h"
#include "diag/attention.h"
#include "base/tabset.h"
#include "link/linkmessages.h"
#include "link/udpsender.h"
#include "base/sessionstate.h"
#include "nodetext.h"
#include "statusclock.h"
#include "telnetclient.h"
#include "spot/spottext.h"


#include <utility>

namespace kyv {

using LinkMessages::Program;

ClusterSession::ClusterSession(TelnetClient &telnet, Settings &settings, ControlState &controls, SessionState &session,
                               StatusClock &clock, UdpSender &sender, DebugLog &debug, Attention &attention, QObject *parent)
    : QObject(parent)
    , m_telnet(telnet)
    , m_settings(settings)
    , m_controls(controls)
    , m_session(session)
    , m_clock(clock)
    , m_sender(sender)
    , m_debug(debug)
    , m_attention(attention)
{
    connect(&m_attention, &Attention::answered, this, &ClusterSession::stationAnswered);
    connect(&m_telnet, &TelnetClient::sessionConnected, this, &ClusterSession::sessionConnected);
    connect(&m_telnet, &TelnetClient::sessionClosed, this, &ClusterSession::sessionClosed);
    // Before the intake: the login prompt's block finds the session knowing it heard the node.
    connect(&m_telnet, &TelnetClient::dataAvailable, this, &ClusterSession::nodeData);
}

// With no callsign set this only asks a question and returns. stationAnswered() carries on from
// there: call, then locator, then connectAutomatically().
void ClusterSession::connectToNode()
{
    if (Settings::isCallsignSet(m_settings.myCall)) {
        connectAutomatically();
        return;
    }
    m_attention.ask(Ask::typed(Question::OwnCall, QStringLiteral("Enter callsign?"), QString(), clWindow));
}

// The answered signal serves other questions too, so anything but the two station questions is
// passed over. Declining either one does not stop the connection; without a callsign it waits at
// the login prompt, see answer().
void ClusterSession::stationAnswered(const Answer &answer)
{
    if (answer.question == Question::OwnCall) {
        if (answer.yes)
            m_settings.myCall = answer.text.toUpper();
        // The locator is asked for whatever the call's answer, and the connection follows.
        m_attention.ask(Ask::typed(Question::OwnGrid, QStringLiteral("Enter Grid?"), QString(), clWindow));
        return;
    }
    if (answer.question != Question::OwnGrid)
        return;
    if (answer.yes)
        m_settings.myGrid = answer.text;
    connectAutomatically();
}

void ClusterSession::setHostText(const QString &text)
{
    m_controls.chosenHost = text;
}

void ClusterSession::connectAutomatically()
{
    const QString full = m_controls.chosenHost;
    if (full.isEmpty())
        return;
    // The list holds the shortened entry: of a text of 34 characters the first 30 are kept. The
    // full text is taken out first, so an entry chosen again moves to the front and does not
    // appear twice.
    const QString host = full.left(hostTextLimit);
    m_controls.hostList.removeOne(full);
    m_controls.hostList.prepend(host);
    m_controls.chosenHost = host;
    m_dialHost = host;
    m_wanted = true;
    // The operator's connect forgets earlier trouble: the first failure after it waits the
    // shortest delay again, and the host gets its full number of tries.
    m_failures = m_hostFailures = 0;
    m_silentHost = false;
    dial();
}

// False means that the event has no meaning in the present phase, and then nothing has changed;
// callers use this to drop late or repeated events. The shared loggedIn flag is set with the
// phase, so the two agree after each step.
bool ClusterSession::transit(SessionEvent event)
{
    const std::optional<SessionPhase> next = nextPhase(m_phase, event);
    if (!next)
        return false;
    m_phase = *next;
    m_session.loggedIn = m_phase == SessionPhase::LoggedIn;
    return true;
}

void ClusterSession::dial()
{
    m_retryIn = 0;
    // The phase moves before connectToHost() is called, because sessionConnected() ignores a
    // result that finds it in any phase but Connecting.
    transit(SessionEvent::Dial);
    const TelnetClient::Address address = TelnetClient::addressOf(m_dialHost);
    portText = address.service.toUpper();
    m_target = address.target();
    // From here to the password flag, everything learnt from the previous connection is dropped. A
    // leftover m_afterLogin, for one, could be quoted as this node's refusal. The failure counts
    // stay, since they span connections.
    m_heard = m_proven = false;
    m_connectedFor = m_loggedInFor = m_silentFor = 0;
    m_dialogue.reset();
    m_loginCall.clear();
    m_afterLogin.clear();
    m_settled = m_waitingForCall = false;
    stopAskingPassword();
    setStatus(QStringLiteral("Connecting to ") + m_target + QStringLiteral("..."), true);
    // If opening the new connection closes an old one, sessionClosed() must not take that for a
    // failure and plan another retry.
    m_closing = true;
    m_telnet.connectToHost(address.name, address.service);
    m_closing = false;
    Q_EMIT focusTaken();
    Q_EMIT terminalWanted();
    m_sender.sendTo(m_settings.logPort, LinkMessages::connecting(Program::Log));
    m_sender.sendTo(m_settings.contestPort, LinkMessages::connecting(Program::Contest));
    Q_EMIT toolbarChanged();
}

// The result of an attempt. Success only leads to waiting for the login prompt; the login itself
// starts when nodeData() hears that prompt.
void ClusterSession::sessionConnected(int error)
{
    if (m_phase != SessionPhase::Connecting)
        return;
    if (error != 0) {
        // No prompt: nobody may be there, and the next try comes by itself.
        m_debug.note(6, QStringLiteral("Telnet"), m_target + QStringLiteral(": ") + TelnetClient::reasonText(error));
        failed(SessionEvent::TcpFailed, TelnetClient::reasonText(error));
        return;
    }
    transit(SessionEvent::TcpUp);
    m_session.connected = true;
    m_clock.resetSinceLastAlert();
    m_debug.note(6, QStringLiteral("Telnet"), QStringLiteral("Connected"));
    setStatus(QStringLiteral("Connected to ") + m_target + QStringLiteral(", waiting for the login prompt"), true);
    m_sender.sendTo(m_settings.logPort, LinkMessages::sessionUp(Program::Log));
    m_sender.sendTo(m_settings.contestPort, LinkMessages::sessionUp(Program::Contest));
    Q_EMIT toolbarChanged();
}

void ClusterSession::nodeData(const QByteArray &block)
{
    m_heard = true;
    // The exchange stands first so that the silence count restarts in every phase. If it had
    // reached 600 s, tick() may have put a silence notice in the status, and the plain text
    // replaces it.
    if (std::exchange(m_silentFor, 0) >= silenceToldMinutes * 60 && m_phase == SessionPhase::LoggedIn)
        setStatus(loggedInText(), false);
    // Once the node took the login and showed its prompt, the dialogue is done: the spots that
    // follow cost it nothing.
    if (m_phase != SessionPhase::LoggedIn || !m_settled) {
        const NodeKind kindBefore = m_dialogue.kind();
        // Noted before answer(), which may log in on this very block. Otherwise the login prompt's
        // own text would be kept as the node's words after the login and be shown as a refusal.
        const bool afterLogin = m_phase == SessionPhase::LoggedIn;
        answer(m_dialogue.take(QString::fromLatin1(block), m_settings.connectedText));
        if (afterLogin)
            m_afterLogin = m_dialogue.lastWords();
        // The greeting may name the node program after the login went.
        if (m_dialogue.kind() != kindBefore && m_phase == SessionPhase::LoggedIn && !m_awaitingPassword)
            setStatus(loggedInText(), false);
    }
    // Data 2 s after the login may still be a refusal and proves nothing; a block at 5 s or later
    // does. This is also the way a host once left for its silence is proven again.
    if (m_phase == SessionPhase::LoggedIn && m_loggedInFor >= settleSeconds)
        stayedUp();
}

// Each request counts in one phase only, so a prompt seen twice does not send the callsign twice:
// logIn() has moved the phase on by then.
void ClusterSession::answer(NodeAsks asks)
{
    switch (asks) {
    case NodeAsks::Login:
        if (m_phase != SessionPhase::AwaitingLogin)
            return;
        if (!Settings::isCallsignSet(m_settings.myCall)) {
            // Keeps tick() from closing the connection after the login wait while the operator has
            // yet to type a call.
            m_waitingForCall = true;
            setStatus(QStringLiteral("Connected to ") + m_target
                          + QStringLiteral(": no callsign set; type it, or set it in Settings and press Log in"),
                      true);
            return;
        }
        logIn();
        return;
    case NodeAsks::Password:
        // A password question belongs between the login and the node's prompt. Later, the same
        // words could be ordinary node output, and the next line typed would be treated as a
        // password.
        if (m_phase != SessionPhase::LoggedIn || m_settled || m_awaitingPassword)
            return;
        m_awaitingPassword = true;
        setStatus(m_target + QStringLiteral(" asks for your password: type it in the outgoing line"), true);
        Q_EMIT passwordAsked(true);
        return;
    case NodeAsks::NodePrompt:
        if (m_phase == SessionPhase::LoggedIn && !m_settled)
            settle();
        return;
    case NodeAsks::Nothing:
        return;
    }
}

void ClusterSession::settle()
{
    // Set before the commands go, so that neither answer() nor tick() settles the same session a
    // second time.
    m_settled = true;
    // What the operator has every node do for this host, before anything else of the program's.
    for (const QString &command : loginCommandList(m_settings.loginCommands.value(m_dialHost))) {
        // The commands are looked up by the host entry as dialled, not by m_target. Each is also
        // shown in the terminal, as the operator did not type it.
        sendLine(command, true);
        Q_EMIT stateLine(command);
    }
    Q_EMIT loginSettled();
}

QString ClusterSession::loggedInText() const
{
    QString text = QStringLiteral("Logged in to ") + m_target;
    if (const NodeKindRow *row = nodeKindRow(m_dialogue.kind()))
        text += QStringLiteral(" (") + QLatin1String(row->name) + u')';
    // The call is named when the program sent it; after a login typed by hand m_loginCall is empty
    // and the text ends before it.
    if (!m_loginCall.isEmpty())
        text += QStringLiteral(" as ") + m_loginCall;
    return text;
}

// Reached from nodeData() by a line heard, or from tick() by time, and acts once per connection.
// After five failures the next delay would be 120 s; once proven, a drop is retried after 5 s.
void ClusterSession::stayedUp()
{
    if (m_proven)
        return;
    m_proven = true;
    m_silentHost = false;
    m_failures = m_hostFailures = 0; // the back-off starts afresh
}

// Emits only if a password was being asked for, so it can be called on every way out of a session.
void ClusterSession::stopAskingPassword()
{
    if (std::exchange(m_awaitingPassword, false))
        Q_EMIT passwordAsked(false);
}

void ClusterSession::sessionClosed()
{
    stopAskingPassword();
    m_session.connected = false;
    m_session.loggedIn = false;
    m_clock.InfoLabel = QStringLiteral("Disconnected");
    m_debug.note(6, QStringLiteral("Telnet"), QStringLiteral("Disconnected"));
    // Whoever set m_closing moves the phase and writes the status itself; only the shared flags
    // and the toolbar are brought up to date here.
    if (m_closing) {
        Q_EMIT toolbarChanged();
        return;
    }
    if (m_wanted) {
        // Closed between the login and the node's prompt: the node refused the login, in words
        // the operator should read.
        const QString words = m_phase == SessionPhase::LoggedIn && !m_settled ? m_afterLogin : QString();
        failed(SessionEvent::Closed, words.isEmpty() ? QStringLiteral("connection closed")
                                                     : QStringLiteral("refused by the node: \"%1\"; check your callsign in Settings")
                                                           .arg(words));
        return;
    }
    // No session is wanted any more: this is where a log-off ends, when the node closes after
    // "Bye".
    transit(SessionEvent::Stop);
    setStatus(QStringLiteral("Disconnected from ") + m_target, true);
    Q_EMIT toolbarChanged();
}

// Covers a close that is signalled before m_telnet.close() returns, as the flag is down again
// right after.
void ClusterSession::closeQuietly()
{
    m_closing = true;
    m_telnet.close();
    m_closing = false;
}

void ClusterSession::nodeFellSilent(int minutes)
{
    ++m_dxTimeoutOverrides;
    m_settings.autoConnect = true;
    // A failure of this host: the session comes back on the back-off's schedule, on the next
    // host of the list after three in a row.
    if (m_phase != SessionPhase::LoggedIn && m_phase != SessionPhase::AwaitingLogin)
        return;
    closeQuietly();
    // Bars the proof by time in tick(). A host that accepts the login but sends nothing would
    // otherwise pass the 60 s mark, clear its failures and never be left for the next one.
    m_silentHost = true;
    m_wanted = true;
    failed(SessionEvent::Silent, QStringLiteral("no line for %1 min").arg(minutes));
}

// Every failure ends here: the phase moves, the failures are counted, the host may change and the
// countdown starts. Close the connection before calling, since the shared connected flag is read
// from the telnet client.
void ClusterSession::failed(SessionEvent event, const QString &reason)
{
    m_reason = reason;
    // The watchdog may find the session still waiting for its login: that is a failure too.
    if (!transit(event) && !(event == SessionEvent::Silent && transit(SessionEvent::LoginTimeout))) {
        Q_EMIT toolbarChanged();
        return;
    }
    m_session.connected = m_telnet.isConnected();
    if (!m_wanted) {
        transit(SessionEvent::Stop);
        setStatus(m_target + QStringLiteral(": ") + reason, true);
        Q_EMIT toolbarChanged();
        return;
    }
    ++m_failures;
    // A station with two nodes in its list goes over to the next by itself.
    const QStringList &hosts = m_controls.hostList;
    // The count goes up even with a single host, which is then tried for ever. The list wraps:
    // after the last entry comes the first, and a host no longer in it gives index -1, so the
    // first is next too.
    if (++m_hostFailures >= triesPerHost && hosts.size() > 1) {
        const qsizetype at = hosts.indexOf(m_dialHost);
        m_dialHost = hosts.at((at + 1) % hosts.size());
        m_controls.chosenHost = m_dialHost;
        // The port box goes with the host box.
        portText = TelnetClient::addressOf(m_dialHost).service.toUpper();
        m_hostFailures = 0;
        m_silentHost = false;
        m_reason += QStringLiteral("; %1 tries failed, trying %2 next").arg(triesPerHost).arg(m_dialHost);
        Q_EMIT hostChanged();
    }
    // m_failures runs on across hosts, so changing host does not shorten the wait. Failures 1 to 5
    // give 5, 10, 20, 40 and 120 s, and later ones stay at 120; the third, which moves to another
    // host, waits 20 s.
    const int step = qMin<int>(m_failures, int(std::size(retryDelays))) - 1;
    m_retryIn = retryDelays[step];
    setStatus(m_target + QStringLiteral(": ") + m_reason + QStringLiteral(", retrying in ") + QString::number(m_retryIn)
                  + QStringLiteral(" s"),
              true);
    Q_EMIT toolbarChanged();
}

// Expects to be called once a second, as all the counters here are in seconds. Phases without a
// timed duty fall through to the default.
void ClusterSession::tick()
{
    switch (m_phase) {
    case SessionPhase::AwaitingLogin:
        // May log in at once, which is why the phase is tested again before the wait is counted.
        answer(m_dialogue.tick(m_settings.connectedText));
        // Banner lines are no login: only the operator, asked for a callsign, may take longer.
        if (m_phase == SessionPhase::AwaitingLogin && ++m_connectedFor >= loginWaitSeconds && !m_waitingForCall) {
            closeQuietly();
            failed(SessionEvent::LoginTimeout,
                   QStringLiteral("no login prompt within %1 s").arg(loginWaitSeconds));
        }
        return;
    case SessionPhase::LoggedIn:
        ++m_loggedInFor;
        if (!m_settled)
            answer(m_dialogue.tick(m_settings.connectedText));
        // A node that shows no prompt takes commands once it has been quiet a while; one that
        // asked a question waits for the operator's answer.
        if (m_phase == SessionPhase::LoggedIn && !m_settled && !m_awaitingPassword && !m_dialogue.waitsForAnswer()
            && m_dialogue.quietSeconds() >= settleQuietSeconds)
            settle();
        // Counts from the connection, not from the login: with a login after 12 s, 48 more seconds
        // are needed.
        if (++m_connectedFor >= stayedUpSeconds && !m_silentHost)
            stayedUp();
        // The watchdog, when on, acts on silence; otherwise the operator is told of it.
        if (++m_silentFor >= silenceToldMinutes * 60 && m_silentFor % 60 == 0 && !m_settings.timeoutOverride)
            setStatus(loggedInText() + QStringLiteral(": no line from the node for %1 min").arg(m_silentFor / 60), false);
        return;
    case SessionPhase::Retrying:
        if (m_retryIn <= 0)
            return;
        // A delay of 5 shows 4, 3, 2 and 1, then dials on the fifth tick. The countdown updates
        // the status alone, or the terminal would get a line each second.
        if (--m_retryIn > 0) {
            setStatus(m_target + QStringLiteral(": ") + m_reason + QStringLiteral(", retrying in ")
                          + QString::number(m_retryIn) + QStringLiteral(" s"),
                      false);
            return;
        }
        if (m_wanted)
            dial();
        return;
    default:
        return;
    }
}

// A text equal to the present one emits nothing, not even a terminal line when newState is true.
void ClusterSession::setStatus(const QString &text, bool newState)
{
    if (text == m_status)
        return;
    m_status = text;
    if (newState)
        Q_EMIT stateLine(text);
    Q_EMIT statusChanged();
}

void ClusterSession::disconnectFromNode(bool logOff)
{
    // The operator's choice: nothing is retried from here on.
    m_wanted = false;
    m_retryIn = 0;
    m_failures = m_hostFailures = 0;
    // Read before the transition below, which ends the logged-in phase.
    const bool loggedIn = m_phase == SessionPhase::LoggedIn;
    stopAskingPassword();
    transit(SessionEvent::Stop);
    m_session.loggedIn = false;
    // "Bye" must go through sendLine(): loggedIn is already false, and sendToNode() would drop it.
    // Without a login there is nobody to ask, so the connection is closed directly.
    if (logOff && loggedIn) {
        // The node ends the session; its close arrives as any other.
        sendLine(QStringLiteral("Bye"), true);
    } else {
        closeQuietly();
    }
    Q_EMIT terminalWanted();
    m_dxTimeoutOverrides = 0;
    m_sender.sendTo(m_settings.logPort, LinkMessages::disconnecting(Program::Log));
    m_sender.sendTo(m_settings.contestPort, LinkMessages::disconnecting(Program::Contest));
    // After "Bye" the connection is normally still open, hence "Logging off"; the final text
    // follows from sessionClosed().
    setStatus(m_telnet.isConnected() ? QStringLiteral("Logging off from ") + m_target : QStringLiteral("Disconnected"),
              true);
    Q_EMIT toolbarChanged();
}

void ClusterSession::logIn()
{
    if (!m_telnet.isConnected())
        return;
    if (!Settings::isCallsignSet(m_settings.myCall)) {
        m_attention.error(QStringLiteral("KYV Cluster error"),
                           QStringLiteral("Set your callsign in Settings before logging in"), m_settings.errorColour);
        return;
    }
    // Sent past sendToNode(), which holds everything back until the login this line brings about.
    sendLine(m_settings.myCall, true);
    m_dialogue.answered();
    m_waitingForCall = false;
    // The call and the new status belong to the first login of a connection. Where the phase does
    // not take the event, the line has still been sent, but the state stays.
    if (transit(SessionEvent::LoginSent) && m_loggedInFor == 0) {
        m_loginCall = oneNodeLine(m_settings.myCall);
        setStatus(loggedInText(), true);
    }
    Q_EMIT terminalWanted();
    Q_EMIT toolbarChanged();
}

// Like the next two commands, dropped with a debug note when not logged in; the terminal is
// brought up either way.
void ClusterSession::showDx()
{
    sendToNode(m_settings.showDxCommand, true);
    Q_EMIT terminalWanted();
}

void ClusterSession::showUsers()
{
    sendToNode(m_settings.showUsersCommand, true);
    Q_EMIT terminalWanted();
}

void ClusterSession::customCommand()
{
    const QString command = m_settings.customCommandText;
    sendToNode(command, true);
    Q_EMIT terminalWanted();
    // Kept for choosing again, sorted and without duplicates, whether or not it could be sent.
    if (!command.isEmpty() && !customCommands.contains(command)) {
        customCommands.append(command);
        customCommands.sort();
    }
}

// Needs a connection but no login, as this is also how a callsign or password is typed by hand.
// The order matters: a password returns before the line reaches sentLines or the echo.
bool ClusterSession::sendEdited(const QString &line)
{
    if (!m_telnet.isConnected()) {
        m_attention.error(QStringLiteral("KYV Cluster error"), QStringLiteral("Not connected to Internet"),
                           m_settings.errorColour);
        return false;
    }
    m_telnet.send(oneNodeLine(line).toLatin1() + '\n');
    m_dialogue.answered();
    if (m_awaitingPassword) {
        // A password is shown, kept and saved nowhere.
        stopAskingPassword();
        setStatus(loggedInText(), true);
        return true;
    }
    // Typed at the login prompt: the operator logged in by hand.
    if (m_phase == SessionPhase::AwaitingLogin && transit(SessionEvent::LoginSent)) {
        m_waitingForCall = false;
        setStatus(loggedInText(), true);
        Q_EMIT toolbarChanged();
    }
    // A repeated line moves to the end instead of appearing twice, and the 51st drops the oldest.
    // An empty line is sent and echoed but not kept.
    if (!line.isEmpty()) {
        sentLines.removeOne(line);
        sentLines.append(line);
        if (sentLines.size() > sentLinesKept)
            sentLines.removeFirst();
    }
    addEchoLine(line);
    return true;
}

void ClusterSession::clearEcho()
{
    echoText.clear();
    Q_EMIT echoChanged();
}

void ClusterSession::addEchoLine(const QString &line)
{
    echoText += line + u'\n';
    Q_EMIT echoChanged();
}

// A line held back is not queued for later, and the caller is not told.
void ClusterSession::sendToNode(const QString &line, bool debugLine)
{
    if (!m_session.loggedIn) {
        m_debug.note(6, QStringLiteral("Telnet"), QStringLiteral("Not logged in, not sent: ") + oneNodeLine(line));
        return;
    }
    sendLine(line, debugLine);
}

// Checks neither login nor connection; that is up to the callers. The debug log gets the text
// after oneNodeLine(), just as it is sent.
void ClusterSession::sendLine(const QString &line, bool debugLine)
{
    const QString text = oneNodeLine(line);
    if (debugLine)
        m_debug.note(5, QStringLiteral("Telnet"), text);
    m_telnet.send(text.toLatin1() + '\n');
}

} // namespace kyv
