/*
 * Runs TelnetClient against real sockets on the loopback address. The negotiation test connects to
 * a FakeNode but hands the node's bytes straight to the client's receive method, while the
 * client's answers travel back over the socket and collect in the node. The other tests cover
 * service names, failed and unanswered connects, and a node that sends noise and then hangs up.
 * Results arrive through signals, so the tests wait for the connect or close signal before they
 * judge the state.
 */
#include "session/telnetclient.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace kyv;

namespace {
// Byte 255 opens each telnet command; cmd puts a verb and an option behind it to make the
// three-byte form.
const QByteArray IAC("\xff");
QByteArray cmd(unsigned char a, unsigned char b) { return IAC + char(a) + char(b); }
const unsigned char WILL = 251, WONT = 252, DO = 253, DONT = 254, SB = 250, SE = 240;
const unsigned char TTYPE = 24, ECHO_ = 1, NAWS = 31, SGA = 3;

// A node that sends what a test gives it, piece by piece, and keeps what the client answers.
struct FakeNode
{
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    QByteArray fromClient;

    // Port 0 lets the system choose a free port, which port() reads back. The peer stays null
    // until the event loop has delivered the connection, so a test must wait for it before using
    // it. The server owns the peer, and the lambdas hold this node's address, so the node has to
    // stay where it was built.
    FakeNode()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this] { fromClient += peer->readAll(); });
        });
    }
    QString port() const { return QString::number(server.serverPort()); }
};
} // namespace

class TestTelnetClient : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void portsByNumberOrServiceName_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("port");
        QTest::newRow("number") << "7300" << 7300;
        QTest::newRow("Telnet") << "Telnet" << 23;
        QTest::newRow("TELNET") << "TELNET" << 23;
        // 70000 is above 65535, the highest port. As with an unknown name, the result is 0, which
        // stands for no port.
        QTest::newRow("too big") << "70000" << 0;
        QTest::newRow("unknown name") << "no-such-service" << 0;
    }
    void portsByNumberOrServiceName()
    {
        QFETCH(QString, service);
        QFETCH(int, port);
        QCOMPARE(int(TelnetClient::portOf(service)), port);
    }

    // Whatever the node negotiates, in one piece or split across writes, only data reaches the program.
    void negotiationLeavesExactlyTheData_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("plain") << QList<QByteArray>{"login: "} << QByteArray("login: ") << QByteArray();
        // DO is answered with WILL. The subnegotiation that follows carries 1, the request to send
        // the type, and is answered with 0 and the name VT100. The text on both sides joins up to
        // "abcd".
        QTest::newRow("terminal type")
            << QList<QByteArray>{cmd(DO, TTYPE) + "ab" + IAC + char(SB) + char(TTYPE) + char(1) + IAC + char(SE) + "cd"}
            << QByteArray("abcd") << cmd(WILL, TTYPE) + IAC + char(SB) + char(TTYPE) + char(0) + "VT100" + IAC + char(SE);
        // Each refusal mirrors its verb: an offer made with WILL gets DONT, a request made with DO
        // gets WONT.
        QTest::newRow("echo offered, refused") << QList<QByteArray>{cmd(WILL, ECHO_) + "x"} << QByteArray("x") << cmd(DONT, ECHO_);
        QTest::newRow("window size asked, refused") << QList<QByteArray>{cmd(DO, NAWS) + "y"} << QByteArray("y") << cmd(WONT, NAWS);
        QTest::newRow("go-ahead suppressed") << QList<QByteArray>{cmd(WILL, SGA)} << QByteArray() << cmd(DO, SGA);
        // A data byte of 255 travels doubled and comes out single. The expected literal is written
        // in two parts because the compiler would otherwise read the "b" as a further hex digit of
        // the escape.
        QTest::newRow("IAC IAC is a 255 byte") << QList<QByteArray>{"a" + IAC + IAC + "b"} << QByteArray("a\xff" "b") << QByteArray();
        // The command is spread over three reads: IAC, then DO, then the option with "cd" behind
        // it. The client has to keep its place in a command from one receive to the next.
        QTest::newRow("split inside a command") << QList<QByteArray>{"ab" + IAC, QByteArray(1, char(DO)), QByteArray(1, char(TTYPE)) + "cd"}
                                                << QByteArray("abcd") << cmd(WILL, TTYPE);
        QTest::newRow("split IAC IAC") << QList<QByteArray>{"a" + IAC, IAC + "b"} << QByteArray("a\xff" "b") << QByteArray();
    }
    void negotiationLeavesExactlyTheData()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, answer);
        FakeNode node;
        TelnetClient client;
        QSignalSpy connected(&client, &TelnetClient::sessionConnected);
        QByteArray received;
        connect(&client, &TelnetClient::dataAvailable, [&](const QByteArray &b) { received += b; });
        client.connectToHost(QStringLiteral("127.0.0.1"), node.port());
        QTRY_COMPARE(connected.count(), 1);
        // The signal's first argument is a result code, and 0 means connected.
        QCOMPARE(connected[0][0].toInt(), 0);
        // The client can report the connection before the server side has picked it up, so the
        // peer is awaited separately.
        QTRY_VERIFY(node.peer);
        // Each piece as a read of its own.
        for (const QByteArray &piece : pieces)
            client.receive(piece);
        QTRY_COMPARE(received, data);
        // This has to match before anything is sent, since later data lands in the same buffer.
        // That is also why the check after the send looks at the end alone.
        QTRY_COMPARE(node.fromClient, answer);
        // Data sent by the client is escaped.
        client.send("z\xff\n");
        QTRY_VERIFY(node.fromClient.endsWith("z\xff\xff\n"));
    }

    void connectFailuresHaveAReason_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("service");
        QTest::newRow("nobody listens") << "127.0.0.1" << "1";
        // The .invalid domain is reserved and does not resolve. The long wait below leaves time
        // for the lookup to fail.
        QTest::newRow("name not found") << "no-such-host.invalid" << "7300";
        QTest::newRow("unknown service") << "127.0.0.1" << "no-such-service";
    }
    void connectFailuresHaveAReason()
    {
        QFETCH(QString, host);
        QFETCH(QString, service);
        TelnetClient client;
        QSignalSpy connected(&client, &TelnetClient::sessionConnected);
        client.connectToHost(host, service);
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 10000);
        QVERIFY(connected[0][0].toInt() != 0);
        QVERIFY(!client.isConnected());
    }

    // A node whose accept queue is full never answers the connect: the client gives up in time.
    void silentNodeTimesOut()
    {
        // A plain socket is used because nothing here may accept: a QTcpServer would take
        // connections off the queue by itself.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0);
        QVERIFY(::listen(fd, 0) == 0);
        // The address was bound with port 0, so the port really given has to be asked for.
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
        const QString port = QString::number(ntohs(addr.sin_port));
        QList<QTcpSocket *> fillers;
        for (int i = 0; i < 4; ++i) {
            auto *s = new QTcpSocket(this);
            s->connectToHost(QHostAddress::LocalHost, ntohs(addr.sin_port));
            fillers << s;
        }
        // Once one is in, the queue of one is full and the others wait unanswered.
        QTRY_VERIFY(std::any_of(fillers.cbegin(), fillers.cend(),
                                [](const QTcpSocket *s) { return s->state() == QAbstractSocket::ConnectedState; }));
        TelnetClient client;
        // Half a second, well inside the 5 seconds the test waits for the signal.
        client.setConnectTimeout(500);
        QSignalSpy connected(&client, &TelnetClient::sessionConnected);
        client.connectToHost(QStringLiteral("127.0.0.1"), port);
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 5000);
        const int code = connected[0][0].toInt();
        // The fillers and the listening socket are released before the checks, because QSKIP and a
        // failed QCOMPARE both leave the function at once.
        qDeleteAll(fillers);
        ::close(fd);
        if (code == 0)
            QSKIP("this kernel accepted past the full queue");
        QCOMPARE(code, int(TelnetClient::Timeout));
        QVERIFY(!client.isConnected());
    }

    void garbageAndAbruptCloseDoNoHarm()
    {
        FakeNode node;
        TelnetClient client;
        QSignalSpy closed(&client, &TelnetClient::sessionClosed);
        qint64 received = 0;
        connect(&client, &TelnetClient::dataAvailable, [&](const QByteArray &b) { received += b.size(); });
        client.connectToHost(QStringLiteral("127.0.0.1"), node.port());
        QTRY_VERIFY(node.peer);
        QByteArray junk(10 * 1024 * 1024, '\0');
        // A fixed seed gives the same junk on each run. It is filled as 32-bit words, and 10 MiB
        // divides evenly by 4.
        QRandomGenerator gen(1);
        gen.fillRange(reinterpret_cast<quint32 *>(junk.data()), junk.size() / 4);
        node.peer->write(junk);
        node.peer->write(cmd(DO, TTYPE) + IAC + char(SB)); // closes in the middle of a negotiation
        QTRY_VERIFY_WITH_TIMEOUT(node.peer->bytesToWrite() == 0, 20000);
        node.peer->disconnectFromHost();
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 20000);
        // Random bytes sometimes form telnet commands, which are taken out of the data. Less than
        // 1 MiB of the 10 may go that way, so a chance SB must not swallow the rest of the stream.
        QVERIFY(received > 9 * 1024 * 1024);
        QVERIFY(!client.isConnected());
    }
};

QTEST_GUILESS_MAIN(TestTelnetClient)
#include "tst_telnetclient.moc"
