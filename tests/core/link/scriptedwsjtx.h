/*
 * Stands in for WSJT-X in a test, over real UDP on loopback. One socket both sends and listens, so
 * replies come back to the address the program heard from. Reading hangs on the readyRead signal,
 * so replies are stored only while an event loop runs, and a test has to wait for them before it
 * looks.
 */
#pragma once

#include "link/wsjtxmessages.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace kyv::test {

// WSJT-X as the program hears it: a socket of its own on 127.0.0.1 that sends the protocol's
// datagrams to the program's WSJT-X port and keeps what comes back.
class ScriptedWsjtx
{
public:
    explicit ScriptedWsjtx(quint16 programPort)
        : m_programPort(programPort)
    {
        // Port 0 lets the system pick a free port, so several instances can run side by side.
        m_socket.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&m_socket, &QUdpSocket::readyRead, [this] {
            while (m_socket.hasPendingDatagrams()) {
                const QNetworkDatagram d = m_socket.receiveDatagram();
                // A datagram that read() gives no message for is left out silently.
                if (const auto message = wsjtx::read(d.data()))
                    received << *message;
            }
        });
    }
    void send(wsjtx::Body body, quint32 schema = 2)
    {
        m_socket.writeDatagram(wsjtx::write({.schema = schema, .id = QStringLiteral("WSJT-X"), .body = std::move(body)}),
                               QHostAddress::LocalHost, m_programPort);
    }
    void status(quint64 dialHz)
    {
        wsjtx::Status s;
        s.dialHz = dialHz;
        s.mode = QStringLiteral("FT8");
        s.deCall = QStringLiteral("G0TST");
        send(s);
    }
    void decode(const char *message, int snr = -10, quint32 df = 1200, bool isNew = true)
    {
        send(wsjtx::Decode{.isNew = isNew,
                           .line = {.time = QTime(12, 0, 15), .snr = snr, .deltaTime = 0.2, .deltaFrequency = df,
                                    .mode = QStringLiteral("~"), .message = QString::fromLatin1(message),
                                    .lowConfidence = false},
                           .offAir = false});
    }
    // The highlights received, as "call background-name".
    QStringList highlights() const
    {
        QStringList out;
        for (const wsjtx::Message &m : received) {
            // Other kinds of message are passed over. A highlight whose background is no valid
            // colour is listed as "none", for example "K1ABC none".
            if (const auto *h = std::get_if<wsjtx::HighlightCallsign>(&m.body))
                out << h->call + u' ' + (h->background.isValid() ? h->background.name() : QStringLiteral("none"));
        }
        return out;
    }

    QList<wsjtx::Message> received;

private:
    QUdpSocket m_socket;
    quint16 m_programPort;
};

} // namespace kyv::test
