#include "linkinterpreter.h"

#include "spot/locator.h"

#include "config/controlstate.h"
#include "config/settings.h"
#include "diag/debuglog.h"
#include "diag/receivingprompt.h"
#include "linkmessages.h"
#include "base/tabset.h"
#include "base/sessionstate.h"
#include "spot/spottext.h"
#include "udpsender.h"

namespace kyv {

namespace {
using LinkMessages::Program;


// A command word: up to the next comma, or all that is left.
QString takeCommand(QString &rest)
{
    if (rest.contains(u','))
        return takeCommaField(rest);
    QString all = rest;
    rest.clear();
    return all;
}

struct BoxOf
{
    const char16_t *program;
    LinkInterpreter::Box box;
};
constexpr BoxOf kBoxes[] = {{u"KYVContest", LinkInterpreter::ContestBox},
                            {u"KYVCluster", LinkInterpreter::ClusterBox},
                            {u"KYVLog", LinkInterpreter::LogBox},
                            {u"KYVLink", LinkInterpreter::LinkBox},
                            {u"KYVRadio", LinkInterpreter::RadioBox}};
} // namespace

LinkInterpreter::LinkInterpreter(UdpSender &sender, Settings &settings, ControlState &controls,
                                 const SessionState &session, TabSet &tabs, DebugLog &debug, ReceivingPrompt &prompt, QObject *parent)
    : QObject(parent)
    , m_sender(sender)
    , m_settings(settings)
    , m_controls(controls)
    , m_session(session)
    , m_tabs(tabs)
    , m_debug(debug)
    , m_prompt(prompt)
    , m_boxes{{{u'C', clWindow}, {u'L', clRed}, {u'K', clRed}, {u'R', clRed}, {u'T', clRed}}}
{
}

void LinkInterpreter::takeDatagram(const QByteArray &datagram)
{
    if (m_busy) {
        if (hasRoomForDatagram())
            m_waiting.enqueue(datagram.left(datagramLimit));
        return;
    }
    m_busy = true;
    ReceivingPrompt::Scope receiving(m_prompt);
    interpretDatagram(datagram);
    while (!m_waiting.isEmpty())
        interpretDatagram(m_waiting.dequeue());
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
    if (interpretMessage(withoutControls(miscTrimmedView(QStringView(text).first(cr)))))
        interpretMessage(withoutControls(miscTrimmedView(QStringView(text).sliced(cr + 1))));
}

bool LinkInterpreter::receiveFailed(const QString &message)
{
    m_debug.note(6, QStringLiteral("UDP in"), message);
    m_prompt.showError(QStringLiteral("KYV Cluster error"), QStringLiteral("UDP receive"), m_settings.clError);
    return false;
}

bool LinkInterpreter::interpretMessage(const QString &Messagerx)
{
    const qsizetype firstComma = Messagerx.indexOf(u',');
    const QString Sourcestring = firstComma < 0 ? QString() : Messagerx.left(firstComma);
    m_debug.note(0, Sourcestring, Messagerx);

    QString rest = Messagerx;
    takeCommaField(rest); // the sender
    takeCommaField(rest); // the target, not checked
    const MessageType Message_Type = LinkMessages::messageType(takeCommaField(rest));
    QString payload = rest;

    if (Message_Type == MessageType::Status) {
        payload = payload.trimmed();
        if (payload.size() >= 5 && payload.startsWith(u"HELLO")) {
            synclanlink(Sourcestring);
            showLinkState(Sourcestring, 2);
            return true;
        }
        int state = 0;
        if (Sourcestring == u"KYVRadio")
            state = payload == u"ON" ? 3 : payload == u"SCANNING" ? 1 : payload == u"QSY" ? 2 : 0;
        else
            state = payload == u"OFF" ? 0 : payload == u"ON" ? 2 : 1;
        showLinkState(Sourcestring, state);
    } else if (Message_Type == MessageType::ClusterCommand) {
        if (!m_settings.flag_allowDXlinkAlert) {
            m_prompt.showError(QStringLiteral("KYV Cluster error"), QStringLiteral("DX Alert Not enabled"),
                               m_settings.clError);
            return false;
        }
        Q_EMIT nodeLineAsked(payload);
    } else if (Message_Type == MessageType::LoggedContact) {
        ADIFsubmode.clear();
        ADIFCallsign = takeCommaField(payload);
        ADIFFrequencyString = takeCommaField(payload);
        ADIFMode = takeCommaField(payload);
        // Only a locator: an empty or broken field must not blank the operator's own.
        if (const QString grid = takeCommaField(payload); locatorCentre(grid))
            m_settings.Mygrid = grid;
        ADIFGridsquare = takeCommaField(payload);
        ADIFTx = takeCommaField(payload);
        ADIFsubmode = payload;
        Q_EMIT loggedContactArrived();
    } else if (Message_Type == MessageType::FillAlertPanel) {
        m_controls.alertPanelCall = takeCommaField(payload);
        m_controls.alertPanelFrequency = takeCommaField(payload);
        m_controls.alertPanelComment = payload;
        Q_EMIT dxAlertPanelFilled();
        if (m_controls.autoAlert && !m_controls.alertPanelFrequency.isEmpty())
            Q_EMIT spotSendAsked();
    } else if (Message_Type == MessageType::Scenario) {
        if (takeCommand(payload) == u"A" && !m_controls.wwffAlert) {
            m_controls.wwffAlert = true;
            Q_EMIT wwffAlertTicked();
        }
    } else if (Message_Type == MessageType::LoggedContactShort) {
        ADIFsubmode.clear();
        ADIFCallsign = takeCommaField(payload);
        ADIFFrequencyString = takeCommaField(payload);
        ADIFComments = payload;
        Q_EMIT loggedContactArrived();
    } else if (Message_Type == MessageType::Contest) {
        const QString command = takeCommand(payload);
        if (command == u"T") {
            sendTabList();
        } else if (command == u"F") {
            bool ok = false;
            const int n = takeCommaField(payload).toInt(&ok);
            if (!ok)
                return receiveFailed(Messagerx);
            // A tab the program does not have is not chosen and not answered.
            if (n < 0 || n >= int(m_tabs.tabbednotebooktabstrings.size()))
                return true;
            setContestFilterTab(n);
            m_sender.sendTo(m_settings.Portcontest,
                                    LinkMessages::contestFilterConfirm(n, m_tabs.tabbednotebooktabstrings[size_t(n)]));
        }
    }
    return true;
}

void LinkInterpreter::synclanlink(const QString &source)
{
    if (source == u"KYVLog") {
        m_sender.sendTo(m_settings.portLog, m_session.connected ? LinkMessages::connecting(Program::Log)
                                                                          : LinkMessages::disconnecting(Program::Log));
    } else if (source == u"KYVLink") {
        m_sender.sendTo(m_settings.portLink, LinkMessages::helloAnswer(Program::Link));
    } else if (source == u"KYVContest") {
        m_sender.sendTo(m_settings.Portcontest, LinkMessages::helloAnswer(Program::Contest));
    } else if (source == u"KYVRadio") {
        m_sender.sendTo(m_settings.portradio, LinkMessages::helloAnswer(Program::Radio));
    }
    showLinkState(source, 2);
}

void LinkInterpreter::announceAlive()
{
    m_sender.sendTo(m_settings.portLog, LinkMessages::hello(Program::Log));
    m_sender.sendTo(m_settings.Portcontest, LinkMessages::hello(Program::Contest));
    m_sender.sendTo(m_settings.portradio, LinkMessages::hello(Program::Radio));
    m_sender.sendTo(m_settings.portLink, LinkMessages::hello(Program::Link));
}

void LinkInterpreter::showLinkState(const QString &source, int State)
{
    const auto found = std::find_if(std::begin(kBoxes), std::end(kBoxes),
                                    [&](const BoxOf &b) { return source == QStringView(b.program); });
    if (found == std::end(kBoxes))
        return;
    const Box b = found->box;
    Colour colour = m_boxes[b].colour;
    switch (State) {
    case 0: colour = clRed; break;
    case 1: colour = clYellow; break;
    case 2: colour = clLime; break;
    case 3:
        if (b == ClusterBox || b == ContestBox)
            colour = clGreen;
        else if (b == RadioBox)
            colour = clAqua;
        break;
    default: break;
    }
    if (colour != m_boxes[b].colour) {
        m_boxes[b].colour = colour;
        Q_EMIT boxChanged(b);
    }
    int *states[BoxCount] = {&lanlinkclusterstate, &lanlinklogstate, &lanlinklinkstate, &lanlinkradiostate,
                             &lanlinkconteststate};
    *states[b] = State;
}

void LinkInterpreter::sendTabList()
{
    QStringList captions;
    for (int page = 1; page < pageCount; ++page)
        captions << m_tabs.caption(page);
    m_sender.sendTo(m_settings.Portcontest, LinkMessages::contestTabList(captions));
}

void LinkInterpreter::setContestFilterTab(int page)
{
    m_contestFilterTab = page;
    Q_EMIT contestFilterTabChosen(page);
}

} // namespace kyv
