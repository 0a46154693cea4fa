#include "link/linkmessages.h"
#include "linkfixture.h"

#include <QSignalSpy>

using namespace kyv;
using namespace kyv::LinkMessages;
using test::LinkFixture;

class TestUdpSender : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bodiesTravelByteForByte_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("hello log") << hello(Program::Log) << QByteArray("KYVCluster,KYVLog,0,HELLO\r\n");
        QTest::newRow("hello contest") << hello(Program::Contest) << QByteArray("KYVCluster,KYVContest,0,HELLO\r\n");
        QTest::newRow("connecting") << connecting(Program::Log) << QByteArray("KYVCluster,KYVLog,0,CON\r\n");
        QTest::newRow("disconnecting") << disconnecting(Program::Contest) << QByteArray("KYVCluster,KYVContest,0,DIS\r\n");
        QTest::newRow("session up") << sessionUp(Program::Contest) << QByteArray("KYVCluster,KYVContest,3,A,CON\r\n");
        QTest::newRow("hello answer") << helloAnswer(Program::Radio) << QByteArray("KYVCluster,KYVRadio,0,ON\r\n");
        QTest::newRow("closing") << closing(Program::Link) << QByteArray("KYVCluster,KYVLink,0,OFF\r\n");
        QTest::newRow("tune") << radioTune(QStringLiteral("14074.0")) << QByteArray("KYVCluster,KYVRadio,F,14074.0\r\n");
        QTest::newRow("link call") << linkCallWithFrequency(QStringLiteral("K1ABC"), QStringLiteral("7074.0"))
                                   << QByteArray("KYVCluster,KYVLink,1,C,K1ABC,F,7074.0\r\n");
        QTest::newRow("link copy") << linkCopyCall(QStringLiteral("K1ABC")) << QByteArray("KYVCluster,KYVLink,2,C,K1ABC\r\n");
        QTest::newRow("link allowed") << linkAllowSpots(true) << QByteArray("KYVCluster,KYVLink,2,X,OK\r\n");
        QTest::newRow("link refused") << linkAllowSpots(false) << QByteArray("KYVCluster,KYVLink,2,X,NO\r\n");
        QTest::newRow("log lookup") << logLookup(QStringLiteral("3B9FR")) << QByteArray("KYVCluster,KYVLog,1,S,3B9FR\r\n");
        QTest::newRow("log asked") << logLookupAsked(QStringLiteral("3B9FR")) << QByteArray("KYVCluster,KYVLog,1,O,3B9FR\r\n");
        QTest::newRow("log comment, commas, Latin-1") << logComment(QString::fromLatin1("tnx, 73 \xe9"))
                                                      << QByteArray("KYVCluster,KYVLog,1,C,tnx, 73 \xe9\r\n");
        QTest::newRow("comment seen") << logCommentSeen(QStringLiteral("K1ABC"), QStringLiteral("20"), QStringLiteral("WWFF KFF-1"))
                                      << QByteArray("KYVCluster,KYVLog,4,W,K1ABC,20,WWFF KFF-1\r\n");
        QTest::newRow("watch start") << logWatchStart(QStringLiteral("WWFF")) << QByteArray("KYVCluster,KYVLog,5,W,WWFF\r\n");
        QTest::newRow("watch stop") << logWatchStop(QStringLiteral("WWFF")) << QByteArray("KYVCluster,KYVLog,5,S,WWFF\r\n");
        QTest::newRow("forward") << contestForward(QStringLiteral("K1ABC"), QStringLiteral("3525.0"))
                                 << QByteArray("KYVCluster,KYVContest,1,C,K1ABC,F,3525.0\r\n");
        QTest::newRow("filter confirm") << contestFilterConfirm(5, QStringLiteral("Filtered-2"))
                                        << QByteArray("KYVCluster,KYVContest,8,Q, Filer tab set to 5 Filtered-2\r\n");
    }
    void bodiesTravelByteForByte()
    {
        QFETCH(QString, body);
        QFETCH(QByteArray, bytes);
        LinkFixture f;
        f.core.sender.SendUDPMessage(f.peer.port(), body);
        QTRY_COMPARE(f.peer.datagrams.size(), 1);
        QCOMPARE(f.peer.datagrams[0], bytes);
    }

    void tabListHas18AndSeventeenCaptions()
    {
        LinkFixture f;
        f.core.tabs.incrtabcount(1);
        f.core.link.Createandsendlistoftabs();
        QTRY_COMPARE(f.peer.datagrams.size(), 1);
        QCOMPARE(f.peer.datagrams[0], QByteArray("KYVCluster,KYVContest,8,T,18,All [1],Digital mode,Alert Calls,Filtered-1,"
                                                 "Filtered-2,Look for text,DX px,Self spot,Spotter Px,Spotter Call,"
                                                 "Ignore Call,Combination,,To,WCY-WWV,My Call,Micro,\r\n"));
    }

    // Sends return at once; datagrams leave in call order, 250 ms apart, also one made while
    // answering a hello that came in during the burst.
    void burstLeavesInOrderAndSpaced()
    {
        LinkFixture f;
        QVERIFY(f.core.listener.open(QStringLiteral("0")));
        QElapsedTimer call;
        call.start();
        f.core.link.announceAllive();
        QVERIFY(call.elapsed() < 100);
        f.peer.sendTo(f.core.listener.port(), "KYVRadio,KYVCluster,0,HELLO\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(f.core.link.lanlinkradiostate, 2, 2000);
        f.core.sender.SendUDPMessage(f.peer.port(), radioTune(QStringLiteral("7074.0")));
        QCOMPARE(f.sent(6), (QStringList{"KYVLog,0,HELLO", "KYVContest,0,HELLO", "KYVRadio,0,HELLO", "KYVLink,0,HELLO",
                                         "KYVRadio,0,ON", "KYVRadio,F,7074.0"}));
        for (qsizetype i = 1; i < f.peer.arrivals.size(); ++i)
            QVERIFY2(f.peer.arrivals[i] - f.peer.arrivals[i - 1] >= UdpSender::spacingMs - 15,
                     qPrintable(QStringLiteral("gap %1 ms").arg(f.peer.arrivals[i] - f.peer.arrivals[i - 1])));
    }

    void sendSwitchOffSendsNothing()
    {
        LinkFixture f;
        f.core.settings.FlagUDPOK = false;
        f.core.settings.Flag_debug = true;
        f.core.debug.all1 = true;
        f.core.sender.SendUDPMessage(f.peer.port(), hello(Program::Log));
        QTest::qWait(300);
        QVERIFY(f.peer.datagrams.isEmpty());
        QVERIFY(f.core.debug.lines().isEmpty());
    }

    void portThatIsNoPortLosesOnlyThatMessage()
    {
        LinkFixture f;
        f.core.settings.Flag_debug = true;
        f.core.debug.all1 = true;
        f.core.sender.SendUDPMessage(QStringLiteral("87x3"), hello(Program::Log));
        f.core.sender.SendUDPMessage(QStringLiteral("70000"), hello(Program::Log));
        f.core.sender.SendUDPMessage(f.peer.port(), hello(Program::Link));
        QCOMPARE(f.sent(1), QStringList{"KYVLink,0,HELLO"});
        QVERIFY(f.core.settings.FlagUDPOK);
        QVERIFY(f.core.debug.lines()[0].startsWith(QStringLiteral("UDP out :  Mtype 9: Error queueing UDP message")));
        QVERIFY(f.core.debug.lines()[2].endsWith(QStringLiteral("Mtype 9: KYVCluster,KYVLink,0,HELLO")));
        QVERIFY(f.core.debug.lines()[2].startsWith(QStringLiteral("UDP out")));
    }

    void sendErrorAsksOnceThenStaysSilent()
    {
        LinkFixture f;
        f.core.settings.PortCluster = QStringLiteral("8673");
        // Larger than a datagram can be: the socket refuses it.
        f.core.sender.SendUDPMessage(f.peer.port(), logComment(QString(70000, u'x')));
        f.core.sender.SendUDPMessage(f.peer.port(), hello(Program::Log));
        QTRY_VERIFY(f.core.sender.isIdle());
        f.core.sender.SendUDPMessage(f.peer.port(), hello(Program::Link));
        QTest::qWait(300);
        QCOMPARE(f.prompt.calls.size(), 1);
        QCOMPARE(f.prompt.calls[0].Question, QStringLiteral("UDP sending error"));
        QCOMPARE(f.prompt.calls[0].prompt, QStringLiteral(" from UDP 8673"));
        QVERIFY(!f.core.settings.FlagUDPOK);
        QVERIFY(f.peer.datagrams.isEmpty());
    }

    void fullQueueGivesUpOldestRadioMessagesOnly()
    {
        LinkFixture f;
        f.core.settings.Flag_debug = true;
        f.core.debug.all1 = true;
        f.core.sender.SendUDPMessage(f.peer.port(), hello(Program::Log));
        for (size_t i = 1; i < UdpSender::queueLimit; ++i)
            f.core.sender.SendUDPMessage(f.peer.port(), radioTune(QString::number(i)));
        QCOMPARE(f.core.sender.pending(), UdpSender::queueLimit);
        f.core.sender.SendUDPMessage(f.peer.port(), closing(Program::Log));
        QCOMPARE(f.core.sender.pending(), UdpSender::queueLimit);
        QVERIFY(f.core.debug.lines().last().endsWith(QStringLiteral("radio message dropped: KYVCluster,KYVRadio,F,1")));

        LinkFixture g;
        for (size_t i = 0; i < UdpSender::queueLimit + 5; ++i)
            g.core.sender.SendUDPMessage(g.peer.port(), logLookup(QString::number(i)));
        QCOMPARE(g.core.sender.pending(), UdpSender::queueLimit + 5);
        QSignalSpy drained(&g.core.sender, &UdpSender::drained);
        g.core.settings.FlagUDPOK = false; // an error switched sending off: the rest is dropped
        QTRY_COMPARE(drained.count(), 1);
        QVERIFY(g.core.sender.isIdle());
    }
};

QTEST_GUILESS_MAIN(TestUdpSender)
#include "tst_udpsender.moc"
