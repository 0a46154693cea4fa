// A week of a busy skimmer feed through the core, as fast as it takes it: seven simulated days
// at 63 spots a second on average, a contest weekend with hours of 500 a second, repeats merged
// and old rows let go as the settings' defaults say. Prints the resident memory at the end of each
// simulated day, at the start, its peak and at the end (KYV_BENCH_DAYS: other lengths).
#include "benchsupport.h"
#include "app/heapkeeper.h"
#include "clustercore.h"
#include "grids/rowarena.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <malloc.h>

using namespace kyv;

namespace {

double residentMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024 * 1024) : 0;
}

// Spots a second in hour h of a week that starts on a Thursday: quiet weekdays around a contest
// weekend (days 3 and 4) whose first hours run at the peak rate. The week averages 63. The first
// and the last day are both weekdays, so their memory compares like with like, and the last
// three days show what is left of the contest.
double rateAt(int hour)
{
    const int day = hour / 24;
    if (day != 2 && day != 3)
        return 40.0;
    const int contestHour = hour - 2 * 24;
    if (contestHour < 3 || (contestHour >= 24 && contestHour < 26))
        return 500.0;
    return 82.0;
}

} // namespace

int main(int argc, char *argv[])
{
    HeapKeeper::keepLargeBlocksOffTheHeap(); // as the program does
    QCoreApplication app(argc, argv);
    const int days = qEnvironmentVariableIntValue("KYV_BENCH_DAYS") > 0 ? qEnvironmentVariableIntValue("KYV_BENCH_DAYS") : 7;
    bench::SilentPrompt prompt;
    bench::SteppingClock clock;
    ClusterCore core(prompt, clock);
    bench::setCriteria(core);
    bench::SkimmerFeed feed(0.8);

    const double start = residentMB();
    double peak = start;
    double firstDay = 0;
    qint64 spots = 0;
    QElapsedTimer timer;
    timer.start();
    const qint64 t0 = clock.seconds();
    QByteArray block;
    for (int hour = 0; hour < days * 24; ++hour) {
        const double rate = rateAt(hour % (7 * 24));
        for (int second = 0; second < 3600; ++second) {
            const qint64 now = t0 + qint64(hour) * 3600 + second;
            clock.setSeconds(now);
            // Whole seconds' worth of lines in one block, the fraction carried on.
            const int count = int(rate) + ((second * int(rate * 10) % 10) < int(rate * 10) % 10 ? 1 : 0);
            block.clear();
            for (int i = 0; i < count; ++i)
                block += feed.next(now);
            core.intake().takeBytes(block);
            spots += count;
            // The one-second work of the program: ages, fading, old rows let go, the heap kept.
            core.grids().setNow(quint32(now));
            core.heap().tick(now);
        }
        peak = qMax(peak, residentMB());
        if (hour == 23)
            firstDay = residentMB();
        if (hour % 24 == 23) {
            qint64 rows = 0;
            for (SpotGrid *grid : core.grids().dateRowOrder())
                rows += grid->rowCount();
            // Where the memory is: the heap and what of it is in use (its free pages go back now
            // and then), the large blocks mapped apart, and the rows' chunks.
            const struct mallinfo2 heap = mallinfo2();
            const auto mb = [](double bytes) { return bytes / (1024 * 1024); };
            std::printf("soak: day %d, RSS %.0f MB; heap %.0f MB, %.0f MB of it in use; %.0f MB in large blocks; "
                        "row chunks %.0f MB; %lld grid rows\n",
                        hour / 24 + 1, residentMB(), mb(double(heap.arena)), mb(double(heap.uordblks)),
                        mb(double(heap.hblkhd)), mb(double(RowArena::chunksHeld() * RowArena::chunkSize)),
                        qlonglong(rows));
            std::fflush(stdout);
        }
    }
    core.intake().flushFragment();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double end = residentMB();
    std::printf("soak: %lld spots, RSS start %.0f MB, peak %.0f MB, end %.0f MB, %.0f spots/s\n", qlonglong(spots),
                start, peak, end, spots / seconds);
    std::printf("soak: end of the first day %.0f MB; %d rows in \"All\", %lld terminal lines\n", firstDay,
                core.grids().allGrid.rowCount(), qlonglong(core.terminalText().size()));
    return 0;
}
