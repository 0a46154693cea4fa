/*
 * Operates the settings dialog as a user would and checks what reaches the core behind it:
 * settings, criteria, bands, spot grids, log file, WSJT-X link and local node. A test builds a
 * Fixture, puts the values it needs into the core, shows the dialog, works a control found by
 * object name and reads the result back from the core or from the widget. Values have to be in
 * place before the dialog is shown, since that is when the tests expect the controls to be filled.
 * Some controls write on each keystroke, others only when the box is left or Return is pressed,
 * and the tests hold both kinds to their timing.
 */
#include "../core/lines/corefixture.h"
#include "colourbox.h"
#include "colours.h"
#include "config/logfile.h"
#include "settingsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTcpServer>
#include <QTest>
#include <QColorDialog>
#include <QTimer>

using namespace kyv;

namespace {
// The core lives in the base class, so it is built before the dialog that works on it and
// destroyed after it. Keep the dialog a member here: the reverse order would leave it working on a
// core that is gone.
struct Fixture : test::CoreFixture
{
    // The inner braces make up one argument by position, so an entry added or moved there has to
    // be added or moved here too.
    SettingsDialog dialog{{core.settingsEditor(), core.services(), core.criteriaEditor(), core.marks(), core.settings(), core.controls(), core.criteria(),
                           core.bands(), core.attention(), core.controls().settingsWindowPlace, core.logFile(), core.tabs()}};

    template<typename T>
    T *find(const char *name)
    {
        // Object names tie these tests to the dialog. The search goes through all descendants and
        // gives null unless both the name and the type T match, so renaming a widget means
        // changing its tests.
        return dialog.findChild<T *>(QString::fromLatin1(name));
    }
    // Shows the dialog and clicks the page's tab.
    bool openPage(const QString &caption)
    {
        dialog.showSettings();
        // Simulated clicks need a window that is really on screen; without one the caller's
        // QVERIFY reports the failure here rather than at a later click.
        if (!QTest::qWaitForWindowExposed(&dialog))
            return false;
        QTabBar *bar = find<QTabWidget>("settingsPages")->tabBar();
        for (int t = 0; t < bar->count(); ++t) {
            // Clicking the middle of the tab's rectangle takes the same path as the mouse, where
            // setCurrentIndex would pass even with a tab that cannot be reached.
            if (bar->tabText(t) == caption)
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(t).center());
        }
        // A caption that no tab bears clicks nothing, and the comparison then gives false.
        return bar->tabText(bar->currentIndex()) == caption;
    }
    // On the box itself: a wide check box takes a click on its box and text only.
    static void tick(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
};
} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Guards against a control that writes back to the core while it is being filled.
    void openingAndClosingChangesNothing()
    {
        Fixture f;
        // Two flags with opposite values: boxes left at one common default could not satisfy both
        // checks below.
        f.core.settings().autoConnect = true;
        f.core.settings().disconnectOverride = false;
        // Copies, not references: a reference would compare the core's settings with themselves at
        // the end and could never differ.
        const Settings settings = f.core.settings();
        const Criteria criteria = f.core.criteria();
        f.dialog.showSettings();
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("CALLSIGN's KYV Cluster Settings v  6.3.3"));
        // A plain opening starts on page 1, whereas setdf() and setUp() go to page 0.
        QCOMPARE(f.find<QTabWidget>("settingsPages")->currentIndex(), 1);
        QVERIFY(f.find<QCheckBox>("autoConnect")->isChecked());
        QVERIFY(!f.find<QCheckBox>("disconnectOverride")->isChecked());
        QCOMPARE(f.find<QCheckBox>("lookForSound")->text(), QStringLiteral("CQ spotted"));
        QCOMPARE(f.find<QGroupBox>("lookForSoundFileGroup")->title(), QStringLiteral("CQ spotted"));
        QCOMPARE(f.find<QSpinBox>("frequencyBandwidth")->value(), 5);
        f.find<QPushButton>("settingsClose")->click();
        QVERIFY(!f.dialog.isVisible());
        QVERIFY(f.core.settings() == settings);
        QVERIFY(f.core.criteria() == criteria);
    }

    void controlsWriteTheirSettings()
    {
        Fixture f;
        // Set before the dialog is shown, so that the boxes with a bad entry can be told by a
        // known colour.
        f.core.settings().errorColour = clRed;
        f.dialog.showSettings();
        f.find<QCheckBox>("autosaveAll")->click();
        QVERIFY(f.core.settings().autosaveAll);
        // A neighbouring flag must stay as it was, which catches a box wired to the wrong setting.
        QVERIFY(!f.core.settings().autoConnect);

        QLineEdit *wsjt = f.find<QLineEdit>("wsjtPort");
        wsjt->clear();
        // The port is stored as typed even while it is marked: "223" is in the settings and the
        // box is red, then one more digit makes "2237" and the box has its normal colour again.
        QTest::keyClicks(wsjt, QStringLiteral("223"));
        QCOMPARE(f.core.settings().wsjtPort, QStringLiteral("223"));
        QCOMPARE(wsjt->palette().color(QPalette::Base), QColor(Qt::red));
        QTest::keyClicks(wsjt, QStringLiteral("7"));
        QCOMPARE(wsjt->palette().color(QPalette::Base), f.dialog.palette().color(QPalette::Base));

        QLineEdit *call = f.find<QLineEdit>("myCall");
        call->clear();
        // The tab's caption takes the call without its suffix: "N0CALL-7" gives "N0CALL".
        QTest::keyClicks(call, QStringLiteral("N0CALL-7"));
        QCOMPARE(f.core.tabs().tabCaptions[int(Page::Spottedme)], QStringLiteral("N0CALL"));

        QSpinBox *band = f.find<QSpinBox>("frequencyBandwidth");
        // The spin box holds the value to its minimum, so -3 becomes 0, and the criteria receive
        // the 0 and not the number asked for.
        band->setValue(-3);
        QCOMPARE(band->value(), 0);
        QCOMPARE(f.core.criteria().frequencyWidth, 0);

        QLineEdit *low = f.find<QLineEdit>("microwaveLow");
        low->clear();
        // The "x" spoils the number: the box turns red, while the limit stands at 12.0, the value
        // of the digits typed before it.
        QTest::keyClicks(low, QStringLiteral("12x"));
        QCOMPARE(f.core.bands().microwaveLowKhz, 12.0);
        QCOMPARE(low->palette().color(QPalette::Base), QColor(Qt::red));
    }

    // The Spots page: merging, keeping and filling in take effect at once, the text pages keep
    // as many lines as a page keeps rows, and the second feed's boxes keep one word each.
    void spotsPageSetsHowSpotsAreKept()
    {
        Fixture f;
        // Both start switched on, so that one click on each box below has to switch it off.
        f.core.settings().mergeRepeats = true;
        f.core.settings().backfill = true;
        f.dialog.showSettings();
        f.find<QCheckBox>("mergeRepeats")->click();
        QVERIFY(!f.core.settings().mergeRepeats);
        // The grids' own rules are read as well as the setting, to show that the change reaches
        // the grids without the dialog being closed.
        QVERIFY(!f.core.grids().keepRules().merge);
        f.find<QCheckBox>("backfill")->click();
        QVERIFY(!f.core.settings().backfill);

        f.find<QSpinBox>("KeepRows")->setValue(1500);
        QCOMPARE(f.core.settings().keepRows, 1500);
        QCOMPARE(f.core.terminalText().limit(), 1500);
        // Zero hours must come through as zero seconds; it is not raised to some smallest value.
        f.find<QSpinBox>("KeepHours")->setValue(0);
        QCOMPARE(f.core.grids().keepRules().keepSeconds, 0u);
        // Minutes in the box, seconds in the rules: 3 * 60 = 180.
        f.find<QSpinBox>("MergeMinutes")->setValue(3);
        QCOMPARE(f.core.grids().keepRules().mergeSeconds, 180u);
        f.find<QSpinBox>("BackfillCount")->setValue(12);
        QCOMPARE(f.core.settings().backfillCount, 12);

        QLineEdit *host = f.find<QLineEdit>("SecondFeedHost");
        // Leading blanks and a second word are typed on purpose: of "  skimmer.example:7000 now"
        // only "skimmer.example:7000" may be kept.
        QTest::keyClicks(host, QStringLiteral("  skimmer.example:7000 now"));
        QVERIFY(f.core.settings().secondFeedHost.isEmpty()); // taken when the box is left
        // Sent by hand, because typing alone does not end the editing and the focus never leaves
        // the box here.
        Q_EMIT host->editingFinished();
        QCOMPARE(f.core.settings().secondFeedHost, QStringLiteral("skimmer.example:7000"));
        // Naming a host does not switch the second feed on: the flag stays off and its session
        // stays stopped.
        QVERIFY(!f.core.settings().secondFeedEnabled);
        QCOMPARE(f.core.feed().phase(), SessionPhase::Stopped);
    }

    // The cluster page edits the login commands of the host in the host box; the Spots page
    // those of the second feed.
    void loginCommandsFollowTheHostBox()
    {
        Fixture f;
        // Commands are kept per host, with "host:port" as the key, so the chosen host has to be
        // known before the box is filled.
        f.core.controls().chosenHost = QStringLiteral("ve7cc.net:23");
        // An entry for another host, there to show that it is neither put in the box nor
        // overwritten by what is typed.
        f.core.settings().loginCommands.insert(QStringLiteral("dxc.nc7j.com:7373"), QStringLiteral("set/other"));
        f.dialog.showSettings();
        QLineEdit *commands = f.find<QLineEdit>("LoginCommands");
        QVERIFY(commands);
        QCOMPARE(commands->text(), QString());
        // The last label beside the box tells the operator which host the commands belong to.
        QVERIFY(commands->parentWidget()->findChildren<QLabel *>().constLast()->text().contains(u"ve7cc.net:23"));
        // Stored as it is typed, with no editingFinished needed, unlike the second feed's box
        // further down.
        QTest::keyClicks(commands, QStringLiteral("set/skimmer;set/noft8"));
        QCOMPARE(f.core.settings().loginCommands.value(QStringLiteral("ve7cc.net:23")), QStringLiteral("set/skimmer;set/noft8"));
        QCOMPARE(f.core.settings().loginCommands.value(QStringLiteral("dxc.nc7j.com:7373")), QStringLiteral("set/other"));
        commands->clear();
        // A box holding only blanks removes the host's entry altogether instead of keeping an
        // empty one.
        QTest::keyClicks(commands, QStringLiteral(" "));
        QVERIFY(!f.core.settings().loginCommands.contains(QStringLiteral("ve7cc.net:23")));

        QLineEdit *feed = f.find<QLineEdit>("SecondFeedLoginCommands");
        QVERIFY(feed);
        QTest::keyClicks(feed, QStringLiteral("set/nodupes"));
        Q_EMIT feed->editingFinished();
        QCOMPARE(f.core.settings().secondFeedLoginCommands, QStringLiteral("set/nodupes"));
    }

    // The log page names the file, reads it at once and says how the read went; the notification
    // page switches them and sets their minutes.
    void logAndNotificationPagesSetTheirSettings()
    {
        Fixture f;
        f.dialog.showSettings();
        QLabel *status = f.find<QLabel>("LogStatus");
        // The status before any file is named; the checks below follow this same label through a
        // good read and a refused file.
        QCOMPARE(status->text(), QStringLiteral("No log: no marks"));
        QTemporaryDir dir;
        QFile log(dir.filePath(QStringLiteral("station.adi")));
        QVERIFY(log.open(QIODevice::WriteOnly));
        // Two ADIF records, each closed by <EOR>, hence "2 contacts read" below. The number in a
        // tag is the length of its value, as in CALL:5 for DL1AB, so changing a value means
        // changing its number.
        log.write("<CALL:5>DL1AB <BAND:3>20m <MODE:2>CW <EOR>\n<CALL:4>W1AW <BAND:3>40m <MODE:3>SSB <EOR>\n");
        // Closing writes out what is still buffered; the file must be complete on disk before its
        // name is given to the dialog.
        log.close();
        // The spy has to be there before the name is entered, or the signal could be missed.
        QSignalSpy loaded(&f.core.logFile(), &LogFile::loaded);
        QLineEdit *file = f.find<QLineEdit>("AdifFile");
        // The blank at the end must be cut off: the setting is compared with the bare file name.
        file->setText(log.fileName() + QStringLiteral(" "));
        Q_EMIT file->editingFinished();
        QCOMPARE(f.core.settings().adifFile, log.fileName());
        // The read ends later, from the event loop, so the status is checked only after the
        // signal.
        QVERIFY(loaded.wait());
        QCOMPARE(status->text(), QStringLiteral("2 contacts read"));
        f.find<QCheckBox>("LogWatch")->click();
        QVERIFY(!f.core.settings().logWatch);
        file->setText(dir.filePath(QStringLiteral("station.txt")));
        Q_EMIT file->editingFinished();
        // No wait here: a name with the wrong ending is refused at once. The file was never
        // created, yet the message is about the ending.
        QCOMPARE(status->text(), QStringLiteral("Not read: only .adi files are read"));
        // Read or refused, the outcome is told in the label alone and no prompt interrupts the
        // operator.
        QVERIFY(f.prompt.calls.isEmpty());

        // The marks' colours stand together under their own title.
        auto *marks = f.find<QWidget>("needNewColour")->parentWidget();
        QCOMPARE(qobject_cast<QGroupBox *>(marks)->title(), QStringLiteral("Need marks"));
        QCOMPARE(marks->findChildren<ColourBox *>().size(), 5);

        f.find<QSpinBox>("NotifyMinutes")->setValue(25);
        QCOMPARE(f.core.settings().notifyMinutes, 25);
        f.find<QCheckBox>("NotifyEnabled")->click();
        QVERIFY(!f.core.settings().notifyEnabled);
        // With notifications off, their minutes cannot be edited.
        QVERIFY(!f.find<QSpinBox>("NotifyMinutes")->isEnabled());
    }

    // A colour box asks for its colour from the keyboard too, as a click does.
    void colourBoxAsksFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void colourBoxAsksFromTheKeyboard()
    {
        QFETCH(int, key);
        Fixture f;
        // The page must be in front, as a widget on a hidden page cannot take the keyboard focus.
        QVERIFY(f.openPage(QStringLiteral("Colours")));
        auto *box = f.find<ColourBox>("needNewColour");
        QVERIFY(box && box->isVisible());
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        bool asked = false;
        // Queued before the key is pressed: a modal chooser may run its own event loop and keep
        // keyClick from returning until it is closed, and the timer fires inside that loop.
        QTimer::singleShot(0, this, [&asked] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            auto *chooser = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            // The kind of window is noted first, then whatever modal window is open gets closed,
            // so that a wrong one fails the test instead of blocking it.
            asked = chooser != nullptr;
            QApplication::activeModalWidget()->close();
        });
        // Sent to whichever widget has the focus rather than to the box, so the key travels as it
        // would from a real keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTRY_VERIFY(asked);
    }

    // The WSJT-X page switches the link, which listens at once, and sets what becomes a spot.
    void wsjtxPageSwitchesTheLink()
    {
        Fixture f;
        // Has to precede the tick below, since the link starts listening as soon as it is switched
        // on.
        f.core.settings().wsjtPort = QStringLiteral("0"); // any free port
        QVERIFY(f.openPage(QStringLiteral("WSJT-X")));
        QTRY_VERIFY(f.find<QCheckBox>("WsjtxEnabled")->isVisible());
        QVERIFY(!f.find<QCheckBox>("WsjtxEnabled")->isChecked());
        QVERIFY(!f.core.wsjtx().isListening());
        f.tick(f.find<QCheckBox>("WsjtxEnabled"));
        QVERIFY(f.core.settings().wsjtxEnabled);
        QVERIFY(f.core.wsjtx().isListening());
        auto *spots = f.find<QComboBox>("WsjtxSpots");
        QCOMPARE(spots->currentIndex(), int(Settings::WsjtxSpots::CqCalls));
        spots->setFocus();
        // One step down the list goes from CqCalls to EveryCall; the setting holds the value of
        // the enum, which is also the place in the list.
        QTest::keyClick(spots, Qt::Key_Down);
        QCOMPARE(f.core.settings().wsjtxSpots, int(Settings::WsjtxSpots::EveryCall));
        f.tick(f.find<QCheckBox>("WsjtxHighlight"));
        QVERIFY(!f.core.settings().wsjtxHighlight);
        f.tick(f.find<QCheckBox>("WsjtxEnabled"));
        QVERIFY(!f.core.wsjtx().isListening());
    }

    // The Relay page starts the local node on the port typed, chooses its page, and sends the
    // UDP spots where it is told; unticked, the node stops.
    void relayPageStartsTheNode()
    {
        quint16 free = 0;
        {
            // The system picks a free port for the probe. The inner scope then closes the probe,
            // so that the node can listen on that port.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            free = probe.serverPort();
        }
        Fixture f;
        QVERIFY(f.openPage(QStringLiteral("Relay")));
        auto *port = f.find<QSpinBox>("RelayPort");
        QTRY_VERIFY(port->isVisible());
        QCOMPARE(port->value(), 7310);
        port->setFocus();
        // Selects the old number first, so that the typed one replaces 7310 instead of being added
        // to it.
        QTest::keyClick(port, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(port, QString::number(free));
        QCOMPARE(f.core.settings().relayPort, 7310); // not while it is typed
        // Return ends the editing, and only then does the port reach the settings. It is set
        // before the node is switched on, so the node starts on it.
        QTest::keyClick(port, Qt::Key_Return);
        QCOMPARE(f.core.settings().relayPort, int(free));
        f.tick(f.find<QCheckBox>("RelayEnabled"));
        QVERIFY(f.core.settings().relayEnabled);
        QVERIFY(f.core.localNode().isListening());
        QCOMPARE(f.core.localNode().port(), free);

        auto *pages = f.find<QComboBox>("RelayPage");
        QCOMPARE(pages->currentText(), QStringLiteral("All"));
        pages->setFocus();
        QTest::keyClick(pages, Qt::Key_Down);
        QCOMPARE(f.core.settings().relayPage, int(Page::DigitalMode));

        auto *udp = f.find<QLineEdit>("RelayUdpSpots");
        udp->setFocus();
        QTest::keyClicks(udp, QStringLiteral("127.0.0.1:12060"));
        // Tab leaves the box, which is what stores the address and sets the datagram sender going.
        QTest::keyClick(udp, Qt::Key_Tab);
        QCOMPARE(f.core.settings().relayUdpSpots, QStringLiteral("127.0.0.1:12060"));
        QVERIFY(f.core.relay().datagrams().isSending());

        f.tick(f.find<QCheckBox>("RelayEnabled"));
        QVERIFY(!f.core.localNode().isListening());
    }

    // The Speech page switches spoken alerts, chooses what is said and how fast; its test without
    // a speech service is a notice.
    void speechPageChoosesWhatIsSaid()
    {
        Fixture f;
        QVERIFY(f.openPage(QStringLiteral("Speech")));
        auto *enabled = f.find<QCheckBox>("SpeechEnabled");
        QTRY_VERIFY(enabled->isVisible());
        QVERIFY(!enabled->isChecked());
        QVERIFY(f.find<QCheckBox>("Speech NEW")->isChecked());
        f.tick(enabled);
        QVERIFY(f.core.settings().speechEnabled);
        f.tick(f.find<QCheckBox>("Speech NEW"));
        // Unticking NEW takes that one word out of the comma-separated list and leaves the other
        // four in their order.
        QCOMPARE(f.core.settings().speechWhat, QStringLiteral("Alert calls,Own call,BAND,Timers"));
        auto *rate = f.find<QSpinBox>("SpeechRate");
        rate->setFocus();
        QTest::keyClick(rate, Qt::Key_Up);
        QTest::keyClick(rate, Qt::Key_Up);
        QCOMPARE(f.core.settings().speechRate, 2);
        // Counted beforehand, so that the check is for exactly one more notice, whatever was there
        // already.
        const qsizetype notices = f.prompt.notices.size();
        QTest::mouseClick(f.find<QPushButton>("SpeechTest"), Qt::LeftButton);
        QCOMPARE(f.prompt.notices.size(), notices + 1);
        QVERIFY(f.prompt.notices.last().prompt.startsWith(QStringLiteral("No speech service")));
    }

    // On a screen smaller than its pages the dialog stays within it, its buttons in reach.
    void dialogFitsTheScreen()
    {
        Fixture f;
        f.dialog.showSettings();
        // The available geometry leaves out panels and task bars, so it can be smaller than the
        // screen itself.
        const QSize room = f.dialog.screen()->availableGeometry().size();
        QVERIFY2(f.dialog.height() <= room.height() && f.dialog.width() <= room.width(),
                 qPrintable(QStringLiteral("%1x%2").arg(f.dialog.width()).arg(f.dialog.height())));
        auto *close = f.find<QPushButton>("settingsClose");
        // The button's lower edge in the dialog's own coordinates: a button 30 high placed at y
        // 400 ends at 430, and the dialog must be at least that high.
        QVERIFY(close->mapTo(&f.dialog, QPoint(0, close->height())).y() <= f.dialog.height());
    }

    // The band grid marks the current band; a click on a row makes it current.
    void bandGridChoosesTheCurrentBand()
    {
        Fixture f;
        f.dialog.showSettings();
        auto *grid = f.find<QTableWidget>("bandGrid");
        QCOMPARE(grid->rowCount(), 15);
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("144.200"));
        // Stays -1 when no row is labelled 40, which the check after the loop turns into a failure
        // before the index is used.
        int row40 = -1;
        for (int r = 1; r < grid->rowCount(); ++r) {
            if (grid->item(r, 0)->text() == u"40")
                row40 = r;
        }
        QVERIFY(row40 > 0);
        // The signal is sent directly, so the row need not be scrolled into sight as it would for
        // a real click.
        Q_EMIT grid->cellClicked(row40, 2);
        QCOMPARE(f.core.criteria().currentBand, QStringLiteral("40"));
        QCOMPARE(grid->item(row40, 2)->background().color(), QColor(Qt::yellow));
        // The row above keeps the plain background, so the mark is on the current band and not on
        // the whole column.
        QCOMPARE(grid->item(row40 - 1, 2)->background().color(), f.dialog.palette().color(QPalette::Base));
        const QList<QRadioButton *> items = f.find<QGroupBox>("autoQsyOptions")->findChildren<QRadioButton *>();
        QCOMPARE(items.size(), 14);
        // The last choice is named after the current band, so the click on row 40 must have
        // changed it to "40M".
        QCOMPARE(items[13]->text(), QStringLiteral("40M"));
        // The button's place in the group is the number stored: the sixth button, index 5, gives
        // autotuneoption 5.
        items[5]->click();
        QCOMPARE(f.core.criteria().autotuneoption, 5);
    }

    // While open the dialog follows the main window: a band chosen, a page's sound box ticked.
    void openDialogFollowsTheMainWindow()
    {
        Fixture f;
        f.dialog.showSettings();
        auto *band1 = f.find<QCheckBox>("watchedBand1Sound");
        QVERIFY(!band1->isChecked());
        // Changed through the core's editor, as from outside the dialog; the open dialog has to
        // rename its box by itself.
        f.core.criteriaEditor().selectBand(1, 9);
        QCOMPARE(band1->text(), QStringLiteral("20M spotted"));
        f.core.criteriaEditor().setBandSound(1, true);
        QVERIFY(band1->isChecked());
        // The digit goes after the call already there, CALLSIGN to CALLSIGN7, and both the title
        // and the check box text must follow without reopening.
        QTest::keyClicks(f.find<QLineEdit>("myCall"), QStringLiteral("7"));
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("CALLSIGN7's KYV Cluster Settings v  6.3.3"));
        QCOMPARE(f.find<QCheckBox>("toAndFromMe")->text(), QStringLiteral("To and from CALLSIGN7"));
    }

    // A watched comment seen colours "Search comments for"; "WWFF Alert " or a click on the box
    // sets it back.
    void commentWatchMarksItsBox()
    {
        Fixture f;
        f.core.settings().callFoundColour = clLime;
        f.core.criteria().commentWords = QStringLiteral("*");
        f.dialog.showSettings();
        auto *box = f.find<QLineEdit>("editcomments");
        // The plain background, kept for comparing each time the mark should be gone.
        const QColor window = f.dialog.palette().color(QPalette::Base);
        QCOMPARE(box->palette().color(QPalette::Base), window);
        f.feed(test::spotLine("G0TST", "14025.0", "K1ABC", "WWFF ONFF-0001"));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::green));
        f.core.logActions().toggleWwffAlert();
        QCOMPARE(box->palette().color(QPalette::Base), window);
        // A second spot after the reset has to mark the box again, so the reset clears the mark
        // without ending the watch.
        f.feed(test::spotLine("G0TST", "14025.0", "K1ABC", "WWFF ONFF-0002"));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::green));
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(box->palette().color(QPalette::Base), window);
    }

    // Both setdf() and setUp() lead to page 0 but to different boxes, and setdf() shows the dialog
    // itself, with no showSettings() before it.
    void setdfBringsTheBandWidthForward()
    {
        Fixture f;
        f.dialog.setdf();
        QVERIFY(f.dialog.isVisible());
        QCOMPARE(f.find<QTabWidget>("settingsPages")->currentIndex(), 0);
        // Asks the dialog for its focus widget, not the application, so the check does not depend
        // on the window being the active one.
        QCOMPARE(f.dialog.focusWidget(), f.find<QSpinBox>("frequencyBandwidth"));
        // The first run's set-up starts at the callsign.
        f.find<QTabWidget>("settingsPages")->setCurrentIndex(2);
        // The page was turned to 2 just before, so setUp() has to bring page 0 back rather than
        // find it there.
        f.dialog.setUp();
        QCOMPARE(f.find<QTabWidget>("settingsPages")->currentIndex(), 0);
        QCOMPARE(f.dialog.focusWidget(), f.find<QLineEdit>("myCall"));
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
