#include "spotsheard.h"

#include <QSignalSpy>
#include <QTest>

using namespace kyv;
using test::heard;

namespace {

using Fixture = test::SpotsHeard;

// Every row's whole text, in the order shown.
QStringList shown(const SpotGrid &grid)
{
    QStringList out;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < allColumnCount; ++c)
            cells << grid.cell(c, r);
        out << cells.join(u'|');
    }
    return out;
}

// A busy hour in small: repeats, spots of other bands, a few listed by the node, rows leaving.
void feed(Fixture &f, int spots, int from = 0)
{
    static const char *const calls[] = {"DL1AB", "K1XY", "ja1aa", "VK2DE", "G4ZZ", "EA8A", "PY2X", "ZS6Q"};
    static const char *const khz[] = {"14025.0", "7003.5", "21074.0", "14025.4", "3510.1"};
    for (int i = from; i < from + spots; ++i) {
        const QString line = QStringLiteral("%1%2 %3 S%4 %5")
                                 .arg(QLatin1String(calls[(i * 7) % 8]))
                                 .arg(i % 13)
                                 .arg(QLatin1String(khz[(i * 3) % 5]))
                                 .arg(i % 5)
                                 .arg(i * 20);
        const bool listed = i % 11 == 5;
        test::Heard h = heard(line);
        if (listed)
            h.at -= 300;
        f.add(h, nullptr, listed ? quint32(Spot::Backfilled) : 0u);
    }
}

} // namespace

class TestRowOrder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Spots that come to a sorted grid, new or merged, listed or live, and rows that leave, keep
    // the grid in the order a sort made now would give.
    void aSortedGridStaysSorted_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::newRow("call") << int(GridColumn::Call) << Qt::AscendingOrder;
        QTest::newRow("call, descending") << int(GridColumn::Call) << Qt::DescendingOrder;
        QTest::newRow("frequency as text") << int(GridColumn::Frequency) << Qt::AscendingOrder;
        QTest::newRow("spotters as numbers") << int(GridColumn::Spotters) << Qt::DescendingOrder;
        QTest::newRow("time") << int(GridColumn::Time) << Qt::AscendingOrder;
    }
    void aSortedGridStaysSorted()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        Fixture f;
        f.settings.keepRows = 100;
        feed(f, 20);
        f.all.sortRows(column, order);
        // Enough spots for rows to leave and the store to pack several times.
        for (int step = 0; step < 6; ++step) {
            feed(f, 80, 20 + step * 80);
            const QStringList kept = shown(f.all);
            QCOMPARE(f.all.sortColumn(), column);
            f.all.sortRows(column, order);
            QCOMPARE(kept, shown(f.all));
        }
        QCOMPARE(f.all.rowCount(), 100);
    }

    // The third click's way back gives the rows in the order they came in, the repeats at the
    // newest end, the listed ones in their time's place, as if no sort had been.
    void backFromASortIsTheOrderTheyCameIn()
    {
        Fixture plain;
        Fixture sorted;
        feed(plain, 60);
        feed(sorted, 10);
        sorted.all.sortRows(int(GridColumn::Call), Qt::DescendingOrder);
        feed(sorted, 50, 10);
        sorted.all.arrivalOrder();
        QCOMPARE(sorted.all.sortColumn(), -1);
        QCOMPARE(shown(sorted.all), shown(plain.all));
    }

    // While the operator aims at the rows, a repeat is written over its row and a new row of a
    // sorted grid waits at the end; let go, each goes where it would have gone.
    void heldRowsStayWhereTheyAre()
    {
        Fixture f;
        f.add(heard("DL1ABC 14025.0 S1 0"));
        f.add(heard("K1XYZ 7003.5 S1 10"));
        f.add(heard("G4ZZZ 21074.0 S1 20"));
        QSignalSpy rewritten(&f.all, &SpotGrid::rowRewritten);
        QSignalSpy moved(&f.all, &QAbstractItemModel::rowsMoved);
        f.all.holdRows(true);
        QVERIFY(!f.add(heard("DL1ABC 14025.1 S2 30")));
        QCOMPARE(f.rows(), (QStringList{"DL1ABC 14025.1 ×2", "K1XYZ 7003.5 ×1", "G4ZZZ 21074.0 ×1"}));
        QCOMPARE(rewritten.size(), 1);
        QCOMPARE(rewritten[0][0].toInt(), 0);
        // Merged again while held: still one row, written over again.
        f.add(heard("DL1ABC 14025.0 S3 40"));
        f.add(heard("EA8AA 3510.1 S1 50"));
        QCOMPARE(f.calls(), (QStringList{"DL1ABC", "K1XYZ", "G4ZZZ", "EA8AA"}));
        QCOMPARE(moved.size(), 0);
        f.all.holdRows(false);
        QCOMPARE(f.rows(), (QStringList{"K1XYZ 7003.5 ×1", "G4ZZZ 21074.0 ×1", "EA8AA 3510.1 ×1", "DL1ABC 14025.0 ×3"}));
        QCOMPARE(moved.size(), 1);
        // The repeat still finds its row at its new place.
        f.add(heard("DL1ABC 14025.0 S4 60"));
        QCOMPARE(f.rows().last(), QStringLiteral("DL1ABC 14025.0 ×4"));
        QCOMPARE(f.all.rowCount(), 4);

        f.all.sortRows(int(GridColumn::Call));
        f.all.holdRows(true);
        f.add(heard("AA1AA 14030.0 S1 70"));
        f.add(heard("K1XYZ 7003.5 S2 80"));
        QCOMPARE(f.calls(), (QStringList{"DL1ABC", "EA8AA", "G4ZZZ", "K1XYZ", "AA1AA"}));
        f.all.holdRows(false);
        QCOMPARE(f.calls(), (QStringList{"AA1AA", "DL1ABC", "EA8AA", "G4ZZZ", "K1XYZ"}));
        // Heard again while sorted and held, it is the newest in the order they came in.
        f.all.arrivalOrder();
        QCOMPARE(f.calls(), (QStringList{"G4ZZZ", "EA8AA", "DL1ABC", "AA1AA", "K1XYZ"}));
    }

    // Rows leave while held, new ones wait at the end of a sorted grid, the store packs: the grid
    // stays whole and, let go, sorted.
    void heldSortedRowsSurviveLeavingAndPacking()
    {
        Fixture f;
        f.settings.keepRows = 100;
        feed(f, 20);
        f.all.sortRows(int(GridColumn::Call));
        f.all.holdRows(true);
        feed(f, 400, 20);
        QCOMPARE(f.all.rowCount(), 100);
        f.all.holdRows(false);
        const QStringList kept = shown(f.all);
        f.all.sortRows(int(GridColumn::Call));
        QCOMPARE(kept, shown(f.all));
    }
};

QTEST_GUILESS_MAIN(TestRowOrder)
#include "tst_roworder.moc"
