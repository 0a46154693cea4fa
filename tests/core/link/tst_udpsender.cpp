/*
 * Checks what the link messages look like on the wire and how the sender's queue orders, spaces,
 * replaces and drops them, using a peer socket that records what arrives. sendTo() only queues;
 * datagrams leave later from the event loop, one per spacing interval. Tests can therefore queue a
 * whole mix, look at pending() at once, and only then wait for arrivals with sent() or a QTRY_
 * macro. Traffic marked as Spot may be replaced or dropped, while answers and closing notices
 * overtake it.
 */
#include "link/linkmessages.h"
#include "linkfixture.h"

#include <QSignalSpy>

using namespace kyv;
using namespace kyv::LinkMessages;
using test::LinkFixture;
using test::StationLinkFixture;

class TestUdpSender : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a message builder's text with the exact datagram expected, so a change to the
    // prefix, a number or the closing line break shows up here.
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
        // Commas may stay because the comment is the last field. The \xe9 must leave as that one
        // Latin-1 byte; UTF-8 would make two of it.
        QTest::newRow("log comment, commas, Latin-1") << logComment(QString::fromLatin1("tnx, 73 \xe9"))
                                                      << QByteArray("KYVCluster,KYVLog,1,C,tnx, 73 \xe9\r\n");
        QTest::newRow("comment seen") << logCommentSeen(QStringLiteral("K1ABC"), QStringLiteral("20"), QStringLiteral("WWFF KFF-1"))
                                      << QByteArray("KYVCluster,KYVLog,4,W,K1ABC,20,WWFF KFF-1\r\n");
        QTest::newRow("watch start") << logWatchStart(QStringLiteral("WWFF")) << QByteArray("KYVCluster,KYVLog,5,W,WWFF\r\n");
        QTest::newRow("watch stop") << logWatchStop(QStringLiteral("WWFF")) << QByteArray("KYVCluster,KYVLog,5,S,WWFF\r\n");
        QTest::newRow("forward") << contestForward(QStringLiteral("K1ABC"), QStringLiteral("3525.0"))
                                 << QByteArray("KYVCluster,KYVContest,1,C,K1ABC,F,3525.0\r\n");
        // A comma inside a field that others follow would shift them, so it is removed: "K1,ABC"
        // goes out as K1ABC.
        QTest::newRow("comma in a call") << linkCallWithFrequency(QStringLiteral("K1,ABC"), QStringLiteral("7074.0"))
                                         << QByteArray("KYVCluster,KYVLink,1,C,K1ABC,F,7074.0\r\n");
        // Commas vanish from call and band but stay in the last field. Line breaks vanish there
        // too, so the text after \r\n cannot begin a second message of its own.
        QTest::newRow("commas before the last field") << logCommentSeen(QStringLiteral("K1,ABC"), QStringLiteral("2,0"),
                                                                        QStringLiteral("WWFF, KFF-1\r\nKYVLog,1,C,x"))
                                                      << QByteArray("KYVCluster,KYVLog,4,W,K1ABC,20,WWFF, KFF-1KYVLog,1,C,x\r\n");
        QTest::newRow("line break in a forward") << contestForward(QStringLiteral("K1ABC\n"), QStringLiteral("3525.0\r\n"))
                                                 << QByteArray("KYVCluster,KYVContest,1,C,K1ABC,F,3525.0\r\n");
        QTest::newRow("filter confirm") << contestFilterConfirm(5, QStringLiteral("Filtered-2"))
                                        << QByteArray("KYVCluster,KYVContest,8,Q, Filer tab set to 5 Filtered-2\r\n");
    }
    void bodiesTravelByteForByte()
    {
        QFETCH(QString, body);
        QFETCH(QByteArray, bytes);
        StationLinkFixture f;
        f.core.sender().sendTo(f.peer.port(), body);
        QTRY_COMPARE(f.peer.datagrams.size(), 1);
        QCOMPARE(f.peer.datagrams[0], bytes);
    }

    void tabListHas18AndSeventeenCaptions()
    {
        LinkFixture f; // the captions the program starts with
        // The hit shows up in the caption as "All [1]", so the list carries captions as they stand
        // at the moment, counters included.
        f.core.tabs().countHit(1);
        // A look-for text with a comma in it must not become two captions.
        f.core.tabs().setBaseCaption(Page::LookFor, QStringLiteral("CQ,DX"));
        // The message says 18 while 17 captions follow, each closed by a comma. The 13th is empty
        // and still keeps its place, since captions are told apart by position alone.
        f.core.link().sendTabList();
        QTRY_COMPARE(f.peer.datagrams.size(), 1);
        QCOMPARE(f.peer.datagrams[0], QByteArray("KYVCluster,KYVContest,8,T,18,All [1],Digital mode,Alert Calls,Filtered-1,"
                                                 "Filtered-2,CQDX,DX px,Self spot,Spotter Px,Spotter Call,"
                                                 "Ignore Call,Combination,,To,WCY-WWV,My Call,Micro,\r\n"));
    }

    // Sends return at once; datagrams leave in call order, 250 ms apart by the clock, also one
    // made while answering a hello that came in during the burst.
    void burstLeavesInOrderAndSpaced()
    {
        StationLinkFixture f;
        // 256 ms before the 32-bit counter wraps: one step of 250 gives 0xFFFFFFFA, the next gives
        // 244. Elapsed time must be taken as an unsigned difference, or the spacing would break at
        // that step.
        f.clock.ticks = 0xFFFFFF00u; // the counter wraps during the burst
        QVERIFY(f.core.listener().open(QStringLiteral("0")));
        // The timer is found by its object name, so renaming it in the sender breaks this test.
        auto *spacing = f.core.sender().findChild<QTimer *>(QStringLiteral("spacing"));
        QVERIFY(spacing);
        f.core.link().announceAlive();
        // Returned with all four queued, none sent yet.
        QCOMPARE(f.core.sender().pending(), size_t(4));
        QVERIFY(f.peer.datagrams.isEmpty());
        // This hello arrives while the four hellos still wait, and its answer joins the same
        // queue.
        f.peer.sendTo(f.core.listener().port(), "KYVRadio,KYVCluster,0,HELLO\r\n");
        // Alive shows that the hello was handled, so its answer is queued before the tuning below;
        // the expected order at the end depends on that.
        QTRY_COMPARE_WITH_TIMEOUT(f.core.link().state(LinkInterpreter::RadioBox), LinkState::Alive, 2000);
        f.core.sender().sendTo(f.peer.port(), radioTune(QStringLiteral("7074.0")));
        // The first goes at once; each of the others only when its 250 ms have passed.
        QTRY_COMPARE(f.peer.datagrams.size(), 1);
        // Six datagrams in all: four hellos, the answer and the tuning. The first is already out,
        // so five rounds follow.
        for (int sent = 1; sent < 6; ++sent) {
            QTRY_VERIFY(spacing->isActive());
            QCOMPARE(spacing->interval(), UdpSender::spacingMs);
            *f.clock.ticks += UdpSender::spacingMs - 1;
            spacing->start(0); // a timer that fires a little early: it waits the rest
            // start(0) set the interval to 0, so a 1 here can only come from the sender: 249 of
            // the 250 ms have passed, and it armed the timer again for the rest.
            QTRY_COMPARE(spacing->interval(), 1);
            QVERIFY(spacing->isActive());
            // Anything sent too early must have had its chance to arrive before the count below
            // can prove that nothing was.
            QVERIFY(f.peer.caughtUp());
            QCOMPARE(f.peer.datagrams.size(), sent);
            *f.clock.ticks += 1;
            // The last millisecond is now on the clock, so this firing releases exactly one more
            // datagram.
            spacing->start(0);
            QTRY_COMPARE(f.peer.datagrams.size(), sent + 1);
        }
        QCOMPARE(f.sent(6), (QStringList{"KYVLog,0,HELLO", "KYVContest,0,HELLO", "KYVRadio,0,HELLO", "KYVLink,0,HELLO",
                                         "KYVRadio,0,ON", "KYVRadio,F,7074.0"}));
    }

    void sendSwitchOffSendsNothing()
    {
        StationLinkFixture f;
        f.core.settings().sendEnabled = false;
        // Debug output is switched on so that the empty log at the end means something: with
        // sending off, not even an attempt is written down.
        f.core.settings().debugOn = true;
        f.core.debug().allPrograms = true;
        f.core.sender().sendTo(f.peer.port(), hello(Program::Log));
        QVERIFY(f.core.sender().isIdle()); // nothing was queued that could leave later
        QVERIFY(f.peer.datagrams.isEmpty());
        QVERIFY(f.core.debug().lines().isEmpty());
    }

    void portThatIsNoPortLosesOnlyThatMessage()
    {
        StationLinkFixture f;
        f.core.settings().debugOn = true;
        f.core.debug().allPrograms = true;
        // "87x3" is not a number and 70000 is above 65535. Each costs its own message and one
        // debug line, which is why the good message is found at index 2.
        f.core.sender().sendTo(QStringLiteral("87x3"), hello(Program::Log));
        f.core.sender().sendTo(QStringLiteral("70000"), hello(Program::Log));
        f.core.sender().sendTo(f.peer.port(), hello(Program::Link));
        QCOMPARE(f.sent(1), QStringList{"KYVLink,0,HELLO"});
        // A bad port leaves sending switched on, unlike an error from the socket, which turns it
        // off.
        QVERIFY(f.core.settings().sendEnabled);
        QVERIFY(f.core.debug().lines()[0].startsWith(QStringLiteral("UDP out :  Mtype 9: Error queueing UDP message")));
        QVERIFY(f.core.debug().lines()[2].endsWith(QStringLiteral("Mtype 9: KYVCluster,KYVLink,0,HELLO")));
        QVERIFY(f.core.debug().lines()[2].startsWith(QStringLiteral("UDP out")));
    }

    void sendErrorAsksOnceThenStaysSilent()
    {
        StationLinkFixture f;
        // The cluster port takes no part in the sending; it only appears in the text of the error
        // prompt.
        f.core.settings().clusterPort = QStringLiteral("8673");
        // Larger than a datagram can be: the socket refuses it.
        f.core.sender().sendTo(f.peer.port(), logComment(QString(70000, u'x')));
        // This one is fine in itself but queued behind the failing one, and it is lost with it.
        f.core.sender().sendTo(f.peer.port(), hello(Program::Log));
        QTRY_VERIFY(f.core.sender().isIdle());
        // After the error sendEnabled is off, so this is not even queued and the sender is idle at
        // once.
        f.core.sender().sendTo(f.peer.port(), hello(Program::Link));
        QVERIFY(f.core.sender().isIdle());
        // Three messages were lost, but the operator is asked once.
        QCOMPARE(f.prompt.errors.size(), 1);
        QCOMPARE(f.prompt.errors[0].Question, QStringLiteral("UDP sending error"));
        QCOMPARE(f.prompt.errors[0].prompt, QStringLiteral(" from UDP 8673"));
        QVERIFY(!f.core.settings().sendEnabled);
        QVERIFY(f.peer.datagrams.isEmpty());
    }

    // Of tuning, look-up and current-call messages only the newest waiting copy goes, in the
    // place of the first; contest forwards all go; answers go before any of it.
    void staleSpotTrafficIsReplacedAndAnswersGoFirst()
    {
        // The event loop does not run between the sends below, so every message is still waiting
        // when the next is queued and can be replaced.
        StationLinkFixture f;
        UdpSender &s = f.core.sender();
        const QString p = f.peer.port();
        s.sendTo(p, radioTune(QStringLiteral("1")), Traffic::Spot);
        s.sendTo(p, radioTune(QStringLiteral("2")), Traffic::Spot);
        s.sendTo(p, logLookup(QStringLiteral("A")), Traffic::Spot);
        s.sendTo(p, linkCallWithFrequency(QStringLiteral("A"), QStringLiteral("2")), Traffic::Spot);
        s.sendTo(p, contestForward(QStringLiteral("A"), QStringLiteral("2")), Traffic::Spot);
        // Takes over the place of the first tuning: "1" gave way to "2", and "2" now gives way to
        // "3", still ahead of the look-up.
        s.sendTo(p, radioTune(QStringLiteral("3")), Traffic::Spot);
        s.sendTo(p, logLookup(QStringLiteral("B")), Traffic::Spot);
        s.sendTo(p, linkCallWithFrequency(QStringLiteral("B"), QStringLiteral("3")), Traffic::Spot);
        s.sendTo(p, contestForward(QStringLiteral("B"), QStringLiteral("3")), Traffic::Spot);
        s.sendTo(p, helloAnswer(Program::Link));
        // Ten sends leave six: one tuning, one look-up, one current call, two forwards and the
        // answer. Forwards are kept apart because each reports a different spot.
        QCOMPARE(s.pending(), size_t(6));
        QCOMPARE(f.sent(6), (QStringList{"KYVLink,0,ON", "KYVRadio,F,3", "KYVLog,1,S,B",
                                         "KYVLink,1,C,B,F,3", "KYVContest,1,C,A,F,2", "KYVContest,1,C,B,F,3"}));
    }

    // However long the backlog of per-spot forwards, a tuning caused by a spot and a log look-up
    // go next, right after an answer to a sibling.
    void tuningOvertakesAForwardBacklog()
    {
        StationLinkFixture f;
        UdpSender &s = f.core.sender();
        // A full queue: with the three below it is at its bound.
        for (int i = 0; i < int(UdpSender::queueLimit) - 3; ++i)
            s.sendTo(f.peer.port(), contestForward(QString::number(i), QStringLiteral("7074.0")), Traffic::Spot);
        // Queued behind thousands of forwards; in queue order at 250 ms each, it would reach the
        // radio long after the spot was of interest.
        s.sendTo(f.peer.port(), radioTune(QStringLiteral("14025.0")), Traffic::Spot);
        s.sendTo(f.peer.port(), logLookup(QStringLiteral("K1ABC")), Traffic::Spot);
        // Queued last and expected first: answers rank above spot traffic, and tuning and look-up
        // rank above forwards.
        s.sendTo(f.peer.port(), helloAnswer(Program::Log));
        QTRY_COMPARE(f.peer.datagrams.size(), 4);
        QCOMPARE(f.peer.bodies(), (QStringList{"KYVLog,0,ON", "KYVRadio,F,14025.0", "KYVLog,1,S,K1ABC",
                                               "KYVContest,1,C,0,F,7074.0"}));
        // The remaining forwards would need 250 ms each to leave and prove nothing more.
        s.dropSpotTraffic();
    }

    // A forward that waited past the limit is dropped and counted, never sent late.
    void staleForwardsAreDroppedNotSentLate()
    {
        StationLinkFixture f;
        f.core.settings().debugOn = true;
        f.core.debug().allPrograms = true;
        UdpSender &s = f.core.sender();
        // Ten forwards at 250 ms need over two seconds, so a limit of 400 ms is sure to catch
        // some. On schedule those at about 0 and 250 ms go and the rest grow too old.
        s.setStaleLimit(400);
        for (int i = 0; i < 10; ++i)
            s.sendTo(f.peer.port(), contestForward(QString::number(i), QStringLiteral("7074.0")), Traffic::Spot);
        // Idle here means that each forward was either sent or dropped.
        QTRY_VERIFY(s.isIdle());
        // A marker sent behind them arrives after every one that went.
        s.sendTo(f.peer.port(), QStringLiteral("MARKER"), Traffic::First);
        QTRY_VERIFY(!f.peer.bodies().isEmpty() && f.peer.bodies().last() == QStringLiteral("MARKER"));
        // Less one for the marker. Real time runs here, so the exact number is left open: at least
        // one must go and at least one must be dropped.
        const int sent = int(f.peer.datagrams.size()) - 1;
        QVERIFY2(sent >= 1 && sent < 10, qPrintable(QString::number(sent)));
        // Sent and dropped must add up to ten, so no forward disappears uncounted.
        QCOMPARE(s.staleDropped(), 10 - sent);
        // What went, went in order and within the limit of its queueing.
        for (int i = 0; i < sent; ++i) {
            QCOMPARE(f.peer.bodies().at(i), contestForward(QString::number(i), QStringLiteral("7074.0")));
            // Measured from the first arrival rather than from queueing, so one spacing interval
            // is allowed on top of the limit.
            QVERIFY(f.peer.arrivals.at(i) - f.peer.arrivals.at(0) < 400 + UdpSender::spacingMs);
        }
        QVERIFY(f.core.debug().lines().filter(QStringLiteral("per-spot messages dropped, older than 0.4 s")).size() >= 1);
        // Answers and tunings never go stale.
        s.sendTo(f.peer.port(), radioTune(QStringLiteral("7012.5")), Traffic::Spot);
        QTRY_COMPARE(f.peer.datagrams.size(), sent + 1);
    }

    void operatorTuningMakesAWaitingSpotTuningStale()
    {
        StationLinkFixture f;
        UdpSender &s = f.core.sender();
        s.sendTo(f.peer.port(), hello(Program::Log));
        s.sendTo(f.peer.port(), radioTune(QStringLiteral("7074.0")), Traffic::Spot);
        // Sent without a traffic class, as the operator's own tuning is. It removes the waiting
        // spot tuning; left in the queue, that one could pull the radio back to 7074.0 afterwards.
        s.sendTo(f.peer.port(), radioTune(QStringLiteral("14025.0")));
        QCOMPARE(f.sent(2), (QStringList{"KYVLog,0,HELLO", "KYVRadio,F,14025.0"}));
    }

    // Whatever the mix, the queue holds no more than its bound; the oldest per-spot message gives way.
    void queueNeverExceedsItsBound()
    {
        StationLinkFixture f;
        f.core.settings().debugOn = true;
        f.core.debug().allPrograms = true;
        UdpSender &s = f.core.sender();
        s.sendTo(f.peer.port(), hello(Program::Log));
        // Look-ups replace each other, so only one waits at a time; the forwards are what fills
        // the queue and has to give way.
        for (int i = 0; i < 30000; ++i) {
            s.sendTo(f.peer.port(), contestForward(QString::number(i), QStringLiteral("7074.0")), Traffic::Spot);
            s.sendTo(f.peer.port(), logLookup(QString::number(i)), Traffic::Spot);
            // Checked after each round, since the bound must hold at every moment and not just at
            // the end.
            QVERIFY(s.pending() <= UdpSender::queueLimit);
        }
        QCOMPARE(s.pending(), UdpSender::queueLimit);
        QVERIFY(f.core.debug().lines().last().contains(QStringLiteral("Queue full, message dropped: KYVCluster,KYVContest,1,C,")));
        // Normal messages push out the spot traffic first, then the hello and the oldest comments.
        // Of the numbers 0 to 29999 the last 10000 remain, so the first to leave is 20000.
        for (int i = 0; i < 30000; ++i)
            s.sendTo(f.peer.port(), logComment(QString::number(i)));
        QCOMPARE(s.pending(), UdpSender::queueLimit);
        // With no per-spot message left, the oldest normal ones gave way: the newest are kept.
        QTRY_COMPARE(f.peer.datagrams.size(), 2);
        QCOMPARE(f.peer.bodies(), (QStringList{"KYVLog,1,C,20000", "KYVLog,1,C,20001"}));
    }

    // A close on a busy feed: the goodbyes go first, the spots' traffic is dropped.
    void closeWithAFullQueueSendsTheGoodbyesFirst()
    {
        StationLinkFixture f;
        UdpSender &s = f.core.sender();
        // Ninety forwards would take over twenty seconds to leave, too long to hold up a close.
        for (int i = 0; i < 90; ++i)
            s.sendTo(f.peer.port(), contestForward(QString::number(i), QStringLiteral("7074.0")), Traffic::Spot);
        s.sendTo(f.peer.port(), helloAnswer(Program::Contest));
        f.core.sendClosingNotices();
        // Four goodbyes and the answer are left; all ninety forwards are gone.
        QCOMPARE(s.pending(), size_t(5));
        // The goodbyes go ahead of an answer that was queued before them, yet the answer is kept,
        // being no spot traffic.
        QCOMPARE(f.sent(5), (QStringList{"KYVLog,0,OFF", "KYVRadio,0,OFF", "KYVLink,0,OFF", "KYVContest,0,OFF",
                                         "KYVContest,0,ON"}));
    }

    void sendingSocketListensOnLoopbackOnly()
    {
        StationLinkFixture f;
        f.core.sender().sendTo(f.peer.port(), hello(Program::Log));
        // A message goes out first, so the address read below is that of a socket in actual use.
        QCOMPARE(f.sent(1), QStringList{"KYVLog,0,HELLO"});
        const QUdpSocket *socket = f.core.sender().findChild<QUdpSocket *>();
        QVERIFY(socket);
        QCOMPARE(socket->localAddress(), QHostAddress(QHostAddress::LocalHost));
    }
};

QTEST_GUILESS_MAIN(TestUdpSender)
#include "tst_udpsender.moc"
