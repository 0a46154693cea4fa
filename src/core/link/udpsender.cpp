/*
 * Queues one-line messages and lets one out per turn of a single-shot timer. sendTo files each
 * message in one of three lists and arms the timer through scheduleNext; sendNext empties m_normal
 * first, then m_latest, then m_spots, and arms it again while something waits. m_waitingLatest
 * holds iterators into m_latest, so an entry must enter and leave both together. A failed send
 * switches m_settings.sendEnabled off, and the next turn then drops what still waits.
 */
#include "udpsender.h"

#include "linkmessages.h"

#include "config/settings.h"
#include "diag/debuglog.h"
#include "diag/attention.h"
#include "spot/clock.h"

#include <QUdpSocket>

namespace kyv {

namespace {
// The port is part of the key, so the same kind of message to two programs waits as two entries.
// An empty key means that the message is never replaced.
QString staleKeyOf(const QString &portstring, const QString &body)
{
    // The first prefix that fits decides, so the order of staleKinds would matter if one kind
    // began with another.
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
    // The range is checked before narrowing: 65537 cast to quint16 would become port 1.
    const uint value = text.trimmed().toUInt(&ok, 10);
    if (!ok || value == 0 || value > 65535)
        return false;
    *port = quint16(value);
    return true;
}
} // namespace

UdpSender::UdpSender(Settings &settings, DebugLog &debug, Attention &attention, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_debug(debug)
    , m_attention(attention)
    , m_socket(new QUdpSocket(this))
    , m_clock(clock)
{
    m_timer.setObjectName(QStringLiteral("spacing"));
    m_timer.setSingleShot(true);
    // A coarse timer may fire a little early; the spacing is a promise to the siblings.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &UdpSender::sendNext);
    connect(m_socket, &QUdpSocket::errorOccurred, this, &UdpSender::sendingFailed);
}

UdpSender::~UdpSender() = default;

qint64 UdpSender::sinceLast() const
{
    // Unsigned 32-bit subtraction survives the counter's wrap: last 4294967290, now 10 gives 16.
    // Before the first datagram the full spacing is reported, so that one need not wait.
    return m_lastSent ? qint64(quint32(m_clock.tickCount() - *m_lastSent)) : spacingMs;
}

void UdpSender::sendTo(const QString &portstring, const QString &MessageText, Traffic traffic)
{
    // Given before the checks below, so listeners also hear messages that are then dropped, and
    // hear them without the prefix.
    Q_EMIT messageGiven(portstring, MessageText);
    if (!m_settings.sendEnabled)
        return;
    quint16 port = 0;
    if (!readPort(portstring, &port)) {
        m_debug.note(9, QStringLiteral("UDP out"), QStringLiteral("Error queueing UDP message"));
        return;
    }
    if (m_socket->state() != QAbstractSocket::BoundState)
        m_socket->bind(QHostAddress::LocalHost, 0); // never listens beyond this machine
    Outgoing message{portstring, port, QStringLiteral("KYVCluster,") + MessageText, staleKeyOf(portstring, MessageText),
                     m_clock.tickCount()};
    const auto waiting = message.staleKey.isEmpty() ? m_waitingLatest.end() : m_waitingLatest.find(message.staleKey);
    if (waiting != m_waitingLatest.end()) {
        if (traffic == Traffic::Spot) {
            // The newer copy takes the older one's place in the queue.
            (*waiting)->text = message.text;
            return;
        }
        // The new message goes into a faster lane. Left waiting, the older copy would leave after
        // it and undo it.
        forget(*waiting);
    }
    // Comes after the replacement above, which needs no extra room.
    makeRoom();
    switch (traffic) {
    case Traffic::Spot:
        if (message.staleKey.isEmpty()) {
            m_spots.push_back(std::move(message));
            break;
        }
        m_latest.push_back(std::move(message));
        // The key is read from the stored entry because message has been moved from. List
        // iterators stay valid while other entries come and go.
        m_waitingLatest.insert(m_latest.back().staleKey, std::prev(m_latest.end()));
        break;
    case Traffic::Normal:
        m_normal.push_back(std::move(message));
        break;
    case Traffic::First: {
        // Ahead of everything, but in call order among themselves.
        auto at = m_normal.begin();
        while (at != m_normal.end() && at->first)
            ++at;
        // With A and B waiting, notices L and then R give L, R, A, B.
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
    // Gives way in the reverse of the sending order: per-spot forwards, then replaceable messages,
    // then normal ones.
    Queue &from = !m_spots.empty() ? m_spots : !m_latest.empty() ? m_latest : m_normal;
    m_debug.note(9, QStringLiteral("UDP out"), QStringLiteral("Queue full, message dropped: ") + from.front().text);
    if (&from == &m_latest)
        forget(m_latest.begin());
    else
        from.pop_front();
}

void UdpSender::forget(Queue::iterator latest)
{
    // The key lives in the entry, so the index is cleared before the entry is erased.
    m_waitingLatest.remove(latest->staleKey);
    m_latest.erase(latest);
}

void UdpSender::dropSpotTraffic()
{
    m_spots.clear();
    m_latest.clear();
    m_waitingLatest.clear();
    if (isIdle())
        Q_EMIT drained();
}

void UdpSender::dropAll()
{
    // Normal traffic goes first, so that dropSpotTraffic finds the queue idle and emits drained.
    m_normal.clear();
    dropSpotTraffic();
}

void UdpSender::dropStaleSpots()
{
    // The lane is in the order of queueing, so the stale ones are at its front.
    // Tick differences stay right across the counter's wrap.
    const quint32 now = m_clock.tickCount();
    qint64 dropped = 0;
    // With the limit at 30000, a message queued at tick 1000 stays at 30999 and goes at 31000.
    while (!m_spots.empty() && qint64(quint32(now - m_spots.front().queuedAt)) >= m_staleMs) {
        m_spots.pop_front();
        ++dropped;
    }
    if (dropped == 0)
        return;
    m_staleDropped += dropped;
    m_debug.note(9, QStringLiteral("UDP out"),
                         QString::number(dropped) + QStringLiteral(" per-spot messages dropped, older than ")
                             + QString::number(m_staleMs / 1000.0) + QStringLiteral(" s"));
}

void UdpSender::scheduleNext()
{
    if (isIdle() || m_timer.isActive())
        return;
    // 100 ms after the last datagram this waits 150 ms; after 400 ms it waits 0. Even then the
    // sending happens in the event loop, not inside sendTo.
    m_timer.start(int(qMax<qint64>(0, spacingMs - sinceLast())));
}

void UdpSender::sendNext()
{
    if (isIdle())
        return;
    // The timer and m_clock are separate time sources, so the spacing is measured again before
    // sending.
    if (sinceLast() < spacingMs) {
        scheduleNext();
        return;
    }
    if (!m_settings.sendEnabled) {
        // Sending was switched off by an error: what waits is dropped, as later sends are.
        dropAll();
        return;
    }
    Outgoing message;
    if (!m_normal.empty()) {
        message = std::move(m_normal.front());
        m_normal.pop_front();
    } else if (!m_latest.empty()) {
        // Must precede the move, which takes the key out of the entry.
        m_waitingLatest.remove(m_latest.front().staleKey);
        message = std::move(m_latest.front());
        m_latest.pop_front();
    } else {
        // Age is checked only when this lane gets its turn. If nothing fresh is left, all three
        // lanes are empty.
        dropStaleSpots();
        if (m_spots.empty()) {
            Q_EMIT drained();
            return;
        }
        message = std::move(m_spots.front());
        m_spots.pop_front();
    }
    // Set before the write, so a failed attempt counts towards the spacing too.
    m_lastSent = m_clock.tickCount();
    const QByteArray bytes = message.text.toLatin1() + "\r\n";
    if (m_socket->writeDatagram(bytes, QHostAddress::LocalHost, message.portNumber) < 0) {
        sendingFailed();
    } else {
        m_debug.note(9, message.port, message.text);
    }
    if (isIdle())
        Q_EMIT drained();
    else
        scheduleNext();
}

// One failure may arrive twice, from the socket's signal and from the write's result. The
// sendEnabled test lets just the first reach the operator; both are noted in the log.
void UdpSender::sendingFailed()
{
    m_debug.note(9, QStringLiteral("UDP"), QStringLiteral("Sending error from UDP ") + m_settings.clusterPort);
    if (!m_settings.sendEnabled)
        return;
    // Off before telling: sends made while the error shows are dropped, not told again.
    m_settings.sendEnabled = false;
    m_attention.error(QStringLiteral("UDP sending error"), QStringLiteral(" from UDP ") + m_settings.clusterPort,
                       m_settings.errorColour);
}

} // namespace kyv
