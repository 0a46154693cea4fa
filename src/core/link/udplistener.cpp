#include "udplistener.h"

#include "diag/debuglog.h"
#include "linkinterpreter.h"

#include <QUdpSocket>

namespace kyv {

UdpListener::UdpListener(LinkInterpreter &interpreter, DebugLog &debug, QObject *parent)
    : QObject(parent)
    , m_interpreter(interpreter)
    , m_debug(debug)
    , m_socket(new QUdpSocket(this))
{
    connect(m_socket, &QUdpSocket::readyRead, this, &UdpListener::readPending);
    connect(m_socket, &QUdpSocket::errorOccurred, this,
            [this] { m_debug.note(0, QStringLiteral("UDP1"), QStringLiteral("Error")); });
}

bool UdpListener::open(const QString &portText)
{
    bool ok = false;
    const uint port = portText.trimmed().toUInt(&ok, 10);
    m_failure.clear();
    if (!ok || port > 65535) {
        m_failure = QStringLiteral("\"%1\" is no port number").arg(portText);
        return false;
    }
    m_socket->close();
    // Not shared: a second program on the port must see it taken.
    if (m_socket->bind(QHostAddress::LocalHost, quint16(port), QAbstractSocket::DontShareAddress))
        return true;
    m_failure = m_socket->error() == QAbstractSocket::AddressInUseError
        ? QStringLiteral("the address is in use \u2014 is another copy running?")
        : m_socket->errorString();
    return false;
}

bool UdpListener::isOpen() const
{
    return m_socket->state() == QAbstractSocket::BoundState;
}

quint16 UdpListener::port() const
{
    return m_socket->localPort();
}

void UdpListener::readPending()
{
    char buffer[LinkInterpreter::datagramLimit];
    // While a datagram is interpreted (a prompt may be open) the next ones wait in a bounded
    // queue; past it they wait in the kernel's buffer, and the loop takes them up afterwards.
    while (m_socket->hasPendingDatagrams() && m_interpreter.hasRoomForDatagram()) {
        const qint64 n = m_socket->readDatagram(buffer, sizeof buffer);
        if (n <= 0)
            continue;
        m_interpreter.takeDatagram(QByteArray(buffer, int(n)));
    }
}

} // namespace kyv
