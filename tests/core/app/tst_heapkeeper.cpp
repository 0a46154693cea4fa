/*
 * Checks when the heap keeper finds trimming worthwhile and how often it looks. The figures and
 * the trimming are passed in as functions, so the test counts calls and no real heap is touched.
 */
#include "app/heapkeeper.h"

#include <QTest>

using namespace kyv;

namespace {
constexpr std::size_t MB = 1024 * 1024;
} // namespace

class TestHeapKeeper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void trimsOnlyAPeaksLeftovers_data()
    {
        QTest::addColumn<int>("freeMB");
        QTest::addColumn<int>("usedMB");
        QTest::addColumn<bool>("trim");
        QTest::newRow("steady run, little free") << 1 << 20 << false;
        QTest::newRow("after a contest") << 45 << 18 << true;
        // Both conditions must hold: 10 MB free is enough beside 20 MB used but not beside 200,
        // and 7 MB is too little even beside 2.
        QTest::newRow("much free, but small beside what is used") << 10 << 200 << false;
        QTest::newRow("half of what is used, and enough") << 10 << 20 << true;
        QTest::newRow("just under enough") << 7 << 2 << false;
        QTest::newRow("empty heap") << 0 << 0 << false;
    }
    void trimsOnlyAPeaksLeftovers()
    {
        QFETCH(int, freeMB);
        QFETCH(int, usedMB);
        QFETCH(bool, trim);
        QCOMPARE(HeapKeeper::worthTrimming({.free = std::size_t(freeMB) * MB, .used = std::size_t(usedMB) * MB}), trim);
    }

    // The heap is looked at on the first tick and then once in ten minutes, however often the
    // clock ticks; a clock set back looks again at once.
    void looksEveryTenMinutes()
    {
        int looks = 0;
        int trims = 0;
        HeapKeeper keeper(
            [&looks] {
                ++looks;
                return HeapKeeper::Figures{.free = 40 * MB, .used = 20 * MB};
            },
            [&trims] { ++trims; });
        const qint64 start = 1'800'000'000;
        // One tick a second for an hour: the looks fall at 0, 600, 1200, 1800, 2400 and 3000
        // seconds, which makes six.
        for (qint64 t = start; t < start + 3600; ++t)
            keeper.tick(t);
        QCOMPARE(looks, 6);
        QCOMPARE(trims, 6);
        // The last look was at start + 3000, so this time lies before it. The next tick comes only
        // 60 seconds later and is too early again.
        QVERIFY(keeper.tick(start - 60));
        QVERIFY(!keeper.tick(start));
        QCOMPARE(looks, 7);
    }
};

QTEST_GUILESS_MAIN(TestHeapKeeper)
#include "tst_heapkeeper.moc"
