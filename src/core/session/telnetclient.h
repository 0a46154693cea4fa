#pragma once

#include <QByteArray>
#include <QString>
#include <QObject>
#include <QTimer>

class QTcpSocket;
struct telnet_t;
union telnet_event_t;

namespace kyv {

// One telnet connection to a cluster node: the protocol is libtelnet's, the bytes travel on a
// TCP socket. Negotiation is answered (terminal type VT100, everything unsupported refused) and
// taken out of the data the program sees.
class TelnetClient : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultConnectTimeoutMs = 15000;
    // TCP keepalive: probes after this much quiet, this far apart, this many missed.
    static constexpr int keepAliveIdleSeconds = 60;
    static constexpr int keepAliveIntervalSeconds = 10;
    static constexpr int keepAliveProbes = 3;
    // Reasons of a failed connect beyond the socket's own errors.
    enum ConnectError : int { Timeout = 1000, UnknownService = 1001 };

    explicit TelnetClient(QObject *parent = nullptr);
    ~TelnetClient() override;

    // What a sessionConnected error code means, in a few words.
    static QString reasonText(int error);
    // Port as a number or a service name ("Telnet" is 23). 0 when the name is unknown.
    static quint16 portOf(const QString &service);
    // A host entry as the operator writes it: "host" (the telnet port), "host:port", or an IPv6
    // address alone or in brackets with a port ("[2001:db8::7]:7300").
    struct Address
    {
        QString name;
        QString service;
        // "host:port", an IPv6 address in brackets.
        QString target() const;
    };
    static Address addressOf(const QString &entry);

    // Opens the connection; the outcome arrives as sessionConnected.
    void connectToHost(const QString &host, const QString &service);
    void close();
    bool isConnected() const;
    // Dialling or connected: a connection may still reach the other end.
    bool isDialling() const;
    // Sends bytes as data (IAC bytes escaped).
    void send(const QByteArray &bytes);
    void setConnectTimeout(int ms) { m_connectTimer.setInterval(ms); }
    // Takes bytes as the node sent them: negotiation is answered and taken out, the data goes on
    // as one dataAvailable block.
    void receive(const QByteArray &bytes);

Q_SIGNALS:
    // 0 on success; otherwise the reason (refused, unreachable, name not found, timeout).
    void sessionConnected(int error);
    void sessionClosed();
    void dataAvailable(const QByteArray &block);

private:
    static void onEvent(telnet_t *telnet, telnet_event_t *event, void *self);
    void handleEvent(telnet_event_t *event);
    void resetProtocol();
    void keepAlive();
    void readAvailable();
    void fail(int error);

    QTcpSocket *m_socket;
    telnet_t *m_telnet = nullptr;
    QTimer m_connectTimer;
    QByteArray m_block;
    bool m_connecting = false;
    bool m_open = false;
};

} // namespace kyv
