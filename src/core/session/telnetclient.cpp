#include "telnetclient.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <libtelnet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace kyv {

namespace {
// What the client agrees to: it names its terminal type and lets the node suppress go-ahead.
// Everything else the node proposes is refused by libtelnet.
const telnet_telopt_t kOptions[] = {
    {TELNET_TELOPT_TTYPE, TELNET_WILL, TELNET_DONT},
    {TELNET_TELOPT_SGA, TELNET_WILL, TELNET_DO},
    {TELNET_TELOPT_ECHO, TELNET_WONT, TELNET_DONT},
    {-1, 0, 0},
};
} // namespace

TelnetClient::TelnetClient(QObject *parent)
    : QObject(parent)
    , m_socket(new QTcpSocket(this))
{
    resetProtocol();
    m_connectTimer.setSingleShot(true);
    m_connectTimer.setInterval(defaultConnectTimeoutMs);
    connect(&m_connectTimer, &QTimer::timeout, this, [this] { fail(Timeout); });
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_connectTimer.stop();
        m_connecting = false;
        m_open = true;
        keepAlive();
        resetProtocol();
        Q_EMIT sessionConnected(0);
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &TelnetClient::readAvailable);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        if (!m_open)
            return;
        m_open = false;
        Q_EMIT sessionClosed();
    });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (m_connecting)
            fail(int(error) + 1);
    });
}

TelnetClient::~TelnetClient()
{
    m_socket->disconnect(this);
    if (m_telnet)
        telnet_free(m_telnet);
}

QString TelnetClient::reasonText(int error)
{
    switch (error) {
    case Timeout: return QStringLiteral("no answer");
    case UnknownService: return QStringLiteral("unknown port or service");
    case QAbstractSocket::ConnectionRefusedError + 1: return QStringLiteral("connection refused");
    case QAbstractSocket::RemoteHostClosedError + 1: return QStringLiteral("closed by the node");
    case QAbstractSocket::HostNotFoundError + 1: return QStringLiteral("host not found");
    case QAbstractSocket::NetworkError + 1: return QStringLiteral("network unreachable");
    case QAbstractSocket::SocketTimeoutError + 1: return QStringLiteral("no answer");
    default: return QStringLiteral("connection failed (%1)").arg(error);
    }
}

TelnetClient::Address TelnetClient::addressOf(const QString &entry)
{
    // "[2001:db8::7]:7300" or "[2001:db8::7]": an IPv6 address in brackets, as in a URL.
    if (entry.startsWith(u'[')) {
        const qsizetype close = entry.indexOf(u']');
        if (close > 0) {
            const QString rest = entry.mid(close + 1);
            return {entry.mid(1, close - 1), rest.startsWith(u':') ? rest.mid(1) : QStringLiteral("Telnet")};
        }
    }
    // A bare IPv6 address has colons of its own and no port.
    if (entry.count(u':') > 1 && QHostAddress(entry.trimmed()).protocol() == QAbstractSocket::IPv6Protocol)
        return {entry.trimmed(), QStringLiteral("Telnet")};
    const qsizetype colon = entry.indexOf(u':');
    if (colon < 0)
        return {entry, QStringLiteral("Telnet")};
    return {entry.left(colon), entry.mid(colon + 1)};
}

QString TelnetClient::Address::target() const
{
    const QString port = QString::number(portOf(service));
    return name.contains(u':') ? u'[' + name + QStringLiteral("]:") + port : name + u':' + port;
}

quint16 TelnetClient::portOf(const QString &service)
{
    const QString s = service.trimmed();
    bool ok = false;
    const uint number = s.toUInt(&ok);
    if (ok)
        return number <= 65535 ? quint16(number) : 0;
    if (s.compare(u"Telnet", Qt::CaseInsensitive) == 0)
        return 23;
    const QByteArray name = s.toLower().toLatin1();
    if (const servent *entry = ::getservbyname(name.constData(), "tcp"))
        return quint16(ntohs(quint16(entry->s_port)));
    return 0;
}

void TelnetClient::resetProtocol()
{
    if (m_telnet)
        telnet_free(m_telnet);
    m_telnet = telnet_init(kOptions, &TelnetClient::onEvent, 0, this);
}

void TelnetClient::connectToHost(const QString &host, const QString &service)
{
    close();
    const quint16 port = portOf(service);
    m_connecting = true;
    if (port == 0) {
        // Reported from the event loop, as every other outcome of a connect.
        QTimer::singleShot(0, this, [this] { fail(UnknownService); });
        return;
    }
    m_connectTimer.start();
    // A name with IPv6 and IPv4 addresses is tried on each in turn.
    m_socket->connectToHost(host.trimmed(), port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void TelnetClient::keepAlive()
{
    // A laptop that slept or a router that restarted leaves a connection that never closes by
    // itself: the system asks the node after a minute of quiet and gives up after three misses.
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    const int fd = int(m_socket->socketDescriptor());
    if (fd < 0)
        return;
    const int idle = keepAliveIdleSeconds;
    const int interval = keepAliveIntervalSeconds;
    const int count = keepAliveProbes;
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
}

void TelnetClient::fail(int error)
{
    if (!m_connecting)
        return;
    m_connecting = false;
    m_connectTimer.stop();
    m_socket->abort();
    Q_EMIT sessionConnected(error);
}

void TelnetClient::close()
{
    m_connectTimer.stop();
    m_connecting = false;
    // Whatever the last session left half read belongs to no other.
    resetProtocol();
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        return;
    m_socket->abort();
    if (m_open) {
        m_open = false;
        Q_EMIT sessionClosed();
    }
}

bool TelnetClient::isConnected() const
{
    return m_open;
}

bool TelnetClient::isDialling() const
{
    return m_socket && m_socket->state() != QAbstractSocket::UnconnectedState;
}

void TelnetClient::send(const QByteArray &bytes)
{
    if (!m_open)
        return;
    telnet_send(m_telnet, bytes.constData(), size_t(bytes.size()));
}

void TelnetClient::readAvailable()
{
    receive(m_socket->readAll());
}

void TelnetClient::receive(const QByteArray &bytes)
{
    m_block.clear();
    telnet_recv(m_telnet, bytes.constData(), size_t(bytes.size()));
    if (!m_block.isEmpty())
        Q_EMIT dataAvailable(m_block);
}

void TelnetClient::onEvent(telnet_t *, telnet_event_t *event, void *self)
{
    static_cast<TelnetClient *>(self)->handleEvent(event);
}

void TelnetClient::handleEvent(telnet_event_t *event)
{
    switch (event->type) {
    case TELNET_EV_DATA:
        m_block.append(event->data.buffer, qsizetype(event->data.size));
        break;
    case TELNET_EV_SEND:
        if (m_socket->state() == QAbstractSocket::ConnectedState)
            m_socket->write(event->data.buffer, qint64(event->data.size));
        break;
    case TELNET_EV_TTYPE:
        if (event->ttype.cmd == TELNET_TTYPE_SEND)
            telnet_ttype_is(m_telnet, "VT100");
        break;
    case TELNET_EV_ERROR:
        // A stream the protocol cannot follow: start afresh with what comes next.
        QTimer::singleShot(0, this, [this] { resetProtocol(); });
        break;
    default:
        break;
    }
}

} // namespace kyv
