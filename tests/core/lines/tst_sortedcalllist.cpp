/*
 * Fills a SortedCallList with random calls and compares it with a plain sorted list built
 * alongside, first the row of each insert, then the finished order. The list ignores case both
 * when sorting and when looking up.
 */
#include "lines/sortedcalllist.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

#include <algorithm>

using namespace kyv;

class TestSortedCallList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Many more calls than fit in one chunk, in random order, read back in order and at the rows
    // that insert() reported.
    void keepsOrderAcrossChunks()
    {
        // A fixed seed gives the same calls on every run, so a failure can be repeated.
        QRandomGenerator gen(7);
        SortedCallList list;
        QStringList reference;
        for (int i = 0; i < 5000; ++i) {
            QString call = QString::number(gen.bounded(100000), 36);
            if (gen.bounded(2))
                call = call.toUpper();
            // Calls that differ only by case count as equal, so their order would be undefined;
            // they are left out.
            if (std::any_of(reference.cbegin(), reference.cend(),
                            [&](const QString &c) { return c.compare(call, Qt::CaseInsensitive) == 0; }))
                continue;
            const qsizetype row = list.insert(call);
            reference.insert(std::lower_bound(reference.begin(), reference.end(), call, SortedCallList::less), call);
            QCOMPARE(reference.indexOf(call), row);
        }
        QCOMPARE(list.size(), reference.size());
        for (qsizetype i = 0; i < reference.size(); i += 37)
            QCOMPARE(list.at(i), reference.at(i));
        QCOMPARE(list.at(reference.size() - 1), reference.last());
        QCOMPARE(list.lowerBound(reference.at(1234).toLower()), 1234);
        // One past the end gives an empty string, not a failure.
        QCOMPARE(list.at(reference.size()), QString());
        list.clear();
        QVERIFY(list.isEmpty());
        QCOMPARE(list.insert(QStringLiteral("K1ABC")), 0);
    }
};

QTEST_GUILESS_MAIN(TestSortedCallList)
#include "tst_sortedcalllist.moc"
