// The pages: the terminal and text views, the keys and the tab bar.
#include "windowfixture.h"

using namespace kyv;
using namespace kyv::test;

// Feeds raw node text, keys and mouse events to a main window and checks which page is in front,
// what the captions count, and what the text views show and have selected. Each test builds its
// own WindowFixture, alone or inside a NodeWindow with the sample node. Text enters through
// intake().takeBytes(); captions, counts and following views are refreshed later, so those checks
// poll with the QTRY_ macros, while plain comparisons demand an effect that is there at once.
// Pages are named by their tab index, so inserting or reordering pages breaks the numbers used
// here.
class TestWindowPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showsTheEighteenPagesAndFedLines()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        ClusterCore &core = f.core;
        MainWindow &window = f.window;

        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("pageTabs"));
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 18);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Terminal"));
        QCOMPARE(tabs->tabText(17), QStringLiteral("Micro"));
        QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("allGrid"));
        QCOMPARE(tabs->widget(10)->objectName(), QStringLiteral("spotterCallGrid"));
        QCOMPARE(tabs->widget(15)->objectName(), QStringLiteral("propagation"));
        QCOMPARE(tabs->widget(14)->objectName(), QStringLiteral("toMe"));
        QVERIFY(window.findChild<QPlainTextEdit *>(QStringLiteral("outgoingHistory")));

        // Two DX spots, one WWV report and one message to ALL. They account for the numbers
        // checked below: four terminal lines, "All [2]", "To [1]" and two spotted calls. The bell
        // characters before the first line's end must not split it or add a line.
        core.intake().takeBytes(
            "DX de G0TST:     14025.0  JA1XYZ       cq test tnx                    1038Z JO62\a\a\r\n"
            "WWV de VE7CC <12>:   SFI=113, A=18, K=2\r\n"
            "To ALL de DL5ML: hello\r\n"
            "DX de DL0TST:     7074.0  K1ABC        FT8                            1039Z\r\n");

        auto *terminal = window.findChild<TextLinesView *>(QStringLiteral("terminal"));
        auto *wwv = window.findChild<TextLinesView *>(QStringLiteral("propagation"));
        auto *calls = window.findChild<QAbstractItemView *>(QStringLiteral("callsSpotted"));
        auto *spotters = window.findChild<QAbstractItemView *>(QStringLiteral("dxSpotters"));
        auto *callsCount = window.findChild<QLabel *>(QStringLiteral("callsSpottedCount"));
        auto *all = window.findChild<QTableView *>(QStringLiteral("allGrid"));
        // A failed QVERIFY returns from the test, so a renamed widget ends it here and not in a
        // null pointer below.
        QVERIFY(terminal && wwv && calls && spotters && callsCount && all);
        QCOMPARE(terminal->lineCount(), 4);
        // Selecting everything and comparing the whole selection shows that this page took the WWV
        // line and none of the other three.
        wwv->selectAll();
        QCOMPARE(wwv->selectedText(), QStringLiteral("WWV de VE7CC <12>:   SFI=113, A=18, K=2"));
        // The caption changes only after the event loop has run. The "To" caption is then read
        // without waiting, so it has to be up to date by the time this one is.
        QTRY_COMPARE(tabs->tabText(1), QStringLiteral("All [2]"));
        QCOMPARE(tabs->tabText(14), QStringLiteral("To [1]"));
        QTRY_COMPARE(callsCount->text(), QStringLiteral("2"));
        QCOMPARE(calls->model()->index(0, 0).data().toString(), QStringLiteral("JA1XYZ"));
        // Row 0 still holds JA1XYZ from the first spot, while the current row has moved on to
        // K1ABC, the latest one.
        QTRY_COMPARE(calls->currentIndex().data().toString(), QStringLiteral("K1ABC"));
        QVERIFY(!all->isRowHidden(0));
        QCOMPARE(all->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("DX Call"));
        QVERIFY(all->isColumnHidden(7));
        // The second spot is in row 1, below the first; column 3 is the one headed "DX Call"
        // above.
        QCOMPARE(all->model()->index(1, 3).data().toString(), QStringLiteral("K1ABC"));

        // Selecting a cell records the call for the menu commands.
        all->setCurrentIndex(all->model()->index(0, 3));
        QCOMPARE(core.grids().chosenCall, QStringLiteral("JA1XYZ"));
        // This compares addresses: the chosen grid has to be the core's own allGrid, not an equal
        // copy.
        QCOMPARE(core.grids().chosenGrid, &core.grids().allGrid);
    }

    // Text found in the terminal stays in sight and selected while lines keep coming; scrolled back
    // to the end, the terminal follows again.
    void foundTextHoldsTheTerminal()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        auto *terminal = f.window.findChild<TextLinesView *>(QStringLiteral("terminal"));
        QVERIFY(terminal);
        QByteArray lines;
        // The lines are numbered from 0, so line i of the text is also index i in the view. The
        // first visible line plus the number of visible ones equals 300 exactly when the last
        // line, 299, is at the bottom.
        for (int i = 0; i < 300; ++i)
            lines += "line " + QByteArray::number(i) + " <DL0TST>: text\r\n";
        f.core.intake().takeBytes(lines);
        QTRY_COMPARE(terminal->firstVisibleLine() + terminal->visibleLineCount(), 300);
        Q_EMIT f.core.commands().foundInTerminal(10, 0, 7);
        QCOMPARE(f.window.tabs()->currentIndex(), int(Page::Terminal));
        QCOMPARE(terminal->selectedText(), QStringLiteral("line 10"));
        // The spy has to exist before the bytes go in, or the tick that refreshes the view could
        // be missed. Waiting for that tick matters because the check is that the view does not
        // move, which would also hold if no refresh had run.
        QSignalSpy ticks(f.window.findChild<RefreshTicker *>(), &RefreshTicker::tick);
        f.core.intake().takeBytes("one more\r\n");
        QVERIFY(ticks.wait());
        QCOMPARE(terminal->lineCount(), 301);
        QVERIFY(terminal->firstVisibleLine() <= 10 && 10 < terminal->firstVisibleLine() + terminal->visibleLineCount());
        terminal->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        // Two lines came after the first 300, so following again puts the end of the view at 302.
        f.core.intake().takeBytes("and another\r\n");
        QTRY_COMPARE(terminal->firstVisibleLine() + terminal->visibleLineCount(), 302);
    }

    // The terminal follows new lines unless the pointer rests on it; words can be picked and copied.
    void terminalFollowsAndSelects()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        ClusterCore &core = f.core;
        MainWindow &window = f.window;
        auto *terminal = window.findChild<TextLinesView *>(QStringLiteral("terminal"));
        QVERIFY(terminal);
        QByteArray lines;
        for (int i = 0; i < 500; ++i)
            lines += "line " + QByteArray::number(i) + " <DL0TST>: text\r\n";
        core.intake().takeBytes(lines);
        QTRY_COMPARE(terminal->firstVisibleLine() + terminal->visibleLineCount(), 500);

        // Sets by hand the flag that an Enter event on the terminal sets in
        // leavingTextViewsScrollsToTheEnd(), so this test does not depend on where the real
        // pointer is.
        core.switches().Pause_Flag2 = true;
        const int first = terminal->firstVisibleLine();
        QSignalSpy ticks(window.findChild<RefreshTicker *>(), &RefreshTicker::tick);
        core.intake().takeBytes("one more\r\n");
        QVERIFY(ticks.wait());
        QCOMPARE(terminal->firstVisibleLine(), first);
        QCOMPARE(terminal->lineCount(), 501);

        // Double click on the second word of the top visible line.
        const QFontMetricsF fm(terminal->font());
        const QPoint at(int(2 + fm.horizontalAdvance(QStringLiteral("line 12"))) + 1, int(fm.height() / 2));
        QTest::mouseDClick(terminal->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(terminal->selectedText(), QString::number(first));
        QTest::mousePress(terminal->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        // The drag runs from the start of the top line to the same x one line lower, so the
        // selection is the whole top line with its line break.
        QTest::mouseMove(terminal->viewport(), QPoint(2, int(fm.height() * 1.5)));
        QCOMPARE(terminal->selectedText(), QStringLiteral("line %1 <DL0TST>: text\n").arg(first));
    }

    // Leaving the terminal lets it follow the node again from its last line; leaving "WWV/WCY"
    // brings its last line into sight.
    void leavingTextViewsScrollsToTheEnd()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        auto *terminal = f.window.findChild<TextLinesView *>(QStringLiteral("terminal"));
        auto *wwv = f.window.findChild<TextLinesView *>(QStringLiteral("propagation"));
        QVERIFY(terminal && wwv);
        QByteArray lines;
        // Each round adds one plain line and one WWV line. The terminal takes both kinds, the WWV
        // page just its 300.
        for (int i = 0; i < 300; ++i)
            lines += "line " + QByteArray::number(i) + "\r\nWWV de VE7CC <18>: SFI=150 " + QByteArray::number(i) + "\r\n";
        QEvent enter(QEvent::Enter);
        // The pointer is made to rest on the terminal before the text arrives, so the terminal is
        // held back while the lines come in. sendEvent() does not take ownership, so events on the
        // stack will do, and the Leave event below can be sent twice.
        QCoreApplication::sendEvent(terminal->viewport(), &enter);
        QVERIFY(f.core.switches().Pause_Flag2);
        f.core.intake().takeBytes(lines);
        f.window.tabs()->setCurrentIndex(int(Page::WWV));
        QTRY_VERIFY(wwv->lineCount() == 300);
        // Starting from the top makes sure that only the Leave event can have brought the end into
        // sight. This view gets the event itself, the terminal through its viewport.
        wwv->scrollToTop();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(wwv, &leave);
        QCOMPARE(wwv->firstVisibleLine() + wwv->visibleLineCount(), 300);
        f.window.tabs()->setCurrentIndex(int(Page::Terminal));
        terminal->scrollToTop();
        QCoreApplication::sendEvent(terminal->viewport(), &leave);
        QVERIFY(!f.core.switches().Pause_Flag2);
        QCOMPARE(terminal->firstVisibleLine() + terminal->visibleLineCount(), int(terminal->lineCount()));
    }

    // Keys and the tab bar's arrows turn the pages whatever has the focus, as a click on the tab
    // would: the page's box colour back, "Autoswitch tabs" off under autoreset, the tab list sent.
    void keysAndArrowsSwitchPages_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        // The number of pages the key moves: 1 forward, -1 back.
        QTest::addColumn<int>("by");
        QTest::newRow("Ctrl+Tab") << QKeyCombination(Qt::CTRL, Qt::Key_Tab) << 1;
        QTest::newRow("Ctrl+Shift+Tab") << QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Backtab) << -1;
        // X takes the Shift into the key: Ctrl+Shift+Tab arrives as Ctrl+Backtab.
        QTest::newRow("Ctrl+Shift+Tab as X delivers it") << QKeyCombination(Qt::CTRL, Qt::Key_Backtab) << -1;
        QTest::newRow("Ctrl+PgDown") << QKeyCombination(Qt::CTRL, Qt::Key_PageDown) << 1;
        QTest::newRow("Ctrl+PgUp") << QKeyCombination(Qt::CTRL, Qt::Key_PageUp) << -1;
    }

    void keysAndArrowsSwitchPages()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(int, by);
        WindowFixture f;
        QVERIFY(f.showExposed());
        QTabWidget *tabs = f.window.tabs();
        // Page 5 has a neighbour on both sides, so the first key press needs no wrap-around. The
        // page is set before the spy exists, so only the key's own tab list is counted.
        tabs->setCurrentIndex(5);
        auto *edit = f.window.findChild<QLineEdit *>(QStringLiteral("outgoingLine"));
        QVERIFY(edit);
        // The focus is in a line edit on purpose: the keys have to turn the page and not be used
        // up by the field.
        edit->setFocus();
        f.core.tabs().autoSwitchReset = f.core.tabs().autoSwitchTabs = true;
        f.core.marks().setColour(CriterionBox::LookFor, clLime);
        QSignalSpy tabList(&f.core.criteriaEditor(), &CriteriaEditor::tabListChanged);
        QTest::keyClick(edit, key.key(), key.keyboardModifiers());
        QCOMPARE(tabs->currentIndex(), 5 + by);
        QCOMPARE(tabList.count(), 1);
        QVERIFY(!f.core.tabs().autoSwitchTabs);
        // The colour is reset for the page arrived at. Going forward from 5 reaches page 6, which
        // belongs to the LookFor box, and clears its lime; going back reaches page 4 and leaves
        // the lime alone.
        QCOMPARE(f.core.marks().colour(CriterionBox::LookFor), by > 0 ? clWindow : clLime);
        tabs->setCurrentIndex(0);
        QTest::keyClick(edit, key.key(), key.keyboardModifiers());
        // The pages wrap round: back from page 0 leads to 17, the last of the eighteen.
        QCOMPARE(tabs->currentIndex(), by > 0 ? 1 : 17);
    }

    // The common actions have keys that work from anywhere in the window, shown in the menus.
    void keysRunTheCommonActions_data()
    {
        // The object name of the QAction, which also picks the branch that checks the result at
        // the end of the test.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("outgoing line") << "goToOutgoing" << QKeyCombination(Qt::CTRL, Qt::Key_L);
        QTest::newRow("alert calls") << "goToAlertCalls" << QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_A);
        QTest::newRow("settings") << "settings" << QKeyCombination(Qt::CTRL, Qt::Key_Comma);
        QTest::newRow("save all") << "saveAll" << QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_S);
        QTest::newRow("connect, disconnect") << "connect" << QKeyCombination(Qt::Key_F9);
    }

    void keysRunTheCommonActions()
    {
        QFETCH(QString, action);
        QFETCH(QKeyCombination, key);
        // A node is needed for the "connect" row, which really logs in; the other rows merely
        // share the set-up.
        NodeWindow n;
        QVERIFY(n.start());
        WindowFixture &f = n.f;
        auto *shown = f.window.findChild<QAction *>(action);
        QVERIFY(shown);
        QCOMPARE(shown->shortcut(), QKeySequence(key));
        const auto menus = shown->associatedObjects();
        // An action may be attached to widgets other than menus, so those are skipped. At least
        // one menu that holds it has to be visible itself, or the user would never see the key.
        QVERIFY(std::any_of(menus.begin(), menus.end(), [](QObject *o) {
            auto *menu = qobject_cast<QMenu *>(o);
            return menu && menu->menuAction()->isVisible();
        }));
        auto *terminal = f.window.findChild<TextLinesView *>(QStringLiteral("terminal"));
        QVERIFY(terminal);
        terminal->setFocus();
        QTest::keyClick(terminal, key.key(), key.keyboardModifiers());
        if (action == u"goToOutgoing") {
            QCOMPARE(QApplication::focusWidget(), f.window.findChild<QLineEdit *>(QStringLiteral("outgoingLine")));
        } else if (action == u"goToAlertCalls") {
            auto *box = f.window.findChild<QComboBox *>(QStringLiteral("alertCallBox"));
            QVERIFY(box);
            QVERIFY(box->hasFocus());
        } else if (action == u"settings") {
            auto *settings = f.window.findChild<QDialog *>(QStringLiteral("settingsDialog"));
            QVERIFY(settings);
            QTRY_VERIFY(settings->isVisible());
        } else if (action == u"saveAll") {
            // The filter takes files whose names start with "20" and have a space further on,
            // which leaves out the other files in the fixture's directory.
            QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral("20* *")}, QDir::Files).size(), 18);
        } else {
            // Connecting goes through the socket and has to be awaited. Once logged in, the
            // connect action is disabled, and Shift+F9 must stop the session at once.
            QTRY_VERIFY(f.core.session().loggedIn);
            QVERIFY(!shown->isEnabled());
            QTest::keyClick(terminal, Qt::Key_F9, Qt::ShiftModifier);
            QCOMPARE(f.core.cluster().phase(), SessionPhase::Stopped);
            QVERIFY(shown->isEnabled());
        }
    }

    void tabBarArrowsTurnPagesWhileCaptionsChange()
    {
        WindowFixture f;
        // The window has to be too narrow for all the tabs, because QTabBar shows its scroll
        // buttons only when the tabs do not fit.
        f.window.resize(500, 400);
        QVERIFY(f.showExposed());
        QTabWidget *tabs = f.window.tabs();
        auto *right = tabs->tabBar()->findChild<QToolButton *>(QStringLiteral("ScrollRightButton"));
        auto *left = tabs->tabBar()->findChild<QToolButton *>(QStringLiteral("ScrollLeftButton"));
        QVERIFY(right && left);
        QTRY_VERIFY(right->isVisible());
        tabs->setCurrentIndex(2);
        f.core.intake().takeBytes("DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n");
        // The longer caption makes the tab bar lay itself out again. The clicks wait for that, as
        // they are to work after such a change.
        QTRY_COMPARE(tabs->tabText(1), QStringLiteral("All [1]"));
        QSignalSpy tabList(&f.core.criteriaEditor(), &CriteriaEditor::tabListChanged);
        QTest::mouseClick(right, Qt::LeftButton);
        // An arrow turns to the next page and sends the tab list; plain QTabBar arrows would only
        // scroll the tabs.
        QCOMPARE(tabs->currentIndex(), 3);
        QCOMPARE(tabList.count(), 1);
        QTest::mouseClick(left, Qt::LeftButton);
        QCOMPARE(tabs->currentIndex(), 2);
    }

    // The custom command box sends its text on a double click, as on Enter.
    void customCommandSendsOnDoubleClick()
    {
        NodeWindow n;
        QVERIFY(n.start());
        WindowFixture &f = n.f;
        auto *custom = f.window.findChild<QComboBox *>(QStringLiteral("customCommand"));
        QVERIFY(custom);
        QCOMPARE(custom->toolTip(), QStringLiteral("Available once logged in to the cluster"));
        f.core.settings().autoConnect = true;
        QTest::mouseClick(f.window.findChild<QPushButton *>(QStringLiteral("connectButton")), Qt::LeftButton);
        QTRY_VERIFY(!f.core.terminalText().lines().filter(QStringLiteral("Hello G0TST")).isEmpty());
        QTRY_VERIFY(custom->isEnabled());
        QCOMPARE(custom->toolTip(), QStringLiteral("Command you use often, double click to transmit"));
        custom->setCurrentText(QStringLiteral("sh/u"));
        QTest::mouseDClick(custom->lineEdit(), Qt::LeftButton);
        QTRY_VERIFY(!f.core.terminalText().lines().filter(QStringLiteral("Callsigns connected")).isEmpty());
        // The box turns its text into capitals when it sends, so "sh/u" is looked for as "SH/U"
        // from here on.
        QCOMPARE(custom->currentText(), QStringLiteral("SH/U"));

        // Only Enter, a double click or a choice from the list sends: leaving the box does not,
        // and Enter sends once.
        const auto sent = [&] { return n.node.received().count(QStringLiteral("SH/U")); };
        QTRY_COMPARE(sent(), 1);
        // Another text goes in first, so that typing "SH/U" over it is a real edit. Moving the
        // focus away then ends an edit that must not be sent.
        custom->setCurrentText(QStringLiteral("SH/DX N0CALL"));
        QLineEdit *line = custom->lineEdit();
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("SH/U"));
        f.window.findChild<QLineEdit *>(QStringLiteral("outgoingLine"))->setFocus();
        // "SH/DX" marks how far the node has read.
        const auto marked = [&](int marks) {
            f.core.cluster().showDx();
            return QTest::qWaitFor([&] { return n.node.received().count(QStringLiteral("SH/DX")) == marks; });
        };
        QVERIFY(marked(1));
        QCOMPARE(sent(), 1);
        // Keys go to the box, which hands them to its line.
        custom->setFocus();
        QTest::keyClick(custom, Qt::Key_Return);
        QVERIFY(marked(2));
        QCOMPARE(sent(), 2);
    }

    void hitOnAnotherPageBringsItToFrontWhenAsked()
    {
        WindowFixture f;
        ClusterCore &core = f.core;
        MainWindow &window = f.window;
        core.tabs().autoSwitchTabs = true;
        core.intake().takeBytes("WCY de DK0WCY-1 <17> : K=2\r\n");
        // The window is never shown here, and no event loop runs after the text: the switch to
        // page 15, which takes WWV and WCY lines, happens inside takeBytes().
        QCOMPARE(window.tabs()->currentIndex(), 15);
        window.tabs()->setCurrentIndex(1);
        // The core's own record of the page in front has to follow a change made in the window.
        QCOMPARE(core.tabs().shownPage(), 1);
    }
};

// Supplies main() with an application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestWindowPages)
#include "tst_windowpages.moc"
