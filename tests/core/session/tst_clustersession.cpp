#include "clustercore.h"
#include "fakes.h"
#include "samplenodeoptions.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kyv;

namespace {
struct SessionFixture
{
    QTemporaryDir dir;
    test::FakeClock clock;
    test::FakePrompt prompt;
    ClusterCore core{prompt, clock, dir.path()};
    tools::SampleNode node{test::instantSampleNode()};
    SessionFixture()
    {
        node.listen();
        core.settings.Mycall = QStringLiteral("G0TST");
        core.settings.flag_DXClusterAutoconnect = true;
        core.controls.ComboBoxHost = QStringLiteral("127.0.0.1:") + QString::number(node.port());
    }
    bool terminalHas(const QString &text) const
    {
        const QStringList lines = core.incoming2.lines();
        return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.contains(text); });
    }
    bool connectAndLogIn()
    {
        core.cluster.Connect();
        return QTest::qWaitFor([&] { return node.userCount() == 1 && terminalHas(QStringLiteral("Hello G0TST")); }, 5000);
    }
};
} // namespace

class TestClusterSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void logsInByItselfAndShowsTheNode()
    {
        SessionFixture f;
        QVERIFY(f.connectAndLogIn());
        QVERIFY(f.core.session.connected);
        QCOMPARE(f.core.cluster.Portedit, QString::number(f.node.port()));
        QVERIFY(f.terminalHas(QStringLiteral("login:")));
        for (int i = 0; i < 12; ++i)
            f.node.streamNextLine();
        QTRY_VERIFY(f.core.grids.StringGridall.rowCount() > 10);
        f.core.cluster.ShowDX();
        // The reply's lines: frequency, call, date and time, comment, <spotter>.
        const QRegularExpression reply(QStringLiteral(R"(^\s*\d+\.\d+ \S+\s+\d{1,2}-\w{3}-\d{4} \d{4}Z .*<[^>]+>$)"));
        QTRY_VERIFY(!f.core.incoming2.lines().filter(reply).isEmpty());
        f.core.cluster.ShowUsers();
        QTRY_VERIFY(f.terminalHas(QStringLiteral("Callsigns connected to N0CALL-2")));
        // A spot sent to the node comes back to every user as a spot line.
        f.core.cluster.Telnetsendstring(QStringLiteral("Dx K1ABC 14025.0 tnx 73"), true);
        QTRY_VERIFY(f.terminalHas(QStringLiteral("DX de G0TST:     14025.0  K1ABC        tnx 73")));
        QCOMPARE(f.core.spot.spot().DX_Call, QStringLiteral("K1ABC"));

        QSignalSpy toolbar(&f.core.cluster, &ClusterSession::toolbarChanged);
        f.core.cluster.Disconnect(true); // Log off: "Bye", the node ends the session
        QTRY_VERIFY(!f.core.session.connected);
        QCOMPARE(f.core.statusClock.InfoLabel, QStringLiteral("Disconnected"));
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
        tools::SampleNode::Options o = test::instantSampleNode();
        o.negotiate = negotiate;
        o.lfOnly = lfOnly;
        o.splitWrites = split;
        tools::SampleNode node(o);
        QVERIFY(node.listen());
        core.settings.Mycall = QStringLiteral("G0TST");
        core.settings.flag_DXClusterAutoconnect = true;
        core.controls.ComboBoxHost = QStringLiteral("127.0.0.1:") + QString::number(node.port());
        core.cluster.Connect();
        QTRY_COMPARE(node.userCount(), 1);
        QTRY_VERIFY(!core.incoming2.lines().filter(QStringLiteral("dxspider >")).isEmpty());
        for (int i = 0; i < 20; ++i) {
            node.streamNextLine();
            QTest::qWait(10);
        }
        QTRY_VERIFY(core.grids.StringGridall.rowCount() >= 2 + 17);
        for (int r = 1; r < core.grids.StringGridall.rowCount() - 1; ++r) {
            if (core.grids.StringGridall.cell(0, r).isEmpty())
                continue; // a date row
            QVERIFY2(core.grids.StringGridall.cell(5, r).size() == 4, qPrintable(core.grids.StringGridall.cell(3, r)));
            QVERIFY(!core.grids.StringGridall.cell(7, r).isEmpty());
        }
        const QStringList wwv = core.MemoWWV.lines();
        QVERIFY(!wwv.isEmpty());
        QVERIFY(wwv.first().startsWith(QStringLiteral("WWV de VE7CC <12>:")));
    }

    void noAutoLoginWithoutAutoConnect()
    {
        SessionFixture f;
        f.core.settings.flag_DXClusterAutoconnect = false;
        f.core.cluster.Connect();
        QTRY_VERIFY(f.core.session.connected);
        QTest::qWait(200);
        QVERIFY(!f.terminalHas(QStringLiteral("Hello G0TST")));
        f.core.cluster.Login();
        QTRY_VERIFY(f.terminalHas(QStringLiteral("Hello G0TST")));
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
        f.core.controls.ComboBoxHost = host;
        f.core.cluster.Connect();
        QTRY_COMPARE_WITH_TIMEOUT(f.core.cluster.statusText(), status, 10000);
        QVERIFY(f.prompt.calls.isEmpty());
        QVERIFY(!f.core.session.connected);
        QVERIFY(f.terminalHas(status));
        QVERIFY(f.core.cluster.wantsSession());
    }

    // The node goes down and comes back: the session follows by itself, on the back-off's
    // schedule (the one-second tick is driven by hand here), until the operator disconnects.
    void droppedSessionComesBackByItself()
    {
        SessionFixture f;
        QVERIFY(f.connectAndLogIn());
        const QString target = QStringLiteral("127.0.0.1:") + QString::number(f.node.port());
        QCOMPARE(f.core.cluster.statusText(), QStringLiteral("Connected to ") + target);
        f.node.goDown();
        QTRY_COMPARE(f.core.cluster.statusText(), target + QStringLiteral(": connection closed, retrying in 5 s"));
        QList<int> delays;
        for (int attempt = 0; attempt < 6; ++attempt) {
            const int wait = f.core.cluster.retryIn();
            delays << wait;
            for (int s = 0; s < wait; ++s)
                f.core.clockTicker.Timer1Timer();
            QTRY_COMPARE(f.core.cluster.statusText().endsWith(QStringLiteral(" s")), true);
        }
        QCOMPARE(delays, (QList<int>{5, 10, 20, 40, 120, 120}));
        QVERIFY(f.prompt.calls.isEmpty());

        QVERIFY(f.node.listen());
        for (int s = f.core.cluster.retryIn(); s > 0; --s)
            f.core.clockTicker.Timer1Timer();
        QTRY_VERIFY(f.core.session.connected);
        QTRY_VERIFY(f.node.userCount() == 1 && f.terminalHas(QStringLiteral("Hello G0TST")));
        QCOMPARE(f.core.cluster.statusText(), QStringLiteral("Connected to ") + target);

        // Logged in again: a new drop starts the back-off afresh; Disconnect ends the retrying.
        f.node.goDown();
        QTRY_COMPARE(f.core.cluster.retryIn(), 5);
        f.core.cluster.Disconnect(false);
        QCOMPARE(f.core.cluster.retryIn(), 0);
        QVERIFY(!f.core.cluster.wantsSession());
    }

    void threeFailuresOnAHostMoveToTheNextOfTheList()
    {
        SessionFixture f;
        const QString good = f.core.controls.ComboBoxHost;
        f.core.controls.ComboBoxHostItems = {QStringLiteral("127.0.0.1:1"), good};
        f.core.controls.ComboBoxHost = QStringLiteral("127.0.0.1:1");
        f.core.cluster.Connect();
        for (int attempt = 0; attempt < 3; ++attempt) {
            QTRY_VERIFY(f.core.cluster.retryIn() > 0);
            for (int s = f.core.cluster.retryIn(); s > 0; --s)
                f.core.clockTicker.Timer1Timer();
        }
        QCOMPARE(f.core.controls.ComboBoxHost, good);
        QTRY_VERIFY(f.core.session.connected);
        QCOMPARE(f.core.controls.ComboBoxHostItems, (QStringList{"127.0.0.1:1", good}));
    }

    // The sample node keeps a 10 GHz frequency whole in its SH/DX answer, and stamps the
    // recorded spots with the time they go out, so a looping demo does not start a day each loop.
    void sampleNodeKeepsFrequenciesWholeAndTimesRunning()
    {
        SessionFixture f;
        QVERIFY(f.connectAndLogIn());
        QVERIFY(f.core.cluster.Memo1Enter(QStringLiteral("DX G0ABC 10368100.0 tropo")));
        QTRY_VERIFY(f.terminalHas(QStringLiteral("G0ABC        tropo")));
        QVERIFY(f.core.cluster.Memo1Enter(QStringLiteral("SH/DX")));
        QTRY_VERIFY(f.terminalHas(QStringLiteral("10368100.0 G0ABC")));
        const int rowsBefore = f.core.grids.StringGridall.rowCount();
        for (int i = 0; i < 100; ++i)
            f.node.streamNextLine();
        QTRY_VERIFY(f.core.grids.StringGridall.rowCount() >= rowsBefore + 80);
        const QStringList lines = f.core.incoming2.lines();
        QVERIFY(lines.filter(QStringLiteral("Date is now")).size() <= 1);
    }

    void hostEntriesAndTheirList()
    {
        SessionFixture f;
        f.core.controls.ComboBoxHostItems = {QStringLiteral("a:1"), QStringLiteral("b")};
        f.core.controls.ComboBoxHost = QStringLiteral("dxc.example.invalid.very.long.name:7300");
        f.core.cluster.Connect();
        QCOMPARE(f.core.controls.ComboBoxHost, QStringLiteral("dxc.example.invalid.very.long."));
        QCOMPARE(f.core.controls.ComboBoxHostItems,
                 (QStringList{"dxc.example.invalid.very.long.", "a:1", "b"}));
        QCOMPARE(f.core.cluster.Portedit, QStringLiteral("TELNET"));
        f.core.controls.ComboBoxHost = QStringLiteral("b");
        f.core.cluster.Connect();
        QCOMPARE(f.core.controls.ComboBoxHostItems, (QStringList{"b", "dxc.example.invalid.very.long.", "a:1"}));

        f.core.controls.ComboBoxHostItems.clear();
        for (int i = 0; i < 20; ++i)
            f.core.controls.ComboBoxHostItems << QStringLiteral("h%1").arg(i);
        f.core.controls.ComboBoxHost = QStringLiteral("new");
        f.core.cluster.hostBoxEnter();
        QCOMPARE(f.core.controls.ComboBoxHostItems.size(), 20);
        QCOMPARE(f.core.controls.ComboBoxHostItems.first(), QStringLiteral("h1"));
        QCOMPARE(f.core.controls.ComboBoxHostItems.last(), QStringLiteral("new"));
        f.core.cluster.hostBoxEnter();
        QCOMPARE(f.core.controls.ComboBoxHostItems.size(), 20);
    }

    void typedLinesNeedASessionAndGoWhole()
    {
        SessionFixture f;
        QVERIFY(!f.core.cluster.Memo1Enter(QStringLiteral("sh/u")));
        QCOMPARE(f.prompt.calls.size(), 1);
        QCOMPARE(f.prompt.calls.last().prompt, QStringLiteral("Not connected to Internet"));
        QVERIFY(f.connectAndLogIn());
        QVERIFY(f.core.cluster.Memo1Enter(QStringLiteral("sh/u")));
        QCOMPARE(f.core.cluster.Memo1, QStringLiteral("sh/u\n"));
        QTRY_VERIFY(f.terminalHas(QStringLiteral("Callsigns connected")));
        for (int i = 0; i < 60; ++i)
            f.core.cluster.Memo1Enter(QStringLiteral("line %1").arg(i % 55));
        f.core.cluster.Memo1Enter(QStringLiteral("line 3"));
        QCOMPARE(f.core.cluster.sentLines.size(), ClusterSession::sentLinesKept);
        QCOMPARE(f.core.cluster.sentLines.last(), QStringLiteral("line 3"));
        QCOMPARE(f.core.cluster.sentLines.count(QStringLiteral("line 3")), 1);
    }

    void loginPromptCheckLooksAtTheBlockStart_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<bool>("autoConnect");
        QTest::addColumn<QString>("connectText");
        QTest::addColumn<bool>("logsIn");
        QTest::newRow("prompt") << "login:" << true << "login:" << true;
        QTest::newRow("auto connect off") << "login:" << false << "login:" << false;
        QTest::newRow("prompt after text") << "Welcome\r\nlogin:" << true << "login:" << false;
        QTest::newRow("empty connect text") << "login:" << true << "" << false;
        QTest::newRow("case matters") << "Login:" << true << "login:" << false;
    }
    void loginPromptCheckLooksAtTheBlockStart()
    {
        QFETCH(QString, block);
        QFETCH(bool, autoConnect);
        QFETCH(QString, connectText);
        QFETCH(bool, logsIn);
        SessionFixture f;
        f.core.settings.Flag_debug = true;
        f.core.debug.CheckBox4 = f.core.debug.CheckBox7telnet = true;
        f.core.settings.flag_DXClusterAutoconnect = autoConnect;
        f.core.settings.DXclusterconnectedtxt = connectText;
        f.core.cluster.autoLoginCheck(block);
        const QStringList log = f.core.debug.lines();
        QCOMPARE(!log.isEmpty() && log.last().endsWith(QStringLiteral("Mtype 5: G0TST")), logsIn);
    }

    // A node that falls silent is left after the set minutes and joined again, with the count shown.
    void watchdogReconnectsASilentNode()
    {
        SessionFixture f;
        QVERIFY(f.connectAndLogIn());
        f.core.settings.dxtimeoutoverride = true;
        f.core.settings.dxtimeoutminutes = 2;
        f.core.settings.flag_DXClusterAutoconnect = false;
        QList<int> sounds;
        f.core.hooks.Playsound = [&](int code) { sounds << code; };
        f.core.settings.Flag_sound = true;
        f.node.fallSilent(true);
        for (int s = 0; s < 119; ++s)
            f.core.clockTicker.Timer1Timer();
        QCOMPARE(f.core.statusClock.InfoLabel, QStringLiteral("Since last alert: 01:59"));
        QVERIFY(f.core.session.connected);
        f.node.fallSilent(false);
        f.core.clockTicker.Timer1Timer();
        QCOMPARE(f.core.statusClock.InfoLabel, QStringLiteral("Since last alert: 02:00 [O=1]"));
        QVERIFY(f.core.settings.flag_DXClusterAutoconnect);
        QTRY_COMPARE(sounds, QList<int>{1});
        QTRY_VERIFY(f.core.session.connected);
        QTRY_COMPARE(f.node.userCount(), 1);
        QTRY_VERIFY(f.core.incoming2.lines().filter(QStringLiteral("Hello G0TST")).size() == 2);
        f.core.clockTicker.Timer1Timer();
        QCOMPARE(f.core.statusClock.InfoLabel, QStringLiteral("Since last alert: 00:01 [O=1]"));
        f.core.cluster.Disconnect(false);
        QCOMPARE(f.core.cluster.numberofdxtimeoutoverrides, 0);
    }
};

QTEST_GUILESS_MAIN(TestClusterSession)
#include "tst_clustersession.moc"
