// Feeds 100,000 realistic spot lines in blocks of 1-2 KB through the line intake, with every
// criterion set, and reports the throughput and the memory each stored spot costs (grids of all
// pages, terminal and lists), every spot its own row. With --ui the main window is attached
// (offscreen). With --rescan it stores 1,000,000 spots and times rebuilding the alert-call page
// from "All". With --skimmer it feeds a skimmer stream (80 % repeats) with repeats merged, the
// clock running at 63 spots a second.
#include "app/heapkeeper.h"
#include "sourcepaths.h"
#include "clustercore.h"
#include "grids/rowarena.h"
#include "benchsupport.h"
#include "mainwindow.h"
#include "userdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>

using namespace kyv;

namespace {


// Spot lines in blocks as the network delivers them: 1-2 KB, cut anywhere, also inside a line.
QList<QByteArray> makeBlocks(int spots)
{
    bench::SpotFeed feed;
    QRandomGenerator &gen = feed.random();
    QList<QByteArray> blocks;
    QByteArray block;
    for (int i = 0; i < spots; ++i) {
        block += feed.next();
        if (block.size() >= 1024 + gen.bounded(1024)) {
            const int cut = int(block.size()) - gen.bounded(40);
            blocks << block.left(cut);
            block = block.mid(cut);
        }
    }
    if (!block.isEmpty())
        blocks << block;
    return blocks;
}

size_t heapInUse()
{
    // Large blocks come from mmap and are not in the heap's count; the rows' chunks are counted
    // whole, used or not.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd + RowArena::chunksHeld() * RowArena::chunkSize;
}

// Every spot its own row, none let go: what the store costs a spot.
void keepEverySpot(ClusterCore &core)
{
    core.settings().mergeRepeats = false;
    core.settings().keepHours = 0;
    core.settings().keepRows = 10000000;
    core.applyKeepLimits();
}

int rescanFigures()
{
    bench::SilentPrompt prompt;
    bench::FixedClock clock;
    ClusterCore core(prompt, clock);
    core.criteria().autotuneoption = -1;
    core.criteria().lookFor.clear();
    keepEverySpot(core);
    for (const QByteArray &b : makeBlocks(1000000))
        core.intake().takeBytes(b);
    core.intake().flushFragment();
    const int rows = core.grids().allGrid.rowCount();
    QElapsedTimer timer;
    timer.start();
    core.rescans().rebuildPage(core.grids().alertCallGrid, Page::AlertCalls, GridColumn::Call,
                              core.grids().allGrid.cell(int(GridColumn::Call), 0), true);
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("rescan: %d rows scanned, %d copied\n", rows, core.grids().alertCallGrid.rowCount());
    std::printf("rescan: %.0f ms per 1M rows\n", ms * 1e6 / rows);
    return 0;
}

int skimmerFigures(int spots)
{
    bench::SkimmerFeed feed(0.8);
    bench::SteppingClock clock;
    QList<QByteArray> blocks;
    std::vector<qint64> times;
    QByteArray block;
    const qint64 start = clock.seconds();
    for (int i = 0; i < spots; ++i) {
        block += feed.next(start + i / 63);
        if (block.size() >= 1536) {
            blocks << block;
            times.push_back(start + i / 63);
            block.clear();
        }
    }
    blocks << block;
    times.push_back(start + spots / 63);

    bench::SilentPrompt prompt;
    const size_t before = heapInUse();
    ClusterCore core(prompt, clock);
    bench::setCriteria(core);
    core.settings().mergeRepeats = true;
    QElapsedTimer timer;
    timer.start();
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        clock.setSeconds(times[size_t(i)]);
        core.intake().takeBytes(blocks[i]);
    }
    core.intake().flushFragment();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const size_t after = heapInUse();
    qint64 rows = core.terminalText().size() + core.toMeText().size() + core.wwvText().size();
    for (SpotGrid *grid : core.grids().dateRowOrder())
        rows += grid->rowCount();
    std::printf("skimmer: %d spots, %d rows in \"All\", %.3f s\n", spots, core.grids().allGrid.rowCount(),
                seconds);
    std::printf("skimmer: %.0f spots/s, %.0f bytes per stored row (%lld grid rows and text lines)\n", spots / seconds,
                double(after - before) / double(rows), qlonglong(rows));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    HeapKeeper::keepLargeBlocksOffTheHeap(); // as the program does
    QApplication app(argc, argv);
    if (QCoreApplication::arguments().contains(QStringLiteral("--rescan")))
        return rescanFigures();
    const int spots = qEnvironmentVariableIntValue("KYV_BENCH_SPOTS") > 0 ? qEnvironmentVariableIntValue("KYV_BENCH_SPOTS") : 100000;
    if (QCoreApplication::arguments().contains(QStringLiteral("--skimmer")))
        return skimmerFigures(spots);
    const QList<QByteArray> blocks = makeBlocks(spots);

    bench::SilentPrompt prompt;
    bench::FixedClock clock;
    const bool withWindow = QCoreApplication::arguments().contains(QStringLiteral("--ui"));
    if (!withWindow) {
        const size_t before = heapInUse();
        ClusterCore core(prompt, clock);
        bench::setCriteria(core);
        keepEverySpot(core);
        QElapsedTimer timer;
        timer.start();
        for (const QByteArray &b : blocks)
            core.intake().takeBytes(b);
        core.intake().flushFragment();
        const double seconds = timer.nsecsElapsed() / 1e9;
        const int stored = core.grids().allGrid.rowCount();
        const size_t after = heapInUse();
        std::printf("core: %d rows in \"All\", %lld terminal lines, %.3f s\n", stored,
                    qlonglong(core.terminalText().lines().size()), seconds);
        std::printf("intake: %.0f spots/s, %.0f bytes/spot\n", spots / seconds, double(after - before) / stored);
    } else {
        QTemporaryDir folder;
        // The shipped sounds, so that choosing the watched bands asks nothing.
        QFile::link(test::soundsFolder(), folder.filePath(QStringLiteral("sounds")));
        if (!bench::writeStationSettings(folder.path()))
            return 1;
        Attention attention;
        UserDialog dialog(attention);
        ClusterCore core(attention, clock, folder.path());
        core.settings().clusterPort = QStringLiteral("0");
        bench::setCriteria(core);
        MainWindow window(core, dialog);
        window.show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (const QByteArray &b : blocks) {
            core.intake().takeBytes(b);
            QApplication::processEvents();
        }
        core.intake().flushFragment();
        QApplication::processEvents();
        const double seconds = timer.nsecsElapsed() / 1e9;
        std::printf("intake-ui: %.0f spots/s\n", spots / seconds);
    }
    return 0;
}
