// The band activity window's hour filter on a full "All": a grid of N rows (200,000, the default
// "Keep rows", or the first argument) in its view, filtered to one band's hour and shown whole
// again. Prints the time of each step, the event loop's work after it included.
#include "gridbench.h"
#include "refreshticker.h"
#include "spot/spotfields.h"
#include "spotgridview.h"

#include <QElapsedTimer>

#include <cstdio>

using namespace kyv;

int main(int argc, char **argv)
{
    bench::GridBench bench(argc, argv);
    QApplication &app = bench.app;
    const int rows = bench.rows;
    Grids &grids = bench.grids;
    SpotGrid &all = bench.all;
    constexpr quint32 start = 1'800'000'000;
    const char *const freqs[] = {"14025.0", "7025.0", "21025.0", "3525.0"};
    for (int i = 0; i < rows; ++i) {
        const Spot spot(SpotFields{QStringLiteral("G0TST"), QString::fromLatin1(freqs[i % 4]),
                                   QStringLiteral("K%1ABC").arg(i % 10), QStringLiteral("cq"), QStringLiteral("1200Z"),
                                   QString()},
                        bench.core.bands(), 0);
        all.appendRow(grids.spotRow(spot), start + quint32(i) * 2);
    }
    RefreshTicker ticker;
    SpotGridView view(all, grids, ticker);
    view.resize(900, 600);
    view.show();
    app.processEvents();

    // One hour of 20 m: a quarter of the rows of 1,800 seconds.
    const quint32 hour = start + 3600;
    const auto kept = [&all, hour](int r) {
        const quint32 heard = all.heardAt(r);
        return heard >= hour && heard - hour < 3600 && all.row(r).cell(int(GridColumn::Frequency)) == u"14025.0";
    };
    QElapsedTimer t;
    t.start();
    view.setRowFilter(kept, QStringLiteral("20m, 01:00-02:00 UTC"));
    app.processEvents();
    const qint64 filtered = t.elapsed();
    t.restart();
    view.setRowFilter({}, {});
    app.processEvents();
    const qint64 cleared = t.elapsed();
    std::printf("%d rows: filtered to one band's hour in %lld ms, shown whole again in %lld ms\n", rows,
                static_cast<long long>(filtered), static_cast<long long>(cleared));
    return 0;
}
