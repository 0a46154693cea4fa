/*
 * Drives a row store through long runs of appends, removals and packings and compares it with a
 * plain vector that took the same steps. Each row carries its own number as text in cell 0, so a
 * row that is lost, doubled or out of place shows when read back. The second test follows single
 * ids through one packing.
 */
#include "grids/rowstore.h"

#include <QRandomGenerator>
#include <QTest>

using namespace kyv;

namespace {
RowStore::Slot slot(int n)
{
    SpotRow::Cells cells;
    cells[0] = QString::number(n);
    return {SpotRow(cells), quint32(n), 0};
}
int number(const RowStore::Slot &s)
{
    return s.row.cell(0).toInt();
}
} // namespace

class TestRowStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Appends, removals anywhere and at the front, packings: the rows left are always those of a
    // plain list that did the same, in the same order, and each finds its place.
    void behavesAsAPlainList_data()
    {
        QTest::addColumn<int>("removeAnywherePercent");
        QTest::addColumn<int>("removeFirstPercent");
        QTest::newRow("appends only") << 0 << 0;
        QTest::newRow("a queue: first rows leave") << 0 << 45;
        QTest::newRow("merges: rows leave anywhere") << 40 << 0;
        QTest::newRow("both") << 30 << 30;
        QTest::newRow("shrinking to nothing") << 40 << 40;
    }
    void behavesAsAPlainList()
    {
        QFETCH(int, removeAnywherePercent);
        QFETCH(int, removeFirstPercent);
        QRandomGenerator random(7);
        RowStore store;
        std::vector<RowStore::Id> ids; // the ids of the list's rows, for removal
        std::vector<int> list;
        int next = 0;
        for (int step = 0; step < 20000; ++step) {
            // With 30 and 30, rolls 0 to 29 remove anywhere, 30 to 59 remove the first row and the
            // rest append. An empty list appends whatever the roll.
            const int roll = int(random.bounded(100));
            if (roll < removeAnywherePercent && !list.empty()) {
                const size_t at = random.bounded(quint32(list.size()));
                store.remove(store.idAt(int(at)));
                list.erase(list.begin() + qsizetype(at));
            } else if (roll < removeAnywherePercent + removeFirstPercent && !list.empty()) {
                store.remove(store.idAt(0));
                list.erase(list.begin());
            } else {
                // Packing gives rows new ids, so no id is kept from step to step: removals ask
                // idAt() afresh.
                if (store.full())
                    store.compact();
                const RowStore::Id id = store.append(slot(next));
                QCOMPARE(store.indexOf(id), int(list.size()));
                list.push_back(next++);
            }
            // The full comparison walks every row, so it runs only at step 0 and each 997th step
            // after it.
            if (step % 997 != 0)
                continue;
            QCOMPARE(store.size(), int(list.size()));
            for (int i = 0; i < store.size(); ++i) {
                QCOMPARE(number(store.at(i)), list[size_t(i)]);
                QCOMPARE(store.indexOf(store.idAt(i)), i);
            }
        }
    }

    void packingMovesIdsAndDropsDeadOnes()
    {
        RowStore store;
        std::vector<RowStore::Id> ids;
        while (!store.full() || ids.empty())
            ids.push_back(store.append(slot(int(ids.size()))));
        store.remove(ids[0]);
        store.remove(ids[5]);
        const std::vector<RowStore::Id> moved = store.compact();
        QCOMPARE(moved[ids[0]], RowStore::noId);
        QCOMPARE(moved[ids[5]], RowStore::noId);
        QCOMPARE(number(store.slot(moved[ids[6]])), 6);
        // Rows 0 and 5 stood before row 6 and are gone, so its place is 6 - 2 = 4.
        QCOMPARE(store.indexOf(moved[ids[6]]), 4);
        QVERIFY(!store.full());
        // After packing the live ids run from 0 without gaps, so the id equal to the size is the
        // first dead one.
        QVERIFY(!store.isAlive(RowStore::Id(store.size())));
    }
};

QTEST_GUILESS_MAIN(TestRowStore)
#include "tst_rowstore.moc"
