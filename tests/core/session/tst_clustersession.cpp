#include "clustercore.h"
#include "fakes.h"
#include "samplenodeoptions.h"
#include "../lines/lastspot.h"

#include <QHostInfo>
#include <QTcpSocket>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

using namespace kyv;

namespace {
struct SessionFixture
{
    QTemporaryDir dir;
    test::FakeClock clock;
    test::FakePrompt prompt;
    ClusterCore core{prompt, clock, dir.path()};
    tools::SampleNode node{test::instantSampleNode()};
    test::LastSpot last{core.classifier()};
    SessionFixture()
    {
        node.listen();
        core.settings().myCall = QStringLiteral("G0TST");
        core.settings().autoConnect = true;
        core.settings().mergeRepeats = false;
        core.controls().chosenHost = QStringLiteral("127.0.0.1:") + QString::number(node.port());
    }
    bool terminalHas(const QString &text) const
    {
        const QStringList lines = core.terminalText().lines();
        return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.contains(text); });
    }
    int terminalCount(const QString &text) const
    {
        return int(core.terminalText().lines().filter(text).size());
    }
    bool connectAndLogIn()
    {
        core.cluster().connectToNode();
        return QTest::qWaitFor([&] { return node.userCount() == 1 && terminalHas(QStringLiteral("Hello G0TST")); }, 5000);
    }
    // The one-second tick, n times.
    void tick(int n)
    {
        for (int i = 0; i < n; ++i)
            core.clockTicker().everySecond();
    }
    QString target() const { return QStringLiteral("127.0.0.1:") + QString::number(node.port()); }
    const Spot &lastSpot() const { return last.spot.value(); }
};

tools::SampleNode::Options scriptedNode(tools::SampleNode::Options::Login login)
{
    tools::SampleNode::Options o = test::instantSampleNode();
    o.login = login;
    return o;
}
} // namespace

class TestClusterSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Once the node shows its prompt after the login, and after the login of a reconnect, the
    // program asks for the spots it missed; the node's answer fills the grids.
    void asksForMissedSpotsAfterEachLogin()
    {
        SessionFixture f;
        f.core.settings().backfill = true;
        f.core.settings().backfillCount = 7;
        for (int i = 0; i < 5; ++i)
            f.node.streamNextLine(); // heard by nobody, listed by the node
        QVERIFY(f.connectAndLogIn());
        QTRY_COMPARE(f.node.received(), (QStringList{"G0TST", "SH/DX 7"}));
        // RW1M on 7018.2 and 7018.3 in one minute is one spot listed by two skimmers.
        QTRY_COMPARE(f.core.grids().allGrid.rowCount(), 4);
        QCOMPARE(f.core.grids().allGrid.flagsAt(0), quint32(Spot::Backfilled));
        f.node.goDown();
        QTRY_VERIFY(f.core.cluster().phase() != SessionPhase::LoggedIn);
        QVERIFY(f.node.listen());
        f.tick(f.core.cluster().retryIn());
        QTRY_COMPARE(f.core.cluster().phase(), SessionPhase::LoggedIn);
        QTRY_COMPARE(f.node.received().count(QStringLiteral("SH/DX 7")), 2);
    }

    void logsInByItselfAndShowsTheNode()
    {
        SessionFixture f;
        QVERIFY(f.connectAndLogIn());
        QVERIFY(f.core.session().connected);
        QCOMPARE(f.core.cluster().phase(), SessionPhase::LoggedIn);
        QCOMPARE(f.core.cluster().statusText(), QStringLiteral("Logged in to ") + f.target() + QStringLiteral(" (DXSpider) as G0TST"));
        QCOMPARE(f.core.cluster().portText, QString::number(f.node.port()));
        QVERIFY(f.terminalHas(QStringLiteral("login:")));
        for (int i = 0; i < 12; ++i)
            f.node.streamNextLine();
        QTRY_VERIFY(f.core.grids().allGrid.rowCount() > 8);
        f.core.cluster().showDx();
        // The reply's lines: frequency, call, date and time, comment, <spotter>.
        const QRegularExpression reply(QStringLiteral(R"(^\s*\d+\.\d+ \S+\s+\d{1,2}-\w{3}-\d{4} \d{4}Z .*<[^>]+>$)"));
        QTRY_VERIFY(!f.core.terminalText().lines().filter(reply).isEmpty());
        f.core.cluster().showUsers();
        QTRY_VERIFY(f.terminalHas(QStringLiteral("Callsigns connected to N0CALL-2")));
        // A spot sent to the node comes back to every user as a spot line.
        f.core.cluster().sendToNode(QStringLiteral("Dx K1ABC 14025.0 tnx 73"), true);
        QTRY_VERIFY(f.terminalHas(QStringLiteral("DX de G0TST:     14025.0  K1ABC        tnx 73")));
        QCOMPARE(f.lastSpot().call(), QStringLiteral("K1ABC"));

        QSignalSpy toolbar(&f.core.cluster(), &ClusterSession::toolbarChanged);
        f.core.cluster().disconnectFromNode(true); // Log off: "Bye", the node ends the session
        QCOMPARE(f.core.cluster().statusText(), QStringLiteral("Logging off from ") + f.target());
        QTRY_VERIFY(!f.core.session().connected);
        QCOMPARE(f.node.received().last(), QStringLiteral("Bye"));
        QCOMPARE(f.core.cluster().statusText(), QStringLiteral("Disconnected from ") + f.target());
        QCOMPARE(f.core.statusClock().InfoLabel, QStringLiteral("Disconnected"));
        QVERIFY(toolbar.count() >= 1);
    }

    // LF-only line ends, lines cut across TCP writes and no negotiation at all (as DXSpider):
    // every spot still arrives whole.
    void nodeStylesDeliverWholeSpots_data()
    {
        QTest::addColumn<bool>("negotiate");
        QTest::addColumn<bool>("lfOnly");
        QTest::addColumn<bool>("split");
        QTest::newRow("negotiating, CR LF") << true << false << false;
        QTest::newRow("DXSpider style, LF only") << false << true << false;
        QTest::newRow("split writes") << true << false << true;
        QTest::newRow("split writes, LF only") << false << true << true;
    }
    void nodeStylesDeliverWholeSpots()
    {
        QFETCH(bool, negotiate);
        QFETCH(bool, lfOnly);
        QFETCH(bool, split);
        QTemporaryDir dir;
        test::FakeClock clock;
        test::FakePrompt prompt;
        ClusterCore core{prompt, clock, dir.path()};
        core.settings().mergeRepeats = false;
        tools::SampleNode::Options o = test::instantSampleNode();
        o.negotiate = negotiate;
        o.lfOnly = lfOnly;
        o.splitWrites = split;
        tools::SampleNode node(o);
        QVERIFY(node.listen());
        core.settings().myCall = QStringLiteral("G0TST");
        core.settings().autoConnect = true;
        core.controls().chosenHost = QStringLiteral("127.0.0.1:") + QString::number(node.port());
        core.cluster().connectToNode();
        QTRY_COMPARE(node.userCount(), 1);
        QTRY_VERIFY(!core.terminalText().lines().filter(QStringLiteral("dxspider >")).isEmpty());
        // Each line its own read.
        QSignalSpy blocks(&core.telnet(), &TelnetClient::dataAvailable);
        for (int i = 0; i < 20; ++i) {
            node.streamNextLine();
            QVERIFY(blocks.wait());
        }
        QTRY_VERIFY(core.grids().allGrid.rowCount() >= 17);
        for (int r = 0; r < core.grids().allGrid.rowCount(); ++r) {
            if (core.grids().allGrid.cell(0, r).isEmpty())
                continue; // a date row
            QVERIFY2(core.grids().allGrid.cell(5, r).size() == 4, qPrintable(core.grids().allGrid.cell(3, r)));
            QVERIFY(!core.grids().allGrid.cell(7, r).isEmpty());
        }
        const QStringList wwv = core.wwvText().lines();
        QVERIFY(!wwv.isEmpty());
        QVERIFY(wwv.first().startsWith(QStringLiteral("WWV de VE7CC <12>:")));
    }

    void unreachableNodesAreRetriedWithoutAPrompt_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("status");
        QTest::newRow("unused port") << "127.0.0.1:1" << "127.0.0.1:1: connection refused, retrying in 5 s";
        QTest::newRow("unknown name") << "no-such-node.invalid:7300"
                                      << "no-such-node.invalid:7300: host not found, retrying in 5 s";
        QTest::newRow("unknown service") << "127.0.0.1:nosuchservice"
                                         << "127.0.0.1:0: unknown port or service, retrying in 5 s";
    }
    void unreachableNodesAreRetriedWithoutAPrompt()
    {
        QFETCH(QString, host);
        QFETCH(QString, status);
        SessionFixture f;
        f.core.controls().chosenHost = host;
        f.core.cluster().connectToNode();
        QTRY_COMPARE_WITH_TIMEOUT(f.core.cluster().statusText(), status, 10000);
        QVERIFY(f.prompt.calls.isEmpty());
        QVERIFY(!f.core.session().connected);
        QTRY_VERIFY(f.terminalHas(status));
        QVERIFY(f.core.cluster().wantsSession());
    }

    // The node goes down and comes back: the session follows by itself, on the back-off's
    // schedule (the one-second tick is driven by hand here), until the operator disconnects.
    void droppedSessionComesBackByItself()
    {
        SessionFixture f;
        QVERIFY(f.connectAndLogIn());
        const QString target = f.target();
        f.tick(ClusterSession::stayedUpSeconds); // the session stayed up
        f.node.goDown();
        QTRY_COMPARE(f.core.cluster().statusText(), target + QStringLiteral(": connection closed, retrying in 5 s"));
        QList<int> delays;
        for (int attempt = 0; attempt < 6; ++attempt) {
            const int wait = f.core.cluster().retryIn();
            delays << wait;
            for (int s = 0; s < wait; ++s)
                f.core.clockTicker().everySecond();
            QTRY_COMPARE(f.core.cluster().statusText().endsWith(QStringLiteral(" s")), true);
        }
        QCOMPARE(delays, (QList<int>{5, 10, 20, 40, 120, 120}));
        QVERIFY(f.prompt.calls.isEmpty());

        QVERIFY(f.node.listen());
        for (int s = f.core.cluster().retryIn(); s > 0; --s)
            f.core.clockTicker().everySecond();
        QTRY_VERIFY(f.core.session().loggedIn && f.terminalCount(QStringLiteral("Hello G0TST")) == 2);
        QCOMPARE(f.node.userCount(), 1);
        QCOMPARE(f.core.cluster().statusText(), QStringLiteral("Logged in to ") + target + QStringLiteral(" (DXSpider) as G0TST"));

        // A drop right after the login is one more failure: the back-off goes on growing.
        f.node.goDown();
        QTRY_COMPARE(f.core.cluster().retryIn(), 120);
        QVERIFY(f.node.listen());
        f.tick(120);
        QTRY_VERIFY(f.core.session().loggedIn && f.terminalCount(QStringLiteral("Hello G0TST")) == 3);
        // A line well after the login shows the session stayed up: a new drop starts afresh.
        f.tick(ClusterSession::settleSeconds);
        const qsizetype shown = f.core.terminalText().lines().size();
        f.node.streamNextLine();
        QTRY_VERIFY(f.core.terminalText().lines().size() > shown);
        f.node.goDown();
        QTRY_COMPARE(f.core.cluster().retryIn(), 5);
        f.core.cluster().disconnectFromNode(false);
        QCOMPARE(f.core.cluster().retryIn(), 0);
        QVERIFY(!f.core.cluster().wantsSession());
    }

    void threeFailuresOnAHostMoveToTheNextOfTheList()
    {
        SessionFixture f;
        const QString good = f.core.controls().chosenHost;
        f.core.controls().hostList = {QStringLiteral("127.0.0.1:1"), good};
        f.core.controls().chosenHost = QStringLiteral("127.0.0.1:1");
        f.core.cluster().connectToNode();
        for (int attempt = 0; attempt < 3; ++attempt) {
            QTRY_VERIFY(f.core.cluster().retryIn() > 0);
            for (int s = f.core.cluster().retryIn(); s > 0; --s)
                f.core.clockTicker().everySecond();
        }
        QCOMPARE(f.core.controls().chosenHost, good);
        // Said, and the port box goes with the host box.
        QVERIFY(f.terminalHas(QStringLiteral("; 3 tries failed, trying ") + good + QStringLiteral(" next, retrying in")));
        QCOMPARE(f.core.cluster().portText, QString::number(f.node.port()));
        QTRY_VERIFY(f.core.session().connected);
        QCOMPARE(f.core.controls().hostList, (QStringList{"127.0.0.1:1", good}));
    }

    // The sample node keeps a 10 GHz frequency whole in its SH/DX answer, and stamps the
    // recorded spots with the time they go out, so a looping demo does not start a day each loop.
    void sampleNodeKeepsFrequenciesWholeAndTimesRunning()
    {
        SessionFixture f;
        QVERIFY(f.connectAndLogIn());
        QVERIFY(f.core.cluster().sendEdited(QStringLiteral("DX G0ABC 10368100.0 tropo")));
        QTRY_VERIFY(f.terminalHas(QStringLiteral("G0ABC        tropo")));
        QVERIFY(f.core.cluster().sendEdited(QStringLiteral("SH/DX")));
        QTRY_VERIFY(f.terminalHas(QStringLiteral("10368100.0 G0ABC")));
        const int rowsBefore = f.core.grids().allGrid.rowCount();
        for (int i = 0; i < 100; ++i)
            f.node.streamNextLine();
        QTRY_VERIFY(f.core.grids().allGrid.rowCount() >= rowsBefore + 80);
        const QStringList lines = f.core.terminalText().lines();
        QVERIFY(lines.filter(QStringLiteral("Date is now")).size() <= 1);
    }

    void hostEntriesAndTheirList()
    {
        SessionFixture f;
        f.core.controls().hostList = {QStringLiteral("a:1"), QStringLiteral("b")};
        f.core.controls().chosenHost = QStringLiteral("dxc.example.invalid.very.long.name:7300");
        f.core.cluster().connectToNode();
        QCOMPARE(f.core.controls().chosenHost, QStringLiteral("dxc.example.invalid.very.long."));
        QCOMPARE(f.core.controls().hostList,
                 (QStringList{"dxc.example.invalid.very.long.", "a:1", "b"}));
        QCOMPARE(f.core.cluster().portText, QStringLiteral("TELNET"));
        f.core.controls().chosenHost = QStringLiteral("b");
        f.core.cluster().connectToNode();
        QCOMPARE(f.core.controls().hostList, (QStringList{"b", "dxc.example.invalid.very.long.", "a:1"}));

        f.core.controls().hostList.clear();
        for (int i = 0; i < 20; ++i)
            f.core.controls().hostList << QStringLiteral("h%1").arg(i);
        f.core.controls().chosenHost = QStringLiteral("new");
        f.core.sessions().hosts().addChosenHost();
        QCOMPARE(f.core.controls().hostList.size(), 20);
        QCOMPARE(f.core.controls().hostList.first(), QStringLiteral("h1"));
        QCOMPARE(f.core.controls().hostList.last(), QStringLiteral("new"));
        f.core.sessions().hosts().addChosenHost();
        QCOMPARE(f.core.controls().hostList.size(), 20);
    }

    void typedLinesNeedASessionAndGoWhole()
    {
        SessionFixture f;
        QVERIFY(!f.core.cluster().sendEdited(QStringLiteral("sh/u")));
        QCOMPARE(f.prompt.errors.size(), 1);
        QCOMPARE(f.prompt.errors.last().prompt, QStringLiteral("Not connected to Internet"));
        QVERIFY(f.connectAndLogIn());
        QVERIFY(f.core.cluster().sendEdited(QStringLiteral("sh/u")));
        QCOMPARE(f.core.cluster().echoText, QStringLiteral("sh/u\n"));
        QTRY_VERIFY(f.terminalHas(QStringLiteral("Callsigns connected")));
        for (int i = 0; i < 60; ++i)
            f.core.cluster().sendEdited(QStringLiteral("line %1").arg(i % 55));
        f.core.cluster().sendEdited(QStringLiteral("line 3"));
        QCOMPARE(f.core.cluster().sentLines.size(), ClusterSession::sentLinesKept);
        QCOMPARE(f.core.cluster().sentLines.last(), QStringLiteral("line 3"));
        QCOMPARE(f.core.cluster().sentLines.count(QStringLiteral("line 3")), 1);
    }

    // Waiting at the login prompt, the node's prompt sends the callsign, "Auto connect" or not,
    // wherever it stands in the block; the placeholder and an empty callsign are never sent.
    void loginPromptIsAnswered_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<bool>("autoConnect");
        QTest::addColumn<QString>("connectText");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("logsIn");
        QTest::newRow("prompt") << "login:" << true << "login:" << "G0TST" << true;
        QTest::newRow("auto connect off") << "login:" << false << "login:" << "G0TST" << true;
        QTest::newRow("prompt after text") << "Welcome\r\nlogin: " << true << "login:" << "G0TST" << true;
        QTest::newRow("empty connect text") << "login:" << true << "" << "G0TST" << true;
        QTest::newRow("any case") << "Login:" << true << "login:" << "G0TST" << true;
        QTest::newRow("RBN, AR-Cluster") << "Please enter your call: " << true << "login:" << "G0TST" << true;
        QTest::newRow("the operator's connect text") << "Your call? " << true << "Your call?" << "G0TST" << true;
        QTest::newRow("a prompt no rule knows") << "Who goes there? " << true << "login:" << "G0TST" << false;
        QTest::newRow("placeholder callsign") << "login:" << true << "login:" << "CALLSIGN" << false;
        QTest::newRow("placeholder, small letters") << "login:" << true << "login:" << "callsign" << false;
        QTest::newRow("blank callsign") << "login:" << true << "login:" << " " << false;
    }
    void loginPromptIsAnswered()
    {
        QFETCH(QString, block);
        QFETCH(bool, autoConnect);
        QFETCH(QString, connectText);
        QFETCH(QString, call);
        QFETCH(bool, logsIn);
        SessionFixture f;
        tools::SampleNode mute(scriptedNode(tools::SampleNode::Options::Login::Mute));
        QVERIFY(mute.listen());
        f.core.settings().myCall = call;
        f.core.controls().chosenHost = QStringLiteral("127.0.0.1:") + QString::number(mute.port());
        f.core.cluster().connectToNode();
        QTRY_COMPARE(f.core.cluster().phase(), SessionPhase::AwaitingLogin);
        f.core.settings().autoConnect = autoConnect;
        f.core.settings().connectedText = connectText;
        // What the node has when a marker sent behind it arrives, markers left out.
        const auto beforeMarker = [&] {
            const qsizetype markers = mute.received().count(QStringLiteral("MARKER")) + 1;
            f.core.telnet().send("MARKER\n");
            if (!QTest::qWaitFor([&] { return mute.received().count(QStringLiteral("MARKER")) == markers; }, 5000))
                return QStringList{QStringLiteral("no marker")};
            QStringList lines = mute.received();
            lines.removeAll(QStringLiteral("MARKER"));
            return lines;
        };
        f.core.telnet().receive(block.toLatin1());
        QCOMPARE(f.core.session().loggedIn, logsIn);
        const QStringList sent = logsIn ? QStringList{call} : QStringList();
        QCOMPARE(beforeMarker(), sent);
        // Once logged in, a later prompt sends nothing more: one callsign a connection.
        f.core.telnet().receive(block.toLatin1());
        f.tick(3);
        QCOMPARE(beforeMarker(), sent);
    }

    // Every node program logs in, however its banner and prompt arrive, on both sessions: the
    // callsign goes once, the status names the program, and the backfill asks in its command
    // (or not at all, of a feed that keeps no history).
    void everyNodeProgramLogsIn_data()
    {
        using Style = tools::SampleNode::Options::Style;
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("delivery");
        QTest::addColumn<bool>("feed");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("backfill");
        const struct
        {
            Style style;
            const char *name;
            const char *kind;
            const char *backfill;
        } styles[] = {
            {Style::DXSpider, "dxspider", "DXSpider", "SH/DX 30"},
            {Style::ARCluster, "arcluster", "AR-Cluster", "SH/DX/30"},
            {Style::CC, "cc", "CC Cluster", "SH/DX/30"},
            {Style::RBN, "rbn", "RBN", ""},
            {Style::Skimmer, "skimmer", "Skimmer server", ""},
        };
        for (const auto &style : styles) {
            for (const char *delivery : {"alone", "with the banner", "cut in two", "after negotiation"}) {
                for (const bool feed : {false, true}) {
                    QTest::addRow("%s, %s, %s", style.name, delivery, feed ? "second feed" : "node")
                        << int(style.style) << QString::fromLatin1(delivery) << feed << QString::fromLatin1(style.kind)
                        << QString::fromLatin1(feed ? "" : style.backfill);
                }
            }
        }
    }
    void everyNodeProgramLogsIn()
    {
        QFETCH(int, style);
        QFETCH(QString, delivery);
        QFETCH(bool, feed);
        QFETCH(QString, kind);
        QFETCH(QString, backfill);
        tools::SampleNode::Options o = test::sampleNodeAs(tools::SampleNode::Options::Style(style));
        o.negotiate = delivery == u"after negotiation";
        o.coalesce = delivery == u"with the banner" || o.negotiate;
        o.cutPrompt = delivery == u"cut in two";
        tools::SampleNode node(o);
        QVERIFY(node.listen());
        SessionFixture f;
        f.core.settings().backfill = true;
        const QString target = QStringLiteral("127.0.0.1:") + QString::number(node.port());
        if (feed) {
            f.core.settings().secondFeedEnabled = true;
            f.core.settings().secondFeedHost = target;
            f.core.feed().apply();
            QTRY_COMPARE(f.core.feed().phase(), SessionPhase::LoggedIn);
            QTRY_COMPARE(f.core.feed().statusText(), QStringLiteral("Feed 2 on %1 (%2) as G0TST").arg(target, kind));
        } else {
            f.core.controls().chosenHost = target;
            f.core.cluster().connectToNode();
            QTRY_COMPARE(f.core.cluster().phase(), SessionPhase::LoggedIn);
            QTRY_COMPARE(f.core.cluster().statusText(),
                         QStringLiteral("Logged in to %1 (%2) as G0TST").arg(target, kind));
        }
        const QStringList sent = backfill.isEmpty() ? QStringList{"G0TST"} : QStringList{"G0TST", backfill};
        QTRY_COMPARE(node.received(), sent);
        f.tick(ClusterSession::settleQuietSeconds + 2);
        QVERIFY(test::nodeHasCaughtUp(feed ? f.core.feedTelnet() : f.core.telnet(), node));
        QCOMPARE(node.received(), sent);
        QCOMPARE(node.userCount(), 1);
    }

    // A node that refuses the login says why: the operator reads its words and what to do.
    void refusedLoginSaysTheNodesWords()
    {
        SessionFixture f;
        tools::SampleNode refusing(scriptedNode(tools::SampleNode::Options::Login::Refuse));
        QVERIFY(refusing.listen());
        const QString target = QStringLiteral("127.0.0.1:") + QString::number(refusing.port());
        f.core.controls().chosenHost = target;
        f.core.cluster().connectToNode();
        QTRY_COMPARE(f.core.cluster().phase(), SessionPhase::Retrying);
        QCOMPARE(f.core.cluster().statusText(),
                 target + QStringLiteral(": refused by the node: \"Sorry G0TST is an invalid callsign\"; check your "
                                         "callsign in Settings, retrying in 5 s"));
        QVERIFY(f.terminalHas(QStringLiteral("check your callsign in Settings")));
    }

    // A prompt no rule knows: banner lines are no login, and 30 s after the connection the
    // attempt has failed, with the back-off's retry.
    void noLoginWithinTheLoginTimeIsAFailure()
    {
        tools::SampleNode strange(test::sampleNodeAs(tools::SampleNode::Options::Style::Strange));
        QVERIFY(strange.listen());
        SessionFixture f;
        const QString target = QStringLiteral("127.0.0.1:") + QString::number(strange.port());
        f.core.controls().chosenHost = target;
        f.core.cluster().connectToNode();
        QTRY_VERIFY(f.terminalHas(QStringLiteral("Who goes there?")));
        f.tick(ClusterSession::loginWaitSeconds - 1);
        QCOMPARE(f.core.cluster().phase(), SessionPhase::AwaitingLogin);
        f.tick(1);
        QCOMPARE(f.core.cluster().phase(), SessionPhase::Retrying);
        QCOMPARE(f.core.cluster().statusText(), target + QStringLiteral(": no login prompt within 30 s, retrying in 5 s"));
        QVERIFY(strange.received().isEmpty());
    }

    // A node that asks for a password: the status says so, and what is typed next goes to the
    // node and nowhere else (not the echo, not the line history, not the terminal).
    void passwordIsSentAndKeptNowhere()
    {
        tools::SampleNode node(test::sampleNodeAs(tools::SampleNode::Options::Style::DXSpider, true));
        QVERIFY(node.listen());
        SessionFixture f;
        f.core.settings().backfill = true;
        const QString target = QStringLiteral("127.0.0.1:") + QString::number(node.port());
        f.core.controls().chosenHost = target;
        QSignalSpy asked(&f.core.cluster(), &ClusterSession::passwordAsked);
        f.core.cluster().connectToNode();
        QTRY_COMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).at(0).toBool(), true);
        QVERIFY(f.core.cluster().awaitingPassword());
        QCOMPARE(f.core.cluster().statusText(),
                 target + QStringLiteral(" asks for your password: type it in the outgoing line"));
        QCOMPARE(node.received(), QStringList{"G0TST"}); // nothing of the program's own meanwhile
        QVERIFY(f.core.cluster().sendEdited(QStringLiteral("s3cret")));
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.at(1).at(0).toBool(), false);
        QTRY_COMPARE(node.received(), (QStringList{"G0TST", "s3cret", "SH/DX 30"}));
        QTRY_VERIFY(f.terminalHas(QStringLiteral("running DXSpider")));
        QVERIFY(!f.core.cluster().echoText.contains(QStringLiteral("s3cret")));
        QVERIFY(!f.core.cluster().sentLines.contains(QStringLiteral("s3cret")));
        QCOMPARE(f.terminalCount(QStringLiteral("s3cret")), 0);
        QCOMPARE(f.core.cluster().statusText(), QStringLiteral("Logged in to %1 (DXSpider) as G0TST").arg(target));
        // The next line is a line again.
        QVERIFY(f.core.cluster().sendEdited(QStringLiteral("sh/u")));
        QCOMPARE(f.core.cluster().sentLines, QStringList{"sh/u"});
    }

    // The operator's commands for a host go once per login, one line each, after the node's
    // prompt and before the backfill, and show in the terminal; the feed has its own.
    void loginCommandsFollowEachLogin()
    {
        SessionFixture f;
        f.core.settings().backfill = true;
        f.core.settings().loginCommands.insert(f.target(), QStringLiteral(" set/skimmer; ;set/noft8\nsh/u;"));
        f.core.settings().loginCommands.insert(QStringLiteral("other:7300"), QStringLiteral("set/other"));
        QVERIFY(f.connectAndLogIn());
        const QStringList sent{"G0TST", "set/skimmer", "set/noft8 sh/u", "SH/DX 30"};
        QTRY_COMPARE(f.node.received(), sent);
        QTRY_VERIFY(f.terminalHas(QStringLiteral("set/skimmer")));
        f.tick(ClusterSession::settleQuietSeconds + 1);
        QVERIFY(test::nodeHasCaughtUp(f.core.telnet(), f.node));
        QCOMPARE(f.node.received(), sent);
        // Again after a reconnect.
        f.node.goDown();
        QTRY_COMPARE(f.core.cluster().phase(), SessionPhase::Retrying);
        QVERIFY(f.node.listen());
        f.tick(f.core.cluster().retryIn());
        QTRY_COMPARE(f.node.received(), sent + sent);

        tools::SampleNode rbn(test::sampleNodeAs(tools::SampleNode::Options::Style::RBN));
        QVERIFY(rbn.listen());
        f.core.settings().secondFeedLoginCommands = QStringLiteral("set/nodupes;set/cq");
        f.core.settings().secondFeedEnabled = true;
        f.core.settings().secondFeedHost = QStringLiteral("127.0.0.1:") + QString::number(rbn.port());
        f.core.feed().apply();
        QTRY_COMPARE(rbn.received(), (QStringList{"G0TST", "set/nodupes", "set/cq"}));
    }

    // Nothing the program sends by itself goes before the node's first prompt, or before ten
    // seconds of quiet; a question the node asks after the login is the operator's to answer.
    void ownLinesWaitForTheNodesPrompt()
    {
        SessionFixture f;
        f.core.settings().backfill = true;
        tools::SampleNode mute(scriptedNode(tools::SampleNode::Options::Login::Mute));
        QVERIFY(mute.listen());
        f.core.controls().chosenHost = QStringLiteral("127.0.0.1:") + QString::number(mute.port());
        f.core.cluster().connectToNode();
        QTRY_COMPARE(f.core.cluster().phase(), SessionPhase::AwaitingLogin);
        TelnetClient &node = f.core.telnet();
        node.receive("AR-Cluster node\r\nPlease enter your call: ");
        QTRY_COMPARE(mute.received(), QStringList{"G0TST"});
        node.receive("Hello G0TST\r\nPlease enter your name: ");
        f.tick(ClusterSession::settleQuietSeconds * 3);
        QVERIFY(test::nodeHasCaughtUp(node, mute));
        QCOMPARE(mute.received(), QStringList{"G0TST"});
        // The operator answers; the node thanks and falls quiet without a prompt.
        QVERIFY(f.core.cluster().sendEdited(QStringLiteral("John")));
        node.receive("\r\nThank you John\r\n");
        f.tick(ClusterSession::settleQuietSeconds - 1);
        QVERIFY(test::nodeHasCaughtUp(node, mute));
        QCOMPARE(mute.received(), (QStringList{"G0TST", "John"}));
        f.tick(1);
        QTRY_COMPARE(mute.received(), (QStringList{"G0TST", "John", "SH/DX/30"}));
    }

    // IPv6: an address in brackets with its port, and a name with addresses of both families,
    // tried on each.
    void hostEntriesWithIpv6_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        QTest::newRow("in brackets, with a port") << "[2001:db8::7]:7300" << "2001:db8::7" << "[2001:db8::7]:7300";
        QTest::newRow("in brackets, no port") << "[2001:db8::7]" << "2001:db8::7" << "[2001:db8::7]:23";
        QTest::newRow("bare") << "2001:db8::7" << "2001:db8::7" << "[2001:db8::7]:23";
        QTest::newRow("IPv4 with a port") << "127.0.0.1:7300" << "127.0.0.1" << "127.0.0.1:7300";
        QTest::newRow("two colons split at the first") << "host:7300:x" << "host" << "host:0";
    }
    void hostEntriesWithIpv6()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QFETCH(QString, target);
        const TelnetClient::Address address = TelnetClient::addressOf(entry);
        QCOMPARE(address.name, name);
        QCOMPARE(address.target(), target);
    }
    void ipv6NodesLogIn()
    {
        tools::SampleNode::Options o = test::instantSampleNode();
        o.address = QStringLiteral("::1");
        tools::SampleNode node6(o);
        if (!node6.listen())
            QSKIP("no IPv6 loopback here");
        SessionFixture f;
        const QString entry = QStringLiteral("[::1]:") + QString::number(node6.port());
        f.core.controls().chosenHost = entry;
        f.core.cluster().connectToNode();
        QTRY_COMPARE(f.core.cluster().statusText(), QStringLiteral("Logged in to ") + entry + QStringLiteral(" (DXSpider) as G0TST"));
        QCOMPARE(f.core.controls().hostList.first(), entry);
        // "localhost" names ::1 and 127.0.0.1: a node on either is reached.
        const QList<QHostAddress> local = QHostInfo::fromName(QStringLiteral("localhost")).addresses();
        const auto has = [&](QAbstractSocket::NetworkLayerProtocol family) {
            return std::any_of(local.cbegin(), local.cend(), [&](const QHostAddress &a) { return a.protocol() == family; });
        };
        if (!has(QAbstractSocket::IPv6Protocol) || !has(QAbstractSocket::IPv4Protocol))
            return;
        for (tools::SampleNode *node : {&node6, &f.node}) {
            f.core.controls().chosenHost = QStringLiteral("localhost:") + QString::number(node->port());
            f.core.cluster().connectToNode();
            QTRY_VERIFY(f.core.session().loggedIn && node->userCount() == 1);
        }
    }

    // The session's life against scripted nodes, with one host and with a live second host in
    // the list: every attempt that does not end logged in is a failure, with the back-off's
    // pauses; three in a row on one host move to the next.
    void sessionLifeAgainstScriptedNodes_data()
    {
        using Login = tools::SampleNode::Options::Login;
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("twoHosts");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QList<int>>("delays");
        QTest::addColumn<int>("loggedInOn"); // 0: nowhere, 1: the first host, 2: the second
        const QList<int> backOff{5, 10, 20, 40, 120, 120};
        QTest::newRow("refusing node") << int(Login::Refuse) << false << "G0TST" << backOff << 0;
        QTest::newRow("refusing node, live second") << int(Login::Refuse) << true << "G0TST" << QList<int>{5, 10, 20} << 2;
        QTest::newRow("silent node") << int(Login::Mute) << false << "G0TST" << backOff << 0;
        QTest::newRow("silent node, live second") << int(Login::Mute) << true << "G0TST" << QList<int>{5, 10, 20} << 2;
        QTest::newRow("live node, auto connect off") << int(Login::Accept) << false << "G0TST" << QList<int>{} << 1;
        QTest::newRow("live node, two hosts") << int(Login::Accept) << true << "G0TST" << QList<int>{} << 1;
        QTest::newRow("placeholder callsign") << int(Login::Accept) << false << "CALLSIGN" << QList<int>{} << 0;
        QTest::newRow("placeholder callsign, two hosts") << int(Login::Accept) << true << "CALLSIGN" << QList<int>{} << 0;
    }
    void sessionLifeAgainstScriptedNodes()
    {
        QFETCH(int, first);
        QFETCH(bool, twoHosts);
        QFETCH(QString, call);
        QFETCH(QList<int>, delays);
        QFETCH(int, loggedInOn);
        using Login = tools::SampleNode::Options::Login;
        SessionFixture f; // its node is the live second host
        tools::SampleNode a(scriptedNode(Login(first)));
        QVERIFY(a.listen());
        const QString hostA = QStringLiteral("127.0.0.1:") + QString::number(a.port());
        f.core.settings().myCall = call;
        f.core.settings().autoConnect = false;
        f.core.controls().hostList = {hostA};
        if (twoHosts)
            f.core.controls().hostList << f.target();
        f.core.controls().chosenHost = hostA;
        f.core.cluster().connectToNode();

        QList<int> seen;
        const bool mute = Login(first) == Login::Mute;
        for (int attempt = 0; attempt < 8 && (delays.isEmpty() || seen.size() < delays.size()); ++attempt) {
            if (mute && f.core.cluster().dialHost() == hostA) {
                QTRY_COMPARE(f.core.cluster().phase(), SessionPhase::AwaitingLogin);
                f.tick(ClusterSession::loginWaitSeconds - 1);
                QCOMPARE(f.core.cluster().phase(), SessionPhase::AwaitingLogin);
                f.tick(1);
            }
            // The attempt ends: failed, logged in and greeted, or waiting for a callsign.
            QTRY_VERIFY(f.core.cluster().phase() == SessionPhase::Retrying
                        || (f.core.session().loggedIn && f.terminalHas(QStringLiteral("Hello ")))
                        || f.core.cluster().statusText().contains(QStringLiteral("no callsign set")));
            if (f.core.cluster().phase() != SessionPhase::Retrying)
                break;
            seen << f.core.cluster().retryIn();
            if (seen.size() == delays.size())
                break;
            // The operator half-types a host meanwhile: the retry dials the chosen one.
            const QString chosen = f.core.cluster().dialHost();
            f.core.controls().chosenHost = QStringLiteral("dx.exa");
            f.tick(f.core.cluster().retryIn());
            QCOMPARE(f.core.cluster().dialHost(), chosen);
            QVERIFY(f.core.cluster().statusText().startsWith(QStringLiteral("Connecting to ") + chosen)
                    || f.core.cluster().statusText().contains(chosen));
        }
        QCOMPARE(seen, delays);
        QCOMPARE(a.connectionCount(), twoHosts && loggedInOn == 2 ? 3 : qMax(1, int(delays.size())));
        if (loggedInOn == 2) {
            f.tick(f.core.cluster().retryIn());
            QTRY_VERIFY(f.core.session().loggedIn && f.terminalHas(QStringLiteral("Hello G0TST")));
            QCOMPARE(f.core.cluster().dialHost(), f.target());
            QCOMPARE(f.core.controls().chosenHost, f.target());
        }
        QCOMPARE(f.core.session().loggedIn, loggedInOn != 0);
        QCOMPARE(f.core.cluster().phase(), loggedInOn ? SessionPhase::LoggedIn
                                          : delays.isEmpty() ? SessionPhase::AwaitingLogin : SessionPhase::Retrying);
        // Nobody logs in as the placeholder; a refusing node heard the callsign once a try.
        QVERIFY(!a.received().contains(QStringLiteral("CALLSIGN")));
        QVERIFY(!f.node.received().contains(QStringLiteral("CALLSIGN")));
        if (Login(first) == Login::Refuse)
            QCOMPARE(a.received().size(), a.connectionCount());
        // Retrying, Disconnect stops it all: no further attempt, on either host.
        if (!delays.isEmpty() && loggedInOn == 0) {
            const int attempts = a.connectionCount();
            f.core.cluster().disconnectFromNode(false);
            QCOMPARE(f.core.cluster().phase(), SessionPhase::Stopped);
            f.tick(200);
            QVERIFY(!f.core.telnet().isDialling());
            QCOMPARE(a.connectionCount(), attempts);
            QCOMPARE(f.node.connectionCount(), 0);
        }
        // The session's own lines in the terminal are saved as they are shown.
        for (const QString &line : f.core.terminalText().lines())
            QCOMPARE(QString::fromLatin1(line.toLatin1()), line);
    }

    // A retry dials the host chosen when the session was asked for, whatever is typed in the
    // box meanwhile; Disconnect and Log off stop the retrying, and Log off sends no "Bye" to a
    // node that has not seen the login.
    void retriesDialTheChosenHostUntilStopped()
    {
        SessionFixture f;
        f.core.controls().chosenHost = QStringLiteral("127.0.0.1:1");
        f.core.cluster().connectToNode();
        QTRY_COMPARE(f.core.cluster().phase(), SessionPhase::Retrying);
        f.core.controls().chosenHost = QStringLiteral("dx.exa");
        QSignalSpy lines(&f.core.cluster(), &ClusterSession::stateLine);
        f.tick(5);
        QCOMPARE(lines.value(0).value(0).toString(), QStringLiteral("Connecting to 127.0.0.1:1..."));
        QTRY_COMPARE(f.core.cluster().retryIn(), 10);
        f.core.cluster().disconnectFromNode(false);
        QCOMPARE(f.core.cluster().phase(), SessionPhase::Stopped);
        lines.clear();
        f.tick(200);
        QVERIFY(lines.isEmpty());
        QCOMPARE(f.core.cluster().statusText(), QStringLiteral("Disconnected"));

        tools::SampleNode mute(scriptedNode(tools::SampleNode::Options::Login::Mute));
        QVERIFY(mute.listen());
        f.core.controls().chosenHost = QStringLiteral("127.0.0.1:") + QString::number(mute.port());
        f.core.cluster().connectToNode();
        QTRY_COMPARE(f.core.cluster().phase(), SessionPhase::AwaitingLogin);
        f.core.cluster().disconnectFromNode(true);
        QCOMPARE(f.core.cluster().phase(), SessionPhase::Stopped);
        QTRY_COMPARE(mute.userCount(), 0);
        QVERIFY(mute.received().isEmpty());
        f.tick(200);
        QCOMPARE(mute.connectionCount(), 1);
    }

    // Until the login, commands stay away from the node (it would take them for a callsign);
    // a line typed at the prompt is the login by hand. Whatever goes is one line.
    void commandsWaitForTheLoginAndGoAsOneLine()
    {
        SessionFixture f;
        f.core.settings().myCall = QStringLiteral("CALLSIGN");
        f.core.settings().backfill = false;
        f.core.cluster().connectToNode();
        QTRY_VERIFY(f.core.cluster().statusText().contains(QStringLiteral("no callsign set")));
        f.core.cluster().showDx();
        f.core.cluster().showUsers();
        f.core.settings().customCommandText = QStringLiteral("SH/WWV");
        f.core.cluster().customCommand();
        f.core.cluster().sendToNode(QStringLiteral("Dx K1ABC 14025.0"), true);
        f.core.controls().alertPanelCall = QStringLiteral("K1ABC");
        f.core.controls().alertPanelFrequency = QStringLiteral("14025.0");
        f.core.announcer().sendSpot();
        QCOMPARE(f.prompt.errors.size(), 1);

        // The login typed by hand is the first the node hears: nothing above went out.
        QVERIFY(f.core.cluster().sendEdited(QStringLiteral("g0tst\r\nSET/PAGE 0")));
        QTRY_VERIFY(f.terminalHas(QStringLiteral("Hello G0TST SET/PAGE 0")));
        QCOMPARE(f.node.received().value(0), QStringLiteral("g0tst SET/PAGE 0"));
        QVERIFY(f.core.session().loggedIn);
        f.core.cluster().showDx();
        f.core.announcer().pasteComment(QStringLiteral("Tnx QSO\nSET/PAGE 0\t\x07"));
        QCOMPARE(f.core.controls().alertPanelComment, QStringLiteral("Tnx QSO SET/PAGE 0 "));
        f.core.cluster().sendToNode(QStringLiteral("Dx K1ABC 14025.0 Tnx QSO\nSET/PAGE 0"), true);
        QTRY_COMPARE(f.node.received().size(), 3);
        QCOMPARE(f.node.received(), (QStringList{"g0tst SET/PAGE 0", "SH/DX", "Dx K1ABC 14025.0 Tnx QSO SET/PAGE 0"}));
    }

    // A connection that died without a word (a laptop that slept, a router restarted) is found by
    // TCP keepalive; with the watchdog off, a silent node is said in the status bar, and nothing
    // reconnects.
    void deadConnectionsAreNoticed()
    {
        SessionFixture f;
        QVERIFY(f.connectAndLogIn());
        const auto *socket = f.core.telnet().findChild<QTcpSocket *>();
        QVERIFY(socket);
        const int fd = int(socket->socketDescriptor());
        const auto option = [fd](int level, int name) {
            int value = -1;
            socklen_t size = sizeof value;
            return ::getsockopt(fd, level, name, &value, &size) == 0 ? value : -1;
        };
        QCOMPARE(option(SOL_SOCKET, SO_KEEPALIVE), 1);
        QCOMPARE(option(IPPROTO_TCP, TCP_KEEPIDLE), TelnetClient::keepAliveIdleSeconds);
        QCOMPARE(option(IPPROTO_TCP, TCP_KEEPINTVL), TelnetClient::keepAliveIntervalSeconds);
        QCOMPARE(option(IPPROTO_TCP, TCP_KEEPCNT), TelnetClient::keepAliveProbes);

        const QString loggedIn = QStringLiteral("Logged in to ") + f.target() + QStringLiteral(" (DXSpider) as G0TST");
        QTRY_COMPARE(f.core.cluster().statusText(), loggedIn);
        f.node.fallSilent(true);
        f.tick(ClusterSession::silenceToldMinutes * 60 - 1);
        QCOMPARE(f.core.cluster().statusText(), loggedIn);
        f.tick(1);
        QCOMPARE(f.core.cluster().statusText(), loggedIn + QStringLiteral(": no line from the node for 10 min"));
        f.tick(60);
        QCOMPARE(f.core.cluster().statusText(), loggedIn + QStringLiteral(": no line from the node for 11 min"));
        QCOMPARE(f.core.cluster().phase(), SessionPhase::LoggedIn);
        f.node.fallSilent(false);
        f.node.streamNextLine();
        QTRY_COMPARE(f.core.cluster().statusText(), loggedIn);
        QCOMPARE(f.node.connectionCount(), 1);
    }

    // A node that falls silent is left after the set minutes and joined again, with the count shown.
    void watchdogReconnectsASilentNode()
    {
        SessionFixture f;
        QVERIFY(f.connectAndLogIn());
        f.core.settings().timeoutOverride = true;
        f.core.settings().timeoutMinutes = 2;
        f.core.settings().autoConnect = false;
        QList<int> sounds;
        QObject::connect(&f.core.clockTicker(), &SessionClock::soundAsked, [&](Sound code) { sounds << int(code); });
        f.core.settings().soundsOn = true;
        f.node.fallSilent(true);
        for (int s = 0; s < 119; ++s)
            f.core.clockTicker().everySecond();
        QCOMPARE(f.core.statusClock().InfoLabel, QStringLiteral("Since last alert: 01:59"));
        QVERIFY(f.core.session().connected);
        f.node.fallSilent(false);
        f.core.clockTicker().everySecond();
        QCOMPARE(f.core.statusClock().InfoLabel, QStringLiteral("Since last alert: 02:00 [O=1]"));
        QVERIFY(f.core.settings().autoConnect);
        QTRY_COMPARE(sounds, QList<int>{1});
        // A failure of the host: the session comes back on the back-off's schedule.
        QCOMPARE(f.core.cluster().phase(), SessionPhase::Retrying);
        QCOMPARE(f.core.cluster().statusText(), f.target() + QStringLiteral(": no line for 2 min, retrying in 5 s"));
        f.tick(5);
        QTRY_VERIFY(f.core.session().connected);
        QTRY_COMPARE(f.node.userCount(), 1);
        QTRY_VERIFY(f.core.terminalText().lines().filter(QStringLiteral("Hello G0TST")).size() == 2);
        f.core.clockTicker().everySecond();
        QCOMPARE(f.core.statusClock().InfoLabel, QStringLiteral("Since last alert: 00:01 [O=1]"));
        f.core.cluster().disconnectFromNode(false);
        QCOMPARE(f.core.cluster().dxTimeoutOverrides(), 0);
    }
};

QTEST_GUILESS_MAIN(TestClusterSession)
#include "tst_clustersession.moc"
