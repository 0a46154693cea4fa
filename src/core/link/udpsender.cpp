#include "udpsender.h"

#include "linkmessages.h"

#include "config/settings.h"
#include "diag/debuglog.h"
#include "diag/prompt.h"

#include <QUdpSocket>

namespace kyv {

namespace {
QString staleKeyOf(const QString &portstring, const QString &body)
{
    for (QStringView kind : LinkMessages::staleKinds) {
        if (body.startsWith(kind))
            return portstring.trimmed() + u'/' + kind.toString();
    }
    return {};
}

// A port as a program's settings may hold it: decimal text, 1 to 65535.
bool readPort(const QString &text, quint16 *port)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 10);
    if (!ok || value == 0 || value > 65535)
        return false;
    *port = quint16(value);
    return true;
}
} // namespace

UdpSender::UdpSender(Settings &settings, DebugLog &debug, Prompt &prompt, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_debug(debug)
    , m_prompt(prompt)
    , m_socket(new QUdpSocket(this))
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire a little early; the spacing is a promise to the siblings.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &UdpSender::sendNext);
    connect(m_socket, &QUdpSocket::errorOccurred, this, &UdpSender::sendingFailed);
}

UdpSender::~UdpSender() = default;

void UdpSender::SendUDPMessage(const QString &portstring, const QString &MessageText, Traffic traffic)
{
    Q_EMIT messageGiven(portstring, MessageText);
    if (!m_settings.FlagUDPOK)
        return;
    quint16 port = 0;
    if (!readPort(portstring, &port)) {
        m_debug.Debugdisplay(9, QStringLiteral("UDP out"), QStringLiteral("Error queueing UDP message"));
        return;
    }
    if (m_socket->state() != QAbstractSocket::BoundState)
        m_socket->bind(QHostAddress::LocalHost, 0); // never listens beyond this machine
    Outgoing message{portstring, port, QStringLiteral("KYVCluster,") + MessageText, staleKeyOf(portstring, MessageText)};
    const auto waiting = message.staleKey.isEmpty() ? m_waitingSpot.end() : m_waitingSpot.find(message.staleKey);
    if (waiting != m_waitingSpot.end()) {
        if (traffic == Traffic::Spot) {
            // The newer copy takes the older one's place in the queue.
            (*waiting)->text = message.text;
            return;
        }
        forget(*waiting);
    }
    makeRoom();
    switch (traffic) {
    case Traffic::Spot:
        m_spots.push_back(std::move(message));
        if (!m_spots.back().staleKey.isEmpty())
            m_waitingSpot.insert(m_spots.back().staleKey, std::prev(m_spots.end()));
        break;
    case Traffic::Normal:
        m_normal.push_back(std::move(message));
        break;
    case Traffic::First: {
        // Ahead of everything, but in call order among themselves.
        auto at = m_normal.begin();
        while (at != m_normal.end() && at->first)
            ++at;
        message.first = true;
        m_normal.insert(at, std::move(message));
        break;
    }
    }
    scheduleNext();
}

void UdpSender::makeRoom()
{
    if (pending() < queueLimit)
        return;
    Queue &from = m_spots.empty() ? m_normal : m_spots;
    m_debug.Debugdisplay(9, QStringLiteral("UDP out"), QStringLiteral("Queue full, message dropped: ") + from.front().text);
    if (&from == &m_spots)
        forget(m_spots.begin());
    else
        m_normal.pop_front();
}

void UdpSender::forget(Queue::iterator spot)
{
    if (!spot->staleKey.isEmpty())
        m_waitingSpot.remove(spot->staleKey);
    m_spots.erase(spot);
}

void UdpSender::dropSpotTraffic()
{
    m_spots.clear();
    m_waitingSpot.clear();
    if (isIdle())
        Q_EMIT drained();
}

void UdpSender::scheduleNext()
{
    if (isIdle() || m_timer.isActive())
        return;
    const qint64 waited = m_sinceLast.isValid() ? m_sinceLast.elapsed() : spacingMs;
    m_timer.start(int(qMax<qint64>(0, spacingMs - waited)));
}

void UdpSender::sendNext()
{
    if (isIdle())
        return;
    if (m_sinceLast.isValid() && m_sinceLast.elapsed() < spacingMs) {
        scheduleNext();
        return;
    }
    if (!m_settings.FlagUDPOK) {
        // Sending was switched off by an error: what waits is dropped, as later sends are.
        m_normal.clear();
        dropSpotTraffic();
        return;
    }
    Outgoing message;
    if (!m_normal.empty()) {
        message = std::move(m_normal.front());
        m_normal.pop_front();
    } else {
        const auto oldest = m_spots.begin();
        if (!oldest->staleKey.isEmpty())
            m_waitingSpot.remove(oldest->staleKey);
        message = std::move(*oldest);
        m_spots.erase(oldest);
    }
    m_sinceLast.start();
    const QByteArray bytes = message.text.toLatin1() + "\r\n";
    if (m_socket->writeDatagram(bytes, QHostAddress::LocalHost, message.portNumber) < 0) {
        sendingFailed();
    } else {
        m_debug.Debugdisplay(9, message.port, message.text);
    }
    if (isIdle())
        Q_EMIT drained();
    else
        scheduleNext();
}

void UdpSender::sendingFailed()
{
    m_debug.Debugdisplay(9, QStringLiteral("UDP"), QStringLiteral("Sending error from UDP ") + m_settings.PortCluster);
    if (!m_settings.FlagUDPOK)
        return;
    // Off before asking: sends made while the prompt is open are dropped, not prompted again.
    m_settings.FlagUDPOK = false;
    m_prompt.AskQuestion(QStringLiteral("UDP sending error"), QStringLiteral(" from UDP ") + m_settings.PortCluster, false,
                         m_settings.clError);
}

} // namespace kyv
