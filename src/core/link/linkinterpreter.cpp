/*
 * Turns the datagrams of the sibling programs into stored settings, signals and replies.
 * takeDatagram lets one datagram through at a time, interpretDatagram cuts it into at most two
 * messages, and interpretMessage acts on the body type that LinkMessages::read returns. Replies
 * leave through the shared UdpSender, while work for the node, the spot announcement or the window
 * goes out as signals. Receivers of those signals may run an event loop of their own, so network
 * data has to enter through takeDatagram, where m_busy and m_waiting keep the order.
 */
#include "linkinterpreter.h"

#include "spot/locator.h"

#include "config/controlstate.h"
#include "config/settings.h"
#include "diag/debuglog.h"
#include "diag/attention.h"
#include "linkmessages.h"
#include "base/tabset.h"
#include "base/sessionstate.h"
#include "spot/spottext.h"
#include "udpsender.h"

namespace kyv {

namespace {
using LinkMessages::Program;

struct BoxOf
{
    const char16_t *program;
    LinkInterpreter::Box box;
};
// Searched by name in showLinkState, so the order here need not follow the enum Box.
constexpr BoxOf kBoxes[] = {{u"KYVContest", LinkInterpreter::ContestBox},
                            {u"KYVCluster", LinkInterpreter::ClusterBox},
                            {u"KYVLog", LinkInterpreter::LogBox},
                            {u"KYVLink", LinkInterpreter::LinkBox},
                            {u"KYVRadio", LinkInterpreter::RadioBox}};
} // namespace

// The letters stand in the order of the enum Box, which indexes m_boxes; if the enum is reordered,
// this list must follow.
LinkInterpreter::LinkInterpreter(UdpSender &sender, Settings &settings, ControlState &controls,
                                 const SessionState &session, TabSet &tabs, DebugLog &debug, Attention &attention, QObject *parent)
    : QObject(parent)
    , m_sender(sender)
    , m_settings(settings)
    , m_controls(controls)
    , m_session(session)
    , m_tabs(tabs)
    , m_debug(debug)
    , m_attention(attention)
    , m_boxes{{{u'C', clWindow}, {u'L', clRed}, {u'K', clRed}, {u'R', clRed}, {u'T', clRed}}}
{
}

// A signal emitted below may open a prompt, whose event loop can bring the next datagram here
// before this call ends. Such a nested call queues its bytes and returns; the outer call works the
// queue off in arrival order and emits focusTaken once for the whole batch.
void LinkInterpreter::takeDatagram(const QByteArray &datagram)
{
    if (m_busy) {
        // With waitingLimit datagrams queued, a new one is dropped and the older ones stay.
        if (hasRoomForDatagram())
            m_waiting.enqueue(datagram.left(datagramLimit));
        return;
    }
    m_busy = true;
    Attention::Receiving receiving(m_attention);
    interpretDatagram(datagram);
    while (!m_waiting.isEmpty())
        interpretDatagram(m_waiting.dequeue());
    // Cleared once the queue is empty: any earlier, a nested call would interpret its datagram
    // ahead of those still waiting.
    m_busy = false;
    Q_EMIT focusTaken();
}

void LinkInterpreter::interpretDatagram(const QByteArray &datagram)
{
    ++datagramsInterpreted;
    QByteArray bytes = datagram.left(datagramLimit);
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    // Latin-1 gives one character for each byte, so no input can fail to decode.
    QString text = QString::fromLatin1(bytes);
    const qsizetype lf = text.indexOf(u'\n');
    if (lf >= 0)
        text[lf] = u' ';
    // No field may carry a control character on into a setting, a view or a reply.
    const qsizetype cr = text.indexOf(u'\r');
    if (cr < 0) {
        interpretMessage(withoutControls(miscTrimmedView(text)));
        return;
    }
    // The first CR parts two messages: "A\r\nB" has become "A\r B" and yields "A" and "B". A later
    // CR does not split again, and an error in the first message drops the second.
    if (interpretMessage(withoutControls(miscTrimmedView(QStringView(text).first(cr)))))
        interpretMessage(withoutControls(miscTrimmedView(QStringView(text).sliced(cr + 1))));
}

// Returns false in every case, so that interpretMessage can report the error and give up in one
// statement.
bool LinkInterpreter::receiveFailed(const QString &message)
{
    m_debug.note(6, QStringLiteral("UDP in"), message);
    m_attention.error(QStringLiteral("KYV Cluster error"), QStringLiteral("UDP receive"), m_settings.errorColour);
    return false;
}

// False comes from two places: a node line while allowLinkToDx is off, and a contest "F" whose tab
// is no number. The line is noted in the debug log before it is acted on, so refused messages show
// there too.
bool LinkInterpreter::interpretMessage(const QString &line)
{
    const ReceivedMessage message = LinkMessages::read(line);
    const QString &sender = message.sender;
    m_debug.note(0, sender, line);

    if (const auto *status = std::get_if<StatusMessage>(&message.body)) {
        const QString &state = status->state;
        if (state.size() >= 5 && state.startsWith(u"HELLO")) {
            synclanlink(sender);
            showLinkState(sender, LinkState::Alive);
            return true;
        }
        // The radio's words map differently: its "ON" is Active and an unknown word means Off,
        // where the other programs get Alive and Waiting.
        if (sender == u"KYVRadio")
            showLinkState(sender, state == u"ON"         ? LinkState::Active
                                      : state == u"SCANNING" ? LinkState::Waiting
                                      : state == u"QSY"      ? LinkState::Alive
                                                             : LinkState::Off);
        else
            showLinkState(sender, state == u"OFF" ? LinkState::Off : state == u"ON" ? LinkState::Alive : LinkState::Waiting);
    } else if (const auto *nodeLine = std::get_if<NodeLineMessage>(&message.body)) {
        if (!m_settings.allowLinkToDx) {
            m_attention.error(QStringLiteral("KYV Cluster error"), QStringLiteral("DX Alert Not enabled"),
                               m_settings.errorColour);
            return false;
        }
        Q_EMIT nodeLineAsked(nodeLine->line);
    } else if (const auto *logged = std::get_if<LoggedContactMessage>(&message.body)) {
        // A copy, because the comments may be filled in from m_lastComments before the signal
        // carries the contact out.
        LoggedContact contact = logged->contact;
        // Only a locator: an empty or broken field must not blank the operator's own.
        if (locatorCentre(contact.ownGrid))
            m_settings.myGrid = contact.ownGrid;
        // The long form carries no comments: it takes those of the last short form, as the
        // siblings expect.
        if (message.type == MessageType::LoggedContact)
            contact.comments = m_lastComments;
        else
            m_lastComments = contact.comments;
        Q_EMIT loggedContactArrived(contact);
    } else if (const auto *panel = std::get_if<AlertPanelMessage>(&message.body)) {
        // Stored before the signals, so that their receivers find the new values in ControlState.
        // Without a frequency the panel is filled but no sending is asked for.
        m_controls.alertPanelCall = panel->call;
        m_controls.alertPanelFrequency = panel->frequency;
        m_controls.alertPanelComment = panel->comment;
        Q_EMIT dxAlertPanelFilled();
        if (m_controls.autoAlert && !m_controls.alertPanelFrequency.isEmpty())
            Q_EMIT spotSendAsked();
    } else if (const auto *scenario = std::get_if<ScenarioMessage>(&message.body)) {
        // This message can tick the alert but not untick it; a repeated "A" emits nothing.
        if (scenario->command == u"A" && !m_controls.wwffAlert) {
            m_controls.wwffAlert = true;
            Q_EMIT wwffAlertTicked();
        }
    } else if (const auto *contest = std::get_if<ContestMessage>(&message.body)) {
        if (contest->command == u"T") {
            sendTabList();
        } else if (contest->command == u"F") {
            // Text that is no number drops the rest of the datagram, while a number out of range
            // returns true and lets the second message count. With 18 captions the range is 0 to
            // 17.
            bool ok = false;
            const int n = contest->tab.toInt(&ok);
            if (!ok)
                return receiveFailed(line);
            // A tab the program does not have is not chosen and not answered.
            if (n < 0 || n >= int(m_tabs.tabCaptions.size()))
                return true;
            setContestFilterTab(n);
            m_sender.sendTo(m_settings.contestPort,
                            LinkMessages::contestFilterConfirm(n, m_tabs.tabCaptions[size_t(n)]));
        }
    }
    return true;
}

// The logger learns whether the node connection is up instead of getting a plain ON. None of these
// replies is a HELLO, which would call for an answer in turn. Any other name gets no reply.
void LinkInterpreter::synclanlink(const QString &source)
{
    if (source == u"KYVLog") {
        m_sender.sendTo(m_settings.logPort, m_session.connected ? LinkMessages::connecting(Program::Log)
                                                                          : LinkMessages::disconnecting(Program::Log));
    } else if (source == u"KYVLink") {
        m_sender.sendTo(m_settings.linkPort, LinkMessages::helloAnswer(Program::Link));
    } else if (source == u"KYVContest") {
        m_sender.sendTo(m_settings.contestPort, LinkMessages::helloAnswer(Program::Contest));
    } else if (source == u"KYVRadio") {
        m_sender.sendTo(m_settings.radioPort, LinkMessages::helloAnswer(Program::Radio));
    }
    showLinkState(source, LinkState::Alive);
}

// Leaves the boxes alone; they change when the siblings' own messages reach interpretMessage.
void LinkInterpreter::announceAlive()
{
    m_sender.sendTo(m_settings.logPort, LinkMessages::hello(Program::Log));
    m_sender.sendTo(m_settings.contestPort, LinkMessages::hello(Program::Contest));
    m_sender.sendTo(m_settings.radioPort, LinkMessages::hello(Program::Radio));
    m_sender.sendTo(m_settings.linkPort, LinkMessages::hello(Program::Link));
}

void LinkInterpreter::showLinkState(const QString &source, LinkState state)
{
    const auto found = std::find_if(std::begin(kBoxes), std::end(kBoxes),
                                    [&](const BoxOf &b) { return source == QStringView(b.program); });
    if (found == std::end(kBoxes))
        return;
    const Box b = found->box;
    Colour colour = m_boxes[b].colour;
    switch (state) {
    case LinkState::Off: colour = clRed; break;
    case LinkState::Waiting: colour = clYellow; break;
    case LinkState::Alive: colour = clLime; break;
    // The log and link boxes have no colour for Active and keep the one they show, though the
    // state is still stored.
    case LinkState::Active:
        if (b == ClusterBox || b == ContestBox)
            colour = clGreen;
        else if (b == RadioBox)
            colour = clAqua;
        break;
    case LinkState::Unheard: break;
    }
    // The signal follows the colour, not the state: a red box going from Unheard to Off stores its
    // new state without a signal.
    if (colour != m_boxes[b].colour) {
        m_boxes[b].colour = colour;
        Q_EMIT boxChanged(b);
    }
    m_states[size_t(b)] = state;
}

void LinkInterpreter::sendTabList()
{
    // Page 0 is left out, since it and page 1 both mean "All".
    QStringList captions;
    for (int page = 1; page < pageCount; ++page)
        captions << m_tabs.caption(page);
    m_sender.sendTo(m_settings.contestPort, LinkMessages::contestTabList(captions));
}

// Takes the page unchecked, so that -1 can stand for none; interpretMessage tests the range before
// it calls.
void LinkInterpreter::setContestFilterTab(int page)
{
    m_contestFilterTab = page;
    Q_EMIT contestFilterTabChosen(page);
}

} // namespace kyv
