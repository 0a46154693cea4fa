#pragma once

#include "clustercore.h"
#include "fakes.h"
#include "stationlinkparts.h"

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
                if (d.data() == markDatagram) {
                    ++m_marks;
                    continue;
                }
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

    // Waits until everything sent to the peer so far has arrived: on loopback a datagram is queued
    // at the receiver as it is sent, so a mark sent now arrives after all of them.
    bool caughtUp()
    {
        const int marks = m_marks;
        QUdpSocket marker;
        marker.writeDatagram(markDatagram.toByteArray(), QHostAddress::LocalHost, m_socket.localPort());
        return QTest::qWaitFor([&] { return m_marks > marks; }, 5000);
    }

    QList<QByteArray> datagrams;
    QList<qint64> arrivals;

private:
    static constexpr QByteArrayView markDatagram = "#mark";
    int m_marks = 0;
    QUdpSocket m_socket;
    QElapsedTimer m_clock;
};

// A program whose sibling ports all lead to one peer, with sending on: the whole program, or the
// station link alone.
template<typename Program>
struct LinkFixtureOf
{
    QTemporaryDir dir;
    FakeClock clock;
    FakePrompt prompt;
    Program core{prompt, clock, dir.path()};
    Peer peer;

    LinkFixtureOf()
    {
        core.settings().sendEnabled = true;
        core.settings().logPort = core.settings().radioPort = core.settings().linkPort = core.settings().contestPort = peer.port();
    }
    void interpret(const QByteArray &datagram) { core.link().takeDatagram(datagram); }
    // Waits until the sender has nothing left and what it sent has arrived.
    QStringList sent(int expected)
    {
        if (!QTest::qWaitFor([&] { return core.sender().isIdle() && peer.datagrams.size() >= expected; }, 10000))
            return {QStringLiteral("<timeout>")};
        if (!peer.caughtUp())
            return {QStringLiteral("<mark lost>")};
        return peer.bodies();
    }
};
using LinkFixture = LinkFixtureOf<ClusterCore>;
using StationLinkFixture = LinkFixtureOf<StationLinkParts>;

} // namespace kyv::test
