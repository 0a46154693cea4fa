#include "../core/link/linkfixture.h"
#include "clustercore.h"
#include "samplenodeoptions.h"
#include "fakes.h"
#include "shippedsounds.h"
#include "aboutbox.h"
#include "bandactivitywindow.h"
#include "bandmapview.h"
#include "heatmap.h"
#include "spot/bandplan.h"
#include "mainwindow.h"
#include "refreshticker.h"
#include "spotgridview.h"
#include "signalcloser.h"
#include "textlinesview.h"
#include "userdialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QListView>
#include <QListWidget>
#include <QTextBrowser>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTcpServer>
#include <QTableView>
#include <QCheckBox>
#include <QComboBox>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QAbstractButton>
#include <QSplitter>
#include <QTabBar>
#include <QToolButton>
#include <QTextBlock>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <csignal>

using namespace kyv;

namespace {
// Answers the first run's "Set up now?" with Cancel: most tests start without a settings file.
class SetUpDeclined : public QObject
{
public:
    explicit SetUpDeclined(QDialog &prompt)
        : m_prompt(prompt)
    {
        prompt.installEventFilter(this);
    }
    int declined = 0;
    bool accept = false; // answer OK instead

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_prompt.windowTitle() == u"Set up now?") {
            if (accept) {
                QTimer::singleShot(0, &m_prompt, &QDialog::accept);
                return false;
            }
            ++declined;
            QTimer::singleShot(0, &m_prompt, &QDialog::reject);
        }
        return false;
    }

private:
    QDialog &m_prompt;
};

struct WindowFixture
{
    QTemporaryDir dir;
    test::FakeClock clock;
    UserDialog prompt;
    SetUpDeclined setUp{prompt};
    ClusterCore core{prompt, clock, dir.path()};
    MainWindow window{core, prompt};

    // Any free port: tests run side by side.
    WindowFixture()
    {
        core.settings().PortCluster = QStringLiteral("0");
        test::linkSounds(dir.path());
    }

    // The settings file the window loads when first shown.
    bool writeSettings(const QByteArray &text)
    {
        QFile ini(core.settingsFilePath());
        return ini.open(QIODevice::WriteOnly) && ini.write(text) == text.size();
    }

    bool showExposed()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

// The sample node and a window whose host list names it.
struct NodeWindow
{
    tools::SampleNode node{test::instantSampleNode()};
    WindowFixture f;

    bool start()
    {
        return node.listen()
            && f.writeSettings("[DXCluster]\nHost=127.0.0.1:" + QByteArray::number(node.port())
                               + "\n[Station]\nMycall=G0TST\n")
            && f.showExposed();
    }
};
} // namespace

// QObject::receivers is protected; a derived class's using-declaration lends it out.
struct Receivers : QObject
{
    using QObject::receivers;
};

class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // "View" > "Columns" shows an added column on every grid, keeps it in the settings, and the
    // page files carry the columns shown.
    void addedColumnsShowOnEveryGrid()
    {
        WindowFixture f;
        QVERIFY(f.writeSettings("[Station]\nMycall=G0TST\n[Columns]\nSNR=1\n"));
        QVERIFY(f.showExposed());
        const auto views = f.window.findChildren<SpotGridView *>();
        QCOMPARE(views.size(), 15);
        const int mode = int(GridColumn::Mode);
        const int snr = int(GridColumn::SNR);
        for (SpotGridView *view : views) {
            QVERIFY(!view->isColumnHidden(snr));
            QVERIFY(view->isColumnHidden(mode));
        }
        auto *item = f.window.findChild<QAction *>(QStringLiteral("ColumnMode"));
        QVERIFY(item);
        QVERIFY(item->isCheckable());
        item->trigger();
        QVERIFY(f.core.settings().columnsShown[0]);
        for (SpotGridView *view : views)
            QVERIFY(!view->isColumnHidden(mode));
        f.core.intake().takeBytes(
            "DX de LZ3CB-#:    7018.20  RW1M         CW    10 dB  18 WPM  CQ      0649Z\r\n");
        const SpotGrid &all = f.core.grids().allGrid;
        QCOMPARE(all.cell(mode, 1), QStringLiteral("CW"));
        QVERIFY(all.csvBytes().startsWith(",\"Who heard it\",\"DX Frequency\",\"DX Call\",Comments,GMT,Grid,MHz,,Mode,SNR\r\n"));
        item->trigger();
        for (SpotGridView *view : views)
            QVERIFY(view->isColumnHidden(mode));
        QVERIFY(all.csvBytes().startsWith(",\"Who heard it\",\"DX Frequency\",\"DX Call\",Comments,GMT,Grid,MHz,,SNR\r\n"));
    }

    // The whole program, core and main window, leaves no request along the spot path unanswered.
    void wholeProgramSetsEveryHook()
    {
        WindowFixture f;
        const auto answered = [](const QObject &sender, QMetaMethod signal) {
            const QByteArray name = QByteArray::number(QSIGNAL_CODE) + signal.methodSignature();
            return (sender.*(&Receivers::receivers))(name.constData()) > 0;
        };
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
        };
        for (const auto &[sender, signal] : requests)
            QVERIFY2(answered(*sender, signal), signal.methodSignature().constData());
        // Enter in the DX alert panel's frequency box reaches the criteria.
        f.core.criteriaEditor().textChanged(CriterionBox::Frequency, QStringLiteral("14074.5"));
        auto *frequency = f.window.findChild<QComboBox *>(QStringLiteral("ComboBoxfrequency1"));
        QVERIFY(frequency);
        QTest::keyClick(frequency->lineEdit(), Qt::Key_Return);
        QCOMPARE(f.core.criteria().DXFreqstr, QStringLiteral("14074.5"));
    }

    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void showsTheEighteenPagesAndFedLines()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        ClusterCore &core = f.core;
        MainWindow &window = f.window;

        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("TabbedNotebook1"));
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 18);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Terminal"));
        QCOMPARE(tabs->tabText(17), QStringLiteral("Micro"));
        QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("StringGridall"));
        QCOMPARE(tabs->widget(10)->objectName(), QStringLiteral("stringgridspottercall"));
        QCOMPARE(tabs->widget(15)->objectName(), QStringLiteral("MemoWWV"));
        QCOMPARE(tabs->widget(14)->objectName(), QStringLiteral("memoTo"));
        QVERIFY(window.findChild<QPlainTextEdit *>(QStringLiteral("Memo1")));

        core.intake().takeBytes(
            "DX de G0TST:     14025.0  JA1XYZ       cq test tnx                    1038Z JO62\a\a\r\n"
            "WWV de VE7CC <12>:   SFI=113, A=18, K=2\r\n"
            "To ALL de DL5ML: hello\r\n"
            "DX de DL0TST:     7074.0  K1ABC        FT8                            1039Z\r\n");

        auto *terminal = window.findChild<TextLinesView *>(QStringLiteral("incoming2"));
        auto *wwv = window.findChild<TextLinesView *>(QStringLiteral("MemoWWV"));
        auto *calls = window.findChild<QAbstractItemView *>(QStringLiteral("ListBox1"));
        auto *spotters = window.findChild<QAbstractItemView *>(QStringLiteral("ListBox2"));
        auto *callsCount = window.findChild<QLabel *>(QStringLiteral("Label2"));
        auto *all = window.findChild<QTableView *>(QStringLiteral("StringGridall"));
        QVERIFY(terminal && wwv && calls && spotters && callsCount && all);
        QCOMPARE(terminal->lineCount(), 4);
        wwv->selectAll();
        QCOMPARE(wwv->selectedText(), QStringLiteral("WWV de VE7CC <12>:   SFI=113, A=18, K=2"));
        QTRY_COMPARE(tabs->tabText(1), QStringLiteral("All [2]"));
        QCOMPARE(tabs->tabText(14), QStringLiteral("To [1]"));
        QTRY_COMPARE(callsCount->text(), QStringLiteral("2"));
        QCOMPARE(calls->model()->index(0, 0).data().toString(), QStringLiteral("JA1XYZ"));
        QTRY_COMPARE(calls->currentIndex().data().toString(), QStringLiteral("K1ABC"));
        QVERIFY(all->isRowHidden(0));
        QVERIFY(all->isColumnHidden(7));
        QCOMPARE(all->model()->index(2, 3).data().toString(), QStringLiteral("K1ABC"));

        // Selecting a cell records the call for the menu commands.
        all->setCurrentIndex(all->model()->index(1, 3));
        QCOMPARE(core.grids().GridCall, QStringLiteral("JA1XYZ"));
        QCOMPARE(core.grids().whichgrid, &core.grids().allGrid);
    }

    // Text found in the terminal stays in sight and selected while lines keep coming; scrolled back
    // to the end, the terminal follows again.
    void foundTextHoldsTheTerminal()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        auto *terminal = f.window.findChild<TextLinesView *>(QStringLiteral("incoming2"));
        QVERIFY(terminal);
        QByteArray lines;
        for (int i = 0; i < 300; ++i)
            lines += "line " + QByteArray::number(i) + " <DL0TST>: text\r\n";
        f.core.intake().takeBytes(lines);
        QTRY_COMPARE(terminal->firstVisibleLine() + terminal->visibleLineCount(), 300);
        Q_EMIT f.core.commands().foundInTerminal(10, 0, 7);
        QCOMPARE(f.window.tabs()->currentIndex(), int(Page::Terminal));
        QCOMPARE(terminal->selectedText(), QStringLiteral("line 10"));
        QSignalSpy ticks(f.window.findChild<RefreshTicker *>(), &RefreshTicker::tick);
        f.core.intake().takeBytes("one more\r\n");
        QVERIFY(ticks.wait());
        QCOMPARE(terminal->lineCount(), 301);
        QVERIFY(terminal->firstVisibleLine() <= 10 && 10 < terminal->firstVisibleLine() + terminal->visibleLineCount());
        terminal->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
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
        auto *terminal = window.findChild<TextLinesView *>(QStringLiteral("incoming2"));
        QVERIFY(terminal);
        QByteArray lines;
        for (int i = 0; i < 500; ++i)
            lines += "line " + QByteArray::number(i) + " <DL0TST>: text\r\n";
        core.intake().takeBytes(lines);
        QTRY_COMPARE(terminal->firstVisibleLine() + terminal->visibleLineCount(), 500);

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
        QTest::mouseMove(terminal->viewport(), QPoint(2, int(fm.height() * 1.5)));
        QCOMPARE(terminal->selectedText(), QStringLiteral("line %1 <DL0TST>: text\n").arg(first));
    }

    // Leaving the terminal lets it follow the node again from its last line; leaving "WWV/WCY"
    // brings its last line into sight.
    void leavingTextViewsScrollsToTheEnd()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        auto *terminal = f.window.findChild<TextLinesView *>(QStringLiteral("incoming2"));
        auto *wwv = f.window.findChild<TextLinesView *>(QStringLiteral("MemoWWV"));
        QVERIFY(terminal && wwv);
        QByteArray lines;
        for (int i = 0; i < 300; ++i)
            lines += "line " + QByteArray::number(i) + "\r\nWWV de VE7CC <18>: SFI=150 " + QByteArray::number(i) + "\r\n";
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(terminal->viewport(), &enter);
        QVERIFY(f.core.switches().Pause_Flag2);
        f.core.intake().takeBytes(lines);
        f.window.tabs()->setCurrentIndex(int(Page::WWV));
        QTRY_VERIFY(wwv->lineCount() == 300);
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

    void sidePanelFollowsItsSettings_data()
    {
        QTest::addColumn<QByteArray>("settings");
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
        auto *splitter = f.window.findChild<QSplitter *>(QStringLiteral("Splitter2"));
        auto *panel = f.window.findChild<QWidget *>(QStringLiteral("GroupBox18"));
        QVERIFY(splitter && panel);
        QCOMPARE(splitter->indexOf(panel), place);
        QCOMPARE(panel->isVisible(), shown);
    }

    // A datagram from a sibling and a connection being opened take the keyboard focus away.
    void siblingsAndConnectingTakeTheFocus()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.window.activateWindow();
        auto *typing = f.window.findChild<QLineEdit *>(QStringLiteral("Memo1Edit"));
        QVERIFY(typing);
        typing->setFocus();
        QTRY_VERIFY(typing->hasFocus());
        f.core.link().takeDatagram("KYVLog,KYVCluster,0,ON\r\n");
        QVERIFY(!typing->hasFocus());
        typing->setFocus();
        f.core.controls().chosenHost = QStringLiteral("127.0.0.1:1");
        f.core.settings().Mycall = QStringLiteral("G0TST");
        f.core.cluster().Connect();
        QVERIFY(!typing->hasFocus());
    }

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
        QCOMPARE(f.core.settings().Mycall, QStringLiteral("G0TST-2"));
        QCOMPARE(f.setUp.declined, 0);
        QCOMPARE(f.core.controls().hostList, QStringList{QStringLiteral("localhost:7300")});
        QTRY_COMPARE(f.window.tabs()->tabText(16), QStringLiteral("G0TST"));
        QCOMPARE(f.window.tabs()->tabText(6), QStringLiteral("IOTA"));
        QCOMPARE(f.window.size(), QSize(720, 480));
        QVERIFY(!f.window.aboutBox()->isVisible());

        // Cancel keeps the program running and writes nothing.
        f.core.settings().portLog = QStringLiteral("7001");
        QTimer::singleShot(0, [&] { QTRY_VERIFY(f.prompt.isVisible()); f.prompt.reject(); });
        QVERIFY(!f.window.close());
        QVERIFY(f.window.isVisible());
        QVERIFY(!ini.open(QIODevice::ReadOnly) || !ini.readAll().contains("7001"));
        ini.close();

        QTimer::singleShot(0, [&] { QTRY_VERIFY(f.prompt.isVisible()); f.prompt.accept(); });
        QVERIFY(f.window.close());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray saved = ini.readAll();
        QVERIFY(saved.contains("PortLog=7001\r\n"));
        QVERIFY(saved.contains("Mycall=G0TST-2\r\n"));
        // The window comes back where it was.
        QVERIFY(saved.contains("width=720\r\n"));
        QVERIFY(saved.contains("top=40\r\n") && saved.contains("left=60\r\n"));
        QVERIFY(QFile::exists(f.core.filePath(QStringLiteral("AlercallsFile.txt"))));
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
            return box ? box->text() : QStringLiteral("(missing)");
        };
        QCOMPARE((QStringList{text("CheckBox13"), text("CheckBox15"), text("CheckBox14"), text("CheckBox8")}),
                 (QStringList{"JA", "DL", "G0ABC", "FT8"}));

        QVERIFY(f.writeSettings("[Station]\nMycall=G0TST\n[DXCluster]\nDX px=VK\nLook for text=IOTA\n"));
        QVERIFY(f.core.settingsEditor().Load());
        auto *px = f.window.findChild<QLineEdit *>(QStringLiteral("Edit3"));
        auto *lookFor = f.window.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
        QVERIFY(px && lookFor);
        QCOMPARE(px->text(), QStringLiteral("VK"));
        QCOMPARE(lookFor->currentText(), QStringLiteral("IOTA"));
        QCOMPARE(text("CheckBox13"), QStringLiteral("VK"));
        QTRY_COMPARE(f.window.tabs()->tabText(int(Page::LookFor)), QStringLiteral("IOTA"));
        QTRY_COMPARE(f.window.tabs()->tabText(int(Page::DXpx)), QStringLiteral("VK"));

        f.core.settingsEditor().setMycall(QStringLiteral("n0new"));
        QCOMPARE(f.window.windowTitle(), QStringLiteral("N0NEW's KYV Cluster v  6.3.3"));
    }

    void sessionEndClosesWithoutAsking()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.settings().Mycall = QStringLiteral("K1ABC");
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
        test::Peer peer;
        WindowFixture f;
        QVERIFY(f.writeSettings("[UDP]\nSend enabled=1\nPortLog=" + peer.port().toLatin1() + "\nPortradio="
                                + peer.port().toLatin1() + "\nportLink=" + peer.port().toLatin1() + "\n"));
        f.core.settings().Portcontest = peer.port();
        QVERIFY(f.showExposed());
        // The band selectors take over their bands first, each telling the contest program the tabs.
        QTRY_COMPARE_WITH_TIMEOUT(peer.bodies().size(), 6, 3000);
        QVERIFY(peer.bodies()[0].startsWith(QStringLiteral("KYVContest,8,T,18,")));
        QVERIFY(peer.bodies()[1].startsWith(QStringLiteral("KYVContest,8,T,18,")));
        QCOMPARE(peer.bodies().mid(2), (QStringList{"KYVLog,0,HELLO", "KYVContest,0,HELLO", "KYVRadio,0,HELLO",
                                                    "KYVLink,0,HELLO"}));
        QSignalSpy finished(&f.window, &MainWindow::finished);
        f.window.closeWithoutAsking();
        QVERIFY(!f.window.isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 4000);
        QCOMPARE(peer.bodies().mid(6), (QStringList{"KYVLog,0,OFF", "KYVRadio,0,OFF", "KYVLink,0,OFF", "KYVContest,0,OFF"}));
    }

    void lanLinkBoxesFollowTheSiblings()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        auto *log = f.window.findChild<QLineEdit *>(QStringLiteral("Editkyvlog"));
        QVERIFY(log);
        QCOMPARE(log->text(), QStringLiteral("L"));
        QCOMPARE(log->palette().color(QPalette::Base), QColor(Qt::red));
        f.core.link().takeDatagram("KYVLog,KYVCluster,0,ON");
        QCOMPARE(log->palette().color(QPalette::Base), QColor(0, 255, 0));
        QTest::keyClicks(log, QStringLiteral("x"));
        QCOMPARE(log->text(), QStringLiteral("L"));
        auto *rig = f.window.findChild<QLineEdit *>(QStringLiteral("EditHamlib"));
        QVERIFY(rig);
        QCOMPARE(rig->text(), QStringLiteral("H"));
        QCOMPARE(rig->palette().color(QPalette::Base), QColor(Qt::red));
        Q_EMIT f.core.rig().stateChanged(true);
        QCOMPARE(rig->palette().color(QPalette::Base), QColor(0, 255, 0));
    }

    void listenerPortTakenAsksWhetherToGoOn_data()
    {
        QTest::addColumn<bool>("endProgram");
        QTest::newRow("Run without the station link") << false;
        QTest::newRow("Quit") << true;
    }
    void listenerPortTakenAsksWhetherToGoOn()
    {
        QFETCH(bool, endProgram);
        QUdpSocket taken;
        QVERIFY(taken.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress));
        WindowFixture f;
        // Sending on, with a connection under way: its notices wait in the queue when the answer comes.
        test::Peer peer;
        QTcpServer node;
        QVERIFY(node.listen(QHostAddress::LocalHost));
        const QByteArray settings = "[UDP]\nSend enabled=1\nPortCluster=" + QByteArray::number(taken.localPort())
            + "\nPortLog=" + peer.port().toLatin1() + "\n[DXCluster]\nAuto Connect=1\nHost=127.0.0.1:"
            + QByteArray::number(node.serverPort()) + "\n[Station]\nMycall=G0TST\n";
        QVERIFY(f.writeSettings(settings));
        QSignalSpy finished(&f.window, &MainWindow::finished);
        QString asked;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(f.prompt.isVisible());
            asked = f.prompt.findChild<QLabel *>(QStringLiteral("LabelMessage"))->text();
            const auto *button = f.prompt.findChild<QPushButton *>(QLatin1String(endProgram ? "Btnok" : "BitBtn1"));
            QCOMPARE(button->text(), QLatin1String(endProgram ? "Quit" : "Run without the station link"));
            QTest::mouseClick(const_cast<QPushButton *>(button), Qt::LeftButton);
        });
        f.window.show();
        QCOMPARE(asked, QStringLiteral("Initializing UDP port %1: the address is in use \u2014 is another copy running?")
                            .arg(taken.localPort()));
        if (endProgram) {
            QTRY_COMPARE(finished.count(), 1);
            QFile ini(f.core.settingsFilePath());
            QVERIFY(ini.open(QIODevice::ReadOnly));
            QCOMPARE(ini.readAll(), settings); // nothing saved
        } else {
            // What the answer queued has run by the time a call queued after it runs.
            bool queuedRan = false;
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
        f.core.settings().PortCluster = QString::number(taken.localPort());
        SignalCloser closer;
        QObject::connect(&closer, &SignalCloser::closeRequested, &f.window, &MainWindow::closeWithoutAsking);
        QSignalSpy finished(&f.window, &MainWindow::finished);
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(f.prompt.isVisible());
            ::raise(SIGTERM);
        });
        QElapsedTimer clock;
        clock.start();
        f.window.show();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 3000);
        QVERIFY(clock.elapsed() < 3000);
        QVERIFY(!f.prompt.isVisible());
        QVERIFY(QFile::exists(f.core.settingsFilePath()));
    }

    void callsSpottedClickTakesTheCall()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.intake().takeBytes("DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n");
        auto *calls = f.window.findChild<QAbstractItemView *>(QStringLiteral("ListBox1"));
        QVERIFY(calls);
        f.core.spot().His_call.clear();
        const QRect cell = calls->visualRect(calls->model()->index(0, 0));
        QTest::mouseClick(calls->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(f.core.spot().His_call, QStringLiteral("JA1XYZ"));
    }

    // A click on a notification: the spot's page in front, the newest row of its call selected.
    void notificationClickSelectsTheRow()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.criteria().alertCalls.add(QStringLiteral("JA1XYZ"));
        f.core.intake().takeBytes(
            "DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n"
            "DX de G0TST:     14030.0  K1ABC        cq                             1038Z\r\n"
            "DX de G0TST:      7025.0  JA1XYZ       cq                             1039Z\r\n"
            "DX de G0TST:     14031.0  K1ABC        cq                             1039Z\r\n");
        Q_EMIT f.core.notifications().rowWanted(Page::AlertCalls, QStringLiteral("JA1XYZ"));
        auto *tabs = f.window.findChild<QTabWidget *>(QStringLiteral("TabbedNotebook1"));
        QVERIFY(tabs);
        QCOMPARE(tabs->currentIndex(), int(Page::AlertCalls));
        const auto *view = qobject_cast<const SpotGridView *>(
            [&]() -> QWidget * {
                for (auto *v : f.window.findChildren<SpotGridView *>()) {
                    if (&v->grid() == &f.core.grids().alertCallGrid)
                        return v;
                }
                return nullptr;
            }());
        QVERIFY(view);
        QCOMPARE(view->currentIndex().row(), 2);
        QCOMPARE(view->currentIndex().data().toString(), QStringLiteral("JA1XYZ"));
        // Spots that come after keep the row in sight, and its repeats take the choice along to
        // the newest end.
        for (int i = 0; i < 100; ++i)
            f.core.intake().takeBytes(
                "DX de G0TST:     14025.0  JA1XYZ       cq                             1040Z\r\n"
                "DX de DL0TST:     7025.1  JA1XYZ       cq                             1040Z\r\n");
        Q_EMIT f.window.findChild<RefreshTicker *>()->tick();
        QVERIFY(!view->isFollowing());
        QVERIFY(view->viewport()->rect().intersects(view->visualRect(view->currentIndex())));
        QCOMPARE(view->currentIndex().siblingAtColumn(int(GridColumn::Frequency)).data().toString(), QStringLiteral("7025.1"));
    }

    // A cell of the band activity shows "All" with only that band's spots of that hour, until
    // the mark naming them is clicked.
    void bandActivityShowsAnHoursSpots()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        const auto spot = [&f](int hour, const char *line) {
            f.clock.now = QDateTime(QDate(2026, 12, 15), QTime(hour, 30), Qt::UTC);
            f.core.intake().takeBytes(line);
        };
        spot(9, "DX de G0TST:      7025.0  JA1XYZ       cq                             0930Z\r\n");
        spot(10, "DX de G0TST:      7026.0  K1ABC        cq                             1030Z\r\n");
        spot(10, "DX de G0TST:     14025.0  DL1AB        cq                             1030Z\r\n");
        auto *activity = f.window.findChild<BandActivityWindow *>(QStringLiteral("FormBandActivity"));
        QVERIFY(activity);
        activity->show();
        auto *hours = activity->findChild<HeatMap *>(QStringLiteral("HeatMapHours"));
        QVERIFY(hours);
        int fortyMetres = -1;
        for (int row = 0; row < 20 && fortyMetres < 0; ++row) {
            if (hours->count(row, 23) == 1 && hours->count(row, 22) == 1)
                fortyMetres = row;
        }
        QVERIFY(fortyMetres >= 0); // one 40 m spot in this hour and one in the hour before
        QSignalSpy chosen(activity, &BandActivityWindow::hourChosen);
        QPoint cell;
        for (int y = 0; y < hours->height() && cell.isNull(); ++y) {
            if (hours->cellAt(QPoint(hours->width() - 3, y)) == QPoint(23, fortyMetres))
                cell = QPoint(hours->width() - 3, y);
        }
        QTest::mouseClick(hours, Qt::LeftButton, {}, cell);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0][0].toInt(), bandPlanIndexOf(7.0));
        QCOMPARE(chosen[0][1].toUInt(), quint32(QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC).toSecsSinceEpoch()));
        SpotGridView *all = nullptr;
        for (auto *v : f.window.findChildren<SpotGridView *>()) {
            if (&v->grid() == &f.core.grids().allGrid)
                all = v;
        }
        QVERIFY(all);
        QTRY_VERIFY(all->isFiltered());
        QStringList shown;
        for (int r = 1; r < all->grid().rowCount() - 1; ++r) {
            if (!all->isRowHidden(r))
                shown << all->grid().cell(int(GridColumn::Call), r);
        }
        QCOMPARE(shown, QStringList{QStringLiteral("K1ABC")});
        // The view lays the rows out again: the one kept is the top row in sight.
        QTRY_COMPARE(all->grid().cell(int(GridColumn::Call), all->rowAt(1)), QStringLiteral("K1ABC"));
        auto *mark = all->findChild<QPushButton *>(QStringLiteral("FilterMark"));
        QVERIFY(mark && mark->isVisible());
        QVERIFY(mark->text().startsWith(QStringLiteral("40m, 10:00")));
        mark->click();
        QVERIFY(!all->isFiltered());
        QVERIFY(!all->isRowHidden(1));
    }

    // The button row follows the session: connect to the sample node, log in by itself, log off.
    void buttonRowFollowsTheSession()
    {
        NodeWindow n;
        QVERIFY(n.start());
        tools::SampleNode &node = n.node;
        WindowFixture &f = n.f;
        auto *connectButton = f.window.findChild<QPushButton *>(QStringLiteral("TBconnect"));
        auto *disconnectButton = f.window.findChild<QPushButton *>(QStringLiteral("TBdisconnect"));
        auto *logOff = f.window.findChild<QPushButton *>(QStringLiteral("SpeedButton3"));
        auto *showDx = f.window.findChild<QPushButton *>(QStringLiteral("tbshdx"));
        QVERIFY(connectButton && disconnectButton && logOff && showDx);
        QVERIFY(connectButton->isVisible());
        QVERIFY(!disconnectButton->isVisible());
        QVERIFY(!showDx->isEnabled());
        QCOMPARE(showDx->text(), QStringLiteral("SH/DX"));
        f.core.settings().flag_DXClusterAutoconnect = true;
        QTest::mouseClick(connectButton, Qt::LeftButton);
        QTRY_VERIFY(disconnectButton->isVisible());
        QVERIFY(!connectButton->isVisible());
        QTRY_COMPARE(node.userCount(), 1);
        QTRY_VERIFY(!f.core.terminalText().lines().filter(QStringLiteral("Hello G0TST")).isEmpty());
        QVERIFY(showDx->isEnabled());
        auto *status = f.window.findChild<QLabel *>(QStringLiteral("SessionStatus"));
        QTRY_COMPARE(status->text(), QStringLiteral("Logged in to 127.0.0.1:") + QString::number(node.port()) + " (DXSpider) as G0TST");

        // A typo corrected with Backspace reaches the node as the corrected line; Up recalls it.
        auto *edit = f.window.findChild<QLineEdit *>(QStringLiteral("Memo1Edit"));
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("sh/ux"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), QString());
        QTRY_VERIFY(!f.core.terminalText().lines().filter(QStringLiteral("Callsigns connected")).isEmpty());
        QVERIFY(f.core.terminalText().lines().filter(QStringLiteral("Invalid")).isEmpty());
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("sh/u"));
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(edit->text(), QString());
        QTest::mouseClick(logOff, Qt::LeftButton);
        QTRY_VERIFY(connectButton->isVisible());
        auto *info = f.window.findChild<QLabel *>(QStringLiteral("InfoLabel"));
        QTRY_COMPARE(info->text(), QStringLiteral("Disconnected"));
        QVERIFY(info->font().bold());

        // Waiting to retry, the session can be stopped: Disconnect shows, commands wait.
        node.goDown();
        QTest::mouseClick(connectButton, Qt::LeftButton);
        QTRY_VERIFY(status->text().endsWith(QStringLiteral("retrying in 5 s")));
        QVERIFY(disconnectButton->isVisible() && logOff->isVisible() && !connectButton->isVisible());
        QVERIFY(!showDx->isEnabled());
        QCOMPARE(showDx->toolTip(), QStringLiteral("Available once logged in to the cluster"));
        QTest::mouseClick(disconnectButton, Qt::LeftButton);
        QVERIFY(connectButton->isVisible() && !disconnectButton->isVisible());
        QCOMPARE(status->text(), QStringLiteral("Disconnected"));
    }

    // A grid follows its newest row only while its end is in sight; otherwise it stays where
    // the operator put it and the "<n> new" mark leads back to the end.
    void gridStaysWhereTheOperatorReads()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        auto *all = f.window.findChild<SpotGridView *>(QStringLiteral("StringGridall"));
        auto *ticker = f.window.findChild<RefreshTicker *>();
        QVERIFY(all && ticker);
        f.window.tabs()->setCurrentWidget(all);
        const auto feed = [&f](int from, int count) {
            QByteArray block;
            for (int i = from; i < from + count; ++i)
                block += "DX de G0TST:     14025.0  K" + QByteArray::number(i) + "AA         cq   1038Z\r\n";
            f.core.intake().takeBytes(block);
        };
        QScrollBar *bar = all->verticalScrollBar();
        feed(0, 100);
        QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());

        bar->setValue(0);
        QVERIFY(!all->isFollowing());
        feed(100, 3);
        auto *mark = all->findChild<QPushButton *>(QStringLiteral("NewRowsMark"));
        QVERIFY(mark);
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->text(), QStringLiteral("3 new"));
        QSignalSpy ticks(ticker, &RefreshTicker::tick);
        feed(103, 2);
        QVERIFY(ticks.wait());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(mark->text(), QStringLiteral("5 new"));

        QTest::mouseClick(mark, Qt::LeftButton);
        QVERIFY(!mark->isVisible());
        QVERIFY(all->isFollowing());
        feed(105, 20);
        QTRY_VERIFY(bar->value() == bar->maximum());

        // Going back to the end by hand follows again and drops the mark.
        bar->setValue(0);
        feed(125, 1);
        QVERIFY(mark->isVisible());
        QTest::keyClick(all, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(!mark->isVisible());
        QVERIFY(all->isFollowing());
    }

    // A click on the current cell of one grid after using another records that grid's call.
    void everyCellClickRecordsTheSelection()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.intake().takeBytes("DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n");
        f.core.grids().addRow(f.core.grids().lookForGrid, f.core.grids().allGrid.row(1));
        f.core.intake().takeBytes("DX de G0TST:      7025.0  K1ABC        cq                             1039Z\r\n");
        auto *all = f.window.findChild<SpotGridView *>(QStringLiteral("StringGridall"));
        auto *lookFor = f.window.findChild<SpotGridView *>(QStringLiteral("StringGridlookfor"));
        QVERIFY(all && lookFor);
        const auto click = [&f](SpotGridView *view, int row) {
            f.window.tabs()->setCurrentWidget(view);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(view->model()->index(row, 3)).center());
        };
        click(all, 2);
        QCOMPARE(f.core.grids().GridCall, QStringLiteral("K1ABC"));
        click(lookFor, 1);
        QCOMPARE(f.core.grids().GridCall, QStringLiteral("JA1XYZ"));
        QCOMPARE(f.core.grids().whichgrid, &f.core.grids().lookForGrid);
        click(all, 2);
        QCOMPARE(f.core.grids().GridCall, QStringLiteral("K1ABC"));
        QCOMPARE(f.core.grids().whichgrid, &f.core.grids().allGrid);
    }

    // A right click on a grid's call offers the copy into a criterion, which rebuilds its page.
    void gridMenuCopiesACallIntoACriterion()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.intake().takeBytes("DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n");
        auto *all = f.window.findChild<SpotGridView *>(QStringLiteral("StringGridall"));
        f.window.tabs()->setCurrentWidget(all);
        const QRect spotter = all->visualRect(all->model()->index(1, int(GridColumn::WhoHeardIt)));
        QTimer::singleShot(0, this, [] {
            QTRY_VERIFY(QApplication::activePopupWidget());
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction *copy = menu->findChild<QAction *>(QStringLiteral("Spotercall1"));
            QVERIFY(copy);
            copy->trigger();
            menu->close();
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, spotter.center(), all->viewport()->mapToGlobal(spotter.center()));
        QApplication::sendEvent(all->viewport(), &click);
        QTRY_COMPARE(f.core.criteria().Spotter_Call, QStringLiteral("G0TST"));
        QCOMPARE(f.core.grids().spotterCallGrid.rowCount(), 3);
        auto *box = f.window.findChild<QLineEdit *>(QStringLiteral("Editspotter_call"));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("G0TST"));
    }

    // With Debug off, no page shows the debug columns: not after a switch from grids set up while
    // it was on, nor after a sort or a grid cleared.
    void debugColumnsStayHidden()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.intake().takeBytes("DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n");
        const QList<SpotGridView *> views = f.window.findChildren<SpotGridView *>();
        QCOMPARE(views.size(), 15);
        for (SpotGridView *view : views)
            view->grid().setDebugColumnWidths(true);
        f.core.settings().Flag_debug = false;
        const auto debugHidden = [](SpotGridView *view) {
            return view->isColumnHidden(int(GridColumn::MHz)) && view->isColumnHidden(int(GridColumn::Digital));
        };
        QTabWidget *tabs = f.window.tabs();
        for (SpotGridView *view : views) {
            // A page is the grid itself or the sheet that holds it beside its panel.
            const int page = tabs->indexOf(view) >= 0 ? tabs->indexOf(view) : tabs->indexOf(view->parentWidget());
            QVERIFY(page > 0);
            tabs->setCurrentIndex(page);
            QVERIFY2(debugHidden(view), qPrintable(view->objectName()));
        }
        auto *all = f.window.findChild<SpotGridView *>(QStringLiteral("StringGridall"));
        f.window.tabs()->setCurrentWidget(all);
        f.core.grids().sortGrid(&f.core.grids().allGrid, 3);
        QVERIFY(debugHidden(all));
        f.core.grids().allGrid.clearRows();
        QVERIFY(debugHidden(all));
        QVERIFY(!all->isColumnHidden(int(GridColumn::Call)));
    }

    // The grid font goes by its size in points when a pixel height is stored as well.
    void gridFontTakesItsSize()
    {
        WindowFixture f;
        QVERIFY(f.writeSettings("[DXCluster]\nGrid Font.name=DejaVu Sans Mono\nGrid Font.height=-11\nGrid Font.size=14\n"));
        QVERIFY(f.showExposed());
        auto *all = f.window.findChild<SpotGridView *>(QStringLiteral("StringGridall"));
        QVERIFY(all);
        QCOMPARE(all->font().pointSize(), 14);
    }

    // Keys and the tab bar's arrows turn the pages whatever has the focus, as a click on the tab
    // would: the page's box colour back, "Autoswitch tabs" off under autoreset, the tab list sent.
    void keysAndArrowsSwitchPages_data()
    {
        QTest::addColumn<QKeyCombination>("key");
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
        tabs->setCurrentIndex(5);
        auto *edit = f.window.findChild<QLineEdit *>(QStringLiteral("Memo1Edit"));
        QVERIFY(edit);
        edit->setFocus();
        f.core.tabs().autoSwitchReset = f.core.tabs().autoSwitchTabs = true;
        f.core.marks().setColour(CriterionBox::LookFor, clLime);
        QSignalSpy tabList(&f.core.criteriaEditor(), &CriteriaEditor::tabListChanged);
        QTest::keyClick(edit, key.key(), key.keyboardModifiers());
        QCOMPARE(tabs->currentIndex(), 5 + by);
        QCOMPARE(tabList.count(), 1);
        QVERIFY(!f.core.tabs().autoSwitchTabs);
        QCOMPARE(f.core.marks().colour(CriterionBox::LookFor), by > 0 ? clWindow : clLime);
        tabs->setCurrentIndex(0);
        QTest::keyClick(edit, key.key(), key.keyboardModifiers());
        QCOMPARE(tabs->currentIndex(), by > 0 ? 1 : 17);
    }

    // The common actions have keys that work from anywhere in the window, shown in the menus.
    void keysRunTheCommonActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("outgoing line") << "Gotooutgoing1" << QKeyCombination(Qt::CTRL, Qt::Key_L);
        QTest::newRow("alert calls") << "Gotoalertcalls1" << QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_A);
        QTest::newRow("settings") << "Settings1" << QKeyCombination(Qt::CTRL, Qt::Key_Comma);
        QTest::newRow("save all") << "SaveAll1" << QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_S);
        QTest::newRow("connect, disconnect") << "Connect1" << QKeyCombination(Qt::Key_F9);
    }

    void keysRunTheCommonActions()
    {
        QFETCH(QString, action);
        QFETCH(QKeyCombination, key);
        NodeWindow n;
        QVERIFY(n.start());
        WindowFixture &f = n.f;
        auto *shown = f.window.findChild<QAction *>(action);
        QVERIFY(shown);
        QCOMPARE(shown->shortcut(), QKeySequence(key));
        const auto menus = shown->associatedObjects();
        QVERIFY(std::any_of(menus.begin(), menus.end(), [](QObject *o) {
            auto *menu = qobject_cast<QMenu *>(o);
            return menu && menu->menuAction()->isVisible();
        }));
        auto *terminal = f.window.findChild<TextLinesView *>(QStringLiteral("incoming2"));
        QVERIFY(terminal);
        terminal->setFocus();
        QTest::keyClick(terminal, key.key(), key.keyboardModifiers());
        if (action == u"Gotooutgoing1") {
            QCOMPARE(QApplication::focusWidget(), f.window.findChild<QLineEdit *>(QStringLiteral("Memo1Edit")));
        } else if (action == u"Gotoalertcalls1") {
            auto *box = f.window.findChild<QComboBox *>(QStringLiteral("ComboBoxalertcall"));
            QVERIFY(box);
            QVERIFY(box->hasFocus());
        } else if (action == u"Settings1") {
            auto *settings = f.window.findChild<QDialog *>(QStringLiteral("FormSettings"));
            QVERIFY(settings);
            QTRY_VERIFY(settings->isVisible());
        } else if (action == u"SaveAll1") {
            QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral("20* *")}, QDir::Files).size(), 18);
        } else {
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
        f.window.resize(500, 400);
        QVERIFY(f.showExposed());
        QTabWidget *tabs = f.window.tabs();
        auto *right = tabs->tabBar()->findChild<QToolButton *>(QStringLiteral("ScrollRightButton"));
        auto *left = tabs->tabBar()->findChild<QToolButton *>(QStringLiteral("ScrollLeftButton"));
        QVERIFY(right && left);
        QTRY_VERIFY(right->isVisible());
        tabs->setCurrentIndex(2);
        f.core.intake().takeBytes("DX de G0TST:     14025.0  JA1XYZ       cq                             1038Z\r\n");
        QTRY_COMPARE(tabs->tabText(1), QStringLiteral("All [1]"));
        QSignalSpy tabList(&f.core.criteriaEditor(), &CriteriaEditor::tabListChanged);
        QTest::mouseClick(right, Qt::LeftButton);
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
        auto *custom = f.window.findChild<QComboBox *>(QStringLiteral("Cbcustomcmd"));
        QVERIFY(custom);
        QCOMPARE(custom->toolTip(), QStringLiteral("Available once logged in to the cluster"));
        f.core.settings().flag_DXClusterAutoconnect = true;
        QTest::mouseClick(f.window.findChild<QPushButton *>(QStringLiteral("TBconnect")), Qt::LeftButton);
        QTRY_VERIFY(!f.core.terminalText().lines().filter(QStringLiteral("Hello G0TST")).isEmpty());
        QTRY_VERIFY(custom->isEnabled());
        QCOMPARE(custom->toolTip(), QStringLiteral("Command you use often, double click to transmit"));
        custom->setCurrentText(QStringLiteral("sh/u"));
        QTest::mouseDClick(custom->lineEdit(), Qt::LeftButton);
        QTRY_VERIFY(!f.core.terminalText().lines().filter(QStringLiteral("Callsigns connected")).isEmpty());
        QCOMPARE(custom->currentText(), QStringLiteral("SH/U"));

        // Only Enter, a double click or a choice from the list sends: leaving the box does not,
        // and Enter sends once.
        const auto sent = [&] { return n.node.received().count(QStringLiteral("SH/U")); };
        QTRY_COMPARE(sent(), 1);
        custom->setCurrentText(QStringLiteral("SH/DX N0CALL"));
        QLineEdit *line = custom->lineEdit();
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("SH/U"));
        f.window.findChild<QLineEdit *>(QStringLiteral("Memo1Edit"))->setFocus();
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

    // The "Sound" button shows and switches the setting, and follows a device that failed; the
    // Debug menu's alarm switches move each other.
    void soundSwitchesFollowTheCore()
    {
        WindowFixture f;
        QVERIFY(f.writeSettings("[Sounds]\n Active=1\n"));
        QVERIFY(f.showExposed());
        auto *sound = f.window.findChild<QPushButton *>(QStringLiteral("Button1"));
        QVERIFY(sound && sound->isVisible());
        QVERIFY(sound->isChecked());
        QTest::mouseClick(sound, Qt::LeftButton);
        QVERIFY(!f.core.settings().Flag_sound);
        QVERIFY(!sound->isChecked());
        QTest::mouseClick(sound, Qt::LeftButton);
        QVERIFY(f.core.settings().Flag_sound);
        f.core.sounds().setSoundOn(false);
        QVERIFY(!sound->isChecked());

        const auto action = [&](const char *name) {
            return f.window.findChild<QAction *>(QString::fromLatin1(name));
        };
        QAction *automatic = action("Autoaudioeventalarms1");
        QAction *length = action("Linelenght1");
        QAction *trace = action("Linenumbers1");
        QVERIFY(automatic && length && trace);
        QVERIFY(trace->isChecked());
        automatic->trigger();
        length->trigger();
        QVERIFY(f.core.switches().autoAlarms && f.core.switches().lineLengthSound);
        automatic->trigger();
        QVERIFY(!f.core.switches().lineLengthSound);
        QVERIFY(!length->isChecked());
        length->trigger();
        trace->trigger(); // the length sound follows the automatic alarms again
        QVERIFY(!f.core.switches().lineLengthTrace);
        QVERIFY(!f.core.switches().lineLengthSound && !length->isChecked());
    }

    // The menus come from one table: File saves every page; Find has its shortcut; a press on a grid makes it the target of "Clear", Esc there stops a playback.
    void menusAndGridEvents()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.intake().takeBytes("DX de G0TST:     14074.0  K1ABC        FT8                            1038Z\r\n");
        QCOMPARE(f.window.windowTitle(), QStringLiteral("CALLSIGN's KYV Cluster v  6.3.3")); // no settings file: the default call
        QCOMPARE(f.setUp.declined, 1); // a first run offers the settings
        const auto action = [&](const char *name) { return f.window.findChild<QAction *>(QString::fromLatin1(name)); };
        for (const char *name : {"Savetofile2", "Playback1", "SaveAll1", "Hide1", "Clearall1", "Stayontop1",
                                 "Autoswitchtabs1", "Resetallspotcounters1", "Spotcounters1", "About1", "WWFFAlert1",
                                 "LookupcallonQRZcom1", "Adjustsystemtime1", "QRZcom1", "URL1", "URL0", "On1", "Reset1"})
            QVERIFY2(action(name), name);
        QAction *find = action("Find1");
        QVERIFY(find);
        QCOMPARE(find->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
        QVERIFY(f.window.actions().contains(find));
        QVERIFY(!find->associatedObjects().isEmpty());

        action("SaveAll1")->trigger();
        QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral("20* *")}, QDir::Files).size(), 18);

        f.core.criteria().checkcommentstext = QStringLiteral("POTA");
        Q_EMIT f.window.findChild<QMenu *>(QStringLiteral("Scenarios1"))->aboutToShow();
        QCOMPARE(action("WWFFAlert1")->text(), QStringLiteral("POTA alert"));
        QVERIFY(!action("DXfreq1")->isChecked());
        action("DXfreq1")->trigger();
        QVERIFY(f.core.switches().DXfreq1);

        QVERIFY(action("Spotcounters1")->isChecked() == f.core.settings().flagcountspots);
        action("Spotcounters1")->trigger();
        QCOMPARE(action("Spotcounters1")->isChecked(), f.core.settings().flagcountspots);

        f.window.tabs()->setCurrentIndex(int(Page::DigitalMode));
        auto *grid = qobject_cast<SpotGridView *>(f.window.tabs()->currentWidget());
        QVERIFY(grid);
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(f.core.commands().tabtoclear, int(Page::DigitalMode));
        QFile recorded(f.dir.filePath(QStringLiteral("recorded.txt")));
        QVERIFY(recorded.open(QIODevice::WriteOnly) && recorded.write("DX de G0TST:     14025.0  JA1XYZ\n") > 0);
        recorded.close();
        QVERIFY(f.core.playback().start(recorded.fileName()));
        QTest::keyClick(grid, Qt::Key_Escape);
        QVERIFY(!f.core.playback().playing());
        QTimer::singleShot(0, [&] { QTRY_VERIFY(f.prompt.isVisible()); f.prompt.accept(); });
        action("Clearall1")->trigger();
        QCOMPARE(f.core.grids().allGrid.rowCount(), 2);
    }

    // A first start asks, then sets the station up in three boxes, each checked as typed, and
    // "Connect now" logs in to the node chosen.
    void firstStartSetsUpAndConnects()
    {
        tools::SampleNode node{test::instantSampleNode()};
        QVERIFY(node.listen());
        WindowFixture f;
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
        QVERIFY(call->text().isEmpty() && callProblem->text().isEmpty());
        QVERIFY(host->count() >= 5);
        QCOMPARE(nodeInfo->text(), host->itemData(0, Qt::ToolTipRole).toString());
        QVERIFY(!connectNow->isEnabled());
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
        QTest::mouseClick(connectNow, Qt::LeftButton);
        QVERIFY(!setup->isVisible());
        QTRY_VERIFY(f.core.session().loggedIn);
        QTRY_COMPARE(node.userCount(), 1);
        QCOMPARE(f.core.settings().Mygrid, QStringLiteral("JO01"));
        QCOMPARE(f.window.windowTitle(), QStringLiteral("G0TST's KYV Cluster v  6.3.3"));
        QCOMPARE(f.window.findChild<QComboBox *>(QStringLiteral("ComboBoxHost"))->currentText(), host->currentText());
    }

    // A call clicked on the band map fills the DX alert panel, and the panel shows though it was
    // hidden; the setting that keeps it stays as it was.
    void aBandMapClickShowsTheDxAlertPanel()
    {
        WindowFixture f;
        QVERIFY(f.writeSettings("[Band map]\nVisible=1\nBand=40\n"));
        QVERIFY(f.showExposed());
        auto *panel = f.window.findChild<QWidget *>(QStringLiteral("paneldxalert"));
        QVERIFY(panel && !panel->isVisible());
        f.core.intake().takeBytes("DX de G0TST:      7025.0  K1ABC        cq                             1038Z\r\n");
        auto *map = f.window.findChild<BandMapView *>();
        QVERIFY(map);
        QTRY_VERIFY(map->paints() > 0);
        map->repaint();
        const int y = int(map->yOf(7025.0));
        QPoint at;
        for (int x = 0; x < map->width() && at.isNull(); x += 4) {
            if (map->spotAt(QPoint(x, y)))
                at = QPoint(x, y);
        }
        QVERIFY(!at.isNull());
        QTest::mouseClick(map, Qt::LeftButton, {}, at);
        QTRY_VERIFY(panel->isVisible());
        auto *call = panel->findChild<QComboBox *>(QStringLiteral("ComboBoxcall"));
        QVERIFY(call);
        QCOMPARE(call->currentText(), QStringLiteral("K1ABC"));
        QVERIFY(!f.core.controls().DXAlert);
    }

    // F1 shows the shipped manual with its contents and a find box; every key the menus show is
    // in it.
    void manualOpensFindsAndCoversTheKeys()
    {
        WindowFixture f;
        f.core.setShippedFolder(QFileInfo(QStringLiteral(KYV_SOUNDS)).absolutePath());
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
        contents->setCurrentRow(int(headings.indexOf(QStringLiteral("The radio"))));
        QCOMPARE(text->textCursor().block().text(), QStringLiteral("The radio"));

        QTest::keyClicks(find, QStringLiteral("rigctld"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(text->textCursor().selectedText(), QStringLiteral("rigctld"));
        QVERIFY(found->text().isEmpty());
        find->clear();
        QTest::keyClicks(find, QStringLiteral("no such words"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(found->text(), QStringLiteral("not found"));

        const QString manual = text->toPlainText();
        for (const QAction *action : f.window.findChildren<QAction *>()) {
            for (const QKeySequence &key : action->shortcuts()) {
                // Shift+Tab arrives as Backtab; people call it Shift+Tab.
                const QString said = key.toString(QKeySequence::PortableText).replace(QStringLiteral("Backtab"), QStringLiteral("Tab"));
                QVERIFY2(manual.contains(said), qPrintable(said));
            }
        }
        QTest::keyClick(find, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
    }

    // Every control of the main window says what it does when the mouse rests on it.
    void everyControlHasAHint()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.announcer().setPanelShown(true);
        QStringList silent;
        for (QWidget *w : f.window.findChildren<QWidget *>()) {
            const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)
                || qobject_cast<QAbstractSpinBox *>(w)
                || (qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget())
                    && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()));
            // The tab bar's scroll arrows are Qt's own.
            if (!control || w->window() != &f.window || qobject_cast<QTabBar *>(w->parentWidget())
                || w->inherits("QTableCornerButton") || w->objectName().startsWith(u"qt_"))
                continue;
            bool hinted = false;
            for (QWidget *up = w; up && up != &f.window && !hinted; up = up->parentWidget())
                hinted = !up->toolTip().isEmpty();
            if (!hinted)
                silent << w->objectName() + u'(' + QString::fromLatin1(w->metaObject()->className()) + u')';
        }
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(u' ')));
    }

    // About names the home page the README names.
    void aboutNamesTheHomePage()
    {
        WindowFixture f;
        auto *link = f.window.aboutBox()->findChild<QLabel *>(QStringLiteral("Link"));
        QVERIFY(link);
        QVERIFY(link->text().contains(QStringLiteral("href=\"https://")));
        QFile readme(QFileInfo(QStringLiteral(KYV_SOUNDS)).dir().filePath(QStringLiteral("README.md")));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString page = link->text().section(u'"', 1, 1);
        QVERIFY(!page.contains(QStringLiteral("example")));
        QVERIFY2(QString::fromUtf8(readme.readAll()).contains(page), qPrintable(page));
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
        QVERIFY(f.writeSettings("[Station]\nMycall=G0TST\n[Second feed]\nEnabled=1\nHost=" + host + "\nLogin=G0TST-5\n"));
        QVERIFY(f.showExposed());
        QTRY_COMPARE(feed.received(), QStringList{QStringLiteral("G0TST-5")});
        auto *status = f.window.findChild<QLabel *>(QStringLiteral("FeedStatus"));
        QVERIFY(status);
        QTRY_VERIFY(status->isVisible());
        QCOMPARE(status->text(), QStringLiteral("Feed 2: on"));
        QCOMPARE(status->toolTip(), QStringLiteral("Feed 2 on ") + QString::fromLatin1(host) + QStringLiteral(" (DXSpider) as G0TST-5"));

        f.window.findChild<QAction *>(QStringLiteral("Settings1"))->trigger();
        auto *dialog = f.window.findChild<QDialog *>(QStringLiteral("FormSettings"));
        QVERIFY(dialog && QTest::qWaitForWindowExposed(dialog));
        auto *pages = dialog->findChild<QTabWidget *>(QStringLiteral("TabbedNotebook1"));
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->tabText(i) == u"Spots")
                pages->setCurrentIndex(i);
        }
        auto *enabled = dialog->findChild<QCheckBox *>(QStringLiteral("SecondFeedEnabled"));
        auto *hostBox = dialog->findChild<QLineEdit *>(QStringLiteral("SecondFeedHost"));
        QVERIFY(enabled && hostBox);
        QVERIFY(enabled->isChecked());
        QCOMPARE(hostBox->text(), QString::fromLatin1(host));
        QTRY_VERIFY(enabled->isVisible() && enabled->width() > 0);
        // On its box: the row is wider than the box and its caption.
        QTest::mouseClick(enabled, Qt::LeftButton, {}, QPoint(6, enabled->height() / 2));
        QVERIFY(!enabled->isChecked());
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
        QVERIFY(f.writeSettings("[DXCluster]\nHost=127.0.0.1:" + QByteArray::number(node.port())
                                + "\n[Station]\nMycall=G0TST\n[Spots]\nBackfill=0\n"));
        QVERIFY(f.showExposed());
        QTest::mouseClick(f.window.findChild<QPushButton *>(QStringLiteral("TBconnect")), Qt::LeftButton);
        auto *status = f.window.findChild<QLabel *>(QStringLiteral("SessionStatus"));
        QTRY_VERIFY(status->text().endsWith(QStringLiteral(" asks for your password: type it in the outgoing line")));
        auto *edit = f.window.findChild<QLineEdit *>(QStringLiteral("Memo1Edit"));
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("s3cret"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(node.received(), (QStringList{"G0TST", "s3cret"}));
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
        QTRY_COMPARE(status->text(), QStringLiteral("Logged in to 127.0.0.1:%1 (DXSpider) as G0TST").arg(node.port()));
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QString());
        QVERIFY(!f.window.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText().contains(u"s3cret"));
    }

    void quietFailuresShowInTheStatusBar()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        auto *notice = f.window.findChild<QLabel *>(QStringLiteral("StatusNotice"));
        QVERIFY(notice);
        QVERIFY(!notice->isVisible());
        f.core.sounds().setSoundOn(false);
        f.core.timers().setValue(EventTimers::Spin::CountdownSeconds, 1);
        f.core.timers().setCountdownArmed(true);
        f.core.timers().everySecond(QStringLiteral("1036"));
        QVERIFY(notice->isVisible());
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
        QVERIFY2(free.contains(f.window.geometry()), qPrintable(QStringLiteral("%1 %2").arg(QVariant(f.window.geometry()).toString(),
                                                                                         QVariant(free).toString())));
        f.window.resize(qMin(640, free.width()), f.window.height());
        for (const char *row : {"SessionBar", "CriteriaBar"}) {
            auto *bar = f.window.findChild<QWidget *>(QString::fromLatin1(row));
            QVERIFY2(bar, row);
            QTRY_VERIFY(bar->width() <= 640);
            QList<QWidget *> controls;
            for (QWidget *w : bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (w->isVisible() && !w->isWindow())
                    controls << w;
            }
            QVERIFY(controls.size() >= 7);
            for (QWidget *w : controls) {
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
        QVERIFY(f.window.findChild<QWidget *>(QStringLiteral("paneldxalert"))->isVisible());
        const int free = f.window.screen()->availableGeometry().width() - 8;
        QVERIFY2(f.window.minimumSizeHint().width() <= free, qPrintable(QString::number(f.window.minimumSizeHint().width())));
        // A 1024×600 screen, the panel shown: the grid keeps the room for rows to read.
        f.window.resize(1024, 600);
        auto *all = f.window.findChild<QTableView *>(QStringLiteral("StringGridall"));
        QVERIFY(all);
        f.window.findChild<QTabWidget *>()->setCurrentWidget(all);
        QTRY_VERIFY(all->isVisible());
        QTRY_VERIFY(f.window.height() <= 600);
        const int rows = all->viewport()->height() / all->verticalHeader()->defaultSectionSize();
        QVERIFY2(rows >= 8, qPrintable(QStringLiteral("%1 rows, window %2x%3, viewport %4").arg(rows).arg(f.window.width()).arg(f.window.height()).arg(all->viewport()->height())));
    }

    // "All" colours the spot grids (their empty part and the cells left in the window colour);
    // the desktop's palette colours the rest, and text stays readable when the desktop goes dark.
    void gridAndDesktopColours()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        f.core.intake().takeBytes("DX de G0TST:     14074.0  K1ABC        FT8                            1038Z\r\n");
        auto *all = f.window.findChild<SpotGridView *>(QStringLiteral("StringGridall"));
        auto *terminal = f.window.findChild<TextLinesView *>(QStringLiteral("incoming2"));
        QVERIFY(all && terminal);
        const int last = all->model()->rowCount() - 1;
        const QModelIndex call = all->model()->index(last, int(GridColumn::Call));
        const QColor yellow = toQColor(clYellow, QPalette());
        f.core.settingsEditor().setColour("ClusterIn", clYellow);
        QCOMPARE(all->palette().color(QPalette::Base), yellow);
        QCOMPARE(call.data(Qt::BackgroundRole).value<QColor>(), yellow);
        QVERIFY(terminal->palette().color(QPalette::Base) != yellow);

        f.core.settingsEditor().setColour("ClusterIn", clWindow);
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Base, QColor(28, 28, 28));
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
        QCOMPARE(all->palette().color(QPalette::Base), QColor(28, 28, 28));
        QCOMPARE(call.data(Qt::BackgroundRole).value<QColor>(), QColor(28, 28, 28));
        QCOMPARE(call.data(Qt::ForegroundRole).value<QColor>(), QColor(230, 230, 230));
        QCOMPARE(terminal->palette().color(QPalette::Base), QColor(28, 28, 28));
        QCOMPARE(terminal->palette().color(QPalette::Text), QColor(230, 230, 230));
        const QColor caption = all->model()->headerData(int(GridColumn::Call), Qt::Horizontal, Qt::ForegroundRole).value<QColor>();
        QVERIFY(contrastRatio(caption, all->model()->headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>()) >= 4.5);
        // A pale cell colour set by the operator keeps dark text on a dark desktop.
        f.core.settingsEditor().setColour("Edit10", 0x00C0FFFF);
        QVERIFY(contrastRatio(call.data(Qt::ForegroundRole).value<QColor>(), call.data(Qt::BackgroundRole).value<QColor>()) >= 4.5);
    }

    // A call cell tells where the station is; selecting its row says it in the status bar. A
    // missing country file leaves both empty.
    void callsTellWhereTheStationIs()
    {
        WindowFixture f;
        QFile cty(f.dir.filePath(QStringLiteral("cty.dat")));
        QVERIFY(cty.open(QIODevice::WriteOnly));
        cty.write("United States:  05:  08:  NA:   37.53:    91.67:     5.0:  K:\r\n    K,N,W;\r\n");
        cty.close();
        QVERIFY(f.writeSettings("[Station]\nMygrid=JN47\n[Country]\nFile=" + cty.fileName().toUtf8() + "\n"));
        QVERIFY(f.showExposed());
        f.core.intake().takeBytes("DX de G0TST:     14025.0  W1AW         cq                             1038Z\r\n"
                                           "DX de G0TST:     14025.0  ZZ9ZZ        cq                             1039Z\r\n");
        const SpotGrid &all = f.core.grids().allGrid;
        const QModelIndex call = all.index(1, int(GridColumn::Call));
        QCOMPARE(call.data().toString(), QStringLiteral("W1AW"));
        QVERIFY2(call.data(Qt::ToolTipRole).toString().startsWith(u"United States, NA, CQ 5, "),
                 qPrintable(call.data(Qt::ToolTipRole).toString()));
        QCOMPARE(all.index(2, int(GridColumn::Call)).data(Qt::ToolTipRole).toString(), QString());
        f.window.tabs()->setCurrentIndex(int(Page::All));
        auto *view = qobject_cast<SpotGridView *>(f.window.tabs()->currentWidget());
        QVERIFY(view);
        view->setCurrentIndex(view->model()->index(1, int(GridColumn::Comments)));
        auto *label = f.window.findChild<QLabel *>(QStringLiteral("LabelSpotInfo"));
        QVERIFY(label);
        QCOMPARE(label->text(), call.data(Qt::ToolTipRole).toString());
    }

        // "+dF" asks for the watched frequency's window.
    void widthOfTheWatchedFrequencyIsAskedBesideItsBox()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        auto *df = f.window.findChild<QToolButton *>(QStringLiteral("Label4"));
        QVERIFY(df);
        QTest::mouseClick(df, Qt::LeftButton);
        auto *dialog = f.window.findChild<QDialog *>(QStringLiteral("FormSettings"));
        QVERIFY(dialog && dialog->isVisible());
        auto *band = dialog->findChild<QSpinBox *>(QStringLiteral("SpinEdit2"));
        QCOMPARE(band->value(), 5);
        band->setValue(12);
        QCOMPARE(f.core.criteria().freqbandwidth, 12);
    }

    void hitOnAnotherPageBringsItToFrontWhenAsked()
    {
        WindowFixture f;
        ClusterCore &core = f.core;
        MainWindow &window = f.window;
        core.tabs().autoSwitchTabs = true;
        core.intake().takeBytes("WCY de DK0WCY-1 <17> : K=2\r\n");
        QCOMPARE(window.tabs()->currentIndex(), 15);
        window.tabs()->setCurrentIndex(1);
        QCOMPARE(core.tabs().shownPage(), 1);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
