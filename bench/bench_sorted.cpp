// Spots coming to a sorted "All" of N rows (200,000, the default "Keep rows", or the first
// argument) shown in its view: the time per spot with the grid in the order the rows came in and
// sorted by call, new spots and repeats alike, the event loop's work included.
#include "gridbench.h"
#include "refreshticker.h"
#include "spot/spotfields.h"
#include "spotgridview.h"

#include <QElapsedTimer>

#include <cstdio>
#include <optional>

using namespace kyv;

int main(int argc, char **argv)
{
    bench::GridBench bench(argc, argv);
    QApplication &app = bench.app;
    const int rows = bench.rows;
    Grids &grids = bench.grids;
    SpotGrid &all = bench.all;
    constexpr quint32 start = 1'800'000'000;
    quint32 at = start;
    const auto spot = [&](int i) {
        const Spot s(SpotFields{QStringLiteral("G0TST"), QStringLiteral("14025.0"), QStringLiteral("K%1ABC").arg(i),
                                QStringLiteral("cq"), QStringLiteral("1200Z"), QString()},
                     bench.core.bands(), ++at);
        grids.addSpot(all, grids.spotRow(s), s);
    };
    for (int i = 0; i < rows; ++i)
        spot(i);
    RefreshTicker ticker;
    std::optional<SpotGridView> view;
    // NOVIEW=1: the grid alone, without the view's share.
    if (!qEnvironmentVariableIsSet("NOVIEW")) {
        view.emplace(all, grids, ticker);
        view->resize(900, 600);
        view->show();
    }
    app.processEvents();

    constexpr int spots = 20'000;
    const auto run = [&](const char *how) {
        QElapsedTimer t;
        t.start();
        // Half new calls, half repeats of calls heard a moment ago.
        for (int i = 0; i < spots; ++i) {
            spot(i % 2 ? rows + int(at) : rows + int(at) - 1);
            if (i % 100 == 0)
                app.processEvents();
        }
        app.processEvents();
        std::printf("%d rows, %s: %.1f us a spot\n", all.rowCount(), how, t.nsecsElapsed() / 1000.0 / spots);
    };
    run("in the order they came");
    all.sortRows(int(GridColumn::Call));
    run("sorted by call");
    return 0;
}
