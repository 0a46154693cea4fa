#include "clustercore.h"
#include "fakes.h"
#include "samplenodeoptions.h"
#include "spot/spotfields.h"
#include "../lines/nodelines.h"

#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace kyv;
using test::spotLine;

namespace {

// A logger's cluster window as the local node sees it: it reads lines as they come.
class Client
{
public:
    explicit Client(quint16 port)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
            m_pending += socket.readAll();
            qsizetype end = 0;
            while ((end = m_pending.indexOf('\n')) >= 0) {
                lines << QString::fromLatin1(m_pending.left(end)).remove(u'\r');
                m_pending.remove(0, end + 1);
            }
        });
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    bool waitFor(const QString &start)
    {
        return QTest::qWaitFor([&] { return has(start) || m_pending.startsWith(start.toLatin1()); }, 5000);
    }
    bool has(const QString &start) const
    {
        return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.startsWith(start); });
    }
    void say(const QByteArray &line) { socket.write(line + "\r\n"); }
    QStringList spots() const { return lines.filter(QStringLiteral("DX de ")); }

    QTcpSocket socket;
    QStringList lines;

private:
    QByteArray m_pending;
};

struct Fixture
{
    QTemporaryDir dir;
    test::FakeClock clock;
    test::FakePrompt prompt;
    ClusterCore core{prompt, clock, dir.path()};

    Fixture()
    {
        core.settings().relayEnabled = true;
        core.settings().relayPort = 0; // any free port: tests run side by side
        core.settings().mergeRepeats = true;
        QString why;
        core.localNode().apply(&why);
    }
    // A client logged in as the call.
    std::unique_ptr<Client> loggedIn(const QByteArray &call)
    {
        auto client = std::make_unique<Client>(core.localNode().port());
        if (!client->waitFor(QStringLiteral("login: ")))
            return nullptr;
        client->say(call);
        if (!client->waitFor(QString::fromLatin1(call.toUpper()) + QStringLiteral(" de KYVCLUSTER")))
            return nullptr;
        return client;
    }
};

} // namespace

class TestLocalNode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Any callsign logs in and gets the node prompt; each new row of "All" follows as a "DX de"
    // line that reads back as the spot, in order; a merged repeat is not sent again, WWV is.
    void loggedInClientTakesTheSpots()
    {
        Fixture f;
        QVERIFY(f.core.localNode().isListening());
        auto client = f.loggedIn("g0abc");
        QVERIFY(client);
        QVERIFY(client->has(QStringLiteral("G0ABC de KYVCLUSTER 15-Dec-2026 1036Z >")));
        f.core.intake().takeBytes(spotLine("DL1XX-#", "14025.0", "K1ABC", "CW 15 dB 22 WPM CQ")
                                  + spotLine("G0TST", "7074.0", "JA1XYZ", "FT8 -12")
                                  + spotLine("DL1XX-#", "14025.1", "K1ABC", "CW 16 dB 22 WPM CQ")
                                  + "WWV de VE7CC <12>:   SFI=113, A=18, K=2\r\n");
        QTRY_VERIFY(client->has(QStringLiteral("WWV de VE7CC")));
        const QStringList spots = client->spots();
        QCOMPARE(spots.size(), 2);
        const SpotFields first = readSpotLine(spots[0]);
        QCOMPARE(first.spotter, QStringLiteral("DL1XX-#"));
        QCOMPARE(first.frequency, QStringLiteral("14025.0"));
        QCOMPARE(first.call, QStringLiteral("K1ABC"));
        QCOMPARE(first.comment.trimmed(), QStringLiteral("CW 15 dB 22 WPM CQ"));
        QCOMPARE(first.time, QStringLiteral("1038"));
        QCOMPARE(readSpotLine(spots[1]).call, QStringLiteral("JA1XYZ"));
        QVERIFY(spots[0].size() <= 80);
    }

    // "sh/dx" lists the newest rows first; what the node does not offer is said, not passed on;
    // a spot goes to the real node only while the program is logged in there.
    void commands()
    {
        Fixture f;
        f.core.intake().takeBytes(spotLine("G0TST", "14025.0", "K1ABC", "") + spotLine("G0TST", "7025.0", "DL2XX", "")
                                  + spotLine("G0TST", "3525.0", "W1AW", ""));
        auto client = f.loggedIn("G0ABC");
        QVERIFY(client);
        client->say("sh/dx 2");
        QTRY_COMPARE(client->spots().size(), 2);
        QCOMPARE(readSpotLine(client->spots()[0]).call, QStringLiteral("W1AW"));
        QCOMPARE(readSpotLine(client->spots()[1]).call, QStringLiteral("DL2XX"));
        client->say("set/page 3");
        QVERIFY(client->waitFor(QStringLiteral("set/page 3: not available on this node")));
        client->say("DX 14025.0 K1ABC tnx");
        QVERIFY(client->waitFor(QStringLiteral("Not logged in to the node")));

        tools::SampleNode node{test::instantSampleNode()};
        QVERIFY(node.listen());
        f.core.settings().myCall = QStringLiteral("G0TST");
        f.core.controls().chosenHost = QStringLiteral("127.0.0.1:") + QString::number(node.port());
        f.core.cluster().connectToNode();
        QTRY_VERIFY(f.core.session().loggedIn);
        client->say("DX 14025.0 K1ABC tnx\x07");
        QVERIFY(client->waitFor(QStringLiteral("Sent to the node")));
        QTRY_VERIFY(node.received().contains(QStringLiteral("DX 14025.0 K1ABC tnx")));
        client->say("bye");
        QTRY_COMPARE(f.core.localNode().clientCount(), 0);
    }

    // A client that never reads holds nobody up: what waits for it stays bounded, and the others
    // take every spot.
    void stuckClientHoldsNobodyUp()
    {
        Fixture f;
        f.core.settings().mergeRepeats = false;
        auto reader = f.loggedIn("G0ABC");
        auto stuck = f.loggedIn("G0STK");
        QVERIFY(reader && stuck);
        QObject::disconnect(&stuck->socket, &QTcpSocket::readyRead, nullptr, nullptr);
        stuck->socket.setReadBufferSize(1);
        QByteArray block;
        int sent = 0;
        for (int b = 0; b < 100; ++b) {
            block.clear();
            for (int i = 0; i < 200; ++i, ++sent)
                block += spotLine("G0TST", "14025.0", QStringLiteral("K%1").arg(sent), "");
            f.core.intake().takeBytes(block);
            QVERIFY(f.core.localNode().longestQueue() <= LocalNode::queueLimit + 1);
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE_WITH_TIMEOUT(reader->spots().size(), 20000, 20000);
        QVERIFY(f.core.localNode().longestQueue() <= LocalNode::queueLimit + 1);
    }

    // Past "Clients" (8) a ninth is told the node is full; the eight stay, and a place that
    // comes free is taken again.
    void clientsPastTheLimitAreTurnedAway()
    {
        Fixture f;
        QCOMPARE(f.core.settings().relayClients, 8);
        std::vector<std::unique_ptr<Client>> clients;
        for (int i = 0; i < 8; ++i) {
            clients.push_back(f.loggedIn(QByteArray("G0AA") + char('A' + i)));
            QVERIFY(clients.back());
        }
        Client ninth(f.core.localNode().port());
        QVERIFY(ninth.waitFor(QStringLiteral("Sorry, this node is full")));
        QTRY_COMPARE(ninth.socket.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(f.core.localNode().clientCount(), 8);
        QCOMPARE(f.core.localNode().clientCalls().size(), 8);
        clients.front()->socket.disconnectFromHost();
        QTRY_COMPARE(f.core.localNode().clientCount(), 7);
        QVERIFY(f.loggedIn("G0NEW"));
    }

    // A burst from a real node's session reaches a client whole and in the order of the page.
    void burstFromTheNodeArrivesWholeInOrder()
    {
        Fixture f;
        f.core.settings().mergeRepeats = false;
        auto client = f.loggedIn("G0ABC");
        QVERIFY(client);
        tools::SampleNode::Options options = test::sampleNodeAs(tools::SampleNode::Options::Style::Skimmer);
        options.burst = 2000;
        tools::SampleNode node{options};
        QVERIFY(node.listen());
        f.core.settings().myCall = QStringLiteral("G0TST");
        f.core.controls().chosenHost = QStringLiteral("127.0.0.1:") + QString::number(node.port());
        f.core.cluster().connectToNode();
        const SpotGrid &all = f.core.grids().allGrid;
        QTRY_VERIFY_WITH_TIMEOUT(all.rowCount() >= 2000, 20000);
        QStringList expected;
        for (int r = 0; r < all.rowCount(); ++r) {
            if (!all.row(r).cellIsEmpty(int(GridColumn::WhoHeardIt)))
                expected << LocalNode::lineOf(all.row(r));
        }
        QTRY_COMPARE_WITH_TIMEOUT(client->spots().size(), expected.size(), 20000);
        QCOMPARE(client->spots(), expected);
    }

    // Another relay setting changed keeps the clients; a new port lets them go, and listens there.
    void settingsChangedWhileClientsAreIn()
    {
        Fixture f;
        auto one = f.loggedIn("G0AAA");
        auto two = f.loggedIn("G0BBB");
        QVERIFY(one && two);
        const quint16 port = f.core.localNode().port();
        f.core.settings().relayUdpSpots = QStringLiteral("127.0.0.1:12060");
        f.core.relay().apply();
        QCOMPARE(f.core.localNode().clientCount(), 2);
        QCOMPARE(f.core.localNode().port(), port);
        f.core.settings().relayAllAddresses = true;
        f.core.relay().apply();
        QCOMPARE(f.core.localNode().clientCount(), 0);
        QTRY_COMPARE(one->socket.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(f.core.localNode().isListening());
        QVERIFY(f.loggedIn("G0CCC"));
    }

    // Switched off, nothing listens.
    void offListensToNothing()
    {
        Fixture f;
        f.core.settings().relayEnabled = false;
        QVERIFY(f.core.localNode().apply());
        QVERIFY(!f.core.localNode().isListening());
    }
};

QTEST_GUILESS_MAIN(TestLocalNode)
#include "tst_localnode.moc"
