#include "clustercore.h"
#include "fakes.h"
#include "samplenodeoptions.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kyv;

namespace {
using Login = tools::SampleNode::Options::Login;

tools::SampleNode::Options feedNode(Login login = Login::Accept)
{
    tools::SampleNode::Options o = test::instantSampleNode();
    o.login = login;
    o.nodeCall = QStringLiteral("N0FEED-1");
    return o;
}

// The program with its node and a second node as the feed.
struct FeedFixture
{
    QTemporaryDir dir;
    test::FakeClock clock;
    test::FakePrompt prompt;
    ClusterCore core{prompt, clock, dir.path()};
    tools::SampleNode node{test::instantSampleNode()};
    tools::SampleNode feed;
    explicit FeedFixture(Login login = Login::Accept)
        : feed(feedNode(login))
    {
        node.listen();
        feed.listen();
        Settings &s = core.settings();
        s.myCall = QStringLiteral("G0TST");
        s.mergeRepeats = false;
        s.backfill = false;
        s.secondFeedEnabled = true;
        s.secondFeedHost = feedTarget();
        core.controls().chosenHost = QStringLiteral("127.0.0.1:") + QString::number(node.port());
    }
    QString feedTarget() const { return QStringLiteral("127.0.0.1:") + QString::number(feed.port()); }
    void tick(int n)
    {
        for (int i = 0; i < n; ++i)
            core.clockTicker().everySecond();
    }
    bool feedLoggedIn()
    {
        // Logged in on both ends: the node streams only to users it has heard log in.
        return QTest::qWaitFor([&] {
            return core.feed().phase() == SessionPhase::LoggedIn && feed.userCount() == 1
                && feed.received().size() == feed.connectionCount();
        }, 5000);
    }
    const SpotGrid &all() const { return core.grids().allGrid; }
};
} // namespace

class TestFeedSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The feed logs in by itself (its own login, or the callsign), its spots join the grids
    // marked as its own, and it hears no command: those go to the first node.
    void feedSpotsJoinTheGridsAndCommandsGoToTheNode_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("sent");
        QTest::newRow("its own login") << "G0TST-2" << "G0TST-2";
        QTest::newRow("the callsign") << "" << "G0TST";
    }
    void feedSpotsJoinTheGridsAndCommandsGoToTheNode()
    {
        QFETCH(QString, login);
        QFETCH(QString, sent);
        FeedFixture f;
        f.core.settings().secondFeedLogin = login;
        f.core.settings().autoConnect = true;
        f.core.cluster().connectToNode();
        QTRY_COMPARE(f.node.userCount(), 1);
        f.core.feed().apply();
        QVERIFY(f.feedLoggedIn());
        QTRY_COMPARE(f.feed.received(), QStringList{sent});
        QCOMPARE(f.core.feed().statusText(),
                 QStringLiteral("Feed 2 on ") + f.feedTarget() + QStringLiteral(" as ") + sent);

        for (int i = 0; i < 30; ++i)
            f.feed.streamNextLine();
        QTRY_VERIFY(f.all().rowCount() > 10);
        for (int r = 0; r < f.all().rowCount(); ++r) {
            QVERIFY(f.all().flagsAt(r) & Spot::SecondFeed);
            QCOMPARE(f.all().cell(int(GridColumn::Feed), r), QStringLiteral("2"));
        }
        // The feed's other lines stay out of the pages the node's conversation is on.
        const QStringList terminal = f.core.terminalText().lines();
        QVERIFY(terminal.filter(QStringLiteral("N0FEED")).isEmpty());
        QVERIFY(terminal.filter(QStringLiteral("DX de")).isEmpty());
        QVERIFY(f.core.wwvText().lines().isEmpty());

        f.node.streamNextLine();
        f.node.streamNextLine();
        QTRY_VERIFY(!f.core.terminalText().lines().filter(QStringLiteral("DX de")).isEmpty());
        const int last = f.all().rowCount() - 1;
        QCOMPARE(f.all().flagsAt(last) & Spot::SecondFeed, 0u);
        QCOMPARE(f.all().cell(int(GridColumn::Feed), last), QStringLiteral("1"));

        f.core.cluster().showDx();
        QTRY_VERIFY(!f.node.received().filter(QStringLiteral("SH/DX")).isEmpty());
        f.tick(ClusterSession::settleQuietSeconds + 1);
        QVERIFY(test::nodeHasCaughtUp(f.core.feedTelnet(), f.feed));
        QCOMPARE(f.feed.received(), QStringList{sent});
    }

    // A feed on the first session's node with the first session's call would knock it off
    // (the node takes the two for one user): it logs in with an SSID and says so; a login of its
    // own, or another node, stays as set.
    void feedOnTheFirstNodeTakesAnSsid_data()
    {
        QTest::addColumn<bool>("sameNode");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("sent");
        QTest::newRow("same node, the callsign") << true << "" << "G0TST-2";
        QTest::newRow("same node, the callsign typed") << true << "g0tst" << "g0tst-2";
        QTest::newRow("same node, its own login") << true << "G0TST-5" << "G0TST-5";
        QTest::newRow("another node") << false << "" << "G0TST";
    }
    void feedOnTheFirstNodeTakesAnSsid()
    {
        QFETCH(bool, sameNode);
        QFETCH(QString, login);
        QFETCH(QString, sent);
        FeedFixture f;
        f.core.settings().secondFeedLogin = login;
        if (sameNode)
            f.core.controls().chosenHost = f.feedTarget();
        f.core.cluster().connectToNode();
        f.core.feed().apply();
        QTRY_COMPARE(f.core.feed().phase(), SessionPhase::LoggedIn);
        QTRY_VERIFY(f.feed.received().contains(sent));
        // The first session's call reaches that node once: from the first session.
        QTRY_COMPARE(f.feed.received().count(QStringLiteral("G0TST")), sameNode && sent != u"G0TST" ? 1 : int(!sameNode));
        QVERIFY(f.core.feed().statusText().contains(QStringLiteral(" as ") + sent));
        QCOMPARE(f.core.feed().statusText().contains(QStringLiteral("since the first session is")), sent.endsWith(u"-2"));
        if (sameNode)
            QTRY_COMPARE(f.feed.userCount(), 2);
    }

    // Off, or without a host, nothing dials; switched off, the feed closes.
    void feedFollowsItsSwitch()
    {
        FeedFixture f;
        f.core.settings().secondFeedEnabled = false;
        f.core.feed().apply();
        QVERIFY(!f.core.feedTelnet().isDialling());
        QCOMPARE(f.feed.connectionCount(), 0);
        QVERIFY(f.core.feed().statusText().isEmpty());
        f.core.settings().secondFeedEnabled = true;
        f.core.settings().secondFeedHost = QStringLiteral("  ");
        f.core.feed().apply();
        QVERIFY(!f.core.feedTelnet().isDialling());
        QCOMPARE(f.feed.connectionCount(), 0);

        f.core.settings().secondFeedHost = f.feedTarget();
        f.core.feed().apply();
        QVERIFY(f.feedLoggedIn());
        // Applied again on the same host: the session stays.
        f.core.feed().apply();
        QCOMPARE(f.core.feed().phase(), SessionPhase::LoggedIn);
        QVERIFY(f.core.feedTelnet().isConnected());
        QCOMPARE(f.feed.connectionCount(), 1);
        // Another login: dialled again with it.
        f.core.settings().secondFeedLogin = QStringLiteral("G0TST-9");
        f.core.feed().apply();
        QVERIFY(f.feedLoggedIn());
        QCOMPARE(f.feed.received().last(), QStringLiteral("G0TST-9"));
        f.core.settings().secondFeedEnabled = false;
        f.core.feed().apply();
        QTRY_COMPARE(f.feed.userCount(), 0);
        QCOMPARE(f.core.feed().phase(), SessionPhase::Stopped);
        QVERIFY(f.core.feed().statusText().isEmpty());
    }

    // A feed that refuses or goes away is tried again on the back-off; the first session is
    // not touched.
    void feedRetriesOnItsOwnBackOff()
    {
        FeedFixture f(Login::Refuse);
        f.core.feed().apply();
        QTRY_COMPARE(f.core.feed().phase(), SessionPhase::Retrying);
        QCOMPARE(f.core.feed().retryIn(), ClusterSession::retryDelays[0]);
        QVERIFY(f.core.feed().statusText().endsWith(QStringLiteral("connection closed, retrying in 5 s")));
        f.tick(ClusterSession::retryDelays[0]);
        QTRY_COMPARE(f.feed.connectionCount(), 2);
        QTRY_COMPARE(f.core.feed().phase(), SessionPhase::Retrying);
        QCOMPARE(f.core.feed().retryIn(), ClusterSession::retryDelays[1]);
        QCOMPARE(f.core.cluster().phase(), SessionPhase::Idle);

        f.feed.goDown();
        f.tick(ClusterSession::retryDelays[1]);
        QTRY_COMPARE(f.core.feed().retryIn(), ClusterSession::retryDelays[2]);
        QVERIFY(f.core.feed().statusText().contains(QStringLiteral("refused")));
    }

    // With the timeout override on, a feed silent for its minutes is dialled again; one that
    // keeps sending stays.
    // A feed that accepts and never speaks is tried again after the login wait.
    void muteFeedIsTriedAgain()
    {
        FeedFixture f(Login::Mute);
        f.core.feed().apply();
        QTRY_COMPARE(f.core.feed().phase(), SessionPhase::AwaitingLogin);
        f.tick(ClusterSession::loginWaitSeconds - 1);
        QCOMPARE(f.core.feed().phase(), SessionPhase::AwaitingLogin);
        f.tick(1);
        QCOMPARE(f.core.feed().phase(), SessionPhase::Retrying);
        QVERIFY(f.core.feed().statusText().contains(QStringLiteral("no login prompt within 30 s")));
        QCOMPARE(f.core.feed().summary(), QStringLiteral("Feed 2: retrying in 5 s"));
    }

    void silentFeedIsDialledAgain()
    {
        FeedFixture f;
        f.core.settings().timeoutOverride = true;
        f.core.settings().timeoutMinutes = 1;
        f.core.feed().apply();
        QVERIFY(f.feedLoggedIn());
        f.tick(59);
        f.feed.streamNextLine();
        QTRY_VERIFY(f.all().rowCount() > 0);
        f.tick(59);
        QCOMPARE(f.core.feed().phase(), SessionPhase::LoggedIn);
        f.tick(1);
        QCOMPARE(f.core.feed().phase(), SessionPhase::Retrying);
        QVERIFY(f.core.feed().statusText().contains(QStringLiteral("no line for 1 min")));
        f.tick(f.core.feed().retryIn());
        QVERIFY(f.feedLoggedIn());
        QCOMPARE(f.feed.connectionCount(), 2);
    }

    // The feed's bytes go through an intake of their own, with the same rules: a spot cut across
    // blocks is one row, an endless line is cut into pieces, and neither touches the first
    // session's unfinished line.
    void feedLinesHaveTheIntakesRules()
    {
        FeedFixture f;
        f.core.intake().takeBytes("DX de G0AAA:     14025.0  K1AB");
        f.core.feedIntake().takeBytes("DX de LZ3CB-#:   7018.20  RW1M   ");
        f.core.feedIntake().takeBytes("      CW    10 dB  18 WPM  CQ        2340Z\r\n");
        QCOMPARE(f.all().rowCount(), 1);
        QCOMPARE(f.all().cell(int(GridColumn::Call), 0), QStringLiteral("RW1M"));
        QCOMPARE(f.all().cell(int(GridColumn::SNR), 0), QStringLiteral("10"));
        QVERIFY(f.all().flagsAt(0) & Spot::SecondFeed);
        QCOMPARE(f.core.intake().heldFragment(), QStringLiteral("DX de G0AAA:     14025.0  K1AB"));

        const QByteArray endless(LineIntake::maxFragment + 1000, 'x');
        f.core.feedIntake().takeBytes(endless);
        QCOMPARE(f.core.feedIntake().heldFragment().size(), 1000);
        f.core.feedIntake().endOfStream();
        QVERIFY(f.core.feedIntake().heldFragment().isEmpty());
        QCOMPARE(f.all().rowCount(), 1);
    }
};

QTEST_MAIN(TestFeedSession)
#include "tst_feedsession.moc"
