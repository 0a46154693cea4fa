/*
 * Runs the program's start and close and checks the order of what the windows are told, what goes
 * out over UDP and what is saved. The settings file is written first, then startUp() reads it, may
 * ask the operator something, and leaves the hellos to a timer that fires from the event loop. A
 * local peer collects the datagrams, a local TCP server stands for the cluster node, and a fake
 * set of windows writes down each step. Some tests act while a question is open, through the
 * prompt's whileOpen hook, since timers and sockets keep running then. Closing takes two calls:
 * mayClose() asks, and shutDown() follows once the close is confirmed.
 */
#include "../link/linkfixture.h"
#include "shippedsounds.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>

using namespace kyv;

namespace {

// The windows' part of the start and the close, written down in order.
class FakeWindows final : public WindowSteps
{
public:
    QStringList steps;
    std::function<void()> onSettings;
    // Showing and hiding leave different entries, so a test can see that the splash went away and
    // when.
    void showSplash(bool shown) override { steps << (shown ? "splash" : "splash gone"); }
    void adjustToolbarButtons() override { steps << "buttons"; }
    void settingsLoaded() override { steps << "settings shown"; }
    void criteriaShown() override { steps << "criteria shown"; }
    void openSetup() override { steps << "setup"; }
    void focusTabs() override { steps << "tabs focused"; }
    void started() override { steps << "started"; }
    void takeControls() override { steps << "controls taken"; }
    void endProgram() override { steps << "end"; }
};

// A core with its sibling ports on one peer, its settings file written before the start.
struct StartFixture : test::LinkFixture
{
    FakeWindows windows;
    // Listens only after autoConnect() was called. The tests never read from it or write to it; a
    // listening socket is enough for the connection to come up.
    QTcpServer node;

    StartFixture()
    {
        // Has to happen before startUp(), whose first steps already go to the windows.
        core.lifecycle().setWindows(windows);
        test::linkSounds(dir.path());
    }

    // The UDP section sends everything to the peer; extra lines go to the end of the file.
    bool writeSettings(const QByteArray &extra, quint16 listenerPort = 0)
    {
        // Log, radio and link share the peer's one port, so a single socket sees their datagrams
        // in the order they arrive. PortCluster is the program's own listening port, where 0 lets
        // the system pick a free one. The contest port isn't written here. The extra text must
        // begin with a section header, or its keys would fall into [UDP].
        const QByteArray port = peer.port().toLatin1();
        QFile ini(core.settingsFilePath());
        const QByteArray text = "[UDP]\nSend enabled=1\nPortCluster=" + QByteArray::number(listenerPort) + "\nPortLog=" + port + "\nPortradio=" + port
            + "\nportLink=" + port + "\n" + extra;
        return ini.open(QIODevice::WriteOnly) && ini.write(text) == text.size();
    }
    QByteArray autoConnect()
    {
        // Listening comes first because the system chooses the port, which is known only
        // afterwards and goes into the Host line.
        node.listen(QHostAddress::LocalHost);
        return "[DXCluster]\nAuto Connect=1\nHost=127.0.0.1:" + QByteArray::number(node.serverPort()) + "\n";
    }
    // True only if startedUp comes from the event loop within two seconds after startUp() has
    // returned. A signal sent during the call itself gives false, so each use also checks that the
    // announcement is deferred.
    bool start()
    {
        QSignalSpy started(&core.lifecycle(), &Lifecycle::startedUp);
        core.lifecycle().startUp();
        return started.count() == 0 && started.wait(2000);
    }
    // Drops whatever else was sent, such as connection notices that can fall between the hellos,
    // and keeps the order of the rest. The list is taken by value because it is trimmed in place.
    static QStringList hellosIn(QStringList sent)
    {
        sent.removeIf([](const QString &body) { return !body.endsWith(u",0,HELLO"); });
        return sent;
    }
    // The order counts, as the tests compare whole lists. The goodbyes at the close go in another
    // order, with the contest program last.
    static QStringList hellos()
    {
        return {"KYVLog,0,HELLO", "KYVContest,0,HELLO", "KYVRadio,0,HELLO", "KYVLink,0,HELLO"};
    }
};

} // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The automatic connection's notices go out before the hellos, the hellos after the settings
    // are loaded (to the configured ports) and only once the start has waited from the event loop.
    void startRunsInOrder()
    {
        StartFixture f;
        // The file gets two [DXCluster] sections, one from autoConnect() and one with the look-for
        // text. Both must take effect: the connection is made and the tab is captioned CQ.
        QVERIFY(f.writeSettings(f.autoConnect() + "[Station]\nMycall=N0CALL-7\n[DXCluster]\nLook for text=CQ\n"));
        f.core.settings().contestPort = f.peer.port();
        QVERIFY(f.start());
        QCOMPARE(f.windows.steps, (QStringList{"buttons", "splash", "settings shown", "criteria shown", "tabs focused",
                                               "splash gone", "started"}));
        // Ten bodies: two CON, two contest messages and four hellos make eight, which leaves two
        // for the notices of the connection coming up, KYVLog,3,A,CON among them.
        const QStringList sent = f.sent(10);
        // The node may answer before the hellos: its "connected" notices can come in between.
        QCOMPARE(sent.mid(0, 2), (QStringList{"KYVLog,0,CON", "KYVContest,0,CON"}));
        QVERIFY(sent[2].startsWith("KYVContest,8,T,18,"));
        QVERIFY(sent[3].startsWith("KYVContest,8,T,18,"));
        QCOMPARE(StartFixture::hellosIn(sent.mid(4)), StartFixture::hellos());
        QVERIFY(sent.contains("KYVLog,3,A,CON"));
        QVERIFY(f.core.listener().isOpen());
        // The call in the file is N0CALL-7; the tab shows it without the suffix.
        QCOMPARE(f.core.tabs().tabCaptions[int(Page::Spottedme)], QStringLiteral("N0CALL"));
        QCOMPARE(f.core.tabs().tabCaptions[int(Page::LookFor)], QStringLiteral("CQ"));
        QCOMPARE(f.core.tabs().tabCaptions[int(Page::Prefix)], QStringLiteral("Spotter Px"));
        QCOMPARE(f.core.tabs().shownPage(), int(Page::Terminal));
        QVERIFY(!f.core.controls().autoAlert);
    }

    // With no callsign the automatic connection asks nobody and connects all the same; while the
    // start's own question is open its event loop runs the timers, and still no hello goes out
    // before the start has gone past it.
    void noCallsignAskedAtStartNoHelloWhileAQuestionIsOpen()
    {
        StartFixture f;
        QVERIFY(f.writeSettings(f.autoConnect() + "[Station]\nMycall=\nMygrid=\n"));
        QStringList sentWhileAsked;
        // The operator declines, so the start goes on without the setup dialog.
        f.prompt.answer = false;
        bool announceWaiting = false;
        // Runs inside the open question. It turns the event loop until the connection notice has
        // arrived, for five seconds at most, then copies what was sent so far. On a timeout the
        // copy stays empty and the check for CON fails, so the check for no hello can't pass just
        // because nothing was sent.
        f.prompt.whileOpen = [&] {
            if (QTest::qWaitFor([&] { return f.peer.bodies().contains(QStringLiteral("KYVLog,0,CON")); }, 5000))
                sentWhileAsked += f.peer.bodies();
            // The timer is found by its object name, so it must remain a child of Lifecycle called
            // "announce"; under another name findChild gives null and this line would crash.
            announceWaiting = f.core.lifecycle().findChild<QTimer *>(QStringLiteral("announce"))->isActive();
        };
        QVERIFY(f.start());
        // The only question is the one about setting up: the automatic connection didn't ask for
        // the missing callsign.
        QCOMPARE(f.prompt.calls.size(), 1);
        QCOMPARE(f.prompt.calls.first().Question, QStringLiteral("Set up now?"));
        QVERIFY(sentWhileAsked.contains(QStringLiteral("KYVLog,0,CON")));
        QVERIFY(!sentWhileAsked.contains(QStringLiteral("KYVLog,0,HELLO")));
        QVERIFY(!announceWaiting); // nor is it on its way
        QCOMPARE(StartFixture::hellosIn(f.sent(8)), StartFixture::hellos());
        QVERIFY(f.core.cluster().wantsSession());
    }

    // The question is due only when call and locator are both unset, and the placeholders
    // "callsign" and "GRID" count as unset. One real value, either of the two, is enough to
    // prevent it. The dialog opens only if the question was asked and answered with OK.
    void setUpNowOnlyWithoutCallAndLocator_data()
    {
        QTest::addColumn<QByteArray>("station");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("no settings file: placeholders") << QByteArray() << true << true << true;
        QTest::newRow("placeholders in the file") << QByteArray("[Station]\nMycall=callsign\nMygrid=GRID\n") << false
                                                 << true << false;
        QTest::newRow("call only") << QByteArray("[Station]\nMycall=G0TST\nMygrid=\n") << true << false << false;
        QTest::newRow("both empty, OK") << QByteArray("[Station]\nMycall=\nMygrid=\n") << true << true << true;
        QTest::newRow("both empty, Cancel") << QByteArray("[Station]\nMycall=\nMygrid=\n") << false << true << false;
        QTest::newRow("locator only") << QByteArray("[Station]\nMycall=\nMygrid=JN47\n") << true << false << false;
    }
    void setUpNowOnlyWithoutCallAndLocator()
    {
        QFETCH(QByteArray, station);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, dialog);
        StartFixture f;
        // The row without a station section writes no file at all, so the start meets the built-in
        // defaults. The listener port is then set to 0 directly, which writeSettings() otherwise
        // does through the file.
        if (!station.isEmpty())
            QVERIFY(f.writeSettings(station));
        else
            f.core.settings().clusterPort = QStringLiteral("0");
        f.prompt.answer = answer;
        QVERIFY(f.start());
        const bool wasAsked = std::any_of(f.prompt.calls.cbegin(), f.prompt.calls.cend(), [](const test::PromptCall &c) {
            return c.Question == u"Set up now?" && !c.FEnable
                && c.prompt == u"Your callsign and locator are not set yet. Set up now?";
        });
        QCOMPARE(wasAsked, asked);
        QCOMPARE(f.windows.steps.contains("setup"), dialog);
    }

    // A band selector's sound gone missing: a notice, and the start goes on to its hellos.
    void missingSoundAtStartIsANotice()
    {
        StartFixture f;
        // Band selector 1 is set to entry 8, which is 17M, and the sound for 17M names a file that
        // doesn't exist. Restoring the selection at the start therefore runs into the missing
        // sound.
        QVERIFY(f.writeSettings("[DXCluster]\nFiltered band-1=8\n[Sounds]\n17M=gone\\17M.mp3\n[Station]\nMycall=G0TST\n"));
        QVERIFY(f.start());
        QVERIFY(f.prompt.calls.isEmpty());
        QCOMPARE(f.prompt.notices.size(), 1);
        QCOMPARE(f.prompt.notices.first().prompt, QStringLiteral("gone\\17M.mp3 not found!"));
        QCOMPARE(StartFixture::hellosIn(f.sent(4)), StartFixture::hellos());
        QCOMPARE(f.core.tabs().tabCaptions[int(Page::Filtered1)].left(3), QStringLiteral("17M"));
        // Chosen by the operator, the same is asked as usual.
        f.core.criteriaEditor().selectBand(1, 8);
        // The same selector and band as at the start now give an error dialog instead of a notice,
        // because the start is over.
        QCOMPARE(f.prompt.errors.size(), 1);
    }

    void takenListenerPortAsks_data()
    {
        QTest::addColumn<bool>("endProgram");
        QTest::newRow("running without the station link") << false;
        QTest::newRow("Quit ends, announcing nothing") << true;
    }
    void takenListenerPortAsks()
    {
        QFETCH(bool, endProgram);
        QUdpSocket taken;
        // Port 0 takes a free port, and DontShareAddress keeps others from binding it too. The
        // socket lives to the end of the test, so the program's own attempt on that port has to
        // fail.
        QVERIFY(taken.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress));
        StartFixture f;
        QVERIFY(f.writeSettings(QByteArray(), taken.localPort()));
        // True picks the first label after the text, Quit; false picks running on without the
        // link.
        f.prompt.choice = endProgram;
        QSignalSpy started(&f.core.lifecycle(), &Lifecycle::startedUp);
        f.core.lifecycle().startUp();
        // The choice is put during startUp() itself, before the event loop gets its turn.
        QCOMPARE(f.prompt.choices.size(), 1);
        QCOMPARE(f.prompt.choices.first().Question, QStringLiteral("KYV Cluster error"));
        QVERIFY(f.prompt.choices.first().prompt.startsWith("Initializing UDP port " + QString::number(taken.localPort())));
        QVERIFY(f.prompt.choices.first().prompt.endsWith("|Quit|Run without the station link"));
        // A signal that must not come can't be waited for, so after Quit the idle timer is the
        // proof. Otherwise waiting works because startedUp is sent only after startUp() has
        // returned.
        if (endProgram) {
            // Ended: nothing is on its way to the announcement.
            QVERIFY(!f.core.lifecycle().findChild<QTimer *>(QStringLiteral("announce"))->isActive());
            QCOMPARE(started.count(), 0);
        } else {
            QVERIFY(started.wait());
        }
        QCOMPARE(f.windows.steps.contains("end"), endProgram);
        const QStringList sent = f.sent(endProgram ? 0 : 6);
        QVERIFY(!sent.contains(QStringLiteral("<timeout>")));
        QCOMPARE(StartFixture::hellosIn(sent).size(), endProgram ? 0 : 4);
    }

    // A signal's close during the start's question: the start goes no further.
    void abandonedStartAnnouncesNothing()
    {
        StartFixture f;
        QVERIFY(f.writeSettings("[Station]\nMycall=\nMygrid=\n"));
        // The program is told to stop while the question is still open, so startUp() has to notice
        // this when the question returns.
        f.prompt.whileOpen = [&] { f.core.lifecycle().abandon(); };
        QSignalSpy started(&f.core.lifecycle(), &Lifecycle::startedUp);
        f.core.lifecycle().startUp();
        // Nothing is on its way to the announcement either.
        QVERIFY(!f.core.lifecycle().findChild<QTimer *>(QStringLiteral("announce"))->isActive());
        QCOMPARE(started.count(), 0);
        QVERIFY(!f.core.lifecycle().starting());
        QVERIFY(!f.windows.steps.contains("setup"));
        // Even an abandoned start takes its splash down, and after that no further window step
        // follows.
        QCOMPARE(f.windows.steps.last(), QStringLiteral("splash gone"));
    }

    void closeCancelStaysOkSaves_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Cancel") << false;
        QTest::newRow("OK") << true;
    }
    void closeCancelStaysOkSaves()
    {
        QFETCH(bool, answer);
        StartFixture f;
        QVERIFY(f.start());
        // Counts what the start sent, so that the goodbyes can be cut off cleanly later.
        const qsizetype hellos = f.sent(4).size();
        const QString recorded = f.dir.filePath(QStringLiteral("recorded.txt"));
        QFile file(recorded);
        // A playback is running when the close is asked for, to show below that the request stops
        // it whatever the answer, Cancel included.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("DX de G0TST:     14025.0  JA1XYZ\n") > 0);
        file.close();
        QVERIFY(f.core.playback().start(recorded));
        f.prompt.answer = answer;
        // With the file removed, finding it again at the end proves that the close wrote it. The
        // hosts and alert call files aren't removed, so after Cancel their absence also means the
        // start hadn't written them.
        QFile::remove(f.core.settingsFilePath());
        f.core.settings().myCall = QStringLiteral("K1ABC");
        QSignalSpy confirmed(&f.core.lifecycle(), &Lifecycle::closeConfirmed);
        // The result is false for both answers; OK is reported through closeConfirmed, which must
        // come exactly once. The test then calls shutDown() itself.
        QVERIFY(!f.core.lifecycle().mayClose(true));
        const bool closing = confirmed.count() == 1;
        QCOMPARE(closing, answer);
        QCOMPARE(f.prompt.calls.last().prompt, QStringLiteral("Are you sure?"));
        QVERIFY(!f.core.playback().playing());
        if (closing)
            f.core.lifecycle().shutDown(true);
        // If the start sent 4 bodies, OK waits for 8 and keeps the last 4, the goodbyes. After
        // Cancel nothing is added, so the part beyond the first 4 must be empty.
        const QStringList sent = f.sent(int(hellos) + (answer ? 4 : 0)).mid(hellos);
        const QStringList goodbyes{"KYVLog,0,OFF", "KYVRadio,0,OFF", "KYVLink,0,OFF", "KYVContest,0,OFF"};
        QCOMPARE(sent, answer ? goodbyes : QStringList());
        QCOMPARE(QFile::exists(f.core.settingsFilePath()), answer);
        QCOMPARE(QFile::exists(f.core.filePath("Hosts.ini")), answer);
        QCOMPARE(QFile::exists(f.core.filePath("AlercallsFile.txt")), answer);
        QCOMPARE(f.windows.steps.contains("controls taken"), answer);
    }
};

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
