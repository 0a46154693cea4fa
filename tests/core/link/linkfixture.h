#pragma once

#include "clustercore.h"
#include "fakes.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

namespace kyv::test {

// A sibling program on 127.0.0.1 that keeps what it receives, with the arrival times.
class Peer
{
public:
    Peer()
    {
        m_socket.bind(QHostAddress::LocalHost, 0);
        m_clock.start();
        QObject::connect(&m_socket, &QUdpSocket::readyRead, [this] {
            while (m_socket.hasPendingDatagrams()) {
                const QNetworkDatagram d = m_socket.receiveDatagram();
                datagrams << d.data();
                arrivals << m_clock.elapsed();
            }
        });
    }
    QString port() const { return QString::number(m_socket.localPort()); }
    void sendTo(quint16 port, const QByteArray &bytes) { m_socket.writeDatagram(bytes, QHostAddress::LocalHost, port); }
    // The message texts received, without "KYVCluster," and the line end.
    QStringList bodies() const
    {
        QStringList out;
        for (const QByteArray &d : datagrams)
            out << QString::fromLatin1(d.mid(11).chopped(2));
        return out;
    }

    QList<QByteArray> datagrams;
    QList<qint64> arrivals;

private:
    QUdpSocket m_socket;
    QElapsedTimer m_clock;
};

// A core whose sibling ports all lead to one peer, with sending on.
struct LinkFixture
{
    QTemporaryDir dir;
    FakeClock clock;
    FakePrompt prompt;
    ClusterCore core{prompt, clock, dir.path()};
    Peer peer;

    LinkFixture()
    {
        core.settings().FlagUDPOK = true;
        core.settings().portLog = core.settings().portradio = core.settings().portLink = core.settings().Portcontest = peer.port();
    }
    void interpret(const QByteArray &datagram) { core.link().takeDatagram(datagram); }
    // Waits until the sender has nothing left and what it sent has arrived.
    QStringList sent(int expected)
    {
        if (!QTest::qWaitFor([&] { return core.sender().isIdle() && peer.datagrams.size() >= expected; }, 10000))
            return {QStringLiteral("<timeout>")};
        QTest::qWait(20);
        return peer.bodies();
    }
};

} // namespace kyv::test
