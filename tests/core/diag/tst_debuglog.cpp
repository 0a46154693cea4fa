/*
 * Checks how the debug log selects, labels, formats and trims the notes it is given. The cases
 * build a DebugLog from a Settings object and a clock text, set its public switches, and read the
 * outcome from lines() or shownLines(). The debugOn setting gates the whole log; once it is on,
 * the type and source of a note decide which switches must be set. A further case works the
 * program switches through their setters and checks how "All" and "None" follow.
 */
#include "config/settings.h"
#include "diag/debuglog.h"

#include <QSignalSpy>
#include <QTest>

using namespace kyv;

namespace {
// One bit for each switch, so that a data row can combine several in a single int. All is a bit of
// its own and not the sum of the four programs, because the log keeps it as a separate flag.
enum Switch {
    Telnet = 1,
    TelnetCluster = 2,
    UdpIn = 4,
    Udp = 8,
    All = 16,
    Log = 32,
    Link = 64,
    Radio = 128,
    Contest = 256,
};
} // namespace

class TestDebugLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void filterByTypeAndSource_data()
    {
        QTest::addColumn<int>("switches");
        QTest::addColumn<bool>("radioTrace");
        QTest::addColumn<int>("mtype");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("label"); // empty: not shown
        QTest::newRow("0 under All") << (UdpIn | All) << false << 0 << "KYVContest" << "UDP in";
        QTest::newRow("0 contest alone not shown") << (UdpIn | Contest) << false << 0 << "KYVContest" << "";
        // A lone enumerator has the type Switch, so it needs the cast to fit the int column;
        // values joined with | are int already. The row shows that All is not enough for type 0
        // while UDP in is off.
        QTest::newRow("0 needs UDP in") << int(All) << false << 0 << "KYVLog" << "";
        QTest::newRow("0 log") << (UdpIn | Log) << false << 0 << "KYVLog" << "UDP in";
        QTest::newRow("0 link") << (UdpIn | Link) << false << 0 << "KYVLink" << "UDP in";
        QTest::newRow("0 radio") << (UdpIn | Radio) << false << 0 << "KYVRadio" << "UDP in";
        // The source is matched with its case: "kyvlog" is not "KYVLog", so no program switch lets
        // it through.
        QTest::newRow("0 other source") << (UdpIn | Radio | Log | Link) << false << 0 << "kyvlog" << "";
        QTest::newRow("4 radio trace") << 0 << true << 4 << "CAT" << "CAT";
        // 0xFFFF sets every switch, which leaves the radio trace setting as the one thing that
        // holds type 4 back.
        QTest::newRow("4 off") << 0xFFFF << false << 4 << "CAT" << "";
        QTest::newRow("5 needs both") << (Telnet | TelnetCluster) << false << 5 << "Tlnt in" << "Tlnt in";
        QTest::newRow("5 Telnet alone") << int(Telnet) << false << 5 << "Tlnt in" << "";
        QTest::newRow("5 Cluster alone") << int(TelnetCluster) << false << 5 << "Tlnt in" << "";
        QTest::newRow("6") << int(Udp) << false << 6 << "Band info" << "Band inf";
        // For type 9 the source can be a port, and the port selects the program switch: 1946 goes
        // with Contest, 7386 with Log. The Udp bit is not needed.
        QTest::newRow("9 contest port") << int(Contest) << false << 9 << "1946" << "UDP out";
        QTest::newRow("9 log port") << int(Log) << false << 9 << "7386" << "UDP out";
        // With no port in the source, the four program switches together do not replace All.
        QTest::newRow("9 error note only under All") << (Log | Link | Radio | Contest) << false << 9 << "UDP" << "";
        QTest::newRow("9 error under All") << int(All) << false << 9 << "UDP out" << "UDP out";
        // Types without a rule stay hidden even with every switch and the radio trace on.
        for (int t : {1, 2, 3, 7, 8, 10, -1})
            QTest::addRow("type %d never", t) << 0xFFFF << true << t << "x" << "";
    }
    void filterByTypeAndSource()
    {
        QFETCH(int, switches);
        QFETCH(bool, radioTrace);
        QFETCH(int, mtype);
        QFETCH(QString, source);
        QFETCH(QString, label);
        Settings settings;
        settings.debugOn = true;
        settings.debugRadioInterface = radioTrace;
        const QString time = QStringLiteral("UTC: 14:03:27");
        DebugLog log(settings.debugSources(), time);
        log.showTelnet = switches & Telnet;
        log.showTelnetCluster = switches & TelnetCluster;
        log.showUdpIn = switches & UdpIn;
        log.showUdpOut = switches & Udp;
        log.allPrograms = switches & All;
        log.logProgram = switches & Log;
        log.linkProgram = switches & Link;
        log.radioProgram = switches & Radio;
        log.contestProgram = switches & Contest;
        // The text has two lines so that the comparison below also proves that only the first one
        // is shown.
        log.note(mtype, source, QStringLiteral("text\nsecond line"));
        if (label.isEmpty()) {
            QVERIFY(log.lines().isEmpty());
            return;
        }
        // The label gets five spaces and is then cut to eight characters: "CAT" just fills the
        // eight, "Band info" loses its last letter. The clock text appears without its "UTC: "
        // prefix.
        QCOMPARE(log.lines(), QStringList{(label + QStringLiteral("     ")).left(8) + QStringLiteral(": 14:03:27 Mtype ")
                                          + QString::number(mtype) + QStringLiteral(": text")});
    }

    void nothingWhileDebugIsOff()
    {
        // The settings stay untouched, so this case relies on debugOn being off by default.
        Settings settings;
        const QString time;
        DebugLog log(settings.debugSources(), time);
        log.showUdpOut = log.allPrograms = log.showUdpIn = log.showTelnet = log.showTelnetCluster = true;
        QSignalSpy spy(&log.shownLines(), &LineSource::appended);
        for (int t : {0, 4, 5, 6, 9})
            log.note(t, QStringLiteral("KYVLog"), QStringLiteral("x"));
        QCOMPARE(spy.count(), 0);
    }

    void shortLabelsPadByFiveAtMostAndNoClockYet()
    {
        Settings settings;
        settings.debugOn = true;
        const QString time;
        DebugLog log(settings.debugSources(), time);
        log.showTelnet = log.showTelnetCluster = true;
        // Two letters and five spaces make seven characters, so the label stays one short of the
        // full width. The empty clock leaves two spaces before "Mtype", and the colon inside the
        // text must survive.
        log.note(5, QStringLiteral("DX"), QStringLiteral("12:abc"));
        QCOMPARE(log.lines().last(), QStringLiteral("DX     :  Mtype 5: 12:abc"));
        log.clear();
        QVERIFY(log.lines().isEmpty());
    }

    // After any click "All" is checked exactly when the four programs are, "None" exactly when
    // none is.
    void allAndNoneFollowThePrograms()
    {
        Settings settings;
        const QString time;
        DebugLog log(settings.debugSources(), time);
        const auto state = [&] {
            // The order is All, log, link, radio, contest, None; the lists compared below depend
            // on it.
            return QList<bool>{log.allPrograms, log.logProgram, log.linkProgram, log.radioProgram, log.contestProgram, log.noProgram};
        };
        log.setAllPrograms(true);
        QCOMPARE(state(), (QList<bool>{true, true, true, true, true, false}));
        log.setProgram(&DebugLog::radioProgram, false);
        QCOMPARE(state(), (QList<bool>{false, true, true, false, true, false}));
        log.setProgram(&DebugLog::radioProgram, true);
        QVERIFY(log.allPrograms);
        // Switching All off drops only its own flag: the four programs stay set.
        log.setAllPrograms(false);
        QCOMPARE(state(), (QList<bool>{false, true, true, true, true, false}));
        for (bool DebugLog::*program : {&DebugLog::logProgram, &DebugLog::linkProgram, &DebugLog::radioProgram})
            log.setProgram(program, false);
        // The contest program is still on, so None may not be set yet.
        QVERIFY(!log.noProgram);
        log.setProgram(&DebugLog::contestProgram, false);
        QCOMPARE(state(), (QList<bool>{false, false, false, false, false, true}));
        // Unchecking None brings no program back, so all six flags are off.
        log.setNoProgram(false);
        QCOMPARE(state(), (QList<bool>{false, false, false, false, false, false}));
        log.setProgram(&DebugLog::logProgram, true);
        log.setNoProgram(true);
        QCOMPARE(state(), (QList<bool>{false, false, false, false, false, true}));
    }

    // A long session keeps the newest lines and says how many went.
    void newestLinesKeptWithAMark()
    {
        Settings settings;
        settings.debugOn = true;
        const QString time;
        DebugLog log(settings.debugSources(), time);
        log.showUdpOut = true;
        for (int i = 0; i < DebugLog::keptLines + 3; ++i)
            log.note(6, QStringLiteral("UDP in"), QString::number(i));
        QCOMPARE(log.shownLines().size(), DebugLog::keptLines + 1);
        QCOMPARE(log.shownLines().line(0), QStringLiteral("... 3 older lines dropped"));
        QVERIFY(log.shownLines().line(1).endsWith(u": 3"));
        QVERIFY(log.shownLines().line(DebugLog::keptLines).endsWith(QString::number(DebugLog::keptLines + 2)));
        log.clear();
        QCOMPARE(log.shownLines().size(), 0);
        // Clearing forgets the dropped count too: the next note stands alone, without a mark above
        // it.
        log.note(6, QStringLiteral("UDP in"), QStringLiteral("x"));
        QCOMPARE(log.lines().size(), 1);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDebugLog)
#include "tst_debuglog.moc"
