/*
 * Tests how spots are sent to a cluster node, by hand from the alert panel or from a logged
 * contact. Each test builds its own core; those that expect traffic first log in to a local TCP
 * server, which collects the bytes to compare. The core is driven through its controls and
 * announcer directly, with a fake prompt giving the answers.
 */
#include "clustercore.h"
#include "fakes.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace kyv;

namespace {
// A core logged in to a node that keeps every byte the program sends after the login.
struct AnnounceFixture
{
    // The directory, clock and prompt are declared before the core because it is constructed from
    // them, and they are destroyed after it.
    QTemporaryDir dir;
    test::FakeClock clock;
    test::FakePrompt prompt;
    ClusterCore core{prompt, clock, dir.path()};
    QTcpServer node;
    QByteArray received;

    bool connect()
    {
        // Port 0 lets the system pick a free one, which the host text below then names.
        node.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&node, &QTcpServer::newConnection, [this] {
            QTcpSocket *s = node.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, [this, s] { received += s->readAll(); });
            s->write("login: ");
        });
        core.settings().myCall = QStringLiteral("N0LOG");
        core.controls().chosenHost = QStringLiteral("127.0.0.1:") + QString::number(node.serverPort());
        core.cluster().connectToNode();
        // The exact comparison also proves that nothing but the call was sent in reply to the
        // login prompt. The buffer is then emptied, so tests see only later traffic.
        const bool loggedIn = QTest::qWaitFor([&] { return received == "N0LOG\n"; }, 5000);
        received.clear();
        return loggedIn && core.session().loggedIn;
    }
    // Hands the message straight to the link, without a UDP socket, so there is no datagram to
    // wait for.
    void contact(const QByteArray &message) { core.link().takeDatagram(message); }
    // What the node has received by the time a marker line sent now arrives: everything sent
    // before it, and nothing is left in flight.
    QByteArray receivedBeforeMarker()
    {
        // TCP keeps the order of the bytes, so once the marker is there, any earlier line is too.
        // This is how a test can show that nothing was sent, without waiting a fixed time.
        core.cluster().sendToNode(QStringLiteral("MARKER"), false);
        if (!QTest::qWaitFor([&] { return received.endsWith("MARKER\n"); }, 5000))
            return "no marker";
        // "MARKER" and its line feed are 7 bytes. The buffer itself is not emptied, so lines from
        // earlier in the test are returned as well.
        return received.chopped(7);
    }
};
} // namespace

class TestDxAnnouncer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sendBuildsTheDxCommand_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("with comment") << "Tnx QSO" << QByteArray("Dx K1ABC 14074.0 Tnx QSO\n");
        // The blank after the frequency is sent even with nothing behind it.
        QTest::newRow("empty comment keeps the blank") << "" << QByteArray("Dx K1ABC 14074.0 \n");
    }
    void sendBuildsTheDxCommand()
    {
        QFETCH(QString, comment);
        QFETCH(QByteArray, line);
        AnnounceFixture f;
        QVERIFY(f.connect());
        f.core.controls().alertPanelCall = QStringLiteral("K1ABC");
        f.core.controls().alertPanelFrequency = QStringLiteral("14074.0");
        f.core.controls().alertPanelComment = comment;
        f.core.announcer().clearAfterSend = true;
        f.core.announcer().sendSpot();
        // The bytes arrive through the event loop, so the comparison is retried until they are
        // there.
        QTRY_COMPARE(f.received, line);
        QVERIFY(f.core.controls().alertPanelCall.isEmpty()); // "Clear after send"
        // A sent comment is in the list afterwards, while an empty one leaves no blank entry.
        QCOMPARE(f.core.announcer().commentItems.contains(comment), !comment.isEmpty());
    }

    // Walks through the missing pieces in turn: connection, callsign, frequency. The typed call
    // goes out in capitals, g0tst as G0TST.
    void sendAsksForWhatIsMissing()
    {
        AnnounceFixture f;
        f.core.announcer().sendSpot();
        QCOMPARE(f.prompt.errors.last().prompt, QStringLiteral("Not connected"));
        QVERIFY(f.connect());
        f.prompt.typedName = QStringLiteral("g0tst");
        f.prompt.answer = true;
        f.core.controls().alertPanelFrequency = QStringLiteral("7012.5");
        f.core.announcer().sendSpot();
        QCOMPARE(f.prompt.calls.last().Question, QStringLiteral("Enter a Callsign)"));
        QTRY_COMPARE(f.received, QByteArray("Dx G0TST 7012.5 \n"));
        f.core.controls().alertPanelFrequency.clear();
        f.prompt.answer = false;
        f.core.announcer().sendSpot();
        QCOMPARE(f.prompt.calls.last().Question, QStringLiteral("Enter a frequency in kHz)"));
        // Still the one line from before: refusing the frequency question sent nothing more.
        QCOMPARE(f.receivedBeforeMarker(), QByteArray("Dx G0TST 7012.5 \n"));
    }

    // Only a contact with automatic alerts on and a frequency other than empty or 0 is sent; the
    // other rows send nothing and show the panel instead.
    void loggedContactIsSentOrShown_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("autoAlert");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("shown");
        // The comment is the message's last field, FT8, followed by a blank and TU because addTu
        // is on.
        QTest::newRow("auto, with TU") << QByteArray("KYVLog,KYVCluster,6,K1ABC,7074,FT8") << true
                                       << QByteArray("Dx K1ABC 7074 FT8 TU\n") << false;
        QTest::newRow("auto, no frequency") << QByteArray("KYVLog,KYVCluster,6,K1ABC,,FT8") << true << QByteArray() << true;
        QTest::newRow("auto, frequency 0") << QByteArray("KYVLog,KYVCluster,6,K1ABC,0,FT8") << true << QByteArray() << true;
        QTest::newRow("not auto") << QByteArray("KYVLog,KYVCluster,6,K1ABC,7074,FT8") << false << QByteArray() << true;
        // Here the comment is not taken from the message. The panel's is still empty in a new
        // fixture, so the blank after 7074 meets the one before TU and the line has two.
        QTest::newRow("long form keeps the last comment") << QByteArray("KYVLog,KYVCluster,2,K1ABC,7074,FT8,JO62,FN31,TX,FT8")
                                                         << true << QByteArray("Dx K1ABC 7074  TU\n") << false;
    }
    void loggedContactIsSentOrShown()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, autoAlert);
        QFETCH(QByteArray, sent);
        QFETCH(bool, shown);
        AnnounceFixture f;
        QVERIFY(f.connect());
        f.core.controls().autoAlert = autoAlert;
        f.core.controls().addTu = true;
        f.contact(message);
        QCOMPARE(f.receivedBeforeMarker(), sent);
        QCOMPARE(f.core.announcer().panelShown, shown);
        // The call reaches the panel in each row, whether the spot was sent or only shown.
        QCOMPARE(f.core.controls().alertPanelCall, QStringLiteral("K1ABC"));
    }

    // Without connect() the core has no login, and the contact must leave both the panel's call
    // and its visibility alone.
    void loggedContactWhileDisconnectedIsIgnored()
    {
        AnnounceFixture f;
        f.core.controls().alertPanelCall = QStringLiteral("KEEP");
        f.contact("KYVLog,KYVCluster,6,K1ABC,7074,FT8");
        QCOMPARE(f.core.controls().alertPanelCall, QStringLiteral("KEEP"));
        QVERIFY(!f.core.announcer().panelShown);
    }

    // The steps share one core and build on each other, so their order matters. An entered comment
    // goes to the front of the list, copying an empty one changes nothing, and clearing empties
    // both the list and the comment box.
    void commentsListAndPopupCommands()
    {
        AnnounceFixture f;
        QCOMPARE(f.core.announcer().commentItems.size(), 6);
        f.core.controls().alertPanelComment = QStringLiteral("Big signal");
        f.core.announcer().commentEntered();
        QCOMPARE(f.core.announcer().commentItems.first(), QStringLiteral("Big signal"));
        f.core.announcer().pasteComment(QStringLiteral("from clipboard"));
        QCOMPARE(f.core.controls().alertPanelComment, QStringLiteral("from clipboard"));
        f.core.announcer().copyComment(QString());
        QCOMPARE(f.core.controls().alertPanelComment, QStringLiteral("from clipboard"));
        f.core.announcer().copyComment(QStringLiteral("up 2"));
        QCOMPARE(f.core.controls().alertPanelComment, QStringLiteral("up 2"));
        f.core.announcer().clearComments();
        QVERIFY(f.core.announcer().commentItems.isEmpty());
        QVERIFY(f.core.controls().alertPanelComment.isEmpty());
        // Enter in the frequency box applies the top bar's watched frequency, decimals and all.
        f.core.criteriaEditor().textChanged(CriterionBox::Frequency, QStringLiteral("14074.5"));
        // Typing alone watches 14074, without the decimals; frequencyEntered() then applies the
        // full 14074.5. The panel's 14025.0 differs on purpose, to show that it is neither used
        // nor changed.
        QCOMPARE(f.core.criteria().watchedFrequency, QStringLiteral("14074"));
        f.core.controls().alertPanelFrequency = QStringLiteral("14025.0");
        f.core.announcer().frequencyEntered();
        QCOMPARE(f.core.criteria().watchedFrequency, QStringLiteral("14074.5"));
        QCOMPARE(f.core.controls().alertPanelFrequency, QStringLiteral("14025.0"));
    }
};

// Runs with an event loop, which the sockets need, but without a display.
QTEST_GUILESS_MAIN(TestDxAnnouncer)
#include "tst_dxannouncer.moc"
