// The side panel, the criterion boxes, the station-link boxes and the button row.
#include "windowfixture.h"
#include "../core/link/scriptedwsjtx.h"

using namespace kyv;
using namespace kyv::test;

// Checks that the controls around the pages mirror the core and act on it: the side panel,
// criterion boxes, link boxes, session buttons and sound switches. Most tests change something in
// the core, or click a control, and then look at the other side. Settings that the window should
// start with must be written before showExposed(), because the file is loaded when the window is
// first shown. Results that depend on sockets or a later refresh are polled, the rest must hold at
// once.
class TestWindowPanels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sidePanelFollowsItsSettings_data()
    {
        QTest::addColumn<QByteArray>("settings");
        // The panel's index in the splitter: 0 is left of the pages, 1 right of them. A hidden
        // panel keeps its place, so the last row still expects 1.
        QTest::addColumn<int>("place");
        QTest::addColumn<bool>("shown");
        QTest::newRow("right, shown") << QByteArray("Right=1\nVisible=1\n") << 1 << true;
        QTest::newRow("left, shown") << QByteArray("Right=0\nVisible=1\n") << 0 << true;
        QTest::newRow("hidden") << QByteArray("Right=1\nVisible=0\n") << 1 << false;
    }

    void sidePanelFollowsItsSettings()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, place);
        QFETCH(bool, shown);
        WindowFixture f;
        QVERIFY(f.writeSettings("[Calls spotted]\n" + settings));
        QVERIFY(f.showExposed());
        auto *splitter = f.window.findChild<QSplitter *>(QStringLiteral("splitter"));
        auto *panel = f.window.findChild<QWidget *>(QStringLiteral("activityPanel"));
        QVERIFY(splitter && panel);
        QCOMPARE(splitter->indexOf(panel), place);
        QCOMPARE(panel->isVisible(), shown);
    }

    // A datagram from a sibling and a connection being opened take the keyboard focus away.
    void siblingsAndConnectingTakeTheFocus()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        // A widget reports focus only while its window is active, so the window is activated first
        // and the focus awaited.
        f.window.activateWindow();
        auto *typing = f.window.findChild<QLineEdit *>(QStringLiteral("outgoingLine"));
        QVERIFY(typing);
        typing->setFocus();
        QTRY_VERIFY(typing->hasFocus());
        f.core.link().takeDatagram("KYVLog,KYVCluster,0,ON\r\n");
        QVERIFY(!typing->hasFocus());
        typing->setFocus();
        // Nothing has to answer at this address. The focus is checked straight after
        // connectToNode(), before the event loop runs, so the outcome of the attempt plays no
        // part.
        f.core.controls().chosenHost = QStringLiteral("127.0.0.1:1");
        f.core.settings().myCall = QStringLiteral("G0TST");
        f.core.cluster().connectToNode();
        QVERIFY(!typing->hasFocus());
    }

    // The restored criteria name their combination boxes; "Load" in the settings dialog brings the
    // boxes and captions up to date; a new callsign shows in the caption at once.
    void criterionTextsFollowTheSettings()
    {
        WindowFixture f;
        QVERIFY(f.writeSettings("[Station]\nMycall=G0TST\n[DXCluster]\nDX px=JA\nSpotter Prefix=DL\nSpotter Call=G0ABC\n"));
        QVERIFY(f.showExposed());
        const auto text = [&](const char *name) {
            auto *box = f.window.findChild<QCheckBox *>(QString::fromLatin1(name));
            // A missing box gives a text that fails the comparison and says why, where a null
            // pointer would crash the test.
            return box ? box->text() : QStringLiteral("(missing)");
        };
        // The first three texts come from the file above; FT8 is there although the file does not
        // name a mode. The parentheses round the lists keep their commas from being read as
        // further macro arguments.
        QCOMPARE((QStringList{text("comboDxPrefix"), text("comboSpotterPrefix"), text("comboSpotterCall"), text("comboDigitalMode")}),
                 (QStringList{"JA", "DL", "G0ABC", "FT8"}));

        // Opening the file for writing empties it, so the earlier keys are gone and just these are
        // loaded.
        QVERIFY(f.writeSettings("[Station]\nMycall=G0TST\n[DXCluster]\nDX px=VK\nLook for text=IOTA\n"));
        QVERIFY(f.core.settingsEditor().loadFromFile());
        auto *px = f.window.findChild<QLineEdit *>(QStringLiteral("dxPrefixBox"));
        auto *lookFor = f.window.findChild<QComboBox *>(QStringLiteral("lookForBox"));
        QVERIFY(px && lookFor);
        QCOMPARE(px->text(), QStringLiteral("VK"));
        QCOMPARE(lookFor->currentText(), QStringLiteral("IOTA"));
        QCOMPARE(text("comboDxPrefix"), QStringLiteral("VK"));
        // The boxes are right as soon as the load returns, but the tab captions follow with a
        // later refresh and are awaited.
        QTRY_COMPARE(f.window.tabs()->tabText(int(Page::LookFor)), QStringLiteral("IOTA"));
        QTRY_COMPARE(f.window.tabs()->tabText(int(Page::DXpx)), QStringLiteral("VK"));

        f.core.settingsEditor().setMycall(QStringLiteral("n0new"));
        // The call was given in small letters and has to show in capitals.
        QCOMPARE(f.window.windowTitle(), QStringLiteral("N0NEW's KYV Cluster v  6.3.3"));
    }

    void lanLinkBoxesFollowTheSiblings()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        auto *log = f.window.findChild<QLineEdit *>(QStringLiteral("lanLinkLog"));
        QVERIFY(log);
        QCOMPARE(log->text(), QStringLiteral("L"));
        QCOMPARE(log->palette().color(QPalette::Base), QColor(Qt::red));
        // Red means the sibling has not been heard, green that it has. The datagram is accepted
        // here without the line break that siblingsAndConnectingTakeTheFocus() sends.
        f.core.link().takeDatagram("KYVLog,KYVCluster,0,ON");
        QCOMPARE(log->palette().color(QPalette::Base), QColor(0, 255, 0));
        // The box is a line edit that serves as a lamp, so typing must not change its letter.
        QTest::keyClicks(log, QStringLiteral("x"));
        QCOMPARE(log->text(), QStringLiteral("L"));
        auto *rig = f.window.findChild<QLineEdit *>(QStringLiteral("lanLinkHamlib"));
        QVERIFY(rig);
        QCOMPARE(rig->text(), QStringLiteral("H"));
        QCOMPARE(rig->palette().color(QPalette::Base), QColor(Qt::red));
        // The signal is emitted by hand, so no rig control has to be running.
        Q_EMIT f.core.rig().stateChanged(true);
        QCOMPARE(rig->palette().color(QPalette::Base), QColor(0, 255, 0));

        // The "W" box shows only while the WSJT-X link is on, green while WSJT-X is heard.
        auto *wsjtxBox = f.window.findChild<QLineEdit *>(QStringLiteral("lanLinkWsjtx"));
        QVERIFY(wsjtxBox && !wsjtxBox->isVisible());
        // Port 0 lets the system pick a free one. The scripted sender below must therefore ask the
        // link for its real port, and can do so only after the link is on.
        f.core.settings().wsjtPort = QStringLiteral("0");
        f.core.services().setWsjtx(true, QString(), 1, true);
        QVERIFY(wsjtxBox->isVisible());
        QCOMPARE(wsjtxBox->text(), QStringLiteral("W"));
        QCOMPARE(wsjtxBox->palette().color(QPalette::Base), QColor(Qt::red));
        test::ScriptedWsjtx wsjtx(f.core.wsjtx().port());
        // The frequency is given in hertz: 14074000 shows as 14.074 MHz in the tooltip.
        wsjtx.status(14074000);
        QTRY_COMPARE(wsjtxBox->palette().color(QPalette::Base), QColor(0, 255, 0));
        QCOMPARE(wsjtxBox->toolTip(), QStringLiteral("WSJT-X: 14.074 MHz FT8"));
        f.core.services().setWsjtx(false, QString(), 1, true);
        QVERIFY(!wsjtxBox->isVisible());

        // The local node's box counts its clients while it listens.
        auto *nodeBox = f.window.findChild<QLineEdit *>(QStringLiteral("lanLinkRelay"));
        QVERIFY(nodeBox && !nodeBox->isVisible());
        f.core.settings().relayEnabled = true;
        f.core.settings().relayPort = 0;
        // The node must be listening before its port is read for the client, since port 0 is
        // replaced by a real one only then.
        QVERIFY(f.core.localNode().apply());
        QVERIFY(nodeBox->isVisible());
        QCOMPARE(nodeBox->text(), QStringLiteral("0"));
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, f.core.localNode().port());
        // The count goes from 0 to 1 and back to 0 as the client comes and goes. Each step passes
        // through the event loop, hence the waiting.
        QTRY_COMPARE(nodeBox->text(), QStringLiteral("1"));
        QCOMPARE(nodeBox->palette().color(QPalette::Base), QColor(0, 255, 0));
        QVERIFY(nodeBox->toolTip().endsWith(QStringLiteral(": 1 connected")));
        client.disconnectFromHost();
        QTRY_COMPARE(nodeBox->text(), QStringLiteral("0"));
    }

    // The button row follows the session: connect to the sample node, log in by itself, log off.
    void buttonRowFollowsTheSession()
    {
        NodeWindow n;
        QVERIFY(n.start());
        tools::SampleNode &node = n.node;
        WindowFixture &f = n.f;
        auto *connectButton = f.window.findChild<QPushButton *>(QStringLiteral("connectButton"));
        auto *disconnectButton = f.window.findChild<QPushButton *>(QStringLiteral("disconnectButton"));
        auto *logOff = f.window.findChild<QPushButton *>(QStringLiteral("logOffButton"));
        auto *showDx = f.window.findChild<QPushButton *>(QStringLiteral("tbshdx"));
        QVERIFY(connectButton && disconnectButton && logOff && showDx);
        QVERIFY(connectButton->isVisible());
        QVERIFY(!disconnectButton->isVisible());
        QVERIFY(!showDx->isEnabled());
        QCOMPARE(showDx->text(), QStringLiteral("SH/DX"));
        // With this on, the login follows the connection without the test sending a callsign.
        f.core.settings().autoConnect = true;
        QTest::mouseClick(connectButton, Qt::LeftButton);
        QTRY_VERIFY(disconnectButton->isVisible());
        QVERIFY(!connectButton->isVisible());
        QTRY_COMPARE(node.userCount(), 1);
        // The greeting shows that the login is complete; the command buttons have to be enabled by
        // then.
        QTRY_VERIFY(!f.core.terminalText().lines().filter(QStringLiteral("Hello G0TST")).isEmpty());
        QVERIFY(showDx->isEnabled());
        auto *status = f.window.findChild<QLabel *>(QStringLiteral("SessionStatus"));
        // The port was chosen when the node started, so the expected text is put together from the
        // node's own value.
        QTRY_COMPARE(status->text(), QStringLiteral("Logged in to 127.0.0.1:") + QString::number(node.port()) + " (DXSpider) as G0TST");

        // A typo corrected with Backspace reaches the node as the corrected line; Up recalls it.
        auto *edit = f.window.findChild<QLineEdit *>(QStringLiteral("outgoingLine"));
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("sh/ux"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), QString());
        QTRY_VERIFY(!f.core.terminalText().lines().filter(QStringLiteral("Callsigns connected")).isEmpty());
        // Had the uncorrected "sh/ux" gone out, the node would have been given a command it does
        // not know. The reply to "sh/u" has already been awaited, so an answer to an earlier line
        // would be in the terminal by now.
        QVERIFY(f.core.terminalText().lines().filter(QStringLiteral("Invalid")).isEmpty());
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("sh/u"));
        // Going down past the newest entry leads back to the empty line.
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(edit->text(), QString());
        QTest::mouseClick(logOff, Qt::LeftButton);
        QTRY_VERIFY(connectButton->isVisible());
        auto *info = f.window.findChild<QLabel *>(QStringLiteral("sessionInfo"));
        QTRY_COMPARE(info->text(), QStringLiteral("Disconnected"));
        QVERIFY(info->font().bold());

        // Waiting to retry, the session can be stopped: Disconnect shows, commands wait.
        node.goDown();
        // The node is taken down before the click, so the connection fails and the session starts
        // waiting for its next attempt.
        QTest::mouseClick(connectButton, Qt::LeftButton);
        QTRY_VERIFY(status->text().endsWith(QStringLiteral("retrying in 5 s")));
        QVERIFY(disconnectButton->isVisible() && logOff->isVisible() && !connectButton->isVisible());
        QVERIFY(!showDx->isEnabled());
        QCOMPARE(showDx->toolTip(), QStringLiteral("Available once logged in to the cluster"));
        // Disconnect has to end the waiting at once: the buttons and the status are read without
        // polling.
        QTest::mouseClick(disconnectButton, Qt::LeftButton);
        QVERIFY(connectButton->isVisible() && !disconnectButton->isVisible());
        QCOMPARE(status->text(), QStringLiteral("Disconnected"));
    }

    // The "Sound" button shows and switches the setting, and follows a device that failed; the
    // Debug menu's alarm switches move each other.
    void soundSwitchesFollowTheCore()
    {
        WindowFixture f;
        QVERIFY(f.writeSettings("[Sounds]\n Active=1\n"));
        QVERIFY(f.showExposed());
        auto *sound = f.window.findChild<QPushButton *>(QStringLiteral("soundButton"));
        QVERIFY(sound && sound->isVisible());
        QVERIFY(sound->isChecked());
        QTest::mouseClick(sound, Qt::LeftButton);
        QVERIFY(!f.core.settings().soundsOn);
        QVERIFY(!sound->isChecked());
        QTest::mouseClick(sound, Qt::LeftButton);
        QVERIFY(f.core.settings().soundsOn);
        // The sound is turned off from the core's side, without a click, and the button has to
        // follow.
        f.core.sounds().setSoundOn(false);
        QVERIFY(!sound->isChecked());

        const auto action = [&](const char *name) {
            return f.window.findChild<QAction *>(QString::fromLatin1(name));
        };
        QAction *automatic = action("autoEventAlarms");
        QAction *length = action("lineLength");
        QAction *trace = action("lineNumbers");
        QVERIFY(automatic && length && trace);
        QVERIFY(trace->isChecked());
        // The length switch is flipped on its own after the automatic alarms are on, and both
        // flags must then be set. Turning the automatic alarms off takes the length sound with it.
        automatic->trigger();
        length->trigger();
        QVERIFY(f.core.switches().autoAlarms && f.core.switches().lineLengthSound);
        automatic->trigger();
        QVERIFY(!f.core.switches().lineLengthSound);
        QVERIFY(!length->isChecked());
        length->trigger();
        // With the automatic alarms off at this point, following them means that the length sound
        // goes off too, although it was switched on just before.
        trace->trigger(); // the length sound follows the automatic alarms again
        QVERIFY(!f.core.switches().lineLengthTrace);
        QVERIFY(!f.core.switches().lineLengthSound && !length->isChecked());
    }

    void widthOfTheWatchedFrequencyIsAskedBesideItsBox()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        auto *df = f.window.findChild<QToolButton *>(QStringLiteral("frequencyWidth"));
        QVERIFY(df);
        // The click returns with the settings dialog still open, so the dialog does not block and
        // the test can go on to work in it.
        QTest::mouseClick(df, Qt::LeftButton);
        auto *dialog = f.window.findChild<QDialog *>(QStringLiteral("settingsDialog"));
        QVERIFY(dialog && dialog->isVisible());
        auto *band = dialog->findChild<QSpinBox *>(QStringLiteral("frequencyBandwidth"));
        QCOMPARE(band->value(), 5);
        // The new width reaches the criteria as the value changes, from 5 to 12, with no OK
        // pressed.
        band->setValue(12);
        QCOMPARE(f.core.criteria().frequencyWidth, 12);
    }
};

QTEST_MAIN(TestWindowPanels)
#include "tst_windowpanels.moc"
