// The debug log with its window shown: what one line costs while the log is short and once it
// holds the most it keeps (older lines then drop off one by one), and the memory it settles at.
#include "benchsupport.h"
#include "clustercore.h"
#include "debugwindow.h"
#include "refreshticker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>

using namespace kyv;

namespace {
size_t heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Nanoseconds per line for count lines, the window repainting at its refresh ticks.
double perLine(ClusterCore &core, int count)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        core.debug().note(6, QStringLiteral("UDP in"), QStringLiteral("KYVLog,KYVCluster,0,ON message %1").arg(i));
        if (i % 1000 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    return double(t.nsecsElapsed()) / count;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    bench::SilentPrompt prompt;
    bench::FixedClock clock;
    ClusterCore core(prompt, clock, dir.path());
    core.settings().debugOn = true;
    core.debug().showUdpOut = true;
    RefreshTicker ticker;
    DebugWindow window({core.debug(), core.settings(), core.settingsEditor(), core.pages(), core.link(), core.controls().debugWindowPlace}, ticker);
    window.show();
    const double empty = perLine(core, 10000);
    perLine(core, DebugLog::keptLines);
    const size_t before = heapBytes();
    const double full = perLine(core, 100000);
    const size_t after = heapBytes();
    std::printf("debuglog: %.0f ns/line with few lines, %.0f ns/line with %lld kept (older dropped), "
                "heap change over 100,000 more lines: %+lld KiB\n",
                empty, full, static_cast<long long>(DebugLog::keptLines),
                static_cast<long long>((qint64(after) - qint64(before)) / 1024));
    return 0;
}
