// The whole program: its wiring, its start and close, its fit on the screen.
#include "windowfixture.h"

#include <QFileDialog>
#include "sourcepaths.h"

using namespace kyv;
using namespace kyv::test;

// Each test builds its own WindowFixture, so settings folder, core and window are not shared
// between tests. Settings must be written before the window is shown, because showing it is what
// starts the program and reads them. A plain QVERIFY marks an effect that is there when the call
// returns; the QTRY forms mark one that needs the event loop, such as network traffic or a queued
// close.
class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The whole program, core and main window, leaves no request along the spot path unanswered.
    void wholeProgramSetsEveryHook()
    {
        WindowFixture f;
        // QObject::receivers() is protected, so its member pointer is taken through Receivers and
        // applied to any QObject. It expects the text the SIGNAL() macro makes, which is the
        // signal code followed by the signature, as in "2name(args)"; without the leading code
        // nothing would be counted.
        const auto answered = [](const QObject &sender, QMetaMethod signal) {
            const QByteArray name = QByteArray::number(QSIGNAL_CODE) + signal.methodSignature();
            return (sender.*(&Receivers::receivers))(name.constData()) > 0;
        };
        // Receivers are counted per sender, so soundAsked has a row for each object that emits it.
        // A row passes with one connection or more and does not tell who is connected. A new
        // request signal is only covered once it has a row here.
        const std::pair<const QObject *, QMetaMethod> requests[] = {
            {&f.core.cluster(), QMetaMethod::fromSignal(&ClusterSession::loginSettled)},
            {&f.core.cluster(), QMetaMethod::fromSignal(&ClusterSession::passwordAsked)},
            {&f.core.intake(), QMetaMethod::fromSignal(&LineIntake::soundAsked)},
            {&f.core.router(), QMetaMethod::fromSignal(&LineRouter::lineReceived)},
            {&f.core.router(), QMetaMethod::fromSignal(&LineRouter::tuneAsked)},
            {&f.core.router(), QMetaMethod::fromSignal(&LineRouter::logCheckAsked)},
            {&f.core.classifier(), QMetaMethod::fromSignal(&SpotClassifier::hitForwarded)},
            {&f.core.classifier(), QMetaMethod::fromSignal(&SpotClassifier::tuneAsked)},
            {&f.core.classifier(), QMetaMethod::fromSignal(&SpotClassifier::logCheckAsked)},
            {&f.core.classifier(), QMetaMethod::fromSignal(&SpotClassifier::soundAsked)},
            {&f.core.classifier(), QMetaMethod::fromSignal(&SpotClassifier::commentSeen)},
            {&f.core.clockTicker(), QMetaMethod::fromSignal(&SessionClock::secondStarted)},
            {&f.core.clockTicker(), QMetaMethod::fromSignal(&SessionClock::secondPassed)},
            {&f.core.clockTicker(), QMetaMethod::fromSignal(&SessionClock::soundAsked)},
            {&f.core.link(), QMetaMethod::fromSignal(&LinkInterpreter::nodeLineAsked)},
            {&f.core.link(), QMetaMethod::fromSignal(&LinkInterpreter::loggedContactArrived)},
            {&f.core.link(), QMetaMethod::fromSignal(&LinkInterpreter::spotSendAsked)},
            {&f.core.link(), QMetaMethod::fromSignal(&LinkInterpreter::contestFilterTabChosen)},
            {&f.core.announcer(), QMetaMethod::fromSignal(&DxAnnouncer::frequencyCriterionAsked)},
            {&f.core.classifier(), QMetaMethod::fromSignal(&SpotClassifier::notable)},
            {&f.core.timers(), QMetaMethod::fromSignal(&EventTimers::ended)},
            {&f.core.notifications(), QMetaMethod::fromSignal(&Notifications::rowWanted)},
            {&f.core.wsjtx(), QMetaMethod::fromSignal(&WsjtxLink::spotDecoded)},
            {&f.core.wsjtx(), QMetaMethod::fromSignal(&WsjtxLink::contactLogged)},
            {&f.attention, QMetaMethod::fromSignal(&Attention::errorRaised)},
            {&f.attention, QMetaMethod::fromSignal(&Attention::noticeRaised)},
            {&f.attention, QMetaMethod::fromSignal(&Attention::asked)},
        };
        for (const auto &[sender, signal] : requests)
            QVERIFY2(answered(*sender, signal), signal.methodSignature().constData());
        // Enter in the DX alert panel's frequency box reaches the criteria.
        f.core.criteriaEditor().textChanged(CriterionBox::Frequency, QStringLiteral("14074.5"));
        auto *frequency = f.window.findChild<QComboBox *>(QStringLiteral("alertPanelFrequency"));
        QVERIFY(frequency);
        // The key goes to the combo box's inner line edit, the widget that has the focus when a
        // user types there.
        QTest::keyClick(frequency->lineEdit(), Qt::Key_Return);
        QCOMPARE(f.core.criteria().watchedFrequency, QStringLiteral("14074.5"));
        // A file the program asks for opens the desktop's file dialog, and closing it answers.
        QSignalSpy answers(&f.attention, &Attention::answered);
        // The call returns with the dialog still open. If it ran a modal loop instead, the test
        // would never reach reject() below.
        f.core.playback().choosePlayback();
        auto *files = f.window.findChild<QFileDialog *>();
        QVERIFY(files && files->isVisible());
        QVERIFY(f.attention.isAsking());
        files->reject();
        // One dialog gives exactly one answer, also when it is closed without a file; playback
        // then stays stopped.
        QCOMPARE(answers.count(), 1);
        QVERIFY(!f.attention.isAsking());
        QVERIFY(!f.core.playback().isRunning());
    }

    // Qt Test runs this slot once before all the others, wherever it stands in the class. With the
    // C locale as default, numbers and dates formatted through QLocale do not vary with the
    // machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Start loads the settings and lists from the folder; a confirmed close writes them back.
    void settingsAndListsLiveAcrossRuns()
    {
        WindowFixture f;
        QVERIFY(f.writeSettings("[DXCluster]\nwidth=720\nheight=480\ntop=40\nleft=60\nLook for text=IOTA\n[Station]\nMycall=G0TST-2\n"));
        QFile ini(f.core.settingsFilePath());
        QFile hosts(f.core.filePath(QStringLiteral("Hosts.ini")));
        QVERIFY(hosts.open(QIODevice::WriteOnly));
        hosts.write("localhost:7300\r\n");
        hosts.close();
        QVERIFY(f.showExposed());
        QCOMPARE(f.core.settings().myCall, QStringLiteral("G0TST-2"));
        // A call sign in the file means this is no first start, so there was no set-up to decline.
        QCOMPARE(f.setUp.declined, 0);
        QCOMPARE(f.core.controls().hostList, QStringList{QStringLiteral("localhost:7300")});
        // The tab title drops the suffix of the call: G0TST-2 in the settings gives G0TST here.
        QTRY_COMPARE(f.window.tabs()->tabText(16), QStringLiteral("G0TST"));
        QCOMPARE(f.window.tabs()->tabText(6), QStringLiteral("IOTA"));
        QCOMPARE(f.window.size(), QSize(720, 480));
        QVERIFY(!f.window.aboutBox()->isVisible());

        // Cancel keeps the program running and writes nothing.
        f.core.settings().logPort = QStringLiteral("7001");
        // close() returns false even for a close that will go ahead, because the event is refused
        // while the prompt waits. The answer then decides, which is why the confirmed close
        // further down is awaited with QTRY_VERIFY.
        QVERIFY(!f.window.close());
        QVERIFY(f.answerPrompt(false));
        QVERIFY(f.window.isVisible());
        QVERIFY(!ini.open(QIODevice::ReadOnly) || !ini.readAll().contains("7001"));
        // The same QFile is opened again after the save, and open() fails on a file that is
        // already open.
        ini.close();

        QVERIFY(!f.window.close());
        QVERIFY(f.answerPrompt(true));
        QTRY_VERIFY(!f.window.isVisible());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray saved = ini.readAll();
        // The test wrote the file with bare \n, so the \r\n shows that the program has rewritten
        // it. The port was changed in memory only, so it can have come from nowhere but the save.
        QVERIFY(saved.contains("PortLog=7001\r\n"));
        QVERIFY(saved.contains("Mycall=G0TST-2\r\n"));
        // The window comes back where it was.
        QVERIFY(saved.contains("width=720\r\n"));
        QVERIFY(saved.contains("top=40\r\n") && saved.contains("left=60\r\n"));
        // The test never made this file, so finding it shows that the program writes its lists as
        // well as its settings.
        QVERIFY(QFile::exists(f.core.filePath(QStringLiteral("AlercallsFile.txt"))));
    }

    // closeWithoutAsking() has hidden the window and saved by the time it returns, so nothing here
    // waits or answers a prompt. The call is set after the start, so the saved value is the one in
    // memory and not one read from the file.
    void sessionEndClosesWithoutAsking()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.settings().myCall = QStringLiteral("K1ABC");
        f.window.closeWithoutAsking();
        QVERIFY(!f.window.isVisible());
        QFile ini(f.core.settingsFilePath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("Mycall=K1ABC\r\n"));
    }

    // The program says hello to its siblings at start and goodbye at close, after its settings
    // are loaded and before it ends.
    void helloAtStartGoodbyeAtClose()
    {
        // Built before the fixture and so destroyed after it: the socket is still there for
        // whatever the program sends while it closes.
        test::Peer peer;
        WindowFixture f;
        // All the ports lead to the one peer, so its list shows the order of messages across the
        // different programs, which separate sockets could not show.
        QVERIFY(f.writeSettings("[UDP]\nSend enabled=1\nPortLog=" + peer.port().toLatin1() + "\nPortradio="
                                + peer.port().toLatin1() + "\nportLink=" + peer.port().toLatin1() + "\n"));
        // This port is set on the settings object and not through the file, but still before the
        // show that sends the first messages.
        f.core.settings().contestPort = peer.port();
        QVERIFY(f.showExposed());
        // The band selectors take over their bands first, each telling the contest program the tabs.
        QTRY_COMPARE_WITH_TIMEOUT(peer.bodies().size(), 6, 3000);
        QVERIFY(peer.bodies()[0].startsWith(QStringLiteral("KYVContest,8,T,18,")));
        QVERIFY(peer.bodies()[1].startsWith(QStringLiteral("KYVContest,8,T,18,")));
        // Six messages arrive at start: two from the band selectors, skipped by mid(2), then the
        // four greetings. The greetings go to log, contest, radio and link in that order; the
        // goodbyes below have an order of their own, with the contest program last.
        QCOMPARE(peer.bodies().mid(2), (QStringList{"KYVLog,0,HELLO", "KYVContest,0,HELLO", "KYVRadio,0,HELLO",
                                                    "KYVLink,0,HELLO"}));
        QSignalSpy finished(&f.window, &MainWindow::finished);
        f.window.closeWithoutAsking();
        QVERIFY(!f.window.isVisible());
        // The window is hidden at once, but finished comes later, after the goodbyes. The spy is
        // made before the close so that it cannot miss the signal, and mid(6) skips the six
        // messages of the start.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 4000);
        QCOMPARE(peer.bodies().mid(6), (QStringList{"KYVLog,0,OFF", "KYVRadio,0,OFF", "KYVLink,0,OFF", "KYVContest,0,OFF"}));
    }

    void listenerPortTakenAsksWhetherToGoOn_data()
    {
        // Each row is named after the button it presses: true answers with promptOk, labelled
        // Quit, and false with promptCancel, which lets the program run on.
        QTest::addColumn<bool>("endProgram");
        QTest::newRow("Run without the station link") << false;
        QTest::newRow("Quit") << true;
    }

    void listenerPortTakenAsksWhetherToGoOn()
    {
        QFETCH(bool, endProgram);
        QUdpSocket taken;
        // Port 0 lets the system pick a free port, so the test does not depend on which ports the
        // machine uses. DontShareAddress makes the program's own bind to that port fail, which is
        // the condition tested.
        QVERIFY(taken.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress));
        WindowFixture f;
        // Sending on, with a connection under way: its notices wait in the queue when the answer comes.
        test::Peer peer;
        QTcpServer node;
        // The server listens but never sends a line, so the automatic connection has somewhere to
        // go and the session gets no further than that.
        QVERIFY(node.listen(QHostAddress::LocalHost));
        const QByteArray settings = "[UDP]\nSend enabled=1\nPortCluster=" + QByteArray::number(taken.localPort())
            + "\nPortLog=" + peer.port().toLatin1() + "\n[DXCluster]\nAuto Connect=1\nHost=127.0.0.1:"
            + QByteArray::number(node.serverPort()) + "\n[Station]\nMycall=G0TST\n";
        QVERIFY(f.writeSettings(settings));
        QSignalSpy finished(&f.window, &MainWindow::finished);
        // The prompt opens during the start and is visible as soon as show() returns. The start
        // does not block on it, or the test could not go on to answer it.
        f.window.show();
        QVERIFY(f.prompt.isVisible());
        // The message is copied while the prompt is open and compared after the answer has been
        // given.
        const QString asked = f.prompt.findChild<QLabel *>(QStringLiteral("promptMessage"))->text();
        const auto *button = f.prompt.findChild<QPushButton *>(QLatin1String(endProgram ? "promptOk" : "promptCancel"));
        QCOMPARE(button->text(), QLatin1String(endProgram ? "Quit" : "Run without the station link"));
        QVERIFY(f.answerPrompt(endProgram));
        QCOMPARE(asked, QStringLiteral("Initializing UDP port %1: the address is in use \u2014 is another copy running?")
                            .arg(taken.localPort()));
        if (endProgram) {
            QTRY_COMPARE(finished.count(), 1);
            QFile ini(f.core.settingsFilePath());
            QVERIFY(ini.open(QIODevice::ReadOnly));
            // The whole file is compared byte for byte. A save would show even if every value were
            // the same, since the program ends its lines with \r\n and these end with \n.
            QCOMPARE(ini.readAll(), settings); // nothing saved
        } else {
            // What the answer queued has run by the time a call queued after it runs.
            bool queuedRan = false;
            // Posted events of one thread are delivered in posting order at equal priority. Once
            // this lambda has run, a close queued by the answer would have run too; without this
            // step the zero count below could be checked too early and pass for nothing.
            QMetaObject::invokeMethod(&f.window, [&] { queuedRan = true; }, Qt::QueuedConnection);
            QTRY_VERIFY(queuedRan);
            QVERIFY(f.window.isVisible());
            QCOMPARE(finished.count(), 0);
        }
    }

    // The desktop ends the session while the start-up asks about a taken port: the program
    // closes as a confirmed close does, with nobody clicking.
    void signalClosesWithTheStartUpPromptOpen()
    {
        QUdpSocket taken;
        QVERIFY(taken.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress));
        WindowFixture f;
        f.core.settings().clusterPort = QString::number(taken.localPort());
        // Must exist before the raise below: by default SIGTERM would end the test process itself.
        SignalCloser closer;
        QObject::connect(&closer, &SignalCloser::closeRequested, &f.window, &MainWindow::closeWithoutAsking);
        QSignalSpy finished(&f.window, &MainWindow::finished);
        QElapsedTimer clock;
        clock.start();
        f.window.show();
        QVERIFY(f.prompt.isVisible());
        ::raise(SIGTERM);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 3000);
        // The clock started before the show, so this bounds the start, the prompt and the close
        // together, while the wait above counts only from the signal.
        QVERIFY(clock.elapsed() < 3000);
        QVERIFY(!f.prompt.isVisible());
        // No settings file was written by the test, so its presence shows that this close saves,
        // unlike Quit in the prompt.
        QVERIFY(QFile::exists(f.core.settingsFilePath()));
    }

    // A first start asks, then sets the station up in three boxes, each checked as typed, and
    // "Connect now" logs in to the node chosen.
    void firstStartSetsUpAndConnects()
    {
        // Built before the fixture so that the node outlives the program connected to it.
        tools::SampleNode node{test::instantSampleNode()};
        QVERIFY(node.listen());
        WindowFixture f;
        // Has to be set before the show, since the question whether to set up comes during the
        // start.
        f.setUp.accept = true;
        QVERIFY(f.showExposed());
        auto *setup = f.window.findChild<QDialog *>(QStringLiteral("SetupDialog"));
        QVERIFY(setup);
        QTRY_VERIFY(setup->isVisible());
        auto *call = setup->findChild<QLineEdit *>(QStringLiteral("SetupCallsign"));
        auto *locator = setup->findChild<QLineEdit *>(QStringLiteral("SetupLocator"));
        auto *host = setup->findChild<QComboBox *>(QStringLiteral("SetupNode"));
        auto *connectNow = setup->findChild<QPushButton *>(QStringLiteral("SetupConnect"));
        auto *callProblem = setup->findChild<QLabel *>(QStringLiteral("SetupCallsignProblem"));
        auto *nodeInfo = setup->findChild<QLabel *>(QStringLiteral("SetupNodeInfo"));
        QVERIFY(call && locator && host && connectNow && callProblem && nodeInfo);
        // An empty call is not reported as a problem, so the dialog opens without a complaint; the
        // button stays disabled all the same until the boxes are filled.
        QVERIFY(call->text().isEmpty() && callProblem->text().isEmpty());
        QVERIFY(host->count() >= 5);
        QCOMPARE(nodeInfo->text(), host->itemData(0, Qt::ToolTipRole).toString());
        QVERIFY(!connectNow->isEnabled());
        // The call is checked after each key: "g0" alone is refused, and "g0tst" clears the
        // message. Lower case is accepted, and the locator is turned to upper case in its box.
        QTest::keyClicks(call, QStringLiteral("g0"));
        QVERIFY(!callProblem->text().isEmpty());
        QTest::keyClicks(call, QStringLiteral("tst"));
        QVERIFY(callProblem->text().isEmpty());
        QTest::keyClicks(locator, QStringLiteral("jo01"));
        QCOMPARE(locator->text(), QStringLiteral("JO01"));
        QVERIFY(connectNow->isEnabled());
        // A host without a port is taken, and the port it gets is said.
        host->setCurrentText(QStringLiteral("127.0.0.1"));
        QVERIFY(connectNow->isEnabled());
        QCOMPARE(nodeInfo->text(), QStringLiteral("No port given: the telnet port 23 will be used"));
        host->setCurrentText(QStringLiteral("127.0.0.1:") + QString::number(node.port()));
        QVERIFY(nodeInfo->text().isEmpty());
        // WSJT-X on this computer switches its link on.
        auto *wsjtx = setup->findChild<QCheckBox *>(QStringLiteral("SetupWsjtx"));
        QVERIFY(wsjtx && !wsjtx->isChecked());
        // With port 0 the system picks a free one, so the link can listen even where the usual
        // port is taken. It is set before the clicks that start the listening.
        f.core.settings().wsjtPort = QStringLiteral("0");
        QTest::mouseClick(wsjtx, Qt::LeftButton, {}, QPoint(6, wsjtx->height() / 2));
        QTest::mouseClick(connectNow, Qt::LeftButton);
        QVERIFY(f.core.settings().wsjtxEnabled);
        QVERIFY(f.core.wsjtx().isListening());
        QVERIFY(!setup->isVisible());
        // The login runs over a real TCP connection, so it is awaited; the settings and the
        // dialog's closing above are checked at once.
        QTRY_VERIFY(f.core.session().loggedIn);
        QTRY_COMPARE(node.userCount(), 1);
        QCOMPARE(f.core.settings().myGrid, QStringLiteral("JO01"));
        // The version is written out here, so a change of the program's version needs this line
        // changed too.
        QCOMPARE(f.window.windowTitle(), QStringLiteral("G0TST's KYV Cluster v  6.3.3"));
        QCOMPARE(f.window.findChild<QComboBox *>(QStringLiteral("hostBox"))->currentText(), host->currentText());
    }

    // A reminder going off and a sound that did not play are said in the status bar until
    // clicked away, with the time and the cause.
    // [Second feed] in the settings file starts the feed with the window and its state shows in
    // the status bar; the Spots page of the settings switches it off.
    void secondFeedStartsWithTheWindowAndSwitchesOff()
    {
        tools::SampleNode feed{test::instantSampleNode()};
        QVERIFY(feed.listen());
        WindowFixture f;
        const QByteArray host = "127.0.0.1:" + QByteArray::number(feed.port());
        // The feed's login differs from the station's call, so the line the node receives shows
        // which of the two was used.
        QVERIFY(f.writeSettings("[Station]\nMycall=G0TST\n[Second feed]\nEnabled=1\nHost=" + host + "\nLogin=G0TST-5\n"));
        QVERIFY(f.showExposed());
        QTRY_COMPARE(feed.received(), QStringList{QStringLiteral("G0TST-5")});
        auto *status = f.window.findChild<QLabel *>(QStringLiteral("FeedStatus"));
        QVERIFY(status);
        QTRY_VERIFY(status->isVisible());
        QCOMPARE(status->text(), QStringLiteral("Feed 2: on"));
        QCOMPARE(status->toolTip(), QStringLiteral("Feed 2 on ") + QString::fromLatin1(host) + QStringLiteral(" (DXSpider) as G0TST-5"));

        f.window.findChild<QAction *>(QStringLiteral("settings"))->trigger();
        auto *dialog = f.window.findChild<QDialog *>(QStringLiteral("settingsDialog"));
        QVERIFY(dialog && QTest::qWaitForWindowExposed(dialog));
        auto *pages = dialog->findChild<QTabWidget *>(QStringLiteral("settingsPages"));
        // The page is found by its title, so the pages can be reordered without breaking the test.
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->tabText(i) == u"Spots")
                pages->setCurrentIndex(i);
        }
        auto *enabled = dialog->findChild<QCheckBox *>(QStringLiteral("SecondFeedEnabled"));
        auto *hostBox = dialog->findChild<QLineEdit *>(QStringLiteral("SecondFeedHost"));
        QVERIFY(enabled && hostBox);
        QVERIFY(enabled->isChecked());
        QCOMPARE(hostBox->text(), QString::fromLatin1(host));
        // A page just brought to the front may not be laid out yet, and a click at a fixed point
        // needs the box to have its size.
        QTRY_VERIFY(enabled->isVisible() && enabled->width() > 0);
        // On its box: the row is wider than the box and its caption.
        QTest::mouseClick(enabled, Qt::LeftButton, {}, QPoint(6, enabled->height() / 2));
        QVERIFY(!enabled->isChecked());
        // The switch works at the click, with no OK to press. The node sees the feed leave only
        // when the disconnect has crossed the socket, hence the wait below.
        QVERIFY(!f.core.settings().secondFeedEnabled);
        QTRY_COMPARE(feed.userCount(), 0);
        QVERIFY(!status->isVisible());
        QVERIFY(!f.core.settings().secondFeedEnabled);
    }

    // A node that asks for a password: the status bar says so, the outgoing line takes the
    // focus and hides what is typed; it goes to the node and is kept nowhere.
    void passwordIsTypedUnseen()
    {
        tools::SampleNode node(test::sampleNodeAs(tools::SampleNode::Options::Style::DXSpider, true));
        QVERIFY(node.listen());
        WindowFixture f;
        // Backfill is off because the lines the node receives are compared as a complete list:
        // anything sent besides the login and the password would fail the test.
        QVERIFY(f.writeSettings("[DXCluster]\nHost=127.0.0.1:" + QByteArray::number(node.port())
                                + "\n[Station]\nMycall=G0TST\n[Spots]\nBackfill=0\n"));
        QVERIFY(f.showExposed());
        QTest::mouseClick(f.window.findChild<QPushButton *>(QStringLiteral("connectButton")), Qt::LeftButton);
        auto *status = f.window.findChild<QLabel *>(QStringLiteral("SessionStatus"));
        QTRY_VERIFY(status->text().endsWith(QStringLiteral(" asks for your password: type it in the outgoing line")));
        auto *edit = f.window.findChild<QLineEdit *>(QStringLiteral("outgoingLine"));
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        // The keys go to whatever widget has the focus, as a user's would, so this also depends on
        // the program having moved the focus itself.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("s3cret"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(node.received(), (QStringList{"G0TST", "s3cret"}));
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
        QTRY_COMPARE(status->text(), QStringLiteral("Logged in to 127.0.0.1:%1 (DXSpider) as G0TST").arg(node.port()));
        // Neither the Up key nor the history pane may bring the password back. The edit has to be
        // empty, not just free of the password.
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QString());
        QVERIFY(!f.window.findChild<QPlainTextEdit *>(QStringLiteral("outgoingHistory"))->toPlainText().contains(u"s3cret"));
    }

    void quietFailuresShowInTheStatusBar()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        auto *notice = f.window.findChild<QLabel *>(QStringLiteral("StatusNotice"));
        QVERIFY(notice);
        QVERIFY(!notice->isVisible());
        // With the sound off, the end of the countdown has to be noticed from the status bar
        // alone.
        f.core.sounds().setSoundOn(false);
        f.core.timers().setValue(EventTimers::Spin::CountdownSeconds, 1);
        f.core.timers().setCountdownArmed(true);
        // One tick given by hand uses up the countdown of one second, so the test does not wait
        // for the real clock.
        f.core.timers().everySecond(QStringLiteral("1036"));
        QVERIFY(notice->isVisible());
        // Only the end of the text is compared, because the notice begins with the current time.
        QVERIFY2(notice->text().endsWith(QStringLiteral(" UTC: Countdown ended")), qPrintable(notice->text()));
        QTest::mouseClick(notice, Qt::LeftButton);
        QVERIFY(!notice->isVisible());
        Q_EMIT f.core.sounds().soundFailed(QStringLiteral("no audio device"));
        QVERIFY(notice->isVisible());
        QVERIFY(notice->text().endsWith(QStringLiteral(" UTC: Sound not played: no audio device")));
        // Whole: never cut by the texts beside it, and said in full in its hint.
        QVERIFY(notice->width() >= notice->sizeHint().width());
        QCOMPARE(notice->toolTip(), notice->text() + QStringLiteral("\nClick to dismiss"));
    }

    // A place saved on a larger screen is fitted to this one; on a narrow window the rows of
    // controls wrap, each control keeping its own width, none over another.
    void windowFitsTheScreen()
    {
        WindowFixture f;
        QVERIFY(f.writeSettings("[DXCluster]\nwidth=4000\nheight=3000\ntop=-200\nleft=5000\n[Station]\nMycall=G0TST\n"));
        QVERIFY(f.showExposed());
        const QRect free = f.window.screen()->availableGeometry();
        // The whole window has to lie inside the free area, so both the size (4000×3000) and the
        // position (5000, -200) must have been corrected. geometry() leaves out the window frame.
        QVERIFY2(free.contains(f.window.geometry()), qPrintable(QStringLiteral("%1 %2").arg(QVariant(f.window.geometry()).toString(),
                                                                                         QVariant(free).toString())));
        f.window.resize(qMin(640, free.width()), f.window.height());
        for (const char *row : {"SessionBar", "CriteriaBar"}) {
            auto *bar = f.window.findChild<QWidget *>(QString::fromLatin1(row));
            QVERIFY2(bar, row);
            QTRY_VERIFY(bar->width() <= 640);
            QList<QWidget *> controls;
            // Only direct children are compared: the inner line edit of a combo box lies over its
            // parent by design and would count as an overlap. Hidden widgets and separate windows
            // take no room in the row.
            for (QWidget *w : bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (w->isVisible() && !w->isWindow())
                    controls << w;
            }
            // Keeps the loop below from passing because it found next to nothing to check.
            QVERIFY(controls.size() >= 7);
            for (QWidget *w : controls) {
                // A control may be narrower than its hint only where its own maximum or the bar
                // forces it. With a hint of 120, a maximum of 90 and a bar of 640, at least 90 is
                // required.
                QVERIFY2(w->width() >= std::min({w->sizeHint().width(), w->maximumWidth(), bar->width()}), qPrintable(w->objectName()));
                QVERIFY2(bar->rect().contains(w->geometry()), qPrintable(w->objectName()));
                for (QWidget *other : controls)
                    QVERIFY2(w == other || !w->geometry().intersects(other->geometry()), qPrintable(w->objectName() + u' ' + other->objectName()));
            }
        }
    }

    // With every panel shown the window still fits a small screen with its frame (the test's
    // screen is 800 pixels wide).
    void everyPanelFitsASmallScreen()
    {
        WindowFixture f;
        QVERIFY(f.writeSettings("[DXCluster]\nDX Alert=1\n[Station]\nMycall=G0TST\n"));
        QVERIFY(f.showExposed());
        QVERIFY(f.window.findChild<QWidget *>(QStringLiteral("alertPanel"))->isVisible());
        // The 8 pixels are kept back for the window frame: an 800 pixel wide free area leaves 792
        // for the content.
        const int free = f.window.screen()->availableGeometry().width() - 8;
        QVERIFY2(f.window.minimumSizeHint().width() <= free, qPrintable(QString::number(f.window.minimumSizeHint().width())));
        // A 1024×600 screen, the panel shown: the grid keeps the room for rows to read.
        f.window.resize(1024, 600);
        auto *all = f.window.findChild<QTableView *>(QStringLiteral("allGrid"));
        QVERIFY(all);
        // Without a name, findChild returns the first tab widget it meets. setCurrentWidget
        // ignores a widget that is not one of its pages, and the visibility check below would then
        // fail.
        f.window.findChild<QTabWidget *>()->setCurrentWidget(all);
        QTRY_VERIFY(all->isVisible());
        // A window whose minimum height is above 600 would stay taller than asked, and the row
        // count would then be taken on too large a window.
        QTRY_VERIFY(f.window.height() <= 600);
        // Integer division counts whole rows only: with rows of 24 pixels, a viewport of 192 gives
        // 8 and one of 191 gives 7.
        const int rows = all->viewport()->height() / all->verticalHeader()->defaultSectionSize();
        QVERIFY2(rows >= 8, qPrintable(QStringLiteral("%1 rows, window %2x%3, viewport %4").arg(rows).arg(f.window.width()).arg(f.window.height()).arg(all->viewport()->height())));
    }

    // About names the home page the README names.
    void aboutNamesTheHomePage()
    {
        WindowFixture f;
        auto *link = f.window.aboutBox()->findChild<QLabel *>(QStringLiteral("Link"));
        QVERIFY(link);
        QVERIFY(link->text().contains(QStringLiteral("href=\"https://")));
        // dir() of the sounds folder's path is the folder that contains it, and the README is
        // expected there.
        QFile readme(QFileInfo(test::soundsFolder()).dir().filePath(QStringLiteral("README.md")));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        // Takes the text between the first and second quotation marks, so href has to be the first
        // quoted attribute in the label: <a href="X"> gives X.
        const QString page = link->text().section(u'"', 1, 1);
        QVERIFY(!page.contains(QStringLiteral("example")));
        QVERIFY2(QString::fromUtf8(readme.readAll()).contains(page), qPrintable(page));
    }

    // Every control of the main window says what it does when the mouse rests on it.
    void everyControlHasAHint()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.announcer().setPanelShown(true);
        QStringList silent;
        // findChildren goes down through all levels and includes hidden widgets, so pages that are
        // not in front are checked as well.
        for (QWidget *w : f.window.findChildren<QWidget *>()) {
            // The line edit inside a combo box or spin box is left out, since the box around it is
            // already counted as the control.
            const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)
                || qobject_cast<QAbstractSpinBox *>(w)
                || (qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget())
                    && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()));
            // The tab bar's scroll arrows are Qt's own.
            if (!control || w->window() != &f.window || qobject_cast<QTabBar *>(w->parentWidget())
                || w->inherits("QTableCornerButton") || w->objectName().startsWith(u"qt_"))
                continue;
            bool hinted = false;
            // A hint on a parent counts, because Qt passes an unanswered tooltip event up to the
            // parent widget. The climb stops below the main window, or one hint there would cover
            // everything.
            for (QWidget *up = w; up && up != &f.window && !hinted; up = up->parentWidget())
                hinted = !up->toolTip().isEmpty();
            if (!hinted)
                silent << w->objectName() + u'(' + QString::fromLatin1(w->metaObject()->className()) + u')';
        }
        // The names are collected first, so one failing run lists every control without a hint.
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(u' ')));
    }

    // F1 shows the shipped manual with its contents and a find box; every key the menus show is
    // in it.
    void manualOpensFindsAndCoversTheKeys()
    {
        WindowFixture f;
        // The manual is looked for in the shipped folder, so this must be set before F1 opens it.
        // absolutePath() gives the parent of the sounds folder.
        f.core.setShippedFolder(QFileInfo(test::soundsFolder()).absolutePath());
        QVERIFY(f.showExposed());
        QTest::keyClick(&f.window, Qt::Key_F1);
        auto *help = f.window.findChild<QWidget *>(QStringLiteral("HelpWindow"));
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        auto *contents = help->findChild<QListWidget *>(QStringLiteral("HelpContents"));
        auto *text = help->findChild<QTextBrowser *>(QStringLiteral("HelpText"));
        auto *find = help->findChild<QLineEdit *>(QStringLiteral("HelpFind"));
        auto *found = help->findChild<QLabel *>(QStringLiteral("HelpFound"));
        QVERIFY(contents && text && find && found);
        QStringList headings;
        for (int i = 0; i < contents->count(); ++i)
            headings << contents->item(i)->text().trimmed();
        for (const char *heading : {"Getting started", "The pages", "Settings", "The station link", "The radio",
                                    "The country file", "Keyboard shortcuts"})
            QVERIFY2(headings.contains(QString::fromLatin1(heading)), heading);
        // The headings were collected one per row, so an index in the list is also the row in the
        // contents. Choosing the row moves the text cursor to the heading.
        contents->setCurrentRow(int(headings.indexOf(QStringLiteral("The radio"))));
        QCOMPARE(text->textCursor().block().text(), QStringLiteral("The radio"));

        QTest::keyClicks(find, QStringLiteral("rigctld"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(text->textCursor().selectedText(), QStringLiteral("rigctld"));
        QVERIFY(found->text().isEmpty());
        // keyClicks adds to what is already in the box, so the first search has to be cleared.
        find->clear();
        QTest::keyClicks(find, QStringLiteral("no such words"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(found->text(), QStringLiteral("not found"));

        // The plain text is searched, so markup inside a key's name cannot hide it.
        const QString manual = text->toPlainText();
        for (const QAction *action : f.window.findChildren<QAction *>()) {
            for (const QKeySequence &key : action->shortcuts()) {
                // Shift+Tab arrives as Backtab; people call it Shift+Tab.
                const QString said = key.toString(QKeySequence::PortableText).replace(QStringLiteral("Backtab"), QStringLiteral("Tab"));
                QVERIFY2(manual.contains(said), qPrintable(said));
            }
        }
        // The key goes to the find box and still closes the whole help window.
        QTest::keyClick(find, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
    }
};

// Supplies main() with the application object the widgets need and runs the slots in the order
// they are declared. The moc include has to follow the class, since its Q_OBJECT code is defined
// in this source file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
