#include "grids/rowarena.h"
#include "grids/spotrow.h"

#include <QRandomGenerator>
#include <QTest>

#if KYV_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

#include <cstring>
#include <deque>
#include <vector>

using namespace kyv;

namespace {
constexpr size_t kSlotsPerChunk = (RowArena::chunkSize - 64) / 128; // 128-byte blocks
} // namespace

class TestRowArena : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void blocksKeepTheirBytes_data()
    {
        QTest::addColumn<std::vector<int>>("sizes");
        QTest::newRow("small blocks of one class") << std::vector<int>(1000, 24);
        QTest::newRow("every class edge") << std::vector<int>{1, 15, 16, 17, 31, 32, 33, 2047, 2048, 1, 2048};
        QTest::newRow("several chunks of the largest") << std::vector<int>(100, 2048);
    }
    // Blocks never overlap and keep the granule's alignment.
    void blocksKeepTheirBytes()
    {
        QFETCH(std::vector<int>, sizes);
        RowArena arena;
        std::vector<char *> blocks;
        for (size_t i = 0; i < sizes.size(); ++i) {
            auto *b = static_cast<char *>(arena.allocate(size_t(sizes[i])));
            QCOMPARE(reinterpret_cast<quintptr>(b) % RowArena::granule, quintptr(0));
            std::memset(b, int(i % 251), size_t(sizes[i]));
            blocks.push_back(b);
        }
        for (size_t i = 0; i < sizes.size(); ++i) {
            for (int k = 0; k < sizes[i]; ++k)
                QCOMPARE(int(quint8(blocks[i][k])), int(i % 251));
        }
        for (char *b : blocks)
            RowArena::free(b);
    }

    // A new block takes the first chunk with room, even when a later one has room too.
    void newBlocksGoToTheFirstChunkWithRoom()
    {
        RowArena arena;
        std::vector<void *> blocks;
        for (size_t i = 0; i < 3 * kSlotsPerChunk; ++i)
            blocks.push_back(arena.allocate(128));
        std::sort(blocks.begin(), blocks.end());
        void *const early = blocks[kSlotsPerChunk / 2];
        void *const late = blocks[blocks.size() - 5];
        RowArena::free(late);
        RowArena::free(early);
        QCOMPARE(arena.allocate(128), early);
        QCOMPARE(arena.allocate(128), late);
        for (void *b : blocks)
            RowArena::free(b);
    }

    // A chunk that empties goes back, but for one kept per size against churn at the edge; the
    // chunks of an arena that is gone stay until their last block is freed.
    void emptyChunksGoBack()
    {
        const size_t before = RowArena::chunksHeld();
        void *survivor = nullptr;
        {
            RowArena arena;
            std::vector<void *> blocks;
            for (size_t i = 0; i < 3 * kSlotsPerChunk; ++i)
                blocks.push_back(arena.allocate(128));
            std::sort(blocks.begin(), blocks.end()); // chunk by chunk
            QCOMPARE(RowArena::chunksHeld(), before + 3);
            for (size_t i = 0; i < kSlotsPerChunk; ++i)
                RowArena::free(blocks[i]);
            QCOMPARE(RowArena::chunksHeld(), before + 3);
            for (size_t i = 2 * kSlotsPerChunk; i < 3 * kSlotsPerChunk; ++i)
                RowArena::free(blocks[i]);
            QCOMPARE(RowArena::chunksHeld(), before + 2);
            for (size_t i = kSlotsPerChunk; i < 2 * kSlotsPerChunk - 1; ++i)
                RowArena::free(blocks[i]);
            survivor = blocks[2 * kSlotsPerChunk - 1];
        }
        QCOMPARE(RowArena::chunksHeld(), before + 1);
        RowArena::free(survivor);
        QCOMPARE(RowArena::chunksHeld(), before);
    }

    // The point of it all: a peak of three times the rows, then a day at the usual rate. Once
    // the peak's rows have left, the chunks are about those of before the peak.
    void memoryComesBackAfterAPeak()
    {
        const size_t before = RowArena::chunksHeld();
        RowArena arena;
        QRandomGenerator random(7);
        std::deque<void *> rows; // oldest first; each leaves after its time
        const auto run = [&](size_t live, int steps) {
            for (int i = 0; i < steps; ++i) {
                rows.push_back(arena.allocate(96 + random.bounded(4) * 16));
                // Most rows are repeats, replaced soon: a random young one leaves early.
                if (random.bounded(5) != 0 && rows.size() > 100) {
                    const size_t young = rows.size() - 1 - random.bounded(100);
                    RowArena::free(rows[young]);
                    rows.erase(rows.begin() + qsizetype(young));
                }
                while (rows.size() > live) {
                    RowArena::free(rows.front());
                    rows.pop_front();
                }
            }
        };
        run(20000, 200000);
        const size_t usual = RowArena::chunksHeld() - before;
        run(60000, 600000);
        QVERIFY(RowArena::chunksHeld() - before > 2 * usual);
        run(20000, 200000);
        QVERIFY2(RowArena::chunksHeld() - before <= usual + usual / 10 + 4,
                 qPrintable(QStringLiteral("%1 chunks before the peak, %2 after")
                                .arg(usual)
                                .arg(RowArena::chunksHeld() - before)));
        for (void *b : rows)
            RowArena::free(b);
    }

    // Under the address sanitizer a block is poisoned past its bytes and once freed, so the
    // sanitizer suite and the fuzzers watch the allocator the program uses.
    void freedBlocksArePoisoned()
    {
        if (!RowArena::poisoned)
            QSKIP("only the address sanitizer's builds watch the arena");
#if KYV_ADDRESS_SANITIZER
        RowArena arena;
        char *const block = static_cast<char *>(arena.allocate(40));
        QVERIFY(!__asan_region_is_poisoned(block, 40));
        QVERIFY(__asan_address_is_poisoned(block + 40));
        RowArena::free(block);
        QVERIFY(__asan_address_is_poisoned(block));
        QVERIFY(__asan_address_is_poisoned(block + 20));
        char *const again = static_cast<char *>(arena.allocate(33));
        QCOMPARE(again, block);
        QVERIFY(!__asan_region_is_poisoned(again, 33));
        QVERIFY(__asan_address_is_poisoned(again + 40));
        RowArena::free(again);
#endif
    }

    // Rows give their memory back, also when copies of them leave last.
    void rowsThatLeaveGiveTheirMemoryBack()
    {
        const size_t before = RowArena::chunksHeld();
        std::vector<SpotRow> rows;
        std::vector<SpotRow> copies;
        for (int i = 0; i < 20000; ++i) {
            SpotRow::Cells cells;
            cells[int(GridColumn::DXde)] = QStringLiteral("DX de SK%1-#").arg(i);
            cells[int(GridColumn::Comments)] = QStringLiteral("CW %1 dB 22 WPM CQ").arg(i % 40);
            rows.emplace_back(cells);
            if (i % 1000 == 0)
                copies.push_back(rows.back());
        }
        QVERIFY(RowArena::chunksHeld() >= before + 20);
        rows.clear();
        QCOMPARE(copies.front().cell(int(GridColumn::DXde)), QStringLiteral("DX de SK0-#"));
        QCOMPARE(copies.back().cell(int(GridColumn::Comments)), QStringLiteral("CW 0 dB 22 WPM CQ"));
        copies.clear();
        // One empty chunk of each size used is kept.
        QVERIFY(RowArena::chunksHeld() <= before + 4);
    }
};

QTEST_GUILESS_MAIN(TestRowArena)
#include "tst_rowarena.moc"
