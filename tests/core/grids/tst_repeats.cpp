/*
 * Checks how spot grids treat a station that is heard again: when a spot joins an existing row,
 * when it gets its own, where rows stand and when they leave. Most cases send short text spots
 * through the fixture's add(), which returns true when a row was added, and then read the rows
 * oldest first. Spots flagged Backfilled come from a node's list of past spots and follow stricter
 * rules than live ones. Two cases feed raw node lines through the whole spot path instead, to
 * check the counts, sounds, tuning, log checks and forwards that follow. Times are seconds after a
 * fixed start, which falls on a whole minute.
 */
#include "../lines/nodelines.h"
#include "../lines/spotpathparts.h"
#include "spotsheard.h"
#include "spot/spotfields.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kyv;

using test::heard;
using test::Heard;
using test::start;
using Fixture = test::SpotsHeard;

class TestRepeats : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void repeatsMergeAndMovesStayApart_data()
    {
        QTest::addColumn<QStringList>("spots");
        QTest::addColumn<QStringList>("rows");
        // What add() returns for each spot in turn: true for a new row, false for a repeat that
        // merged.
        QTest::addColumn<QList<bool>>("fresh");

        const QString x = QString(QChar(0x00D7));
        // The merged row shows the frequency heard last, 14024.9, but the best signal of the
        // three, 24 dB, and not the last one, 12 dB.
        QTest::newRow("skimmers within seconds")
            << QStringList{"K1ABC 14025.0 A-# 0 CW 10 dB 20 WPM CQ", "K1ABC 14025.1 B-# 2 CW 24 dB 20 WPM CQ",
                           "K1ABC 14024.9 C-# 5 CW 12 dB 20 WPM CQ"}
            << QStringList{"K1ABC 14024.9 " + x + "3 24"} << QList<bool>{true, false, false};
        // The × count is of different spotters, not of spots, so the second spot from A-# leaves
        // it at 1.
        QTest::newRow("one skimmer twice is one spotter")
            << QStringList{"K1ABC 14025.0 A-# 0", "K1ABC 14025.0 A-# 60"} << QStringList{"K1ABC 14025.0 " + x + "1"}
            << QList<bool>{true, false};
        // The limit itself still merges: exactly 1.0 kHz apart is one row, while the 1.2 kHz of
        // the next case makes two.
        QTest::newRow("1 kHz off merges")
            << QStringList{"K1ABC 14025.0 A 0", "K1ABC 14026.0 B 1"} << QStringList{"K1ABC 14026.0 " + x + "2"}
            << QList<bool>{true, false};
        QTest::newRow("beyond 1 kHz is a move")
            << QStringList{"K1ABC 14025.0 A 0", "K1ABC 14026.2 B 1"}
            << QStringList{"K1ABC 14025.0 " + x + "1", "K1ABC 14026.2 " + x + "1"} << QList<bool>{true, true};
        // These spots carry no comment, so the frequency alone must select the wider 3 kHz limit.
        // Here too the limit is included: 3.0 kHz merges and 3.5 does not.
        QTest::newRow("voice within 3 kHz merges")
            << QStringList{"K1ABC 14250.0 A 0", "K1ABC 14253.0 B 1"} << QStringList{"K1ABC 14253.0 " + x + "2"}
            << QList<bool>{true, false};
        QTest::newRow("voice beyond 3 kHz is a move")
            << QStringList{"K1ABC 14250.0 A 0", "K1ABC 14253.5 B 1"}
            << QStringList{"K1ABC 14250.0 " + x + "1", "K1ABC 14253.5 " + x + "1"} << QList<bool>{true, true};
        QTest::newRow("another band")
            << QStringList{"K1ABC 14025.0 A 0", "K1ABC 7025.0 A 1"}
            << QStringList{"K1ABC 14025.0 " + x + "1", "K1ABC 7025.0 " + x + "1"} << QList<bool>{true, true};
        // The window is 600 seconds with its end included: a repeat at 600 merges, one at 601
        // opens a second row.
        QTest::newRow("heard again at the end of the window")
            << QStringList{"K1ABC 14025.0 A 0", "K1ABC 14025.0 B 600"} << QStringList{"K1ABC 14025.0 " + x + "2"}
            << QList<bool>{true, false};
        QTest::newRow("heard again after the window")
            << QStringList{"K1ABC 14025.0 A 0", "K1ABC 14025.0 B 601"}
            << QStringList{"K1ABC 14025.0 " + x + "1", "K1ABC 14025.0 " + x + "1"} << QList<bool>{true, true};
        // The third spot comes 1000 seconds after the first but only 500 after the second. It
        // merges because each repeat starts the window anew.
        QTest::newRow("the window counts from the last repeat")
            << QStringList{"K1ABC 14025.0 A 0", "K1ABC 14025.0 B 500", "K1ABC 14025.0 C 1000"}
            << QStringList{"K1ABC 14025.0 " + x + "3"} << QList<bool>{true, false, false};
        QTest::newRow("a repeat moves to the newest end")
            << QStringList{"K1ABC 14025.0 A 0", "DL1XYZ 7010.0 A 1", "K1ABC 14025.0 B 2"}
            << QStringList{"DL1XYZ 7010.0 " + x + "1", "K1ABC 14025.0 " + x + "2"} << QList<bool>{true, true, false};
        // After a move the call has two rows. The spot on 14030.1 is 0.1 kHz from the newer one
        // and joins it, and the older row keeps its count and frequency.
        QTest::newRow("a move leaves the old row, repeats join the new one")
            << QStringList{"K1ABC 14025.0 A 0", "K1ABC 14030.0 B 10", "K1ABC 14030.1 C 20"}
            << QStringList{"K1ABC 14025.0 " + x + "1", "K1ABC 14030.1 " + x + "2"} << QList<bool>{true, true, false};
    }
    void repeatsMergeAndMovesStayApart()
    {
        QFETCH(QStringList, spots);
        QFETCH(QStringList, rows);
        QFETCH(QList<bool>, fresh);
        Fixture f;
        // What a relay of the grid hears: a merged repeat neither comes nor goes.
        QSignalSpy came(&f.all, &SpotGrid::rowAdded);
        // rowLeft must stay silent as well: a repeat changes the place of its row, but listeners
        // may not take that for a row that went.
        QSignalSpy left(&f.all, &SpotGrid::rowLeft);
        QList<bool> added;
        for (const QString &s : spots)
            added << f.add(heard(s));
        QCOMPARE(f.rows(), rows);
        QCOMPARE(added, fresh);
        // Exactly one rowAdded for each spot that add() reported as a new row.
        QCOMPARE(came.count(), int(fresh.count(true)));
        QCOMPARE(left.count(), 0);
    }

    void mergingOffKeepsEverySpot()
    {
        Fixture f;
        f.settings.mergeRepeats = false;
        QVERIFY(f.add(heard("K1ABC 14025.0 A 0")));
        QVERIFY(f.add(heard("K1ABC 14025.0 B 1")));
        // Without merging the spotters cell is empty, so the expected rows end at the frequency,
        // with no × count.
        QCOMPARE(f.rows(), (QStringList{"K1ABC 14025.0", "K1ABC 14025.0"}));
    }

    // A filled-in spot never doubles a row that is there, and never moves it.
    void filledInSpotsJoinNoRowTwice()
    {
        // The clock is set by hand because a listed spot is judged by its age against it, as the
        // last part of this case shows.
        Fixture f;
        f.all.setNow(start + 100);
        QVERIFY(f.add(heard("K1ABC 14025.0 A 90")));
        QVERIFY(f.add(heard("DL1XYZ 7010.0 A 95")));
        // The live row was heard at 90 and this listed spot at 30. It is refused, and K1ABC keeps
        // its place before DL1XYZ instead of moving to the end as with a live repeat.
        QVERIFY(!f.add(heard("K1ABC 14025.0 A 30"), nullptr, Spot::Backfilled));
        // No row has this call, so it is taken, and its time of 40 puts it before both live rows.
        QVERIFY(f.add(heard("JA1XX 21025.0 B 40"), nullptr, Spot::Backfilled));
        QCOMPARE(f.calls(), (QStringList{"JA1XX", "K1ABC", "DL1XYZ"}));
        QCOMPARE(f.all.flagsAt(0), quint32(Spot::Backfilled));
        // Shown dimmer than a live row.
        QVERIFY(f.all.data(f.all.index(0, 3), Qt::ForegroundRole) != f.all.data(f.all.index(1, 3), Qt::ForegroundRole));
        // Older than the rows kept: not taken at all.
        f.settings.keepHours = 1;
        // The limit of one hour now lies at 400 seconds, and the spot below was heard at 300.
        f.all.setNow(start + 4000);
        QVERIFY(!f.add(heard("W1AW 14030.0 B 300"), nullptr, Spot::Backfilled));
        // The three rows are past the hour themselves but still there: neither the grid's own
        // setNow() nor a refused spot removes them in this case.
        QCOMPARE(f.all.rowCount(), 3);
    }

    // The node lists its past spots after every login and on every SH/DX: a spot taken once,
    // live or listed, is never taken again, whether merging is on or it merged long ago.
    void aListedSpotIsTakenOnce_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::addColumn<QStringList>("live");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("calls");

        // Listed an hour after it was heard, far outside the 600 seconds for merging, so the grid
        // must know the spot by other means than the merge window.
        QTest::newRow("older than the merge window") << true << QStringList{"K1ABC 14025.0 A 0"}
                                                     << QStringList{"K1ABC 14025.0 A 0"} << QStringList{"K1ABC"};
        QTest::newRow("merging off") << false << QStringList{"K1ABC 14025.0 A 0"} << QStringList{"K1ABC 14025.0 A 0"}
                                     << QStringList{"K1ABC"};
        QTest::newRow("listed twice, merging off")
            << false << QStringList{} << QStringList{"K1ABC 14025.0 A 0", "K1ABC 14025.0 A 0"} << QStringList{"K1ABC"};
        QTest::newRow("listed twice, merging on")
            << true << QStringList{} << QStringList{"K1ABC 14025.0 A 0", "K1ABC 14025.0 A 0"} << QStringList{"K1ABC"};
        // Off by 0.9 kHz on either side still counts as the same spot, although merging is off.
        QTest::newRow("within 1 kHz") << false << QStringList{"K1ABC 14025.0 A 0"}
                                      << QStringList{"K1ABC 14025.9 A 0", "K1ABC 14024.1 A 0"} << QStringList{"K1ABC"};
        QTest::newRow("further off is another spot")
            << false << QStringList{"K1ABC 14025.0 A 0"} << QStringList{"K1ABC 14026.5 A 0"}
            << QStringList{"K1ABC", "K1ABC"};
        // Same call, frequency and spotter, but three minutes apart.
        QTest::newRow("another minute is another spot")
            << false << QStringList{"K1ABC 14025.0 A 0"} << QStringList{"K1ABC 14025.0 A 180"}
            << QStringList{"K1ABC", "K1ABC"};
        QTest::newRow("another call") << false << QStringList{"K1ABC 14025.0 A 0"} << QStringList{"K1ABD 14025.0 A 0"}
                                      << QStringList{"K1ABC", "K1ABD"};
        // Both spots went into one row, which now shows 14025.1. The earlier one from A must still
        // be recognised, so what was taken is remembered for each spot and not only for the row as
        // it looks now.
        QTest::newRow("each spotter's spot of a merged row")
            << true << QStringList{"K1ABC 14025.0 A 0", "K1ABC 14025.1 B 120"}
            << QStringList{"K1ABC 14025.1 B 120", "K1ABC 14025.0 A 0"} << QStringList{"K1ABC"};
    }
    void aListedSpotIsTakenOnce()
    {
        QFETCH(bool, merge);
        QFETCH(QStringList, live);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, calls);
        Fixture f;
        f.settings.mergeRepeats = merge;
        for (const QString &s : live)
            f.add(heard(s));
        // Listed long after the merge window, by the node or after a new login.
        f.all.setNow(start + 3600);
        for (const QString &s : listed)
            f.add(heard(s), nullptr, Spot::Backfilled);
        // An unchanged list of calls proves both that nothing doubled and that spots which do
        // differ were added.
        QCOMPARE(f.calls(), calls);
        // A cleared page takes them again.
        f.all.clearRows();
        // Clearing must also forget which spots were taken. If that memory survived, the same list
        // would be refused and the page would stay empty.
        for (const QString &s : listed)
            f.add(heard(s), nullptr, Spot::Backfilled);
        QVERIFY(f.all.rowCount() > 0);
    }

    // The node lists its spots newest first, after the live rows heard since the login: each
    // goes in its time's place, and the rows it passes still merge their repeats.
    void listedSpotsGoInTheirTimesPlace()
    {
        Fixture f;
        f.all.setNow(start + 700);
        QVERIFY(f.add(heard("X1 14025.0 A 600")));
        QVERIFY(f.add(heard("X2 14030.0 A 660")));
        QSignalSpy inserted(&f.all, &QAbstractItemModel::rowsInserted);
        for (const char *s : {"B3 7010.0 C 550", "B1 7020.0 C 620", "B2 7030.0 C 300"})
            QVERIFY(f.add(heard(QString::fromLatin1(s)), nullptr, Spot::Backfilled));
        // The times in this order are 300, 550, 600, 620 and 660.
        QCOMPARE(f.calls(), (QStringList{"B2", "B3", "X1", "B1", "X2"}));
        QCOMPARE(inserted.count(), 3);
        // Argument 1 of rowsInserted is the first new row. Each listed spot must arrive as an
        // insertion at its final place, not as an append followed by a move.
        QCOMPARE(inserted.at(0).at(1).toInt(), 0); // B3 before both live rows
        QCOMPARE(inserted.at(1).at(1).toInt(), 2); // B1 between them
        // Row 2 is X1, pushed down by the two listed spots before it; its flags must have moved
        // along with it.
        QCOMPARE(f.all.flagsAt(2), 0u);
        // X1 was heard at 600, so a repeat at 690 merges and goes to the newest end. This fails if
        // the insertions left the repeat lookup pointing at the old place.
        QVERIFY(!f.add(heard("X1 14025.0 B 690")));
        QCOMPARE(f.calls(), (QStringList{"B2", "B3", "B1", "X2", "X1"}));
        QCOMPARE(f.all.cell(int(GridColumn::Spotters), 4), QString(QChar(0x00D7)) + u'2');

        // Through the packing of a long grid the moved rows keep their repeats.
        Fixture g(false);
        // Row i is heard at second i, with its own call and frequency, so nothing merges and a
        // place can be worked out from a time.
        for (int i = 0; i < 300; ++i)
            g.add(heard(QStringLiteral("C%1 14%2.0 A %3").arg(i).arg(i, 3, 10, QChar(u'0')).arg(i)));
        for (int i = 0; i < 5; ++i)
            g.add(heard(QStringLiteral("L%1 7%2.0 A %3").arg(i).arg(i, 3, 10, QChar(u'0')).arg(100 + i * 40)),
                  nullptr, Spot::Backfilled);
        QCOMPARE(g.all.rowCount(), 305);
        // L0 was heard at 100, the same second as C100. It goes after rows of equal time, so C0 to
        // C100 stand before it, which is 101 rows.
        QCOMPARE(g.calls().indexOf(u"L0"_qs), 101);
        // L4 was heard at 260: the 261 rows C0 to C260 and the four listed spots L0 to L3 come
        // first, which makes 265.
        QCOMPARE(g.calls().indexOf(u"L4"_qs), 265);
        QVERIFY(!g.add(heard("C299 14299.0 B 301")));
        QVERIFY(!g.add(heard("C150 14150.0 B 302")));
        QCOMPARE(g.all.rowCount(), 305);
        // Both repeats went to the end in the order they were heard, so they fill the last two of
        // the 305 rows, 303 and 304.
        QCOMPARE(g.calls().mid(303), (QStringList{"C299", "C150"}));

        // Older than every row of a grid more than half full of its room: every row moves.
        Fixture h(false);
        // Ten rows share each second, from 100 to 249. The frequencies start over after 1000 rows,
        // but the calls stay different, so no two merge. keepRows is left at its default, which
        // must allow 1501 rows.
        for (int i = 0; i < 1500; ++i)
            h.add(heard(QStringLiteral("D%1 14%2.0 A %3").arg(i).arg(i % 1000, 3, 10, QChar(u'0')).arg(100 + i / 10)));
        QVERIFY(h.add(heard("OLD 7001.0 A 10"), nullptr, Spot::Backfilled));
        QCOMPARE(h.calls().first(), QStringLiteral("OLD"));
        // The first, a middle and the last row are tried, because an error in moving the rows
        // could spare one part of the grid. At 260 all three are within the window.
        for (int i : {0, 700, 1499}) {
            QVERIFY(!h.add(heard(QStringLiteral("D%1 14%2.0 B 260").arg(i).arg(i % 1000, 3, 10, QChar(u'0')))));
            QCOMPARE(h.calls().last(), QStringLiteral("D%1").arg(i));
        }
        QCOMPARE(h.all.rowCount(), 1501);
    }

    void oldRowsLeaveFromTheOldEnd()
    {
        Fixture f;
        f.settings.keepRows = 100;
        f.settings.keepHours = 1;
        QSignalSpy removed(&f.all, &QAbstractItemModel::rowsRemoved);
        QStringList left;
        connect(&f.all, &SpotGrid::rowLeft, this, [&](const SpotRow &row) { left << row.cell(int(GridColumn::Call)); });
        // Every spot has its own call, one second apart, so each one after the first 100 pushes
        // out the oldest row: 150 leave, C0 to C149.
        for (int i = 0; i < 250; ++i)
            f.add(heard(QStringLiteral("C%1 14025.0 A %2").arg(i).arg(i)));
        QCOMPARE(f.all.rowCount(), 100);
        QCOMPARE(f.all.cell(int(GridColumn::Call), 0), QStringLiteral("C150"));
        QCOMPARE(f.all.cell(int(GridColumn::Call), 99), QStringLiteral("C249"));
        QCOMPARE(left.size(), 150);
        QCOMPARE(left.first(), QStringLiteral("C0"));
        QCOMPARE(left.last(), QStringLiteral("C149"));
        // An hour later the rows heard before then go, the newest stays.
        f.add(heard(QStringLiteral("LATE 14025.0 A %1").arg(249 + 3600)));
        QCOMPARE(f.all.rowCount(), 2);
        QCOMPARE(f.all.cell(int(GridColumn::Call), 0), QStringLiteral("C249"));
        // Only a lower bound, since the 99 rows that leave for their age may go in one signal or
        // in several.
        QVERIFY(removed.count() >= 150);
        // The 150 rows that left for the number and the 99 that left for their age.
        QCOMPARE(left.size(), 249);
        QCOMPARE(left.last(), QStringLiteral("C248"));
    }

    // Sorted, many rows leave at once as one reset; cleared, every row leaves: each is told.
    void everyRowThatGoesIsTold()
    {
        Fixture f;
        f.settings.keepRows = 1000;
        for (int i = 0; i < 1000; ++i)
            f.add(heard(QStringLiteral("C%1 14025.0 A %2").arg(i).arg(i)));
        f.grids.sortGrid(&f.all, int(GridColumn::Call), Qt::AscendingOrder);
        // Lowering the limit removes nothing by itself here; the spot added below sets off the
        // removal.
        f.settings.keepRows = 400;
        QSet<QString> left;
        connect(&f.all, &SpotGrid::rowLeft, this, [&](const SpotRow &row) { left << row.cell(int(GridColumn::Call)); });
        f.add(heard("LAST 14025.0 A 1000"));
        QCOMPARE(f.all.rowCount(), 400);
        // The new spot makes 1001 rows and 400 may stay, so 601 go. They are the oldest, C0 to
        // C600, although the grid is sorted by call: the age decides, not the place on the screen.
        QCOMPARE(left.size(), 601);
        QVERIFY(left.contains(QStringLiteral("C0")) && left.contains(QStringLiteral("C600")));
        QVERIFY(!left.contains(QStringLiteral("C601")) && !left.contains(QStringLiteral("LAST")));
        f.all.clearRows();
        // Clearing tells of the 400 rows that were left, LAST among them, which brings the total
        // to every call ever added.
        QCOMPARE(left.size(), 1001);
        QVERIFY(left.contains(QStringLiteral("LAST")));
    }

    // A page no spot reaches any more still lets its old rows go, on the clock's minute.
    void quietPagesLetOldRowsGoOnTheClock()
    {
        Fixture f;
        f.settings.keepHours = 1;
        SpotGrid &quiet = f.grids.dxPrefixGrid;
        // The fixture's own tester watches only the "all" grid, so this page needs another.
        QAbstractItemModelTester tester(&quiet, QAbstractItemModelTester::FailureReportingMode::QtTest);
        f.add(heard("W1AW 14025.0 A 0"), &quiet);
        f.add(heard("K1ABC 7010.0 A 1000"), &quiet);
        // W1AW, heard at 0, is one second short of an hour.
        f.grids.setNow(start + 3599);
        QCOMPARE(quiet.rowCount(), 2);
        // The next whole minute puts the limit at 60. W1AW goes, and K1ABC, heard at 1000, stays.
        f.grids.setNow(start + 3660);
        QCOMPARE(quiet.rowCount(), 1);
        QCOMPARE(quiet.cell(int(GridColumn::Call), 0), QStringLiteral("K1ABC"));
        // "Keep hours" 0 keeps rows by their number only.
        f.settings.keepHours = 0;
        // K1ABC is now 8000 seconds old and would have gone under the one-hour limit.
        f.grids.setNow(start + 9000);
        QCOMPARE(quiet.rowCount(), 1);
    }

    // Rows that keep merging and leaving: the places of the rows are packed again and again,
    // and the repeats still find their rows.
    void repeatsFindTheirRowsThroughManyPackings()
    {
        Fixture f(false);
        // Above the 200 calls in use, so no row leaves while merging works. Repeats that missed
        // their rows would add rows and show in the count below.
        f.settings.keepRows = 300;
        quint32 t = 0;
        for (int round = 0; round < 40; ++round) {
            for (int c = 0; c < 200; ++c)
                f.add(heard(QStringLiteral("C%1 14025.0 S%2 %3").arg(c).arg(round).arg(++t / 50)));
        }
        QCOMPARE(f.all.rowCount(), 200);
        QStringList calls;
        for (int r = 0; r < 200; ++r) {
            calls << f.all.cell(int(GridColumn::Call), r);
            QCOMPARE(f.all.cell(int(GridColumn::Spotters), r), QString(QChar(0x00D7)) + QStringLiteral("40"));
        }
        // Each round moves all rows to the newest end in the same order, so the order of the calls
        // ends as it began.
        QCOMPARE(calls.first(), QStringLiteral("C0"));
        QCOMPARE(calls.last(), QStringLiteral("C199"));
    }

    // Every spot counts on its pages; the sound, the tuning, the log check and the forward go
    // once for a merged row.
    void aRepeatCountsButActsOnce_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("acts");
        // The hit counts are 3 in both cases, so they are fixed in the test itself; only the rows
        // and the actions depend on merging.
        QTest::newRow("merged") << true << 1 << 1;
        QTest::newRow("kept apart") << false << 3 << 3;
    }
    void aRepeatCountsButActsOnce()
    {
        QFETCH(bool, merge);
        QFETCH(int, rows);
        QFETCH(int, acts);
        test::SpotPathParts p;
        p.settings.mergeRepeats = merge;
        p.criteria.alertCalls.setItems({QStringLiteral("K1ABC")});
        p.settings.alertCallSound = true;
        p.settings.autoLogCheck = true;
        p.criteria.autotuneoption = 2;
        // Set before the lines are fed, so that the alert page is already the one followed when
        // the first spot arrives.
        p.classifier.followPage(int(Page::AlertCalls));
        QSignalSpy sounds(&p.classifier, &SpotClassifier::soundAsked);
        QSignalSpy tunes(&p.classifier, &SpotClassifier::tuneAsked);
        // The log check is asked for by the router, the other three by the classifier, so both
        // objects must be watched.
        QSignalSpy checks(&p.router, &LineRouter::logCheckAsked);
        QSignalSpy forwards(&p.classifier, &SpotClassifier::hitForwarded);
        for (const char *skimmer : {"A-#", "B-#", "C-#"})
            p.feed(test::spotLine(QString::fromLatin1(skimmer), "14025.0", "K1ABC", "CW 10 dB 20 WPM CQ"));
        // A merged repeat is still a hit: one row on the page, but three spots counted.
        QCOMPARE(p.tabs.hitCounts[size_t(Page::AlertCalls)], 3);
        QCOMPARE(p.tabs.hitCounts[size_t(Page::All)], 3);
        QCOMPARE(p.grids.alertCallGrid.rowCount(), rows);
        QCOMPARE(p.grids.allGrid.rowCount(), rows);
        QCOMPARE(sounds.count(), acts);
        QCOMPARE(tunes.count(), acts);
        QCOMPARE(checks.count(), acts);
        QCOMPARE(forwards.count(), acts);
    }

    // The node's list after a login: what was missed fills in dimmer, what is there stays
    // once, and nothing rings, tunes, checks the log or goes to the contest program.
    void listedSpotsFillInQuietly()
    {
        test::SpotPathParts p;
        // The listed lines carry a full date, so the clock is set to the same day, shortly after
        // the latest of them.
        p.clock.now = QDateTime(QDate(2026, 12, 16), QTime(7, 0), Qt::UTC);
        p.criteria.alertCalls.setItems({QStringLiteral("K1ABC"), QStringLiteral("DL1ABC")});
        p.settings.alertCallSound = true;
        p.settings.autoLogCheck = true;
        p.criteria.autotuneoption = 0;
        p.classifier.followPage(int(Page::AlertCalls));
        p.feed(test::spotLine(QStringLiteral("G0TST"), "14025.0", "K1ABC", "cq"));
        // The spies are made only after the live spot, whose own sound and log check would
        // otherwise be counted.
        QSignalSpy sounds(&p.classifier, &SpotClassifier::soundAsked);
        QSignalSpy tunes(&p.router, &LineRouter::tuneAsked);
        QSignalSpy checks(&p.router, &LineRouter::logCheckAsked);
        QSignalSpy forwards(&p.classifier, &SpotClassifier::hitForwarded);
        // K1ABC is listed ten minutes before its live row and by another spotter, and must not get
        // a second row. The last line has no padded columns and must be read all the same.
        p.feed("  14025.0  K1ABC       16-Dec-2026 0650Z  cq            <W1AW>\r\n"
               "  14030.0  DL1ABC      16-Dec-2026 0649Z  up 2          <G0TST>\r\n"
               "14222.0 9L5M 16-Dec-2026 0640Z TNX <EB1DJ>\r\n");
        const SpotGrid &all = p.grids.allGrid;
        QCOMPARE(all.rowCount(), 3);
        QCOMPARE(all.cell(int(GridColumn::Call), 1), QStringLiteral("DL1ABC"));
        QCOMPARE(all.cell(int(GridColumn::Comments), 1), QStringLiteral("up 2"));
        // In their time's place, before the live row of 0700.
        QCOMPARE(all.cell(int(GridColumn::Call), 0), QStringLiteral("9L5M"));
        QCOMPARE(all.flagsAt(2), 0u);
        QCOMPARE(all.flagsAt(1), quint32(Spot::Backfilled));
        // The row carries the time from the list, 06:40, and not the time at which the list came
        // in.
        QCOMPARE(all.heardAt(0), quint32(QDateTime(QDate(2026, 12, 16), QTime(6, 40), Qt::UTC).toSecsSinceEpoch()));
        QCOMPARE(p.grids.alertCallGrid.rowCount(), 2);
        // The live K1ABC and the listed DL1ABC. The listed K1ABC joined no row as a new spot and
        // is not counted again.
        QCOMPARE(p.tabs.hitCounts[size_t(Page::AlertCalls)], 2);
        QCOMPARE(sounds.count(), 0);
        QCOMPARE(tunes.count(), 0);
        QCOMPARE(checks.count(), 0);
        QCOMPARE(forwards.count(), 0);
        // Switched off, the list is only text in the terminal.
        p.settings.backfill = false;
        p.feed("21025.0 JA1XX 16-Dec-2026 0641Z TNX <EB1DJ>\r\n");
        QCOMPARE(all.rowCount(), 3);
        QVERIFY(p.terminal.lines().contains(QStringLiteral("21025.0 JA1XX 16-Dec-2026 0641Z TNX <EB1DJ>")));
    }

    // A screen reader's sentence of a row: the spot's call, frequency and comment, its mark, its
    // age as the Age column counts it, and who heard it.
    void aRowIsSpokenAsASentence()
    {
        Fixture f;
        // The mark comes from a function given to the grid, so the case can mark one call without
        // a log behind it.
        f.all.setNeedOf([](const SpotRow &row) {
            return row.cell(int(GridColumn::Call)) == u"VK2BBB" ? NeedMark::New : NeedMark::None;
        });
        f.add(heard("VK2BBB 14025.0 DL1XX-# 0 CW  15 dB  22 WPM  CQ"));
        f.add(heard("K1ABC 7025.0 G4ABC 100"));
        const auto spoken = [&](int r) { return f.all.data(f.all.index(r, int(GridColumn::DXde)), Qt::AccessibleTextRole).toString(); };
        f.all.setNow(start + 150);
        // The runs of spaces in the skimmer's comment become single spaces in the sentence.
        QCOMPARE(spoken(0), QStringLiteral("VK2BBB, 14025.0, CW 15 dB 22 WPM CQ, NEW, heard 2 minutes ago, by DL1XX-#"));
        // Heard at 100 and asked at 150 is only 50 seconds, yet it says 1 minute: the age is the
        // difference between clock minutes, here 2 - 1. An empty comment and a missing mark are
        // left out of the sentence.
        QCOMPARE(spoken(1), QStringLiteral("K1ABC, 7025.0, heard 1 minute ago, by G4ABC"));
        // Only the cell itself is spoken in the Call column; the whole sentence belongs to the
        // DXde column.
        QCOMPARE(f.all.data(f.all.index(1, int(GridColumn::Call)), Qt::AccessibleTextRole).toString(), QStringLiteral("K1ABC"));
    }

    void ageCountsMinutesAndOldRowsFade()
    {
        Fixture f;
        // The list of shown columns covers only those after the fixed ones, so the index is
        // counted from gridColumnCount.
        f.settings.columnsShown[size_t(int(GridColumn::Age) - gridColumnCount)] = true;
        f.grids.applyColumns();
        f.all.setVisibleRowCount(3);
        f.all.setNow(start);
        for (int i = 0; i < 6; ++i)
            f.add(heard(QStringLiteral("C%1 14025.0 A %2").arg(i).arg(i * 10)));
        // Six rows and three in sight: scrolling to the newest leaves older rows above the view,
        // which the repaint check at the end needs.
        f.all.askForTop(f.all.rowCount() - 1, true);
        const QVariant fresh = f.all.data(f.all.index(5, 3), Qt::ForegroundRole);

        QSignalSpy changed(&f.all, &QAbstractItemModel::dataChanged);
        f.all.setNow(start + 50);
        QCOMPARE(changed.count(), 0); // within the same minute
        f.all.setNow(start + 31 * 60 + 5);
        // Heard at 50 seconds and asked at 31 minutes 5 seconds is a little over 30 minutes, but
        // the clock minutes 31 and 0 differ by 31, as they do for row 0.
        QCOMPARE(f.all.cell(int(GridColumn::Age), 5), QStringLiteral("31"));
        QCOMPARE(f.all.cell(int(GridColumn::Age), 0), QStringLiteral("31"));
        QVERIFY(f.all.data(f.all.index(5, 3), Qt::ForegroundRole) != fresh);
        // Only the rows in sight repaint.
        QVERIFY(changed.count() > 0);
        // Argument 0 of dataChanged is the top left cell, so no change may begin above the first
        // row in view.
        for (const QList<QVariant> &args : changed)
            QVERIFY(args.at(0).toModelIndex().row() >= f.all.topRow());
    }
};

QTEST_GUILESS_MAIN(TestRepeats)
#include "tst_repeats.moc"
